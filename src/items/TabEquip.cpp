/*
 * Lays out and runs the equipment page. The constructor works out the slot corners once and stores
 * them in the static mposEquip, which painting, touch, the information panel and the slot picker
 * all read. IdSelect is the chosen slot and itemCur the item worn there; keys, touch and focus set
 * the two together. Worn items are looked up in the player's hashEquip through wornAt. Changing a
 * piece collects fitting bag items for a picker, while the uniform commands edit
 * Player::vecUniform and save it.
 */
#include "items/TabEquip.h"

#include <algorithm>
#include <memory>

#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/ItemPictures.h"
#include "items/MainItem.h"
#include "items/MsgListItem.h"
#include "scene/GameScreenState.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/SaveRms.h"
#include "world/Uniform.h"

int TabEquip::maxEquip = 10;
std::vector<std::vector<int>> TabEquip::mposEquip;

namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kWhite = 0xFFFFFF;
constexpr int kEquipment = 3;
// Counter lines: the icon frame of each, top to bottom.
constexpr int kCounterIcon[5] = {2, 4, 3, 6, 5};

void text(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& s, int x, int y) {
    if (font) font->drawString(g, s, x, y, mFont::LEFT);
}

// The count while its refill is not running or in the first half of the blink phase, else the
// refill's countdown.
void paintCount(mGraphics& g, CountDownTicket& refill, int count, int max, int x, int y) {
    if (refill.timeCountDown <= 0 || MainTab::valuephantram < 60) {
        text(mFont::tahoma_7_white, g, std::to_string(count) + "/" + std::to_string(max), x, y);
    } else if (mFont::tahoma_7_yellow) {
        refill.paintCountDownTicketHour(g, *mFont::tahoma_7_yellow, x, y, mFont::LEFT);
    }
}

// Rounds up to whole columns and never gives less than one: 6 values at 4 rows make (6 - 1) / 4 +
// 1 = 2 columns. With no values and one row the formula gives 0, which the outer max lifts to 1,
// as paintSummary divides by the result.
int summaryColumns(int maxInfo) {
    const int n = static_cast<int>(Player::InfoShortEquip.size());
    return std::max(1, (n - 1) / std::max(1, maxInfo) + 1);
}

}  // namespace

