// The world channel, other players' profiles, the black list, the master-and-disciple
// group, and the cape's herald: his talk menu opens the wanted list and its posters, the bounty room,
// the match table, the dungeon lobby and the crew war's challenge list, and the world answers
// each screen's requests. Every step is logged.
#include <algorithm>
#include <string>
#include <vector>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Company.h"
#include "worldserver/subsystems/Herald.h"
#include "worldserver/engine/Looks.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Steps left of the bounty room's search of the connection; -1 none.
struct BountySearch {
    // Kept per session and counted down by endSearches. ROOM_FIND sets it to kSearchSteps;
    // cancelling, leaving or running out puts it back to -1, so a resting value is either -1 or at
    // least 1, never 0.
    int stepsLeft = -1;
};
// Searches end by themselves once their steps have run (tests switch it off).
struct BountySearchEnds {
    // One flag for the whole world, read on the world's state rather than on a session. While it
    // is false the countdowns stand still; they are not cleared.
    bool on = true;
};

// Log lines name a character by id alone, so no player name ends up in the log through this
// helper.
std::string who(const Character& c) { return std::to_string(c.id); }

// A profile: the figure's numbers, no crew, the worn slots with a piece and its look each.
struct Profile {
    // Filled alike from a scripted player or from a real character, so profileOf needn't know
    // which of the two it shows.
    std::string name;
    int8_t clazz;
    int16_t level, head, hair;
};

// Nothing is looked up about the figure's real health or gear: the numbers come from the level and
// the pieces from the class. The connection matters only for the language the piece names are
// written in.
Bytes profileOf(const Profile& p, int connection) {
    BodyWriter b;
    // Derived from level alone: level 10 gives 40 * 10 + 60 = 460 hp and 20 * 10 + 30 = 230 mp.
    // Both are written twice below, so the figure always shows full bars.
    const int32_t hp = 40 * p.level + 60, mp = 20 * p.level + 30;
    b.utf(p.name).intv(hp).intv(mp).intv(hp).intv(mp).shortv(p.level).shortv(500).shortv(p.head).shortv(p.hair);
    b.shortv(-1);
    // One entry per worn slot, holding the look of the piece there; a negative entry means the
    // slot is empty.
    const std::vector<int16_t> slots = looks::wornSlots(p.clazz);
    b.byte(static_cast<int>(slots.size()));
    // Indexed by slot number together with the looks, so wornSlots may return no more than these
    // six entries. A class that gains a seventh slot needs a row here first.
    const Said pieces[] = {{"Vũ khí quen tay", "A trusty weapon"}, {"", ""}, {"", ""},
                           {"Áo đi biển", "A sea coat"},           {"", ""}, {"Quần vải buồm", "Sailcloth trousers"}};
    for (size_t s = 0; s < slots.size(); ++s) {
        // An empty slot is still written, as a single 0 byte, because the reader counts slots by
        // position. Skipping it would shift each later piece one slot forward.
        if (slots[s] < 0) {
            b.byte(0);
            continue;
        }
        // The piece is made up on the spot and belongs to no bag. Its id follows the slot, so slot
        // 0 holds 700 and slot 3 holds 703.
        BagItem piece{CAT_ITEM,  static_cast<int16_t>(700 + s), 1,
                      pieces[s], static_cast<int8_t>(s),        static_cast<int16_t>(s % 8)};
        b.byte(1);
        writeEquipment(b, piece, languageOf(connection));
        // The look follows the equipment block and is present only after a 1 byte; an empty slot
        // has neither.
        b.shortv(slots[s]);
    }
    // No costume, no set bonus.
    b.byte(-1).shortv(-1).byte(0);
    return b.take();
}

