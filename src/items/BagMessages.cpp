/*
 * Applies the server's changes to the bag, the chest and the clan store, and handles potion use
 * and opened gifts. The three stores share one routine, which reads an operation and a category,
 * edits the list in place and then refreshes and, if due, sorts it. Items are identified by
 * category and id together. When a potion stack leaves the bag, the hotkeys pointing at it are
 * emptied and the bag page picks its current cell again, so nothing on screen keeps a stack that
 * is gone.
 */
#include "items/BagMessages.h"

#include <string>
#include <utility>

#include "base/myReader.h"
#include "events/MsgShowGift.h"
#include "items/Item.h"
#include "items/ItemRecords.h"
#include "items/MainMaterial.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "net/Cmd_Message.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"
#include "platform/EngineLog.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/AvMain.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"
#include "workshop/AuctionScreen.h"
#include "world/Hotkey.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using Items = mVector<std::shared_ptr<MainItem>>;

// One record of category cat; null for a record read whole that makes no item, or for a
// category that carries no record.
std::shared_ptr<MainItem> readRecord(myReader& dis, int8_t cat) {
    // The number of bytes read depends on the category, so each one needs its own reader. The
    // default reads nothing and leaves the reader where it was.
    switch (cat) {
        case Item::CATEGORY: return ItemRecords::readUpdateItem(dis, false);
        case MainObject::CAT_POTION:
        case MainObject::CAT_POTION_CLAN: return ItemRecords::readUpdatePotion(dis, false, cat);
        case 5: return ItemRecords::readUpdateQuestPotion(dis);
        case 7: return ItemRecords::readUpdateMaterial(dis, false);
        default: return nullptr;
    }
}

// Tells the two meanings of a null from readRecord apart. It must list the same categories as the
// switch there, or a category would be skipped although its records are in the message.
bool carriesRecord(int8_t cat) {
    return cat == Item::CATEGORY || cat == MainObject::CAT_POTION || cat == MainObject::CAT_POTION_CLAN || cat == 5 ||
           cat == 7;
}

// Ids repeat between categories, so both must match. Gives -1 when the list has no such item.
int indexOf(const Items& vec, int8_t cat, int16_t id) {
    for (int i = 0; i < vec.size(); ++i) {
        const auto& it = vec.elementAt(i);
        if (it && it->typeObject == cat && it->ID == id) return i;
    }
    return -1;
}

// The null test matters: with no current screen and no character tabs yet, the two empty pointers
// would compare equal.
bool characterTabsCurrent() {
    const auto& cur = CanvasScreens::currentScreen;
    return cur && cur == CanvasScreens::tabAllScr;
}

// The bag page picks its current cell again after a stack left.
void bagChoosesAgain() {
    if (characterTabsCurrent() && CanvasScreens::tabInven) CanvasScreens::tabInven->getItemCurNew();
}

// Only ever lowers the flag. With 40 items and room for 40 it stays as it is; once the room grows
// to 50 or an item leaves, it is cleared.
void clearFullWhenRoom() {
    if (Player::vecInventory && Player::vecInventory->size() < Player::maxInventory) Player::isFullInven = false;
}

// Creates the list on first use, so callers can hold a reference without testing for null.
Items& bag() {
    if (!Player::vecInventory) Player::vecInventory = std::make_shared<Items>();
    return *Player::vecInventory;
}

// The layout depends on the target: the bag has six more fields between the gems and the last
// three amounts, and these must be read even when there is no player, to keep the reader in step.
// A clan target reads coin and gems but stores neither.
void money(myReader& dis, int8_t target) {
    const int64_t coin = dis.readLong();
    const int gem = dis.readInt();
    const auto& own = GameScreenState::player;
    if (target == BagMessages::TARGET_CHEST) {
        Player::Chestcoin = coin;
        Player::Chestgem = gem;
    } else if (target == BagMessages::TARGET_INVENTORY) {
        const int16_t ticket = dis.readShort();
        const int16_t maxTicket = dis.readShort();
        const int8_t pvp = dis.readByte();
        const int8_t maxPvp = dis.readByte();
        const int8_t key = dis.readByte();
        const int8_t maxKey = dis.readByte();
        ItemRecords::updateMoney(coin, gem, ticket);
        if (own) {
            own->coin = coin;
            own->gem = gem;
        }
        Player::ticket = ticket;
        Player::maxTicket = maxTicket;
        // Compared before the new values are stored, since afterwards there would be no difference
        // to see. A change of the ordinary ticket count alone starts no flash.
        const bool flash = pvp != Player::PvPticket || key != Player::keyBoss;
        Player::PvPticket = pvp;
        Player::maxPvPticket = maxPvp;
        Player::keyBoss = key;
        Player::maxKeyboss = maxKey;
        if (flash) {
            Interface_Game::tickeffShowMoney = 40;
            Interface_Game::typeShowMoney = 1;
        }
    }
    const int vnd = dis.readInt();
    const int bua = dis.readInt();
    const int diemNap = dis.readInt();
    // The remaining amounts belong to the player object, so without one there is nothing to
    // compare or store.
    if (!own) return;
    // The old amount is still in the player here, which lets the floating number show the change.
    // The effect is added only while the market is in front; the amount itself is stored below in
    // either case.
    if (vnd != own->vnd && CanvasScreens::tabMarketScr && CanvasScreens::currentScreen == CanvasScreens::tabMarketScr) {
        TabScreen::addEffectNumImage(ItemRecords::moneyChange(vnd, own->vnd), MainTab::xMoney - 20,
                                     MainTab::yMoney + 36, 10, AvMain::fraMoney, 7);
    }
    const auto& auction = AuctionScreen::instance;
    const bool onAuction = auction && CanvasScreens::currentScreen == auction;
    if (bua != own->bua && onAuction) {
        AuctionScreen::addEffectNumImage(ItemRecords::moneyChange(bua, own->bua), MainTab::xMoney - 10,
                                         MainTab::yMoney + 36, 10, AvMain::fraMoney, 8);
    }
    if (diemNap != own->diemNap && onAuction) {
        const std::string text = ItemRecords::moneyChange(diemNap, own->diemNap);
        platform::EngineLog::info("Add effect num diemNap " + text);
        TabScreen::addEffectNumImage(text, MainTab::xMoney - 20, MainTab::yMoney + 36, 10, AvMain::fraMoney, 9);
    }
    own->vnd = vnd;
    own->bua = bua;
    own->diemNap = diemNap;
}

