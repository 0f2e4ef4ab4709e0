/*
 * Shows one market page as a scrolling list of rows and sends the player's choices to the server.
 * Keys or a tap set IdSelect, getItemCurNew turns it into itemCur, and the buttons, the info lines
 * and the requests all work from that row. update counts down the sale times and opens the info
 * panel after a short wait, and paint draws the result. A null vecList means no data has come yet,
 * which leaves only the update button; setData brings the rows and rebuilds what depends on them.
 */
#include "items/ScreenMarket.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/ItemPictures.h"
#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "net/GlobalService.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

constexpr int kRowFrame = 0xD6C7B8;
constexpr int kWhite = 0xFFFFFF;

// The target is emptied even when there is no source, so the lines of an earlier row do not stay
// on show.
void copyLines(MainTab::InfoLines& to, const std::shared_ptr<std::vector<std::shared_ptr<infoShow>>>& from) {
    to.removeAllElements();
    if (!from) return;
    for (const auto& l : *from) to.addElement(l);
}

}  // namespace

ScreenMarket::ScreenMarket(const std::string& name, std::shared_ptr<Items> rows,
                           const std::shared_ptr<TabScreen>& screen, int8_t market)
    : vecList(std::move(rows)), ScrTab(screen) {
    nameTab = name;
    indexMarket = market;
    // The icon and the buttons are chosen by indexMarket, so it has to be set before them.
    setIconTab();
    wItem = isBigScreen ? 32 : 28;
    wItemCur = ROW_H;
    scrollLimit();
    if (screen) xCurBegin = screen->xbeginPaintTab + wTab / 2 - wCur / 2 + 10;
    // scrollLimit built the list with the earlier left edge. Once the page has been centred in the
    // screen, the list must be given the new one.
    list.x = xCurBegin;
    beginFocus();
    setCreateCmd();
}

// Gives 0 both for an empty list and for one not received; code that must tell them apart tests
// vecList itself.
int ScreenMarket::rowCount() const { return vecList ? vecList->size() : 0; }

// The scroll range is the height of the rows plus a margin, less the visible height, so this has
// to run again whenever vecList is replaced. It assigns a new list object, and the scroll state of
// the old one is lost.
void ScreenMarket::scrollLimit() {
    list = ListNew(xCurBegin, yCurBegin, wCur, hCur, 0, 0, rowCount() * ROW_H + 3 * miniItem - hCur, true);
}

void ScreenMarket::setIconTab() {
    static constexpr int8_t icons[] = {9, 10, 11, 7, 0, 12, 13};
    // Market 3, for example, takes icon 7. A market outside 0 to 6 keeps the index it had, which
    // also keeps the read inside the table.
    if (indexMarket >= 0 && indexMarket <= 6) indexIconTab = icons[indexMarket];
}

// Builds the buttons for one of three cases: no data, the market chest, or a market to buy from.
// The old ones are cleared first, so none remains from another case.
void ScreenMarket::setCreateCmd() {
    cmdPlusItem = std::make_shared<iCommand>(T::plus, CMD_PLUS, -1, this);
    vecCmd.removeAllElements();
    left.reset();
    center.reset();
    okCMD.reset();
    menuCMD.reset();
    // left and center are filled only for devices with keys, while okCMD and menuCMD are set for
    // all.
    const bool keys = CanvasDisplay::isTouchNoOrPC();
    if (!vecList) {
        cmdUpdate = std::make_shared<iCommand>(T::update, CMD_UPDATE, -1, this);
        vecCmd.addElement(setPosCMD(cmdUpdate, POS_CENTER));
        if (keys) center = cmdUpdate;
        okCMD = cmdUpdate;
        return;
    }
    // The chest's buttons are made here but not put into vecCmd, because which of them apply
    // depends on the selected row; getCmd adds them.
    if (indexMarket == INDEX_MARKET_CHEST) {
        cmdGet = setPosCMD(std::make_shared<iCommand>(T::cmdGet, CMD_GET, -1, this), POS_CENTER);
        cmdSell = setPosCMD(std::make_shared<iCommand>(T::sell, CMD_SELL, -1, this), POS_LEFT);
        cmdCancleSell = setPosCMD(std::make_shared<iCommand>(T::stopSell, CMD_CANCLE_SELL, -1, this), POS_LEFT);
        return;
    }
    cmdBuy = setPosCMD(std::make_shared<iCommand>(T::cmdBuy, CMD_BUY, -1, this), POS_CENTER);
    cmdSelectPage = setPosCMD(std::make_shared<iCommand>(T::selectPage, CMD_SELECT_PAGE, -1, this), POS_LEFT);
    vecCmd.addElement(cmdBuy);
    vecCmd.addElement(cmdSelectPage);
    if (keys) {
        left = cmdSelectPage;
        center = cmdBuy;
    }
    menuCMD = cmdSelectPage;
    okCMD = cmdBuy;
}

