/*
 * Gathers the world folder's route, data-kind and command registration functions and its hook
 * filler into one descriptor. Only their addresses are stored; none of them runs here.
 */
#include "world/WorldSubsystem.h"

#include "world/ActorMessages.h"
#include "world/CharMessages.h"
#include "world/CombatMessages.h"
#include "world/WorldCommands.h"
#include "world/MonsterMessages.h"
#include "world/WorldMessages.h"
#include "world/WorldHooks.h"

const Subsystem& worldSubsystem() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const Subsystem world{
        .folder = "world",
        .routes = {&WorldMessages::registerRoutes, &CharMessages::registerRoutes, &MonsterMessages::registerRoutes,
                   &ActorMessages::registerRoutes, &CombatMessages::registerRoutes},
        .dataKinds = {&CharMessages::registerDataKinds, &MonsterMessages::registerDataKinds},
        .commands = {&WorldCommands::registerCommands},
        .fillHooks = &fillWorldHooks,
    };
    return world;
}
