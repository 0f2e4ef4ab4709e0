#pragma once

#include <string>
#include <vector>

#include "platform/AppBehaviour.h"
#include "platform/InputScript.h"

namespace platform {

// The application loop over SDL. Each frame it gathers input, runs the fixed steps that are
// due (50 a second; exactly one a frame when fast), delivers the frame's input events and one
// repaint as GUI events, and shows the frame; frames are paced to the target frame rate.
class AppLoop {
public:
    struct Options {
        // SDL's dummy video and audio drivers, drawing into memory.
        bool headless = false;
        // Window size; 0 × 0 takes the client's request, else 1024 × 550.
        int width = 0;
        int height = 0;
        // Quit after this many fixed steps; 0 runs until the window closes.
        int ticks = 0;
        // One fixed step a frame, back to back, with no pacing.
        bool fast = false;
        // Where the last painted frame is written as PNG at exit.
        std::string screenshot;
        // Input injected at the fixed steps it names.
        std::vector<InputScript::Event> script;
    };

    static constexpr int DefaultWidth = 1024;
    static constexpr int DefaultHeight = 550;
    // Fixed steps one frame may run to catch up; time beyond that is dropped.
    static constexpr int MaxStepsPerFrame = 5;

    // Runs until the window closes, the client quits or the steps are done. 0 on a clean
    // end, 1 when SDL, the window or the screenshot failed.
    static int run(AppBehaviour& behaviour, const Options& options);
};

}  // namespace platform
