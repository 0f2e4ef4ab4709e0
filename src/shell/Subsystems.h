#pragma once

#include <vector>

#include "ui/Subsystem.h"

// The client's subsystems: one descriptor per feature folder, in this order.
const std::vector<const Subsystem*>& subsystems();

// Routes every server command of the descriptors in the dispatcher, after dropping the routes
// it held. A command claimed twice, or any other refused route, throws std::logic_error: a
// client that would mishandle commands does not start.
void installSubsystemTables(const std::vector<const Subsystem*>& list);
// Lets each descriptor fill the hook slots it implements, in list order.
void fillSubsystemHooks(const std::vector<const Subsystem*>& list);
// Each descriptor's pictures, then its screens, in list order (the start of the game).
void loadSubsystemPictures(const std::vector<const Subsystem*>& list);
void makeSubsystemScreens(const std::vector<const Subsystem*>& list);
