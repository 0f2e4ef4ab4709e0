#pragma once

#include "ui/PictureSet.h"

// The pictures only the item pages draw (fields of AvMain), loaded when one of them first needs them.
class ItemPictures final : public PictureSet {
public:
    static ItemPictures& gI();

private:
    ItemPictures() : PictureSet("items") {}
    void load() override;
};
