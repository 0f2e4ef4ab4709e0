#include "engine/FrameImage.h"

#include <utility>

#include "engine/mGraphics.h"
#include "engine/mImage.h"

FrameImage::FrameImage(std::shared_ptr<mImage> img, int width, int height)
    : frameWidth(width), frameHeight(height), imgFrame(std::move(img)) {
    if (imgFrame && imgFrame->image) {
        const int pictureHeight = mImage::getImageHeight(imgFrame->image);
        nFrame = height == 0 ? 0 : pictureHeight / height;
    }
}

void FrameImage::drawFrame(int idx, int x, int y, int trans, int orthor, mGraphics& g) {
    if (!imgFrame || idx < 0 || idx >= nFrame) return;
    g.drawRegion(imgFrame, 0, idx * frameHeight, frameWidth, frameHeight, trans, static_cast<float>(x),
                 static_cast<float>(y), orthor);
}
