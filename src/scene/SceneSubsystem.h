#pragma once

#include "ui/Subsystem.h"

// The scene folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& sceneSubsystem();