// Looks a player up by exact name among the scripted players of every map and the sessions in the
// game, then answers with the profile or a spoken refusal. The candidate list is rebuilt for each
// request, so levels and looks are current.
void onProfile(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const std::string name = r.utf();
    Character* c = w.playing(w.session(connection));
    // All fields are read first and judged once here. A body that is too short or too long, or a
    // sender without a playing character, is dropped with neither reply nor log line.
    if (!r.ok() || r.remaining() != 0 || !c) return;
    // The scripted players are in the game wherever they walk.
    std::vector<Profile> known;
    for (const MapDef& m : w.content.maps) {
        for (const Bot& b : m.bots) known.push_back({b.name, b.clazz, b.level, b.head, b.hair});
    }
    for (const auto& [conn, s] : w.sessions) {
        // A session may exist before its player has entered the game, and its character may not be
        // found; both cases give null and are passed over.
        const Character* other = s.inGame ? w.characterById(s.character) : nullptr;
        if (other) known.push_back({other->name, other->clazz, other->level, other->head, other->hair});
    }
    // The first match wins and scripted players were added first, so if a real player shares a
    // scripted one's name, the scripted profile is shown.
    auto it = std::find_if(known.begin(), known.end(), [&](const Profile& p) { return p.name == name; });
    if (it == known.end()) {
        w.note("profile of " + who(*c) + " refused: no such player here");
        w.refuse(connection, say(connection, Said{"Không thấy người này quanh đây.", "No one of that name is about."}),
                 out);
        return;
    }
    add(out, connection, cmd::SHOW_PLAYER_INFO, profileOf(*it, connection));
    w.note("profile shown to " + who(*c) + " level=" + std::to_string(it->level));
}

// A player row of the server lists: id, name, level, three looks, online, an information line
// and the rank.
void playerRow(BodyWriter& b, int32_t id, const std::string& name, int16_t level, bool online, const std::string& info,
               int16_t rank) {
    // The three shorts after the level are the looks, fixed here at 0, 0 and -1 for each row. The
    // order of the fields is the wire format.
    b.intv(id).utf(name).shortv(level).shortv(0).shortv(0).shortv(-1).byte(online ? 1 : 0).utf(info).shortv(rank);
}

// Equal numbers for different fields: LIST_OPEN is compared with the request's type, BLACK_LIST
// with its kind.
constexpr int8_t LIST_OPEN = 2, BLACK_LIST = 2;

// The wanted list: warrants the harbour has out, each with its poster.
struct Warrant {
    // The key a poster request names. The lookup stops at the first match, so ids must stay unique
    // in the table.
    int16_t id;
    const char* issuer;
    int32_t bounty;
    const char* wanted;
    int16_t level, head, hair;
    // Not sent as such: posterOf turns it into the worn looks.
    int8_t clazz;
};
const Warrant kWarrants[] = {
    {31, "Tomas", 50000, "Râu Xám Đục", 14, 0, 45, 2},
    {32, "Bảo Ngư", 120000, "Cá Mập Chột", 22, 0, 49, 4},
    {33, "Mira", 80000, "Gió Chướng Lam", 18, 0, 53, 3},
};
// The first two are values of the type byte, in requests and replies alike; ACTION_VIEW belongs to
// the separate action byte, so sharing 0 with WANTED_LIST causes no clash.
constexpr int8_t WANTED_LIST = 0, WANTED_POSTER = 1, ACTION_VIEW = 0;

Bytes wantedList() {
    BodyWriter b;
    // The count comes from the table itself, so adding a warrant needs no change here.
    b.byte(WANTED_LIST).shortv(static_cast<int>(std::size(kWarrants)));
    for (const Warrant& v : kWarrants) {
        b.shortv(v.id).utf(v.issuer).intv(v.bounty).utf(v.wanted).shortv(v.level).shortv(v.head).shortv(v.hair).shortv(
            -1);
        b.byte(1);
    }
    return b.take();
}

Bytes posterOf(const Warrant& v) {
    BodyWriter b;
    // The layout differs from a list row: the wanted name comes before the bounty, and the issuer
    // is left out.
    b.byte(WANTED_POSTER).shortv(v.id).utf(v.wanted).intv(v.bounty).shortv(v.level).shortv(v.head).shortv(v.hair);
    const std::vector<int16_t> look = looks::wornSlots(v.clazz);
    b.byte(static_cast<int>(look.size()));
    // Empty slots go out as their negative value, so the count written above always matches the
    // number of looks.
    for (int16_t part : look) b.shortv(part);
    return b.take();
}

// Serves both the list and a single poster. Type 1 with id 32 and no action byte, for example,
// finds the second warrant and sends its poster; an unknown id, type or action gets the spoken
// refusal.
void onWanted(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    // The action byte may be missing, in which case the request counts as a view. The check below
    // still rejects anything left over after it.
    const int8_t action = r.remaining() > 0 ? r.byte() : ACTION_VIEW;
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = "wanted type=" + std::to_string(type) + " id=" + std::to_string(id);
    // The list ignores the id and the action, but the id must still be in the body or the read
    // fails above.
    if (type == WANTED_LIST) {
        add(out, connection, cmd::LENH_TRUY_NA, wantedList());
        w.note(what + " listed");
        return;
    }
    const auto it =
        std::find_if(std::begin(kWarrants), std::end(kWarrants), [&](const Warrant& v) { return v.id == id; });
    if (type == WANTED_POSTER && action == ACTION_VIEW && it != std::end(kWarrants)) {
        add(out, connection, cmd::LENH_TRUY_NA, posterOf(*it));
        w.note(what + " poster");
        return;
    }
    w.note(what + " refused");
    w.refuse(connection, say(connection, Said{"Lệnh truy nã này không còn.", "That warrant is no longer out."}), out);
}

