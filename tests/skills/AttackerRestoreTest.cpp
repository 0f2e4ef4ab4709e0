/*
 * Checks that an effect which takes over its attacker's visibility, weapon, offset, pose, position
 * reports or the screen's special view gives them back when it ends, whichever way it ends.
 * Effects are built by live and put straight into the game's list without CreateEffectSkill, so
 * the tests make each override themselves. An override is released only when no other live effect
 * of the same attacker holds it, and state the effect did not take must stay untouched. The effect
 * lists, the view type and the move-report flag are static, so one case can leak into the next
 * unless it is cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../world/PlayerTestSupport.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"

namespace {

using playertest::PlayerFixture;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

// An id no skill family has taken, so the effect lives until the test ends it.
constexpr int16_t kBareId = 10013;

class AttackerRestoreTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        GameScreen::vecEffect.removeAllElements();
        GameScreen::VecNum.removeAllElements();
        crab = monster(40, 90, 36);
    }
    // The special view and the map screen are reset here too, so a test that stops at a failed
    // assertion does not hand them on to the next.
    void TearDown() override {
        GameScreen::vecEffect.removeAllElements();
        GameScreen::VecNum.removeAllElements();
        GameScreen::typePaintGameScreen = 0;
        CanvasScreens::loadMapScr = nullptr;
        PlayerFixture::TearDown();
    }
    // A live effect of the attacker on the crab, with the crab's results known.
    std::shared_ptr<Effect_Skill> live(const std::shared_ptr<MainObject>& attacker) {
        Records recs;
        auto r = std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject);
        r->setHP(7, 93, 0);
        recs.addElement(r);
        auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, kBareId), attacker, recs);
        e->isEff = false;
        // The map-change case never touches the effect directly, so the effect has to be reachable
        // through the game's own list.
        GameScreen::vecEffect.addElement(e);
        return e;
    }
    // Everything an effect may take over on the own player.
    void takeOver(Effect_Skill& e) {
        e.hideAttacker(true);
        e.showAttackerWeapon(false);
        e.offsetAttacker(-4, 30);
        e.holdMoveReports();
        e.holdPose();
        e.beginSpecialPaint();
    }
    std::shared_ptr<MainObject> crab;
};

TEST_F(AttackerRestoreTest, WhateverEndsTheEffectTheAttackerGetsItsStateBack) {
    struct Case {
        const char* name;
        std::function<void(Effect_Skill&)> end;
        size_t numbers;
    };
    // The last value is how many damage numbers must show. An effect that ends by script or by its
    // attacker's death still delivers the crab's result; a map change drops it, as the target is
    // left behind.
    const Case cases[] = {
        {"its script ends it", [](Effect_Skill& e) { e.removeEff(); }, 1},
        {"its attacker dies",
         [](Effect_Skill& e) {
             GameScreenState::player->Action = MainObject::AC_DIE;
             e.update();
         },
         1},
        {"the map changes",
         [](Effect_Skill&) {
             CanvasScreens::loadMapScr = std::make_shared<LoadMapScreen>();
             CanvasScreens::loadMapScr->Show();
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen::VecNum.removeAllElements();
        // The death case leaves the player in AC_DIE, so the action is set again on every pass;
        // the map case would otherwise start with a dead attacker.
        me->Action = MainObject::AC_FIRE;
        me->plashNow = std::make_shared<Plash>();
        auto e = live(me);
        takeOver(*e);
        // Proves that each override really took hold. Without this the checks after the ending
        // could pass on values that had never changed.
        ASSERT_TRUE(me->isTanHinh);
        ASSERT_FALSE(me->isPaintWeapon);
        ASSERT_EQ(me->dy, 30);
        ASSERT_FALSE(Player::isSendMove);
        ASSERT_EQ(me->plashNow->isNextf, Plash::NEXT_STOP);
        ASSERT_EQ(GameScreen::typePaintGameScreen, 1);

        c.end(*e);
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(me->isTanHinh) << "shown again";
        EXPECT_TRUE(me->isPaintWeapon);
        EXPECT_EQ(me->dx, 0);
        EXPECT_EQ(me->dy, 0) << "back on its feet";
        EXPECT_TRUE(Player::isSendMove) << "position reports back on";
        EXPECT_EQ(me->plashNow->isNextf, Plash::NEXT_NORMAL) << "the pose runs on";
        EXPECT_EQ(GameScreen::typePaintGameScreen, 0) << "the normal view";
        EXPECT_EQ(GameScreen::VecNum.size(), static_cast<int>(c.numbers));
        GameScreen::vecEffect.removeAllElements();
    }
}

TEST_F(AttackerRestoreTest, AnOverrideStaysWhileAnotherLiveEffectOfTheSameAttackerHoldsIt) {
    auto first = live(me);
    auto second = live(me);
    first->hideAttacker(true);
    first->holdMoveReports();
    second->hideAttacker(true);
    second->holdMoveReports();
    // Both effects hid the same attacker, so ending the first must change nothing; the state comes
    // back only with the second.
    first->removeEff();
    EXPECT_TRUE(me->isTanHinh) << "the second effect still hides its attacker";
    EXPECT_FALSE(Player::isSendMove);
    second->removeEff();
    EXPECT_FALSE(me->isTanHinh);
    EXPECT_TRUE(Player::isSendMove);

    // Another attacker's effect does not keep this one hidden.
    auto rival = add(30, MainObject::CAT_PLAYER, 60, 36);
    auto mine = live(me);
    auto theirs = live(rival);
    mine->hideAttacker(true);
    theirs->hideAttacker(true);
    mine->removeEff();
    EXPECT_FALSE(me->isTanHinh);
    EXPECT_TRUE(rival->isTanHinh);
    theirs->removeEff();
    EXPECT_FALSE(rival->isTanHinh);
}

TEST_F(AttackerRestoreTest, WhatTheEffectDidNotTakeIsLeftAlone) {
    auto e = live(me);
    // Hidden by something else, and a pose that a new launch put in place of the held one.
    me->isTanHinh = true;
    me->plashNow = std::make_shared<Plash>();
    e->holdPose();
    // The effect holds the earlier pose object. The new one is stopped on its own account, so
    // releasing the hold must not set it running.
    auto relaunch = std::make_shared<Plash>();
    relaunch->isNextf = Plash::NEXT_STOP;
    me->plashNow = relaunch;
    // Another attacker's effect holds no position reports of the own player.
    auto rival = add(30, MainObject::CAT_PLAYER, 60, 36);
    auto theirs = live(rival);
    theirs->holdMoveReports();
    EXPECT_TRUE(Player::isSendMove);
    // Turned off by hand after the rival's hold proved to have no effect, so that neither ending
    // may switch the reports on again.
    Player::isSendMove = false;
    e->removeEff();
    theirs->removeEff();
    EXPECT_TRUE(me->isTanHinh);
    EXPECT_EQ(relaunch->isNextf, Plash::NEXT_STOP);
    EXPECT_FALSE(Player::isSendMove);
}

TEST_F(AttackerRestoreTest, TheSpecialViewEndsEvenWhenItsAttackerHasLeft) {
    auto rival = add(30, MainObject::CAT_PLAYER, 60, 36);
    auto e = live(rival);
    e->beginSpecialPaint();
    ASSERT_EQ(GameScreen::typePaintGameScreen, 1);
    // The view belongs to the screen and not to the attacker, so it must be reset even on the path
    // where the attacker is already marked as removed.
    rival->isRemove = true;
    e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_EQ(GameScreen::typePaintGameScreen, 0);
}

}  // namespace
