/*
 * Runs and paints the prize wheel. A button press only sends a request; takeResult stores the
 * rewards and sets the first step, and from there update moves the wheel on by counting frames
 * until the gift dialog opens. tickAction decides when a step acts or ends, while tickVongQuay
 * picks the frame-table entries that painting uses. Pictures, prizes, the ticket flag and the
 * money texts are static, so wheels share them and a new wheel drops the pictures an older one was
 * using. Ring prizes are painted at positions kept in the items, so setPosPotion has to run before
 * they appear.
 */
#include "events/LuckyScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/MainEffect.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "items/MainItem.h"
#include "scene/GameScreen.h"
#include "scene/LoadImageStatic.h"
#include "ui/EffectView.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "events/EventRequests.h"
#include "ui/text/T.h"
#include "world/Item_Drop.h"
#include "world/Player.h"
#include "world/MainObject.h"

namespace {

// Null, removed and stopped effects all count as finished, which lets addEffectNumImage reuse
// their slots.
bool running(const std::shared_ptr<EffectView>& e) { return e && !e->isRemove && !e->isStop; }

// Runs of (value, count) laid end to end.
template <size_t N>
std::array<int, N> runs(std::initializer_list<std::pair<int, int>> parts) {
    // The array starts zeroed, so runs adding up to less than N leave frame 0 at the end; the test
    // on i cuts off runs adding up to more.
    std::array<int, N> out{};
    size_t i = 0;
    for (const auto& [value, count] : parts) {
        for (int k = 0; k < count && i < N; ++k) out[i++] = value;
    }
    return out;
}

// The counts add up to 38, one entry per hub frame. Entries 0 to 4 give frame 0 and entries 5 and
// 6 frame 1, so the hub first changes when tickVongQuay reaches 5.
std::array<int, LuckyScreen::HUB_FRAMES> hubTable() {
    return runs<LuckyScreen::HUB_FRAMES>({{0, 5}, {1, 2}, {0, 5}, {1, 2}, {0, 3}, {1, 3}, {0, 2}, {1, 2}, {0, 14}});
}

// Fills 6 + 20 + 3 + 110 = 139 entries. The loops do not test the bound, so a changed count must
// go with a changed BIG_FRAMES. The picture changes every two or three entries up to entry 28 and
// on each entry from 29 on.
std::array<int, LuckyScreen::BIG_FRAMES> bigTable() {
    std::array<int, LuckyScreen::BIG_FRAMES> out{};
    size_t i = 0;
    for (int v : {0, 0, 0, 1, 1, 1}) out[i++] = v;
    for (int k = 0; k < 5; ++k)
        for (int v : {0, 0, 1, 1}) out[i++] = v;
    for (int v : {0, 0, 0}) out[i++] = v;
    for (int k = 0; k < 55; ++k)
        for (int v : {1, 0}) out[i++] = v;
    return out;
}

// Fills 6 + 45 * 4 = 186 entries, which must match SMALL_FRAMES in the same way.
std::array<int, LuckyScreen::SMALL_FRAMES> smallTable() {
    std::array<int, LuckyScreen::SMALL_FRAMES> out{};
    size_t i = 0;
    for (int v : {0, 0, 0, 1, 1, 1}) out[i++] = v;
    for (int k = 0; k < 45; ++k)
        for (int v : {0, 0, 1, 1}) out[i++] = v;
    return out;
}

// Frames of the wheel steps.
constexpr int kFlyAt = 5;
constexpr int kBeginEnd = 33;
// A step that starts on a negative tick idles first: after -10 the next call sees -9, so nine
// frames pass before the prizes begin to vanish at 0.
constexpr int kWaitStart = -10;
constexpr int kWaitEnd = 30;
constexpr int kHubBlink = 24;
constexpr int kSpinStart = -5;
constexpr int kSpinEnd = 100;
constexpr int kResultEnd = 5;
// Effects of the spin: the token flying to the wheel and the burst at its centre.
constexpr int kEffToken = effectids::END_UPGRADE_4;
constexpr int kEffBurst = effectids::END_OPEN_BOX;
constexpr int kPrizeCell = 24;
constexpr int kPictures = 6;

}  // namespace

