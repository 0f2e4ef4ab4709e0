#include "engine/ScaleGUI.h"

#include "platform/Screen.h"

float ScaleGUI::WIDTH = 0.0f;
float ScaleGUI::HEIGHT = 0.0f;

void ScaleGUI::initScaleGUI() {
    WIDTH = static_cast<float>(platform::Screen::width() - platform::Screen::safeAreaLeft());
    HEIGHT = static_cast<float>(platform::Screen::height());
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void ScaleGUI::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    WIDTH = {};
    HEIGHT = {};
}

CORVESSA_STATIC_RESET(ScaleGUI);
