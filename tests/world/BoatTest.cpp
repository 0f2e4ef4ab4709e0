/*
 * Checks a boat's place beside its owner, its drawing order and its wake, using a recorder that
 * logs draws by picture name. LoggedBoat replaces the drawing of the boat's parts with log
 * entries, so hull, sails, flag and foam can be compared in one sequence. Wake effects are added
 * with addEffSea(), aged by updateBoat() and drawn by paint(). The sea pictures and the tick are
 * static, so SetUp() renews them for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Point.h"
#include "engine/FrameImage.h"
#include "net/ReadMessenge.h"
#include "scene/MapBackGround.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "scene/LoadMap.h"
#include "world/Boat.h"
#include "world/CharPartInfo.h"
#include "world/mPart.h"
#include "../engine/DrawingTestSupport.h"
#include "WorldFixture.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// A boat whose parts are logged as "part <kind>:<id>" at the boat's position.
class LoggedBoat : public Boat {
public:
    LoggedBoat(RecordingGraphics& g, int ownerX, int dir) : Boat(1, ownerX, 100, 0, dir), log(g) {}
    RecordingGraphics& log;

protected:
    // Logs the part under its kind and id at the boat's position. Dir goes in the transform field,
    // so the 2 in the lists below is DIR_RIGHT.
    void paintPart(mGraphics&, int id, int kind) override {
        log.calls.push_back({"part " + std::to_string(kind) + ":" + std::to_string(id), 0, 0, 0, 0, x, y, Dir, 0});
    }
};

class BoatTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        MotherCanvas::gameTick = 0;
        CanvasScreens::mapBack = std::make_shared<MapBackGround>();
        Boat::fraEffSea = strip("bow", 8, 16, 4);    // four 8 × 4 frames
        Boat::fraEffSea2 = strip("trail", 8, 8, 4);  // two
        // The foam sheets are drawn in rows 12 high, so the second row of each starts at source y
        // 12.
        Boat::imgEffSea = picture("foam day", 78, 24);
        Boat::imgEffSea2 = picture("foam night", 78, 24);
    }
    void TearDown() override {
        CanvasScreens::mapBack = nullptr;
        MotherCanvas::lowGraphic = false;
        WorldFixture::TearDown();
    }
    std::shared_ptr<mImage> picture(const std::string& name, int w, int h) {
        auto img = drawtest::makeImage(frame.renderer(), w, h, [](int, int) { return 0xFF3060A0u; });
        g.name(img, name);
        return img;
    }
    std::shared_ptr<FrameImage> strip(const std::string& name, int w, int h, int fh) {
        return std::make_shared<FrameImage>(picture(name, w, h), w, fh);
    }
    std::vector<DrawCall> paint(Boat& b) {
        g.calls.clear();
        b.paint(g);
        return g.calls;
    }

    testsupport::HeadlessFrame frame{32, 32};
    RecordingGraphics g;
};

// Facing right the boat is at 60 + 12 = 72, facing left at 60 - 12 = 48. updateXY() also sets
// tickDonotMove to 40, the wait that the next test counts out.
TEST_F(BoatTest, FollowsTheOwnerTwelvePixelsAhead) {
    Boat b(1, 60, 100, 0, MainObject::DIR_RIGHT);
    EXPECT_EQ(b.x, 72);
    b.updateXY(60, 104, 2, MainObject::DIR_LEFT);
    EXPECT_EQ(b.x, 48);
    EXPECT_EQ(b.y, 104);
    EXPECT_EQ(b.dy, 2);
    EXPECT_EQ(b.xset, 48 - 28);
    EXPECT_EQ(b.tickDonotMove, 40);
}

TEST_F(BoatTest, ParkedBoatReturnsToTheBoatLineAfterFortyFrames) {
    // Static, so it is put back to 0 at the end. The 40th update without an updateXY() moves y
    // straight from 100 to 130.
    ReadMessenge::yBoatMap = 130;
    Boat b(1, 60, 100, 0, MainObject::DIR_LEFT);
    for (int i = 0; i < 39; ++i) b.update();
    EXPECT_EQ(b.y, 100);
    b.update();
    EXPECT_EQ(b.y, 130);
    EXPECT_EQ(b.ySort, 80);
    ReadMessenge::yBoatMap = 0;
}

TEST_F(BoatTest, ThreeLayersWithTheWakeBehindAndInFront) {
    LoggedBoat b(g, 60, MainObject::DIR_RIGHT);  // at x 72, y 100
    b.addEffSea(60, 100, Boat::EFF_VET_NUOC_MANG_THUYEN_STAND, 2, 0);
    b.addEffSea(60, 100, Boat::EFF_SONG_DAU_THUYEN_MOVE, 2, 0);
    for (int i = 0; i < 3; ++i) b.updateBoat();  // bow wave and trail on their second frame
    // The fields after the name are source x, y, width and height, then screen x, y, transform and
    // anchor. Source y 4 is the second frame of a strip with 4-pixel frames. From the boat at (72,
    // 100) the trail is 8 down, the foam 14 down, and the bow wave 37 ahead and 9 down.
    const std::vector<DrawCall> want = {
        {"trail", 0, 4, 8, 4, 72, 108, 2, 3},     // water trail, behind the hull
        {"part 0:0", 0, 0, 0, 0, 72, 100, 2, 0},  // hull
        {"part 1:1", 0, 0, 0, 0, 72, 100, 2, 0},  // sails
        {"part 2:2", 0, 0, 0, 0, 72, 100, 2, 0},   {"part 102:0", 0, 0, 0, 0, 72, 100, 2, 0},  // black flag
        {"part 3:3", 0, 0, 0, 0, 72, 100, 2, 0},                                               // front piece
        {"foam day", 0, 0, 78, 12, 72, 114, 2, 3}, {"bow", 0, 4, 8, 4, 109, 109, 2, 3},  // bow wave ahead of the bow
    };
    EXPECT_EQ(paint(b), want);
    // At night the foam changes and the front wake is not drawn; the back one still is.
    CanvasScreens::mapBack->isNight = true;
    // Tick 12 brings up the foam's second row. The eight daytime calls less the bow wave make
    // seven.
    MotherCanvas::gameTick = 12;
    auto night = paint(b);
    ASSERT_EQ(night.size(), 7u);
    EXPECT_EQ(night[0].image, "trail");
    EXPECT_EQ(night[6], (DrawCall{"foam night", 0, 12, 78, 12, 72, 114, 2, 3}));
    // A vertical move sends every point behind; points added later are in front again.
    CanvasScreens::mapBack->isNight = false;
    b.setLevelPaint();
    auto behind = paint(b);
    EXPECT_EQ(behind[0].image, "trail");
    EXPECT_EQ(behind[1].image, "bow");
    EXPECT_EQ(behind.back().image, "foam day");
    b.addEffSea(60, 100, Boat::EFF_SONG_DAU_THUYEN_MOVE, 2, 0);
    EXPECT_EQ(paint(b).back().image, "bow");
}

TEST_F(BoatTest, WakeKindsLiveTheirFramesAndLowGraphicsMakesNone) {
    Boat b(1, 60, 100, 0, MainObject::DIR_LEFT);
    b.addEffSea(60, 100, Boat::EFF_SONG_MANG_THUYEN_MOVE, 0, 1);
    ASSERT_EQ(b.vecEff.size(), 1);
    const auto p = b.vecEff.elementAt(0);
    // The starting x may be anything from 13 to 40, so the drift below is measured from x0.
    EXPECT_LE(p->x, 60 - 20);
    EXPECT_GT(p->x, 60 - 48);
    EXPECT_EQ(p->y, 100 + 12 - 3);
    const int x0 = p->x;
    for (int i = 0; i < 13; ++i) b.updateBoat();
    EXPECT_EQ(b.vecEff.size(), 1);
    EXPECT_EQ(p->x, x0 + 13);
    b.updateBoat();
    EXPECT_EQ(b.vecEff.size(), 0);  // 14 frames
    MotherCanvas::lowGraphic = true;
    for (int kind = -1; kind <= 2; ++kind) b.addEffSea(60, 100, kind, 0, 0);
    EXPECT_EQ(b.vecEff.size(), 0);
    g.calls.clear();
    b.paintLast(g, GameCanvas::DAY);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(BoatTest, SailingCharacterStandsBetweenTheBoatsLayers) {
    // One body part, so that the body is one call between the boat's layers.
    auto part = std::make_shared<mPart>(1);
    // The pictures of the part share one id, so whichever frame is drawn finds the one cached
    // picture.
    for (auto& p : *part->pi) p.id = 777;
    CharPartInfo::hashMyPart.put("30", part);
    ObjectData::HashImageCharPart.put("777", std::make_shared<MainImage>(picture("body", 4, 4)));
    LoadMap::specMap = LoadMap::MAP_SEA;
    // With this picture loaded, the missing shadow in the first paint comes from riding the boat
    // and not from a missing picture.
    MainObject::imgShadow = picture("shadow", 20, 8);
    auto sailor = object(1, 0, 60, 100);
    sailor->body = 30;
    sailor->dySea = -25;
    auto boat = std::make_shared<LoggedBoat>(g, 60, MainObject::DIR_LEFT);
    sailor->boatSea = boat;
    g.calls.clear();
    sailor->paintCharAllPart(g, 0);
    // No ground shadow at sea; the bobbing lifts the body by dySea / 10.
    const std::vector<std::string> want = {"part 0:0", "part 1:1", "part 2:2", "part 102:0",
                                           "body",     "part 3:3", "foam day"};
    std::vector<std::string> got;
    for (const auto& c : g.calls) got.push_back(c.image);
    EXPECT_EQ(got, want);
    // -25 / 10 truncates to -2, which gives 100 + 2, and the standing body is drawn 30 above that
    // point, at 72.
    EXPECT_EQ(g.calls[4].y, 100 + 2 - 30);
    // Another object's boat is not drawn with this one.
    boat->ID = 2;
    g.calls.clear();
    sailor->paintCharAllPart(g, 0);
    ASSERT_EQ(g.calls.size(), 2u);
    EXPECT_EQ(g.calls[0].image, "shadow");
    // Static state that this fixture's own TearDown() does not reset.
    CharPartInfo::hashMyPart.clear();
    ObjectData::HashImageCharPart.clear();
    LoadMap::specMap = 0;
}

}  // namespace
