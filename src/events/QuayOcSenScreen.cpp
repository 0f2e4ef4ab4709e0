/*
 * Runs a prize wheel as a chain of timed steps. A button press only sends a request; the spin
 * starts when SetIndexQuaySo accepts a cell, and UpdateStepQuaySo then carries it through token
 * flight, fast run, slow run and prize display to finishSpin. The painter picks its pictures from
 * the same step and tick counters, so the two must change together. mNhan marks the cells already
 * won, which the highlight passes over.
 */
#include "events/QuayOcSenScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/ClientDiagnostics.h"
#include "effects/ImpactIds.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "events/EventRequests.h"
#include "items/MainItem.h"
#include "platform/EngineLog.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "ui/CanvasDisplay.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

std::shared_ptr<QuayOcSenScreen> QuayOcSenScreen::instance;
std::shared_ptr<MainImage> QuayOcSenScreen::imgOcSen;
std::shared_ptr<MainImage> QuayOcSenScreen::imgPhatSang;

namespace {
constexpr int kPrizeCell = 24;
constexpr int kEffToken = effectids::END_UPGRADE_4;
constexpr int kEffBurst = effectids::END_OPEN_BOX;
constexpr int kPictures = 6;
}  // namespace

QuayOcSenScreen::QuayOcSenScreen() {
    layOutTall();
    // loadImgVongQuay fills only an empty picture set and tests fraImgBuy alone for the three
    // button sheets. Clearing both here makes this wheel load its own pictures before the buttons
    // below take their sheets.
    mImgVongquay.clear();
    fraImgBuy = nullptr;
    loadImgVongQuay();
    dropLuckyButtons();
    cmdQuayOcSen = std::make_shared<iCommand>("", 1, TYPE_XOAY_OC_SEN, this);
    cmdQuayOcSen->setPos(xButton, yButton + wButton + 30, fraImgBuy, "");
    cmdQuay = std::make_shared<iCommand>("", 1, TYPE_XOAY_RUBY, this);
    cmdQuay->setPos(xButton, yButton + 2 * wButton + 25, fraImg1Lan, "");
    cmdClose = std::make_shared<iCommand>(T::close, -1, this);
    vecCmd.addElement(cmdQuayOcSen);
    vecCmd.addElement(cmdQuay);
    vecCmd.addElement(cmdClose);
    idSelect = -1;
    placeClose();
    mItemShow.clear();
    isClockwise = false;
}

void QuayOcSenScreen::loadImgVongQuay() {
    if (mImgVongquay.empty()) mImgVongquay = LoadImageStatic::loadFamily("/interface/lucky", 0, kPictures - 1);
    if (!fraImgBuy) {
        fraImgBuy = LoadImageStatic::loadFraImage("/interface/oc_sen.png", 28, 27);
        fraImg1Lan = LoadImageStatic::loadFraImage("/interface/lucky6.png", 40, 42);
        fraImg5Lan = LoadImageStatic::loadFraImage("/interface/lucky7.png", 40, 42);
    }
}

void QuayOcSenScreen::commandPointer(int index, int subIndex) {
    if (index == 1) {
        // No step changes here: the wheel stays as it is until a cell comes in through
        // SetIndexQuaySo.
        EventRequests::Quay_oc_sen(subIndex);
        // The direction flips at the press, whatever the server answers.
        isClockwise = !isClockwise;
        // Remembered so that UpdateStepQuaySo can launch the token from the button that was
        // pressed.
        typeQuay = subIndex == TYPE_XOAY_OC_SEN ? TYPE_XOAY_OC_SEN : TYPE_XOAY_RUBY;
    } else if (index == -1) {
        closeScreen();
    }
}

int QuayOcSenScreen::updateNumve() { return countTickets(ID_VE_OC_SEN); }

void QuayOcSenScreen::SetmNhan(std::vector<int8_t> m) {
    mNhan = std::move(m);
    // Flags of 0, 1, 0, 0 leave three prizes. SetIndexQuaySo later takes one off for each spin it
    // accepts.
    countRemainGift = static_cast<int>(std::count(mNhan.begin(), mNhan.end(), 0));
}

