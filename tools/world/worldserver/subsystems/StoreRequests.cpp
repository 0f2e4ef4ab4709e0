// The storekeeper of the harbour and the stores her talk menu opens: equipment for gold, gems
// with the socket menu, the crew store beside the crew bag, the badge store and the crew's
// badge list, the storage chest (its own gold, moves both ways) and the player market (pages
// of offers from scripted sellers, the own slots, putting up from the bag, buying, taking
// back). The world logs each request it answers.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Crew.h"
#include "worldserver/subsystems/Store.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Each character's worn badge of the badge store (its icon id; none: -1); a character that
// never chose wears the first.
struct BadgesWorn {
    // The key is the character's id. A missing entry and a stored -1 mean different things: the
    // first reads as the icon of kBadges[0], the second matches no badge. Taking a badge off
    // therefore writes -1, since erasing the entry would put the first badge back on.
    std::map<int16_t, int16_t> byCharacter;
};

// Shop kinds: plain equipment, the crew store, the gem stall with the socket menu, the chest.
constexpr int8_t SHOP_EQUIPMENT = 1;
constexpr int8_t SHOP_CREW = 110;
constexpr int8_t SHOP_GEMS = 111;
constexpr int8_t SHOP_CHEST = 99;
constexpr int8_t GOLD = 0;
constexpr int16_t kMaxStack = 999;
// Counted in list entries, not units: a stack of 999 fills one cell, while each piece of equipment
// fills one of its own.
constexpr int16_t kChestCells = 30;
constexpr int8_t BADGES = -95;
constexpr int8_t BADGE_STORE_LIST = 1, BADGE_SELECT = 2;
// Bag and chest update ops.
constexpr int8_t OP_ADD = 1;
constexpr int8_t OP_DELETE = 2;
constexpr int8_t OP_MONEY = 3;
// Chest actions of the client.
constexpr int8_t TO_CHEST = 1;
constexpr int8_t TO_BAG = 2;

// The menu entries, in the order of the choice byte.
enum Choice : int8_t { EQUIPMENT, GEMS, STORAGE, MARKET_PLACE, CREW_STORE, BADGE_STORE, CREW_BADGES };
// The position of an entry here is the choice byte that answerStoreChoice switches on, so this
// list and Choice must change together. Choice 3, for example, is both MARKET_PLACE and the fourth
// text, the player market.
const std::vector<Said> kMenu = {
    {"Đồ trang bị", "Equipment"},         {"Đá quý và khảm đá", "Gems and sockets"}, {"Rương đồ", "Storage chest"},
    {"Chợ người chơi", "Player market"},  {"Cửa hàng băng", "Crew store"},           {"Kho huy hiệu", "Badge store"},
    {"Huy hiệu của băng", "Crew badges"},
};

// A piece of equipment on sale. The price stays with the shop: bagPiece copies the other fields
// into the bag's own record.
struct Piece {
    int16_t id;
    Said name;
    int8_t slot;
    int16_t icon;
    int32_t price;
};
const Piece kPieces[] = {
    {311, {"Kiếm Sóng Bạc", "Silverwave Sabre"}, 0, 0, 800},
    {312, {"Khiên Mai Rùa", "Turtleshell Buckler"}, 1, 1, 650},
    {313, {"Mũ Thuyền Trưởng", "Captain's Tricorn"}, 2, 2, 500},
};

// The crew store sells potions for the crew's hands.
constexpr int16_t kCrewWares[] = {3, 4};

// The icon, not the id, is what BadgesWorn stores and answerBadgeWear looks up, so no two badges
// may share one. The two numbers do not run together: badge 1 has icon 0, badge 2 has icon 2.
struct Badge {
    int16_t id;
    Said name;
    Said text;
    int16_t icon;
    int8_t attribute;
    int16_t value;
};
// The first row doubles as the default worn badge, so putting another row on top changes what
// characters without an entry wear.
const Badge kBadges[] = {
    {1, {"Huy Hiệu Mỏ Neo", "Anchor Badge"}, {"Giữ vững như neo.", "Steady as an anchor."}, 0, info::DEFENCE, 20},
    {2, {"Huy Hiệu Cờ Đen", "Black Flag Badge"}, {"Kẻ thù run sợ.", "Foes tremble."}, 2, info::ATTACK, 25},
    {3, {"Huy Hiệu Vương Miện", "Crown Badge"}, {"Dành cho thuyền trưởng.", "For captains."}, 3, info::CRITICAL, 30},
};

