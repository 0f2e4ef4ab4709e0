/*
 * Drives one inventory page from selected cell to outgoing request. initCmd builds the commands
 * for the page's kind and offers them to ItemMenu; getMenuActionItem makes the selected entry
 * itemCur, and commandPointer acts on it by index. Actions that need a number or a yes take
 * several passes: a dialog opens with a follow-up index, whose handler reads the text left in
 * input. The sale amount, the mass sale list and the bulk opening run are static, so pages share
 * them. The bulk run is advanced from update and depends on its page being updated every tick.
 */
#include "items/TabInventory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/CRes.h"
#include "base/Rms.h"
#include "base/mSystem.h"
#include "events/EventRequests.h"
#include "items/ItemMenu.h"
#include "items/ItemQuickOpen.h"
#include "items/ItemRequests.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "world/Player.h"
#include "world/SaveRms.h"
#include "world/MainObject.h"

// Static, so pages share one set; each bag-type page that runs initCmd replaces them and becomes
// their listener.
std::shared_ptr<iCommand> TabInventory::cmdSellWhite;
std::shared_ptr<iCommand> TabInventory::cmdSell_W_G;
std::shared_ptr<iCommand> TabInventory::cmdSellMore;
int TabInventory::LvUpgradeSS = 0;
// Figures behind the price quoted in confirmSell. The sell request itself carries no price, only
// the entry and the amount.
int16_t TabInventory::priceItemSell = 0;
int16_t TabInventory::maxPriceItemSell = 0;
int16_t TabInventory::pricePotionSell = 0;
// Requests the current bulk run still has to send; zero or less means no run.
int TabInventory::numPotionTemp = 0;
int TabInventory::numPotionInput = -1;
int16_t TabInventory::focusIDItem = -1;
// Carries the amount from confirmSell to command 9, which runs once the player has agreed.
int16_t TabInventory::numSell = 1;
// Filled by massSell and read by SellMore after the player confirms.
MainTab::Items TabInventory::vecsell;
// Time source of the bulk run, held as a pointer so that another function can stand in;
// resetStatics puts the system clock back.
int64_t (*TabInventory::clock)() = &mSystem::currentTimeMillis;
int64_t TabInventory::nextQuickOpenAt = 0;
// Weak, so a run does not keep its page alive.
std::weak_ptr<const AvMain> TabInventory::quickOpenPage;
int TabInventory::quickOpenTick = 0;

namespace {

// The category the market takes for a sale of gold.
constexpr int8_t kGoldKind = 4;
// The largest int16_t value, which lets confirmSell narrow a typed amount without losing digits.
constexpr int kMaxAmount = 32767;

using C = TabInventory;

bool inQuickOpenList(int16_t id) {
    for (const auto& q : GameScreen::vecQuickOpenPotion) {
        if (q && q->id == id) return true;
    }
    return false;
}

// Borrowed pointer, null while the player has no bag; callers must test it and must not keep it.
MainTab::Items* bagList() { return Player::vecInventory ? Player::vecInventory.get() : nullptr; }

}  // namespace

// The capacity is Player::maxInventory as it stands at construction; a later change has to come
// through resize.
TabInventory::TabInventory(const std::string& name, std::shared_ptr<Items> items, int8_t type, int xbegin)
    : MainTabShop(name, std::move(items), Player::maxInventory, xbegin), typeInventory(type) {
    indexIconTab = 0;
}

// Takes an explicit capacity. The int8_t type comes last here but before xbegin in the other
// constructor, so check the argument order when switching between them.
TabInventory::TabInventory(const std::string& name, std::shared_ptr<Items> items, int capacity, int xbegin, int8_t type)
    : MainTabShop(name, std::move(items), capacity, xbegin), typeInventory(type) {
    indexIconTab = 0;
}

// Withdraws this page's commands from ItemMenu, since they name the page as their listener.
TabInventory::~TabInventory() { offerAll(false); }

