/*
 * Runs a shop page: it turns the selected item into menus, questions and server requests, and
 * previews hair, heads and outfits on a model. getMenuActionItem makes the selected item itemCur
 * and dresses the model; the commands then arrive in commandPointer, which asks first or sends the
 * request. The commands and the model are static, so pages share them, and each page offers its
 * commands to ItemMenu and withdraws its own when destroyed. updateBuyItem and updateTrangBi
 * relabel items as owned or worn, with a zero price as the sign of ownership.
 */
#include "items/TabShop.h"

#include <string>
#include <utility>

#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "items/ItemBoat.h"
#include "items/ItemMenu.h"
#include "items/ItemRequests.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "world/MainObject.h"
#include "world/Player.h"

// Each new page replaces these commands and becomes their listener.
std::shared_ptr<iCommand> TabShop::cmdBuyItem;
std::shared_ptr<iCommand> TabShop::cmdBuyPotion;
std::shared_ptr<iCommand> TabShop::cmdShip;
std::shared_ptr<iCommand> TabShop::cmdChangeShip;
std::shared_ptr<iCommand> TabShop::cmdUse;
std::shared_ptr<iCommand> TabShop::cmdDonotUse;
std::shared_ptr<iCommand> TabShop::cmdBuyHair;
std::shared_ptr<iCommand> TabShop::cmdBuyIconClan;
std::shared_ptr<iCommand> TabShop::cmdOpenRebuildItem;
std::shared_ptr<iCommand> TabShop::cmdOpenMenuDaKham;
std::shared_ptr<MainObject> TabShop::objPaint;

namespace {

constexpr int8_t kOwnedColour = 1;
constexpr int8_t kWornColour = 4;
constexpr int16_t kAnimatedHair = 772;

// A null or empty list opens nothing, so callers can pass the result of getMenuActionItem
// unchecked.
void openMenu(const std::shared_ptr<Menu>& slot, std::shared_ptr<MainTabShop::Commands> list) {
    if (!list || list->size() == 0) return;
    slot->startAt(list, 2, T::menu);
}

// Returns the slot itself, filled on first use, so later openings reuse the same Menu.
std::shared_ptr<Menu>& menuSlot(std::shared_ptr<Menu>& slot) {
    if (!slot) slot = std::make_shared<Menu>();
    return slot;
}

// Marks a priceless shop item as owned or worn.
void markOwned(MainItem& item, bool worn, bool resplit) {
    const int8_t colour = worn ? kWornColour : kOwnedColour;
    item.addInfo(worn ? T::daTrangBi : T::dasuhuu, colour);
    item.colorName = colour;
    // Callers clear vecInfo first, so an item that has a description needs it put back through
    // setInfoPotion; without resplit only the mark is left.
    if (resplit) {
        item.isShop = true;
        if (!item.info.empty()) item.setInfoPotion(item.info);
    }
}

}  // namespace

// Made on first use and shared by the pages, so a page must dress it before showing it; the
// constructor does so for the try-on shops.
MainObject& TabShop::model() {
    if (!objPaint) objPaint = std::make_shared<MainObject>();
    return *objPaint;
}

// The grid gets exactly as many cells as there are items, or none for a null list. The four
// commands made here must exist before initCmd, because initCmd ends by offering them along with
// its own.
TabShop::TabShop(const std::string& name, std::shared_ptr<Items> items, int8_t typeShop, int xbegin)
    : MainTabShop(name, items, items ? items->size() : 0, xbegin) {
    typeNPCShop = typeShop;
    indexIconTab = typeShop == 6 ? 8 : 1;
    if (typeShop == 103 || typeShop == 112) addWearingHair(-1, 0);
    if (typeShop == 105 || typeShop == 113 || typeShop == 114) addWearingFashion(-1, {});
    cmdShip = std::make_shared<iCommand>(T::ship, 11, -1, this);
    cmdChangeShip = std::make_shared<iCommand>(T::changeship, 12, -1, this);
    cmdUse = std::make_shared<iCommand>(T::cmdUse, 13, -1, this);
    cmdDonotUse = std::make_shared<iCommand>(T::thaora, 13, -1, this);
    initCmd();
    beginFocus();
}