bool QuayOcSenScreen::isTaken(int i) const {
    // An index outside mNhan counts as not taken, so a flag list shorter than the prize list
    // leaves the extra cells open.
    return i >= 0 && i < static_cast<int>(mNhan.size()) && mNhan[static_cast<size_t>(i)] == 1;
}

void QuayOcSenScreen::SetIndexQuaySo(int8_t index) {
    // A repeat of the last accepted cell is ignored, so it can neither restart a running spin nor
    // lower the count twice.
    if (index == indexQuaySo) return;
    // The highlight only stops on an untaken cell of the list: any other choice would hold the
    // spin (and every tap) for ever.
    if (index < 0 || index >= prizeCount() || isTaken(index)) {
        ClientDiagnostics::LogDropped("Shell wheel: cell " + std::to_string(index) + " of " +
                                      std::to_string(prizeCount()) + " is not there to win; dropped");
        return;
    }
    indexQuaySo = index;
    // The count drops at the start, but the cell is marked taken only in finishSpin. Marking it
    // here would make the highlight skip the very cell it has to stop on.
    --countRemainGift;
    mSound::playSound(Sound_Key::SOUND_EFF_COIN, mSound::volumeSound);
    StepQuaySo = STEP_BEGIN;
    tickAction = 0;
}

void QuayOcSenScreen::IncreaseIndexShowPotion() {
    const int n = prizeCount();
    if (n <= 0) return;
    // At most one full round, so the loop ends even when every cell is taken. With four cells, 1
    // and 2 taken, a clockwise move from 0 passes both and stops on 3; the next one wraps to 0.
    for (int k = 0; k < n; ++k) {
        indexShowPotion += isClockwise ? 1 : -1;
        if (indexShowPotion >= n) indexShowPotion = 0;
        if (indexShowPotion < 0) indexShowPotion = n - 1;
        if (!isTaken(indexShowPotion)) return;
    }
}

void QuayOcSenScreen::stepHighlight() {
    const int before = indexShowPotion;
    IncreaseIndexShowPotion();
    // When one untaken cell is left the highlight comes back to where it was, and no click is
    // played.
    if (indexShowPotion != before) mSound::playSound(Sound_Key::SOUND_EFF_ITEM_BIEN_MAT, mSound::volumeSound);
}

void QuayOcSenScreen::setPosPotion() {
    for (int i = 0; i < prizeCount(); ++i) {
        const auto item = prize(i);
        if (!item) continue;
        // The first 16 cells share a full circle, 22.5 degrees apart and rounded down: cell 1 is
        // at 22, cell 4 at 90.
        if (i < 16) {
            ringPos(*item, 360 * i / 16, 66, 0);
        } else {
            // The inner cells are 60 degrees apart and keep the index of the whole list: cell 16
            // gives 960 + 30 = 990, which is 270 after the remainder, and cell 17 gives 330.
            ringPos(*item, (360 * i / 6 + 30) % 360, 32, 1);
        }
    }
}

void QuayOcSenScreen::finishSpin() {
    StepQuaySo = STEP_WAIT_BEGIN;
    tickAction = 0;
    // From here on the highlight skips the won cell. The index is checked against mNhan, which may
    // be shorter than the prize list.
    if (indexQuaySo >= 0 && indexQuaySo < static_cast<int>(mNhan.size())) mNhan[static_cast<size_t>(indexQuaySo)] = 1;
    // Moves the highlight off the cell just won; after the last prize there is nowhere to go, so
    // it stays.
    if (countRemainGift >= 1) IncreaseIndexShowPotion();
}

