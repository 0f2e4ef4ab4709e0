#pragma once

#include <vector>

#include "ui/Subsystem.h"

// The client's subsystems: one descriptor per feature folder, in this order.
const std::vector<const Subsystem*>& subsystems();

// Routes every server command, data kind and game-screen command id of the descriptors and
// installs their effect rows, after dropping what was held before. One claimed twice, or any
// other refused route or row, throws std::logic_error: a client that would mishandle them
// does not start.
void installSubsystemTables(const std::vector<const Subsystem*>& list);
// Lets each descriptor fill the hook slots it implements, in list order.
void fillSubsystemHooks(const std::vector<const Subsystem*>& list);
// Each descriptor's screens, in list order (the start of the game).
void makeSubsystemScreens(const std::vector<const Subsystem*>& list);
// Each descriptor's one-map screens dropped, in list order (every map change).
void dropSubsystemMapScreens(const std::vector<const Subsystem*>& list);
