/*
 * Runs the trade window: the player's bag on the left, and on the right two rows of four offer
 * cells with names, money and chat bubbles. Input ends up in commandPointer(), which sends
 * requests; the offers, money and lock states change only when TradeMessages calls setItem(),
 * setMoney() and setState(). The selection is the pair indexAreaSellect and IdSelect: area 0
 * counts bag cells, area 1 counts offer cells, with 0..3 the own row and 4..7 the partner's.
 * Whatever changes that pair should refresh itemCur and the buttons through getItemCurNew() or
 * getMenuActionItem(). One shared pointer in window() owns the screen, and its commands point back
 * to it raw.
 */
#include "workshop/TradeScreen.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "base/ClientDiagnostics.h"
#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/PopupChat.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopPictures.h"
#include "workshop/WorkshopRequests.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kWhite = 0xFFFFFF;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
// Two rows of OFFER_CELLS cells, the own offer first; posUp and the area 1 selection are indexed
// by this order.
constexpr int kSlots = 8;
// Request actions.
constexpr int kPut = 1;
constexpr int kChat = 2;
constexpr int kLock = 3;
constexpr int kConfirm = 4;
constexpr int kCancel = 5;

// The count or amount typed: anything that is not a whole 32-bit number, or is below 0, is 0.
int countTyped(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // Parsing has to reach the end of the text, so "12a" gives 0 and not 12. An empty text or one
    // too large for an int sets ec and gives 0 as well.
    if (ec != std::errc() || end != last) return 0;
    return std::max(0, value);
}

// Offsets of the UTF-8 characters of a text, and its end.
std::vector<size_t> characterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx; each other byte begins a character. A
        // two-byte letter followed by "a" gives the starts 0 and 2.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

}  // namespace

// Returns the holder itself by reference, so callers can replace or drop the window by assigning
// to it. The pointer is null until a window is built; gI() is the access that fills it.
std::shared_ptr<TradeScreen>& TradeScreen::window() {
    static std::shared_ptr<TradeScreen> held;
    return held;
}

std::shared_ptr<mImage> TradeScreen::imgIconTrade;

// The commands must exist before setStart() runs, because it positions them and puts them into
// vecCmd. They keep a raw pointer to this screen, so they must not be performed after it is gone.
TradeScreen::TradeScreen(int8_t kind, int size) : ScreenUpgrade(kind, OwnSlots{}) {
    IdSelect = -1;
    objMain = std::make_shared<MainObject>();
    objTrade = std::make_shared<MainObject>();
    objMain->name = shownName(GameScreenState::player ? GameScreenState::player->name : std::string());
    nameScreen = T::trade;
    cmdBovao = std::make_shared<iCommand>(T::bovao, CMD_BOVAO, this);
    cmdLock = std::make_shared<iCommand>(T::strlock, CMD_LOCK, this);
    cmdTradeMoney = std::make_shared<iCommand>(T::tradeMoney, CMD_TRADE_MONEY, this);
    cmdTrade = std::make_shared<iCommand>(T::trade, CMD_TRADE, this);
    cmdCancel = std::make_shared<iCommand>(T::cancel, CMD_CANCEL, this);
    cmdChat = std::make_shared<iCommand>(T::TroChuyen, CMD_CHAT, this);
    cmdMenu = std::make_shared<iCommand>(T::menu, CMD_MENU, this);
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    // The trade window runs no upgrade: its slots stay empty, so the rate line does too.
    mItemUpgrade.assign(kSlots, nullptr);
    // The offer cells and buttons over the base's frame and bag.
    setStart(kind, size);
}

TradeScreen& TradeScreen::gI() {
    auto& held = window();
    if (!held) held = std::make_shared<TradeScreen>(KIND_TRADE, 1);
    return *held;
}

// Null while the player has no inventory list; callers test for that or go through bagSize(),
// which then gives 0.
mVector<std::shared_ptr<MainItem>>* TradeScreen::bag() { return Player::vecInventory.get(); }

int TradeScreen::bagSize() const { return bag() ? bag()->size() : 0; }

std::string TradeScreen::shownName(const std::string& name) {
    const auto starts = characterStarts(name);
    if (starts.size() <= NAME_LIMIT) return name;
    // Cuts at the start of a character, so a multi-byte letter is never split. NAME_KEPT must not
    // exceed NAME_LIMIT, or the index could run past the offsets found.
    return name.substr(0, starts[NAME_KEPT]) + "...";
}

