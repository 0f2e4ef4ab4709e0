#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "account/LoginScreen.h"
#include "engine/mGraphics.h"
#include "net/Session_ME.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "ui/text/T_E.h"

namespace dialogtest {

using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;
using Lines = std::vector<std::string>;

// Client key codes.
constexpr int kUp = -1;
constexpr int kDown = -2;
constexpr int kLeft = -3;
constexpr int kRight = -4;
constexpr int kFire = -5;
constexpr int kBack = -22;

inline bool near(uint32_t pixel, int rgb, int tolerance = 3) { return HeadlessFrame::near(pixel, rgb, tolerance); }

// The listener of test commands: records each performed index.
class Recorder : public AvMain {
public:
    void commandPointer(int index, int subIndex) override {
        lines.push_back(std::to_string(index) + " " + std::to_string(subIndex));
    }
    Lines lines;
};

// The canvas with a plain screen on a 240 × 160 logical screen, a headless frame of that
// size, the Vietnamese texts, no server, no login in flight, and records and diagnostics in a
// temporary folder (a subclass may put its own folder in its place).
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dialogData.path());
        reset();
        screen = std::make_shared<canvasfake::Screen>(log, "screen");
        screen->Show();
    }
    void TearDown() override {
        reset();
        platform::DataFolder::clearOverride();
    }

    // Every static at its start value, then the texts these dialogs show.
    static void reset() {
        canvasfake::resetCanvas();
        T::loadT();
    }

    std::shared_ptr<iCommand> command(const std::string& caption, int index) {
        return std::make_shared<iCommand>(caption, index, &recorder);
    }
    GameCanvas::CommandList commands(const std::vector<std::string>& captions) {
        GameCanvas::CommandList list;
        for (size_t i = 0; i < captions.size(); ++i) list.addElement(command(captions[i], static_cast<int>(i) + 30));
        return list;
    }
    static std::shared_ptr<MsgDialog> current() {
        return std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) canvas.update();
    }
    // A tap as the engine delivers it, then the tick that handles it.
    void tap(int x, int y) {
        canvas.onPointerPressed(x, y);
        canvas.onPointerReleased(x, y);
        canvas.update();
    }
    void tap(const iCommand& cmd) { tap(cmd.xCmd, cmd.yCmd); }
    // A key press, the tick that reads it, then the release.
    void press(int key) {
        canvas.keyPressed(key);
        canvas.update();
        canvas.keyReleased(key);
    }
    const std::vector<uint32_t>& paintFrame() {
        frame.clear();
        canvas.paint(*canvas.g);
        return frame.grab();
    }
    Box boxOf(int rgb) const {
        return frame.box([rgb](uint32_t p) { return near(p, rgb); });
    }

    testsupport::TempDir dialogData;
    canvasfake::CallLog log;
    Recorder recorder;
    std::shared_ptr<canvasfake::Screen> screen;
    HeadlessFrame frame{240, 160};
    GameCanvas canvas;
};

}  // namespace dialogtest
