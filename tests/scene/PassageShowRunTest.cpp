#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/ShowcaseRunKit.h"

// The real client on each of the three passages, taken from the cape, one run each: the rampart
// lane, the sea to sky and the shrine passage. Each comes as a map change of its kind without
// map data; once the boat is under way the world shows four direction prompts, the player
// presses the four directions over and over, and the world counts the prompted ones in order
// and orders the finish; the boat is rowed back to the cape. The pictures show the prompt row
// of coloured arrows above the bottom of the window and the boat.
namespace {

using namespace showcasekit;

constexpr int16_t kLane = 15, kSky = 16, kShrine = 18;
// The prompts' colours: up, right, down, left.
constexpr uint32_t kPromptColours[] = {0x3AC05A, 0xF0C020, 0xE0403A, 0x3A7CF0};

// Pictures all along, and the four directions in turn, a key every few ticks.
std::string passageScript(const ClientRun& client) {
    static const char* const keys[] = {"Up", "Right", "Down", "Left"};
    std::string s = "# the four directions over and over\n";
    for (int t = 200; t < 60000; ++t) {
        s += shotAt(client, t);
        if (t % 12 == 0) s += scriptline::keyStroke(t, keys[(t / 12) % 4], 3);
    }
    return s;
}

// The bottom band of the window, where the prompt row stands. A key comes every twelve ticks
// and a picture every five, so the first picture of the row may come after its first prompt
// was answered, never after two: the row counts as shown where three of the four stand.
int promptSquares(const std::vector<PngImage>& shots) {
    int best = 0;
    for (const auto& s : shots) {
        std::vector<int> counts;
        for (uint32_t c : kPromptColours) counts.push_back(countNear(s, Box{0, 215 * kZoom, 512 * kZoom, 60 * kZoom}, c, 10));
        std::sort(counts.begin(), counts.end(), std::greater<>());
        best = std::max(best, counts[2]);
    }
    return best;
}

// The pictures of the round written since they were last looked at: a picture is read once,
// not at every look, which on a slow machine would leave the client behind.
class FreshShots {
public:
    std::vector<PngImage> read(const ClientRun& client) {
        std::vector<PngImage> out;
        for (int i = 0; i < kShots; ++i) {
            const auto at = writtenAt(shotName(client, i));
            if (at == std::filesystem::file_time_type::min() || at == seen_[i]) continue;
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

struct Passage {
    const char* name;
    int16_t map;
    // The lane's keys go with a type of their own (none for the others).
    const char* keys;
};

class PassageShowRunTest : public ShowcaseRun, public ::testing::WithParamInterface<Passage> {};

TEST_P(PassageShowRunTest, ThePassageIsPromptedAndFinishedAndTheBoatComesBack) {
    const Passage& p = GetParam();
    ASSERT_TRUE(start(p.map, 100, 200, "passage.txt", passageScript(client)));
    const std::string map = " map=" + std::to_string(p.map) + " character=1";
    // The pictures go round, so they are looked at all the while the prompts are up: on a
    // busy machine the finish may be read only after the round has moved past them.
    int squares = 0;
    FreshShots fresh;
    const bool finished = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            if (count(log, "passage prompts" + map) > 0) squares = std::max(squares, promptSquares(fresh.read(client)));
            return count(log, "passage finish" + map) > 0;
        },
        100000);
    ASSERT_TRUE(finished) << joined(world.log());
    squares = std::max(squares, promptSquares(fresh.read(client)));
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
        100000);
    auto r = live->stop();
    const auto log = world.log();
    ASSERT_TRUE(back) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    const int prompted = firstAt(log, "passage prompts" + map);
    const int answered = firstAt(log, "passage key" + map + " key=0 answered=4");
    ASSERT_GE(prompted, 0) << joined(log);
    EXPECT_GT(answered, prompted);
    EXPECT_GT(firstAt(log, "passage finish" + map), answered);
    if (p.keys) {
        EXPECT_GE(count(log, p.keys), 4) << joined(log);
    }
    ASSERT_GE(shots.size(), 6u);
    EXPECT_GE(squares, 40 * kZoom * kZoom) << "the prompts";
}

INSTANTIATE_TEST_SUITE_P(Passages, PassageShowRunTest,
                         ::testing::Values(Passage{"Lane", kLane, " RAMPART len=2"}, Passage{"Sky", kSky, nullptr},
                                           Passage{"Shrine", kShrine, nullptr}),
                         [](const ::testing::TestParamInfo<Passage>& info) { return std::string(info.param.name); });

}  // namespace
