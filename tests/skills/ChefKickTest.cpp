/*
 * Plays the chef's kick effects one update at a time and checks on which ticks they hit, shoot,
 * sound, flash, hide her and end. Some tests let the rig's run play an effect and read the trace
 * it returns. Others call CreateEffectSkill first and then loop over update themselves, which lets
 * them change or inspect the crab, the chef and the effect between ticks. Cases in one test share
 * the same crab and chef, so state that one case changes is set again by hand before the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassSkillRig.h"

namespace {

using skilltest::Tick;

// The chef (the rig's attacker, 60 px tall, middle at (60, 60)) kicks the crab at (100, 90).
class ChefKickTest : public skilltest::ClassSkillRig {
protected:
    struct Shot {
        int tick;
        // Borrowed from kept, so it is valid only until the next shotsOf call replaces that list.
        // Its fields show the shot as the run left it, not as it was when it appeared.
        const Point* p;
    };
    // The shots the effect makes, with the tick each appeared.
    std::vector<Shot> shotsOf(Effect_Skill& e) {
        std::vector<Shot> out;
        // Shots are told apart by address, which works only because keep holds each one: a freed
        // shot's address could be reused, and the new shot would pass for one already seen.
        std::set<const Point*> seen;
        EXPECT_TRUE(e.CreateEffectSkill());
        std::vector<std::shared_ptr<Point>> keep;
        // The limit of 400 ends the loop even if an effect never stops.
        for (int n = 0; n < 400 && !e.isStop; ++n) {
            e.update();
            for (const auto& s : e.VecEff) {
                if (s && seen.insert(s.get()).second) {
                    keep.push_back(s);
                    out.push_back({e.f, s.get()});
                }
            }
        }
        kept = keep;
        return out;
    }
    // The shots of the last run, kept past the effect's end.
    std::vector<std::shared_ptr<Point>> kept;
};

TEST_F(ChefKickTest, TheCloseKickBlowsEveryFourthTickWhileItsTargetStands) {
    const auto trace = run(effect(14));
    EXPECT_EQ(ticksOf(trace, "1/0"), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(ticksOf(trace, "93/2"), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(ticksOf(trace, "knock 0"), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(ticksOf(trace, "sound 13"), (std::vector<int>{1}));
    EXPECT_EQ(lastTick, 9);

    const auto second = run(effect(44));
    // 85 is 25 px ahead of the chef's x of 60, and 60 is half her height above her feet at 90.
    EXPECT_EQ(ticksOf(second, "35/0@85,60"), (std::vector<int>{0, 4, 8})) << "at the chef's kicking foot";
    EXPECT_TRUE(ticksOf(second, "knock 0").empty());
}

TEST_F(ChefKickTest, TheCloseKickWithoutItsTargetOrItsSoundStillKeepsTime) {
    struct Case {
        const char* name;
        // Called after CreateEffectSkill, so the effect is set up with a sound target and the
        // change meets it already under way.
        void (*prepare)(MainObject& crab, Effect_Skill& e);
        std::vector<int> blows;
        bool sound;
    };
    const Case cases[] = {
        {"target gone", [](MainObject& c, Effect_Skill&) { c.isRemove = true; }, {}, false},
        {"target without height", [](MainObject& c, Effect_Skill&) { c.hOne = 0; }, {}, false},
        {"sounds off", [](MainObject&, Effect_Skill& e) { e.isAddSound = false; }, {0, 4, 8}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier cases remove the crab or flatten it, so both fields are set again before the
        // next effect is made.
        crab->isRemove = false;
        crab->hOne = 30;
        auto e = effect(14);
        ASSERT_TRUE(e->CreateEffectSkill());
        c.prepare(*crab, *e);
        std::vector<int> blows;
        bool heardKick = false;
        int tick = 0;
        while (!e->isStop && e->f < 400) {
            // Emptied before the update so that a blow posted on one tick is not counted again on
            // the next.
            GameScreen::vecEffTam.removeAllElements();
            mSound::stopSoundAll();
            e->update();
            // The end resets the effect's own counter, so the last tick is counted from the one
            // before: stopping in the update after tick 8 gives 9.
            tick = e->isStop ? tick + 1 : e->f;
            for (const auto& end : posted()) {
                if (end->typeEffect == 1) blows.push_back(tick);
            }
            heardKick = heardKick || heard(13);
        }
        EXPECT_EQ(blows, c.blows);
        EXPECT_EQ(heardKick, c.sound);
        EXPECT_EQ(tick, 9) << "ends at tick 9 all the same";
    }
    crab->isRemove = false;
}

TEST_F(ChefKickTest, TheDashKickThrowsItsKickAtTheTargetAtEight) {
    for (const int id : {47, 48}) {
        SCOPED_TRACE(id);
        // A value other than 0 to start with, so the check for 0 at the end shows that the effect
        // cleared it.
        fighter->dx = 3;
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        // Entries read tick:typeSub@x,y. Comparing the whole list also proves that the kick is
        // thrown only once.
        std::vector<std::string> aimed;
        int tick = 0;
        while (!e->isStop && e->f < 400) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            tick = e->isStop ? tick + 1 : e->f;
            for (const auto& end : posted()) {
                if (end->typeEffect == 37) {
                    aimed.push_back(std::to_string(tick) + ":" + std::to_string(end->typeSub) + "@" +
                                    std::to_string(end->x) + "," + std::to_string(end->y));
                }
            }
        }
        // From 27 px ahead of the effect's point (60, 90), at half her height.
        EXPECT_EQ(aimed, (std::vector<std::string>{"8:" + std::to_string(id == 47 ? 0 : 1) + "@87,60"}));
        EXPECT_EQ(tick, 12);
        EXPECT_EQ(fighter->dx, 0);
    }
}

TEST_F(ChefKickTest, TheLongBarrageShootsMissesOnceItsRecordsAreUsedUp) {
    struct Case {
        int id;
        bool lowGraphics;
        std::vector<int> ticks;
        // Shots that appear on the same tick: 493 makes two on each of 7 ticks, 14 in all.
        size_t perTick;
    };
    const Case cases[] = {
        {12, false, {6, 9, 12, 15, 18, 21, 24}, 1},  {12, true, {6}, 1},  {293, false, {6, 9, 12, 15, 18, 21, 24}, 1},
        {493, false, {6, 9, 12, 15, 18, 21, 24}, 2}, {493, true, {6}, 2},
    };
    // Far enough that every shot runs a few steps.
    crab->x = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.lowGraphics ? " low" : ""));
        MotherCanvas::lowGraphic = c.lowGraphics;
        auto e = effect(c.id);
        const auto shots = shotsOf(*e);
        std::vector<int> ticks;
        for (const auto& s : shots) {
            // Shots come in order of tick, so comparing with the last entry is enough to fold a
            // pair into one tick.
            if (ticks.empty() || ticks.back() != s.tick) ticks.push_back(s.tick);
        }
        EXPECT_EQ(ticks, c.ticks);
        // Must stop the test on a mismatch, because the pair check below indexes shots[0] and
        // shots[1].
        ASSERT_EQ(shots.size(), c.ticks.size() * c.perTick);
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].p->dis, i < c.perTick ? 1 : 0) << "only the first aims at a record";
        }
        if (c.perTick == 2) {
            EXPECT_EQ(shots[0].p->vx, -shots[1].p->vx) << "the pair mirrors its run";
            EXPECT_EQ(shots[0].p->vy, shots[1].p->vy);
        }
        EXPECT_EQ(fighter->dx, 0) << "the shiver is over";
        // Each case sets the flag itself, so this matters after the last one: the flag is static
        // and outlives the fixture.
        MotherCanvas::lowGraphic = false;
    }
}

TEST_F(ChefKickTest, BarrageShotsAimAtTheChefsHalfHeightOverTheTarget) {
    // Far enough for a run of several steps.
    crab->x = 200;
    for (const int id : {49, 12}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        const auto shots = shotsOf(*e);
        ASSERT_FALSE(shots.empty());
        // kept is filled in the same order as the returned shots, so its front is the first shot
        // fired.
        const Point& s = *kept.front();
        // From the effect's point (76, 60) toward (200, 90 - 60 / 2): a level run. Toward the
        // crab's own middle (200, 75) it would sink 2 px a step.
        EXPECT_EQ(s.vy, 0);
        // A shot that never moved would also have a vy of 0, so the run toward the crab is checked
        // as well.
        EXPECT_GT(s.vx, 0);
    }
}

TEST_F(ChefKickTest, TheTeleportAndSeaKicksEndOnTheirFrameWithTheChefShown) {
    struct Case {
        int id;
        int end;
        int kickSound;
        bool hides;
    };
    const Case cases[] = {{124, 16, 2, false}, {186, 16, 2, false}, {218, 16, 2, false}, {158, 50, 2, true},
                          {177, 50, 2, true},  {125, 24, 14, true}, {187, 24, 14, true}, {162, 44, 14, true},
                          {136, 15, 2, true},  {137, 20, 2, true},  {138, 20, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // These effects move the chef about, so each case puts her back at her starting place.
        fighter->x = 60;
        fighter->y = 90;
        const auto trace = run(effect(c.id));
        EXPECT_EQ(ticksOf(trace, "hidden").empty(), !c.hides);
        EXPECT_FALSE(ticksOf(trace, "sound " + std::to_string(c.kickSound)).empty());
        EXPECT_EQ(lastTick, c.end);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(ChefKickTest, AChefWhoDiesWhileHiddenIsShownAgain) {
    for (const int id : {158, 162, 137}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (!e->isStop && !fighter->isTanHinh && e->f < 30) e->update();
        // The loop above also ends on a stop or at frame 30, so this makes sure she really is
        // hidden before she dies.
        ASSERT_TRUE(fighter->isTanHinh);
        fighter->Action = MainObject::AC_DIE;
        // A single update has to notice the death, stop the effect and show her.
        e->update();
        EXPECT_TRUE(e->isStop);
        EXPECT_FALSE(fighter->isTanHinh);
        // Without this the next effect would start with a dead chef.
        fighter->Action = MainObject::AC_STAND;
    }
}

TEST_F(ChefKickTest, TheTeleportFlashesAtItsTicks) {
    effectPicture(183, 20, 54);
    struct Case {
        int id;
        std::vector<int> ticks;
    };
    const Case cases[] = {{124, {0, 1, 2, 3, 4, 5}}, {158, {20, 21, 22, 23, 24, 25}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> flashes;
        while (!e->isStop && e->f < 400) {
            e->update();
            // The counter no longer holds the tick once the effect has stopped, so that last
            // update is not painted or recorded.
            if (e->isStop) break;
            g.clear();
            e->paint(g);
            // Any draw at all counts as a flash, so the expected list also demands that nothing is
            // drawn on the other ticks.
            if (!g.calls.empty()) flashes.push_back(e->f);
        }
        EXPECT_EQ(flashes, c.ticks);
    }
}

}  // namespace
