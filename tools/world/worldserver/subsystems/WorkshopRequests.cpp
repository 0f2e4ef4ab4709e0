// The smith's workshop: talking to the smith opens normal enhancement; the world answers the
// workshop's steps for the pieces the character carries and rolls each attempt with its seeded
// random source. A success raises the piece's level and sends the bag's pieces again.
#include <algorithm>
#include <string>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Store.h"
#include "worldserver/subsystems/Workshops.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Request types and the steps they are answered with.
constexpr int8_t TYPE_PRICE = 1;
constexpr int8_t TYPE_ATTEMPT = 2;
constexpr int8_t TYPE_PUT_ITEM = 4;
constexpr int8_t TYPE_LUCK = 5;
constexpr int8_t TYPE_INSURANCE = 6;
// Answers number their steps apart from the request types: 2 asks for an attempt in a request but
// reports success in an answer. Steps 5 and 6 are absent here because luck and insurance answers
// begin with their own request type.
constexpr int8_t STEP_ERROR = 0;
constexpr int8_t STEP_QUESTION = 1;
constexpr int8_t STEP_SUCCESS = 2;
constexpr int8_t STEP_FAILURE = 3;
constexpr int8_t STEP_ITEM = 4;
constexpr int8_t STEP_OPEN = 7;
// The price step gives no quote from this level on: a +15 piece is still quoted for +16, a +16
// piece gets an error.
constexpr int8_t kMaxLevel = 16;
// The gem stall's socket menu: each entry opens its socket bench, or the stall again.
constexpr int8_t MENU_SOCKET = 9, MENU_DRILL = 10, MENU_GEM_STALL = 11, MENU_COMBINE = 12, MENU_TAKE_OUT = 13;
// Bench numbers don't follow the menu's order: combine is 12 in the menu and bench 4, take-out is
// 13 and bench 3. Map them by name, not by subtraction.
constexpr int8_t BENCH_SOCKET = 1, BENCH_DRILL = 2, BENCH_TAKE_OUT = 3, BENCH_COMBINE = 4;

// Returns a pointer into the bag itself, so a write through it changes the character's own piece.
// Don't add or remove bag items while holding it. If two pieces share an id, the first in bag
// order is the one found; null means none.
BagItem* pieceOf(Character& c, int16_t id) {
    auto it = std::find_if(c.bag.begin(), c.bag.end(),
                           [&](const BagItem& b) { return b.category == CAT_ITEM && b.id == id; });
    return it == c.bag.end() ? nullptr : &*it;
}

// A stack left at count zero does not count as held.
bool holdsMaterial(const Character& c, int16_t id) {
    return std::any_of(c.bag.begin(), c.bag.end(), [&](const BagItem& b) {
        return b.category == CAT_POTION_MATERIAL && b.id == id && b.count > 0;
    });
}

Bytes step(int8_t s) {
    BodyWriter w;
    w.byte(s);
    return w.take();
}

Bytes text(int8_t s, const std::string& t) {
    BodyWriter w;
    w.byte(s).utf(t);
    return w.take();
}

// Depends on the current level: a +0 piece costs 150, a +3 piece 600.
int goldFor(const BagItem& p) { return 150 * (p.upgrade + 1); }
// In percent: harder with every level, never below one in ten.
int chanceFor(const BagItem& p) { return std::max(10, 70 - 10 * p.upgrade); }