// Picks the chest's buttons by the state of the selected row. setCreateCmd must have run with a
// list before, as it makes the buttons used here. Other markets keep their fixed pair, and a chest
// without a selected row ends up with none.
void ScreenMarket::getCmd() {
    if (indexMarket != INDEX_MARKET_CHEST) return;
    vecCmd.removeAllElements();
    const bool keys = CanvasDisplay::isTouchNoOrPC();
    left.reset();
    center.reset();
    okCMD.reset();
    menuCMD.reset();
    const auto row = itemCur;
    if (!row) return;
    auto showGet = [&] {
        vecCmd.addElement(cmdGet);
        if (keys) center = cmdGet;
        okCMD = cmdGet;
    };
    // A running sale can only be stopped. A row that is normal, expired or bought can be fetched,
    // and also put on sale if it is equipment; a sold one can only be fetched.
    switch (row->typeMarket) {
        case MainItem::MARKET_SELLING:
            vecCmd.addElement(cmdCancleSell);
            if (keys) left = cmdCancleSell;
            menuCMD = cmdCancleSell;
            break;
        case MainItem::MARKET_NORMAL:
        case MainItem::MARKET_SELL_END:
        case MainItem::MARKET_BUY_COMPLETE:
            showGet();
            if (row->typeObject == MainObject::CAT_ITEM) {
                vecCmd.addElement(cmdSell);
                if (keys) left = cmdSell;
                menuCMD = cmdSell;
            }
            break;
        case MainItem::MARKET_SELLED: showGet(); break;
        default: break;
    }
}

// Does nothing without a selected row. The row is named by its IDMarket, not by its place in the
// list.
void ScreenMarket::sendForRow(int8_t sub) {
    if (const auto row = itemCur) GlobalService::Market(sub, indexMarket, row->IDMarket, row->typeObject, 1);
}

void ScreenMarket::commandPointer(int index, int subIndex) {
    using GS = GlobalService;
    switch (index) {
        case CMD_BUY: sendForRow(GS::MARKET_BUY); break;
        // Requests about the page as a whole pass 0 for the row id and the type.
        case CMD_SELECT_PAGE: GS::Market(GS::MARKET_REQUEST_PAGE, indexMarket, 0, 0, 1); break;
        case CMD_UPDATE: GS::Market(GS::MARKET_UPDATE_SHOP_ANY_ITEM, indexMarket, 0, 0, 1); break;
        case CMD_GET: sendForRow(GS::MARKET_SEND_TO_INVEN); break;
        case CMD_SELL_CHEST: sendForRow(GS::MARKET_SELL_CHEST); break;
        case CMD_CANCLE_SELL: sendForRow(GS::MARKET_CANCLE_SELL); break;
        case CMD_SELL:
            if (!itemCur) break;
            // Only equipment goes back on sale from the market chest.
            if (itemCur->typeObject == MainObject::CAT_ITEM) {
                sendForRow(GS::MARKET_SELL_ANY_ITEM_FORM_CHEST);
            } else {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::banPotion);
            }
            break;
        // compareAt switches subIndex between 0 and 1, so each press shows the other of the two
        // levels.
        case CMD_PLUS:
            if (subIndex == 0) {
                compareAt(true);
            } else if (subIndex == 1) {
                compareAt(false);
            }
            break;
        default: break;
    }
}

// The worn item to compare the row with. Null without a row or a present owner, for anything but
// equipment, and for equipment of another class; a charClass of 0 or less fits every class.
std::shared_ptr<MainItem> ScreenMarket::wornOfRow() const {
    const auto row = itemCur;
    auto* owner = MainItem::owner.get();
    if (!row || !owner || !owner->present() || row->typeObject != MainObject::CAT_ITEM) return nullptr;
    if (row->charClass > 0 && row->charClass != owner->charClass()) return nullptr;
    return owner->worn(row->typeEquip);
}