void TradeScreen::setStart(int8_t kind, int size) {
    (void)kind;
    (void)size;
    // Shrinks the cells until eight fit across the window less 30 pixels. With w = 200 and wItem =
    // 24, 170 is below 192, so wItem becomes 170 / 8 = 21.
    if (w - 30 < 8 * wItem) wItem = std::max(1, (w - 30) / 8);
    // Rounds the bag down to whole columns: 100 pixels at 21 per cell become 84, which is four
    // columns. The hit test, the scroll list and the key moves all rely on this width.
    wInven = wItem * (wInven / wItem);
    maxNumItemW = std::max(1, wInven / wItem);
    // Rounds up to whole rows: 42 places in four columns give 41 / 4 + 1 = 11 rows. The scroll
    // range below is the part of those rows that does not fit into hInven, and 0 when they all
    // fit.
    const int rows = (std::max(1, Player::maxInventory) - 1) / maxNumItemW + 1;
    list = ListNew(xInven, yInven, wInven, hInven, wItem, rows, std::max(0, wItem * rows - hInven), true);
    xtest = x + wInven + (w - wInven) / 2 - 2 * wItem + 1;
    ytest = yInven;
    // Four text positions in the order own name, own money, partner name, partner money.
    // paintTrade() and addChat() index them by that order.
    posName_Money = {
        {{xtest, ytest}, {xtest, ytest + wItem + 19}, {xtest, ytest + wItem + 31}, {xtest, ytest + 2 * wItem + 51}}};
    posUp.assign(kSlots, {0, 0});
    for (int i = 0; i < kSlots; ++i) {
        // Maps the cell number to a column and a row: cell 5 is column 1 of the second row, at
        // xtest + wItem + 2 and ytest + wItem + 45.
        posUp[static_cast<size_t>(i)] = {xtest + (i % OFFER_CELLS) * (wItem + 2),
                                         ytest + (i / OFFER_CELLS) * (wItem + 30) + 15};
    }
    vecCmd.removeAllElements();
    if (CanvasDisplay::isTouch) {
        const int by = y + h - iCommand::hButtonCmdNor / 2 - 5;
        const int cx = x + wInven + (w - wInven) / 2;
        const int b = iCommand::wButtonCmd;
        // Lock and cancel take nearly the same place on the right, money and trade on the left.
        // That works because lock and money belong to the open state and trade to the locked one,
        // so the pairs are not shown together.
        cmdLock->setPosXY(cx + b / 2 + 3, by);
        cmdTradeMoney->setPosXY(cx - b / 2 + 11, by);
        cmdCancel->setPosXY(cx + b / 2 - 4, by);
        cmdTrade->setPosXY(cx - b / 2 + 9, by);
        cmdClose->setPos(x + w - 15, y + 3, MainTab::fraCloseTab, "");
        const int nameW = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth(objMain->name) : 0;
        // The chat button is the HUD's chat icon beside the own name.
        if (imgChat) {
            cmdChat->setPos(xtest + nameW + 13, ytest + 4, imgChat, "", 1);
        } else {
            cmdChat->setPosXY(xtest + nameW + 13, ytest + 4);
        }
        for (const auto& c : {cmdClose, cmdLock, cmdTradeMoney, cmdChat}) vecCmd.addElement(c);
        for (const auto& c : vecCmd) c->levelSmall = 1;
    } else {
        left = cmdBovao;
        right = cmdClose;
    }
    menuCMD = cmdBovao;
    okCMD = cmdMenu;
    backCMD = cmdClose;
}

void TradeScreen::setNameObjTrade(const std::string& name) {
    objTrade->name = name;
    indexAreaSellect = 0;
    // Without touch the arrow keys move the selection and need a cell to start from. On touch
    // nothing is selected until the first tap.
    if (CanvasDisplay::isTouchNoOrPC()) {
        IdSelect = 0;
        getItemCurNew();
    } else {
        IdSelect = -1;
    }
}

// Any side other than 0 means the partner here.
mVector<std::shared_ptr<MainItem>>& TradeScreen::offerOf(int side) {
    return side == 0 ? objMain->vecTrade : objTrade->vecTrade;
}

