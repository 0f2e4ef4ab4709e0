#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/RunTestKit.h"
#include "worldserver/engine/Pictures.h"

// The real client against the local world: the world hands the new character its bag, the
// player opens the equipment page, picks a piece for the first slot and puts it on; the world
// logs the use and the page shows the piece.
namespace {

using namespace runkit;

// The first slot of the equipment page in the default 1024 x 550 window (zoom 2), inside its
// plate and selection frame.
constexpr Box kSlot{388, 170, 38, 38};
// The world's pieces for that slot have icons 0 and 1: global pictures 3000 and 3001.
constexpr int kIconPictures[] = {3000, 3001};

using EquipRunTest = StoredLoginRun;

// The map takes a machine-dependent number of ticks to appear, so the steps come round again
// and again: open the equipment page, step into it, open the picker for the first slot and
// take its first row. The world's two pieces for that slot keep every later round the same.
std::string equipScript() {
    std::string s = "# open the equipment page, change the first slot\n";
    for (int t = 200; t + 100 < kFrames; t += 100) {
        s += scriptline::keyStroke(t, "b");
        s += scriptline::keyStroke(t + 20, "Left");
        s += scriptline::keyStroke(t + 40, "Return");
        s += scriptline::keyStroke(t + 60, "Return");
    }
    return s;
}

TEST_F(EquipRunTest, APieceChosenOnTheEquipmentPageIsPutOnByTheWorld) {
    const std::string shot = client.dir().file("equip.png");
    auto live = start("equip.txt", equipScript(), shot);
    const bool equipped = ClientRun::waitUntil([&] { return count(world.log(), " equipped slot=0") >= 2; }, 100000);
    auto r = live.stop();
    r.screenshot = testsupport::readPng(shot);
    const auto log = world.log();
    ASSERT_TRUE(equipped) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(count(log, " USE_ITEM len=3"), 0) << joined(log);
    ASSERT_FALSE(r.screenshot.empty());

    // The slot shows one of the two pieces: the picture the world sent for its icon, read
    // back from the world's own bytes.
    int shown = 0;
    for (int id : kIconPictures) {
        const auto icon = worldPicture(world, client, id);
        ASSERT_FALSE(icon.empty());
        shown += countNear(r.screenshot, kSlot, icon.at(icon.width / 2, icon.height / 2) & 0xFFFFFF, 6);
    }
    EXPECT_GT(shown, 16 * 16) << "the worn piece's icon in the first slot";
}

// The world puts the bag's first potion on the fourth hotkey; the key comes round until the
// map is up.
std::string potionScript() {
    std::string s = "# the fourth hotkey\n";
    for (int t = 200; t + 100 < kFrames; t += 100) {
        s += scriptline::keyStroke(t, "4");
    }
    return s;
}

TEST_F(EquipRunTest, APotionOnItsHotkeyIsDrunkAndTheWorldLogsTheUse) {
    auto live = start("potion.txt", potionScript());
    const bool drunk =
        ClientRun::waitUntil([&] { return count(world.log(), "use item=0 category=4 drunk left=") >= 2; }, 100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(drunk) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_GT(count(log, " drunk left=4"), 0) << joined(log);
    EXPECT_GT(count(log, " drunk left=3"), 0) << joined(log);
}

}  // namespace
