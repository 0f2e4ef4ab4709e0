// Duels: the forest's scripted sailor challenges a newcomer to a friendly duel, which the
// inbox accepts; a scripted player challenged takes it up; a player challenged by another finds
// the challenge in the inbox and accepts it there. Once on, both duellists are marked as two
// sides (the PK state), the HUD counts the duel's time down, a scripted duellist closes in and
// strikes, the skills each duellist aims at the other land, and the duel ends when a side is
// down to its last hit point, the time is up or a duellist leaves. Nobody falls in a duel: the
// loser keeps one hit point, and both are healed at the end. Every step is logged.
#include "worldserver/subsystems/Duel.h"

#include <algorithm>
#include <string>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/subsystems/Company.h"

namespace worldserver {

namespace {

constexpr int8_t DUEL_CHALLENGE = 0, DUEL_ACCEPT = 1;
constexpr int16_t kForest = 2;
constexpr int kDuelAfterSteps = 40;

// The two sides' marks (team colours of the PK state: the side of the one who took the duel up
// first), and none.
constexpr int8_t kPlayerSide = 4, kOpponentSide = 5, kNoSide = -1;
// The HUD's map countdown (-73 kind 0) and its arena banner's end calls (message 36).
constexpr int8_t kMapCountdown = 0;
constexpr uint8_t kCallStart = 2, kCallWin = 3, kCallLose = 4;
constexpr int kDuelSeconds = 90;
constexpr int kTicksPerSecond = 10;
// The scripted duellist walks up to the player and strikes every two seconds, softly: a
// friendly duel lasts long enough for the newcomer to answer.
constexpr int kStrikeTicks = 20;
constexpr int kReach = 36;
constexpr int kStep = 8;

std::string who(const Character& c) { return std::to_string(c.id); }

DuelBook& book(WorldState& w) { return w.part<DuelBook>(); }

Bot* botOn(MapDef& m, int16_t id) {
    for (auto& b : m.bots) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

int32_t botMaxHp(const Bot& b) { return 100 + 20 * b.level; }

// The connection that plays the character in the game with its map up, -1 when none.
int connectionOf(const WorldState& w, int16_t character) {
    for (const auto& [connection, s] : w.sessions) {
        if (s.inGame && s.mapLoaded && s.character == character) return connection;
    }
    return -1;
}

// The duel the character or scripted player fights in, and whether as the one who took it up.
std::map<int16_t, DuelFight>::iterator fightOf(DuelBook& d, int16_t id, bool& first) {
    first = true;
    auto it = d.fights.find(id);
    if (it != d.fights.end()) return it;
    first = false;
    return std::find_if(d.fights.begin(), d.fights.end(), [&](const auto& f) { return f.second.opponent == id; });
}

bool busy(DuelBook& d, int16_t id) {
    bool first = false;
    return fightOf(d, id, first) != d.fights.end();
}

// Message 14: a player's PK state, as every client on the map reads it.
Bytes pkState(int16_t id, int8_t side) {
    return BodyWriter().shortv(id).byte(side).byte(-1).byte(0).shortv(0).byte(0).byte(0).take();
}

Bytes countdown(int seconds, const std::string& label) {
    return BodyWriter().byte(kMapCountdown).shortv(static_cast<int16_t>(seconds)).utf(label).take();
}

std::string opponentName(WorldState& w, const DuelFight& f) {
    if (f.scripted()) {
        const Bot* b = w.botById(f.opponent);
        return b ? b->name : std::to_string(f.opponent);
    }
    const Character* o = w.characterById(f.opponent);
    return o ? o->name : std::to_string(f.opponent);
}

// One duellist hears that the duel with the other is on: the notice, the HUD's clock and the
// banner's start call.
void tellStart(int connection, int8_t kind, const std::string& other, Replies& out) {
    const Said started =
        kind == 0 ? Said{"Trận giao hữu với " + other + " bắt đầu!", "The friendly duel with " + other + " is on!"}
                  : Said{"Trận thách đấu với " + other + " bắt đầu!", "The challenge with " + other + " is on!"};
    add(out, connection, cmd::NOTIFY_SERVER, msg::notify(0, say(connection, started), 6));
    const Said label = kind == 0 ? Said{"Giao hữu", "Friendly"} : Said{"Thách đấu", "Challenge"};
    add(out, connection, cmd::TIME_SHOW, countdown(kDuelSeconds, say(connection, label)));
    add(out, connection, cmd::PVP_TYPE, {kCallStart});
}

void startDuel(WorldState& w, Character& c, DuelFight f, Replies& out) {
    f.ticksLeft = kDuelSeconds * kTicksPerSecond;
    f.strikeIn = kStrikeTicks;
    book(w).fights[c.id] = f;
    w.toMap(f.mapId, cmd::PK, pkState(c.id, kPlayerSide), out);
    w.toMap(f.mapId, cmd::PK, pkState(f.opponent, kOpponentSide), out);
    tellStart(f.connection, f.kind, opponentName(w, f), out);
    if (!f.scripted()) tellStart(f.rivalConnection, f.kind, c.name, out);
    w.note("duel of " + who(c) + " with " + std::to_string(f.opponent) + " fought for " + std::to_string(kDuelSeconds) +
           "s");
}

// How a duel ended, for one side: "won", "lost", "time" (a draw), "left" (this side left) or
// "gone" (the other side left); the same end for the other side.
std::string otherView(const std::string& view) {
    if (view == "won") return "lost";
    if (view == "lost") return "won";
    if (view == "left") return "gone";
    if (view == "gone") return "left";
    return view;
}

// One duellist hears the end: the clock stops, the banner and a line say who won.
void tellEnd(int connection, const std::string& other, const std::string& view, Replies& out) {
    add(out, connection, cmd::TIME_SHOW, countdown(0, ""));
    Said line;
    if (view == "won" || view == "lost") {
        const bool won = view == "won";
        add(out, connection, cmd::PVP_TYPE, {won ? kCallWin : kCallLose});
        line = won ? Said{"Bạn đã thắng trận đấu với " + other + "!", "You won the duel with " + other + "!"}
                   : Said{other + " đã thắng trận đấu.", other + " won the duel."};
    } else if (view == "gone") {
        line = Said{other + " đã rời trận đấu.", other + " has left the duel."};
    } else if (view == "left") {
        line = Said{"Bạn đã rời trận đấu với " + other + ".", "You left the duel with " + other + "."};
    } else {
        line = Said{"Hết giờ: trận đấu với " + other + " hòa.", "Time is up: the duel with " + other + " is a draw."};
    }
    WorldState::tell(connection, say(connection, line), out);
}

// A duellist still standing gets its hit points back; the fallen get up by their own choice,
// not by the duel's end.
void heal(WorldState& w, int16_t mapId, Character* c, Replies& out) {
    if (!c || c->hp <= 0) return;
    c->hp = c->maxHp;
    w.toMap(mapId, cmd::UPDATE_MP_HP_NEW, msg::mpHp(c->id, kind::PLAYER, c->maxHp, c->hp, 0, c->maxMp, c->mp, 0), out);
}

// The duel's end, as the one who took it up saw it: the marks go, the clock stops, the banner
// and a line tell each duellist who won, and both are healed.
void endDuel(WorldState& w, Character* c, int16_t key, const DuelFight& f, const std::string& view, Replies& out) {
    w.toMap(f.mapId, cmd::PK, pkState(key, kNoSide), out);
    w.toMap(f.mapId, cmd::PK, pkState(f.opponent, kNoSide), out);
    const std::string name = opponentName(w, f);
    const std::string keyName = c ? c->name : std::to_string(key);
    tellEnd(f.connection, name, view, out);
    heal(w, f.mapId, c, out);
    if (f.scripted()) {
        if (w.botById(f.opponent))
            w.toMap(f.mapId, cmd::UPDATE_MP_HP_NEW,
                    msg::mpHp(f.opponent, kind::PLAYER, f.botMaxHp, f.botMaxHp, 0, 0, 0, 0), out);
    } else {
        tellEnd(f.rivalConnection, keyName, otherView(view), out);
        heal(w, f.mapId, w.characterById(f.opponent), out);
    }
    w.note("duel of " + std::to_string(key) + " with " + name + " over: " + view);
}

// A duel asked of a scripted player: the challenge is taken up at once, an accept needs the
// sailor's challenge first.
void duelScripted(WorldState& w, int connection, Character& c, int8_t type, const Bot& b, int8_t kind, Replies& out) {
    const std::string what = "duel of " + who(c) + " with " + std::to_string(b.id);
    if (type == DUEL_ACCEPT && !book(w).duelsOffered.count(c.id)) {
        w.note(what + " refused: no challenge");
        return;
    }
    MapDef* m = w.mapOf(&c);
    Bot* here = m ? botOn(*m, b.id) : nullptr;
    if (!here || busy(book(w), c.id) || inDuel(w, b.id)) {
        w.note(what + " refused: " + (here ? "a duel is on" : "not on this map"));
        return;
    }
    w.note(what + (type == DUEL_ACCEPT ? " accepted kind=" : " taken up kind=") + std::to_string(kind));
    DuelFight f;
    f.opponent = b.id;
    f.connection = connection;
    f.mapId = m->id;
    f.kind = kind;
    f.botMaxHp = f.botHp = botMaxHp(*here);
    startDuel(w, c, f, out);
}

// A duel between two characters on one map: a challenge waits in the other's inbox until the
// other accepts it, and the duel is fought with the challenge's kind.
void duelPlayer(WorldState& w, int connection, Character& c, int8_t type, int16_t id, int8_t kind, Replies& out) {
    const std::string what = "duel of " + who(c) + " with " + std::to_string(id);
    DuelBook& d = book(w);
    Character* o = id == c.id ? nullptr : w.characterById(id);
    const int rival = o ? connectionOf(w, o->id) : -1;
    if (!o || rival < 0 || o->mapId != c.mapId) {
        w.note(what + " refused: not on this map");
        return;
    }
    if (busy(d, c.id) || busy(d, o->id)) {
        w.note(what + " refused: a duel is on");
        return;
    }
    if (type == DUEL_CHALLENGE) {
        d.challenges[o->id][c.id] = kind;
        add(out, rival, cmd::FIGHT,
            BodyWriter().byte(DUEL_CHALLENGE).shortv(c.id).utf(c.name).shortv(0).byte(kind).take());
        WorldState::tell(connection,
                         say(connection, Said{"Đã gửi lời thách đấu tới " + o->name + ".",
                                              "Your challenge went to " + o->name + "."}),
                         out);
        w.note(what + " challenged kind=" + std::to_string(kind));
        return;
    }
    const auto mine = d.challenges.find(c.id);
    if (mine == d.challenges.end() || !mine->second.count(o->id)) {
        w.note(what + " refused: no challenge");
        return;
    }
    DuelFight f;
    f.opponent = o->id;
    f.connection = connection;
    f.rivalConnection = rival;
    f.mapId = c.mapId;
    f.kind = mine->second[o->id];
    mine->second.erase(o->id);
    if (mine->second.empty()) d.challenges.erase(mine);
    w.note(what + " accepted kind=" + std::to_string(f.kind));
    startDuel(w, c, f, out);
}

void onDuel(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    const int8_t kind = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    if ((type != DUEL_CHALLENGE && type != DUEL_ACCEPT) || (kind != 0 && kind != 1)) {
        w.note("duel of " + who(*c) + " with " + std::to_string(id) + " refused: type=" + std::to_string(type) +
               " kind=" + std::to_string(kind));
        return;
    }
    if (const Bot* b = w.botById(id)) {
        duelScripted(w, connection, *c, type, *b, kind, out);
    } else {
        duelPlayer(w, connection, *c, type, id, kind, out);
    }
}

void challengeNewcomers(WorldState& w, MapDef& m, Replies& out) {
    if (!w.part<CompanyState>().calls || m.id != kForest || m.bots.empty()) return;
    DuelBook& d = book(w);
    const Bot& b = m.bots.front();
    for (int conn : w.watchers(m.id)) {
        Character* c = w.playing(w.session(conn));
        if (!c || d.duelsOffered.count(c->id)) continue;
        if (++d.forestSteps[c->id] < kDuelAfterSteps || d.challengesHeld) continue;
        d.duelsOffered.insert(c->id);
        BodyWriter ch;
        ch.byte(DUEL_CHALLENGE).shortv(b.id).utf(b.name).shortv(0).byte(0);
        add(out, conn, cmd::FIGHT, ch.take());
        w.note("duel offered to " + who(*c) + " by " + std::to_string(b.id));
    }
}

// Whether the character still plays on that connection, on the duel's map.
bool present(WorldState& w, const Character* c, int connection, int16_t mapId) {
    const auto s = w.sessions.find(connection);
    return c && s != w.sessions.end() && s->second.inGame && s->second.character == c->id && c->mapId == mapId;
}

// A scripted duellist closes in and strikes; "lost" once the player is down to the last hit point.
const char* stepScripted(WorldState& w, DuelFight& f, Character& c, Bot& b, std::vector<msg::Position>& moves,
                         Replies& out) {
    const int dx = c.x - b.x;
    const int dy = c.y - b.y;
    if (dx * dx + dy * dy > kReach * kReach) {
        b.x = static_cast<int16_t>(b.x + std::clamp(dx, -kStep, kStep));
        b.y = static_cast<int16_t>(b.y + std::clamp(dy, -kStep, kStep));
        if (w.ticks % 3 == 0) moves.push_back({kind::PLAYER, b.id, b.x, b.y});
        return nullptr;
    }
    if (--f.strikeIn > 0) return nullptr;
    f.strikeIn = kStrikeTicks;
    const int damage = 2 + b.level / 4 + w.roll(0, 2);
    c.hp = std::max(1, c.hp - damage);
    c.hurtAt = w.ticks;
    w.toMap(f.mapId, cmd::PLAYER_FIRE,
            msg::playerFire(b.id, kind::PLAYER, f.botHp, 0, skillbook::effectOf(b.clazz, 1, 1),
                            {{c.id, kind::PLAYER, damage, c.hp}}),
            out);
    return c.hp == 1 ? "lost" : nullptr;
}

// One step of each duel on the map: a scripted duellist closes in and strikes, the clock runs,
// and a duel one of whose duellists has left or fallen to something else ends.
void stepDuels(WorldState& w, MapDef& m, Replies& out) {
    auto& fights = book(w).fights;
    std::vector<msg::Position> moves;
    for (auto it = fights.begin(); it != fights.end();) {
        DuelFight& f = it->second;
        if (f.mapId != m.id) {
            ++it;
            continue;
        }
        Character* c = w.characterById(it->first);
        Bot* b = f.scripted() ? botOn(m, f.opponent) : nullptr;
        Character* o = f.scripted() ? nullptr : w.characterById(f.opponent);
        const char* end = nullptr;
        if (!present(w, c, f.connection, m.id)) {
            end = "left";
        } else if (f.scripted() ? !b : !present(w, o, f.rivalConnection, m.id)) {
            end = "gone";
        } else if (c->hp <= 0) {
            // Felled by something else while duelling: the duel is lost.
            end = "lost";
        } else if (o && o->hp <= 0) {
            end = "won";
        } else if (--f.ticksLeft <= 0) {
            end = "time";
        } else if (b) {
            end = stepScripted(w, f, *c, *b, moves, out);
        }
        if (!end) {
            ++it;
            continue;
        }
        const DuelFight done = f;
        const int16_t key = it->first;
        it = fights.erase(it);
        endDuel(w, c, key, done, end, out);
    }
    if (!moves.empty()) w.toMap(m.id, cmd::OBJ_MOVE, msg::objMove(moves), out);
}

}  // namespace

bool inDuel(const WorldState& w, int16_t botId) {
    const DuelBook* d = w.findPart<DuelBook>();
    if (!d) return false;
    return std::any_of(d->fights.begin(), d->fights.end(),
                       [&](const auto& f) { return f.second.scripted() && f.second.opponent == botId; });
}

int8_t duelSide(const WorldState& w, int16_t id) {
    const DuelBook* d = w.findPart<DuelBook>();
    if (!d) return kNoSide;
    if (d->fights.count(id)) return kPlayerSide;
    const bool opponent =
        std::any_of(d->fights.begin(), d->fights.end(), [&](const auto& f) { return f.second.opponent == id; });
    return opponent ? kOpponentSide : kNoSide;
}

void answerDuelFire(WorldState& w, int connection, MapDef& m, Character& c, int16_t skill,
                    const std::vector<int16_t>& ids, Replies& out) {
    auto& fights = book(w).fights;
    bool first = false;
    const auto it = fightOf(book(w), c.id, first);
    const int16_t target = it == fights.end() ? -1 : first ? it->second.opponent : it->first;
    if (target < 0 || it->second.mapId != m.id || std::find(ids.begin(), ids.end(), target) == ids.end()) {
        w.note("fire of " + who(c) + " at players refused: no duel with them");
        return;
    }
    DuelFight& f = it->second;
    Character* o = f.scripted() ? nullptr : w.characterById(target);
    if (!f.scripted() && (!o || o->mapId != m.id)) return;
    int32_t& hp = o ? o->hp : f.botHp;
    const int damage = 6 + c.level * 3 + w.roll(0, 5);
    hp = std::max(1, hp - damage);
    if (o) o->hurtAt = w.ticks;
    answerSkillUse(w, m, c, connection, skill, {{target, kind::PLAYER, damage, hp}}, out);
    w.note("duel hit of " + who(c) + " on " + std::to_string(target) + " hp=" + std::to_string(hp));
    if (hp == 1) {
        const DuelFight done = f;
        const int16_t key = it->first;
        fights.erase(it);
        endDuel(w, w.characterById(key), key, done, first ? "won" : "lost", out);
    }
}

void registerDuelRequests(RequestTable& t) {
    t.route(cmd::FIGHT, "duel", onDuel);
    t.step("duelChallenge", challengeNewcomers);
    t.step("duelFight", stepDuels);
}

void World::holdChallenges(bool on) {
    std::lock_guard<std::mutex> g(m_);
    DuelBook& d = w_.part<DuelBook>();
    d.challengesHeld = on;
    if (!on) {
        for (auto& [character, steps] : d.forestSteps) steps = kDuelAfterSteps;
    }
}

WORLD_SUBSYSTEM(285, registerDuelRequests);

}  // namespace worldserver