// Builds just the commands that suit typeInventory. The numbers passed to make are the case labels
// of commandPointer, so the two must change together.
void TabInventory::initCmd() {
    auto make = [this](const std::string& caption, int index, int sub = -1) {
        return std::make_shared<iCommand>(caption, index, sub, this);
    };
    cmdMenu = make(T::select, 10);
    const int8_t f = typeInventory;
    // A range test: it relies on the bag-like kinds having consecutive values from INVENTORY to
    // INVENTORY_UPGRADE.
    if (f >= INVENTORY && f <= INVENTORY_UPGRADE) {
        cmdUsePotion = make(T::cmdUse, 0);
        cmdSetHotKey = make(T::cmdHotKey, 1);
        cmdUseItem = make(T::cmdUse, 7);
        // Sell and remove share index 26; the sub index, 0 to sell and 1 to remove, travels
        // through 8 and 9 up to the request.
        cmdSellItem = make(T::sell, 26, 0);
        cmdRemoveItem = make(T::remove, 26, 1);
        cmdSellAll = make(T::sellAll, 17);
        cmdSetChestItem = make(T::cmdset, 11, 0);
        cmdSetChestPotion = make(T::cmdset, 21, 0);
        cmdUpgradeItem = make(T::Upgrade, 18);
        cmdAutoMaterial = make(T::autoMaterial, 19);
        cmdAllMaterial = make(T::cattatca, 28, 0);
        cmdAllDiamond = make(T::cattatcaDa, 28, 1);
        cmdChucnang = make(T::cmdChucNang, 23);
        cmdMenuMaterial = make(T::select, 24);
        cmdMenuSellShop = make(T::select, 25);
        cmdPlusItem = make(T::plus, 31);
        cmdUseFastPotion = make(T::cmdQuickOpen, 36, 10);
        cmdSellWhite = make(T::itemWhite, 14);
        cmdSell_W_G = make(T::itemWhiteGreen, 15);
        cmdSellMore = make(T::sell, 16);
    } else if (f == INVENTORY_CLAN) {
        cmdUsePotion = make(T::cmdUse, 0);
    } else if (f == INVENTORY_MARKET) {
        cmdSellMarket = make(T::sell, 27);
        cmdSellGold = make(T::sellGold, 29);
    } else if (f == INVENTORY_HUYHIEU) {
        cmdUsePotion = make(T::cmdUse, 32);
        cmdDonotUse = make(T::thaora, 33);
    } else if (f == INVENTORY_PET) {
        cmdUsePotion = make(T::cmdUse, 34);
        cmdDonotUse = make(T::thaora, 35);
    }
    // Must come last, because offerAll hands over the pointers as they are at that moment.
    offerAll(true);
}

// The item menus pick their commands from the open pages; a page withdraws only what is still
// its own, so a newer page of the same kind keeps its offer.
void TabInventory::offerAll(bool offer) {
    using M = ItemMenu;
    auto put = [offer](M::Cmd slot, const std::shared_ptr<iCommand>& c) { M::share(slot, c, offer); };
    put(M::BAG_USE_ITEM, cmdUseItem);
    put(M::BAG_REMOVE_ITEM, cmdRemoveItem);
    put(M::BAG_SELL_ITEM, cmdSellItem);
    put(M::BAG_SELL_ALL, cmdSellAll);
    put(M::BAG_SET_CHEST_ITEM, cmdSetChestItem);
    put(M::BAG_USE_FAST_POTION, cmdUseFastPotion);
    put(M::BAG_SET_HOT_KEY, cmdSetHotKey);
    put(M::BAG_MENU_MATERIAL, cmdMenuMaterial);
    put(M::BAG_MENU_SELL_SHOP, cmdMenuSellShop);
    put(M::BAG_SET_CHEST_POTION, cmdSetChestPotion);
    put(M::BAG_CHUC_NANG, cmdChucnang);
    put(M::MARKET_SELL, cmdSellMarket);
    // The use command goes to a different slot for each kind, so a crew, title or pet page does
    // not take the bag's slot.
    const int8_t f = typeInventory;
    if (f >= INVENTORY && f <= INVENTORY_UPGRADE) {
        put(M::BAG_USE_POTION, cmdUsePotion);
    } else if (f == INVENTORY_CLAN) {
        put(M::CREW_USE_POTION, cmdUsePotion);
    } else if (f == INVENTORY_HUYHIEU || f == INVENTORY_PET) {
        put(M::SPECIAL_USE, cmdUsePotion);
        put(M::SPECIAL_DONOT_USE, cmdDonotUse);
    }
}

