/*
 * Steps the game screen frame by frame with update, or with updateCamera alone, and checks what a
 * frame does to the static game state. The fixture lays out a small map with one player; a test
 * adds objects, queued moves or effects, runs a known number of frames and looks at the lists, the
 * camera or the targets afterwards. One call of update counts as one tick, so many checks sit on
 * the last tick before a change and on the tick that brings it. The lists, map settings and
 * switches are static and outlive a test, so fixtures and tests put back what they changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Point.h"

#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "support/HookFill.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"
#include "world/ObjMove.h"
#include "effects/DataSkillEff.h"
#include "effects/EffectNum.h"
#include "world/CharPartInfo.h"
#include "world/mPart.h"
#include "ui/iCommand.h"

namespace {

class GameScreenUpdateTest : public ::testing::Test {
protected:
    // The sizes belong together: 100 by 10 tiles need the 1000 entries of mapType, and 2400 by 240
    // pixels make a tile 24 pixels wide and high. The view of 200 by 120 is much smaller than the
    // map is wide, which leaves room for objects off screen.
    void SetUp() override {
        MotherCanvas::w = 200;
        MotherCanvas::h = 120;
        LoadMap::mapW = 100;
        LoadMap::mapH = 10;
        LoadMap::maxWMap = 2400;
        LoadMap::maxHMap = 240;
        LoadMap::mapType.assign(1000, 0);
        LoadMap::isOnlineMap = true;
        MainScreen::cameraMain = std::make_shared<Camera>();
        screen = std::make_shared<GameScreen>();
        GameScreenState::player = std::make_shared<MainObject>();
        GameScreenState::player->ID = 1;
        // Position and destination are equal, so the player stands still until a move changes toX
        // or toY.
        GameScreenState::player->x = GameScreenState::player->toX = 100;
        GameScreenState::player->y = GameScreenState::player->toY = 100;
        GameScreenState::player->isInfo = true;
        GameScreenState::vecPlayers.addElement(GameScreenState::player);
    }
    void TearDown() override {
        GameScreenState::player = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        GameScreen::vecObjMove.removeAllElements();
    }
    // The object stands still at x, y. The list owns it together with the returned pointer, so a
    // test that wants to see it destroyed must drop its own pointer too.
    std::shared_ptr<MainObject> add(int id, int8_t kind, int x, int y) {
        auto o = std::make_shared<MainObject>();
        o->ID = static_cast<int16_t>(id);
        o->typeObject = kind;
        o->x = o->toX = x;
        o->y = o->toY = y;
        o->isInfo = true;
        o->timeBeginUpdateMove = -1;
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }
    std::shared_ptr<GameScreen> screen;
};

TEST_F(GameScreenUpdateTest, QueuedMovesAreAllAppliedInOneFrameExceptRemovedOnes) {
    auto monster = add(9, MainObject::CAT_MONSTER, 150, 100);
    auto gone = add(10, MainObject::CAT_MONSTER, 150, 100);
    // A move finds its object by category and ID. The own player's goes straight into toX and toY,
    // while the monster's shows in toXNew.
    GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(MainObject::CAT_PLAYER, 1, 300, 120));
    GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(MainObject::CAT_MONSTER, 9, 190, 110));
    auto removed = std::make_shared<ObjMove>(MainObject::CAT_MONSTER, 10, 400, 100);
    // The flag is on the queued move, not on the monster: the entry leaves the queue like the
    // others, but its 400 is not applied and toXNew stays 0.
    removed->isRemove = true;
    GameScreen::vecObjMove.addElement(removed);
    screen->update();
    EXPECT_EQ(GameScreen::vecObjMove.size(), 0);
    EXPECT_EQ(GameScreenState::player->toX, 300);
    EXPECT_EQ(GameScreenState::player->toY, 120);
    EXPECT_EQ(monster->toXNew, 190);
    EXPECT_EQ(gone->toXNew, 0);
}

TEST_F(GameScreenUpdateTest, OnlyOtherPlayersAreDroppedAfterAThousandTicksOffScreen) {
    // The view is 200 pixels wide and the player stands at 100, so x = 2000 is far off screen. The
    // monster at the same spot shows that distance alone does not remove an object.
    auto other = add(5, MainObject::CAT_PLAYER, 2000, 100);
    auto monster = add(6, MainObject::CAT_MONSTER, 2000, 100);
    GameScreen::isMoveCamera = true;
    // Stops one tick short: 999 frames must keep the other player and the next one drops it.
    for (int i = 0; i < 999; ++i) screen->update();
    EXPECT_FALSE(other->isRemove);
    screen->update();
    EXPECT_TRUE(other->isRemove);
    EXPECT_FALSE(monster->isRemove);
    EXPECT_FALSE(GameScreenState::player->isRemove);
    GameScreen::isMoveCamera = false;
}

TEST_F(GameScreenUpdateTest, ARemovedObjectFadesForItsTicksUnlessGraphicsAreLow) {
    for (bool low : {false, true}) {
        MotherCanvas::lowGraphic = low;
        auto o = add(7, MainObject::CAT_MONSTER, 120, 100);
        o->isRemove = true;
        o->timeEffRemoveChar = 3;
        // With timeEffRemoveChar at 3 the object is still listed after three frames and gone after
        // the fourth. With low graphics there is no fade, and it is gone by the first check.
        for (int i = 0; i < 3; ++i) screen->update();
        EXPECT_EQ(GameScreenState::vecPlayers.contains(o), !low) << low;
        screen->update();
        EXPECT_FALSE(GameScreenState::vecPlayers.contains(o)) << low;
    }
    MotherCanvas::lowGraphic = false;
}

TEST_F(GameScreenUpdateTest, TwoMonstersFightingEachOtherAreFreedOnceTheyLeave) {
    // Weak pointers tell whether the objects are really destroyed; looking in vecPlayers would
    // only show that they left the list.
    std::weak_ptr<MainObject> first, second;
    {
        auto a = add(11, MainObject::CAT_MONSTER, 120, 100);
        auto b = add(12, MainObject::CAT_MONSTER, 160, 100);
        a->objMainFocus = b;
        b->objMainFocus = a;
        a->isRemove = b->isRemove = true;
        // No fade ticks, so both must leave in the single frame run below.
        a->timeEffRemoveChar = b->timeEffRemoveChar = 0;
        first = a;
        second = b;
    }
    screen->update();
    EXPECT_TRUE(first.expired()) << "nothing keeps the first alive";
    EXPECT_TRUE(second.expired());
}

TEST_F(GameScreenUpdateTest, GroundMarksAgeAndGoExceptSmallOnes) {
    auto mark = std::make_shared<Point>();
    mark->fRe = 12;
    auto small = std::make_shared<Point>();
    small->fRe = 1;
    // By its fRe of 1 this mark would be long gone; fSmall is what keeps it through all 219 frames
    // of the test.
    small->fSmall = 1;
    GameScreen::vecEffOnMap.addElement(mark);
    GameScreen::vecEffOnMap.addElement(small);
    std::vector<int> frames;
    for (int i = 0; i < 18; ++i) {
        screen->update();
        frames.push_back(mark->frame);
    }
    // Frame 1 at tick 8, frame 2 at tick 10; gone after 12 + 6 ticks.
    EXPECT_EQ(frames[6], 0);
    EXPECT_EQ(frames[7], 1);
    EXPECT_EQ(frames[9], 2);
    EXPECT_TRUE(GameScreen::vecEffOnMap.contains(mark));
    screen->update();
    EXPECT_FALSE(GameScreen::vecEffOnMap.contains(mark));
    for (int i = 0; i < 200; ++i) screen->update();
    EXPECT_TRUE(GameScreen::vecEffOnMap.contains(small));
    GameScreen::vecEffOnMap.removeAllElements();
}

}  // namespace

namespace {

// Adds the duel countdown and the map choice to what is put back, for tests that pick a map or
// start a duel.
class GameFrameTest : public GameScreenUpdateTest {
protected:
    void TearDown() override {
        GameScreen::tickPvP = 0;
        LoadMap::idMap = 0;
        LoadMap::specMap = 0;
        GameScreenUpdateTest::TearDown();
    }
};

TEST_F(GameFrameTest, TheCameraAimsAtTheDuelOpponentOnlyWhenThereIsOne) {
    struct Case {
        const char* what;
        int map;
        std::vector<int8_t> others;  // kinds of the other objects
        int aimX;                    // x the camera aims at, before subtracting half the screen
        bool infoCommand;
    };
    // Half the view is 100, so aiming at the player at 100 gives xTo 0 and aiming at the others at
    // 300 gives 200. On map 59 another player is not enough: the camera turns away only when a
    // monster is there too, and the info command is not offered.
    const std::vector<Case> cases = {
        {"alone", 12, {}, 100, false},
        {"a duellist", 12, {MainObject::CAT_PLAYER}, 300, true},
        {"map 59 without a monster", 59, {MainObject::CAT_PLAYER}, 100, false},
        {"map 59 with a monster", 59, {MainObject::CAT_PLAYER, MainObject::CAT_MONSTER}, 300, false},
    };
    for (const auto& c : cases) {
        // The opponents of the row before would otherwise still be found.
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(GameScreenState::player);
        for (auto kind : c.others) add(2, kind, 300, 100);
        screen->cmdInfoDoithu = nullptr;
        screen->center = nullptr;
        LoadMap::idMap = static_cast<int16_t>(c.map);
        GameScreen::tickPvP = 30;
        screen->updateCamera();
        EXPECT_EQ(MainScreen::cameraMain->xTo, c.aimX - MotherCanvas::w / 2) << c.what;
        EXPECT_EQ(static_cast<bool>(screen->cmdInfoDoithu), c.infoCommand) << c.what;
        // The second operand is needed because two null pointers also compare equal; without it a
        // row with neither command would count as having one.
        EXPECT_EQ(screen->center == screen->cmdInfoDoithu && screen->center, c.infoCommand) << c.what;
    }
    // The countdown's end takes the info command off the centre key.
    GameScreen::tickPvP = 1;
    screen->center = screen->cmdInfoDoithu = std::make_shared<iCommand>("i", 47);
    screen->updateCamera();
    EXPECT_FALSE(screen->center);
}

TEST_F(GameFrameTest, TheOwnPlayerSitsLowerOnSpecMap7) {
    // With a view 120 high the player is drawn 96 pixels from its top here, so yTo is 100 - 96 =
    // 4; elsewhere it is 80 pixels and yTo is 20.
    LoadMap::specMap = LoadMap::MAP_PHO_BANG_PRIMEVAL;
    screen->updateCamera();
    EXPECT_EQ(MainScreen::cameraMain->yTo, 100 - (MotherCanvas::h / 5) * 4);
    LoadMap::specMap = 0;
    screen->updateCamera();
    EXPECT_EQ(MainScreen::cameraMain->yTo, 100 - (MotherCanvas::h / 3) * 2);
}

TEST_F(GameFrameTest, TheViewStaysOnTheMapWhenThePlayerWalksAlongItsTopEdge) {
    auto cam = MainScreen::cameraMain;
    // A view of 200 by 120 on a map of 960 by 480 can scroll 760 across and 360 down; the camera
    // starts at 0, 0.
    cam->setAll(960 - MotherCanvas::w, 480 - MotherCanvas::h, 0, 0);
    GameScreenState::player->x = 480;
    // The usual aim would be 30 - 80 = -50, above the map, so the camera has to be held at 0. The
    // dragged case asks for even more with yCur at -200.
    GameScreenState::player->y = 30;
    struct Case {
        const char* what;
        bool dragged;
    };
    for (const Case c : {Case{"following the player", false}, Case{"dragged above the map", true}}) {
        SCOPED_TRACE(c.what);
        GameScreen::isMoveCamera = c.dragged;
        GameScreen::xMoveCam = GameScreen::yMoveCam = 0;
        GameScreen::xCur = 480;
        GameScreen::yCur = -200;
        // Checks the limits in each frame, since a camera that overshoots and comes back would
        // pass a check made only at the end.
        for (int i = 0; i < 120; ++i) {
            screen->updateCamera();
            ASSERT_GE(cam->yCam, 0) << "frame " << i;
            ASSERT_LE(cam->yCam, cam->yLimit);
            ASSERT_GE(cam->xCam, 0);
            ASSERT_LE(cam->xCam, cam->xLimit);
        }
        EXPECT_EQ(cam->yCam, 0) << "against the top edge";
    }
    GameScreen::isMoveCamera = false;
    GameScreen::xCur = GameScreen::yCur = 0;
}

TEST_F(GameFrameTest, AGoneTargetIsDroppedAndDataEffectsLeaveWhenDone) {
    auto target = add(2, MainObject::CAT_MONSTER, 120, 100);
    GameScreenState::objFocus = target;
    // Stands for a command offered for the target; it must leave the centre key together with the
    // target, or the key would act on something gone.
    screen->center = std::make_shared<iCommand>("x", 1);
    screen->update();
    EXPECT_EQ(GameScreenState::objFocus, target);
    target->isRemove = true;
    screen->update();
    EXPECT_FALSE(GameScreenState::objFocus);
    EXPECT_FALSE(screen->center);

    GameScreen::addHightDataeff(7, 10, 10);
    GameScreen::addHightDataeff(8, 10, 10);
    ASSERT_EQ(GameScreen::vecHighDataEff.size(), 2);
    GameScreen::vecHighDataEff.elementAt(0)->wantDestroy = true;
    GameScreen::vecHighDataEff.elementAt(1)->wantDestroy = true;
    screen->update();
    EXPECT_EQ(GameScreen::vecHighDataEff.size(), 1) << "the entry moving into the freed place waits a frame";
    screen->update();
    EXPECT_EQ(GameScreen::vecHighDataEff.size(), 0);
}

// A frame moves queued effects from vecEffTam to vecEffect if their CreateEffectSkill returns
// true. Posting adds to the queue while it is being drained, so the frame may handle only the two
// entries it found: one effect runs and one waits, and the next frame starts that one.
TEST_F(GameFrameTest, EffectsPostedWhileTheQueueDrainsWaitForTheNextFrame) {
    // An effect whose start-up posts another one.
    struct Posting : MainEffect {
        bool CreateEffectSkill() override {
            GameScreen::vecEffTam.addElement(std::make_shared<Effect_End>(80, 0, 0, 0, 0, nullptr));
            return true;
        }
    };
    struct Refused : MainEffect {
        bool CreateEffectSkill() override { return false; }
    };
    GameScreen::vecEffTam.addElement(std::make_shared<Posting>());
    GameScreen::vecEffTam.addElement(std::make_shared<Refused>());
    screen->update();
    EXPECT_EQ(GameScreen::vecEffect.size(), 1) << "the refused one is dropped";
    EXPECT_EQ(GameScreen::vecEffTam.size(), 1);
    screen->update();
    EXPECT_EQ(GameScreen::vecEffect.size(), 2);
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
    // The list is static and would otherwise carry these effects into later tests.
    GameScreen::vecEffect.removeAllElements();
}

TEST_F(GameFrameTest, APassageMapRunsItsOwnFrameAndDrainsTheMovesExceptTheRampart) {
    struct Case {
        int8_t kind;
        bool drains;
    };
    // Records the passage frames in place of the passages.
    struct Recording final : LoadMap::PassageMaps {
        void build(int8_t) override {}
        void handOver(int8_t) override {}
        void update(int8_t kind) override { ran.push_back(kind); }
        std::vector<int> ran;
    };
    auto passages = std::make_shared<Recording>();
    testsupport::HookFill<LoadMap::PassageMaps> fill(LoadMap::passages, passages);
    auto& ran = passages->ran;
    for (const Case& c :
         {Case{LoadMap::MAP_RAMPART, false}, Case{LoadMap::MAP_GOTO_SKY, true}, Case{LoadMap::MAP_GOTO_SHRINE, true}}) {
        // Together with specMap this sends the frame to the passage instead of the ordinary map.
        LoadMap::isOnlineMap = false;
        LoadMap::specMap = c.kind;
        // The rampart leaves its move in the queue, so without this the next pass would start with
        // two.
        GameScreen::vecObjMove.removeAllElements();
        GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(0, 1, 400, 100));
        GameScreenState::player->update();
        screen->update();
        EXPECT_EQ(GameScreen::vecObjMove.size(), c.drains ? 0 : 1) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(ran, (std::vector<int>{LoadMap::MAP_RAMPART, LoadMap::MAP_GOTO_SKY, LoadMap::MAP_GOTO_SHRINE}));
    LoadMap::isOnlineMap = true;
}

}  // namespace

namespace {

// checkCritter gives the ID of the creature to catch, or -1 if there is none. At the player's own
// height, 150 pixels are within reach and 200 are not, but a targeted creature is taken at any
// distance.
TEST_F(GameFrameTest, ACatchingItemFindsTheTargetCreatureOrTheNearestWithinReach) {
    EXPECT_EQ(GameScreen::checkCritter(), -1);
    auto far = add(5, MainObject::CAT_MONSTER, 100 + 200, 100);
    far->isCritter = 1;
    EXPECT_EQ(GameScreen::checkCritter(), -1) << "200 px away";
    auto near = add(6, MainObject::CAT_MONSTER, 100 + 150, 100);
    near->isCritter = 1;
    EXPECT_EQ(GameScreen::checkCritter(), 6);
    GameScreenState::objFocus = far;
    EXPECT_EQ(GameScreen::checkCritter(), 5) << "the target wins wherever it stands";
    GameScreenState::objFocus = nullptr;
}

}  // namespace

namespace {

// The frame's purge at tick 1000 of the cycle lets go of the character parts idle for four
// minutes; the one at tick 2000 turns the spent numbers out of their places.
TEST_F(GameFrameTest, ThePeriodicPurgeLetsIdlePartsAndSpentNumbersGo) {
    // The clock is in milliseconds while a part's count is in seconds, so parts 759 and 760 lie on
    // either side of the limit: exactly 240 seconds idle still stays. The -1 of a part not yet
    // looked up must not be read as a very old time.
    MotherCanvas::timeNow = 1'000'000;  // second 1000
    const auto part = [](int64_t lastLookup) {
        auto p = std::make_shared<mPart>(0);
        p->count = lastLookup;
        return p;
    };
    CharPartInfo::hashMyPart.put("57", part(759));  // idle 241 s
    CharPartInfo::hashMyPart.put("58", part(760));  // idle 240 s
    CharPartInfo::hashMyPart.put("59", part(-1));   // arrived, never looked up
    MotherCanvas::gameTick = 999;
    screen->update();
    EXPECT_TRUE(CharPartInfo::hashMyPart.containsKey("57")) << "only the purge tick trims";
    MotherCanvas::gameTick = 1000;
    screen->update();
    EXPECT_FALSE(CharPartInfo::hashMyPart.containsKey("57"));
    EXPECT_TRUE(CharPartInfo::hashMyPart.containsKey("58"));
    EXPECT_TRUE(CharPartInfo::hashMyPart.containsKey("59"));

    auto spent = std::make_shared<EffectNum>("-5", 0, 0, 1, nullptr, 0);
    spent->isStop = true;
    GameScreen::VecNum.addElement(spent);
    MotherCanvas::gameTick = 1999;
    screen->update();
    EXPECT_EQ(GameScreen::VecNum.size(), 1) << "a spent number is a place for the next one";
    MotherCanvas::gameTick = 2000;
    screen->update();
    MotherCanvas::gameTick = 2001;
    // The list is read only after this second frame, so the test does not say in which of the two
    // the number goes.
    screen->update();
    EXPECT_EQ(GameScreen::VecNum.size(), 0);
}

}  // namespace