// Switches the info between the row at the worn item's level and the row at its own, while the
// button names the level the next press brings. With a row at +3 and a worn item at +7, true asks
// for the lines at 7 and labels the button +3; false goes back to the plain lines and labels it
// +7.
void ScreenMarket::compareAt(bool wornLevel) {
    const auto row = itemCur;
    const auto worn = wornOfRow();
    if (!row || !worn || !cmdPlusItem) return;
    if (wornLevel) {
        TabInventory::LvUpgradeSS = worn->LvUpgrade;
        copyLines(vecInfoSS, MainItem::getInfoSS(row, worn->LvUpgrade));
        cmdPlusItem->caption = "  +" + std::to_string(row->LvUpgrade);
        cmdPlusItem->subIndex = 1;
    } else {
        TabInventory::LvUpgradeSS = 0;
        copyLines(vecInfoSS, MainItem::getInfoSS(row));
        cmdPlusItem->caption = "  +" + std::to_string(worn->LvUpgrade);
        cmdPlusItem->subIndex = 0;
    }
}

void ScreenMarket::addButtonPlus() {
    TabInventory::LvUpgradeSS = 0;
    const auto row = itemCur;
    // An empty worn slot has nothing to compare levels with: the button stays hidden.
    const auto worn = wornOfRow();
    if (row && worn && worn->LvUpgrade != row->LvUpgrade) {
        cmdPlusItem = std::make_shared<iCommand>(T::plus, CMD_PLUS, 0, this);
        cmdPlusItem->setPos(row->wInfo + xInfo - 10, row->hInfo + yInfo - row->hRunInfo - 10, AvMain::fraPlus,
                            "  +" + std::to_string(worn->LvUpgrade));
    } else if (cmdPlusItem) {
        // With equal levels or nothing to compare, the button is moved off the screen instead of
        // being dropped.
        cmdPlusItem->setPos(-50, -50, AvMain::fraPlus, "");
    }
}

// Makes the row at IdSelect the current one. The panel is closed and its wait restarted first;
// getCmd and the info lines come last because both read itemCur. An empty list gives a null row.
void ScreenMarket::getItemCurNew() {
    isShowInfo = false;
    timeShowInfo = 0;
    const int n = rowCount();
    IdSelect = resetSelect(IdSelect, n - 1, false);
    itemCur = n > 0 && vecList ? vecList->elementAt(IdSelect) : nullptr;
    getCmd();
    copyLines(vecInfoSS, MainItem::getInfoSS(itemCur));
}

void ScreenMarket::updateShowInfo() {
    if (isShowInfo) {
        timeShowInfo = 0;
        return;
    }
    // The counter goes from 0 to 4 in four updates and the fifth opens the panel. Selecting
    // another row sets it back to 0, so moving quickly through the list opens nothing.
    if (timeShowInfo > 3) {
        isShowInfo = true;
        setPosInfo();
        return;
    }
    timeShowInfo++;
}

void ScreenMarket::setPosInfo() {
    if (!itemCur) return;
    // The panel is placed first, since addButtonPlus puts its button relative to xInfo and yInfo.
    MainTab::setPosInfo(itemCur, xCurBegin + wTab + 24, yCurBegin + 2);
    if (CanvasDisplay::isTouch) addButtonPlus();
}

// The clip is set in screen coordinates, before the shift. Afterwards y 0 is the top of the first
// row's area, moved up by the scroll offset cmx, so rows are drawn at their place in the whole
// list until resetTrans ends it.
void ScreenMarket::setClip(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    g.setClip(xCurBegin + 2, yCurBegin + 1, wCur - 4, hCur - miniItem - 2);
    g.translate(xCurBegin, yCurBegin - list.cmx);
}

