#pragma once

#include "ui/Subsystem.h"

// The world folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& worldSubsystem();
