/*
 * Pins down the rules the world objects share: lookup by id and kind, culling against the camera,
 * distances, construction defaults, queued moves and the reset of static state. Tests that search
 * the world list put their objects there with placed(), while tests of a single object's own
 * methods use object() or build one directly. Culling tests set the camera first, since the
 * expected edges are counted from it. The last test stands outside the fixture and dirties statics
 * of several classes before one shared reset.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "WorldFixture.h"
#include "base/StaticState.h"
#include "engine/mImage.h"
#include "world/Boat.h"
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"
#include "world/MsgAutoMPHP.h"
#include "world/Player.h"
#include "world/MainItemMap.h"
#include "world/ObjMove.h"

namespace {

using worldtest::WorldFixture;
using MO = MainObject;

class WorldObjectTest : public WorldFixture {};

TEST_F(WorldObjectTest, LookupByIdAndKindTakesTheLastMatch) {
    auto player = placed(5, MO::CAT_PLAYER);
    // Same id as the player on purpose: ids are unique only within a kind, so both parts of the
    // key must match.
    auto monster = placed(5, MO::CAT_MONSTER);
    EXPECT_EQ(MO::get_Object(5, MO::CAT_PLAYER), player);
    EXPECT_EQ(MO::get_Object(5, MO::CAT_MONSTER), monster);
    EXPECT_EQ(MO::get_Object(5, MO::CAT_NPC), nullptr);

    // A second monster with the same id, later in the list, decides: removed gives none.
    auto again = placed(5, MO::CAT_MONSTER);
    EXPECT_EQ(MO::get_Object(5, MO::CAT_MONSTER), again);
    again->isRemove = true;
    EXPECT_EQ(MO::get_Object(5, MO::CAT_MONSTER), nullptr);
    // Cleared first, so that the next lookup fails because of isStop alone.
    again->isRemove = false;
    again->isStop = true;
    EXPECT_EQ(MO::get_Object(5, MO::CAT_MONSTER), nullptr);
}

TEST_F(WorldObjectTest, APetIsFoundByItsOwnersId) {
    auto pet = placed(30, MO::CAT_PET);
    // For a pet the owner's id replaces its own as the key, so 9 finds it and 30 does not.
    pet->IDMainShiper = 9;
    EXPECT_EQ(MO::get_Object(9, MO::CAT_PET), pet);
    EXPECT_EQ(MO::get_Object(30, MO::CAT_PET), nullptr);
    EXPECT_EQ(MO::getPet(9), pet);
    EXPECT_EQ(MO::getPet(30), nullptr);
}

TEST_F(WorldObjectTest, ObjectsAreCulledAtTheScreenEdgesWithTheirSize) {
    // With the camera at (100, 40), the left edge is 100 - 20 = 80 and the top edge 40 - 30 = 10.
    // The bottom margin is one and a half heights, 45, which gives 205. The edge values themselves
    // still count as visible.
    MainScreen::cameraMain->xCam = 100;
    MainScreen::cameraMain->yCam = 40;
    struct Case {
        const char* name;
        int x, y;
        bool visible;
    };
    // wOne 20, hOne 30: x from 80 to 320, y from 10 to 40 + 120 + 45.
    const Case cases[] = {
        {"left margin", 80, 60, true},          {"one past the left", 79, 60, false}, {"right margin", 320, 60, true},
        {"one past the right", 321, 60, false}, {"top margin", 150, 10, true},        {"one above", 150, 9, false},
        {"bottom margin", 150, 205, true},      {"one below", 150, 206, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = object(1, MO::CAT_MONSTER, c.x, c.y);
        o->wOne = 20;
        o->hOne = 30;
        EXPECT_EQ(MO::isInScreen(*o), c.visible);
    }
    // The point test has half the height as its top margin.
    EXPECT_TRUE(MO::setIsInScreen(150, 25, 20, 30));
    // 40 - 30 / 2 = 25 is the last visible row, so 24 is out.
    EXPECT_FALSE(MO::setIsInScreen(150, 24, 20, 30));
}

TEST_F(WorldObjectTest, DistancesNamePlatesAndValidTargets) {
    // The game's coarse square root: the same in every direction.
    EXPECT_EQ(MO::getDistance(0, 0, 30, 40), CRes::sqrt(2500));
    // Swapping the end points or flipping both signs leaves the squared sum at 2500.
    EXPECT_EQ(MO::getDistance(30, 40, 0, 0), MO::getDistance(0, 0, -30, -40));
    auto o = object(1, MO::CAT_PLAYER);
    EXPECT_EQ(o->getDistance(o->x + 30, o->y + 40), MO::getDistance(0, 0, 30, 40));
    // 2 * 70000 * 70000 is 9.8 billion, beyond 32 bits; the sum must saturate at INT32_MAX instead
    // of wrapping to a negative or small value.
    EXPECT_EQ(MO::getDistance(0, 0, 70000, 70000), CRes::sqrt(INT32_MAX));

    o->name.clear();
    o->setWName();
    EXPECT_EQ(o->wNameNPC, 8);
    // Differs from the construction default of 60, so setWName must have written it even for an
    // empty name.
    EXPECT_EQ(o->wNameFocus, 74);

    auto playerPlaceholder = object(2, MO::CAT_PLAYER);
    playerPlaceholder->isInfo = false;
    auto monsterPlaceholder = object(3, MO::CAT_MONSTER);
    monsterPlaceholder->isInfo = false;
    // Until its info has arrived, a player still passes this check while a monster does not.
    EXPECT_TRUE(playerPlaceholder->returnAction());
    EXPECT_FALSE(monsterPlaceholder->returnAction());
    EXPECT_FALSE(o->isHuman() == false);
    o->typePlayer = MO::PLAYER_SHIPER;
    EXPECT_FALSE(o->isHuman());
}

TEST_F(WorldObjectTest, ANewObjectStartsFromTheConstructionDefaults) {
    // Many of these defaults are not zero, so plain zero initialisation would not satisfy the
    // test.
    MO o;
    EXPECT_EQ(o.head, -1);
    EXPECT_EQ(o.hairMain, -1);
    EXPECT_EQ(o.wNameFocus, 60);
    EXPECT_EQ(o.tickAfterSkill, 50);
    EXPECT_EQ(o.frameOneStep, -1);
    EXPECT_EQ(o.rankWanted, -1);
    EXPECT_EQ(o.dhCharPopup, 30);
    EXPECT_EQ(o.timeRemove, 60);
    EXPECT_EQ(o.timeLeft, -1);
    EXPECT_EQ(o.typePK, -1);
    EXPECT_EQ(o.typeShadow, -1);
    EXPECT_TRUE(o.isPaintWeapon);
    EXPECT_TRUE(o.isPaintLeg);
    EXPECT_EQ(o.feRun.size(), 18u);
    EXPECT_EQ(o.mPlayframeBody.size(), 5u);
    // The middle frames repeat: entry 3 is the same as entry 1.
    EXPECT_EQ(o.mPlayframeBody[3], o.mPlayframeBody[1]);
}

TEST_F(WorldObjectTest, MapItemsAreCulledWithAMarginOfTheirPicture) {
    MainScreen::cameraMain->xCam = 0;
    MainItemMap item(12, 3, 0, 0, {{0, 1}}, 3);
    EXPECT_TRUE(item.isLoadDataOk);
    item.TypeItem = 1;
    item.wOne = 40;
    item.hOne = 30;
    // Well inside the screen vertically, so only x decides the result.
    item.y = 60;
    // With the camera at 0 the right edge is the screen width plus the item's 40; that value is
    // still in and one more is out.
    item.x = kScreenW + 40;
    EXPECT_TRUE(item.isInScreen());
    item.x = kScreenW + 41;
    EXPECT_FALSE(item.isInScreen());

    // A static picture that has not arrived is culled as a point.
    MainItemMap waiting(13, -1, 0, 0, {}, 3);
    waiting.x = kScreenW + 1;
    waiting.y = 60;
    EXPECT_FALSE(waiting.isInScreen());
    // The size stays zero, so no margin applies and one pixel past the edge is already out.
    EXPECT_EQ(waiting.wOne, 0);

    MainItemMap empty(14);
    EXPECT_FALSE(empty.isLoadDataOk);
    EXPECT_EQ(empty.layer, -1);
    EXPECT_EQ(empty.IDImage, -1);
}

TEST_F(WorldObjectTest, QueuedMovesAreFoundUntilTheirObjectLeaves) {
    // ObjMove takes the kind before the id, whereas getObjMove takes the id first.
    GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(1, 8, 100, 50));
    GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(0, 8, 110, 60));
    GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(1, 8, 120, 70));
    auto first = GameScreen::getObjMove(8, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x, 100);
    first->isRemove = true;
    // A move marked as removed is passed over, and the next one for the same id and kind comes up.
    EXPECT_EQ(GameScreen::getObjMove(8, 1)->x, 120);
    GameScreen::checkObjRemoveInVecMove(8, 1);
    EXPECT_EQ(GameScreen::getObjMove(8, 1), nullptr);
    // The move of the other kind with the same id must survive the cleanup.
    EXPECT_EQ(GameScreen::getObjMove(8, 0)->x, 110);
}

}  // namespace

namespace {

TEST(WorldStaticsTest, EveryWorldClassPutsItsStaticsBackOnTheSharedReset) {
    MainObject::StepHelp = 4;
    MainObject::ListLechHEAD = {1};
    MsgAutoMPHP::mp = 80;
    Player::typeAutoFireMain = -1;
    // A null entry is enough, because only the size is checked.
    Player::vecUniform.addElement(nullptr);
    MainMonster::hashMonsterTemplate.put("3", std::make_shared<CatalogyMonster>(3));
    CatalogyMonster::dataMon = newSbyteArray(4);
    Boat::imgShip = std::make_shared<mImage>();
    // Each value set above differs from its reset value, so a class left out of the shared reset
    // fails below.
    StaticState::resetAll();
    EXPECT_EQ(MainObject::StepHelp, 0);
    EXPECT_EQ(MainObject::ListLechHEAD.size(), 15u);
    EXPECT_EQ(MsgAutoMPHP::mp, 30);
    EXPECT_EQ(Player::typeAutoFireMain, 1);
    EXPECT_EQ(Player::vecUniform.size(), 0);
    EXPECT_EQ(MainMonster::hashMonsterTemplate.size(), 0);
    EXPECT_FALSE(CatalogyMonster::dataMon);
    EXPECT_FALSE(Boat::imgShip);
}

}  // namespace