// The bounty room: the world opens it; a search looks for a few seconds and finds no one (no
// warrant's target is in the game), says so and sets the time to the next search.
constexpr int8_t ROOM_OPEN = 0, ROOM_WAIT = 1, ROOM_FIND = 1, ROOM_CANCEL = 3, ROOM_NEXT_SEARCH = 5, ROOM_LEAVE = -1;
// Sent to the client as the time to its next search; nothing on this side counts it.
constexpr int32_t kSearchEverySeconds = 30;
// Counted in runs of endSearches, not in seconds, so the real length of a search depends on how
// often the step runs.
constexpr int kSearchSteps = 30;

// Requests and replies share one command, and the first byte tells them apart: 1 means "find"
// coming in and "wait" going out, while 3 means the search is over in both directions. The search
// itself is only a counter on the session, which endSearches later finishes.
void onRoom(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = "bounty room action=" + std::to_string(action) + " of " + who(*c);
    if (action == ROOM_FIND) {
        add(out, connection, cmd::ROOM_WANTED, {ROOM_WAIT});
        // Asking again during a search starts the count afresh at 30 instead of adding a second
        // search.
        w.session(connection).part<BountySearch>().stepsLeft = kSearchSteps;
        w.note(what + " searching");
    } else if (action == ROOM_CANCEL) {
        add(out, connection, cmd::ROOM_WANTED, {ROOM_CANCEL});
        // Without this the step would go on counting and report a failed search to a player who
        // had already stopped it.
        w.session(connection).part<BountySearch>().stepsLeft = -1;
        w.note(what + " search stopped");
    } else if (action == ROOM_LEAVE) {
        // Leaving the room ends its search.
        w.session(connection).part<BountySearch>().stepsLeft = -1;
        // The room closes when the player is moved on: back onto the same spot of its map.
        changeMap(w, connection, *c, c->mapId, c->x, c->y, out);
        w.note(what + " left");
    } else {
        w.note(what + " not answered");
    }
}

// The dungeon lobby: the player leads, two of the scripted company wait with it; ready and
// cancel are marked on the list.
constexpr int8_t LOBBY_LIST = 0, LOBBY_READY = 1, LOBBY_CANCEL = 2;
// Names this lobby in each message. onLobby refuses a request that carries another number.
constexpr int16_t kLobbyDialog = 7;

// Nothing of a lobby is stored: the same body is rebuilt when the herald opens it and when the
// player is ready. onLobby reads this layout back field by field, so a change here must be made
// there too.
Bytes lobby(const WorldState& w, const Character& c, int connection) {
    BodyWriter b;
    // The player comes first and so leads the list.
    std::vector<std::pair<int16_t, std::string>> members = {{c.id, c.name}};
    for (const MapDef& m : w.content.maps) {
        for (const Bot& bot : m.bots) {
            // Takes the first two scripted players in map order; with fewer of them the list is
            // simply shorter, and the count below follows.
            if (members.size() < 3) members.emplace_back(bot.id, bot.name);
        }
    }
    b.byte(LOBBY_LIST)
        .shortv(kLobbyDialog)
        .utf(say(connection, Said{"Hang Rùa Đá", "The Stone Turtle Cave"}))
        .byte(static_cast<int>(members.size()));
    for (const auto& [id, name] : members) b.shortv(id).utf(name).shortv(3);
    return b.take();
}

