#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "engine/MotherCanvas.h"
#include "net/ReconnectController.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "support/FakeLoginFields.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/ILoginFields.h"
#include "world/Player.h"

namespace reconnecttest {

using testsupport::FakeLoginFields;

// Stands in for the game screen as the reconnect command's listener.
class ReconnectListener : public AvMain {
public:
    std::function<void()> onReconnect;
    std::vector<int64_t> performedAtMs;
    void commandPointer(int index, int subIndex) override {
        (void)subIndex;
        if (index != 12) return;
        performedAtMs.push_back(platform::Clock::nowMillis());
        if (onReconnect) onReconnect();
    }
};

// The loop on a clock the test turns, with a reconnect command, a game screen and a login
// screen holding an account; the diagnostics log goes to a temporary folder.
class ReconnectTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartMs = 1700000000000;

    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        platform::Clock::setSourceForTests([this] { return nowMs * 10000; });
        // Dialogs are laid out on the logical screen; give them one.
        MotherCanvas::w = 320;
        MotherCanvas::h = 240;
        gameScr = std::make_shared<GameScreen>();
        // In place of the screen's own reconnect command.
        GameScreen::cmdReConnect = std::make_shared<iCommand>("Thử lại", 12, &listener);
        gameScr->cmdExit = std::make_shared<iCommand>("Thoát", 13, gameScr.get());
        CanvasScreens::gameScr = gameScr;
        login->user = "thuyen_truong";
        login->pass = "mat-khau";
        ILoginFields::set(login);
        listener.performedAtMs.clear();
        listener.onReconnect = nullptr;
    }
    void TearDown() override {
        // What the case left in the statics goes while its data folder is still in place.
        ReconnectController::Stop("");
        CanvasScreens::gameScr = nullptr;
        CanvasScreens::currentDialog = nullptr;
        platform::DataFolder::clearOverride();
    }

    std::vector<int64_t> attemptOffsets() const {
        std::vector<int64_t> out;
        for (int64_t t : listener.performedAtMs) out.push_back(t - kStartMs);
        return out;
    }
    bool logHas(const std::string& line) const { return log.contains(line); }

    int64_t nowMs = kStartMs;
    testsupport::TempDir dir;
    testsupport::LogCapture log{dir.path()};
    ReconnectListener listener;
    std::shared_ptr<GameScreen> gameScr;
    std::shared_ptr<FakeLoginFields> login = std::make_shared<FakeLoginFields>();
};

}  // namespace reconnecttest
