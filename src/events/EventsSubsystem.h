#pragma once

#include "ui/Subsystem.h"

// The events folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& eventsSubsystem();
