#include "workshop/WorkshopSubsystem.h"

#include "workshop/WorkshopCommands.h"

const Subsystem& workshopSubsystem() {
    static const Subsystem workshop{
        .folder = "workshop",
        .commands = {&WorkshopCommands::registerCommands},
    };
    return workshop;
}
