// The HUD's fields, its control images and where every control sits on the logical screen.
#include <algorithm>

#include "base/CRes.h"
#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/MainClan.h"
#include "ui/CanvasDisplay.h"
#include "ui/NumberMess.h"
#include "ui/QuickMenu.h"
#include "world/MainObject.h"

// Each row of these tables is an x, y pair on the logical screen. They hold zeros until
// load_Image_Pointer and the setters it calls have run, so nothing can be placed or hit-tested
// from them before that.
int Interface_Game::mPosKillCur[6][2] = {};
int Interface_Game::mPosKillSub[6][2] = {};
int Interface_Game::mPosKillBuff[6][2] = {};
int Interface_Game::mVChangTab[6][2] = {};
// Two groups of six: slots i and i + 6 are placed side by side or one above the other by
// setPosSkill.
int Interface_Game::mPosEffCurrent[12][2] = {};
int Interface_Game::mPosMove[4][2] = {};
int Interface_Game::mPosOther[6][2] = {};
int Interface_Game::mSizeImgOther[6][2] = {};
const int Interface_Game::mValueHotKey[6] = {1, 3, 5, 7, 9, 0};
int Interface_Game::xPointMove = 0, Interface_Game::yPointMove = 0, Interface_Game::wArrowMove = 30;
// wSkill is the step between skill slots. This 28 serves the layout without touch;
// load_Image_Pointer raises it to 32 for touch before any slot is computed.
int Interface_Game::xBeginKill = 0, Interface_Game::yBeginKill = 0, Interface_Game::wSkill = 28,
    Interface_Game::lSkill = 50, Interface_Game::gocBegin = 285;
int Interface_Game::xFocus = 0, Interface_Game::yNumMess = 0, Interface_Game::xAutoFire = 0,
    Interface_Game::yAutoFire = 0, Interface_Game::xChat = 0, Interface_Game::yChat = 0;
int Interface_Game::xInfoServer = 0, Interface_Game::yInfoServer = 50, Interface_Game::hInfoServer = 0;
bool Interface_Game::isSmallInfoServer = false;
int Interface_Game::xTower = 0, Interface_Game::yTower = 0, Interface_Game::xBeginCombo = 0,
    Interface_Game::yBeginCombo = 0, Interface_Game::yQuickChat = 0;
int Interface_Game::keyPoint = 0, Interface_Game::timePointer = 0;
bool Interface_Game::isMove = true;
bool Interface_Game::isAutoFireInterface = true;
mVector<std::shared_ptr<MainObject>> Interface_Game::vecfocus("Interface.vecfocus");
int Interface_Game::timeShowNear = 0;
int Interface_Game::xMoveTo = 0, Interface_Game::yMoveto = 0, Interface_Game::timeMoveTo = 0;
std::vector<std::shared_ptr<mImage>> Interface_Game::imgMove, Interface_Game::imgFire, Interface_Game::imgOther;
std::vector<std::shared_ptr<FrameImage>> Interface_Game::fraTower;
std::shared_ptr<mImage> Interface_Game::imgbgTower, Interface_Game::imgHoiSinhTower;
std::vector<std::shared_ptr<mImage>> Interface_Game::mImgPvPNew;
int Interface_Game::timePaintIconSkill = 0;
int Interface_Game::wComboSkill = 17, Interface_Game::indexEffCombo = -1, Interface_Game::timeCombo = 0,
    Interface_Game::frameCombo = 0, Interface_Game::timeEndCombo = 0;
bool Interface_Game::isCombo = true;
bool Interface_Game::isEffHP = false, Interface_Game::isEffMP = false;
// One colour for each of the four strips of the light band in PaintHPMP, in the same order; the
// third is the brightest. The MP table below works the same way.
const int Interface_Game::mcolorEffHp[4] = {0xEB2A43, 0xEE465B, 0xFE6979, 0xEB2A43};
const int Interface_Game::mcolorEffMp[4] = {0x2AA2D4, 0x2FB7E5, 0x6BCBFF, 0x2AA2D4};
// Band positions in pixels from the bar's left edge, kept between paints.
int Interface_Game::vEffHP = 0, Interface_Game::vEffMP = 0;
// One row per ten heart levels. The columns are the fill, the background and the colour the fill
// blinks in when low, and PaintHPMP reads them by that order.
const int Interface_Game::colorHPHeart[10][3] = {
    {0xD00020, 0x502A26, 0xD0959E}, {0x6DA704, 0x253801, 0xBEDB89}, {0xB40476, 0x510235, 0xCF95BB},
    {0xDF7B04, 0x552F02, 0xDCC8AF}, {0x6F8DB1, 0x022651, 0xB0C5DE}, {0x0351AF, 0x024921, 0xA1C6B1},
    {0xE0B202, 0x554919, 0xDCD3B0}, {0x04B0CA, 0x024D59, 0xADCFD4}, {0xBF040F, 0x4D0206, 0xCFAFB1},
    {0x3805C8, 0x140248, 0xAA9ECD},
};
int Interface_Game::maxWin = -1;
int Interface_Game::wMoneyEff = 145, Interface_Game::mini = 5, Interface_Game::tickeffShowMoney = 0,
    Interface_Game::yEffShowMoney = 0, Interface_Game::typeShowMoney = 0;
