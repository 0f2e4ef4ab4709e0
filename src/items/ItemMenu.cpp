/*
 * Builds an item's context menu by running through one table of rows. A row names a screen, a set
 * of item kinds, a form and a command, and may add a condition and a last adjustment. Screens put
 * their live commands into the shared slots with offer or share, and of() picks from those slots
 * for each matching row. A menu is therefore a fresh list of shared command objects, and it
 * depends on which screens have offered commands at that moment. The split rows also read
 * splitRebuildKind, which has to be set before a split menu is asked for.
 */
#include "items/ItemMenu.h"

#include <algorithm>
#include <vector>

#include "base/mSystem.h"
#include "items/MainItem.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

// One slot per command id, each sharing ownership, so a command lives on here until it is
// withdrawn, replaced or reset. Slot NONE stays empty.
std::shared_ptr<iCommand> ItemMenu::offered[ItemMenu::CMD_COUNT];
// At -1 a potion's split menu is an empty list and a material has none, while equipment still gets
// its put-in command.
int ItemMenu::splitRebuildKind = -1;

namespace {

using M = ItemMenu;
using Cond = bool (*)(const MainItem&, int form);
using Adjust = void (*)(iCommand&, const MainItem&, int form);

// Matches every form. It lies far from the form numbers used in the rows, because 0 is a real form
// there.
constexpr int ANY = -1000;

// Kind masks of the rows.
constexpr int bit(M::Kind k) { return 1 << k; }
// Bits 0, 4, 5 and 6: 1 + 16 + 32 + 64 = 113.
constexpr int BASE_LIKE = bit(M::BASE) | bit(M::BOAT) | bit(M::FASHION) | bit(M::HAIR);
// Covers kinds 0 to 7; a ninth kind would need a wider mask.
constexpr int ALL = 0xFF;

// One row: on that screen, for those kinds and that form, the command joins the menu when the
// condition holds. A row with NONE only says that the kind has a menu there (maybe empty).
struct Row {
    M::Screen screen;
    int kinds;
    int form;
    M::Cmd cmd;
    // Null means the row applies without a further test.
    Cond when = nullptr;
    // Runs on the shared command just before it joins the list, so what it sets stays on that
    // command until it is set again.
    Adjust adjust = nullptr;
};

bool priced(const MainItem& i, int) { return i.price != 0 || i.priceRuby != 0; }
bool unpriced(const MainItem& i, int f) { return !priced(i, f); }
bool special(const MainItem& i, int) { return i.typeObject == 110; }
bool specialTakeOff(const MainItem& i, int) { return i.colorName == 1; }
bool specialPutOn(const MainItem& i, int) { return i.colorName != 1; }
// The bag rows of the base-like kinds also ask for typeObject 110, while the badge rows use the
// plain colorName test.
bool bagSpecialTakeOff(const MainItem& i, int f) { return special(i, f) && specialTakeOff(i, f); }
bool bagSpecialPutOn(const MainItem& i, int f) { return special(i, f) && specialPutOn(i, f); }
// Both ends belong to the range. The ids mean this for potions alone, and the rows that use the
// test are potion rows.
bool gem(const MainItem& i, int) { return i.ID >= 44 && i.ID <= 79; }
bool notGem(const MainItem& i, int f) { return !gem(i, f); }
bool quickOpen(const MainItem& i, int) { return i.isQuickOpen; }
// The literal text "null" counts as no use name, just like an empty one.
bool hasUse(const MainItem& i, int) { return !i.nameUse.empty() && i.nameUse != "null"; }
bool hotKeyKind(const MainItem& i, int) {
    const int k = i.Hp_Mp_Other;
    return k == 1 || k == 2 || k == 40 || k == 84 || k == 100;
}
bool socketGem(const MainItem& i, int) { return i.Hp_Mp_Other == 12; }
bool notSocketGem(const MainItem& i, int f) { return !socketGem(i, f); }
bool listed(const std::vector<int16_t>& ids, int16_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// Fixed ids are accepted along with those in the list, so an empty list still leaves 310 to 315
// and 339 for sale.
bool potionForSale(const MainItem& i, int) {
    return (i.ID >= 310 && i.ID <= 315) || i.ID == 339 || listed(MainItem::ID_POTION_CAN_SELL, i.ID);
}
bool materialForSale(const MainItem& i, int) {
    return i.ID == 4 || i.ID == 10 || listed(MainItem::ID_MATERIAL_CAN_SELL, i.ID);
}
bool crewFlag(const MainItem& i, int) { return i.isIconClan; }
bool plainPotion(const MainItem& i, int) { return !i.isIconClan; }
bool shipShop(const MainItem&, int f) { return f == 101; }
bool notShipShop(const MainItem&, int f) { return f != 101; }
bool crewFlagNotShip(const MainItem& i, int f) { return notShipShop(i, f) && crewFlag(i, f); }
bool plainNotShip(const MainItem& i, int f) { return notShipShop(i, f) && plainPotion(i, f); }
bool costumeShop(const MainItem&, int f) { return f == 114; }
bool costumePriced(const MainItem& i, int f) { return priced(i, f); }
// An unpriced costume outside form 114 gets either take-off or put-on, by whether colorName is 4.
// In form 114 it gets neither, and the NONE row leaves it an empty menu.
bool otherShopTakeOff(const MainItem& i, int f) { return !costumeShop(i, f) && unpriced(i, f) && i.colorName == 4; }
bool otherShopPutOn(const MainItem& i, int f) { return !costumeShop(i, f) && unpriced(i, f) && i.colorName != 4; }
bool workshopMaterial(const MainItem& i, int) {
    const int k = i.typeMaterial;
    return k == 2 || k == 4 || k == 3 || k == 7;
}
// Decides which potions the open split screen accepts: any for most of the listed kinds, two ids
// for kind 2, one id for kind 19 and none for a kind not listed.
bool splitTakes(const MainItem& i, int) {
    const int kind = ItemMenu::splitRebuildKind & 0xFF;
    // The unmasked value is tested, as -1 masked to a byte would read as kind 255.
    if (ItemMenu::splitRebuildKind < 0) return false;
    switch (kind) {
        // The split bench exists to split stacks, so every stack goes in there.
        case 0: return true;
        case 1:
        case 4:
        case 8:
        case 10:
        case 11:
        case 13:
        case 14:
        case 21: return true;
        case 2: return i.ID == 323 || i.ID == 339;
        case 19: return i.ID == 457;
        default: return false;
    }
}

// Materials go in for kind 0 alone; for the other kinds they get no split menu, not even an empty
// one.
bool splitsStacks(const MainItem&, int) { return ItemMenu::splitRebuildKind == 0; }

void captionQuickOpen(iCommand& c, const MainItem&, int) { c.caption = T::cmdQuickOpen; }
void captionUse(iCommand& c, const MainItem& i, int) { c.caption = i.nameUse; }
// Both SHOP_BUY_HAIR rows need this, since the shared command would otherwise keep the subIndex of
// the previous menu. Form 113 gives 3, form 103 gives 1.
void hairSubIndex(iCommand& c, const MainItem&, int f) { c.subIndex = f == 113 || f == 114 ? 3 : 1; }
void splitLog(iCommand&, const MainItem&, int) { mSystem::outz("Kich annnnn potion"); }

const std::vector<Row>& rows() {
    // Row order is menu order. A quick-open potion in bag form 0 with a use name and Hp_Mp_Other 1
    // gets quick open, use, hot key and remove, in that order, as far as these are offered.
    static const std::vector<Row> table = {
        // The bag, by bag kind.
        {M::BAG, BASE_LIKE, ANY, M::NONE, special},
        {M::BAG, BASE_LIKE, ANY, M::SPECIAL_DONOT_USE, bagSpecialTakeOff},
        {M::BAG, BASE_LIKE, ANY, M::SPECIAL_USE, bagSpecialPutOn},
        {M::BAG, bit(M::BADGE), ANY, M::NONE},
        {M::BAG, bit(M::BADGE), ANY, M::SPECIAL_DONOT_USE, specialTakeOff},
        {M::BAG, bit(M::BADGE), ANY, M::SPECIAL_USE, specialPutOn},
        {M::BAG, bit(M::EQUIP), ANY, M::NONE},
        {M::BAG, bit(M::EQUIP), 0, M::BAG_USE_ITEM},
        {M::BAG, bit(M::EQUIP), 0, M::BAG_REMOVE_ITEM},
        {M::BAG, bit(M::EQUIP), 1, M::BAG_SELL_ITEM},
        {M::BAG, bit(M::EQUIP), 1, M::BAG_SELL_ALL},
        {M::BAG, bit(M::EQUIP), 2, M::BAG_SET_CHEST_ITEM},
        {M::BAG, bit(M::EQUIP), 5, M::MARKET_SELL},
        {M::BAG, bit(M::POTION), 0, M::BAG_USE_FAST_POTION, quickOpen, captionQuickOpen},
        {M::BAG, bit(M::POTION), 0, M::BAG_USE_POTION, hasUse, captionUse},
        {M::BAG, bit(M::POTION), 0, M::BAG_SET_HOT_KEY, hotKeyKind},
        {M::BAG, bit(M::POTION), 0, M::BAG_MENU_MATERIAL, socketGem},
        {M::BAG, bit(M::POTION), 0, M::BAG_REMOVE_ITEM, notSocketGem},
        {M::BAG, bit(M::POTION), 1, M::BAG_MENU_SELL_SHOP},
        {M::BAG, bit(M::POTION), 2, M::BAG_SET_CHEST_POTION},
        {M::BAG, bit(M::POTION), 2, M::BAG_CHUC_NANG, gem},
        {M::BAG, bit(M::POTION), 4, M::CREW_USE_POTION},
        {M::BAG, bit(M::POTION), 5, M::MARKET_SELL, potionForSale},
        {M::BAG, bit(M::MATERIAL), 0, M::BAG_MENU_MATERIAL},
        {M::BAG, bit(M::MATERIAL), 1, M::BAG_SELL_ITEM},
        {M::BAG, bit(M::MATERIAL), 2, M::BAG_SET_CHEST_POTION},
        {M::BAG, bit(M::MATERIAL), 2, M::BAG_CHUC_NANG},
        {M::BAG, bit(M::MATERIAL), 5, M::MARKET_SELL, materialForSale},
        // The shop tab, by shop kind.
        {M::SHOP, bit(M::BASE) | bit(M::BADGE) | bit(M::MATERIAL), ANY, M::SHOP_BUY_POTION},
        {M::SHOP, bit(M::EQUIP), ANY, M::SHOP_BUY_ITEM},
        {M::SHOP, bit(M::BOAT), ANY, M::SHOP_BUY_ITEM, priced},
        {M::SHOP, bit(M::BOAT), ANY, M::SHOP_USE, unpriced},
        {M::SHOP, bit(M::FASHION), ANY, M::NONE},
        {M::SHOP, bit(M::FASHION), ANY, M::SHOP_BUY_HAIR, costumePriced, hairSubIndex},
        {M::SHOP, bit(M::FASHION), ANY, M::SHOP_DONOT_USE, otherShopTakeOff},
        {M::SHOP, bit(M::FASHION), ANY, M::SHOP_USE, otherShopPutOn},
        {M::SHOP, bit(M::HAIR), ANY, M::SHOP_BUY_HAIR, priced, hairSubIndex},
        {M::SHOP, bit(M::HAIR), ANY, M::SHOP_USE, unpriced},
        {M::SHOP, bit(M::POTION), ANY, M::SHOP_CHANGE_SHIP, shipShop},
        {M::SHOP, bit(M::POTION), ANY, M::SHOP_SHIP, shipShop},
        {M::SHOP, bit(M::POTION), ANY, M::SHOP_BUY_ICON_CLAN, crewFlagNotShip},
        {M::SHOP, bit(M::POTION), ANY, M::SHOP_BUY_POTION, plainNotShip},
        // The chest tab.
        {M::CHEST, bit(M::EQUIP), ANY, M::CHEST_GET_ITEM},
        {M::CHEST, bit(M::EQUIP), ANY, M::CHEST_UPGRADE},
        {M::CHEST, bit(M::POTION), ANY, M::CHEST_GET_POTION},
        {M::CHEST, bit(M::POTION), ANY, M::CHEST_CHUC_NANG, gem},
        {M::CHEST, bit(M::POTION), ANY, M::CHEST_UPGRADE, notGem},
        {M::CHEST, bit(M::MATERIAL), ANY, M::CHEST_GET_POTION},
        {M::CHEST, bit(M::MATERIAL), ANY, M::CHEST_CHUC_NANG},
        // The put-in commands of the workshop, split and trade screens.
        {M::UPGRADE, bit(M::EQUIP), ANY, M::NONE},
        {M::UPGRADE, bit(M::EQUIP), ANY, M::UPGRADE_BOVAO},
        {M::UPGRADE, bit(M::MATERIAL), ANY, M::NONE, workshopMaterial},
        {M::UPGRADE, bit(M::MATERIAL), ANY, M::UPGRADE_BOVAO, workshopMaterial},
        {M::SPLIT, bit(M::EQUIP) | bit(M::POTION), ANY, M::NONE},
        {M::SPLIT, bit(M::EQUIP), ANY, M::SPLIT_BOVAO},
        {M::SPLIT, bit(M::POTION), ANY, M::SPLIT_BOVAO, splitTakes, splitLog},
        {M::SPLIT, bit(M::MATERIAL), ANY, M::NONE, splitsStacks},
        {M::SPLIT, bit(M::MATERIAL), ANY, M::SPLIT_BOVAO, splitsStacks},
        {M::TRADE, ALL, ANY, M::NONE},
        {M::TRADE, ALL, ANY, M::TRADE_BOVAO},
    };
    return table;
}

}  // namespace

// A null command is ignored at once; offering it would otherwise empty a slot that another page
// had filled.
void ItemMenu::share(Cmd cmd, const std::shared_ptr<iCommand>& command, bool offer) {
    if (!command) return;
    if (offer) {
        ItemMenu::offer(cmd, command);
    } else if (ItemMenu::command(cmd) == command) {
        ItemMenu::offer(cmd, nullptr);
    }
}

void ItemMenu::offer(Cmd cmd, std::shared_ptr<iCommand> c) {
    // NONE and ids out of range are dropped, which keeps slot 0 empty and lets a NONE row add no
    // command.
    if (cmd > NONE && cmd < CMD_COUNT) offered[cmd] = std::move(c);
}

std::shared_ptr<iCommand> ItemMenu::command(Cmd cmd) { return cmd > NONE && cmd < CMD_COUNT ? offered[cmd] : nullptr; }

// Null and empty differ here: null means that no row matched, empty means that rows matched but
// none had a command on offer.
ItemMenu::CommandList ItemMenu::of(MainItem& item, Screen screen, int form) {
    // menuKind must return a Kind value, as it is used as a shift count.
    const int kind = bit(static_cast<Kind>(item.menuKind()));
    CommandList out;
    for (const Row& r : rows()) {
        if (r.screen != screen || !(r.kinds & kind) || (r.form != ANY && r.form != form)) continue;
        if (r.when && !r.when(item, form)) continue;
        // The list is made before the command is looked up, so a matching row counts even when its
        // slot is empty.
        if (!out) out = std::make_shared<mVector<std::shared_ptr<iCommand>>>();
        // A command of a screen that is not open is left out.
        const auto c = command(r.cmd);
        if (!c) continue;
        // The change reaches any earlier menu holding the same command, so captions are right for
        // the item asked about last.
        if (r.adjust) r.adjust(*c, item, form);
        out->addElement(c);
    }
    return out;
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void ItemMenu::resetStatics() {
    // Letting go of the commands here also frees those that no screen or menu still holds.
    for (auto& c : offered) c.reset();
    splitRebuildKind = -1;
}

CORVESSA_STATIC_RESET(ItemMenu);
