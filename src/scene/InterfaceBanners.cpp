// Map-dependent displays of the HUD: the map-name banner, the map boss bar, the countdown
// boxes and score tables, the PvP banners, the arena board and the world-war counters.
#include <algorithm>
#include <string>

#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/InfoShowNotify.h"
#include "ui/Menu.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

std::shared_ptr<CountDownTicket> Interface_Game::watchRevice = std::make_shared<CountDownTicket>();
// A negative maximum hides the boss bar.
int Interface_Game::HPMap = -1, Interface_Game::maxHPMap = -1;
int Interface_Game::wtable = 0, Interface_Game::yShowNameMap = 0, Interface_Game::speedShowNameMap = 0,
    Interface_Game::timeShowNameMap = 0;
int Interface_Game::wtable2 = 60, Interface_Game::hTextWatch = 20;
int Interface_Game::indexPaintTable = 0;
// -1 means no PvP banner; 0 to 4 are the kinds set by setTypePvP. The tick count is a signed byte,
// so a display time must not exceed 127.
int8_t Interface_Game::typeShowPvP = -1, Interface_Game::tickShowPvP = 0;
int Interface_Game::xShowEffPvP = 0, Interface_Game::yShowEffPvP = 0, Interface_Game::demShowEffPvP = 0;
int Interface_Game::killLeft = 0, Interface_Game::truLeft = 0, Interface_Game::killRight = 0,
    Interface_Game::truRight = 0;
int8_t Interface_Game::valueHoiSinhTOWER = 0;
// One pair for each box of the arena board: the index of the sheet in fraTower, then the frame on
// that sheet.
int16_t Interface_Game::mValueTower[9][2] = {{1, 1}, {3, 1}, {1, 1}, {5, 1}, {0, 1}, {5, 1}, {2, 1}, {4, 1}, {2, 1}};
int8_t Interface_Game::typeTitleRoomFight = 0;
std::shared_ptr<mImage> Interface_Game::imgBorderWW;

namespace {

constexpr int kIdMapPvP = 995;
constexpr int kCentre = mGraphics::VCENTER | mGraphics::HCENTER;

// The fallback is dereferenced as it is, so tahoma_7_white has to be loaded before any HUD text is
// drawn.
mFont& fontOr(const std::shared_ptr<mFont>& font) { return font ? *font : *mFont::tahoma_7_white; }

int textHeight() { return mFont::tahoma_7_white ? mFont::tahoma_7_white->getHeight() : 10; }

}  // namespace

// Setting the time to 0 starts the banner again, even in the middle of a run. The box leaves 20
// pixels beside the name and is at least 100 wide: a name of 90 gives 110, one of 60 gives 100.
void Interface_Game::startShowNameMap() {
    timeShowNameMap = 0;
    const std::string name = LoadMap::getNameMap(LoadMap::idMap);
    const int width = mFont::tahoma_7b_white ? mFont::tahoma_7b_white->getWidth(name) : 0;
    wtable = std::max(100, width + 20);
}

void Interface_Game::updateShowNameMap() {
    if (watchMap && watchMap->timeCountDown > 0) watchMap->updateTimeCountDownTicket();
    if (watchRevice && watchRevice->timeCountDown > 0) watchRevice->updateTimeCountDownTicket();
    // The banner holds still for 80 ticks, then dips and leaves upwards. From y 50 the speeds 6,
    // 4, 2 and 0 take it down to 62, then -2, -4 and so on pull it up; on the twelfth moving tick
    // it reaches -10 and the time becomes -1, which stops it.
    if (timeShowNameMap >= 0) {
        ++timeShowNameMap;
        if (timeShowNameMap <= 80) {
            yShowNameMap = CanvasDisplay::isSmallScreen ? 50 : MotherCanvas::h / 5 + 14;
            if (timeShowNameMap == 80) speedShowNameMap = 8;
        } else {
            speedShowNameMap -= 2;
            yShowNameMap += speedShowNameMap;
            if (yShowNameMap <= 0) timeShowNameMap = -1;
        }
    }
    if (typeShowPvP >= 0) updateTypePvP();
}

