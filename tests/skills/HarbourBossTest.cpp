/*
 * Plays boss skills by id on a small staged map and checks what they do and on which tick. A test
 * either hands an effect that is not yet set up to play(), which steps it to its end and files
 * impacts, sounds and knocks by tick for ticksWith and count to search, or sets the effect up
 * itself to look inside it, paint it or interrupt it. Impacts are queued in the global
 * GameScreen::vecEffTam, so that list has to be emptied before a step whose impacts are to be told
 * apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "engine/FrameImage.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "support/ServerSheets.h"

namespace {

// A boss (the crab of the rig plays the first target) with up to three more crew to hit; each
// tick records the impacts posted, sounds heard and which targets took a knock (and how hard).
class HarbourBossTest : public skilltest::ClassSkillRig {
protected:
    // Ticks on which nothing happened have no entry in the map, and endTick stays -1 when the step
    // limit comes before the effect's end.
    struct Run {
        std::map<int, std::vector<std::string>> ticks;
        std::vector<std::shared_ptr<Effect_End>> impacts;
        int endTick = -1;
    };

    // With y at 90 and a height of 30 the middle lies at 90 - 30 / 2 = 75, the y that the impact
    // checks expect.
    std::shared_ptr<MainObject> extra(int id, int x) {
        auto o = placed(id, MainObject::CAT_MONSTER, x, 90);
        o->hOne = 30;
        o->Hp = 100;
        return o;
    }
    // The rig's use, aimed at the middle of its first target.
    std::shared_ptr<Effect_Skill> effectOn(int id, const std::vector<std::shared_ptr<MainObject>>& targets) {
        // The list must not be empty, since its first entry gives the aim. The aim is fixed here,
        // so a target has to be moved before this call.
        auto e = ClassSkillRig::effectOn(id, targets);
        e->toX = targets.front()->x;
        e->toY = targets.front()->y - targets.front()->hOne / 2;
        return e;
    }
    // Plays the effect to its end: "K/S" impacts, "sound n", "hit ID/level" per tick.
    Run play(const std::shared_ptr<Effect_Skill>& e, const std::vector<std::shared_ptr<MainObject>>& targets,
             int limit = 300) {
        // The set-up happens in here, so facing and extra records must be in place before the
        // call. The check is an EXPECT because gtest's ASSERT macros can't be used in a function
        // that returns a value.
        Run out;
        EXPECT_TRUE(e->CreateEffectSkill());
        for (int n = 0; n < limit && !e->isStop; ++n) {
            // Both are cleared before the step, so whatever is found after it belongs to this
            // tick. The first pass also drops impacts queued by the set-up.
            GameScreen::vecEffTam.removeAllElements();
            mSound::stopSoundAll();
            for (const auto& t : targets) {
                // A knock is read from the pose it leaves. Without this reset one knock would be
                // counted again on the ticks after it.
                t->dy = 0;
                t->Action = MainObject::AC_STAND;
            }
            e->update();
            // The pass that ends the effect is filed under the loop count, the others under the
            // effect's own frame counter. Both start at 0, so the last hit of skill 88 lands under
            // 8, next to an endTick of 8.
            const int tick = e->isStop ? n : e->f;
            auto& t = out.ticks[tick];
            for (const auto& end : posted()) {
                out.impacts.push_back(end);
                t.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub));
            }
            for (int s = 0; s < 54; ++s) {
                if (heard(s)) t.push_back("sound " + std::to_string(s));
            }
            for (const auto& o : targets) {
                if (o->Action == MainObject::AC_AVA) {
                    // The lift tells the level: 12 is level 0, 16 is level 1, and any other lift
                    // reads as 2.
                    t.push_back("hit " + std::to_string(o->ID) + "/" +
                                std::to_string(o->dy == 12   ? 0
                                               : o->dy == 16 ? 1
                                                             : 2));
                }
            }
            // Looking the tick up with [] has already created its entry, so an uneventful one is
            // taken out again.
            if (t.empty()) out.ticks.erase(tick);
            if (e->isStop) out.endTick = n;
        }
        return out;
    }
    // A tick is listed once however often the event occurs in it, in rising order because the map
    // is sorted.
    static std::vector<int> ticksWith(const Run& r, const std::string& what) {
        std::vector<int> out;
        for (const auto& [tick, events] : r.ticks) {
            if (std::find(events.begin(), events.end(), what) != events.end()) out.push_back(tick);
        }
        return out;
    }
    // Repeats within one tick are added up here, where ticksWith would merge them.
    static int count(const Run& r, const std::string& what) {
        int n = 0;
        for (const auto& [tick, events] : r.ticks)
            n += static_cast<int>(std::count(events.begin(), events.end(), what));
        return n;
    }
};

// The sweep below plays these 28 ids six times over, 168 plays in all.
const int kIds[] = {22,  88,  89,  93,  94,  95,  97,  98,  100, 101, 102, 103, 104, 106,
                    108, 112, 113, 114, 115, 116, 118, 119, 120, 150, 151, 152, 153, 270};

TEST_F(HarbourBossTest, EveryIdSetsUpEndsOnItsOwnAndGivesTheBossBack) {
    // The fixed seed gives the same layouts on each run. Values are cut down with % because the
    // standard distributions may give different results from one library to another.
    std::mt19937 pick(4412);
    auto plash = std::make_shared<Plash>();
    for (int round = 0; round < 6; ++round) {
        for (const int id : kIds) {
            SCOPED_TRACE("id " + std::to_string(id) + " round " + std::to_string(round));
            listFighterAndCrab();
            std::vector<std::shared_ptr<MainObject>> targets = {crab};
            // Zero to three extras, with ids 50 to 52 and x from 40 to 239.
            const int more = static_cast<int>(pick() % 4);
            for (int k = 0; k < more; ++k) targets.push_back(extra(50 + k, 40 + static_cast<int>(pick() % 200)));
            crab->x = 20 + static_cast<int>(pick() % 220);
            fighter->x = 90;
            fighter->y = 90;
            // These are the values a skill may change while it plays; the checks after the loop
            // expect exactly these back.
            fighter->dy = 0;
            fighter->isTanHinh = false;
            fighter->isPaintWeapon = true;
            fighter->plashNow = plash;
            plash->isNextf = Plash::NEXT_NORMAL;
            auto e = effectOn(id, targets);
            e->Dir = pick() % 2 ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
            // Some records name crew that already left the map.
            if (pick() % 3 == 0)
                e->vecObjBeFire.addElement(std::make_shared<Object_Effect_Skill>(77, MainObject::CAT_MONSTER));
            ASSERT_TRUE(e->CreateEffectSkill());
            int n = 0;
            for (; n < 300 && !e->isStop; ++n) {
                GameScreen::vecEffTam.removeAllElements();
                e->update();
                e->paint(g);
            }
            EXPECT_TRUE(e->isStop);
            // The bound has to lie below the loop's 300 steps. With a larger one, a run cut short
            // at 300 would still pass the next check.
            EXPECT_LT(e->fRemove + skillscript::LIFETIME_SLACK, 300);
            EXPECT_LT(n, e->fRemove + skillscript::LIFETIME_SLACK) << "ended by the cap, not by its script";
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_EQ(fighter->dy, 0);
            EXPECT_TRUE(fighter->isPaintWeapon);
            EXPECT_EQ(plash->isNextf, Plash::NEXT_NORMAL);
        }
    }
}

TEST_F(HarbourBossTest, StrikesLandOnTheirFrames) {
    // A row names one event, the ticks it must fall on and the tick of the end. Skill 112 slaps on
    // 0, 3, 6 and 9 and runs on until 15, while 88 and 89 strike on the very tick that ends them.
    struct Case {
        int id;
        std::string what;
        std::vector<int> ticks;
        int endTick;
    };
    const Case cases[] = {
        // Frames count from 0: the first slap lands in the very first frame.
        {112, "hit 40/0", {0, 3, 6, 9}, 15},
        {270, "1/0", {0, 3, 6, 9}, 15},
        {88, "hit 40/1", {8}, 8},
        {89, "10/0", {8}, 8},
        {94, "hit 40/0", {2, 6}, 8},
        {93, "hit 40/0", {20}, 32},
        {98, "9/0", {13}, 15},
        {116, "25/0", {12, 27}, 32},
        {118, "8/0", {6}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto r = play(effectOn(c.id, {crab}), {crab});
        EXPECT_EQ(ticksWith(r, c.what), c.ticks);
        EXPECT_EQ(r.endTick, c.endTick);
    }
}

TEST_F(HarbourBossTest, TheWardensCutsFollowItsFacing) {
    struct Case {
        int id;
        int8_t dir;
        std::vector<std::pair<int, int>> cuts;  // offsets from the boss's middle
    };
    // Skill 88 mirrors its cuts when turned. For skill 89 the third cut is 10 px out to the right
    // but 5 px to the left, so one row can't be worked out from the other.
    const Case cases[] = {
        {88, MainObject::DIR_RIGHT, {{20, -10}, {13, -10}, {5, -10}}},
        {88, MainObject::DIR_LEFT, {{-20, -10}, {-13, -10}, {-5, -10}}},
        {89, MainObject::DIR_RIGHT, {{20, -10}, {15, -7}, {10, -4}}},
        {89, MainObject::DIR_LEFT, {{-20, -10}, {-13, -7}, {-5, -4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " dir " + std::to_string(c.dir));
        auto e = effectOn(c.id, {crab});
        // The facing is chosen before play(), which does the set-up.
        e->Dir = c.dir;
        const auto r = play(e, {crab});
        std::vector<std::pair<int, int>> cuts;
        for (const auto& i : r.impacts) {
            // Impacts of kind 16 are the cuts. They stay in the order they were posted, so the
            // comparison checks that order too.
            if (i->typeEffect == 16) cuts.emplace_back(i->x - fighter->x, i->y - (fighter->y - fighter->hOne / 2));
        }
        EXPECT_EQ(cuts, c.cuts);
    }
}

TEST_F(HarbourBossTest, OneRecordHitsTheAimAndSeveralHitEachMiddle) {
    // This one stands on the map in each case but is only recorded in the cases with two, so an
    // impact at (160, 75) in the first case would betray a struck bystander.
    auto b = extra(51, 160);
    struct Case {
        int id;
        bool two;
        std::vector<std::string> hits;
        std::vector<std::pair<int, int>> impacts;  // END_NAVIGATOR_3 spots
    };
    const Case cases[] = {
        {118, false, {"hit 40/1"}, {{100, 75}}},
        {118, true, {"hit 40/1", "hit 51/1"}, {{100, 75}, {160, 75}}},
        // The third skill knocks everyone back but its rip stays at the aim.
        {120, true, {"hit 40/1", "hit 51/1"}, {{100, 75}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.two ? " two" : " one"));
        std::vector<std::shared_ptr<MainObject>> targets = {crab};
        if (c.two) targets.push_back(b);
        const auto r = play(effectOn(c.id, targets), targets);
        std::vector<std::string> hits;
        for (const auto& [tick, events] : r.ticks) {
            for (const auto& ev : events) {
                // Searching backwards from position 0 can only match at the start, so this is a
                // prefix test.
                if (ev.rfind("hit", 0) == 0) hits.push_back(ev);
            }
        }
        EXPECT_EQ(hits, c.hits);
        std::vector<std::pair<int, int>> spots;
        for (const auto& i : r.impacts) {
            if (i->typeEffect == 8) spots.emplace_back(i->x, i->y);
        }
        EXPECT_EQ(spots, c.impacts);
    }
}

TEST_F(HarbourBossTest, ShieldsGoToEachRecordInTurnThenAtRandomNearTheFirst) {
    std::vector<std::shared_ptr<MainObject>> targets = {crab, extra(51, 150)};
    auto e = effectOn(106, targets);
    // A record of someone who left still takes its turn.
    e->vecObjBeFire.insertElementAt(std::make_shared<Object_Effect_Skill>(77, MainObject::CAT_MONSTER), 1);
    const auto r = play(e, targets);
    // The turn spent on the missing record is heard but posts no shield: six sounds against 2 + 3
    // = 5 impacts.
    EXPECT_EQ(count(r, "sound 19"), 6);
    int aimed = 0, loose = 0;
    for (const auto& i : r.impacts) {
        if (i->typeEffect != 55) continue;
        // A weak pointer that was never set also reads as expired. The targets vector keeps its
        // crew alive, so here expired can only mean a loose throw.
        if (!i->objTo.expired()) {
            ++aimed;
        } else {
            ++loose;
            EXPECT_LE(std::abs(i->x - crab->x), 29 + 12);
            EXPECT_LE(std::abs(i->y - (crab->y - crab->hOne / 2)), 29 + 12);
        }
    }
    EXPECT_EQ(aimed, 2);
    EXPECT_EQ(loose, 3) << "six throws: three records (one gone), then three loose";
}

TEST_F(HarbourBossTest, TheSpittersSprayAimsOnlyOnEveryEighthFrame) {
    std::vector<std::shared_ptr<MainObject>> targets = {crab, extra(51, 150), extra(52, 170), extra(53, 180)};
    auto e = effectOn(115, targets);
    // Stepped by hand because the shots live in the effect's own VecEff, which play() does not
    // record.
    ASSERT_TRUE(e->CreateEffectSkill());
    std::map<int, int> shots;
    while (!e->isStop) {
        e->update();
        int now = 0;
        for (const auto& p : e->VecEff) {
            // Shots fired this frame have taken their first step.
            if (p && p->f == 1) ++now;
        }
        // Frames without a shot get no entry, so the comparison also shows that nothing is fired
        // in between.
        if (now) shots[e->f] = now;
    }
    EXPECT_EQ(shots, (std::map<int, int>{{12, 2}, {16, 1}, {20, 2}, {24, 1}, {28, 2}, {32, 1}, {36, 2}}));
}

TEST_F(HarbourBossTest, TheWaterMonstersDifferOnlyInTheirSecondSplash) {
    for (const int id : {151, 152, 153}) {
        SCOPED_TRACE(id);
        const auto r = play(effectOn(id, {crab}), {crab});
        std::vector<std::string> all;
        // Everything is strung together in tick order, so an extra sound, knock or impact fails
        // the test as well.
        for (const auto& [tick, events] : r.ticks) all.insert(all.end(), events.begin(), events.end());
        // The sub-kind is the id less 151: skill 152 must give 34/1 and then 87/1.
        const std::string sub = std::to_string(id - 151);
        EXPECT_EQ(all, (std::vector<std::string>{"34/" + sub, "87/" + sub}));
    }
}

TEST_F(HarbourBossTest, TheLinnetLeapAddsItsDustBelowTheAim) {
    const auto r = play(effectOn(22, {crab}), {crab});
    EXPECT_EQ(ticksWith(r, "45/0"), (std::vector<int>{13}));
    for (const auto& i : r.impacts) {
        if (i->typeEffect == 45) {
            // Measured from the crab's y and not from the aim at its middle: with y at 90 the dust
            // lies at 110.
            EXPECT_EQ(i->y, crab->y + 20);
        }
    }
    // Skill 98 serves as the contrast and must not post this impact at all.
    const auto plain = play(effectOn(98, {crab}), {crab});
    EXPECT_TRUE(ticksWith(plain, "45/0").empty());
}

TEST_F(HarbourBossTest, AFarShotKeepsItsEffectAliveUntilItLands) {
    crab->x = 290;
    const auto r = play(effectOn(150, {crab}), {crab});
    // Fired at frame 4 from 10 px behind the thrower, about 240 px at 16 px a frame: 15 steps,
    // the first at once.
    EXPECT_EQ(ticksWith(r, "60/1"), (std::vector<int>{18}));
    // The first of the 15 steps falls on frame 4, so the last falls on 4 + 14 = 18, and the effect
    // ends on that same tick.
    EXPECT_EQ(r.endTick, 18);
}

TEST_F(HarbourBossTest, TheSawIsCaughtAndTheBossShownEvenWhenItsTargetLeavesFirst) {
    auto plash = std::make_shared<Plash>();
    fighter->plashNow = plash;
    auto e = effectOn(119, {crab});
    ASSERT_TRUE(e->CreateEffectSkill());
    // Six steps reach frame 5, where the boss is hidden and its plash is held.
    for (int i = 0; i < 6; ++i) e->update();
    EXPECT_TRUE(fighter->isTanHinh);
    EXPECT_EQ(plash->isNextf, Plash::NEXT_STOP);
    // Losing the target now ends the skill ahead of its script, so the boss has to be given back
    // on this early way out too.
    crab->isRemove = true;
    e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_FALSE(fighter->isTanHinh);
    EXPECT_EQ(plash->isNextf, Plash::NEXT_NORMAL);
    crab->isRemove = false;
    const auto full = play(effectOn(119, {crab}), {crab});
    EXPECT_GE(count(full, "8/0"), 1);
    EXPECT_FALSE(fighter->isTanHinh);
}

TEST_F(HarbourBossTest, EverySheetTheDrawnSkillsLoadIsGeneratedInFramesThatFit) {
    for (const int id : {96, 109, 110, 111, 117}) {
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill()) << id;
        for (const auto& sheet : {e->fraImgEff, e->fraImgSubEff, e->fraImgSub2Eff, e->fraImgSub3Eff}) {
            // A skill may leave some of the four slots empty.
            if (!sheet) continue;
            SCOPED_TRACE("effect " + std::to_string(id) + ", picture " + std::to_string(sheet->Id));
            testsupport::expectGeneratedSheet(*sheet, testsupport::SheetFit::WholeFrames);
        }
    }
}

// Which frame of its main sheet a drawn skill shows on each tick, and where: the ironclad's
// gun stays where it was set up while the shell carries the effect away; the rayfin's dive
// shows only around its two hops.
TEST_F(HarbourBossTest, TheGunsAndTheDiveShowTheirFramesOnTheirTicks) {
    // A row holds the id, the main picture with its frame size and count, the frame and x for each
    // tick, and last the ticks that show nothing. With the fighter at 60 the gun stands at 70,
    // then 85 at its muzzle place, 75 in recoil and 65 in the double recoil.
    const skilltest::FramesShown cases[] = {
        // The gun stands 10 px ahead, steps to its muzzle 15 px further at tick 2 and recoils
        // by 10 px on its shot (ticks 10 to 12), twice that from tick 21.
        {109, 134, 30, 42, 6, {{0, {0, 70}}, {3, {1, 85}}, {10, {2, 75}}, {18, {4, 85}}, {21, {1, 65}}}, {22}},
        {110, 134, 30, 42, 6, {{1, {0, 70}}, {2, {1, 85}}, {11, {3, 75}}, {17, {5, 85}}, {21, {1, 65}}}, {22}},
        {117, 144, 37, 55, 4, {{15, {1, 85}}, {20, {3, 85}}, {25, {0, 85}}, {29, {1, 85}}}, {14, 21, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Frames lie one below the other, so the sheet's height is frame height times count, such
        // as 42 * 6 = 252.
        effectPicture(c.picture, c.w, c.h * c.frames);
        effectPicture(135, 20, 60);
        effectPicture(136, 16, 12);
        effectPicture(131, 20, 30);
        for (const int tick : c.ticks()) {
            SCOPED_TRACE("tick " + std::to_string(tick));
            // Each tick is played afresh from the same start, so nothing an earlier play changed
            // can shift the x expected here.
            crab->isRemove = false;
            fighter->x = 60;
            fighter->y = 90;
            fighter->dy = 0;
            auto e = effect(c.id);
            ASSERT_TRUE(e->CreateEffectSkill());
            // This takes tick + 1 steps because the first one reaches frame 0. The check after it
            // also fails if the effect ended too soon.
            for (int i = 0; i <= tick && !e->isStop; ++i) e->update();
            ASSERT_EQ(e->f, tick);
            e->paint(g);
            EXPECT_EQ(framesPainted(*e, c.picture, c.h), c.at(tick));
        }
    }
}

}  // namespace