// Returns the actions for the selected cell and, on the way, sets itemCur, which the command
// handlers rely on. An empty cell gives null and leaves itemCur as it was.
std::shared_ptr<MainTabShop::Commands> TabInventory::getMenuActionItem() {
    const auto item = vecShop ? vecShop->elementAt(IdSelect) : nullptr;
    // Set before getActionInven is called, so the flag is up to date when the item puts its
    // actions together.
    if (!item) return nullptr;
    // Bulk opening is offered only for the stacks the server lists.
    item->isQuickOpen = inQuickOpenList(item->ID);
    itemCur = item;
    auto actions = item->getActionInven(typeInventory);
    if (typeInventory == INVENTORY) {
        // Cleared even if getInfoSS returns nothing, so lines of the previously selected item do
        // not stay on show.
        vecInfoSS.removeAllElements();
        if (const auto lines = MainItem::getInfoSS(item)) {
            for (const auto& l : *lines) vecInfoSS.addElement(l);
        }
    }
    // Selling gold is added to whatever the selected item offers, with a new list if the item had
    // none.
    if (typeInventory == INVENTORY_MARKET && cmdSellGold) {
        if (!actions) actions = std::make_shared<Commands>();
        actions->addElement(cmdSellGold);
    }
    return actions;
}

// Turns typed text into an amount no larger than the stack. Text that checkNumber refuses, or a
// negative number, counts as 1, while a typed 0 stays 0. With a stack of 20, "50" gives 20 and "7"
// gives 7; an empty stack gives 0 whatever was typed.
int TabInventory::typedAmount(const std::string& text, int stack) {
    long long typed = 1;
    if (CRes::checkNumber(text)) typed = std::strtoll(text.c_str(), nullptr, 10);
    if (typed < 0) typed = 1;
    return static_cast<int>(std::min<long long>(typed, std::clamp(stack, 0, kMaxAmount)));
}

// Unlike typedAmount, reports refused text as -1 so the caller can ask again. Numbers are held to
// the int16_t range: 40000 becomes 32767.
int TabInventory::typedCount(const std::string& text) {
    if (!CRes::checkNumber(text)) return -1;
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT16_MIN, INT16_MAX));
}

// Looks the entry up in the player's bag by type and id, so amounts are capped by what is held
// now, not by the object selected earlier. Null means there is no bag or no such entry.
std::shared_ptr<MainItem> TabInventory::stackOf(const std::shared_ptr<MainItem>& item) const {
    const auto* bag = bagList();
    if (!item || !bag) return nullptr;
    return MainItem::getItemVec(item->typeObject, item->ID, *bag);
}

// Opens the amount dialog and keeps it in input. Its button comes back to commandPointer with the
// given index and sub index, and that handler reads the text from input.
void TabInventory::askAmount(const std::string& prompt, const std::string& caption, int index, int subIndex,
                             const std::string& title) {
    input = CanvasScreens::Start_Input_Dialog(prompt, std::make_shared<iCommand>(caption, index, subIndex, this), true,
                                              title);
    CanvasScreens::subDialog = input;
}

void TabInventory::menu(const std::string& title, std::initializer_list<std::shared_ptr<iCommand>> entries) {
    auto list = std::make_shared<Commands>();
    for (const auto& c : entries) {
        // Commands that this page's kind did not build are null and are left out; if none remain,
        // no menu opens.
        if (c) list->addElement(c);
    }
    if (list->size() == 0) return;
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    CanvasScreens::menu->startAt(list, 2, title);
}

