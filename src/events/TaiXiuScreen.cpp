/*
 * Runs a two-sided dice betting table. Clocks in update count down the round, then ask for its
 * result, and fetch the stake totals at intervals; the setters store what they are given.
 * SetXucXac with its effect flag starts a roll, which UpdateStepQuaySo takes through a fast and a
 * slow phase to the result and then a request for the next turn. Betting goes through menus whose
 * entries come back to commandPointer, which sends the stake.
 */
#include "events/TaiXiuScreen.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "events/EventRequests.h"
#include "scene/GameScreenState.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/InputDialog.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

std::shared_ptr<TaiXiuScreen> TaiXiuScreen::instance;
uint32_t TaiXiuScreen::rollSeed = 1;

namespace {

// Effect kinds of the result.
constexpr int16_t kWin = 76;
constexpr int16_t kLoss = 77;
constexpr int16_t kTaiXiuEnd = 177;

// Event kind of this game on the event command, and its request actions.
constexpr int kGame = 0;
constexpr int kNextTurn = 0;
constexpr int kBet = 1;
constexpr int kAskResult = 2;
constexpr int kAskTotals = 3;

constexpr int64_t kTickMs = 1000;
constexpr int64_t kResultDelayMs = 3000;
constexpr int64_t kTotalsEveryMs = 5000;

void play(int8_t sound) { mSound::playSound(sound, mSound::volumeSound); }

std::shared_ptr<FrameImage> sheet(const std::string& path, int frames) {
    return std::make_shared<FrameImage>(mImage::createImage(path), frames);
}

}  // namespace

TaiXiuScreen::TaiXiuScreen(const std::string& title, int tongTai, int tongXiu, int myStake, int8_t side,
                           int16_t seconds)
    : nameList(title), tongTienTai(tongTai), tongTienXiu(tongXiu), daCuoc(myStake), countDown(seconds), cua(side) {
    w = 260;
    h = 215;
    x = MotherCanvas::hw - 130;
    // Half the panel's height, 215, rounded down; with the 130 above it this centres the panel.
    y = MotherCanvas::hh - 107;
    const auto make = [this](const std::string& caption, int index) {
        return std::make_shared<iCommand>(caption, index, this);
    };
    // The table's own buttons alone: bet, all-in and close.
    dropLuckyButtons();
    cmdClose = make(T::close, CMD_CLOSE);
    cmdDatCuoc = make(T::datCuoc, CMD_DAT_CUOC);
    cmdDatCuoc->setPos(x + w / 4, y + 190, nullptr, T::datCuoc);
    cmdTatTay = make(T::tatTay, CMD_TAT_TAY);
    cmdTatTay->setPos(x + (w / 4) * 3, y + 190, nullptr, T::tatTay);
    vecCmd.addElement(cmdDatCuoc);
    vecCmd.addElement(cmdTatTay);
    vecCmd.addElement(cmdClose);
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(x + w / 2 + 60, y + 18, MainTab::fraCloseTab, "");
    } else {
        // Without touch the close command sits on the right soft key instead of on the panel.
        right = cmdClose;
    }
    backCMD = cmdClose;
    // These six commands stay out of vecCmd and so are never drawn as table buttons. The menus
    // show four of them, and the two plain bet commands confirm the input dialog.
    cmdCuocTai = make(T::datCuoc + " " + T::tai, CMD_CUOC_TAI);
    cmdCuocXiu = make(T::datCuoc + " " + T::xiu, CMD_CUOC_XIU);
    cmdDatCuocTai = make(T::datCuoc, CMD_DAT_CUOC_TAI);
    cmdDatCuocXiu = make(T::datCuoc, CMD_DAT_CUOC_XIU);
    cmdTTTai = make(T::tatTay + " " + T::tai, CMD_TT_TAI);
    cmdTTXiu = make(T::tatTay + " " + T::xiu, CMD_TT_XIU);
    fraTaiXiu = sheet("/interface/taixiu.png", 4);
    fraXucXac = sheet("/interface/xucxac.png", 6);
    // Both clocks start at the opening, so the first second and the first request for totals are
    // counted from here.
    timeBegin = MotherCanvas::timeNow;
    timeUpdate = MotherCanvas::timeNow;
    // -1 is neither side, so no side is lit until a roll moves the highlight.
    indexShowKq = -1;
    StepQuaySo = STEP_WAIT_BEGIN;
}

