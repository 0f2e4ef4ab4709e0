#pragma once

#include "ui/Subsystem.h"

// The skills folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& skillsSubsystem();
