#include "engine/mFont.h"

void mFont::drawString(mGraphics&, const std::string&, int, int, int) {}

int mFont::getWidth(const std::string&) { return 0; }
