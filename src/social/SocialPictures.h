#pragma once

#include "ui/PictureSet.h"

// The pictures only the inbox, crew, list and poster screens draw (fields of AvMain and the
// inbox), loaded when one of them first needs them.
class SocialPictures final : public PictureSet {
public:
    static SocialPictures& gI();

private:
    SocialPictures() : PictureSet("social") {}
    void load() override;
};