// The scripted sellers' offers of the market, by page: equipment on the weapons page (0), gems
// on the materials page (5), potions on the goods page (6).
struct Offer {
    // Must be unique in the table: offerOf returns the first match, and marketBought remembers a
    // sold lot by this number alone.
    int16_t marketId;
    int8_t page;
    int8_t category;
    int16_t itemId;
    int16_t count;
    // Gold for the whole lot, not for one unit: lot 503 gives 3 of item 30 for 800 in all.
    int32_t price;
};
const Offer kOffers[] = {
    {501, 0, CAT_ITEM, 311, 1, 700},           {502, 0, CAT_ITEM, 313, 1, 420},
    {503, 5, CAT_POTION_MATERIAL, 30, 3, 800}, {504, 5, CAT_POTION_MATERIAL, 32, 1, 400},
    {505, 6, CAT_POTION, 3, 5, 200},           {506, 6, CAT_POTION, 0, 10, 80},
};
constexpr int8_t kOwnPage = 3;
// Bought lots keep their offer's number while they lie in c.market beside the own sales. The
// offers must stay below this number, or two slots could carry the same id and emptySlot would
// take whichever comes first.
constexpr int16_t kFirstOwnSlot = 600;
constexpr int8_t kPages = 3;
constexpr int32_t kSaleSeconds = 6 * 3600;
// Market slot states.
constexpr int8_t SELLING = 1;
constexpr int8_t BOUGHT = 4;
// The market's sub-commands.
constexpr int8_t M_BUY = 0;
constexpr int8_t M_PAGE = 1;
constexpr int8_t M_OPEN = 2;
constexpr int8_t M_TAKE = 5;
constexpr int8_t M_CANCEL = 6;
constexpr int8_t M_PAGES = 8;
constexpr int8_t M_REFRESH = 9;
constexpr int8_t M_SELL_FROM_BAG = 10;
constexpr int8_t M_ROWS = 9;

const Said kNoGold{"Không đủ vàng.", "Not enough gold."};
const Said kBought{"Đã mua", "Bought"};
const Said kNoCrewGold{"Quỹ của băng không đủ vàng.", "The crew's funds are short of gold."};
const Said kNoGoldSale{"Chợ này chỉ bán hàng, không bán vàng.", "This market trades goods, not gold."};