// Action 1 adds the item and action 0 removes it; other values change nothing. A removal takes out
// every entry with the same ID and typeObject, since one category's ids say nothing about
// another's.
void TradeScreen::setItem(int side, int action, const std::shared_ptr<MainItem>& item) {
    if (!item) return;
    auto& offer = offerOf(side);
    if (action == 1) {
        // A side offers four cells; a server that keeps adding does not grow the list without end.
        if (offer.size() >= MAX_OFFERED) {
            ClientDiagnostics::LogDropped("Trade: an offer past " + std::to_string(MAX_OFFERED) +
                                          " entries was dropped");
            return;
        }
        offer.addElement(item);
    } else if (action == 0) {
        // Runs backwards because a removal shifts the later entries down; going forwards, a match
        // directly behind a removed one would be skipped.
        for (int i = offer.size() - 1; i >= 0; --i) {
            const auto& o = offer.elementAt(i);
            if (o && o->ID == item->ID && o->typeObject == item->typeObject) offer.removeElementAt(i);
        }
    } else {
        return;
    }
    // Only the own offer decides between the put-in and take-out captions, so the partner's
    // changes need no refresh.
    if (side == 0) updateNewUpgrade();
}

void TradeScreen::setMoney(int side, int64_t amount) {
    if (side != 0 && side != 1) return;
    auto& obj = side == 0 ? *objMain : *objTrade;
    obj.coin = amount;
}

// The partner's state is just stored, for paintTrade() to frame the row. The own state also swaps
// the buttons, and must be stored first because stateButtons() and the menu read isTrade[0] later.
void TradeScreen::setState(int side, int8_t state) {
    if (side == 1) {
        isTrade[1] = state;
    } else if (side == 0) {
        isTrade[0] = state;
        if (state == LOCKED) setLock();
        if (state == CONFIRMED) setTrade();
    }
}

// Matches by the same ID and typeObject pair as the removal in setItem(). The answer picks the
// button caption, skips the count dialog and draws the mark on a bag cell.
bool TradeScreen::isOffered(const MainItem& item) const {
    for (const auto& o : objMain->vecTrade) {
        if (o && o->ID == item.ID && o->typeObject == item.typeObject) return true;
    }
    return false;
}

void TradeScreen::setLock() {
    vecCmd.removeAllElements();
    vecCmd.addElement(cmdClose);
    vecCmd.addElement(cmdTrade);
    vecCmd.addElement(cmdCancel);
    if (CanvasDisplay::isTouch) vecCmd.addElement(cmdChat);
    for (const auto& c : vecCmd) c->levelSmall = 1;
}

void TradeScreen::setTrade() {
    vecCmd.removeAllElements();
    vecCmd.addElement(cmdClose);
    // Cancel is now alone on the bottom row, so it moves to the middle of the right panel and
    // keeps its height.
    cmdCancel->setPosXY(x + wInven + (w - wInven) / 2, cmdCancel->yCmd);
    vecCmd.addElement(cmdCancel);
    if (CanvasDisplay::isTouch) vecCmd.addElement(cmdChat);
    for (const auto& c : vecCmd) c->levelSmall = 1;
}

// The side must be *objMain or *objTrade themselves: the address decides whether the bubble sits
// at the own or the partner's name, and a copy would land at the partner's.
void TradeScreen::addChat(const std::string& text, MainObject& side) {
    if (!side.chat) side.chat = std::make_shared<PopupChat>();
    side.chat->setChat(text, true);
    const int ny = &side == objMain.get() ? posName_Money[0][1] : posName_Money[2][1];
    side.chat->updatePos(xtest + side.chat->w / 2, ny - 5);
}

// Appends the buttons that fit the own state and leaves the list's other entries alone.
// setPosCmd() clears the list on each selection, so without this call the lock or trade buttons
// would vanish after a tap.
void TradeScreen::stateButtons(mVector<std::shared_ptr<iCommand>>& into) const {
    switch (isTrade[0]) {
        case OPEN:
            into.addElement(cmdLock);
            into.addElement(cmdTradeMoney);
            break;
        case LOCKED:
            into.addElement(cmdTrade);
            into.addElement(cmdCancel);
            break;
        case CONFIRMED: into.addElement(cmdCancel); break;
        default: break;
    }
}

