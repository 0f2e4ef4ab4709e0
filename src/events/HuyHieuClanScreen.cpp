#include "events/HuyHieuClanScreen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "events/EventRequests.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/MainTab.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

std::shared_ptr<HuyHieuClanScreen> HuyHieuClanScreen::instance;
std::vector<std::shared_ptr<mImage>> HuyHieuClanScreen::mImgHuyHieu;
int HuyHieuClanScreen::numXuInput = 1;
bool HuyHieuClanScreen::isRunningOpenXu = false;

namespace {

// Effect kinds the spin plays.
constexpr int16_t kOpenBox = 53;
constexpr int16_t kFail = 77;
constexpr int16_t kTokenFlight = 78;
constexpr int16_t kFailText = 79;

constexpr int kBigFrames = 139;
constexpr int kSmallFrames = 186;

// The big wheel's frame per spin tick: a slow start, then it flickers between its two
// pictures to the end.
constexpr std::array<int8_t, kBigFrames> bigWheelFrames() {
    std::array<int8_t, kBigFrames> t{};
    int i = 0;
    for (int8_t v : {0, 0, 0, 1, 1, 1}) t[i++] = v;
    for (int k = 0; k < 5; ++k)
        for (int8_t v : {0, 0, 1, 1}) t[i++] = v;
    for (int k = 0; k < 3; ++k) t[i++] = 0;
    for (int k = 0; k < 55; ++k) {
        t[i++] = 1;
        t[i++] = 0;
    }
    return t;
}

constexpr std::array<int8_t, kSmallFrames> smallWheelFrames() {
    std::array<int8_t, kSmallFrames> t{};
    int i = 0;
    for (int8_t v : {0, 0, 0, 1, 1, 1}) t[i++] = v;
    for (int k = 0; k < 45; ++k)
        for (int8_t v : {0, 0, 1, 1}) t[i++] = v;
    return t;
}

constexpr auto kBig = bigWheelFrames();
constexpr auto kSmall = smallWheelFrames();

// The speed factor of the animations: 1 + (percent + bonus) / 100, the bonus 300 while the
// percent is not 0. Frame counts divided by it are truncated.
int divBySpeed(int frames) {
    const int percent = CanvasDisplay::percent;
    const int bonus = percent != 0 ? 300 : 0;
    return frames * 100 / (100 + percent + bonus);
}

void play(int8_t sound) { mSound::playSound(sound, mSound::volumeSound); }

}  // namespace

HuyHieuClanScreen::HuyHieuClanScreen() {
    StepQuaySo = STEP_WAIT_BEGIN;
    layOutTall();
    loadImgVongQuay();
    // Only the spin button and the close: every spin goes through the count question.
    dropLuckyButtons();
    cmdClose = std::make_shared<iCommand>(T::close, -1, this);
    cmdQuay = std::make_shared<iCommand>("", 1, this);
    cmdQuay->setPos(xButton + 1, yButton + wButton * 5 / 2, fraImg1Lan, "");
    vecCmd.addElement(cmdQuay);
    vecCmd.addElement(cmdClose);
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(std::min(MotherCanvas::w - 9, x + w - 13), y + 13, MainTab::fraCloseTab, "");
    } else {
        right = cmdClose;
        idSelect = 1;
        cmdQuay->isPlayframe = true;
    }
    backCMD = cmdClose;
}

void HuyHieuClanScreen::loadImgVongQuay() {
    if (mImgHuyHieu.empty()) mImgHuyHieu = LoadImageStatic::loadFamily("/interface/huyhieu", 0, 2);
    fraImg1Lan = LoadImageStatic::loadFraImage("/interface/lucky6.png", 40, 42);
    auto chest = mImage::createImage("/interface/huyhieu3.png");
    fraRuong = std::make_shared<FrameImage>(chest, 12);
}

void HuyHieuClanScreen::takeResult(int16_t coinsLeft, std::shared_ptr<Potion> badge) {
    Interface_Game::isPaintInfoServer = false;
    if (potionQuay) potionQuay->numPotion = coinsLeft;
    isThanhCong = badge != nullptr;
    if (badge) potionNhan = std::move(badge);
    StepQuaySo = STEP_BEGIN;
    tickAction = 0;
}

void HuyHieuClanScreen::update() {
    updateLastScreen();
    updateEffects();
    UpdateStepQuaySo();
}

