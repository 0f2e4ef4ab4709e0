#pragma once

#include "ui/Subsystem.h"

// The account folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& accountSubsystem();
