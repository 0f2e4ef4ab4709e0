#pragma once

#include "Canvas.h"
#include "Manifest.h"

namespace artgen {

// Draws frame `frame` of the picture into the canvas at the frame's origin.
void paintFrame(Canvas& c, const Picture& p, int frame);
// The glyph centred on (cx, cy) within a box of side s, in colour fg with the ink outline.
// `turn` (radians) turns the glyphs that can turn (the wheel).
void paintGlyph(Canvas& c, Glyph g, double cx, double cy, double s, Colour fg, double turn = 0);

}  // namespace artgen
