// The harbour's prize wheel: talking to the wheel keeper opens it, and a character's first
// opening puts a few wheel tickets (bag potion 232) in its bag. A spin costs a ticket a turn;
// each turn's prize is rolled with the world's seeded random source and logged.
#include <algorithm>
#include <set>
#include <string>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Wheel.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Characters the wheel keeper has handed their first tickets.
struct WheelWelcomed {
    std::set<int16_t> characters;
};

constexpr int16_t kTicket = 232;
constexpr int16_t kFirstTickets = 3;
// Buying tops the stack up one at a time, never past this.
constexpr int16_t kMaxTickets = 12;
constexpr int kTurnsOfMany = 9;

// Requests' actions and answers' ops.
constexpr int8_t ACTION_ONCE = 1;
constexpr int8_t ACTION_MANY = 2;
constexpr int8_t ACTION_PRIZES = 3;
constexpr int8_t ACTION_BUY = 4;
constexpr int8_t OP_OPEN = 0;
constexpr int8_t OP_PRIZES = 3;

// The prizes round the wheel; the icons are potion pictures of distinct colours.
struct Prize {
    Said name;
    int16_t icon;
    int32_t count;
    int8_t colour;
};
const Prize kPrizes[] = {
    {{"Rượu San Hô", "Coral Cordial"}, 0, 2, 0},        {{"Bình Nước Triều", "Tidewater Flask"}, 1, 3, 0},
    {{"Trà Lá Rong", "Kelpleaf Brew"}, 2, 1, 1},        {{"Đồng Vàng Chìm", "Sunken Doubloon"}, 3, 5, 3},
    {{"Lọ Kính Bão", "Stormglass Vial"}, 4, 1, 2},      {{"Dầu Cá Than", "Emberfish Oil"}, 5, 2, 1},
    {{"Tinh Chất Đầm Phá", "Lagoon Essence"}, 6, 1, 4}, {{"Mật Ốc Xà Cừ", "Conch Nectar"}, 7, 4, 0},
    {{"Cát Mỏ Neo", "Anchor Grit"}, 12, 6, 0},
};
constexpr int kPrizeCount = static_cast<int>(sizeof kPrizes / sizeof kPrizes[0]);

BagItem* ticketsOf(Character& c) {
    auto it = std::find_if(c.bag.begin(), c.bag.end(),
                           [](const BagItem& b) { return b.category == CAT_POTION && b.id == kTicket; });
    return it == c.bag.end() ? nullptr : &*it;
}

int16_t ticketCount(Character& c) {
    const BagItem* t = ticketsOf(c);
    return t ? t->count : 0;
}

// The stack holds count tickets afterwards (none: the stack goes); the bag's potions go out again.
void setTickets(Character& c, int16_t count, int connection, Replies& out) {
    BagItem* t = ticketsOf(c);
    if (count <= 0) {
        c.bag.erase(std::remove_if(c.bag.begin(), c.bag.end(),
                                   [](const BagItem& b) { return b.category == CAT_POTION && b.id == kTicket; }),
                    c.bag.end());
    } else if (t) {
        t->count = count;
    } else {
        c.bag.push_back({CAT_POTION, kTicket, count, {}, 0, 0});
    }
    add(out, connection, cmd::UPDATE_INVENTORY, bagList(c.bag, CAT_POTION, languageOf(connection)));
}

Bytes op(int8_t o) {
    BodyWriter b;
    b.byte(o);
    return b.take();
}

Bytes prizeList() {
    BodyWriter b;
    b.byte(OP_PRIZES).byte(kPrizeCount);
    for (const Prize& p : kPrizes) b.byte(CAT_POTION).shortv(p.icon);
    return b.take();
}

std::string nameOf(const Character& c) { return std::to_string(c.id); }

void spin(WorldState& w, int connection, Character& c, int8_t action, Replies& out) {
    const int turns = action == ACTION_MANY ? kTurnsOfMany : 1;
    const std::string who = "wheel spin of " + nameOf(c) + (turns == 1 ? " once" : " many");
    const int16_t held = ticketCount(c);
    if (held < turns) {
        w.note(who + " refused: tickets=" + std::to_string(held));
        w.refuse(connection,
                 say(connection, Said{"Không đủ vé vòng quay: cần " + std::to_string(turns) + " vé.",
                                      "Not enough wheel tickets: " + std::to_string(turns) + " needed."}),
                 out);
        return;
    }
    BodyWriter b;
    b.byte(action).byte(turns);
    std::string won;
    for (int i = 0; i < turns; ++i) {
        const Prize& p = kPrizes[w.roll(0, kPrizeCount - 1)];
        b.byte(CAT_POTION).utf(say(connection, p.name)).shortv(p.icon).intv(p.count).byte(p.colour);
        won += std::string(i ? ", " : "") + say(connection, p.name) + " x" + std::to_string(p.count) +
               " icon=" + std::to_string(p.icon);
    }
    const auto left = static_cast<int16_t>(held - turns);
    setTickets(c, left, connection, out);
    add(out, connection, cmd::QUAY_SO, b.take());
    w.note(who + " prize=" + won + " tickets=" + std::to_string(left));
}

void onWheel(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    switch (action) {
        case ACTION_PRIZES: add(out, connection, cmd::QUAY_SO, prizeList()); return;
        case ACTION_ONCE:
        case ACTION_MANY: spin(w, connection, *c, action, out); return;
        case ACTION_BUY: {
            const int16_t held = ticketCount(*c);
            const std::string who = "wheel ticket for " + nameOf(*c);
            if (held >= kMaxTickets) {
                w.note(who + " refused: tickets=" + std::to_string(held));
                w.refuse(connection, say(connection, Said{"Túi vé của bạn đã đầy.", "Your ticket pouch is full."}),
                         out);
                return;
            }
            setTickets(*c, static_cast<int16_t>(held + 1), connection, out);
            w.note(who + " bought tickets=" + std::to_string(held + 1));
            return;
        }
        default: w.note("wheel action=" + std::to_string(action) + " not answered"); return;
    }
}

}  // namespace

bool answerWheel(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out) {
    if (npcId != npc::kWheelKeeper) return false;
    const bool here =
        std::any_of(m.npcs.begin(), m.npcs.end(), [](const NpcDef& n) { return n.id == npc::kWheelKeeper; });
    Character* c = w.playing(w.session(connection));
    if (!here || !c) return false;
    add(out, connection, cmd::QUAY_SO, op(OP_OPEN));
    // The keeper's welcome: tickets the first time, once the bag is there to hold them.
    if (c->bagGiven && !ticketsOf(*c) && w.part<WheelWelcomed>().characters.insert(c->id).second) {
        setTickets(*c, kFirstTickets, connection, out);
    }
    w.note("wheel opened for " + nameOf(*c) + " tickets=" + std::to_string(ticketCount(*c)));
    return true;
}

void registerWheelRequests(RequestTable& t) { t.route(cmd::QUAY_SO, "wheel", onWheel); }

WORLD_SUBSYSTEM(170, registerWheelRequests);

}  // namespace worldserver
