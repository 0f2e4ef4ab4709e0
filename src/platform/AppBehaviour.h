#pragma once

#include "platform/GuiEvent.h"

namespace platform {

// The client's entry object as the application loop drives it, always on the main thread.
class AppBehaviour {
public:
    virtual ~AppBehaviour() = default;

    // Before the loop has anything else up.
    virtual void onWake() = 0;
    // Once, before the window opens.
    virtual void onFirstStart() = 0;
    // Every fixed step, 50 a second.
    virtual void onFixedStep() = 0;
    // Every input event of a frame, then the frame's repaint.
    virtual void onGuiEvent(const GuiEvent& event) = 0;
    // The window is minimised (true) or back (false) while the client does not run in the background.
    virtual void onPause(bool paused) = 0;
    // Once, when the loop ends.
    virtual void onQuit() = 0;
};

}  // namespace platform