const std::array<int, LuckyScreen::HUB_FRAMES> LuckyScreen::mPlayVongTrungTam = hubTable();
const std::array<int, LuckyScreen::BIG_FRAMES> LuckyScreen::mPlayVongQuayTo = bigTable();
const std::array<int, LuckyScreen::SMALL_FRAMES> LuckyScreen::mPlayVongQuayNho = smallTable();

std::shared_ptr<LuckyScreen> LuckyScreen::instance;
std::vector<std::shared_ptr<mImage>> LuckyScreen::mImgVongquay;
std::shared_ptr<mVector<std::shared_ptr<MainItem>>> LuckyScreen::mListItemLucky;
bool LuckyScreen::isUpdateVe = false;
mVector<std::shared_ptr<EffectView>> LuckyScreen::vecEffNum;

LuckyScreen::LuckyScreen() {
    layOutLucky();
    StepQuaySo = STEP_WAIT_BEGIN;
    idSelect = -1;
    // Emptying the shared list makes the call below load again, since it fills only an empty list.
    // That call is virtual, but during construction this class's own version runs, whatever a
    // subclass overrides.
    mImgVongquay.clear();
    loadImgVongQuay();
    cmdBuyTicket = std::make_shared<iCommand>("", 1, this);
    cmdBuyTicket->setPos(xButton, yButton + wButton + 5, fraImgBuy, "");
    // Both spin buttons use command 2; the second number reaches commandPointer as subIndex, 1 for
    // the single spin and 2 for the multi-spin.
    cmdQuay = std::make_shared<iCommand>("", 2, 1, this);
    cmdQuay->setPos(xButton, yButton + 2 * wButton, fraImg1Lan, "");
    cmdQuay3Lan = std::make_shared<iCommand>("", 2, 2, this);
    cmdQuay3Lan->setPos(xButton, yButton + 3 * wButton, fraImg5Lan, "");
    cmdClose = std::make_shared<iCommand>(T::close, -1, this);
    // idSelect counts in this order: 0 buy, 1 single spin, 2 multi-spin, 3 close. placeClose and
    // updatekey rely on it.
    vecCmd.addElement(cmdBuyTicket);
    vecCmd.addElement(cmdQuay);
    vecCmd.addElement(cmdQuay3Lan);
    vecCmd.addElement(cmdClose);
    placeClose();
    mItemShow.clear();
}

void LuckyScreen::layOutLucky() {
    const int hw = MotherCanvas::hw, hh = MotherCanvas::hh;
    w = 260;
    h = 215;
    x = hw - 130;
    y = hh - 107;
    xQuay = hw - 30;
    yQuay = hh + 12;
    xButton = hw + 90;
    yButton = hh - 49;
    wButton = 43;
}

void LuckyScreen::layOutTall() {
    const int hw = MotherCanvas::hw, hh = MotherCanvas::hh;
    w = 280;
    h = std::min(MotherCanvas::h, 230);
    x = hw - 140;
    y = hh - h / 2;
    // The title stands 20 above the panel, its outline two more: on a screen too low for both
    // the panel gives way, still centred, so that the title stays on the screen.
    constexpr int kTitleRoom = 22;
    // On a screen 240 high the 230 high panel would start at 5, so h becomes 240 - 44 = 196 and y
    // becomes 22. The button pitch below then is 171 / 5 + 5 = 39, against 46 for a full panel.
    if (y < kTitleRoom) {
        h = MotherCanvas::h - 2 * kTitleRoom;
        y = kTitleRoom;
    }
    xQuay = hw - 30;
    yQuay = hh + 6;
    xButton = hw + 90;
    wButton = (h - 25) / 5 + 5;
    yButton = y + wButton + 22;
}

// cmdClose must exist by now, while cmdQuay may be null after dropLuckyButtons. Without touch the
// selection starts on index 1, the single spin.
void LuckyScreen::placeClose() {
    // Escape closes a wheel as it closes every other window.
    backCMD = cmdClose;
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(std::min(MotherCanvas::w - 9, x + w - 13), y + 13, MainTab::fraCloseTab, "");
    } else {
        right = AvMain::setPosCMD(cmdClose, 2);
        idSelect = 1;
        if (cmdQuay) cmdQuay->isPlayframe = true;
    }
}

// backCMD still holds the old close command afterwards, so a screen that calls this has to make
// its own cmdClose and then call placeClose.
void LuckyScreen::dropLuckyButtons() {
    vecCmd.removeAllElements();
    cmdBuyTicket = nullptr;
    cmdQuay = nullptr;
    cmdQuay3Lan = nullptr;
    cmdClose = nullptr;
    left = center = right = nullptr;
}

