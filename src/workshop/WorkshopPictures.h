#pragma once

#include "ui/PictureSet.h"

// The pictures only the workshop screens draw (fields of AvMain), loaded when one of them first needs them.
class WorkshopPictures final : public PictureSet {
public:
    static WorkshopPictures& gI();

private:
    WorkshopPictures() : PictureSet("workshop") {}
    void load() override;
};
