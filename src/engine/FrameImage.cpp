/*
 * Cuts a picture into frames of equal size and draws one of them by index. The picture is either
 * handed to a constructor or looked up by Id; while it is missing, each draw call looks again
 * through ready. Once it is there, a size method fills in what the constructor could not know, and
 * drawAt turns the index into a source rectangle. Strip indices run down the picture; grid indices
 * run down one column and go on at the top of the next.
 */
#include "engine/FrameImage.h"

#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"

namespace {

// A zero size or count gives 0 frames instead of a fault.
int divide(int a, int b) { return b == 0 ? 0 : a / b; }

// Both levels are tested because an mImage can exist while its image is still null.
bool hasPicture(const std::shared_ptr<mImage>& img) { return img && img->image; }

int pictureWidth(const std::shared_ptr<mImage>& img) { return img ? mImage::getImageWidth(img->image) : 0; }
int pictureHeight(const std::shared_ptr<mImage>& img) { return img ? mImage::getImageHeight(img->image) : 0; }

}  // namespace

FrameImage::FrameImage(std::shared_ptr<mImage> img, int width, int height)
    : frameWidth(width), frameHeight(height), imgFrame(std::move(img)) {
    // Unlike sizeStrip this leaves maxNumFrame at 1, which strip drawing does not read.
    if (hasPicture(imgFrame)) nFrame = divide(pictureHeight(imgFrame), frameHeight);
}

FrameImage::FrameImage(std::shared_ptr<mImage> img, int width, int height, int maxNumFrame_)
    : frameWidth(width), frameHeight(height), maxNumFrame(maxNumFrame_), imgFrame(std::move(img)) {
    if (hasPicture(imgFrame)) sizeGrid();
}

FrameImage::FrameImage(std::shared_ptr<mImage> img, int width, int height, int maxNumFrame_, int8_t frameSuper)
    : FrameImage(std::move(img), width, height, maxNumFrame_) {
    indexSuper = frameSuper;
}

FrameImage::FrameImage(int ID, int width, int height) : frameWidth(width), frameHeight(height), Id(ID) {
    auto img = getImage();
    if (hasPicture(img)) {
        imgFrame = std::move(img);
        sizeStrip();
    }
}

FrameImage::FrameImage(std::shared_ptr<mImage> img, int numframe)
    : nFrame(numframe), maxNumFrame(numframe), imgFrame(std::move(img)) {
    // nFrame has to be set before this call, because the frame height is the picture's height
    // divided by it.
    sizeFromCount();
}

FrameImage::FrameImage(int ID, int numframe) : nFrame(numframe), maxNumFrame(numframe), Id(ID), isFormFrame(true) {
    auto img = getImage();
    if (hasPicture(img)) {
        imgFrame = std::move(img);
        sizeFromCount();
    }
}

FrameImage::FrameImage(const std::shared_ptr<MainImage>& ImagePotion, int ID, int numframe)
    : nFrame(numframe), maxNumFrame(numframe), Id(ID), isFormFrame(true) {
    if (ImagePotion && hasPicture(ImagePotion->img)) {
        imgFrame = ImagePotion->img;
        sizeFromCount();
    }
}

FrameImage::FrameImage(int ID, int width, int height, int width2, int height2) : Id(ID) {
    // Must come before getImage, which picks the image set by lowG. The setting is read once, so a
    // later change does not affect this sheet or its frame size.
    lowG = MotherCanvas::lowGraphic;
    frameWidth = lowG ? width2 : width;
    frameHeight = lowG ? height2 : height;
    auto img = getImage();
    if (hasPicture(img)) {
        imgFrame = std::move(img);
        sizeStrip();
    }
}

FrameImage::FrameImage(int ID, int width, int height, int maxNumFrame_) {
    createFrameImgNew(ID, width, height, maxNumFrame_);
}

FrameImage::FrameImage(std::shared_ptr<mImage> img, int ID, int width, int height, int maxNumFrame_)
    : frameWidth(width), frameHeight(height), maxNumFrame(maxNumFrame_), imgFrame(std::move(img)), Id(ID) {
    if (hasPicture(imgFrame)) sizeGrid();
}

FrameImage::FrameImage(int ID, int width, int height, int8_t maxNumFrame_, int8_t frameSuper) {
    createFrameImgNew(ID, width, height, maxNumFrame_);
    indexSuper = frameSuper;
}

FrameImage::FrameImage(int ID, int width, int height, int width2, int height2, int maxNumFrame_) {
    lowG = MotherCanvas::lowGraphic;
    createFrameImgNew(ID, lowG ? width2 : width, lowG ? height2 : height, maxNumFrame_);
}