// Withdraws the commands, as their listener is this page and must not be reached after it is gone.
TabShop::~TabShop() { offerAll(false); }

void TabShop::initCmd() {
    auto make = [this](const std::string& caption, int index, int sub) {
        return std::make_shared<iCommand>(caption, index, sub, this);
    };
    cmdMenu = make(T::select, 10, -1);
    cmdBuyItem = make(T::cmdBuy, 3, 0);
    cmdBuyPotion = make(T::cmdBuy, 4, -1);
    // For index 3 the sub index picks the wording in askBuy: 0 names one piece, 1 adds the price,
    // 2 asks about a clan icon and 3 is a plain choice without a price.
    cmdBuyHair = make(T::select, 3, typeNPCShop == 113 || typeNPCShop == 114 ? 3 : 1);
    cmdBuyIconClan = make(T::select, 3, 2);
    cmdOpenRebuildItem = make(T::Upgrade, 15, -1);
    cmdOpenMenuDaKham = make(T::menu, 16, -1);
    offerAll(true);
}

// Offers or withdraws this page's item commands. Withdrawing empties a slot only if it still holds
// this page's own command; null commands are skipped both ways.
void TabShop::offerAll(bool offer) {
    using M = ItemMenu;
    auto put = [this, offer](M::Cmd slot, const std::shared_ptr<iCommand>& c) {
        if (!c) return;
        if (offer) {
            M::offer(slot, c);
        } else if (M::command(slot) == c && c->Pointer == this) {
            // The commands are shared: a newer page made them and keeps them offered.
            M::offer(slot, nullptr);
        }
    };
    put(M::SHOP_BUY_ITEM, cmdBuyItem);
    put(M::SHOP_BUY_POTION, cmdBuyPotion);
    put(M::SHOP_BUY_HAIR, cmdBuyHair);
    put(M::SHOP_USE, cmdUse);
    put(M::SHOP_DONOT_USE, cmdDonotUse);
    put(M::SHOP_CHANGE_SHIP, cmdChangeShip);
    put(M::SHOP_SHIP, cmdShip);
    put(M::SHOP_BUY_ICON_CLAN, cmdBuyIconClan);
}

// These are the types whose model the constructor and getMenuActionItem dress; a new try-on type
// has to be added in all three places.
bool TabShop::hasTryOn() const {
    switch (typeNPCShop) {
        case 103:
        case 105:
        case 112:
        case 113:
        case 114: return true;
        default: return false;
    }
}

// Builds the question for buying one piece; nothing is sent until its command, index 5, is
// pressed. An exchange shop has its own wording whatever subIndex says.
void TabShop::askBuy(int subIndex) {
    const auto item = itemCur;
    if (!item) return;
    std::string text;
    std::string caption = T::cmdBuy;
    if (isExchangeShop()) {
        text = T::banmuonchon + item->namepaint + ".";
        caption = T::doiqua;
    } else if (subIndex == 3) {
        text = T::banmuonchon + item->name + "?";
        caption = T::select;
    } else if (subIndex == 2) {
        text = T::banmuonchon + item->name + T::lamcohieu;
        if (item->priceRuby != 0) text += " " + T::price + " " + std::to_string(item->priceRuby) + " " + T::ruby + ".";
        caption = T::select;
    } else if (subIndex == 1) {
        text = T::hoiMuaItem + item->name + "?\n";
        // Coins come before ruby: price 0 with priceRuby 50 names 50 ruby, and with both at 0 the
        // question has no price line.
        if (item->price >= 1) {
            text += T::price + " " + std::to_string(item->price) + " " + T::goldcoin + ".";
        } else if (item->priceRuby >= 1) {
            text += T::price + " " + std::to_string(item->priceRuby) + " " + T::ruby + ".";
        }
    } else {
        text = T::hoiMuaItem + "1 " + item->name + "?";
    }
    // The command carries no item: case 5 reads itemCur again when it is pressed.
    CanvasScreens::Start_Normal_DiaLog(text, std::make_shared<iCommand>(caption, 5, 1, this), true);
}