int Interface_Game::frameIconfocus = 0;
bool Interface_Game::isNextFrame = true;
mVector<std::shared_ptr<MainItem>> Interface_Game::vecEffCurrent("Interface.vecEffCurrent");
mVector<std::shared_ptr<MainClan>> Interface_Game::vecClanDam("Interface.vecClanDam");
std::shared_ptr<NumberMess> Interface_Game::numMess = std::make_shared<NumberMess>();
std::shared_ptr<NumberMess> Interface_Game::numClan = std::make_shared<NumberMess>();
std::shared_ptr<CountDownTicket> Interface_Game::watchMap = std::make_shared<CountDownTicket>();
std::vector<std::shared_ptr<MainItem>> Interface_Game::mCountKichAn;
// Null until something assigns it, so it must be set before a call goes through it.
void (*Interface_Game::performGameCommand)(int, int) = nullptr;

namespace {

// Loads prefix0.png up to prefix(n-1).png. The result has n entries whatever createImage returns,
// so an index always matches its file number.
std::vector<std::shared_ptr<mImage>> numbered(const std::string& prefix, int n) {
    std::vector<std::shared_ptr<mImage>> set;
    for (int i = 0; i < n; ++i) set.push_back(mImage::createImage(prefix + std::to_string(i) + ".png"));
    return set;
}

// Taking the row by reference writes straight into the table, and the type admits only rows of
// exactly two ints.
void setPoint(int (&row)[2], int x, int y) {
    row[0] = x;
    row[1] = y;
}

}  // namespace

// Sets the whole layout in one pass, and the order matters: plain defaults first, then the
// small-screen shift, the touch controls, and last the setters that read those results.
// setPosSkill needs the final wSkill, typeTouch and yInfoServer.
void Interface_Game::load_Image_Pointer() {
    const int w = MotherCanvas::w, h = MotherCanvas::h, hw = MotherCanvas::hw;
    // Without touch the mode is forced to KEYPAD, so later tests of typeTouch alone see a defined
    // mode.
    if (!CanvasDisplay::isTouch) typeTouch = KEYPAD;
    maxTimeChange = 5;
    xFocus = w - 56;
    hInfoServer = 20;
    xNumMess = CanvasDisplay::isTouch ? 38 : 35;
    xAutoFire = w - 29;
    yAutoFire = h - 170;
    yNumMess = 50;

    wInfoServer = w > 330 ? 140 : 120;
    // The ticker must fit between margins that leave room for the message counter, but never gets
    // narrower than 100. On a touch screen 220 wide that is 220 - 76 - 40 = 104; at 200 wide the
    // sum is 84 and the floor of 100 applies.
    wInfoServer = std::max(std::min(wInfoServer, w - 2 * xNumMess - 40), 100);
    if (!CanvasDisplay::isTouch) {
        xChat = 5;
        yChat = 50;
    }
    yInfoServer = 3;
    xInfoServer = hw - wInfoServer / 2;
    // On a narrow screen a centred ticker would start too far left, so it moves to the right edge
    // and lower down. At width 300 it would start at 150 - 60 = 90, and goes to 177 instead. The
    // flag makes paintInfoServer align the player notice to the right as well.
    if (w < 320 && xInfoServer <= 91) {
        yInfoServer = 48;
        xInfoServer = w - wInfoServer - 3;
        isSmallInfoServer = true;
    }
    if (CanvasDisplay::isSmallScreen) valueSmallScreen = 10;
    // setYTouch at the end replaces this yNumMess and applies the same ten pixels itself; for
    // yInfoServer the shift made here is the one that counts.
    yNumMess -= valueSmallScreen;
    yInfoServer -= valueSmallScreen;
    yQuickChat = h - 50;

    if (CanvasDisplay::isTouch) {
        wSkill = 32;
        xPointMove = 55;
        yPointMove = h - 55;
        imgMove = numbered("/point/move_", 2);
        // The order of the arrows is left, right, up, down, each 30 pixels from the pad's centre.
        setPoint(mPosMove[0], xPointMove - wArrowMove, yPointMove);
        setPoint(mPosMove[1], xPointMove + wArrowMove, yPointMove);
        setPoint(mPosMove[2], xPointMove, yPointMove - wArrowMove);
        setPoint(mPosMove[3], xPointMove, yPointMove + wArrowMove);
        imgFire = numbered("/point/fire_", 3);
        setPoint(mPosOther[0], 3, 3);
        setPoint(mPosOther[1], 4, 46);
        setPoint(mPosOther[2], w - 30, h - 30);
        setPoint(mPosOther[3], w - 30, h - 145);
        setPoint(mPosOther[4], -2, h / 2 - 20);
        setPoint(mPosOther[5], 66, 45);
        // Both setters overwrite single coordinates of mPosOther, so they have to come after the
        // defaults above.
        setPosTouch();
        setPosMenu_TaiTho();
        imgOther = numbered("/point/other_", 6);
        // Entry 0 has a fixed size. The others are measured from their pictures, with half the
        // height counted; a missing picture gives 0 by 0.
        setPoint(mSizeImgOther[0], 92, 45);
        for (size_t i = 1; i < 6; ++i) {
            const auto& img = imgOther[i];
            const int iw = img ? mImage::getImageWidth(img->image) : 0;
            const int ih = img ? mImage::getImageHeight(img->image) : 0;
            setPoint(mSizeImgOther[i], iw, ih / 2);
        }
        // Cleared first so that a second call doesn't append another sixteen. A null entry stands
        // in for a failed picture and keeps the later indexes in place.
        QuickMenu::fraQuickMenu.clear();
        for (int i = 0; i < 16; ++i) {
            auto img = mImage::createImage("/point/quick_" + std::to_string(i) + ".png");
            QuickMenu::fraQuickMenu.push_back(img ? std::make_shared<FrameImage>(img, 30, 30) : nullptr);
        }
        QuickMenu::imgNenMenu = mImage::createImage("/point/nenmenu.png");
        QuickMenu::imgTamGiac = mImage::createImage("/point/tamgiac.png");
    }
    loadPosTower();
    setPosSkill();
    setYTouch();
}