// A search that has run its time ends: nobody found.
void endSearches(WorldState& w, MapDef& m, Replies& out) {
    // Runs for one map at a time and touches only the sessions watching it.
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        const Character* c = w.characterById(s.character);
        // A reference, so the countdown is written back into the session.
        int& left = s.part<BountySearch>().stepsLeft;
        // The order of the tests matters: --left runs only for a live search with the switch on.
        // From 30, the first 29 runs leave 29 down to 1 and continue; the thirtieth reaches 0 and
        // falls through to the ending.
        if (!c || !w.part<BountySearchEnds>().on || left < 0 || --left > 0) continue;
        // Back to "none", so the ending is sent once per search.
        left = -1;
        // The room first learns that the search is over, then how long until the next one, and
        // last comes the spoken reason.
        add(out, conn, cmd::ROOM_WANTED, {ROOM_CANCEL});
        BodyWriter next;
        next.byte(ROOM_NEXT_SEARCH).intv(kSearchEverySeconds);
        add(out, conn, cmd::ROOM_WANTED, next.take());
        w.refuse(conn,
                 say(conn, Said{"Không tìm thấy ai đang bị truy nã quanh đây. Hãy thử lại sau.",
                                "No one with a bounty is about. Try again later."}),
                 out);
        w.note("bounty room search of " + who(*c) + " found no one");
    }
}

// Ready marks each member in turn and then moves the player into the cave; cancel only sends the
// closing message. Any other type, or a foreign dialog number, is logged and gets no reply.
void onLobby(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t dialog = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = "dungeon lobby type=" + std::to_string(type) + " of " + who(*c);
    if (dialog != kLobbyDialog || (type != LOBBY_READY && type != LOBBY_CANCEL)) {
        w.note(what + " refused");
        return;
    }
    if (type == LOBBY_READY) {
        // The player leads: the company follows its start, and the group goes in.
        const Bytes list = lobby(w, *c, connection);
        // The member ids are taken from the lobby body itself, so those marked ready are the same
        // ones, in the same order, as the list shows. The three reads below skip its type, dialog
        // number and title.
        BodyReader members(list);
        members.byte();
        members.shortv();
        members.utf();
        const int n = members.byte();
        for (int i = 0; i < n && members.ok(); ++i) {
            const int16_t id = members.shortv();
            // The name and the number after it aren't used, but must be read to reach the next
            // member's id.
            members.utf();
            members.shortv();
            BodyWriter b;
            b.byte(LOBBY_READY).shortv(kLobbyDialog).shortv(id);
            // One message per member, all queued before the map change so that the list is
            // complete before the player leaves it.
            add(out, connection, cmd::CHECK_LIST_PHO_BANG, b.take());
        }
        w.note(what + " ready");
        const MapDef* cave = w.mapById(kCave);
        // If the content has no such map, the members are still marked ready and the player stays
        // where it is.
        if (cave) {
            changeMap(w, connection, *c, kCave, cave->startX, cave->startY, out);
            w.note("dungeon opened for " + who(*c) + " map=" + std::to_string(kCave));
        }
    } else {
        BodyWriter b;
        b.byte(LOBBY_CANCEL)
            .shortv(kLobbyDialog)
            .utf(say(connection, Said{"Nhóm đã giải tán.", "The party broke up."}));
        add(out, connection, cmd::CHECK_LIST_PHO_BANG, b.take());
        w.note(what + " cancelled");
    }
}

// The match table: the harbour cup's pairings, one final of two pairs.
Bytes matchTable() {
    BodyWriter b;
    // The number of rows that follow; it is written by hand and must change with them.
    b.byte(3);
    // A row's first byte fixes its shape: 0 is followed by two names, 1 by four. Both shapes end
    // in one more byte.
    b.byte(0).utf("Tomas").utf("Bảo Ngư").byte(0);
    b.byte(0).utf("Mira").utf("Gull Varrow").byte(1);
    b.byte(1).utf("Tomas").utf("Bảo Ngư").utf("Mira").utf("Gull Varrow").byte(0);
    return b.take();
}

// The crew war: rival crews to challenge; a challenge is answered that the rival is at sea.
constexpr int8_t WAR_LIST = 0, WAR_ERROR = 4;
struct Rival {
    int16_t id;
    const char* name;
    int16_t icon, level;
};
const Rival kRivals[] = {{41, "Hải Âu Đen", 1, 5}, {42, "Sóng Dữ", 2, 7}, {43, "Neo Vàng", 3, 4}};

Bytes rivals() {
    BodyWriter b;
    b.byte(WAR_LIST).byte(static_cast<int>(std::size(kRivals)));
    for (const Rival& v : kRivals) b.shortv(v.id).utf(v.name).shortv(v.icon).shortv(v.level);
    return b.take();
}

// Each action gets the same answer, and the action only shows up in the log. Bytes after it are
// deliberately not checked, so a request may carry further fields, unlike most handlers here,
// which demand an empty rest.
void onCrewWar(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    const std::string what = "crew war action=" + std::to_string(action) + " of " + who(*c);
    BodyWriter b;
    b.byte(WAR_ERROR).utf(say(connection, Said{"Hạm đội đối thủ đang ra khơi, hãy thử lại sau.",
                                               "The rival fleet is at sea; try again later."}));
    add(out, connection, cmd::CLAN_FIGHT, b.take());
    w.note(what + " answered: at sea");
}