// Runs a command by its index. Some indexes come from initCmd, others belong to follow-up commands
// made by the dialogs here; selling a stack, for instance, goes 26, 8, 9.
void TabInventory::commandPointer(int index, int subIndex) {
    // A local reference keeps the item alive for the whole call, even if itemCur is changed by
    // something called below.
    const auto item = itemCur;
    switch (index) {
        case 0:
            if (item && (item->typeObject == MainObject::CAT_POTION || item->typeObject == MainObject::CAT_POTION_CLAN))
                item->Use_Item();
            break;
        case 1: getMenuHotKey(); break;
        // The sub index is the key slot, 3 or 4, chosen in getMenuHotKey.
        case 2:
            if (item && item->typeObject == MainObject::CAT_POTION) {
                Player::setHotKey(subIndex, nullptr, item);
                Interface_Game::timePaintIconSkill = 100;
            }
            break;
        case 7:
            if (item) ItemRequests::Use_Item(item->ID, item->typeObject);
            break;
        case 8: confirmSell(subIndex); break;
        // Sub index 0 sells and 1 removes. numSell is what confirmSell worked out for the question
        // just answered.
        case 9:
            if (item) ItemRequests::Sell_Item(subIndex, item->ID, item->typeObject, numSell);
            CanvasScreens::end_Dialog();
            break;
        case 10:
            // Asked again here so that itemCur matches the cell selected now, before an action
            // from the menu can run.
            if (const auto actions = getMenuActionItem()) {
                if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
                if (actions->size() > 0) CanvasScreens::menu->startAt(actions, 2, T::menu);
            }
            break;
        case 11:
            if (item) ItemRequests::Chest(ItemRequests::SET_INVEN_TO_CHEST, item->ID, item->typeObject, 1);
            break;
        case 12:
            // Closes the question opened by case 21 before the amount dialog takes its place.
            CanvasScreens::end_Dialog();
            if (!item) break;
            if (item->numPotion == 1) {
                ItemRequests::Chest(ItemRequests::SET_INVEN_TO_CHEST, item->ID, item->typeObject, 1);
            } else {
                askAmount(T::nhapsoluong, T::cmdset, 13, 0, item->namepaint);
            }
            break;
        case 13: moveAmountToChest(); break;
        case 14:
            if (vecShop) Sell_W(*vecShop);
            break;
        case 15:
            if (vecShop) Sell_W_G(*vecShop);
            break;
        case 16: SellMore(); break;
        case 17: menu(T::sellAll, {cmdSellWhite, cmdSell_W_G}); break;
        case 18:
            if (item) GlobalService::Upgrade_Item(1, item->ID, 0);
            break;
        // The sub indexes passed to case 20 mean materials (1), gems (2), both (3) and off (4).
        case 19: {
            GameCanvas::CommandList choices;
            choices.addElement(std::make_shared<iCommand>(T::cmdNguyenlieu, 20, 1, this));
            choices.addElement(std::make_shared<iCommand>(T::cmdDaKham, 20, 2, this));
            choices.addElement(std::make_shared<iCommand>(T::cmdCaHai, 20, 3, this));
            choices.addElement(std::make_shared<iCommand>(T::off, 20, 4, this));
            CanvasScreens::Start_Normal_DiaLog(T::hoiAutoMaterial, choices, false);
            break;
        }
        case 20:
            if (subIndex < 1 || subIndex > 4) break;
            if (subIndex == 4) {
                // Off arrives as 4 but is stored as 0.
                Player::isAutoMaterial = 0;
            } else {
                Player::isAutoMaterial = static_cast<int8_t>(subIndex);
                // The choice is stored and also acted on at once: 3 passes both tests, so
                // materials and gems are both moved now.
                if (subIndex == 1 || subIndex == 3) Player::SetMaterialToChest(MainObject::CAT_POTION_MATERIAL);
                if (subIndex == 2 || subIndex == 3) Player::SetDiamondToChest();
            }
            SaveRms::current().SaveAutoMaterial();
            CanvasScreens::end_Dialog();
            break;
        // A single piece moves straight away; a larger stack first asks whether to move all of it
        // (22) or a typed amount (12, then 13).
        case 21:
            if (!item) break;
            if (item->numPotion == 1) {
                ItemRequests::Chest(ItemRequests::SET_INVEN_TO_CHEST, item->ID, item->typeObject, 1);
            } else {
                GameCanvas::CommandList choices;
                choices.addElement(std::make_shared<iCommand>(T::allMaterial, 22, 0, this));
                choices.addElement(std::make_shared<iCommand>(T::soluong, 12, 0, this));
                CanvasScreens::Start_Normal_DiaLog_New(T::muoncatbaonhieu + item->namepaint, choices, true, item->name);
            }
            break;
        case 22:
            if (subIndex == 0 && item) {
                ItemRequests::Chest(ItemRequests::SET_INVEN_TO_CHEST, item->ID, item->typeObject, item->numPotion);
            }
            CanvasScreens::end_Dialog();
            break;
        case 23: menu(T::menu, {cmdAllMaterial, cmdAllDiamond, cmdAutoMaterial}); break;
        case 24: menu(T::menu, {cmdRemoveItem}); break;
        case 25: menu(T::menu, {cmdSellItem}); break;
        case 26:
            if (!item) break;
            // Equipment goes straight to the confirmation as one piece; stacks ask for an amount
            // first and reach confirmSell through index 8.
            if (item->typeObject == MainObject::CAT_ITEM) {
                confirmSell(subIndex);
            } else {
                askAmount(T::nhapsoluong, subIndex == 1 ? T::remove : T::sell, 8, subIndex, item->namepaint);
            }
            break;
        case 27:
            if (!item) break;
            if (item->typeObject == MainObject::CAT_ITEM) {
                GlobalService::Market(GlobalService::MARKET_SELL_ANY_ITEM_FORM_INVEN, indexMarket, item->ID,
                                      MainObject::CAT_ITEM, 1);
            } else {
                askAmount(T::nhapsoluong, T::sell, 30, 1, item->namepaint);
            }
            break;
        case 28:
            if (subIndex == 0) Player::SetMaterialToChest(MainObject::CAT_POTION_MATERIAL);
            if (subIndex == 1) Player::SetDiamondToChest();
            break;
        case 29: askAmount(T::nhapsoluongGold, T::sell, 30, 0, T::goldcoin); break;
        case 30: {
            if (!input || !input->tfInput) break;
            if (subIndex == 1 && item) {
                const auto held = stackOf(item);
                // If the stack has left the bag, nothing is sent and the dialog stays open.
                if (!held) break;
                GlobalService::Market(GlobalService::MARKET_SELL_ANY_ITEM_FORM_INVEN, indexMarket, item->ID,
                                      item->typeObject, typedAmount(input->tfInput->text, held->numPotion));
                CanvasScreens::end_Dialog();
            } else if (subIndex == 0) {
                // Gold has no stack: the wire's whole range.
                GlobalService::Market(GlobalService::MARKET_SELL_ANY_ITEM_FORM_INVEN, indexMarket, 0, kGoldKind,
                                      typedAmount(input->tfInput->text, kMaxAmount));
                CanvasScreens::end_Dialog();
            }
            break;
        }
        case 31: compare(subIndex); break;
        case 32:
        case 33:
            // Works on the selected cell directly instead of itemCur. Index 32 sends 1 to put the
            // entry on, 33 sends 0 to take it off; the icon id identifies it, as in Use.
            if (const auto sel = vecShop ? vecShop->elementAt(IdSelect) : nullptr) {
                EventRequests::Huy_hieu(2, index == 32 ? 1 : 0, sel->idIcon);
            }
            break;
        case 34:
        case 35:
            if (const auto sel = vecShop ? vecShop->elementAt(IdSelect) : nullptr) {
                ItemRequests::Send_Pet(4, index == 34 ? 1 : 0, sel->ID);
            }
            break;
        case 36:
            if (item) askAmount(T::nhapsoluong, T::confirmYes, 37, 1, item->namepaint);
            break;
        case 37: startQuickOpen(); break;
        default: break;
    }
}