void QuayOcSenScreen::UpdateStepQuaySo() {
    // The tick is raised before the switch, so a step entered with tickAction = 0 first sees t =
    // 1. A negative start is a pause: -10 means nine updates pass before t reaches 0.
    const int t = ++tickAction;
    switch (StepQuaySo) {
        case STEP_BEGIN:
            if (countRemainGift <= 0) {
                // The last prize: the highlight walks straight to it.
                StepQuaySo = STEP_KETQUA;
                // The next update sees t = 21, already past the 16 a stop needs, so a highlight
                // resting on the last cell ends the run at once.
                tickAction = 20;
                break;
            }
            if (t == 5) {
                const bool shell = typeQuay == TYPE_XOAY_OC_SEN;
                const auto& from = shell ? cmdQuayOcSen : cmdQuay;
                addFlight(kEffToken, shell ? 1 : 2, from->xCmd, from->yCmd, xQuay - 5, yQuay - 5);
            }
            if (t == 33) {
                StepQuaySo = STEP_WAIT_QUAY;
                tickAction = -10;
                tickVongQuay = 0;
                addBurst(kEffBurst, xQuay, yQuay);
            }
            break;
        case STEP_WAIT_QUAY:
            // The hub picture starts to advance once the pause is over and holds its last frame
            // until t = 30.
            if (t >= 0) tickVongQuay = std::min(tickVongQuay + 1, HUB_FRAMES - 1);
            if (t >= 30) {
                StepQuaySo = STEP_QUAY;
                tickAction = -5;
                tickVongQuay = 0;
            }
            break;
        case STEP_QUAY:
            // The highlight speeds up: it moves at t = 0, 6, 12 and 16, then at 21, 24 and so on
            // every third tick up to 99.
            if (t >= 0 && ((t <= 11 && t % 6 == 0) || (t >= 12 && t <= 19 && t % 4 == 0) || (t >= 20 && t % 3 == 0))) {
                stepHighlight();
            }
            mSound::playSound(Sound_Key::SOUND_EFF_VONG_QUAY, mSound::volumeSound);
            if (t >= 100) {
                StepQuaySo = STEP_KETQUA;
                tickAction = 0;
            }
            break;
        case STEP_KETQUA:
            // Now it slows down: moves come at t = 4, 8 and 12, then every sixth tick.
            if (t >= 0 && ((t <= 9 && t % 4 == 0) || (t >= 10 && t % 6 == 0))) stepHighlight();
            mSound::playSound(Sound_Key::SOUND_EFF_VONG_QUAY, mSound::volumeSound);
            // At least 16 ticks of slow running come first. The test runs on every tick, so the
            // highlight may stop between two moves if it already rests on the chosen cell.
            if (t >= 16 && indexShowPotion == indexQuaySo) {
                const auto cell = prize(indexQuaySo);
                // The chosen cell may be gone from the list by now; the burst and the flight then
                // start from the centre.
                const int cx = cell ? cell->x : xQuay, cy = cell ? cell->y : yQuay;
                addBurst(kEffBurst, cx, cy);
                StepQuaySo = STEP_SHOW_KETQUA;
                addFlight(kEffToken, 1, cx, cy, xQuay, yQuay);
                tickAction = 0;
            } else if (t >= STEP_STOP_LIMIT) {
                // The chosen cell cannot be reached (the list changed under the spin): give up.
                platform::EngineLog::warning("Shell wheel: the highlight never reached cell " +
                                             std::to_string(indexQuaySo));
                finishSpin();
            }
            break;
        case STEP_SHOW_KETQUA:
            // Each picture of the prize display lasts four updates.
            if (t >= 0 && t % 4 == 0) tickVongQuay = std::min(tickVongQuay + 1, BIG_FRAMES - 1);
            if (t == 24) addBurst(kEffBurst, xQuay, yQuay);
            if (t == 34) {
                const auto won = prize(indexShowPotion);
                const auto icon = won ? won->getImage() : nullptr;
                // Without a loaded icon the amount is left out, but the spin still ends at t = 70.
                if (won && icon && icon->img) {
                    auto strip = std::make_shared<FrameImage>(icon->img, mImage::getImageWidth(icon->img->image),
                                                              mImage::getImageHeight(icon->img->image));
                    addEffectNumImage(" x " + Interface_Game::ConvertNumToStr(won->numInt), xQuay, yQuay, 3,
                                      std::move(strip), 0);
                }
            }
            if (t >= 70) finishSpin();
            break;
        default: break;
    }
    // The list may have become shorter since the last update. Pulling the index back into range
    // here, after every step, keeps the painter and the next move on a real cell.
    const int n = prizeCount();
    if (n > 0) {
        if (indexShowPotion >= n) indexShowPotion = 0;
        if (indexShowPotion < 0) indexShowPotion = n - 1;
    }
}

void QuayOcSenScreen::paint(mGraphics& g) {
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    if (!CanvasDisplay::isSmallScreen) AvMain::paintBG_AChi(g, x, y, w, h, 0);
    AvMain::FontBorderColor(g, title, MotherCanvas::hw, y - 20, 2, 6, 5);
    paintVongQuay(g);
    for (const auto& cmd : vecCmd) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    MainTab::paintMoney(g, MotherCanvas::w - 78, GameScreenState::h12plus + 4);
    paintEffects(g);
}

