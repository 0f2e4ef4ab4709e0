#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "base/Point.h"
#include "effects/Effect_Spec.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"

// Status marks on an object: their lifetime on the canvas clock, the one-per-kind rule, what
// they draw in the object's two passes and the labels they float.
namespace {

using effecttest::EffectRig;

class EffectSpecTest : public EffectRig {
protected:
    void SetUp() override {
        EffectRig::SetUp();
        carrier = placed(9, MainObject::CAT_MONSTER, 100, 80);
        carrier->hOne = 40;
    }
    std::shared_ptr<Effect_Spec> markOf(int kind) const {
        for (const auto& m : carrier->vecEffspec) {
            if (m && m->typeEffect == kind) return m;
        }
        return nullptr;
    }
    // The object's two passes around its body.
    void paintPasses() {
        carrier->paintEffSpecFirst(g);
        g.texts.push_back({"body", 0, g.calls.size()});
        carrier->paintEffSpecLast(g);
    }
    // Pictures drawn before the body, then after it.
    std::pair<std::vector<std::string>, std::vector<std::string>> passes() const {
        std::vector<std::string> before, after;
        size_t body = g.calls.size();
        for (const auto& t : g.texts) {
            if (t.text == "body") body = t.afterCalls;
        }
        for (size_t i = 0; i < g.calls.size(); ++i) (i < body ? before : after).push_back(g.calls[i].image);
        return {before, after};
    }
    std::shared_ptr<MainObject> carrier;
};

TEST_F(EffectSpecTest, AStunLastsItsTimeOnTheClockHoweverManyTicksPass) {
    carrier->Dir = 2;
    carrier->addEffSpec(Effect_Spec::CHOANG, 30);
    EXPECT_EQ(carrier->DirSpec, 2);
    for (int t = 0; t < 500; ++t) carrier->updateEffSpec();
    ASSERT_TRUE(markOf(Effect_Spec::CHOANG));
    MotherCanvas::timeNow += 2999;
    carrier->updateEffSpec();
    ASSERT_TRUE(markOf(Effect_Spec::CHOANG));
    EXPECT_EQ(markOf(Effect_Spec::CHOANG)->getTimeEff(), 1);
    MotherCanvas::timeNow += 1;
    carrier->updateEffSpec();
    EXPECT_FALSE(markOf(Effect_Spec::CHOANG));
}

TEST_F(EffectSpecTest, AShorterMarkOfTheSameKindIsDroppedALongerOneReplacesIt) {
    carrier->addEffSpec(Effect_Spec::CHOANG, 30);
    MotherCanvas::timeNow += 500;  // 25 left
    const auto first = markOf(Effect_Spec::CHOANG);
    carrier->addEffSpec(Effect_Spec::CHOANG, 20);
    EXPECT_EQ(markOf(Effect_Spec::CHOANG), first);
    carrier->addEffSpec(Effect_Spec::CHOANG, 30);
    EXPECT_NE(markOf(Effect_Spec::CHOANG), first);
    EXPECT_EQ(carrier->vecEffspec.size(), 1);
    EXPECT_EQ(markOf(Effect_Spec::CHOANG)->getTimeEff(), 30);
    // A mark not updated for an hour is long spent, not wrapped round to a long one.
    MotherCanvas::timeNow += 3'600'000;
    EXPECT_EQ(markOf(Effect_Spec::CHOANG)->getTimeEff(), INT16_MIN);
    carrier->addEffSpec(Effect_Spec::CHOANG, 5);
    EXPECT_EQ(markOf(Effect_Spec::CHOANG)->getTimeEff(), 5);
}

TEST_F(EffectSpecTest, ARootedObjectFloatsItsLabelEveryTwentyTicks) {
    carrier->addEffSpec(Effect_Spec::TROI_CHAN, 100);
    std::vector<int> at;
    for (int tick = 1; tick <= 60; ++tick) {
        MotherCanvas::gameTick = tick;
        const int before = static_cast<int>(numbers().size());
        carrier->updateEffSpec();
        if (static_cast<int>(numbers().size()) > before) at.push_back(tick);
    }
    EXPECT_EQ(at, (std::vector<int>{20, 40, 60}));
    ASSERT_FALSE(numbers().empty());
    EXPECT_EQ(numbers()[0]->strContent, "Trói chân");
    EXPECT_EQ(numbers()[0]->typeNum, EffectNum::COLOR_PUT_ITEM);
    EXPECT_EQ(numbers()[0]->x, 100);
    EXPECT_EQ(numbers()[0]->y, 80 - 40);
}

TEST_F(EffectSpecTest, TwoDamageDownMarksStandApartAndTheSurvivorMovesBack) {
    effectPicture(398, 19, 76);
    // Marks of the kind come straight into the list, as the status message puts them; the
    // layout follows once one of the kind goes (here one made spent).
    for (int time : {10, 50, 0}) {
        carrier->vecEffspec.addElement(std::make_shared<Effect_Spec>(carrier, Effect_Spec::DEC_DAMAGE, time));
    }
    carrier->updateEffSpec();
    ASSERT_EQ(carrier->vecEffspec.size(), 2);
    paintPasses();
    ASSERT_EQ(g.calls.size(), 2u);
    EXPECT_EQ(g.calls[1].x - g.calls[0].x, 14);
    EXPECT_EQ(g.calls[0].y, 80 + 1 - 40);
    MotherCanvas::timeNow += 1000;
    carrier->updateEffSpec();
    g.clear();
    paintPasses();
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].x, 100);
}

