#include "workshop/WorkshopSubsystem.h"

const Subsystem& workshopSubsystem() {
    static const Subsystem workshop{
        .folder = "workshop",
    };
    return workshop;
}
