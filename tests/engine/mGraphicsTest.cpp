/*
 * Draws rectangles, lines and image regions through mGraphics onto a headless frame, then reads
 * the pixels back to check position, colour and clipping. Calls take logical units, while boxes on
 * the frame are real pixels with inclusive corners: n units from x cover zoom × x to zoom × (x +
 * n) − 1. A fixture holds one frame and one context, whose colour, translation and clip carry over
 * between calls until changed or reset; frame.clear wipes the pixels and leaves that state alone.
 * Zoom level, map size and the colour texture table are static, so the tests that count textures
 * empty the table first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "base/mSystem.h"
#include "engine/DrawingTestSupport.h"
#include "engine/mGraphics.h"
#include "platform/Texture.h"
#include "scene/LoadMap.h"
#include "support/HeadlessFrame.h"

namespace {

using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override { mGraphics::zoomLevel = 1; }
    // Zoom level and map size outlive the fixture; other values left in them would change what the
    // next test draws.
    void TearDown() override {
        mGraphics::zoomLevel = 1;
        LoadMap::mapW = 0;
        LoadMap::mapH = 0;
    }
    Box drawnBox() {
        frame.grab();
        return frame.litBox();
    }

    // 240 × 160 real pixels, which is 120 × 80 logical units at zoom 2.
    HeadlessFrame frame{240, 160};
    mGraphics g;
};

TEST_F(DrawingTest, FillUnderZoomAndTranslationCoversScaledRealPixels) {
    mGraphics::zoomLevel = 2;
    g.translate(10, 5);
    g.setColor(0xFFFFFF);
    g.fillRect(3, 4, 10, 2);
    // Translation is added before scaling: (3 + 10) × 2 = 26 and (4 + 5) × 2 = 18. The size of 10
    // × 2 units becomes 20 × 4 real pixels.
    EXPECT_EQ(drawnBox(), (Box{26, 18, 45, 21}));
    EXPECT_EQ(frame.litCount(), 20 * 4);
}

TEST_F(DrawingTest, ColourChannelsAreDividedBy256) {
    g.setColor(0x80FF00);
    g.fillRect(0, 0, 4, 4);
    frame.grab();
    // 0x80 gives 128 / 256 = 0.5, drawn as 127.5 rounded up to 0x80, and 0xFF gives about 254 =
    // 0xFE. getIntByColor cuts the fraction off instead, hence 0x7F for the same red.
    EXPECT_EQ(frame.at(1, 1), 0xFF80FE00u);
    EXPECT_EQ(mGraphics::getIntByColor(platform::Color{g.r, g.g, g.b, 1.0f}), 0x7FFE00);
    EXPECT_EQ(g.a, 255.0f);
}

TEST_F(DrawingTest, ColourValueSetsChannelsButKeepsAlpha) {
    // An empty rectangle draws nothing but still leaves the context half opaque. The colour set
    // next carries an alpha of 1, which must not replace that 0.5.
    g.drawRecAlpa(0, 0, 0, 0, 0x000000);
    g.setColor(platform::Color{0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_FLOAT_EQ(g.r, 0.2f);
    EXPECT_FLOAT_EQ(g.b, 0.6f);
    EXPECT_FLOAT_EQ(g.a, 0.5f);
}

TEST_F(DrawingTest, RectOutlineCoversOneMoreUnitEachWay) {
    g.translate(5, 5);
    g.setColor(0xFFFFFF);
    g.drawRect(0, 0, 10, 5);
    EXPECT_EQ(drawnBox(), (Box{5, 5, 15, 10}));
    // The outline is 11 × 6 pixels: two full rows of 11 and, between them, two columns of 4, so
    // the corners count once.
    EXPECT_EQ(frame.litCount(), 2 * 11 + 2 * 4);
    EXPECT_NE(frame.at(15, 7), frame.background());  // right column x = 10
    EXPECT_NE(frame.at(9, 10), frame.background());  // bottom row y = 5
    EXPECT_EQ(frame.at(8, 7), frame.background());
}

TEST_F(DrawingTest, NothingIsDrawnForNegativeSizesAnEmptyColourOrNoImage) {
    g.fillRect(0, 0, 50, 50);  // a new context is fully transparent
    g.setColor(0xFFFFFF);
    g.fillRect(10, 10, -5, 5);
    g.fillRect(10, 10, 5, -5);
    // Both ends are the same point, so the line has no length to cover.
    g.drawLine(0, 0, 0, 0);
    g.drawImage(nullptr, 0, 0, 0);
    // Two kinds of absent image are tried: a null pointer and an image object that has no texture.
    auto empty = std::make_shared<mImage>();
    g.drawImage(empty, 0, 0, 0);
    g.drawRegion(empty, 0, 0, 5, 5, 0, 0, 0, 0);
    g.drawRegionRot(nullptr, 0, 0, 5, 5, 0, 0, false, 30, 0, 1, 1);
    auto img = drawtest::makeImage(frame.renderer(), 8, 8, [](int, int) { return 0xFFFFFFFFu; });
    g.drawRegion(img, 0, 0, -4, 4, 0, 10, 10, 0);
    EXPECT_TRUE(drawnBox().empty());
}

TEST_F(DrawingTest, AnchorsPlaceTheBoxCorner) {
    // Odd sizes show how halves are rounded: 25 / 2 gives 12 and 15 / 2 gives 7.
    auto img = drawtest::makeImage(frame.renderer(), 25, 15, [](int, int) { return 0xFFFFFFFFu; });
    struct Case {
        int anchor, left, top;
    };
    const int x = 100, y = 80;
    // For anchor 10 the box moves left by the full 25 and up by 7, to (75, 73). Values such as 0
    // and 99 are expected to act like the top-left anchor.
    for (const Case& c : {Case{0, x, y}, Case{20, x, y}, Case{3, x - 12, y - 7}, Case{6, x, y - 7},
                          Case{10, x - 25, y - 7}, Case{17, x - 12, y}, Case{24, x - 25, y}, Case{33, x - 12, y - 15},
                          Case{36, x, y - 15}, Case{40, x - 25, y - 15}, Case{99, x, y}}) {
        frame.clear();
        g.drawRegion(img, 0, 0, 25, 15, mGraphics::TRANS_NONE, x, y, c.anchor);
        EXPECT_EQ(drawnBox(), (Box{c.left, c.top, c.left + 24, c.top + 14})) << "anchor " << c.anchor;
    }
}

// Where source cell (x, y) of a w × h region lands in the transformed box.
void expectedCell(int transform, int w, int h, int x, int y, int& bx, int& by) {
    // Transforms 4 to 7 swap the sides, so there bx runs up to h − 1 and by up to w − 1. In a 4 ×
    // 3 region, transform 5 sends cell (0, 0) to (2, 0), the top-right corner of the 3 × 4 box.
    switch (transform) {
        // clang-format off
        case 1: bx = x; by = h - 1 - y; break;
        case 2: bx = w - 1 - x; by = y; break;
        case 3: bx = w - 1 - x; by = h - 1 - y; break;
        case 4: bx = y; by = x; break;
        case 5: bx = h - 1 - y; by = x; break;
        case 6: bx = y; by = w - 1 - x; break;
        case 7: bx = h - 1 - y; by = w - 1 - x; break;
        // Covers 0 as well as values outside the table, such as the 8 in the parameter range: both
        // mean no transform.
        default: bx = x; by = y; break;
            // clang-format on
    }
}

// The parameter pair is the zoom level, then the transform number; the frame and the context come
// from DrawingTest.
class TransformTest : public DrawingTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(TransformTest, EverySourcePixelLandsWhereTheTransformSends) {
    // Plain names, not a structured binding: the lambdas below capture them (clang 14 cannot).
    const auto zoom = std::get<0>(GetParam());
    const auto transform = std::get<1>(GetParam());
    mGraphics::zoomLevel = zoom;
    // A 4 × 3 region of distinct cells, each cell zoom × zoom real pixels, inside a larger
    // texture so that the region's offset is exercised too.
    const int w = 4, h = 3, ox = 1, oy = 2;
    // Pixels outside the region are blue, so reading from a wrong offset shows up as a wrong
    // colour. At zoom 2 the texture is 14 × 14 pixels and the region starts at pixel (2, 4).
    auto img = drawtest::makeImage(frame.renderer(), (w + 3) * zoom, (h + 4) * zoom, [&](int px, int py) {
        const int cx = px / zoom - ox, cy = py / zoom - oy;
        return cx >= 0 && cx < w && cy >= 0 && cy < h ? drawtest::cellColor(cx, cy) : 0xFF0000FFu;
    });
    g.translate(3, 2);
    g.drawRegion(img, ox, oy, w, h, transform, 10, 8, 0);
    frame.grab();
    const bool turned = transform >= 4 && transform <= 7;
    const int left = (10 + 3) * zoom, top = (8 + 2) * zoom;
    // The quarter-turned transforms exchange width and height. At zoom 2 the 4 × 3 region fills 8
    // × 6 pixels from (26, 20), or 6 × 8 when turned.
    EXPECT_EQ(frame.litBox(), (Box{left, top, left + (turned ? h : w) * zoom - 1, top + (turned ? w : h) * zoom - 1}));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int bx, by;
            expectedCell(transform, w, h, x, y, bx, by);
            // k walks through the real pixels of one cell row by row: at zoom 3, k = 5 is column 2
            // of row 1. Testing them all catches a cell that is shifted by part of a unit.
            for (int k = 0; k < zoom * zoom; ++k) {
                const int px = left + bx * zoom + k % zoom, py = top + by * zoom + k / zoom;
                ASSERT_EQ(frame.at(px, py), drawtest::cellColor(x, y))
                    << "cell " << x << "," << y << " at " << px << "," << py;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ZoomsAndTransforms, TransformTest,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Range(0, 9)));

TEST_F(DrawingTest, QuarterTurnOfTallRegionFillsWideBoxWithTopEdgeOnTheRight) {
    auto img =
        drawtest::makeImage(frame.renderer(), 12, 16, [](int, int y) { return y == 0 ? 0xFFFF0000u : 0xFF00FF00u; });
    g.drawRegion(img, 0, 0, 12, 16, mGraphics::TRANS_ROT90, 60, 50, mGraphics::HCENTER | mGraphics::VCENTER);
    // The 12 × 16 region becomes 16 × 12 around (60, 50): 60 − 8 = 52 and 50 − 6 = 44 give the
    // top-left corner.
    EXPECT_EQ(drawnBox(), (Box{52, 44, 67, 55}));
    for (int y = 44; y <= 55; ++y) {
        // Source row 0, the red one, has to fill the whole last column, with green directly beside
        // it.
        EXPECT_EQ(frame.at(67, y), 0xFFFF0000u) << y;
        EXPECT_EQ(frame.at(66, y), 0xFF00FF00u) << y;
    }
}

TEST_F(DrawingTest, WholeImageUsesTruncatedLogicalSize) {
    mGraphics::zoomLevel = 2;
    auto img = drawtest::makeImage(frame.renderer(), 101, 10, [](int, int) { return 0xFFFFFFFFu; });
    g.drawImage(img, 5, 5, 0);
    // 101 / 2 is cut to 50 units, and 50 units are 100 real pixels, so the last texture column is
    // left out.
    EXPECT_EQ(drawnBox(), (Box{10, 10, 109, 19}));
}

TEST_F(DrawingTest, MirroredRegionClippedOnTheLeftShowsItsLeftColumns) {
    auto img = drawtest::makeImage(frame.renderer(), 20, 4, [](int x, int) { return drawtest::cellColor(x, 0); });
    g.setClip(10, 0, 100, 100);
    g.drawRegion(img, 0, 0, 20, 4, mGraphics::TRANS_MIRROR, 5, 10, 0);
    // The unclipped box covers columns 5 to 24; the clip removes the first five of them.
    EXPECT_EQ(drawnBox(), (Box{10, 10, 24, 13}));
    // Unclipped, column 5 shows source column 19 and column 24 shows 0, so x shows 24 − x. Cutting
    // on the left therefore drops the right-hand source columns 15 to 19.
    for (int x = 10; x <= 24; ++x) EXPECT_EQ(frame.at(x, 11), drawtest::cellColor(24 - x, 0)) << x;
}

class ClippedTransformTest : public DrawingTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// A clipped draw shows, inside the clip, exactly what the unclipped draw shows there.
TEST_P(ClippedTransformTest, ClipCutsWithoutMovingPixels) {
    // The first parameter is the transform, the second an index into clips.
    const auto transform = std::get<0>(GetParam());
    const auto clipCase = std::get<1>(GetParam());
    mGraphics::zoomLevel = 2;
    auto img = drawtest::makeImage(frame.renderer(), 24, 20, [](int x, int y) { return drawtest::cellColor(x, y); });
    struct Clip {
        int x, y, w, h;
    };
    // Logical clips around a box at (20, 15): cutting each side, a corner, inside, disjoint.
    const Clip clips[] = {{23, 0, 100, 100}, {0, 0, 24, 100},  {0, 18, 100, 100}, {0, 0, 100, 17},
                          {22, 17, 3, 2},    {0, 0, 100, 100}, {60, 60, 5, 5}};
    const Clip c = clips[clipCase];
    // Takes its translation back at the end, so the reference drawing leaves the context at zero
    // for the clipped one.
    auto draw = [&] {
        g.translate(4, 3);
        g.drawRegion(img, 2, 1, 7, 5, transform, 16, 12, 0);
        g.translate(-4, -3);
    };
    draw();
    const std::vector<uint32_t> unclipped = frame.grab();
    frame.clear();
    g.translate(4, 3);
    // setClip works relative to the current translation, so (4, 3) is taken off first and the clip
    // lands at c.x, c.y on the screen.
    g.setClip(c.x - 4, c.y - 3, c.w, c.h);
    // Translation goes through zero and back to (4, 3) before the drawing, and the clip must still
    // be found at c.x, c.y afterwards.
    g.translate(-4, -3);
    g.translate(4, 3);
    g.drawRegion(img, 2, 1, 7, 5, transform, 16, 12, 0);
    frame.grab();
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Clips are logical, so each edge is doubled for zoom 2. The right and lower edges are
            // exclusive: a clip from 22, 3 units wide, holds the real columns 44 to 49.
            const bool inside = x >= 2 * c.x && x < 2 * (c.x + c.w) && y >= 2 * c.y && y < 2 * (c.y + c.h);
            // Pixels are stored row by row. Outside the clip the plain background is required, so
            // a pixel that spills over fails too.
            const uint32_t want = inside ? unclipped[static_cast<size_t>(y * frame.width() + x)] : frame.background();
            ASSERT_EQ(frame.at(x, y), want) << "pixel " << x << "," << y;
        }
    }
}

// Eight transforms with seven clips make 56 cases, among them one clip that cuts nothing and one
// that misses the box entirely.
INSTANTIATE_TEST_SUITE_P(TransformsAndClips, ClippedTransformTest,
                         ::testing::Combine(::testing::Range(0, 8), ::testing::Range(0, 7)));

TEST_F(DrawingTest, ClipKeepsTheTranslationItWasSetUnderUntilTranslationIsBackToZero) {
    g.setColor(0xFFFFFF);
    g.translate(20, 0);
    g.setClip(10, 10, 30, 20);
    // The fill starts at −20 + 20 = 0 and is larger than the frame, so the lit box is exactly the
    // clip: from 10 + 20 = 30 to 59.
    g.fillRect(-20, 0, 300, 200);
    EXPECT_EQ(drawnBox(), (Box{30, 10, 59, 29}));

    frame.clear();
    g.translate(5, 0);  // another translation: the clip keeps the shift it was set under
    g.fillRect(-25, 0, 300, 200);
    EXPECT_EQ(drawnBox(), (Box{30, 10, 59, 29}));

    frame.clear();
    g.translate(-25, 0);
    // Translation is back at 20 + 5 − 25 = 0, so the clip now counts from the origin and covers
    // columns 10 to 39.
    g.fillRect(0, 0, 300, 200);
    EXPECT_EQ(drawnBox(), (Box{10, 10, 39, 29}));
}

TEST_F(DrawingTest, TranslationIsReadBackInLogicalPixelsAndResetClearsState) {
    mGraphics::zoomLevel = 3;
    g.translate(5, -2);
    // The field holds real pixels, 5 × 3 = 15, while the getter divides by the zoom level again.
    EXPECT_EQ(g.translateX, 15);
    EXPECT_EQ(g.getTranslateX(), 5);
    EXPECT_EQ(g.getTranslateY(), -2);
    g.translate(-5, 2);
    // Going back to zero by opposite steps clears the flag without a reset.
    EXPECT_FALSE(g.isTranslate);
    g.translate(1, 0);
    g.setClip(0, 0, 1, 1);
    g.reset();
    EXPECT_FALSE(g.isClip);
    EXPECT_FALSE(g.isTranslate);
    EXPECT_EQ(g.getTranslateX(), 0);
    g.setColor(0xFFFFFF);
    g.fillRect(0, 0, 10, 10);
    // All 10 × 3 = 30 pixels from the origin are lit, so neither the shift of one unit nor the 1 ×
    // 1 clip is still in force.
    EXPECT_EQ(drawnBox(), (Box{0, 0, 29, 29}));
}

TEST_F(DrawingTest, ColourTableIsFlushedWholeByThe402ndColour) {
    mGraphics::cachedTextures.clear();
    // Taken after the table is emptied, so the counts below measure just the textures this test
    // makes.
    const int before = platform::Texture::liveCount();
    for (int i = 0; i < 401; ++i) {
        g.setColor(i + 1);
        g.fillRect(0, 0, 1, 1);
    }
    g.setColor(1);  // seen already: no new texture
    g.fillRect(0, 0, 1, 1);
    EXPECT_EQ(mGraphics::cachedTextures.size(), 401u);
    EXPECT_EQ(platform::Texture::liveCount(), before + 401);
    // The table holds 401 colours; one more empties it completely, and the new colour is then its
    // single entry.
    g.setColor(0xABCDEF);
    g.fillRect(0, 0, 1, 1);
    EXPECT_EQ(mGraphics::cachedTextures.size(), 1u);
    EXPECT_EQ(platform::Texture::liveCount(), before + 1);
    frame.grab();
    // 0xAB is 171, and 171 × 255 / 256 is about 170.3, which rounds to 170 = 0xAA.
    EXPECT_EQ(frame.at(0, 0), 0xFFAACCEEu);  // each channel × 255 / 256, rounded
}

TEST_F(DrawingTest, ColourTexturesOfAGoneRendererAreMadeAgain) {
    g.setColor(0x00FF00);
    {
        HeadlessFrame other(10, 10);
        // Draws the colour on the second renderer, whose end must not leave the context with a
        // texture it can no longer use.
        g.fillRect(0, 0, 5, 5);
    }
    // The inner frame took over as current renderer, so the outer one has to be made current
    // before drawing on it.
    frame.renderer().makeCurrent();
    g.fillRect(0, 0, 5, 5);
    EXPECT_EQ(drawnBox(), (Box{0, 0, 4, 4}));
}

// The clean-up pass of a collection lets go of the colours a gone renderer made and keeps
// those of the renderer in use.
TEST_F(DrawingTest, ACollectionDropsTheColourTexturesOfAGoneRenderer) {
    mGraphics::cachedTextures.clear();
    g.setColor(0x00FF00);
    g.fillRect(0, 0, 5, 5);
    // Counted with the green texture already made, so this number includes the one that has to
    // survive.
    const int before = platform::Texture::liveCount();
    {
        HeadlessFrame other(10, 10);
        g.setColor(0x0000FF);
        g.fillRect(0, 0, 5, 5);
    }
    frame.renderer().makeCurrent();
    // The blue entry outlasts its renderer and stays in the table until the collection runs.
    ASSERT_EQ(mGraphics::cachedTextures.size(), 2u);
    // Runs with the outer renderer current again, since that decides which colour textures are
    // kept.
    mSystem::gc();
    EXPECT_EQ(mGraphics::cachedTextures.size(), 1u);
    EXPECT_EQ(platform::Texture::liveCount(), before);
    g.setColor(0x00FF00);
    g.fillRect(0, 0, 5, 5);
    EXPECT_EQ(platform::Texture::liveCount(), before) << "the colour in use was kept";
    EXPECT_EQ(drawnBox(), (Box{0, 0, 4, 4}));
}

TEST_F(DrawingTest, HalfOpaqueColourStaysCurrentAfterDrawRecAlpa) {
    g.drawRecAlpa(0, 0, 10, 10, 0xFFFFFF);
    // Sets no colour itself: it has to come out half opaque just like the rectangle before it.
    g.fillRect(20, 0, 10, 10);
    frame.grab();
    for (int x : {5, 25}) {
        const uint32_t p = frame.at(x, 5);
        EXPECT_NEAR(HeadlessFrame::red(p), 127, 1) << x;
        EXPECT_EQ(HeadlessFrame::red(p), HeadlessFrame::blue(p));
    }
    g.setColor(0xFFFFFF);
    g.fillRect(40, 0, 10, 10);
    frame.grab();
    // setColor makes the context opaque again; 254 is the full channel at 255 / 256.
    EXPECT_EQ(HeadlessFrame::red(frame.at(45, 5)), 254);
}

TEST_F(DrawingTest, MapDimmingLeavesTheRectangleAndOffMapAreaAlone) {
    // A map unit measures 24 × 24 logical pixels: 9 × 24 = 216 and 6 × 24 = 144. That is smaller
    // than the frame, which leaves an area beyond the map to check.
    LoadMap::mapW = 9;  // 216 × 144 logical
    LoadMap::mapH = 6;
    g.fillRecAlpla(50, 40, 30, 20, 0xFFFFFF);
    frame.grab();
    const auto dimmed = [](uint32_t p) { return HeadlessFrame::red(p) == 127; };
    // 31104 map pixels less the 600 of the rectangle leaves 30504 dimmed ones.
    EXPECT_EQ(frame.count(dimmed), 216 * 144 - 30 * 20);
    EXPECT_EQ(frame.box(dimmed), (Box{0, 0, 215, 143}));
    EXPECT_EQ(frame.at(60, 50), frame.background());
    EXPECT_EQ(frame.at(220, 10), frame.background());
}

TEST_F(DrawingTest, StraightLinesAreOneUnitRectangles) {
    mGraphics::zoomLevel = 2;
    g.setColor(0xFFFFFF);
    g.drawLine(12, 3, 2, 3);
    // The end with the larger coordinate is left out whatever the direction: x runs from 2 to 11,
    // real columns 4 to 23, and one unit of thickness is two rows.
    EXPECT_EQ(drawnBox(), (Box{4, 6, 23, 7}));
    frame.clear();
    g.drawLine(5, 9, 5, 2);
    EXPECT_EQ(drawnBox(), (Box{10, 4, 11, 17}));
}

TEST_F(DrawingTest, DiagonalLineFollowsTheSegmentInEitherDirection) {
    g.setColor(0xFFFFFF);
    // The first two cases are one segment drawn from either end; the third falls at 45°.
    for (const auto& [x1, y1, x2, y2] :
         {std::tuple{10, 10, 70, 40}, std::tuple{70, 40, 10, 10}, std::tuple{10, 60, 50, 20}}) {
        frame.clear();
        g.drawLine(x1, y1, x2, y2);
        frame.grab();
        const double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
        int lit = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.at(x, y) == frame.background()) continue;
                ++lit;
                // Distance of the pixel centre from the segment's line.
                const double d = std::fabs((x + 0.5 - x1) * dy - (y + 0.5 - y1) * dx) / len;
                ASSERT_LT(d, 1.6) << x << "," << y;
            }
        }
        const auto box = frame.litBox();
        // One real pixel thick: a 45° line lights up to √2 pixels per unit of length.
        EXPECT_GE(lit, len * 0.8);
        EXPECT_LE(lit, len * 1.5);
        EXPECT_NEAR(box.x0, std::min(x1, x2), 2);
        EXPECT_NEAR(box.x1, std::max(x1, x2), 2);
        EXPECT_NEAR(box.y0, std::min(y1, y2), 2);
        EXPECT_NEAR(box.y1, std::max(y1, y2), 2);
    }
}

TEST_F(DrawingTest, DiagonalLineIsClipped) {
    g.setColor(0xFFFFFF);
    g.setClip(20, 0, 20, 100);
    g.drawLine(0, 0, 60, 60);
    const Box box = drawnBox();
    EXPECT_GE(box.x0, 20);
    EXPECT_LE(box.x1, 39);
    // The clip spans 20 columns, and a 45° line lights about one pixel in each, so more than 15
    // shows that it runs right through.
    EXPECT_GT(frame.litCount(), 15);
}

TEST_F(DrawingTest, FreeTurnAtQuarterAnglesMatchesTheQuarterTransforms) {
    mGraphics::zoomLevel = 2;
    auto img =
        drawtest::makeImage(frame.renderer(), 8, 4, [](int x, int y) { return drawtest::cellColor(x / 2, y / 2); });
    const int centred = mGraphics::HCENTER | mGraphics::VCENTER;
    struct Case {
        float degrees;
        bool flip;
        int transform;
    };
    // Clockwise turns of 90, 180 and 270 degrees match transforms 5, 3 and 6. With the flip, 0 and
    // 90 degrees match the mirrored transforms 2 and 7.
    for (const Case& c : {Case{0, false, 0}, Case{90, false, 5}, Case{180, false, 3}, Case{270, false, 6},
                          Case{0, true, 2}, Case{90, true, 7}}) {
        frame.clear();
        g.drawRegion(img, 0, 0, 4, 2, c.transform, 40, 30, centred);
        const std::vector<uint32_t> want = frame.grab();
        frame.clear();
        g.drawRegionRot(img, 0, 0, 4, 2, 40, 30, c.flip, c.degrees, centred, 1.0f, 1.0f);
        // Whole frames are compared, so the place of the centred box has to agree as well as its
        // content.
        EXPECT_EQ(frame.grab(), want) << c.degrees << (c.flip ? " flipped" : "");
    }
}

TEST_F(DrawingTest, FreeTurnScalesTheBoxAndStaysInsideTheClip) {
    auto img = drawtest::makeImage(frame.renderer(), 4, 3, [](int x, int y) { return drawtest::cellColor(x, y); });
    g.drawRegionRot(img, 0, 0, 4, 3, 10, 10, false, 0, 0, 3.0f, 2.0f);
    // The box grows from 4 × 3 to 4 × 3 = 12 by 3 × 2 = 6 pixels, and the last source cell (3, 2)
    // ends up in its last corner.
    EXPECT_EQ(drawnBox(), (Box{10, 10, 21, 15}));
    EXPECT_EQ(frame.at(21, 15), drawtest::cellColor(3, 2));

    frame.clear();
    g.setClip(100, 50, 20, 20);
    // Enlarged to 40 × 30 and turned by 45° around the middle of a 20 × 20 clip, the image would
    // pass every edge of the clip if it were not cut.
    g.drawRegionRot(img, 0, 0, 4, 3, 110, 60, false, 45, 3, 10.0f, 10.0f);
    const Box box = drawnBox();
    EXPECT_FALSE(box.empty());
    EXPECT_GE(box.x0, 100);
    EXPECT_GE(box.y0, 50);
    EXPECT_LE(box.x1, 119);
    EXPECT_LE(box.y1, 69);
}

}  // namespace

namespace {

// A fill that mostly lies outside the clip still shows its part inside it, from every side.
TEST_F(DrawingTest, FillCutByTheClipShowsItsInsidePartFromEverySide) {
    // The clip covers 10 to 29 both ways, and inside is its overlap with the fill. A fill of 15
    // from 0 ends at 14, which leaves 10 to 14; the wide one reaches past both sides and keeps all
    // 20 columns.
    struct Case {
        int x, y, w, h;
        Box inside;
    } cases[] = {
        {0, 0, 15, 15, {10, 10, 14, 14}},    {25, 25, 15, 15, {25, 25, 29, 29}}, {0, 12, 14, 4, {10, 12, 13, 15}},
        {26, 12, 14, 4, {26, 12, 29, 15}},   {12, 0, 4, 14, {12, 10, 15, 13}},   {12, 26, 4, 14, {12, 26, 15, 29}},
        {-50, 14, 200, 2, {10, 14, 29, 15}},
    };
    for (const auto& c : cases) {
        frame.clear();
        // Drops the clip of the previous case, so colour and clip are set afresh for this one.
        g.reset();
        g.setColor(0xFFFFFF);
        g.setClip(10, 10, 20, 20);
        g.fillRect(c.x, c.y, c.w, c.h);
        EXPECT_EQ(drawnBox(), c.inside) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

}  // namespace