bool TaiXiuScreen::validThrow(int8_t result, int8_t d1, int8_t d2, int8_t d3) {
    const auto face = [](int8_t d) { return d >= 1 && d <= 6; };
    // SetXucXac takes one off each face to get a frame number, so faces 1 to 6 match frames 0 to 5
    // of the six-frame dice sheet.
    return (result == SIDE_XIU || result == SIDE_TAI) && face(d1) && face(d2) && face(d3);
}

// The stake to send, or 0 for a refused text. Text that is no number becomes 0, and an amount
// outside the limits or off the step is turned away rather than rounded.
int TaiXiuScreen::typedStake(const std::string& text) {
    const int stake = CRes::checkNumber(text) ? std::atoi(text.c_str()) : 0;
    if (stake < MIN_STAKE || stake > MAX_STAKE || stake % STAKE_STEP != 0) return 0;
    return stake;
}

std::string TaiXiuScreen::totalText(int total) {
    // 999999 is still written out in full; 1000000 is the first total in the short form.
    return total <= 999999 ? AvMain::getDotNumber(total) : AvMain::getMoneyShortText(total);
}

void TaiXiuScreen::SetXucXac(int8_t result, int8_t d1, int8_t d2, int8_t d3, bool isEff) {
    kq = result;
    x1 = d1;
    x2 = d2;
    x3 = d3;
    // The index fields hold sheet frames, one less than the face: a 6 shows frame 5. A roll
    // overwrites them with random faces, while x1 to x3 keep the real throw for the end.
    index1 = x1 - 1;
    index2 = x2 - 1;
    index3 = x3 - 1;
    // Without the flag the throw is only stored and the step stays as it is. With it the roll
    // starts over, even if one is already running.
    if (isEff) {
        StepQuaySo = STEP_BEGIN;
        tickAction = 0;
    }
}

void TaiXiuScreen::SetDatCuoc(int tongTai, int tongXiu, int myStake, int8_t side) {
    tongTienTai = tongTai;
    tongTienXiu = tongXiu;
    daCuoc = myStake;
    cua = side;
}

// Leaves the player's own stake and side alone, unlike SetDatCuoc.
void TaiXiuScreen::SetUpdateTaiXiu(int tongTai, int tongXiu) {
    tongTienTai = tongTai;
    tongTienXiu = tongXiu;
}

int TaiXiuScreen::randomFace() {
    // A small xorshift on the game's own seed, so that a test sees the same faces each run.
    uint32_t s = rollSeed;
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // A zero seed would stay zero through every shift and freeze the dice, so 1 takes its place.
    // From seed 1 the next value is 270369, and its remainder by 6 is 3, the frame of face four.
    rollSeed = s != 0 ? s : 1;
    return static_cast<int>(rollSeed % 6);
}

// One beat of the roll: the light changes sides and all three dice get new faces. From the unlit
// -1 the first beat lights SIDE_XIU.
void TaiXiuScreen::IncreaseIndexShowKq() {
    indexShowKq = indexShowKq == SIDE_XIU ? SIDE_TAI : SIDE_XIU;
    play(Sound_Key::SOUND_EFF_ITEM_BIEN_MAT);
    index1 = randomFace();
    index2 = randomFace();
    index3 = randomFace();
}

void TaiXiuScreen::createEff(int16_t type, int subtype, int x0, int y0, int xto, int yto) {
    vecEff.addElement(std::make_shared<Effect_End>(type, subtype, x0, y0, xto, yto, 0, nullptr));
}

