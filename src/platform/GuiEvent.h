#pragma once

namespace platform {

// One call of the client's GUI handler: an input event, or the repaint that ends a frame.
struct GuiEvent {
    enum class Type { KeyDown, KeyUp, PointerDown, PointerDrag, PointerUp, Repaint };

    Type type = Type::Repaint;
    // Key events: the SDL key code (see KeyCodes) and whether a shift key was held.
    int keyCode = 0;
    bool shift = false;
    // Pointer events: the position in window pixels, y counted down from the top.
    int x = 0;
    int y = 0;
};

}  // namespace platform