// Resolves the selection to itemCur and rebuilds the buttons to match. Offer cells only show their
// item and give no action, so they return null, as does an empty bag cell.
std::shared_ptr<ScreenUpgrade::CommandList> TradeScreen::getMenuActionItem() {
    itemCur = nullptr;
    isShowInfo = false;
    timeShowInfo = 0;
    if (indexAreaSellect == 1) {
        if (IdSelect >= 0 && IdSelect < kSlots) {
            const auto& offer = IdSelect < OFFER_CELLS ? objMain->vecTrade : objTrade->vecTrade;
            // Cell 6 belongs to the partner's row and reads entry 6 % 4 = 2 of that offer. An
            // unfilled cell leaves itemCur null.
            const int at = IdSelect % OFFER_CELLS;
            if (at < offer.size()) itemCur = offer.elementAt(at);
        }
        setPosCmd(nullptr);
        return nullptr;
    }
    if (auto* b = bag(); b && IdSelect >= 0 && IdSelect < b->size()) itemCur = b->elementAt(IdSelect);
    if (!itemCur) {
        setPosCmd(nullptr);
        return nullptr;
    }
    // One command serves both directions; commandPointer() sends the same put request for an item
    // that is already offered.
    cmdBovao->caption = isOffered(*itemCur) ? T::layra : T::bovao;
    auto list = std::make_shared<CommandList>();
    list->addElement(cmdBovao);
    setPosCmd(list);
    return list;
}

// Rebuilds the buttons from nothing. A null list still leaves close, chat and the state's buttons
// on touch, and close and menu on the keys; only the item's own action is missing.
void TradeScreen::setPosCmd(const std::shared_ptr<CommandList>& list) {
    left = nullptr;
    center = nullptr;
    vecCmd.removeAllElements();
    if (CanvasDisplay::isTouch) {
        if (list) {
            for (int i = 0; i < list->size(); ++i) {
                const auto& c = list->elementAt(i);
                if (i == 0) c->setPosXY(x + iCommand::wButtonCmd / 2 + 4, y + h - iCommand::hButtonCmdNor / 2 - 5);
                if (i == 1) c->setPosXY(x + w - iCommand::wButtonCmd / 2 - 4, y + h - iCommand::hButtonCmdNor / 2 - 5);
                vecCmd.addElement(c);
            }
        }
        vecCmd.addElement(cmdClose);
        vecCmd.addElement(cmdChat);
        stateButtons(vecCmd);
        for (const auto& c : vecCmd) c->levelSmall = 1;
    } else {
        if (list && list->size() > 0) center = list->elementAt(0);
        right = cmdClose;
        left = cmdMenu;
    }
}

void TradeScreen::setPosInfo() {
    if (indexAreaSellect != 1) {
        ScreenUpgrade::setPosInfo();
        return;
    }
    // An item without a measured size gets a 100 by 50 box. The box ends at the bag's right edge,
    // so it covers the bag and leaves the offer cells visible.
    wInfo = itemCur && itemCur->wInfo > 0 ? itemCur->wInfo : 100;
    hInfo = itemCur && itemCur->hInfo > 0 ? itemCur->hInfo : 50;
    xInfo = xInven + wInven - wInfo;
    yInfo = yInven + (std::max(0, IdSelect) / OFFER_CELLS) * (wItem + 30) + 19;
}

void TradeScreen::getItemCurNew() {
    isShowInfo = false;
    timeShowInfo = 0;
    if (indexAreaSellect == 0) {
        const int n = bagSize();
        // The bag may have shrunk since the last selection: cell 9 with six items left becomes 5.
        // The empty case must be split off, because clamp() needs an upper bound that is not below
        // 0.
        IdSelect = n == 0 ? -1 : std::clamp(IdSelect, 0, n - 1);
        if (CanvasDisplay::isTouchNoOrPC() && IdSelect >= 0) {
            const int row = IdSelect / maxNumItemW;
            // Scrolls the selected row towards the middle of the window: row 6 with wItem = 20 and
            // h = 200 gives 140 - 100 = 40.
            list.setToX(wItem * (row + 1) - h / 2);
        }
    }
    if (IdSelect >= 0) getMenuActionItem();
}

// setItem() calls this after the own offer changed, so that the button's caption follows. A
// selected offer cell is left as it is.
void TradeScreen::updateNewUpgrade() {
    if (indexAreaSellect != 0) return;
    getItemCurNew();
}

