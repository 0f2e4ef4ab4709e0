/*
 * Takes a picture's size and derives its frame count; without a picture the old values stay.
 */
#include "engine/MainImage.h"

#include "engine/mImage.h"

MainImage::MainImage(std::shared_ptr<mImage> im) : img(std::move(im)), count(0) { set_W_H(); }

void MainImage::set_W_H() {
    if (!img) return;
    w = static_cast<int16_t>(mImage::getImageWidth(img->image));
    h = static_cast<int16_t>(mImage::getImageHeight(img->image));
}

void MainImage::set_Frame(int hOne) {
    if (!img) return;
    set_W_H();
    frame = static_cast<int16_t>(hOne == 0 ? 0 : h / hOne);
}

void MainImage::set_Frame() {
    if (!img) return;
    set_W_H();
    // A picture of 32 × 96 gives 96 / 32 = 3 frames.
    frame = static_cast<int16_t>(w > 0 ? h / w : 1);
}
