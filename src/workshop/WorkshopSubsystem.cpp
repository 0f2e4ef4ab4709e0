#include "workshop/WorkshopSubsystem.h"

#include "workshop/WorkshopCommands.h"
#include "workshop/WorkshopHooks.h"

const Subsystem& workshopSubsystem() {
    static const Subsystem workshop{
        .folder = "workshop",
        .commands = {&WorkshopCommands::registerCommands},
        .fillHooks = &fillWorkshopHooks,
    };
    return workshop;
}
