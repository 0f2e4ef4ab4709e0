#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EffectRig.h"
#include "account/LoginScreen.h"
#include "effects/Effect_End.h"

namespace {

using effecttest::EffectRig;

// The title show runs on the character screen's own list: the show kind and everything it
// posts go there, stepped and drawn by the screen.
class ShowImpactsTest : public EffectRig {
protected:
    void SetUp() override {
        EffectRig::SetUp();
        LoginScreen::beginShowChar();
        hero = object(1, MainObject::CAT_PLAYER, 100, 200);
        hero->hOne = 60;
        hero->dy = 0;
    }
    void TearDown() override {
        LoginScreen::beginShowChar();
        EffectRig::TearDown();
    }

    struct Posted {
        int tick, kind, sub, x, y;
        bool operator==(const Posted& o) const {
            return tick == o.tick && kind == o.kind && sub == o.sub && x == o.x && y == o.y;
        }
    };
    // Posts the show kind facing `dir` and runs the screen until the show has ended; what it
    // posted, by tick, and the tick it ended at.
    std::vector<Posted> play(int kind, int dir, int& endedAt) {
        hero->Dir = static_cast<int8_t>(dir);
        LoginScreen::addEffectEnd(static_cast<int16_t>(kind), 0, hero->x, hero->y, static_cast<int8_t>(dir), hero);
        const auto show = std::dynamic_pointer_cast<Effect_End>(LoginScreen::vecEff.elementAt(0));
        std::vector<Posted> out;
        // Held, so that a spent effect the screen has dropped is not mistaken for a new one.
        std::vector<std::shared_ptr<MainEffect>> seen = {show};
        endedAt = -1;
        for (int tick = 1; tick <= 60 && endedAt < 0; ++tick) {
            LoginScreen::updateCharShow();
            for (const auto& any : LoginScreen::vecEff) {
                if (std::find(seen.begin(), seen.end(), any) != seen.end()) continue;
                seen.push_back(any);
                const auto e = std::dynamic_pointer_cast<Effect_End>(any);
                out.push_back({tick, e->typeEffect, e->typeSub, e->x, e->y});
            }
            if (show->isStop) endedAt = tick;
        }
        return out;
    }
    std::shared_ptr<MainObject> hero;
};

TEST_F(ShowImpactsTest, EachClassShowPostsItsBlowsAtItsTicks) {
    // Middle of the body 170; the fist and kick height 200 - 40 + 10.
    struct Case {
        int kind, dir;
        std::vector<Posted> posts;
        int endedAt;
    };
    const Case cases[] = {
        {33, 2, {{5, 25, 2, 128, 170}}, 8},
        {33, 0, {{5, 25, 2, 72, 170}}, 8},
        {44, 2, {{4, 35, 0, 125, 170}, {8, 35, 0, 125, 170}}, 9},
        {15, 2, {{5, 16, 1, 120, 165}, {10, 16, 2, 130, 175}, {15, 16, 1, 120, 165}}, 15},
        {15, 0, {{5, 16, 1, 80, 165}, {10, 16, 2, 70, 175}, {15, 16, 1, 80, 165}}, 15},
        {51, 2, {}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " dir " << c.dir);
        LoginScreen::beginShowChar();
        int endedAt = 0;
        const auto posts = play(c.kind, c.dir, endedAt);
        EXPECT_EQ(endedAt, c.endedAt);
        ASSERT_EQ(posts.size(), c.posts.size());
        for (size_t i = 0; i < posts.size(); ++i) {
            EXPECT_TRUE(posts[i] == c.posts[i]) << i << ": tick " << posts[i].tick << " kind " << posts[i].kind
                                                << " at (" << posts[i].x << "," << posts[i].y << ")";
        }
    }
}

TEST_F(ShowImpactsTest, TheGunnerFiresFourShotsAndEndsAfterTheLastImpact) {
    for (const int dir : {2, 0}) {
        SCOPED_TRACE(dir);
        LoginScreen::beginShowChar();
        int endedAt = 0;
        const auto posts = play(7, dir, endedAt);
        const int muzzle = dir == 2 ? 120 : 80;
        const int lands = dir == 2 ? 260 : -60;
        // A flash at each shot, an impact 140 pixels on, five steps of 24 pixels later.
        const std::vector<Posted> expected = {{10, 3, 0, muzzle, 170}, {13, 3, 0, muzzle, 170}, {15, 1, 0, lands, 170},
                                              {16, 3, 0, muzzle, 170}, {18, 1, 0, lands, 170},  {19, 3, 0, muzzle, 170},
                                              {21, 1, 0, lands, 170},  {24, 1, 0, lands, 170}};
        ASSERT_EQ(posts.size(), expected.size());
        for (size_t i = 0; i < posts.size(); ++i) {
            EXPECT_TRUE(posts[i] == expected[i]) << i << ": tick " << posts[i].tick << " kind " << posts[i].kind
                                                 << " at (" << posts[i].x << "," << posts[i].y << ")";
        }
        EXPECT_EQ(endedAt, 24) << "after its last bullet, not at its life of 20";
    }
}

TEST_F(ShowImpactsTest, ShowsAreNeverRefusedAndDrawOnTheScreen) {
    // However crowded the world is, the character screen's list takes every show.
    GameScreen::numEff = 5000;
    effectPicture(12, 15, 45);
    effectPicture(23, 24, 192);
    effectPicture(27, 24, 96);
    hero->Dir = 2;
    LoginScreen::addEffectEnd(7, 0, hero->x, hero->y, 2, hero);
    LoginScreen::addEffectEnd(51, 0, hero->x, hero->y, 2, hero);
    ASSERT_EQ(LoginScreen::vecEff.size(), 2);
    for (int tick = 1; tick <= 11; ++tick) LoginScreen::updateCharShow();
    EXPECT_GE(LoginScreen::vecEff.size(), 3) << "the muzzle flash joins the list";
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0) << "nothing goes to the world's queue";

    g.clear();
    LoginScreen::paintShowchar(g);
    std::vector<std::string> drawn;
    for (const auto& call : g.calls) drawn.push_back(call.image);
    // The first bullet a step out of the muzzle, heading right; the orb and its glow ahead.
    const auto bullet = std::find(drawn.begin(), drawn.end(), "e12");
    ASSERT_NE(bullet, drawn.end());
    const auto& shot = g.calls[static_cast<size_t>(bullet - drawn.begin())];
    EXPECT_EQ(shot.x, 120 + 28);
    EXPECT_EQ(shot.y, 170);
    int orb = 0;
    for (const auto& call : g.calls) orb += (call.image == "e23" || call.image == "e27") && call.x == 120 ? 1 : 0;
    EXPECT_EQ(orb, 2);
}

}  // namespace
