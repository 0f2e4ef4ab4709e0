#include "events/EventsSubsystem.h"

#include "events/EventCommands.h"
#include "events/EventHooks.h"
#include "events/EventMessages.h"
#include "events/EventPictures.h"
#include "events/LadderMessages.h"

const Subsystem& eventsSubsystem() {
    static const Subsystem events{
        .folder = "events",
        .routes = {&EventMessages::registerRoutes, &LadderMessages::registerRoutes},
        .commands = {&EventCommands::registerCommands},
        .fillHooks = &fillEventHooks,
        .pictures = &EventPictures::gI(),
    };
    return events;
}
