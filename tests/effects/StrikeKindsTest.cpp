/*
 * Builds single effects of numbered kinds, ticks them with update() and compares what they did to
 * their target and which follow-up effects they posted. An effect is given its target as an id and
 * a type, so a loop that makes a fresh monster takes the old one out of
 * GameScreenState::vecPlayers at the end of its pass. Follow-ups gather in GameScreen::vecEffTam,
 * which is emptied before the ticks whose posts matter. Timed kinds go by MotherCanvas::timeNow,
 * which the tests push on by hand. The last two tests sweep a table of kinds and sub-kinds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Manifest.h"
#include "StrikeRig.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "support/LogCapture.h"
#include "support/ServerSheets.h"

namespace {

using effecttest::StrikeRig;

class StrikeKindsTest : public StrikeRig {
protected:
    void SetUp() override {
        StrikeRig::SetUp();
        owner = placed(1, MainObject::CAT_PLAYER, 40, 300);
    }
    // A monster to aim at, standing at (x, y) and 40 pixels tall.
    std::shared_ptr<MainObject> monster(int x, int y, int id = 6) {
        auto t = placed(id, MainObject::CAT_MONSTER, x, y);
        // With this height the middle lies 20 above y, so a monster placed at y 300 is expected to
        // be hit at 280.
        t->hOne = 40;
        return t;
    }
    // An effect of `kind` aimed at the monster, from (x, y).
    std::unique_ptr<Effect_End> aimed(int kind, int subKind, int x, int y, const MainObject& t, int time = 0) {
        // Hands over the target's ID and type, not the pointer. The time is in milliseconds of
        // MotherCanvas::timeNow, as the bomb test's 500 shows.
        return std::make_unique<Effect_End>(kind, subKind, x, y, t.ID, t.typeObject, 0, owner, time);
    }
    std::shared_ptr<MainObject> owner;
};

TEST_F(StrikeKindsTest, AFistLandsWhereItWasSentAndWaitsForItsTrail) {
    struct Case {
        int subKind;
        int impactSub, burstSub;
        // Ticks after arrival until the trail has faded.
        int fade;
    };
    // Sub-kind 0 ends on arrival, while the trailing ones run two ticks longer. Sub-kind 5 also
    // changes the sub-kinds of both posted effects.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 0, 2}, {5, 4, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subKind);
        auto t = monster(220, 300);
        auto fist = aimed(13, c.subKind, 100, 280, *t);
        const int vx = fist->vx;
        // Read before the first update, because the expected tick count and the burst's place are
        // both worked out from it.
        const int steps = fist->fRemove;
        ASSERT_GT(steps, 2);
        // The target walks off after the fist has left.
        t->x = 260;
        t->y = 330;
        // Emptied after the fist is built and before it is ticked, so posted() holds just what the
        // flight itself posts.
        GameScreen::vecEffTam.removeAllElements();
        size_t mostMarks = 0;
        int ticks = 0;
        // The limit of 100 turns a fist that does not end into a failed tick count instead of a
        // hang.
        while (!fist->isStop && ticks < 100) {
            fist->update();
            // The trail has faded by the end, so the largest size seen on the way is kept rather
            // than the last one.
            mostMarks = std::max(mostMarks, static_cast<size_t>(fist->VecEff.size()));
            ++ticks;
        }
        EXPECT_EQ(ticks, steps + c.fade);
        EXPECT_EQ(fist->vx, vx) << "the flight keeps its set-up speed";
        // Comparing two truth values checks both directions: sub-kind 0 must leave no marks and
        // the others must leave some.
        EXPECT_EQ(mostMarks == 0, c.subKind == 0) << "only a fist with a sub-kind leaves a trail";
        const auto after = posted();
        // An assertion, because the lines below index both entries. The order counts too: impact
        // first, then burst.
        ASSERT_EQ(kinds(after), (std::vector<int>{25, 93}));
        EXPECT_EQ(after[0]->x, 220);
        EXPECT_EQ(after[0]->y, 280) << "the middle of the target where it stood";
        EXPECT_EQ(after[0]->typeSub, c.impactSub);
        EXPECT_EQ(after[1]->typeSub, c.burstSub);
        // The fist moves on one tick fewer than its step count, hence steps - 1.
        EXPECT_EQ(after[1]->x, 100 + (steps - 1) * vx) << "the burst where the fist stopped";
        // The next case makes another monster with the same default id 6, so this one must leave
        // the list first.
        GameScreenState::vecPlayers.removeElement(t);
    }
}

TEST_F(StrikeKindsTest, ASlashLandsWithTheHeavierCutOnlyAfterALongFlight) {
    struct Case {
        int distance, steps, cutSub;
    };
    // The step counts fit the distance divided by 12 and rounded down: 40 gives 3 and 150 gives
    // 12. The heavier cut appears from 3 steps on.
    const Case cases[] = {{20, 1, 0}, {30, 2, 0}, {40, 3, 1}, {150, 12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        auto t = monster(100 + c.distance, 280);
        auto slash = aimed(27, 0, 100, 280, *t);
        EXPECT_EQ(slash->fRemove, c.steps);
        // run() empties the posted list before ticking, so anything posted while the slash was
        // built is not counted.
        const auto after = run(*slash);
        ASSERT_EQ(kinds(after), (std::vector<int>{19, 93}));
        EXPECT_EQ(after[0]->typeSub, c.cutSub);
        EXPECT_EQ(after[0]->y, 260) << "at the target's middle";
        GameScreenState::vecPlayers.removeElement(t);
    }
    auto t = monster(200, 280);
    // Sub-kind 2 adds a third effect, kind 108, after the usual pair.
    auto sparkling = aimed(27, 2, 100, 280, *t);
    EXPECT_EQ(kinds(run(*sparkling)), (std::vector<int>{19, 93, 108}));
    EXPECT_EQ(postedOf(108)->typeSub, 6);
}

TEST_F(StrikeKindsTest, AKickAimsAtTheTargetsMiddleAsItIsWhenItLeaves) {
    for (const auto& [subKind, impact] : std::map<int, int>{{0, 8}, {1, 25}}) {
        SCOPED_TRACE(subKind);
        auto t = monster(200, 300);
        auto kick = aimed(37, subKind, 100, 300, *t);
        // Moved between construction and the first tick. The hit is expected at 320 - 20 = 300,
        // which shows that the aim is taken on the first tick and not when the kick is built.
        t->y = 320;
        GameScreen::vecEffTam.removeAllElements();
        kick->update();
        EXPECT_EQ(kick->x, 100) << "the first step moves it by nothing";
        // A move after the first tick must not change the aim, or the hit would land at 380.
        t->y = 400;
        // runToEnd() leaves the posted list alone, so posts from the first tick above are still in
        // it. run() would have dropped them.
        runToEnd(*kick);
        const auto after = posted();
        ASSERT_EQ(kinds(after), (std::vector<int>{impact, 93}));
        for (const auto& e : after) {
            EXPECT_EQ(e->x, 200);
            EXPECT_EQ(e->y, 300) << "the middle at the first step";
        }
        EXPECT_EQ(after[1]->typeSub, 2);
        GameScreenState::vecPlayers.removeElement(t);
    }
}

TEST_F(StrikeKindsTest, ABossVanishesAndReappearsUnlessItIsDead) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead);
        auto boss = monster(50, 60);
        if (dead) boss->Action = MainObject::AC_DIE;
        // Supplies picture 8 as 40 by 141, so that paint() leaves calls in g to collect.
        effectPicture(8, 40, 141);
        Effect_End hop(56, 0, 150, 160, boss->ID, boss->typeObject, 0, nullptr, 0);
        // A living boss is hidden by the constructor itself, before any tick. A dead one is left
        // as it is.
        EXPECT_EQ(boss->isTanHinh, !dead);
        std::vector<std::pair<int, int>> drawnAt, bossAt;
        // Painting comes before the tick, so drawnAt holds the state before each update and bossAt
        // the state after it. The boss moves in the third tick, and the fourth painting is the
        // first to show the new place.
        while (!hop.isStop) {
            g.clear();
            hop.paint(g);
            for (const auto& c : g.calls) drawnAt.push_back({c.x, c.y});
            hop.update();
            bossAt.push_back({boss->x, boss->y});
        }
        EXPECT_EQ(drawnAt, (std::vector<std::pair<int, int>>{{50, 60}, {50, 60}, {50, 60}, {150, 160}}))
            << "the old place, then the new one";
        // The picture makes the same hop in both cases, but a dead boss keeps its own position.
        const std::pair<int, int> moved = dead ? std::pair{50, 60} : std::pair{150, 160};
        EXPECT_EQ(bossAt, (std::vector<std::pair<int, int>>{{50, 60}, {50, 60}, moved, moved}));
        EXPECT_FALSE(boss->isTanHinh) << "shown again at the end";
        GameScreenState::vecPlayers.removeElement(boss);
    }
}

TEST_F(StrikeKindsTest, RingsPullTheirTargetToThePostedPointOrHoldForThreeSeconds) {
    auto t = monster(100, 100);
    auto pull = aimed(70, 0, 40, 50, *t);
    EXPECT_EQ(pull->VecEff.size(), 5);
    std::vector<std::pair<int, int>> at;
    for (int tick = 1; !pull->isStop && tick < 100; ++tick) {
        // Moves the target well before the pull, so the positions below show that it is free until
        // tick 30 and that the pull does not depend on where it began.
        if (tick == 10) t->x = 130, t->y = 140;
        pull->update();
        at.push_back({t->x, t->y});
        for (const auto& ring : pull->VecEff) {
            // Ring heights stay between -37 and 8 while the target stands at y 50 or lower on the
            // map, so they are offsets and not map positions.
            EXPECT_LE(ring->y, 8);
            EXPECT_GE(ring->y, -37);
        }
    }
    // The clock stands still during this loop, so the pull ends by its tick count. Entry 28 is the
    // state after tick 29.
    ASSERT_EQ(at.size(), 40u);
    EXPECT_EQ(at[28], (std::pair{130, 140}));
    EXPECT_EQ(at[29], (std::pair{40, 50})) << "pulled at tick 30 from wherever it went";

    // No time is passed here, so the three seconds come from the kind and not from the caller.
    auto hold = aimed(69, 0, 0, 0, *t);
    EXPECT_EQ(hold->VecEff.size(), 2);
    for (int tick = 0; tick < 100; ++tick) hold->update();
    EXPECT_FALSE(hold->isStop) << "the hold goes by the clock, not by ticks";
    // 2999 ms is the last moment at which the hold must still run. One more millisecond ends it.
    MotherCanvas::timeNow += 2999;
    hold->update();
    EXPECT_FALSE(hold->isStop);
    MotherCanvas::timeNow += 1;
    hold->update();
    EXPECT_TRUE(hold->isStop);
}

TEST_F(StrikeKindsTest, AStickyBombExplodesOnTimeOrVanishesWithItsTarget) {
    auto t = monster(200, 100);
    auto bomb = aimed(96, 0, 100, 100, *t, 500);
    ASSERT_EQ(bomb->VecEff.size(), 1);
    EXPECT_EQ(bomb->VecEff.elementAt(0)->y, 75) << "thrown from above the hand";
    GameScreen::vecEffTam.removeAllElements();
    // Twenty ticks are enough for the bomb to reach its target, and with the clock standing still
    // its 500 ms cannot run out on the way.
    for (int tick = 0; tick < 20; ++tick) bomb->update();
    const auto stuck = bomb->VecEff.elementAt(0);
    EXPECT_EQ(stuck->x, 200);
    EXPECT_EQ(stuck->y, 80) << "stuck to the middle";
    // Moved after the bomb has stuck, so the blasts must be centred on the new middle, (210, 80).
    t->x = 210;
    MotherCanvas::timeNow += 500;
    bomb->update();
    EXPECT_TRUE(bomb->isStop);
    const auto blasts = posted();
    ASSERT_EQ(kinds(blasts), (std::vector<int>{4, 4, 4}));
    // One blast falls on the middle, the other two 20 to either side and 20 higher.
    const std::vector<std::pair<int, int>> where = {{190, 60}, {210, 80}, {230, 60}};
    for (size_t i = 0; i < where.size(); ++i) EXPECT_EQ((std::pair{blasts[i]->x, blasts[i]->y}), where[i]) << i;

    auto dud = aimed(96, 0, 100, 100, *t, 500);
    dud->update();
    t->Action = MainObject::AC_DIE;
    GameScreen::vecEffTam.removeAllElements();
    // The fuse time has passed as well, so this also shows that the target's death wins over the
    // explosion.
    MotherCanvas::timeNow += 500;
    dud->update();
    EXPECT_TRUE(dud->isStop);
    EXPECT_EQ(dud->VecEff.size(), 0);
    EXPECT_TRUE(posted().empty()) << "no explosion once the target is dead";

    // Built without a target, the bomb is already finished when the constructor returns, with no
    // tick needed.
    Effect_End unaimed(96, 0, 100, 100, 0, nullptr);
    EXPECT_TRUE(unaimed.isRemove);
    EXPECT_TRUE(unaimed.isStop);
}

TEST_F(StrikeKindsTest, ADashOvershootsItsTargetByFiveSteps) {
    auto t = monster(280, 100);
    auto dash = aimed(97, 0, 100, 100, *t);
    // The target is 180 away: 10 steps of 18. Five steps more make 15 ticks and end at x 370.
    ASSERT_EQ(dash->fRemove, 10);
    ASSERT_EQ(dash->vx, 18);
    GameScreen::vecEffTam.removeAllElements();
    EXPECT_EQ(runToEnd(*dash), 15);
    EXPECT_EQ(dash->x, 100 + 15 * 18);
    ASSERT_EQ(kinds(posted()), (std::vector<int>{35}));
    // The impact belongs to the target's middle, although the dash itself runs on past it.
    EXPECT_EQ(posted()[0]->x, 280);
    EXPECT_EQ(posted()[0]->y, 80);
}

TEST_F(StrikeKindsTest, ABoltFliesAlongItsAngleAndBurstsAtTheMiddle) {
    auto t = monster(160, 200);
    t->Hp = 100;
    auto bolt = aimed(49, 0, 100, 100, *t);
    // The frame is worked out from the target's own point: 160 - 100 = 60 across and 200 - 100 =
    // 100 down. The burst below is expected at the middle instead, at y 180.
    EXPECT_EQ(bolt->frame, MainEffect::setFrameAngle(CRes::angle(60, 100)));
    EXPECT_EQ(kinds(run(*bolt)), (std::vector<int>{50}));
    EXPECT_EQ(posted()[0]->y, 180);
    EXPECT_EQ(t->Action, MainObject::AC_AVA);
    // The owner stands at x 40 and the target at 160, so a positive speed points away from the
    // shooter.
    EXPECT_EQ(t->vXEffAva, 6) << "the heavy knock, away from the shooter";
}

// The kinds that travel, act on a target or repeat their parts.
const std::vector<int> kStrikeKinds = {13,  25,  27,  37,  39,  40,  41,  49,  56,  69,  70,  96, 97,
                                       102, 119, 132, 137, 138, 140, 147, 167, 175, 180, 182, 185};
// Includes -1, 6 and 9, outside the range 0 to 5 for which the sweep demands that something is
// drawn. Those must still end without a failed drawing.
const std::vector<int> kSubKinds = {-1, 0, 1, 2, 3, 4, 5, 6, 9};

std::vector<std::shared_ptr<FrameImage>> sheetsOf(const Effect_End& e) {
    std::vector<std::shared_ptr<FrameImage>> out;
    // Not every kind fills all four sheets, so null ones are left out. The result holds shared
    // pointers and keeps the sheets alive after the effect is gone.
    for (const auto& s : {e.fraImgEff, e.fraImgSubEff, e.fraImgSub2Eff, e.fraImgSub3Eff}) {
        if (s) out.push_back(s);
    }
    return out;
}

// Each kind, aimed at a monster and posted at a bare point, with every sub-kind: it sets
// up, runs to its end, draws on the way without a fault, shows something when aimed, and
// whatever it posts runs to its end too.
TEST_F(StrikeKindsTest, EveryKindSetsUpRunsToItsEndAndPaintsWithoutFault) {
    ground(0);
    // A first pass over all the combinations gathers the picture ids, so that every picture is in
    // place before the second pass paints. The set keeps ids shared by several kinds from being
    // supplied twice.
    std::set<int> ids;
    auto aimedAt = monster(180, 140, 7);
    for (int kind : kStrikeKinds) {
        for (int subKind : kSubKinds) {
            Effect_End e(kind, subKind, 100, 100, 2, owner);
            for (const auto& s : sheetsOf(e)) ids.insert(s->Id);
            // Aimed and unaimed effects are both asked, since a kind may set up different sheets
            // for the two. The temporary effect need not outlive this expression, because the
            // returned vector shares ownership of the sheets.
            for (const auto& s : sheetsOf(*aimed(kind, subKind, 100, 100, *aimedAt))) ids.insert(s->Id);
        }
    }
    GameScreenState::vecPlayers.removeElement(aimedAt);
    for (int id : ids) {
        const artgen::Picture* p = testsupport::serverSheet(id);
        ASSERT_TRUE(p) << id;
        effectPicture(id, p->width(), p->height());
    }
    testsupport::LogCapture log;
    for (int kind : kStrikeKinds) {
        for (int subKind : kSubKinds) {
            for (const bool withTarget : {true, false}) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " sub-kind " + std::to_string(subKind) +
                             (withTarget ? " aimed" : " at a point"));
                auto t = monster(180, 140);
                // Emptied before the effect is built, unlike in the tests above, so follow-ups
                // posted by the constructor are run too.
                GameScreen::vecEffTam.removeAllElements();
                auto e = withTarget ? aimed(kind, subKind, 100, 100, *t, 400)
                                    : std::make_unique<Effect_End>(kind, subKind, 100, 100, 2, owner);
                size_t drawn = 0;
                int ticks = 0;
                // At 50 ms a tick, 400 ticks give 20 seconds of clock, well beyond the
                // three-second hold and the 400 ms passed as time.
                while (!e->isStop && ticks < 400) {
                    g.clear();
                    e->paint(g);
                    drawn += g.calls.size();
                    e->update();
                    ++ticks;
                    // Rings that hold by the clock need it to run.
                    MotherCanvas::timeNow += 50;
                }
                ASSERT_TRUE(e->isStop) << "never ends";
                // The sub-kinds the posters use show something from first to last.
                if (withTarget && subKind >= 0 && subKind <= 5) {
                    EXPECT_GT(drawn, 0u) << "shows nothing";
                }
                for (const auto& next : posted()) {
                    // runToEnd() gives up after 400 ticks, so the check that follows is what
                    // catches a follow-up that does not end.
                    runToEnd(*next);
                    EXPECT_TRUE(next->isStop) << "follow-up " << next->typeEffect;
                }
                GameScreenState::vecPlayers.removeElement(t);
            }
        }
    }
    EXPECT_EQ(log.count("loi End typeeff="), 0) << "no drawing failed";
}

// Every sheet the kinds cut is generated, cut as the kinds cut it.
TEST_F(StrikeKindsTest, EverySheetTheKindsCutIsGeneratedWithItsFrames) {
    auto t = monster(180, 140);
    for (int kind : kStrikeKinds) {
        for (int subKind : kSubKinds) {
            auto e = aimed(kind, subKind, 100, 100, *t, 400);
            for (const auto& s : sheetsOf(*e)) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " picture " + std::to_string(s->Id));
                // A grid need only cut the art's width into whole cells; its rows are the art's own.
                const bool grid = !s->isFormFrame && s->maxNumFrame > 1;
                const artgen::Picture* p = testsupport::expectGeneratedSheet(
                    *s, grid ? testsupport::SheetFit::WholeFrames : testsupport::SheetFit::Exact);
                // For a grid the frame height is compared separately, as the looser fit covers the
                // width.
                if (p && grid) {
                    EXPECT_EQ(p->fh, s->frameHeight);
                }
            }
        }
    }
}

}  // namespace
