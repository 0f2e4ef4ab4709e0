/*
 * Runs the client binary as a separate process and checks its command line, script handling and
 * timing from the exit status, output streams, log and screenshots. Most tests go through
 * client.run(), which takes a frame count, an optional script and extra arguments; those that need
 * full control of the arguments use runRaw(). The dark grey frame-rate box serves as a marker: its
 * colour in the top left corner shows that painting has happened and at which zoom. Runs within
 * one test share a data folder, so a record written there affects the runs after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ClientRun.h"
#include "support/TempDir.h"

namespace {

using testsupport::ClientRun;

// Pixels hold red, green and blue in the lower three bytes, red highest; the top byte is ignored.
int red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int blue(uint32_t p) { return static_cast<int>(p & 0xFF); }
// Accepts 50 to 52 in each channel, which leaves room for rounding when the box is blended. The
// channels are ints, so a value below 51 gives a small negative difference instead of wrapping.
bool darkGrey(uint32_t p) {
    return std::abs(red(p) - 51) <= 1 && std::abs(green(p) - 51) <= 1 && std::abs(blue(p) - 51) <= 1;
}

class ClientRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set"; }
    ClientRun client;
};

// The frame-rate box, asked for (it covers the HUD's corner, so it is off unless asked for).
const std::vector<std::string> kBox = {"--set", "frame_rate_box=1"};

TEST_F(ClientRunTest, ThirtyFramesPaintTheFrameRateBoxWhenAskedAndLogTheStart) {
    // The run without the box is the control: it shows that the grey corner further down comes
    // from the setting and not from the screen beneath.
    auto plain = client.run(30);
    ASSERT_EQ(plain.exitStatus, 0) << plain.err;
    ASSERT_FALSE(plain.screenshot.empty());
    EXPECT_FALSE(darkGrey(plain.screenshot.at(1, 1))) << "no box unless asked for";
    auto r = client.run(30, "", kBox);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    ASSERT_FALSE(r.screenshot.empty());
    EXPECT_EQ(r.screenshot.width, 1024);
    EXPECT_EQ(r.screenshot.height, 550);
    EXPECT_TRUE(darkGrey(r.screenshot.at(1, 1))) << std::hex << r.screenshot.at(1, 1);
    // Twelve logical rows at zoom 2 cover pixel rows 0 to 23, so row 22 is still inside the box
    // and row 24 is the first one checked below it.
    EXPECT_TRUE(darkGrey(r.screenshot.at(1, 22)));
    EXPECT_FALSE(darkGrey(r.screenshot.at(1, 24))) << "the box is 12 logical rows at zoom 2";
    EXPECT_NE(r.diagnostics.find(" START version=1.2.9"), std::string::npos) << r.diagnostics;
    EXPECT_NE(r.err.find("APP QUIT"), std::string::npos);
}

TEST_F(ClientRunTest, NothingIsPaintedDuringTheWarmUp) {
    auto nine = client.run(9);
    ASSERT_EQ(nine.exitStatus, 0) << nine.err;
    ASSERT_FALSE(nine.screenshot.empty());
    // The mask drops the top byte, so the check is for black whatever the alpha.
    EXPECT_EQ(nine.screenshot.at(1, 1) & 0xFFFFFF, 0u);
    // The box takes the context's current opacity, which a new context has only after the
    // first opaque colour; from the second painted frame on it is always there.
    auto eleven = client.run(11, "", kBox);
    ASSERT_EQ(eleven.exitStatus, 0) << eleven.err;
    EXPECT_TRUE(darkGrey(eleven.screenshot.at(1, 1)));
}

TEST_F(ClientRunTest, WindowSizeFollowsTheGraphicsRecord) {
    struct Case {
        const char* record;  // nullptr: no record
        int w, h;
    };
    for (const Case& c : {Case{"\x00", 600, 355}, Case{"\x01", 1024, 550}, Case{"\x02", 1024, 550}}) {
        // The length is given explicitly because the record is one raw byte; built from the
        // pointer alone, the zero byte would end the string and leave the file empty. Each pass
        // overwrites the record of the one before.
        testsupport::writeFile(client.dataDir() + "/RMS_Graphics_PC", std::string(c.record, 1));
        auto r = client.run(10);
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        EXPECT_EQ(r.screenshot.width, c.w) << int(c.record[0]);
        EXPECT_EQ(r.screenshot.height, c.h) << int(c.record[0]);
    }
}

TEST_F(ClientRunTest, SizeOptionOverridesTheWindowSize) {
    // Level 0 alone would give a 600 x 355 window, so getting 800 x 480 shows that the option wins
    // over the record.
    testsupport::writeFile(client.dataDir() + "/RMS_Graphics_PC", std::string(1, '\0'));
    auto r = client.run(11, "", {"--size", "800x480", "--set", "frame_rate_box=1"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.screenshot.width, 800);
    EXPECT_EQ(r.screenshot.height, 480);
    // 800 x 480 is zoom 2 as well.
    EXPECT_TRUE(darkGrey(r.screenshot.at(3, 23)));
}

TEST_F(ClientRunTest, ScriptedInputRunsCleanlyAndTakesScreenshotsAtItsTicks) {
    const std::string early = client.dir().file("early.png");
    const std::string late = client.dir().file("late.png");
    // Each script line is a tick, an event and its arguments. The mix covers a press and release
    // at different points, a key name with a space in it and text beyond ASCII. The run lasts 14
    // frames, so the late screenshot falls on the very last tick.
    auto r = client.run(14,
                        "# every kind of event\n"
                        "5 screenshot " +
                            early +
                            "\n"
                            "9 tap 10 10\n"
                            "10 tap 100 100\n"
                            "11 down 50 60\n"
                            "12 up 70 80\n"
                            "12 key Left Shift\n"
                            "12 key -\n"
                            "13 keyup -\n"
                            "13 keyup Left Shift\n"
                            "13 text Xin chào\n"
                            "13 key 2\n"
                            "14 keyup 50\n"
                            "14 screenshot " +
                            late + "\n",
                        kBox);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    auto e = testsupport::readPng(early);
    auto l = testsupport::readPng(late);
    ASSERT_FALSE(e.empty());
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(e.at(1, 1) & 0xFFFFFF, 0u) << "tick 5 is in the warm-up";
    EXPECT_TRUE(darkGrey(l.at(1, 1)));
}

TEST_F(ClientRunTest, ABadScriptLineStopsTheRunBeforeTheClientStarts) {
    auto r = client.run(10, "10 tap 1 2\n\n10 tap one 2\n");
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_TRUE(r.diagnostics.empty()) << "the client never started";
    EXPECT_TRUE(r.screenshot.empty());
}

TEST_F(ClientRunTest, AMissingScriptIsAnError) {
    // Uses runRaw() to pass the path of a script that was never written.
    auto r = client.runRaw({"--headless", "--fast", "--frames", "1", "--script", client.dir().file("none.txt")});
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
}

TEST_F(ClientRunTest, BadArgumentsPrintTheUsage) {
    // In turn: a value that is not a number, an unknown option, a size without its second part,
    // and an option whose value is missing at the end of the line.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames", "x"}, {"--bogus"}, {"--size", "10"}, {"--headless", "--frames"}}) {
        auto r = client.runRaw(args);
        EXPECT_EQ(r.exitStatus, 2) << args.front();
        EXPECT_NE(r.err.find("usage: corvessa"), std::string::npos) << r.err;
    }
}

TEST_F(ClientRunTest, HelpPrintsTheUsageAndAMistypedSettingIsNamedWithTheKnownOnes) {
    // Help that was asked for goes to standard output with status 0, whereas the usage shown after
    // bad arguments goes to the error stream with status 2.
    for (const char* help : {"--help", "-h"}) {
        auto r = client.runRaw({help});
        EXPECT_EQ(r.exitStatus, 0) << help;
        EXPECT_NE(r.out.find("usage: corvessa"), std::string::npos) << r.out;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
    // One unknown and one known setting are passed together. The unknown one must be reported on
    // the error stream and in the log without stopping the run, and the known one must not be
    // reported.
    auto r = client.run(12, "", {"--set", "server_list=http://127.0.0.1:1", "--set", "frame_rate_box=0"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_NE(r.err.find("unknown setting \"server_list\" (known: server_list_host, "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("unknown setting \"frame_rate_box\""), std::string::npos) << r.err;
    EXPECT_NE(r.diagnostics.find("Unknown setting server_list in --set; known: server_list_host"), std::string::npos)
        << r.diagnostics;
    // frame_rate_box=0 leaves the top left corner to the screen.
    ASSERT_FALSE(r.screenshot.empty());
    EXPECT_FALSE(darkGrey(r.screenshot.at(1, 1))) << std::hex << r.screenshot.at(1, 1);
}

// A server list host without its scheme says so in one line, and the fallback the client
// then tries is named with the settings that choose another.
TEST_F(ClientRunTest, AServerListHostWithoutItsSchemeIsNamedAndSoIsTheFallback) {
    // The bad host does not end the run: the client logs the reason, keeps the fallback and still
    // exits with 0. The port in the logged address comes from the second setting, which proves
    // that it was applied.
    auto r = client.run(20, "", {"--set", "server_list_host=127.0.0.1:9", "--set", "fallback_port=1"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_NE(r.diagnostics.find("Server list unavailable; keeping bundled fallback 127.0.0.1:1 (fallback_host, "
                                 "fallback_port); server_list_host has no http:// or https:// in front"),
              std::string::npos)
        << r.diagnostics;
    EXPECT_EQ(r.diagnostics.find("\n\n"), std::string::npos) << "no blank lines:\n" << r.diagnostics;
}

TEST_F(ClientRunTest, RealTimeHeadlessRunKeepsFiftyTicksASecond) {
    const auto start = std::chrono::steady_clock::now();
    // Leaves out --fast, so the ticks are paced by the clock.
    auto r = client.runRaw({"--headless", "--frames", "25", "--data-dir", client.dataDir()});
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    // At fifty ticks a second, 25 frames take about 500 ms; the limit leaves 50 ms of slack. There
    // is no upper limit, because the measured time includes starting the process and a slow
    // machine should not fail the test.
    EXPECT_GE(ms, 450.0);
}

}  // namespace