void ScreenMarket::paint(mGraphics& g) {
    ItemPictures::gI().need();
    const bool focus = MainScreen::setCurTypetab(1);
    paintRect(g, xCurBegin, yCurBegin, wCur, hCur - miniItem, BOR_NO, 4);
    if (CanvasScreens::getShowCmd() && (focus || CanvasDisplay::isTouch)) {
        for (const auto& cmd : vecCmd) {
            if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
        }
    }
    if (vecList) {
        setClip(g);
        // Only rows near the visible part are drawn, starting one early so that a half hidden row
        // is not missed. Scrolled by five rows in a page four rows high, first is 4 and n is 7,
        // which gives rows 4 to 10. At the top, first is -1 and that row is skipped.
        const int first = list.cmx / ROW_H - 1;
        const int n = hCur / ROW_H + 3;
        for (int r = first; r < first + n; ++r) {
            const auto row = r >= 0 ? vecList->elementAt(r) : nullptr;
            if (!row) continue;
            const int y = miniItem + ROW_H * r;
            g.setColor(kRowFrame);
            g.drawRect(2, y + 1, wCur - 5, 42);
            if (r == IdSelect && focus) {
                g.setColor(kWhite);
                g.drawRect(3, y + 2, wCur - 7, 40);
            }
            row->paint(g, wItem / 2 + 2, y + wItem / 2 + 1, wItem);
            std::string label = row->name;
            if (row->typeObject != MainObject::CAT_ITEM) {
                // Stacks show their count: 5 gives "5 x name", and the potion with id 0 gives "5M
                // x name".
                label = std::to_string(row->numPotion) +
                        (row->typeObject == MainObject::CAT_POTION && row->ID == 0 ? "M" : "") + " x " + row->name;
            }
            if (const auto font = setTextColorName(row->colorName)) {
                font->drawString(g, label, wItem + 4, y + wItem / 2 - 3, mFont::LEFT);
            }
            mFont::tahoma_7_yellow->drawString(g, T::price + " " + getDotNumber(row->priceVND), miniItem + 2, y + wItem,
                                               mFont::LEFT);
            // Rows of a buying market, and chest rows on sale, show the time left. Other chest
            // rows show the text of their state, if the text table reaches that far.
            if (indexMarket != INDEX_MARKET_CHEST || row->typeMarket == MainItem::MARKET_SELLING) {
                row->marketTime.paintCountDownTicketHour(g, *mFont::tahoma_7_white, wCur - 30, y + wItem, mFont::LEFT);
            } else if (row->typeMarket >= 0 && row->typeMarket <= 4 &&
                       row->typeMarket < static_cast<int>(T::mtypeMarket.size())) {
                mFont::tahoma_7_yellow->drawString(g, T::mtypeMarket[static_cast<size_t>(row->typeMarket)], wCur - 4,
                                                   y + wItem, mFont::RIGHT);
            }
        }
        CanvasDisplay::resetTrans(g);
        // Drawn after the shift is undone, because the panel's position is in screen coordinates,
        // and after the rows so that it lies over them.
        if (isShowInfo && focus && itemCur) {
            ShowInfo(g, itemCur, &vecInfoSS, 0, xInfo, yInfo, false, nullptr, TabInventory::LvUpgradeSS);
            if (cmdPlusItem) cmdPlusItem->paint(g, cmdPlusItem->xCmd, cmdPlusItem->yCmd);
        }
    } else {
        // Shown only while no list has come; an empty list draws no rows and no text.
        mFont::tahoma_7b_white->drawString(g, T::nullData, xCurBegin + wCur / 2 + 2, yCurBegin + miniItem + wItem + 2,
                                           mFont::CENTER);
    }
    CanvasDisplay::resetTrans(g);
    Interface_Game::paintEffShowMoney(g, MotherCanvas::hw - Interface_Game::wMoneyEff / 2, GameScreenState::h12plus,
                                      false, 0);
    MainTab::paint(g);
}

void ScreenMarket::update() {
    if (vecList) {
        // Goes through all rows and not just the visible ones, so sales scrolled out of view run
        // down as well.
        for (const auto& row : *vecList) {
            if (!row) continue;
            row->marketTime.updateTimeCountDownTicket();
            // A sale whose time ran out shows as expired until the server says more.
            if (row->typeMarket == MainItem::MARKET_SELLING && row->marketTime.timeCountDown <= 0) {
                row->typeMarket = MainItem::MARKET_SELL_END;
            }
        }
    }
    list.moveCamera();
    if (itemCur) {
        updateShowInfo();
        if (itemCur->isRemove) {
            itemCur.reset();
            getItemCurNew();
        }
    }
}

