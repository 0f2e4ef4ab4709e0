/*
 * Steps map objects by hand, one frame at a time, and checks what changes: shown hit points,
 * countdowns, movement, chat bubbles, status marks, costume effects, the focus bar and a carried
 * boat. Objects come from the fixture's object(), and the tests call update or one of the narrower
 * methods directly. Nothing waits for real time: where a duration matters, the test itself moves
 * the static MotherCanvas::timeNow or gameTick, so the limits can be checked exactly.
 */
#include <gtest/gtest.h>

#include "scene/Interface_Game.h"

#include <vector>

#include "WorldFixture.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "engine/mGraphics.h"
#include "support/HeadlessFrame.h"
#include "ui/PopupChat.h"
#include "world/Boat.h"

namespace {

using worldtest::WorldFixture;
using MO = MainObject;

class FrameUpdateTest : public WorldFixture {};

TEST_F(FrameUpdateTest, HitPointsHoldForTenFramesThenFallAtANeverSlowerSpeed) {
    auto o = object(1, MO::CAT_MONSTER);
    o->Hp = o->HpEff = 1000;
    o->setHpEff();
    o->Hp = 0;
    std::vector<int> shown;
    for (int i = 0; i < 21; ++i) {
        o->setHpEff();
        shown.push_back(o->HpEff);
    }
    // Ten held frames, ten steps of 100 and one more frame at 0 make the 21 calls. The step stays
    // 100 as the gap shrinks; a tenth of the remaining gap would give 900, 810, 729 instead.
    std::vector<int> want(10, 1000);
    for (int v = 900; v >= 0; v -= 100) want.push_back(v);
    want.push_back(0);
    EXPECT_EQ(shown, want);
    EXPECT_EQ(o->speedHpEff, 0);

    // Healing shows at once; an overshoot below Hp is corrected on the next frame.
    o->Hp = 500;
    o->setHpEff();
    EXPECT_EQ(o->HpEff, 500);
    o->HpEff = 490;
    o->setHpEff();
    EXPECT_EQ(o->HpEff, 500);
}

TEST_F(FrameUpdateTest, TheEventCountdownCatchesUpOneSecondPerFrame) {
    auto o = object(1, MO::CAT_NPC);
    o->timeLeft = 5;
    o->timeBegin = MotherCanvas::timeNow;
    // Three whole seconds have passed, so 5 - 3 = 2 is the true value. Each frame takes off at
    // most one, and at 2 the count rests because the time stands still.
    MotherCanvas::timeNow += 3500;
    std::vector<int> left;
    for (int i = 0; i < 5; ++i) {
        o->update();
        left.push_back(o->timeLeft);
    }
    EXPECT_EQ(left, (std::vector<int>{4, 3, 2, 2, 2}));
}

TEST_F(FrameUpdateTest, AnInvisibleDashLandsOnItsTargetThenShows) {
    auto o = object(1, MO::CAT_PLAYER, 20, 30);
    o->toX = 90;
    o->toY = 100;
    o->isTanHinh = true;
    o->timeInviMove = 2;
    // The jump happens in the first of the two frames with the object still hidden; only the
    // second shows it, already in place.
    o->update();
    EXPECT_EQ(o->x, 90);
    EXPECT_EQ(o->y, 100);
    EXPECT_TRUE(o->isTanHinh);
    o->update();
    EXPECT_FALSE(o->isTanHinh);
}

TEST_F(FrameUpdateTest, TheUpdateAdvancesByTheVelocityAndCountsTheTargetDelay) {
    auto o = object(1, MO::CAT_PLAYER, 20, 30);
    o->vx = 3;
    o->vy = -2;
    o->timeBeginUpdateMove = 1;
    o->update();
    EXPECT_EQ(o->x, 23);
    EXPECT_EQ(o->y, 28);
    EXPECT_EQ(o->timeBeginUpdateMove, 0);
    // The delay goes 1, 0, -1 and rests at -1, so the third update leaves it alone.
    o->update();
    o->update();
    EXPECT_EQ(o->timeBeginUpdateMove, -1);

    o->timeDragon = 1;
    o->update();
    EXPECT_EQ(o->frameOneStep, 7);
}

TEST_F(FrameUpdateTest, ProtectionEndsAfterItsSeconds) {
    auto o = object(1, MO::CAT_PLAYER);
    o->timeSafe = 3;
    o->timeBeginSafe = MotherCanvas::timeNow;
    // Protection ends when the whole seconds passed exceed 3: 3999 ms still counts as 3, 4000 ms
    // as 4. Until then timeSafe keeps its 3 and is not counted down.
    MotherCanvas::timeNow += 3999;
    o->updateTimeSafe();
    EXPECT_EQ(o->timeSafe, 3);
    MotherCanvas::timeNow += 1;
    o->updateTimeSafe();
    EXPECT_EQ(o->timeSafe, 0);
}

TEST_F(FrameUpdateTest, ChatBubblesTextEmotionsAndADyingMonster) {
    struct Case {
        const char* text;
        int8_t kind;
        int emotion;
    };
    // The number after "et" plus 20 is the emotion: 12 gives 32, and 7 gives 27 with the x after
    // it ignored. Other text stays plain chat.
    const Case cases[] = {
        {"et12", PopupChat::E_EMOTION, 32},
        {"et7x", PopupChat::E_EMOTION, 27},
        {"Chào Mira", PopupChat::E_NONE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto o = object(1, MO::CAT_PLAYER, 60, 80);
        o->hOne = 40;
        o->strChatPopup = c.text;
        o->updateChatPopup(o->dhCharPopup);
        ASSERT_TRUE(o->chat);
        EXPECT_TRUE(o->strChatPopup.empty());
        EXPECT_EQ(o->chat->isEmotion, c.kind);
        if (c.kind == PopupChat::E_EMOTION) {
            EXPECT_EQ(o->chat->idEmotion, c.emotion);
        }
        EXPECT_EQ(o->chat->x, 60);
        EXPECT_EQ(o->chat->y, 80 - 30 - 40);
    }
    auto dying = object(2, MO::CAT_MONSTER);
    dying->Action = MO::AC_DIE;
    dying->strChatPopup = "Ối";
    dying->updateChatPopup(dying->dhCharPopup);
    EXPECT_FALSE(dying->chat);
}

TEST_F(FrameUpdateTest, AStatusMarkKeepsTheLongerTime) {
    auto o = object(1, MO::CAT_PLAYER);
    o->addEffSpec(3, 40);
    o->addEffSpec(3, 10);  // shorter than the running one: no change
    ASSERT_EQ(o->vecEffspec.size(), 1);
    EXPECT_EQ(o->vecEffspec.elementAt(0)->timeEff, 40);
    o->addEffSpec(3, 60);
    ASSERT_EQ(o->vecEffspec.size(), 1);
    EXPECT_EQ(o->vecEffspec.elementAt(0)->timeEff, 60);
    // A different kind gets an entry of its own. A lone mark of kind 15 sits in the middle, at dx
    // 0.
    o->addEffSpec(15, 30);
    ASSERT_EQ(o->vecEffspec.size(), 2);
    EXPECT_EQ(o->vecEffspec.elementAt(1)->dx, 0);
}

TEST_F(FrameUpdateTest, ShadowMarksSitOnEitherSideUntilOneEnds) {
    auto o = object(1, MO::CAT_PLAYER);
    o->addEffSpec(3, 400);
    o->vecEffspec.elementAt(0)->dx = 5;
    // Three shadow marks of 2, 9 and 5 seconds, placed by the effects that made them.
    for (int time : {20, 90, 50}) o->vecEffspec.addElement(std::make_shared<Effect_Spec>(o, 15, time));
    auto offsets = [&] {
        std::vector<int> out;
        for (const auto& m : o->vecEffspec) out.push_back(m->dx);
        return out;
    };
    // At 2.5 seconds the first shadow mark is over and the other two take the sides, -7 and 7. At
    // 5.5 seconds only the 9-second one is left and moves to the middle. The mark of kind 3 keeps
    // its 5 throughout.
    MotherCanvas::timeNow += 2500;
    o->updateEffSpec();
    EXPECT_EQ(offsets(), (std::vector<int>{5, -7, 7}));
    MotherCanvas::timeNow += 3000;
    o->updateEffSpec();
    EXPECT_EQ(offsets(), (std::vector<int>{5, 0}));
}

TEST_F(FrameUpdateTest, TheLinnetCostumesHeartsTrailAMovingWearerAndFallNowAndThenWhileItStands) {
    auto o = object(1, MO::CAT_PLAYER);
    o->typeEfffashion = MO::EFASHION_LINNET;
    o->clazz = MO::CLASS_NAVIGATOR;
    o->Action = MO::AC_MOVE;
    // One heart on every even tick; the one before has ended by then (its kind draws
    // nothing yet, so it ends at its first tick).
    std::vector<int> moving;
    for (int tick = 1; tick <= 6; ++tick) {
        MotherCanvas::gameTick = tick;
        o->updateEffFashion();
        moving.push_back(o->vecEffFashion.size());
    }
    EXPECT_EQ(moving, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    auto heart = std::dynamic_pointer_cast<Effect_End>(o->vecEffFashion.elementAt(0));
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->typeEffect, 160);
    EXPECT_EQ(heart->typeSub, 1);
    // Made for the object, not posted to the screen.
    EXPECT_EQ(GameScreen::vecEffect.size(), 0);
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);

    o->vecEffFashion.removeAllElements();
    o->Action = MO::AC_STAND;
    // Two frames use up the wait and the third drops a heart and sets a new wait, checked only as
    // a range from 9 to 34.
    o->tickEffFashion = 2;
    std::vector<int> sizes;
    for (int i = 0; i < 3; ++i) {
        o->updateEffFashion();
        sizes.push_back(o->vecEffFashion.size());
    }
    EXPECT_EQ(sizes, (std::vector<int>{0, 0, 1}));
    EXPECT_GE(o->tickEffFashion, 9);
    EXPECT_LE(o->tickEffFashion, 34);
    // A finished effect leaves the list.
    o->vecEffFashion.elementAt(0)->isStop = true;
    // With no costume no new heart can join, so an empty list means the finished one was taken
    // out.
    o->typeEfffashion = -1;
    o->updateEffFashion();
    EXPECT_EQ(o->vecEffFashion.size(), 0);
}

TEST_F(FrameUpdateTest, ADemoWalkerLeavesPastTheScreenEdgeItWalksTo) {
    auto walker = object(1, MO::CAT_PLAYER, kScreenW + 25, kScreenH - 20);
    walker->xAnchor = -1;
    walker->vMax = 7;
    // The target lies beyond the point of removal, so the walker is still on its way when it goes.
    // From 25 px outside, one step of 7 gives 32, past the 30 checked below. The second walker
    // mirrors this on the left.
    walker->toX = kScreenW + 60;
    walker->Action = MO::AC_MOVE;
    for (int i = 0; i < 10 && !walker->isRemove; ++i) walker->updateLoginShow();
    EXPECT_TRUE(walker->isRemove);
    EXPECT_GT(walker->x, kScreenW + 30);

    auto back = object(2, MO::CAT_PLAYER, -25, kScreenH - 20);
    back->xAnchor = 1;
    back->vMax = 7;
    back->toX = -60;
    back->Action = MO::AC_MOVE;
    for (int i = 0; i < 10 && !back->isRemove; ++i) back->updateLoginShow();
    EXPECT_TRUE(back->isRemove);
    EXPECT_LT(back->x, -30);
}

TEST_F(FrameUpdateTest, TheFocusBarStandsOverTheHeadUnlessTheObjectIsInvisible) {
    // A grey ground, so the bar's dark backing shows.
    testsupport::HeadlessFrame screen(kScreenW, kScreenH, 0xFF606060);
    mGraphics g;
    mGraphics::zoomLevel = 1;
    auto o = object(1, MO::CAT_MONSTER, 100, 90);
    o->hOne = 40;
    o->Hp = 50;
    o->maxHp = 100;
    struct Case {
        int8_t perfect;
        bool invisible;
        int top;
    };
    // A top of -1 stands for nothing drawn. A levelPerfect of 2 puts the bar 4 px lower than 0
    // does.
    for (const Case& c : {Case{0, false, 90 - 40 - 4}, Case{2, false, 90 - 40}, Case{0, true, -1}}) {
        o->levelPerfect = c.perfect;
        o->isTanHinh = c.invisible;
        screen.clear();
        o->paintHPFocus(g);
        screen.grab();
        const auto box = screen.litBox();
        if (c.top < 0) {
            EXPECT_TRUE(box.empty());
            continue;
        }
        // 30 px wide around x 100 and 4 px high. The two samples below lie one pixel inside each
        // end, so at 50 of 100 one is filled and the other is not.
        EXPECT_EQ(box, (testsupport::HeadlessFrame::Box{85, c.top, 114, c.top + 3}));
        // Half of the bar is filled.
        EXPECT_GT(testsupport::HeadlessFrame::red(screen.at(86, c.top + 1)), 150);
        // The rest shows the heart tier's background.
        EXPECT_TRUE(testsupport::HeadlessFrame::near(screen.at(113, c.top + 1), Interface_Game::colorHPHeart[0][1], 3));
    }
}

TEST_F(FrameUpdateTest, ASailingObjectCarriesItsBoatAndLeavesItOnLand) {
    LoadMap::specMap = LoadMap::MAP_SEA;
    auto sailor = object(6, MO::CAT_PLAYER, 120, 130);  // the bottom row is water
    auto boat = std::make_shared<Boat>();
    // The boat follows only the object whose ID it carries, 6 here.
    boat->ID = 6;
    sailor->boatSea = boat;
    sailor->type_left_right = 2;
    sailor->dySea = -30;
    sailor->update();
    // The boat sits 12 px to the right of the sailor: 120 + 12 = 132. Its dy is -30 / 10 = -3.
    EXPECT_EQ(boat->x, 132);
    EXPECT_EQ(boat->y, 130);
    EXPECT_EQ(boat->Dir, MO::DIR_RIGHT);
    EXPECT_EQ(boat->dy, sailor->dySea / 10);

    // A boat of another owner is not moved.
    boat->ID = 7;
    sailor->x = 60;
    sailor->update();
    EXPECT_EQ(boat->x, 132);

    // Boarding ends once the object stands on land.
    boat->ID = 6;
    sailor->typeActionBoat = MO::ACTIONBOAT_UP;
    sailor->y = 60;
    sailor->update();
    EXPECT_EQ(sailor->typeActionBoat, 0);
    EXPECT_EQ(sailor->vMax, 7);
    EXPECT_EQ(sailor->tickJoinSea, 1);
}

}  // namespace
