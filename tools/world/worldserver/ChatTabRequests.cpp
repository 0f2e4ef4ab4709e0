// Chat tabs: a scripted player greets a newcomer in the chat window, answers a line sent to
// its tab and asks to be friends; lines to another player's tab are passed on to that player.
#include <cstdint>

#include "worldserver/Commands.h"
#include "worldserver/Company.h"
#include "worldserver/WorldState.h"

namespace worldserver {

namespace {

constexpr size_t kMaxLine = 200;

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

// Cut at a character boundary.
std::string capped(std::string text) {
    if (text.size() <= kMaxLine) return text;
    size_t cut = kMaxLine;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

void onChatTab(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const std::string to = r.utf();
    const std::string text = r.utf();
    Character* c = w.playing(w.session(connection));
    MapDef* m = w.mapOf(c);
    if (!r.ok() || !c || !m || text.empty()) return;
    for (const auto& b : m->bots) {
        if (b.name != to) continue;
        add(out, connection, cmd::CHAT_TAB, chatTab(b.name, say(connection, Said{"Rất vui được gặp, " + c->name + ". Cùng ra khơi nhé?",
                                                                                   "Well met, " + c->name + ". Shall we sail together?"})));
        add(out, connection, cmd::FRIEND, friendRequest(b.id, b.name));
        return;
    }
    // Another player in the game: the line reaches their tab of the sender.
    for (const auto& [conn, s] : w.sessions) {
        if (conn == connection || !s.inGame) continue;
        const Character* other = w.characterById(s.character);
        if (other && other->name == to) add(out, conn, cmd::CHAT_TAB, chatTab(c->name, capped(text)));
    }
}

void onFriend(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t op = r.byte();
    const int32_t id = r.intv();
    if (!r.ok() || !w.playing(w.session(connection))) return;
    // A scripted player asked to be friends says yes.
    // A request to a scripted player, or the accept of one it sent: it joins the friend list.
    if ((op == 0 || op == 3) && id >= INT16_MIN && id <= INT16_MAX) botAcceptsFriend(w, connection, static_cast<int16_t>(id), out);
    // The list is asked for: the world keeps no friendships yet, so it is empty.
    if (op == 2) {
        BodyWriter list;
        list.byte(2).byte(0);
        add(out, connection, cmd::FRIEND, list.take());
    }
}

void greetNewcomers(WorldState& w, MapDef& m, Replies& out) {
    if (!w.chatGreetings || m.bots.empty()) return;
    const Bot& b = m.bots.front();
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        const Character* c = w.characterById(s.character);
        if (s.chatGreeted || !c) continue;
        s.chatGreeted = true;
        add(out, conn, cmd::CHAT_TAB, chatTab(b.name, say(conn, Said{"Chào " + c->name + "! Hôm nay con nước đẹp.", "Ahoy, " + c->name + "! Fair tide today."})));
        add(out, conn, cmd::OPEN_MESSENGER, {});
    }
}

}  // namespace

void registerChatTabRequests(RequestTable& t) {
    t.route(cmd::CHAT_TAB, "chatTab", onChatTab);
    t.route(cmd::FRIEND, "friend", onFriend);
    t.step("chatGreeting", greetNewcomers);
}

WORLD_SUBSYSTEM(70, registerChatTabRequests);

}  // namespace worldserver
