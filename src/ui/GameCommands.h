#pragma once

#include <string>
#include <vector>

#include "base/RouteTable.h"

// The game screen's command ids: every soft key, menu entry and dialog button whose listener
// is the game screen carries one, and the HUD, the own player and the other subsystems
// perform the same ids. Each id has a row here (the game screen's command field that carries
// it, or how it is made, and its handler); the subsystem that a command serves routes the id
// to its handler at start-up (Subsystem::commands), and an id without a route has no effect.
class GameCommands {
public:
    // The command's sub-index; the partner, the target and the own player are the game
    // screen's.
    using Handler = void (*)(int subIndex);
    // A subsystem's registration: it routes each of its ids with route().
    using Registrar = void (*)(GameCommands& commands);

    static GameCommands& gI();

    // Drops every route, then lets each registrar add its own; a refused route (see
    // RouteTable::route) leaves the exception to the caller.
    void install(const std::vector<Registrar>& registrars);
    void route(int id, const std::string& label, Handler fn) { table.route(id, label, fn); }
    // Runs the command's handler; false, and nothing done, for an id without one.
    bool run(int id, int subIndex) const;

    RouteTable<Handler> table;

    GameCommands(const GameCommands&) = delete;
    GameCommands& operator=(const GameCommands&) = delete;

private:
    GameCommands();
};