std::shared_ptr<mImage> LuckyScreen::wheelPic(int i) {
    if (i < 0 || i >= static_cast<int>(mImgVongquay.size())) return nullptr;
    return mImgVongquay[static_cast<size_t>(i)];
}

std::shared_ptr<MainItem> LuckyScreen::prize(int i) {
    if (!mListItemLucky || i < 0 || i >= mListItemLucky->size()) return nullptr;
    return mListItemLucky->elementAt(i);
}

int LuckyScreen::prizeCount() { return mListItemLucky ? mListItemLucky->size() : 0; }

// Each paint calls this, so the loads are guarded: the shared pictures load only into an empty
// list, and fraImgBuy stands for all three button strips.
void LuckyScreen::loadImgVongQuay() {
    if (mImgVongquay.empty()) mImgVongquay = LoadImageStatic::loadFamily("/interface/lucky", 0, kPictures - 1);
    if (!fraImgBuy) {
        fraImgBuy = LoadImageStatic::loadFraImage("/interface/lucky8.png", 37, 27);
        fraImg1Lan = LoadImageStatic::loadFraImage("/interface/lucky6.png", 40, 42);
        fraImg5Lan = LoadImageStatic::loadFraImage("/interface/lucky7.png", 40, 42);
    }
}

// Sine and cosine come scaled by 1000; dividing last keeps the fraction that dividing first would
// cut off.
void LuckyScreen::ringPos(MainItem& item, int angle, int radius, int dx) const {
    item.x = xQuay + CRes::getcos(angle) * radius / 1000 + dx;
    item.y = yQuay + CRes::getsin(angle) * radius / 1000;
}

// Eight prizes sit 45 degrees apart on the outer ring, the later ones 60 degrees apart on the
// inner one. Prize 3 gets 1080 / 8 = 135 degrees; prize 8 gets 2880 / 6 + 30 = 510, which wraps to
// 150. The inner ring has six places, so prize 14 would land on prize 8. The positions are written
// into the shared items, so a new list or wheel centre needs another call.
void LuckyScreen::setPosPotion() {
    for (int i = 0; i < prizeCount(); ++i) {
        const auto item = prize(i);
        if (!item) continue;
        const int a = 360 * i;
        if (i < 8) {
            ringPos(*item, a / 8, 66, 0);
        } else {
            ringPos(*item, (a / 6 + 30) % 360, 32, 1);
        }
    }
}

// The stack found is kept in vequay, so later calls read its count without a search. A null vequay
// or a set isUpdateVe brings the search back, and the flag drops only on a match. The first
// matching stack gives the count.
int LuckyScreen::countTickets(int16_t potionId) {
    if (!vequay || isUpdateVe) {
        if (Player::vecInventory) {
            for (const auto& item : *Player::vecInventory) {
                if (item && item->typeObject == MainObject::CAT_POTION && item->ID == potionId) {
                    vequay = item;
                    isUpdateVe = false;
                    break;
                }
            }
        }
    }
    return vequay ? vequay->numPotion : 0;
}

int LuckyScreen::updateNumve() { return countTickets(ID_VE_QUAY); }

void LuckyScreen::dataDialog(std::vector<MsgShowGift::Reward> itemLucky) { mItemShow = std::move(itemLucky); }

// Exactly nine rewards make a multi-spin; any other count, even zero, plays as a single spin.
// Setting step and tick here starts the animation over even while one is running.
void LuckyScreen::takeResult(std::vector<MsgShowGift::Reward> itemLucky) {
    const int n = static_cast<int>(itemLucky.size());
    if (n == MULTI_SPIN_REWARDS) {
        typeQuay = TYPE_3;
        mSound::playSound(Sound_Key::SOUND_EFF_3COIN, mSound::volumeSound);
    } else {
        typeQuay = TYPE_1;
        mSound::playSound(Sound_Key::SOUND_EFF_COIN, mSound::volumeSound);
    }
    StepQuaySo = STEP_BEGIN;
    tickAction = 0;
    // The server lists the rewards last first.
    std::vector<MsgShowGift::Reward> reversed(itemLucky.rbegin(), itemLucky.rend());
    // Each item's ID is overwritten with its place in the reversed list: of nine rewards the last
    // received gets 0 and the first gets 8.
    for (int i = 0; i < n; ++i) {
        if (reversed[static_cast<size_t>(i)].item) reversed[static_cast<size_t>(i)].item->ID = static_cast<int16_t>(i);
    }
    dataDialog(std::move(reversed));
}

