/*
 * Drives the own player through single frames and checks its movement, its target choice and the
 * values shown on its character sheet. Most tests set the player's fields and the static game
 * state directly, call one update method, then read the fields back or look at the requests a
 * RequestCapture has collected. Position reports are the common thread of the first part: xStand
 * and yStand hold the last reported point, and distance, standing time or a finished skill makes
 * updatePlayer send a new one. Key tests go through a GameCanvas, whose presses take effect when
 * updateKey, updatekey or a whole frame runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerTestSupport.h"
#include "base/CRes.h"
#include "effects/Effect_Spec.h"
#include "net/Cmd_Message.h"
#include "skills/DelaySkill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "world/Boat.h"
#include "world/MainBuff.h"

namespace {

using playertest::PlayerFixture;
using requests::RequestCapture;

class PlayerMoveTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
    }
    // Counts position reports alone, so other requests sent in the same frames do not disturb the
    // tests. The comparison adds 1 or 0 for each request.
    static int moves(const RequestCapture& cap) {
        int n = 0;
        for (const auto& s : cap.sent()) n += s.command == Cmd_Message::OBJ_MOVE;
        return n;
    }
    // The reported point where the player stands, as after a map change.
    void settle() {
        // With the reported point under the player and both timers at -1, none of the three causes
        // of a report is pending. Tests call this first so that a later report has just one cause.
        me->xStand = me->x;
        me->yStand = me->y;
        me->tickAfterSkill = -1;
        me->timeStand = -1;
    }
};

// Walking 49 pixels must stay silent. The steps after it compare with getDistance instead of a
// fixed pixel, because that measure decides when 50 is reached.
TEST_F(PlayerMoveTest, ReportsEveryFiftyPixelsAndOnceForStandingStill) {
    settle();
    RequestCapture cap;
    me->x += 49;
    me->updatePlayer();
    EXPECT_EQ(moves(cap), 0) << "49 pixels";
    // Pixel by pixel: the report goes out in the step whose measured distance reaches 50.
    int reportedAt = -1;
    for (int step = 1; step <= 10 && reportedAt < 0; ++step) {
        const int measured = MainObject::getDistance(me->x + 1, me->y, me->xStand, me->yStand);
        me->x += 1;
        me->updatePlayer();
        if (moves(cap) == 1) {
            reportedAt = step;
            EXPECT_GE(measured, 50);
        } else {
            EXPECT_LT(measured, 50);
        }
    }
    EXPECT_GT(reportedAt, 0);
    EXPECT_EQ(moves(cap), 1);
    EXPECT_EQ(me->xStand, me->x);
    // A key step, then standing: the report in the frame timeStand reaches 21, none after.
    me->timeStand = 20;
    me->updatePlayer();
    EXPECT_EQ(moves(cap), 1);
    me->timeStand = 21;
    me->updatePlayer();
    EXPECT_EQ(moves(cap), 2);
    EXPECT_EQ(me->timeStand, -1);
    for (int i = 0; i < 30; ++i) me->updatePlayer();
    EXPECT_EQ(moves(cap), 2);
}

// The count of 70 runs down in standing frames only, so a player who walks off after a skill keeps
// it whole. The report comes in the 70th standing frame, and the limit of 200 ends the loop if
// none comes.
TEST_F(PlayerMoveTest, AConfirmedSkillReportsAfterSeventyStandingFrames) {
    settle();
    me->addSkillFire(nullptr, {});
    EXPECT_EQ(me->tickAfterSkill, 70);
    RequestCapture cap;
    // Walking frames do not count down.
    for (int i = 0; i < 10; ++i) {
        me->Action = MainObject::AC_MOVE;
        me->updatePlayer();
    }
    EXPECT_EQ(me->tickAfterSkill, 70);
    int frames = 0;
    while (moves(cap) == 0 && frames < 200) {
        // The player is put back into the standing pose before each update, since a frame in any
        // walking pose would not count.
        me->actionStand();
        me->updatePlayer();
        ++frames;
    }
    EXPECT_EQ(frames, 70);
    EXPECT_EQ(me->tickAfterSkill, -1);
}

// The 60 pixels of each case would normally be enough for a report. Here the reported point moves
// along silently, so no overdue report is left waiting for the moment the hold ends.
TEST_F(PlayerMoveTest, HeldOnTheTrainingMapOrBoardingThePointFollowsButNothingIsSent) {
    struct Case {
        const char* name;
        int8_t map;
        int8_t boat;
        int mark;
    };
    const Case cases[] = {
        {"training map", LoadMap::MAP_TRAIN, 0, 0},
        {"boarding", LoadMap::MAP_NORMAL, MainObject::ACTIONBOAT_UP, 0},
        {"stunned", LoadMap::MAP_NORMAL, 0, Effect_Spec::CHOANG},
        {"rooted", LoadMap::MAP_NORMAL, 0, Effect_Spec::TROI_CHAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is not moved back between cases, so its new place has to become the reported
        // point before the next 60 pixels are walked.
        settle();
        LoadMap::specMap = c.map;
        me->typeActionBoat = c.boat;
        me->vecEffspec.removeAllElements();
        if (c.mark) me->vecEffspec.addElement(std::make_shared<Effect_Spec>(me, c.mark, 50));
        RequestCapture cap;
        me->x += 60;
        me->updatePlayer();
        EXPECT_EQ(moves(cap), 0);
        EXPECT_EQ(me->xStand, me->x);
    }
}

TEST_F(PlayerMoveTest, TheNewestDirectionKeyWins) {
    GameCanvas canvas;
    canvas.keyPressed('a');
    me->updateKey();
    EXPECT_EQ(me->vx, -me->vMax);
    canvas.keyPressed('d');
    me->updateKey();
    EXPECT_EQ(me->vx, me->vMax) << "the later press";
    // The left key has been down all along. Releasing the newer key hands the direction back to
    // it, without a new press event.
    canvas.keyReleased('d');
    me->updateKey();
    EXPECT_EQ(me->vx, -me->vMax) << "left again without a new press";
    canvas.keyReleased('a');
    me->updateKey();
    EXPECT_EQ(me->vx, 0);
    EXPECT_EQ(me->indexkey, 0);
    // Releasing the last key starts the standing count, the one that ends in a position report.
    EXPECT_EQ(me->timeStand, 1);
}

TEST_F(PlayerMoveTest, AStepDropsAPendingLaunchAndTheAutomaticAttack) {
    Player::AutoFireCur = 1;
    const auto target = monster(21, 200, 36);
    GameScreenState::objFocus = target;
    const auto s = learn(7, Skill_Info::SKILL_ACTIVE, 0, 0);
    // The target is 164 pixels away, too far to launch at once, so the use stays pending in
    // skillCurrent while the player approaches.
    ASSERT_TRUE(me->beginPlayerFire(s));
    // The approach walk is ended by hand while the pending use stays, so that what the key step
    // drops is the use itself.
    me->posTransRoad.clear();
    me->isMoveNor = false;
    ASSERT_TRUE(me->skillCurrent);
    GameCanvas canvas;
    canvas.keyPressed('s');
    me->updateKey();
    EXPECT_FALSE(me->skillCurrent);
    EXPECT_EQ(Player::AutoFireCur, 0);
}

// Six presses are sent one by one, each with the hotkey's index as its body, but the record keeps
// the newest four: 0, 1, 2, 3, 0, 2 leaves 2, 3, 0, 2.
TEST_F(PlayerMoveTest, AGhostOnlyRecordsAndSendsTheLastFourHotkeys) {
    Player::isGhost = true;
    RequestCapture cap;
    for (int i : {0, 1, 2, 3, 0, 2}) me->setActionHotKey(i);
    EXPECT_EQ(Player::vecGhostInput, (std::vector<int>{2, 3, 0, 2}));
    ASSERT_EQ(cap.sent().size(), 6u);
    EXPECT_EQ(cap.sent()[5].command, Cmd_Message::GHOST);
    EXPECT_EQ(cap.sent()[5].body, (requests::Bytes{2}));
}

TEST_F(PlayerMoveTest, TargetChoiceByKindThenDistance) {
    struct Case {
        const char* name;
        bool withNpc;
        bool withDrop;
        bool allFocus;
        int chosen;
    };
    const Case cases[] = {
        {"the nearer monster beats a nearer player", false, false, false, 12},
        {"an NPC beats them all", true, false, false, 14},
        {"not with allFocus", true, false, true, 12},
        {"a drop beats the monsters", false, true, false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        GameScreenState::objFocus = nullptr;
        // The focus and its index carry over from one choice to the next, so both are cleared
        // along with the list before each case.
        me->indexFocus = 0;
        // Distances are 80 and 60 for the monsters, 30 for the player, 100 for the NPC and 110 for
        // the drop. The NPC and the drop win although they are the furthest, so kind goes before
        // distance; with allFocus the NPC loses that lead, yet the monster at 60 still beats the
        // player at 30.
        add(11, MainObject::CAT_MONSTER, 36 + 80, 36);
        add(12, MainObject::CAT_MONSTER, 36, 36 + 60);
        add(13, MainObject::CAT_PLAYER, 36 + 30, 36);
        if (c.withNpc) add(14, MainObject::CAT_NPC, 36 + 100, 36);
        if (c.withDrop) add(15, MainObject::CAT_ITEM, 36 + 110, 36);
        me->setFocus(c.allFocus);
        ASSERT_TRUE(GameScreenState::objFocus);
        EXPECT_EQ(GameScreenState::objFocus->ID, c.chosen);
    }
}

// A focus once taken is kept out to 60 pixels beyond the focus range, that limit included, so a
// target at the edge does not flicker in and out.
TEST_F(PlayerMoveTest, ATargetAtRangePlusSixtyStaysOnePixelFurtherGoes) {
    const auto m = add(11, MainObject::CAT_MONSTER, 36 + Player::wFocus + 60, 36);
    GameScreenState::objFocus = m;
    me->setFocus(false);
    EXPECT_EQ(GameScreenState::objFocus, m);
    m->x += 1;
    me->setFocus(false);
    EXPECT_NE(GameScreenState::objFocus, m);
}

// The list runs p1, m1, p2, m2. From m1 the search looks behind it for a player and finds p2; from
// p2 no player follows, so m2 comes; from m2 nothing follows, so it starts over with the first
// non-player, m1.
TEST_F(PlayerMoveTest, CyclingInKillModeOffersPlayersAfterTheFocusFirst) {
    me->typePK = MainObject::PK_DOSAT;
    const auto p1 = add(11, MainObject::CAT_PLAYER, 40, 36);
    const auto m1 = add(12, MainObject::CAT_MONSTER, 50, 36);
    const auto p2 = add(13, MainObject::CAT_PLAYER, 60, 36);
    const auto m2 = add(14, MainObject::CAT_MONSTER, 70, 36);
    GameScreenState::objFocus = m1;
    me->nextFocus();
    EXPECT_EQ(GameScreenState::objFocus, p2) << "players after the focus first";
    me->nextFocus();
    EXPECT_EQ(GameScreenState::objFocus, m2) << "no player left after it: the others";
    me->nextFocus();
    EXPECT_EQ(GameScreenState::objFocus, m1) << "round to the start; p1 before the focus is never offered";
    GameScreenState::objFocus = nullptr;
    me->nextFocus();
    EXPECT_EQ(GameScreenState::objFocus, m1) << "without a focus only non-players";
    (void)p1;
}

// The limit is strict: 210 pixels finds nothing and 209 finds the monster. A failed search raises
// demUnFire by one and a successful one sets it back to 0.
TEST_F(PlayerMoveTest, TheNearestMonsterWithinHalfAgainTheRange) {
    const auto far = add(11, MainObject::CAT_MONSTER, 36 + 210, 36);
    me->nextMonster();
    EXPECT_FALSE(GameScreenState::objFocus) << "exactly 210 pixels is out";
    EXPECT_EQ(me->demUnFire, 1);
    far->x -= 1;
    me->nextMonster();
    EXPECT_EQ(GameScreenState::objFocus, far);
    EXPECT_EQ(me->demUnFire, 0);
}

TEST_F(PlayerMoveTest, WalkingIntoAWallSlidesLeftFirst) {
    // The blocked cell is column 4, row 2; walking down into it from row 1.
    me->x = 4 * 24 + 12;
    // The player stands at y 44, in row 1, and a step of 7 would bring it to 51, inside the
    // blocked row 2. The speed is turned to the left in the same call.
    me->y = 2 * 24 - 4;
    me->vMax = 7;
    me->vx = 0;
    me->vy = 7;
    me->Action = MainObject::AC_MOVE;
    me->setMove(true);
    EXPECT_EQ(me->vx, -7);
    EXPECT_EQ(me->vy, 0);
    EXPECT_EQ(me->Dir, MainObject::DIR_LEFT);
}

// A probe at angle 0 with radius 24 lies one cell to the right: from (108, 60) it is (132, 60), in
// column 5, which is open.
TEST_F(PlayerMoveTest, APlayerInsideAWallIsPushedOutOrLeftInPlaceWhenNothingIsFree) {
    // Inside the blocked cell: the spiral finds the nearest free probe.
    me->x = 4 * 24 + 12;
    me->y = 2 * 24 + 12;
    me->setMove(true);
    EXPECT_FALSE(LoadMap::Tile_Stand(LoadMap::getTile(me->x, me->y)));
    EXPECT_EQ(me->x, 4 * 24 + 12 + 24) << "the first probe: angle 0, radius 24";
    // A map with no free cell at all: the search ends and the player stays.
    LoadMap::mapType.assign(60, LoadMap::T_MAP_STAND);
    // With all 60 cells blocked, no probe can succeed. The search has to be bounded, or this call
    // would never return.
    me->x = 100;
    me->y = 60;
    me->setMove(true);
    EXPECT_EQ(me->x, 100);
    EXPECT_EQ(me->y, 60);
}

// The walk target lies beside the boarding point: 488 - 24 = 464 across and 300 + 24 = 324 down
// for the own player. Another player's target is 12 pixels above the boarding point instead, 300 -
// 12 = 288.
TEST_F(PlayerMoveTest, LeavingByBoatWalksBesideItsBoardingPoint) {
    auto boat = std::make_shared<Boat>(me->ID, 500, 300, 0, MainObject::DIR_RIGHT);
    boat->x = 500;
    GameScreen::vecBoat.addElement(boat);
    me->setActionSea(MainObject::ACTIONBOAT_UP, 0, 0);
    EXPECT_EQ(me->xUpBoat, 488);
    EXPECT_EQ(me->yUpBoat, 300);
    // Off the map no route exists: placed beside the boat at once.
    EXPECT_EQ(me->x, 464);
    EXPECT_EQ(me->y, 324);
    // Another player only gets the walk target.
    MainPlayer other;
    other.ID = 1;
    other.setActionSea(MainObject::ACTIONBOAT_UP, 0, 0);
    EXPECT_EQ(other.toX, 464);
    EXPECT_EQ(other.toY, 288);
}

// The boarding point is two cells right of the boat's left-hand point; routes run over
// open ground, one entry per cell.
TEST_F(PlayerMoveTest, BoardingTakesTheRightHandPointWithinTwentyStepsOrJumpsToTheLeftOne) {
    // The map is made 1056 by 480 pixels so that the boat at (500, 300) and both boarding sides
    // lie on it. All of it is open, so a route runs straight along its row.
    LoadMap::mapW = 44;
    LoadMap::mapH = 20;
    LoadMap::maxWMap = 44 * 24;
    LoadMap::maxHMap = 20 * 24;
    LoadMap::mapType.assign(44 * 20, LoadMap::T_MAP_NORMAL);
    struct Case {
        const char* what;
        int8_t stance;
        int cellX;  // the player's cell on the boarding row
        bool walks;
        int16_t end;  // the route's last entry when it walks
        int xAfter, yAfter;
    };
    // Boat at (500, 300), facing right: boarding point (488, 300); the left-hand points are
    // cell 19, the right-hand ones cell 21.
    const std::vector<Case> cases = {
        {"left 21 entries, right 19: the right one", MainObject::ACTIONBOAT_UP, 39, true, 21 * 256 + 13, 948, 324},
        {"left 22, right 20 still counts", MainObject::ACTIONBOAT_UP, 40, true, 21 * 256 + 13, 972, 324},
        {"both beyond twenty: placed at the left one", MainObject::ACTIONBOAT_UP, 41, false, 0, 464, 324},
        {"the high stance, right one", MainObject::ACTIONBOAT_UP_2, 39, true, 21 * 256 + 10, 948, 252},
        {"the high stance, too far", MainObject::ACTIONBOAT_UP_2, 41, false, 0, 464, 252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScreen::vecBoat.removeAllElements();
        auto boat = std::make_shared<Boat>(me->ID, 500, 300, 0, MainObject::DIR_RIGHT);
        boat->x = 500;
        GameScreen::vecBoat.addElement(boat);
        // The two stances board on different rows: y 324 falls in row 13 and y 252 in row 10. The
        // player starts on the matching row, so the route has no vertical part.
        const int row = c.stance == MainObject::ACTIONBOAT_UP ? 13 : 10;
        me->x = me->toX = c.cellX * 24 + 12;
        me->y = me->toY = row * 24 + 12;
        me->setActionSea(c.stance, 0, 0);
        ASSERT_EQ(me->xUpBoat, 488);
        EXPECT_EQ(me->posTransRoad.empty(), !c.walks);
        if (c.walks && !me->posTransRoad.empty()) {
            EXPECT_EQ(me->posTransRoad.back(), c.end);
            EXPECT_LE(me->posTransRoad.size(), 20u);
        }
        // Laying out a route does not move the player, who is still in the starting cell here.
        // Without a route the position changes within the call itself.
        EXPECT_EQ(me->x, c.walks ? c.cellX * 24 + 12 : c.xAfter);
        EXPECT_EQ(me->y, c.walks ? row * 24 + 12 : c.yAfter);
    }
}

TEST_F(PlayerMoveTest, AWalkToAPointTakesRoutesOfAtMostThirtyEntries) {
    LoadMap::mapW = 40;
    LoadMap::mapH = 4;
    LoadMap::maxWMap = 40 * 24;
    LoadMap::maxHMap = 4 * 24;
    LoadMap::mapType.assign(40 * 4, LoadMap::T_MAP_NORMAL);
    me->x = me->toX = 12;
    me->y = me->toY = 36;
    me->countAutoMove = 0;
    // The starting cell counts as an entry, so going from cell 0 to cell 29 takes 30.
    me->setXtoYto(29 * 24 + 12, 36);  // 30 entries
    EXPECT_EQ(me->posTransRoad.size(), 30u);
    EXPECT_EQ(me->countAutoMove, 1);
    me->countAutoMove = 0;
    // The route from the call above is still stored at this point, so finding it empty afterwards
    // also shows that a refused route does not leave the old one to be walked.
    me->setXtoYto(30 * 24 + 12, 36);  // 31 entries
    EXPECT_TRUE(me->posTransRoad.empty());
    EXPECT_EQ(me->countAutoMove, 1);
    EXPECT_EQ(me->x, 12) << "the plain walk leaves the player standing";
}

TEST_F(PlayerMoveTest, ArrivingByBoatStartsEightyPixelsOutAndTheJumpHopsAsItShould) {
    MainPlayer other;
    other.ID = 3;
    other.x = 380;
    other.y = 100;
    other.setActionSea(MainObject::ACTIONBOAT_DOWN, 400, 100);
    // The arrival point is 400 and the player is set 80 pixels left of it, at 320, whatever
    // position it had before.
    EXPECT_EQ(other.x, 320);
    ASSERT_TRUE(other.boatSea);
    EXPECT_EQ(other.xAnchor, 380);
    const std::vector<int> hops = {5, 10, 12, 12, 7, 2};
    // The hop rises over the first frames, holds 12 for two of them and then falls.
    for (size_t f = 0; f < hops.size(); ++f) EXPECT_EQ(MainPlayer::hopHeight(static_cast<int>(f), true), hops[f]);
}

}  // namespace

namespace {

using playertest::PlayerFixture;
using requests::RequestCapture;

class PlayerSheetTest : public PlayerFixture {};

// A falling coin steps by a tenth of the difference: 6000 gives steps of 600, ten of them after
// the starting value. A gap of 50 is closed in one step rather than ten, and a rise is shown at
// once.
TEST_F(PlayerSheetTest, TheShownCoinRunsDownAndJumpsUp) {
    struct Case {
        int64_t from, to;
        std::vector<int64_t> shown;
    };
    const Case cases[] = {
        {10000, 4000, {10000, 9400, 8800, 8200, 7600, 7000, 6400, 5800, 5200, 4600, 4000}},
        {1050, 1000, {1050, 1000}},
        {1000, 5000, {5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Player::coinTest = c.from;
        // The step size is kept between frames, so it is cleared here to make each case work out
        // its own.
        Player::valueTestCoin = 0;
        me->coin = c.to;
        std::vector<int64_t> shown;
        // The limit of 12 calls is one more than the longest expected list, so a value that never
        // arrives fails the comparison instead of looping forever.
        for (int i = 0; i < 12 && (shown.empty() || shown.back() != c.to); ++i) {
            me->updateMoney();
            shown.push_back(Player::coinTest);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(PlayerSheetTest, TheProtectionTimerCountsAtMostOneSecondAFrame) {
    me->timeSafe = 5;
    me->timeBeginSafe = MotherCanvas::timeNow;
    MotherCanvas::timeNow += 1000;
    me->updateTimeSafe();
    EXPECT_EQ(me->timeSafe, 5) << "exactly a second is not more than one";
    // The clock is now seven seconds past the start and stands still during the loop. Each call
    // still takes off one second, so a long gap between frames is worked off frame by frame, and
    // the count stops at 0.
    MotherCanvas::timeNow += 6000;
    for (int frame = 1; frame <= 5; ++frame) {
        me->updateTimeSafe();
        EXPECT_EQ(me->timeSafe, 5 - frame);
    }
    me->updateTimeSafe();
    EXPECT_EQ(me->timeSafe, 0);
}

// The ids sit in pairs on either side of each limit: 43 stays and 44 goes, 79 goes and 80 stays,
// and likewise at 361/362 and 367/368. Material 50 lies between the first limits but is of another
// kind, so it stays too.
TEST_F(PlayerSheetTest, GemsGoToTheChestByTheirIds) {
    for (int16_t id : {43, 44, 79, 80, 361, 362, 367, 368}) {
        Player::vecInventory->addElement(std::make_shared<MainItem>(MainObject::CAT_POTION, 0, id));
    }
    Player::vecInventory->addElement(std::make_shared<MainItem>(MainObject::CAT_POTION_MATERIAL, 0, 50));
    RequestCapture cap;
    Player::SetDiamondToChest();
    std::vector<int> ids;
    for (const auto& s : cap.sent()) {
        EXPECT_EQ(s.command, Cmd_Message::CHEST);
        EXPECT_EQ(s.body[0], 1) << "bag to chest";
        // The id is sent with its high byte first.
        ids.push_back(s.body[1] << 8 | s.body[2]);
    }
    EXPECT_EQ(ids, (std::vector<int>{44, 79, 362, 367}));
}

// Setting 1 stores materials, 2 stores potions and 3 does both, materials first. The potion's id
// 50 is among those that go to the chest as gems.
TEST_F(PlayerSheetTest, TheGameScreenInAVillageStoresWhatThePlayerChose) {
    Player::vecInventory->addElement(std::make_shared<MainItem>(MainObject::CAT_POTION_MATERIAL, 0, 120));
    Player::vecInventory->addElement(std::make_shared<MainItem>(MainObject::CAT_POTION, 0, 50));
    struct Case {
        int8_t setting;
        bool village;
        std::vector<int> kinds;  // the kinds sent bag to chest, in order
    };
    const Case cases[] = {
        {0, true, {}},
        {1, true, {MainObject::CAT_POTION_MATERIAL}},
        {2, true, {MainObject::CAT_POTION}},
        {3, true, {MainObject::CAT_POTION_MATERIAL, MainObject::CAT_POTION}},
        {3, false, {}},
    };
    const int16_t village = 41;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << int(c.setting)
                                        << (c.village ? " in a village" : " elsewhere"));
        LoadMap::mMapLang = {village};
        LoadMap::idMap = c.village ? village : 42;
        Player::isAutoMaterial = c.setting;
        RequestCapture cap;
        // Showing the screen triggers the storing. The requests alone do not take the items out of
        // the bag, so the same two items serve all the cases.
        screen->Show();
        std::vector<int> kinds;
        for (const auto& s : cap.sent()) {
            if (s.command != Cmd_Message::CHEST) continue;
            EXPECT_EQ(s.body[0], 1) << "bag to chest";
            kinds.push_back(s.body[3]);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
    // These fields are static, so they are reset here to keep the village list and the map id from
    // reaching later tests.
    LoadMap::mMapLang = {};
    LoadMap::idMap = 0;
}

TEST_F(PlayerSheetTest, ACakeLeftCookingIsReportedAfterEightyEightFrames) {
    GameScreen::setNauBanh(true);
    ASSERT_TRUE(me->isNauBanh);
    RequestCapture cap;
    // The capture is read again at each call, so the same helper can show no report after 87
    // frames and the single one after the 88th.
    auto cakeReports = [&cap] {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& s : cap.sent()) {
            if (s.command == Cmd_Message::EVENT) out.push_back(s.body);
        }
        return out;
    };
    for (int frame = 1; frame <= 87; ++frame) me->update();
    EXPECT_TRUE(cakeReports().empty());
    EXPECT_TRUE(me->isNauBanh);
    me->update();
    EXPECT_EQ(cakeReports(), (std::vector<std::vector<uint8_t>>{{1, 1, 3}}));
    EXPECT_FALSE(me->isNauBanh);
    EXPECT_EQ(screen->center, nullptr) << "the take-out command is gone";
    // Another hundred frames, longer than one whole count, show that the report has also stopped
    // the count.
    for (int frame = 0; frame < 100; ++frame) me->update();
    EXPECT_EQ(cakeReports().size(), 1u);
}

TEST_F(PlayerSheetTest, TheSkillCameraHoldEndsWhenThePlayerIsNotCasting) {
    GameScreen::isMoveCamEff = true;
    me->Action = MainObject::AC_STAND;
    me->update();
    EXPECT_FALSE(GameScreen::isMoveCamEff);
}

TEST_F(PlayerSheetTest, ATimedBuffReplacesItsTwinAndRestartsItsSweep) {
    auto first = std::make_shared<MainBuff>(int16_t{1});
    first->IdBuff = 7;
    first->timeBuff = 3000;
    me->AddBuff(first);
    // A second passes and the delays are updated before the twin arrives, so the full value at the
    // end comes from a restart and not from the first buff's sweep.
    MotherCanvas::timeNow += 1000;
    me->updateDelay();
    auto second = std::make_shared<MainBuff>(int16_t{1});
    second->IdBuff = 7;
    second->timeBuff = 3000;
    me->AddBuff(second);
    ASSERT_EQ(me->vecBuffCur.size(), 1);
    EXPECT_EQ(me->vecBuffCur.elementAt(0), second);
    // The sweep is filed under the buff's own id, offset past the passive index, and lasts 200
    // longer than the buff: 3000 + 200.
    EXPECT_EQ(DelaySkill::getDelay(Player::HARDCODE_INDEXPASSIVE + 7)->value, 3200);
}

// No frame runs between the call and the checks, so the pose and its single target, the player
// itself, must be in place when addEffBuff returns.
TEST_F(PlayerSheetTest, ABuffOnItselfPlaysAtOnce) {
    me->addEffBuff(MainSkill::BUFF_NOR, 46, 10);
    EXPECT_EQ(me->Action, MainObject::AC_FIRE);
    ASSERT_TRUE(me->plashNow);
    EXPECT_EQ(me->plashNow->skill->typeEffSkill, 46);
    ASSERT_EQ(me->plashNow->vecObj.size(), 1);
    EXPECT_EQ(me->plashNow->vecObj.elementAt(0)->ID, me->ID);
}

// With left and up held together, the view moves 10 pixels a tick to the left and not at all
// upward.
TEST_F(PlayerSheetTest, SpectatorKeysMoveTheViewAndNotThePlayer) {
    GameScreen::typeViewPlayer = GameScreen::VIEW_KHANGIA;
    MainScreen::cameraMain->xCam = 100;
    MainScreen::cameraMain->yCam = 40;
    MainScreen::cameraMain->xLimit = 400;
    MainScreen::cameraMain->yLimit = 300;
    GameCanvas canvas;
    canvas.keyPressed('a');
    canvas.keyPressed('w');
    screen->updatekey();
    EXPECT_TRUE(GameScreen::isMoveCamera);
    EXPECT_EQ(GameScreen::xMoveCam, 0) << "the first tick only starts the drag";
    screen->updatekey();
    EXPECT_EQ(GameScreen::xMoveCam, 10) << "left only, up ignored";
    EXPECT_EQ(GameScreen::yMoveCam, 0);
    EXPECT_EQ(GameScreen::timeResetCam, 40);
    EXPECT_EQ(me->vx, 0) << "the own player's keys are not read";
    // Twenty more ticks of 10 would bring the shift to 210, but it stops at 100. The camera began
    // at x 100, so that is the map's left edge.
    for (int i = 0; i < 20; ++i) screen->updatekey();
    EXPECT_EQ(GameScreen::xMoveCam, 100) << "held inside the map";
}

}  // namespace

namespace {

class PlayerTapTest : public playertest::PlayerFixture {};

TEST_F(PlayerTapTest, AKeyPressedAndReleasedBetweenTwoFramesStillStepsOnce) {
    GameCanvas canvas;
    const int x0 = me->x;
    canvas.keyPressed('d');
    canvas.keyReleased('d');
    // The key is already up when the frame reads it, so looking at held keys alone would miss the
    // tap. The press has to leave a mark, which this frame uses up.
    frame();
    EXPECT_EQ(me->x, x0 + me->vMax) << "one step for the tap";
    frame();
    frame();
    EXPECT_EQ(me->x, x0 + me->vMax) << "and only one";
    // The arrow keys of the keypad scheme as well.
    canvas.keyPressed(-1);
    canvas.keyReleased(-1);
    const int y0 = me->y;
    frame();
    EXPECT_EQ(me->y, y0 - me->vMax);
    // A tap that a clear of the keys dropped (a dialog, another screen) does not step.
    canvas.keyPressed('a');
    // The clear has to drop the remembered tap as well as the held state, or a key tapped before a
    // dialog would move the player after it.
    GameCanvas::clearAll();
    frame();
    EXPECT_EQ(me->y, y0 - me->vMax);
    EXPECT_EQ(me->x, x0 + me->vMax);
}

// The kill list the server sends reaches the live list in the player's next frame, an empty
// one included (it clears the list); with nothing pending the live list stays.
TEST_F(PlayerMoveTest, AKillListReachesTheLiveListInTheNextFrameEvenWhenEmpty) {
    Player::mSatnhan = {3, 8};
    me->updatePlayer();
    EXPECT_EQ(Player::mSatnhan, (std::vector<int16_t>{3, 8})) << "nothing pending";
    // The pending list is separate from the live one and is emptied of its value once taken, so
    // one message is applied once.
    Player::msattam = std::vector<int16_t>{5};
    me->updatePlayer();
    EXPECT_EQ(Player::mSatnhan, (std::vector<int16_t>{5}));
    EXPECT_FALSE(Player::msattam);
    // A pending list with no entries is not the same as no pending list: testing its size instead
    // of its presence would leave the old kill list standing.
    Player::msattam = std::vector<int16_t>{};
    me->updatePlayer();
    EXPECT_TRUE(Player::mSatnhan.empty());
    EXPECT_FALSE(Player::msattam);
}

}  // namespace