void QuayOcSenScreen::paintVongQuay(mGraphics& g) {
    loadImgVongQuay();
    if (mImgVongquay.empty()) return;
    // Kept once they have come; until then asked for again (the cache paces the requests):
    // an arriving picture takes a new record in the cache instead of filling the one held.
    if (!imgOcSen || !imgOcSen->img) {
        imgOcSen = ObjectData::getImageAll(ID_IMG_OC_SEN, ObjectData::HashImageOtherNew, ICON_CATEGORY);
    }
    if (!imgPhatSang || !imgPhatSang->img) {
        imgPhatSang = ObjectData::getImageAll(ID_IMG_PHAT_SANG, ObjectData::HashImageOtherNew, ICON_CATEGORY);
    }
    if (imgOcSen && imgOcSen->img) g.drawImage(imgOcSen->img, xButton, yButton, 3);
    AvMain::FontBorderSmall(g, std::to_string(updateNumve()), xButton + 1, yButton + 13, 2, 5);
    const bool show = StepQuaySo == STEP_SHOW_KETQUA;
    // The reel goes under the wheel picture, so it has to be drawn before paintWheel.
    if (StepQuaySo == STEP_QUAY || StepQuaySo == STEP_KETQUA) paintReel(g);
    int bigFrame = 0, smallFrame = 0;
    if (show) {
        // One counter indexes tables of different lengths, so each lookup is clamped to its own
        // table and a shorter animation holds its last frame.
        bigFrame = mPlayVongQuayTo[static_cast<size_t>(std::clamp(tickVongQuay, 0, BIG_FRAMES - 1))];
        smallFrame = mPlayVongQuayNho[static_cast<size_t>(std::clamp(tickVongQuay, 0, SMALL_FRAMES - 1))];
    }
    paintWheel(g, bigFrame, smallFrame);
    const auto pressed = wheelPic(4);
    if (StepQuaySo <= STEP_BEGIN) {
        if (pressed) g.drawRegion(pressed, 0, 33, 33, 33, 0, xQuay, yQuay, 3);
    } else {
        paintHub(g);
    }
    const auto glow = imgPhatSang ? imgPhatSang->img : nullptr;
    // Outside the prize display the cells are drawn with the glow under the highlighted one, and a
    // taken cell shows its cover in place of the item. During the display the cells give way to
    // the won prize in the centre.
    if (!show) {
        for (int i = 0; i < prizeCount(); ++i) {
            const auto item = prize(i);
            if (!item) continue;
            if (i < 16 && i % 2 == 1 && AvMain::fraBorderSkill)
                AvMain::fraBorderSkill->drawFrame(0, item->x, item->y, 0, 3, g);
            if (i == indexShowPotion && glow) g.drawRegion(glow, 0, 0, 27, 27, 0, item->x, item->y, 3);
            if (isTaken(i)) {
                if (const auto cover = wheelPic(3)) g.drawRegion(cover, 0, 0, 33, 33, 0, item->x, item->y, 3);
            } else {
                item->paintAllItem(g, item->x, item->y, kPrizeCell, 0, 0);
            }
        }
    } else {
        const int f = mPlayVongTrungTam[static_cast<size_t>(std::clamp(tickVongQuay, 0, HUB_FRAMES - 1))];
        // The sheet stacks its frames 33 pixels apart, so frame 2 starts at 66.
        if (const auto blink = wheelPic(2)) g.drawRegion(blink, 0, 33 * f, 33, 33, 0, xQuay, yQuay, 3);
        // The glow shows on even counts only, so it blinks with the display and settles when the
        // counter reaches its cap.
        if (glow && tickVongQuay % 2 == 0) g.drawImage(glow, xQuay, yQuay, 3);
        if (const auto won = prize(indexShowPotion)) won->paintAllItem(g, xQuay, yQuay, kPrizeCell, 0, 0);
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void QuayOcSenScreen::resetStatics() {
    instance = nullptr;
    imgOcSen = nullptr;
    imgPhatSang = nullptr;
}

CORVESSA_STATIC_RESET(QuayOcSenScreen);