// Null when no piece has the id; answerStoreBuy turns that into a "not sold" refusal.
const Piece* pieceOf(int16_t id) {
    for (const Piece& p : kPieces) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// The count is left at BagItem's own default, because equipment is handled by the piece: move
// takes 1 of it whatever count was asked.
BagItem bagPiece(const Piece& p) {
    BagItem b;
    b.category = CAT_ITEM;
    b.id = p.id;
    b.name = p.name;
    b.slot = p.slot;
    b.icon = p.icon;
    return b;
}

// One add-or-replace of the bag (-12) or the chest (-32).
Bytes added(const BagItem& it, Language l) {
    BodyWriter w;
    w.byte(OP_ADD).byte(it.category);
    writeItemRecord(w, it, l);
    return w.take();
}

// Names the entry by category and id together, since an id alone may occur in several categories.
Bytes deleted(int8_t category, int16_t id) {
    BodyWriter w;
    w.byte(OP_DELETE).byte(category).shortv(id);
    return w.take();
}

Bytes chestMoney(const Character& c) {
    BodyWriter w;
    w.byte(OP_MONEY).byte(0).longv(c.chestGold).intv(0).intv(0).intv(0).intv(0);
    return w.take();
}

// First match by category and id, or null. The pointer goes into the vector itself, so a push_back
// or erase on that list can leave it dangling; callers search again after a move.
BagItem* find(std::vector<BagItem>& in, int8_t category, int16_t id) {
    for (auto& it : in) {
        if (it.category == category && it.id == id) return &it;
    }
    return nullptr;
}

// Moves count of a stack, or the piece, from one list to the other; what moved.
BagItem move(std::vector<BagItem>& from, std::vector<BagItem>& to, BagItem& held, int32_t count) {
    // Copied before anything changes, because held is a reference into from and is no longer valid
    // once its entry is erased.
    BagItem moved = held;
    // A count outside the stack is pulled into range, not refused: from a stack of 12, asking 0
    // moves 1, asking 5 moves 5 and asking 5000 moves 12. The stack must hold at least 1 for the
    // range to make sense.
    moved.count = held.category == CAT_ITEM ? 1 : static_cast<int16_t>(std::clamp<int32_t>(count, 1, held.count));
    held.count = static_cast<int16_t>(held.count - moved.count);
    // The index comes from the address of held, so held must be an element of from and not a copy.
    if (held.count <= 0) from.erase(from.begin() + (&held - from.data()));
    // Equipment never joins another entry, even one with the same id; it goes to the end of the
    // list, where onChest picks it up with back().
    if (BagItem* there = moved.category == CAT_ITEM ? nullptr : find(to, moved.category, moved.id)) {
        there->count = static_cast<int16_t>(std::min<int>(kMaxStack, there->count + moved.count));
    } else {
        to.push_back(moved);
    }
    return moved;
}

// Common frame of the shop windows. The count n is written before the goods, so the callback must
// write exactly n records. It runs before this function returns, which is why the callers' lambdas
// may capture their locals by reference.
void sendShop(int connection, int8_t kind, const Said& title, int8_t category,
              const std::function<void(BodyWriter&)>& goods, int n, Replies& out) {
    BodyWriter b;
    b.byte(kind).utf(say(connection, title)).byte(category).shortv(n);
    goods(b);
    add(out, connection, cmd::SHOP_NPC, b.take());
}

void openEquipment(int connection, Replies& out) {
    const Language l = languageOf(connection);
    sendShop(
        connection, SHOP_EQUIPMENT, {"Đồ trang bị của bà Kho", "Storekeeper's Arms"}, CAT_ITEM,
        [&](BodyWriter& b) {
            // Equipment carries its currency and price in the list, unlike the potion shops, which
            // send an id and a 1 and take the price from potionPrice at the purchase.
            for (const Piece& p : kPieces) {
                writeEquipment(b, bagPiece(p), l);
                b.byte(GOLD).intv(p.price);
            }
        },
        static_cast<int>(std::size(kPieces)), out);
}

void openGems(int connection, Replies& out) {
    sendShop(
        connection, SHOP_GEMS, {"Quầy đá quý", "Gem Stall"}, CAT_POTION,
        [&](BodyWriter& b) {
            for (int16_t id : kGemPotions) b.shortv(id).shortv(1);
        },
        static_cast<int>(std::size(kGemPotions)), out);
}

void openCrewStore(int connection, Replies& out) {
    sendShop(
        connection, SHOP_CREW, {"Cửa hàng của băng", "Crew Store"}, CAT_POTION,
        [&](BodyWriter& b) {
            for (int16_t id : kCrewWares) b.shortv(id).shortv(1);
        },
        static_cast<int>(std::size(kCrewWares)), out);
}

// Opens the chest as a shop window without goods, then fills it with separate chest messages: one
// list per category, the gold, and the number of cells.
void openChest(WorldState& w, int connection, Character& c, Replies& out) {
    const Language l = languageOf(connection);
    if (c.chest.empty() && c.chestGold == 0) {
        // A first visit finds a little put by.
        c.chest.push_back({CAT_POTION_MATERIAL, 2, 4, {}, 0, 0});
        // Set before the messages below are built, so the same reply already shows the 4 units of
        // material 2 and the 300 gold.
        c.chestGold = 300;
    }
    sendShop(
        connection, SHOP_CHEST, {"Rương đồ", "Storage Chest"}, CAT_POTION, [](BodyWriter&) {}, 0, out);
    for (int8_t cat : {CAT_POTION, CAT_ITEM, CAT_POTION_MATERIAL})
        add(out, connection, cmd::CHEST, bagList(c.chest, cat, l));
    add(out, connection, cmd::CHEST, chestMoney(c));
    add(out, connection, cmd::CHEST, capacity(kChestCells));
    w.note("chest opened items=" + std::to_string(c.chest.size()));
}

// Shared by the badge store and the crew's badge list, so both end a badge's record in the same
// form.
void attributeList(BodyWriter& w, const Badge& b) { w.byte(1).byte(b.attribute).shortv(b.value); }

void openCrewBadges(WorldState& w, int connection, Replies& out) {
    const Language l = languageOf(connection);
    BodyWriter b;
    b.byte(0)
        .utf(say(connection, Said{"Huy hiệu của băng", "Crew badges"}))
        .shortv(static_cast<int>(std::size(kBadges)));
    for (const Badge& badge : kBadges) {
        b.shortv(badge.id).utf(badge.name.in(l)).utf(badge.text.in(l)).shortv(badge.icon);
        // The level shown is derived from the id, not stored: badge 1 reads level 2, badge 3 reads
        // level 6. Renumbering the badges changes these texts.
        b.utf(say(connection,
                  Said{"Băng cấp " + std::to_string(badge.id * 2), "Crew level " + std::to_string(badge.id * 2)}));
        attributeList(b, badge);
    }
    add(out, connection, BADGES, b.take());
    w.note("crew badges shown");
}

// The market rows of a page: the scripted sellers' offers not yet bought, or the own slots.
Bytes marketRows(const Character& c, int8_t page, Language l) {
    std::vector<MarketSlot> rows;
    if (page == kOwnPage) {
        rows = c.market;
    } else {
        for (const Offer& o : kOffers) {
            if (o.page != page || c.marketBought.count(o.marketId)) continue;
            BagItem it;
            it.category = o.category;
            it.id = o.itemId;
            it.count = o.count;
            // For equipment the piece from kPieces replaces the whole item, which brings the name,
            // slot and icon that the offer table lacks.
            if (const Piece* p = o.category == CAT_ITEM ? pieceOf(o.itemId) : nullptr) it = bagPiece(*p);
            rows.push_back({o.marketId, it, o.price, SELLING});
        }
    }
    BodyWriter w;
    w.byte(M_ROWS).byte(page).shortv(static_cast<int>(rows.size()));
    for (const MarketSlot& s : rows) {
        w.byte(s.item.category);
        if (s.item.category == CAT_ITEM) {
            BagItem named = s.item;
            // An equipment record has room for one id, and the client needs the market number
            // there to buy or take the lot. The change is made on a copy, so the slot keeps its
            // real item id. Stackable goods send both numbers instead.
            named.id = s.marketId;
            writeEquipment(w, named, l);
        } else {
            w.shortv(s.marketId).shortv(s.item.id).shortv(s.item.count);
        }
        // A lot on sale shows 6 * 3600 = 21600 seconds; a bought one waiting to be taken shows 0.
        w.intv(s.price).intv(s.state == SELLING ? kSaleSeconds : 0).byte(s.state);
    }
    return w.take();
}

const Offer* offerOf(int16_t marketId) {
    for (const Offer& o : kOffers) {
        if (o.marketId == marketId) return &o;
    }
    return nullptr;
}

// Puts an item into the bag and tells the client. Potions and materials join a stack of the same
// category and id, up to 999, while equipment gets its own entry.
void toBag(Character& c, const BagItem& it, int connection, Replies& out) {
    BagItem* held = it.category == CAT_ITEM ? nullptr : find(c.bag, it.category, it.id);
    if (held) {
        held->count = static_cast<int16_t>(std::min<int>(kMaxStack, held->count + it.count));
    } else {
        c.bag.push_back(it);
        held = &c.bag.back();
    }
    // Sends the entry as it now stands, not the amount added: 5 potions joined to 7 go out as 12,
    // and the client replaces its record.
    add(out, connection, cmd::UPDATE_INVENTORY, added(*held, languageOf(connection)));
}

// One request at the player market: who asks, the page it shows and the line the world's log
// notes.
struct MarketAsk {
    // The members are references to the caller's objects, so a MarketAsk must not outlive the
    // request it was built for.
    WorldState& w;
    int connection;
    Replies& out;
    Character& c;
    Language language;
    std::string what;
    void rows(int8_t page) const { add(out, connection, cmd::MARKET, marketRows(c, page, language)); }
};

// Pays for an offer and parks the lot in the character's own slots as BOUGHT. Nothing enters the
// bag until a later M_TAKE goes through emptySlot.
void buyOffer(const MarketAsk& a, int16_t id, int8_t page) {
    Character& c = a.c;
    const Offer* o = offerOf(id);
    // The character's own marketBought decides what is sold out, so a lot bought by one character
    // stays on offer to others.
    if (!o || c.marketBought.count(id)) return a.w.note(a.what + " refused: sold out");
    if (o->price > c.gold) {
        a.w.refuse(a.connection, say(a.connection, kNoGold), a.out);
        return a.w.note(a.what + " refused: not enough gold");
    }
    c.gold -= o->price;
    // Recorded before the rows are sent, so the page that comes back no longer lists this lot.
    c.marketBought.insert(id);
    BagItem it;
    it.category = o->category;
    it.id = o->itemId;
    it.count = o->count;
    if (const Piece* p = o->category == CAT_ITEM ? pieceOf(o->itemId) : nullptr) it = bagPiece(*p);
    // Keeps the offer's number as the slot id: lot 505 at 200 gold takes a purse of 500 to 300 and
    // is later taken back under 505.
    c.market.push_back({id, it, o->price, BOUGHT});
    add(a.out, a.connection, cmd::UPDATE_INVENTORY, moneyOf(c));
    a.rows(page);
    a.w.note(a.what + " bought gold=" + std::to_string(c.gold));
}

// An own slot emptied into the bag: a bought lot taken or a sale stopped.
void emptySlot(const MarketAsk& a, int16_t id, bool take) {
    Character& c = a.c;
    auto slot = std::find_if(c.market.begin(), c.market.end(), [&](const MarketSlot& s) { return s.marketId == id; });
    if (slot == c.market.end()) return a.w.note(a.what + " refused: no such slot");
    // Must come before the erase, since toBag reads the item through the slot's iterator.
    toBag(c, slot->item, a.connection, a.out);
    c.market.erase(slot);
    a.rows(kOwnPage);
    a.w.note(a.what + (take ? " taken to the bag" : " sale stopped"));
}

void sellFromBag(const MarketAsk& a, int16_t id, int8_t category, int16_t value) {
    Character& c = a.c;
    // Tested before the bag is searched, so id 0 of CAT_POTION ends here whatever the bag holds.
    if (id == 0 && category == CAT_POTION) {
        // The gold sale form: this market trades goods only.
        a.w.refuse(a.connection, say(a.connection, kNoGoldSale), a.out);
        return a.w.note(a.what + " refused: no gold sales");
    }
    BagItem* held = find(c.bag, category, id);
    if (!held || c.market.size() >= 10) return a.w.note(a.what + " refused: not in the bag");
    std::vector<BagItem> slot;
    // The scratch vector only gives move a destination; what counts is its return value, with the
    // count actually taken. Asking 50 from a stack of 8 puts up 8.
    const BagItem put = move(c.bag, slot, *held, value);
    // Own slots are numbered after the scripted sellers' offers, each anew.
    int16_t marketId = kFirstOwnSlot;
    // One above the highest id present, but never below 600. With slots 503 and 600 the new one is
    // 601; with 503 alone it is 600.
    for (const MarketSlot& slot : c.market)
        marketId = std::max<int16_t>(marketId, static_cast<int16_t>(slot.marketId + 1));
    // The seller sets no price: it is 100 gold per unit, so 8 units go up for 800, and a piece of
    // equipment for 100.
    c.market.push_back({marketId, put, 100 * std::max<int>(1, put.count), SELLING});
    // Searched again because move may have erased the entry held pointed to.
    BagItem* left = find(c.bag, category, id);
    add(a.out, a.connection, cmd::UPDATE_INVENTORY, left ? added(*left, a.language) : deleted(category, id));
    a.rows(kOwnPage);
    a.w.note(a.what + " put up count=" + std::to_string(put.count));
}

// All requests share one layout, so the five fields are read before the sub-command is looked at,
// even where it ignores some of them.
void onMarket(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t sub = r.byte();
    const int8_t page = r.byte();
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    const int16_t value = r.shortv();
    Character* c = w.playing(w.session(connection));
    // A body that does not read cleanly, or a connection with no character playing, gets neither a
    // reply nor a log line.
    if (!r.ok() || !c) return;
    const MarketAsk a{
        w,
        connection,
        out,
        *c,
        languageOf(connection),
        "market sub=" + std::to_string(sub) + " page=" + std::to_string(page) + " id=" + std::to_string(id)};
    switch (sub) {
        case M_REFRESH:
            a.rows(page);
            w.note(a.what + " rows");
            return;
        case M_PAGES:
            add(out, connection, cmd::MARKET, BodyWriter().byte(M_PAGES).byte(kPages).take());
            w.note(a.what + " pages=" + std::to_string(kPages));
            return;
        // Every page of offers is the first: the world's market is small.
        case M_PAGE:
            // A negative page falls back to page 0. M_REFRESH has no such step and uses the page
            // as sent.
            a.rows(page < 0 ? 0 : page);
            w.note(a.what + " rows");
            return;
        case M_BUY: return buyOffer(a, id, page);
        case M_TAKE:
        // Both empty the slot in the same way, without looking at its state; the flag changes just
        // the wording of the log.
        case M_CANCEL: return emptySlot(a, id, sub == M_TAKE);
        case M_SELL_FROM_BAG: return sellFromBag(a, id, category, value);
        default: w.note(a.what + " not answered"); return;
    }
}

// One handler serves both directions: the action picks which list is the source and which client
// command reports each side.
void onChest(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    const int32_t count = r.intv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    const Language l = languageOf(connection);
    const std::string what = "chest action=" + std::to_string(action) + " item=" + std::to_string(id) +
                             " category=" + std::to_string(category);
    if (action != TO_CHEST && action != TO_BAG) {
        w.note(what + " not answered");
        return;
    }
    // References, so the move changes the character's real lists.
    std::vector<BagItem>& from = action == TO_CHEST ? c->bag : c->chest;
    std::vector<BagItem>& to = action == TO_CHEST ? c->chest : c->bag;
    BagItem* held = find(from, category, id);
    if (!held) {
        w.note(what + " refused: not there");
        return;
    }
    // A full chest still accepts goods that join a stack already in it, since that takes no new
    // cell. The limit applies to the chest alone; moves to the bag are not checked here.
    if (action == TO_CHEST && to.size() >= static_cast<size_t>(kChestCells) && !find(to, category, id)) {
        w.note(what + " refused: the chest is full");
        return;
    }
    const BagItem moved = move(from, to, *held, count);
    const int8_t fromCommand = action == TO_CHEST ? cmd::UPDATE_INVENTORY : cmd::CHEST;
    const int8_t toCommand = action == TO_CHEST ? cmd::CHEST : cmd::UPDATE_INVENTORY;
    BagItem* left = find(from, category, id);
    // What remains of a stack is sent with its new count, and an emptied one as a deletion.
    // Equipment is reported deleted even if another piece with the same id is still there, because
    // one piece has left.
    add(out, connection, fromCommand, left && category != CAT_ITEM ? added(*left, l) : deleted(category, id));
    // move has just put the piece at the end of the list, while a search by id might find an older
    // twin. Stacks are found by id, as they may have joined an earlier entry.
    BagItem* there = category == CAT_ITEM ? &to.back() : find(to, category, id);
    add(out, connection, toCommand, added(*there, l));
    w.note(what + " moved count=" + std::to_string(moved.count));
}

}  // namespace