// Settles the amount in numSell, then asks the player; the request goes out from command 9. Sub
// index 1 asks about removing, 0 about selling at a quoted price.
void TabInventory::confirmSell(int subIndex) {
    const auto item = itemCur;
    if (!item || (subIndex != 0 && subIndex != 1)) return;
    numSell = 1;
    // Equipment skips the typed text, so what remains in input from an earlier dialog cannot
    // change its amount of 1.
    if (item->typeObject != MainObject::CAT_ITEM && input && input->tfInput) {
        const auto held = stackOf(item);
        numSell = static_cast<int16_t>(typedAmount(input->tfInput->text, held ? held->numPotion : item->numPotion));
    }
    const std::string count = std::to_string(numSell);
    if (subIndex == 1) {
        CanvasScreens::Start_Normal_DiaLog(GameMidlet::format(T::HoiRemoveENG, {count, item->name}),
                                           std::make_shared<iCommand>(T::remove, 9, 1, this), true);
        return;
    }
    long long price = 0;
    if (item->typeObject == MainObject::CAT_ITEM) {
        // Colour and required level raise the price, and 30 is added before the cap. With
        // priceItemSell 5, colour 1 and Lv_RQ 20 this is 5 * (2 + 2 + 1) + 30 = 55; a
        // maxPriceItemSell of 40 would then bring it down to 40. The sum is done in long long so
        // that it cannot overflow before being capped.
        price = static_cast<long long>(priceItemSell) * (2 * item->colorName + item->Lv_RQ / 10 + 1) + 30;
        if (price > maxPriceItemSell) price = maxPriceItemSell;
    } else {
        price = static_cast<long long>(numSell) * pricePotionSell;
    }
    CanvasScreens::Start_Normal_DiaLog(
        GameMidlet::format(T::HoiSellENG, {count, item->name, std::to_string(price), T::goldcoin}),
        std::make_shared<iCommand>(T::sell, 9, 0, this), true);
}

