/*
 * Checks which dialog the player gets when the connection drops, depending on the screen shown,
 * the language, the server's notice and whether the reconnect loop is running. A loss travels in
 * two steps: GameCanvas::dialogDisconect raises the flag isDisConnect, then the fixture's
 * fixedStep takes it down and opens the dialog, and lose() runs both. The screens, commands, clock
 * source and reconnect state are static, so SetUp puts them in place before each test. Several
 * looping tests close the old dialog and show the game screen again on each pass, so that one
 * pass's result can't be mistaken for the next one's.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "net/GlobalMessageHandler.h"
#include "net/ReconnectController.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "base/ClientDiagnostics.h"
#include "support/DialogTestSupport.h"
#include "support/HookFill.h"
#include "support/TempDir.h"
#include "ui/text/T_E.h"
#include "world/Player.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::Lines;

// Puts one space between lines, so a text the dialog has wrapped can be compared with its
// unwrapped original: {"a", "b"} gives "a b", and no lines give an empty string.
std::string joined(const Lines& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
}

// The game proper with its screens and commands; the game screen is shown.
class DisconnectDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The servers' clock stands at noon, away from their daily maintenance hour, whatever
        // the hour of the run; it still moves on.
        platform::Clock::setSourceForTests([] {
            const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
            const int64_t day = ms / 86400000 * 86400000;
            // Keeps today's UTC date and the minutes within the hour but fixes the hour at 05 UTC,
            // which is noon at UTC+7: a run at 14:20 UTC reads 05:20. The last factor turns
            // milliseconds into units of 100 nanoseconds.
            return (day + 5 * 3600000 + ms % 3600000) * 10000;
        });
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::setOverride(dir.path());
        CanvasScreens::gameScr = std::make_shared<GameScreen>();
        // These plain captions are set here and not taken from the language tables, so the tests
        // expect "Reconnect" and "Exit" in both languages.
        CanvasScreens::gameScr->cmdExit = std::make_shared<iCommand>("Exit", 1);
        GameScreen::cmdReConnect = std::make_shared<iCommand>("Reconnect", 2);
        CanvasScreens::loginScr = std::make_shared<LoginScreen>();
        CanvasScreens::loadMapScr = std::make_shared<LoadMapScreen>();
        CanvasScreens::gameScr->Show();
    }
    void TearDown() override {
        ReconnectController::active = false;
        platform::Clock::setSourceForTests(nullptr);
        DialogTest::TearDown();
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }

    // What the fixed step does once the loss is flagged.
    static void fixedStep() {
        // The exchange reads and clears the flag in one atomic step, so one loss opens at most one
        // dialog, and the flag is used up even when no dialog follows.
        if (GameCanvas::isDisConnect.exchange(false)) GameCanvas::showDisconnectDialog();
    }
    static void lose() {
        GameCanvas::dialogDisconect();
        fixedStep();
    }
    // Button captions in the dialog's own order; the list is empty when no dialog is open.
    static Lines captions() {
        Lines out;
        if (auto d = current()) {
            for (const auto& cmd : d->cmdList) out.push_back(cmd->caption);
        }
        return out;
    }

    // Outlives TearDown, since the fixture is destroyed after it; the data folder override is
    // therefore cleared before this directory object goes.
    testsupport::TempDir dir;
};

TEST_F(DisconnectDialogTest, LossInGameOffersReconnectAndExitOverTheLoginScreenInBothLanguages) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The switch to English is made once and not undone inside the loop, so language 0 has to
        // come first.
        if (language == 1) T_E::loadT_E();
        CanvasScreens::gameScr->Show();
        lose();
        auto d = current();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->type, MsgDialog::RE_CONNECT);
        EXPECT_EQ(joined(d->strinfo), T::disconnect);
        EXPECT_EQ(captions(), (Lines{"Reconnect", "Exit"}));
        EXPECT_FALSE(d->cmdClose) << "the player must choose";
        EXPECT_FALSE(d->isBack);
        EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loginScr);
        EXPECT_TRUE(MsgDialog::isAuroReconect);
    }
}

TEST_F(DisconnectDialogTest, WhileTheLoopTriesAgainByItselfTheScreenSaysItIsReconnecting) {
    // The login fields hold a typed account, so the loop runs.
    struct Typed : ReconnectController::Credentials {
        // With an account held, lose() by itself starts the reconnect loop, as the check of
        // ReconnectController::active below confirms.
        bool held() override { return true; }
    };
    testsupport::HookFill<ReconnectController::Credentials> typed(ReconnectController::credentials,
                                                                  std::make_shared<Typed>());
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        if (language == 1) T_E::loadT_E();
        CanvasScreens::end_Dialog();
        CanvasScreens::gameScr->Show();
        lose();
        ASSERT_TRUE(ReconnectController::active);
        auto d = current();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->type, MsgDialog::RE_CONNECT);
        EXPECT_EQ(joined(d->strinfo), T::reconnecting);
        // If both texts were equal, the check above could not tell a running loop from a plain
        // loss.
        EXPECT_NE(T::reconnecting, T::disconnect);
        EXPECT_EQ(captions(), (Lines{"Reconnect", "Exit"})) << "the player may still choose";
        // An attempt whose connection is refused says so, whether or not the loop goes on.
        for (const bool looping : {true, false}) {
            // The looping case must come first, because nothing in this inner loop starts the
            // reconnect loop again. The stop also leaves it inactive for the next language, where
            // lose() has to start it anew.
            if (!looping) ReconnectController::Stop("test");
            CanvasScreens::end_Dialog();
            GlobalMessageHandler::gI().onConnectionFail();
            EXPECT_EQ(ReconnectController::active, looping);
            ASSERT_TRUE(current());
            EXPECT_EQ(joined(current()->strinfo), T::connectfail);
        }
    }
}

TEST_F(DisconnectDialogTest, WhenTheLoopGivesUpItsDialogStandsOverTheLoginScreenInBothLanguages) {
    struct Typed : ReconnectController::Credentials {
        bool held() override { return true; }
    };
    testsupport::HookFill<ReconnectController::Credentials> typed(ReconnectController::credentials,
                                                                  std::make_shared<Typed>());
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        if (language == 1) T_E::loadT_E();
        CanvasScreens::end_Dialog();
        CanvasScreens::gameScr->Show();
        // Starts the loop directly, without lose(), so the dialog checked below can only come from
        // the loop's own end.
        ReconnectController::Begin("unexpected-disconnect");
        ASSERT_TRUE(ReconnectController::active);
        // A cool-down longer than the loop may run ends it at once.
        ReconnectController::ExtendNextAttempt(600);
        ASSERT_FALSE(ReconnectController::active);
        auto d = current();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->type, MsgDialog::RE_CONNECT);
        EXPECT_EQ(joined(d->strinfo), T::disconnect);
        EXPECT_EQ(captions(), (Lines{"Reconnect", "Exit"}));
        EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::loginScr);
    }
}

TEST_F(DisconnectDialogTest, ANoticeOfMoreThanTenCharactersReplacesTheStandardText) {
    // The limit counts characters, not bytes: "Mất kết nố" has ten characters with its spaces but
    // 16 bytes in precomposed UTF-8, so a byte count would wrongly show it. The last case begins
    // with the same words as the standard text and must still appear whole.
    struct Case {
        const char* name;
        std::string notice;
        bool shown;
    };
    const Case cases[] = {
        {"ten letters", "abcdefghij", false},
        {"eleven letters", "abcdefghijk", true},
        {"ten Vietnamese letters, more bytes", "Mất kết nố", false},
        {"a server text that starts like the standard one", "Mất kết nối vì bảo trì", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScreens::end_Dialog();
        CanvasScreens::gameScr->Show();
        GameCanvas::infoDisConnect = c.notice;
        lose();
        ASSERT_TRUE(current());
        EXPECT_EQ(joined(current()->strinfo), c.shown ? c.notice : T::disconnect);
        // A notice that was shown is cleared, so it can't turn up again at a later loss; one too
        // short to show stays as it was.
        EXPECT_EQ(GameCanvas::infoDisConnect, c.shown ? "" : c.notice);
        // Only the standard text brings back the login screen.
        EXPECT_EQ(CanvasScreens::currentScreen == CanvasScreens::loginScr, !c.shown);
        EXPECT_EQ(captions(), (Lines{"Reconnect", "Exit"}));
    }
}

TEST_F(DisconnectDialogTest, OnTheLoginAndLoadingScreensReconnectOnlyWhileTheLoopRuns) {
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading screen" : "login screen");
        // The casts give both branches the same pointer type, which the conditional operator
        // needs, as neither screen's shared_ptr converts to the other's.
        const std::shared_ptr<MainScreen> where = loading
                                                      ? std::static_pointer_cast<MainScreen>(CanvasScreens::loadMapScr)
                                                      : std::static_pointer_cast<MainScreen>(CanvasScreens::loginScr);
        where->Show();
        ReconnectController::active = false;
        lose();
        ASSERT_TRUE(current());
        EXPECT_EQ(current()->type, MsgDialog::NORMAL);
        EXPECT_EQ(captions(), (Lines{"Exit"}));
        EXPECT_FALSE(current()->cmdClose);
        EXPECT_EQ(CanvasScreens::currentScreen, where);

        where->Show();
        // Set by hand to choose the branch without a real loop. The NORMAL dialog from the first
        // half is still open here, so the type check also proves that the new loss replaced it.
        ReconnectController::active = true;
        lose();
        ASSERT_TRUE(current());
        EXPECT_EQ(current()->type, MsgDialog::RE_CONNECT);
        EXPECT_EQ(captions(), (Lines{"Reconnect", "Exit"}));
    }
}

TEST_F(DisconnectDialogTest, NoDialogDuringTheImagePackDownloadOrALoginAttempt) {
    GameCanvas::isLoadImage = true;
    GameCanvas::dialogDisconect();
    EXPECT_FALSE(GameCanvas::isDisConnect);
    // Lowered again so that the second half tests the login attempt alone. The two cases stop at
    // different steps: during the download the flag is never raised, while during a login it is
    // raised and consumed without a dialog.
    GameCanvas::isLoadImage = false;

    LoginScreen::loginInProgress = true;
    lose();
    EXPECT_FALSE(CanvasScreens::currentDialog) << "the login reports its own outcome";
    EXPECT_FALSE(GameCanvas::isDisConnect) << "the flag is used up";
}

TEST_F(DisconnectDialogTest, BeforeTheGameScreenExistsTheDialogCanStillBeClosed) {
    // Without the game screen and the reconnect command there is neither an Exit nor a Reconnect
    // button to offer, so the dialog falls back to a single close button.
    CanvasScreens::gameScr.reset();
    GameScreen::cmdReConnect.reset();
    screen->Show();
    lose();
    auto d = current();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->type, MsgDialog::NORMAL);
    ASSERT_TRUE(d->cmdClose);
    EXPECT_EQ(captions(), (Lines{T::close}));
    tap(*d->cmdClose);
    // Closing is checked only after a few ticks, not straight after the tap.
    ticks(8);
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

}  // namespace