// Master and disciple: every character is the disciple of Mira, the forest's scripted sailor,
// beside a second disciple; the window asks for the group's members and its own standing.
constexpr int8_t SUDO_LIST = 2, SUDO_INFO = 3, ROLE_MASTER = 1, ROLE_DISCIPLE = 2;

// Builds the group around whoever asks: the middle row is the asking character with its current
// looks and level, and the other two rows are fixed.
Bytes sudoMembers(const Character& c, int connection) {
    struct Member {
        std::string name;
        int16_t head, hair;
        int8_t role;
        int16_t level;
        int points;
        bool online;
    };
    const std::vector<Member> members = {
        {"Mira", 0, 53, ROLE_MASTER, 12, 340, true},
        {c.name, c.head, c.hair, ROLE_DISCIPLE, c.level, 25, true},
        {"Bảo Ngư", 0, 49, ROLE_DISCIPLE, 3, 10, false},
    };
    BodyWriter b;
    b.byte(SUDO_LIST).byte(static_cast<int>(members.size()));
    for (const Member& m : members) {
        const Said title = m.role == ROLE_MASTER ? Said{"Sư phụ", "Master"} : Said{"Đệ tử", "Disciple"};
        b.utf(say(connection, title)).utf(m.name).shortv(m.head).shortv(m.hair).shortv(-1).byte(m.role).shortv(m.level);
        // Points travel as finished text in the player's language, such as "340 points", not as a
        // number.
        b.utf(say(connection, Said{std::to_string(m.points) + " điểm", std::to_string(m.points) + " points"}))
            .byte(m.online ? 1 : 0);
    }
    return b.take();
}

// Only the level comes from the character; the rest is the same for everybody.
Bytes sudoStanding(const Character& c, int connection) {
    BodyWriter b;
    b.byte(SUDO_INFO).byte(ROLE_DISCIPLE).byte(2).shortv(c.level).shortv(350).byte(1);
    b.utf(say(connection, Said{"Học nghề đi biển cùng sư phụ Mira.", "Learning the sea under Master Mira."}));
    return b.take();
}

void onSudo(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    const std::string what = "master and disciple type=" + std::to_string(type) + " of " + who(*c);
    // A known type with bytes left over fails this test and the next, and ends up logged as not
    // answered.
    if (r.remaining() == 0 && type == SUDO_LIST) {
        add(out, connection, cmd::SUDO, sudoMembers(*c, connection));
        w.note(what + " members");
    } else if (r.remaining() == 0 && type == SUDO_INFO) {
        add(out, connection, cmd::SUDO, sudoStanding(*c, connection));
        w.note(what + " standing");
    } else {
        w.note(what + " not answered");
    }
}

// The world channel: a line goes to everyone in the game as a server notice under the
// sender's name. The log names the sender and the line's length, never its words.
constexpr size_t kMostWorldLine = 200;

void onWorldChannel(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const std::string text = r.utf();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    // The sender isn't told of a refusal; only the log keeps its type and length.
    if (type != 0 || text.empty() || text.size() > kMostWorldLine) {
        w.note("world channel from " + who(*c) + " refused: type=" + std::to_string(type) +
               " len=" + std::to_string(text.size()));
        return;
    }
    // Built once and sent unchanged to each receiver, as a player's own words aren't translated.
    const Bytes line = msg::notify(1, c->name + ": " + text, 5);
    for (const auto& [conn, s] : w.sessions) {
        // The sender is in the game too and so gets its own line back through this loop.
        if (s.inGame && w.characterById(s.character)) add(out, conn, cmd::NOTIFY_SERVER, line);
    }
    w.note("world channel from " + who(*c) + " len=" + std::to_string(text.size()));
}

