#include "events/EventsSubsystem.h"

#include "events/EventCommands.h"
#include "events/EventHooks.h"
#include "events/EventPictures.h"

const Subsystem& eventsSubsystem() {
    static const Subsystem events{
        .folder = "events",
        .commands = {&EventCommands::registerCommands},
        .fillHooks = &fillEventHooks,
        .pictures = &EventPictures::gI(),
    };
    return events;
}