TEST_F(EffectSpecTest, MarksDrawBehindOrInFrontOfTheBody) {
    effectPicture(170, 32, 96);   // rooted, behind
    effectPicture(158, 25, 48);   // stun, in front
    effectPicture(156, 26, 150);  // whole-body fire, behind
    effectPicture(163, 28, 124);  // mana drain, in front at its feet
    for (int kind : {Effect_Spec::TROI_CHAN, Effect_Spec::CHOANG, Effect_Spec::LUA_TOAN_THAN, Effect_Spec::HUT_MANA})
        carrier->addEffSpec(static_cast<int16_t>(kind), 50);
    CanvasDisplay::gameTickChia4 = 5;
    // The first drawing learns the frame counts from the pictures.
    paintPasses();
    g.clear();
    paintPasses();
    const auto [before, after] = passes();
    EXPECT_EQ(before, (std::vector<std::string>{"e170", "e156"}));
    EXPECT_EQ(after, (std::vector<std::string>{"e158", "e163"}));
    // The stun turns with the quarter tick over its frames, above the head.
    EXPECT_EQ(g.calls[2].sy, (5 % 4) * 12);
    EXPECT_EQ(g.calls[2].y, 80 + 3 - 40);
    EXPECT_EQ(g.calls[3].anchor, 33);
}

TEST_F(EffectSpecTest, ImmortalFiguresSpreadAndVanishInATwelveTickCycle) {
    effectPicture(350, 25, 132);
    carrier->addEffSpec(Effect_Spec::EFF_BAT_TU, 100);
    std::string drawn;
    std::vector<int> spread;
    for (int t = 0; t < 12; ++t) {
        g.clear();
        paintPasses();
        drawn += std::to_string(g.calls.size());
        if (g.calls.size() == 2u) spread.push_back(g.calls[0].x - g.calls[1].x);
        carrier->updateEffSpec();
    }
    EXPECT_EQ(drawn, "222222220000");
    EXPECT_EQ(spread, (std::vector<int>{0, 0, 4, 4, 12, 12, 24, 24}));
}

TEST_F(EffectSpecTest, ShockSparksShowAtOnceAndLiveFourTicks) {
    effectPicture(122, 16, 72);
    carrier->addEffSpec(Effect_Spec::DIEN_GIAT, 100);
    paintPasses();
    EXPECT_EQ(g.calls.size(), 3u);
    for (const auto& c : g.calls) {
        EXPECT_LE(c.y, 80);
        EXPECT_GE(c.y, 80 - 40 - 9);
        EXPECT_NE(c.x, 100) << "no spark sits on the middle line";
    }
    const auto mark = markOf(Effect_Spec::DIEN_GIAT);
    for (int t = 0; t < 40; ++t) {
        carrier->updateEffSpec();
        for (const auto& p : mark->vecEff) EXPECT_LE(p->f, 3);
    }
}

TEST_F(EffectSpecTest, APictureWithoutWholeFramesDrawsNothing) {
    // Shorter than one frame: the strip has no frame to loop over.
    effectPicture(158, 25, 8);
    effectPicture(220, 5, 36);
    carrier->addEffSpec(Effect_Spec::CHOANG, 50);
    carrier->addEffSpec(Effect_Spec::EFF_CRITICAL_LT, 50);
    for (int t = 0; t < 5; ++t) {
        CanvasDisplay::gameTickChia4 = t;
        carrier->updateEffSpec();
        paintPasses();
    }
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(EffectSpecTest, KindsWithoutAPictureOnlyRunOutTheirTime) {
    for (int kind : {13, 14, 16, 17, 19, -3}) carrier->addEffSpec(static_cast<int16_t>(kind), 10);
    carrier->updateEffSpec();
    paintPasses();
    EXPECT_TRUE(g.calls.empty());
    EXPECT_EQ(carrier->vecEffspec.size(), 6);
    MotherCanvas::timeNow += 1000;
    carrier->updateEffSpec();
    EXPECT_EQ(carrier->vecEffspec.size(), 0);
}

TEST_F(EffectSpecTest, ArrowsFallToTheFeetAndFollowEachOther) {
    carrier->addEffSpec(Effect_Spec::GIAM_TAN_CONG, 100);
    const auto mark = markOf(Effect_Spec::GIAM_TAN_CONG);
    ASSERT_EQ(mark->vecEff.size(), 1);
    EXPECT_EQ(mark->vecEff.elementAt(0)->y, 5 - 40);
    int most = 0;
    for (int t = 0; t < 200; ++t) {
        carrier->updateEffSpec();
        most = std::max(most, mark->vecEff.size());
        for (const auto& p : mark->vecEff) EXPECT_LE(p->y, 0);
    }
    // Each arrow starts the next one as it lands, and goes a few ticks later.
    EXPECT_EQ(most, 2);
    EXPECT_GE(mark->vecEff.size(), 1);
}

}  // namespace