// Sets the display time and the starting offset from the resting place at the middle of the
// screen, 80 pixels down. Kind 0 enters from the left, 2 from the right, 3 from the bottom edge
// and 4 from the top edge; kind 1 stays in place. Any other kind gets 0 ticks and ends at the next
// update.
void Interface_Game::setTypePvP(int8_t kind) {
    typeShowPvP = kind;
    xShowEffPvP = yShowEffPvP = demShowEffPvP = 0;
    tickShowPvP = 0;
    switch (kind) {
        case 0:
            tickShowPvP = 25;
            xShowEffPvP = -MotherCanvas::w / 2;
            break;
        case 1: tickShowPvP = 75; break;
        case 2:
            tickShowPvP = 25;
            xShowEffPvP = MotherCanvas::w / 2;
            break;
        case 3:
            tickShowPvP = 60;
            yShowEffPvP = MotherCanvas::h - 80;
            break;
        case 4:
            tickShowPvP = 60;
            yShowEffPvP = -80;
            break;
        default: break;
    }
}

void Interface_Game::updateTypePvP() {
    const int n = ++demShowEffPvP;
    switch (typeShowPvP) {
        case 0:
            // Slides in, waits and slides on. With a screen 320 wide the offset goes -160, -110,
            // -60, -10, 0, rests until count 20 and grows by 50 from count 21; at count 25 the
            // display time is over.
            if (n <= 9 && xShowEffPvP < 0) xShowEffPvP = std::min(0, xShowEffPvP + 50);
            if (n >= 21 && xShowEffPvP < MotherCanvas::w) xShowEffPvP += 50;
            break;
        case 2:
            if (n <= 9 && xShowEffPvP > 0) xShowEffPvP = std::max(0, xShowEffPvP - 80);
            if (n >= 21 && xShowEffPvP > -MotherCanvas::w) xShowEffPvP -= 50;
            break;
        case 3:
            if (n <= 9 && yShowEffPvP > 0) yShowEffPvP = std::max(0, yShowEffPvP - 80);
            break;
        case 4:
            // Ten pixels a tick bring it from -80 to 0 in eight ticks, inside the nine allowed.
            if (n <= 9 && yShowEffPvP < 0) yShowEffPvP = std::min(0, yShowEffPvP + 10);
            break;
        default: break;
    }
    // Counted down after the move; the banner is gone as soon as no ticks are left.
    --tickShowPvP;
    if (tickShowPvP <= 0) typeShowPvP = -1;
}

void Interface_Game::loadImagePvP() {
    // The list gets its five places even where a picture is missing, so paintShowtypePvP does not
    // load them again.
    mImgPvPType.assign(5, nullptr);
    for (int i = 0; i < 5; ++i) {
        // Picture 1 holds the countdown digits and is the same in either language.
        const bool english = MotherCanvas::language == 1 && i != 1;
        mImgPvPType[static_cast<size_t>(i)] =
            mImage::createImage("/interface/pvp" + std::to_string(i) + (english ? "_e.png" : ".png"));
    }
}

namespace {

// Source row of the countdown digits of PvP banner kind 1 for the ticks left.
int countdownRow(int ticks) {
    // The rows are 20 pixels high and the display starts at 75 ticks: 74 left picks row 80, 30
    // picks row 20, and anything below 25 picks row 0.
    if (ticks >= 75) return 100;
    if (ticks >= 60) return 80;
    if (ticks >= 50) return 60;
    if (ticks >= 35) return 40;
    if (ticks >= 25) return 20;
    return 0;
}

}  // namespace