void TabInventory::moveAmountToChest() {
    const auto item = itemCur;
    if (!item || !input || !input->tfInput) return;
    const auto held = stackOf(item);
    if (!held) return;
    // The dialog closes only once the stack has been found. Its text is read afterwards, so input
    // has to keep hold of the dialog until the request is built.
    CanvasScreens::end_Dialog();
    ItemRequests::Chest(ItemRequests::SET_INVEN_TO_CHEST, item->ID, item->typeObject,
                        typedAmount(input->tfInput->text, held->numPotion));
}

void TabInventory::getMenuHotKey() {
    // Names the key as the player sees it: slot 3 is "4" on touch screens and "7" on a number pad,
    // while a full keyboard takes its name from T::mKeyQty, or an empty one if the table is too
    // short.
    auto keyName = [](int slot) -> std::string {
        if (CanvasDisplay::isTouch) return slot == 3 ? "4" : "5";
        if (TField::isQwerty) {
            const auto& names = T::mKeyQty;
            const size_t at = static_cast<size_t>(slot);
            return at < names.size() ? names[at] : std::string();
        }
        return slot == 3 ? "7" : "9";
    };
    auto slots = std::make_shared<Commands>();
    for (int slot : {3, 4}) slots->addElement(std::make_shared<iCommand>(T::keys + " " + keyName(slot), 2, slot, this));
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    CanvasScreens::menu->startAt(slots, 2, T::cmdHotKey);
}

// Collects the equipment up to the given colour and asks for one confirmation for all of it.
// Colour 0 is the white sale, and 1 adds green.
void TabInventory::massSell(const Items& list, int maxColour, const std::string& none, const std::string& kind) {
    // SellMore leaves the list filled, so each new selection has to start by emptying it.
    vecsell.removeAllElements();
    for (const auto& it : list) {
        if (!it || it->typeObject != MainObject::CAT_ITEM) continue;
        // The unsigned cast turns a negative slot into a large number, -1 into 255, so the single
        // test against 5 rejects it too.
        const int slot = static_cast<uint8_t>(it->typeEquip);
        if (slot <= 5 && it->colorName >= 0 && it->colorName <= maxColour) vecsell.addElement(it);
    }
    if (vecsell.size() == 0) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(none);
        return;
    }
    const std::string text = T::muonban + std::to_string(vecsell.size()) + " " + T::vatpham + " " + kind + "?";
    if (cmdSellMore) CanvasScreens::Start_Normal_DiaLog(text, cmdSellMore, true);
}

void TabInventory::Sell_W(const Items& list) { massSell(list, 0, T::noItemWhite, T::itemWhite); }

void TabInventory::Sell_W_G(const Items& list) { massSell(list, 1, T::noItemWhiteGreen, T::itemWhiteGreen); }

// Sends one request per piece collected by massSell; an empty list just closes the dialog.
void TabInventory::SellMore() {
    for (const auto& it : vecsell) {
        if (it) ItemRequests::Sell_Item(0, it->ID, it->typeObject, 1);
    }
    CanvasScreens::end_Dialog();
}

void TabInventory::resize(int max) { rebuildGrid(max); }