// Writes only the heights that depend on the touch mode, so it can run again after a mode change.
// A mode other than KEYPAD or TOUCH leaves everything as it was.
void Interface_Game::setPosTouch() {
    const int h = MotherCanvas::h;
    if (typeTouch == KEYPAD) {
        mPosOther[2][1] = h - 30;
        mPosOther[3][1] = h - 145;
    } else if (typeTouch == TOUCH) {
        mPosOther[2][1] = h - 37;
        mPosOther[3][1] = h - 67;
    } else {
        return;
    }
    // The automatic-attack button sits 25 above entry 3: h - 170 for KEYPAD, h - 92 for TOUCH.
    yAutoFire = mPosOther[3][1] - 25;
    yQuickChat = typeTouch == KEYPAD ? h - 168 : h - 100;
}

// Moves entry 4 by 32 pixels and entries 0 and 5 and the counter by 5. Both branches write
// absolute values, so switching back and forth never adds up.
void Interface_Game::setPosMenu_TaiTho() {
    if (CanvasDisplay::isTaiTho) {
        mPosOther[4][0] = 30;
        mPosOther[0][0] = 8;
        mPosOther[5][0] = 71;
        xNumMess = 43;
    } else {
        mPosOther[4][0] = -2;
        mPosOther[0][0] = 3;
        mPosOther[5][0] = 66;
        xNumMess = 38;
    }
}

// Heights are rebuilt from h12plus and not added to the old ones, so repeated calls give the same
// result. yNumMess must include the small-screen shift again because its earlier value is lost
// here.
void Interface_Game::setYTouch() {
    const int h12 = GameScreenState::h12plus;
    mPosOther[0][1] = h12 + 3;
    mPosOther[1][1] = h12 + 46;
    mPosOther[5][1] = h12 + 45;
    yNumMess = h12 + 50 - (CanvasDisplay::isSmallScreen ? 10 : 0);
}

// Below 280 pixels of width the tower display leaves the centre for the right side and sits 38
// pixels lower.
void Interface_Game::loadPosTower() {
    const int h12 = GameScreenState::h12plus;
    if (MotherCanvas::w < 280) {
        xTower = MotherCanvas::w - 52;
        yTower = h12 + 72;
    } else {
        xTower = MotherCanvas::hw;
        yTower = h12 + 34;
    }
}