void TradeScreen::openNumberInput(const std::string& prompt, const std::string& field, int subIndex) {
    // subIndex travels with the confirm command and tells CMD_CONFIRM_INPUT what the number means:
    // 1 is a count of itemCur, 0 an amount of money.
    auto confirm = std::make_shared<iCommand>(T::strconfirm, CMD_CONFIRM_INPUT, subIndex, this);
    input = CanvasScreens::Start_Input_Dialog(prompt, confirm, true, field);
    CanvasScreens::currentDialog = input;
}

// Sends the cancel request in either case; the flag only decides whether the screen changes before
// or after it. Close passes true and cancel false.
void TradeScreen::leave(bool screenFirst) {
    auto back = [this] {
        if (auto last = lastScreen) {
            // Passes on the previous screen's own lastScreen, so its way back stays intact and
            // does not lead into the trade.
            last->Show(last->lastScreen);
        } else if (auto game = GameScreenState::gameScreen()) {
            game->Show();
        }
    };
    if (screenFirst) back();
    WorkshopRequests::Trade(kCancel, 0, 0, 0, "");
    if (!screenFirst) back();
}

void TradeScreen::commandPointer(int index, int subIndex) {
    // A closing dialog drops the canvas's hold on its command while this call still runs.
    const auto keep = window();
    switch (index) {
        case CMD_BOVAO:
            if (!itemCur) return;
            // Equipment goes in as a single piece and an item already offered is being taken back,
            // so neither asks for a count.
            if (itemCur->typeObject == MainObject::CAT_ITEM || isOffered(*itemCur)) {
                WorkshopRequests::Trade(kPut, itemCur->ID, itemCur->typeObject, 1, "");
            } else {
                openNumberInput(T::nhapsoluongmuongiaodich, T::vatpham, 1);
            }
            break;
        case CMD_TRADE_MONEY: openNumberInput(T::nhapsotien, T::tradeMoney, 0); break;
        case CMD_CONFIRM_INPUT: {
            // The text has to be read before end_Dialog() and the reset of input below.
            const int count = countTyped(input && input->tfInput ? input->tfInput->text : std::string());
            if (subIndex == 1) {
                // The selection can have been emptied while the dialog was open, so itemCur is
                // tested again.
                if (itemCur) WorkshopRequests::Trade(kPut, itemCur->ID, itemCur->typeObject, count, "");
            } else {
                WorkshopRequests::Trade(kPut, 0, MainObject::CAT_MONEY, count, "");
            }
            CanvasScreens::end_Dialog();
            input = nullptr;
            break;
        }
        case CMD_LOCK: WorkshopRequests::Trade(kLock, 0, 0, 0, ""); break;
        case CMD_TRADE: WorkshopRequests::Trade(kConfirm, 0, 0, 0, ""); break;
        case CMD_CANCEL: leave(false); break;
        case CMD_CLOSE: leave(true); break;
        case CMD_CHAT:
            input = CanvasScreens::Start_Input_Dialog(
                T::nhapNoiDung, std::make_shared<iCommand>(T::chat, CMD_SEND_CHAT, this), false, T::TroChuyen);
            CanvasScreens::currentDialog = input;
            break;
        case CMD_SEND_CHAT: {
            const std::string text = input && input->tfInput ? input->tfInput->text : std::string();
            if (!text.empty()) {
                WorkshopRequests::Trade(kChat, 0, 0, 0, text);
                // The own bubble does not wait for the server.
                objMain->strChatPopup = text;
            }
            CanvasScreens::end_Dialog();
            input = nullptr;
            break;
        }
        case CMD_MENU: {
            auto items = std::make_shared<Menu::CommandList>();
            // On touch, update() keeps this caption empty because the button shows as an icon; the
            // menu entry needs its text back.
            cmdChat->caption = T::TroChuyen;
            items->addElement(cmdChat);
            switch (isTrade[0]) {
                case OPEN:
                    items->addElement(cmdTradeMoney);
                    items->addElement(cmdLock);
                    break;
                case LOCKED:
                    items->addElement(cmdTrade);
                    items->addElement(cmdCancel);
                    break;
                case CONFIRMED: items->addElement(cmdCancel); break;
                default: break;
            }
            if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, T::cmdChucNang);
            break;
        }
        default: break;
    }
}

// The base gets the first chance to use the key. Otherwise back acts like the close button, which
// also cancels the trade.
bool TradeScreen::keyBack() {
    if (MainScreen::keyBack()) return true;
    cmdClose->perform();
    return true;
}