// Shows the upgrade comparison button only when the character wears a piece in the same slot with
// a different upgrade level. An item whose charClass is 0 or less fits every class.
void TabInventory::addButtonPlus() {
    LvUpgradeSS = 0;
    const auto item = itemCur;
    auto* owner = MainItem::owner.get();
    std::shared_ptr<MainItem> worn;
    if (item && owner && item->typeObject == MainObject::CAT_ITEM &&
        (item->charClass == owner->charClass() || item->charClass <= 0)) {
        worn = owner->worn(item->typeEquip);
    }
    if (worn && worn->LvUpgrade != item->LvUpgrade) {
        // Made anew with sub index 0, so the first press on a newly shown item compares at the
        // worn piece's level.
        cmdPlusItem = std::make_shared<iCommand>(T::plus, 31, 0, this);
        cmdPlusItem->setPos(item->wInfo + xInfo - 10, item->hInfo + yInfo - item->hRunInfo - 10, AvMain::fraPlus,
                            "  +" + std::to_string(worn->LvUpgrade));
    } else if (cmdPlusItem) {
        // Hidden by moving it off the screen; the command object is kept.
        cmdPlusItem->setPos(-50, -50, AvMain::fraPlus, "");
    }
}

// Switches the comparison between the item's own upgrade level and that of the worn piece. With an
// item at +2 and a worn piece at +7, the button reads +7; pressing it compares at 7 and changes it
// to +2, and the next press restores the first view.
void TabInventory::compare(int subIndex) {
    // The hint appears once and a stored mark records that; the comparison still goes on beneath
    // it.
    if (!GameCanvas::isSSItem) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::huongdanss);
        auto mark = newSbyteArray(1);
        (*mark)[0] = 1;
        Rms::saveShared("SUB_SSITEM", mark);
        GameCanvas::isSSItem = 1;
    }
    const auto item = itemCur;
    auto* owner = MainItem::owner.get();
    if (!item || !owner || item->typeObject != MainObject::CAT_ITEM) return;
    const auto worn = owner->worn(item->typeEquip);
    if (!worn) return;
    std::shared_ptr<std::vector<std::shared_ptr<infoShow>>> lines;
    if (subIndex == 0) {
        LvUpgradeSS = worn->LvUpgrade;
        lines = MainItem::getInfoSS(item, worn->LvUpgrade);
        if (cmdPlusItem) {
            // The caption names the level the next press will switch to, and the sub index is
            // flipped to match.
            cmdPlusItem->caption = "  +" + std::to_string(item->LvUpgrade);
            cmdPlusItem->subIndex = 1;
        }
    } else {
        LvUpgradeSS = 0;
        lines = MainItem::getInfoSS(item);
        if (cmdPlusItem) {
            cmdPlusItem->caption = "  +" + std::to_string(worn->LvUpgrade);
            cmdPlusItem->subIndex = 0;
        }
    }
    vecInfoSS.removeAllElements();
    if (lines) {
        for (const auto& l : *lines) vecInfoSS.addElement(l);
    }
}

// Marks the entry with this id as the one in use: here colorName 1 is the mark and the rest are
// set to 0. Pets are matched by ID, other kinds by idIcon. Without a match the marks are all
// cleared and the selection stays put.
void TabInventory::Use(int16_t id) {
    if (!vecShop) return;
    const int n = vecShop->size();
    for (int i = 0; i < n; ++i) {
        const auto it = vecShop->elementAt(i);
        if (!it) continue;
        const bool match = typeInventory == INVENTORY_PET ? it->ID == id : it->idIcon == id;
        if (match) IdSelect = i;
        it->colorName = match ? 1 : 0;
    }
    isShowInfo = false;
    // Rebuilds the commands, because the selection may have moved to another entry.
    setPosCmd(getMenuActionItem());
}

// Counts as full while fewer than QUICK_OPEN_FREE_CELLS cells are free, not just when none are,
// leaving room for what an opened stack may yield. A missing bag counts as holding nothing.
bool TabInventory::checkFullItem() {
    const auto* bag = bagList();
    const int held = bag ? bag->size() : 0;
    return Player::maxInventory - held < QUICK_OPEN_FREE_CELLS;
}

