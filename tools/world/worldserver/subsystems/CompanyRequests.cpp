// Company: the scripted players say yes to a party and to a trade. In a party the player leads
// and the scripted player follows; in a trade the scripted player offers nothing, locks and
// confirms when the player does, and the player's offered goods leave the bag.
#include <algorithm>
#include <string>
#include <vector>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Company.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Steps in the game so far, and whether the scripted company has called on the player.
struct CompanyCall {
    // Counts only the steps in which callOnNewcomers finds the character playing with a free
    // screen, so time spent behind open windows does not add to it.
    int stepsInGame = 0;
    // Stays true once set, so a session gets the calls once, whichever maps the player walks to
    // afterwards.
    bool called = false;
};

constexpr int8_t BAG_DELETE = 2;
constexpr size_t kMaxLine = 120;
const Said kChanged{"Hàng đã đổi chủ.", "The goods changed hands."};
const Said kCalledOff{"Cuộc trao đổi đã bị hủy.", "The trade was called off."};
// Starts with a comma because it is joined on after the closing quote: a typed hello comes back as
// "hello", you say? Fair enough.
const Said kFairEnough{", bạn nói thế à? Được thôi.", ", you say? Fair enough."};
const Said kAtSea{"ngoài khơi", "at sea"};

// Searches only the map the player's own character is on, so a request that names a scripted
// player elsewhere finds nothing. The result points into that map's bot list: the handlers store
// the id in the session, not the pointer, and look it up again on the next request.
const Bot* botOnMap(WorldState& w, int connection, int16_t id) {
    Character* c = w.playing(w.session(connection));
    MapDef* m = w.mapOf(c);
    if (!m) return nullptr;
    for (const auto& b : m->bots) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

// In the lock and confirm answers side 0 is the player and side 1 the scripted partner.
Bytes trade(int8_t op, int8_t side) {
    BodyWriter w;
    w.byte(op).byte(side);
    return w.take();
}

Bytes tradeText(int8_t op, int8_t side, const std::string& text) {
    BodyWriter w;
    w.byte(op).byte(side).utf(text);
    return w.take();
}

// The member block of the party message.
void writeMember(BodyWriter& w, int16_t id, const std::string& name, int16_t map, bool leader) {
    w.shortv(id).utf(name).shortv(map).byte(leader ? 1 : 0).byte(0);
}

// Types 0 and 4 carry the id of a scripted player and form the party at once; types 2 and 3 end
// it. The session keeps only the partner's id, with -1 for no party.
void onParty(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    Session& s = w.session(connection);
    // An invitation of the player's, or the accept of a scripted player's: the same small party.
    if (type == 0 || type == 4) {
        // The id is read only for these two types, so the body has to be checked again after it.
        const int16_t id = r.shortv();
        const Bot* b = r.ok() ? botOnMap(w, connection, id) : nullptr;
        if (!b) {
            w.note("party: no scripted player " + std::to_string(id) + " here");
            return;
        }
        s.partyWith = b->id;
        BodyWriter list;
        // Op 5 is the whole member list and the next byte its length, which must match the number
        // of writeMember calls that follow.
        list.byte(5).byte(2);
        writeMember(list, c->id, c->name, c->mapId, true);
        // The player's map serves for both rows, since botOnMap has just found the scripted player
        // on it.
        writeMember(list, b->id, b->name, c->mapId, false);
        add(out, connection, cmd::PARTY, list.take());
        WorldState::tell(connection,
                         say(connection, type == 0 ? Said{b->name + " đã vào nhóm của bạn.", b->name + " joined your party."}
                                                   : Said{"Bạn đã vào nhóm cùng " + b->name + ".", "You joined " + b->name + "'s party."}),
                         out);
        w.note("party: " + b->name + " joined " + c->name);
        return;
    }
    // Leaving, a kick of the only other member and disbanding all end this small party.
    if ((type == 2 || type == 3) && s.partyWith >= 0) {
        s.partyWith = -1;
        BodyWriter empty;
        empty.byte(3);
        add(out, connection, cmd::PARTY, empty.take());
    }
}

// Finds the bag entry of an offer request; null when the bag has none.
BagItem* inBag(Character& c, int8_t category, int16_t id) {
    for (auto& it : c.bag) {
        if (it.category == category && it.id == id) return &it;
    }
    return nullptr;
}

// One request both adds and withdraws goods: offering the same category and id a second time takes
// the entry out again. The offer therefore holds an entry for a given category and id at most
// once. Money is kept apart in tradeCoin, and a new amount replaces the old one. The bag itself is
// not touched until complete.
void offer(WorldState& w, int connection, Character& c, Session& d, int16_t id, int8_t category, int32_t count,
           Replies& out) {
    if (category == CAT_MONEY) {
        // A negative amount counts as zero: -5 is stored and echoed as 0.
        d.tradeCoin = std::max(0, count);
        BodyWriter m;
        m.byte(1).byte(0).byte(CAT_MONEY).intv(d.tradeCoin);
        add(out, connection, cmd::TRADE, m.take());
        return;
    }
    auto offered = std::find_if(d.tradeOffer.begin(), d.tradeOffer.end(),
                                [&](const BagItem& o) { return o.category == category && o.id == id; });
    if (offered != d.tradeOffer.end()) {
        d.tradeOffer.erase(offered);
        BodyWriter del;
        // The byte after the category tells the client which change it is: 0 withdraws the entry
        // and is followed by the id alone, 1 sets it and is followed by the full item record.
        del.byte(1).byte(0).byte(category).byte(0).shortv(id);
        add(out, connection, cmd::TRADE, del.take());
        return;
    }
    const BagItem* held = inBag(c, category, id);
    // A CAT_ITEM entry is offered whole and its count is ignored; other categories need a count
    // above zero.
    if (!held || (category != CAT_ITEM && count <= 0)) {
        w.note("trade: " + c.name + " offered what the bag does not hold");
        return;
    }
    BagItem put = *held;
    // Offering 50 out of 20 held puts up 20. The smaller value cannot exceed the held count, so
    // the narrowing cast loses nothing.
    if (category != CAT_ITEM) put.count = static_cast<int16_t>(std::min<int32_t>(count, held->count));
    d.tradeOffer.push_back(put);
    BodyWriter set;
    set.byte(1).byte(0).byte(category).byte(1);
    writeItemRecord(set, put, languageOf(connection));
    add(out, connection, cmd::TRADE, set.take());
}

// The goods change hands: the offer leaves the bag and the client hears of each change.
void complete(WorldState& w, int connection, Character& c, Session& d, const std::string& partner, Replies& out) {
    std::vector<int8_t> relisted;
    for (const auto& o : d.tradeOffer) {
        BagItem* held = inBag(c, o.category, o.id);
        if (!held) continue;
        // With 10 held and 3 offered, 7 stay and the category is relisted; with 3 held and 3
        // offered the entry is deleted. If the bag has shrunk below the offer since, the result is
        // negative and the entry goes as well.
        held->count = static_cast<int16_t>(held->count - (o.category == CAT_ITEM ? held->count : o.count));
        if (held->count <= 0) {
            // The pointer's distance from the start of the bag gives the position to erase.
            // Erasing invalidates held, so nothing below may use it in this branch.
            c.bag.erase(c.bag.begin() + (held - c.bag.data()));
            BodyWriter del;
            del.byte(BAG_DELETE).byte(o.category).shortv(o.id);
            add(out, connection, cmd::UPDATE_INVENTORY, del.take());
        } else if (std::find(relisted.begin(), relisted.end(), o.category) == relisted.end()) {
            relisted.push_back(o.category);
        }
    }
    // Sent after the loop so that the list shows the final counts, and a category with several
    // reduced entries goes out once.
    for (int8_t cat : relisted) add(out, connection, cmd::UPDATE_INVENTORY, bagList(c.bag, cat, languageOf(connection)));
    w.note("trade: " + c.name + " gave " + std::to_string(d.tradeOffer.size()) + " goods to " + partner);
    add(out, connection, cmd::TRADE, tradeText(5, 0, say(connection, kChanged)));
}

// Action 6 opens a trade and must come first, as it sets the partner that the other actions depend
// on. Action 1 changes the offer, 2 is a chat line, 3 locks, 4 confirms and 5 calls off.
void onTrade(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    Session& d = w.session(connection);
    if (action == 6) {
        const int16_t id = r.shortv();
        // These two values are read only to step over them; a body too short to hold them is
        // refused by the check below.
        r.byte();
        r.intv();
        const Bot* b = r.ok() ? botOnMap(w, connection, id) : nullptr;
        if (!b) {
            w.note("trade: no scripted player " + std::to_string(id) + " here");
            return;
        }
        d.tradePartner = b->id;
        // A fresh trade starts with nothing offered, even if an earlier one was left open.
        d.tradeOffer.clear();
        d.tradeCoin = 0;
        add(out, connection, cmd::TRADE, tradeText(0, 0, b->name));
        return;
    }
    // The partner is looked up again on each request, so once the player is on another map these
    // actions are ignored.
    const Bot* partner = d.tradePartner >= 0 ? botOnMap(w, connection, d.tradePartner) : nullptr;
    if (!partner) return;
    switch (action) {
        case 1: {
            const int16_t id = r.shortv();
            const int8_t category = r.byte();
            const int32_t count = r.intv();
            if (r.ok()) offer(w, connection, *c, d, id, category, count, out);
            break;
        }
        case 2: {
            const std::string text = r.utf();
            if (!r.ok() || text.empty()) break;
            add(out, connection, cmd::TRADE, tradeText(2, 1, "\"" + capped(text, kMaxLine) + "\"" + say(connection, kFairEnough)));
            break;
        }
        case 3:
            add(out, connection, cmd::TRADE, trade(3, 0));
            add(out, connection, cmd::TRADE, trade(3, 1));
            break;
        case 4:
            add(out, connection, cmd::TRADE, trade(4, 0));
            add(out, connection, cmd::TRADE, trade(4, 1));
            // Must run before the offer is cleared, since it takes the goods from that list.
            complete(w, connection, *c, d, partner->name, out);
            d.tradePartner = -1;
            d.tradeOffer.clear();
            break;
        case 5:
            d.tradePartner = -1;
            d.tradeOffer.clear();
            // Op 5 carries the closing line here as well as at the end of complete; only the text
            // differs.
            add(out, connection, cmd::TRADE, tradeText(5, 0, say(connection, kCalledOff)));
            break;
        default: break;
    }
}

}  // namespace