void onUpgrade(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    const int8_t currency = r.byte();
    Character* c = w.playing(w.session(connection));
    // Checked after all three reads, so a body that is too short, too long, or sent with no
    // character in play is dropped without an answer.
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = "upgrade type=" + std::to_string(type) + " item=" + std::to_string(id);
    switch (type) {
        case TYPE_PUT_ITEM: {
            // Placing a piece stores nothing on the character. Later steps send the id again and
            // look the piece up afresh.
            if (!pieceOf(*c, id)) {
                w.note(what + " refused: not in the bag");
                add(out, connection, cmd::UPGRADE_ITEM,
                    text(STEP_ERROR, say(connection, Said{"Món này không có trong túi.", "That is not in your bag."})));
                return;
            }
            BodyWriter b;
            b.byte(STEP_ITEM).shortv(id);
            add(out, connection, cmd::UPGRADE_ITEM, b.take());
            w.note(what + " placed");
            return;
        }
        case TYPE_PRICE: {
            BagItem* p = pieceOf(*c, id);
            if (!p || p->upgrade >= kMaxLevel) {
                add(out, connection, cmd::UPGRADE_ITEM,
                    text(STEP_ERROR,
                         say(connection, Said{"Không thể rèn thêm món này.", "This cannot be forged any further."})));
                return;
            }
            BodyWriter b;
            const std::string next = std::to_string(p->upgrade + 1);
            b.byte(STEP_QUESTION)
                .utf(say(connection, Said{"Rèn " + p->name.vi + " lên +" + next + "?",
                                          "Forge " + p->name.in(Language::English) + " to +" + next + "?"}));
            // The quote uses the same goldFor as the attempt's charge, so the two agree while the
            // piece's level is unchanged.
            b.intv(goldFor(*p)).shortv(0).shortv(id);
            add(out, connection, cmd::UPGRADE_ITEM, b.take());
            w.note(what + " priced gold=" + std::to_string(goldFor(*p)));
            return;
        }
        case TYPE_ATTEMPT: {
            BagItem* p = pieceOf(*c, id);
            // For an attempt the third field is the payment kind, and only 1, gold, is taken.
            if (!p || currency != 1) {
                w.note(what + " refused: currency=" + std::to_string(currency));
                add(out, connection, cmd::UPGRADE_ITEM,
                    text(STEP_ERROR, say(connection, Said{"Lò rèn chỉ nhận vàng.", "The forge takes gold only."})));
                return;
            }
            // Tested before the subtraction so gold can't go below zero; holding exactly the price
            // is enough.
            if (goldFor(*p) > c->gold) {
                w.note(what + " refused: gold=" + std::to_string(c->gold));
                add(out, connection, cmd::UPGRADE_ITEM,
                    text(STEP_ERROR, say(connection, Said{"Không đủ vàng.", "Not enough gold."})));
                return;
            }
            // Paid before the roll, so a failed attempt costs the gold too. It must also come
            // before the level is raised, since goldFor reads the level.
            c->gold -= goldFor(*p);
            add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(*c));
            // At +0 the chance is 70, so rolls 0 to 69 succeed; at +6 it has fallen to 10 and
            // stays there.
            const bool success = w.roll(0, 99) < chanceFor(*p);
            const std::string vi = p->name.vi;
            const std::string en = p->name.in(Language::English);
            if (success) {
                // Raised before bagList is built, so the list sent next already carries the new
                // level.
                p->upgrade = static_cast<int8_t>(p->upgrade + 1);
                const std::string level = std::to_string(p->upgrade);
                add(out, connection, cmd::UPDATE_INVENTORY, bagList(c->bag, CAT_ITEM, languageOf(connection)));
                add(out, connection, cmd::UPGRADE_ITEM,
                    text(STEP_SUCCESS, say(connection, Said{vi + " sáng lên: +" + level, en + " glows: +" + level})));
            } else {
                // Failure leaves the level alone, so the pieces need no resending.
                add(out, connection, cmd::UPGRADE_ITEM,
                    text(STEP_FAILURE, say(connection, Said{"Lửa tắt giữa chừng, " + vi + " vẫn như cũ.",
                                                            "The fire died halfway; " + en + " is as it was."})));
            }
            w.note(what + (success ? " ok level=" : " failed level=") + std::to_string(p->upgrade));
            return;
        }
        // Here the third field is an on/off switch: on is confirmed only if it is nonzero and the
        // material is in the bag. No material is used up.
        case TYPE_LUCK:
        case TYPE_INSURANCE: {
            const bool on = currency != 0 && holdsMaterial(*c, id);
            BodyWriter b;
            b.byte(type).byte(on ? 1 : 0).shortv(id);
            add(out, connection, cmd::UPGRADE_ITEM, b.take());
            return;
        }
        case MENU_SOCKET:
        case MENU_DRILL:
        case MENU_COMBINE:
        case MENU_TAKE_OUT: {
            // Take-out is the fallback, which holds only while these four case labels share the
            // block; a fifth needs its own arm.
            const int8_t bench = type == MENU_SOCKET    ? BENCH_SOCKET
                                 : type == MENU_DRILL   ? BENCH_DRILL
                                 : type == MENU_COMBINE ? BENCH_COMBINE
                                                        : BENCH_TAKE_OUT;
            openSocketBench(w, *c, bench, connection, out);
            w.note(what + " socket bench=" + std::to_string(bench) + " opened");
            return;
        }
        case MENU_GEM_STALL: openGemStall(w, connection, out); return;
        // An unknown type is only noted; the client gets no reply.
        default: w.note(what + " not answered"); return;
    }
}

}  // namespace

// Gives code outside this unnamed namespace the one-byte body that opens the workshop.
Bytes workshopOpening() { return step(STEP_OPEN); }

void registerWorkshopRequests(RequestTable& t) { t.route(cmd::UPGRADE_ITEM, "upgradeItem", onUpgrade); }

WORLD_SUBSYSTEM(150, registerWorkshopRequests);

}  // namespace worldserver
