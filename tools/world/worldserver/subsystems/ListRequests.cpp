// The harbour standing and the arena queue: a player who arrives is shown a paged ranking of
// sailors; paging it answers with the page asked for and opens the arena queue, where a
// scripted opponent is found at once and confirms after the player. Then the match: both go
// to the arena, the HUD's banner calls ready, three seconds and start, the fight runs against
// the clock until one side falls or the time is up, the banner calls the winner, and the
// player is brought back where he stood.
#include <algorithm>
#include <string>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/World.h"
#include "worldserver/subsystems/Boards.h"
#include "worldserver/subsystems/Herald.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// The ranking kind of players by level, its title and its size.
constexpr int8_t kLevelRanking = 4;
const Said kTitle{"Bảng xếp hạng bến cảng", "Harbour Standing"};
constexpr int kRowsPerPage = 10;
constexpr int kPages = 3;
constexpr const char* kOpponent = "Gull Varrow";
constexpr int8_t kOpponentClass = 2;

namespace op {
constexpr int8_t OPEN = 2;
constexpr int8_t PAGE = 3;
}  // namespace op
namespace arena {
constexpr int8_t OPEN = 0;
constexpr int8_t FIND = 1;
constexpr int8_t FOUND = 3;
constexpr int8_t READY = 4;
// The banner's calls (message 36).
constexpr int8_t CALL_READY = 0;
constexpr int8_t CALL_THREE_SECONDS = 1;
constexpr int8_t CALL_START = 2;
constexpr int8_t CALL_WIN = 3;
constexpr int8_t CALL_LOSE = 4;
// The match's phases, and how long each lasts in world ticks (ten a second): the call to be
// ready holds two seconds, the three seconds three, the fight ninety, the result three.
enum Phase { LOADING, CALLED, COUNTING, FIGHTING, OVER };
constexpr int kCalledTicks = 20;
constexpr int kCountTicks = 30;
constexpr int16_t kFightSeconds = 90;
constexpr int kTicksPerSecond = 10;
constexpr int kOverTicks = 30;
// The HUD's score table: seconds, then the two sides' wins.
constexpr int8_t kScoreTable = 4;
}  // namespace arena

// The arena match the connection's character plays: its phase (-1 none), the ticks left of it,
// and where the character stood before, to be brought back there.
struct ArenaMatch {
    int phase = -1;
    int ticks = 0;
    int16_t backMap = 0;
    int16_t backX = 0;
    int16_t backY = 0;
};
// The harbour standing went to the connection's character.
struct BoardShown {
    bool done = false;
};

const char* const kSailors[] = {"Oren Staves", "Lida Crane", "Bram Tollet", "Wynn Harl", "Esk Maro"};

Bytes ranking(int8_t page, int connection) {
    BodyWriter w;
    w.byte(kLevelRanking).utf(say(connection, kTitle)).byte(page).byte(kRowsPerPage);
    for (int i = 0; i < kRowsPerPage; ++i) {
        const int rank = page * kRowsPerPage + i;
        const std::string name = std::string(kSailors[rank % 5]) + " " + std::to_string(rank + 1);
        w.intv(5000 + rank).utf(name).shortv(static_cast<int16_t>(60 - rank)).shortv(0).shortv(0).shortv(-1);
        w.byte(rank % 3 == 0 ? 1 : 0)
            .utf(say(connection, Said{"Cấp " + std::to_string(60 - rank), "Level " + std::to_string(60 - rank)}))
            .shortv(static_cast<int16_t>(rank));
    }
    return w.take();
}

Bytes arenaBody(int8_t action) {
    BodyWriter w;
    w.byte(action);
    return w.take();
}

void onList(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int8_t kind = r.byte();
    const int8_t page = r.byte();
    if (r.ok() && answerBlackList(w, connection, type, kind, out)) return;
    if (!r.ok() || !w.part<Boards>().aboard || !w.playing(w.session(connection)) || kind != kLevelRanking) return;
    if (type != op::OPEN && type != op::PAGE) return;
    // A page past either end is the nearest one there is.
    const int8_t shown = page < 0 ? 0 : page >= kPages ? static_cast<int8_t>(kPages - 1) : page;
    add(out, connection, cmd::LIST_FROM_SERVER, ranking(shown, connection));
    if (type == op::PAGE) {
        BodyWriter open;
        open.byte(arena::OPEN).shortv(3);
        add(out, connection, cmd::PVP, open.take());
    }
}

Bytes scoreTable(int16_t seconds, int8_t mine, int8_t theirs) {
    return BodyWriter().byte(arena::kScoreTable).shortv(seconds).byte(mine).byte(theirs).take();
}

Monster* opponentOn(MapDef& m) {
    for (auto& mon : m.monsters) {
        if (mon.id == kArenaOpponent) return &mon;
    }
    return nullptr;
}

// Both confirmed: the opponent stands fresh in the arena and the player is sent there.
void startMatch(WorldState& w, int connection, Replies& out) {
    Session& s = w.session(connection);
    Character* c = w.playing(s);
    MapDef* m = w.mapById(kArena);
    ArenaMatch& a = s.part<ArenaMatch>();
    if (!c || !m || a.phase >= 0 || c->mapId == kArena) return;
    if (Monster* o = opponentOn(*m)) {
        const MonsterTemplate* t = w.templateOf(o->templateId);
        o->reviveIn = -1;
        o->target = -1;
        o->hp = t ? t->maxHp : o->hp;
        o->x = o->homeX;
        o->y = o->homeY;
    }
    a.phase = arena::LOADING;
    a.backMap = c->mapId;
    a.backX = c->x;
    a.backY = c->y;
    changeMap(w, connection, *c, kArena, m->startX, m->startY, out);
    w.note("arena match starts for " + std::to_string(c->id));
}

