#pragma once

#include <algorithm>
#include <memory>

#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"

// The camera, screen and fill helpers the backdrop's files share.
namespace backdrop {

inline int camX() { return MainScreen::cameraMain ? MainScreen::cameraMain->xCam : 0; }
inline int camY() { return MainScreen::cameraMain ? MainScreen::cameraMain->yCam : 0; }
inline int sw() { return MotherCanvas::w; }
inline int sh() { return MotherCanvas::h; }

// Cloud row offsets above the cloud line.
constexpr int kCloudRowOffset[3] = {-60, -25, 0};

inline void fill(mGraphics& g, int rgb, int x, int y, int w, int h) {
    g.setColor(rgb);
    g.fillRect(x, y, w, h);
}

inline int frameCount(const std::shared_ptr<FrameImage>& f) { return f ? std::max(1, f->nFrame) : 1; }

}  // namespace backdrop
