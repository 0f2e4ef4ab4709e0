#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"

class FrameImage;
class MainObject;

// A moving point of the effect code: position, speed and step counter; the other fields are
// free for whichever effect or object owns it.
class Point {
public:
    Point() = default;
    Point(int x, int y);

    // One step: move by the speed, count the step.
    void update();

    int x = 0, y = 0, g = 0, v = 0, w = 0, h = 0, color = 0, limitY = 0, vx = 0, vy = 0, x2 = 0, y2 = 0, x0 = 0, y0 = 0,
        dir = 0, dis = 0, f = 0, fRe = 0, frame = 0, maxframe = 0, fSmall = 0, levelPaint = 0, subType = 0;
    mVector<std::shared_ptr<Point>> vecEffPoint;
    std::string name;
    bool isRemove = false, isSmall = false;
    std::shared_ptr<FrameImage> fraImgEff;
    std::shared_ptr<MainObject> obj;
};
