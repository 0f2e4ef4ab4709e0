#pragma once

#include <cstdint>
#include <memory>

class mImage;
class MainImage;
class mGraphics;

// A sprite sheet: one picture cut into frames of equal size, as a vertical strip or as
// columns of maxNumFrame frames. A sheet named by an effect-image id is usable at once and
// starts drawing once the picture has arrived in the effect image cache.
class FrameImage {
public:
    // Logical size of one frame.
    int frameWidth = 0;
    int frameHeight = 0;
    // 1 until the sizes are known.
    int nFrame = 1;
    // Frames per column in the grid layout.
    int maxNumFrame = 1;
    // Column block at which drawFrameNew_BeginSuper starts.
    int indexSuper = 0;
    // Null while the picture is missing.
    std::shared_ptr<mImage> imgFrame;
    // Effect-image id looked up while imgFrame is null; -1 when none was given.
    int Id = -1;
    // Uses the low-graphics effect images.
    bool lowG = false;
    // Defined by its frame count; the frame size follows from the picture.
    bool isFormFrame = false;

    // Strip of width × height frames.
    FrameImage(std::shared_ptr<mImage> img, int width, int height);
    // Grid of width × height frames, maxNumFrame per column.
    FrameImage(std::shared_ptr<mImage> img, int width, int height, int maxNumFrame);
    FrameImage(std::shared_ptr<mImage> img, int width, int height, int maxNumFrame, int8_t frameSuper);
    // Strip of effect image ID.
    FrameImage(int ID, int width, int height);
    // Strip of numframe frames as tall as the picture.
    FrameImage(std::shared_ptr<mImage> img, int numframe);
    FrameImage(int ID, int numframe);
    FrameImage(const std::shared_ptr<MainImage>& ImagePotion, int ID, int numframe);
    // Strip of effect image ID; width2 × height2 frames of the low-graphics set in low graphics.
    FrameImage(int ID, int width, int height, int width2, int height2);
    // Grid of effect image ID.
    FrameImage(int ID, int width, int height, int maxNumFrame);
    FrameImage(std::shared_ptr<mImage> img, int ID, int width, int height, int maxNumFrame);
    FrameImage(int ID, int width, int height, int8_t maxNumFrame, int8_t frameSuper);
    FrameImage(int ID, int width, int height, int width2, int height2, int maxNumFrame);

    void createFrameImgNew(int ID, int width, int height, int maxNumFrame);
    // The picture of Id in the effect image cache; not kept.
    std::shared_ptr<mImage> getImage();
    // imgFrame, looked up and kept when it is null (the sizes are not recomputed).
    std::shared_ptr<mImage> getImageFrame();

    // Strip frame idx, grid frame idx, and grid frame idx + maxNumFrame × indexSuper, drawn
    // with the transform at (x, y) by the anchor orthor.
    void drawFrame(int idx, int x, int y, int trans, int orthor, mGraphics& g);
    void drawFrameNew(int idx, int x, int y, int trans, int orthor, mGraphics& g);
    void drawFrameNew_BeginSuper(int idx, int x, int y, int trans, int orthor, mGraphics& g);

private:
    enum class Layout { Strip, Grid };
    // Looks the picture up when it is missing; true when a frame may be drawn in this call.
    bool ready(Layout layout);
    void sizeStrip();
    void sizeGrid();
    void sizeFromCount();
    void drawAt(int frameIndex, Layout layout, int x, int y, int trans, int orthor, mGraphics& g);
};
