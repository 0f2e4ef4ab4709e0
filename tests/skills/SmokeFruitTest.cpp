/*
 * Plays smoke skill effects against a target crab and pins down when and where they launch, land,
 * hide the attacker and end. Two styles are used: run() plays an effect through and yields a trace
 * of text events by tick, while tests that need live state call CreateEffectSkill() and then
 * update() themselves until isStop. Hand-driven loops carry a tick limit, so an effect that does
 * not end fails a check instead of hanging the suite. The effects write to the shared fighter, so
 * the hiding tests also check that he is visible and has his legs again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/Point.h"
#include "engine/MotherCanvas.h"

namespace {

using skilltest::Tick;

class SmokeFruitTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        crab->x = 200;
    }
    // Matches the start of an event, so the caller sets the strictness: "18/0@" accepts that end
    // effect at any position, while "18/0@200," also fixes its x. A short prefix can match too
    // much, as "sound 1" would also accept "sound 15".
    static bool has(const Tick& t, const std::string& what) {
        for (const auto& ev : t) {
            if (ev.rfind(what, 0) == 0) return true;
        }
        return false;
    }
};

TEST_F(SmokeFruitTest, TheSkyBoltsComeInTwoWavesOrFourForTheUpgradeOutsideLowGraphics) {
    struct Case {
        int id;
        bool low;
        std::vector<int> waves;
    };
    const Case cases[] = {
        {10, false, {15, 20}}, {10, true, {15, 20}}, {234, false, {12, 15, 17, 20}}, {234, true, {15, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.low ? " low" : ""));
        MotherCanvas::lowGraphic = c.low;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> waves;
        bool afterimage = false;
        while (!e->isStop && e->f < 200) {
            // A wave shows up as growth of VecEff across one update, so the size has to be taken
            // before the call. The comparison sees net growth only, and several bolts added in one
            // tick count as one wave.
            const int before = e->VecEff.size();
            e->update();
            if (e->VecEff.size() > before) waves.push_back(e->f);
            for (const auto& p : e->VecSubEff) afterimage = afterimage || p->frame == 1;
        }
        EXPECT_EQ(waves, c.waves);
        EXPECT_EQ(afterimage, c.id == 234 && !c.low) << "afterimages only for the upgrade, never in low graphics";
        EXPECT_TRUE(e->isStop);
    }
}

TEST_F(SmokeFruitTest, TheSkyBoltsLandOnTheTargetWithTheirBursts) {
    const auto trace = run(effect(10));
    int landings = 0;
    for (const auto& [tick, t] : trace) {
        if (!has(t, "18/0@")) continue;
        ++landings;
        EXPECT_TRUE(has(t, "63/0@"));
        EXPECT_TRUE(has(t, "110/0@"));
        // The first wave leaves on tick 15, so a landing on that tick or earlier would mean the
        // bolts had no flight.
        EXPECT_GT(tick, 15);
    }
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(ticksOf(trace, "sound 15"), (std::vector<int>{15, 20}));
}

TEST_F(SmokeFruitTest, EachSmokeSkillHidesTheAttackerForItsStretch) {
    struct Case {
        int id;
        int legsOff, hidden, back;
    };
    // Numbers are ticks: for id 10 the legs go at 8, the body is hidden from 10, and 26 is the
    // first visible tick again, so the last hidden one is 25.
    for (const Case c : {Case{10, 8, 10, 26}, Case{234, 8, 10, 26}, Case{13, 9, 11, 18}, Case{258, 9, 11, 18}}) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        int firstLegless = -1, firstHidden = -1, lastHidden = -1;
        while (!e->isStop && e->f < 200) {
            e->update();
            // The stopping update is left out of the samples, because the state it leaves is
            // checked separately after the loop.
            if (e->isStop) break;
            if (!fighter->isPaintLeg && firstLegless < 0) firstLegless = e->f;
            if (fighter->isTanHinh) {
                if (firstHidden < 0) firstHidden = e->f;
                lastHidden = e->f;
            }
        }
        EXPECT_EQ(firstLegless, c.legsOff);
        EXPECT_EQ(firstHidden, c.hidden);
        EXPECT_EQ(lastHidden, c.back - 1);
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(fighter->isPaintLeg);
    }
}

TEST_F(SmokeFruitTest, TheSmokeFistBurstsAtTheTargetsMiddle) {
    for (const int id : {6, 232}) {
        SCOPED_TRACE(id);
        const auto trace = run(effect(id));
        EXPECT_EQ(ticksOf(trace, "sound 32"), (std::vector<int>{24}));
        const auto bursts = ticksOf(trace, "54/3");
        // Must abort rather than carry on, since front() on an empty list is undefined.
        ASSERT_EQ(bursts.size(), 1u);
        const Tick& t = trace.at(bursts.front());
        // The aim point is half the target's height above its feet at y 90, with integer division.
        // The checks below look for it on the burst tick alone, so fist, burst, knock and sound
        // have to coincide.
        const std::string aim = "@200," + std::to_string(90 - crab->hOne / 2);
        EXPECT_TRUE(has(t, "54/3" + aim));
        EXPECT_TRUE(has(t, "18/0" + aim)) << "the fist stands at its end point";
        EXPECT_TRUE(has(t, "108/4" + aim));
        // Comparing with the id tests both directions: 232 must show this extra end and 6 must
        // not.
        EXPECT_EQ(has(t, "146/0" + aim), id == 232);
        EXPECT_TRUE(has(t, "knock 2"));
        EXPECT_TRUE(has(t, "sound 15"));
    }
}

TEST_F(SmokeFruitTest, TheMonstersSmokeShotFliesAtTheTargetsMiddle) {
    const auto trace = run(effect(18));
    // The bolt is released on tick 8, which is the base for the hit tick below: 8 plus ten steps
    // gives 18.
    EXPECT_EQ(ticksOf(trace, "sound 19"), (std::vector<int>{8}));
    const auto hits = ticksOf(trace, "18/0");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(has(trace.at(hits.front()), "sound 14"));
    // 140 px at 14 px a step: ten steps.
    EXPECT_EQ(hits.front(), 18);
}

// Tick 12 lies inside the hidden stretch of both skills (10 to 25 for id 10, 11 to 17 for id 13),
// so the death falls while body and legs are both off. One further update must stop the effect and
// restore both flags.
TEST_F(SmokeFruitTest, AnAttackerThatDiesInTheCloudIsGivenBackWhole) {
    for (const int id : {10, 13}) {
        SCOPED_TRACE(id);
        // The previous round left the shared fighter dead, which would spoil the start of the next
        // skill.
        fighter->Action = MainObject::AC_STAND;
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (!e->isStop && e->f < 12) e->update();
        ASSERT_TRUE(fighter->isTanHinh);
        ASSERT_FALSE(fighter->isPaintLeg);
        fighter->Action = MainObject::AC_DIE;
        e->update();
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_TRUE(fighter->isPaintLeg);
    }
    fighter->Action = MainObject::AC_STAND;
}

}  // namespace

namespace {

class OverAgedBoltTest : public skilltest::ClassSkillRig {};

// Guards the landing condition against ticks being skipped: if it needed f to equal fRe exactly, a
// bolt already past that value would never land and the shot could not finish.
TEST_F(OverAgedBoltTest, ABoltPastItsFlightStillLandsAndTheShotEnds) {
    crab->x = 200;
    auto e = effect(18);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 8) e->update();
    ASSERT_EQ(e->VecEff.size(), 1);
    // Aged beyond its step count in one go, it lands on the next tick all the same.
    const auto bolt = e->VecEff.elementAt(0);
    bolt->f = bolt->fRe + 5;
    // Clears ends posted on earlier ticks, so the smoke found below comes from the landing update.
    GameScreen::vecEffTam.removeAllElements();
    e->update();
    EXPECT_EQ(e->VecEff.size(), 0);
    bool smoke = false;
    for (const auto& end : posted()) smoke = smoke || end->typeEffect == 18;
    EXPECT_TRUE(smoke);
    while (!e->isStop && e->f < 100) e->update();
    EXPECT_TRUE(e->isStop);
}

}  // namespace