TabEquip::TabEquip(const std::string& name) {
    // Slot i takes equipment type i, for every one of the ten slots.
    valueEquip.clear();
    for (int i = 0; i < 10; ++i) valueEquip.push_back(static_cast<int8_t>(i));
    nameTab = name;
    // On touch no slot is chosen at first, which -1 stands for; code that indexes by IdSelect has
    // to check for it.
    IdSelect = CanvasDisplay::isTouch ? -1 : 0;
    wItemCur = MainTab::hItemTab;
    if (CanvasDisplay::isTouch) wItemCur = isBigScreen ? 32 : 28;
    hCur3 = hCur / 3;
    wCur5 = wCur / 5;
    hTextTicket = CanvasDisplay::hText;
    // The order of these steps matters: first the cap from the body height, then the touch minimum
    // of 23, then the change to an odd size. On touch a body 150 high caps 28 at 26, which becomes
    // 25. A body 120 high gives 21, which is raised to 23 and sets the upward shift to 3.
    if (wItemCur > hCur / 6 + 1) wItemCur = hCur / 6 + 1;
    if (CanvasDisplay::isTouch && wItemCur <= 22 && !(CanvasDisplay::isIos() && MotherCanvas::h < 240)) {
        wItemCur = 23;
        hsaiso = 3;
    }
    if (wItemCur % 2 == 0) wItemCur -= 1;
    hTextCur = CanvasDisplay::hText;
    int inset = miniItem;
    if (CanvasDisplay::isSmallScreen) {
        hTextCur = CanvasDisplay::hText - 4;
        // Replaces the shift of 3 that the touch minimum may have set just before.
        hsaiso = 2;
        inset = 2;
    }
    xIn = xCurBegin + inset;
    // The body is cut into thirds: slots and preview use the upper two, the summary starts in the
    // last.
    yIn = yCurBegin + inset + 2 * hCur3;
    maxEquip = 10;
    // A body too short for one summary row still gets one, so no division meets zero.
    maxInfo = std::max(1, hTextCur > 0 ? hCur3 / hTextCur : 1);
    maxNumItem = 2;
    maxCol = summaryColumns(maxInfo);
    indexIconTab = 1;
    const int rows = (std::min(maxEquip, 8) + 1) / 2;
    // Centre line of the first slot row, chosen so that the four rows sit in the middle of the
    // upper two thirds. With hCur3 50 and slots of 25 it is (100 - 75) / 2 - 2 = 10 below the
    // body's top.
    yE = yCurBegin + (2 * hCur3 - (rows - 1) * wItemCur) / 2 - 2;
    xE = xCurBegin + wCur5 / 2 - wItemCur / 2;

    const int w = wItemCur;
    mposEquip.assign(static_cast<size_t>(maxEquip), std::vector<int>(2, 0));
    for (int i = 0; i < 8; ++i) {
        // Even slots form the left column and odd ones the right, four fifths of the width further
        // on. Slot 5 is on the right in row 5 / 2 = 2. updatekey relies on this numbering.
        mposEquip[static_cast<size_t>(i)] = {i % 2 == 0 ? xE : xE + 4 * wCur5 + 3, yE - w / 2 + w * (i / 2) - hsaiso};
    }
    // Slots 8 and 9 sit between the columns, a little above the last row. With w 25 they start 100
    // - 31 = 69 below the first row's top, where slots 6 and 7 start at 75, and they are moved 31
    // inwards from their columns.
    const int yLow = yE - w / 2 + 4 * w - (5 * w) / 4 - hsaiso;
    mposEquip[8] = {xE + (5 * w) / 4, yLow};
    mposEquip[9] = {xE + 4 * wCur5 + 3 - (5 * w) / 4, yLow};

    cmdChangeWear = setPosCMD(std::make_shared<iCommand>(T::change, CMD_CHANGE_WEAR, this), POS_CENTER);
    cmdSetUniform = setPosCMD(std::make_shared<iCommand>(T::setUniform, CMD_MENU_UNIFORM, this), POS_LEFT);
    cmdDelUniform = std::make_shared<iCommand>(T::delUniorm, CMD_DEL_UNIFORM, this);
}

std::shared_ptr<MainItem> TabEquip::wornAt(int slot) {
    if (slot < 0 || slot >= maxEquip || !GameScreenState::player) return nullptr;
    // The table is keyed by the slot number as text, so slot 3 is found under "3".
    return GameScreenState::player->hashEquip.get(std::to_string(slot));
}

void TabEquip::beginFocus() {
    isShowInfo = false;
    if (CanvasDisplay::isTouchNoOrPC()) {
        IdSelect = 0;
        itemCur = wornAt(0);
    } else {
        IdSelect = -1;
        itemCur = nullptr;
    }
    center = cmdChangeWear;
    left = cmdSetUniform;
    // Counted again because the number of summary values may have changed since the page was
    // built.
    maxCol = summaryColumns(maxInfo);
}

void TabEquip::paintCounters(mGraphics& g, int px, int py) {
    for (int k = 0; k < 5; ++k) {
        if (AvMain::fraMoney) {
            AvMain::fraMoney->drawFrame(kCounterIcon[k], px + 9, py + 9 + k * hTextTicket, mGraphics::TRANS_NONE,
                                        kCentre, g);
        }
    }
    // The text lines below must keep the order of kCounterIcon, since line k stands beside icon k.
    const int tx = px + 17;
    auto ty = [&](int k) { return py + 4 + k * hTextTicket; };
    paintCount(g, CDTicket, Player::ticket, Player::maxTicket, tx, ty(0));
    paintCount(g, CDPvP, Player::PvPticket, Player::maxPvPticket, tx, ty(1));
    paintCount(g, CDKeyBoss, Player::keyBoss, Player::maxKeyboss, tx, ty(2));
    // The fourth line has no count to fall back on, so it shows 00:00 while its timer is not
    // running.
    if (CDx2XP.timeCountDown > 0 && mFont::tahoma_7_yellow) {
        CDx2XP.paintCountDownTicketHour(g, *mFont::tahoma_7_yellow, tx, ty(3), mFont::LEFT);
    } else {
        text(mFont::tahoma_7_white, g, "00:00", tx, ty(3));
    }
    const int pk = GameScreenState::player ? GameScreenState::player->pointPk : 0;
    text(mFont::tahoma_7_white, g, std::to_string(pk), tx, ty(4));
}

