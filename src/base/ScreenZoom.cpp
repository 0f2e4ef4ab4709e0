/*
 * Defines the shared zoom level, one until changed, and its reset.
 */
#include "base/ScreenZoom.h"

#include "base/StaticState.h"

int ScreenZoom::zoomLevel = 1;

void ScreenZoom::resetStatics() { zoomLevel = 1; }

CORVESSA_STATIC_RESET(ScreenZoom);
