/*
 * Steps three skills to chosen frames and checks their sparks, their queued impacts or the pixels
 * they paint. against() builds the effect with one record for each crab plus one that matches
 * nobody; the test then sets it up and steps it. Impacts collect in the global effect lists, so a
 * test that asks about a single frame has to empty them before that step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"

namespace {

class MaelstromTest : public skilltest::ClassSkillRig {
protected:
    // The effect against the crab and `more` further crabs, 50 px apart.
    std::shared_ptr<Effect_Skill> against(int id, int more) {
        std::vector<std::shared_ptr<MainObject>> targets{crab};
        for (int i = 0; i < more; ++i) {
            // The rig's crab stands at 100, so with two more the centres lie at 100, 150 and 200.
            auto o = placed(41 + i, MainObject::CAT_MONSTER, 150 + 50 * i, 90);
            o->hOne = 30;
            o->Hp = 100;
            targets.push_back(o);
        }
        skilltest::Records recs = recordsOf(targets);
        // A record whose object has left the map is passed over.
        recs.addElement(std::make_shared<Object_Effect_Skill>(int16_t{999}, MainObject::CAT_MONSTER));
        auto e = use(id, recs);
        e->Dir = MainObject::DIR_RIGHT;
        return e;
    }
    static std::vector<std::shared_ptr<Effect_End>> postedOf(int kind) {
        std::vector<std::shared_ptr<Effect_End>> out;
        for (const auto& end : posted()) {
            if (end->typeEffect == kind) out.push_back(end);
        }
        return out;
    }
};

TEST_F(MaelstromTest, TheBurstingHoleSparksAroundEveryTargetWithItsAnglesRunningOn) {
    auto e = against(402, 2);
    ASSERT_TRUE(e->CreateEffectSkill());
    // The set-up alone posts these, before any step. Four records give three impacts, as one of
    // them has no object.
    EXPECT_EQ(postedOf(112).size(), 3u);
    EXPECT_EQ(GameScreen::vecHighDataEff.size(), 3);
    EXPECT_GE(LoadMap::timeVibrateScreen, 6);
    EXPECT_LT(LoadMap::timeVibrateScreen, 20);
    ASSERT_EQ(e->VecSubEff.size(), 3);
    while (e->f < 7) e->update();
    // That is 16 sparks for each of the three centres.
    ASSERT_EQ(e->VecEff.size(), 48);
    // The second centre's first spark goes on from the sixteenth angle of the first.
    EXPECT_EQ(e->VecEff.elementAt(16)->vx, CRes::getcos(352) * 12);
    EXPECT_EQ(e->VecEff.elementAt(16)->vy, CRes::getsin(352) * 6);
    EXPECT_EQ(e->VecEff.elementAt(32)->vx, CRes::getcos(344) * 12);
    EXPECT_EQ(e->VecEff.elementAt(16)->x, 150 * 1000) << "made after this tick's move";
    while (e->f < 11) e->update();
    // Sparks made earlier may still be listed, so only the growth over the next step is compared.
    const int before = e->VecEff.size();
    e->update();
    EXPECT_EQ(e->VecEff.size() - before, 60);
    while (!e->isStop && e->f < 400) e->update();
    EXPECT_TRUE(e->isStop);
    EXPECT_FALSE(fighter->isTanHinh);
}

TEST_F(MaelstromTest, TheSpreadingHoleLaysTwoWideningRingsAndEndsInItsFifthFrame) {
    auto e = against(10030, 0);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Set far beyond the fifth frame, so that the end checked below can't come from this value.
    e->fRemove = 100;
    ASSERT_EQ(e->x, crab->x);
    ASSERT_EQ(e->y, crab->y);
    struct Ring {
        // Frame -1 stands for the set-up, and a radius of 0 marks a frame that must lay no ring.
        int frame, radius, turn;
    };
    // The set-up's ring, then those of the second and fourth frames.
    auto check = [&](const Ring& r) {
        SCOPED_TRACE(r.frame);
        const auto ring = postedOf(166);
        ASSERT_EQ(ring.size(), 12u);
        for (int k = 0; k < 12; ++k) {
            // The points are 30 degrees apart, so a turn of 15 puts those of the last ring halfway
            // between.
            const int a = 30 * k + r.turn;
            // The table is scaled by 1024 and x counts double, which makes the ring twice as wide
            // as it is high: radius 15 spans x 70 to 130 and y 75 to 105.
            EXPECT_EQ(ring[static_cast<size_t>(k)]->x, 100 + CRes::getcos(a) * r.radius * 2 / 1024);
            EXPECT_EQ(ring[static_cast<size_t>(k)]->y, 90 + CRes::getsin(a) * r.radius / 1024);
        }
    };
    check({-1, 15, 0});
    int frames = 0;
    for (const Ring r : {Ring{0, 0, 0}, Ring{1, 25, 0}, Ring{2, 0, 0}, Ring{3, 35, 15}, Ring{4, 0, 0}}) {
        // Emptied before each step, so a ring found afterwards was laid in this very frame.
        GameScreen::vecEffTam.removeAllElements();
        GameScreen::vecEffect.removeAllElements();
        e->update();
        ++frames;
        if (r.radius) {
            check(r);
        } else {
            EXPECT_TRUE(postedOf(166).empty()) << r.frame;
        }
    }
    EXPECT_TRUE(e->isStop) << "five frames, whatever the end frame says";
    EXPECT_EQ(frames, 5);
}

}  // namespace

namespace {

// The maelstrom once its pillar stands: the dark pillar in its six bands over the glow on the
// ground, on the real renderer; the stones fly in unseen, even with the stone pictures loaded.
TEST_F(MaelstromTest, TheMaelstromsDarkPillarStandsOverItsGlowAndItsStonesAreNotSeen) {
    constexpr uint32_t kGlow = 0xFF20C040, kHead = 0xFFC02080, kTail = 0xFF2040C0;
    // Each picture gets a flat colour of its own, so a single pixel tells which one was drawn.
    effectPicture(242, 98, 56, kGlow);
    effectPicture(241, 80, 54, kHead);
    effectPicture(240, 30, 146, kTail);
    auto e = against(Effect_Skill::EFF_TRAI_SUC_MANH_XOAY_NUOC, 0);
    ASSERT_TRUE(e->CreateEffectSkill());
    EXPECT_EQ(e->x, 100);
    EXPECT_EQ(e->y, 90);
    mGraphics real;
    // The same effect is carried on and never rewound, so ticks have to be asked for in rising
    // order.
    const auto paintAt = [&](int tick) {
        while (!e->isStop && e->f < tick) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
        }
        screen.clear();
        e->paint(real);
        screen.grab();
    };
    paintAt(14);
    // This is the shade expected at x 84 below, the outermost column sampled, and it serves here
    // as the sign of the pillar.
    EXPECT_EQ(screen.count([](uint32_t p) { return testsupport::HeadlessFrame::near(p, 0x17181C, 2); }), 0)
        << "no pillar before tick 17";
    EXPECT_GT(e->VecSubEff.size(), 0) << "the stones fly in";
    EXPECT_EQ(screen.count([&](uint32_t p) { return p == kHead || p == kTail; }), 0) << "unseen";
    paintAt(20);
    ASSERT_EQ(e->y1000, 0);
    struct Band {
        int x, rgb;
    };
    // The samples run along row 20 towards the middle at x 100, from nearly black to nearly white.
    for (const Band& b : {Band{84, 0x17181C}, Band{86, 0x1D1E20}, Band{88, 0x6B6F70}, Band{100, 0xFBFEFE}}) {
        SCOPED_TRACE(b.x);
        EXPECT_TRUE(testsupport::HeadlessFrame::near(screen.at(b.x, 20), b.rgb, 2)) << std::hex << screen.at(b.x, 20);
    }
    // This point lies left of the sampled columns and below the effect's y of 90. The mask drops
    // the alpha byte.
    EXPECT_TRUE(testsupport::HeadlessFrame::near(screen.at(80, 97), kGlow & 0xFFFFFF, 2)) << "the glow on the ground";
    EXPECT_EQ(screen.count([&](uint32_t p) { return p == kHead || p == kTail; }), 0) << "no stone is drawn";
}

}  // namespace
