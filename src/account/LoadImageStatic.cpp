#include "account/LoadImageStatic.h"

#include "engine/mImage.h"
#include "shell/GameCanvas.h"
#include "ui/AvMain.h"

namespace {

AvMain::ImageArray loadNine(const std::string& prefix) {
    AvMain::ImageArray tiles(9);
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i] = mImage::createImage(prefix + std::to_string(i) + ".png");
    return tiles;
}

}  // namespace

std::shared_ptr<mImage> LoadImageStatic::LoadNewInterface(const std::string& name) {
    return mImage::createImage((GameCanvas::lowGraphic ? "/w_interface" : "/interface") + name);
}

void LoadImageStatic::loadImageBgB() {
    if (GameCanvas::lowGraphic) return;
    AvMain::mimgBgB = loadNine("/interface/bgb");
}

void LoadImageStatic::loadImageBgC() {
    if (GameCanvas::lowGraphic) return;
    AvMain::mimgBgC = loadNine("/interface/bgc");
}