std::vector<Said> storeMenu(const WorldContent&) { return kMenu; }

bool answerStore(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out) {
    const auto npc = std::find_if(m.npcs.begin(), m.npcs.end(), [&](const NpcDef& n) { return n.id == npcId; });
    // The NPC must be the storekeeper and also stand on this map; otherwise false leaves the
    // request to the caller.
    if (npcId != npc::kStorekeeper || npc == m.npcs.end()) return false;
    add(out, connection, cmd::DYNAMIC_MENU, msg::npcMenu(*npc, static_cast<int8_t>(npcId), languageOf(connection)));
    w.note("store menu npc=" + std::to_string(npcId));
    return true;
}

bool answerStoreChoice(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t choice, Replies& out) {
    const bool here = std::any_of(m.npcs.begin(), m.npcs.end(), [&](const NpcDef& n) { return n.id == npcId; });
    Character* c = w.playing(w.session(connection));
    // Checked again on the choice, because it arrives as a separate request from the one that
    // opened the menu.
    if (npcId != npc::kStorekeeper || !here || !c) return false;
    switch (choice) {
        case EQUIPMENT: openEquipment(connection, out); break;
        case GEMS: openGems(connection, out); break;
        case STORAGE: openChest(w, connection, *c, out); break;
        case MARKET_PLACE: add(out, connection, cmd::MARKET, BodyWriter().byte(M_OPEN).take()); break;
        // The crew's stores show the crew's funds in their money box.
        case CREW_STORE: sendCrewFunds(w, connection, out), openCrewStore(connection, out); break;
        // The comma runs left to right, so the funds reach the client before the window that
        // displays them.
        case BADGE_STORE: sendCrewFunds(w, connection, out), openBadgeStore(w, connection, out); break;
        case CREW_BADGES: sendCrewFunds(w, connection, out), openCrewBadges(w, connection, out); break;
        // Returns true although nothing opens: the choice was hers to answer, and false would tell
        // the caller the NPC is someone else.
        default: w.note("store choice=" + std::to_string(choice) + " refused: no such entry"); return true;
    }
    w.note("store choice=" + std::to_string(choice) + " opened");
    return true;
}

