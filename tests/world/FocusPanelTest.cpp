#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/NPC.h"
#include "WorldFixture.h"

// The target's panel: its HP bar fills by the real value and writes "value/maximum" in the
// numbers style of the panel (centred 10 px left of the bar's middle, or at the middle for an
// NPC and on small screens).
namespace {

using testsupport::HeadlessFrame;
using testsupport::RecordingGraphics;

class FocusPanelTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        mFont::loadmFont();
        MotherCanvas::w = 240;
        MotherCanvas::h = 80;
        CanvasDisplay::isSmallScreen = false;
        CanvasDisplay::isTaiTho = false;
        MotherCanvas::gameTick = 2;  // not a blinking frame
        auto me = object(1, MainObject::CAT_PLAYER);
        me->Lv = 20;
        GameScreenState::player = me;
    }
    void TearDown() override {
        CanvasDisplay::isSmallScreen = false;
        WorldFixture::TearDown();
    }
    // Paints the panel at (xp, yp); the fill's box and where the bar's text was centred.
    struct Painted {
        HeadlessFrame::Box fill;
        bool text = false;
        int textCentre = 0;
        std::vector<int> textColours;  // in drawing order: the shadow's, then the text's
    };
    Painted paint(MainObject& o, int xp, int yp) {
        frame.clear();
        RecordingGraphics g;
        g.forward = true;
        o.paintInfoFocus(g, xp, yp);
        frame.grab();
        Painted out;
        const int fill = Interface_Game::colorHPHeart[0][0];
        out.fill = frame.box([fill](uint32_t p) { return HeadlessFrame::near(p, fill, 3); });
        const std::string want = std::to_string(o.Hp) + "/" + std::to_string(o.maxHp);
        for (const auto& t : g.texts) {
            if (t.text != want) continue;
            out.text = true;
            // Centred labels are drawn in a box a screen wide, from x - 1 (the font's own shift).
            out.textCentre = t.x + MotherCanvas::w / 2 + 1;
        }
        out.textColours = g.coloursOf(want);
        return out;
    }
    HeadlessFrame frame{240, 80};
};

TEST_F(FocusPanelTest, TheHpBarShowsTheRealValueInTheNumbersStyleOfThePanel) {
    auto mon = object(5, MainObject::CAT_MONSTER, 80, 60);
    mon->name = "Cua Đá";
    mon->Lv = 20;
    mon->Hp = 300;
    mon->maxHp = 1000;
    auto keeper = std::make_shared<NPC>("Bà Hai", "Chào", 7, 90, 60, 0, 0, 0);
    keeper->isPerson = NPC::NPC_PERSON;
    keeper->Hp = 250;
    keeper->maxHp = 1000;
    struct Case {
        const char* what;
        MainObject* o;
        bool small;
        int barX;        // the bar's left edge: xp + shift + 8
        int textCentre;  // style 2: bar middle - 10; style 3: bar middle
    };
    const int xp = 150;
    for (const Case c : {Case{"monster", mon.get(), false, xp + 8, xp + 8 + 22 - 10},
                         Case{"monster on a small screen", mon.get(), true, xp + 8, xp + 8 + 22},
                         Case{"person", keeper.get(), false, xp - 14 + 8, xp - 14 + 8 + 22}}) {
        SCOPED_TRACE(c.what);
        CanvasDisplay::isSmallScreen = c.small;
        const Painted p = paint(*c.o, xp, 10);
        ASSERT_FALSE(p.fill.empty());
        EXPECT_EQ(p.fill.x0, c.barX);
        // 44 px scaled by the value itself, not a tenth of it.
        EXPECT_EQ(p.fill.x1 - p.fill.x0 + 1, 44 * c.o->Hp / c.o->maxHp);
        EXPECT_EQ(p.fill.y1 - p.fill.y0 + 1, 6);
        ASSERT_TRUE(p.text) << "no value/maximum text";
        EXPECT_NEAR(p.textCentre, c.textCentre, 1);
        // The small shadowed font in white, which reads on the red of the bar (an outlined red
        // text vanished into it).
        EXPECT_EQ(p.textColours, (std::vector<int>{testsupport::fontRgb(mFont::tahoma_7_black),
                                                   testsupport::fontRgb(mFont::tahoma_7_white)}));
    }
}

}  // namespace
