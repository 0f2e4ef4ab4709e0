/*
 * Loads the fonts for headless screens at several zoom levels, draws or measures text with them
 * and checks the pixels, sizes and line splits that result. useScreen sets the zoom level first,
 * then makes the frame and the logical canvas size, and loads the fonts last, because their faces
 * and sizes depend on the zoom. Positions and widths passed to mFont are logical while the frame
 * is read in real pixels, so expected values are multiplied by the zoom level. Zoom, screen size
 * and fonts are static, shared by the tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "platform/EngineLog.h"
#include "platform/FontFace.h"
#include "platform/TextStyle.h"
#include "engine/MotherCanvas.h"
#include "support/HeadlessFrame.h"
#include "support/TempDir.h"

namespace {

using testsupport::HeadlessFrame;
using Lines = std::vector<std::string>;

const std::string kVietnamese = "Đăng nhập – Mật khẩu ữ ặ";

class FontTest : public ::testing::Test {
protected:
    void TearDown() override {
        mGraphics::zoomLevel = 1;
        ScaleGUI::WIDTH = 0;
        ScaleGUI::HEIGHT = 0;
    }
    // A screen of width × height real pixels at the zoom level, fonts loaded for it.
    void useScreen(int zoom, int width = 480, int height = 200) {
        mGraphics::zoomLevel = zoom;
        frame = std::make_unique<HeadlessFrame>(width, height);
        ScaleGUI::initScaleGUI();
        // Rounds up so that a partly covered unit still counts: at zoom 3 a height of 200 gives
        // (200 + 2) / 3 = 67, not 66.
        MotherCanvas::w = (width + zoom - 1) / zoom;
        MotherCanvas::h = (height + zoom - 1) / zoom;
        mFont::loadmFont();
    }
    HeadlessFrame::Box drawnBox() {
        frame->grab();
        return frame->litBox();
    }

    // Null until useScreen runs, so a test must call that before it draws or asks for drawnBox.
    std::unique_ptr<HeadlessFrame> frame;
    mGraphics g;
};

TEST_F(FontTest, FacesSizesAndLiftFollowTheZoomLevel) {
    struct Case {
        std::shared_ptr<mFont>* font;
        const char* face;
        int sizef, yAdd;
    };
    useScreen(2);
    EXPECT_EQ(mFont::yAddFont, 1);
    for (const Case& c :
         {Case{&mFont::gI, "FontSys/chelthm", 10, 0}, Case{&mFont::tahoma_7b_black, "FontSys/fontbu", 8, 3},
          Case{&mFont::fontBigBorder, "FontSys/fontbu", 8, 3}, Case{&mFont::tahoma_7_black, "FontSys/fontnho", 9, 4},
          Case{&mFont::bigNumber_red, "FontSys/fontbu", 10, 5},
          Case{&mFont::number_orange, "FontSys/chelthm", 10, 0}}) {
        // Asserts rather than expects, because the next line dereferences the face.
        ASSERT_TRUE((*c.font)->myFont) << c.face;
        EXPECT_EQ((*c.font)->myFont->name(), c.face);
        EXPECT_EQ((*c.font)->sizef, c.sizef) << c.face;
        EXPECT_EQ((*c.font)->yAdd, c.yAdd) << c.face;
    }
    // Loading again at another zoom must replace the faces too: at zoom 1 the bold and the regular
    // font share fontx1 and differ in size, 11 against 9, and yAddFont turns negative.
    useScreen(1);
    EXPECT_EQ(mFont::yAddFont, -3);
    for (const Case& c :
         {Case{&mFont::tahoma_7b_black, "FontSys/fontx1", 11, 2}, Case{&mFont::tahoma_7_black, "FontSys/fontx1", 9, 2},
          Case{&mFont::bigNumber_red, "FontSys/fontx1", 11, 2}, Case{&mFont::number_red, "FontSys/chelthm", 10, 0}}) {
        EXPECT_EQ((*c.font)->myFont->name(), c.face);
        EXPECT_EQ((*c.font)->sizef, c.sizef) << c.face;
        EXPECT_EQ((*c.font)->yAdd, c.yAdd) << c.face;
    }
}

TEST_F(FontTest, ColoursComeFromTheColourTablesAndAliasesShareObjects) {
    useScreen(2);
    // Channels are divided by 256, not 255, so a full channel stays just below 1. For 0xB482FF a
    // shift of 16 leaves 0xB4 = 180, and 180 / 256 = 0.703125.
    const auto channel = [](int rgb, int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 256.0f; };
    EXPECT_FLOAT_EQ(mFont::tahoma_7b_violet->color1.r, channel(0xB482FF, 16));
    EXPECT_FLOAT_EQ(mFont::tahoma_7_brown->color1.g, channel(0xB67531, 8));
    EXPECT_FLOAT_EQ(mFont::bigNumber_blue->color1.b, channel(0x009DD4, 0));
    EXPECT_FLOAT_EQ(mFont::bigNumber_blue->color1.g, channel(0x009DD4, 8));
    EXPECT_EQ(mFont::nameFontRed, mFont::tahoma_7b_red);
    EXPECT_EQ(mFont::nameFontYellow, mFont::tahoma_7_yellow);
    EXPECT_EQ(mFont::nameFontGreen, mFont::tahoma_7_green);
    // A second load replaces every object.
    auto before = mFont::tahoma_7_white;
    // The copy in before keeps the old object alive during the load, so its address cannot be
    // reused and the pointers can be compared reliably.
    mFont::loadmFont();
    EXPECT_NE(mFont::tahoma_7_white, before);
}

TEST_F(FontTest, ZoomThreeLabelIsDrawnAt27PixelsLiftedByYAddAndLoweredByYAddFont) {
    useScreen(3, 600, 300);
    ASSERT_EQ(mFont::tahoma_7_white->sizef * mGraphics::zoomLevel, 27);
    mFont::tahoma_7_white->drawString(g, "Mập 42", 40, 30, mFont::LEFT);
    const std::vector<uint32_t> drawn = frame->grab();
    ASSERT_GT(frame->litCount(), 0);

    frame->clear();
    // The reference picture goes straight to the renderer, past mFont, so the size and the
    // position have to be given in real pixels here.
    platform::TextStyle style;
    style.face = platform::FontFace::load("FontSys/fontnho");
    style.size = 27;
    style.color = platform::Color{255 / 256.0f, 255 / 256.0f, 255 / 256.0f, 1.0f};
    // x − 1, y − yAdd (4), + yAddFont (1), in real pixels.
    frame->renderer().drawText(style, "Mập 42", 3 * 39, 3 * 27, ScaleGUI::WIDTH, 100);
    EXPECT_EQ(frame->grab(), drawn);
}

TEST_F(FontTest, CanvasTextIsTheWhiteFontEightUnitsUp) {
    useScreen(2);
    g.drawString("Hi there", 50, 30, 0);
    const std::vector<uint32_t> drawn = frame->grab();
    ASSERT_GT(frame->litCount(), 0);
    frame->clear();
    // 30 − 8 = 22. Since mFont shifts both texts alike, comparing whole frames leaves just the
    // eight units to check.
    mFont::tahoma_7_white->drawString(g, "Hi there", 50, 22, 0);
    EXPECT_EQ(frame->grab(), drawn);
}

TEST_F(FontTest, RightAlignedLabelEndsOneUnitLeftOfX) {
    useScreen(2);  // 480 real pixels: a multiple of the zoom level
    mFont::tahoma_7_white->drawString(g, "Ab", 100, 20, mFont::RIGHT);
    const auto box = drawnBox();
    ASSERT_FALSE(box.empty());
    // The text ends at unit 99, so column 197 is the last it may light. The lower bound of 193
    // leaves room for blank space beside the final letter.
    EXPECT_LE(box.x1, 2 * 99 - 1);
    EXPECT_GE(box.x1, 2 * 99 - 5);
}

TEST_F(FontTest, CentredLabelIsCentredOnXMinusOne) {
    useScreen(2);
    // The plain value 3 has to centre the text just as the named constant does.
    for (int align : {mFont::CENTER, 3}) {
        frame->clear();
        mFont::tahoma_7b_black->drawString(g, "HOH", 100, 20, align);
        frame->grab();
        const auto box = frame->litBox();
        ASSERT_FALSE(box.empty());
        // x1 is the last lit column, hence the + 1 before halving. The centre is due at 198, give
        // or take two pixels.
        EXPECT_NEAR((box.x0 + box.x1 + 1) / 2.0, 2 * 99, 2.0) << align;
    }
}

TEST_F(FontTest, OutlinedFontDrawsARingInTheOutlineColourAroundTheLiftedText) {
    useScreen(2);
    // Mid-grey differs from both the text and its outline, so each can be found by its exact
    // colour. The fonts loaded by useScreen stay in use on this new frame.
    frame = std::make_unique<HeadlessFrame>(480, 200, 0xFF808080);
    auto& font = mFont::bigNumber_While;  // white text, black outline
    font->drawString(g, "8", 50, 40, mFont::LEFT);
    frame->grab();
    // White comes out as 0xFE because 255 × 255 / 256 is about 254. The exact match also leaves
    // out the blended pixels at the edges of the letters.
    const auto white = frame->box([](uint32_t p) { return p == 0xFFFEFEFE; });
    const auto black = frame->box([](uint32_t p) { return p == 0xFF000000; });
    ASSERT_FALSE(white.empty());
    ASSERT_FALSE(black.empty());
    // The ring stands one unit (two real pixels) around the text on every side.
    EXPECT_NEAR(black.y1 - white.y1, 2, 1);
    EXPECT_NEAR(white.y0 - black.y0, 2, 1);
    EXPECT_LT(black.x0, white.x0);
    EXPECT_GT(black.x1, white.x1);
}

TEST_F(FontTest, VietnameseTextIsMeasuredAndRendered) {
    useScreen(2);
    const int width = mFont::tahoma_7_white->getWidth(kVietnamese);
    EXPECT_GT(width, 60);
    EXPECT_EQ(width, mFont::tahoma_7_white->getWidthExactOf(kVietnamese));
    mFont::tahoma_7_white->drawString(g, kVietnamese, 10, 20, mFont::LEFT);
    const auto box = drawnBox();
    EXPECT_GT(frame->litCount(), 300);
    // getWidth answers in logical units, so it is doubled; the 8 pixels allow for rounding and
    // blank space at both ends.
    EXPECT_NEAR(box.x1 - box.x0 + 1, 2 * width, 8);

    // The marks above and below stand outside the plain letter.
    frame->clear();
    mFont::tahoma_7_white->drawString(g, "a", 10, 20, mFont::LEFT);
    const auto plain = drawnBox();
    frame->clear();
    mFont::tahoma_7_white->drawString(g, "ặ", 10, 20, mFont::LEFT);
    const auto marked = drawnBox();
    // The mark above must rise more than two real pixels over the plain letter, and the one below
    // must reach more than one pixel under it.
    EXPECT_LT(marked.y0, plain.y0 - 2);
    EXPECT_GT(marked.y1, plain.y1 + 1);
}

TEST_F(FontTest, TextIsClippedByTheContextClip) {
    useScreen(2);
    g.setClip(0, 0, 30, 100);
    mFont::tahoma_7_white->drawString(g, "A long line of text that runs on", 5, 20, mFont::LEFT);
    const auto box = drawnBox();
    ASSERT_FALSE(box.empty());
    // A clip of 30 units starting at 0 ends at real column 2 × 30 − 1 = 59.
    EXPECT_LE(box.x1, 59);
}

TEST_F(FontTest, LineHeightIsMeasuredOnceInLogicalPixels) {
    useScreen(2);
    auto& font = mFont::tahoma_7_black;
    // Loading leaves the height at 0. The first getHeight stores a height in real pixels and
    // returns it divided by the zoom level, here by 2; the second call must give the same result.
    EXPECT_EQ(font->height, 0);
    const int h = font->getHeight();
    EXPECT_GT(font->height, 0);
    EXPECT_EQ(h, font->height / 2);
    EXPECT_GE(h, 9);
    EXPECT_EQ(font->getHeight(), h);
}

TEST_F(FontTest, MissingFacesFallBackWithoutDrawing) {
    testsupport::TempDir empty;
    const char* previous = std::getenv("CORVESSA_RES_DIR");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = previous ? previous : "";
    int errors = 0;
    // Registered before the fonts load, to catch their errors, and removed right after, since the
    // lambda refers to a local variable.
    const int listener =
        platform::EngineLog::addListener([&](const std::string&, const std::string&, platform::EngineLog::Level level) {
            errors += level == platform::EngineLog::Level::Error ? 1 : 0;
        });
    setenv("CORVESSA_RES_DIR", empty.path().c_str(), 1);
    useScreen(2);
    platform::EngineLog::removeListener(listener);
    // A variable that was not set before is removed again, not left behind as an empty string.
    if (previous) {
        setenv("CORVESSA_RES_DIR", saved.c_str(), 1);
    } else {
        unsetenv("CORVESSA_RES_DIR");
    }
    EXPECT_FALSE(mFont::tahoma_7_white->myFont);
    EXPECT_EQ(errors, 3);  // one line per missing face: fontbu, fontnho, chelthm
    EXPECT_EQ(mFont::tahoma_7_white->getWidth("abc"), 0);
    EXPECT_EQ(mFont::tahoma_7_white->getHeight(), 10);  // 20 real pixels
    mFont::tahoma_7_white->drawString(g, "abc", 10, 10, 0);
    EXPECT_TRUE(drawnBox().empty());
    // With the variable restored, a new load finds the faces: the earlier failure must not stick.
    mFont::loadmFont();
    EXPECT_TRUE(mFont::tahoma_7_white->myFont);
}

class SplitTest : public FontTest {
protected:
    void SetUp() override {
        useScreen(2);
        font = mFont::tahoma_7_white;
        // Digits have equal widths: a limit that fits three but not four.
        three = font->getWidth("123");
        // These assertions guard the cases that follow: with digits of unequal width, or a space
        // of no width, the expected breaks would not follow from the limit.
        ASSERT_EQ(font->getWidth("1"), font->getWidth("7"));
        ASSERT_GT(font->getWidth("1234"), three);
        ASSERT_GT(font->getWidth(" 123"), three);
        ASSERT_LE(font->getWidth("12 "), three);
    }
    std::shared_ptr<mFont> font;
    int three = 0;
};

TEST_F(SplitTest, LinesBreakAtNewlinesSpacesAndOverflow) {
    struct Case {
        std::string src;
        int limit;
        Lines want;
    };
    const int wide = 1000;
    // With the limit at three digits, "12 3456" breaks at the space, then "3456" is cut into "345"
    // and "6". In "x\n 1234" the space is the break point, so an empty line comes before "123". A
    // limit of 1 still places one character per line. A final newline adds no extra line after
    // "ab".
    const std::vector<Case> cases = {
        {"a\n\nb", wide, {"a", "", "b"}},
        {"ab\n", wide, {"ab"}},
        {"a\bb", wide, {"a", "b"}},
        {"", wide, {}},
        {"123456", three, {"123", "456"}},
        {"12 3456", three, {"12", "345", "6"}},
        {"x\n 1234", three, {"x", "", "123", "4"}},
        {"1234", 1, {"1", "2", "3", "4"}},
        {"12  ", wide, {"12  "}},
        {"12\n   ", wide, {"12"}},
        {"\n", wide, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(font->splitFontArray(c.src, c.limit), c.want) << "\"" << c.src << "\"";
}

TEST_F(SplitTest, WordsMoveWholeToTheNextLine) {
    // "hello wo" would fit, but the break goes back to the space, which then belongs to neither
    // line.
    EXPECT_EQ(font->splitFontArray("hello world", font->getWidth("hello wo")), (Lines{"hello", "world"}));
}

TEST_F(SplitTest, MultiByteCharactersAreNeverCut) {
    // The letter takes several bytes in UTF-8, so the break has to fall between characters, not
    // merely between bytes.
    const int two = font->getWidth("ặặ");
    ASSERT_GT(font->getWidth("ặặặ"), two);
    EXPECT_EQ(font->splitFontArray("ặặặặ", two), (Lines{"ặặ", "ặặ"}));
}

// Needs no fixture: split is static and works on plain strings, with no font or frame.
TEST(mFontSplitTest, PiecesBetweenSeparators) {
    struct Case {
        std::string text, sep;
        Lines want;
    };
    // A separator at the end yields an empty last piece, unlike a final newline in splitFontArray.
    // An empty separator returns the text whole, and empty text gives one empty piece.
    for (const Case& c : {Case{"a,,b", ",", {"a", "", "b"}}, Case{"abc", ",", {"abc"}}, Case{"a,", ",", {"a", ""}},
                          Case{"1::2::", "::", {"1", "2", ""}}, Case{"", ",", {""}}, Case{"a,b", "", {"a,b"}}}) {
        EXPECT_EQ(mFont::split(c.text, c.sep), c.want) << c.text << " / " << c.sep;
    }
}

}  // namespace