// Places the skill, second-set, buff and effect slots for one of three layouts: an arc for KEYPAD,
// a bottom row for TOUCH, or a centred row without touch. Any other touch mode keeps the old slots
// and only gets the combo position.
void Interface_Game::setPosSkill() {
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    // Offsets are sine x radius / 1000 on a table scaled by 1024, as the arc was drawn.
    auto along = [](int angle, int radius, int& dx, int& dy) {
        // Dividing a 1024 scale by 1000 makes the radius slightly larger: 50 reaches 1024 * 50 /
        // 1000 = 51 pixels at full cosine.
        dx = CRes::getcos(CRes::fixangle(angle)) * radius / 1000;
        dy = CRes::getsin(CRes::fixangle(angle)) * radius / 1000;
    };
    if (CanvasDisplay::isTouch && typeTouch == KEYPAD) {
        xBeginKill = w - 35;
        yBeginKill = h - 50;
        int g = gocBegin;
        int a = g - 30;
        for (int i = 0; i < 6; ++i) {
            // Slot 2 is the centre of the arc and takes no angle. From a start of 285 the others
            // get 285, 250, 215, 180 and 145, while the buff arc, 40 further out, steps by 20 for
            // all six slots from 255 on.
            if (i == 2) {
                setPoint(mPosKillCur[i], xBeginKill, yBeginKill);
            } else {
                int dx = 0, dy = 0;
                along(g, lSkill, dx, dy);
                setPoint(mPosKillCur[i], xBeginKill + dx, yBeginKill + dy);
                g -= 35;
            }
            int bx = 0, by = 0;
            along(a, lSkill + 40, bx, by);
            setPoint(mPosKillBuff[i], xBeginKill + bx, yBeginKill + by);
            a -= 20;
            // The second set is the first mirrored across the right screen edge: a slot at w - 35
            // has its partner at w + 35, out of view. The row layouts mirror across the bottom
            // edge in the same way.
            setPoint(mPosKillSub[i], 2 * w - mPosKillCur[i][0], mPosKillCur[i][1]);
        }
        // From here the same two fields hold the start of the effects strip. The loop above uses
        // them as the arc's centre, so this must stay after it.
        xBeginKill = wSkill / 2;
        yBeginKill = 80;
        for (int i = 0; i < 6; ++i) {
            setPoint(mPosEffCurrent[i], wSkill / 2, 80 + i * wSkill);
            setPoint(mPosEffCurrent[i + 6], wSkill / 2 + wSkill / 2, 80 + i * wSkill);
        }
    } else if (CanvasDisplay::isTouch && typeTouch == TOUCH) {
        // With a step of 32 the row runs from w - 208 to w - 48, leaving 48 pixels at the right.
        xBeginKill = w - 6 * wSkill - wSkill / 2;
        yBeginKill = h - 24;
        for (int i = 0; i < 6; ++i) {
            const int x = xBeginKill + i * wSkill;
            setPoint(mPosKillCur[i], x, yBeginKill);
            setPoint(mPosKillSub[i], x, 2 * h - yBeginKill);
            setPoint(mPosEffCurrent[i], x, yBeginKill - wSkill);
            setPoint(mPosEffCurrent[i + 6], x, yBeginKill - 2 * wSkill + 4);
        }
        const int x0 = wSkill / 2 + (CanvasDisplay::isTaiTho ? 10 : 0);
        // Three buff slots to a row, the second row above the first: slot 4 lands in column 1, one
        // step up.
        for (int i = 0; i < 6; ++i) setPoint(mPosKillBuff[i], x0 + wSkill * (i % 3), yBeginKill - wSkill * (i / 3));
    } else if (!CanvasDisplay::isTouch) {
        // At a step of 28 the six slots span 140 pixels, so starting 70 left of the middle centres
        // them. This layout fills only the first six effect slots and no buff slots.
        xBeginKill = MotherCanvas::hw - 70;
        yBeginKill = h - CanvasDisplay::hCommand - 5;
        for (int i = 0; i < 6; ++i) {
            const int x = xBeginKill + i * wSkill;
            setPoint(mPosKillCur[i], x, yBeginKill);
            setPoint(mPosKillSub[i], x, 2 * h - yBeginKill);
            setPoint(mPosEffCurrent[i], x, yBeginKill - wSkill);
        }
    }
    // Follows the ticker's height, so yInfoServer must be final by now.
    yBeginCombo = yInfoServer + 40;
    xBeginCombo = w / 2;
}

// Failed pictures leave null entries, so a frame's index still matches its file number. With low
// graphics the background isn't loaded here, so code that draws it must accept null.
void Interface_Game::loadImageTOWER() {
    fraTower.clear();
    for (int i = 0; i < 6; ++i) {
        auto img = mImage::createImage("/interface/tower" + std::to_string(i) + ".png");
        fraTower.push_back(img ? std::make_shared<FrameImage>(img, 2) : nullptr);
    }
    if (!MotherCanvas::lowGraphic) imgbgTower = mImage::createImage("/interface/tower10.png");
    imgHoiSinhTower = mImage::createImage("/interface/tower12.png");
}
