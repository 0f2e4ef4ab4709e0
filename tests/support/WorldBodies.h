#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worldserver/engine/Commands.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// What the local-world tests send and pick out without a client.
namespace worldbodies {

// A login as the client writes it, entering with that character slot.
inline worldserver::Bytes loginBody(const std::string& user = "mira", const std::string& pass = "seabird7",
                                    int character = 0) {
    worldserver::BodyWriter w;
    w.byte(0).utf(user).utf(pass).byte(2).utf("1.2.9").byte(1).byte(character).utf("").utf("test");
    return w.take();
}

// The messages of that command, in order.
inline std::vector<worldserver::Outgoing> of(const std::vector<worldserver::Outgoing>& out, int8_t command) {
    std::vector<worldserver::Outgoing> v;
    for (const auto& o : out) {
        if (o.command == command) v.push_back(o);
    }
    return v;
}

// The client's word that it has the map up.
inline worldserver::Bytes mapReadyBody(int16_t map = 1) { return worldserver::BodyWriter().shortv(map).byte(0).take(); }

// Mira logs in on that connection with her first character and her client has the harbour up:
// the world sends what comes with the first ticks on the map from then on.
inline void enterHarbour(worldserver::World& world, int connection = 0) {
    world.handle(connection, worldserver::cmd::LOGIN, loginBody());
    world.handle(connection, worldserver::cmd::CHANGE_MAP, mapReadyBody());
}

// Ticks the world until a tick sends that command, at most `ticks` times.
inline void tickUntil(worldserver::World& world, int8_t command, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        if (!of(world.tick(), command).empty()) return;
    }
}

}  // namespace worldbodies