void TabEquip::paintSummary(mGraphics& g) {
    paintRect(g, xCurBegin, yCurBegin + 2 * hCur3, wCur, hCur3 - miniItem, BOR_NO, 4);
    // Where space is short, name and value share one place: the name shows for 20 of every 60
    // ticks and the value for the other 40. Otherwise both are drawn, the value 25 to the right.
    const bool alternate = CanvasDisplay::isSmallScreen || (maxInfo == 2 && !CanvasDisplay::isIos());
    const int n = static_cast<int>(Player::InfoShortEquip.size());
    for (int i = 0; i < n; ++i) {
        // Values fill a column from top to bottom before the next one starts. With 4 rows and 2
        // columns, value 5 goes to column 1, half the width across, in row 1.
        const int x = xIn + (i / maxInfo) * wCur / maxCol;
        const int y = yIn + (i % maxInfo) * hTextCur;
        // A value without a matching name gets an empty one, so the name table may be shorter than
        // the value list.
        const std::string shortName = static_cast<size_t>(i) < T::mNameShortInfo.size()
                                          ? T::mNameShortInfo[static_cast<size_t>(i)]
                                          : std::string();
        const std::string& value = Player::InfoShortEquip[static_cast<size_t>(i)];
        if (alternate) {
            text(mFont::tahoma_7_white, g, MotherCanvas::gameTick % 60 < 20 ? shortName : value, x, y);
        } else {
            text(mFont::tahoma_7_black, g, shortName, x, y);
            text(mFont::tahoma_7_white, g, value, x + 25, y);
        }
    }
}

void TabEquip::paint(mGraphics& g) {
    ItemPictures::gI().need();
    const int s = CanvasDisplay::isSmallScreen ? -3 : 0;
    const int px = xCurBegin + s + wCur / 2 - 3 * wCur5 / 2;
    const int py = yCurBegin + miniItem - hsaiso;
    paintRect(g, px, py, 3 * wCur5, hsaiso + 2 * (hCur3 - miniItem), BOR_NO, 3);
    paintCounters(g, px, py);

    const bool inside = isFocusInside();
    const int w = wItemCur;
    for (int i = 0; i < maxEquip && static_cast<size_t>(i) < mposEquip.size(); ++i) {
        const int x = mposEquip[static_cast<size_t>(i)][0];
        const int y = mposEquip[static_cast<size_t>(i)][1];
        // Slots 8 and 9 get no box, just the item or the empty-slot picture.
        if (i < 8) paintRect(g, x - 1, y - 1, w - 2, w - 2, BOR_NO, 3);
        const int cx = x + w / 2 - 1;
        const int cy = y + w / 2 - 1;
        if (const auto item = wornAt(i)) {
            item->paintColor(g, cx, cy, w - 3);
            item->paint(g, cx, cy, w, 1);
        } else if (AvMain::fraEquip) {
            AvMain::fraEquip->drawFrame(i, cx, cy, mGraphics::TRANS_NONE, kCentre, g);
        }
        if (i == IdSelect && inside) {
            g.setColor(kWhite);
            // Two rectangles, the second one pixel further in, make a border two pixels thick.
            g.drawRect(x, y, w - 4, w - 4);
            g.drawRect(x + 1, y + 1, w - 6, w - 6);
        }
    }

    if (const auto& me = GameScreenState::player) {
        const int y = yCurBegin + hCur3 + me->hOne / 4;
        // The shadow is drawn before the character so that the figure stands on top of it.
        if (MainObject::imgShadow && MainObject::imgShadow->image) {
            g.drawImage(MainObject::imgShadow, xCurBegin + s + 3 * (wCur / 5) + 1, y, kCentre);
        }
        me->paintCharShow(g, xCurBegin + s + 3 * (wCur / 5), y, 0, true);
    }

    paintSummary(g);

    // The panel comes last so that it covers slots and summary. It is held back while a menu or
    // dialog is open, while the page has no focus and while no slot is chosen.
    CanvasDisplay::resetTrans(g);
    const bool menuOpen = CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu;
    if (inside && !menuOpen && !CanvasScreens::currentDialog && IdSelect >= 0) {
        if (isShowInfo && itemCur) ShowInfo(g, itemCur, nullptr, 0, xInfo, yInfo, false, GameScreenState::player, 0);
        MainTab::paint(g);
    }
}

