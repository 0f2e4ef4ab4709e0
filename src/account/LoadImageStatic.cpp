/*
 * Loads the shared interface pictures into the static fields of the classes that draw them. The
 * low graphics setting switches the folder for single pictures and skips the two tiled frames
 * altogether.
 */
#include "account/LoadImageStatic.h"

#include "engine/FrameImage.h"
#include "engine/mImage.h"
#include "shell/GameCanvas.h"
#include "ui/AvMain.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/PopupChat.h"

namespace {

// The tiles are numbered 0 to 8 after the prefix: "/interface/bgb" gives "/interface/bgb0.png" up
// to "/interface/bgb8.png".
AvMain::ImageArray loadNine(const std::string& prefix) {
    AvMain::ImageArray tiles(9);
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i] = mImage::createImage(prefix + std::to_string(i) + ".png");
    return tiles;
}

}  // namespace

std::shared_ptr<mImage> LoadImageStatic::LoadNewInterface(const std::string& name) {
    // The setting is read at each call, so pictures loaded before a change keep coming from the
    // other folder.
    return mImage::createImage((GameCanvas::lowGraphic ? "/w_interface" : "/interface") + name);
}

void LoadImageStatic::loadImageBgB() {
    // In low graphics the tile array keeps whatever it held.
    if (GameCanvas::lowGraphic) return;
    AvMain::mimgBgB = loadNine("/interface/bgb");
}

void LoadImageStatic::loadImageBgC() {
    if (GameCanvas::lowGraphic) return;
    AvMain::mimgBgC = loadNine("/interface/bgc");
}

namespace {

std::shared_ptr<FrameImage> strip(const std::string& path, int w, int h) {
    auto img = mImage::createImage(path);
    // A missing picture gives a null strip instead of a FrameImage around nothing, so callers need
    // to test one pointer.
    return img ? std::make_shared<FrameImage>(img, w, h) : nullptr;
}

}  // namespace

void LoadImageStatic::LoadAllImage() {
    PopupChat::mPopup = {mImage::createImage("/interface/chatpopup0.png"),
                         mImage::createImage("/interface/chatpopup1.png")};
    MsgDialog::fraImgWaiting = strip("/interface/waiting2.png", 21, 21);
    MainTab::mImgTab = {mImage::createImage("/interface/tab0.png"), mImage::createImage("/interface/tab1.png")};
    MainTab::fraCloseTab = strip("/point/closetab.png", 18, 18);
    MainTab::fraCloseTab2 = strip("/interface/xclose.png", 18, 18);
    MainTab::fraCloseTab3 = strip("/point/closetab3.png", 18, 18);
    MainTab::fraCmdMo = strip("/point/cmd_mo.png", 71, 26);
    AvMain::fraMoney = strip("/interface/money.png", 12, 12);
}
