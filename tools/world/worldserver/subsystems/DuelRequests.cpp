// Duels: the forest's scripted sailor challenges a newcomer to a friendly duel, which the
// inbox accepts; a scripted player challenged takes it up. Once on, both duellists are marked
// as two sides (the PK state), the HUD counts the duel's time down, the scripted duellist
// closes in and strikes, the player's skills aimed at it land on it, and the duel ends when a
// side is down to its last hit point or the time is up. Nobody falls in a duel: the loser
// keeps one hit point, and both are healed at the end. Every step is logged.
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

// The two sides' marks (team colours of the PK state: the player's side first), and none.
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

// Message 14: a player's PK state, as every client on the map reads it.
Bytes pkState(int16_t id, int8_t side) {
    return BodyWriter().shortv(id).byte(side).byte(-1).byte(0).shortv(0).byte(0).byte(0).take();
}

Bytes countdown(int seconds, const std::string& label) {
    return BodyWriter().byte(kMapCountdown).shortv(static_cast<int16_t>(seconds)).utf(label).take();
}

void startDuel(WorldState& w, int connection, Character& c, MapDef& m, const Bot& b, int8_t kind, Replies& out) {
    DuelFight f;
    f.bot = b.id;
    f.connection = connection;
    f.kind = kind;
    f.botMaxHp = f.botHp = botMaxHp(b);
    f.ticksLeft = kDuelSeconds * kTicksPerSecond;
    f.strikeIn = kStrikeTicks;
    book(w).fights[c.id] = f;
    w.toMap(m.id, cmd::PK, pkState(c.id, kPlayerSide), out);
    w.toMap(m.id, cmd::PK, pkState(b.id, kOpponentSide), out);
    const Said label = kind == 0 ? Said{"Giao hữu", "Friendly"} : Said{"Thách đấu", "Challenge"};
    add(out, connection, cmd::TIME_SHOW, countdown(kDuelSeconds, say(connection, label)));
    add(out, connection, cmd::PVP_TYPE, {kCallStart});
    w.note("duel of " + who(c) + " with " + std::to_string(b.id) + " fought for " + std::to_string(kDuelSeconds) + "s");
}

// The duel's end: the marks go, the clock stops, the banner and a line say who won, and both
// duellists are healed.
void endDuel(WorldState& w, Character& c, MapDef& m, Bot* b, const DuelFight& f, const char* how, Replies& out) {
    const int connection = f.connection;
    w.toMap(m.id, cmd::PK, pkState(c.id, kNoSide), out);
    if (b) w.toMap(m.id, cmd::PK, pkState(b->id, kNoSide), out);
    add(out, connection, cmd::TIME_SHOW, countdown(0, ""));
    const std::string name = b ? b->name : std::to_string(f.bot);
    const std::string result = how;
    if (result == "won" || result == "lost") {
        const bool won = result == "won";
        add(out, connection, cmd::PVP_TYPE, {won ? kCallWin : kCallLose});
        WorldState::tell(
            connection,
            say(connection, won ? Said{"Bạn đã thắng trận đấu với " + name + "!", "You won the duel with " + name + "!"}
                                : Said{name + " đã thắng trận đấu.", name + " won the duel."}),
            out);
    } else {
        WorldState::tell(connection,
                         say(connection, Said{"Hết giờ: trận đấu với " + name + " hòa.",
                                              "Time is up: the duel with " + name + " is a draw."}),
                         out);
    }
    // The fallen get up by their own choice, not by the duel's end.
    if (c.hp > 0) {
        c.hp = c.maxHp;
        w.toMap(m.id, cmd::UPDATE_MP_HP_NEW, msg::mpHp(c.id, kind::PLAYER, c.maxHp, c.hp, 0, c.maxMp, c.mp, 0), out);
    }
    if (b)
        w.toMap(m.id, cmd::UPDATE_MP_HP_NEW, msg::mpHp(b->id, kind::PLAYER, f.botMaxHp, f.botMaxHp, 0, 0, 0, 0), out);
    w.note("duel of " + who(c) + " with " + name + " over: " + result);
}

