#include "events/EventsSubsystem.h"

#include "events/EventCommands.h"
#include "events/EventUiHooks.h"

const Subsystem& eventsSubsystem() {
    static const Subsystem events{
        .folder = "events",
        .commands = {&EventCommands::registerCommands},
        .fillHooks = &installEventUiHooks,
    };
    return events;
}
