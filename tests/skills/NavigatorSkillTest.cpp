/*
 * Plays the navigator's single-target skills tick by tick against the rig's crab and checks
 * impacts, knocks, sounds, drawing and the end of the effect. Tests take a whole run from `play`,
 * or step an effect by hand when something must change or be looked at on the way. Either way
 * `CreateEffectSkill` comes first, then one `update` per tick until `isStop`. Impacts gather in
 * the shared `GameScreen::vecEffTam`, so a loop that wants one tick's impacts empties it before
 * the update. Expected places follow from the crab's feet at (100, 90), its middle at (100, 75)
 * and the fighter's x of 60.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/MotherCanvas.h"

namespace {

// The navigator's skills on the rig's crab: what each tick posted, and the crab's knock.
class NavigatorSkillTest : public skilltest::ClassSkillRig {
protected:
    // A tick with nothing to report has no entry, so `at` on it throws and fails the test, while
    // comparing a whole map also proves the other ticks quiet.
    struct Trace {
        // "K/S" of every impact of a tick, in order.
        std::map<int, std::vector<std::string>> kinds;
        // The crab's lift after a tick: 12, 16 or 20 for knock levels 0, 1 and 2.
        std::map<int, int> knocks;
        // Which of the sounds 17, 18 and 19 were heard in a tick, in rising order whatever order
        // they started in.
        std::map<int, std::vector<int>> sounds;
        // The tick of the last update, or -1 if none ran.
        int last = -1;
    };
    // Steps the effect to its end or for `limit` updates, whichever comes first. The crab is
    // shared with the test, which can place it before the call and read where it ended up
    // afterwards.
    Trace play(int id, int limit = 400) {
        Trace out;
        auto e = effect(id);
        EXPECT_TRUE(e->CreateEffectSkill());
        for (int n = 0; n < limit && !e->isStop; ++n) {
            // Impacts, sounds and the crab's lift could outlast a tick, so they are reset before
            // the update; otherwise a hit on tick 5 might be reported for tick 6 as well.
            GameScreen::vecEffTam.removeAllElements();
            mSound::stopSoundAll();
            crab->dy = 0;
            crab->Action = MainObject::AC_STAND;
            e->update();
            // Ending puts `f` back to -1, so the final tick is taken from the loop counter, which
            // runs level with `f` because the first update is tick 0.
            const int tick = e->isStop ? n : e->f;
            for (const auto& end : posted()) {
                out.kinds[tick].push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub));
            }
            if (crab->dy != 0) out.knocks[tick] = crab->dy;
            for (const int s : {17, 18, 19}) {
                if (heard(s)) out.sounds[tick].push_back(s);
            }
            out.last = tick;
        }
        return out;
    }
    // A tick is listed once even if it posted the kind several times, as the search stops at the
    // first match.
    static std::vector<int> ticksWith(const Trace& t, const std::string& kind) {
        std::vector<int> out;
        for (const auto& [tick, kinds] : t.kinds) {
            for (const auto& k : kinds) {
                if (k == kind) {
                    out.push_back(tick);
                    break;
                }
            }
        }
        return out;
    }
};

TEST_F(NavigatorSkillTest, TheFirstTwoLevelsLandThreeHitsWithTheirKnock) {
    struct Case {
        int id;
        std::string kind;
        int knock;
    };
    for (const Case& c : {Case{16, "3/0", 12}, Case{51, "1/0", 16}}) {
        SCOPED_TRACE(c.id);
        const auto t = play(c.id);
        EXPECT_EQ(ticksWith(t, c.kind), (std::vector<int>{5, 10, 15}));
        EXPECT_EQ(ticksWith(t, "93/1"), (std::vector<int>{5, 10, 15}));
        EXPECT_EQ(t.knocks, (std::map<int, int>{{5, c.knock}, {10, c.knock}, {15, c.knock}}));
        EXPECT_EQ(t.last, 16);
    }
}

TEST_F(NavigatorSkillTest, TheFirstLevelLandsNothingOnAGoneTargetButPlaysToItsEnd) {
    auto e = effect(16);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Removed only after set-up, so it is the updates that have to cope with a missing target.
    crab->isRemove = true;
    int posts = 0;
    while (!e->isStop) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        posts += static_cast<int>(posted().size());
    }
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(e->f, -1) << "ended by its own step";
}

TEST_F(NavigatorSkillTest, TheMiddleLevelsHitOnTheFifthsAndThirds) {
    struct Case {
        int id;
        std::vector<std::string> at15;
        std::vector<int> sprays;
    };
    const Case cases[] = {
        {52, {"38/1"}, {10}},
        {189, {"38/1", "38/2"}, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto t = play(c.id);
        // For 189 both rhythms meet on tick 15, a multiple of five and of three, and comparing the
        // list checks their order too.
        EXPECT_EQ(t.kinds.at(15), c.at15) << "the five-tick hit, then the three-tick one";
        EXPECT_EQ(ticksWith(t, "108/3"), c.sprays);
        EXPECT_EQ(t.knocks.at(5), 16);
        EXPECT_EQ(t.sounds.at(5), (std::vector<int>{17}));
        EXPECT_EQ(t.last, 16);
    }
}

TEST_F(NavigatorSkillTest, TheSixthLevelsGroundFlareIsTheTargetsOnce) {
    auto e = effect(311);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> flares;
    while (!e->isStop) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        for (const auto& end : posted()) {
            // Other impacts of the run are passed over. The flare's y of 90 is at the crab's feet,
            // 15 px below its middle.
            if (end->typeEffect != 174) continue;
            flares.push_back(e->f);
            EXPECT_EQ(end->objEff.lock(), crab);
            EXPECT_EQ(end->x, 100);
            EXPECT_EQ(end->y, 90);
        }
    }
    EXPECT_EQ(flares, (std::vector<int>{5}));
}

TEST_F(NavigatorSkillTest, TheSeventhLevelPushesTheTargetAwayFourTimes) {
    const auto t = play(511);
    // The crab ends 72 px further on, at 172, from four pushes of 18 px, though the knocks checked
    // below fall on five ticks.
    EXPECT_EQ(crab->x, 100 + 4 * 18);
    EXPECT_EQ(t.kinds.at(1), (std::vector<std::string>{"38/3"}));
    EXPECT_EQ(t.kinds.at(4), (std::vector<std::string>{"138/0"}));
    for (const int f : {6, 10, 14, 18, 20}) EXPECT_EQ(t.knocks.at(f), 20) << f;
    EXPECT_EQ(t.last, 25);
}

TEST_F(NavigatorSkillTest, AnAttackerThatTurnedSetsTheFacingOfTheHigherLevelsOnly) {
    struct Case {
        int id;
        int dir;
        int x;
    };
    for (const Case c : {Case{16, MainObject::DIR_RIGHT, 80}, Case{51, MainObject::DIR_RIGHT, 80},
                         Case{52, MainObject::DIR_LEFT, 40}, Case{511, MainObject::DIR_LEFT, 40}}) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        // Changed after the effect is made but before it is set up, and checked before any update,
        // so the facing must be settled during set-up. The animation stands 20 px ahead of x 60:
        // at 80 facing right, at 40 facing left.
        fighter->type_left_right = 0;
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->Dir, c.dir);
        EXPECT_EQ(e->x, c.x) << "the animation stands ahead of the facing";
        e->removeEff();
    }
}

TEST_F(NavigatorSkillTest, LowGraphicsMakesNoNewSparks) {
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low);
        // A static switch, so each pass sets it itself, and does so before set-up, which already
        // makes two sparks.
        MotherCanvas::lowGraphic = low;
        auto e = effect(221);
        ASSERT_TRUE(e->CreateEffectSkill());
        ASSERT_EQ(e->VecEff.size(), 2) << "two sparks on the body from the start";
        // With normal graphics each update adds a spark to the two from set-up, giving 3, 4 and 5.
        // The fourth update drops those two and the spark of the first update and adds one, 5 - 3
        // + 1 = 3, and the count then holds. Low graphics adds none, so the first two simply run
        // out.
        std::vector<int> counts;
        for (int i = 0; i < 6; ++i) {
            e->update();
            counts.push_back(e->VecEff.size());
        }
        // Each spark lives for ages 1 to 3.
        EXPECT_EQ(counts, low ? (std::vector<int>{2, 2, 2, 0, 0, 0}) : (std::vector<int>{3, 4, 5, 3, 3, 3}));
        e->removeEff();
    }
}

TEST_F(NavigatorSkillTest, ASingleBoltArrivesAfterItsStepsAndEndsTheEffect) {
    struct Case {
        int id;
        int crabX;
        int arrives;
        std::vector<std::string> kinds;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        // From (60, 65) to the aim (100, 75): 41 px, three steps from tick 2.
        {9, 100, 4, {"3/0", "6/0", "93/1"}, {19}},
        {53, 100, 4, {"38/1", "6/1", "93/1"}, {19}},
        {163, 100, 4, {"42/0", "6/1", "93/1"}, {17, 19}},
        // Closer than one step: still one step.
        {9, 65, 2, {"3/0", "6/0", "93/1"}, {19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Set before `play`, because the aim is taken during set-up. The step counts fit a step of
        // 12 px, rounded down: 41 px gives 3, flown on ticks 2, 3 and 4. With the crab at 65 the
        // distance is 11 px, which would give 0 and is raised to 1, so the bolt arrives on tick 2.
        crab->x = c.crabX;
        const auto t = play(c.id);
        EXPECT_EQ(t.last, c.arrives);
        // A single entry means that nothing is posted before the bolt arrives.
        EXPECT_EQ(t.kinds.size(), 1u);
        EXPECT_EQ(t.kinds.at(c.arrives), c.kinds);
        EXPECT_EQ(t.sounds.at(c.arrives), c.sounds);
        EXPECT_EQ(t.knocks.at(c.arrives), 16);
    }
}

TEST_F(NavigatorSkillTest, TheDoubleBoltArrivesOneStepLaterAndEndsAfterBoth) {
    struct Case {
        int id;
        std::vector<std::string> first, finisher;
    };
    const Case cases[] = {
        {63, {"42/0", "6/1", "108/8"}, {"54/2", "42/0", "6/1", "108/8"}},
        {190, {"42/0", "6/2", "108/8"}, {"108/3", "54/8", "42/0", "6/2", "108/8"}},
        {222, {"139/0", "42/0", "6/3", "108/8"}, {"108/3", "54/8", "42/0", "6/3", "108/8"}},
        {312, {"139/1", "42/0", "6/3", "108/8"}, {"108/3", "54/8", "42/0", "6/3", "108/8"}},
        {512, {"184/0", "42/0", "6/3", "108/8"}, {"108/3", "54/8", "42/0", "6/3", "108/8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto t = play(c.id);
        // Bolts of 3 planned steps set off on ticks 12 and 22 and arrive on their fourth.
        EXPECT_EQ(t.kinds.at(15), c.first);
        // The second bolt lands on 22 + 3 = 25 with a list of its own, which holds a 54 impact
        // that the first bolt's list lacks, and the effect ends on that same tick.
        EXPECT_EQ(t.kinds.at(25), c.finisher);
        EXPECT_EQ(t.last, 25);
        EXPECT_EQ(t.knocks.at(15), 16);
    }
}

TEST_F(NavigatorSkillTest, TheBoltsLandAtTheAimTakenAtSetUpAndOnlyTheFeetImpactsFollow) {
    struct Case {
        int id;
        std::string follows;
    };
    for (const Case& c : {Case{312, "139/1@130,90"}, Case{512, "184/0@130,90"}}) {
        SCOPED_TRACE(c.id);
        // The case before left the crab at 130, so it goes back before the new aim is taken.
        crab->x = 100;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        // Moved after set-up: a bolt that looked up its target again would land at x 130.
        crab->x = 130;
        std::vector<std::string> at15;
        // Leaves after the update of tick 15, when the list holds the impacts of that tick alone.
        while (!e->isStop && e->f < 15) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
        }
        for (const auto& end : posted()) {
            at15.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub) + "@" +
                           std::to_string(end->x) + "," + std::to_string(end->y));
        }
        ASSERT_EQ(at15.size(), 4u);
        EXPECT_EQ(at15[0], c.follows);
        EXPECT_EQ(at15[1], "42/0@100,75") << "the moved target is missed";
        e->removeEff();
    }
}

TEST_F(NavigatorSkillTest, LowGraphicsDropsTheTrailAndTheFirstBoltsExtra) {
    MotherCanvas::lowGraphic = true;
    auto e = effect(312);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<std::string> kinds;
    while (!e->isStop) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        // Checked after each update, since dots that came and went would not show at the end.
        EXPECT_EQ(e->VecSubEff.size(), 0);
        for (const auto& end : posted())
            kinds.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub));
    }
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "139/1"), 0);
    // Matched by prefix, so a 54 impact counts whatever its second number is.
    const auto finisher =
        std::count_if(kinds.begin(), kinds.end(), [](const std::string& k) { return k.rfind("54/", 0) == 0; });
    EXPECT_EQ(finisher, 1) << "the finisher's impacts stay";
}

TEST_F(NavigatorSkillTest, TrailDotsAgeOutOnTheRowsOfTheirSheet) {
    auto e = effect(222);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<int> dots;
    // Leaves after the update that reaches tick 20, so `dots` has 21 entries and its index is the
    // tick. The effect has to outlive tick 20 for this; 222 ends on 25.
    while (e->f < 20) {
        e->update();
        dots.push_back(e->VecSubEff.size());
    }
    // One dot a tick while the first bolt flies (ticks 12 to 15), each gone at age 6.
    EXPECT_EQ(std::vector<int>(dots.begin() + 12, dots.begin() + 21), (std::vector<int>{1, 2, 3, 4, 4, 4, 3, 2, 1}));
    e->removeEff();
}

TEST_F(NavigatorSkillTest, AFarAimKeepsTheEffectUntilBothBoltsArriveWithinTheCap) {
    struct Case {
        int crabX;
        int last;
    };
    // 400 px: 33 steps, the second bolt lands on tick 22 + 33. 5000 px would take 400 ticks:
    // the lifetime cap ends it 200 ticks past its lifetime.
    for (const Case c : {Case{460, 55}, Case{5060, 24 + 200}}) {
        SCOPED_TRACE(c.crabX);
        crab->x = c.crabX;
        // The limit lies far past the capped end of 24 + 200 = 224, so `last` comes from the
        // effect ending itself and not from the loop giving up.
        const auto t = play(190, 1000);
        EXPECT_EQ(t.last, c.last);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(NavigatorSkillTest, TheCastFlashShowsBeforeEachBolt) {
    effectPicture(22, 70, 150);
    effectPicture(324, 70, 150);
    struct Case {
        int id;
        const char* flash;
        std::vector<int> ticks;
    };
    const Case cases[] = {
        {9, "e22", {0, 1, 2}}, {63, "e22", {10, 11, 12, 20, 21, 22}}, {512, "e324", {10, 11, 12, 20, 21, 22}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> ticks;
        while (!e->isStop) {
            e->update();
            // `f` is no longer a tick number once the effect has ended, so the last update is not
            // painted.
            if (e->isStop) break;
            g.calls.clear();
            e->paint(g);
            for (const auto& call : g.calls) {
                if (call.image != c.flash) continue;
                ticks.push_back(e->f);
                // The picture is 150 px high, three frames of 50. The flash starts again on ticks
                // 10 and 20, so tick 21 gives 21 % 10 = 1 and a `sy` of 50.
                EXPECT_EQ(call.sy, e->f % 10 * 50) << "frames 0, 1 and 2 of the flash";
            }
        }
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST_F(NavigatorSkillTest, SparksAreDrawnFromTheirColumnByAge) {
    effectPicture(273, 120, 96);
    auto e = effect(52);
    ASSERT_TRUE(e->CreateEffectSkill());
    e->update();
    g.calls.clear();
    e->paint(g);
    std::vector<int> rows;
    for (const auto& call : g.calls) {
        // The sheet of 120 by 96 px has five columns and four rows of 24 px cells. `sx` 72 picks
        // column 3 and `sy / 24` is the row, so frames count down the columns: row 1 of column 3
        // is 3 * 4 + 1 = 13.
        if (call.image == "e273" && call.sx == 3 * 24) rows.push_back(call.sy / 24);
    }
    // The animation frame in column 3, then three sparks of age 1: frames 13.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::vector<int>(rows.begin() + 1, rows.end()), (std::vector<int>{1, 1, 1}));
    e->removeEff();
}

}  // namespace