void openBadgeStore(WorldState& w, int connection, Replies& out) {
    const Language l = languageOf(connection);
    const Character* c = w.playing(w.session(connection));
    // A character that never chose wears the first badge.
    const auto& badges = w.part<BadgesWorn>().byCharacter;
    // Without a playing character this is the end iterator, and the list falls back to the first
    // badge as worn.
    const auto worn = c ? badges.find(c->id) : badges.end();
    const int16_t wornIcon = worn != badges.end() ? worn->second : kBadges[0].icon;
    BodyWriter b;
    b.byte(BADGE_STORE_LIST).shortv(static_cast<int>(std::size(kBadges)));
    for (const Badge& badge : kBadges) {
        b.shortv(badge.id)
            .utf(badge.name.in(l))
            .utf(badge.text.in(l))
            .shortv(badge.icon)
            .byte(badge.icon == wornIcon ? 1 : 0);
        attributeList(b, badge);
    }
    add(out, connection, BADGES, b.take());
    w.note("badge store opened worn=" + std::to_string(wornIcon));
}

bool answerBadgeWear(WorldState& w, int connection, const Character& c, bool wear, int16_t icon, Replies& out) {
    const bool known =
        std::any_of(std::begin(kBadges), std::end(kBadges), [&](const Badge& b) { return b.icon == icon; });
    if (!known) return false;
    auto& badges = w.part<BadgesWorn>().byCharacter;
    const auto worn = badges.find(c.id);
    // The worn icon is worked out as openBadgeStore does it, default included. So a character
    // without an entry can take off badge icon 0 and gets -1 stored, while taking off a badge that
    // is not worn changes nothing.
    const int16_t now = worn != badges.end() ? worn->second : kBadges[0].icon;
    if (wear)
        badges[c.id] = icon;
    else if (now == icon)
        badges[c.id] = -1;
    // Comes after the map is updated, since the store reads the worn mark from there.
    openBadgeStore(w, connection, out);
    // A selection marks its badge worn, so only a badge put on is selected; the store sent
    // after a take-off already shows none worn.
    if (wear) add(out, connection, BADGES, BodyWriter().byte(BADGE_SELECT).shortv(icon).take());
    return true;
}

