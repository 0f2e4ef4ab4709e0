/*
 * Runs single Effect_End instances, chosen by kind and sub kind numbers, and checks how they move,
 * how long they live, what they draw and which further effects they post. A typical test builds
 * the effect, calls update until isStop is set, and caps the loop so that an effect that fails to
 * end gives a failed check instead of a hang. Drawn pictures come from the recording context g,
 * which has to be cleared before each paint to hold one tick. The clock, the queue of posted
 * effects and the map are static state, so cases that share a test clear or reset what they count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "base/Line.h"
#include "base/Point.h"
#include "effects/Effect_End.h"
#include "engine/DrawingTestSupport.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "scene/LoadMap.h"
#include "ui/AvMain.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"

namespace {

using effecttest::EffectRig;
using testsupport::DrawCall;

class FeedbackImpactsTest : public EffectRig {
protected:
    void TearDown() override {
        // The result text test stores a picture made on this fixture's renderer in this static. It
        // is dropped while the fixture still stands, so that it does not outlive the renderer or
        // reach the next test.
        AvMain::fraLevelUp = nullptr;
        EffectRig::TearDown();
    }
    // Steps to the end, drawing before each step; the calls of every drawn tick. Each tick
    // moves the clock on by 50 ms.
    std::vector<std::vector<DrawCall>> play(Effect_End& e, int limit = 400) {
        // Entry t holds what was drawn after t updates, and the number of entries equals the
        // number of updates made. An effect that reaches the limit simply returns that many
        // entries, so callers check the size or isStop where the end matters.
        std::vector<std::vector<DrawCall>> ticks;
        for (int t = 0; t < limit && !e.isStop; ++t) {
            g.clear();
            e.paint(g);
            ticks.push_back(g.calls);
            e.update();
            // The clock moves after the update, so the first update sees the starting time and
            // update n sees (n - 1) * 50 ms more.
            MotherCanvas::timeNow += 50;
        }
        return ticks;
    }
    static std::map<int, int> postedCount() {
        std::map<int, int> out;
        // Kinds that were not posted have no key at all, so a caller has to test count before at,
        // which throws on a missing key.
        for (const auto& e : posted()) ++out[e->typeEffect];
        return out;
    }
    // A 20 x 20 map of 24-pixel cells, all of one tile type.
    static void ground(int8_t tile) {
        // The four values belong together: 400 cells are 20 x 20, and the map is 480 pixels wide
        // and high. The point (240, 240) of the lava test therefore lies in the middle, with room
        // on each side.
        LoadMap::wTile = 24;
        LoadMap::mapW = LoadMap::mapH = 20;
        LoadMap::mapType.assign(400, tile);
    }
    // This releases only the list's references. A test that holds its own pointer keeps the object
    // alive until it resets that too.
    static void dropPlayers() { GameScreenState::vecPlayers.removeAllElements(); }
};

TEST_F(FeedbackImpactsTest, AReflectedOrbPostsItsHitAtTheDestinationAndEndsOnceItsSparklesAreGone) {
    struct Case {
        int toX, toY;
        // Zero stands for "use the orb's own fRemove"; any other value is the exact step expected.
        int hitTick;
    };
    // Far: its flight's steps at 14 px a step; at its own start: one step all the same.
    for (const Case c : {Case{240, 100, 0}, Case{100, 100, 1}}) {
        // Posted effects pile up in this static queue, so it is emptied for the checks below to
        // count this case alone.
        GameScreen::vecEffTam.removeAllElements();
        Effect_End orb(23, 0, 100, 100, c.toX, c.toY, 2, nullptr);
        const int hitTick = c.hitTick ? c.hitTick : orb.fRemove;
        // The far orb covers 140 pixels, which is 140 / 14 = 10 steps; the lower bound of 9 leaves
        // one step for rounding.
        if (c.hitTick == 0) {
            EXPECT_GE(hitTick, 9) << "about ten steps of 14 px";
        }
        int hitAt = -1, ticks = 0;
        while (!orb.isStop && ticks < 100) {
            orb.update();
            ++ticks;
            // The value kept is the orb's own counter f, taken at the first update that leaves
            // something in the queue. Later updates do not overwrite it.
            if (hitAt < 0 && !posted().empty()) hitAt = orb.f;
        }
        ASSERT_TRUE(orb.isStop);
        EXPECT_EQ(hitAt, hitTick) << c.toX;
        ASSERT_EQ(posted().size(), 1u);
        EXPECT_EQ(posted()[0]->typeEffect, 1);
        EXPECT_EQ(posted()[0]->x, c.toX);
        EXPECT_EQ(posted()[0]->y, c.toY);
        EXPECT_GT(ticks, hitTick) << "the sparkles outlive the orb";
        EXPECT_LE(ticks, hitTick + 4);
    }
}

TEST_F(FeedbackImpactsTest, ATargetMarkFollowsItsTargetAndStaysWhereItWasWhenTheTargetGoes) {
    struct Case {
        int subKind, life, dy;
    };
    // With hOne at 40, -20 is half the object's height and -48 is 8 pixels beyond its full height.
    for (const Case c : {Case{0, 6, -20}, Case{1, 8, -48}}) {
        auto target = placed(5, MainObject::CAT_MONSTER, 80, 100);
        target->hOne = 40;
        // The coordinates passed are 0, 0, so the position checked below can only come from the
        // object looked up by id 5 and its category.
        Effect_End mark(24, c.subKind, 0, 0, 5, MainObject::CAT_MONSTER, 0, nullptr, 0);
        EXPECT_EQ(mark.fRemove, c.life);
        EXPECT_EQ(mark.x, 80);
        EXPECT_EQ(mark.y, 100 + c.dy) << c.subKind;
        target->x = 90;
        mark.update();
        EXPECT_EQ(mark.x, 90) << "it follows";
        // The object is taken off the list first and moved to 300 afterwards. A mark that went on
        // reading it would jump to 300 instead of staying at 90.
        dropPlayers();
        target->x = 300;
        target.reset();
        // The count starts at 1 because the update that followed the target to 90 is part of the
        // mark's life.
        int ticks = 1;
        while (!mark.isStop && ticks < 50) {
            mark.update();
            ++ticks;
            if (!mark.isStop) {
                EXPECT_EQ(mark.x, 90);
            }
        }
        EXPECT_EQ(ticks, c.life);
    }
}

TEST_F(FeedbackImpactsTest, ALevelUpBannerRidesItsOwnerAndLeavesFourSparkles) {
    auto hero = placed(2, MainObject::CAT_PLAYER, 60, 120);
    hero->hOne = 50;
    Effect_End banner(28, 0, 60, 100, 2, MainObject::CAT_PLAYER, 0, nullptr, 0);
    EXPECT_EQ(postedCount(), (std::map<int, int>{{50, 1}})) << "one at set-up";
    int ticks = 0;
    while (!banner.isStop && ticks < 60) {
        banner.update();
        ++ticks;
        if (!banner.isStop) {
            // The middle is 120 - 50 / 2 = 95. The banner was built with y 100, so 95 shows that
            // it reads the owner's position and height.
            EXPECT_EQ(banner.y, 95) << "it stays on the object's middle";
        }
    }
    EXPECT_EQ(ticks, 24);
    // The total includes the sparkle from set-up, so three more come during the 24 updates.
    EXPECT_EQ(postedCount(), (std::map<int, int>{{50, 4}}));
}

TEST_F(FeedbackImpactsTest, AStreakBurstConvergesOnItsPointInTheColoursOfItsSet) {
    // The blue set: each pair white with probability one half plus a third of the other half.
    int pairs = 0, white = 0;
    std::set<int> colours;
    for (int n = 0; n < 300; ++n) {
        Effect_End burst(30, 2, 100, 80, 0, nullptr);
        ASSERT_EQ(burst.vecLine.size(), 8);
        // Eight lines share four colours, one for each pair of lines.
        ASSERT_EQ(burst.colorpaint.size(), 4u);
        for (int c : burst.colorpaint) {
            ++pairs;
            white += c == 0xFFFFFF ? 1 : 0;
            colours.insert(c);
        }
        for (const auto& l : burst.vecLine) {
            // Line coordinates are thousandths of a pixel, so the point (100, 80) is (100000,
            // 80000) here. The distance is the sum of both axes, which is enough to compare nearer
            // with farther.
            const auto dist = [](int x, int y) { return std::abs(x - 100000) + std::abs(y - 80000); };
            EXPECT_GT(dist(l->x0, l->y0), dist(l->x1, l->y1)) << "the outer end comes first";
            // The next position is worked out from the velocity without calling update, so the
            // burst is judged exactly as it was built.
            const auto moved = dist(l->x1 + l->vx, l->y1 + l->vy);
            EXPECT_LT(moved, dist(l->x1, l->y1)) << "it runs toward the point";
        }
        EXPECT_GE(burst.fRemove, 4);
        EXPECT_LE(burst.fRemove, 5);
    }
    // 1/2 + 1/3 * 1/2 = 2/3. The 300 bursts give 1200 samples with a standard deviation near
    // 0.014, so a tolerance of 0.05 is more than three deviations wide.
    EXPECT_NEAR(static_cast<double>(white) / pairs, 2.0 / 3.0, 0.05);
    EXPECT_EQ(colours.size(), 3u);
    // An unknown set paints in the first set's colours rather than reading past the table.
    Effect_End stray(30, 99, 100, 80, 0, nullptr);
    for (int c : stray.colorpaint) EXPECT_TRUE(c == 0xFFFFFF || c == 0xF8E020 || c == 0xF8B048) << std::hex << c;
}

// The streak bursts of the buff aura and the gift dialog take the same three colour sets.
TEST_F(FeedbackImpactsTest, EveryStreakBurstPaintsInTheColoursOfItsSet) {
    // The index is the sub kind passed to the effect, so entry 2 is the blue set used by the other
    // streak tests.
    const std::set<int> sets[3] = {
        {0xF8E020, 0xF8B048, 0xFFFFFF}, {0x6B8000, 0xC0EE78, 0xFFFFFF}, {0x24BBFF, 0xB6E8FF, 0xFFFFFF}};
    for (const int kind : {30, 85, 144, 145}) {
        for (int set = 0; set < 3; ++set) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", set " + std::to_string(set));
            std::set<int> seen;
            // The comparison below needs every colour of the set to turn up and no other, so each
            // kind and set is built 60 times to give the rarer colours enough chances.
            for (int n = 0; n < 60; ++n) {
                GameScreen::vecEffTam.removeAllElements();
                GameScreen::addEffectEnd(kind, set, 100, 80, 0, nullptr);
                ASSERT_EQ(GameScreen::vecEffTam.size(), 1);
                const auto burst = std::dynamic_pointer_cast<Effect_End>(GameScreen::vecEffTam.elementAt(0));
                ASSERT_TRUE(burst);
                ASSERT_FALSE(burst->colorpaint.empty());
                for (int c : burst->colorpaint) seen.insert(c);
            }
            EXPECT_EQ(seen, sets[set]);
        }
    }
    GameScreen::vecEffTam.removeAllElements();
}

TEST_F(FeedbackImpactsTest, ABuffAuraRenewsItsBurstEveryFourOrFiveTicksUntilItsTimeIsUp) {
    effectPicture(51, 9, 36);
    effectPicture(52, 5, 20);
    auto aura = std::make_shared<Effect_End>(85, 0, 100, 100, 0, nullptr);
    // The time is set after construction and before the first update. At 50 ms a tick, 500 ms is
    // about ten ticks, room for at least two renewals.
    aura->time = 500;
    const int64_t start = MotherCanvas::timeNow;
    std::vector<int> renewals;
    int previous = aura->f, ticks = 0;
    bool drewSparkles = false;
    while (!aura->isStop && ticks < 100) {
        g.clear();
        aura->paint(g);
        drewSparkles = drewSparkles || !g.calls.empty();
        aura->update();
        MotherCanvas::timeNow += 50;
        ++ticks;
        // A renewal shows as f returning to 0 from another value. Comparing with the previous tick
        // keeps a counter that merely stays at 0 from being counted.
        if (!aura->isStop && aura->f == 0 && previous != 0) renewals.push_back(ticks);
        previous = aura->f;
    }
    ASSERT_TRUE(aura->isStop);
    EXPECT_TRUE(drewSparkles);
    ASSERT_GE(renewals.size(), 2u);
    for (size_t i = 1; i < renewals.size(); ++i) {
        const int gap = renewals[i] - renewals[i - 1];
        EXPECT_TRUE(gap == 4 || gap == 5) << gap;
    }
    // The entry is the tick count after its update, so that update ran with the clock at (entry -
    // 1) * 50 ms. An entry of 9, for example, means 400 ms.
    EXPECT_LT((renewals.back() - 1) * 50, 500) << "the last renewal comes before the time is up";
    EXPECT_GE(MotherCanvas::timeNow - start, 500);
    EXPECT_EQ(aura->vecLine.size(), 0);
    // Without a time of its own the aura plays one burst.
    Effect_End once(85, 0, 100, 100, 0, nullptr);
    const int life = once.fRemove;
    play(once);
    // After its only burst the counter is left at -1 rather than 0, which tells an ended aura from
    // a renewed one.
    EXPECT_EQ(once.f, -1);
    EXPECT_GE(life, 4);
}

TEST_F(FeedbackImpactsTest, TheGiftBurstsPlayOnceOrRepeatUntilTheirTimeIsUp) {
    const struct {
        int kind, time, streaks;
        // Honouring 2300 ms would take about 46 ticks, so the limit of 7 ticks below proves that
        // the time plays no part.
        bool repeats;
    } cases[] = {
        {144, 2300, 16, false},  // the chest burst ignores its time: one burst of 5 or 6 ticks
        {145, 500, 8, true},
        {145, 0, 8, false},  // with no time it ends after its first burst
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.time);
        auto burst = std::make_shared<Effect_End>(c.kind, 1, 120, 90, 0, nullptr);
        burst->time = c.time;
        EXPECT_EQ(burst->levelPaint, -1);
        EXPECT_EQ(burst->vecLine.size(), c.streaks);
        const int64_t start = MotherCanvas::timeNow;
        int ticks = 0, renewals = 0, previous = burst->f;
        while (!burst->isStop && ticks < 200) {
            g.clear();
            burst->paint(g, 0, 0);
            burst->update();
            MotherCanvas::timeNow += 50;
            ++ticks;
            if (!burst->isStop && burst->f == 0 && previous != 0) ++renewals;
            previous = burst->f;
        }
        ASSERT_TRUE(burst->isStop);
        if (c.repeats) {
            EXPECT_GE(renewals, 2);
            EXPECT_GE(MotherCanvas::timeNow - start, c.time);
        } else {
            EXPECT_EQ(renewals, 0);
            EXPECT_LE(ticks, 7);
        }
    }
}

TEST_F(FeedbackImpactsTest, TheBuffAuraDrawsEachPartByItsType) {
    effectPicture(51, 9, 36);
    effectPicture(52, 5, 20);
    Effect_End aura(85, 1, 100, 100, 0, nullptr);
    // The expected counts are taken from the random types the aura drew for itself. A key is made
    // only when its count rises, so a picture that no part uses is missing from both maps and they
    // still compare equal.
    std::map<std::string, int> expected;
    for (const auto& l : aura.vecLine) {
        EXPECT_GE(l->type, 0);
        EXPECT_LT(l->type, 10);
        if (l->type < 4)
            ++expected["e51"];
        else if (l->type < 8)
            ++expected["e52"];
    }
    g.clear();
    aura.paint(g);
    std::map<std::string, int> drawn;
    for (const auto& c : g.calls) ++drawn[c.image];
    EXPECT_EQ(drawn, expected) << "types 8 and 9 are streaks, drawn as lines";
}

TEST_F(FeedbackImpactsTest, ATeleportBeamRisesTwentyFivePixelsATickFromItsEighthTick) {
    Effect_End out(31, 0, 100, 150, 0, nullptr);
    EXPECT_EQ(out.VecEff.size(), 10);
    // The beam is the point whose dis is 1. The result is null both before it is made and after it
    // has been removed, so heights collects only its lifetime.
    auto beam = [&out]() -> std::shared_ptr<Point> {
        for (const auto& p : out.VecEff) {
            if (p->dis == 1) return p;
        }
        return nullptr;
    };
    std::vector<int> heights;
    int ticks = 0;
    while (!out.isStop && ticks < 60) {
        out.update();
        ++ticks;
        if (out.f == 5) {
            EXPECT_FALSE(beam());
        }
        if (auto b = beam()) heights.push_back(b->y);
    }
    EXPECT_TRUE(out.isStop);
    ASSERT_EQ(heights.size(), 9u) << "made at tick 6, gone once ten ticks old";
    EXPECT_EQ(heights[0], 150);
    // Entry 0 is tick 6, so the first difference checked, between entries 2 and 3, is the move
    // from tick 8 to tick 9. The earlier moves are left out because the steady rise has not begun.
    for (size_t i = 3; i < heights.size(); ++i) EXPECT_EQ(heights[i - 1] - heights[i], 25) << i;
}

TEST_F(FeedbackImpactsTest, ABeamInPlaysBackwardsAndLandsOnItsTarget) {
    effectPicture(66, 75, 55);
    effectPicture(67, 12, 25);
    auto target = placed(9, MainObject::CAT_MONSTER, 120, 110);
    Effect_End in(32, 0, 120, 110, 9, MainObject::CAT_MONSTER, 0, nullptr, 0);
    EXPECT_EQ(in.y, -40);
    const auto ticks = play(in);
    ASSERT_FALSE(ticks.empty());
    // The 75-pixel strip has five columns of 15, numbered 0 to 4. The first index is 5, which lies
    // outside it.
    for (const auto& c : ticks[0]) EXPECT_NE(c.image, "e66") << "index one past the end shows nothing";
    bool beamShown = false;
    // Ticks 0 and 1 both give index 5, so the first column that can show comes at tick 2.
    for (size_t t = 2; t < ticks.size(); ++t) {
        for (const auto& c : ticks[t]) {
            if (c.image != "e66") continue;
            beamShown = true;
            // Each index lasts two ticks and counts down: tick 2 gives 5 - 1 = 4 and sx 60, tick 8
            // gives 5 - 4 = 1 and sx 15, and tick 10 is back at 5, which shows nothing.
            EXPECT_EQ(c.sx, 15 * (5 - (static_cast<int>(t) / 2) % 5)) << t;
        }
    }
    // The loop passes over ticks without the picture, so this check is what keeps it from
    // succeeding on no beam at all.
    EXPECT_TRUE(beamShown);
    EXPECT_EQ(in.x, 120);
    EXPECT_EQ(in.y, 110);
}

TEST_F(FeedbackImpactsTest, WorkshopLinesLiveHalfTheirLengthAndCloseOnTheirSide) {
    struct Case {
        int subKind;
        int dx, dy, dToX, dToY;
    };
    // Each row gives the change after one update of the start (dx, dy) and of the end (dToX,
    // dToY), 2 pixels along one axis each. Sub kind 0 takes the start from (20, 50) to (20, 52)
    // and the end from (80, 50) to (78, 50).
    const Case cases[] = {{0, 0, 2, -2, 0}, {1, -2, 0, 0, -2}, {2, 0, -2, 2, 0}, {3, 2, 0, 0, 2}, {4, 0, 2, 2, 0}};
    for (const Case& c : cases) {
        // Even sub kinds are built as kind 73 and odd ones as 74. The ends are 60 pixels apart, so
        // the life is 60 / 2 + 1 = 31.
        Effect_End line(73 + c.subKind % 2, c.subKind, 20, 50, 80, 50, 0, nullptr);
        EXPECT_EQ(line.fRemove, 31) << "same row: half the length plus one";
        EXPECT_EQ(line.levelPaint, c.subKind % 2 == 1 ? -1 : 0);
        line.update();
        EXPECT_EQ(line.x - 20, c.dx) << c.subKind;
        EXPECT_EQ(line.y - 50, c.dy) << c.subKind;
        EXPECT_EQ(line.toX - 80, c.dToX) << c.subKind;
        EXPECT_EQ(line.toY - 50, c.dToY) << c.subKind;
        int ticks = 1;
        while (!line.isStop && ticks < 100) line.update(), ++ticks;
        EXPECT_EQ(ticks, 31);
    }
}

TEST_F(FeedbackImpactsTest, LinesAndStreaksReachTheRendererInTheirColours) {
    mGraphics real;
    Effect_End line(74, 0, 20, 50, 80, 50, 0, nullptr);
    screen.clear();
    line.paint(real);
    screen.grab();
    const auto row = screen.litBox();
    EXPECT_EQ(row.y0, 50);
    EXPECT_EQ(row.y1, 50);
    EXPECT_EQ(row.x0, 20);
    // The bound of 79 accepts a renderer that leaves out the final pixel at 80 as well as one that
    // draws it.
    EXPECT_GE(row.x1, 79) << "to its other end";
    EXPECT_TRUE(testsupport::HeadlessFrame::near(screen.at(50, 50), 0xFFFFFF, 2));

    Effect_End burst(30, 2, 100, 60, 0, nullptr);
    screen.clear();
    burst.paint(real);
    screen.grab();
    EXPECT_GT(screen.litCount(), 40);
    const auto lit = screen.box([](uint32_t p) { return (p & 0xFFFFFF) != 0; });
    EXPECT_LT(std::max(lit.x1 - 100, 100 - lit.x0), 50) << "the streaks lie around their point";
    // Black background is skipped, and a lit pixel counts as wrong only if it is farther than 2
    // from all three colours, which allows for small rounding in the renderer.
    const int offSet = screen.count([](uint32_t p) {
        if ((p & 0xFFFFFF) == 0) return false;
        for (int c : {0xFFFFFF, 0x24BBFF, 0xB6E8FF}) {
            if (testsupport::HeadlessFrame::near(p, c, 2)) return false;
        }
        return true;
    });
    EXPECT_EQ(offSet, 0) << "only the colours of the blue set";
}

TEST_F(FeedbackImpactsTest, WorkshopOrbsWaitTenTicksThenFlyAndTheWheelsOwnLeavesNoSparks) {
    struct Case {
        int kind, subKind;
        bool sparks;
    };
    for (const Case c : {Case{75, 0, true}, Case{78, 2, true}, Case{78, 1, false}}) {
        Effect_End orb(c.kind, c.subKind, 20, 60, 120, 60, 0, nullptr);
        const int flight = orb.fRemove;
        // The distance is 100 pixels and the division is whole: 100 / 5 = 20 steps for kind 75 and
        // 100 / 8 = 12 for kind 78.
        EXPECT_EQ(flight, 100 / (c.kind == 75 ? 5 : 8));
        for (int t = 0; t < 10; ++t) orb.update();
        EXPECT_EQ(orb.x, 20) << "it waits";
        orb.update();
        EXPECT_GT(orb.x, 20);
        EXPECT_EQ(orb.VecEff.size() > 0, c.sparks) << c.kind << "/" << c.subKind;
        int ticks = 11;
        while (!orb.isStop && ticks < 200) orb.update(), ++ticks;
        EXPECT_GE(ticks, flight + 10);
        // Without sparks the end is exact, 12 + 10 = 22 ticks for kind 78. With sparks only the
        // lower bound holds, since the last of them may outlast the flight.
        if (!c.sparks) {
            EXPECT_EQ(ticks, flight + 10);
        }
    }
    Effect_End burst(76, 0, 60, 60, 0, nullptr);
    EXPECT_GE(burst.VecEff.size(), 25);
    EXPECT_LT(burst.VecEff.size(), 40);
    int ticks = 0;
    while (!burst.isStop && ticks < 100) burst.update(), ++ticks;
    EXPECT_GE(ticks, 20);
    EXPECT_LT(ticks, 30) << "it ends with its last spark";
}

TEST_F(FeedbackImpactsTest, TheResultTextRisesBlinksAndShowsTheRowOfItsSubKind) {
    auto img = drawtest::makeImage(screen.renderer(), 115, 140, [](int, int) { return 0xFFFFD040u; });
    g.name(img, "levelup");
    // A frame height of 35 splits the 140-pixel picture into four rows, one for each sub kind from
    // 0 to 3.
    AvMain::fraLevelUp = std::make_shared<FrameImage>(img, 115, 35);
    struct Case {
        int subKind, rise;
    };
    for (const Case c : {Case{3, 2}, Case{0, 3}, Case{1, 2}}) {
        Effect_End text(79, c.subKind, 100, 100, 0, nullptr);
        EXPECT_EQ(text.fraImgEff, AvMain::fraLevelUp) << "one picture for all";
        const auto ticks = play(text);
        ASSERT_EQ(ticks.size(), 18u);
        for (size_t f = 0; f < ticks.size(); ++f) {
            // The text is hidden at ticks 1, 3 and 5 and stays visible from tick 6 on.
            const bool shown = f > 6 || f % 2 == 0;
            ASSERT_EQ(ticks[f].size(), shown ? 1u : 0u) << f;
            if (!shown) continue;
            EXPECT_EQ(ticks[f][0].sy, 35 * c.subKind);
            // Sub kind 0 climbs 3 pixels a tick and the others 2, so at tick 10 they stand at y 70
            // and y 80.
            EXPECT_EQ(ticks[f][0].y, 100 - c.rise * static_cast<int>(f)) << f;
        }
    }
}

TEST_F(FeedbackImpactsTest, ReviveRingsBounceOverTheTargetForOneSecond) {
    effectPicture(179, 54, 150);
    effectPicture(121, 32, 192);
    auto target = placed(7, MainObject::CAT_PLAYER, 80, 100);
    target->hOne = 40;
    Effect_End revive(83, 0, 80, 100, 7, MainObject::CAT_PLAYER, 0, nullptr, 0);
    ASSERT_EQ(revive.VecEff.size(), 3);
    for (const auto& p : revive.VecEff) {
        EXPECT_LE(p->y, 0);
        EXPECT_GT(p->y, -30);
        EXPECT_GE(std::abs(p->vy), 3);
        EXPECT_LE(std::abs(p->vy), 7);
    }
    // The rings turn as the holding rings do: a falling ring once it is at its feet or below,
    // a rising one once it is above 29, each before it moves, so they overshoot a little.
    auto& a = *revive.VecEff.elementAt(0);
    auto& b = *revive.VecEff.elementAt(1);
    // Fixed values replace the random start of two rings, which makes their next three positions
    // predictable. The references stay good only while the effect keeps these points.
    a.y = -27;
    a.vy = -5;
    b.y = -2;
    b.vy = 4;
    std::vector<int> as, bs;
    int ticks = 0;
    while (!revive.isStop && ticks < 100) {
        g.clear();
        revive.paint(g);
        if (revive.f <= 5) {
            ASSERT_FALSE(g.calls.empty());
            EXPECT_EQ(g.calls[0].image, "e121");
            // The middle is 100 - 40 / 2 = 80. The flash has to be the first call of the tick,
            // ahead of the rings.
            EXPECT_EQ(g.calls[0].y, 80) << "the flash at the middle";
        }
        revive.update();
        if (ticks < 3) {
            as.push_back(a.y);
            bs.push_back(b.y);
        }
        for (const auto& p : revive.VecEff) {
            EXPECT_GE(p->frame, 3);
            EXPECT_LE(p->frame, 5);
        }
        MotherCanvas::timeNow += 50;
        ++ticks;
    }
    // Ring a is at -27, not yet above 29, so it moves on to -32, turns, and comes back by 5 a
    // step. Ring b at -2 is still short of the feet, so it moves to 2, turns, and rises by 4 a
    // step.
    EXPECT_EQ(as, (std::vector<int>{-32, -27, -22}));
    EXPECT_EQ(bs, (std::vector<int>{2, -2, -6}));
    // The first update runs at 0 ms and update 21 at 20 * 50 = 1000 ms.
    EXPECT_EQ(ticks, 21) << "it ends on the step at which 1000 ms have passed";
}

TEST_F(FeedbackImpactsTest, GetUpPuffsDriftApartDarkenAndGo) {
    Effect_End puffs(84, 0, 100, 100, 0, nullptr);
    ASSERT_EQ(puffs.VecEff.size(), 4);
    EXPECT_LT(puffs.VecEff.elementAt(0)->vx, 0);
    EXPECT_GT(puffs.VecEff.elementAt(1)->vx, 0);
    EXPECT_LT(puffs.VecEff.elementAt(2)->vx, 0);
    EXPECT_GT(puffs.VecEff.elementAt(3)->vx, 0);
    int longest = 0;
    // The value is taken before the first update, while all four puffs are in the list. It acts as
    // a delay: a puff with fRe 2 shows frame 3 from its f of 6 on.
    for (const auto& p : puffs.VecEff) longest = std::max(longest, p->fRe);
    std::set<int> shown;
    int ticks = 0;
    while (!puffs.isStop && ticks < 40) {
        puffs.update();
        ++ticks;
        for (const auto& p : puffs.VecEff) {
            shown.insert(p->frame);
            if (p->f - p->fRe >= 4) {
                EXPECT_EQ(p->frame, 3);
            }
        }
    }
    EXPECT_TRUE(shown.count(2) && shown.count(3));
    EXPECT_EQ(ticks, longest + 6);
}

// ---- the cloud kinds ----

TEST_F(FeedbackImpactsTest, RisingSparksOutliveTheirLifeAndTheBossSparksSitBySide) {
    // A camera offset other than zero tells the two kinds apart: kind 104 keeps a screen position
    // and adds 30 when it draws, while kind 101 draws at its map point.
    MainScreen::cameraMain->xCam = 30;
    effectPicture(204, 7, 84);
    struct Case {
        int kind, subKind, x, y;
    };
    // A 200-pixel screen: left boss 60 px left of its middle, right boss 100 px right.
    for (const Case c : {Case{104, 0, 40, 40}, Case{104, 1, 200, 40}, Case{101, 0, 70, 90}}) {
        Effect_End sparks(c.kind, c.subKind, 70, 90, 0, nullptr);
        EXPECT_EQ(sparks.x, c.x);
        EXPECT_EQ(sparks.y, c.y);
        g.clear();
        sparks.paint(g);
        ASSERT_FALSE(g.calls.empty());
        for (const auto& call : g.calls) {
            if (c.kind == 104) {
                EXPECT_LT(std::abs(call.x - 30 - c.x), 30) << "a screen spot made a map point";
            } else {
                EXPECT_LT(std::abs(call.x - 70), 20) << "around the point";
            }
        }
        int ticks = 0, youngest = 0;
        while (!sparks.isStop && ticks < 60) {
            for (const auto& p : sparks.VecEff) EXPECT_LE(p->f, p->fRe);
            sparks.update();
            ++ticks;
            // Despite its name, youngest holds how many sparks are still in the list when f
            // reaches 12.
            if (sparks.f == 12) youngest = static_cast<int>(sparks.VecEff.size());
        }
        EXPECT_GT(ticks, 12) << "sparks made at tick 6 still rise";
        EXPECT_GT(youngest, 0);
    }
}

TEST_F(FeedbackImpactsTest, LavaRingsSpreadCracksOnOpenGroundAndRocksAnywhere) {
    struct Case {
        int subKind;
        int8_t tile;
        int blobs;
    };
    for (const Case c : {Case{2, 0, 8}, Case{0, 0, 4}, Case{1, 0, 5}, Case{0, 1, 4}}) {
        ground(c.tile);
        GameScreen::vecEffTam.removeAllElements();
        Effect_End lava(113, c.subKind, 240, 240, 0, nullptr);
        lava.update();
        ASSERT_EQ(lava.VecEff.size(), c.tile == 0 ? c.blobs : 0) << c.subKind;
        for (int i = 0; i < lava.VecEff.size(); ++i) {
            // Sub kind 2 alternates frames 1 and 0 starting with 1, sub kind 1 gives frame 1 to
            // its first blob only, and sub kind 0 uses frame 0 throughout.
            const int expected = (c.subKind == 2 && i % 2 == 0) || (c.subKind == 1 && i == 0) ? 1 : 0;
            EXPECT_EQ(lava.VecEff.elementAt(i)->frame, expected) << c.subKind << " blob " << i;
        }
        int ticks = 1;
        while (!lava.isStop && ticks < 60) lava.update(), ++ticks;
        EXPECT_TRUE(lava.isStop);
        const auto counts = postedCount();
        EXPECT_EQ(counts.at(63), 1);
        const int rings = 7;
        // Each blob leaves one crack per ring, so sub kind 2 posts 7 * 8 = 56. On a tile other
        // than 0 there are no blobs and no cracks.
        EXPECT_EQ(counts.count(66) ? counts.at(66) : 0, c.tile == 0 ? rings * c.blobs : 0) << "cracks on open ground";
        if (c.tile != 0) {
            EXPECT_GT(counts.count(110) ? counts.at(110) : 0, 0) << "rocks even where no crack is";
        }
    }
}

TEST_F(FeedbackImpactsTest, FireworksPickTheirPicturesByVariant) {
    struct Case {
        int kind, subKind, mainId;
    };
    for (const Case c : {Case{120, 2, 108}, Case{120, 1, 113}, Case{168, 1, 19}, Case{168, 2, 50}, Case{168, 5, 113}}) {
        for (int n = 0; n < 5; ++n) {
            Effect_End sparks(c.kind, c.subKind, 100, 100, 0, nullptr);
            ASSERT_TRUE(sparks.fraImgEff);
            // No picture has been cached yet at this point, so the frame image has to exist and
            // carry its id even without one.
            EXPECT_EQ(sparks.fraImgEff->Id, c.mainId) << c.kind << "/" << c.subKind;
            EXPECT_EQ(sparks.VecEff.size(), 30);
        }
    }
    // A variant-1 spark takes its colour column on the grid it is drawn from.
    effectPicture(221, 45, 20);
    effectPicture(220, 81, 36);
    effectPicture(113, 25, 125);
    Effect_End sparks(120, 1, 100, 100, 0, nullptr);
    g.clear();
    sparks.paint(g);
    std::map<std::string, int> per;
    for (const auto& call : g.calls) {
        if (call.image == "e113") continue;
        ++per[call.image];
        // Dividing by the call's own width holds for both spark pictures, whose columns differ in
        // size. A column taken from the wrong picture's grid would leave a remainder.
        EXPECT_EQ(call.sx % call.w, 0);
    }
    // Each of the 30 sparks is drawn from exactly one of the two pictures; how they are shared out
    // is random, so only the sum is fixed.
    EXPECT_EQ(per["e221"] + per["e220"], 30);
}

TEST_F(FeedbackImpactsTest, ScatteredSparksWithSubKindZeroAreOnePlainAnimation) {
    effectPicture(450, 60, 540);
    Effect_End plain(183, 0, 100, 100, 2, nullptr);
    EXPECT_EQ(plain.VecEff.size(), 0);
    const auto ticks = play(plain);
    ASSERT_EQ(ticks.size(), 18u);
    for (size_t f = 0; f < ticks.size(); ++f) {
        ASSERT_EQ(ticks[f].size(), 1u);
        // The 540-pixel strip holds nine frames of 60, each shown for two ticks, so 18 ticks are
        // one full pass. Tick 17 gives 17 / 2 = 8 and sy 480.
        EXPECT_EQ(ticks[f][0].sy, 60 * ((static_cast<int>(f) / 2) % 9));
    }
    Effect_End scattered(183, 1, 100, 100, 2, nullptr);
    EXPECT_EQ(scattered.VecEff.size(), 10);
    EXPECT_EQ(play(scattered).size(), 30u);
}

TEST_F(FeedbackImpactsTest, TheExpandingRingStopsAtItsLifeAndEndsWhenItsPointsFade) {
    Effect_End ring(164, 0, 100, 100, 0, nullptr);
    ASSERT_EQ(ring.VecEff.size(), 16);
    EXPECT_EQ(ring.levelPaint, -1);
    int ticks = 0;
    int widthAtLife = 0;
    while (!ring.isStop && ticks < 100) {
        ring.update();
        ++ticks;
        EXPECT_EQ(ring.CFrame, ticks % 3);
        if (ticks == 25) widthAtLife = ring.VecEff.elementAt(0)->x;
        if (ticks == 30) {
            EXPECT_EQ(ring.VecEff.elementAt(0)->x, widthAtLife) << "it stops growing";
        }
    }
    EXPECT_TRUE(ring.isStop);
    EXPECT_GT(widthAtLife, 100000);
    // Coordinates are thousandths of a pixel. Point 4 of 16 is a quarter turn from point 0, so its
    // x stays at the centre while point 0 moves outward.
    EXPECT_EQ(ring.VecEff.elementAt(4)->x, 100000) << "the lowest point only moves down";
    EXPECT_EQ(ticks, 36);
}

TEST_F(FeedbackImpactsTest, SuperBossStreaksRideTheirMonsterAndLeaveAboveTheTop) {
    auto boss = placed(11, MainObject::CAT_MONSTER, 120, 130);
    // The point passed is 0, 0; the x of 120 checked at every step has to come from the monster
    // with id 11.
    Effect_End streaks(111, 0, 0, 0, 11, MainObject::CAT_MONSTER, 0, nullptr, 0);
    int ticks = 0;
    while (!streaks.isStop && ticks < 100) {
        streaks.update();
        ++ticks;
        EXPECT_EQ(streaks.x, 120);
        for (const auto& p : streaks.VecEff) EXPECT_GE(p->y, -210);
        EXPECT_LT(streaks.VecEff.size(), 3 * 20) << "bounded";
    }
    EXPECT_EQ(ticks, 60);
}

TEST_F(FeedbackImpactsTest, IceFlakesAndSmokePlayOut) {
    effectPicture(268, 24, 128);
    Effect_End flakes(116, 1, 100, 100, 0, nullptr);
    EXPECT_EQ(flakes.levelPaint, -1);
    const auto ticks = play(flakes);
    EXPECT_GE(ticks.size(), 20u);
    EXPECT_TRUE(ticks.front().empty()) << "nothing at the effect's own point";
    effectPicture(85, 34, 204);
    Effect_End smoke(146, 0, 100, 100, 0, nullptr);
    const auto puffs = play(smoke);
    ASSERT_EQ(puffs.size(), 10u);
    for (const auto& t : puffs) {
        ASSERT_EQ(t.size(), 8u);
        // Frames are 34 pixels high, so a start of at least 102 means that only the later half of
        // the six-frame strip is used.
        for (const auto& c : t) EXPECT_GE(c.sy, 3 * 34);
    }
}

}  // namespace
