// The crew: every player who comes aboard belongs to one crew with two scripted hands. The
// crew is announced on the map, its data answers the window's first request, and a crew chat
// line goes back to every member who is playing, signed with the sender's name.
#include <chrono>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/World.h"
#include "worldserver/subsystems/Crew.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int16_t kCrewId = 412;
const Said kCrewName{"Hội Thuyền Vũng Mặn", "Brinehollow Company"};
// Also the name in the first row of kHands and the signature on the history line and the crew tab
// lines.
constexpr const char* kCaptain = "Marra Quell";
constexpr size_t kMaxLine = 200;
// The chat record's kind of a plain line.
constexpr int8_t kPlainLine = -1;

// The connection's character has been told of its crew.
struct CrewAnnounced {
    // Kept per session, so announceCrew speaks once to each connection.
    bool done = false;
};

struct Hand {
    int16_t id;
    const char* name;
    int16_t level;
    int8_t rank;
    int8_t online;
};
// The captain must stay first: history signs its line with the id of row 0 and the name kCaptain.
constexpr Hand kHands[] = {
    {931, kCaptain, 44, 0, 1},
    {932, "Tobin Reef", 29, 1, 0},
};

// Crew message ops and request types, as the wire numbers them.
namespace op {
// Messages and requests are numbered separately: DATA is 2 as a message but 9 as a request, and 9
// as a message is ALL_CHAT.
constexpr int8_t CREATE = 0;
constexpr int8_t DATA = 2;
constexpr int8_t MEMBERS = 3;
constexpr int8_t ATTRIBUTES = 4;
constexpr int8_t CHAT = 8;
constexpr int8_t ALL_CHAT = 9;
constexpr int8_t FUNDS = 17;
}  // namespace op
namespace type {
constexpr int8_t CHAT = 0;
constexpr int8_t DATA = 9;
constexpr int8_t MEMBERS = 17;
}  // namespace type

int64_t nowMillis() {
    // The wall clock is used because the value goes to another machine, where a steady clock's
    // reading would mean nothing.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Bytes announce(int connection) {
    BodyWriter w;
    w.byte(op::CREATE).shortv(kCrewId).utf(say(connection, kCrewName));
    return w.take();
}

Bytes data(int connection) {
    BodyWriter w;
    w.byte(op::DATA).shortv(-1).utf(kCaptain).shortv(7).intv(1840).intv(4000).byte(3).byte(20).intv(12);
    w.utf(say(connection, Said{"Tập trung ở bến đông khi chuông reo.", "Muster at the east pier when the bell rings."}))
        .byte(1)
        .intv(57);
    return w.take();
}

// Writes one row in the wire's field order. The scripted hands and the player share it, so their
// rows cannot drift apart in layout.
void member(BodyWriter& w, int16_t id, const std::string& name, int16_t level, int8_t rank, int16_t head, int16_t hair,
            int8_t online) {
    w.shortv(id).utf(name).shortv(level).byte(rank).shortv(3).shortv(40).shortv(9).intv(260);
    w.shortv(head).shortv(hair).shortv(-1).byte(online);
}

Bytes members(const Character& c) {
    BodyWriter w;
    // The count is the hands plus the one player added after them, 3 with the present table. A new
    // hand needs only a row in kHands.
    w.byte(op::MEMBERS).byte(1 + static_cast<int>(std::size(kHands)));
    for (const auto& h : kHands) member(w, h.id, h.name, h.level, h.rank, 0, 0, h.online);
    member(w, c.id, c.name, c.level, 10, c.head, c.hair, 1);
    return w.take();
}

Bytes attributes() {
    BodyWriter w;
    w.byte(op::ATTRIBUTES).shortv(20).shortv(2);
    for (int v : {6, 3, 9, 1, 4}) w.shortv(v);
    return w.take();
}

// Writes the record alone; the caller puts the op before it, and for the history the number of
// records too. The time is that of writing, not of any earlier event.
void chatRecord(BodyWriter& w, int16_t chatId, int16_t memberId, const std::string& name, const std::string& text) {
    w.byte(kPlainLine).shortv(chatId).shortv(memberId).utf(name).utf(text).longv(nowMillis());
}

Bytes history(int connection) {
    BodyWriter w;
    // One record follows, with chat id 1. CrewState::chatId starts at 1 as well, so the first line
    // a player sends gets 2.
    w.byte(op::ALL_CHAT).shortv(1);
    chatRecord(
        w, 1, kHands[0].id, kCaptain,
        say(connection, Said{"Thân tàu mới quét hắc ín, coi chừng giày.", "Fresh tar on the hull, mind your boots."}));
    return w.take();
}

