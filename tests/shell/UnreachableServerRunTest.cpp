#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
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

// The extent of the dark text in the lower half of a picture: {left, right, top, bottom}, with
// right -1 when there is none.
std::array<int, 4> darkTextBox(const testsupport::PngImage& p) {
    std::array<int, 4> box{p.width, -1, p.height, -1};
    for (int y = p.height / 2; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.at(x, y);
            if (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) >= 200) continue;
            box = {std::min(box[0], x), std::max(box[1], x), std::min(box[2], y), std::max(box[3], y)};
        }
    }
    return box;
}

// A fresh data folder and no server to reach, with --fast: the first screen is the image-pack
// download. Its connect is refused at once, and so is its one retry, so the screen asks for a
// tap within a few seconds instead of waiting out two connect time-outs. Every clock of the
// client runs on the ticks, so the seconds counted are the client's, however quickly the run
// really goes.
TEST(UnreachableServerRunTest, ARefusedConnectReachesTheRetryScreenWithinSeconds) {
    ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set";
    ClientRun client;
    const int port = closedPort();
    constexpr int kTickMs = 20;
    // Built at the tenth tick, the screen connects at once; four seconds later it has given up.
    constexpr int kShotTick = 10 + 4000 / kTickMs;
    const std::string after = client.dir().file("after.png");
    const std::string script = std::to_string(kShotTick) + " screenshot " + after + "\n";
    auto r = client.run(kShotTick + 10, script, {"--set", "fallback_port=" + std::to_string(port)});
    ASSERT_EQ(r.exitStatus, 0) << r.err;

    // The same connect failure within a second is logged once: the give-up line counts both.
    EXPECT_NE(r.diagnostics.find("EXCEPTION Session connect 127.0.0.1:" + std::to_string(port)), std::string::npos)
        << r.diagnostics;
    const std::string gaveUp = "Image pack download given up after 2 attempts, the connection refused";
    ASSERT_NE(r.diagnostics.find(gaveUp), std::string::npos) << r.diagnostics;
    const double elapsed = whenLogged(r.diagnostics, gaveUp) - whenLogged(r.diagnostics, "START ");
    EXPECT_LE(elapsed, 4.0) << r.diagnostics;

    // The line under the logo is the long one that asks for a tap (the waiting text is about
    // half as wide), centred below the logo.
    const auto retry = testsupport::readPng(after);
    ASSERT_FALSE(retry.empty());
    const auto [left, right, top, bottom] = darkTextBox(retry);
    ASSERT_GE(right, 0) << "no text on the screen";
    EXPECT_LE(bottom - top, 24) << "more than one line of text";
    EXPECT_LE(std::abs((left + right) / 2 - retry.width / 2), 16) << "the text is centred";
    EXPECT_GE(right - left, 300) << "the waiting text is still shown";
}

}  // namespace
