#pragma once

#include "ui/Subsystem.h"

// The workshop folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& workshopSubsystem();