void Interface_Game::paintShowtypePvP(mGraphics& g) {
    if (mImgPvPType.size() < 5) {
        // The load takes the place of this frame's paint; the banner shows from the next frame on.
        loadImagePvP();
        return;
    }
    const int x = MotherCanvas::hw + xShowEffPvP;
    const int y = 80 + yShowEffPvP;
    if (typeShowPvP == 1) {
        if (const auto& img = mImgPvPType[1])
            g.drawRegion(img, 0, countdownRow(tickShowPvP), 20, 20, 0, static_cast<float>(x), static_cast<float>(y),
                         kCentre);
    } else if (typeShowPvP >= 0 && typeShowPvP <= 4) {
        if (const auto& img = mImgPvPType[static_cast<size_t>(typeShowPvP)]) g.drawImage(img, x, y, kCentre);
    }
}

// Two centred lines below y: with hTextWatch 20 the caption is at y + 4 and the time at y + 18.
void Interface_Game::paintWatchText(mGraphics& g, const CountDownTicket& watch, int x, int y) {
    fontOr(mFont::tahoma_7b_white).drawString(g, watch.strInfo, x, y + hTextWatch / 5, mFont::CENTER);
    fontOr(mFont::tahoma_7b_white)
        .drawString(g, CountDownTicket::timeShow(watch.timeCountDown), x, y + hTextWatch / 2 + hTextWatch / 5 + 4,
                    mFont::CENTER);
}

void Interface_Game::paintWatchMap(mGraphics& g) {
    if (!watchMap) return;
    if ((CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu) || GameScreen::isPvPNew) return;
    // On touch devices the open crew-damage panel covers the watch's place.
    const bool crewDamage = vecClanDam.size() > 0;
    // The panel counts as open up to an xShow of 74; paintShowtime uses the opposite test for its
    // button.
    if (CanvasDisplay::isTouch && crewDamage && xShow <= 74) return;
    const auto& w = MotherCanvas::w;
    // A score box with the time between two values replaces the plain countdown box and ends the
    // method.
    if (watchMap->typeTime == 4 || LoadMap::idMap == kIdMapPvP) {
        const bool series = indexPaintTable == 1;
        const int x = w / 2 + (GameScreen::typeViewPlayer == 1 ? 0 : 8);
        const int borderColor = 7;
        // The two sides get different text colours, except in the other table style, where both
        // use 0.
        const int left = series ? 0 : 6;
        const int right = series ? 0 : 1;
        const std::string ls = std::to_string(watchMap->valueLeft);
        const std::string rs = std::to_string(watchMap->valueright);
        const std::string time = CountDownTicket::timeShow(watchMap->timeCountDown);
        // Screens narrower than 280 have their own picture and closer numbers. In both layouts the
        // first frame just loads the picture.
        if (w < 280) {
            if (!AvMain::imgTimePvpSmall) {
                AvMain::imgTimePvpSmall =
                    mImage::createImage(series ? "/interface/timepvpsmall2.png" : "/interface/timepvpsmall.png");
                return;
            }
            g.drawImage(AvMain::imgTimePvpSmall, x, 29, kCentre);
            AvMain::FontBorderColor(g, ls, x - 21, hTextWatch / 5 + 4, mFont::CENTER, left, borderColor);
            AvMain::FontBorderColor(g, rs, x + 21, hTextWatch / 5 + 4, mFont::CENTER, right, borderColor);
            fontOr(mFont::tahoma_7_white).drawString(g, time, x, hTextWatch / 5 + hTextWatch / 2 + 16, mFont::CENTER);
        } else {
            if (!AvMain::imgTimePvp) {
                AvMain::imgTimePvp = mImage::createImage(series ? "/interface/timepvp2.png" : "/interface/timepvp.png");
                return;
            }
            const int h12 = GameScreenState::h12plus;
            g.drawImage(AvMain::imgTimePvp, x, h12 + 27, kCentre);
            AvMain::FontBorderColor(g, ls, x - 34, h12 + hTextWatch / 5 + 7, mFont::CENTER, left, borderColor);
            AvMain::FontBorderColor(g, rs, x + 34, h12 + hTextWatch / 5 + 7, mFont::CENTER, right, borderColor);
            fontOr(mFont::tahoma_7_white)
                .drawString(g, time, x, h12 + hTextWatch / 2 + hTextWatch / 5 + 10, mFont::CENTER);
        }
        return;
    }
    // x is the centre of the box. On a screen 320 wide it is 320 - 30 - 3 = 287, and the frame
    // spans 256 to 316, near the right edge.
    int x = w - wtable2 / 2 - 3;
    int y = 42;
    if (!CanvasDisplay::isTouch && crewDamage) {
        // Keypad devices show the crew-damage list on the right: the box moves left.
        x = 35;
        y = 80;
    }
    if (watchMap->typeTime == 2) {
        x = w - 27;
        // Maps 167 to 175 have the box 52 pixels higher than the others.
        y = GameScreenState::h12plus + ((LoadMap::idMap >= 167 && LoadMap::idMap <= 175) ? 42 : 94);
        AvMain::paintnenFocusSmall(g, w - 56, y + 3, 54, 27);
    } else {
        AvMain::paintRect(g, x - wtable2 / 2 - 1, y, wtable2, 32, 1, 4);
    }
    paintWatchText(g, *watchMap, x, y);
}