void TabEquip::update() {
    if (itemCur) updateShowInfo();
    updateTimeCountDownTicket();
}

void TabEquip::setPosInfo() {
    if (!itemCur || IdSelect < 0 || static_cast<size_t>(IdSelect) >= mposEquip.size()) return;
    const int x = mposEquip[static_cast<size_t>(IdSelect)][0];
    const int y = mposEquip[static_cast<size_t>(IdSelect)][1];
    const int w = wItemCur;
    const int iw = itemCur->wInfo;
    int cx = 0;
    int top = 0;
    // On narrow screens the panel goes below the slot and towards the page's middle, right of an
    // even slot and left of an odd one. With x 100, w 25 and a panel 80 wide, cx is 167 for an
    // even slot and 54 for an odd one.
    if (MotherCanvas::w < 400) {
        cx = IdSelect % 2 == 1 ? x - iw / 2 - 6 : x + w + iw / 2 + 2;
        top = y + w;
    } else {
        cx = xCurBegin + MainTab::wTab;
        top = y + 1;
    }
    MainTab::setPosInfo(itemCur, cx, top);
}

void TabEquip::updatekey() {
    const int before = IdSelect;
    bool moved = true;
    if (const int side = takeHorizontalStep(); side < 0) {
        // Slot 8 steps back to 6, an odd slot to its left neighbour, and any other even slot hands
        // the focus to the tab bar. To the right, 9 returns to 7 and the others go on by one, so 1
        // leads to 2 at the start of the next row.
        if (IdSelect == 8) {
            IdSelect = 6;
        } else if (IdSelect % 2 == 1) {
            IdSelect--;
        } else {
            MainScreen::setTypeTab(TabScreen::TAB);
        }
    } else if (side > 0) {
        IdSelect = IdSelect == 9 ? 7 : IdSelect + 1;
    } else if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        if (IdSelect >= 2) IdSelect -= 2;
    } else if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        if (IdSelect < maxEquip - 2) IdSelect += 2;
    } else {
        moved = false;
    }
    if (moved) {
        isShowInfo = false;
        // Also brings a touch page's -1 to a real slot before the lookups below.
        IdSelect = std::clamp(IdSelect, 0, maxEquip - 1);
        // An empty lower slot cannot be chosen. Going down from 6 while 8 is empty lands on 9 if
        // that is filled; if both are empty the selection returns to where it was, and itemCur
        // still matches it.
        if ((IdSelect == 8 || IdSelect == 9) && !wornAt(IdSelect)) {
            const int other = IdSelect == 8 ? 9 : 8;
            if (wornAt(other)) {
                IdSelect = other;
            } else {
                IdSelect = before;
                return;
            }
        }
        itemCur = wornAt(IdSelect);
    }
    MainTab::updatekey();
}

void TabEquip::selectSlot(int slot) {
    IdSelect = slot;
    itemCur = wornAt(slot);
    center = cmdChangeWear;
    okCMD = cmdChangeWear;
    isShowInfo = false;
}

void TabEquip::updatePointer() {
    if (GameCanvas::isPointerSelect && GameCanvas::isPointer(xCurBegin, yCurBegin, wCur, hCur)) {
        for (int i = 0; i < maxEquip && static_cast<size_t>(i) < mposEquip.size(); ++i) {
            const int x = mposEquip[static_cast<size_t>(i)][0];
            const int y = mposEquip[static_cast<size_t>(i)][1];
            // The touch area is shifted two pixels up and left of the stored corner.
            if (!GameCanvas::isPointSelect(x - 2, y - 2, wItemCur, wItemCur)) continue;
            // Cleared as soon as a slot is hit, so MainTab::updatePointer below does not see the
            // same tap again.
            GameCanvas::isPointerSelect = false;
            // The two lower slots answer only while they hold something.
            if (i >= 8 && !wornAt(i)) break;
            // The first tap selects a slot, a second tap on it opens the change picker.
            if (i == IdSelect) {
                cmdChangeWear->perform();
            } else {
                selectSlot(i);
            }
            break;
        }
    }
    MainTab::updatePointer();
}

