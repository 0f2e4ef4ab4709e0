/*
 * Turns choices made on the chest page into requests. Commands carry a number, commandPointer
 * switches on it and acts on itemCur, and dialogs opened there come back as further numbers, such
 * as 2 to 3 or 11 to 12 or 5 and then 6. The commands are static and point at the page that made
 * them, so the newest page takes them over. The constructor makes just the upgrade command;
 * initCmd makes the others and then offers four of them to ItemMenu.
 */
#include "items/TabChest.h"

#include <utility>

#include "items/ItemMenu.h"
#include "items/ItemRequests.h"
#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "ui/CanvasScreens.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"
#include "world/MainObject.h"

std::shared_ptr<iCommand> TabChest::cmdUpgrade;
std::shared_ptr<iCommand> TabChest::cmdRemove;
std::shared_ptr<iCommand> TabChest::cmdGetItem;
std::shared_ptr<iCommand> TabChest::cmdGetPotion;
std::shared_ptr<iCommand> TabChest::cmdGetAllMaterial;
std::shared_ptr<iCommand> TabChest::cmdChucnang;
std::shared_ptr<iCommand> TabChest::cmdGetAllDiamond;

namespace {

constexpr int8_t kChestIcon = 7;

// Null commands are skipped, so a caller may pass one that initCmd has not made yet. If nothing is
// left, no menu opens. The shared menu object is made on first use.
void openMenu(std::initializer_list<std::shared_ptr<iCommand>> entries) {
    auto list = std::make_shared<MainTabShop::Commands>();
    for (const auto& c : entries) {
        if (c) list->addElement(c);
    }
    if (list->size() == 0) return;
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    CanvasScreens::menu->startAt(list, 2, T::menu);
}

}  // namespace

std::shared_ptr<MainTab::Items> TabChest::chestList() {
    // The aliasing form: a pointer to the static list that owns nothing.
    return std::shared_ptr<Items>(std::shared_ptr<Items>(), &Player::vecChest);
}

TabChest::TabChest(const std::string& name, std::shared_ptr<Items> items, int xbegin)
    : MainTabShop(name, std::move(items), Player::maxChest, xbegin) {
    indexIconTab = kChestIcon;
    cmdUpgrade = std::make_shared<iCommand>(T::morong, 8, -1, this);
}

// The offered commands have this page as listener, so the offer is taken back before the page
// goes.
TabChest::~TabChest() { offerAll(false); }

void TabChest::initCmd() {
    auto make = [this](const std::string& caption, int index) {
        return std::make_shared<iCommand>(caption, index, -1, this);
    };
    // Both "get" commands carry the same caption but act differently: 4 requests one piece at
    // once, 11 asks how many when the count is not 1.
    cmdRemove = make(T::del, 2);
    cmdGetItem = make(T::cmdget, 4);
    cmdGetPotion = make(T::cmdget, 11);
    cmdGetAllMaterial = make(T::laytatca, 7);
    cmdChucnang = make(T::cmdChucNang, 9);
    cmdGetAllDiamond = make(T::laytatcaDa, 13);
    cmdMenu = make(T::select, 10);
    // Must stay last: offerAll passes on the pointers as they are at that moment, so commands made
    // later would not be offered.
    offerAll(true);
}

void TabChest::offerAll(bool offer) {
    using M = ItemMenu;
    auto put = [offer](M::Cmd slot, const std::shared_ptr<iCommand>& c) { M::share(slot, c, offer); };
    put(M::CHEST_GET_ITEM, cmdGetItem);
    put(M::CHEST_GET_POTION, cmdGetPotion);
    put(M::CHEST_UPGRADE, cmdUpgrade);
    put(M::CHEST_CHUC_NANG, cmdChucnang);
}

// Also sets itemCur, which the actions in the returned menu then work on. An empty cell returns
// null and leaves itemCur as it was.
std::shared_ptr<MainTabShop::Commands> TabChest::getMenuActionItem() {
    const auto item = Player::vecChest.elementAt(IdSelect);
    if (!item) return nullptr;
    itemCur = item;
    return item->getActionChest();
}

