/*
 * Drives a world object's walking, casting, death, revival and server-following by setting its
 * public fields, calling an update method directly and comparing the fields afterwards. No game
 * loop runs here: where a position must change between calls, a test adds vx and vy or assigns x
 * itself. Effects outside the object are read from the effects posted to the screen, the commands
 * held by RequestCapture and the lines held by LogCapture. Much of the input is static state, such
 * as the map kind, the own player and the move queue, so it has to be set before the call under
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldFixture.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "skills/Plash.h"
#include "support/LogCapture.h"
#include "world/ObjMove.h"

namespace {

using worldtest::WorldFixture;
using MO = MainObject;

class MovementTest : public WorldFixture {};

// A cast pose that shows frame 12 until its count runs out (-1 for ever).
class CountedPose : public Plash {
public:
    explicit CountedPose(int frames) : Plash(nullptr, nullptr, {}, false), left(frames) {}
    // A count of 2 returns 12, 12 and then -1, so a pose needs one update more than its count to
    // end. A negative count passes both checks unchanged.
    int update() override {
        if (left == 0) return -1;
        if (left > 0) --left;
        return 12;
    }
    int left;
};

int movesSent(const requests::RequestCapture& cap) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise, so other captured commands do not disturb
    // the count.
    for (const auto& s : cap.sent()) n += s.command == Cmd_Message::OBJ_MOVE;
    return n;
}

TEST_F(MovementTest, StepsStopShortOfARemainderBelowTheSpeed) {
    for (bool twoAxis : {true, false}) {
        SCOPED_TRACE(twoAxis ? "two-axis step" : "target step");
        auto o = object(1, MO::CAT_MONSTER, 50, 50);
        // The distance left is 3 and the speed 4. A full step would overshoot to 54, and the next
        // one would have to come back, so the object is expected to rest at 50.
        o->vMax = 4;
        o->toX = 53;
        for (int frame = 0; frame < 5; ++frame) {
            twoAxis ? o->move_to_XY_Normal() : o->move_to_XY();
            // The speed is applied here by hand. Repeating this for five frames would expose an
            // object that swings around its target.
            o->x += o->vx;
            o->y += o->vy;
        }
        EXPECT_EQ(o->x, 50);
        EXPECT_EQ(o->vx, 0);
    }
}

TEST_F(MovementTest, TheTwoAxisStepWalksOneAxisThenTheOther) {
    auto o = object(1, MO::CAT_PLAYER, 48, 48);
    o->vMax = 4;
    o->toX = 60;
    o->toY = 40;
    // This flag picks the axis: true walks along x first, false along y.
    o->isDirMove = true;
    o->move_to_XY_Normal();
    EXPECT_EQ(o->vx, 4);
    EXPECT_EQ(o->vy, 0);
    EXPECT_EQ(o->Dir, MO::DIR_RIGHT);
    EXPECT_EQ(o->Action, MO::AC_MOVE);
    o->isDirMove = false;
    // The position was not advanced, so both axes still have distance left (12 across, 8 up) and
    // the flag alone accounts for the turn.
    o->move_to_XY_Normal();
    EXPECT_EQ(o->vx, 0);
    EXPECT_EQ(o->vy, -4);
    EXPECT_EQ(o->Dir, MO::DIR_UP);
}

TEST_F(MovementTest, ASailingObjectClimbsAtItsSeaSpeedAndDescendsAtItsWalkingSpeed) {
    LoadMap::isOnlineMap = false;
    LoadMap::specMap = 5;
    auto o = object(1, MO::CAT_PLAYER, 50, 50);
    o->vMax = 4;
    o->vMaxYSea = 3;
    o->toY = 20;
    o->move_to_XY();
    EXPECT_EQ(o->vy, -3);
    // y is still 50, so this target lies below the object and the step uses vMax instead of
    // vMaxYSea.
    o->toY = 80;
    o->move_to_XY();
    EXPECT_EQ(o->vy, 4);
    // On an online map kind 5 is land.
    LoadMap::isOnlineMap = true;
    o->toY = 20;
    o->move_to_XY();
    EXPECT_EQ(o->vy, -4);
}

TEST_F(MovementTest, SpeedFollowsTheGameSpeedPercent) {
    auto o = object(1, MO::CAT_PLAYER);
    CanvasDisplay::percent = 50;
    o->setSpeed(7, 3);
    // 50 percent is added and the fraction dropped: 7 becomes 10.5 and then 10, 3 becomes 4.5 and
    // then 4.
    EXPECT_EQ(o->vMax, 10);
    EXPECT_EQ(o->vMaxYSea, 4);
}

TEST_F(MovementTest, FacingFollowsTheTargetAndTheStepDirection) {
    struct Case {
        int dir, x, toX, before, after;
    };
    // A value of 2 faces right and 0 faces left. Moving up, the side of the target decides; moving
    // right or left, the direction itself does; moving down keeps the old facing. The first four
    // cases start from the opposite facing, so a call that did nothing would fail them.
    const Case cases[] = {
        {MO::DIR_UP, 50, 80, 0, 2},   {MO::DIR_UP, 50, 20, 2, 0},   {MO::DIR_RIGHT, 50, 50, 0, 2},
        {MO::DIR_LEFT, 50, 50, 2, 0}, {MO::DIR_DOWN, 50, 80, 0, 0}, {MO::DIR_DOWN, 50, 20, 2, 2},
    };
    for (const Case& c : cases) {
        auto o = object(1, MO::CAT_PLAYER, c.x);
        o->Dir = c.dir;
        o->toX = c.toX;
        o->type_left_right = c.before;
        o->updateDirPaint();
        EXPECT_EQ(o->type_left_right, c.after) << "dir " << c.dir << " to " << c.toX;
    }
}

TEST_F(MovementTest, ACastPoseThatNeverEndsIsCutAfterTwoHundredFrames) {
    auto o = object(1, MO::CAT_MONSTER);
    o->Action = MO::AC_FIRE;
    o->plashNow = std::make_shared<CountedPose>(-1);
    int frames = 0;
    // The bound of 1000 lets the test fail instead of hanging if the pose is never cut.
    while (o->plashNow && frames < 1000) {
        o->updateActionFire();
        ++frames;
    }
    EXPECT_EQ(frames, 200);
    EXPECT_EQ(o->Action, MO::AC_STAND);
    EXPECT_EQ(o->tickfire, 0);
}

TEST_F(MovementTest, TheOwnPlayerReportsItsPositionAfterEveryThirdPose) {
    auto me = placed(1, MO::CAT_PLAYER, 77, 88);
    GameScreenState::player = me;
    requests::RequestCapture cap;
    for (int pose = 0; pose < 3; ++pose) {
        me->Action = MO::AC_FIRE;
        me->plashNow = std::make_shared<CountedPose>(2);
        // Two updates show the pose and the third ends it and releases plashNow, so the pose is
        // over before the next round replaces it.
        for (int i = 0; i < 3; ++i) me->updateActionFire();
        EXPECT_FALSE(me->plashNow);
    }
    EXPECT_EQ(movesSent(cap), 1);
    // The pose counter starts again after the report, so the next report needs three more poses.
    EXPECT_EQ(me->demFire, 0);
    // Another object's poses send nothing.
    auto other = object(2, MO::CAT_PLAYER);
    // A count of 0 ends on the first update, which is enough to complete a pose for the other
    // object.
    other->plashNow = std::make_shared<CountedPose>(0);
    other->updateActionFire();
    EXPECT_EQ(movesSent(cap), 1);
}

TEST_F(MovementTest, ABlockedObjectStopsTenTimesThenWalksOnForFourteenFrames) {
    auto o = object(1, MO::CAT_MONSTER);
    std::vector<bool> stopped;
    for (int frame = 0; frame < 24; ++frame) {
        // A blocked call clears vx, so it is set again on each frame; otherwise a freely walking
        // frame would look stopped too.
        o->vx = 3;
        o->setMove(0, LoadMap::T_MAP_STAND);
        stopped.push_back(o->vx == 0);
    }
    std::vector<bool> want(10, true);
    want.resize(24, false);
    EXPECT_EQ(stopped, want);
    // Then it stops again.
    o->vx = 3;
    // This is the 25th blocked call, the first after 10 stops and 14 free frames. It also shows
    // that T_MAP_NULL blocks like T_MAP_STAND.
    o->setMove(0, LoadMap::T_MAP_NULL);
    EXPECT_EQ(o->vx, 0);
    // Open ground only lets the counter fall.
    o->timeFreeMove = 2;
    // Pixel (10, 10) is normal ground in the fixture's map, so the counter drops from 2 to 1.
    o->setMove(0, LoadMap::getTile(10, 10));
    EXPECT_EQ(o->timeFreeMove, 1);
}

TEST_F(MovementTest, TheMapGridAnswersForEveryPixel) {
    // Cells are 24 pixels wide and high; the extra 5 puts the point inside column 4, row 2 rather
    // than on its corner.
    EXPECT_EQ(LoadMap::getTile(4 * 24 + 5, 2 * 24 + 5), LoadMap::T_MAP_STAND);
    EXPECT_EQ(LoadMap::getTile(10, 5 * 24), LoadMap::T_MAP_SLOW);
    EXPECT_EQ(LoadMap::getTile(10, 10), LoadMap::T_MAP_NORMAL);
    // Pixels off the grid answer as blocked ground. 240 and 144 are the first ones past the right
    // and bottom edges, 10 columns and 6 rows of 24.
    EXPECT_EQ(LoadMap::getTile(-1, 10), LoadMap::T_MAP_STAND);
    EXPECT_EQ(LoadMap::getTile(240, 10), LoadMap::T_MAP_STAND);
    EXPECT_EQ(LoadMap::getTile(10, 144), LoadMap::T_MAP_STAND);
}

TEST_F(MovementTest, AKnockBackPastTheMapEdgeStaysPending) {
    auto o = object(1, MO::CAT_MONSTER, 230, 60);
    o->vXEffAva = 12;
    // 230 + 12 is 242, past the map width of 240, so neither the position nor the pending push
    // changes.
    o->updatevXEffAva();
    EXPECT_EQ(o->x, 230);
    EXPECT_EQ(o->vXEffAva, 12);

    o->x = 100;
    std::vector<int> xs;
    while (o->vXEffAva != 0) {
        o->updatevXEffAva();
        xs.push_back(o->x);
    }
    // The push is halved after each step with the fraction dropped: 12, 6, 3, 1 and then 0, which
    // ends the loop.
    EXPECT_EQ(xs, (std::vector<int>{112, 118, 121, 122}));
    // The walking target moves along with the push; otherwise the object would walk back to where
    // it was hit.
    EXPECT_EQ(o->toX, 122);
    // A stopped object is not pushed.
    o->vXEffAva = 8;
    o->isStop = true;
    o->updatevXEffAva();
    EXPECT_EQ(o->x, 122);
}

TEST_F(MovementTest, TheHopFallsBackToTheGround) {
    auto o = object(1, MO::CAT_PLAYER);
    o->dy = 10;
    o->vDy = 4;
    std::vector<int> heights;
    // The loop ends on landing, and six rounds at most keep it finite if the object never lands.
    for (int i = 0; i < 6 && (heights.empty() || heights.back() != 0); ++i) {
        o->updateDy();
        heights.push_back(o->dy);
    }
    // The speed drops by 2 before it is added: from 4 the changes are +2, 0, -2, -4 and -6, taking
    // 10 to 12, 12, 10, 6 and 0.
    EXPECT_EQ(heights, (std::vector<int>{12, 12, 10, 6, 0}));
}

TEST_F(MovementTest, TheFlyOffKeepsItsFirstDirectionAndEndsAfterTwentyFrames) {
    auto o = placed(1, MO::CAT_MONSTER, 100, 60);
    auto killer = object(2, MO::CAT_PLAYER, 100, 60);
    o->beginDie(killer);
    EXPECT_EQ(o->Action, MO::AC_DIE);
    EXPECT_EQ(o->vxDie, -12);  // an attacker at the same x sends it left
    ASSERT_EQ(postedKinds(), std::vector<int>{82});
    // The effect is placed 10 pixels from the body on the side it flies to, here 100 - 10.
    EXPECT_EQ(lastPosted()->x, 90);
    EXPECT_EQ(lastPosted()->dir, MO::DIR_LEFT);

    auto fromLeft = object(3, MO::CAT_PLAYER, 20, 60);
    // This attacker stands to the left and would send a fresh victim right. The object is already
    // dying, so the direction stays and no second effect is posted.
    o->beginDie(fromLeft);
    EXPECT_EQ(o->vxDie, -12);
    EXPECT_EQ(postedKinds().size(), 1u);

    int frames = 0;
    while (!o->isDie && frames < 100) {
        o->setEffDie();
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(o->timeDie, 0);
    EXPECT_LT(o->xDie, 100);

    auto nobody = object(4, MO::CAT_MONSTER, 100, 60);
    // Without an attacker the object flies right, and the effect lands at 100 + 10.
    nobody->beginDie(nullptr);
    EXPECT_EQ(nobody->vxDie, 12);
    EXPECT_EQ(lastPosted()->x, 110);
}

TEST_F(MovementTest, ReviveRestoresTheObjectAndTheOwnPlayerReports) {
    auto me = placed(1, MO::CAT_PLAYER, 70, 50);
    GameScreenState::player = me;
    me->maxHp = 900;
    me->maxMp = 300;
    me->headMain = 11;
    // A head unlike headMain shows that revival puts the stored one back.
    me->head = 99;
    me->isBuffFruit = true;
    me->beginDie(nullptr);
    // The capture starts after the death, so the count below covers the revival alone.
    requests::RequestCapture cap;
    me->Reveive();
    EXPECT_FALSE(me->isFlyDie);
    EXPECT_EQ(me->Action, MO::AC_STAND);
    EXPECT_EQ(me->Hp, 900);
    EXPECT_EQ(me->Mp, 300);
    EXPECT_EQ(me->head, 11);
    EXPECT_FALSE(me->isBuffFruit);
    EXPECT_EQ(me->timeBeginUpdateMove, -1);
    EXPECT_EQ(postedKinds().back(), 83);
    EXPECT_EQ(lastPosted()->idObjTo, 1);
    EXPECT_EQ(movesSent(cap), 1);

    auto other = placed(2, MO::CAT_MONSTER);
    // Reviving an object that is not the own player sends no move, so the count stays at 1.
    other->Reveive();
    EXPECT_EQ(movesSent(cap), 1);
}

TEST_F(MovementTest, AFarQueuedMoveSnapsTheObjectThere) {
    struct Case {
        int x, y;
        bool jumps;
    };
    // The nearest points 48 and 49 (by the game's distance) to the right of (100, 60).
    auto at = [](int distance) {
        int dx = 0;
        while (MO::getDistance(100, 60, 100 + dx, 60) < distance) ++dx;
        return 100 + dx;
    };
    // The game's distance could skip a value, so the test first makes sure that the two points lie
    // at exactly 48 and 49, one on each side of the limit.
    ASSERT_EQ(MO::getDistance(100, 60, at(48), 60), 48);
    ASSERT_EQ(MO::getDistance(100, 60, at(49), 60), 49);
    for (const Case& c : {Case{at(48), 60, false}, Case{at(49), 60, true}}) {
        // Both cases share one fixture, so effects and queued moves from the first must not reach
        // the second.
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        GameScreen::vecObjMove.removeAllElements();
        auto o = placed(4, MO::CAT_PLAYER, 100, 60);
        GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(0, 4, c.x, c.y));
        // The order matters: the queued record with the object's id 4 has to be picked up before
        // the object can act on it.
        o->getPosLast();
        o->moveToLastPos();
        EXPECT_EQ(o->x, c.jumps ? c.x : 100);
        EXPECT_EQ(o->toX, c.jumps ? c.x : 100);
        EXPECT_EQ(postedKinds(), c.jumps ? std::vector<int>{56} : std::vector<int>{});
        // The stored position is cleared to -1 whether or not the object jumped, so one record is
        // acted on once.
        EXPECT_EQ(o->xLast, -1);
        EXPECT_EQ(o->yLast, -1);
    }
}

TEST_F(MovementTest, FollowingAServerTargetStopsWithinOneStep) {
    auto o = object(1, MO::CAT_PLAYER, 100, 60);
    o->vMax = 4;
    o->toXNew = 130;
    o->toYNew = 60;
    o->timeBeginUpdateMove = 0;
    o->Move_to_Focus_Person();
    EXPECT_EQ(o->toX, 130);
    EXPECT_EQ(o->vx, 4);
    // 3 pixels remain, less than the speed of 4. The object stops there and its target is pulled
    // back to 127, leaving no distance to walk.
    o->x = 127;
    o->Move_to_Focus_Person();
    EXPECT_EQ(o->Action, MO::AC_STAND);
    EXPECT_EQ(o->toX, 127);
    EXPECT_EQ(o->vx, 0);
}

TEST_F(MovementTest, EntranceStyles) {
    auto o = object(1, MO::CAT_PLAYER, 40, 60);
    // Style 2 starts the object at a side edge of the map and sets its old place as the target: 40
    // enters from 0, 200 from 240.
    o->setDirNew(2);
    EXPECT_EQ(o->x, 0);
    EXPECT_EQ(o->toX, 40);
    auto right = object(2, MO::CAT_PLAYER, 200, 60);
    right->setDirNew(2);
    EXPECT_EQ(right->x, 240);

    auto ghost = object(3, MO::CAT_PLAYER);
    ghost->setDirNew(1);
    EXPECT_TRUE(ghost->isTanHinh);
    // The exact list also shows that the two side entrances posted no effect.
    EXPECT_EQ(postedKinds(), std::vector<int>{32});

    // No sea row for this map: nothing happens.
    auto sailor = object(4, MO::CAT_PLAYER, 60, 60);
    sailor->setDirNew(3);
    EXPECT_EQ(sailor->x, 60);
    EXPECT_EQ(sailor->Action, MO::AC_STAND);
}

TEST_F(MovementTest, TheCharacterStepBreathesRunsAndStops) {
    auto o = object(1, MO::CAT_PLAYER);
    std::vector<int> frames;
    for (int i = 0; i < 13; ++i) {
        o->updateActionPerson();
        frames.push_back(o->frame);
    }
    // Standing shows frame 0 for three updates, then frames 1 and 0 for five each.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    o->Action = MO::AC_MOVE;
    o->vx = 4;
    o->f = 0;
    o->updateActionPerson();
    EXPECT_EQ(o->frame, 2);
    // The running action ends by itself once the speed is gone; no caller has to reset it.
    o->vx = 0;
    o->updateActionPerson();
    EXPECT_EQ(o->Action, MO::AC_STAND);
    o->Action = MO::AC_DIE;
    o->updateActionPerson();
    EXPECT_EQ(o->frame, 38);
}

TEST_F(MovementTest, AStripRowTheServerDidNotSendIsSkippedAndLoggedOnce) {
    testsupport::LogCapture log;
    auto o = object(1, MO::CAT_MONSTER);
    // Rows are indexed by action, and these are rows 0 and 1. AC_FIRE is action 2, so it has no
    // row here.
    o->mActionMonSter = {{0, 1}, {2, 3}};
    o->Action = MO::AC_FIRE;
    o->updateActionMonSter(false);
    o->updateActionMonSter(false);
    // -1 tells that there is no frame to show, rather than repeating one from another row.
    EXPECT_EQ(o->getFrameMonster(), -1);
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, "World object strip: no frame row for action 2"), 1);
    // Another object with the same gap adds no line.
    auto twin = object(2, MO::CAT_MONSTER);
    twin->mActionMonSter = o->mActionMonSter;
    twin->Action = MO::AC_FIRE;
    twin->updateActionMonSter(false);
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, "World object strip"), 1);
    // A row that is there wraps, and the hurt pose returns to standing at its end.
    o->Action = MO::AC_MOVE;
    o->vx = 2;
    // The update moves f to 1 before it is read, so row 1, {2, 3}, gives frame 3.
    o->f = 0;
    o->updateActionMonSter(false);
    EXPECT_EQ(o->getFrameMonster(), 3);
    o->mActionMonSter.push_back({4});
    o->mActionMonSter.push_back({5, 5});
    o->Action = MO::AC_AVA;
    // Starting at 1 makes a single update reach the end of the hurt pose.
    o->f = 1;
    o->updateActionMonSter(false);
    EXPECT_EQ(o->Action, MO::AC_STAND);
    EXPECT_EQ(o->vx, 0);
}

TEST_F(MovementTest, UnknownActionsAndDirectionsFromTheServerAreSkippedAndLoggedOnce) {
    testsupport::LogCapture log;
    auto o = object(1, MO::CAT_PLAYER);
    o->Action = 9;
    o->Dir = 7;
    o->vx = 5;
    // Three rounds repeat both unknown values, so a line logged on every call would show up as a
    // count of 3.
    for (int i = 0; i < 3; ++i) {
        o->updateActionPerson();
        o->getSpeedforRun(4);
    }
    EXPECT_EQ(o->vx, 5);
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, "World object action 9 unknown"), 1);
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, "World object direction 7 unknown"), 1);
    // A known direction works again straight away and clears the speed left on the other axis.
    o->Dir = MO::DIR_UP;
    o->getSpeedforRun(4);
    EXPECT_EQ(o->vx, 0);
    EXPECT_EQ(o->vy, -4);
}

TEST_F(MovementTest, AFloodOfMovesQueuesFiftyOneRecords) {
    int queued = 0;
    for (int i = 0; i < 60; ++i) queued += ObjMove::addToQueue(1, i, 10 * i, 5);
    EXPECT_EQ(queued, 51);
    EXPECT_EQ(GameScreen::vecObjMove.size(), 51);
    // The record at index 50 has id 50: the first 51 moves are kept and the later ones refused, so
    // a full queue does not push out its oldest entries.
    EXPECT_EQ(GameScreen::vecObjMove.elementAt(50)->id, 50);
}

}  // namespace
