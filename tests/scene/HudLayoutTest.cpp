/*
 * Lays the HUD out for chosen screens and compares the positions with worked-out numbers; nothing
 * is painted. lay() writes the canvas statics, then builds an Interface_Game and lets it load, and
 * the resulting coordinates land in static members that the tests read. Because these outlive the
 * object, a test that lays out a second kind of screen resets them first. The later tests change
 * the scheme or the banner strip on a finished layout and check that the controls follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/CRes.h"
#include "engine/MotherCanvas.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"

namespace {

using IG = Interface_Game;

// The halves are stored values, so they have to be written together with the width and height.
void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

struct Pt {
    int x, y;
};

// Takes the row as an array of exactly two ints, so a table with a different row length does not
// compile.
Pt at(const int (&row)[2]) { return {row[0], row[1]}; }

bool operator==(const Pt& a, const Pt& b) { return a.x == b.x && a.y == b.y; }
// Lets a failed comparison print its points as (x,y) rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const Pt& p) { return os << "(" << p.x << "," << p.y << ")"; }

// One screen and what the layout must give on it.
struct LayoutCase {
    // The cases fill these fields by position, so a new field has to be added at the same place in
    // every case.
    const char* name;
    int w, h;
    bool touch, small, notch;
    int8_t scheme;
    int h12;
    int wInfo, xInfo, yInfo;
    bool smallInfo;
    Pt tower;
    int xNumMess, yNumMess, xAutoFire, yAutoFire, yQuickChat;
    Pt other0, other1, other2, other3, other4, other5;
    Pt combo;
};

class HudLayoutTest : public ::testing::Test {
protected:
    // The start-up builds the math tables before the interface images.
    void SetUp() override { CRes::loadSinCos(); }
    // The canvas values are static and would otherwise carry over into tests that run later.
    void TearDown() override {
        useScreen(200, 120);
        CanvasDisplay::isTouch = false;
        CanvasDisplay::isSmallScreen = false;
        CanvasDisplay::isTaiTho = false;
        GameScreenState::h12plus = 0;
    }
    // Every input is set before the object is built and loaded, since the layout is computed from
    // them. The small-screen flag is given by the caller and not derived from the size. The
    // positions are static, so a caller may drop the returned object.
    static std::shared_ptr<Interface_Game> lay(int w, int h, bool touch, bool small, bool notch, int8_t scheme,
                                               int h12) {
        useScreen(w, h);
        CanvasDisplay::isTouch = touch;
        CanvasDisplay::isSmallScreen = small;
        CanvasDisplay::isTaiTho = notch;
        CanvasDisplay::hCommand = 20;
        GameScreenState::h12plus = h12;
        IG::typeTouch = scheme;
        auto hud = std::make_shared<Interface_Game>();
        hud->load_Image_Pointer();
        return hud;
    }
};

TEST_F(HudLayoutTest, ControlsSitWhereTheSchemeAndScreenPutThem) {
    // On the wide screens the notice strip is centred: 480 / 2 - 140 / 2 = 170. On the small ones
    // it ends 3 pixels from the right edge: 240 - 120 - 3 = 117. The auto-fire button sits at h -
    // 170 with the keypad scheme, which is above the top edge on a height of 160, hence -10, and
    // at h - 92 with the touch scheme, 240 - 92 = 148.
    const LayoutCase cases[] = {
        // A small touch screen: the notice strip moves to the right edge.
        {"240x160 keypad", 240, 160, true, true, false, IG::KEYPAD, 0,       120,        117,       38,       true,
         {188, 72},        38,  40,  211,  -10,  -8,    {3, 3},     {4, 46}, {210, 130}, {210, 15}, {-2, 60}, {66, 45},
         {120, 78}},
        // Notch and banner strip: the top row and the scoreboard move down, the left buttons in.
        // clang-format off
        {"320x240 touch notched", 320, 240, true, false, true, IG::TOUCH, 12, 120, 100, 3, false, {160, 46}, 43, 62,
         291, 148, 140, {8, 15}, {4, 58}, {290, 203}, {290, 173}, {30, 100}, {71, 57}, {160, 43}},
        {"480x320 keypad", 480, 320, true, false, false, IG::KEYPAD, 0, 140, 170, 3, false, {240, 34}, 38, 50, 451,
         150, 152, {3, 3}, {4, 46}, {450, 290}, {450, 175}, {-2, 140}, {66, 45}, {240, 43}},
        // clang-format on
        // Without touch the stored scheme is ignored and no button is laid out.
        {"200x150 no touch", 200, 150, false, true, false, IG::TOUCH, 0,       100,    97,     38,     true,
         {148, 72},          35,  40,  171,   -20,  100,   {0, 3},    {0, 46}, {0, 0}, {0, 0}, {0, 0}, {0, 45},
         {100, 78}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the last case would still read the buttons of the 480x320 screen, as a
        // layout without touch leaves them alone. It has to precede lay(), which sets the scheme.
        IG::resetStatics();
        auto hud = lay(c.w, c.h, c.touch, c.small, c.notch, c.scheme, c.h12);
        EXPECT_EQ(IG::typeTouch, c.touch ? c.scheme : IG::KEYPAD);
        EXPECT_EQ(IG::wInfoServer, c.wInfo);
        EXPECT_EQ(IG::xInfoServer, c.xInfo);
        EXPECT_EQ(IG::yInfoServer, c.yInfo);
        EXPECT_EQ(IG::isSmallInfoServer, c.smallInfo);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((Pt{IG::xTower, IG::yTower}), c.tower);
        EXPECT_EQ(IG::xNumMess, c.xNumMess);
        EXPECT_EQ(IG::yNumMess, c.yNumMess);
        EXPECT_EQ(IG::xAutoFire, c.xAutoFire);
        EXPECT_EQ(IG::yAutoFire, c.yAutoFire);
        EXPECT_EQ(IG::yQuickChat, c.yQuickChat);
        EXPECT_EQ(at(IG::mPosOther[0]), c.other0);
        EXPECT_EQ(at(IG::mPosOther[1]), c.other1);
        EXPECT_EQ(at(IG::mPosOther[2]), c.other2);
        EXPECT_EQ(at(IG::mPosOther[3]), c.other3);
        EXPECT_EQ(at(IG::mPosOther[4]), c.other4);
        EXPECT_EQ(at(IG::mPosOther[5]), c.other5);
        EXPECT_EQ((Pt{IG::xBeginCombo, IG::yBeginCombo}), c.combo);
        EXPECT_EQ(hud->maxTimeChange, 5);
        if (!c.touch) {
            for (const auto& size : IG::mSizeImgOther) EXPECT_EQ(at(size), (Pt{0, 0}));
        }
    }
}

TEST_F(HudLayoutTest, TheArcPutsTheMainButtonAtItsOriginAndTheOthers35DegreesApart) {
    for (int w : {240, 480}) {
        const int h = w * 2 / 3;
        SCOPED_TRACE(w);
        lay(w, h, true, false, false, IG::KEYPAD, 0);
        // Slot 2 is the origin of the arc. The others lie about 51 pixels from it at 75, 110, 145,
        // 180 and 215 degrees: slot 4 at 180 is (w - 35 - 51, h - 50). All offsets count from the
        // bottom right corner, so both screens share them.
        const Pt hot[6] = {{w - 22, h - 99}, {w - 52, h - 98}, {w - 35, h - 50},
                           {w - 76, h - 79}, {w - 86, h - 50}, {w - 76, h - 21}};
        // The buff slots use the same origin with a radius of about 91 and steps of 20 degrees,
        // from about 105 to 205.
        const Pt buff[6] = {{w - 58, h - 139}, {w - 87, h - 125}, {w - 110, h - 102},
                            {w - 124, h - 73}, {w - 126, h - 42}, {w - 118, h - 12}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(at(IG::mPosKillCur[i]), hot[i]) << i;
            EXPECT_EQ(at(IG::mPosKillBuff[i]), buff[i]) << i;
            // The tab slide's twin lies mirrored beyond the right edge.
            EXPECT_EQ(at(IG::mPosKillSub[i]), (Pt{2 * w - hot[i].x, hot[i].y})) << i;
        }
        EXPECT_EQ(at(IG::mPosEffCurrent[0]), (Pt{16, 80}));
        EXPECT_EQ(at(IG::mPosEffCurrent[11]), (Pt{32, 80 + 5 * 32}));
        EXPECT_EQ(at(IG::mPosMove[0]), (Pt{25, h - 55}));
        EXPECT_EQ(at(IG::mPosMove[3]), (Pt{55, h - 25}));
    }
}

TEST_F(HudLayoutTest, TheTouchRowAndBuffBlockAndTheNoTouchRow) {
    lay(320, 240, true, false, true, IG::TOUCH, 0);
    // The row has a pitch of 32 and stands 24 above the bottom edge; its twin at 264 is as far
    // below it. The effects take two lines of six, 32 and 60 pixels above the row. Buff slot 4 is
    // column 1 of the second line, (58, 184).
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(at(IG::mPosKillCur[i]), (Pt{112 + 32 * i, 216})) << i;
        EXPECT_EQ(at(IG::mPosKillSub[i]), (Pt{112 + 32 * i, 264})) << i;
        EXPECT_EQ(at(IG::mPosEffCurrent[i]), (Pt{112 + 32 * i, 184})) << i;
        EXPECT_EQ(at(IG::mPosEffCurrent[i + 6]), (Pt{112 + 32 * i, 156})) << i;
        // The notch pushes the buff block 10 pixels in.
        EXPECT_EQ(at(IG::mPosKillBuff[i]), (Pt{26 + 32 * (i % 3), 216 - 32 * (i / 3)})) << i;
    }
    IG::resetStatics();
    lay(200, 150, false, true, false, IG::KEYPAD, 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(at(IG::mPosKillCur[i]), (Pt{30 + 28 * i, 125})) << i;
}

TEST_F(HudLayoutTest, SwitchingTheSchemeMovesTheTargetAndAutoFireButtons) {
    auto hud = lay(320, 240, true, false, false, IG::KEYPAD, 0);
    EXPECT_EQ(IG::mPosOther[3][1], 240 - 145);
    EXPECT_EQ(IG::yAutoFire, 240 - 170);
    IG::typeTouch = IG::TOUCH;
    // The scheme is only a stored number; the positions change when these two calls compute them
    // again.
    hud->setPosSkill();
    hud->setPosTouch();
    EXPECT_EQ(IG::mPosOther[3][1], 240 - 67);
    EXPECT_EQ(IG::yAutoFire, 240 - 92);
    EXPECT_EQ(IG::mPosOther[2][1], 240 - 37);
    // An unknown scheme changes nothing.
    IG::typeTouch = 7;
    hud->setPosTouch();
    EXPECT_EQ(IG::mPosOther[3][1], 240 - 67);
}

TEST_F(HudLayoutTest, TheBannerStripFlagFromTheServerRelaysTheTopRowAndScoreboard) {
    auto hud = lay(320, 240, true, false, false, IG::KEYPAD, 0);
    GameScreenState::interfaceGame = hud;
    using requests::Wire;
    // The payload is the sub-command followed by the flag. Flag 1 stores a strip height of 12,
    // which is added to the plain positions: 3 becomes 15 and 34 becomes 46.
    requests::deliver(Cmd_Message::GET_DATA, Wire().b(GlobalService::DATA_END_TT).b(1));
    EXPECT_EQ(GameScreenState::h12plus, 12);
    EXPECT_EQ(IG::mPosOther[0][1], 15);
    EXPECT_EQ(IG::mPosOther[1][1], 58);
    EXPECT_EQ(IG::mPosOther[5][1], 57);
    EXPECT_EQ(IG::yNumMess, 62);
    EXPECT_EQ((Pt{IG::xTower, IG::yTower}), (Pt{160, 46}));
    // Flag 0 brings back the plain numbers, so the layout is computed afresh and the 12 does not
    // pile up over repeated messages.
    requests::deliver(Cmd_Message::GET_DATA, Wire().b(GlobalService::DATA_END_TT).b(0));
    EXPECT_EQ(GameScreenState::h12plus, 0);
    EXPECT_EQ(IG::mPosOther[0][1], 3);
    EXPECT_EQ(IG::yTower, 34);
}

}  // namespace
