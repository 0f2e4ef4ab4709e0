#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"
#include "ui/GameCanvas.h"
#include "world/SaveRms.h"

// The real client at the three window sizes a player meets, with the records an older version
// kept for the default window (zoom level 2): the stored account logs in by itself at every
// size, the chosen control scheme stays, and the harbour with its HUD looks as stored.
// CORVESSA_UPDATE_REFERENCE=1 stores the new pictures instead.
namespace {

using namespace runkit;

struct Size {
    int w, h;
    bool touch;  // the stored scheme
    // The client's zoom level: 4 from 1280 x 960, 3 from 960 x 720, 2 above 600 x 400, else 1.
    int zoom() const {
        if (w >= 1280 && h >= 960) return 4;
        if (w >= 960 && h >= 720) return 3;
        if (w > 600 && h > 400) return 2;
        return 1;
    }
    std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
};

using WindowSizesRunTest = PictureRun<::testing::TestWithParam<Size>>;

TEST_P(WindowSizesRunTest, TheStoredAccountAndSchemeHoldAtEverySizeAndTheHarbourLooksAsStored) {
    const Size size = GetParam();
    // What an older version left after play in the default window besides the image pack of
    // every level: the account and the scheme for level 2 only.
    client.seedRecord(SaveRms::USER_PASS_RMS, plainRecord({"mira", "seabird7"}, {0, 0, 1}));
    if (size.touch) client.seedRecord("SUB_TYPETOUCH", std::string(1, '\1'));

    const std::string shot = client.dir().file("harbour.png");
    const std::string script = client.dir().file("script.txt");
    testsupport::writeFile(script, "600 screenshot " + shot + "\n");
    auto r =
        client.runRaw({"--headless", "--frames", "620", "--size", size.name(), "--data-dir", client.dataDir(), "--set",
                       "server_list_host=" + world->listHost(), "--set", "random_seed=2026", "--script", script},
                      110);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const auto log = world->log();
    EXPECT_FALSE(contains(r.diagnostics, "EXCEPTION")) << r.diagnostics;

    // The account logged in by itself and entered its map, at a size of another zoom level too.
    EXPECT_EQ(count(log, " LOGIN len="), 1) << joined(log);
    EXPECT_GT(count(log, " CHANGE_MAP len="), 0) << joined(log);
    // The records are now kept for every size; the per-level ones were taken over once.
    EXPECT_TRUE(testsupport::fileExists(client.dataDir() + "/" + SaveRms::USER_PASS_RMS));
    EXPECT_FALSE(testsupport::fileExists(client.dataDir() + "/x2" + SaveRms::USER_PASS_RMS));
    EXPECT_EQ(testsupport::fileExists(client.dataDir() + "/SUB_TYPETOUCH"), size.touch);

    const PngImage got = testsupport::readPng(shot);
    ASSERT_FALSE(got.empty());
    ASSERT_EQ(got.width, size.w);
    ASSERT_EQ(got.height, size.h);
    // The own-player panel owns the top left corner: no frame-rate box over it.
    const int z = size.zoom();
    EXPECT_LT(countColour(got, Box{0, 0, 24 * z, 12 * z}, 0x333333), 4 * z * z);

    // The characters breathe and blink and the sea moves; everything else stays where it was.
    EXPECT_TRUE(
        testsupport::shotAsStored(shot, std::string(CORVESSA_REFERENCE_DIR) + "/harbour-" + size.name() + ".png"));
}

INSTANTIATE_TEST_SUITE_P(ThreeSizes, WindowSizesRunTest,
                         ::testing::Values(Size{1024, 550, false}, Size{1200, 720, false}, Size{600, 355, true}),
                         [](const ::testing::TestParamInfo<Size>& info) { return "w" + std::to_string(info.param.w); });

}  // namespace