void HuyHieuClanScreen::UpdateStepQuaySo() {
    if (potionNhan) {
        imgNhan = Potion::getIconClan(potionNhan->idIcon);
        const auto img = imgNhan ? imgNhan->img : nullptr;
        if (img && img->image) {
            const int iw = mImage::getImageWidth(img->image), ih = mImage::getImageHeight(img->image);
            if (iw > 0 && ih >= iw * 2 && (!fraNhan || fraNhan->frameWidth != iw)) {
                fraNhan = std::make_shared<FrameImage>(img, iw, iw);
            }
        }
    }
    const int t = ++tickAction;
    switch (StepQuaySo) {
        case STEP_WAIT_BEGIN: tickRuong = (t / 4) % 6; break;
        case STEP_BEGIN: {
            tickRuong = 0;
            const int e1 = std::max(1, divBySpeed(5));
            const int e2 = divBySpeed(33) > e1 ? divBySpeed(33) : e1 + 1;
            if (t == e1) {
                createEff(kTokenFlight, 1, cmdQuay->xCmd, cmdQuay->yCmd, xQuay - 5, yQuay - 5);
            }
            if (t >= e2) {
                StepQuaySo = STEP_WAIT_QUAY;
                tickAction = -10;
                tickVongQuay = 0;
                createEff(kOpenBox, 0, xQuay, yQuay, xQuay, yQuay);
            }
            break;
        }
        case STEP_WAIT_QUAY:
            if (t >= 0) {
                tickVongQuay = std::min(tickVongQuay + 1, 37);
                if ((t < 6 && t % 5 == 0) || (t >= 6 && t < 16 && t % 3 == 0) || (t >= 16 && t % 2 == 0)) {
                    play(Sound_Key::SOUND_EFF_ITEM_BIEN_MAT);
                }
            }
            if (t >= std::max(1, divBySpeed(10))) {
                StepQuaySo = STEP_QUAY;
                tickAction = CanvasDisplay::percent != 0 ? -2 : -5;
                tickVongQuay = 0;
            }
            break;
        case STEP_QUAY:
            if (tickVongQuay % 15 == 0) play(Sound_Key::SOUND_EFF_VONG_QUAY);
            if (t >= 0) tickVongQuay = std::min(tickVongQuay + 1, kBigFrames - 1);
            if (t >= divBySpeed(100)) {
                StepQuaySo = STEP_KETQUA;
                tickAction = 0;
            }
            break;
        case STEP_KETQUA: {
            if (t <= 35) tickRuong = t / 3;
            if (t == REVEAL_TICK) {
                Interface_Game::isPaintInfoServer = true;
                if (isThanhCong) {
                    createEff(kOpenBox, 0, xQuay + 3, yQuay - 15, xQuay + 3, yQuay - 15);
                    addEffectNumImage("", xQuay + 3, yQuay - 15, 3, fraNhan, 0);
                    isThanhCong = false;
                    isContinue = false;
                    isRunningOpenXu = false;
                } else {
                    play(Sound_Key::SOUND_EFF_THAT_BAI);
                    createEff(kFailText, MotherCanvas::language == 1 ? 3 : 1, xQuay + 3, yQuay - 5, xQuay + 3,
                              yQuay - 5);
                    createEff(kFail, 0, xQuay + 3, yQuay - 5, xQuay + 3, yQuay - 5);
                    isContinue = true;
                    showQuickOpenXu();
                }
            }
            const int percent = CanvasDisplay::percent;
            const int end = percent >= 1 && percent <= 25 ? 60 : (percent >= 26 && percent <= 50 ? 40 : RESULT_TICKS);
            if (tickAction == end) {
                StepQuaySo = STEP_WAIT_BEGIN;
                tickAction = 0;
            }
            break;
        }
        default:
            // A step this wheel does not have: back to rest rather than stuck.
            StepQuaySo = STEP_WAIT_BEGIN;
            tickAction = 0;
            break;
    }
}

void HuyHieuClanScreen::showQuickOpenXu() {
    // The continuation runs here on the main thread: the request builder and the canvas's
    // dialog are the main thread's alone.
    cShowQuickOpenXu();
}

void HuyHieuClanScreen::cShowQuickOpenXu() {
    if (!isRunningOpenXu) return;
    if (!potionQuay || potionQuay->numPotion <= 0) {
        isContinue = false;
        isRunningOpenXu = false;
        numXuInput = 0;
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::notEnoughXuHanhTrinh);
        return;
    }
    if (numXuInput <= 0) {
        stopOpenXu();
        return;
    }
    --numXuInput;
    EventRequests::Huy_hieu(3, 1, potionQuay->ID);
}

void HuyHieuClanScreen::stopOpenXu() {
    isRunningOpenXu = false;
    isContinue = false;
    if (cmdQuay) cmdQuay->frameCmd = 0;
}

void HuyHieuClanScreen::updatePointerOpenXu() {
    if (!cmdQuay) return;
    if (GameCanvas::isPointSelect(cmdQuay->xCmd - 25, cmdQuay->yCmd - 25, 47, 47)) {
        stopOpenXu();
        GameCanvas::isPointerSelect = false;
    }
}

