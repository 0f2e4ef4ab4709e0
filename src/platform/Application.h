#pragma once

#include <functional>

namespace platform {

// What the application loop offers the client: time, frame pacing, window and power
// options, and quitting. Main thread only, except realtimeSinceStartup.
class Application {
public:
    // The fixed step: 50 ticks a second.
    static constexpr int FixedTicksPerSecond = 50;
    static constexpr int FixedStepMillis = 1000 / FixedTicksPerSecond;
    static constexpr int DefaultFrameRate = 60;

    // Seconds of real time since the process started.
    static double realtimeSinceStartup();
    // Replaces the real-time source until reset; pass nullptr to reset.
    static void setRealtimeSourceForTests(std::function<double()> seconds);

    // The frame time in seconds, smoothed over recent frames; 0 before the first frame.
    static float smoothDeltaTime();
    // The loop reports the length of every frame; a new series starts after reset.
    static void recordFrameTime(float seconds);
    static void resetFrameTime();

    // Frames per second the loop paces itself to (1 to 1000).
    static void setTargetFrameRate(int fps);
    static int targetFrameRate();

    // The size the window opens with; read when the window opens.
    static void setWindowedResolution(int width, int height);
    // False when nobody asked for a size.
    static bool windowedResolution(int& width, int& height);

    // When false the loop stops ticking while the window is minimised.
    static void setRunInBackground(bool run);
    static bool runInBackground();

    // Keeps the screen saver off while the client runs.
    static void setNeverSleep();

    // Ends the loop after the current frame.
    static void quit();
    static bool quitRequested();
    // Forgets requests and options; the loop calls it when it starts.
    static void reset();
};

}  // namespace platform