// A clan target has no capacity field, so nothing is read for it.
void capacity(myReader& dis, int8_t target) {
    if (target == BagMessages::TARGET_CHEST) {
        Player::maxChest = dis.readShort();
        const auto& shop = CanvasScreens::tabShopScr;
        if (shop && CanvasScreens::currentScreen == shop) {
            for (const auto& page : shop->vecTabs) {
                // The grid is rebuilt, so that the new rows scroll into view.
                if (page && page->indexIconTab == 7) page->resize(Player::maxChest);
            }
        }
    } else if (target == BagMessages::TARGET_INVENTORY) {
        Player::maxInventory = dis.readShort();
        if (CanvasScreens::tabAllScr && CanvasScreens::tabAllScr->tabCurrent) {
            CanvasScreens::tabAllScr->tabCurrent->resize(Player::maxInventory);
        }
    }
}

}  // namespace

void BagMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, UPDATE_INVENTORY, BagMessages, update_Inventory);
    CORVESSA_ROUTE(d, CHEST, BagMessages, update_Chest);
    CORVESSA_ROUTE(d, USE_POTION, BagMessages, use_Potion);
    CORVESSA_ROUTE(d, SHOW_GIFT, BagMessages, Open_Box);
}

void BagMessages::update_Inventory(const std::shared_ptr<Message>& msg) {
    update_InVen_Or_Chest(*msg->dis, bag(), TARGET_INVENTORY);
}

void BagMessages::update_Chest(const std::shared_ptr<Message>& msg) {
    update_InVen_Or_Chest(*msg->dis, Player::vecChest, TARGET_CHEST);
}

// Takes the reader instead of the message, so reading goes on from wherever the caller has got to.
void BagMessages::update_Inven_Clan(myReader& dis) { update_InVen_Or_Chest(dis, Player::vecInvenClan, TARGET_CLAN); }

// The list is edited through the reference, so other holders of the same list object see the
// change. Leaving the switch by break leads to the shared refresh and sort; the return for an
// unusable added record skips both.
void BagMessages::update_InVen_Or_Chest(myReader& dis, Items& vec, int8_t target) {
    const int8_t op = dis.readByte();
    const int8_t cat = dis.readByte();
    switch (op) {
        case OP_LIST: {
            // Read whole before the list changes: a message cut inside a record changes nothing.
            const int n = dis.readByte();
            Items fresh;
            if (carriesRecord(cat)) {
                for (int i = 0; i < n; ++i) {
                    if (auto item = readRecord(dis, cat)) fresh.addElement(item);
                }
            }
            // Replaces one category and keeps the others in order, with the new records at the
            // end. A bag holding a 5, a 7 and a 5 that receives a single new 5 becomes the 7
            // followed by the new 5. An empty list therefore clears the category.
            Items kept;
            for (const auto& it : vec) {
                if (it && it->typeObject != cat) kept.addElement(it);
            }
            for (const auto& it : fresh) kept.addElement(it);
            vec = std::move(kept);
            break;
        }
        case OP_ADD: {
            if (carriesRecord(cat)) {
                auto item = readRecord(dis, cat);
                if (!item) return;
                // A known item is replaced in its own cell, so it does not move until the next
                // sort; an unknown one goes to the end.
                const int at = indexOf(vec, cat, item->ID);
                if (at >= 0) {
                    vec.setElementAt(item, at);
                } else {
                    vec.addElement(item);
                }
            }
            MainTabShop::isSortInven = true;
            break;
        }
        case OP_DELETE: {
            const int16_t id = dis.readShort();
            const int at = indexOf(vec, cat, id);
            if (at >= 0) {
                // A copy of the pointer, which keeps the item alive through the removal. The count
                // and the flag are set on the object itself, so whoever else still holds it can
                // tell that it has gone.
                const auto item = vec.elementAt(at);
                item->numPotion = 0;
                item->isRemove = true;
                vec.removeElementAt(at);
            }
            // Runs even if the list had no such item, so a hotkey left over from earlier is
            // emptied too. Removals from the chest or the clan store leave hotkeys alone.
            if (target == TARGET_INVENTORY && cat == MainObject::CAT_POTION) clearHotkeys(cat, id);
            bagChoosesAgain();
            break;
        }
        case OP_MONEY: money(dis, target); break;
        case OP_CAPACITY: capacity(dis, target); break;
        default: break;
    }
    TabScreen::isRefresh = true;
    // Comes after the switch so that it covers both an item that left and a capacity that grew.
    if (target == TARGET_INVENTORY) clearFullWhenRoom();
    const auto& cur = CanvasScreens::currentScreen;
    // The sort flag stays raised until a message arrives while one of these two screens is in
    // front. Sorting works on a copy; if it gives no list, the order stays and the flag is lowered
    // all the same.
    if (MainTabShop::isSortInven && cur && (cur == CanvasScreens::tabAllScr || cur == CanvasScreens::tabShopScr)) {
        auto copy = std::make_shared<Items>(vec);
        if (auto sorted = MainItem::SortVecItem(copy)) vec = *sorted;
        MainTabShop::isSortInven = false;
    }
}