Bytes partyOfOne(int16_t id, const std::string& name, int16_t map) {
    BodyWriter list;
    list.byte(5).byte(1);
    writeMember(list, id, name, map, true);
    return list.take();
}

// Once a newcomer has stood on the harbour for a few seconds, its scripted players call on it:
// one invites it to a party and to a trade, the other offers friendship and writes to it.
void callOnNewcomers(WorldState& w, MapDef& m, Replies& out) {
    constexpr int kAfterSteps = 30;
    // The two bots are taken by index below, so a map with fewer than two makes no calls.
    if (!w.part<CompanyState>().calls || m.bots.size() < 2) return;
    const Bot& host = m.bots[0];
    const Bot& friendly = m.bots[1];
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        Character* c = w.playing(s);
        // The calls wait for the world's windows of the arrival to be closed.
        CompanyCall& call = s.part<CompanyCall>();
        // The order matters: the counter is raised only when the earlier tests let it through. The
        // first 29 counted steps are skipped and the 30th makes the calls.
        if (!c || call.called || !WorldState::screenFree(s) || ++call.stepsInGame < kAfterSteps) continue;
        call.called = true;
        add(out, conn, cmd::PARTY, BodyWriter().byte(0).shortv(host.id).utf(host.name).take());
        if (!areFriends(w, c->id, friendly.id)) add(out, conn, cmd::FRIEND, BodyWriter().byte(0).shortv(friendly.id).utf(friendly.name).take());
        add(out, conn, cmd::TRADE, BodyWriter().byte(6).byte(1).shortv(host.id).utf(host.name).take());
        const Said line{"Chào " + c->name + ", mới tới Bến Sỏi hả? Cần gì cứ nhắn mình nhé!",
                        "Hi " + c->name + ", new to Pebble Wharf? Drop me a line if you need anything!"};
        add(out, conn, cmd::CHAT_TAB, BodyWriter().utf(friendly.name).utf(say(conn, line)).take());
        w.note("company called on " + std::to_string(c->id) + ": party, friend, trade, mail");
    }
}

