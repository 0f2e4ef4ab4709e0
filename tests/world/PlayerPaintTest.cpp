/*
 * Checks what painting a player draws when it lies dead on land or at sea, flies off after death,
 * is a ghost, or is seen in another paint mode or view. The fixture puts named pictures into
 * static image slots; a test then sets the player's fields, paints into a recorder and compares
 * the recorded calls with exact rectangles. One test runs the update step instead and looks at the
 * HUD's effect list. Much of this state is static, so the fixture sets it before a test and clears
 * it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "items/MainItem.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "world/Other_Player.h"
#include "world/Player.h"
#include "../engine/DrawingTestSupport.h"
#include "PlayerTestSupport.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// The own player "Teodor" at (120, 90); a lying-body sheet of three 30 × 12 frames.
class PlayerPaintTest : public playertest::PlayerFixture {
protected:
    // The base fixture must run first, as the lines below already use me. With toX and toY equal
    // to x and y the player has no way left to walk, so the expected positions follow from 120 and
    // 90 alone.
    void SetUp() override {
        PlayerFixture::SetUp();
        mFont::loadmFont();
        me->name = "Teodor";
        me->x = me->toX = 120;
        me->y = me->toY = 90;
        MainObject::imgShadow = picture("shadow", 20, 8);
        AvMain::fraDiePlayer = std::make_shared<FrameImage>(picture("lying", 30, 36), 30, 12);
        GameScreen::typePaintGameScreen = 0;
        GameScreen::isShowIndex = false;
        GameScreen::typeViewPlayer = GameScreen::VIEW_NORMAL;
    }
    // The pictures were made with the renderer of this fixture's frame, so the static slots let go
    // of them here, while that member still exists.
    void TearDown() override {
        MainObject::imgShadow = nullptr;
        AvMain::fraDiePlayer = nullptr;
        GameScreen::isShowIndex = false;
        GameScreen::typePaintGameScreen = 0;
        LoadMap::specMap = 0;
        PlayerFixture::TearDown();
    }
    // The name registered with the recorder is what ends up in DrawCall::image, which lets a test
    // find this picture's draws again. One flat colour is enough, because only the calls are
    // compared and not the pixels.
    std::shared_ptr<mImage> picture(const std::string& name, int w, int h) {
        auto img = drawtest::makeImage(frame.renderer(), w, h, [](int, int) { return 0xFF608040u; });
        g.name(img, name);
        return img;
    }
    // Keeps the order of drawing, so comparing the result with a list checks count, order and
    // arguments together. A picture that was not drawn gives an empty list.
    std::vector<DrawCall> named(const std::string& n) const {
        std::vector<DrawCall> out;
        for (const auto& c : g.calls) {
            if (c.image == n) out.push_back(c);
        }
        return out;
    }
    bool saysName() const {
        const auto t = g.textList();
        return std::any_of(t.begin(), t.end(),
                           [](const std::string& s) { return s.find("Teodor") != std::string::npos; });
    }
    // Clearing first limits the checks to a single pass, even when a test paints twice.
    void paint() {
        g.clear();
        me->paint(g);
    }

    testsupport::HeadlessFrame frame{32, 32};
    RecordingGraphics g;
};

TEST_F(PlayerPaintTest, LyingBodyShowsItsFrameOverTheShadowWithTheName) {
    me->Action = MainObject::AC_DIE;
    me->isDie = true;
    me->f = 11;  // frame (11 / 5) mod 3 = 2
    me->dy = 3;
    paint();
    ASSERT_EQ(named("shadow").size(), 1u);
    // Frame 2 starts at row 2 * 12 = 24 of the sheet. The target x is 120 - 4 = 116 and the target
    // y is 90 - dy = 87.
    EXPECT_EQ(named("lying"), (std::vector<DrawCall>{{"lying", 0, 24, 30, 10, 116, 87, 0, 36}}));
    EXPECT_TRUE(saysName());

    // At sea there is no shadow and the sea bob deepens the cut.
    LoadMap::specMap = LoadMap::MAP_SEA;
    me->dySea = 40;
    me->f = 0;
    paint();
    EXPECT_TRUE(named("shadow").empty());
    // With f back at 0 the cut starts at row 0, and the bob of 40 raises its height from 10 to 14.
    EXPECT_EQ(named("lying"), (std::vector<DrawCall>{{"lying", 0, 0, 30, 14, 116, 87, 0, 36}}));
}

// Another player's lying body is cut as the own one is, deeper with the sea bob.
TEST_F(PlayerPaintTest, AnotherPlayersLyingBodyIsCutByTheSeaBob) {
    auto other = std::make_shared<Other_Player>(5, MainObject::CAT_PLAYER, "Mira", 60, 90);
    other->isInfo = true;
    other->Action = MainObject::AC_DIE;
    other->isDie = true;
    other->f = 11;  // frame 2
    other->dy = 3;
    g.clear();
    other->paint(g);
    // The same numbers as for the own player, moved to x 60: 60 - 4 = 56.
    EXPECT_EQ(named("lying"), (std::vector<DrawCall>{{"lying", 0, 24, 30, 10, 56, 87, 0, 36}}));
    LoadMap::specMap = LoadMap::MAP_SEA;
    other->dySea = 40;
    other->f = 0;
    g.clear();
    other->paint(g);
    EXPECT_EQ(named("lying"), (std::vector<DrawCall>{{"lying", 0, 0, 30, 14, 56, 87, 0, 36}}));
}

// The death step ends the item effects running on the HUD.
TEST_F(PlayerPaintTest, DyingEmptiesTheRunningItemEffectsOfTheHud) {
    Interface_Game::vecEffCurrent.addElement(std::make_shared<MainItem>(4, 10, 10));
    me->Hp = 0;
    me->updatePlayer();
    EXPECT_EQ(Interface_Game::vecEffCurrent.size(), 0);
    EXPECT_EQ(me->timeDie, 1);
}

TEST_F(PlayerPaintTest, FlyingOffAfterDeathDrawsTheShadowAtTheDeathPoint) {
    me->Action = MainObject::AC_DIE;
    me->isDie = false;
    me->xDie = 140;
    me->yDie = 100;
    paint();
    // The x of 141 comes from xDie 140 and not from the player's own x of 120, so the shadow stays
    // behind at the place of death.
    EXPECT_EQ(named("shadow"), (std::vector<DrawCall>{{"shadow", 0, 0, 20, 8, 141, 100, 0, 3}}));
    EXPECT_TRUE(named("lying").empty());
}

TEST_F(PlayerPaintTest, NameIsHiddenForAGhostAndInTheOtherPaintMode) {
    struct Case {
        const char* what;
        bool ghost;
        int8_t paintMode;
        bool name;
    };
    const Case cases[] = {
        {"alive", false, 0, true},
        {"a ghost", true, 0, false},
        {"the other paint mode", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player::isGhost = c.ghost;
        GameScreen::typePaintGameScreen = c.paintMode;
        paint();
        EXPECT_EQ(saysName(), c.name);
    }
    // The ghost flag is static and TearDown does not touch it, so it is put back here for the
    // tests that follow.
    Player::isGhost = false;
}

TEST_F(PlayerPaintTest, ShowIndexWritesThePosition) {
    paint();
    const auto before = g.textList();
    // The comparison is with the whole text, \"x - y\", so other texts holding one of the numbers
    // do not count.
    EXPECT_EQ(std::count(before.begin(), before.end(), "120 - 90"), 0);
    GameScreen::isShowIndex = true;
    paint();
    const auto after = g.textList();
    EXPECT_EQ(std::count(after.begin(), after.end(), "120 - 90"), 1);
}

TEST_F(PlayerPaintTest, SpectatorViewDrawsNothing) {
    GameScreen::typeViewPlayer = GameScreen::VIEW_KHANGIA;
    paint();
    EXPECT_TRUE(g.calls.empty());
    EXPECT_TRUE(g.texts.empty());
}

}  // namespace
