// Chat: a character's speech bubble goes to its map; a scripted player named in it answers.
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Sends a player's chat line to everyone's map view as a speech bubble, then lets each scripted
// player on that map whose name occurs in the line greet the speaker. The limit counts bytes, not
// characters.
constexpr size_t kMaxChat = 120;

void onChat(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    std::string text = r.utf();
    Character* c = w.playing(w.session(connection));
    MapDef* m = w.mapOf(c);
    if (!r.ok() || !m || text.empty()) return;
    if (text.size() > kMaxChat) {
        // Cut at a character boundary.
        size_t cut = kMaxChat;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    w.toMap(m->id, cmd::CHAT_POPUP, msg::chatPopup(c->id, kind::PLAYER, text), out, connection);
    for (auto& b : m->bots) {
        // Searches the shortened text, case-sensitively; a name repeated in the line still brings
        // one answer.
        if (text.find(b.name) != std::string::npos) {
            const Said hello{"Chào " + c->name + "!", "Hello, " + c->name + "!"};
            w.toMap(
                m->id, cmd::CHAT_POPUP, [&](Language l) { return msg::chatPopup(b.id, kind::PLAYER, hello.in(l)); },
                out);
        }
    }
}

}  // namespace

void registerChatRequests(RequestTable& t) { t.route(cmd::CHAT_POPUP, "chat", onChat); }

WORLD_SUBSYSTEM(60, registerChatRequests);

}  // namespace worldserver