void Interface_Game::paintShowNameMap(mGraphics& g) {
    const int w = MotherCanvas::w;
    const int hw = MotherCanvas::hw;
    const int h12 = GameScreenState::h12plus;
    const int hText = textHeight();
    // A maximum of 0 still shows the bar. The filled rectangle acts as a border one pixel wide
    // around the 56 by 10 bar.
    if (maxHPMap >= 0) {
        g.setColor(0xCBB79E);
        g.fillRect(w - 62, 77, 58, 12);
        // No text on the boss bar: the bar's text choice "none".
        constexpr int kNoBarText = -1;
        PaintHPMP(g, 1, HPMap, maxHPMap, w - 61, 78, 0, 10, 56, kNoBarText, false, 0, false, 0);
    }
    const bool arena = LoadMap::specMap == LoadMap::MAP_TOWER;
    // The arena board paints the same watch itself, so the box would show the time twice.
    if (!arena && checkPaintWatch()) paintWatchMap(g);
    // Counted from 1 so that entry 0 sits one text height above yQuickChat and later entries stack
    // upwards: with a height of 12 and a base of 100 the lines are at 88, 76 and so on. A skipped
    // entry leaves its gap.
    for (int i = 1; i <= vecQuickChatTower.size(); ++i) {
        const auto line = vecQuickChatTower.elementAt(i - 1);
        if (!line) continue;
        const int color = line->type == InfoShowNotify::INFO_TOWER_CAPTION ? 5 : 0;
        if (line->type == InfoShowNotify::INFO_TOWER_CAPTION || line->type == InfoShowNotify::INFO_TOWER_MEM)
            AvMain::FontBorderSmall(g, line->strShow, w - 4, yQuickChat - hText * i, mFont::RIGHT, color);
    }
    if (watchRevice && watchRevice->timeCountDown > 0) {
        const int x = arena ? xTower : w - 29;
        const int y = arena ? yTower + 28 : h12 + 124;
        AvMain::paintnenFocusSmall(g, x - 27, y + 3, 54, 27);
        paintWatchText(g, *watchRevice, x, y);
    }
    const auto& player = GameScreenState::player;
    // updateShowNameMap leaves the height at 0 or less when the banner has gone, which ends its
    // display here. The area is counted from 0 and shown from 1.
    if (yShowNameMap > 0 && player && player->Lv >= 2) {
        AvMain::paintnenFocus(g, hw - wtable / 2, yShowNameMap + h12 - 40, wtable, 36);
        AvMain::Font3dColor(g, nameMap, hw, yShowNameMap + h12 + hText / 2 - 40, mFont::CENTER, 0);
        fontOr(mFont::tahoma_7_white)
            .drawString(g, "- " + T::Area + " " + std::to_string(LoadMap::Area + 1) + " -", hw,
                        h12 + 3 * hText / 2 + yShowNameMap - 40, mFont::CENTER);
    }
    if (typeShowPvP >= 0) paintShowtypePvP(g);
    if (arena) paintInfoTower(g);
    if (GameScreen::isShowNameWW && player) {
        // The return after loading skips just this block's own drawing, because it comes last; a
        // display added below would miss that frame.
        if (!imgBorderWW) {
            imgBorderWW = mImage::createImage("/interface/wwborder.png");
            return;
        }
        g.drawImage(imgBorderWW, w / 2, h12 + 15, kCentre);
        fontOr(mFont::tahoma_7_white).drawString(g, std::to_string(player->checkWW), w / 2, h12 + 3, mFont::CENTER);
        fontOr(mFont::tahoma_7b_green)
            .drawString(g, std::to_string(player->killWW), w / 2 - 12, h12 + 15, mFont::CENTER);
        fontOr(mFont::tahoma_7b_red).drawString(g, std::to_string(player->deadWW), w / 2 + 12, h12 + 15, mFont::CENTER);
    }
}

