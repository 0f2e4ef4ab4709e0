/*
 * Checks the life of a message dialog: how it is laid out, opens, takes keys and taps, waits, and
 * leaves the screen. Cases open dialogs mainly through the Start functions of CanvasScreens,
 * advance them with canvas updates, and read the dialog, its commands, the recorder or painted
 * pixels. A dialog can sit on the current layer or the sub layer, and several cases fill both to
 * see which one an operation clears. Time is counted in updates, except for the countdown, which
 * runs on a replaced clock. Two cases use a real loopback connection to see whether a time-out
 * closes it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "engine/CountDownTicket.h"
#include "effects/MainEffect.h"
#include "platform/Clock.h"
#include "platform/UrlOpener.h"
#include "support/LogCapture.h"
#include "support/LoopbackGameServer.h"
#include "net/IMessageHandler.h"
#include "support/DialogTestSupport.h"
#include "engine/mFont.h"
#include "world/Player.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::kBack;
using dialogtest::kDown;
using dialogtest::kFire;
using dialogtest::kLeft;
using dialogtest::kRight;
using dialogtest::kUp;
using dialogtest::Lines;

// The paper's fill colour, which boxOf looks for to find the painted dialog.
constexpr int kPaperFill = 0xF8E8C0;

// Comparison and stream output let gtest compare whole lists of positions and print them when they
// differ.
struct Pos {
    int x, y;
    bool operator==(const Pos& o) const { return x == o.x && y == o.y; }
};
std::ostream& operator<<(std::ostream& os, const Pos& p) { return os << "(" << p.x << "," << p.y << ")"; }

// Gives the centres of the buttons in the order of the command list, so an added close button
// comes last.
std::vector<Pos> positions(const MsgDialog& d) {
    std::vector<Pos> out;
    for (const auto& cmd : d.cmdList) out.push_back({cmd->xCmd, cmd->yCmd});
    return out;
}

// The wrapped lines as one text again (a wrap drops the blank it breaks at).
std::string joined(const Lines& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
}

class MsgDialogTest : public DialogTest {};

// 240 × 160 screen, 30 × 70 buttons, 15-pixel lines, 25-pixel soft-key bar, one text line.
TEST_F(MsgDialogTest, NormalDialogBoxAndButtonRows) {
    struct Case {
        const char* name;
        std::vector<std::string> captions;
        bool close;
        int hDia, yDia;
        std::vector<Pos> buttons;
    };
    // Buttons in a row stand 40 pixels to either side of the middle at 120, and a button left
    // alone in a row is centred. A second row adds 35 pixels at the top: 55 + 50 and 20 + 85 both
    // end at 105, so the bottom edge stays where it is.
    const std::vector<Case> cases = {
        {"close only", {}, true, 50, 55, {{120, 84}}},
        {"two side by side", {"A"}, true, 50, 55, {{80, 84}, {160, 84}}},
        {"third centred below", {"A", "B"}, true, 85, 20, {{80, 49}, {160, 49}, {120, 84}}},
        {"two rows of two", {"A", "B", "C", "D"}, false, 85, 20, {{80, 49}, {160, 49}, {80, 84}, {160, 84}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the previous dialog so that every case starts with none on the screen.
        CanvasScreens::end_Dialog();
        CanvasScreens::Start_Normal_DiaLog("Hello", commands(c.captions), c.close);
        auto d = current();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->type, MsgDialog::NORMAL);
        EXPECT_EQ(d->wDia, 200);
        EXPECT_EQ(d->xDia, 20);
        EXPECT_EQ(d->hDia, c.hDia);
        EXPECT_EQ(d->yDia, c.yDia);
        EXPECT_EQ(positions(*d), c.buttons);
        EXPECT_EQ(d->isBack, c.close);
        if (c.close) {
            EXPECT_EQ(d->cmdList.elementAt(d->cmdList.size() - 1), d->cmdClose);
            EXPECT_EQ(d->backCMD, d->cmdClose);
            EXPECT_EQ(d->cmdClose->caption, T::close);
        }
    }

    // A narrow screen: 15 pixels each side; the extra height of the game proper.
    MotherCanvas::w = 180;
    MotherCanvas::hw = 90;
    MsgDialog::hPlus = 15;
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Hello");
    EXPECT_EQ(current()->wDia, 150);
    EXPECT_EQ(current()->xDia, 15);
    EXPECT_EQ(current()->hDia, 65);
}

TEST_F(MsgDialogTest, OpensInSixUpdatesAloneAndAtFullWidthOverAnother) {
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Hello");
    std::vector<int> widths{current()->wShowPaper};
    for (int i = 0; i < 7; ++i) {
        canvas.update();
        widths.push_back(current()->wShowPaper);
    }
    // The paper grows by 6, 21, 36, 51 and 66, each step 15 more than the last. The next step of
    // 81 would give 266 and is held at the full 200, where it stays.
    EXPECT_EQ(widths, (std::vector<int>{5, 11, 32, 68, 119, 185, 200, 200}));
    // Once open, the speed is back at 30, which is the first step the closing animation takes.
    EXPECT_EQ(current()->vShow, 30);

    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Replaced");
    // A dialog that replaces another is at full width at once, with no update in between.
    EXPECT_EQ(current()->wShowPaper, 200);
}

TEST_F(MsgDialogTest, TheCloseButtonShrinksThePaperAndTheDialogLeaves) {
    auto other = std::make_shared<MsgDialog>();
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Hello");
    auto d = current();
    ticks(6);
    ASSERT_EQ(d->wShowPaper, 200);
    tap(*d->cmdClose);
    // The tap only marks the dialog as closing. It stays current while the paper shrinks.
    EXPECT_TRUE(d->isClose);
    std::vector<int> widths;
    for (int i = 0; i < 4; ++i) {
        canvas.update();
        widths.push_back(d->wShowPaper);
        EXPECT_EQ(CanvasScreens::currentDialog, d);
    }
    // Closing takes off 30, 45 and 60. The next step of 75 would give -10 and is held at 5, and
    // the update after that removes the dialog.
    EXPECT_EQ(widths, (std::vector<int>{170, 125, 65, 5}));
    canvas.update();
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // The screen is the receiver again.
    log.clear();
    canvas.update();
    // With the dialog gone, an update goes to the screen again: first keys, then pointer, then its
    // own update.
    EXPECT_EQ(log.lines, (Lines{"screen.updatekey", "screen.updatePointer", "screen.update"}));
}

TEST_F(MsgDialogTest, ASetUpWithoutAnyCommandEndsTheDialogsAndShowsNothing) {
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Below");
    // The same dialog is put on both layers, so both checks below have something to lose.
    CanvasScreens::subDialog = CanvasScreens::currentDialog;
    CanvasScreens::Start_Normal_DiaLog("Nothing to press", GameCanvas::CommandList(), false);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_FALSE(CanvasScreens::subDialog);

    MsgDialog unfilled;
    unfilled.setinfo("Nothing", GameCanvas::CommandList(), false, MsgDialog::NORMAL);
    // The set-up stops before it stores the text or works out a size, so callers can ask isFilled
    // before showing the dialog.
    EXPECT_FALSE(unfilled.isFilled());
    EXPECT_TRUE(unfilled.strinfo.empty());
    EXPECT_EQ(unfilled.hDia, 0);
}

TEST_F(MsgDialogTest, ADialogLeftWithoutCommandsEndsOnTheBackKey) {
    // A caller that shows an unfilled dialog anyway must not lose the input for good.
    auto d = std::make_shared<MsgDialog>();
    d->setinfo("Nothing", GameCanvas::CommandList(), false, MsgDialog::NORMAL);
    CanvasScreens::currentDialog = d;
    // Updates alone do not remove an unfilled dialog. Only the key press that follows does.
    ticks(3);
    EXPECT_EQ(CanvasScreens::currentDialog, d);
    press(kBack);
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(MsgDialogTest, KeysMoveTheFocusClampedAndFirePerformsIt) {
    CanvasScreens::Start_Normal_DiaLog("Pick", commands({"A", "B", "C", "D"}), false);
    auto d = current();
    // Shows the focus index and the selected buttons in one text: "2:..x." means index 2 with only
    // the third button selected. This catches an old button that stays selected.
    auto focus = [&] {
        std::string s = std::to_string(d->idCommand) + ":";
        for (const auto& cmd : d->cmdList) s += cmd->isSelect ? "x" : ".";
        return s;
    };
    EXPECT_EQ(focus(), "0:x...");
    const struct {
        int key;
        const char* expected;
    } steps[] = {
        {kRight, "1:.x.."}, {kRight, "2:..x."}, {kRight, "3:...x"}, {kRight, "3:...x"},
        {kUp, "1:.x.."},    {kUp, "0:x..."},    {kLeft, "0:x..."},  {kDown, "2:..x."},
    };
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(focus(), s.expected) << "key " << s.key;
    }
    // Moving the focus must not perform a command.
    EXPECT_TRUE(recorder.lines.empty());
    press(kFire);
    // The recorder shows 30 plus the index of the button, so index 2 gives 32.
    EXPECT_EQ(recorder.lines, (Lines{"32 -1"}));
    // The fire key is let go once it is used, so a held key does not perform the command again at
    // the next update.
    EXPECT_FALSE(MotherCanvas::keyMyHold[5]);
}

TEST_F(MsgDialogTest, FocusOnAnIconOnlyButtonGoesBackToTheFirst) {
    CanvasScreens::Start_Normal_DiaLog("Pick", commands({"A", "", "C"}), false);
    auto d = current();
    // Right would reach index 1, whose caption is empty, so the focus falls back to 0 and does not
    // go on to "C".
    press(kRight);
    EXPECT_EQ(d->idCommand, 0);
    EXPECT_TRUE(d->cmdList.elementAt(0)->isSelect);
    EXPECT_FALSE(d->cmdList.elementAt(1)->isSelect);
}

TEST_F(MsgDialogTest, OnATouchOnlyDeviceKeysMoveNoFocusButTapsPerform) {
    GameMidlet::isPC = false;
    CanvasScreens::Start_Normal_DiaLog("Pick", commands({"A", "B"}), false);
    auto d = current();
    // No button is shown as focused from the start, not even the first.
    EXPECT_FALSE(d->cmdList.elementAt(0)->isSelect);
    press(kRight);
    EXPECT_EQ(d->idCommand, 0);
    tap(*d->cmdList.elementAt(1));
    // The second button reports 31, so the tap reaches the command without any focus.
    EXPECT_EQ(recorder.lines, (Lines{"31 -1"}));
}

TEST_F(MsgDialogTest, WaitingDialogGivesUpAtThe1201stUpdate) {
    struct Case {
        const char* name;
        bool connected;
        bool onLogin;
        bool replacedByFailText;
    };
    // The text about missing data appears only when the wait ends in the game with the connection
    // up. If the connection is down, or the login screen is showing, the dialogs end and the
    // disconnect flag is set.
    const Case cases[] = {
        {"in game, connected", true, false, true},
        {"in game, connection down", false, false, false},
        {"on the login screen", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the shared state back to its start, because the case before has changed the
        // screen, the flags and the dialogs.
        reset();
        if (c.onLogin) {
            CanvasScreens::loginScr = std::make_shared<LoginScreen>();
            CanvasScreens::loginScr->Show();
        } else {
            screen->Show();
        }
        Session_ME::connected = c.connected;
        // Set in every case so that the end can tell a login that was given up from one left
        // alone.
        LoginScreen::loginInProgress = true;
        CanvasScreens::Start_Waiting_DiaLog("Please wait", false);
        auto d = current();
        EXPECT_EQ(d->wShowPaper, 200) << "waiting dialogs appear at full width";
        // The counter may reach 1200 with the dialog still up. The update after that ends the
        // wait.
        ticks(1200);
        ASSERT_EQ(CanvasScreens::currentDialog, d);
        EXPECT_EQ(d->fWait, 1200);
        canvas.update();
        EXPECT_NE(CanvasScreens::currentDialog, d);
        if (c.replacedByFailText) {
            ASSERT_TRUE(current());
            EXPECT_EQ(current()->type, MsgDialog::NORMAL);
            EXPECT_EQ(joined(current()->strinfo), T::getdatafail);
            EXPECT_TRUE(current()->cmdClose);
            EXPECT_FALSE(GameCanvas::isDisConnect);
            // A failed wait for data in the game leaves the login state alone.
            EXPECT_TRUE(LoginScreen::loginInProgress);
        } else {
            EXPECT_FALSE(CanvasScreens::currentDialog);
            EXPECT_TRUE(GameCanvas::isDisConnect);
            EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
        }
    }
}

// A handler that takes the connection's events and messages and does nothing with them.
class QuietHandler : public IMessageHandler {
public:
    void onMessage(const std::shared_ptr<Message>&) override {}
    void onConnectionFail() override {}
    void onDisconnected() override {}
    void onConnectOK() override {}
};

TEST_F(MsgDialogTest, AGivenUpLoginClosesItsConnection) {
    using Server = testsupport::LoopbackGameServer;
    Server server;
    server.setScript(Server::handshake());
    QuietHandler handler;
    Session_ME::gI().setHandler(&handler);
    Session_ME::gI().connect("127.0.0.1", server.port());
    // The connection is made in the background, so the session is updated again and again until it
    // reports connected. The limit keeps a failed handshake from blocking the test for good.
    ASSERT_TRUE(Server::waitFor(
        [] {
            Session_ME::update();
            return Session_ME::gI().isConnected();
        },
        30000));

    CanvasScreens::loginScr = std::make_shared<LoginScreen>();
    // The login screen must be the one showing, since that is what makes the time-out give the
    // connection up.
    CanvasScreens::loginScr->Show();
    LoginScreen::loginInProgress = true;
    CanvasScreens::Start_Waiting_DiaLog("Please wait", false);
    // One update past the limit, because the dialog is still waiting at the limit itself.
    ticks(MsgDialog::WAIT_LIMIT + 1);
    EXPECT_TRUE(GameCanvas::isDisConnect);
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    EXPECT_FALSE(Session_ME::gI().isConnected());
    // The server notices the closed socket on its own side a little later, so this is waited for
    // and not checked at once.
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }, 30000));
    Session_ME::gI().close();
}

// Only a login's connect wait gives its connection up; a wait for data in the game keeps the
// game's connection and tells the player the data did not come.
TEST_F(MsgDialogTest, AWaitForDataThatTimesOutInTheGameKeepsTheConnection) {
    using Server = testsupport::LoopbackGameServer;
    Server server;
    server.setScript(Server::handshake());
    QuietHandler handler;
    Session_ME::gI().setHandler(&handler);
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(Server::waitFor(
        [] {
            Session_ME::update();
            return Session_ME::gI().isConnected();
        },
        30000));

    // Shows the game's screen in place of the login screen, the one difference in set-up that
    // decides the outcome here.
    screen->Show();
    CanvasScreens::Start_Waiting_DiaLog("Please wait", false);
    ticks(MsgDialog::WAIT_LIMIT + 1);
    ASSERT_TRUE(current());
    EXPECT_EQ(joined(current()->strinfo), T::getdatafail);
    EXPECT_TRUE(Session_ME::gI().isConnected());
    // Checked before the session is closed below. The wait after that close then shows that the
    // server would have noticed a lost client.
    EXPECT_FALSE(server.clientClosed(0));
    Session_ME::gI().close();
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }, 30000));
}

TEST_F(MsgDialogTest, WaitingForTheConnectionFetchesTheNoticeOnceAtThe200thUpdate) {
    testsupport::LogCapture capture;
    const std::string url = "http://127.0.0.1:1/notice";
    GameMidlet::strLinkServerCheck = url;
    // Counts requests by their log lines, so the fetch need not succeed for the test to work.
    auto requests = [&] { return capture.count(platform::EngineLog::Level::Info, "REQUEST " + url); };

    // The device without the fetch first: a finished fetch writes the notice too.
    for (int8_t device : {GameMidlet::JAVA, GameMidlet::PC}) {
        SCOPED_TRACE(device);
        GameMidlet::DEVICE = device;
        // The log is shared by both rounds, so each one compares with the count it started from.
        const int before = requests();
        GameCanvas::infoDisConnect = "an older notice text";
        CanvasScreens::Start_Waiting_Connect_DiaLog("Connecting", true);
        auto d = current();
        // One update short of the fetch, to show that it does not come early and that the older
        // notice is still there.
        ticks(199);
        EXPECT_EQ(requests(), before);
        EXPECT_EQ(GameCanvas::infoDisConnect, "an older notice text");
        canvas.update();
        const int expected = device == GameMidlet::JAVA ? before : before + 1;
        EXPECT_EQ(requests(), expected);
        if (device != GameMidlet::JAVA) {
            // The old notice is cleared when the fetch starts, so an outdated text is not left
            // standing if no answer comes.
            EXPECT_EQ(GameCanvas::infoDisConnect, "");
        }
        // Altogether 1200 updates have now passed: there is no second fetch, and the dialog is
        // still the current one.
        ticks(1000);
        EXPECT_EQ(requests(), expected);
        EXPECT_EQ(CanvasScreens::currentDialog, d);
    }
    // The link is static and would otherwise be used by later cases.
    GameMidlet::strLinkServerCheck.clear();
}

TEST_F(MsgDialogTest, TimedDialogClosesWhenItsCountdownEnds) {
    int64_t ms = 5'000'000;
    // The source counts 10000 units per millisecond, and moves only when the loop below changes
    // ms.
    platform::Clock::setSourceForTests([&ms] { return ms * 10000; });
    MotherCanvas::timeNow = ms;
    CanvasScreens::Start_Time_DiaLog("Soon", false, 3, GameCanvas::CommandList());
    auto d = current();
    ASSERT_TRUE(d->timeDialog);
    // One text line of 15 plus 52 for the rest of a timed dialog, 67 in all.
    EXPECT_EQ(d->hDia, 15 + 52);
    int updates = 0;
    // The bound of 100 updates ends the loop even if the dialog never closes, and the range check
    // below then fails.
    while (CanvasScreens::currentDialog == d && updates < 100) {
        ms += 100;
        canvas.update();
        ++updates;
        if (CanvasScreens::currentDialog == d) {
            // While the dialog is shown, its countdown must not have reached zero.
            EXPECT_GT(d->timeDialog->timeCountDown, 0);
        }
    }
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // Three seconds of 100-ms ticks, give or take the clock's five-tick refresh.
    EXPECT_GE(updates, 30);
    EXPECT_LE(updates, 36);

    CanvasScreens::Start_Time_DiaLog("Now", false, 0, GameCanvas::CommandList());
    // A time of zero creates no countdown at all, and the first update closes the dialog.
    EXPECT_FALSE(current()->timeDialog);
    canvas.update();
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(MsgDialogTest, ReconnectDialogAsksForAutomaticReconnectionUnlessForbidden) {
    for (int8_t step : {0, 6}) {
        SCOPED_TRACE(step);
        MsgDialog::isAuroReconect = false;
        Player::StepAutoRe = step;
        CanvasScreens::Start_ReConect_DiaLog("Lost", commands({"Again"}), false);
        ASSERT_TRUE(current());
        EXPECT_EQ(current()->type, MsgDialog::RE_CONNECT);
        // Step 6 is the one that forbids automatic reconnection. The flag was cleared above, so a
        // true value can only come from this start.
        EXPECT_EQ(MsgDialog::isAuroReconect, step != 6);
        // The reconnect kind never times out.
        ticks(1300);
        EXPECT_TRUE(current());
        EXPECT_EQ(current()->fWait, 1300);
    }
    // Player input drops the wish.
    press(kLeft);
    EXPECT_FALSE(MsgDialog::isAuroReconect);

    CanvasScreens::end_Dialog();
    LoginScreen::autoLoginAttempt = true;
    CanvasScreens::Start_ReConect_DiaLog("Lost", commands({"Again"}), false);
    EXPECT_FALSE(CanvasScreens::currentDialog) << "the login flow reports its own outcome";
}

TEST_F(MsgDialogTest, ADialogClosesItselfNotTheOtherLayer) {
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Sub");
    auto sub = current();
    CanvasScreens::subDialog = sub;
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Top");
    auto top = current();
    // closeDialog looks for the layer that holds this very dialog and clears only that one.
    sub->closeDialog();
    EXPECT_EQ(CanvasScreens::currentDialog, top);
    EXPECT_FALSE(CanvasScreens::subDialog);

    // A dialog no longer shown removes nothing.
    auto gone = std::make_shared<MsgDialog>();
    // This dialog is on neither layer, so the call must leave the current one in place.
    gone->closeDialog();
    EXPECT_EQ(CanvasScreens::currentDialog, top);

    // The closing animation of the current dialog leaves the sub-dialog alone.
    CanvasScreens::subDialog = sub;
    tap(*top->cmdClose);
    ticks(8);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_EQ(CanvasScreens::subDialog, sub);
}

TEST_F(MsgDialogTest, EndOperationsCloseOneOrBothLayers) {
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Sub");
    CanvasScreens::subDialog = CanvasScreens::currentDialog;
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Top");
    // The key is held down on purpose. Ending the dialog must clear it, or the same press would
    // act on what lies underneath.
    canvas.keyPressed(kLeft);
    CanvasScreens::end_Cur_Dialog();
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_TRUE(CanvasScreens::subDialog);
    EXPECT_FALSE(MotherCanvas::keyMyHold[4]);
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Top");
    CanvasScreens::end_Dialog();
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_FALSE(CanvasScreens::subDialog);
}

TEST_F(MsgDialogTest, DownloadOpensOnlyWebLinksThroughThePlatformOpener) {
    std::vector<std::string> opened;
    // The replacement only records the link and reports success, so no browser is started during
    // the test.
    platform::UrlOpener::setOpenerForTests([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const std::string link :
         {"https://example.org/client", "file:///etc/passwd", "javascript:alert(1)", "http://a b", "x; rm -rf /"}) {
        auto d = std::make_shared<MsgDialog>();
        d->setinfoDownload("A new client", link);
        CanvasScreens::currentDialog = d;
        ASSERT_EQ(d->cmdList.size(), 2);
        EXPECT_EQ(d->cmdList.elementAt(0)->caption, T::download);
        tap(*d->cmdList.elementAt(0));
        EXPECT_EQ(CanvasScreens::currentDialog, d) << "the download button leaves the dialog open";
    }
    // Takes the replacement away again, since it refers to a vector that ends with this case.
    platform::UrlOpener::setOpenerForTests(nullptr);
    EXPECT_EQ(opened, (Lines{"https://example.org/client"}));
}

TEST_F(MsgDialogTest, CommandsOfTheDialogItself) {
    auto d = std::make_shared<MsgDialog>();
    d->setinfo("x", commands({"A"}), true, MsgDialog::NORMAL);
    CanvasScreens::currentDialog = d;
    // A second dialog on the sub layer makes it visible that the plain close command ends both
    // layers.
    CanvasScreens::subDialog = std::make_shared<MsgDialog>();
    // Without a quest or skill these do nothing.
    d->commandPointer(MsgDialog::CMD_CANCEL_QUEST, 0);
    d->commandPointer(MsgDialog::CMD_LEARN_SKILL, 0);
    d->commandPointer(MsgDialog::CMD_DOWNLOAD, 0);
    EXPECT_EQ(CanvasScreens::currentDialog, d);
    EXPECT_FALSE(d->isClose);
    // Closing a quest only starts the closing animation, so the dialog is marked and remains.
    // CMD_CLOSE below removes both dialogs at once.
    d->commandPointer(MsgDialog::CMD_CLOSE_QUEST, 0);
    EXPECT_TRUE(d->isClose);
    d->commandPointer(MsgDialog::CMD_CLOSE, 0);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_FALSE(CanvasScreens::subDialog);
}

TEST_F(MsgDialogTest, EffectsArePlacedAtTheEffectPointAndDroppedWhenStopped) {
    class Eff : public MainEffect {
    public:
        // Stops at the second update. A case can start n at 1 to make an effect stop at its first
        // one.
        void update() override { isStop = ++n >= 2; }
        int n = 0;
    };
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Bought");
    // Set after the dialog is started and before the effects are added, because addEff places an
    // effect at the point that holds at that moment.
    MsgDialog::xEFF = 33;
    MsgDialog::yEFF = 44;
    auto a = std::make_shared<Eff>();
    auto b = std::make_shared<Eff>();
    b->n = 1;
    MsgDialog::addEff(a);
    MsgDialog::addEff(b);
    // A null effect is ignored, so the list holds two and not three.
    MsgDialog::addEff(nullptr);
    EXPECT_EQ(MsgDialog::vecEff.size(), 2);
    EXPECT_EQ(a->x, 33);
    EXPECT_EQ(a->y, 44);
    canvas.update();
    // In this update b goes from 1 to 2 and stops, while a goes from 0 to 1 and stays. The count
    // of a shows that it was updated exactly once although b was removed in the same pass.
    EXPECT_EQ(MsgDialog::vecEff.size(), 1) << "b stopped; a was not skipped";
    EXPECT_EQ(a->n, 1);
    canvas.update();
    EXPECT_EQ(MsgDialog::vecEff.size(), 0);
    MsgDialog::addEff(a);
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Next");
    EXPECT_EQ(MsgDialog::vecEff.size(), 0) << "every set-up empties the list";
}

TEST_F(MsgDialogTest, HelpLineLastsOneHundredUpdates) {
    MsgDialog d;
    d.setInfoHelp("Tap a row");
    EXPECT_EQ(d.tickCloseInfoHelp, 100);
    const auto font = mFont::tahoma_7_white;
    // The font may not be loaded in this run, in which case the text counts as 0 wide and only the
    // extra 6 pixels remain.
    EXPECT_EQ(d.wInfoHelp, (font ? font->getWidth("Tap a row") : 0) + 6);
    // The text must outlast 99 updates and be emptied by the hundredth.
    for (int i = 0; i < 99; ++i) d.updateInfoHelp();
    EXPECT_EQ(d.infoHelp, "Tap a row");
    d.updateInfoHelp();
    EXPECT_EQ(d.infoHelp, "");
}

TEST_F(MsgDialogTest, ThePaperOpensFromTheMiddleAndClipsTheDialog) {
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("Hello");
    auto d = current();
    canvas.update();
    // One update has widened the paper from 5 to 11, so the lit pixels must lie within 5 of the
    // middle at 120.
    ASSERT_EQ(d->wShowPaper, 11);
    paintFrame();
    const auto lit = frame.litBox();
    EXPECT_FALSE(lit.empty());
    EXPECT_GE(lit.x0, 120 - 5);
    EXPECT_LE(lit.x1, 120 + 5);
    // Five more updates make six, after which the paper is 200 wide: columns 20 to 219, both
    // included.
    ticks(5);
    paintFrame();
    const auto paper = boxOf(kPaperFill);
    EXPECT_EQ(paper.x0, 20);
    EXPECT_EQ(paper.x1, 219);
    EXPECT_LE(paper.y0, d->yDia);
    EXPECT_GE(paper.y1, d->yDia + d->hDia - 1);
}

TEST_F(MsgDialogTest, TitledDialogOnTouchScreensAndPlainOneWithKeysOnly) {
    GameMidlet::isPC = false;
    CanvasScreens::Start_Normal_DiaLog_New("Body", commands({"A", "B"}), true, "Title");
    auto d = current();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isNewShop);
    EXPECT_EQ(d->nameDialog, "Title");
    EXPECT_EQ(d->hDia, 30 + 15 + 5);
    // The box starts at 160 - 50 - 50 - 5 = 55 and ends at 105.
    EXPECT_EQ(d->yDia, 160 - 50 - 50 - 5);
    // One centred row, and the close icon at the right end of the title band.
    EXPECT_EQ(positions(*d), (std::vector<Pos>{{85, 55 + 50 - 25}, {155, 80}, {195, 55 - 12 + 7}}));
    EXPECT_EQ(d->cmdClose->caption, "");
    EXPECT_EQ(MsgDialog::xEFF, 120);
    // The effect point is centred above the box, at row 30.
    EXPECT_EQ(MsgDialog::yEFF, 55 + 50 - 75);
    ticks(6);
    paintFrame();
    const auto band = boxOf(AvMain::LOR_NEN_TIEU_DE);
    EXPECT_EQ(band.x0, 45);
    // Its right end lies under the close button.
    EXPECT_GE(band.x1, 150);
    EXPECT_EQ(band.y0, 55 - 25 + 12);

    // Keys only: the normal set-up, untitled, two per row.
    CanvasScreens::end_Dialog();
    CanvasDisplay::isTouch = false;
    CanvasScreens::Start_Normal_DiaLog_New("Body", commands({"A", "B"}), true, "Title");
    d = current();
    EXPECT_FALSE(d->isNewShop);
    // With keys only, the close is an ordinary third button, so it takes a second row of its own.
    EXPECT_EQ(positions(*d), (std::vector<Pos>{{80, 49}, {160, 49}, {120, 84}}));
}

TEST_F(MsgDialogTest, TitledDialogWithoutCommandsStillHasItsCloseIcon) {
    CanvasScreens::Start_Normal_DiaLog_New("Body", GameCanvas::CommandList(), false, "Title");
    auto d = current();
    ASSERT_TRUE(d);
    // No commands were given and no close was asked for, yet the titled set-up adds its close
    // icon. The plain set-up would have ended the dialogs here.
    ASSERT_EQ(d->cmdList.size(), 1);
    EXPECT_TRUE(d->isBack);
    tap(*d->cmdClose);
    ticks(8);
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(MsgDialogTest, ADialogOpenedByAWorkerThreadShowsAtTheNextTick) {
    std::thread worker([] { CanvasScreens::Start_Normal_Only_CmdClose_DiaLog("The bag is full"); });
    // Joining first makes sure the call has finished, so the missing dialog is not just a matter
    // of timing. The dialog is held back until the next update on the main thread.
    worker.join();
    EXPECT_FALSE(CanvasScreens::currentDialog);
    canvas.update();
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->strinfo, (Lines{"The bag is full"}));
}

}  // namespace
