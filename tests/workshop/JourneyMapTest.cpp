/*
 * Builds journey maps by hand and checks their layout, painting and closing. Most painting tests
 * go from mapOf to painted and then look for recorded calls named "stop" and "stone" at the
 * positions in HT::mpos; the route test reads pixels from a headless frame instead. A stone needs
 * both an icon id in mIcon and a picture under that id in ObjectData::hashImagePotion. That table,
 * the screen's statics and the canvas size outlive a single map, so TearDown or the test that
 * changed them puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "support/CanvasFakes.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/MainTab.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/HanhTrinhScreen.h"

// The journey map: twelve stops on a fixed route, each with its village's name and, when the
// server names one, its stone's icon.
namespace {

using HT = HanhTrinhScreen;
using tabtest::opaque;
using tabtest::solid;

// Goes into mIcon as a number and into hashImagePotion as decimal text, "77"; both must agree for
// a stone to be drawn.
constexpr int kStoneIcon = 77;

class JourneyMapTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        CanvasDisplay::isTouch = true;
        HT::resetStatics();
    }
    void TearDown() override {
        // Drops the record a test put in, so the next test starts without a stone picture.
        ObjectData::hashImagePotion = {};
        HT::resetStatics();
        TabFixture::TearDown();
    }

    // A map of n stops named "V0".."V(n-1)", stone icons at the stops listed.
    static std::shared_ptr<HT> mapOf(int n, const std::vector<int>& stones) {
        auto s = std::make_shared<HT>();
        s->nameList = "Coast road";
        for (int i = 0; i < n; ++i) {
            s->mTenLang.push_back("V" + std::to_string(i));
            const bool stone = std::find(stones.begin(), stones.end(), i) != stones.end();
            // An icon of -1 means no stone. Names and icons are pushed in pairs, so both lists
            // have n entries: mapOf(5, {4}) gives -1, -1, -1, -1, 77.
            s->mIcon.push_back(static_cast<int16_t>(stone ? kStoneIcon : -1));
        }
        return s;
    }

    // Paints the map with its stop frames and the stone icon named, and returns the calls.
    testsupport::RecordingGraphics painted(HT& s) {
        testsupport::RecordingGraphics g;
        // One paint loads the frames; the second is the one looked at.
        s.paint(g);
        // The first paint's calls were recorded before the images had names, so they would not
        // match "stop" or "stone".
        g.clear();
        // The frames exist only once a paint has loaded them, which is why they are named here and
        // not before the first paint.
        if (s.fraNen && s.fraNen->imgFrame) g.name(s.fraNen->imgFrame, "stop");
        // Null when the test did not call giveStonePicture; then there is no stone image to name.
        if (stone_) g.name(stone_, "stone");
        s.paint(g);
        return g;
    }
    void giveStonePicture() {
        // The same picture is kept in stone_ and put in the table, so that painted can recognise
        // it among the drawn images.
        stone_ = solid(16, 16, opaque(0x20A0C0));
        auto record = std::make_shared<MainImage>(stone_);
        ObjectData::hashImagePotion.put(std::to_string(kStoneIcon), record);
    }
    // The stop frame drawn centred on stop i: the source row tells the frame.
    static int frameAt(const testsupport::RecordingGraphics& g, const HT& s, int i) {
        // The entries of mpos count from the panel's corner, so the panel's position is added to
        // get screen coordinates.
        const int sx = s.x + HT::mpos[static_cast<size_t>(i)][0];
        const int sy = s.y + HT::mpos[static_cast<size_t>(i)][1];
        for (const auto& c : g.calls) {
            // The frames lie one below the other in a single image, so the source row divided by
            // the frame height is the frame number: row 0 gives 0, a row equal to the height gives
            // 1. The result is -1 when nothing was drawn at that point.
            if (c.image == "stop" && c.x == sx && c.y == sy) return c.h > 0 ? c.sy / c.h : -1;
        }
        return -1;
    }
    static bool stoneAt(const testsupport::RecordingGraphics& g, const HT& s, int i) {
        const int sx = s.x + HT::mpos[static_cast<size_t>(i)][0];
        const int sy = s.y + HT::mpos[static_cast<size_t>(i)][1];
        return std::any_of(g.calls.begin(), g.calls.end(),
                           [&](const auto& c) { return c.image == "stone" && c.x == sx && c.y == sy; });
    }
    // The pointer leads into g.texts, so g must outlive it. If a text was drawn more than once,
    // the first call is returned.
    static const testsupport::TextCall* textOf(const testsupport::RecordingGraphics& g, const std::string& t) {
        for (const auto& c : g.texts) {
            if (c.text == t) return &c;
        }
        return nullptr;
    }

private:
    std::shared_ptr<mImage> stone_;
};

TEST_F(JourneyMapTest, ThePanelIsCentredAndTheCloseButtonFitsTheDevice) {
    struct Size {
        int w, h;
    };
    // The small screen reaches the limit at the top and the large one does not: 320 x 240 gives x
    // = 30 and y = max(13, 22) = 22, while 640 x 360 gives x = 190 and y = max(73, 22) = 73.
    for (const Size size : {Size{320, 240}, Size{640, 360}}) {
        for (const bool touch : {true, false}) {
            SCOPED_TRACE(std::to_string(size.w) + (touch ? " touch" : " keys"));
            // Size and touch flag must be set before the map is built: the checks follow its
            // constructor directly, so the layout has to be done there.
            canvasfake::setScreen(size.w, size.h);
            CanvasDisplay::isTouch = touch;
            HT s;
            EXPECT_EQ(s.w, 260);
            EXPECT_EQ(s.h, 215);
            EXPECT_EQ(s.x, size.w / 2 - 130);
            // Centred, unless the title 20 above it (its outline 2 more) would leave the top.
            EXPECT_EQ(s.y, std::max(size.h / 2 - 107, 22));
            ASSERT_TRUE(s.cmdClose);
            EXPECT_EQ(s.vecCmd.size(), 1);
            if (touch) {
                // On a touch device the button sits 13 in from the panel's top right corner, at
                // (277, 35) on the small screen, without a caption or a soft key.
                EXPECT_EQ(s.cmdClose->xCmd, s.x + s.w - 13);
                EXPECT_EQ(s.cmdClose->yCmd, s.y + 13);
                EXPECT_EQ(s.cmdClose->caption, "");
                EXPECT_FALSE(s.right);
            } else {
                EXPECT_EQ(s.right, s.cmdClose) << "the right soft key";
                EXPECT_EQ(s.cmdClose->caption, T::close);
            }
            // Every stop inside the panel.
            for (const auto& p : HT::mpos) {
                EXPECT_GT(p[0], 0);
                EXPECT_LT(p[0], s.w);
                EXPECT_GT(p[1], 0);
                EXPECT_LT(p[1], s.h);
            }
        }
    }
    canvasfake::setScreen(kW, kH);
}

TEST_F(JourneyMapTest, StopsShowTheirStoneOrAnEmptyBedAndTheirNameAboveOrBelow) {
    loadFonts();
    giveStonePicture();
    // Stops 3 and 11 also have their names below, so a stone is checked with both name positions.
    auto s = mapOf(12, {0, 3, 11});
    const auto g = painted(*s);
    for (int i = 0; i < HT::NUM_STOPS; ++i) {
        SCOPED_TRACE("stop " + std::to_string(i));
        const bool stone = i == 0 || i == 3 || i == 11;
        EXPECT_EQ(frameAt(g, *s, i), stone ? 0 : 1);
        EXPECT_EQ(stoneAt(g, *s, i), stone);
        const auto* name = textOf(g, "V" + std::to_string(i));
        ASSERT_TRUE(name) << "the name is drawn with or without a stone";
        const int sy = s->y + HT::mpos[static_cast<size_t>(i)][1];
        // Stops 3 and 11 are the two lowest: their names go under the frame.
        if (i == 3 || i == 11) {
            EXPECT_GT(name->y, sy);
        } else {
            EXPECT_LT(name->y, sy);
        }
    }
    const auto* title = textOf(g, "Coast road");
    ASSERT_TRUE(title);
    EXPECT_LT(title->y, s->y);
}

TEST_F(JourneyMapTest, AShortListLeavesTheLaterStopsEmptyAndALongOneDrawsTwelve) {
    loadFonts();
    giveStonePicture();
    struct Case {
        const char* name;
        int entries;
        std::vector<int> stones;
    };
    // The three lists are empty, shorter than the route and longer than it. In the last one both
    // stones lie past the twelfth stop.
    for (const auto& c : {Case{"none", 0, {}}, Case{"five", 5, {4}}, Case{"fifteen", 15, {13, 14}}}) {
        SCOPED_TRACE(c.name);
        auto s = mapOf(c.entries, c.stones);
        const auto g = painted(*s);
        for (int i = 0; i < HT::NUM_STOPS; ++i) {
            SCOPED_TRACE(i);
            const bool stone = std::find(c.stones.begin(), c.stones.end(), i) != c.stones.end();
            EXPECT_EQ(frameAt(g, *s, i), stone ? 0 : 1) << "every stop has its bed";
            EXPECT_EQ(stoneAt(g, *s, i), stone);
            EXPECT_EQ(textOf(g, "V" + std::to_string(i)) != nullptr, i < c.entries);
        }
        // Past the twelfth: kept, never drawn.
        EXPECT_EQ(static_cast<int>(s->mTenLang.size()), c.entries);
        for (int i = HT::NUM_STOPS; i < c.entries; ++i) EXPECT_FALSE(textOf(g, "V" + std::to_string(i)));
        // Counts the stones over the whole picture, so one drawn away from its stop is noticed
        // too. The lists of 0, 5 and 15 entries give 0, 1 and 0.
        EXPECT_EQ(std::count_if(g.calls.begin(), g.calls.end(), [](const auto& k) { return k.image == "stone"; }),
                  std::count_if(c.stones.begin(), c.stones.end(), [](int i) { return i < HT::NUM_STOPS; }));
    }
}

TEST_F(JourneyMapTest, AStoneWhosePictureHasNotArrivedShowsItsBedOnly) {
    auto s = mapOf(12, {2});
    // The id is in the table, but its record holds no picture.
    auto record = std::make_shared<MainImage>();
    ObjectData::hashImagePotion.put(std::to_string(kStoneIcon), record);
    const auto g = painted(*s);
    // The bed follows the icon id and not the picture: frame 0 is drawn although there is no stone
    // to lay on it.
    EXPECT_EQ(frameAt(g, *s, 2), 0);
    EXPECT_FALSE(std::any_of(g.calls.begin(), g.calls.end(), [&](const auto& c) {
        return c.x == s->x + HT::mpos[2][0] && c.y == s->y + HT::mpos[2][1] && c.image != "stop";
    }));
}

TEST_F(JourneyMapTest, TheRouteIsDrawnInRedOnTheRealRendererAtTwoSizes) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{320, 240}, Size{480, 300}}) {
        SCOPED_TRACE(size.w);
        canvasfake::setScreen(size.w, size.h);
        // The frame is made anew in the canvas's size, so that the map's coordinates and the
        // pixels read back agree.
        frame = std::make_unique<tabtest::HeadlessFrame>(size.w, size.h);
        auto s = mapOf(12, {});
        s->Show(CanvasScreens::gameScr);
        paint();
        // The middle of the leg from stop 7 to stop 8 (no stop bed there).
        const int mx = s->x + (HT::mpos[7][0] + HT::mpos[8][0]) / 2;
        const int my = s->y + (HT::mpos[7][1] + HT::mpos[8][1]) / 2;
        bool red = false;
        for (int dx = -1; dx <= 1; ++dx) {
            // Halving rounds to whole pixels and can land beside the thin line, so one red pixel
            // in the 3 x 3 block around the middle is enough.
            for (int dy = -1; dy <= 1; ++dy) red = red || shows(mx + dx, my + dy, 0xFF0000);
        }
        EXPECT_TRUE(red);
        // Show made the game screen the one behind this map; the link is released before the next
        // size is tried.
        s->lastScreen.reset();
    }
    canvasfake::setScreen(kW, kH);
    frame = std::make_unique<tabtest::HeadlessFrame>(kW, kH);
}

TEST_F(JourneyMapTest, CloseGoesBackToTheScreenItWasOpenedOver) {
    auto s = mapOf(12, {});
    s->Show(CanvasScreens::gameScr);
    ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(s));
    s->commandPointer(HT::CMD_CLOSE + 5, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(s)) << "other commands do nothing";
    // The tap needs a button with a place on the screen, which it has because SetUp turns touch on
    // before the map is built.
    tap(s->cmdClose->xCmd, s->cmdClose->yCmd);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    // Without a screen behind it, the game screen.
    auto alone = mapOf(3, {});
    // This map was not opened with Show, so it has no screen to go back to, and the command is
    // given to it directly.
    alone->commandPointer(HT::CMD_CLOSE, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    s->lastScreen.reset();
}

}  // namespace