void LuckyScreen::addFlight(int type, int subType, int x0, int y0, int x1, int y1) {
    vecEff.addElement(GameScreen::createEffEnd(type, subType, x0, y0, x1, y1));
}

void LuckyScreen::addBurst(int type, int x0, int y0) {
    vecEff.addElement(GameScreen::CreateEffectEnd(type, 0, x0, y0, 0, nullptr));
}

// Called once per update. The count rises before it is tested, so a new step first sees its start
// value plus one. A whole spin takes 33 + 40 + 105 + 5 = 183 calls.
void LuckyScreen::UpdateStepQuaySo() {
    const int t = ++tickAction;
    switch (StepQuaySo) {
        case STEP_BEGIN:
            // Testing for equality sends the token once. The chosen button is read without a null
            // test, so both spin buttons must exist while this step runs.
            if (t == kFlyAt) {
                const auto& from = typeQuay == TYPE_3 ? cmdQuay3Lan : cmdQuay;
                addFlight(kEffToken, typeQuay == TYPE_3 ? 2 : 1, from->xCmd, from->yCmd, xQuay - 5, yQuay - 5);
            }
            if (t >= kBeginEnd) {
                StepQuaySo = STEP_WAIT_QUAY;
                tickAction = kWaitStart;
                tickVongQuay = 0;
                indexOffPaint = 0;
                addBurst(kEffBurst, xQuay, yQuay);
            }
            break;
        case STEP_WAIT_QUAY:
            // The step ends before the frame's work: thirteen prizes vanish, the last at t = 28.
            if (t >= kWaitEnd) {
                StepQuaySo = STEP_QUAY;
                tickAction = kSpinStart;
                tickVongQuay = 0;
                break;
            }
            if (t >= 0) {
                tickVongQuay = std::min(tickVongQuay + 1, HUB_FRAMES - 1);
                // The gaps shrink from five frames to three and then two: prizes vanish at 0 and
                // 5, at 6, 9, 12 and 15, then at the even ticks from 16 to 28.
                if ((t <= 5 && t % 5 == 0) || (t >= 6 && t <= 15 && t % 3 == 0) || (t >= 16 && t % 2 == 0)) {
                    ++indexOffPaint;
                    mSound::playSound(Sound_Key::SOUND_EFF_ITEM_BIEN_MAT, mSound::volumeSound);
                }
            }
            break;
        case STEP_QUAY:
            if (tickVongQuay % 15 == 0) mSound::playSound(Sound_Key::SOUND_EFF_VONG_QUAY, mSound::volumeSound);
            // The reel moves on one prize every second game tick and wraps at the end of the list.
            // Where it stops has no bearing on the rewards, which come from mItemShow.
            if (MotherCanvas::gameTick % 2 == 0) {
                ++indexShowPotion;
                if (indexShowPotion >= prizeCount()) indexShowPotion = 0;
            }
            if (t >= 0) tickVongQuay = std::min(tickVongQuay + 1, BIG_FRAMES - 1);
            if (t >= kSpinEnd) {
                StepQuaySo = STEP_KETQUA;
                tickAction = 0;
            }
            break;
        case STEP_KETQUA: {
            // Brings the whole ring back for the next STEP_WAIT_BEGIN. The dialog reads mItemShow,
            // so the rewards must stay in place until this step is over.
            indexOffPaint = 0;
            auto gift = std::make_shared<MsgShowGift>();
            gift->setinfoShow_Gift(MsgShowGift::OPEN_BOX_QUAY_SO, T::quaySo, "", mItemShow, -1);
            CanvasScreens::currentDialog = gift;
            if (t >= kResultEnd) {
                StepQuaySo = STEP_WAIT_BEGIN;
                tickAction = 0;
            }
            break;
        }
        default: break;
    }
}

void LuckyScreen::updateEffects() {
    // Looping over a copy keeps the iteration valid if an update adds a text to vecEffNum.
    const auto numbers = vecEffNum;
    for (const auto& e : numbers) {
        if (running(e)) e->update();
    }
    for (int i = 0; i < vecEff.size(); ++i) {
        const auto e = vecEff.elementAt(i);
        if (e) e->update();
        if (!e || e->isStop) {
            vecEff.removeElementAt(i);
            // The next effect has moved into slot i, so the index steps back to avoid skipping it.
            --i;
        }
    }
}

