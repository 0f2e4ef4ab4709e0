/*
 * Runs the real client against a scripted loopback server and checks when it asks for the image
 * pack, what it stores and when it asks again. Each test sets the server's script first, starts
 * the client on a data folder that is kept between its two runs, and then reads the stored
 * records, the diagnostics log, the screenshot and the frames the server received. The pack mark
 * links the two runs: with it the second start sends no request, and without it the request goes
 * out again. Connections are counted across both runs, so a test notes the count before the second
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "account/FristLoginScreen.h"
#include "ui/GameCanvas.h"
#include "support/ClientRun.h"
#include "support/ImagePackFrames.h"
#include "support/LoopbackGameServer.h"
#include "support/ScreenCheck.h"
#include "support/PngFile.h"
#include "support/TempDir.h"

namespace {

using testsupport::ClientRun;
using Server = testsupport::LoopbackGameServer;
using Bytes = Server::Bytes;

using testsupport::packFolder;
using testsupport::packPicture;

// True once the connection has sent command -38, the request that the scripts wait for before they
// send the pack. It looks at what has arrived so far, so a false answer during a run may still
// turn true.
bool asked(const Server& server, int connection) {
    for (const auto& f : server.received(connection)) {
        if (f.command == -38) return true;
    }
    return false;
}

class ImagePackRunTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test tries to start a client
    // that is not there.
    void SetUp() override { ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set"; }

    // Real time, so that the scripted server has the frames it needs to answer.
    std::vector<std::string> args(int frames, const std::string& shot) const {
        // The fallback address points the client at this fixture's own server, whose port is read
        // anew for each run.
        return {"--headless",
                "--frames",
                std::to_string(frames),
                "--data-dir",
                client.dataDir(),
                "--screenshot",
                shot,
                "--set",
                "fallback_host=127.0.0.1",
                "--set",
                "fallback_port=" + std::to_string(server.port())};
    }
    // Exactly this many ticks, for what must not happen while they last.
    ClientRun::Result run(int frames, const std::string& shot) {
        // The run has ended when the picture is read, so the screenshot file is no longer being
        // written.
        auto r = client.runRaw(args(frames, shot));
        r.screenshot = testsupport::readPng(shot);
        return r;
    }
    // A run that lasts (a busy machine may be slow) until `done` holds, then ends as closing the
    // window does; its result, and whether `done` came to hold.
    std::pair<ClientRun::Result, bool> runUntil(const std::function<bool()>& done, const std::string& shot) {
        // 3000 ticks at 50 a second are one minute, which leaves room below the 90-second limit
        // even if the run is never stopped early.
        auto live = client.startRaw(args(50 * 60, shot), 90);
        // The wait also ends when the client exits, so `done` is asked once more: an early exit
        // counts as held only if the condition really came true.
        const bool held = ClientRun::waitUntil([&] { return done() || live.ended(); }) && done();
        auto r = live.stop();
        r.screenshot = testsupport::readPng(shot);
        return {r, held};
    }
    bool hasRecord(const std::string& name) const { return testsupport::fileExists(client.dataDir() + "/x2" + name); }
    // Gives an empty text until the log exists, so a condition can poll it from the first moment
    // of a run.
    std::string diagnostics() const {
        const std::string log = client.dataDir() + "/client-diagnostics.log";
        return testsupport::fileExists(log) ? testsupport::readFile(log) : std::string();
    }
    std::string record(const std::string& name) const {
        // 1024 × 550 is zoom level 2.
        return testsupport::readFile(client.dataDir() + "/x2" + name);
    }

    Server server;
    ClientRun client;
};

TEST_F(ImagePackRunTest, AFreshClientDownloadsThePackOnceAndThenStartsStraightAway) {
    // The two pictures differ in size and colour, so a record stored under the other's name would
    // not compare equal.
    const Bytes a = testsupport::encodePng(6, 4, 0xFFAA0000);
    const Bytes b = testsupport::encodePng(3, 3, 0xFF00AA00);
    auto script = Server::handshake();
    script.push_back(Server::expect(-38));
    for (const auto& s :
         {Server::frame(-41, packFolder("interface", 2)), Server::frame(-39, packPicture("interface_a.png", a)),
          Server::frame(-39, packPicture("interface_b.png", b)), Server::frame(-40, {})})
        script.push_back(s);
    server.setScript(script);

    // The pack mark is written last, in the tick that shows the first screen.
    auto [first, marked] =
        runUntil([&] { return hasRecord(GameCanvas::RMS_IMAGE_PACK); }, client.dir().file("first.png"));
    // The screenshot and records below mean something only after a clean exit, hence the fatal
    // check.
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_TRUE(marked);
    EXPECT_EQ(first.diagnostics.find("EXCEPTION"), std::string::npos) << first.diagnostics;
    ASSERT_GE(server.connections(), 1);
    // Without this check the loop below would pass when no request had been sent at all.
    ASSERT_TRUE(asked(server, 0));
    for (const auto& f : server.received(0)) {
        if (f.command == -38) {
            EXPECT_EQ(f.body, Bytes{2}) << "the zoom level";
        }
    }
    // A picture's record is named by the prefix Main_Image_ and its name in the pack, and holds
    // the PNG bytes unchanged.
    EXPECT_EQ(record("Main_Image_interface_a.png"), std::string(a.begin(), a.end()));
    EXPECT_EQ(record("Main_Image_interface_b.png"), std::string(b.begin(), b.end()));
    // The length 2 is given because the literal begins with a zero byte, which would otherwise end
    // the string at once.
    EXPECT_EQ(record(GameCanvas::RMS_IMAGE_PACK), std::string("\x00\x05", 2) + GameCanvas::VERSION);
    ASSERT_FALSE(first.screenshot.empty());
    // The point (512, 275) is the middle of the 1024 × 550 window.
    EXPECT_TRUE(testsupport::loginShoreWater(first.screenshot.at(512, 275)))
        << std::hex << first.screenshot.at(512, 275);

    // Connections of the second run are numbered from here: if the first run made one, the loop
    // below starts at index 1.
    const int before = server.connections();
    // A fixed number of ticks, since the absence of a request cannot be waited for.
    auto second = run(30, client.dir().file("second.png"));
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_EQ(second.diagnostics.find("EXCEPTION"), std::string::npos) << second.diagnostics;
    for (int i = before; i < server.connections(); ++i) EXPECT_FALSE(asked(server, i)) << "connection " << i;
    ASSERT_FALSE(second.screenshot.empty());
    EXPECT_TRUE(testsupport::loginShoreWater(second.screenshot.at(512, 275)))
        << std::hex << second.screenshot.at(512, 275);
}

TEST_F(ImagePackRunTest, APackThatCannotBeStoredWholeIsAskedForAgainAtTheNextStart) {
    const Bytes a = testsupport::encodePng(2, 2, 0xFFAA0000);
    auto script = Server::handshake();
    script.push_back(Server::expect(-38));
    // The first picture's name climbs out of its folder and is refused. The second is an ordinary
    // one, which shows that a refusal does not stop the pictures after it.
    for (const auto& s : {Server::frame(-41, packFolder("bg", 2)), Server::frame(-39, packPicture("../bg_a.png", a)),
                          Server::frame(-39, packPicture("bg_b.png", a)), Server::frame(-40, {})})
        script.push_back(s);
    server.setScript(script);

    // Logged in the tick that shows the first screen.
    auto [first, done] = runUntil([&] { return diagnostics().find("Image pack incomplete") != std::string::npos; },
                                  client.dir().file("first.png"));
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_TRUE(done) << first.diagnostics;
    EXPECT_NE(first.diagnostics.find("not stored: not a plain name"), std::string::npos) << first.diagnostics;
    EXPECT_EQ(record("Main_Image_bg_b.png"), std::string(a.begin(), a.end()));
    // The missing mark is what makes the next start ask for the pack again.
    EXPECT_FALSE(testsupport::fileExists(client.dataDir() + "/x2" + GameCanvas::RMS_IMAGE_PACK));
    EXPECT_TRUE(testsupport::loginShoreWater(first.screenshot.at(512, 275))) << "the game runs on the packed pictures";

    const int before = server.connections();
    // The count is compared first, so connection `before` is looked at only once it exists.
    auto [second, askedAgain] = runUntil([&] { return server.connections() > before && asked(server, before); },
                                         client.dir().file("second.png"));
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_TRUE(askedAgain);
}

}  // namespace