void TaiXiuScreen::update() {
    updateLastScreen();
    // The base's rising texts; the base's spin is not the dice game's.
    updateEffects();
    UpdateStepQuaySo();
    const int64_t now = MotherCanvas::timeNow;
    if (now - timeBegin >= kTickMs && countDown > 0) {
        // The clock restarts at each counted second, so after the last one timeBegin holds the
        // moment the countdown reached zero. The wait for the result is measured from there.
        timeBegin = now;
        --countDown;
        // Set only on the change from 1 to 0, so a countdown that stays at 0 does not ask again.
        if (countDown == 0) isSendSv = true;
    }
    // The request leaves three seconds after zero: a countdown of 5 asks about eight seconds after
    // it began. Clearing the flag keeps it to one request.
    if (isSendSv && now - timeBegin >= kResultDelayMs) {
        EventRequests::TaiXiu(kGame, kAskResult);
        isSendSv = false;
    }
    // Runs on its own clock, in every step, so the totals keep coming during a roll too.
    if (now - timeUpdate >= kTotalsEveryMs) {
        timeUpdate = now;
        EventRequests::TaiXiu(kGame, kAskTotals);
    }
}

void TaiXiuScreen::UpdateStepQuaySo() {
    const int t = ++tickAction;
    switch (StepQuaySo) {
        case STEP_BEGIN:
            // The beats get faster: t = 6, 12 and 16, then every third tick from 21 to 99, which
            // makes 30 beats before the slow phase.
            if (t >= 0 && ((t <= 11 && t % 6 == 0) || (t >= 12 && t <= 19 && t % 4 == 0) || (t >= 20 && t % 3 == 0))) {
                IncreaseIndexShowKq();
            }
            if (t >= 100) {
                StepQuaySo = STEP_ROLL_SLOW;
                tickAction = 0;
            }
            break;
        case STEP_ROLL_SLOW:
            if (t >= 0 && ((t <= 19 && t % 4 == 0) || (t >= 20 && t % 6 == 0))) IncreaseIndexShowKq();
            // The limit lands a roll whose highlight never reaches the result, so the screen
            // never waits for ever.
            if ((t > 50 && indexShowKq == kq) || t >= SLOW_ROLL_LIMIT) {
                // Makes the lit side agree with the result when the limit ended the roll.
                indexShowKq = kq;
                StepQuaySo = STEP_KETQUA;
                tickAction = 0;
            }
            break;
        case STEP_KETQUA:
            // Only the first tick plays the sound and adds the effects; later ticks would pile
            // them up. A player without a bet gets neither.
            if (t == 1 && cua != SIDE_NONE) {
                const int ex = x + w / 2, ey = y + h / 2 + 10;
                if (cua == kq) {
                    play(Sound_Key::SOUND_EFF_THANH_CONG);
                    createEff(kTaiXiuEnd, 0, ex, ey, ex, ey);
                    createEff(kWin, 0, ex, ey, ex, ey);
                } else {
                    play(Sound_Key::SOUND_EFF_THAT_BAI);
                    createEff(kTaiXiuEnd, 1, ex, ey, ex, ey);
                    createEff(kLoss, 0, ex, ey, ex, ey);
                }
            }
            if (t >= RESULT_TICKS) {
                StepQuaySo = STEP_WAIT_BEGIN;
                tickAction = 0;
                // Puts the light out before the next round, so its first beat starts from SIDE_XIU
                // again.
                indexShowKq = -1;
                EventRequests::TaiXiu(kGame, kNextTurn);
            }
            break;
        default: break;
    }
}

void TaiXiuScreen::updatePointer() {
    // The buttons take taps in every step, the roll included.
    const auto commands = vecCmd;
    for (const auto& c : commands) {
        if (c) c->updatePointer();
    }
    MainScreen::updatePointer();
}

// Opens the shared menu with these entries, or does nothing while no menu exists.
void TaiXiuScreen::menu(const std::string& title, mVector<std::shared_ptr<iCommand>> entries) {
    if (!CanvasScreens::menuCur) return;
    CanvasScreens::menuCur->startAt(std::make_shared<mVector<std::shared_ptr<iCommand>>>(std::move(entries)), 2, title);
}

