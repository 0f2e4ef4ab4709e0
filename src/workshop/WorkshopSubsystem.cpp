#include "workshop/WorkshopSubsystem.h"

#include "workshop/WorkshopCommands.h"
#include "workshop/WorkshopHooks.h"
#include "workshop/WorkshopPictures.h"

const Subsystem& workshopSubsystem() {
    static const Subsystem workshop{
        .folder = "workshop",
        .commands = {&WorkshopCommands::registerCommands},
        .fillHooks = &fillWorkshopHooks,
        .pictures = &WorkshopPictures::gI(),
    };
    return workshop;
}