namespace {

constexpr int8_t FRIEND_LIST = 2, FRIEND_ADD = 3;

// A friend's row: the scripted players are always in the game, on the map they walk.
void friendRow(BodyWriter& row, const WorldState& w, const Bot& b, int connection) {
    const MapDef* walks = w.mapOfBot(b.id);
    const std::string where = say(connection, walks ? walks->name : kAtSea);
    row.intv(b.id).utf(b.name).shortv(b.level).shortv(b.head).shortv(b.hair).shortv(-1).byte(1);
    row.utf(where).shortv(0);
}

}  // namespace

bool areFriends(WorldState& w, int16_t characterId, int16_t botId) {
    // Uses find rather than the index operator, so asking about a character without friends adds
    // no empty entry.
    const auto& friends = w.part<CompanyState>().friends;
    const auto it = friends.find(characterId);
    return it != friends.end() && std::find(it->second.begin(), it->second.end(), botId) != it->second.end();
}

// False means that the scripted player is not on the player's map or that no character is playing.
// An existing friendship gives true without sending a second row.
bool botAcceptsFriend(WorldState& w, int connection, int16_t botId, Replies& out) {
    const Bot* b = botOnMap(w, connection, botId);
    Character* c = w.playing(w.session(connection));
    if (!b || !c) return false;
    if (areFriends(w, c->id, b->id)) {
        w.note("friend: " + b->name + " is a friend already");
        return true;
    }
    w.part<CompanyState>().friends[c->id].push_back(b->id);
    BodyWriter row;
    row.byte(FRIEND_ADD);
    friendRow(row, w, *b, connection);
    add(out, connection, cmd::FRIEND, row.take());
    WorldState::tell(connection, say(connection, Said{b->name + " và bạn đã là bạn bè.", b->name + " and you are friends now."}), out);
    w.note("friend: " + b->name + " said yes");
    return true;
}

