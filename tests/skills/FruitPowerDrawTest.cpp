/*
 * Draws the fire, ice, smoke and sand effects on a recording context and compares the calls they
 * make: which sheet, which cut of it, where, and how anchored or turned. SetUp supplies the
 * pictures, drawAt or a loop brings an effect to a tick and paints it, and callsOf picks out the
 * calls of one sheet. The sand tests and a few others read run's event trace instead.
 * MotherCanvas::lowGraphic and the GameScreen lists are static and outlive a test, so whoever
 * changes them sets them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"

namespace {

using skilltest::Records;

// The anchor says which part of the picture lies on the given point: kCentre its middle, kBottom
// the middle of its lower edge, so that the picture stands on the point.
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;

// The fire, ice, smoke and sand powers drawn against the recording context, with a picture
// for every sheet they cut (sized as the art generator makes them).
class FruitPowerDrawTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        struct Sheet {
            int id, w, h;
        };
        // Each row is picture id, width, height. The tests work out frames from these sizes, so
        // they have to change together: sheet 38 is 200 x 240, four blocks 50 wide with three
        // frames 80 high, and sheet 336 is 296 x 90, four blocks of 74 with frames of 30.
        const Sheet sheets[] = {{7, 136, 128},  {336, 296, 90}, {78, 22, 140}, {32, 45, 225}, {224, 22, 140},
                                {38, 200, 240}, {37, 31, 74},   {40, 63, 80},  {41, 40, 160}, {5, 80, 100},
                                {43, 84, 330},  {58, 40, 81},   {57, 42, 200}, {61, 24, 120}, {85, 34, 204},
                                {64, 50, 180},  {63, 71, 240},  {65, 59, 195}, {86, 32, 79},  {87, 70, 175},
                                {200, 54, 210}, {118, 62, 256}, {99, 32, 160}};
        for (const auto& s : sheets) effectPicture(s.id, s.w, s.h);
    }
    // Steps the effect to tick `tick` and draws that frame.
    void drawAt(const std::shared_ptr<Effect_Skill>& e, int tick) {
        while (!e->isStop && e->f < tick) e->update();
        // Without the clear, callsOf would also return the calls of frames painted earlier.
        g.clear();
        e->paint(g);
    }
    // A picture is recorded under "e" and its id, so sheet 38 is found as "e38".
    std::vector<testsupport::DrawCall> callsOf(const std::string& image) const { return g.callsOf(image); }
};

TEST_F(FruitPowerDrawTest, EveryPowerSetsUpRunsToItsEndAndDrawsUnderRandomTargets) {
    const int ids[] = {2,   3,   4,   5,   6,   10,  13,  18,  25,  26,  228, 229, 230,
                       231, 232, 234, 235, 236, 258, 259, 260, 261, 262, 263, 264};
    // A fixed seed gives the same targets on each run, so a failing id and round can be played
    // again.
    CRes::r.r.seed(20261229);
    for (int round = 0; round < 6; ++round) {
        for (const int id : ids) {
            SCOPED_TRACE("effect " + std::to_string(id) + " round " + std::to_string(round));
            // Rounds 2 and 5 run in low graphics, the other four in full.
            MotherCanvas::lowGraphic = round % 3 == 2;
            Records recs;
            const int count = 1 + CRes::random(3);
            for (int n = 0; n < count; ++n) {
                // The range for x starts at -40, so a target may stand left of the map's edge.
                auto t = placed(100 + n, MainObject::CAT_MONSTER, CRes::random(-40, 260), CRes::random(20, 140));
                t->hOne = CRes::random(10, 80);
                recs.addElement(std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject));
            }
            // A record of an object that is not on the map.
            if (round % 2 == 1) recs.addElement(std::make_shared<Object_Effect_Skill>(9999, MainObject::CAT_MONSTER));
            // Odd rounds face left and are also the ones with the record that matches no object.
            fighter->Dir = round % 2 == 0 ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
            // Built by hand because the effect needs this round's own records.
            auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id)),
                                                    fighter, recs);
            // Place and facing are set before CreateEffectSkill, which works out the effect's side
            // from Dir. The y is half the fighter's height above its feet.
            e->x = fighter->x;
            e->y = fighter->y - fighter->hOne / 2;
            e->Dir = fighter->Dir;
            ASSERT_TRUE(e->CreateEffectSkill());
            int ticks = 0;
            while (!e->isStop && ticks < 400) {
                e->update();
                e->paint(g);
                ++ticks;
            }
            EXPECT_TRUE(e->isStop);
            // The loop allows 400 updates, but a healthy effect needs fewer than 120; one that
            // only stopped at the cap would fail here.
            EXPECT_LT(ticks, 120) << "ends on its own, not at the lifetime cap";
            EXPECT_FALSE(fighter->isTanHinh);
            EXPECT_TRUE(fighter->isPaintLeg);
            EXPECT_EQ(fighter->dy, 0);
            for (int n = 0; n < count; ++n) {
                // The monsters are looked up by id, since one may have left the list already.
                // Those still there must go, because the next effect places its own under the same
                // ids from 100 up.
                const auto t = MainObject::get_Object(static_cast<int16_t>(100 + n), MainObject::CAT_MONSTER);
                if (t) GameScreenState::vecPlayers.removeElement(t);
            }
            // Impacts and effects posted by this skill would otherwise pile up in the static lists
            // and run into the next one.
            GameScreen::vecEffect.removeAllElements();
            GameScreen::vecEffTam.removeAllElements();
            g.clear();
        }
    }
    // The last round runs in low graphics, and the flag would carry over into the tests that
    // follow.
    MotherCanvas::lowGraphic = false;
}

TEST_F(FruitPowerDrawTest, TheFireBurstsFlameColumnComesFromTheBlockOfItsLevel) {
    struct Case {
        int id, block;
    };
    for (const Case c : {Case{3, 0}, Case{229, 0}, Case{262, 1}, Case{263, 2}, Case{264, 3}}) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->frameSuper, c.block);
        for (int tick = 13; tick <= 23; ++tick) {
            drawAt(e, tick);
            const auto column = callsOf("e38");
            ASSERT_EQ(column.size(), 1u) << tick;
            EXPECT_EQ(column[0].sx, 50 * c.block) << "one column of three frames a block";
            // A frame stays for two ticks: tick 14 gives 7 % 3 = 1, so sy 80; tick 16 gives 160;
            // tick 18 is back at 0.
            EXPECT_EQ(column[0].sy, (tick / 2) % 3 * 80);
            EXPECT_EQ(column[0].x, e->x);
            EXPECT_EQ(column[0].y, e->y + 8);
            EXPECT_EQ(column[0].anchor, kBottom);
        }
        // The flame sheet has one block only: the super levels find nothing past it.
        drawAt(e, 24);
        // Sheet 32 is one block of 45 px, so a block above 0 cuts outside it and no call is
        // recorded.
        EXPECT_EQ(callsOf("e32").empty(), c.block > 0);
        // The effect is left at tick 24, before its own end, so it is closed by hand before the
        // next id uses the same fighter.
        e->removeEff();
    }
}

TEST_F(FruitPowerDrawTest, TheEmberStrikesFlareFollowsTheLeapingAttacker) {
    for (const int id : {228, 261}) {
        SCOPED_TRACE(id);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::vector<int> flared;
        while (!e->isStop && e->f < 40) {
            e->update();
            if (e->isStop) break;
            g.clear();
            e->paint(g);
            for (const auto& c : callsOf("e336")) {
                flared.push_back(e->f);
                // am_duong is 1 or -1 with the facing, so the flare sits 20 px behind the attacker
                // on either side.
                EXPECT_EQ(c.x, fighter->x - 20 * e->am_duong);
                // Subtracting dy makes the flare rise with the leap: lifted by 40, the attacker
                // has its flare at y - 55.
                EXPECT_EQ(c.y, fighter->y - fighter->dy - 15);
                EXPECT_EQ(c.transform, fighter->type_left_right);
                EXPECT_EQ(c.sx, 74 * e->frameSuper);
                // The frame changes with each tick: sy is 30 at tick 4, 60 at tick 5 and 0 at tick
                // 6.
                EXPECT_EQ(c.sy, e->f % 3 * 30);
            }
            // The flames come from the same block.
            for (const auto& c : callsOf("e7")) {
                // Sheet 7 is 136 wide, four blocks of 34, so dividing sx by 34 gives the block.
                EXPECT_EQ(c.sx / 34, e->frameSuper);
                EXPECT_EQ(c.anchor, kBottom);
            }
        }
        // A tick is noted once per call, so this demands exactly one flare on ticks 4 to 12 and
        // none outside them.
        EXPECT_EQ(flared, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
    }
}

TEST_F(FruitPowerDrawTest, TheIceFieldsFrostGrowsHoldsAndShrinksByTheTable) {
    auto e = effect(4);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Indexed by f, with -1 for no frost. Frames 0 to 2 last four ticks each while it grows, frame
    // 3 holds from 16 to 30, and the way down takes four, three and three ticks. The loop can
    // paint at f 40, hence 41 entries.
    const std::vector<int> expected = {-1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3,
                                       3,  3,  3,  3,  3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    while (!e->isStop && e->f < 40) {
        e->update();
        if (e->isStop) break;
        g.clear();
        e->paint(g);
        const auto frost = callsOf("e40");
        const int want = expected.at(static_cast<size_t>(e->f));
        SCOPED_TRACE(e->f);
        if (want < 0) {
            EXPECT_TRUE(frost.empty());
            continue;
        }
        ASSERT_EQ(frost.size(), 1u);
        // Sheet 40 is 80 high with four frames of 20, so the full frost, frame 3, is cut at sy 60.
        EXPECT_EQ(frost[0].sy, 20 * want);
        EXPECT_EQ(frost[0].y, e->y + 4);
        EXPECT_EQ(frost[0].anchor, kBottom);
    }
}

TEST_F(FruitPowerDrawTest, ALandedIceSpikeShowsItsTopAboveTheGround) {
    auto e = effect(4);
    ASSERT_TRUE(e->CreateEffectSkill());
    // The effect's own shards are thrown out so that the one spike built below accounts for all
    // the calls on sheet 37.
    e->VecEff.removeAllElements();
    struct Case {
        int frame, f, fSmall, dis;
        int drawnHeight;  // 0: not drawn
    };
    // With frame 1 the picture is 74 high less dis: 30 leaves 44, and 80 leaves nothing to draw.
    // With frame 0 dis takes nothing off. In the last two cases f is still below fSmall, so the
    // spike is waiting and stays unseen.
    const Case cases[] = {{1, 0, 0, 30, 44}, {1, 5, 0, 80, 0}, {0, 3, 0, 30, 74}, {0, 2, 3, 0, 0}, {1, 4, 5, 10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + "/" + std::to_string(c.dis));
        e->VecEff.removeAllElements();
        auto s = std::make_shared<Point>(70, 95);
        s->frame = c.frame;
        s->f = c.f;
        s->fSmall = c.fSmall;
        s->dis = c.dis;
        e->VecEff.addElement(s);
        // f is set by hand and no update follows, so paint sees the spike exactly as built.
        e->f = 50;
        g.clear();
        e->paint(g);
        const auto drawn = callsOf("e37");
        if (c.drawnHeight == 0) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].h, c.drawnHeight);
        EXPECT_EQ(drawn[0].sy, 0);
        EXPECT_EQ(drawn[0].x, 70);
        EXPECT_EQ(drawn[0].y, 95);
        // A spike with frame 1 stands on its point by its lower edge, which is why cutting its
        // height lets it sink into the ground; with frame 0 it is centred on the point.
        EXPECT_EQ(drawn[0].anchor, c.frame == 1 ? kBottom : kCentre);
    }
    e->removeEff();
}

TEST_F(FruitPowerDrawTest, TheIceLanceIsDrawnInThreeStagesAtTheirOffsets) {
    // A head offset other than 0 shows up in the expected heights: 6 - 35 puts the first stage 29
    // px above e->y.
    fighter->lechYHead = 6;
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "crab on the left" : "crab on the right");
        if (left) crab->x = 20;
        auto e = effect(231);
        // Dir has to be turned before CreateEffectSkill, because am_duong is taken from it there
        // and not looked up again from the crab's place.
        if (left) e->Dir = MainObject::DIR_LEFT;
        ASSERT_TRUE(e->CreateEffectSkill());
        const int s = e->am_duong;
        ASSERT_EQ(s, left ? -1 : 1);
        struct Stage {
            int tick;
            std::string image;
            int sy, dx, dy;
        };
        // The ticks must rise from row to row, since one effect serves all of them and drawAt
        // cannot go back. Sheet 5 has two frames of 50 and sheet 43 three of 110, so the sy values
        // walk through both pictures.
        const Stage stages[] = {{10, "e5", 0, -40, 6 - 35}, {15, "e5", 0, -40, 6 - 35},   {16, "e5", 50, 20, -67},
                                {18, "e43", 0, 47, 6 - 50}, {21, "e43", 110, 47, 6 - 50}, {26, "e43", 220, 47, 6 - 50}};
        for (const auto& st : stages) {
            SCOPED_TRACE(st.tick);
            drawAt(e, st.tick);
            const auto drawn = callsOf(st.image);
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].sy, st.sy);
            // Offsets are written for facing right and mirrored by s: a dx of -40 is drawn at e->x
            // - 40 facing right and at e->x + 40 facing left.
            EXPECT_EQ(drawn[0].x, e->x + s * st.dx);
            EXPECT_EQ(drawn[0].y, e->y + st.dy);
            EXPECT_EQ(drawn[0].transform, e->Dir);
        }
        drawAt(e, 27);
        EXPECT_TRUE(callsOf("e43").empty());
        EXPECT_TRUE(callsOf("e5").empty());
        e->removeEff();
    }
}

TEST_F(FruitPowerDrawTest, TheMonstersSmokeShotIsTurnedToFlySideways) {
    for (const int dir : {MainObject::DIR_RIGHT, MainObject::DIR_LEFT}) {
        SCOPED_TRACE(dir);
        auto e = effect(18);
        e->Dir = dir;
        ASSERT_TRUE(e->CreateEffectSkill());
        drawAt(e, 9);
        const auto shots = callsOf("e86");
        ASSERT_EQ(shots.size(), 1u);
        // The picture is upright, 32 wide and 79 high, so a quarter turn lays it along the flight,
        // and the two facings take opposite turns.
        EXPECT_EQ(shots[0].transform, dir == MainObject::DIR_RIGHT ? mGraphics::TRANS_ROT270 : mGraphics::TRANS_ROT90);
        e->removeEff();
    }
}

TEST_F(FruitPowerDrawTest, TheSnowfallShowsOnlyTheTopOfThePillarPicture) {
    struct Case {
        int id, height, anchor;
    };
    // 79 is the full height of sheet 86. The other id shows the upper 62 px and stands them on the
    // point, which leaves out the lowest 17.
    for (const Case c : {Case{13, 79, kCentre}, Case{258, 62, kBottom}}) {
        SCOPED_TRACE(c.id);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        drawAt(e, 16);
        const auto pillars = callsOf("e86");
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(pillars.empty());
        for (const auto& p : pillars) {
            EXPECT_EQ(p.sy, 0);
            EXPECT_EQ(p.w, 32);
            EXPECT_EQ(p.h, c.height);
            EXPECT_EQ(p.anchor, c.anchor);
        }
        e->removeEff();
    }
}

TEST_F(FruitPowerDrawTest, TheUpgradedSmokeDrawsItsSparksOnlyOutsideLowGraphics) {
    struct Case {
        int id;
        bool low;
        std::string spark;
        bool sparks;
    };
    const Case cases[] = {{232, false, "e85", true}, {232, true, "e85", false}, {234, false, "e85", true},
                          {234, true, "e85", false}, {6, false, "e85", false},  {10, false, "e85", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.low ? " low" : ""));
        MotherCanvas::lowGraphic = c.low;
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        std::set<int> frames;
        while (!e->isStop && e->f < 60) {
            e->update();
            g.clear();
            e->paint(g);
            // Sheet 85 holds six frames of 34, and the sparks use the last three: sy 102, 136 and
            // 170 give 3, 4 and 5.
            for (const auto& call : callsOf(c.spark)) frames.insert(call.sy / (c.low ? 28 : 34));
        }
        EXPECT_EQ(!frames.empty(), c.sparks);
        for (const int f : frames) {
            EXPECT_GE(f, 3);
            EXPECT_LE(f, 5);
        }
    }
    MotherCanvas::lowGraphic = false;
}

TEST_F(FruitPowerDrawTest, TheSmokeBarragesCloudUsesTheSmallSheetInLowGraphics) {
    for (const bool low : {false, true}) {
        // The frame size is read straight after CreateEffectSkill, so the flag has to be in place
        // before the effect is made.
        MotherCanvas::lowGraphic = low;
        auto e = effect(10);
        ASSERT_TRUE(e->CreateEffectSkill());
        ASSERT_TRUE(e->fraImgSubEff);
        EXPECT_EQ(e->fraImgSubEff->frameWidth, low ? 50 : 71);
        EXPECT_EQ(e->fraImgSubEff->frameHeight, low ? 40 : 60);
        e->removeEff();
    }
    MotherCanvas::lowGraphic = false;
}

TEST_F(FruitPowerDrawTest, TheSandBladeSinksComesUpBesideItsTargetAndStrikes) {
    struct Case {
        int id;
        bool low;
        bool streak;
        int knock;
    };
    // The sand lord's script strikes with knock 2 at every level and stands 48 px short of the target.
    const Case cases[] = {{25, false, false, 2}, {235, false, true, 2}, {235, true, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.low ? " low" : ""));
        MotherCanvas::lowGraphic = c.low;
        // The blade ends with the fighter 48 px short of the crab, so it is walked back before the
        // next case.
        fighter->x = 60;
        auto e = effect(c.id);
        const auto trace = run(e);
        // The fighter is out of sight from the very first tick and shows again at tick 12, three
        // ticks before the impact at 15.
        EXPECT_EQ(ticksOf(trace, "hidden").front(), 0);
        EXPECT_EQ(ticksOf(trace, "hidden").back(), 11);
        EXPECT_EQ(fighter->x, crab->x - 48);
        EXPECT_EQ(ticksOf(trace, "98/0").size(), 1u);
        EXPECT_EQ(ticksOf(trace, "98/0").front(), 15);
        EXPECT_EQ(ticksOf(trace, "54/10").empty(), !c.streak);
        EXPECT_EQ(ticksOf(trace, "knock 2").size(), c.knock == 2 ? 1u : 0u);
        EXPECT_FALSE(fighter->isTanHinh);
    }
    MotherCanvas::lowGraphic = false;
}

TEST_F(FruitPowerDrawTest, TheSandStormsBurstAtTheAttackerIsTheUpgradedOneOutsideLowGraphics) {
    struct Case {
        int id;
        bool low;
        std::string burst;
    };
    // The "@" closes the sub number. Without it "54/1" would match "54/10" and "54/11" as well and
    // the two bursts could not be told apart.
    const Case cases[] = {{26, false, "54/1@"}, {236, false, "54/11@"}, {236, true, "54/1@"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.low ? " low" : ""));
        MotherCanvas::lowGraphic = c.low;
        auto e = effect(c.id);
        const auto trace = run(e);
        EXPECT_EQ(ticksOf(trace, c.burst).size(), 1u);
        EXPECT_EQ(ticksOf(trace, "99/0").size(), 1u);
    }
    MotherCanvas::lowGraphic = false;
}

TEST_F(FruitPowerDrawTest, TheSandStormsGrainsAndTheBladesSwirlAreDrawnAtTheirPoints) {
    auto storm = effect(26);
    ASSERT_TRUE(storm->CreateEffectSkill());
    drawAt(storm, 5);
    const auto grains = callsOf("e99");
    ASSERT_FALSE(grains.empty());
    for (const auto& c : grains) {
        // Sheet 99 has five frames of 32; the grains use the last three, 2 to 4.
        EXPECT_GE(c.sy / 32, 2);
        EXPECT_LE(c.sy / 32, 4);
        EXPECT_EQ(c.transform, storm->Dir);
        EXPECT_EQ(c.anchor, kBottom);
    }
    storm->removeEff();

    auto blade = effect(25);
    ASSERT_TRUE(blade->CreateEffectSkill());
    std::vector<int> swirl;
    while (!blade->isStop && blade->f < 30) {
        blade->update();
        if (blade->isStop) break;
        g.clear();
        blade->paint(g);
        for (const auto& c : callsOf("e200")) swirl.push_back(c.sy / 70);
    }
    // Sheet 200 has three frames of 70. The swirl opens and closes again, six draws in all, each
    // frame used once on the way up and once on the way down.
    EXPECT_EQ(swirl, (std::vector<int>{0, 1, 2, 2, 1, 0}));
}

}  // namespace
