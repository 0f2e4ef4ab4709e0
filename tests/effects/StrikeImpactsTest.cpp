/*
 * Follows a chain of thunder effects, in which a flash posts a cloud, the cloud posts a strike,
 * and the strike posts its bursts on the ground. run() plays one link of the chain and returns
 * what it posted, so each test takes the next effect from that list and plays it in turn. The
 * ground bursts depend on the static map in LoadMap and on the low graphics flag, so tests choose
 * both explicitly. The last test checks the strike's draw calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "scene/LoadMap.h"

namespace {

using effecttest::EffectRig;
using testsupport::DrawCall;

class StrikeImpactsTest : public EffectRig {
protected:
    // The map fields are static, so they are emptied here to keep one test's ground out of the
    // next.
    void TearDown() override {
        LoadMap::mapType.clear();
        LoadMap::wTile = 0;
        EffectRig::TearDown();
    }
    // Builds a map of 40 by 40 cells, 1600 in all, with the same tile in each. At 24 pixels a cell
    // it spans 960 pixels, which covers the points used here. Tile 0 is open and tile 1 blocked.
    static void ground(int8_t tile) {
        LoadMap::wTile = 24;
        LoadMap::mapW = LoadMap::mapH = 40;
        LoadMap::mapType.assign(1600, tile);
    }
    // Runs the effect to its end; the effects it posted on the way, in order.
    static std::vector<std::shared_ptr<Effect_End>> run(Effect_End& e) {
        // Clearing comes first, so posts made while the effect was constructed are not part of the
        // result.
        GameScreen::vecEffTam.removeAllElements();
        for (int t = 0; t < 200 && !e.isStop; ++t) e.update();
        return posted();
    }
    static std::vector<int> kinds(const std::vector<std::shared_ptr<Effect_End>>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e->typeEffect);
        return out;
    }
};

TEST_F(StrikeImpactsTest, AThunderFlashCallsACloudThatStrikesItsTarget) {
    ground(0);
    auto target = placed(6, MainObject::CAT_MONSTER, 200, 300);
    target->hOne = 40;
    auto owner = placed(1, MainObject::CAT_PLAYER, 100, 300);

    Effect_End flash(41, 1, 150, 280, 6, MainObject::CAT_MONSTER, 0, owner, 0);
    const auto afterFlash = run(flash);
    ASSERT_EQ(kinds(afterFlash), (std::vector<int>{39}));
    const auto cloud = afterFlash[0];
    EXPECT_EQ(cloud->x, 200);
    // The target's y of 300 less its height of 40 puts the head at 260, and the cloud stands 20
    // above that.
    EXPECT_EQ(cloud->y, 240) << "above the head";
    EXPECT_EQ(cloud->objTo.lock(), target);

    // Moved after the cloud was posted, so a strike at 230 proves that the cloud tracks its
    // target.
    target->x = 230;
    int ticks = 0;
    GameScreen::vecEffTam.removeAllElements();
    while (!cloud->isStop) {
        cloud->update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 9) << "it strikes once it is past its life";
    const auto afterCloud = posted();
    ASSERT_EQ(kinds(afterCloud), (std::vector<int>{40, 108}));
    EXPECT_EQ(afterCloud[0]->x, 230) << "the cloud followed its target";
    EXPECT_EQ(afterCloud[1]->typeSub, 8);
    EXPECT_EQ(afterCloud[1]->y, 280) << "sparks at the middle";

    const auto strike = afterCloud[0];
    const auto afterStrike = run(*strike);
    EXPECT_EQ(kinds(afterStrike), (std::vector<int>{38, 63, 110, 63}));
    for (const auto& e : afterStrike) {
        for (int t = 0; t < 200 && !e->isStop; ++t) e->update();
        EXPECT_TRUE(e->isStop) << e->typeEffect;
    }
}

TEST_F(StrikeImpactsTest, ACloudWithoutATargetStrikesWhereItIs) {
    ground(1);
    Effect_End cloud(39, 2, 70, 80, 2, nullptr);
    const auto after = run(cloud);
    // With no target there are no sparks of kind 108, and place, facing and sub-kind pass on to
    // the strike.
    ASSERT_EQ(kinds(after), (std::vector<int>{40}));
    EXPECT_EQ(after[0]->x, 70);
    EXPECT_EQ(after[0]->Dir, 2);
    EXPECT_EQ(after[0]->typeSub, 2);
    EXPECT_EQ(kinds(run(*after[0])), (std::vector<int>{})) << "no ground bursts over a blocked cell";
    // The ground is open again, so low graphics is the one thing left that can hold back the
    // bursts.
    ground(0);
    MotherCanvas::lowGraphic = true;
    Effect_End low(40, 0, 70, 80, 2, nullptr);
    EXPECT_EQ(kinds(run(low)), (std::vector<int>{})) << "nor in low graphics";
    // The flag is static and must be reset for the tests that follow.
    MotherCanvas::lowGraphic = false;
}

TEST_F(StrikeImpactsTest, TheStrikeDrawsItsBoltsOnEvenTicks) {
    effectPicture(95, 32, 108);
    effectPicture(97, 56, 31);
    effectPicture(96, 56, 79);
    // Sub-kind 1: a bolt either side.
    Effect_End plain(40, 1, 100, 50, 0, nullptr);
    std::vector<size_t> counts;
    for (int t = 0; t < 7 && !plain.isStop; ++t) {
        g.clear();
        plain.paint(g);
        counts.push_back(g.calls.size());
        plain.update();
    }
    // Even ticks have four calls, for the light, the cloud and two bolts; odd ticks have the cloud
    // alone.
    EXPECT_EQ(counts, (std::vector<size_t>{4, 1, 4, 1, 4, 1, 4})) << "light and bolts on even ticks only";
    Effect_End again(40, 1, 100, 50, 0, nullptr);
    // Two updates bring the strike to an even tick, where all four calls are made.
    again.update();
    again.update();
    g.clear();
    again.paint(g);
    ASSERT_EQ(g.calls.size(), 4u);
    EXPECT_EQ(g.calls[0], (DrawCall{"e97", 0, 0, 56, 31, 100, 62, 0, 3}));
    // The cloud sheet is 108 high with rows of 27, so row 3 starts at 81.
    EXPECT_EQ(g.calls[1], (DrawCall{"e95", 0, 81, 32, 27, 100, 50, 0, 3})) << "the cloud's last frame";
    // The bolts stand 12 pixels either side of x = 100 and use the same 28 pixel wide half of
    // their sheet.
    EXPECT_EQ(g.calls[2], (DrawCall{"e96", 0, 0, 28, 79, 88, 50 + 28 + 12, 0, 33}));
    EXPECT_EQ(g.calls[3], (DrawCall{"e96", 0, 0, 28, 79, 112, 90, 0, 33}));
}

}  // namespace
