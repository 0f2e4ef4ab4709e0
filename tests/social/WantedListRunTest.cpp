#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunTestKit.h"

// The real client opens the herald's wanted list at each window size: its side buttons stand
// on the panel's column (none floats left of the panel) and its rows on the list's paper.
namespace {

using namespace runkit;

// A window size, its zoom, and where the herald (cape column 14, row 8) stands on it with the
// sailor four columns to his left, one row down.
struct Size {
    const char* name;
    int zoom;
    int w, h;
    int heraldX, heraldY;
};
const Size kSizes[] = {
    {"1024x550", 2, 1024, 550, 672, 300},
    {"1280x720", 3, 1280, 720, 927, 360},
    {"600x355", 1, 600, 355, 336, 190},
};
// The side buttons' plate middle, the column's wood and the paper.
constexpr uint32_t kPlateMiddle = 0xE4C48C;
constexpr uint32_t kPaper = 0xF7E7C6;
// The list box is at most 190 wide, centred before it moves half its 100-wide column right.
constexpr int kBoxW = 190, kColumn = 100;

class WantedListRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    WantedListRunTest() : StoredLoginRun(artOptions()) { seedPackEveryZoom(client); }
};

TEST_P(WantedListRunTest, TheSideButtonsStandOnTheColumnAndTheRowsOnThePaper) {
    const Size& size = GetParam();
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, 10 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string shot = client.dir().file("wanted.png");
    // A tap on the herald, his talk box's first button, his first board; a picture; closed.
    std::string s = "# the herald's wanted list\n";
    for (int t = 300; t + 600 < kFrames; t += 600) {
        s += scriptline::tap(t, size.heraldX, size.heraldY) + scriptline::keyStroke(t + 80, "Return");
        s += scriptline::keyStroke(t + 200, "Return") + scriptline::screenshot(t + 400, shot);
        s += scriptline::keyStroke(t + 500, "Escape") + scriptline::keyStroke(t + 540, "Escape");
    }
    const std::string file = client.dir().file("wanted.txt");
    testsupport::writeFile(file, s);
    auto live = client.startRaw(sizedRunArgs(client, world, size.name, file), kRunLimitSeconds);
    const bool opened =
        ClientRun::waitUntil([&] { return count(world.log(), "herald wanted opened for 1") > 0; }, 100000);
    // A picture taken after the list opened, read once it is whole.
    const auto since = std::filesystem::file_time_type::clock::now();
    PngImage png;
    const bool pictured = opened && ClientRun::waitUntil(
                                        [&] {
                                            if (!testsupport::fileExists(shot) || writtenAt(shot) <= since)
                                                return false;
                                            png = testsupport::readPng(shot);
                                            return !png.empty();
                                        },
                                        60000);
    auto r = live.stop();
    ASSERT_TRUE(opened) << joined(world.log()) << r.diagnostics;
    ASSERT_TRUE(pictured) << "no picture after the list opened";
    const int z = size.zoom;
    const int left = (size.w / z / 2 - kBoxW / 2) * z;
    EXPECT_LT(countNear(png, {0, 0, left - 2 * z, size.h}, kPlateMiddle, 6), 20) << "a side button left of the panel";
    EXPECT_GT(countNear(png, {left, 0, kColumn * z, size.h}, kPlateMiddle, 6), 300 * z * z) << "the side buttons";
    const Box paper = {left + kColumn * z, 0, (kBoxW - kColumn / 2) * z, size.h};
    EXPECT_GT(countNear(png, paper, kPaper, 6), 3000 * z * z) << "the list's paper";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WantedListRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
