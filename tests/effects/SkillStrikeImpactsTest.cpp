/*
 * Plays strike effects built on Effect_End tick by tick and checks where they stand, how fast they
 * move, which copies they keep and which further effects they post. Copies live in an effect's own
 * VecEff, while follow-up effects go to the static list GameScreen::vecEffTam, which posted()
 * reads back. That list outlives a single effect, so it is cleared before a check that must see
 * just one effect's posts. Drawing is checked through the calls recorded in g, with picture sizes
 * registered by effectPicture before the effect is built. Direction 2 faces right and 0 faces
 * left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StrikeRig.h"
#include "effects/Effect_End.h"

namespace {

using effecttest::StrikeRig;
using testsupport::DrawCall;

class SkillStrikeImpactsTest : public StrikeRig {
protected:
    // The base set-up runs before the owner is placed. gtest builds a new fixture for each test,
    // so no test sees an owner that another one changed.
    void SetUp() override {
        StrikeRig::SetUp();
        owner = placed(1, MainObject::CAT_PLAYER, 40, 300);
    }
    std::shared_ptr<MainObject> owner;
};

TEST_F(SkillStrikeImpactsTest, TheShadowKeepsToItsTargetOrStaysWhereItWasPosted) {
    auto t = placed(6, MainObject::CAT_MONSTER, 100, 200);
    t->hOne = 40;
    // Sub-kind 0 stands 6 pixels right of the target and sub-kind 1 6 pixels left, both 6 above
    // its y of 200. The posted point 10, 10 plays no part while there is a target.
    for (const auto& [subKind, side] : {std::pair{0, 6}, std::pair{1, -6}}) {
        Effect_End shadow(102, subKind, 10, 10, t->ID, t->typeObject, 0, nullptr, 0);
        EXPECT_EQ(shadow.x, 100 + side);
        EXPECT_EQ(shadow.y, 194);
        t->x = 150;
        shadow.update();
        EXPECT_EQ(shadow.x, 150 + side) << "it follows every tick";
        // One update was already made above, so 29 more give a life of 30 ticks.
        EXPECT_EQ(runToEnd(shadow), 29);
        // Both passes share the target, so it must be back at 100 before the next shadow is built.
        t->x = 100;
    }
    Effect_End alone(102, 0, 10, 20, 0, nullptr);
    runToEnd(alone);
    EXPECT_EQ(alone.x, 10);
    EXPECT_EQ(alone.y, 20);
}

TEST_F(SkillStrikeImpactsTest, FistCopiesFlyOnOneEveryThirdTick) {
    // Sub-kind 3 starts its first copy at 8 pixels a tick, every later one at 6.
    Effect_End copies(119, 3, 100, 50, 2, owner);
    ASSERT_EQ(copies.VecEff.size(), 1);
    EXPECT_EQ(copies.VecEff.elementAt(0)->vx, 8);
    std::vector<int> speeds;
    int ticks = 0;
    // The bound of 50 ticks turns an effect that never stops into a failed tick count instead of a
    // hang.
    while (!copies.isStop && ticks < 50) {
        copies.update();
        ++ticks;
        // The last element is the newest copy, so the recorded speed drops from 8 to 6 once a
        // later copy joins. The list can be empty at the end, hence the size check.
        if (copies.VecEff.size() > 0) speeds.push_back(copies.VecEff.elementAt(copies.VecEff.size() - 1)->vx);
    }
    EXPECT_EQ(speeds.front(), 8);
    EXPECT_EQ(speeds.back(), 6);
    // A copy starts every third tick, at 0, 3 and 6, and the last one needs seven more: 6 + 7 =
    // 13.
    EXPECT_EQ(ticks, 13) << "the copy of tick 6 plays its seven frames";
    // Outside sub-kind 3 the first copy already has the speed of 6, with its sign taken from the
    // facing.
    Effect_End left(119, 0, 100, 50, 0, owner);
    EXPECT_EQ(left.VecEff.elementAt(0)->vx, -6);
}

TEST_F(SkillStrikeImpactsTest, ProwlersDashSpeedsUpOnlyFacingLeft) {
    for (const auto& [dir, steps] :
         {std::pair{0, std::vector<int>{-16, -18, -20, -22}}, std::pair{2, std::vector<int>{16, 16, 16, 16}}}) {
        Effect_End dash(132, 1, 300, 50, dir, owner);
        std::vector<int> moved;
        for (size_t i = 0; i < steps.size(); ++i) {
            // The step is measured from x itself, so the test holds whichever field carries the
            // speed.
            const int before = dash.x;
            dash.update();
            moved.push_back(dash.x - before);
        }
        EXPECT_EQ(moved, steps) << "facing " << dir;
    }
    // Sub-kind 0 plays the first grid column backwards over its three visible ticks.
    effectPicture(309, 78 * 4, 70 * 4);
    Effect_End shortDash(132, 0, 300, 50, 2, owner);
    std::vector<int> rows;
    // Updating before painting leaves out the starting state, and the stop test between the two
    // leaves out the tick that ends the effect. Three painted ticks remain.
    for (shortDash.update(); !shortDash.isStop; shortDash.update()) {
        g.clear();
        shortDash.paint(g);
        ASSERT_EQ(g.calls.size(), 1u);
        EXPECT_EQ(g.calls[0].sx, 0);
        rows.push_back(g.calls[0].sy / 70);
    }
    EXPECT_EQ(rows, (std::vector<int>{2, 1, 0}));
}

TEST_F(SkillStrikeImpactsTest, BladeCopiesStackDownAndSendACutEach) {
    GameScreen::vecEffTam.removeAllElements();
    // The copies and their cuts are made in the constructor, so both are checked without a single
    // update.
    Effect_End blades(137, 2, 200, 100, 2, owner);
    ASSERT_EQ(blades.VecEff.size(), 5);
    const auto cuts = posted();
    ASSERT_EQ(kinds(cuts), (std::vector<int>(5, 62)));
    // For i = 4 the copy stands at x = 200 - 24 = 176 and y = 100 + 56 - 21 = 135. Its cut is then
    // at y = 118 and reaches to x = 176 + 130 = 306.
    for (int i = 0; i < 5; ++i) {
        const auto c = blades.VecEff.elementAt(i);
        EXPECT_EQ(c->x, 200 - 6 * i) << i;
        EXPECT_EQ(c->y, 100 + 14 * i - 21) << i;
        EXPECT_EQ(cuts[static_cast<size_t>(i)]->y, c->y - 17) << i;
        EXPECT_EQ(cuts[static_cast<size_t>(i)]->toX, c->x + 10 + 120) << i;
    }
    Effect_End fewer(137, 0, 200, 100, 0, owner);
    EXPECT_EQ(fewer.VecEff.size(), 3);
    EXPECT_EQ(fewer.VecEff.elementAt(2)->x, 212) << "facing left the copies step forward";
}

TEST_F(SkillStrikeImpactsTest, OlderFlashesPlayFromTheNextColumn) {
    effectPicture(243, 36 * 3, 36 * 4);
    Effect_End flashes(138, 0, 100, 100, 2, owner);
    std::set<std::pair<int, int>> cells;
    int ticks = 0;
    while (!flashes.isStop && ticks < 30) {
        flashes.update();
        ++ticks;
        g.clear();
        flashes.paint(g);
        // The i-th call is matched with the i-th flash, which relies on the flashes being drawn in
        // list order, one call each.
        for (size_t i = 0; i < g.calls.size(); ++i) {
            const auto p = flashes.VecEff.elementAt(static_cast<int>(i));
            // Cells are numbered down the columns, four to each. A flash of age 5 with frame 1
            // gives 5 + 4 = 9, which is column 2, row 1.
            const int index = p->f + 4 * p->frame;
            EXPECT_EQ((std::pair{g.calls[i].sx / 36, g.calls[i].sy / 36}), (std::pair{index / 4, index % 4}));
            // Storing the column less the flash's own frame leaves just the shift caused by age: 0
            // up to age 3, then 1.
            cells.insert({p->f, g.calls[i].sx / 36 - p->frame});
        }
    }
    EXPECT_TRUE(cells.count({4, 1}) && cells.count({5, 1})) << "ages 4 and 5 one column on";
    EXPECT_EQ(ticks, 10) << "the last flash, of tick 4, is gone after tick 9";
}

TEST_F(SkillStrikeImpactsTest, TheLowerSmokeNeverDrawsItsUpperPuff) {
    effectPicture(283, 22, 28 * 4);
    effectPicture(78, 22, 28 * 5);
    for (const int kind : {140, 167}) {
        Effect_End smoke(kind, 0, 100, 100, 0, owner);
        std::set<std::string> drawn;
        while (!smoke.isStop) {
            // Painting comes before the update here, so the starting state counts among the drawn
            // pictures too.
            g.clear();
            smoke.paint(g);
            for (const auto& c : g.calls) drawn.insert(c.image);
            smoke.update();
        }
        const std::set<std::string> expected =
            kind == 140 ? std::set<std::string>{"e283", "e78"} : std::set<std::string>{"e78"};
        EXPECT_EQ(drawn, expected) << kind;
    }
    // The lower puff stands 10 pixels down and to the facing's back.
    Effect_End right(167, 0, 100, 100, 2, owner);
    g.clear();
    right.paint(g);
    ASSERT_EQ(g.calls.size(), 1u);
    const auto puff = right.VecEff.elementAt(0);
    EXPECT_EQ(g.calls[0].x, puff->x - 10);
    EXPECT_EQ(g.calls[0].y, puff->y + 10);
}

TEST_F(SkillStrikeImpactsTest, ProwlersSecondDashShakesThenRunsOn) {
    struct Case {
        int dir;
        int startX;
        // The speed at the end of ticks 7, 8, 12 and 19.
        std::vector<int> speeds;
    };
    // The speed grows by 2 a tick from 14 at tick 7: 14 + 2 * 5 = 24 at tick 12 and 14 + 2 * 12 =
    // 38 at tick 19. Facing left it stops growing at 22. The dash starts 24 pixels ahead in its
    // facing and runs back against it.
    const Case cases[] = {{2, 124, {-14, -16, -24, -38}}, {0, 76, {14, 16, 22, 22}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        Effect_End dash(147, 0, 100, 100, c.dir, owner);
        EXPECT_EQ(dash.x, c.startX);
        std::vector<int> speeds;
        for (int tick = 1; tick <= 19; ++tick) {
            dash.update();
            if (tick == 2 || tick == 4 || tick == 6) {
                EXPECT_EQ(dash.x, c.startX) << "shaking in place";
            }
            if (tick == 7 || tick == 8 || tick == 12 || tick == 19) speeds.push_back(dash.vx);
        }
        EXPECT_EQ(speeds, c.speeds);
        runToEnd(dash);
        EXPECT_TRUE(dash.isStop);
    }
    // The barred variant stands a bar of copies centred on the dash.
    Effect_End barred(147, 1, 100, 100, 0, owner);
    for (int tick = 1; tick <= 12; ++tick) barred.update();
    std::vector<int> ys;
    for (const auto& c : barred.VecEff) {
        // Copies with f at 0 are the ones just added, so this picks the newest bar out of those
        // still playing.
        if (c->f == 0) ys.push_back(c->y - barred.y);
    }
    EXPECT_EQ(ys, (std::vector<int>{-40, -20, 0, 20, 40}));
}

TEST_F(SkillStrikeImpactsTest, TheThunderCloudHandsOverToTheBoltItCalls) {
    ground(0);
    struct Case {
        int subKind;
        int strike, strikeSub;
        std::vector<int> marks;
    };
    const Case cases[] = {{3, 175, 0, {63, 110}}, {2, 40, 4, {63, 110, 63}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subKind);
        Effect_End cloud(185, c.subKind, 200, 100, 2, owner);
        // Cleared after the cloud is built, so that just the posts made while it runs are counted.
        GameScreen::vecEffTam.removeAllElements();
        EXPECT_EQ(runToEnd(cloud), 9) << "one tick past its life";
        const auto after = posted();
        ASSERT_EQ(kinds(after), (std::vector<int>{c.strike}));
        EXPECT_EQ(after[0]->typeSub, c.strikeSub);
        EXPECT_EQ(after[0]->Dir, 2);
        EXPECT_EQ((std::pair{after[0]->x, after[0]->y}), (std::pair{200, 100}));
        // The shared pointer keeps the strike alive when the list that held it is cleared on the
        // next line.
        const auto strike = after[0];
        GameScreen::vecEffTam.removeAllElements();
        const int ticks = runToEnd(*strike);
        EXPECT_EQ(kinds(posted()), c.marks);
        if (c.strike == 175) {
            EXPECT_EQ(ticks, 16);
            // The first mark, of kind 63, lies 75 pixels below the strike's own y of 100.
            EXPECT_EQ(posted()[0]->y, 175);
        }
    }
    // Each pass has one reason to post nothing: low graphics over open ground, then a blocked cell
    // in full graphics. Ending on false also leaves the static lowGraphic flag switched off.
    for (const bool low : {true, false}) {
        ground(low ? 0 : 1);
        MotherCanvas::lowGraphic = low;
        Effect_End bolt(175, 0, 200, 100, 2, owner);
        EXPECT_TRUE(run(bolt).empty()) << (low ? "low graphics" : "a blocked cell");
    }
}

TEST_F(SkillStrikeImpactsTest, WaveAndFistCopiesRunTheirCourse) {
    struct Case {
        int kind, dir;
        int ticks, speed;
    };
    const Case cases[] = {{180, 2, 21, 6}, {180, 0, 21, -6}, {182, 2, 12, 6}, {182, 0, 12, -6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Effect_End e(c.kind, 0, 100, 100, c.dir, owner);
        ASSERT_EQ(e.VecEff.size(), 1);
        // Taken before the run, since the effect's list may no longer hold the copy at the end.
        const auto copy = e.VecEff.elementAt(0);
        EXPECT_EQ(copy->vx, c.speed);
        EXPECT_EQ(runToEnd(e), c.ticks);
        // Kind 180 moves its copy on 20 of its 21 ticks, to 100 + 6 * 20 = 220. Kind 182 moves it
        // on all 12, to 172.
        EXPECT_EQ(copy->x, 100 + c.speed * (c.kind == 180 ? 20 : 12));
    }
}

}  // namespace
