#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Point.h"

#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"
#include "world/ObjMove.h"

namespace {

class GameScreenUpdateTest : public ::testing::Test {
protected:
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
        GameScreen::player = std::make_shared<MainObject>();
        GameScreen::player->ID = 1;
        GameScreen::player->x = GameScreen::player->toX = 100;
        GameScreen::player->y = GameScreen::player->toY = 100;
        GameScreen::player->isInfo = true;
        GameScreen::vecPlayers.addElement(GameScreen::player);
    }
    void TearDown() override {
        GameScreen::player = nullptr;
        GameScreen::vecPlayers.removeAllElements();
        GameScreen::vecObjMove.removeAllElements();
    }
    std::shared_ptr<MainObject> add(int id, int8_t kind, int x, int y) {
        auto o = std::make_shared<MainObject>();
        o->ID = static_cast<int16_t>(id);
        o->typeObject = kind;
        o->x = o->toX = x;
        o->y = o->toY = y;
        o->isInfo = true;
        o->timeBeginUpdateMove = -1;
        GameScreen::vecPlayers.addElement(o);
        return o;
    }
    std::shared_ptr<GameScreen> screen;
};

TEST_F(GameScreenUpdateTest, QueuedMovesAreAllAppliedInOneFrameExceptRemovedOnes) {
    auto monster = add(9, MainObject::CAT_MONSTER, 150, 100);
    auto gone = add(10, MainObject::CAT_MONSTER, 150, 100);
    GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(MainObject::CAT_PLAYER, 1, 300, 120));
    GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(MainObject::CAT_MONSTER, 9, 190, 110));
    auto removed = std::make_shared<ObjMove>(MainObject::CAT_MONSTER, 10, 400, 100);
    removed->isRemove = true;
    GameScreen::vecObjMove.addElement(removed);
    screen->update();
    EXPECT_EQ(GameScreen::vecObjMove.size(), 0);
    EXPECT_EQ(GameScreen::player->toX, 300);
    EXPECT_EQ(GameScreen::player->toY, 120);
    EXPECT_EQ(monster->toXNew, 190);
    EXPECT_EQ(gone->toXNew, 0);
}

TEST_F(GameScreenUpdateTest, OnlyOtherPlayersAreDroppedAfterAThousandTicksOffScreen) {
    auto other = add(5, MainObject::CAT_PLAYER, 2000, 100);
    auto monster = add(6, MainObject::CAT_MONSTER, 2000, 100);
    GameScreen::isMoveCamera = true;
    for (int i = 0; i < 999; ++i) screen->update();
    EXPECT_FALSE(other->isRemove);
    screen->update();
    EXPECT_TRUE(other->isRemove);
    EXPECT_FALSE(monster->isRemove);
    EXPECT_FALSE(GameScreen::player->isRemove);
    GameScreen::isMoveCamera = false;
}

TEST_F(GameScreenUpdateTest, ARemovedObjectFadesForItsTicksUnlessGraphicsAreLow) {
    for (bool low : {false, true}) {
        GameCanvas::lowGraphic = low;
        auto o = add(7, MainObject::CAT_MONSTER, 120, 100);
        o->isRemove = true;
        o->timeEffRemoveChar = 3;
        for (int i = 0; i < 3; ++i) screen->update();
        EXPECT_EQ(GameScreen::vecPlayers.contains(o), !low) << low;
        screen->update();
        EXPECT_FALSE(GameScreen::vecPlayers.contains(o)) << low;
    }
    GameCanvas::lowGraphic = false;
}


TEST_F(GameScreenUpdateTest, GroundMarksAgeAndGoExceptSmallOnes) {
    auto mark = std::make_shared<Point>();
    mark->fRe = 12;
    auto small = std::make_shared<Point>();
    small->fRe = 1;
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