void TaiXiuScreen::sendPreset(int code) {
    // A code outside the first range is measured against the second. One that belongs to neither
    // gives an index out of bounds and is dropped on the check below.
    const bool tai = code >= CMD_PRESET_TAI && code < CMD_PRESET_TAI + PRESET_COUNT;
    const int i = code - (tai ? CMD_PRESET_TAI : CMD_PRESET_XIU);
    if (i < 0 || i >= PRESET_COUNT) return;
    // The table holds millions, so an entry of 5 goes out as 5000000. The last argument is 1 for a
    // preset and 0 for a typed stake.
    EventRequests::TaiXiu(kGame, kBet, PRESET_MILLIONS[i] * 1000000, tai ? SIDE_TAI : SIDE_XIU, 1);
}

void TaiXiuScreen::commandPointer(int index, int /*subIndex*/) {
    // Holds a reference for the whole call, so a branch that lets go of the static instance cannot
    // destroy this object while its code still runs.
    const auto keep = instance;
    const auto pair = [](const std::shared_ptr<iCommand>& a, const std::shared_ptr<iCommand>& b) {
        mVector<std::shared_ptr<iCommand>> v;
        v.addElement(a);
        v.addElement(b);
        return v;
    };
    if (index == CMD_DAT_CUOC) {
        menu(T::datCuoc, pair(cmdCuocTai, cmdCuocXiu));
    } else if (index == CMD_TAT_TAY) {
        menu(T::tatTay, pair(cmdTTTai, cmdTTXiu));
    } else if (index == CMD_CUOC_TAI || index == CMD_CUOC_XIU) {
        const bool tai = index == CMD_CUOC_TAI;
        // The confirm command carries the side, so the answer comes back as one of two indexes and
        // no choice has to be remembered. The dialog is kept in input because its text is read
        // then.
        input = CanvasScreens::Start_Input_Dialog(T::nhapSoTien, tai ? cmdDatCuocTai : cmdDatCuocXiu, true,
                                                  T::datCuoc + " " + (tai ? T::tai : T::xiu));
        CanvasScreens::subDialog = input;
    } else if (index == CMD_TT_TAI || index == CMD_TT_XIU) {
        const bool tai = index == CMD_TT_TAI;
        const std::string side = T::tatTay + " " + (tai ? T::tai : T::xiu);
        mVector<std::shared_ptr<iCommand>> presets;
        for (int i = 0; i < PRESET_COUNT; ++i) {
            // The code is the side's base plus the table position; sendPreset takes it apart the
            // same way. Both sides need PRESET_COUNT free codes after their base.
            const int code = (tai ? CMD_PRESET_TAI : CMD_PRESET_XIU) + i;
            presets.addElement(
                std::make_shared<iCommand>(side + " " + std::to_string(PRESET_MILLIONS[i]) + "M", code, this));
        }
        menu(side, std::move(presets));
    } else if ((index >= CMD_PRESET_TAI && index < CMD_PRESET_TAI + PRESET_COUNT) ||
               (index >= CMD_PRESET_XIU && index < CMD_PRESET_XIU + PRESET_COUNT)) {
        // A preset goes out as chosen: the server decides whether the player can pay it.
        sendPreset(index);
    } else if (index == CMD_DAT_CUOC_TAI || index == CMD_DAT_CUOC_XIU) {
        // The text is copied out before end_Dialog, so the stake does not depend on what closing
        // does to the field. A missing dialog or field gives an empty text.
        const std::string text = input && input->tfInput ? input->tfInput->text : std::string();
        CanvasScreens::end_Dialog();
        const int stake = typedStake(text);
        // A refused amount brings up a message and sends nothing; the player has to open the bet
        // again.
        if (stake == 0) {
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::vuiLongNhapSoChan);
        } else {
            EventRequests::TaiXiu(kGame, kBet, stake, index == CMD_DAT_CUOC_TAI ? SIDE_TAI : SIDE_XIU, 0);
        }
    } else if (index == CMD_CLOSE) {
        if (auto last = lastScreen) {
            // Hands the previous screen its own predecessor again, so the way back from there
            // stays the same.
            last->Show(last->lastScreen);
        } else if (CanvasScreens::gameScr) {
            GameScreenState::gameScreen()->Show();
        }
    }
}