// Says which screen an entry opens. The value isn't the menu choice; that is the entry's position
// in kBoards.
enum Board : int8_t { WANTED, ROOM, MATCHES, LOBBY, WAR };
struct BoardEntry {
    Board board;
    const char* logName;
    Said caption;
};
// The row order is the menu order: heraldMenu lists the captions from here and answerHerald uses
// the choice as an index. Rows can be moved without touching either, because the switch goes by
// the board and not by the position.
const BoardEntry kBoards[] = {
    {WANTED, "wanted", {"Bảng truy nã", "The wanted list"}},
    {ROOM, "bountyRoom", {"Phòng săn thưởng", "The bounty room"}},
    {MATCHES, "matchTable", {"Bảng đấu cúp", "The cup's match table"}},
    {LOBBY, "dungeonLobby", {"Sảnh phó bản", "The dungeon lobby"}},
    {WAR, "crewWar", {"Chiến hạm đội", "The crew war"}},
};

}  // namespace

std::vector<Said> heraldMenu(const WorldContent&) {
    std::vector<Said> menu;
    for (const BoardEntry& e : kBoards) menu.push_back(e.caption);
    return menu;
}

// False means the request isn't the herald's to answer: another npc, no herald on this map, or no
// playing character. True means it was dealt with, even if the choice was refused.
bool answerHerald(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t menu, int8_t choice,
                  Replies& out) {
    if (npcId != npc::kHerald) return false;
    const bool here = std::any_of(m.npcs.begin(), m.npcs.end(), [](const NpcDef& n) { return n.id == npc::kHerald; });
    Character* c = w.playing(w.session(connection));
    if (!here || !c) return false;
    // Must come before the indexing below, since the choice is a signed byte from the client. With
    // five boards, 0 to 4 pass.
    if (menu != npc::kHerald || choice < 0 || choice >= static_cast<int>(std::size(kBoards))) {
        w.note("herald menu=" + std::to_string(menu) + " choice=" + std::to_string(choice) + " refused: no such entry");
        return true;
    }
    const BoardEntry& e = kBoards[choice];
    switch (e.board) {
        case WANTED: add(out, connection, cmd::LENH_TRUY_NA, wantedList()); break;
        case ROOM: add(out, connection, cmd::ROOM_WANTED, {ROOM_OPEN}); break;
        case MATCHES: add(out, connection, cmd::TABLE_MATCH, matchTable()); break;
        case LOBBY: add(out, connection, cmd::CHECK_LIST_PHO_BANG, lobby(w, *c, connection)); break;
        case WAR: add(out, connection, cmd::CLAN_FIGHT, rivals()); break;
    }
    // The std::string is needed to join the two texts, as two plain character pointers can't be
    // added.
    w.note(std::string("herald ") + e.logName + " opened for " + who(*c));
    return true;
}

// Returns true for any request of the black list's kind, even when nothing is sent because the
// type is wrong or nobody is playing. Only another kind returns false.
bool answerBlackList(WorldState& w, int connection, int8_t type, int8_t kind, Replies& out) {
    if (kind != BLACK_LIST) return false;
    const Character* c = w.playing(w.session(connection));
    if (!c || type != LIST_OPEN) return true;
    BodyWriter b;
    b.byte(BLACK_LIST).utf(say(connection, Said{"Sổ đen", "Black list"})).byte(0).byte(1);
    // The list holds this one fixed entry, whoever asks; only its reason is put into the player's
    // language.
    playerRow(b, 9001, "Lão Cáu Bẳn", 11, false,
              say(connection, Said{"Chửi bới trong kênh thế giới", "Foul words in the world channel"}), 0);
    add(out, connection, cmd::LIST_FROM_SERVER, b.take());
    w.note("black list for " + who(*c));
    return true;
}

// Ties each command to its handler and adds the countdown as a step. The herald and the black list
// have no route here; they are reached through their own functions above.
void registerSocialRequests(RequestTable& t) {
    t.route(cmd::SHOW_PLAYER_INFO, "playerProfile", onProfile);
    t.route(cmd::LENH_TRUY_NA, "wantedList", onWanted);
    t.route(cmd::ROOM_WANTED, "bountyRoom", onRoom);
    t.route(cmd::CHECK_LIST_PHO_BANG, "dungeonLobby", onLobby);
    t.route(cmd::CLAN_FIGHT, "crewWar", onCrewWar);
    t.route(cmd::SUDO, "masterAndDisciple", onSudo);
    t.route(cmd::WORLD_CHANEL, "worldChannel", onWorldChannel);
    t.step("bountySearch", endSearches);
}

void World::setBountySearchEnds(bool on) {
    // The flag lives in the world state, so it is changed under the world's lock. Switching back
    // on lets a held search continue from the count it had.
    std::lock_guard<std::mutex> g(m_);
    w_.part<BountySearchEnds>().on = on;
}

WORLD_SUBSYSTEM(290, registerSocialRequests);

}  // namespace worldserver
