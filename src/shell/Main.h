#pragma once

#include <memory>
#include <string>

#include "base/MainBase.h"
#include "platform/AppBehaviour.h"

class GameMidlet;
class mGraphics;

// The engine's entry object: turns the application loop's calls into the client's loop.
// Warm-up: the first nine fixed steps only serve the hand-offs; the tenth builds the client.
class Main : public platform::AppBehaviour, public MainBase {
public:
    // The entry object; set when it wakes.
    static Main* main;
    // The shell's drawing context: the canvas paints with it, then the frame-rate box.
    static std::shared_ptr<mGraphics> g;
    static std::shared_ptr<GameMidlet> midlet;
    // First start done.
    static bool started;

    // Fixed steps seen so far, counted up to 10: below 10 the client is warming up.
    int count = 0;
    // The one-time set-up has run (set before its work, so a failed set-up is not repeated).
    bool isRun = false;
    // Pointer guard: 1 between a delivered press and its release.
    int valueKey = 0;
    // Real time (s) at which the next periodic clean-up is due.
    float nextGlobalCleanupTime = 120.0f;
    // The frame-rate box is painted (the setting frame_rate_box, read when the object wakes).
    bool showFrameRate = false;

    // Window sizes on the desktop by stored graphics level (0 is the small one).
    static constexpr int WindowWidth = 1024;
    static constexpr int WindowHeight = 550;
    static constexpr int SmallWindowWidth = 600;
    static constexpr int SmallWindowHeight = 355;
    static constexpr int WarmUpSteps = 10;
    static constexpr float CleanupIntervalSeconds = 120.0f;

    Main() = default;
    ~Main() override;
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    void onWake() override;
    void onFirstStart() override;
    void onFixedStep() override;
    void onGuiEvent(const platform::GuiEvent& event) override;
    void onPause(bool paused) override;
    void onQuit() override;

    // Pointer and keys of one GUI event become canvas calls in logical coordinates.
    void checkInput(const platform::GuiEvent& event);
    // The one-time set-up; returns at once from the second call on.
    void setsizeChange();

    // Quits the application through the loop.
    static void exit();
    // The stored graphics level of the desktop window: the bare-named one-byte record
    // "RMS_Graphics_PC", 1 when there is none.
    static int readGraphicsPC();

protected:
    // What the loop drives; tests record these instead of building the client.
    virtual void makeMidlet();
    // False when there is no canvas to update.
    virtual bool canvasUpdate();
    virtual void canvasPaint(mGraphics& graphics);
    virtual void canvasKeyPressed(int code);
    virtual void canvasKeyReleased(int code);
    virtual void canvasPointerPressed(int x, int y);
    virtual void canvasPointerDragged(int x, int y);
    virtual void canvasPointerReleased(int x, int y);
    virtual void showDisconnectDialog();

private:
    void repaint();

    // The input frame whose press was delivered: a tap inside one frame has gone down and up
    // by its second GUI event, which must not press again.
    long long pressFrame_ = -1;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