void openGemStall(WorldState& w, int connection, Replies& out) {
    openGems(connection, out);
    w.note("gem stall opened");
}

// Finds goods and price by shop, checks the amount, then the purse, and changes gold or bag only
// after all checks pass. A refusal still returns true, because the shop is one of hers.
bool answerStoreBuy(WorldState& w, int connection, Character& c, int8_t shop, int16_t id, int16_t amount,
                    Replies& out) {
    if (shop != SHOP_EQUIPMENT && shop != SHOP_GEMS && shop != SHOP_CREW) return false;
    const std::string what =
        "buy shop=" + std::to_string(shop) + " item=" + std::to_string(id) + " amount=" + std::to_string(amount);
    BagItem bought;
    // Stays -1 when the id is not sold in this shop, which the check below turns into a refusal.
    int32_t price = -1;
    std::string name;
    const Language l = languageOf(connection);
    if (shop == SHOP_EQUIPMENT) {
        if (const Piece* p = pieceOf(id)) {
            bought = bagPiece(*p);
            price = p->price;
            // The requested amount is ignored for equipment. The log text was built earlier and
            // still shows what was asked.
            amount = 1;
            name = p->name.in(l);
        }
    } else if (shop == SHOP_GEMS
                   ? isGemPotion(id)
                   : std::find(std::begin(kCrewWares), std::end(kCrewWares), id) != std::end(kCrewWares)) {
        // The amount is not yet checked here; the range test below runs before this item reaches
        // the bag.
        bought = {CAT_POTION, id, amount, {}, 0, 0};
        price = potionPrice(id);
        name = potionName(id, l);
    }
    if (price < 0 || amount < 1 || amount > kMaxStack) {
        w.note(what + " refused: not sold");
        return true;
    }
    // Widened before multiplying: at 999 units, a price of 2149634 would already exceed the 32-bit
    // range and could slip past the funds check.
    const int64_t cost = static_cast<int64_t>(price) * amount;
    // The crew store spends the crew's funds, which its money box shows.
    const bool crewPays = shop == SHOP_CREW;
    int32_t& crewGold = w.part<CrewState>().gold;
    if (cost > (crewPays ? crewGold : c.gold)) {
        w.refuse(connection, say(connection, crewPays ? kNoCrewGold : kNoGold), out);
        w.note(what + (crewPays ? " refused: crew funds short" : " refused: not enough gold"));
        return true;
    }
    if (crewPays) {
        // The cast loses nothing, since cost was just found to be no larger than crewGold, itself
        // 32 bits.
        crewGold -= static_cast<int32_t>(cost);
    } else {
        c.gold -= cost;
    }
    // The goods land in the buyer's own bag even when the crew has paid.
    toBag(c, bought, connection, out);
    if (crewPays) {
        sendCrewFunds(w, connection, out);
    } else {
        add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(c));
    }
    if (bought.category == CAT_ITEM) {
        add(out, connection, cmd::BUY_ITEM_SHOP, BodyWriter().shortv(id).byte(CAT_ITEM).take());
    } else {
        add(out, connection, cmd::BUY_POTION_OK, BodyWriter().utf(say(connection, kBought)).take());
    }
    tellBought(connection, amount, name, cost, out);
    w.note(what + " bagged " + (crewPays ? "crew gold=" + std::to_string(crewGold) : "gold=" + std::to_string(c.gold)));
    return true;
}

// Only the chest and the market have commands of their own here. The menu, badge and purchase
// functions are reached through the declarations in Store.h.
void registerStoreRequests(RequestTable& t) {
    t.route(cmd::CHEST, "chest", onChest);
    t.route(cmd::MARKET, "market", onMarket);
}

WORLD_SUBSYSTEM(180, registerStoreRequests);

}  // namespace worldserver