std::shared_ptr<iCommand> TabChest::setCmdEndInfo() { return cmdUpgrade; }

void TabChest::commandPointer(int index, int subIndex) {
    using R = ItemRequests;
    const auto item = itemCur;
    switch (index) {
        case 2:
            if (!item) break;
            // Nothing is removed yet: the confirming command comes back as index 3, which sends
            // the request.
            CanvasScreens::Start_Normal_DiaLog(
                GameMidlet::format(T::HoiRemoveENG, {std::to_string(item->numPotion), item->name}),
                std::make_shared<iCommand>(T::remove, 3, 1, this), true);
            break;
        case 3:
            if (item) R::Chest(R::REMOVE_FROM_CHEST, item->ID, item->typeObject, 1);
            break;
        case 4:
            if (item) R::Chest(R::GET_CHEST_TO_INVEN, item->ID, item->typeObject, 1);
            break;
        case 5:
            // The choice dialog closes before the input dialog opens, so the close cannot hit the
            // new one. The page keeps the new dialog in input, where case 6 reads the typed text.
            CanvasScreens::end_Dialog();
            if (!item) break;
            if (item->numPotion == 1) {
                R::Chest(R::GET_CHEST_TO_INVEN, item->ID, item->typeObject, 1);
            } else {
                input = CanvasScreens::Start_Input_Dialog(
                    T::nhapsoluong, std::make_shared<iCommand>(T::cmdget, 6, 0, this), true, item->namepaint);
                CanvasScreens::subDialog = input;
            }
            break;
        case 6: {
            if (!item || !input || !input->tfInput) break;
            // The stack is looked up again by type and ID, as its count may have changed while the
            // player typed. If it held 20 at the start and holds 15 on confirming, typedAmount is
            // given 15.
            const auto held = MainItem::getItemVec(item->typeObject, item->ID, Player::vecChest);
            // The stack left the chest meanwhile: nothing to take, the dialog stays.
            if (!held) break;
            CanvasScreens::end_Dialog();
            R::Chest(R::GET_CHEST_TO_INVEN, item->ID, item->typeObject,
                     TabInventory::typedAmount(input->tfInput->text, held->numPotion));
            break;
        }
        case 7: Player::SetMaterialToInven(MainObject::CAT_POTION_MATERIAL); break;
        case 8: R::Chest(R::UPGRADE_CHEST, 0, 0, 0); break;
        case 9: openMenu({cmdUpgrade, cmdGetAllMaterial, cmdGetAllDiamond}); break;
        case 10:
            if (const auto actions = getMenuActionItem(); actions && actions->size() > 0) {
                if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
                CanvasScreens::menu->startAt(actions, 2, T::menu);
            }
            break;
        case 11:
            if (!item) break;
            // A single piece needs no question. Otherwise the player picks between the whole stack
            // (12) and a typed number (5).
            if (item->numPotion == 1) {
                R::Chest(R::GET_CHEST_TO_INVEN, item->ID, item->typeObject, 1);
            } else {
                CanvasScreens::CommandList choices;
                choices.addElement(std::make_shared<iCommand>(T::allMaterial, 12, 0, this));
                choices.addElement(std::make_shared<iCommand>(T::soluong, 5, 0, this));
                CanvasScreens::Start_Normal_DiaLog_New(T::muonlayrabaonhieu + item->namepaint, choices, true,
                                                       item->name);
            }
            break;
        case 12:
            // The whole stack means the count itemCur has when the answer arrives. The dialog
            // closes even when there is no item to ask for.
            if (subIndex == 0 && item) R::Chest(R::GET_CHEST_TO_INVEN, item->ID, item->typeObject, item->numPotion);
            CanvasScreens::end_Dialog();
            break;
        case 13: Player::SetDiamondToInven(); break;
        default: break;
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void TabChest::resetStatics() {
    cmdUpgrade = {};
    cmdRemove = {};
    cmdGetItem = {};
    cmdGetPotion = {};
    cmdGetAllMaterial = {};
    cmdChucnang = {};
    cmdGetAllDiamond = {};
}

CORVESSA_STATIC_RESET(TabChest);
