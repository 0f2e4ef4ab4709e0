#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/UpdateImageScreen.h"
#include "base/ServerList.h"
#include "net/GlobalMessageHandler.h"
#include "net/Session_ME.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "base/ServerInfo.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "support/LoopbackGameServer.h"
#include "support/TempDir.h"
#include "ui/text/T_E.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::Lines;
using Server = testsupport::LoopbackGameServer;

std::string joined(const Lines& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
}

std::shared_ptr<ServerInfo> entry(int port) { return std::make_shared<ServerInfo>("Test", "127.0.0.1", port); }

// A closed session before and after; the login screen is shown with a login in flight, as
// when the player presses the login button.
class CanvasConnectTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        platform::DataFolder::setOverride(dir.path());
        Session_ME::connectTimeoutMs = 1000;
        Session_ME::gI().close();
        CanvasScreens::loginScr = std::make_shared<LoginScreen>();
        CanvasScreens::loginScr->Show();
        LoginScreen::loginInProgress = true;
    }
    void TearDown() override {
        Session_ME::gI().close();
        EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));
        // What the case left in the statics goes while its data folder is still in place.
        DialogTest::TearDown();
        platform::DataFolder::clearOverride();
    }

    static bool eventPending() { return Session_ME::pendingConnectionEvent.load() != Session_ME::CONNECTION_NONE; }
    // The GUI event's delivery, then the fixed step's look at the loss flag.
    static void guiEventAndFixedStep() {
        Session_ME::update();
        if (GameCanvas::isDisConnect.exchange(false)) GameCanvas::showDisconnectDialog();
    }

    testsupport::TempDir dir;
    // The session's connection errors are expected here.
    testsupport::LogCapture quiet;
};

TEST_F(CanvasConnectTest, WaitingDialogThenTheEventsArriveOnTheMainThread) {
    Server server;
    // English with no English servers: group 0; an index past the group: entry 0.
    MotherCanvas::language = 1;
    ServerList::IndexServer = 7;
    ServerList::serverInfos = {{entry(server.port())}, {}};
    GameCanvas::infoDisConnect = "an old notice from before";
    GameCanvas::isLoadImage = true;
    GameCanvas::connect();
    CanvasScreens::Start_Waiting_Connect_DiaLog(T::doingLogin, true);
    EXPECT_EQ(ServerList::IndexServer, 0);
    EXPECT_EQ(GameCanvas::infoDisConnect, "");
    EXPECT_FALSE(GameCanvas::isLoadImage);
    const auto waiting = current();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->type, MsgDialog::WAITING_CONNECT);

    ASSERT_TRUE(Server::waitFor([&] { return server.connections() == 1 && eventPending(); }));
    EXPECT_EQ(Session_ME::gI().messageHandler, &GlobalMessageHandler::gI());
    // Nothing reaches the canvas until the main thread pumps the session.
    ticks(3);
    EXPECT_EQ(CanvasScreens::currentDialog, waiting);
    guiEventAndFixedStep();
    EXPECT_FALSE(eventPending());
    EXPECT_TRUE(Session_ME::connected);
    EXPECT_EQ(CanvasScreens::currentDialog, waiting) << "connected: the login replies end the wait";
    EXPECT_TRUE(LoginScreen::IsAttemptInFlight());

    // The server drops the connection during the login.
    server.dropClient();
    ASSERT_TRUE(Server::waitFor(eventPending));
    ticks(3);
    EXPECT_FALSE(GameCanvas::isDisConnect);
    EXPECT_EQ(CanvasScreens::currentDialog, waiting);
    guiEventAndFixedStep();
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    // On the login screen with no reconnect loop and no game screen yet: a close command.
    auto lost = current();
    ASSERT_TRUE(lost);
    EXPECT_NE(lost, waiting);
    EXPECT_EQ(joined(lost->strinfo), T::disconnect);
    EXPECT_TRUE(lost->cmdClose);
}