void TabShop::commandPointer(int index, int subIndex) {
    using R = ItemRequests;
    const auto item = itemCur;
    switch (index) {
        case 3: askBuy(subIndex); break;
        case 4: {
            if (!item) break;
            if (isExchangeShop()) {
                askBuy(subIndex);
                break;
            }
            // A price of 1 or more means coins; otherwise the ruby price is shown.
            const bool gold = item->price >= 1;
            const std::string price = gold ? std::to_string(item->price) : std::to_string(item->priceRuby);
            const std::string currency = gold ? T::goldcoin : T::ruby;
            CanvasScreens::CommandList amounts;
            // The amount travels as the sub index: an entry of 10 makes a button "x10" that
            // reaches case 14 with subIndex 10.
            for (const int n : mNumBuyRuby) {
                auto c = std::make_shared<iCommand>("x" + std::to_string(n), 14, n, this);
                if (CanvasDisplay::isTouch) c->levelSmall = 3;
                amounts.addElement(c);
            }
            CanvasScreens::Start_Normal_DiaLog(
                item->name + "\n" + T::hoiMua + "\n" + "(" + price + " " + currency + " / 1 " + T::mon + ")", amounts,
                true);
            break;
        }
        case 5:
            if (!item) break;
            R::Buy_Item_Potion(typeNPCShop, item->ID, 1, item->typeObject);
            CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, true);
            break;
        // getMenuActionItem also sets itemCur, so the entries of the opened menu act on the item
        // selected now.
        case 10: openMenu(menuSlot(CanvasScreens::menu), getMenuActionItem()); break;
        case 11: R::Ship(R::SHIP_START); break;
        case 12: R::Ship(R::SHIP_CHANGE); break;
        case 13:
            if (!item) break;
            R::Use_Item(item->ID, item->typeObject);
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::pleaseWaiting);
            break;
        case 14:
            // A second tap right after the last one would buy twice.
            if (!item || tickbuy >= 1) break;
            R::Buy_Item_Potion(typeNPCShop, item->ID, subIndex, item->typeObject);
            // Further taps are dropped by the check above while tickbuy stays at 1 or more.
            tickbuy = 5;
            break;
        case 15:
            // The kind of workshop last set in ScreenUpgrade decides which request goes out; other
            // kinds use the plain item upgrade.
            switch (ScreenUpgrade::curTypeShop) {
                case 18: R::Upgrade_Compass(7, 0, 0, 0); break;
                case 15: R::Upgrade_Super_Item(7, 0, 0, 0); break;
                default: R::Upgrade_Item(7, 0, 0); break;
            }
            break;
        case 16: getMenuDaKham(); break;
        // The sub index goes out unchanged as the action of the request, so the numbers given in
        // getMenuDaKham are request values and not menu positions.
        case 17: R::Upgrade_Item(subIndex, 0, 0); break;
        default: break;
    }
}

void TabShop::getMenuDaKham() {
    auto list = std::make_shared<Commands>();
    list->addElement(std::make_shared<iCommand>(T::tabkhamda, 17, 9, this));
    list->addElement(std::make_shared<iCommand>(T::tabupgradeDa, 17, 12, this));
    list->addElement(std::make_shared<iCommand>(T::tabdutlo, 17, 10, this));
    list->addElement(std::make_shared<iCommand>(T::tablayda, 17, 13, this));
    // Uses menuCur, a separate slot from the one holding the item menu.
    openMenu(menuSlot(CanvasScreens::menuCur), list);
}

