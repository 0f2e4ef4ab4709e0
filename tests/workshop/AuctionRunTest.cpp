#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/RunTestKit.h"

// The real client opens the auction house from the quick menu at the wide and the narrow
// window, bids on the first lot, and the list reads on its paper: the header band, the lots'
// rounded rows inside the box, and the first lot's bid button on its row.
namespace {

using namespace runkit;

struct Size {
    const char* name;
    int zoom;
    int w, h;
};
const Size kSizes[] = {
    {"1280x720", 3, 1280, 720},
    {"600x355", 1, 600, 355},
};

// The list's box in logical pixels: at most 320 wide by 200 high, the screen's width less 188,
// raised to 250 on a narrow screen and then shifted left by half the raise.
struct Layout {
    int xSub, ySub, wSub, c;
};
Layout layoutOf(const Size& s) {
    const int w = s.w / s.zoom, h = s.h / s.zoom;
    int wSub = w - 188, shift = 0;
    if (wSub < 250) {
        shift = (250 - wSub) / 2;
        wSub = 250;
    }
    return {w / 2 - shift - wSub / 2, h / 2 - 100, wSub, wSub / 9};
}

constexpr uint32_t kHeaderBand = 0xF3B74E;
constexpr uint32_t kLotRow = 0xD8BA89;
// The names in the bold brown font, the prices in the yellow of the numbers' font.
constexpr uint32_t kNameBrown = 0xB67531, kPriceYellow = 0xFCFE3B;
// The HUD's health bar: the map is there.
constexpr int kHealthX = 75, kHealthY = 14;
constexpr uint32_t kHealthRed = 0xCF0020;
// The quick menu's button on the left edge, 20 above the middle; the auction is its sixth
// entry, reached by the arrow keys, as 1280 × 720 is 240 logical pixels high and shows under
// five of the menu's 50-pixel entries.
constexpr int kQuickX = 11, kQuickAbove = 7, kAuctionEntry = 5;

class AuctionRunTest : public StoredLoginRun, public ::testing::WithParamInterface<Size> {
protected:
    AuctionRunTest() : StoredLoginRun(artOptions()) { seedPackEveryZoom(client); }
};

TEST_P(AuctionRunTest, TheLotsReadOnTheirRowsInsideTheBox) {
    const Size& size = GetParam();
    const int z = size.zoom;
    const Layout l = layoutOf(size);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, 10 * kCell, kBesideRow * kCell));
    world.world().setMonstersWander(false);
    const std::string shot = client.dir().file("auction.png");
    const int rowTop = l.ySub + 35;
    std::string s = "# the auction house from the quick menu\n";
    s += scriptline::awaitColour(1, kHealthX * z, kHealthY * z, kHealthRed);
    s += scriptline::tap(100, kQuickX * z, (size.h / z / 2 - kQuickAbove) * z);
    for (int i = 0; i < kAuctionEntry; ++i) s += scriptline::keyStroke(180 + 20 * i, "Down");
    s += scriptline::keyStroke(300, "Return");
    // The list comes from the world: the bid waits for its rows (the second lot has no buy-out,
    // so its row's fill shows under the buy-out's dashes).
    s += scriptline::awaitColour(304, (l.xSub + 10 + 2 * l.c + 26) * z, (rowTop + 70) * z, kLotRow);
    s += scriptline::tap(400, (l.xSub + 3 * l.c + 36) * z, (rowTop + 23) * z);
    s += scriptline::screenshot(500, shot);
    const std::string file = client.dir().file("auction.txt");
    testsupport::writeFile(file, s);
    const auto since = std::filesystem::file_time_type::clock::now();
    auto live = client.startRaw(sizedRunArgs(client, world, size.name, file), kRunLimitSeconds);
    PngImage png;
    const bool pictured = ClientRun::waitUntil(
        [&] {
            if (!testsupport::fileExists(shot) || writtenAt(shot) <= since) return false;
            png = testsupport::readPng(shot);
            return !png.empty();
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(pictured) << joined(log) << r.diagnostics;
    EXPECT_GE(count(log, "auction list for 1"), 1) << joined(log);
    EXPECT_GE(count(log, "auction lot 1 of 1 bid price="), 1) << joined(log);

    // The header band spans the box less 5 on each side; the first two rows fill the box less
    // 10 on each side, and no row paints outside it.
    const Box header = {(l.xSub + 8) * z, (l.ySub + 13) * z, (l.wSub - 16) * z, 14 * z};
    EXPECT_GT(countNear(png, header, kHeaderBand, 6), header.w * header.h / 3) << "the header band";
    const Box rows = {(l.xSub + 11) * z, (rowTop + 1) * z, (l.wSub - 22) * z, 78 * z};
    EXPECT_GT(countNear(png, rows, kLotRow, 6), rows.w * rows.h / 4) << "the lots' rows";
    const Box left = {0, rows.y, std::max(0, (l.xSub - 2) * z), rows.h};
    const Box right = {(l.xSub + l.wSub + 2) * z, rows.y, size.w - (l.xSub + l.wSub + 2) * z, rows.h};
    EXPECT_LT(countNear(png, left, kLotRow, 2), 40 * z * z) << "a row left of the box";
    EXPECT_LT(countNear(png, right, kLotRow, 2), 40 * z * z) << "a row right of the box";
    // The first lot's name in its column, left of the prices, and its price and buy-out.
    const Box name = {(l.xSub + 10 + 35) * z, (rowTop + 4) * z, (3 * l.c - 35) * z, 26 * z};
    EXPECT_GT(countNear(png, name, kNameBrown, 24), 15 * z * z) << "the first lot's name";
    const Box prices = {(l.xSub + 10 + 3 * l.c) * z, (rowTop + 2) * z, (4 * l.c) * z, 12 * z};
    EXPECT_GT(countNear(png, prices, kPriceYellow, 24), 15 * z * z) << "the first lot's prices";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, AuctionRunTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string("w") + info.param.name; });

}  // namespace
