// The harbour's auction house, opened from the game's menus: timed lots that take bids, a
// buy-out and, once a lot's time is up, its claim by the highest bidder. The scripted company
// bids now and then against the player. Every bid, buy-out and claim is logged.
#include <algorithm>
#include <string>

#include "worldserver/subsystems/Auction.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int8_t TYPE_LIST = 0, TYPE_BID = 1, TYPE_CLAIM = 2, TYPE_BUY_OUT = 3, TYPE_CLOSE = 4;
constexpr int8_t OP_LIST = 0, OP_BID = 1;
constexpr int kStepsPerSecond = 10;
// A bid raises the price by a tenth, at least this much.
constexpr int32_t kLeastRaise = 100;
// The company's bidder, one of the scripted harbour players.
constexpr int16_t kCompanyBidder = 901;

// The lots the house opens with: three under way, one whose time is up with the first
// character's bid on it, for it to claim.
std::vector<AuctionLot> firstLots(uint64_t now) {
    const auto in = [now](int seconds) { return now + static_cast<uint64_t>(seconds) * kStepsPerSecond; };
    return {
        {1, CAT_ITEM, 303, {"Đao Vỏ Sò", "Seashell Cutlass"}, 2, 1, 2, 1200, in(600), 5000, kCompanyBidder, false},
        {2, CAT_POTION, 1, {"Bình năng lượng", "Energy flask"}, 1, 10, 0, 300, in(1800), 0, -1, false},
        {3, CAT_ITEM_FASHION, 2, {"Mũ thuyền trưởng", "Captain's hat"}, 1, 1, 3, 4000, in(3600), 12000, -1, false},
        {4, CAT_POTION_MATERIAL, 2, {"Sợi Gai Dầu", "Hemp Twine"}, 3, 20, 0, 150, now, 0, 1, false},
    };
}

std::vector<AuctionLot>& lotsOf(WorldState& w) {
    AuctionHouse& house = w.part<AuctionHouse>();
    if (!house.opened) {
        house.lots = firstLots(w.ticks);
        house.opened = true;
    }
    return house.lots;
}

int32_t secondsLeft(const WorldState& w, const AuctionLot& l) {
    return w.ticks >= l.endsAt ? 0 : static_cast<int32_t>((l.endsAt - w.ticks + kStepsPerSecond - 1) / kStepsPerSecond);
}

Bytes lotList(WorldState& w, int connection, const Character& c) {
    std::vector<const AuctionLot*> open;
    for (const AuctionLot& l : lotsOf(w)) {
        if (!l.claimed) open.push_back(&l);
    }
    BodyWriter b;
    b.byte(OP_LIST).byte(static_cast<int>(open.size()));
    for (const AuctionLot* l : open) {
        b.byte(l->id)
            .intv(l->price)
            .intv(secondsLeft(w, *l))
            .intv(l->buyOut)
            .byte(l->category)
            .utf(say(connection, l->name));
        b.shortv(l->icon).shortv(l->count).byte(l->colour).byte(l->bidder == c.id ? 1 : 0);
    }
    return b.take();
}

Bytes lotBid(const WorldState& w, const AuctionLot& l) {
    BodyWriter b;
    b.byte(OP_BID).byte(l.id).shortv(l.bidder).intv(l.price).intv(secondsLeft(w, l));
    return b.take();
}

// One request about a lot: who asks, the lot and the line the world's log notes.
struct LotAsk {
    WorldState& w;
    int connection;
    Replies& out;
    Character& c;
    AuctionLot& lot;
    bool open;
    std::string what;
    void refuse(const std::string& why, const Said& said) const {
        w.note(what + " refused: " + why);
        w.refuse(connection, say(connection, said), out);
    }
};

void bidOn(const LotAsk& a) {
    AuctionLot& lot = a.lot;
    if (!a.open) return a.refuse("closed", {"Phiên đã kết thúc.", "The bidding is over."});
    if (lot.bidder == a.c.id)
        return a.refuse("highest already", {"Bạn đang trả giá cao nhất.", "Yours is the highest bid."});
    lot.price += std::max(kLeastRaise, lot.price / 10);
    lot.bidder = a.c.id;
    add(a.out, a.connection, cmd::DAU_GIA, lotBid(a.w, lot));
    a.w.note(a.what + " bid price=" + std::to_string(lot.price));
}

