// Chat tabs: the server's tab holds the harbour's notice, a scripted player greets a newcomer
// in the chat window, answers a line sent to its tab and asks
// to be friends; lines to the crew tab go to the crew, lines to another player's tab are passed
// on to that player.
#include <algorithm>
#include <cstdint>
#include <string>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/World.h"
#include "worldserver/subsystems/Boards.h"
#include "worldserver/subsystems/Company.h"
#include "worldserver/subsystems/Crew.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Newcomers are greeted in the chat window (off unless switched on).
struct ChatGreetings {
    bool on = false;
};
// A scripted player has greeted the connection's character in the chat window; the harbour's
// notice went to its server tab.
struct ChatGreeted {
    bool greeted = false;
    bool serverNoticed = false;
};

constexpr size_t kMaxLine = 200;
// The chat window's tab of the server's notices, as the client names it.
const Said kServerTab{"Tin đến", "Inbox"};

Bytes chatTab(const std::string& tab, const std::string& text) {
    BodyWriter w;
    w.utf(tab).utf(text);
    return w.take();
}

Bytes friendRequest(int16_t id, const std::string& name) {
    BodyWriter w;
    w.byte(0).shortv(id).utf(name);
    return w.take();
}

void onChatTab(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const std::string to = r.utf();
    const std::string text = r.utf();
    Character* c = w.playing(w.session(connection));
    MapDef* m = w.mapOf(c);
    if (!r.ok() || !c || !m || text.empty()) return;
    if (isCrewTab(connection, to)) {
        if (!answerCrewTab(w, connection, *c, text, out))
            w.note("crew tab line from " + std::to_string(c->id) + " refused: no crew");
        return;
    }
    for (const auto& b : m->bots) {
        if (b.name != to) continue;
        add(out, connection, cmd::CHAT_TAB,
            chatTab(b.name, say(connection, Said{"Rất vui được gặp, " + c->name + ". Cùng ra khơi nhé?",
                                                 "Well met, " + c->name + ". Shall we sail together?"})));
        // A friend already is asked no more.
        if (!areFriends(w, c->id, b.id)) add(out, connection, cmd::FRIEND, friendRequest(b.id, b.name));
        return;
    }
    // Another player in the game: the line reaches their tab of the sender.
    for (const auto& [conn, s] : w.sessions) {
        if (conn == connection || !s.inGame) continue;
        const Character* other = w.characterById(s.character);
        if (other && other->name == to) add(out, conn, cmd::CHAT_TAB, chatTab(c->name, capped(text, kMaxLine)));
    }
}

constexpr int8_t FRIEND_REQUEST = 0, FRIEND_REMOVE = 1, FRIEND_LIST = 2, FRIEND_ACCEPT = 3;

void onFriend(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t op = r.byte();
    const int32_t id = r.intv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what =
        "friend op=" + std::to_string(op) + " of " + std::to_string(c->id) + " id=" + std::to_string(id);
    const bool scripted = id >= INT16_MIN && id <= INT16_MAX;
    switch (op) {
        case FRIEND_REQUEST:
        case FRIEND_ACCEPT:
            // A request to a scripted player, or the accept of one it sent: it says yes.
            if (!scripted || !botAcceptsFriend(w, connection, static_cast<int16_t>(id), out))
                w.note(what + " refused: no scripted player here");
            return;
        case FRIEND_REMOVE: {
            auto& friends = w.part<CompanyState>().friends[c->id];
            const auto it =
                scripted ? std::find(friends.begin(), friends.end(), static_cast<int16_t>(id)) : friends.end();
            if (it == friends.end()) {
                w.note(what + " refused: no such friend");
                return;
            }
            friends.erase(it);
            add(out, connection, cmd::FRIEND, BodyWriter().byte(FRIEND_REMOVE).intv(id).take());
            w.note(what + " removed friends=" + std::to_string(friends.size()));
            return;
        }
        case FRIEND_LIST:
            add(out, connection, cmd::FRIEND, friendList(w, connection));
            w.note(what + " listed friends=" + std::to_string(w.part<CompanyState>().friends[c->id].size()));
            return;
        default: w.note(what + " not answered"); return;
    }
}

// With the harbour's boards up or the greetings on, every arrival finds the harbour's notice in
// the server's tab (a line there opens no pop-up); with the greetings on, a scripted player also greets it in its own tab and opens the window.
void greetNewcomers(WorldState& w, MapDef& m, Replies& out) {
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        const Character* c = w.characterById(s.character);
        if (!c) continue;
        const bool greetings = w.part<ChatGreetings>().on;
        ChatGreeted& told = s.part<ChatGreeted>();
        if (!told.serverNoticed && (w.part<Boards>().aboard || greetings)) {
            told.serverNoticed = true;
            add(out, conn, cmd::CHAT_TAB,
                chatTab(say(conn, kServerTab),
                        say(conn, Said{"Bến Sỏi mở cửa đón tàu mới.", "Pebble Wharf is open to new ships."})));
        }
        if (told.greeted || !greetings || m.bots.empty() || !WorldState::screenFree(s)) continue;
        told.greeted = true;
        WorldState::openedWindow(s, *c);
        const Bot& b = m.bots.front();
        add(out, conn, cmd::CHAT_TAB,
            chatTab(b.name, say(conn, Said{"Chào " + c->name + "! Hôm nay con nước đẹp.",
                                           "Ahoy, " + c->name + "! Fair tide today."})));
        add(out, conn, cmd::OPEN_MESSENGER, {});
    }
}

}  // namespace

void World::setChatGreetings(bool on) {
    std::lock_guard<std::mutex> g(m_);
    w_.part<ChatGreetings>().on = on;
}

void registerChatTabRequests(RequestTable& t) {
    t.route(cmd::CHAT_TAB, "chatTab", onChatTab);
    t.route(cmd::FRIEND, "friend", onFriend);
    t.step("chatGreeting", greetNewcomers);
}

WORLD_SUBSYSTEM(70, registerChatTabRequests);

}  // namespace worldserver