TEST_F(CanvasConnectTest, AFailedConnectionShowsWhyInACloseOnlyDialog) {
    int closedPort = 0;
    {
        Server gone;
        closedPort = gone.port();
    }
    ServerList::serverInfos = {{entry(closedPort)}, {entry(closedPort)}};
    GameCanvas::connect();
    CanvasScreens::Start_Waiting_Connect_DiaLog(T::doingLogin, true);
    ASSERT_TRUE(Server::waitFor(eventPending));
    // A notice that the fetch brought in the meantime is shown instead, once.
    GameCanvas::infoDisConnect = "Bảo trì đến 10 giờ";
    guiEventAndFixedStep();
    auto d = current();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->type, MsgDialog::NORMAL);
    EXPECT_EQ(joined(d->strinfo), "Bảo trì đến 10 giờ");
    EXPECT_EQ(GameCanvas::infoDisConnect, "");
    ASSERT_EQ(d->cmdList.size(), 1);
    EXPECT_EQ(d->cmdList.elementAt(0), d->cmdClose);
    EXPECT_FALSE(LoginScreen::IsAttemptInFlight());
    EXPECT_FALSE(GameCanvas::isDisConnect);
}

TEST_F(CanvasConnectTest, ConnectionFailureTexts) {
    // 22:30 UTC is 05:30 on the servers' clock: the daily maintenance hour.
    const int64_t maintenanceMs = (22LL * 3600 + 30 * 60) * 1000;
    const int64_t noonMs = 5LL * 3600 * 1000;
    struct Case {
        const char* name;
        int64_t ms;
        int language;
        bool english;
        bool maintenance;
    };
    const Case cases[] = {
        {"maintenance hour, Vietnamese", maintenanceMs, 0, false, true},
        {"maintenance hour, English", maintenanceMs, 1, true, false},
        {"any other hour", noonMs, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.english) {
            T_E::loadT_E();
        } else {
            T::loadT();
        }
        MotherCanvas::language = static_cast<int8_t>(c.language);
        platform::Clock::setSourceForTests([ms = c.ms] { return ms * 10000; });
        CanvasScreens::end_Dialog();
        GlobalMessageHandler::gI().onConnectionFail();
        ASSERT_TRUE(current());
        EXPECT_EQ(joined(current()->strinfo), c.maintenance ? T::baotridinhky : T::connectfail);
    }

    // The image-pack screen handles its own failures.
    CanvasScreens::end_Dialog();
    CanvasScreens::updateImageAndroidScr = std::make_shared<UpdateImageScreen>();
    CanvasScreens::updateImageAndroidScr->Show();
    GlobalMessageHandler::gI().onConnectionFail();
    EXPECT_FALSE(CanvasScreens::currentDialog);
    CanvasScreens::updateImageAndroidScr.reset();
}

TEST_F(CanvasConnectTest, TheImagePackConnectionRaisesNoLostConnectionDialog) {
    Server server;
    ServerList::serverInfos = {{entry(server.port())}, {}};
    GameCanvas::connectDownload();
    EXPECT_TRUE(GameCanvas::isLoadImage);
    ASSERT_TRUE(Server::waitFor([&] { return server.connections() == 1 && eventPending(); }));
    Session_ME::update();
    server.dropClient();
    ASSERT_TRUE(Server::waitFor(eventPending));
    guiEventAndFixedStep();
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(CanvasConnectTest, AnEmptyServerListFailsAsAConnection) {
    platform::Clock::setSourceForTests([] { return 5LL * 3600 * 1000 * 10000; });
    ServerList::serverInfos = {{}, {}};
    GameCanvas::connect();
    ASSERT_TRUE(Server::waitFor(eventPending));
    guiEventAndFixedStep();
    ASSERT_TRUE(current());
    EXPECT_EQ(joined(current()->strinfo), T::connectfail);
}

}  // namespace
