// The harbour standing and the arena queue: a player who arrives is shown a paged ranking of
// sailors; paging it answers with the page asked for and opens the arena queue, where a
// scripted opponent is found at once and confirms after the player.
#include <string>

#include "worldserver/Commands.h"
#include "worldserver/Herald.h"
#include "worldserver/WorldState.h"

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
}  // namespace arena

const char* const kSailors[] = {"Oren Staves", "Lida Crane", "Bram Tollet", "Wynn Harl", "Esk Maro"};

Bytes ranking(int8_t page, int connection) {
    BodyWriter w;
    w.byte(kLevelRanking).utf(say(connection, kTitle)).byte(page).byte(kRowsPerPage);
    for (int i = 0; i < kRowsPerPage; ++i) {
        const int rank = page * kRowsPerPage + i;
        const std::string name = std::string(kSailors[rank % 5]) + " " + std::to_string(rank + 1);
        w.intv(5000 + rank).utf(name).shortv(static_cast<int16_t>(60 - rank)).shortv(0).shortv(0).shortv(-1);
        w.byte(rank % 3 == 0 ? 1 : 0).utf(say(connection, Said{"Cấp " + std::to_string(60 - rank), "Level " + std::to_string(60 - rank)})).shortv(static_cast<int16_t>(rank));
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
    if (!r.ok() || !w.boardsAboard || !w.playing(w.session(connection)) || kind != kLevelRanking) return;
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

void onArena(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    if (!r.ok() || !w.boardsAboard || !w.playing(w.session(connection))) return;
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
    }
}

// A player who stands on the map for the first time since the login is shown the standing,
// once no other window of the world's is up.
void showBoard(WorldState& w, MapDef& m, Replies& out) {
    if (!w.boardsAboard) return;
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        const Character* c = w.characterById(s.character);
        if (s.boardShown || !s.mapLoaded || !c || !WorldState::screenFree(s)) continue;
        s.boardShown = true;
        WorldState::openedWindow(s, *c);
        add(out, conn, cmd::LIST_FROM_SERVER, ranking(0, conn));
        w.note("harbour standing shown to " + std::to_string(c->id));
    }
}

}  // namespace

void registerListRequests(RequestTable& t) {
    t.route(cmd::LIST_FROM_SERVER, "serverList", onList);
    t.route(cmd::PVP, "arena", onArena);
    t.step("harbourStanding", showBoard);
}

WORLD_SUBSYSTEM(110, registerListRequests);

}  // namespace worldserver