// The rows are gathered first because their number goes before them. An id without a scripted
// player is left out of both: three stored ids with one unknown give a count of 2. Without a
// playing character the list is empty.
Bytes friendList(WorldState& w, int connection) {
    std::vector<const Bot*> rows;
    if (const Character* c = w.playing(w.session(connection))) {
        for (int16_t id : w.part<CompanyState>().friends[c->id]) {
            if (const Bot* b = w.botById(id)) rows.push_back(b);
        }
    }
    BodyWriter list;
    list.byte(FRIEND_LIST).byte(static_cast<int>(rows.size()));
    for (const Bot* b : rows) friendRow(list, w, *b, connection);
    return list.take();
}

bool World::befriend(int16_t id, int16_t botId) {
    // The request handlers work on the WorldState they are given and take no lock, while this
    // method locks for itself. The mutex is not recursive, so it must not be called with m_
    // already held.
    std::lock_guard<std::mutex> g(m_);
    if (!w_.characterById(id) || !w_.botById(botId)) return false;
    auto& friends = w_.part<CompanyState>().friends[id];
    // Befriending twice leaves one entry and still returns true.
    if (std::find(friends.begin(), friends.end(), botId) == friends.end()) friends.push_back(botId);
    return true;
}

void registerCompanyRequests(RequestTable& t) {
    t.route(cmd::PARTY, "party", onParty);
    t.route(cmd::TRADE, "trade", onTrade);
    t.step("callOnNewcomers", callOnNewcomers);
}

void World::setCompanyCalls(bool on) {
    std::lock_guard<std::mutex> g(m_);
    w_.part<CompanyState>().calls = on;
}

WORLD_SUBSYSTEM(130, registerCompanyRequests);

}  // namespace worldserver
