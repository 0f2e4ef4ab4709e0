#include "engine/mGraphics.h"

int mGraphics::zoomLevel = 1;
