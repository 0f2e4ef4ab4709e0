/*
 * Answers size questions from a test override while one is active, and from the current renderer
 * otherwise. Without either, width and height are 0.
 */
#include "platform/Screen.h"

#include "platform/Renderer.h"

namespace platform {

namespace {
struct Override {
    bool active = false;
    int width = 0, height = 0, left = 0;
};
Override screenOverride;
}  // namespace

int Screen::width() {
    if (screenOverride.active) return screenOverride.width;
    Renderer* r = Renderer::current();
    return r ? r->width() : 0;
}

int Screen::height() {
    if (screenOverride.active) return screenOverride.height;
    Renderer* r = Renderer::current();
    return r ? r->height() : 0;
}

int Screen::safeAreaLeft() { return screenOverride.active ? screenOverride.left : 0; }

void Screen::setForTests(int width, int height, int safeAreaLeft) {
    // Replaces all the fields at once, so nothing from an earlier override remains.
    screenOverride = Override{true, width, height, safeAreaLeft};
}

void Screen::clearForTests() { screenOverride = Override{}; }

}  // namespace platform
