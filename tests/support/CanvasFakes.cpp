#include "support/CanvasFakes.h"

#include "base/StaticState.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/TField.h"

namespace canvasfake {

void resetCanvas() {
    StaticState::resetAll();
    // What these tests use in place of the start values: soft keys as wide as after start-up,
    // the phone keypad's multi-tap entry, a 240 x 160 logical screen.
    CanvasDisplay::wCommand = 40;
    TField::isQwerty = false;
    setScreen(240, 160);
}

void setScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
    MotherCanvas::w4 = w / 4;
    MotherCanvas::h4 = h / 4;
}

}  // namespace canvasfake
