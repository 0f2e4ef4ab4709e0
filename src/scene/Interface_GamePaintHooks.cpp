// Thin HUD pieces the world paint calls; the HUD's own paint replaces them.
#include "scene/Interface_Game.h"

void Interface_Game::paintShowtime(mGraphics&) {}