void call(WorldState& w, int connection, int8_t what, Replies& out) {
    add(out, connection, cmd::PVP_TYPE, BodyWriter().byte(what).take());
    w.note("arena call " + std::to_string(what));
}

// The result: the banner calls it and the score table shows it; the clock stops.
void endMatch(WorldState& w, int connection, Session& s, bool won, Replies& out) {
    call(w, connection, won ? arena::CALL_WIN : arena::CALL_LOSE, out);
    add(out, connection, cmd::TIME_SHOW, scoreTable(0, won ? 1 : 0, won ? 0 : 1));
    ArenaMatch& a = s.part<ArenaMatch>();
    a.phase = arena::OVER;
    a.ticks = arena::kOverTicks;
}

// The match over, the player goes back where he stood, on his feet.
void bringBack(WorldState& w, int connection, Session& s, Character& c, Replies& out) {
    ArenaMatch& a = s.part<ArenaMatch>();
    a.phase = -1;
    if (c.hp <= 0) {
        c.hp = c.maxHp;
        c.mp = c.maxMp;
        c.homeIn = -1;
        add(out, connection, cmd::TIME_SHOW, BodyWriter().byte(3).shortv(0).utf("").take());
        add(out, connection, cmd::PLAYER_REVICE, msg::revive(c.id, kind::PLAYER, c.maxHp, c.maxMp));
    }
    const int16_t back = w.mapById(a.backMap) ? a.backMap : w.content.maps.front().id;
    changeMap(w, connection, c, back, a.backX, a.backY, out);
    w.note("arena match over, " + std::to_string(c.id) + " back on map " + std::to_string(back));
}

void stepMatch(WorldState& w, MapDef& m, Replies& out) {
    if (m.id != kArena) return;
    Monster* o = opponentOn(m);
    const MonsterTemplate* t = o ? w.templateOf(o->templateId) : nullptr;
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        Character* c = w.playing(s);
        ArenaMatch& a = s.part<ArenaMatch>();
        if (!c || a.phase < 0) continue;
        switch (a.phase) {
            case arena::LOADING:
                if (!s.mapLoaded) break;
                call(w, conn, arena::CALL_READY, out);
                add(out, conn, cmd::TIME_SHOW, scoreTable(arena::kFightSeconds, 0, 0));
                a.phase = arena::CALLED;
                a.ticks = arena::kCalledTicks;
                break;
            case arena::CALLED:
                if (--a.ticks > 0) break;
                call(w, conn, arena::CALL_THREE_SECONDS, out);
                a.phase = arena::COUNTING;
                a.ticks = arena::kCountTicks;
                break;
            case arena::COUNTING:
                if (--a.ticks > 0) break;
                call(w, conn, arena::CALL_START, out);
                add(out, conn, cmd::TIME_SHOW, scoreTable(arena::kFightSeconds, 0, 0));
                a.phase = arena::FIGHTING;
                a.ticks = arena::kFightSeconds * arena::kTicksPerSecond;
                // The opponent comes at the player.
                if (o && o->reviveIn < 0) o->target = c->id;
                break;
            case arena::FIGHTING: {
                const bool opponentDown = !o || o->reviveIn >= 0;
                if (opponentDown || c->hp <= 0) {
                    endMatch(w, conn, s, opponentDown && c->hp > 0, out);
                } else if (--a.ticks <= 0) {
                    // Time is up: the side with the larger share of its hit points left wins.
                    const int64_t theirs = t ? int64_t{o->hp} * c->maxHp : 0;
                    endMatch(w, conn, s, int64_t{c->hp} * (t ? t->maxHp : 1) > theirs, out);
                }
                if (a.phase == arena::OVER && o) o->target = -1;
                break;
            }
            case arena::OVER:
                if (--a.ticks <= 0) bringBack(w, conn, s, *c, out);
                break;
            default: a.phase = -1;
        }
    }
}

void onArena(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    if (!r.ok() || !w.part<Boards>().aboard || !w.playing(w.session(connection))) return;
    if (action == arena::FIND) {
        add(out, connection, cmd::PVP, arenaBody(arena::FIND));
        BodyWriter found;
        found.byte(arena::FOUND).utf(kOpponent).byte(kOpponentClass);
        add(out, connection, cmd::PVP, found.take());
    } else if (action == arena::READY) {
        BodyWriter me;
        me.byte(arena::READY).byte(0);
        add(out, connection, cmd::PVP, me.take());
        BodyWriter other;
        other.byte(arena::READY).byte(1);
        add(out, connection, cmd::PVP, other.take());
        startMatch(w, connection, out);
    }
}

// A player who stands on the map for the first time since the login is shown the standing,
// once no other window of the world's is up.
void showBoard(WorldState& w, MapDef& m, Replies& out) {
    if (!w.part<Boards>().aboard) return;
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        const Character* c = w.characterById(s.character);
        bool& shown = s.part<BoardShown>().done;
        if (shown || !s.mapLoaded || !c || !WorldState::screenFree(s)) continue;
        shown = true;
        WorldState::openedWindow(s, *c);
        add(out, conn, cmd::LIST_FROM_SERVER, ranking(0, conn));
        w.note("harbour standing shown to " + std::to_string(c->id));
    }
}

}  // namespace

void World::setBoardsAboard(bool on) {
    std::lock_guard<std::mutex> g(m_);
    w_.part<Boards>().aboard = on;
}

void registerListRequests(RequestTable& t) {
    t.route(cmd::LIST_FROM_SERVER, "serverList", onList);
    t.route(cmd::PVP, "arena", onArena);
    t.step("harbourStanding", showBoard);
    t.step("arenaMatch", stepMatch);
}

WORLD_SUBSYSTEM(110, registerListRequests);

}  // namespace worldserver
