#pragma once

#include "ui/PictureSet.h"

// The pictures only the gift, reward and achievement dialogs draw (fields of AvMain), loaded when one of them first needs them.
class EventPictures final : public PictureSet {
public:
    static EventPictures& gI();

private:
    EventPictures() : PictureSet("events") {}
    void load() override;
};