// The bulk open runs on the main thread, one bare use request per step, the steps paced by the
// clock; one run at a time, since a new start replaces the count. It lives only while its page
// stays current: a page left and shown again does not spend the player's chests unasked.
void TabInventory::startQuickOpen() {
    CanvasScreens::end_Dialog();
    const auto item = itemCur;
    if (!item || !input || !input->tfInput) return;
    const auto held = stackOf(item);
    // Checked against the bag again, since the stack may have gone or changed while the dialog was
    // open.
    if (!held || held->typeObject != MainObject::CAT_POTION || !inQuickOpenList(held->ID)) return;
    // Typing 50 with 20 held gives 20. A refused text stays at -1, because the smaller value wins,
    // and leads to the message and a second try below.
    numPotionInput = std::min<int>(typedCount(input->tfInput->text), held->numPotion);
    if (numPotionInput < 0) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::checkNumber);
        askAmount(T::nhapsoluong, T::confirmYes, 37, 1, item->namepaint);
        return;
    }
    // A typed 0 gets this far but starts nothing, as updateQuickOpen returns at once on a zero
    // count.
    numPotionTemp = numPotionInput;
    focusIDItem = held->ID;
    // Due immediately, so the first request leaves on the page's next update.
    nextQuickOpenAt = clock();
    // Needs the page to be owned by a shared_ptr already.
    quickOpenPage = shared_from_this();
    // Stamped as if the page had just been updated, so the first gap check has a starting point.
    quickOpenTick = MotherCanvas::gameTick;
}

// Tells whether a run is going on, and ends it if its page has missed an update. With a stamp of
// 500, ticks 500 and 501 are accepted and 502 ends the run; after 12000 the next accepted tick is
// 0.
bool TabInventory::quickOpenRunning() {
    if (numPotionTemp <= 0) return false;
    // Every canvas tick updates the current page once, and the tick wraps after 12000.
    const int tick = MotherCanvas::gameTick;
    const int next = quickOpenTick >= 12000 ? 0 : quickOpenTick + 1;
    if (!quickOpenPage.expired() && tick != quickOpenTick && tick != next) endQuickOpen();
    return numPotionTemp > 0;
}

void TabInventory::endQuickOpen() {
    numPotionTemp = 0;
    quickOpenPage.reset();
}

// Sends at most one request per call. The run is static, so an update of any other inventory page
// ends it as well.
void TabInventory::updateQuickOpen() {
    if (numPotionTemp <= 0) return;
    if (quickOpenPage.lock().get() != this || !quickOpenRunning()) {
        endQuickOpen();
        return;
    }
    // Stamped after the gap check, which would otherwise see no gap, and before the waiting
    // return, so that pausing between steps does not look like leaving the page.
    quickOpenTick = MotherCanvas::gameTick;
    const int64_t now = clock();
    if (now < nextQuickOpenAt) return;
    // Tested before each request, because what was opened earlier may have filled the bag.
    if (checkFullItem()) {
        endQuickOpen();
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::fullItemQuickOpen);
        return;
    }
    if (focusIDItem == -1) {
        endQuickOpen();
        return;
    }
    // The bare request: no cool-down and no checks of the potion's own use.
    GlobalService::Use_Potion(focusIDItem);
    // Counts requests sent; no answer is waited for.
    numPotionTemp--;
    // A larger percent shortens the pause: 0 gives the full QUICK_OPEN_STEP_MS, 100 gives half of
    // it.
    const double step = QUICK_OPEN_STEP_MS / (CanvasDisplay::percent / 100.0 + 1.0);
    // Measured from now and not from the missed due time, so a late update does not cause a burst
    // of requests to catch up.
    nextQuickOpenAt = now + static_cast<int64_t>(step);
}

void TabInventory::update() {
    MainTabShop::update();
    updateQuickOpen();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// A new static field must be added here too, or its value would survive a reset. Start values have
// to match the definitions at the top, such as -1 for focusIDItem and 1 for numSell.
void TabInventory::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    LvUpgradeSS = {};
    priceItemSell = 0;
    maxPriceItemSell = 0;
    pricePotionSell = 0;
    cmdSellWhite = {};
    cmdSell_W_G = {};
    cmdSellMore = {};
    numPotionTemp = 0;
    numPotionInput = -1;
    focusIDItem = -1;
    numSell = 1;
    vecsell.removeAllElements();
    clock = &mSystem::currentTimeMillis;
    // The count, due time, page and tick of the bulk run are reset together, so no half-finished
    // run is left behind.
    nextQuickOpenAt = 0;
    quickOpenPage.reset();
    quickOpenTick = 0;
}

CORVESSA_STATIC_RESET(TabInventory);
