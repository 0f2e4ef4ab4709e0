#pragma once

#include <memory>

class mImage;
class mGraphics;

// A sprite sheet: one picture cut into a vertical strip of frames of equal size.
class FrameImage {
public:
    // Logical size of one frame.
    int frameWidth = 0;
    int frameHeight = 0;
    int nFrame = 1;
    // Null while the picture is missing.
    std::shared_ptr<mImage> imgFrame;

    // Strip of width × height frames; nFrame = picture height / height (0 for a zero height).
    FrameImage(std::shared_ptr<mImage> img, int width, int height);

    // Strip frame idx drawn with the transform at (x, y) by the anchor orthor; a frame out
    // of range draws nothing.
    void drawFrame(int idx, int x, int y, int trans, int orthor, mGraphics& g);
};
