/*
 * Turns a catalogued sheet id and its size into a shared FrameImage, with the constructor
 * arguments deciding how the picture is cut into frames.
 */
#include "effects/Sheets.h"

#include "engine/FrameImage.h"

namespace sheets {

Sheet strip(SheetId s) { return std::make_shared<FrameImage>(s.id, s.w, s.h); }
Sheet strip(SheetId s, int lowW, int lowH) { return std::make_shared<FrameImage>(s.id, s.w, s.h, lowW, lowH); }
Sheet grid(SheetId s, int perColumn) { return std::make_shared<FrameImage>(s.id, s.w, s.h, perColumn); }
Sheet grid(SheetId s, int perColumn, int lowW, int lowH) {
    return std::make_shared<FrameImage>(s.id, s.w, s.h, lowW, lowH, perColumn);
}
// The pair has to stay int8_t: two ints in the same places are how strip passes its low-graphics
// size.
Sheet gridFrom(SheetId s, int8_t perColumn, int8_t firstColumn) {
    return std::make_shared<FrameImage>(s.id, s.w, s.h, perColumn, firstColumn);
}
Sheet rows(SheetId s, int count) { return std::make_shared<FrameImage>(s.id, count); }

}  // namespace sheets