void ScreenMarket::updatekey() {
    // Directions 0 and 2 leave the list for the tab row, 1 and 3 move up and down in it. Each
    // press is cleared once taken, so that MainTab::updatekey does not find it again.
    if (GameCanvas::keyMove(0) || GameCanvas::keyMove(2)) {
        GameCanvas::ClearkeyMove(0);
        GameCanvas::ClearkeyMove(2);
        MainScreen::setTypeTab(TabScreen::TAB);
    } else {
        const int before = IdSelect;
        if (GameCanvas::keyMove(1)) {
            GameCanvas::ClearkeyMove(1);
            IdSelect--;
        } else if (GameCanvas::keyMove(3)) {
            GameCanvas::ClearkeyMove(3);
            IdSelect++;
        }
        const int n = rowCount();
        if (n == 0) {
            IdSelect = -1;
        } else if (IdSelect != before) {
            IdSelect = resetSelect(IdSelect, n - 1, false);
            if (IdSelect != before && CanvasDisplay::isTouchNoOrPC()) {
                // Brings the middle of the selected row to the middle of the page. For row 6 in a
                // page four rows high the target is 6.5 less 2, or 4.5 row heights.
                list.setToX(IdSelect * ROW_H + (IdSelect > 0 ? ROW_H / 2 : 0) - hCur / 2);
                getItemCurNew();
                isShowInfo = false;
            }
        }
    }
    MainTab::updatekey();
}

void ScreenMarket::updatePointer() {
    list.update_Pos_UP_DOWN();
    const int n = rowCount();
    // The list must have rows here: with none, the upper bound of the clamp below would be -1,
    // under its lower bound of 0, which std::clamp does not allow.
    if (GameCanvas::isPointerSelect && n > 0 && GameCanvas::isPoint(xCurBegin, yCurBegin, wCur, hCur)) {
        GameCanvas::isPointerSelect = false;
        // From screen to list coordinates: a tap 2.5 row heights below the top edge, with three
        // rows scrolled away, lies at 5.5 and selects row 5.
        const int down = GameCanvas::py + list.cmx - yCurBegin;
        // Below the last row is the last row.
        const int row = std::clamp(down / ROW_H, 0, n - 1);
        // A tap on the row already selected changes nothing, so its open panel stays.
        if (row != IdSelect || !itemCur) {
            IdSelect = row;
            getItemCurNew();
        }
    }
    // Copies: a performed command may replace the buttons.
    iCommand::updatePointers(vecCmd);
    if (isShowInfo && cmdPlusItem) {
        const auto plus = cmdPlusItem;
        plus->updatePointer();
    }
    MainTab::updatePointer();
}

// Follows a row object that was exchanged in the list at the same index. Closing the panel makes
// updateShowInfo place it anew for the new row.
void ScreenMarket::updateInfo() {
    if (!vecList || !itemCur) return;
    const auto atSelect = vecList->elementAt(IdSelect);
    if (atSelect && atSelect != itemCur) {
        itemCur = atSelect;
        isShowInfo = false;
    }
}

void ScreenMarket::setData(const Items& vec) {
    // The page gets its own list, so later additions to or removals from vec do not reach it; the
    // row objects themselves are shared.
    vecList = std::make_shared<Items>(vec);
    // The selected row belonged to the former list. It is dropped before the scroll range and the
    // buttons are made anew from the new one.
    itemCur.reset();
    scrollLimit();
    setCreateCmd();
    const auto screen = ScrTab.lock();
    // Only the tab on show takes the focus now. On touch devices beginFocus selects no row and
    // does not reach getCmd, hence the call here.
    if (screen && screen->tabCurrent.get() == this) {
        beginFocus();
        getCmd();
    }
}

// setCreateCmd has to come first, because selecting a row leads to getCmd, which hands out the
// buttons made there.
void ScreenMarket::beginFocus() {
    setCreateCmd();
    isShowInfo = false;
    timeShowInfo = 0;
    // Devices with keys start on the first row, as the keys need a place to move from. On touch
    // devices nothing is selected until a row is tapped.
    if (CanvasDisplay::isTouchNoOrPC()) {
        IdSelect = 0;
        if (vecList) getItemCurNew();
    } else {
        IdSelect = -1;
        itemCur.reset();
    }
}