// Effects go before the steps, so one that a step adds gets its first update on the following
// frame.
void LuckyScreen::update() {
    updateLastScreen();
    updateEffects();
    UpdateStepQuaySo();
}

void LuckyScreen::paintEffects(mGraphics& g) {
    for (const auto& e : vecEffNum) {
        if (running(e)) e->paint(g);
    }
    paintEff(g, 0);
}

void LuckyScreen::paintEff(mGraphics& g, int level) {
    for (const auto& e : vecEff) {
        if (!e) continue;
        const auto* m = dynamic_cast<const MainEffect*>(e.get());
        const int lv = m ? m->levelPaint : -1;
        // An effect that is no MainEffect counts as level -1 and is painted for either argument;
        // one below -1 is painted for neither.
        if (level == 0 ? lv >= -1 : lv == -1) e->paint(g);
    }
}

void LuckyScreen::paint(mGraphics& g) {
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    if (!CanvasDisplay::isSmallScreen) AvMain::paintBG_Wanted_Room(g, x, y, w, h);
    paintVongQuay(g);
    for (const auto& cmd : vecCmd) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    paintEffects(g);
}

// Stacks three neighbouring prizes 14 pixels apart. With n = 8 and cur = 0 the rows show prizes 7,
// 0 and 1; adding n keeps the index from going negative. The clamp covers a list that has become
// shorter.
void LuckyScreen::paintReel(mGraphics& g) {
    const int n = prizeCount();
    if (n <= 0) return;
    const int cur = std::clamp(indexShowPotion, 0, n - 1);
    const int rows[3][2] = {{(cur - 1 + n) % n, yQuay + 14}, {cur, yQuay}, {(cur + 1) % n, yQuay - 14}};
    for (const auto& r : rows) {
        if (const auto item = prize(r[0])) item->paintAllItem(g, xQuay, r[1], kPrizeCell, 0, 0);
    }
}

// The big strip holds only the left half, its frames side by side; the right half is the same
// region mirrored, sharing the column at xQuay. The small wheel's frames lie one below the other.
void LuckyScreen::paintWheel(mGraphics& g, int bigFrame, int smallFrame) {
    if (const auto big = wheelPic(0)) {
        g.drawRegion(big, 95 * bigFrame, 0, 95, 190, 0, xQuay - 94, yQuay - 94, 0);
        g.drawRegion(big, 95 * bigFrame, 0, 95, 190, mGraphics::TRANS_MIRROR, xQuay, yQuay - 94, 0);
    }
    if (const auto small = wheelPic(1)) g.drawRegion(small, 0, 99 * smallFrame, 99, 99, 0, xQuay, yQuay, 3);
}

// The blink lasts until tick 24 of STEP_WAIT_QUAY. For the rest of that step the second pressed
// frame lies one pixel lower, beneath the first; later steps draw the first alone.
void LuckyScreen::paintHub(mGraphics& g) {
    if (StepQuaySo <= STEP_BEGIN) {
        if (const auto rest = wheelPic(3)) g.drawRegion(rest, 0, 0, 33, 33, 0, xQuay, yQuay, 3);
    } else if (StepQuaySo == STEP_WAIT_QUAY && tickAction < kHubBlink) {
        const int f = mPlayVongTrungTam[static_cast<size_t>(std::clamp(tickVongQuay, 0, HUB_FRAMES - 1))];
        if (const auto blink = wheelPic(2)) g.drawRegion(blink, 0, 33 * f, 33, 33, 0, xQuay, yQuay, 3);
    } else if (const auto pressed = wheelPic(4)) {
        if (StepQuaySo == STEP_WAIT_QUAY) g.drawRegion(pressed, 0, 33, 33, 33, 0, xQuay, yQuay + 1, 3);
        g.drawRegion(pressed, 0, 0, 33, 33, 0, xQuay, yQuay, 3);
    }
}

