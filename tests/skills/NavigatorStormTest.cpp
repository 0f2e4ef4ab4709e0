/*
 * Checks the navigator's skills that send bolts or a wave at one or more targets or gather a cloud
 * over one, and the draw calls of a side animation. `withTargets` fills an effect's records by
 * hand, `launches` plays it and reports when new flying points appear, and the rig's `run` gives
 * impacts and sounds per tick. Both play an effect through, so a test that wants launches and
 * landings makes a fresh effect for each. A bolt already moves on the tick it leaves, which ties
 * launch and landing ticks together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassSkillRig.h"

namespace {

using skilltest::Tick;

// The navigator (the rig's attacker) with the crab and two gulls as its targets.
class NavigatorStormTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        // This override replaces the rig's set-up, so the rig's has to be called here, before the
        // gulls are placed.
        ClassSkillRig::SetUp();
        gull = placed(41, MainObject::CAT_MONSTER, 130, 90);
        // The height decides where hits land: the middle is `y` less half of `hOne`, so the gull
        // at 90 is hit at 80.
        gull->hOne = 20;
        tern = placed(42, MainObject::CAT_MONSTER, 90, 160);
        tern->hOne = 24;
    }
    // Replaces the effect's targets with one record per object, in the order given, which is also
    // the order of the shots. A record is built from ID and type only, not from the object itself.
    std::shared_ptr<Effect_Skill> withTargets(int id, const std::vector<std::shared_ptr<MainObject>>& targets) {
        auto e = effect(id);
        e->vecObjBeFire.removeAllElements();
        for (const auto& t : targets)
            e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject));
        return e;
    }
    // The ticks at which a new bolt or wave came into the effect's list.
    static std::vector<int> launches(Effect_Skill& e, int limit = 400) {
        std::vector<int> out;
        // Held, so that no new point takes a dropped one's address.
        std::set<std::shared_ptr<Point>> seen;
        // Set-up is done here, so callers pass an effect on which it has not been called yet.
        EXPECT_TRUE(e.CreateEffectSkill());
        for (int n = 0; n < limit && !e.isStop; ++n) {
            e.update();
            for (const auto& b : e.VecEff) {
                // `insert` reports true only when a point is first met, so a bolt in flight for
                // several ticks is listed once. Two bolts on one tick list that tick twice.
                if (b && seen.insert(b).second) out.push_back(e.f);
            }
        }
        return out;
    }
    std::shared_ptr<MainObject> gull, tern;
};

TEST_F(NavigatorStormTest, TheLowerLevelsShootOneBoltPerRecordAtTheirTicks) {
    struct Case {
        int id;
        bool lowGraphics;
        std::vector<int> shots;
        std::string landing;
    };
    const Case cases[] = {
        {31, false, {6, 9, 12}, "38/0"},
        {55, false, {6, 9, 12}, "41/0"},
        {56, false, {12, 15, 18}, "39/0"},
        {191, false, {12, 15, 18}, "39/1"},
        // The ticks left over shoot stray bolts, unless low graphics is on.
        {223, false, {12, 15, 18, 21, 24}, "39/2"},
        {223, true, {12, 15, 18}, "39/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.lowGraphics ? " low" : ""));
        MotherCanvas::lowGraphic = c.lowGraphics;
        // Three records use three shots, three ticks apart. For 223 the ticks 21 and 24 then have
        // no record left.
        auto e = withTargets(c.id, {crab, gull, tern});
        EXPECT_EQ(launches(*e), c.shots);
        // The first effect is used up by `launches`, so the landings are read from a second one
        // with the same targets.
        const auto trace = run(withTargets(c.id, {crab, gull, tern}));
        EXPECT_EQ(ticksOf(trace, c.landing).size(), c.shots.size()) << "every bolt lands";
        EXPECT_EQ(ticksOf(trace, "93/1").size(), c.shots.size());
        if (c.id == 223 && !c.lowGraphics) {
            // A stray bolt may fly on past fRemove.
            EXPECT_GE(lastTick, 27);
        } else {
            EXPECT_EQ(lastTick, c.id == 31 || c.id == 55 ? 21 : 27) << "past fRemove once every bolt is in";
        }
    }
}

TEST_F(NavigatorStormTest, ABoltLandsWithItsSoundsAndAimsTheBlastAboveTheHead) {
    // It leaves on tick 12 and takes its two steps on 12 and 13. The crab is 30 px high with its
    // feet at 90, so the aim is 90 - 30 - 20 = 40.
    const auto trace = run(withTargets(56, {crab}));
    // From (80, 60) to 20 px over the crab's head at (100, 40): two steps.
    EXPECT_EQ(trace.at(13), (Tick{"39/0@100,40", "93/1@100,40", "sound 17", "sound 19"}));
    // This skill aims at the body instead. The bolt leaves on tick 6, and the impact is posted at
    // 74, one px short of the aim.
    const auto low = run(withTargets(31, {crab}));
    // To the crab's middle (100, 75).
    EXPECT_EQ(low.at(7), (Tick{"38/0@100,74", "93/1@100,74", "sound 19"}));
}

TEST_F(NavigatorStormTest, RecordsWhoseObjectIsGoneUseUpTheirTick) {
    auto e = withTargets(31, {crab, gull, tern});
    // Removed after its record was made. Tick 9 is the gull's turn and stays empty; the tern does
    // not move up and keeps tick 12.
    gull->isRemove = true;
    EXPECT_EQ(launches(*e), (std::vector<int>{6, 12}));
}

TEST_F(NavigatorStormTest, TheAnimationStaysWhereSheStoodAndTurnsWithHer) {
    auto e = withTargets(31, {crab});
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(e->x, 80);
    fighter->x = 20;
    e->update();
    EXPECT_EQ(e->x, 80) << "the caster moved, the animation did not";
    fighter->Dir = MainObject::DIR_LEFT;
    e->update();
    // 40 is 60 - 20, counted from where she stood at set-up; following the moved fighter would
    // give 20 - 20 = 0.
    EXPECT_EQ(e->x, 40);
}

TEST_F(NavigatorStormTest, TheRingLevelsShootTheirRingAndBurstOnEveryTarget) {
    struct Case {
        int id;
        size_t bolts;
        size_t bigLandings;
    };
    // One bolt goes upward and the rest form the ring: 10 + 1 for 313 and 20 + 1 for 513, where
    // ten land as type 185 instead of 39.
    for (const Case& c : {Case{313, 11, 0}, Case{513, 21, 10}}) {
        SCOPED_TRACE(c.id);
        auto e = withTargets(c.id, {crab, gull});
        const auto shots = launches(*e);
        EXPECT_EQ(shots.size(), c.bolts);
        EXPECT_EQ(shots.front(), 10);
        EXPECT_EQ(shots.back(), 19);

        std::vector<std::string> ends;
        std::vector<std::string> owners;
        size_t ring = 0, upward = 0, big = 0;
        e = withTargets(c.id, {crab, gull});
        ASSERT_TRUE(e->CreateEffectSkill());
        while (!e->isStop && e->f < 400) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
            for (const auto& end : posted()) {
                if (end->typeEffect == 39 || end->typeEffect == 185) {
                    // Sub-type 2 is counted for the ring and 3 for the upward bolt, so together
                    // they must add up to the bolts launched.
                    ring += end->typeSub == 2 ? 1 : 0;
                    upward += end->typeSub == 3 ? 1 : 0;
                    big += end->typeEffect == 185 ? 1 : 0;
                }
                // A bolt could land on the closing tick too, so landings are kept out of the list
                // of bursts.
                const bool landing = end->typeEffect == 39 || end->typeEffect == 185 || end->typeEffect == 93;
                if (e->isStop && !landing) {
                    ends.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub) + "@" +
                                   std::to_string(end->x) + "," + std::to_string(end->y));
                    // `lock` gives null when there is no living owner; the dash noted then cannot
                    // match an ID.
                    const auto o = end->objEff.lock();
                    owners.push_back(o ? std::to_string(o->ID) : "-");
                }
            }
        }
        EXPECT_EQ(ring, c.bolts - 1);
        EXPECT_EQ(upward, 1u);
        EXPECT_EQ(big, c.bigLandings);
        EXPECT_EQ(ends, (std::vector<std::string>{"42/0@100,75", "41/0@100,75", "8/0@100,75", "108/8@100,75",
                                                  "42/0@130,80", "41/0@130,80", "8/0@130,80", "108/8@130,80"}));
        EXPECT_EQ(owners, (std::vector<std::string>{"40", "40", "40", "40", "41", "41", "41", "41"}))
            << "each burst belongs to its target";
    }
}

TEST_F(NavigatorStormTest, TheSeaWaveHitsTheMainTargetOnlyWhenItIsThere) {
    struct Case {
        int id;
        int waveTick;
        Tick end;
    };
    const Case cases[] = {
        {11, 10, {"8/0@160,75", "93/1@160,75", "sound 19"}},
        {139, 14, {"41/0@160,75", "8/0@160,75", "sound 19"}},
    };
    // Far enough for a wave of several steps.
    crab->x = 160;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        EXPECT_EQ(launches(*e), (std::vector<int>{c.waveTick}));
        const auto trace = run(effect(c.id));
        // The wave's arrival ends the effect, so its impacts are looked up on the last tick.
        EXPECT_EQ(trace.at(lastTick), c.end);

        // Gone when the wave should leave: no wave, no impacts, still ends at fRemove.
        auto gone = effect(c.id);
        ASSERT_TRUE(gone->CreateEffectSkill());
        crab->isRemove = true;
        std::vector<int> seen;
        while (!gone->isStop && gone->f < 400) {
            GameScreen::vecEffTam.removeAllElements();
            gone->update();
            if (gone->VecEff.size() > 0) seen.push_back(gone->f);
            EXPECT_TRUE(posted().empty());
        }
        EXPECT_TRUE(seen.empty());
        // -1 shows that the effect ended itself; running into the loop's guard would leave 400
        // here.
        EXPECT_EQ(gone->f, -1);
        // The crab is shared by the cases, and the next one needs it present.
        crab->isRemove = false;
    }
}

TEST_F(NavigatorStormTest, TheWeaponIsPutAwayDuringTheSwingAndComesBackAtSeventeen) {
    for (const int id : {139, 140}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> away;
        while (!e->isStop && e->f < 400) {
            e->update();
            // This also looks after the final update, where `f` is no longer a tick, so a weapon
            // still away at the end would add a stray entry and fail the comparison.
            if (!fighter->isPaintWeapon) away.push_back(e->f);
        }
        EXPECT_EQ(away, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
        EXPECT_TRUE(fighter->isPaintWeapon);
    }
}

TEST_F(NavigatorStormTest, TheRainCloudGathersChangesAndHitsAtItsEnd) {
    // The cloud's picture is 120 px high, read below as three frames of 40.
    effectPicture(25, 80, 120);
    effectPicture(24, 15, 60);
    effectPicture(81, 24, 48);
    effectPicture(298, 24 * 5, 24 * 6);
    effectPicture(27, 24, 72);
    auto e = effect(140);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> cloud;
    std::vector<int> rising;
    while (!e->isStop && e->f < 400) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        if (e->isStop) break;
        for (const auto& b : e->VecEff) {
            // A point whose own `f` is still 0 after the update is counted as new on that tick.
            if (b && b->f == 0) rising.push_back(e->f);
        }
        g.clear();
        e->paint(g);
        int frame = -1;
        for (const auto& call : g.calls) {
            if (call.image == "e25") {
                EXPECT_EQ(call.x, 100);
                EXPECT_EQ(call.y, 30);
                frame = call.sy / 40;
            }
        }
        // Tick and frame are packed into one number: 241 is frame 1 on tick 24. A tick without a
        // cloud adds nothing, so the list also proves when the cloud appears and goes.
        if (frame >= 0) cloud.push_back(e->f * 10 + frame);
    }
    EXPECT_EQ(rising, (std::vector<int>{10, 16}));
    std::vector<int> expected;
    // Frame 0 shows on ticks 20 to 23, 1 on 24 to 27, 2 on 28 to 35, and 0 again on 36 to 38.
    for (int f = 20; f <= 38; ++f) expected.push_back(f * 10 + (f >= 24 && f <= 27 ? 1 : f >= 28 && f <= 35 ? 2 : 0));
    EXPECT_EQ(cloud, expected);
}

TEST_F(NavigatorStormTest, TheCloudsLastBurstNeedsItsTarget) {
    const auto trace = run(effect(140));
    EXPECT_EQ(trace.at(lastTick), (Tick{"41/0@100,75", "8/0@100,75", "108/8@100,75", "sound 17"}));
    const auto drops = ticksOf(trace, "90/1");
    // Has to stop the test when empty, since `front` and `back` of an empty vector are undefined.
    ASSERT_FALSE(drops.empty());
    // No drop falls before tick 24, when the cloud first changes its frame.
    EXPECT_GE(drops.front(), 24);
    EXPECT_LE(drops.back(), 34);
}

}  // namespace

namespace {

using DrawCall = testsupport::DrawCall;

class NavigatorStormDrawTest : public skilltest::ClassSkillRig {};

TEST_F(NavigatorStormDrawTest, TheSideAnimationDrawsTheWeaponsColumnAndAStrangeWeaponAsTheFirst) {
    // 130 by 52 px makes five columns of 26, one for each weapon from 0 to 4, and two rows of
    // frames.
    effectPicture(299, 26 * 5, 26 * 2);
    effectPicture(27, 24, 72);
    struct Case {
        int weapon;
        int column;
    };
    // The weapon variant comes from the server: one outside the sheet draws the first column.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{9, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.weapon);
        fighter->indexEff_1 = static_cast<int8_t>(c.weapon);
        auto e = effect(55);
        ASSERT_TRUE(e->CreateEffectSkill());
        // The first update is tick 0, so two of them reach tick 1, whose frame is the second row
        // at `sy` 26.
        e->update();
        e->update();
        g.clear();
        e->paint(g);
        ASSERT_GE(g.calls.size(), 2u);
        // Frame 1 of the column, at the caster's side (80, 60), mirrored to face right.
        EXPECT_EQ(g.calls[0], (DrawCall{"e299", 26 * c.column, 26, 26, 26, 80, 60, 2, 3}));
        EXPECT_EQ(g.calls[1].image, "e27");
    }
}

}  // namespace
