#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScriptTrace.h"

// The chef's teleport kicks and sea kicks, frame by frame. The chef is the rig's fighter (the
// own player at (60, 90), 60 px tall, facing right); the crab (30 px tall) stands at (100, 90).
namespace {

using skilltest::at;
using skilltest::Frame;
using skilltest::Impact;
using skilltest::near;
using skilltest::Trace;
using skilltest::within;

// The crab's middle is (100, 75); a kick lands 5 px short of it on the chef's side, up to 9 px
// up or down. `s` is the side the chef faces: +1 right, -1 left.
Impact landing(int kind, int sub, int s, int dir = -1) { return near(kind, sub, 100 - 5 * s, 75, 0, 9, dir); }
// Anywhere on the crab's body: 14 px either side, up to three quarters of its height up.
Impact onCrab(int kind, int sub, int lift = 0) { return within(kind, sub, 86, 114, 70 - lift, 90 - lift); }

class ChefTeleportScriptTest : public skilltest::ScriptTraceRig {
protected:
    // Where the chef stood after each frame, and whether she was out of sight.
    struct Place {
        int x, y, dy;
        bool hidden;
        int dir;
    };
    std::map<int, Place> places;
    std::map<int, int> crabHeights;
    Trace playKept(int id) {
        places.clear();
        crabHeights.clear();
        return play(effect(id), {}, [this](int f) {
            places[f] = {fighter->x, fighter->y, fighter->dy, fighter->isTanHinh, fighter->Dir};
            crabHeights[f] = crab->dy;
        });
    }
    std::vector<int> hiddenFrames() const {
        std::vector<int> out;
        for (const auto& [f, p] : places) {
            if (p.hidden) out.push_back(f);
        }
        return out;
    }
};

TEST_F(ChefTeleportScriptTest, TheShortFirstSkillKicksThreeTimesFromTheTargetsSide) {
    struct Case {
        int id;
        int footSub7, footSub10, landSub;
        std::vector<Impact> extra10;
    };
    const Case cases[] = {
        {124, 0, 0, 0, {}},
        {186, 0, 0, 4, {at(119, 1, 95, 62)}},
        {218, 1, 0, 0, {at(119, 4, 90, 62)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fighter->x = 60;
        const Trace got = playKept(c.id);
        Trace want;
        // The foot: 25 px ahead of the chef, who stands at (70, 90) from frame 1.
        want[7] = {{at(36, c.footSub7, 95, 60), landing(25, c.landSub, 1)}, {2}, {"0:0"}};
        want[10] = {{at(36, c.footSub10, 95, 60), landing(25, c.landSub, 1), at(108, 7, 95, 60)}, {2}, {"0:0"}};
        want[10].impacts.insert(want[10].impacts.end(), c.extra10.begin(), c.extra10.end());
        want[13] = {{at(36, c.footSub7, 95, 60), landing(25, c.landSub, 1)}, {2}, {"0:0"}};
        skilltest::expectTrace(got, want);
        EXPECT_EQ(frames, 16);
        EXPECT_EQ(places[1].x, 70);
        EXPECT_EQ(places[1].y, 90);
        EXPECT_TRUE(hiddenFrames().empty()) << "the first skill never hides her";
    }
}

TEST_F(ChefTeleportScriptTest, TheLongFirstSkillThrowsTheTargetUpKicksItFromAboveAndDropsIt) {
    for (const int id : {158, 177}) {
        SCOPED_TRACE(id);
        fighter->x = 60;
        const Trace got = playKept(id);
        const bool agent = id == 177;
        Trace want;
        want[-1] = {{at(30, 0, 60, 60)}, {}, {}};
        const std::vector<Impact> foot =
            agent ? std::vector<Impact>{at(19, 0, 95, 60), at(108, 1, 95, 60)} : std::vector<Impact>{at(36, 0, 95, 60)};
        for (const int f : {12, 17}) {
            want[f].impacts = foot;
            want[f].impacts.push_back(landing(25, 0, 1));
            want[f].sounds = {2};
        }
        for (int f = 20; f <= 40; ++f) want[f].knocks = {"0:-1"};
        // She comes down on its far side, facing back, 105 px up.
        want[23].impacts = {at(30, 0, 135, -45, 0)};
        want[40].sounds = {15};
        want[40].impacts = agent ? std::vector<Impact>{at(19, 0, 105, -45), at(108, 1, 105, -45)}
                                 : std::vector<Impact>{at(36, 0, 105, -45), at(35, 0, 105, -30)};
        skilltest::expectTrace(got, want);
        EXPECT_EQ(frames, 50);

        EXPECT_EQ(places[10].x, 70) << "beside the crab";
        EXPECT_EQ(places[23].x, 130) << "on its far side";
        EXPECT_EQ(places[23].dir, MainObject::DIR_LEFT);
        EXPECT_EQ(places[30].dy, 105);
        EXPECT_EQ(hiddenFrames(), (std::vector<int>{20, 21, 22, 23, 24}));
        const std::vector<int> rise = {0, 35, 65, 90, 110, 125, 135, 105};
        for (int f = 20; f <= 27; ++f) EXPECT_EQ(crabHeights[f], rise[static_cast<size_t>(f - 20)]) << f;
        EXPECT_EQ(crabHeights[40], 105);
        const std::vector<int> fall = {110, 95, 75, 50, 20, 0};
        for (int f = 41; f <= 46; ++f) EXPECT_EQ(crabHeights[f], fall[static_cast<size_t>(f - 41)]) << f;
        EXPECT_EQ(crab->vx, 0) << "it lands where it was thrown";
        EXPECT_FALSE(fighter->isTanHinh);
        crab->dy = 0;
    }
}

TEST_F(ChefTeleportScriptTest, TheLongSecondSkillKicksTwiceFromEachSideInTurnAndGoesHome) {
    fighter->x = 60;
    const Trace got = playKept(162);
    Trace want;
    want[-1] = {{at(30, 0, 60, 60)}, {}, {}};
    // Right of the crab from frame 20 (facing left), left of it from 30, as from 10.
    for (const int f : {12, 17, 22, 27, 32, 37}) {
        const int s = f >= 20 && f < 30 ? -1 : 1;
        const int dir = s > 0 ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
        want[f] = {{at(36, 0, 100 - 5 * s, 60, dir), landing(25, 0, s, dir)}, {}, {"0:0"}};
        if (f % 10 == 2) want[f].sounds = {14};
    }
    skilltest::expectTrace(got, want);
    EXPECT_EQ(frames, 44);
    EXPECT_EQ(hiddenFrames(), (std::vector<int>{10, 11, 20, 21, 30, 31, 42}));
    EXPECT_EQ(places[10].x, 70);
    EXPECT_EQ(places[20].x, 130);
    EXPECT_EQ(places[30].x, 70);
    EXPECT_EQ(places[42].x, 60) << "back where she began";
    EXPECT_EQ(places[42].y, 90);
    EXPECT_FALSE(fighter->isTanHinh);
}

TEST_F(ChefTeleportScriptTest, TheShortSecondSkillKicksFiveTimesAndTheFourthLevelBurstsOnEach) {
    for (const int id : {125, 187}) {
        SCOPED_TRACE(id);
        fighter->x = 60;
        const Trace got = playKept(id);
        const bool fourth = id == 187;
        Trace want;
        // She turns at 1, 10 and 20: right of the crab facing left, then left, then right again.
        for (const int f : {2, 7, 12, 17, 22}) {
            const int s = f >= 10 && f < 20 ? 1 : -1;
            const int ax = 100 - 30 * s;
            Frame& w = want[f];
            const bool loud = f % 10 == 2;
            if (loud) w.sounds = {14};
            if (loud || fourth) w.impacts.push_back(landing(108, 7, s));
            w.impacts.push_back(at(36, 0, ax + 25 * s, 60));
            w.impacts.push_back(landing(25, fourth ? 4 : 0, s));
            if (fourth)
                w.impacts.push_back(at(119, 2, ax + 25 * s, 62, s > 0 ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT));
            w.knocks = {"0:0"};
        }
        skilltest::expectTrace(got, want);
        EXPECT_EQ(frames, 24);
        EXPECT_EQ(hiddenFrames(), (std::vector<int>{10, 11, 20, 21, 22}));
        EXPECT_EQ(places[1].x, 130);
        EXPECT_EQ(places[1].dir, MainObject::DIR_LEFT);
        EXPECT_EQ(places[22].x, 60) << "home after the last kick";
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(ChefTeleportScriptTest, TheSeaKicksStrikeFromBothSidesOfTheTarget) {
    {
        SCOPED_TRACE(136);
        fighter->x = 60;
        const Trace got = playKept(136);
        Trace want;
        want[6] = {{onCrab(1, 0), onCrab(93, 2)}, {2}, {}};
        want[9] = {{onCrab(1, 0), onCrab(93, 2)}, {}, {}};
        skilltest::expectTrace(got, want);
        EXPECT_EQ(frames, 15);
        EXPECT_EQ(hiddenFrames(), (std::vector<int>{0, 1, 2, 3, 4, 11, 12, 13, 14}));
        EXPECT_EQ(places[2].x, 80);
        EXPECT_EQ(places[12].x, 60);
    }
    for (const int id : {137, 138}) {
        SCOPED_TRACE(id);
        fighter->x = 60;
        const Trace got = playKept(id);
        Trace want;
        for (const int f : {4, 6, 14, 16}) {
            // Left of the crab facing it, then right of it facing back.
            const int footX = f < 10 ? 80 + 25 : 120 - 25;
            Frame& w = want[f];
            w.impacts = {at(36, 0, footX, 60), id == 137 ? onCrab(1, 0) : onCrab(4, 0, 10)};
            if (f == 4 || f == 14) w.sounds = {2};
        }
        skilltest::expectTrace(got, want);
        EXPECT_EQ(frames, 20);
        EXPECT_EQ(hiddenFrames(), (std::vector<int>{0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 19}));
        EXPECT_EQ(places[12].x, 120);
        EXPECT_EQ(places[12].dir, MainObject::DIR_LEFT);
        EXPECT_EQ(places[19].x, 60);
        EXPECT_EQ(fighter->Dir, MainObject::DIR_RIGHT);
        EXPECT_FALSE(fighter->isTanHinh);
    }
}

TEST_F(ChefTeleportScriptTest, OnlyTheHarderKicksShakeTheScreen) {
    struct Case {
        int id;
        std::set<int> frames;
    };
    const Case cases[] = {
        {124, {}}, {158, {40}},           {162, {12, 17, 22, 27, 32, 37}}, {125, {2, 7, 12, 17, 22}},
        {137, {}}, {138, {4, 6, 14, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // One in five each time: forty plays show every frame that may shake.
        EXPECT_EQ(shakeFrames([&] { return effect(c.id); }, 40), c.frames);
    }
}

TEST_F(ChefTeleportScriptTest, NoKickTellsTheServerWhereTheChefWasPut) {
    for (const int id : {124, 186, 218, 158, 177, 162, 125, 187, 136, 137, 138}) {
        SCOPED_TRACE(id);
        fighter->x = 60;
        fighter->y = 90;
        play(effect(id));
    }
    EXPECT_EQ(movesSent(), 0);
}

TEST_F(ChefTeleportScriptTest, ACombosEndComesAtOnceWhenItsTargetLeaves) {
    // Each in a frame where the chef is out of sight, but the first skill's short form, which
    // never hides her.
    const std::pair<int, int> cases[] = {{124, 8}, {158, 21}, {162, 10}, {125, 10}};
    for (const auto& [id, until] : cases) {
        SCOPED_TRACE(id);
        fighter->x = 60;
        crab->isRemove = false;
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        while (e->f < until) e->update();
        crab->isRemove = true;
        e->update();
        EXPECT_TRUE(e->isStop);
        EXPECT_EQ(e->f, -1) << "ended in that very frame";
        EXPECT_FALSE(fighter->isTanHinh) << "the end shows her again however it comes";
    }
    crab->isRemove = false;
}

}  // namespace
