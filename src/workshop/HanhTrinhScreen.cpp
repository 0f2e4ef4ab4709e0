/*
 * Draws a read-only map panel over the screen it was opened from: a route line through fixed
 * stops, with a frame, an icon and a name at the stops that have them. The constructor places the
 * panel and its close command. Painting combines the positions in mpos with two separate lists,
 * read through nameOf and iconOf so that a short list just leaves the later stops blank. The
 * covered screen keeps being updated and painted underneath, and closing returns to it, or to the
 * game screen when there is none.
 */
#include "workshop/HanhTrinhScreen.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreenState.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopPictures.h"

namespace {

constexpr int kRoute = 0xFF0000;
constexpr int kStopFrames = 2;
constexpr int kFrameStone = 0;
constexpr int kFrameEmpty = 1;
constexpr int16_t kNoIcon = -1;
constexpr int kNameAbove = 23;
constexpr int kNameBelow = 13;

}  // namespace

std::shared_ptr<HanhTrinhScreen> HanhTrinhScreen::instance;

// The order is that of the route line and of both data lists: swapping two entries bends the line
// and moves names and icons to other stops.
const std::array<std::array<int, 2>, HanhTrinhScreen::NUM_STOPS> HanhTrinhScreen::mpos = {{
    {50, 55},
    {60, 105},
    {45, 155},
    {90, 175},
    {110, 125},
    {100, 75},
    {150, 45},
    {210, 55},
    {165, 95},
    {210, 125},
    {160, 155},
    {210, 180},
}};

HanhTrinhScreen::HanhTrinhScreen() : vecCmd("HanhTrinhScreen.vecCmd") {
    x = MotherCanvas::hw - w / 2;
    // The title stands 20 above the panel, its outline two more: on a screen too low for both
    // the panel stands lower, so that the title stays on the screen.
    constexpr int kTitleRoom = 22;
    // 107 is half the panel height of 215, rounded down, which centres the panel. With hh at 120
    // that gives 13, and the limit moves it down to 22.
    y = std::max(MotherCanvas::hh - 107, kTitleRoom);
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(x + w - 13, y + 13, MainTab::fraCloseTab, "");
    } else {
        right = cmdClose;
    }
    // Escape closes the map as it closes every other window.
    backCMD = cmdClose;
    vecCmd.addElement(cmdClose);
}

std::string HanhTrinhScreen::nameOf(int stop) const {
    // The range is tested on the signed value, since a negative stop cast to size_t would become a
    // huge index.
    if (stop < 0 || stop >= static_cast<int>(mTenLang.size())) return {};
    return mTenLang[static_cast<size_t>(stop)];
}

int16_t HanhTrinhScreen::iconOf(int stop) const {
    if (stop < 0 || stop >= static_cast<int>(mIcon.size())) return kNoIcon;
    return mIcon[static_cast<size_t>(stop)];
}

void HanhTrinhScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index != CMD_CLOSE) return;
    if (lastScreen) {
        // The local copy keeps the covered screen alive through the call, even if Show changes
        // lastScreen.
        const auto back = lastScreen;
        back->Show(nullptr);
    } else if (CanvasScreens::gameScr) {
        GameScreenState::gameScreen()->Show();
    }
}

void HanhTrinhScreen::update() {
    if (inBehind) return;
    updateLastScreen();
}

void HanhTrinhScreen::updatekey() {
    AvMain::updatekey();
    updatekeyPC();
}

void HanhTrinhScreen::updatePointer() {
    // Walking a copy keeps the loop valid if a performed command changes vecCmd.
    const auto buttons = vecCmd;
    for (const auto& c : buttons) {
        if (c && c->isPosCmd()) c->updatePointer();
    }
    MainScreen::updatePointer();
}

void HanhTrinhScreen::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    WorkshopPictures::gI().need();
    if (!fraNen)
        fraNen = std::make_shared<FrameImage>(mImage::createImage("/interface/kham_hanh_trinh.png"), kStopFrames);
    paintBG_AChi(g, x, y, w, h, TYPE_ARCHI);
    FontBorderColor(g, nameList, MotherCanvas::hw, y - 20, mFont::CENTER, COLOR_RED, COLOR_YELLOW);
    g.setColor(kRoute);
    // Twelve stops give eleven segments. They are drawn before the frames, so that the frames
    // cover the joints.
    for (int i = 0; i + 1 < NUM_STOPS; ++i) {
        const auto& a = mpos[static_cast<size_t>(i)];
        const auto& b = mpos[static_cast<size_t>(i + 1)];
        g.drawLine(x + a[0], y + a[1], x + b[0], y + b[1]);
    }
    for (int i = 0; i < NUM_STOPS; ++i) {
        const int sx = x + mpos[static_cast<size_t>(i)][0];
        const int sy = y + mpos[static_cast<size_t>(i)][1];
        const int16_t icon = iconOf(i);
        if (fraNen && fraNen->imgFrame)
            fraNen->drawFrame(icon == kNoIcon ? kFrameEmpty : kFrameStone, sx, sy, mGraphics::TRANS_NONE,
                              mGraphics::HCENTER | mGraphics::VCENTER, g);
        // Below -1 is no stone either: the server is not asked for a picture that cannot exist.
        if (icon >= 0) {
            const auto image = ObjectData::getImageAll(icon, ObjectData::hashImagePotion, ObjectData::POTION);
            if (image && image->img) g.drawImage(image->img, sx, sy, mGraphics::HCENTER | mGraphics::VCENTER);
        }
        const std::string name = nameOf(i);
        if (!name.empty() && mFont::tahoma_7_black) {
            // The stop at height 55 has its name at y + 32, above its frame; the one at 175 has it
            // at y + 188, below.
            const int ny = mpos[static_cast<size_t>(i)][1] < Y_NAME_BELOW ? sy - kNameAbove : sy + kNameBelow;
            mFont::tahoma_7_black->drawString(g, name, sx, ny, mFont::CENTER);
        }
    }
    for (const auto& c : vecCmd) {
        if (c && c->isPosCmd()) c->paint(g, c->xCmd, c->yCmd);
    }
    MainScreen::paint(g);
}

void HanhTrinhScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(HanhTrinhScreen);
