#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/ShowcaseRunKit.h"

// The real client on each of the three passages, taken from the cape, one run each: the rampart
// lane, the sea to sky and the shrine passage. Each comes as a map change of its kind without
// map data; once the boat is under way the world shows four direction prompts. Once they are
// up the player presses the four directions in the prompted order, and the world orders the
// finish, or presses a wrong one first, and the world orders the fail at once; the boat is
// rowed back to the cape. The pictures show the prompt row of coloured arrows above the bottom
// of the window, the boat under the player, and after a fail its notice.
namespace {

using namespace showcasekit;

constexpr int16_t kLane = 15, kSky = 16, kShrine = 18;
// The prompts' colours: up, right, down, left.
constexpr uint32_t kPromptColours[] = {0x3AC05A, 0xF0C020, 0xE0403A, 0x3A7CF0};
// The hull of the world's boat and its front rail.
constexpr uint32_t kHull = 0x8A5A34, kRail = 0x754D2C;
// On the passages the notice band stands lower, under no HUD.
constexpr Box kPassageNotices = {300, 0, 424, 120};

// Pictures all along once the prompts are up (the test makes the gate file then), and the four
// directions in the prompted order, or a wrong one first.
std::string passageScript(const ClientRun& client, const std::string& gate, bool wrong) {
    static const char* const keys[] = {"Up", "Right", "Down", "Left"};
    std::string s = "# the prompted directions once the prompts are up, or a wrong one\n";
    s += scriptline::awaitFile(200, gate);
    if (wrong) {
        s += scriptline::keyStroke(240, "Down", 3);
    } else {
        for (int i = 0; i < 4; ++i) s += scriptline::keyStroke(240 + 12 * i, keys[i], 3);
    }
    for (int t = 201; t < 60000; ++t) s += shotAt(client, t);
    return s;
}

// The bottom band of the window, where the prompt row stands. A picture may come after the
// first prompt was answered: the row counts as shown where three of the four stand.
int promptSquares(const PngImage& shot) {
    std::vector<int> counts;
    for (uint32_t c : kPromptColours)
        counts.push_back(countNear(shot, Box{0, 215 * kZoom, 512 * kZoom, 60 * kZoom}, c, 10));
    std::sort(counts.begin(), counts.end(), std::greater<>());
    return counts[2];
}

// The pictures of the round written since they were last looked at: a picture is read once,
// not at every look, which on a slow machine would leave the client behind.
class FreshShots {
public:
    std::vector<PngImage> read(const ClientRun& client) {
        // The oldest first: the client writes over them next.
        std::vector<std::pair<std::filesystem::file_time_type, int>> changed;
        for (int i = 0; i < kShots; ++i) {
            const auto at = writtenAt(shotName(client, i));
            if (at != std::filesystem::file_time_type::min() && at != seen_[i]) changed.emplace_back(at, i);
        }
        std::sort(changed.begin(), changed.end());
        std::vector<PngImage> out;
        for (const auto& [at, i] : changed) {
            // A picture being written reads as nothing; it is tried again at the next look.
            PngImage p = testsupport::readPng(shotName(client, i));
            if (p.empty()) continue;
            seen_[i] = at;
            out.push_back(std::move(p));
        }
        return out;
    }

private:
    std::map<int, std::filesystem::file_time_type> seen_;
};

// The boat's hull and rail in a box of the boat's size at its height, with the player's skin
// above it, wherever along the band the boat stands: it sails on, and on a busy machine the
// client's frames and the world's clock drift apart, so the prompts may come up with it a
// little further on or behind.
int boatPixels(const PngImage& shot, const Box& boat) {
    // Per column: the hull's and rail's pixels in the boat's band, and the skin's from two
    // boat heights above it; a box's counts are then the sums over its columns.
    const size_t width = static_cast<size_t>(std::max(shot.width, 0));
    std::vector<int> column(width, 0), skin(width, 0);
    for (int x = 0; x < shot.width; ++x) {
        for (int y = std::max(boat.y - 2 * boat.h, 0); y < std::min(boat.y + boat.h, shot.height); ++y) {
            const uint32_t p = shot.at(x, y);
            if (HeadlessFrame::near(p, static_cast<int>(kSkin), 8)) ++skin[static_cast<size_t>(x)];
            if (y >= boat.y && (HeadlessFrame::near(p, static_cast<int>(kHull), 8) ||
                                HeadlessFrame::near(p, static_cast<int>(kRail), 8)))
                ++column[static_cast<size_t>(x)];
        }
    }
    int best = 0, sum = 0, skinSum = 0;
    for (int x = 0; x < shot.width; ++x) {
        sum += column[static_cast<size_t>(x)];
        skinSum += skin[static_cast<size_t>(x)];
        if (x >= boat.w) {
            sum -= column[static_cast<size_t>(x - boat.w)];
            skinSum -= skin[static_cast<size_t>(x - boat.w)];
        }
        if (sum > best && x - boat.w + 1 >= 0 && skinSum >= 40 * kZoom * kZoom) best = sum;
    }
    return best;
}

struct Passage {
    const char* name;
    int16_t map;
    // The lane's keys go with a type of their own (none for the others).
    const char* keys;
    // A wrong key first, and the fail it brings.
    bool wrong;
    // Where the boat sails while the prompts are up, in logical pixels of the default window.
    Box boat;
};

class PassageShowRunTest : public ShowcaseRun, public ::testing::WithParamInterface<Passage> {};

TEST_P(PassageShowRunTest, ThePassageEndsAsTheKeysAnswerItWithTheBoatUnderThePlayerAndTheBoatComesBack) {
    const Passage& p = GetParam();
    const std::string gate = client.dir().file("prompts-up");
    ASSERT_TRUE(start(p.map, 100, 200, "passage.txt", passageScript(client, gate, p.wrong)));
    const std::string map = " map=" + std::to_string(p.map) + " character=1";
    const std::string ended = std::string("passage ") + (p.wrong ? "fail" : "finish") + map;
    const Box boat{p.boat.x * kZoom, p.boat.y * kZoom, p.boat.w * kZoom, p.boat.h * kZoom};
    // The pictures go round, so they are looked at all the while the prompts are up: on a
    // busy machine the end may be read only after the round has moved past them.
    int squares = 0, hull = 0;
    FreshShots fresh;
    // The waits share one deadline that ends well inside ctest's limit.
    const RunDeadline deadline(std::chrono::seconds(100));
    // After a fail its notice stands in the band at the top; a picture read once the world has
    // logged the end may already show it, so each is looked at for it as it is read.
    bool endLogged = false;
    bool noticed = !p.wrong;
    auto look = [&] {
        for (const auto& shot : fresh.read(client)) {
            const int shown = promptSquares(shot);
            squares = std::max(squares, shown);
            if (shown >= 40 * kZoom * kZoom) hull = std::max(hull, boatPixels(shot, boat));
            if (endLogged) noticed = noticed || showsNotice(shot, kPassageNotices);
        }
    };
    const bool over = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            if (count(log, "passage prompts" + map) == 0) return false;
            if (!std::filesystem::exists(gate)) testsupport::writeFile(gate, "up\n");
            endLogged = count(log, ended) > 0;
            look();
            return endLogged;
        },
        deadline.left());
    ASSERT_TRUE(over) << joined(world.log());
    look();
    if (!noticed) {
        ClientRun::waitUntil(
            [&] {
                look();
                return noticed;
            },
            deadline.left());
    }
    const auto shots = roundOfShots(client);
    // As a player would: rowed back to the cape, which confirms the map after the boat's return.
    const bool back = ClientRun::waitUntil(
        [&] {
            bool returned = false;
            for (const auto& line : world.log()) {
                if (contains(line, "passage back character=1")) {
                    returned = true;
                } else if (returned && contains(line, " CHANGE_MAP len=")) {
                    return true;
                }
            }
            return false;
        },
        deadline.left());
    auto r = live->stop();
    const auto log = world.log();
    ASSERT_TRUE(back) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    const int prompted = firstAt(log, "passage prompts" + map);
    ASSERT_GE(prompted, 0) << joined(log);
    if (p.wrong) {
        const int wrong = firstAt(log, "passage wrong key" + map + " key=3 prompted=1");
        EXPECT_GT(wrong, prompted) << joined(log);
        EXPECT_GT(firstAt(log, ended), wrong);
        EXPECT_TRUE(noticed) << "the fail's notice";
    } else {
        const int answered = firstAt(log, "passage key" + map + " key=0 answered=4");
        EXPECT_GT(answered, prompted) << joined(log);
        EXPECT_GT(firstAt(log, ended), answered);
    }
    if (p.keys) {
        EXPECT_GE(count(log, p.keys), p.wrong ? 1 : 4) << joined(log);
    }
    ASSERT_GE(shots.size(), 6u);
    EXPECT_GE(squares, 40 * kZoom * kZoom) << "the prompts";
    EXPECT_GE(hull, 375 * kZoom * kZoom) << "the boat's hull and rail under the player";
}

INSTANTIATE_TEST_SUITE_P(Passages, PassageShowRunTest,
                         ::testing::Values(Passage{"Lane", kLane, " RAMPART len=2", false, {100, 150, 160, 110}},
                                           Passage{"Sky", kSky, nullptr, false, {110, 150, 140, 60}},
                                           Passage{"Shrine", kShrine, nullptr, false, {110, 150, 140, 60}},
                                           Passage{"LaneWrongKey", kLane, " RAMPART len=2", true, {100, 150, 160, 110}},
                                           Passage{"SkyWrongKey", kSky, nullptr, true, {110, 150, 140, 60}},
                                           Passage{"ShrineWrongKey", kShrine, nullptr, true, {110, 150, 140, 60}}),
                         [](const ::testing::TestParamInfo<Passage>& info) { return std::string(info.param.name); });

}  // namespace