void TradeScreen::updatekey() {
    if (CanvasDisplay::isTouchNoOrPC()) {
        bool moved = false;
        const int n = bagSize();
        // Uses up the key press, so one press gives one step, and notes that the selection needs a
        // refresh. The directions are 0 left, 1 up, 2 right and 3 down.
        auto take = [&](int dir) {
            if (!GameCanvas::keyMove(dir)) return false;
            GameCanvas::ClearkeyMove(dir);
            moved = true;
            return true;
        };
        if (indexAreaSellect == 0) {
            const int col = IdSelect >= 0 ? IdSelect % maxNumItemW : 0;
            if (take(0)) {
                IdSelect = std::max(0, IdSelect - 1);
            } else if (take(2)) {
                // Right leaves the bag at the last column or behind the last item. With four
                // columns and six items, cells 3 and 5 both lead to offer cell 0; an empty bag, at
                // -1, does too.
                if (col == maxNumItemW - 1 || IdSelect >= n - 1) {
                    indexAreaSellect = 1;
                    IdSelect = 0;
                } else {
                    IdSelect++;
                }
            } else if (take(1)) {
                if (IdSelect >= maxNumItemW) IdSelect -= maxNumItemW;
            } else if (take(3)) {
                // Down moves only onto a filled cell: with four columns and six items, cell 1 goes
                // to 5, while cell 2 stays.
                if (IdSelect + maxNumItemW < n) IdSelect += maxNumItemW;
            }
        } else {
            // The offer cells form a fixed grid of two rows by four, and empty cells can be
            // selected too. Left from the first column returns to bag cell 0, which
            // getItemCurNew() corrects to -1 if the bag is empty.
            const int at = IdSelect % OFFER_CELLS;
            if (take(0)) {
                if (at == 0) {
                    indexAreaSellect = 0;
                    IdSelect = 0;
                } else {
                    IdSelect--;
                }
            } else if (take(2)) {
                if (at < OFFER_CELLS - 1) IdSelect++;
            } else if (take(1)) {
                if (IdSelect >= OFFER_CELLS) IdSelect -= OFFER_CELLS;
            } else if (take(3)) {
                if (IdSelect < OFFER_CELLS) IdSelect += OFFER_CELLS;
            }
        }
        if (moved) getItemCurNew();
    }
    AvMain::updatekey();
    updatekeyPC();
}

void TradeScreen::updatePointer() {
    if (GameCanvas::isPointerSelect) {
        if (GameCanvas::isPoint(xInven, yInven, wInven, hInven)) {
            // The bag takes the selection back; an offer cell's number is no bag cell.
            if (indexAreaSellect != 0) {
                indexAreaSellect = 0;
                IdSelect = -1;
                itemCur = nullptr;
            }
        } else {
            for (int i = 0; i < kSlots; ++i) {
                const auto& p = posUp[static_cast<size_t>(i)];
                if (GameCanvas::isPoint(p[0], p[1], wItem, wItem)) {
                    // Uses up the tap, so that the base's updatePointer() below does not handle it
                    // a second time.
                    GameCanvas::isPointerSelect = false;
                    indexAreaSellect = 1;
                    IdSelect = i;
                    getMenuActionItem();
                    break;
                }
            }
        }
    }
    // The bag scrolls, selects and puts in as every workshop's; then the buttons.
    ScreenUpgrade::updatePointer();
}

void TradeScreen::update() {
    if (inBehind) return;
    ScreenUpgrade::update();
    // A waiting text becomes a bubble once and is then cleared; otherwise the bubble would start
    // anew on each update. A bubble is dropped as soon as setOff() reports its end.
    for (const auto& side : {objMain, objTrade}) {
        if (!side->strChatPopup.empty()) {
            addChat(side->strChatPopup, *side);
            side->strChatPopup.clear();
        }
        if (side->chat && side->chat->setOff()) side->chat = nullptr;
    }
    // The caption stays while the menu is open, because the menu shows the same command object.
    if (CanvasDisplay::isTouch && !(CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu))
        cmdChat->caption.clear();
}

void TradeScreen::paintIconUpgrade(mGraphics& g, int left, int bottom, const std::shared_ptr<MainItem>& shown) {
    if (!shown) return;
    const MainItem& item = *shown;
    // Marks the bag cells whose item lies in the own offer. The picture can still be null after
    // need(), and then nothing is drawn.
    if (!isOffered(item)) return;
    WorkshopPictures::gI().need();
    if (imgIconTrade) g.drawImage(imgIconTrade, left, bottom, mGraphics::LEFT | mGraphics::BOTTOM);
}

