#include "events/EventsSubsystem.h"

#include "events/EventUiHooks.h"

const Subsystem& eventsSubsystem() {
    static const Subsystem events{
        .folder = "events",
        .fillHooks = &installEventUiHooks,
    };
    return events;
}
