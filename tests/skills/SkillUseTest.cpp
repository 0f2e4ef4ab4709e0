/*
 * Follows a skill use from start to finish, for the own player and for another player. The own
 * attack sends its requests, plays its pose, creates an effect that waits, and takes the server's
 * results into that running effect; the other player's use arrives with its results and sends no
 * attack. In both, HP changes and a number appears in GameScreen::VecNum. The fixture swaps in a
 * five-tick script for the skill's effect, so the run is short and its length does not depend on
 * the real one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../net/RequestCapture.h"
#include "../world/PlayerTestSupport.h"
#include "effects/EffectNum.h"
#include "effects/EffectRegistry.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "world/Other_Player.h"

namespace {

using playertest::PlayerFixture;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

// The learned skills' effect id, given a step that runs five ticks for this test.
constexpr int16_t kEffect = 3;
constexpr int kTicks = 5;

// Does nothing until frame 5 and then ends the effect, which is the moment the waiting numbers are
// shown.
void stepFiveTicks(Effect_Skill& e) {
    if (e.f >= kTicks) e.removeEff();
}

class SkillUseTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        GameScreen::VecNum.removeAllElements();
        // The id's own row steps aside for the test's five-tick one.
        if (const auto* own = EffectRegistry::gI().skills.rowOf(kEffect)) saved = *own;
        // The id's row is removed before the test's own is added under the same id, and TearDown
        // undoes this in the same order.
        EffectRegistry::gI().skills.remove(kEffect);
        EffectRegistry::gI().skills.add({kEffect, "EFF_BLAZE_2", nullptr, &stepFiveTicks, nullptr});
    }
    void TearDown() override {
        EffectRegistry::gI().skills.remove(kEffect);
        // The step is null if the id had no row of its own, and then there is nothing to put back.
        if (saved.step) EffectRegistry::gI().skills.add(saved);
        GameScreen::VecNum.removeAllElements();
        PlayerFixture::TearDown();
    }
    EffectRegistry::Skills::Row saved;
    // Returns the first skill effect still running, or null, which the frame loop uses to wait for
    // the pose to create one.
    std::shared_ptr<Effect_Skill> live() const {
        for (const auto& e : GameScreen::vecEffect) {
            if (auto s = std::dynamic_pointer_cast<Effect_Skill>(e); s && !s->isStop) return s;
        }
        return nullptr;
    }
    // Flattens each number into its value followed by its type, so a single hit of 25 gives two
    // entries.
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const auto& e : GameScreen::VecNum) {
            if (const auto n = std::dynamic_pointer_cast<EffectNum>(e)) {
                out.push_back(n->valueNum);
                out.push_back(n->typeNum);
            }
        }
        return out;
    }
};

TEST_F(SkillUseTest, TheOwnAttackRunsFromItsRequestsThroughThePoseAndEffectToItsNumbers) {
    const auto crab = monster(31, 80, 36);
    GameScreenState::objFocus = crab;
    const auto s = learn(7, Skill_Info::SKILL_ACTIVE, 0, 0);
    requests::RequestCapture cap;
    ASSERT_TRUE(me->beginPlayerFire(s));
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, Cmd_Message::OBJ_MOVE);
    EXPECT_EQ(sent[0].body, (requests::Bytes{0, 36, 0, 36}));
    EXPECT_EQ(sent[1].command, Cmd_Message::PLAYER_FIRE);
    // The body starts with the skill's id 7 and ends with the crab's ID 31.
    EXPECT_EQ(sent[1].body, (requests::Bytes{0, 7, 1, 1, 0, 31}));
    EXPECT_EQ(me->Action, MainObject::AC_FIRE);

    int frames = 0;
    // The effect is created some frames into the pose, so the loop waits for it, with a limit in
    // case it never comes.
    while (!live() && frames < 50) {
        frame();
        ++frames;
    }
    const auto effect = live();
    ASSERT_TRUE(effect) << "the pose made the effect and the frame took it";
    EXPECT_TRUE(effect->isEff) << "it waits for the server's results";

    // The server's answer: the results go into the running effect; the HP drops at once, the
    // number waits for the effect's end.
    Records results;
    auto r = std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject);
    // The hit takes 25 and leaves 75, so 25 is the number shown later and 75 the HP set at once.
    r->setHP(25, 75, 0);
    results.addElement(r);
    me->addSkillFire(std::make_shared<MainSkill>(int16_t{-1}, kEffect), results);
    EXPECT_EQ(crab->Hp, 75);
    EXPECT_TRUE(shown().empty());
    // The frame count carries on from the first loop, so 100 bounds the whole attack.
    while (!effect->isStop && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_TRUE(effect->isStop);
    EXPECT_EQ(shown(), (std::vector<int>{25, Effect_Skill::COLOR_BIG_NUMBER_SMALL_Y}));
}

TEST_F(SkillUseTest, AnotherPlayersReportedUseRunsTheSameRoadWithoutRequests) {
    const auto crab = monster(31, 80, 36);
    auto rival = std::make_shared<Other_Player>(int16_t{40}, MainObject::CAT_PLAYER, "Ilse Marrow", 60, 36);
    rival->isInfo = true;
    rival->Hp = rival->maxHp = 100;
    GameScreen::addPlayer(rival);
    requests::RequestCapture cap;
    Records results;
    auto r = std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject);
    r->setHP(9, 91, 0);
    results.addElement(r);
    auto skill = std::make_shared<MainSkill>(int16_t{7}, kEffect);
    // Here the results come together with the use, so there is no second call to fill them in.
    rival->addSkillFire(skill, results);
    int frames = 0;
    while (GameScreen::VecNum.size() == 0 && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_EQ(crab->Hp, 91);
    EXPECT_EQ(shown(), (std::vector<int>{9, Effect_Skill::COLOR_BIG_NUMBER_SMALL_W}));
    // Other messages may be sent while the frames run; what must not appear is an attack request,
    // since this use belongs to another player.
    for (const auto& m : cap.sent()) EXPECT_NE(m.command, Cmd_Message::PLAYER_FIRE);
}

}  // namespace
