#pragma once

#include "ui/AvMain.h"

// The base of everything that stands on a map.
class MainObject : public AvMain {};