void onClan(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t t = r.byte();
    Character* c = w.playing(w.session(connection));
    // While the crew is not aboard, requests are dropped without an answer.
    if (!r.ok() || !c || !w.part<CrewState>().aboard) return;
    switch (t) {
        case type::DATA:
            // The window's first request is answered by six messages in a row, beginning with the
            // crew's id and name.
            add(out, connection, cmd::CLAN, announce(connection));
            add(out, connection, cmd::CLAN, data(connection));
            sendCrewFunds(w, connection, out);
            add(out, connection, cmd::CLAN, members(*c));
            add(out, connection, cmd::CLAN, attributes());
            add(out, connection, cmd::CLAN, history(connection));
            return;
        case type::MEMBERS: add(out, connection, cmd::CLAN, members(*c)); return;
        case type::CHAT: {
            const std::string text = r.utf();
            // The value is not used, but a line without this trailing byte is refused.
            r.byte();
            if (!r.ok() || text.empty()) return;
            BodyWriter line;
            line.byte(op::CHAT);
            // The counter belongs to the world, not to the session, so lines from different
            // players take successive ids.
            chatRecord(line, static_cast<int16_t>(++w.part<CrewState>().chatId), c->id, c->name,
                       capped(text, kMaxLine));
            // Built once, so that every member gets the same id and time. The sender is among the
            // receivers here, unlike in answerCrewTab.
            const Bytes record = line.take();
            for (const auto& [conn, s] : w.sessions) {
                if (s.inGame) add(out, conn, cmd::CLAN, record);
            }
            return;
        }
        default: return;
    }
}

// A player who comes aboard learns his crew: the crew button shows from then on, and the
// captain's hello opens the crew's chat tab.
void announceCrew(WorldState& w, MapDef& m, Replies& out) {
    // Returns before any session is marked, so players already in the world are still told if the
    // crew comes aboard later.
    if (!w.part<CrewState>().aboard) return;
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        bool& announced = s.part<CrewAnnounced>().done;
        // A session whose character is not found yet is passed over unmarked and tried again on a
        // later step.
        if (announced || !w.characterById(s.character)) continue;
        announced = true;
        add(out, conn, cmd::CLAN, announce(conn));
        sendCrewFunds(w, conn, out);
        if (const Character* c = w.characterById(s.character)) greetInCrewTab(w, conn, *c, out);
    }
}

}  // namespace

void sendCrewFunds(WorldState& w, int connection, Replies& out) {
    const CrewState& crew = w.part<CrewState>();
    if (!crew.aboard) return;
    // Ruby goes before gold on the wire, the reverse of their order in CrewState.
    add(out, connection, cmd::CLAN, BodyWriter().byte(op::FUNDS).intv(crew.ruby).intv(crew.gold).take());
}

namespace {

const Said kCrewTab{"Bang hội", "Crew"};

// The tab name is written in the receiver's language, so a line for several players has to be
// built anew for each connection.
Bytes crewTabLine(int connection, const std::string& line) {
    BodyWriter w;
    w.utf(say(connection, kCrewTab)).utf(line);
    return w.take();
}

}  // namespace

// The match is exact, in the language of that connection: for an English client "Crew" matches and
// "crew" does not.
bool isCrewTab(int connection, const std::string& tab) { return tab == say(connection, kCrewTab); }

bool answerCrewTab(WorldState& w, int connection, const Character& c, const std::string& text, Replies& out) {
    if (!w.part<CrewState>().aboard) return false;
    // The sender's own window shows the line already.
    for (const auto& [conn, s] : w.sessions) {
        // Members who are not in the game, or whose character is not found, are left out.
        if (conn != connection && s.inGame && w.characterById(s.character))
            add(out, conn, cmd::CHAT_TAB, crewTabLine(conn, c.name + ": " + capped(text, kMaxLine)));
    }
    // The captain's reply goes to the sender alone.
    add(out, connection, cmd::CHAT_TAB,
        crewTabLine(connection, std::string(kCaptain) + ": " +
                                    say(connection, Said{"Rõ rồi, " + c.name + ". Cả băng nghe thấy.",
                                                         "Heard you, " + c.name + ". The whole crew did."})));
    // The note records the length in bytes before capping, and not the text.
    w.note("crew tab line from " + std::to_string(c.id) + " len=" + std::to_string(text.size()) + " answered");
    return true;
}

void greetInCrewTab(WorldState& w, int connection, const Character& c, Replies& out) {
    if (!w.part<CrewState>().aboard) return;
    add(out, connection, cmd::CHAT_TAB,
        crewTabLine(connection, std::string(kCaptain) + ": " +
                                    say(connection, Said{"Chào " + c.name + ", băng họp ở đây.",
                                                         "Welcome, " + c.name + "; the crew talks here."})));
}

void World::setCrewAboard(bool on) {
    std::lock_guard<std::mutex> g(m_);
    // Sessions already announced stay marked, so taking the crew off and bringing it back does not
    // repeat the announcement or the captain's hello.
    w_.part<CrewState>().aboard = on;
}

void registerCrewRequests(RequestTable& t) {
    t.route(cmd::CLAN, "crew", onClan);
    t.step("crewAnnouncement", announceCrew);
}

WORLD_SUBSYSTEM(100, registerCrewRequests);

}  // namespace worldserver
