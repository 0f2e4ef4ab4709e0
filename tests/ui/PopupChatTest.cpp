/*
 * Checks chat bubbles with text, an emotion or an item: their size, their lifetime and the pixels
 * they paint. Tests fill a bubble through setChat or setChatItem, place it with updatePos, and let
 * settle() finish the slide-in before paintOnce() captures a frame for boxOf and shows to search.
 * The corner and tail art and the emotion cache are static state, which the fixture empties around
 * each test. Lifetime is counted separately, by calls to setOff().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/DrawingTestSupport.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/MainItem.h"
#include "platform/DataFolder.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/PopupChat.h"

namespace {

using widgettest::Box;

// Each part has its own flat colour, so a search for one colour finds the extent of one part. The
// Argb arrays feed the picture maker and the Rgb arrays hold the same colours for the pixel
// checks.
constexpr int kOutline = 0x331C34;
constexpr int kBody = 0xFFBE6C;
constexpr uint32_t kCornerArgb[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
constexpr int kCornerRgb[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
constexpr int kTail = 0x00FFFF;
constexpr uint32_t kFrameArgb[3] = {0xFFFF00FF, 0xFF808080, 0xFF20A040};
constexpr int kFrameRgb[3] = {0xFF00FF, 0x808080, 0x20A040};

// An item whose picture is a w × w square of one colour, centred where it is asked to paint.
class SquareItem : public MainItem {
public:
    // Keeps the centre and size it was given, so a test can check the call as well as the pixels.
    void paint(mGraphics& g, int x, int y, int w) override {
        cellX = x;
        cellY = y;
        cellW = w;
        // The same blue as the third corner piece; the item test loads no corner art, so a search
        // for it finds only this square.
        g.setColor(0x0000FF);
        g.fillRect(x - w / 2, y - w / 2, w, w);
    }
    int cellX = 0, cellY = 0, cellW = 0;
};

// Stands in for an item whose painting throws, to show that the bubble's paint does not pass the
// exception on.
class FailingItem : public MainItem {
public:
    void paint(mGraphics&, int, int, int) override { throw std::runtime_error("item art broken"); }
};

class PopupChatTest : public widgettest::WidgetTextTest {
protected:
    // mPopup and the item cache are static and would carry pictures from one test into another, so
    // they are emptied here as well as in TearDown.
    void SetUp() override {
        WidgetTextTest::SetUp();
        platform::DataFolder::setOverride(data.path());
        ObjectData::hashImageItemOther.clear();
        PopupChat::mPopup = {nullptr, nullptr};
    }
    // Pictures made for the frame's renderer are dropped before the base class tears down.
    void TearDown() override {
        PopupChat::mPopup = {nullptr, nullptr};
        ObjectData::hashImageItemOther.clear();
        platform::DataFolder::clearOverride();
        WidgetTextTest::TearDown();
    }
    // The first picture stacks four 3 × 3 corners, so y / 3 picks the piece: rows 0 to 2 are red,
    // rows 3 to 5 green. The second is the 7 × 7 tail. Call it after any change of frame, because
    // the pictures belong to that frame's renderer.
    void loadArt() {
        PopupChat::mPopup = {
            drawtest::makeImage(frame->renderer(), 3, 12, [](int, int y) { return kCornerArgb[y / 3]; }),
            drawtest::makeImage(frame->renderer(), 7, 7, [](int, int) { return 0xFF00FFFFu; }),
        };
    }
    // An emotion picture 24 wide, a new colour every 24 rows, in the item-other cache.
    void cacheEmotion(int id, int height) {
        auto record = std::make_shared<MainImage>(
            drawtest::makeImage(frame->renderer(), 24, height, [](int, int y) { return kFrameArgb[(y / 24) % 3]; }));
        // The cache key is the id as decimal text, such as "5" for emotion 5.
        ObjectData::hashImageItemOther.put(std::to_string(id), record);
    }
    // Paints until the slide-in is over.
    void settle(PopupChat& p) {
        // dy starts at 8 and drops by 2 with each paint, so four paints bring it to 0.
        for (int i = 0; i < 4; ++i) p.paint(g);
    }
    // The grab comes last because the pixel checks read the captured frame.
    void paintOnce(PopupChat& p) {
        frame->clear();
        p.paint(g);
        frame->grab();
    }
    // A bubble of content w × h standing on (100, 80), slide-in over.
    std::shared_ptr<PopupChat> standing(const std::string& text) {
        auto p = std::make_shared<PopupChat>();
        p->setChat(text, true);
        p->updatePos(100, 80);
        settle(*p);
        return p;
    }

    testsupport::TempDir data;
    testsupport::LogCapture log;
};

TEST_F(PopupChatTest, StartsAtTheScreenCentreAndExpiring) {
    PopupChat p;
    EXPECT_EQ(p.x, MotherCanvas::hw);
    EXPECT_EQ(p.y, MotherCanvas::hh);
    EXPECT_TRUE(p.isStop);
    EXPECT_EQ(p.color, (std::vector<int>{kOutline, kBody}));
}

TEST_F(PopupChatTest, TextBubbleSizeAndLifeFollowTheText) {
    struct Case {
        const char* name;
        std::string text;
        int w;
        bool threeLinesOrMore;
    };
    const std::string longText =
        "Thuyền trưởng ơi, hải tặc đang tiến vào cảng, mau tập hợp thủy thủ đoàn và chuẩn bị đại bác ngay!";
    const std::vector<Case> cases = {
        {"one short word", "Hi", 20, false},
        {"blanks at the ends do not count", "   Hi   ", 20, false},
        {"a long text", longText, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupChat p;
        p.setChat(c.text, false);
        EXPECT_EQ(p.w, c.w);
        EXPECT_EQ(p.isEmotion, PopupChat::E_NONE);
        EXPECT_FALSE(p.isStop);
        EXPECT_EQ(p.dy, 8);
        const int lines = static_cast<int>(p.strChat.size());
        // Three lines are the limit between the two lifetimes: fewer give 100 and three or more
        // give 160.
        EXPECT_EQ(lines >= 3, c.threeLinesOrMore);
        EXPECT_EQ(p.h, lines * CanvasDisplay::hText);
        EXPECT_EQ(p.timeOff, c.threeLinesOrMore ? 160 : 100);
        // The wrapping must keep every line within the content width, measured without rounding up
        // the box.
        for (const auto& line : p.strChat) EXPECT_LE(mFont::tahoma_7_black->getWidthExactOf(line), p.w) << line;
    }
    PopupChat middle;
    middle.setChat("Xin chào", true);
    // Here the width comes from the text itself, and the text stays on one line.
    EXPECT_EQ(middle.w, mFont::tahoma_7_black->getWidth("Xin chào"));
    EXPECT_EQ(middle.strChat, std::vector<std::string>{"Xin chào"});
}

TEST_F(PopupChatTest, EmotionAndItemBubblesAreSquare) {
    PopupChat e;
    // The text call leaves isStop false, so finding it true afterwards shows that the emotion call
    // sets it.
    e.setChat("old", false);
    e.setChat(7);
    EXPECT_TRUE(e.isStop);
    EXPECT_EQ(e.isEmotion, PopupChat::E_EMOTION);
    EXPECT_EQ(e.idEmotion, 7);
    EXPECT_EQ(e.w, 22);
    EXPECT_EQ(e.h, 22);
    EXPECT_EQ(e.dy, 8);
    EXPECT_EQ(e.timeOff, 200);

    PopupChat i;
    // As above, the earlier text leaves isStop false, so that setChatItem has to turn it on.
    i.setChat("old", false);
    i.setChatItem(321, 100, 5);
    EXPECT_TRUE(i.isStop);
    EXPECT_EQ(i.isEmotion, PopupChat::E_ITEM);
    EXPECT_EQ(i.w, 22);
    EXPECT_EQ(i.h, 22);
    EXPECT_EQ(i.timeOff, 100);
    ASSERT_TRUE(i.item);
    // The arguments are id, type and count: 321 becomes both ID and idIcon, 100 the type and 5
    // numPotion.
    EXPECT_EQ(i.item->typeObject, 100);
    const auto made = std::dynamic_pointer_cast<MainItem>(i.item);
    ASSERT_TRUE(made) << "the items' maker made it";
    EXPECT_EQ(made->ID, 321);
    EXPECT_EQ(made->idIcon, 321);
    EXPECT_EQ(i.item->numPotion, 5);
}

TEST_F(PopupChatTest, ExpiresAfterItsLifeOnlyWhenSetToStop) {
    PopupChat stops;
    stops.setChat("Hi", true);
    PopupChat stays;
    stays.setChat("Hi", false);
    // These are calls 1 to 99 of a lifetime of 100; the call after the loop is the hundredth and
    // the first that may report the end.
    for (int i = 1; i < 100; ++i) {
        ASSERT_FALSE(stops.setOff()) << i;
        ASSERT_FALSE(stays.setOff()) << i;
    }
    EXPECT_TRUE(stops.setOff());
    EXPECT_FALSE(stays.setOff());
    // A bubble set not to stop stays alive long after its timeOff has been used up.
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(stays.setOff());
}

TEST_F(PopupChatTest, RisesEightPixelsOverFourPaints) {
    auto p = std::make_shared<PopupChat>();
    p->setChat("Hi", true);
    p->updatePos(100, 80);
    // The outline's lowest row is at y + dy + 2.
    for (int dy : {6, 4, 2, 0, 0}) {
        // The fifth paint repeats dy 0, which shows that the slide stops there and does not go on
        // above the resting place.
        paintOnce(*p);
        EXPECT_EQ(p->dy, dy);
        EXPECT_EQ(boxOf(kOutline).y1, 80 + dy + 2);
    }
}

TEST_F(PopupChatTest, PaintsOutlineBodyCornersTailAndText) {
    // A grey ground, so that dark text and the black ground tell apart.
    frame = std::make_unique<widgettest::HeadlessFrame>(240, 160, 0xFF808080);
    // Loaded after the frame was replaced, since the art must be made for the new frame's
    // renderer.
    loadArt();
    auto p = standing("Hi");
    // Content 20 × 15 with its bottom at y 80: left 90, top 65.
    paintOnce(*p);
    // The outline lies 3 pixels outside the content: 90 - 3 is 87, 109 + 3 is 112, 65 - 3 is 62
    // and 79 + 3 is 82.
    EXPECT_EQ(boxOf(kOutline), (Box{87, 62, 112, 82}));
    // The outline is a single pixel thick here: x 87 is outline and x 88 is already body, and
    // likewise y 62 and y 63.
    EXPECT_TRUE(shows(88, 70, kBody));
    EXPECT_TRUE(shows(91, 63, kBody));
    EXPECT_TRUE(shows(87, 70, kOutline));
    EXPECT_TRUE(shows(95, 62, kOutline));
    // Corners: top-left, top-right, bottom-right, bottom-left pieces of the stacked strip.
    EXPECT_TRUE(shows(87, 62, kCornerRgb[0]));
    EXPECT_TRUE(shows(112, 62, kCornerRgb[1]));
    EXPECT_TRUE(shows(112, 82, kCornerRgb[2]));
    EXPECT_TRUE(shows(87, 82, kCornerRgb[3]));
    // The tail is 7 wide and centred on the speaker's x 100, and its top row covers the outline's
    // lowest row at y 82.
    EXPECT_EQ(boxOf(kTail), (Box{97, 82, 103, 88}));
    // The text is dark on the body, inside the content box.
    const Box text = frame->box([](uint32_t px) { return widgettest::near(px, 0x131313, 20); });
    ASSERT_FALSE(text.empty());
    EXPECT_GE(text.x0, 90);
    EXPECT_LE(text.x1, 109);
    EXPECT_GE(text.y0, 62);
    EXPECT_LE(text.y1, 82);
}

TEST_F(PopupChatTest, ABubbleAtAScreenEdgeIsPushedInsideWithItsTailUnderTheSpeaker) {
    loadArt();
    struct Case {
        const char* name;
        int speakerX, speakerY;
        int shiftX;  // the map scrolled by this much: the speaker stands at speakerX - shiftX
    };
    const Case cases[] = {
        {"left edge", 2, 80, 0},
        {"right edge", 237, 80, 0},
        {"top edge", 120, 6, 0},
        {"left edge of a scrolled map", 302, 80, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_shared<PopupChat>();
        p->setChat("Sóng lớn quá", true);
        p->updatePos(c.speakerX, c.speakerY);
        // Scrolling is imitated by shifting the graphics: the speaker at 302 appears at 302 - 300
        // = 2, so the edge test must use screen positions, not map positions.
        g.translate(-c.shiftX, 0);
        settle(*p);
        paintOnce(*p);
        // g is shared by the cases, so the shift is undone before the next one starts.
        g.translate(c.shiftX, 0);
        const Box bubble = boxOf(kOutline);
        ASSERT_FALSE(bubble.empty());
        EXPECT_GE(bubble.x0, 0);
        EXPECT_LE(bubble.x1, 239);
        EXPECT_GE(bubble.y0, 0);
        // Content plus 3 pixels on either side: the bubble was moved, not cut off at the edge.
        EXPECT_EQ(bubble.x1 - bubble.x0 + 1, p->w + 6) << "whole";
        // The tail stays under the bubble, as near the speaker as the bubble allows.
        const Box tail = boxOf(kTail);
        ASSERT_FALSE(tail.empty());
        EXPECT_GE(tail.x0, bubble.x0);
        EXPECT_LE(tail.x1, bubble.x1);
        const int speaker = c.speakerX - c.shiftX;
        // The tail's centre may be no farther from the speaker than the bubble's centre. At the
        // left edge the bubble moves right, and the tail must not simply move along with it.
        EXPECT_LE(std::abs((tail.x0 + tail.x1) / 2 - speaker), std::abs((bubble.x0 + bubble.x1) / 2 - speaker));
    }
}

TEST_F(PopupChatTest, MissingArtLeavesOnlyTheFills) {
    // No loadArt() here, so both entries of mPopup are null.
    auto p = standing("Hi");
    paintOnce(*p);
    // The corner squares stay empty and there is no tail.
    EXPECT_EQ(frame->at(87, 62), frame->background());
    EXPECT_EQ(frame->at(112, 82), frame->background());
    // The fills alone reach the same box as the bubble with art; a tail would have extended it
    // below y 82.
    EXPECT_EQ(frame->litBox(), (Box{87, 62, 112, 82}));
}

TEST_F(PopupChatTest, EmotionFramesFollowTheGameTickAndTheLastShowsTwice) {
    cacheEmotion(5, 72);
    auto p = std::make_shared<PopupChat>();
    p->setChat(5);
    p->updatePos(100, 80);
    settle(*p);
    // Bubble 22 × 22, top 58: the frame is centred at (100, 69).
    const std::vector<int> shown = {0, 1, 2, 2, 0};
    for (size_t step = 0; step < shown.size(); ++step) {
        SCOPED_TRACE(step);
        // Each step is 8 ticks, and the added 3 lands inside a step instead of on its edge. The
        // ticks 3, 11, 19, 27 and 35 divided by 8 give 0, 1, 2, 3 and 4; step 3 repeats frame 2
        // and step 4 starts again at frame 0.
        MotherCanvas::gameTick = static_cast<int>(step) * 8 + 3;
        paintOnce(*p);
        EXPECT_TRUE(shows(100, 69, kFrameRgb[shown[step]]));
        // The 24 × 24 frame centred at (100, 69) is larger than the 22 × 22 content, so it reaches
        // one pixel past it on each side.
        EXPECT_EQ(boxOf(kFrameRgb[shown[step]]), (Box{88, 57, 111, 80}));
    }
    // The frame count comes from the picture's height: 72 / 24 is 3.
    EXPECT_EQ(ObjectData::hashImageItemOther.get("5")->frame, 3);
}

TEST_F(PopupChatTest, EmotionNotYetArrivedIsAskedForAndLeftOut) {
    auto p = std::make_shared<PopupChat>();
    p->setChat(6);
    p->updatePos(100, 80);
    settle(*p);
    paintOnce(*p);
    EXPECT_TRUE(shows(100, 69, kBody));
    // Emotion 6 is requested under number 9006.
    EXPECT_TRUE(log.has(platform::EngineLog::Level::Info, "REQUEST LOAD_IMAGE 9006"));
    // Asking also leaves an entry in the cache, although the picture is not there yet.
    ASSERT_TRUE(ObjectData::hashImageItemOther.get("6"));

    // Shorter than one frame: nothing to show.
    cacheEmotion(7, 20);
    // The picture is 20 high and 20 / 24 gives no whole frame. setChat puts dy back to 8, so the
    // bubble has to settle again; its position is kept from before.
    p->setChat(7);
    settle(*p);
    paintOnce(*p);
    EXPECT_TRUE(shows(100, 69, kBody));
}

TEST_F(PopupChatTest, ItemPictureIsCentredInTheBubbleAndAFailureSkipsOnlyThatBubble) {
    auto p = std::make_shared<PopupChat>();
    p->setChatItem(12, 100, 1);
    auto square = std::make_shared<SquareItem>();
    // Replaces the item made by setChatItem with one that records how it is painted; the bubble
    // keeps its size of 22.
    p->item = square;
    p->updatePos(100, 80);
    settle(*p);
    paintOnce(*p);
    EXPECT_EQ(square->cellX, 100);
    EXPECT_EQ(square->cellY, 69);
    EXPECT_EQ(square->cellW, 22);
    EXPECT_EQ(boxOf(0x0000FF), (Box{89, 58, 110, 79}));

    p->item = std::make_shared<FailingItem>();
    EXPECT_NO_THROW(paintOnce(*p));
    // The body is still painted, so the failure costs only the picture.
    EXPECT_TRUE(shows(100, 69, kBody));
    // A bubble painted after the failure still works with the same graphics.
    auto next = standing("Hi");
    EXPECT_NO_THROW(paintOnce(*next));
}

}  // namespace
