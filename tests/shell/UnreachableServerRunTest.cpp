#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <regex>
#include <string>

#include "account/UpdateImageScreen.h"
#include "support/ClientRun.h"
#include "support/ClosedPort.h"

namespace {

using testsupport::ClientRun;

using testsupport::closedPort;

// Seconds since the epoch of a log line's "2026-12-29T07:20:48.9904989Z"; -1 when unreadable.
double stampOf(const std::string& stamp) {
    std::tm t{};
    double fraction = 0;
    if (std::sscanf(stamp.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%lfZ", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                    &t.tm_min, &t.tm_sec, &fraction) != 7)
        return -1;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    return static_cast<double>(::timegm(&t)) + fraction;
}

// The time stamp of the first log line holding text; -1 without one.
double whenLogged(const std::string& log, const std::string& text) {
    const size_t at = log.find(text);
    if (at == std::string::npos) return -1;
    const size_t line = log.rfind('\n', at);
    const size_t start = line == std::string::npos ? 0 : line + 1;
    return stampOf(log.substr(start, log.find(' ', start) - start));
}

// A fresh data folder and no server to reach, with --fast: the first screen is the image-pack
// download, which waits one connect time-out, tries once more, waits again and gives up with
// the text that asks for a tap. Every clock of the client runs on the ticks, so that happens
// at the same tick on any machine, however quickly the run really goes.
TEST(UnreachableServerRunTest, AFreshClientReachesTheRetryScreenOnTheVirtualClock) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    const int port = closedPort();
    constexpr int kTickMs = 20;
    // Built at the tenth tick, the screen connects at once; then two time-outs.
    constexpr int kGiveUpTick = 10 + 2 * UpdateImageScreen::CONNECT_TIMEOUT_MS / kTickMs;
    const std::string before = client.dir().file("before.png");
    const std::string after = client.dir().file("after.png");
    const std::string script = std::to_string(kGiveUpTick - 50) + " screenshot " + before + "\n" +
                               std::to_string(kGiveUpTick + 50) + " screenshot " + after + "\n";
    auto r = client.run(kGiveUpTick + 60, script, {"--set", "fallback_port=" + std::to_string(port)});
    ASSERT_EQ(r.exitStatus, 0) << r.err;

    const std::string connect = "EXCEPTION Session connect 127.0.0.1:" + std::to_string(port);
    size_t attempts = 0;
    for (size_t at = r.diagnostics.find(connect); at != std::string::npos; at = r.diagnostics.find(connect, at + 1))
        ++attempts;
    EXPECT_EQ(attempts, 2u) << "the connect and one retry, then nothing until a tap\n" << r.diagnostics;
    const std::string gaveUp = "Image pack download given up after 2 attempts";
    ASSERT_NE(r.diagnostics.find(gaveUp), std::string::npos) << r.diagnostics;
    // The log's clock is the client's: two time-outs after the start, not whatever the run took.
    const double elapsed = whenLogged(r.diagnostics, gaveUp) - whenLogged(r.diagnostics, "START ");
    EXPECT_GE(elapsed, 2 * UpdateImageScreen::CONNECT_TIMEOUT_MS / 1000.0) << r.diagnostics;
    EXPECT_LE(elapsed, 2 * UpdateImageScreen::CONNECT_TIMEOUT_MS / 1000.0 + 1.0) << r.diagnostics;

    // Between the two pictures only the line under the logo changed: the short waiting text
    // became the longer one that asks for a tap.
    const auto waiting = testsupport::readPng(before);
    const auto retry = testsupport::readPng(after);
    ASSERT_FALSE(waiting.empty());
    ASSERT_EQ(retry.width, waiting.width);
    ASSERT_EQ(retry.height, waiting.height);
    int left = retry.width, right = -1, top = retry.height, bottom = -1;
    for (int y = 0; y < retry.height; ++y) {
        for (int x = 0; x < retry.width; ++x) {
            if (retry.at(x, y) == waiting.at(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, 0) << "the retry screen looks like the waiting one";
    EXPECT_LE(bottom - top, 24) << "more than one line of text changed";
    EXPECT_GT(top, retry.height / 2) << "the text sits below the logo";
    EXPECT_LE(std::abs((left + right) / 2 - retry.width / 2), 16) << "the text is centred";
    EXPECT_GE(right - left, 200) << "the retry text is longer than the waiting text";
}

}  // namespace