void HuyHieuClanScreen::updatePointer() {
    // The stop tap works in every step; the buttons only while the wheel rests.
    if (isRunningOpenXu && GameCanvas::isPointerSelect) updatePointerOpenXu();
    LuckyScreen::updatePointer();
}

void HuyHieuClanScreen::createEff(int16_t type, int subtype, int x0, int y0, int xto, int yto) {
    vecEff.addElement(std::make_shared<Effect_End>(type, subtype, x0, y0, xto, yto, 0, nullptr));
}

void HuyHieuClanScreen::paint(mGraphics& g) {
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    AvMain::paintBG_AChi(g, x, y, w, h, 0);
    FontBorderColor(g, T::huyHieuHanhTrinh, MotherCanvas::hw, y - 20, mFont::CENTER, 6, 5);
    paintVongQuay(g);
    const int cell = 32;
    const int yCell = yButton + wButton * 3 / 2;
    AvMain::paintRect(g, xButton - cell / 2, yCell - cell / 2, cell, cell, 1, 4);
    if (potionQuay) potionQuay->paintQuay(g, xButton, yCell, cell);
    if (isRunningOpenXu && cmdQuay) cmdQuay->frameCmd = 1;
    for (const auto& c : vecCmd) {
        if (c) c->paint(g, c->xCmd, c->yCmd);
    }
    MainTab::paintMoney(g, MotherCanvas::w - 78, GameScreenState::h12plus + 4);
    // The soft keys and the rising texts.
    MainScreen::paint(g);
    paintEffects(g);
}

void HuyHieuClanScreen::paintVongQuay(mGraphics& g) {
    const auto picture = [](size_t i) { return i < mImgHuyHieu.size() ? mImgHuyHieu[i] : std::shared_ptr<mImage>(); };
    g.drawImage(picture(2), xButton, yButton, mGraphics::VCENTER | mGraphics::HCENTER);
    if (potionQuay) {
        mFont::tahoma_7_white_Border->drawString(g, std::to_string(potionQuay->numPotion), xButton + 1, yButton + 13,
                                                 mFont::CENTER);
    }
    int big = 0, small = 0;
    if (StepQuaySo == STEP_QUAY) {
        const int i = std::clamp(tickVongQuay, 0, kBigFrames - 1);
        big = kBig[i];
        small = kSmall[i];
    }
    g.drawRegion(picture(0), 90 * big, 0, 90, 180, mGraphics::TRANS_NONE, xQuay - 89, yQuay - 89, 0);
    g.drawRegion(picture(0), 90 * big, 0, 90, 180, mGraphics::TRANS_MIRROR, xQuay, yQuay - 89, 0);
    g.drawRegion(picture(1), 0, 105 * small, 105, 105, mGraphics::TRANS_NONE, xQuay, yQuay,
                 mGraphics::VCENTER | mGraphics::HCENTER);
    if (fraRuong) fraRuong->drawFrame(tickRuong, xQuay + 3, yQuay - 8, 0, 3, g);
}

void HuyHieuClanScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    const auto keep = instance;
    switch (index) {
        case 1:
            if (potionQuay && potionQuay->numPotion > 0) {
                auto confirm = std::make_shared<iCommand>(T::confirmYes, 2, this);
                input = CanvasScreens::Start_Input_Dialog(T::nhapsoluong, confirm, true, T::xuHanhTrinh);
                CanvasScreens::subDialog = input;
            } else {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::noXuHanhTrinh);
            }
            break;
        case 2: {
            const std::string text = input && input->tfInput ? input->tfInput->text : std::string();
            CanvasScreens::end_Dialog();
            int count = 1;
            if (CRes::checkNumber(text)) {
                // A signed 16-bit count: larger numbers keep their low bits.
                count = static_cast<int16_t>(static_cast<uint16_t>(std::stoll(text) & 0xFFFF));
            }
            numXuInput = count;
            if (count > 0) {
                if (potionQuay) numXuInput = std::min<int>(numXuInput, potionQuay->numPotion);
                isRunningOpenXu = true;
                showQuickOpenXu();
            } else {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::checkNumber);
            }
            break;
        }
        case -1:
            // Closing the wheel ends the run: no spin is asked for behind the player's back.
            stopOpenXu();
            numXuInput = 0;
            if (auto last = lastScreen) {
                last->Show(last->lastScreen);
            } else if (CanvasScreens::gameScr) {
                GameScreenState::gameScreen()->Show();
            }
            break;
        default: break;
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void HuyHieuClanScreen::resetStatics() {
    instance = nullptr;
    mImgHuyHieu.clear();
    numXuInput = 1;
    isRunningOpenXu = false;
}

CORVESSA_STATIC_RESET(HuyHieuClanScreen);
