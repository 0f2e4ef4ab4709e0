#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlayerTestSupport.h"
#include "effects/Effect_End.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "support/MessageModules.h"

// Impact kinds as the server's messages post them and the game screen runs them.
namespace {

using playertest::PlayerFixture;
using requests::Wire;

class ImpactRoutesTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
        testsupport::installMessageModules();
    }
    // The impacts of that kind the game screen holds, live or queued.
    static std::vector<std::shared_ptr<Effect_End>> ofKind(int kind) {
        std::vector<std::shared_ptr<Effect_End>> out;
        for (const auto& e : posted()) {
            if (e->typeEffect == kind) out.push_back(e);
        }
        return out;
    }
};

// A player brought back to life gets rings that bounce over it by the holding rings' rule.
TEST_F(ImpactRoutesTest, ARevivedPlayersRingsBounceByTheHoldingRule) {
    const auto hero = add(7, MainObject::CAT_PLAYER, 120, 96);
    hero->hOne = 40;
    hero->Action = MainObject::AC_DIE;
    requests::deliver(Cmd_Message::PLAYER_REVICE, Wire().s(7).b(MainObject::CAT_PLAYER).i(900).i(300).bytes);
    const auto rings = ofKind(83);
    ASSERT_EQ(rings.size(), 1u);
    frame();
    ASSERT_TRUE(GameScreen::vecEffect.contains(rings[0])) << "the game screen runs it";
    ASSERT_EQ(rings[0]->VecEff.size(), 3);
    auto& ring = *rings[0]->VecEff.elementAt(0);
    ring.y = -28;
    ring.vy = -6;
    std::vector<int> heights;
    for (int i = 0; i < 3; ++i) {
        frame();
        heights.push_back(ring.y);
    }
    // On past 30, turned back only then.
    EXPECT_EQ(heights, (std::vector<int>{-34, -28, -22}));
}

// The sticky bomb of the object-effect message sits on its target's middle while it waits,
// and one with no time left bursts at its first step.
TEST_F(ImpactRoutesTest, TheStickyBombSitsOnItsTargetsMiddleAndBurstsOnTime) {
    struct Case {
        const char* name;
        int timeMs;
        int stepsBeforeBurst;
    };
    const Case cases[] = {{"no time", 0, 1}, {"a time below zero", -40, 1}, {"half a second", 500, 26}};
    const auto thrower = add(6, MainObject::CAT_PLAYER, 60, 96);
    thrower->hOne = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        const auto crab = monster(8, 140, 96);
        crab->hOne = 30;
        // Kind 4: thrower 6, the time, the target monster 8.
        requests::deliver(Cmd_Message::EFF_OBJ,
                          Wire().b(4).s(6).b(MainObject::CAT_PLAYER).s(c.timeMs).s(8).b(MainObject::CAT_MONSTER).bytes);
        const auto bombs = ofKind(96);
        ASSERT_EQ(bombs.size(), 1u);
        const auto bomb = bombs[0];
        int steps = 0;
        frame();  // taken into the live list
        while (!bomb->isStop && steps < 60) {
            crab->dy = 12;
            frame();
            MotherCanvas::timeNow += 20;
            ++steps;
            if (!bomb->isStop && bomb->VecEff.size() > 0 && bomb->VecEff.elementAt(0)->vx == 0 &&
                bomb->VecEff.elementAt(0)->vy == 0) {
                EXPECT_EQ(bomb->VecEff.elementAt(0)->x, crab->x);
                EXPECT_EQ(bomb->VecEff.elementAt(0)->y, crab->y - crab->hOne / 2) << "its middle, not lifted";
            }
        }
        EXPECT_EQ(steps, c.stepsBeforeBurst);
        EXPECT_EQ(ofKind(4).size(), 3u) << "three bursts";
        GameScreenState::vecPlayers.removeElement(crab);
    }
}

}  // namespace