void Interface_Game::paintInfoTower(mGraphics& g) {
    // Tries the load on each paint until there are sheets; the frame that loads them goes on to
    // draw the board.
    if (fraTower.empty()) {
        loadImageTOWER();
        if (fraTower.empty()) return;
    }
    if (imgbgTower && !MotherCanvas::lowGraphic) g.drawImage(imgbgTower, xTower, yTower, kCentre);
    if (watchMap)
        fontOr(mFont::tahoma_7_white)
            .drawString(g, CountDownTicket::timeShow(watchMap->timeCountDown), xTower, yTower - 30, mFont::CENTER);
    AvMain::FontBorderSmall(g, std::to_string(killLeft), xTower - 37, yTower - 29, mFont::CENTER, 6);
    AvMain::FontBorderSmall(g, std::to_string(truLeft), xTower - 23, yTower - 28, mFont::CENTER, 6);
    AvMain::FontBorderSmall(g, std::to_string(killRight), xTower + 38, yTower - 29, mFont::CENTER, 1);
    AvMain::FontBorderSmall(g, std::to_string(truRight), xTower + 24, yTower - 28, mFont::CENTER, 1);
    if (valueHoiSinhTOWER == 1 && imgHoiSinhTower) g.drawImage(imgHoiSinhTower, xTower - 60, yTower - 8, kCentre);
    for (int i = 0; i < 9; ++i) {
        // A pair that names no loaded sheet leaves its box empty, so values outside the range
        // cannot index past fraTower.
        const int sheet = mValueTower[i][0];
        if (sheet < 0 || sheet >= static_cast<int>(fraTower.size())) continue;
        // Fills three columns from top to bottom: box 5 is column 1, row 2, at xTower and yTower -
        // 9 + 32 = yTower + 23.
        if (const auto& fra = fraTower[static_cast<size_t>(sheet)])
            fra->drawFrame(mValueTower[i][1], xTower - 35 + 35 * (i / 3), yTower - 9 + 16 * (i % 3), 0, kCentre, g);
    }
}

void Interface_Game::paintShowtime(mGraphics& g) {
    // The button belongs to the closed crew-damage panel: it needs entries in the list and an
    // xShow beyond 74, and an open menu hides it.
    if (vecClanDam.size() == 0 || xShow <= 74) return;
    if (CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu) return;
    // A list of pictures too short for index 4 counts as not loaded, and the button is left out.
    const auto img = imgOther.size() > 4 ? imgOther[4] : nullptr;
    if (!img) return;
    // The lower half of the picture is the pressed look.
    const int sy = timepointer > 0 && isFocusTime ? 40 : 0;
    g.drawRegion(img, 0, sy, 16, 40, mGraphics::TRANS_MIRROR, static_cast<float>(MotherCanvas::w - 14),
                 static_cast<float>(MotherCanvas::h / 2 - 35), 0);
}
