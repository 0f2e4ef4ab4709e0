/*
 * Keeps the screen size, clock and key state that the engine shares as statics. checkZoomLevel
 * derives the logical size from ScaleGUI's real one, so it has to run again when that size
 * changes. Key presses and releases both find their slot through slotForPcKey, which keeps the two
 * in step.
 */
#include "engine/MotherCanvas.h"

#include <string>

#include "base/mSystem.h"
#include "engine/ScaleGUI.h"
#include "engine/mGraphics.h"
#include "base/DeviceKind.h"

std::shared_ptr<MotherCanvas> MotherCanvas::instance;

int MotherCanvas::w = 0;
int MotherCanvas::h = 0;
int MotherCanvas::hw = 0;
int MotherCanvas::hh = 0;
int MotherCanvas::w4 = 0;
int MotherCanvas::h4 = 0;

int64_t MotherCanvas::timeNow = 0;
int MotherCanvas::gameTick = 0;
bool MotherCanvas::lowGraphic = false;
int8_t MotherCanvas::language = 0;

bool MotherCanvas::keyMyHold[MotherCanvas::KEY_SLOTS] = {};
bool MotherCanvas::keyMyPressed[MotherCanvas::KEY_SLOTS] = {};
bool MotherCanvas::keyMyReleased[MotherCanvas::KEY_SLOTS] = {};

int MotherCanvas::getWidth() { return static_cast<int>(ScaleGUI::WIDTH); }

int MotherCanvas::getHeight() { return static_cast<int>(ScaleGUI::HEIGHT); }

void MotherCanvas::checkZoomLevel() {
    const int W = getWidth();
    const int H = getHeight();
    // This logs the zoom level from before the call; the new one is set further down.
    mSystem::outz("zoomLevel: " + std::to_string(mGraphics::zoomLevel) + "    " + std::to_string(W) + "    " +
                  std::to_string(H) + " " + std::to_string(DeviceKind::DEVICE));
    // The sizes are tested from large to small, because a large screen also meets the smaller
    // limits. JAVA devices stay at 1. For example, 800 × 480 fails the first two tests and gets 2.
    int zoom = 1;
    if (DeviceKind::DEVICE != DeviceKind::JAVA) {
        // Every row holds in both orientations.
        if ((W >= 1280 && H >= 960) || (W >= 960 && H >= 1280)) {
            zoom = 4;
        } else if ((W >= 720 && H >= 960) || (W >= 960 && H >= 720)) {
            zoom = 3;
        } else if ((W > 400 && H > 600) || (W > 600 && H > 400)) {
            zoom = 2;
        }
    }
    mGraphics::zoomLevel = zoom;
    // Rounds up so that the logical area covers the whole screen: 1281 real pixels at zoom 4 give
    // 321, where plain division would give 320 and leave one pixel over.
    w = (W + zoom - 1) / zoom;
    h = (H + zoom - 1) / zoom;
    hw = w / 2;
    hh = h / 2;
    w4 = w / 4;
    h4 = h / 4;
}

int MotherCanvas::slotForPcKey(int code, bool* handled) {
    struct Row {
        int code;
        int slot;
        bool handled;
    };
    // The digits 1 to 5 share their slots with the letters g to l; 5, l and F1 go on to the
    // keypad mapping.
    static constexpr Row rows[] = {
        {'1', 31, true},  {'g', 31, true},  {'w', 32, true},  {'2', 33, true}, {'h', 33, true}, {'a', 34, true},
        {'3', 35, true},  {'j', 35, true},  {'d', 36, true},  {'4', 37, true}, {'k', 37, true}, {'s', 38, true},
        {'5', 39, false}, {'l', 39, false}, {-21, 40, false}, {-22, 41, true}, {-27, 41, true}, {'m', 42, true},
        {'e', 43, true},  {'o', 44, true},  {'y', 45, true},  {'i', 46, true}, {'q', 47, true}, {'c', 48, true},
        {'x', 49, true},  {'p', 50, true},  {'b', 51, true},
    };
    // '5' gives slot 39 with handled false: the key has a slot, but the caller should still pass
    // it on.
    for (const Row& r : rows) {
        if (r.code == code) {
            if (handled) *handled = r.handled;
            return r.slot;
        }
    }
    if (handled) *handled = false;
    return -1;
}

// The slots are the game canvas's key state (keyMyHold, keyMyPressed).
bool MotherCanvas::keyPressPc(int code) {
    bool handled = false;
    const int slot = slotForPcKey(code, &handled);
    if (slot < 0) return false;
    keyMyHold[slot] = true;
    keyMyPressed[slot] = true;
    // False does not mean that nothing was stored: for '5' both flags of slot 39 are set by now.
    return handled;
}

bool MotherCanvas::keyReleasedPc(int code) {
    const int slot = slotForPcKey(code, nullptr);
    if (slot < 0) return false;
    keyMyHold[slot] = false;
    keyMyPressed[slot] = false;
    // Unlike a press, a release gives true for every code with a slot, '5' included.
    return true;
}

int MotherCanvas::ticksSince(int stamp) {
    constexpr int period = TICK_MAX + 1;
    // The remainder is negative when gameTick has wrapped past the stamp, hence the added period.
    // If the period were 100, tick 5 and stamp 95 would give -90, then 10. A gap of a full period
    // or more looks shorter than it is.
    return ((gameTick - stamp) % period + period) % period;
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// mGraphics::zoomLevel, which checkZoomLevel also writes, is not reset here.
void MotherCanvas::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    instance = {};
    w = {};
    h = {};
    hw = {};
    hh = {};
    w4 = {};
    h4 = {};
    timeNow = 0;
    gameTick = 0;
    lowGraphic = false;
    language = 0;
    for (int i = 0; i < KEY_SLOTS; ++i) keyMyHold[i] = keyMyPressed[i] = keyMyReleased[i] = false;
}

CORVESSA_STATIC_RESET(MotherCanvas);
