/*
 * Builds skill effects by id, steps them one update at a time and compares what each tick leaves
 * behind. A test calls CreateEffectSkill first, then update until isStop, reading the effects
 * posted to GameScreen::vecEffTam, the attacker's place, facing and hidden flag, and the draw
 * calls recorded in g. The loops written out here empty vecEffTam before an update, so that
 * whatever is found there belongs to that tick. The player, the graphics level, the random
 * generator and the fighter are shared state, so tests seed or reset them between cases, and an
 * effect dropped before its end is closed with removeEff.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "Manifest.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "support/ServerSheets.h"
#include "ui/GameCanvas.h"

// The martial-art techniques against the rig's fighter (the own player at (60, 90), facing
// right) and its crab 40 px to the right: what each tick posts, where the attacker goes, and
// what is drawn on the recording context.
namespace {

// Ids 271 to 273 are not in the list. The list drives both the random sweep and the sheet check,
// so an id added here is covered by both.
const int kIds[] = {266, 267, 268, 269, 270, 274, 275, 276, 277, 278, 279, 280};

// The base fixture is set up first and torn down last, so the steps added here run while the rig
// is in place.
class TechniqueTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        listFighterAndCrab();
    }
    void TearDown() override {
        // A static that the drawing tests set; left alone, its value would carry over into the
        // next test.
        CanvasDisplay::gameTickChia4 = 0;
        ClassSkillRig::TearDown();
    }
    // Every event of the trace, in tick order, as "tick:event".
    static std::vector<std::string> flat(const std::map<int, skilltest::Tick>& trace, const std::string& what) {
        // The map iterates by rising tick and a tick's events keep their order, so the result can
        // be compared with a plain ordered list. The event "19/0@100,75" of tick 5 comes out as
        // "5:19/0@100,75".
        std::vector<std::string> out;
        for (const auto& [tick, events] : trace) {
            for (const auto& ev : events) {
                // This is a prefix test: "19/" selects one kind of effect, and an empty string
                // lets every event through, which the needle test uses to pin a whole trace.
                if (ev.rfind(what, 0) == 0) out.push_back(std::to_string(tick) + ":" + ev);
            }
        }
        return out;
    }
    std::vector<testsupport::DrawCall> callsOf(const std::string& image) const { return g.callsOf(image); }
};

TEST_F(TechniqueTest, EveryTechniqueSetsUpEndsAndDrawsUnderRandomTargetsAndGivesTheAttackerBack) {
    // Pictures for every sheet, so that the drawings run their full course.
    const int sheets[][3] = {{428, 40, 20},  {75, 14, 14},  {429, 30, 80}, {430, 36, 96}, {426, 40, 120},
                             {427, 60, 200}, {431, 12, 24}, {176, 90, 25}, {220, 81, 36}};
    // A row is the image id followed by the picture's width and height.
    for (const auto& s : sheets) effectPicture(s[0], s[1], s[2]);
    // With a fixed seed the random targets and counts are the same on each run, so a failing round
    // can be repeated.
    CRes::r.r.seed(44123);
    auto plash = std::make_shared<Plash>();
    // The conditions of a round come from different remainders, so that they mix. Round 5, for
    // example, has no own player (5 % 3 = 2), a record of a departed object (5 % 2 = 1) and a main
    // target that leaves (5 % 4 = 1), while rounds 3 and 7 run in low graphics.
    for (int round = 0; round < 8; ++round) {
        for (const int id : kIds) {
            SCOPED_TRACE("effect " + std::to_string(id) + " round " + std::to_string(round));
            MotherCanvas::lowGraphic = round % 4 == 3;
            // Every third round another player's use: its results are known and shown at the end.
            GameScreenState::player = round % 3 == 2 ? nullptr : fighter;
            scatterAttacker(plash, 200);
            plash->isNextf = Plash::NEXT_NORMAL;
            const int count = 1 + CRes::random(3);
            // With a record of an object that has left the map every other round.
            auto e = use(id, scatteredTargets(count, 300, round % 2 == 1));
            ASSERT_TRUE(e->CreateEffectSkill());
            // Half the time the main target leaves the map halfway through.
            const int n = playDrawn(*e, round % 4 == 1 ? 8 : -1, [](int tick) { CanvasDisplay::gameTickChia4 = tick; });
            // An ended effect must also have let go of its projectiles and particles, and the
            // attacker must be as it was, because the next id uses the same fighter.
            EXPECT_TRUE(e->isStop);
            EXPECT_LT(n, e->fRemove + skillscript::LIFETIME_SLACK) << "ended by the cap, not by its script";
            EXPECT_EQ(e->VecEff.size(), 0);
            EXPECT_EQ(e->VecSubEff.size(), 0);
            expectAttackerWhole(*plash);
        }
    }
    GameScreenState::player = fighter;
}

TEST_F(TechniqueTest, RiftsStoppedEarlyShowTheirAttackerAgain) {
    for (const int id : {268, 269}) {
        // All three ticks fall while the attacker is hidden; the first rift, for instance, hides
        // it from tick 6 to tick 19.
        for (const int stopAt : {7, 13, 19}) {
            SCOPED_TRACE("effect " + std::to_string(id) + " stopped at " + std::to_string(stopAt));
            // The fighter is shared by all the passes, so the flag is cleared to make sure that a
            // true value below comes from this effect.
            fighter->isTanHinh = false;
            auto e = effect(id);
            ASSERT_TRUE(e->CreateEffectSkill());
            stepTo(e, stopAt);
            ASSERT_TRUE(fighter->isTanHinh) << "inside its rift";
            // The common rules end it: a map change, or the attacker busy.
            e->removeEff();
            EXPECT_FALSE(fighter->isTanHinh);
        }
    }
}

// The projectiles of the fans: when each first moves, and where and when the hit lands.
TEST_F(TechniqueTest, GalesLeaveFourTicksApartAndTheEffectWaitsForTheLast) {
    auto e = effect(266);
    ASSERT_TRUE(e->CreateEffectSkill());
    ASSERT_EQ(e->VecEff.size(), 3);
    // The effect empties its list as it ends. These shared pointers keep the blades readable for
    // the whole loop.
    std::vector<std::shared_ptr<Point>> blades;
    for (const auto& p : e->VecEff) blades.push_back(p);
    std::vector<int> firstMove(3, -1);
    std::vector<int> startX;
    for (const auto& b : blades) startX.push_back(b->x);
    const int lastFRe = blades[2]->fRe;
    std::vector<std::string> pairs;
    int end = -1;
    for (int n = 0; n < 100 && !e->isStop; ++n) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        for (int i = 0; i < 3; ++i) {
            // Records the first update after which x differs from the start; later moves leave the
            // entry alone because it is no longer negative.
            if (firstMove[i] < 0 && blades[i]->x != startX[i]) firstMove[i] = n;
        }
        for (const auto& p : posted()) {
            pairs.push_back(std::to_string(n) + ":" + std::to_string(p->typeEffect) + "/" + std::to_string(p->typeSub) +
                            "@" + std::to_string(p->x) + "," + std::to_string(p->y));
        }
        if (e->isStop) end = n;
    }
    EXPECT_EQ(firstMove, (std::vector<int>{4, 8, 12}));
    // The first blade marks the hit at the target point once; the end hit follows the last blade.
    const int hit = 4 + blades[0]->fRe - 1;
    // The third blade first moves at tick 12, so its last move falls at 11 + fRe, and the end hit
    // comes 15 ticks after that. With an fRe of 6 the first blade would hit at 4 + 6 - 1 = 9 and
    // the effect would end at 11 + 6 + 15 = 32.
    const int last = 11 + lastFRe + 15;
    EXPECT_GT(last, e->fRemove);
    EXPECT_EQ(pairs,
              (std::vector<std::string>{std::to_string(hit) + ":19/0@100,75", std::to_string(hit) + ":108/8@100,75",
                                        std::to_string(last) + ":1/0@100,75"}));
    // The closing 1/0 is posted by the very update that stops the effect, so a reader of the
    // posted list must still look at it after isStop is set.
    EXPECT_EQ(end, last);
}

TEST_F(TechniqueTest, FangsMarkTheHitOnceFromTheLeadingProjectile) {
    struct Case {
        int id;
        std::vector<int> launches;  // tick of each projectile's launch, in list order
        std::string kind1, kind2;
    };
    // Effect 276 launches a pair and then a single projectile, 277 two pairs and then a single
    // one; a tick is repeated for each projectile launched on it.
    const Case cases[] = {
        {276, {2, 2, 4}, "123/3", "108/3"},
        {277, {2, 2, 4, 4, 6}, "19/0", "108/7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id));
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->VecEff.size(), 0);
        std::vector<int> launched;
        int firstFRe = -1;
        std::map<std::string, std::vector<int>> hits;
        int end = -1;
        for (int n = 0; n < 100 && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            const int before = e->VecEff.size();
            e->update();
            // The loop count stands in for e->f on the stopping update, since f no longer holds
            // the tick then.
            if (e->isStop) {
                end = n;
            } else {
                // A launch is seen as growth of the list, which gives one entry for each added
                // projectile. This relies on none leaving the list on a tick when another joins
                // it.
                for (int k = before; k < e->VecEff.size(); ++k) launched.push_back(e->f);
                if (firstFRe < 0 && e->VecEff.size() > 0) firstFRe = e->VecEff.elementAt(0)->fRe;
            }
            for (const auto& p : posted()) {
                hits[std::to_string(p->typeEffect) + "/" + std::to_string(p->typeSub)].push_back(n);
                EXPECT_EQ(p->x, 100);
                EXPECT_EQ(p->y, 75);
            }
        }
        EXPECT_EQ(launched, c.launches);
        // Launched at tick 2, moving from tick 3: it arrives at tick 2 + fRe.
        EXPECT_EQ(hits[c.kind1], (std::vector<int>{2 + firstFRe}));
        EXPECT_EQ(hits[c.kind2], (std::vector<int>{2 + firstFRe}));
        // A single entry shows two things: the closing hit is posted once, and on the stopping
        // tick. The comparison after it shows that projectiles still under way keep the effect
        // alive beyond fRemove.
        EXPECT_EQ(hits["1/0"], (std::vector<int>{end}));
        EXPECT_GT(end, e->fRemove);
    }
}

TEST_F(TechniqueTest, NeedleLandsAtItsFourthTickHoweverFarTheTarget) {
    // The distances are 40, 120 and 360 px. The arrival tick is the same for all three, so the
    // needle's speed has to grow with the distance.
    for (const int crabX : {100, 180, 420}) {
        SCOPED_TRACE("crab at " + std::to_string(crabX));
        crab->x = crabX;
        // CreateEffectSkill itself posts the flash, and exactly one posted effect is expected
        // below, so anything left from the previous distance has to go first.
        GameScreen::vecEffTam.removeAllElements();
        auto e = effect(267);
        ASSERT_TRUE(e->CreateEffectSkill());
        // The flash at the caster's hand, held 200 ms.
        const auto flash = posted();
        ASSERT_EQ(flash.size(), 1u);
        EXPECT_EQ(flash[0]->typeEffect, 30);
        EXPECT_EQ(flash[0]->x, 75);
        EXPECT_EQ(flash[0]->y, 50);
        EXPECT_EQ(flash[0]->time, 200);
        const auto trace = run(e);
        const std::string at = "@" + std::to_string(crabX) + ",75";
        // With the empty prefix this is the complete trace: both impacts at tick 4, the closing
        // hit at tick 14 and nothing in between. The flash is absent because it was posted before
        // the first tick.
        EXPECT_EQ(flat(trace, ""), (std::vector<std::string>{"4:35/0" + at, "4:108/5" + at, "14:1/0" + at}));
        EXPECT_EQ(lastTick, 14);
    }
}

TEST_F(TechniqueTest, NeedleWaitsThreeTicksBeforeItMovesAndShows) {
    effectPicture(75, 14, 14);
    auto e = effect(267);
    ASSERT_TRUE(e->CreateEffectSkill());
    const auto shot = e->VecEff.elementAt(0);
    std::vector<int> xs, drawn;
    for (int n = 0; n < 6; ++n) {
        e->update();
        xs.push_back(shot->x);
        // Without this the counts would add up over the ticks. It also leaves only the last tick's
        // drawing for the position checks after the loop.
        g.clear();
        e->paint(g);
        drawn.push_back(static_cast<int>(callsOf("e75").size()));
    }
    EXPECT_EQ(xs[0], xs[2]);
    // Updates 0 to 2 are the wait, so index 3 is the first one that may show a new x; the drawing
    // starts on the same update.
    EXPECT_NE(xs[3], xs[2]);
    EXPECT_EQ(drawn, (std::vector<int>{0, 0, 0, 1, 1, 1}));
    const auto c = callsOf("e75").at(0);
    EXPECT_EQ(c.x, shot->x);
    EXPECT_EQ(c.y, shot->y - 5);
    EXPECT_EQ(c.transform, mGraphics::TRANS_MIRROR);
}

TEST_F(TechniqueTest, RiftTakesTheAttackerBeyondTheTargetAndTurnsItRound) {
    auto e = effect(268);
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(e->levelPaint, -1);
    std::map<int, int> xAt, dirAt;
    std::vector<int> hiddenTicks;
    std::vector<std::string> impacts;
    // The bound only keeps a script that never stops from hanging the test; the expected stop is
    // far below it.
    for (int n = 0; n < 60 && !e->isStop; ++n) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        const int tick = e->isStop ? n : e->f;
        xAt[tick] = fighter->x;
        dirAt[tick] = fighter->Dir;
        if (fighter->isTanHinh) hiddenTicks.push_back(tick);
        for (const auto& p : posted()) {
            impacts.push_back(std::to_string(tick) + ":" + std::to_string(p->typeEffect) + "/" +
                              std::to_string(p->typeSub) + "@" + std::to_string(p->x) + "," + std::to_string(p->y) +
                              " dir " + std::to_string(p->Dir));
        }
    }
    // The rifts open 30 px above the feet line, first at the start and then at 140, which is the
    // target's 100 plus 40 px. The direction changes from 2 to 0 between them, and the blow at
    // tick 23 already has the new one.
    EXPECT_EQ(impacts,
              (std::vector<std::string>{"6:80/0@60,60 dir 2", "20:80/0@140,60 dir 0", "23:123/2@100,60 dir 0"}));
    EXPECT_EQ(hiddenTicks.front(), 6);
    EXPECT_EQ(hiddenTicks.back(), 19);
    // The move, the turn and the reappearance share one tick: at 19 the attacker is still hidden
    // at its start, at 20 it is visible beyond the target and faces back.
    EXPECT_EQ(xAt[19], 60);
    EXPECT_EQ(xAt[20], 140);
    EXPECT_EQ(dirAt[19], MainObject::DIR_RIGHT);
    EXPECT_EQ(dirAt[20], MainObject::DIR_LEFT);
    // Keys are sorted, so the last one is the tick at which the effect stopped.
    EXPECT_EQ(xAt.rbegin()->first, 26);
    EXPECT_FALSE(fighter->isTanHinh);
    EXPECT_EQ(fighter->x, 140);
    // The step out places the attacker; the effect sends no position of its own.
    for (const auto& m : capture.sent()) EXPECT_NE(m.command, Cmd_Message::OBJ_MOVE);
}

TEST_F(TechniqueTest, SecondRiftHidesSixTimesAndTurnsOnceAfterTheAreaBlow) {
    auto e = effect(269);
    ASSERT_TRUE(e->CreateEffectSkill());
    std::vector<std::string> events;
    int turns = 0;
    int dir = fighter->Dir;
    for (int n = 0; n < 60 && !e->isStop; ++n) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        const int tick = e->isStop ? n : e->f;
        for (const auto& p : posted()) {
            events.push_back(std::to_string(tick) + ":" + std::to_string(p->typeEffect) + "/" +
                             std::to_string(p->typeSub) + "@" + std::to_string(p->x) + "," + std::to_string(p->y));
        }
        // Compared after the posted effects have been read, so within a tick the turn is listed
        // last, as at tick 25. Keeping the last direction counts each change once.
        if (fighter->Dir != dir) {
            ++turns;
            dir = fighter->Dir;
            events.push_back(std::to_string(tick) + ":turned, at " + std::to_string(fighter->x));
        }
    }
    // Rift points: the start, then above and below the target on either side, then beyond it.
    EXPECT_EQ(events, (std::vector<std::string>{"4:80/0@60,60", "8:80/0@190,0", "12:80/0@10,0", "16:80/0@190,120",
                                                "20:80/0@10,120", "23:123/2@100,60", "24:80/0@140,60", "25:80/0@140,60",
                                                "25:turned, at 140"}));
    // The four middle rifts lie 90 px to either side of the target and 60 px above or below the
    // height of 60: 100 + 90 = 190 and 60 - 60 = 0 for the first of them.
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(fighter->isTanHinh);
}

TEST_F(TechniqueTest, RiftsAreDrawnOnTheirTicksOnly) {
    effectPicture(426, 40, 120);
    struct Case {
        int id;
        int tick;
        int chia4;
        std::vector<testsupport::DrawCall> want;
    };
    const int c = mGraphics::HCENTER | mGraphics::VCENTER;
    // An expected call lists source x and y, width, height, target x and y, transform and anchor.
    // The sheet holds two 60 px frames: the odd gameTickChia4 values 3 and 1 show the lower one
    // (source y 60), the even value 2 the upper one. At tick 12 the attacker is hidden and no rift
    // is drawn.
    const Case cases[] = {
        {268, 1, 0, {}},  {268, 2, 3, {{"e426", 0, 60, 40, 60, 60, 63, 0, c}}},
        {268, 12, 0, {}}, {268, 16, 2, {{"e426", 0, 0, 40, 60, 140, 63, 0, c}}},
        {268, 26, 0, {}}, {269, 7, 1, {{"e426", 0, 60, 40, 60, 60, 60, 2, c}, {"e426", 0, 60, 40, 60, 190, 0, 2, c}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE("effect " + std::to_string(k.id) + " tick " + std::to_string(k.tick));
        // A case that runs past the step out leaves the fighter at 140 facing left, so place and
        // facing are put back before the next effect reads them.
        fighter->x = 60;
        fighter->Dir = MainObject::DIR_RIGHT;
        auto e = effect(k.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        stepTo(e, k.tick);
        CanvasDisplay::gameTickChia4 = k.chia4;
        g.clear();
        e->paint(g);
        EXPECT_EQ(callsOf("e426"), k.want);
        // The cases stop partway, some with the attacker hidden; ending the effect makes it
        // visible again for the next one.
        e->removeEff();
    }
}

TEST_F(TechniqueTest, ChanterStandsAheadAndTurnsAFrameEveryTwoTicks) {
    effectPicture(427, 60, 200);
    for (const int dir : {MainObject::DIR_RIGHT, MainObject::DIR_LEFT}) {
        auto e = effect(270);
        // The facing has to be set before CreateEffectSkill, which places the effect 20 px ahead
        // of the attacker: 60 + 20 = 80 to the right, 60 - 20 = 40 to the left.
        e->Dir = static_cast<int8_t>(dir);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->x, dir == MainObject::DIR_RIGHT ? 80 : 40);
        std::vector<int> frames;
        // The tick count starts at -1 and the first update makes it 0, so stopping at 9 gives ten
        // drawings.
        while (!e->isStop && e->f < 9) {
            e->update();
            g.clear();
            e->paint(g);
            const auto calls = callsOf("e427");
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].transform, dir);
            // The 200 px high sheet holds four frames of 50 px, so a source y of 150 is frame 3.
            // After it, tick 8 starts again at frame 0.
            frames.push_back(calls[0].sy / 50);
        }
        EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 0, 0}));
        e->removeEff();
    }
}

TEST_F(TechniqueTest, SandStormsBurstAroundTheTargetAndMakeNothingInLowGraphics) {
    struct Case {
        int id;
        bool low;
        std::set<std::string> bursts;  // the burst kinds that may appear
    };
    // The sets are upper limits: a kind outside them fails, but a listed kind need not turn up, as
    // the choice is random.
    const Case cases[] = {
        {274, false, {"71/0", "108/4"}},
        {275, false, {"38/1", "38/3", "71/0", "108/3", "108/4", "108/8"}},
        {274, true, {}},
        {275, true, {}},
    };
    CRes::r.r.seed(2744);
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id) + (c.low ? " low" : ""));
        MotherCanvas::lowGraphic = c.low;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::set<std::string> seen;
        int grains = 0;
        for (int n = 0; n < 100 && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            const int before = e->VecSubEff.size();
            e->update();
            for (const auto& p : posted()) {
                seen.insert(std::to_string(p->typeEffect) + "/" + std::to_string(p->typeSub));
                // Grains start within 15 px of the target's x and its middle.
                EXPECT_LE(std::abs(p->x - crab->x), 15 + 4 * 14);
            }
            // Growth of the list misses grains that are replaced on the same tick, which is enough
            // here: the test only asks whether there were any.
            if (!e->isStop && e->VecSubEff.size() > before) grains += e->VecSubEff.size() - before;
            lastTick = n;
        }
        for (const auto& s : seen) EXPECT_TRUE(c.bursts.count(s)) << s;
        if (c.low) {
            EXPECT_EQ(grains, 0);
            EXPECT_TRUE(seen.empty());
            // Without grains the effect stops at tick 15 exactly; with them it lasts longer.
            EXPECT_EQ(lastTick, 15);
        } else {
            EXPECT_GT(grains, 0);
            EXPECT_FALSE(seen.empty());
            EXPECT_GT(lastTick, 15);
        }
    }
    MotherCanvas::lowGraphic = false;
}

TEST_F(TechniqueTest, RainOfBlowsFallsOnTheTargetInItsDropCount) {
    struct Case {
        int id;
        bool low;
        int drops;
    };
    // Low graphics cuts both rains to the same ten drops, although 279 normally has twice as many
    // as 278.
    const Case cases[] = {{278, false, 30}, {279, false, 60}, {278, true, 10}, {279, true, 10}};
    effectPicture(176, 90, 25);
    effectPicture(220, 81, 36);
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.id) + (c.low ? " low" : ""));
        MotherCanvas::lowGraphic = c.low;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->VecEff.size(), c.drops);
        for (const auto& p : e->VecEff) {
            EXPECT_EQ(p->vy, 20);
            // The drops' coordinates are offsets from the target, so a negative y puts them above
            // it, from where vy brings them down.
            EXPECT_LT(p->y, -9);
            EXPECT_LT(std::abs(p->x), c.id == 279 ? 60 : 40);
            // Frame and dis together pick the column of the drop sheet, frame + 5 x dis. Effect
            // 278 keeps dis at 2 and so uses columns 10 to 14; 279 may use any from 0 to 29.
            EXPECT_LT(p->frame, 5);
            if (c.id == 278) {
                EXPECT_EQ(p->dis, 2);
            } else {
                EXPECT_LT(p->dis, 6);
            }
        }
        const auto trace = run(e);
        EXPECT_EQ(flat(trace, "19/"), (std::vector<std::string>{"5:19/0@100,75"}));
        const auto sounds = ticksOf(trace, "sound 13");
        ASSERT_FALSE(sounds.empty());
        // The sound may be played more than once, so only its first tick is pinned, one before the
        // hit.
        EXPECT_EQ(sounds.front(), 4);
        EXPECT_EQ(lastTick, 20);
    }
    MotherCanvas::lowGraphic = false;
}

TEST_F(TechniqueTest, RainDropsAndSparksAreDrawnFromTheTargetAcrossTheGrid) {
    effectPicture(176, 90, 25);
    effectPicture(220, 81, 36);
    auto e = effect(278);
    ASSERT_TRUE(e->CreateEffectSkill());
    // One drop and one spark in known places.
    e->VecEff.removeAllElements();
    auto drop = std::make_shared<Point>(-12, -30);
    drop->frame = 3;
    drop->dis = 2;
    e->VecEff.addElement(drop);
    auto spark = std::make_shared<Point>(7, -4);
    spark->frame = 1;
    spark->dis = 5;
    e->VecSubEff.addElement(spark);
    g.clear();
    e->paint(g);
    const int c = mGraphics::HCENTER | mGraphics::VCENTER;
    // Drop frame 3 + 5 x 2 = 13: the thirteenth column; spark 1 + 4 x 5 = 21: column 5, row 1.
    EXPECT_EQ(callsOf("e176"), (std::vector<testsupport::DrawCall>{{"e176", 39, 0, 3, 25, 88, 30, 0, c}}));
    // Spark cells are 9 x 9 and counted down the columns, four to a column: 21 = 5 x 4 + 1 gives
    // source x 45 and source y 9. Both offsets start from (100, 60), so (-12, -30) is drawn at
    // (88, 30) and (7, -4) at (107, 56).
    EXPECT_EQ(callsOf("e220"), (std::vector<testsupport::DrawCall>{{"e220", 45, 9, 9, 9, 107, 56, 0, c}}));
    e->removeEff();
}

TEST_F(TechniqueTest, GoalKickSendsTheBallIntoTheNetRightOfTheAttacker) {
    // Starts facing away from the goal, so that the turn to the right can only come from
    // CreateEffectSkill.
    fighter->Dir = MainObject::DIR_LEFT;
    auto e = effect(280);
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(fighter->Dir, MainObject::DIR_RIGHT);
    EXPECT_EQ(e->x, 60);
    EXPECT_EQ(e->y, 90);
    // The goal point is 200 px to the right of the attacker and 30 px above its feet line,
    // whatever the crab's place.
    EXPECT_EQ(e->toX, 260);
    EXPECT_EQ(e->toY, 60);
    EXPECT_GT(e->vx, 0);
    EXPECT_LT(e->vy, 0);
    std::vector<std::string> impacts;
    int maxX = 0, lastY = 0;
    for (int n = 0; n < 80 && !e->isStop; ++n) {
        GameScreen::vecEffTam.removeAllElements();
        e->update();
        // Only positions of the running effect count, so lastY is the ball's height on the last
        // tick before the stop.
        if (!e->isStop) {
            maxX = std::max(maxX, e->x);
            lastY = e->y;
        }
        for (const auto& p : posted()) {
            impacts.push_back(std::to_string(e->isStop ? n : e->f) + ":" + std::to_string(p->typeEffect) + "/" +
                              std::to_string(p->typeSub) + "@" + std::to_string(p->x) + "," + std::to_string(p->y));
        }
        lastTick = n;
    }
    EXPECT_EQ(impacts, (std::vector<std::string>{"10:119/4@80,62", "15:178/0@260,5"}));
    // The ball never passes the goal line and drops into the net.
    EXPECT_EQ(maxX, 260);
    EXPECT_GE(lastY, 80);
    EXPECT_EQ(lastTick, 40);
}

// Every sheet the techniques cut is drawn by the art generator with its frames.
TEST_F(TechniqueTest, EverySheetIsGeneratedWithItsFrames) {
    for (const int id : kIds) {
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill()) << id;
        for (const auto& sheet : {e->fraImgEff, e->fraImgSubEff}) {
            // An effect may have no second sheet, or one without an image id; neither has a
            // picture to compare.
            if (!sheet || sheet->Id < 0) continue;
            SCOPED_TRACE("effect " + std::to_string(id) + " sheet " + std::to_string(sheet->Id));
            const artgen::Picture* p = testsupport::expectGeneratedSheet(*sheet, testsupport::SheetFit::Exact);
            // A one-frame sheet finds a one-frame picture too.
            if (p && !sheet->isFormFrame) {
                EXPECT_EQ(p->frames, sheet->maxNumFrame);
            }
        }
        // None of these effects is ever stepped, so each is ended by hand before the next id is
        // set up on the same fighter.
        e->removeEff();
    }
    // The second rain's drops reach frame 4 + 5 x 5: thirty columns.
    const artgen::Picture* rain = testsupport::serverSheet(176);
    ASSERT_TRUE(rain);
    EXPECT_EQ(rain->columns, 30);
}

}  // namespace
