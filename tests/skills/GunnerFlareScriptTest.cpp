#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScriptTrace.h"

// The gunner's flare, frame by frame: the rig's fighter (the own player at (60, 90), 60 px
// tall, facing right) sends it at the crab (30 px tall) standing at (100, 90).
namespace {

using skilltest::at;
using skilltest::Frame;
using skilltest::near;
using skilltest::Trace;

class GunnerFlareScriptTest : public skilltest::ScriptTraceRig {};

// The flare leaves from 30 px ahead of the middle (60, 60), 6 px up, and flies 12 across and 2
// down each frame: at frame f (from 15) it is at (90 + 12 (f - 15), 54 + 2 (f - 15)).
int flareX(int f) { return 90 + 12 * (f - 15); }
int flareY(int f) { return 54 + 2 * (f - 15); }

// The burst beside the target's middle brings its own flash (kind 47, one sub-kind lower) at
// the same point.
Frame hit() { return {{near(47, 1, 100, 75, 11, 11), near(4, 2, 100, 75, 11, 11), at(108, 7, 100, 75)}, {}, {"0:2"}}; }
// A trail's smoke puffs out up to 4 px from where it is queued.
skilltest::Impact smoke(int kind, int x, int y) { return near(kind, 0, x, y, 4, 4); }

TEST_F(GunnerFlareScriptTest, TheFlareIsLaunchedAtFifteenTrailsAsItFliesAndHitsOnTime) {
    struct Case {
        int id;
        int end;
        int launch;  // the launch impact's kind and sub-kind
        int launchSub;
        int trail;    // the trail's kind, 0 for none
        bool second;  // a second flare beside the first
        std::vector<int> hits;
    };
    const Case cases[] = {
        {127, 34, 57, 0, 0, false, {24}},       {193, 34, 57, 0, 0, false, {24}},
        {225, 40, 57, 0, 140, false, {24}},     {302, 34, 168, 2, 167, false, {18, 24}},
        {502, 34, 168, 2, 167, true, {18, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Trace got = play(effect(c.id));
        Trace want;
        want[-1] = {{at(30, 0, 85, 55)}, {}, {}};
        want[15] = {{at(c.launch, c.launchSub, 90, 54, MainObject::DIR_RIGHT)}, {23}, {}};
        if (c.second) want[15].impacts.push_back(at(168, 2, 50, 34));
        for (int f = 16; f < c.end; ++f) {
            if (c.trail == 0) break;
            want[f].impacts.push_back(smoke(c.trail, flareX(f), flareY(f) + 40));
            if (c.second) want[f].impacts.push_back(smoke(167, flareX(f) - 40, flareY(f) + 20));
        }
        for (const int f : c.hits) {
            const Frame h = hit();
            want[f].impacts.insert(want[f].impacts.end(), h.impacts.begin(), h.impacts.end());
            want[f].knocks = h.knocks;
        }
        skilltest::expectTrace(got, want);
        EXPECT_EQ(frames, c.end);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(GunnerFlareScriptTest, LowGraphicsLeavesTheTrailsOut) {
    MotherCanvas::lowGraphic = true;
    for (const int id : {225, 302, 502}) {
        SCOPED_TRACE(id);
        const Trace got = play(effect(id));
        for (const auto& [f, what] : got) {
            for (const auto& i : what.impacts) {
                EXPECT_NE(i.kind, 140) << f;
                EXPECT_NE(i.kind, 167) << f;
            }
        }
    }
}

TEST_F(GunnerFlareScriptTest, TheLaunchShakesTheScreenAndTheHitDoesNot) {
    EXPECT_EQ(shakeFrames([&] { return effect(127); }, 60), (std::set<int>{15}));
}

TEST_F(GunnerFlareScriptTest, TheFlareTurnsAtItsLaunchTowardWhereTheTargetStandsThen) {
    auto e = effect(127);
    ASSERT_TRUE(e->CreateEffectSkill());
    while (e->f < 14) e->update();
    // The crab walks round behind the gunner before the flare leaves.
    crab->x = 20;
    e->update();
    EXPECT_EQ(e->Dir, MainObject::DIR_LEFT);
    EXPECT_EQ(e->x, 90);
    EXPECT_EQ(e->vx, -12);
    EXPECT_EQ(e->vy, 2);
    EXPECT_EQ(e->toX, 20);
    e->removeEff();
}

TEST_F(GunnerFlareScriptTest, TheTopLevelsHideTheGunnerWhileTheFlareGathers) {
    for (const int id : {302, 502}) {
        SCOPED_TRACE(id);
        std::vector<int> hidden;
        play(effect(id), {}, [&](int f) {
            if (fighter->isTanHinh) hidden.push_back(f);
        });
        EXPECT_EQ(hidden, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    }
}

}  // namespace
