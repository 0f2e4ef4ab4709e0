/*
 * Checks which picture, source area, place and mirroring each boat part is drawn with, and where a
 * boat gets its crew icon. Images are registered under names in a recording graphics object, so
 * expected draw calls can be written as plain tables; no pixels are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/ListChar_Screen.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "items/ItemBoat.h"
#include "scene/GameScreen.h"
#include "social/MainClan.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/MainObject.h"
#include "../engine/DrawingTestSupport.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// Boat part 7 is a 40 × 20 picture; the flags are 18 × 15 frames, two per flag kind.
class ItemBoatTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto part = drawtest::makeImage(frame.renderer(), 40, 20, [](int, int) { return 0xFF806040u; });
        g.name(part, "part");
        ObjectData::hashImageBoat.put("7", std::make_shared<MainImage>(part));
        // Eight frames stacked in one column, so frame n starts at y = 15 * n.
        auto flags = drawtest::makeImage(frame.renderer(), 18, 15 * 8, [](int, int) { return 0xFF202020u; });
        g.name(flags, "flags");
        Boat::fraPirateFlag = std::make_shared<FrameImage>(flags, 18, 15);
    }
    // Declared before the recorder because its renderer makes the images that are registered
    // there.
    testsupport::HeadlessFrame frame{32, 32};
    RecordingGraphics g;
};

TEST_F(ItemBoatTest, PartsByKindAndFacing) {
    // At (100, 100) lifted by dy −2; the waterline offset is 12.
    struct Case {
        const char* what;
        int id, kind, dir, tick;
        std::vector<DrawCall> want;
    };
    // The numbers are source x, y, width and height, then target x and y, mirroring and anchor.
    // Facing 2 mirrors the part and moves sails and flags to the other side: 100 + 11 against 100
    // - 11. Kind 102 uses frames 4 and 5, at y = 60 and 75.
    const std::vector<Case> cases = {
        {"hull", 7, 0, 0, 0, {{"part", 0, 0, 40, 18, 100, 112, 0, 33}}},
        {"front piece mirrored", 7, 3, 2, 0, {{"part", 0, 0, 40, 18, 100, 112, 2, 33}}},
        {"sail right", 7, 1, 2, 0, {{"part", 0, 0, 40, 20, 111, 99, 2, 33}}},
        {"sail left", 7, 1, 0, 0, {{"part", 0, 0, 40, 20, 89, 99, 0, 33}}},
        {"waving sail, second frame", 7, 2, 0, 6, {{"part", 0, 10, 40, 10, 89, 91, 0, 33}}},
        {"kind 5", 7, 5, 0, 0, {}},
        {"missing picture", 8, 0, 0, 0, {}},
        {"black flag right, second frame", 0, 102, 2, 6, {{"flags", 0, 75, 18, 15, 104, 57, 2, 33}}},
        {"black flag left, first frame", 0, 102, 0, 0, {{"flags", 0, 60, 18, 15, 96, 57, 0, 33}}},
    };
    for (const Case& c : cases) {
        // The tick picks the frame of moving parts: 0 gives the first and 6 the second.
        MotherCanvas::gameTick = c.tick;
        g.clear();
        ItemBoat::paintPartBoat(g, c.id, c.kind, 100, 100, -2, c.dir);
        EXPECT_EQ(g.calls, c.want) << c.what;
    }
}

TEST_F(ItemBoatTest, CrewIconIsTakenExceptOnTheCharacterList) {
    auto owner = std::make_shared<MainObject>();
    owner->ID = 4;
    owner->isInfo = true;
    owner->clan = std::make_shared<MainClan>();
    owner->clan->idIcon = 5;
    GameScreenState::vecPlayers.addElement(owner);
    // The boat finds its owner by ID among vecPlayers and takes the icon of that player's clan.
    EXPECT_EQ(Boat(4, 60, 100, 0, MainObject::DIR_RIGHT).idIconClan, 5);
    CanvasScreens::listCharScr = std::make_shared<ListChar_Screen>();
    CanvasScreens::currentScreen = CanvasScreens::listCharScr;
    // The owner is still in the list, so the -1 comes from the current screen alone.
    EXPECT_EQ(Boat(4, 60, 100, 0, MainObject::DIR_RIGHT).idIconClan, -1);
}

}  // namespace
