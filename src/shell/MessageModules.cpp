/*
 * Installs the tables from the same subsystem list ClientGame makes its screens from.
 */
#include "shell/MessageModules.h"

#include "shell/Subsystems.h"

void installMessageModules() { installSubsystemTables(subsystems()); }