// Covers an item whose isTrade is not 0 with a cell-sized piece of imgDelay; an item with 0 stays
// uncovered.
void TradeScreen::paintlockTrade(mGraphics& g, const std::shared_ptr<MainItem>& shown, int cx, int cy) {
    if (!shown) return;
    const MainItem& item = *shown;
    if (item.isTrade == 0) return;
    if (imgDelay)
        g.drawRegion(imgDelay, 0, 0, wItem, wItem, 0, static_cast<float>(cx), static_cast<float>(cy), kCentre);
}

void TradeScreen::paintPosItem(mGraphics& g) {
    for (int i = 0; i < kSlots; ++i) {
        const auto& p = posUp[static_cast<size_t>(i)];
        paintRect(g, p[0], p[1], wItem, wItem, 1, 3);
    }
    for (int side = 0; side < 2; ++side) {
        const auto& offer = side == 0 ? objMain->vecTrade : objTrade->vecTrade;
        // A row has four cells, so entries beyond them are not drawn, whatever the list's length.
        // Entry 1 of the partner lands in cell 1 * 4 + 1 = 5.
        for (int i = 0; i < offer.size() && i < OFFER_CELLS; ++i) {
            const auto& item = offer.elementAt(i);
            if (!item) continue;
            const auto& p = posUp[static_cast<size_t>(side * OFFER_CELLS + i)];
            const int cx = p[0] + wItem / 2;
            const int cy = p[1] + wItem / 2;
            // The colour goes down first so that the icon lies on top of it.
            if (item->typeObject == MainObject::CAT_ITEM) item->paintColor(g, cx, cy, wItem - 1);
            item->paint(g, cx, cy, wItem);
        }
    }
    if (indexAreaSellect == 1 && IdSelect >= 0 && IdSelect < kSlots) {
        const auto& p = posUp[static_cast<size_t>(IdSelect)];
        g.setColor(kWhite);
        g.drawRect(p[0] + 1, p[1] + 1, wItem - 3, wItem - 3);
        if (!CanvasDisplay::isSmallScreen) g.drawRect(p[0] + 2, p[1] + 2, wItem - 5, wItem - 5);
    }
}

void TradeScreen::paintTrade(mGraphics& g) {
    for (int side = 0; side < 2; ++side) {
        const auto& obj = side == 0 ? *objMain : *objTrade;
        const auto& name = posName_Money[static_cast<size_t>(side * 2)];
        const auto& money = posName_Money[static_cast<size_t>(side * 2 + 1)];
        if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, obj.name, name[0], name[1], mFont::LEFT);
        // Without the coin picture the width is 0 and the amount moves left into its place.
        const int iconW = fraMoney ? fraMoney->frameWidth : 0;
        if (fraMoney) fraMoney->drawFrame(0, money[0] + iconW / 2, money[1] + 5, mGraphics::TRANS_NONE, kCentre, g);
        if (mFont::tahoma_7b_black) {
            mFont::tahoma_7b_black->drawString(g, getDotNumber(obj.coin), money[0] + iconW + 1, money[1], mFont::LEFT);
        }
        const int8_t state = isTrade[static_cast<size_t>(side)];
        if (state <= OPEN) continue;
        // Two pixels above the side's cells, which start at ytest + 15 and ytest + wItem + 45. The
        // red frame thus surrounds the whole row once that side has locked.
        const int rowY = side == 0 ? ytest + 13 : ytest + wItem + 43;
        g.setColor(kRed);
        g.drawRect(xtest - 2, rowY, 4 * wItem + 12, wItem + 4);
        // A confirmed side keeps the red frame and gets a blue one a pixel further out.
        if (state == CONFIRMED) {
            g.setColor(kBlue);
            g.drawRect(xtest - 3, rowY - 1, 4 * wItem + 14, wItem + 6);
        }
    }
}

void TradeScreen::paintChat(mGraphics& g) {
    for (const auto& side : {objMain, objTrade}) {
        if (side->chat) side->chat->paint(g);
    }
}

// Drops the held window together with its offers and states. A commandPointer() call still running
// keeps its own reference, so the object lives until that call returns.
void TradeScreen::resetStatics() {
    window() = nullptr;
    imgIconTrade = nullptr;
}

CORVESSA_STATIC_RESET(TradeScreen);
