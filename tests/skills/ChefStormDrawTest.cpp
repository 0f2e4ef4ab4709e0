#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/Point.h"
#include "engine/mGraphics.h"

// What the chef's kick storm draws each frame: her kicking pose, the swing where she stood,
// and the kicks and their trails. The chef is the rig's fighter (the own player at (60, 90),
// 60 px tall, facing right), the crab stands at (200, 90).
namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::HCENTER | mGraphics::BOTTOM;

struct Drawn {
    int frame, x, y, transform, anchor;
};
bool operator==(const Drawn& a, const Drawn& b) {
    return a.frame == b.frame && a.x == b.x && a.y == b.y && a.transform == b.transform && a.anchor == b.anchor;
}
void PrintTo(const Drawn& d, std::ostream* os) {
    *os << "frame " << d.frame << " at " << d.x << "," << d.y << " trans " << d.transform << " anchor " << d.anchor;
}

class ChefStormDrawTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        crab->x = 200;
    }
    // Effect picture id as a strip of `count` frames of w x h.
    void strip(int id, int w, int h, int count) { effectPicture(id, w, h * count); }
    // The draws of picture id in the effect's last paint, with the frame of each (h tall).
    std::vector<Drawn> drawsOf(int id, int h) const {
        std::vector<Drawn> out;
        for (const auto& c : g.callsOf("e" + std::to_string(id)))
            out.push_back({c.sy / h, c.x, c.y, c.transform, c.anchor});
        return out;
    }
    // Steps the set-up effect to frame f and paints it.
    void paintAt(Effect_Skill& e, int f) {
        while (!e.isStop && e.f < f) e.update();
        g.clear();
        e.paint(g);
    }
};

TEST_F(ChefStormDrawTest, ThePoseStartsItsSheetAtFrameFourAndTheSwingRunsBesideIt) {
    strip(31, 70, 70, 5);
    strip(77, 64, 75, 4);
    auto e = effect(12);
    ASSERT_TRUE(e->CreateEffectSkill());
    for (int f = 0; f < 24; ++f) {
        SCOPED_TRACE(f);
        paintAt(*e, f);
        // (The pose's own anchor point: its x takes the shiver away.)
        const auto pose = drawsOf(31, 70);
        if (f > 3) {
            ASSERT_EQ(pose.size(), 1u);
            EXPECT_EQ(pose[0], (Drawn{((f - 4) / 2) % 5, e->x - e->xplus, e->y, 2, kCentre}));
        } else {
            EXPECT_TRUE(pose.empty());
        }
        // The swing at the chef's feet where she stood, while 1 < f < 23.
        const auto swing = drawsOf(77, 75);
        if (f > 1 && f < 23) {
            ASSERT_EQ(swing.size(), 1u);
            EXPECT_EQ(swing[0], (Drawn{(f / 2) % 4, 60, 95, 2, kBottom}));
        } else {
            EXPECT_TRUE(swing.empty());
        }
    }
}

TEST_F(ChefStormDrawTest, TrailHeadsAndTrailsComeFromTheirOwnSheets) {
    struct Case {
        int id;
        int head, headFrames;  // the head's sheet (22 x 28 or bigger) and its frames
        int headW, headH;
        int trail, trailAlt;  // trails of frame 0 and of the other frames
        bool variants;        // heads by the kick's frame, 5 px ahead and 4 down
    };
    const Case cases[] = {
        {12, 224, 2, 22, 28, 78, 78, false},
        {188, 224, 2, 22, 28, 283, 283, false},
        {220, 325, 2, 32, 31, 283, 224, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ObjectData::HashImageEffClient.clear();
        strip(c.head, c.headW, c.headH, c.headFrames);
        strip(c.trail, 22, 28, 3);
        if (c.trailAlt != c.trail) strip(c.trailAlt, 22, 28, 3);
        auto e = effect(c.id);
        ASSERT_TRUE(e->CreateEffectSkill());
        paintAt(*e, 12);
        ASSERT_GT(e->VecSubEff.size(), 0);
        std::vector<Drawn> heads, trails, alts;
        for (const auto& p : e->VecSubEff) {
            if (p->f == 0) {
                heads.push_back(c.variants ? Drawn{p->frame, p->x + 5, p->y + 4, 2, kCentre}
                                           : Drawn{0, p->x, p->y, 2, kCentre});
            } else if (p->f < 3) {
                (c.variants && p->frame != 0 ? alts : trails).push_back({p->f, p->x, p->y, 2, kCentre});
            }
        }
        ASSERT_FALSE(heads.empty());
        EXPECT_EQ(drawsOf(c.head, c.headH), heads);
        if (c.trailAlt == c.trail) {
            EXPECT_EQ(drawsOf(c.trail, 28), trails);
        } else {
            EXPECT_EQ(drawsOf(c.trail, 28), trails);
            EXPECT_EQ(drawsOf(c.trailAlt, 28), alts);
            EXPECT_FALSE(alts.empty()) << "every other kick takes the second trail";
        }
        e->removeEff();
    }
}

TEST_F(ChefStormDrawTest, TheTopLevelTurnsEachHeadItsKicksWay) {
    strip(406, 42, 34, 4);
    strip(283, 22, 28, 3);
    auto e = effect(493);
    ASSERT_TRUE(e->CreateEffectSkill());
    paintAt(*e, 12);
    std::vector<Drawn> heads;
    for (const auto& p : e->VecSubEff) {
        if (p->f == 0) heads.push_back({p->frame, p->x + 5, p->y + 4, p->dis, kCentre});
    }
    ASSERT_GE(heads.size(), 2u);
    EXPECT_EQ(drawsOf(406, 34), heads);
    bool both = false;
    for (const auto& h : heads) both = both || h.transform != heads[0].transform;
    EXPECT_TRUE(both) << "its kicks fly both ways";
    e->removeEff();
}

TEST_F(ChefStormDrawTest, TheFlyingKicksSpinOnTheirOwnAndDrawNoSwingOrTrail) {
    for (const int id : {49, 50}) {
        SCOPED_TRACE(id);
        ObjectData::HashImageEffClient.clear();
        strip(78, 22, 28, 3);
        const int shot = id == 49 ? 102 : 103;
        strip(shot, 35, 19, 4);
        auto e = effect(id);
        ASSERT_TRUE(e->CreateEffectSkill());
        paintAt(*e, 6);
        ASSERT_GT(e->VecEff.size(), 0);
        std::vector<Drawn> spins, shots;
        for (const auto& p : e->VecEff) {
            spins.push_back({p->f % 3, p->x, p->y, 2, kCentre});
            shots.push_back({(p->f + p->frame) % 4, p->x, p->y, 2, kCentre});
        }
        EXPECT_EQ(drawsOf(78, 28), spins);
        EXPECT_EQ(drawsOf(shot, 19), shots);
        e->removeEff();
    }
}

}  // namespace
