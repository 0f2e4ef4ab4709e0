#pragma once

#include "ui/Subsystem.h"

// The items folder's descriptor, listed by the shell (shell/Subsystems.cpp).
const Subsystem& itemsSubsystem();

// The character tab screen and its pages: the bag, equipment, information, skill and quest
// pages (GameCanvas::addTabStart).
void makeCharacterTabs();