void BagMessages::use_Potion(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    Items& items = bag();
    // An id the bag does not hold ends the handling before the count is read, with nothing
    // changed.
    const int at = indexOf(items, MainObject::CAT_POTION, id);
    if (at < 0) return;
    const auto item = items.elementAt(at);
    // The message carries the count that is left, not the amount used: a stack of 5 with a message
    // of 4 becomes 4, and a message of 0 goes on to the removal below.
    item->numPotion = dis.readShort();
    if (item->Hp_Mp_Other == Potion::POTION_HP || item->Hp_Mp_Other == Potion::POTION_MP) {
        if (GameScreenState::interfaceGame) GameScreenState::interfaceGame->addEffCurrent(item);
    }
    if (item->numPotion > 0) return;
    // Both automatic potions are chosen again from what the bag still holds.
    if (auto* own = dynamic_cast<Player*>(GameScreenState::player.get())) {
        own->hpPoi = nullptr;
        own->mpPoi = nullptr;
    }
    items.removeElementAt(at);
    // Must follow the removal, because it compares the new size of the bag with its capacity.
    clearFullWhenRoom();
    clearHotkeys(MainObject::CAT_POTION, id);
    bagChoosesAgain();
}

// Goes through every slot of every hotkey tab without stopping at a match, since the same item may
// sit in several. Only the item is released; the slot stays.
void BagMessages::clearHotkeys(int8_t cat, int16_t id) {
    for (auto& tab : Player::hotkeyPlayer) {
        for (auto& slot : tab) {
            if (slot && slot->itemcur && slot->itemcur->typeObject == cat && slot->itemcur->ID == id) {
                slot->itemcur.reset();
            }
        }
    }
}

void BagMessages::Open_Box(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    // Only this kind has a chest id in front of the title. Reading it for another kind would take
    // the first two bytes of the title; the others carry -1 instead.
    const int16_t chestId = kind == MsgShowGift::OPEN_BOX_VIP ? dis.readShort() : -1;
    const std::string title = dis.readUTF();
    const std::string text = dis.readUTF();
    const auto rewards = MsgShowGift::readRewards(dis);
    // These two kinds show no dialog: the rewards go into a box placed at the player's position,
    // so without a player nothing is shown. The kind also picks the box's number, 325 for 23 and
    // 326 for 24.
    if (kind == 23 || kind == 24) {
        const auto& own = GameScreenState::player;
        if (!own) return;
        auto box = std::make_shared<Item_Drop>(-1, MainObject::CAT_POTION, T::ruongqua, own->x, own->y,
                                               kind == 23 ? 325 : 326, 4);
        for (const auto& r : rewards) {
            // A reward without an item object cannot lie in the box and is left out.
            if (!r.item) continue;
            r.item->num = r.num;
            box->mItemDrop.push_back(r.item);
        }
        GameScreen::addPlayer(box);
        return;
    }
    auto dialog = std::make_shared<MsgShowGift>();
    // This kind needs the player it is shown on and goes into its own dialog slot, so it does not
    // replace the current dialog as the other kinds do.
    if (kind == MsgShowGift::GIFT_ON_HEAD) {
        if (!GameScreenState::player) return;
        dialog->setinfoShow_Gift_OnHead(kind, title, text, rewards, chestId, GameScreenState::player);
        CanvasScreens::showDialog = dialog;
    } else {
        dialog->setinfoShow_Gift(kind, title, text, rewards, chestId);
        CanvasScreens::currentDialog = dialog;
    }
}