// More than a getter: it sets itemCur and changes the model's look. With no item under the
// selection it puts the player's own look back, returns null and leaves itemCur as it was.
std::shared_ptr<MainTabShop::Commands> TabShop::getMenuActionItem() {
    const auto item = vecShop ? vecShop->elementAt(IdSelect) : nullptr;
    const auto& own = GameScreenState::player;
    if (!item) {
        if (typeNPCShop == 112 && own) addWearingHair(6, own->head);
        if (typeNPCShop == 105) addWearingFashion(-1, {});
        if (typeNPCShop == 103 && own) addWearingHair(7, own->hair);
        return nullptr;
    }
    itemCur = item;
    // itemCur is already set here, but without an active selection there is neither a menu nor a
    // try-on.
    if (!isSelect) return nullptr;
    auto actions = item->getActionShop(typeNPCShop);
    switch (typeNPCShop) {
        case 103: addWearingHair(7, item->idIcon); break;
        case 112: addWearingHair(6, item->idIcon); break;
        case 105:
        case 113:
        case 114: addWearingFashion(7, item->mWearing); break;
        default: break;
    }
    return actions;
}

// type 7 tries on a hair, 6 a head, and -1 copies the player's whole look, ignoring value. Without
// a player, -1 changes nothing.
void TabShop::addWearingHair(int type, int value) {
    MainObject& m = model();
    const auto& own = GameScreenState::player;
    if (type == 7) {
        m.resetPart();
        m.sethair(value);
        // Remembers the chosen hair itself, because updateInshop later puts other ids on the model
        // while it animates.
        hairEff = static_cast<int16_t>(value);
        m.nFrameEffHair = 0;
        m.nFrameEffHead = 0;
    } else if (type == 6) {
        m.sethead(value);
    } else if (type == -1 && own) {
        m.sethead(own->head);
        m.sethair(own->hair);
        m.body = own->body;
        m.leg = own->leg;
        m.weapon = own->weapon;
        m.clazz = own->clazz;
        m.nFrameEffHair = 0;
        m.nFrameEffHead = 0;
        m.setHeadBigBody();
    }
}

// Dresses the model in the player's own look first, so that pieces of an outfit tried before don't
// stay on. type -1 stops there and ignores wear; other types put wear on top.
void TabShop::addWearingFashion(int type, const std::vector<int16_t>& wear) {
    MainObject& m = model();
    const auto& own = GameScreenState::player;
    if (own) {
        m.sethead(own->head);
        m.sethair(own->hair);
        m.body = own->body;
        m.leg = own->leg;
        m.weapon = own->weapon;
        m.hat = own->hat;
        m.clazz = own->clazz;
        m.nFrameEffHair = 0;
        m.nFrameEffHead = 0;
        m.setHeadBigBody();
    }
    if (type != -1) {
        m.setWearingIsNull(wear);
        // The class is set again after the outfit, so the model ends up with the player's class.
        if (own) m.clazz = own->clazz;
        m.setHeadBigBody();
    }
}

void TabShop::paintItemCur(mGraphics& g, const std::shared_ptr<MainItem>& item, int x, int y) {
    const auto& cargo = MainTabShop::itemShipCur;
    if (typeNPCShop != SHOP_BOAT || !cargo || !item || !AvMain::imgcheck) return;
    // Both type and id must match; an equal id with another type is a different item.
    if (cargo->typeObject == item->typeObject && cargo->ID == item->ID) {
        g.drawImage(AvMain::imgcheck, x, y, mGraphics::BOTTOM | mGraphics::RIGHT);
    }
}

void TabShop::paintShowBoat(mGraphics& g, int x, int y) {
    if (hasTryOn()) {
        MainObject& m = model();
        m.paintShadow(g, x, y + 4);
        m.paintCharShow(g, x, y + 4, 0, true);
        return;
    }
    const auto& own = GameScreenState::player;
    // Boat parts are drawn only in shop 102 and only once the player has a boat.
    if (typeNPCShop != 102 || !own || own->myBoat.empty()) return;
    const auto cur = itemCur;
    for (size_t i = 0; i < own->myBoat.size(); ++i) {
        // The selected part stands in for the own part of its kind: with own parts 3, 5, 2 and a
        // selected part 9 of kind 1, the boat is drawn as 3, 9, 2.
        const bool picked = cur && cur->typeBoat == static_cast<int>(i);
        ItemBoat::paintPartBoat(g, picked ? cur->idPart : own->myBoat[i], static_cast<int>(i), x, y, 0, 0);
    }
    ItemBoat::paintPartBoat(g, 0, 100, x, y, 0, 0);
}