void TabEquip::updateInfo() {
    const auto worn = wornAt(IdSelect);
    // Compares the objects themselves, so another piece in the same slot replaces the shown one
    // and closes its panel. This happens just when both the slot and itemCur hold something.
    if (worn && itemCur && worn != itemCur) {
        itemCur = worn;
        isShowInfo = false;
    }
}

mVector<std::shared_ptr<MainItem>> TabEquip::getListItem() {
    mVector<std::shared_ptr<MainItem>> out;
    // The type comes from the worn item, or from valueEquip for an empty slot. It stays -1 when
    // nothing is selected, and the list is then empty.
    int wanted = -1;
    if (itemCur) {
        wanted = itemCur->typeEquip;
    } else if (IdSelect >= 0 && static_cast<size_t>(IdSelect) < valueEquip.size()) {
        wanted = valueEquip[static_cast<size_t>(IdSelect)];
    }
    if (wanted < 0 || !Player::vecInventory) return out;
    const int8_t klass = GameScreenState::player ? GameScreenState::player->clazz : 0;
    for (const auto& item : *Player::vecInventory) {
        if (!item || item->typeObject != kEquipment || item->typeEquip != wanted) continue;
        // Class 0 on an item fits every character. Without a player klass is 0 too, so just those
        // items pass.
        if (item->charClass == 0 || item->charClass == klass) out.addElement(item);
    }
    return out;
}

void TabEquip::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_CHANGE_WEAR: {
            // On touch no slot may be chosen yet; the command then does nothing.
            if (IdSelect < 0 || static_cast<size_t>(IdSelect) >= mposEquip.size()) return;
            const auto candidates = getListItem();
            if (candidates.size() == 0) {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::nullChangeItem);
                return;
            }
            auto picker = std::make_shared<MsgListItem>();
            const auto& pos = mposEquip[static_cast<size_t>(IdSelect)];
            picker->setinfoListItem(candidates, pos[0], pos[1] + MainTab::wItem / 2, wItemCur,
                                    IdSelect % 2 == 0 ? 2 : 0);
            CanvasScreens::currentDialog = picker;
            break;
        }
        case CMD_MENU_UNIFORM: openMenuUniform(); break;
        case CMD_SET_UNIFORM: chooseUniform(static_cast<int8_t>(subIndex)); break;
        case CMD_DEL_UNIFORM: deleteUniform(); break;
        default: MainTab::commandPointer(index, subIndex); break;
    }
}

void TabEquip::openMenuUniform() {
    auto entries = std::make_shared<Menu::CommandList>();
    for (size_t i = 0; i < T::mColorUniform.size(); ++i) {
        // The entry's position travels as subIndex and becomes the set index: the third entry
        // calls chooseUniform(2).
        entries->addElement(
            std::make_shared<iCommand>(T::mColorUniform[i], CMD_SET_UNIFORM, static_cast<int>(i), this));
    }
    entries->addElement(cmdDelUniform);
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    CanvasScreens::menu->startAt(entries, 2, T::setUniform);
}

void TabEquip::chooseUniform(int8_t index) {
    std::shared_ptr<Uniform> chosen;
    for (const auto& set : Player::vecUniform) {
        if (set && set->index == index) {
            chosen = set;
            break;
        }
    }
    if (!chosen) {
        chosen = std::make_shared<Uniform>();
        // A new set joins the list before the marks are checked and the sets are saved, so both
        // steps run with it in place.
        Player::vecUniform.addElement(chosen);
    }
    chosen->setUniform(index);
    Uniform::checkIndexItem(false);
    SaveRms::current().SaveUniform();
}

void TabEquip::deleteUniform() {
    // The list is emptied first, so the save and the mark check run with no sets left.
    Player::vecUniform.removeAllElements();
    SaveRms::current().SaveUniform();
    Uniform::checkIndexItem(true);
}

#include "base/StaticState.h"

void TabEquip::resetStatics() {
    maxEquip = 10;
    // Without corners, painting and touch find no slots, because their loops also stop at
    // mposEquip.size(). Building a page fills the table again.
    mposEquip = {};
}

CORVESSA_STATIC_RESET(TabEquip);
