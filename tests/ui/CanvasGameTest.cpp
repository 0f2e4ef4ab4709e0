/*
 * Runs the canvas with a recording game installed in GameCanvas::game and compares the calls that
 * game receives, in exact order. Fake screens and dialogs write to the same CallLog, so a single
 * list shows how the game's hooks interleave with the calls to the screen or dialog. The fixture
 * puts the recorder and the device in place before a canvas exists and takes them out again
 * afterwards. Building a canvas already calls the game, so tests clear the log just before the
 * step they check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "engine/mGraphics.h"
#include "platform/DataFolder.h"
#include "support/CanvasFakes.h"
#include "support/TempDir.h"
#include "ui/CanvasGame.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/MainDialog.h"

namespace {

using canvasfake::CallLog;
using Lines = std::vector<std::string>;

// Records what the canvas asks of the game above it.
class RecordingGame : public CanvasGame {
public:
    explicit RecordingGame(CallLog& log) : log(log) {}
    void showImagePackScreen(GameCanvas&) override { log.add("game.showImagePackScreen"); }
    void beginGame(GameCanvas&) override { log.add("game.beginGame"); }
    void loadStoredSettings() override { log.add("game.loadStoredSettings"); }
    void addTabStart() override { log.add("game.addTabStart"); }
    void updateBeforeInput() override { log.add("game.updateBeforeInput"); }
    void updateWithoutDialog(mGraphics&) override { log.add("game.updateWithoutDialog"); }
    void updateAfterScreen() override { log.add("game.updateAfterScreen"); }
    // Logged although it is a question, because its place in the paint order is part of what the
    // tests compare.
    int ageBandHeight() override {
        log.add("game.ageBandHeight");
        return 0;
    }
    void paintWithoutDialog(mGraphics&) override { log.add("game.paintWithoutDialog"); }
    void paintOverlays(mGraphics&) override { log.add("game.paintOverlays"); }
    void onPlayerActivity() override { log.add("game.onPlayerActivity"); }
    // This answer and the next two come from fields that a test sets, and they are not logged, so
    // asking them leaves the exact call lists unchanged.
    bool showsFocusKeys() override { return focusKeys; }
    int mapKind() override { return kind; }
    bool loginAttemptInFlight() override { return inFlight; }
    void showLoginScreen() override { log.add("game.showLoginScreen"); }
    void showDisconnectDialog() override { log.add("game.showDisconnectDialog"); }

    CallLog& log;
    bool focusKeys = false;
    int kind = 0;
    bool inFlight = false;
};

class CanvasGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvasfake::resetCanvas();
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::setOverride(dir.path());
        saved = GameCanvas::game;
        game = std::make_shared<RecordingGame>(log);
        // Must be in place before a test builds a GameCanvas, because the constructor itself calls
        // into the game.
        GameCanvas::game = game;
        // Keypad phones store no image pack: the start-up goes straight to the game.
        GameMidlet::DEVICE = GameMidlet::JAVA;
    }
    void TearDown() override {
        GameMidlet::DEVICE = GameMidlet::PC;
        // Releases the canvas's hold on the recorder while the log it refers to is still alive.
        GameCanvas::game = saved;
        canvasfake::resetCanvas();
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }

    testsupport::TempDir dir;
    // Declared before the game, so it is destroyed after it; the recorder keeps a reference to
    // this log.
    CallLog log;
    std::shared_ptr<CanvasGame> saved;
    std::shared_ptr<RecordingGame> game;
};

TEST_F(CanvasGameTest, StartUpHandsTheScreensToTheGame) {
    {
        // Construction alone logs the call. The inner scope ends this canvas before a second one
        // is built for another device.
        GameCanvas canvas;
        EXPECT_EQ(log.lines, Lines{"game.beginGame"});
    }
    // A device that stores the pack, with none stored, first downloads it.
    log.clear();
    GameMidlet::DEVICE = GameMidlet::PC;
    GameCanvas canvas;
    EXPECT_EQ(log.lines, Lines{"game.showImagePackScreen"});
    log.clear();
    canvas.beginGame();
    GameCanvas::loadRMSGAME();
    GameCanvas::addTabStart();
    EXPECT_EQ(log.lines, (Lines{"game.beginGame", "game.loadStoredSettings", "game.addTabStart"}));
}

TEST_F(CanvasGameTest, TheGameRunsAroundTheReceiverOfEachTickAndFrame) {
    GameCanvas canvas;
    auto screen = std::make_shared<canvasfake::Screen>(log, "screen");
    screen->Show();
    log.clear();
    canvas.update();
    // With no dialog open the screen gets keys, then the pointer, then its own update, all between
    // the game's first and last hooks.
    EXPECT_EQ(log.lines, (Lines{"game.updateBeforeInput", "game.updateWithoutDialog", "screen.updatekey",
                                "screen.updatePointer", "screen.update", "game.updateAfterScreen"}));
    log.clear();
    canvas.paint(*canvas.g);
    EXPECT_EQ(log.lines,
              (Lines{"screen.paint", "game.ageBandHeight", "game.paintWithoutDialog", "game.paintOverlays"}));

    // An open dialog takes the input and is painted over everything the game paints under it.
    CanvasScreens::currentDialog = std::make_shared<canvasfake::Dialog>(log, "dialog");
    log.clear();
    canvas.update();
    // Compared with the tick above, updateWithoutDialog and the screen's two input calls are gone,
    // while screen.update still runs under the dialog.
    EXPECT_EQ(log.lines, (Lines{"game.updateBeforeInput", "dialog.update", "screen.update", "game.updateAfterScreen"}));
    log.clear();
    canvas.paint(*canvas.g);
    // The dialog takes the place of paintWithoutDialog in the order; the overlays still come last.
    EXPECT_EQ(log.lines, (Lines{"screen.paint", "game.ageBandHeight", "dialog.paint", "game.paintOverlays"}));
}

TEST_F(CanvasGameTest, TheCanvasAsksTheGameItsRules) {
    GameCanvas canvas;
    log.clear();
    canvas.keyPressed('a');
    canvas.onPointerPressed(5, 5);
    // One call for the key and one for the pointer. Counting leaves room for other entries in the
    // log.
    EXPECT_EQ(log.count("game.onPlayerActivity"), 2);

    GameMidlet::isPC = false;
    EXPECT_FALSE(CanvasDisplay::isTouchAndKey());
    game->focusKeys = true;
    EXPECT_TRUE(CanvasDisplay::isTouchAndKey());
    GameMidlet::isPC = true;

    // Only a WP phone on a map of kind 2 or 6 counts as low graphics beside the setting.
    GameMidlet::DEVICE = GameMidlet::WP;
    for (const int kind : {0, 2, 6, 7}) {
        game->kind = kind;
        // Kinds 0 and 7 are the controls: on the same device they must give false.
        EXPECT_EQ(CanvasDisplay::isLowGraOrWP_PvP(), kind == 2 || kind == 6) << kind;
    }

    // No reconnect dialog while a login attempt is in flight; otherwise the login screen first.
    game->inFlight = true;
    CanvasScreens::Start_ReConect_DiaLog("lost", GameCanvas::CommandList(), true, true);
    EXPECT_EQ(CanvasScreens::currentDialog, nullptr);
    game->inFlight = false;
    // Leaves just the second attempt in the log, the one that is allowed to open the dialog.
    log.clear();
    CanvasScreens::Start_ReConect_DiaLog("lost", GameCanvas::CommandList(), true, true);
    EXPECT_NE(CanvasScreens::currentDialog, nullptr);
    EXPECT_EQ(log.lines, Lines{"game.showLoginScreen"});

    log.clear();
    GameCanvas::showDisconnectDialog();
    EXPECT_EQ(log.lines, Lines{"game.showDisconnectDialog"});
}

}  // namespace