// Animates the preview in the try-on shops; it does nothing until a model exists.
void TabShop::updateInshop() {
    if (!hasTryOn() || !objPaint) return;
    const int tick = MotherCanvas::gameTick;
    // Hides and shows the hat in turn every 100 ticks, so the hair beneath can be seen as well.
    if (tick % 100 == 0) objPaint->isDonotShowHat = objPaint->isDonotShowHat == 1 ? 0 : 1;
    if (typeNPCShop == 103 && hairEff == kAnimatedHair && tick % 60 == 0) {
        // Cycles through three consecutive hairs, one step every 60 ticks: 772, 773, 774, then 772
        // again. hairEff keeps 772 throughout, so the test above stays true until another hair is
        // tried on.
        objPaint->sethair(kAnimatedHair + demhairEff % 3);
        objPaint->nFrameEffHair = 0;
        demhairEff++;
    }
}

// Turns the first item matching both id and type into an owned one; the others are left alone.
void TabShop::updateBuyItem(int16_t id, int8_t typeObject) {
    if (!vecShop) return;
    for (const auto& item : *vecShop) {
        if (!item || item->typeObject != typeObject || item->ID != id) continue;
        // Both prices must become 0, since updateTrangBi takes only such items as owned.
        item->price = 0;
        item->priceRuby = 0;
        item->vecInfo.removeAllElements();
        item->addInfo(T::dasuhuu, kOwnedColour);
        item->isShop = true;
        if (!item->info.empty()) item->setInfoPotion(item->info);
        item->colorName = kOwnedColour;
        return;
    }
}

// Marks each owned item as worn or merely owned by comparing it with what the player wears now,
// then refreshes the menu. Items that still have a price are skipped.
void TabShop::updateTrangBi() {
    const auto& own = GameScreenState::player;
    if (vecShop && own) {
        for (const auto& item : *vecShop) {
            if (!item || item->price != 0 || item->priceRuby != 0) continue;
            switch (typeNPCShop) {
                case 102: {
                    if (own->myBoat.empty()) break;
                    const int kind = item->typeBoat;
                    // A part kind the own boat lacks has nothing to compare with.
                    if (kind < 0 || kind >= static_cast<int>(own->myBoat.size())) break;
                    // Old lines go first, so repeated calls don't pile up marks. Each case clears
                    // for itself, which leaves the texts of shops not listed here untouched.
                    item->vecInfo.removeAllElements();
                    markOwned(*item, item->idPart == own->myBoat[kind], false);
                    break;
                }
                case 103:
                    item->vecInfo.removeAllElements();
                    markOwned(*item, item->idIcon == own->hair, false);
                    break;
                case 112:
                    item->vecInfo.removeAllElements();
                    markOwned(*item, item->idIcon == own->head, false);
                    break;
                case 105:
                case 113:
                    item->vecInfo.removeAllElements();
                    // An outfit is recognised by its item id, whereas hair and heads are compared
                    // by icon id.
                    markOwned(*item, item->ID == Player::idFashion, true);
                    break;
                default: break;
            }
        }
    }
    // Runs even without a list or player, so the commands shown always follow the current
    // selection.
    setPosCmd(getMenuActionItem());
}

// Shops 111 and 6 have an extra command; the others return null.
std::shared_ptr<iCommand> TabShop::getCmdLeft() {
    if (typeNPCShop == 111) return cmdOpenMenuDaKham;
    if (typeNPCShop == 6) return cmdOpenRebuildItem;
    return nullptr;
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// Drops the shared commands and the model; model() makes a new one when next needed.
void TabShop::resetStatics() {
    cmdBuyItem.reset();
    cmdBuyPotion.reset();
    cmdShip.reset();
    cmdChangeShip.reset();
    cmdUse.reset();
    cmdDonotUse.reset();
    cmdBuyHair.reset();
    cmdBuyIconClan.reset();
    cmdOpenRebuildItem.reset();
    cmdOpenMenuDaKham.reset();
    objPaint.reset();
}

CORVESSA_STATIC_RESET(TabShop);
