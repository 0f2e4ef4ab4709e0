#pragma once

#include <cstdint>
#include <memory>

#include "effects/SheetIds.h"

class FrameImage;

// The cuts of the catalogue's sheets (effects/SheetIds.h): a strip of frames down the picture,
// a grid of columns of perColumn frames, or rows counted over the whole picture. Given a
// low-graphics size, a cut reads the low-graphics copy in low graphics.
namespace sheets {

using Sheet = std::shared_ptr<FrameImage>;
using sheetids::SheetId;

Sheet strip(SheetId s);
Sheet strip(SheetId s, int lowW, int lowH);
Sheet grid(SheetId s, int perColumn);
Sheet grid(SheetId s, int perColumn, int lowW, int lowH);
// A grid drawn from column block `firstColumn` on (FrameImage::drawFrameNew_BeginSuper).
Sheet gridFrom(SheetId s, int8_t perColumn, int8_t firstColumn);
// `count` frames as tall as the picture allows, as wide as it is.
Sheet rows(SheetId s, int count);

}  // namespace sheets