void onDuel(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    const int8_t kind = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = "duel of " + who(*c) + " with " + std::to_string(id);
    const Bot* b = w.botById(id);
    if (!b || (type != DUEL_CHALLENGE && type != DUEL_ACCEPT) || (kind != 0 && kind != 1)) {
        w.note(what + " refused: type=" + std::to_string(type) + " kind=" + std::to_string(kind));
        return;
    }
    if (type == DUEL_ACCEPT && !book(w).duelsOffered.count(c->id)) {
        w.note(what + " refused: no challenge");
        return;
    }
    MapDef* m = w.mapOf(c);
    Bot* here = m ? botOn(*m, id) : nullptr;
    if (!here || book(w).fights.count(c->id) || inDuel(w, id)) {
        w.note(what + " refused: " + (here ? "a duel is on" : "not on this map"));
        return;
    }
    const Said started =
        kind == 0 ? Said{"Trận giao hữu với " + b->name + " bắt đầu!", "The friendly duel with " + b->name + " is on!"}
                  : Said{"Trận thách đấu với " + b->name + " bắt đầu!", "The challenge with " + b->name + " is on!"};
    add(out, connection, cmd::NOTIFY_SERVER, msg::notify(0, say(connection, started), 6));
    w.note(what + (type == DUEL_ACCEPT ? " accepted kind=" : " taken up kind=") + std::to_string(kind));
    startDuel(w, connection, *c, *m, *here, kind, out);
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

// One step of each duel on the map: the scripted duellist closes in and strikes, the clock
// runs, and a duel whose player has left ends.
void stepDuels(WorldState& w, MapDef& m, Replies& out) {
    auto& fights = book(w).fights;
    std::vector<msg::Position> moves;
    for (auto it = fights.begin(); it != fights.end();) {
        DuelFight& f = it->second;
        Bot* b = botOn(m, f.bot);
        if (!b) {
            ++it;
            continue;
        }
        Character* c = w.characterById(it->first);
        const auto s = w.sessions.find(f.connection);
        const bool present =
            c && s != w.sessions.end() && s->second.inGame && s->second.character == c->id && c->mapId == m.id;
        const char* end = nullptr;
        if (!present) {
            end = "left";
        } else if (c->hp <= 0) {
            // Felled by something else while duelling: the duel is lost.
            end = "lost";
        } else if (--f.ticksLeft <= 0) {
            end = "time";
        } else {
            const int dx = c->x - b->x;
            const int dy = c->y - b->y;
            if (dx * dx + dy * dy > kReach * kReach) {
                b->x = static_cast<int16_t>(b->x + std::clamp(dx, -kStep, kStep));
                b->y = static_cast<int16_t>(b->y + std::clamp(dy, -kStep, kStep));
                if (w.ticks % 3 == 0) moves.push_back({kind::PLAYER, b->id, b->x, b->y});
            } else if (--f.strikeIn <= 0) {
                f.strikeIn = kStrikeTicks;
                const int damage = 2 + b->level / 4 + w.roll(0, 2);
                c->hp = std::max(1, c->hp - damage);
                c->hurtAt = w.ticks;
                w.toMap(m.id, cmd::PLAYER_FIRE,
                        msg::playerFire(b->id, kind::PLAYER, f.botHp, 0, skillbook::effectOf(b->clazz, 1, 1),
                                        {{c->id, kind::PLAYER, damage, c->hp}}),
                        out);
                if (c->hp == 1) end = "lost";
            }
        }
        if (!end) {
            ++it;
            continue;
        }
        if (c) {
            endDuel(w, *c, m, b, f, end, out);
        } else {
            w.toMap(m.id, cmd::PK, pkState(b->id, kNoSide), out);
            w.note("duel with " + std::to_string(b->id) + " over: left");
        }
        it = fights.erase(it);
    }
    if (!moves.empty()) w.toMap(m.id, cmd::OBJ_MOVE, msg::objMove(moves), out);
}

}  // namespace

bool inDuel(const WorldState& w, int16_t botId) {
    const DuelBook* d = w.findPart<DuelBook>();
    if (!d) return false;
    return std::any_of(d->fights.begin(), d->fights.end(), [&](const auto& f) { return f.second.bot == botId; });
}

void answerDuelFire(WorldState& w, int connection, MapDef& m, Character& c, int16_t skill,
                    const std::vector<int16_t>& ids, Replies& out) {
    auto& fights = book(w).fights;
    const auto it = fights.find(c.id);
    Bot* b = it == fights.end() ? nullptr : botOn(m, it->second.bot);
    if (!b || std::find(ids.begin(), ids.end(), b->id) == ids.end()) {
        w.note("fire of " + who(c) + " at players refused: no duel with them");
        return;
    }
    DuelFight& f = it->second;
    const int damage = 6 + c.level * 3 + w.roll(0, 5);
    f.botHp = std::max(1, f.botHp - damage);
    answerSkillUse(w, m, c, connection, skill, {{b->id, kind::PLAYER, damage, f.botHp}}, out);
    w.note("duel hit of " + who(c) + " on " + std::to_string(b->id) + " hp=" + std::to_string(f.botHp));
    if (f.botHp == 1) {
        const DuelFight done = f;
        fights.erase(it);
        endDuel(w, c, m, b, done, "won", out);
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
