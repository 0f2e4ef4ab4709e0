#pragma once

#include "ui/Subsystem.h"

// The effects folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& effectsSubsystem();
