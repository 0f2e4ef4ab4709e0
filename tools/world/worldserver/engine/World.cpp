/*
 * Runs requests, disconnects and world steps one at a time under a single mutex, collecting the
 * frames to send in a list the caller gets back. Handlers and steps work on the shared WorldState
 * while the lock is held. The mutex is not recursive, so none of them may call back into World.
 */
#include "worldserver/engine/World.h"

#include <algorithm>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/WorldMessages.h"

namespace worldserver {

World::World(WorldContent content, uint32_t seed, const Pictures& pictures,
             const std::vector<RequestTable::Registrar>& subsystems)
    : w_(std::move(content), seed, pictures), table_(RequestTable::of(subsystems)) {}

std::vector<int> World::connections() const {
    std::lock_guard<std::mutex> g(m_);
    std::vector<int> out;
    for (const auto& [c, s] : w_.sessions) out.push_back(c);
    return out;
}

// Copies the record under the lock, so the caller holds no pointer into state that another thread
// may change.
bool World::character(int16_t id, Character& out) const {
    std::lock_guard<std::mutex> g(m_);
    const Character* c = w_.characterById(id);
    if (c) out = *c;
    return c != nullptr;
}

// Gives -1 both for an unknown connection and for one not yet in the game.
int16_t World::characterOf(int connection) const {
    std::lock_guard<std::mutex> g(m_);
    auto it = w_.sessions.find(connection);
    return it == w_.sessions.end() || !it->second.inGame ? -1 : it->second.character;
}

std::vector<Outgoing> World::handle(int connection, int8_t command, const Bytes& body) {
    std::lock_guard<std::mutex> g(m_);
    std::vector<Outgoing> out;
    w_.session(connection);
    const std::string what = "conn=" + std::to_string(connection) + " cmd=" + std::to_string(command) + " " +
                             commandName(command) + " len=" + std::to_string(body.size());
    RequestTable::Handler h = table_.handlerOf(command);
    if (!h) {
        w_.note("unhandled " + what);
        return out;
    }
    h(w_, connection, body, out);
    // Frames sent only to other connections don't count as an answer.
    if (table_.answers(command) &&
        std::none_of(out.begin(), out.end(), [&](const Outgoing& o) { return o.connection == connection; })) {
        w_.note("unanswered " + what);
    }
    return out;
}

std::vector<std::string> World::takeNotes() {
    std::lock_guard<std::mutex> g(m_);
    std::vector<std::string> out;
    // Swapping empties the notes under the same lock, so each is handed out once.
    out.swap(w_.notes);
    return out;
}

std::vector<Outgoing> World::disconnected(int connection) {
    std::lock_guard<std::mutex> g(m_);
    std::vector<Outgoing> out;
    auto it = w_.sessions.find(connection);
    if (it == w_.sessions.end()) return out;
    // Moved out first, since erasing destroys the entry and the character id is still needed
    // below.
    const Session s = std::move(it->second);
    w_.sessions.erase(it);
    if (s.inGame) {
        if (const Character* c = w_.characterById(s.character)) {
            w_.toMap(c->mapId, cmd::REMOVE_CHAR, msg::removeChar(c->id, 0), out);
        }
    }
    return out;
}

std::vector<Outgoing> World::tick() {
    std::lock_guard<std::mutex> g(m_);
    ++w_.ticks;
    std::vector<Outgoing> out;
    for (auto& m : w_.content.maps) {
        // Unwatched maps stand still, though the tick count above still advances.
        if (w_.watchers(m.id).empty()) continue;
        for (const auto& [label, step] : table_.steps()) step(w_, m, out);
    }
    return out;
}

}  // namespace worldserver