void FrameImage::createFrameImgNew(int ID, int width, int height, int maxNumFrame_) {
    Id = ID;
    frameWidth = width;
    frameHeight = height;
    maxNumFrame = maxNumFrame_;
    auto img = getImage();
    if (hasPicture(img)) {
        imgFrame = std::move(img);
        sizeGrid();
    }
}

std::shared_ptr<mImage> FrameImage::getImage() {
    // The cast keeps 16 bits, so an Id outside -32768 to 32767 would look up a different picture.
    auto record = lowG ? ObjectData::getImageAll(static_cast<int16_t>(Id), ObjectData::HashImageEffClientLow,
                                                 ObjectData::IMAGE_EFF_CLIENT_LOW)
                       : ObjectData::getImageAll(static_cast<int16_t>(Id), ObjectData::HashImageEffClient,
                                                 ObjectData::IMAGE_EFF_CLIENT);
    return record ? record->img : nullptr;
}

std::shared_ptr<mImage> FrameImage::getImageFrame() {
    if (!imgFrame) imgFrame = getImage();
    return imgFrame;
}

void FrameImage::sizeStrip() {
    // A picture 96 high with frames 32 high gives 3 frames; a remainder too small for a frame is
    // dropped.
    nFrame = divide(pictureHeight(imgFrame), frameHeight);
    maxNumFrame = nFrame;
}

// A picture 128 wide with frames 32 wide has 4 columns, and with maxNumFrame 3 that makes 12
// frames. The picture's height is not consulted, so maxNumFrame must match the rows it really has.
void FrameImage::sizeGrid() { nFrame = divide(pictureWidth(imgFrame), frameWidth) * maxNumFrame; }

void FrameImage::sizeFromCount() {
    if (!hasPicture(imgFrame)) return;
    frameWidth = pictureWidth(imgFrame);
    // A picture 90 high with nFrame 3 gives frames 30 high; a count of 0 gives height 0.
    frameHeight = divide(pictureHeight(imgFrame), nFrame);
}

bool FrameImage::ready(Layout layout) {
    if (imgFrame) return true;
    auto img = getImage();
    // The result is kept only once it has a picture, so the next draw call looks again.
    if (!hasPicture(img)) return false;
    imgFrame = std::move(img);
    // A sheet defined by its count has no frame size yet, so this case goes before the layout. For
    // other sheets, the layout of the draw call that finds the picture decides how nFrame is
    // computed.
    if (isFormFrame)
        sizeFromCount();
    else if (layout == Layout::Strip)
        sizeStrip();
    else
        sizeGrid();
    // The sizes are fixed in this call; drawing starts with the next one.
    return false;
}

void FrameImage::drawAt(int frameIndex, Layout layout, int x, int y, int trans, int orthor, mGraphics& g) {
    // An index outside the sheet draws nothing. nFrame is the only limit, so it must be right
    // before drawing starts.
    if (frameIndex < 0 || frameIndex >= nFrame) return;
    int sx = 0, sy = frameIndex * frameHeight;
    if (layout == Layout::Grid) {
        // The column height is a divisor below.
        if (maxNumFrame <= 0) return;
        // Index 7 with maxNumFrame 3 and frames of 32 × 32 lies in column 7 / 3 = 2, row 7 % 3 =
        // 1, so the source starts at (64, 32).
        sx = frameIndex / maxNumFrame * frameWidth;
        sy = frameIndex % maxNumFrame * frameHeight;
    }
    g.drawRegion(imgFrame, sx, sy, frameWidth, frameHeight, trans, static_cast<float>(x), static_cast<float>(y),
                 orthor);
}

void FrameImage::drawFrame(int idx, int x, int y, int trans, int orthor, mGraphics& g) {
    if (!ready(Layout::Strip)) return;
    drawAt(idx, Layout::Strip, x, y, trans, orthor, g);
}

void FrameImage::drawFrameNew(int idx, int x, int y, int trans, int orthor, mGraphics& g) {
    if (!ready(Layout::Grid)) return;
    drawAt(idx, Layout::Grid, x, y, trans, orthor, g);
}

void FrameImage::drawFrameNew_BeginSuper(int idx, int x, int y, int trans, int orthor, mGraphics& g) {
    if (!ready(Layout::Grid)) return;
    // With maxNumFrame 3 and indexSuper 2, idx 1 becomes 7, the second frame of the third column.
    // idx is not held to one column: 3 would go on into the next.
    drawAt(idx + maxNumFrame * indexSuper, Layout::Grid, x, y, trans, orthor, g);
}
