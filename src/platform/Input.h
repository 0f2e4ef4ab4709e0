#pragma once

namespace platform {

// The input state of the current frame. It stays the same for every GUI event of one frame,
// so a handler that runs several times a frame must guard against seeing a press twice.
class Input {
public:
    struct Frame {
        // The primary pointer (first mouse button) went down, went up, or is down at the end
        // of the frame's input. A tap inside one frame went down and up and is not held.
        bool pointerWentDown = false;
        bool pointerWentUp = false;
        bool pointerHeld = false;
        // Last pointer position of the frame in window pixels, y counted down from the top.
        int pointerX = 0;
        int pointerY = 0;
        // Some key went down in this frame (repeats of a held key do not count).
        bool anyKeyDown = false;
        // Counts the frames of the run, so a handler can tell a new frame from the same one.
        long long number = 0;
    };

    static const Frame& frame();
    // The application loop sets the state at the start of every frame; tests set their own.
    static void setFrame(const Frame& frame);
};

}  // namespace platform