void LuckyScreen::paintVongQuay(mGraphics& g) {
    loadImgVongQuay();
    if (mImgVongquay.empty()) return;
    if (const auto ticket = wheelPic(5)) g.drawImage(ticket, xButton, yButton, 3);
    AvMain::FontBorderSmall(g, std::to_string(updateNumve()), xButton, yButton + 12, 2, 5);
    int bigFrame = 0, smallFrame = 0;
    if (StepQuaySo == STEP_QUAY) {
        // The reel is painted before the rings, which are then drawn over it.
        paintReel(g);
        bigFrame = mPlayVongQuayTo[static_cast<size_t>(std::clamp(tickVongQuay, 0, BIG_FRAMES - 1))];
        smallFrame = mPlayVongQuayNho[static_cast<size_t>(std::clamp(tickVongQuay, 0, SMALL_FRAMES - 1))];
    }
    paintWheel(g, bigFrame, smallFrame);
    paintHub(g);
    if (StepQuaySo <= STEP_WAIT_QUAY) {
        // Prizes below indexOffPaint have already vanished. In the spin and result steps the ring
        // prizes are not painted at all.
        for (int i = std::max(indexOffPaint, 0); i < prizeCount(); ++i) {
            if (const auto item = prize(i)) item->paintAllItem(g, item->x, item->y, kPrizeCell, 0, 0);
        }
    }
}

void LuckyScreen::closeScreen() {
    // The earlier screen is shown with its own predecessor, not with this wheel, so going back
    // again does not return here.
    if (auto last = lastScreen) {
        last->Show(last->lastScreen);
    } else if (CanvasScreens::gameScr) {
        CanvasScreens::gameScr->Show();
    }
}

// Buying and spinning only send a request; the wheel stays still until takeResult is called.
void LuckyScreen::commandPointer(int index, int subIndex) {
    if (index == 1) {
        EventRequests::Quayso(EventRequests::QUAY_BUY);
    } else if (index == 2) {
        EventRequests::Quayso(subIndex);
    } else if (index == -1) {
        closeScreen();
    }
}

void LuckyScreen::updatekey() {
    const int last = vecCmd.size() - 1;
    bool moved = false;
    if (GameCanvas::keyMove(1)) {
        if (idSelect > 0) --idSelect;
        moved = true;
    } else if (GameCanvas::keyMove(3)) {
        // The keys stop at index 2, so they never move onto the close button at index 3.
        if (idSelect <= 1) ++idSelect;
        moved = true;
    }
    if (idSelect > last) idSelect = last;
    if (moved) {
        GameCanvas::ClearkeyMove(1);
        GameCanvas::ClearkeyMove(3);
        for (int i = 0; i < vecCmd.size(); ++i) {
            if (const auto& cmd = vecCmd.elementAt(i)) cmd->isPlayframe = i == idSelect;
        }
    }
    if (MotherCanvas::keyMyHold[5] && idSelect >= 0 && idSelect <= last) {
        // The key is cleared before the command runs, so one press performs it once.
        GameCanvas::clearKeyHold(5);
        if (const auto cmd = vecCmd.elementAt(idSelect)) cmd->perform();
    }
    AvMain::updatekey();
    updatekeyPC();
}

void LuckyScreen::updatePointer() {
    // Taps, the close button's included, are ignored from takeResult until the result step has
    // ended.
    if (StepQuaySo != STEP_WAIT_BEGIN) return;
    for (const auto& cmd : vecCmd) {
        if (cmd) cmd->updatePointer();
    }
    AvMain::updatePointer();
}

void LuckyScreen::addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                    std::shared_ptr<FrameImage> strip, int frame) {
    auto* maker = TabScreen::numbers.get();
    if (!maker) return;
    auto effect = maker->makeNumber(text, x, y, colorKind, std::move(strip), frame);
    if (!effect) return;
    // Finished texts give their slot to the new one, so a long session does not grow the list.
    const int n = vecEffNum.size();
    // A reused slot keeps its place in the paint order, so a new text may be drawn beneath an
    // older one.
    for (int i = 0; i < n; ++i) {
        if (!running(vecEffNum.elementAt(i))) {
            vecEffNum.setElementAt(effect, i);
            return;
        }
    }
    vecEffNum.addElement(effect);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// A static field added to the class needs its own line here; the frame tables are const and stay
// out.
void LuckyScreen::resetStatics() {
    instance = nullptr;
    mImgVongquay.clear();
    mListItemLucky = nullptr;
    isUpdateVe = false;
    vecEffNum = {};
}

CORVESSA_STATIC_RESET(LuckyScreen);