void buyOut(const LotAsk& a) {
    AuctionLot& lot = a.lot;
    if (!a.open || lot.buyOut <= 0)
        return a.refuse("no buy-out", {"Món này không bán đứt.", "This lot has no buy-out."});
    lot.price = lot.buyOut;
    lot.bidder = a.c.id;
    lot.endsAt = a.w.ticks;
    add(a.out, a.connection, cmd::DAU_GIA, lotBid(a.w, lot));
    a.w.note(a.what + " bought out price=" + std::to_string(lot.price));
}

// A lot won taken: potions and materials join the bag's stacks.
void claimLot(const LotAsk& a) {
    AuctionLot& lot = a.lot;
    Character& c = a.c;
    const int connection = a.connection;
    if (a.open || lot.bidder != c.id)
        return a.refuse("not won", {"Bạn chưa thắng món này.", "You have not won this lot."});
    lot.claimed = true;
    if (lot.category == CAT_POTION || lot.category == CAT_POTION_MATERIAL) {
        auto held = std::find_if(c.bag.begin(), c.bag.end(),
                                 [&](const BagItem& b) { return b.category == lot.category && b.id == lot.itemId; });
        if (held != c.bag.end())
            held->count = static_cast<int16_t>(held->count + lot.count);
        else
            c.bag.push_back({lot.category, lot.itemId, lot.count, {}, 0, 0});
        add(a.out, connection, cmd::UPDATE_INVENTORY, bagList(c.bag, lot.category, languageOf(connection)));
    }
    add(a.out, connection, cmd::DAU_GIA, lotList(a.w, connection, c));
    a.w.refuse(
        connection,
        say(connection, Said{"Đã nhận " + lot.name.vi + ".", "You took the " + lot.name.in(Language::English) + "."}),
        a.out);
    a.w.note(a.what + " claimed");
}

void onAuction(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const bool withLot = type == TYPE_BID || type == TYPE_CLAIM || type == TYPE_BUY_OUT;
    const int8_t id = withLot ? r.byte() : 0;
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string who = std::to_string(c->id);
    if (type == TYPE_LIST) {
        add(out, connection, cmd::DAU_GIA, lotList(w, connection, *c));
        return w.note("auction list for " + who);
    }
    if (type == TYPE_CLOSE) return w.note("auction closed by " + who);
    if (!withLot) return w.note("auction type=" + std::to_string(type) + " not answered");
    auto& lots = lotsOf(w);
    auto it = std::find_if(lots.begin(), lots.end(), [&](const AuctionLot& l) { return l.id == id && !l.claimed; });
    const std::string what = "auction lot " + std::to_string(id) + " of " + who;
    if (it == lots.end()) {
        w.note(what + " refused: no such lot");
        return w.refuse(connection, say(connection, Said{"Không có món đó.", "There is no such lot."}), out);
    }
    const LotAsk a{w, connection, out, *c, *it, secondsLeft(w, *it) > 0, what};
    if (type == TYPE_BID)
        bidOn(a);
    else if (type == TYPE_BUY_OUT)
        buyOut(a);
    else
        claimLot(a);
}

// Now and then the company outbids the player on a lot still open.
void companyBids(WorldState& w, MapDef& m, Replies& out) {
    AuctionHouse& house = w.part<AuctionHouse>();
    if (!house.opened || w.ticks % 600 != 0) return;
    for (AuctionLot& l : house.lots) {
        if (l.claimed || secondsLeft(w, l) <= 0 || l.bidder == kCompanyBidder || l.bidder < 0) continue;
        l.price += std::max(kLeastRaise, l.price / 10);
        l.bidder = kCompanyBidder;
        w.toMap(m.id, cmd::DAU_GIA, lotBid(w, l), out);
        w.note("auction lot " + std::to_string(l.id) + " outbid price=" + std::to_string(l.price));
        return;
    }
}

}  // namespace

void registerAuctionRequests(RequestTable& t) {
    t.route(cmd::DAU_GIA, "auction", onAuction);
    t.step("auctionCompany", companyBids);
}

WORLD_SUBSYSTEM(280, registerAuctionRequests);

}  // namespace worldserver