void TaiXiuScreen::paint(mGraphics& g) {
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    MainTab::paintMoney(g, MotherCanvas::w - 78, GameScreenState::h12plus + 4);
    const int hw = MotherCanvas::hw;
    paintPaper(g, x, y, w, h, w, PAPER_NORMAL);
    g.setColor(0xD8BA89);
    g.fillRoundRect(x + w / 2 - 60, y + 10, 120, 16, 4, 4);
    FontBorderColor(g, nameList, x + w / 2, y + 12, mFont::CENTER, 6, 5);
    FontBorderColor(g, std::to_string(countDown), hw, y + 35, mFont::CENTER, 1, 7);
    const int a = x + w / 4, b = a - 15;
    const int c = x + (w / 4) * 3, d = c + 15;
    const int anchor = mGraphics::VCENTER | mGraphics::HCENTER;
    // Frames 0 and 2 are the plain pictures of the two sides. The lit ones, 1 and 3, are drawn
    // over them at the same place further down.
    if (fraTaiXiu) fraTaiXiu->drawFrame(0, b, y + 60, 0, anchor, g);
    AvMain::paintRect(g, a - 45, y + 100, 60, 15, 1, 4);
    mFont::tahoma_7_yellow->drawString(g, totalText(tongTienTai), b, y + 102, mFont::CENTER);
    if (fraTaiXiu) fraTaiXiu->drawFrame(2, d, y + 60, 0, anchor, g);
    AvMain::paintRect(g, c - 15, y + 100, 60, 15, 1, 4);
    mFont::tahoma_7_yellow->drawString(g, totalText(tongTienXiu), d, y + 102, mFont::CENTER);
    mFont::tahoma_7_black->drawString(g, T::daCuoc, hw + 2, y + 150, mFont::RIGHT);
    mFont::tahoma_7_red->drawString(g, AvMain::getDotNumber(daCuoc), hw + 4, y + 150, mFont::LEFT);
    mFont::tahoma_7_black->drawString(g, T::cua, hw + 2, y + 165, mFont::RIGHT);
    // The dots stand for no bet in this round.
    const std::string side = cua == SIDE_NONE ? "..." : (cua == SIDE_XIU ? T::xiu : T::tai);
    mFont::tahoma_7_red->drawString(g, side, hw + 4, y + 165, mFont::LEFT);
    const bool result = StepQuaySo == STEP_KETQUA;
    // During the result the faces come from the real throw, because the roll has left random
    // frames in the index fields. In the other steps those fields are drawn as they are.
    const int f1 = result ? x1 - 1 : index1, f2 = result ? x2 - 1 : index2, f3 = result ? x3 - 1 : index3;
    const int lit = result ? kq : indexShowKq;
    if (fraXucXac) {
        fraXucXac->drawFrame(f1, hw - 18, y + 95, 0, anchor, g);
        fraXucXac->drawFrame(f2, hw + 20, y + 105, 0, anchor, g);
        fraXucXac->drawFrame(f3, hw - 5, y + 120, 0, anchor, g);
        if (lit == SIDE_XIU && fraTaiXiu) fraTaiXiu->drawFrame(3, d, y + 60, 0, anchor, g);
        if (lit == SIDE_TAI && fraTaiXiu) fraTaiXiu->drawFrame(1, b, y + 60, 0, anchor, g);
    }
    for (const auto& cmd : vecCmd) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    // The soft keys and the rising texts; the base's wheel panel is not the dice table's.
    MainScreen::paint(g);
    paintEffects(g);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void TaiXiuScreen::resetStatics() {
    // Restoring the seed along with the instance makes the dice run through the same faces after
    // each reset.
    instance = nullptr;
    rollSeed = 1;
}

CORVESSA_STATIC_RESET(TaiXiuScreen);
