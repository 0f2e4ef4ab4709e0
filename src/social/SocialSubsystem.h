#pragma once

#include "ui/Subsystem.h"

// The social folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& socialSubsystem();
