/*
 * Checks shared drawing code by painting into an off-screen frame and reading pixels back. Most
 * tests pack small made-up pictures whose colours encode a piece number or a source column, so a
 * single pixel tells which picture, and which part of it, was drawn where. A shot replaces the
 * frame and returns its pixels; checks on the frame therefore concern the latest shot, and earlier
 * results must be kept in a variable to be compared. Expected places are worked out from the
 * arguments of each call. The number formatting tests need no frame, while the text tests load
 * real fonts and measure the painted text instead of assuming its size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainImage.h"
#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "ui/PainterFixture.h"

namespace {

using namespace paintertest;

class SharedPaintersTest : public PainterFixture {};

// Corner strips whose frame k is clear but for one pixel of pieceColor(k) at (px, py).
std::function<uint32_t(int, int)> markedFrames(int px, int py) {
    // The frames are 6 pixels high and stacked, so y / 6 is the frame and y % 6 the row inside it.
    // With the mark at (3, 3), strip pixel (3, 27) gives 27 % 6 = 3 and 27 / 6 = 4, hence
    // pieceColor(4).
    return [px, py](int x, int y) { return x == px && y % 6 == py ? pieceColor(y / 6) : 0u; };
}

// Runs one fixed rectangle through the border styles and through indexes inside and outside the
// colour table, then compares two indexes from the table's end directly.
TEST_F(SharedPaintersTest, PanelsByBorderStyleAndColourRow) {
    // tf1: eight fully opaque corners; tf: 28 corners marked at their pixel (3, 3).
    packed("/interface/tf1.png", 6, 48, [](int, int y) { return pieceColor(100 + y / 6); });
    // 168 / 6 = 28 frames make seven colour rows of four corners each, rows 0 to 6. The clear
    // pixels matter: they let the opaque halo corners underneath show through.
    packed("/interface/tf.png", 6, 168, markedFrames(3, 3));
    loadStartArt();
    struct Case {
        // index is what the painter is given and row the colour row it must resolve to: 9 ends at
        // the last row, 6, and -4 at row 0. halo is the colour expected one pixel outside the
        // panel, and haloFrame the first of four consecutive frames of the opaque corner strip.
        const char* name;
        int border, index, row;
        int halo;  // -1 for none
        int haloFrame;
    };
    const Case cases[] = {
        {"plain", AvMain::BOR_NO, 0, 0, -1, 0},
        {"plain, row beyond the table", AvMain::BOR_NO, 9, 6, -1, 0},
        {"white border", AvMain::BOR_WHITE, 2, 2, 0xFAF3D4, 0},
        {"yellow border", AvMain::BOR_YELLOW, 5, 5, 0xF4E71B, 4},
        {"menu edges", AvMain::BOR_MENU, 3, 3, -1, 0},
        {"negative row", AvMain::BOR_NO, -4, 0, -1, 0},
    };
    const int x = 40, y = 30, w = 60, h = 40;
    // Top-left pixels of the four 6 × 6 corner frames, here L = 38, R = 97, T = 28, B = 67. The
    // frames reach two pixels outside the panel: the right ones cover columns 97 to 102, while the
    // panel's last column is x + w = 100.
    const int L = x - 2, R = x + w - 3, T = y - 2, B = y + h - 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shot([&] { AvMain::paintRect(g, x, y, w, h, c.border, c.index); });
        // Column 0 of the colour table is the fill, column 1 the edge line.
        const int fill = AvMain::colorRect[c.row][0], edge = AvMain::colorRect[c.row][1];
        // Table colours are compared with near, colours taken from packed pictures exactly.
        EXPECT_TRUE(near(frame.at(x + w / 2, y + h / 2), fill));
        EXPECT_TRUE(near(frame.at(x + w / 2, y), edge));
        EXPECT_TRUE(near(frame.at(x, y + h / 2), edge));
        // Only the menu style has a bottom and a right edge line.
        const bool menu = c.border == AvMain::BOR_MENU;
        // Column x + w and row y + h belong to the panel, so a 60 × 40 request paints 61 × 41
        // pixels.
        EXPECT_TRUE(near(frame.at(x + w / 2, y + h), menu ? edge : fill));
        EXPECT_TRUE(near(frame.at(x + w, y + h / 2), menu ? edge : fill));
        // The row's corners: frame 4·row + 0 top-left, +1 bottom-left, +2 top-right, +3 bottom-right.
        // The menu style's bottom and right lines come last and run over two of the marks.
        EXPECT_EQ(frame.at(L + 3, T + 3), pieceColor(4 * c.row));
        if (menu) {
            // B + 3 is y + h and R + 3 is x + w, so these two marks lie exactly on the late lines.
            // The bottom-right mark sits where both would meet, at (100, 70), and still has to
            // show: the lines must stop short of that pixel.
            EXPECT_TRUE(near(frame.at(L + 3, B + 3), edge));
            EXPECT_TRUE(near(frame.at(R + 3, T + 3), edge));
        } else {
            EXPECT_EQ(frame.at(L + 3, B + 3), pieceColor(4 * c.row + 1));
            EXPECT_EQ(frame.at(R + 3, T + 3), pieceColor(4 * c.row + 2));
        }
        EXPECT_EQ(frame.at(R + 3, B + 3), pieceColor(4 * c.row + 3));
        if (c.halo < 0) {
            EXPECT_EQ(frame.at(x + w / 2, y - 1), frame.background());
            // The colour row's own corner frame is clear at its first pixel, so without a halo
            // nothing may appear there. The lit box has inclusive ends.
            EXPECT_EQ(frame.at(L, T), frame.background());
            EXPECT_EQ(frame.litBox(), (Box{x, y, x + w, y + h}));
        } else {
            EXPECT_TRUE(near(frame.at(x + w / 2, y - 1), c.halo));
            EXPECT_TRUE(near(frame.at(x - 1, y + h / 2), c.halo));
            // Read at the first pixel of each frame, where the colour row's corner is clear and
            // only the halo corner below can give a colour. The order is the same: top-left,
            // bottom-left, top-right, bottom-right. For the yellow border these are frames 4 to 7.
            EXPECT_EQ(frame.at(L, T), pieceColor(100 + c.haloFrame));
            EXPECT_EQ(frame.at(L, B), pieceColor(100 + c.haloFrame + 1));
            EXPECT_EQ(frame.at(R, T), pieceColor(100 + c.haloFrame + 2));
            EXPECT_EQ(frame.at(R, B), pieceColor(100 + c.haloFrame + 3));
        }
    }
    // The picture for the last row is kept first, because the next shot overwrites the frame.
    // Index 9 must then give the same pixels everywhere, not just at the sampled points.
    const Pixels last = shot([&] { AvMain::paintRect(g, x, y, w, h, AvMain::BOR_WHITE, 6); });
    EXPECT_EQ(shot([&] { AvMain::paintRect(g, x, y, w, h, AvMain::BOR_WHITE, 9); }), last);
}

// Covers the two panels that need no pictures, which is why nothing is packed or loaded here.
TEST_F(SharedPaintersTest, OutlineAndLowGraphicsPanels) {
    shot([&] { AvMain::paintDrawRect(g, 20, 20, 30, 10); });
    // The outline runs one pixel outside the rectangle on the left and top and along x + w and y +
    // h on the other sides: 20 - 1 = 19 and 20 + 30 = 50.
    EXPECT_EQ(frame.litBox(), (Box{19, 19, 50, 30}));
    // Rounded: the corners of the box stay clear, the inner corner pixels are set.
    EXPECT_EQ(frame.at(19, 19), frame.background());
    EXPECT_EQ(frame.at(50, 30), frame.background());
    EXPECT_TRUE(near(frame.at(20, 20), 0xFAF3D4));
    EXPECT_TRUE(near(frame.at(49, 29), 0xFAF3D4));
    // A point well inside stays background, so the painter draws only a line and no fill.
    EXPECT_EQ(frame.at(30, 25), frame.background());

    // Index 8 lies past the last colour and must fall back to entry 5. Unlike paintRect, this
    // panel covers exactly w × h pixels, columns 20 to 49 and rows 20 to 29.
    for (int index : {0, 5, 8}) {
        SCOPED_TRACE(index);
        shot([&] { AvMain::paintRectLowGraphic(g, 20, 20, 30, 10, index); });
        EXPECT_EQ(frame.litBox(), (Box{20, 20, 49, 29}));
        EXPECT_TRUE(near(frame.at(20, 25), 0xFAF3D4));
        EXPECT_TRUE(near(frame.at(30, 25), AvMain::colorLow[index > 5 ? 5 : index]));
    }
}

// Compares the highlight column by column with the source columns it should be cut from. A colour
// per column reveals a cut that is shifted by even one pixel, which a plain picture would hide.
TEST_F(SharedPaintersTest, FocusHighlightOfShortRows) {
    // 76 × 36, every source column in its own colour.
    packed("/interface/nenfocus.png", 76, 36, [](int x, int) { return columnColor(x); });
    loadStartArt();
    // The colour depends on the column alone, so one row well inside the picture is enough to
    // check them.
    const int x = 10, y = 20, row = y + 10;
    struct Case {
        int w;
        std::vector<int> sourceColumns;  // what each screen column shows, -1 for nothing
    };
    // Appends count consecutive source columns beginning at from.
    auto span = [](std::vector<int>& v, int from, int count) {
        for (int i = 0; i < count; ++i) v.push_back(from + i);
    };
    std::vector<int> wide, middle, narrow;
    // 200 wide: 74 pixels at each end, the middle left uncovered.
    span(wide, 0, 74);
    wide.insert(wide.end(), 52, -1);
    span(wide, 2, 74);
    // 100 wide: the head (100 - 74 pixels) and the tail meet.
    span(middle, 0, 26);
    span(middle, 2, 74);
    // Up to 76 wide: the whole picture, whatever the width.
    span(narrow, 0, 76);
    // The row height of 30 stays below what selects the tall picture, which has its own test.
    for (const Case& c : {Case{200, wide}, Case{100, middle}, Case{40, narrow}}) {
        SCOPED_TRACE(c.w);
        shot([&] { AvMain::paintnenFocus(g, x, y, c.w, 30); });
        for (size_t i = 0; i < c.sourceColumns.size(); ++i) {
            const int src = c.sourceColumns[i];
            // The assertion is fatal so that a shifted cut reports its first wrong column and not
            // one failure for each column after it.
            ASSERT_EQ(frame.at(x + static_cast<int>(i), row), src < 0 ? frame.background() : columnColor(src)) << i;
        }
        // The height comes from the picture, not from the row: 36 lines although the row is 30
        // high.
        EXPECT_EQ(frame.litBox(), (Box{x, y, x + static_cast<int>(c.sourceColumns.size()) - 1, y + 35}));
    }
    // The small variant starts at source column 2, and for a row 100 wide and 20 high lights 72
    // columns and 20 lines.
    shot([&] { AvMain::paintnenFocusSmall(g, x, y, 100, 20); });
    EXPECT_EQ(frame.litBox(), (Box{x, y, x + 71, y + 19}));
    EXPECT_EQ(frame.at(x, y), columnColor(2));
}

// Follows the picture's pointer through its life: null after a row of height 36, set by one of
// height 40, and the same object for later tall rows.
TEST_F(SharedPaintersTest, TallFocusHighlightIsLoadedOnItsFirstTallRow) {
    packed("/interface/infonew.png", 92, 45, [](int x, int) { return columnColor(x); });
    // Columns of this copy are numbered from 100, so its colours tell which of the two folders the
    // picture was read from.
    packed("/w_interface/infonew.png", 92, 45, [](int x, int) { return columnColor(x + 100); });
    const int x = 30, y = 40;
    shot([&] { AvMain::paintnenFocus(g, x, y, 200, 36); });
    EXPECT_EQ(Interface_Game::imgInfoNew, nullptr) << "a short row needs only the short highlight";
    // The short highlight was never loaded in this test, so the row paints nothing at all.
    EXPECT_EQ(frame.litCount(), 0);

    shot([&] { AvMain::paintnenFocus(g, x, y, 60, 40); });
    ASSERT_NE(Interface_Game::imgInfoNew, nullptr);
    const auto first = Interface_Game::imgInfoNew;
    // A tall row 60 wide gets 76 columns made of two halves of 38: source columns 0 to 37, then
    // the last 38 of the 92, 92 - 38 = 54 to 91. All 45 lines are painted.
    EXPECT_EQ(frame.litBox(), (Box{x, y, x + 75, y + 44}));
    EXPECT_EQ(frame.at(x, y), columnColor(0));
    EXPECT_EQ(frame.at(x + 37, y), columnColor(37));
    EXPECT_EQ(frame.at(x + 38, y), columnColor(54));
    EXPECT_EQ(frame.at(x + 75, y), columnColor(91));

    shot([&] { AvMain::paintnenFocus(g, x, y, 200, 50); });
    // The same pointer as before shows that the second tall row did not load the picture again.
    EXPECT_EQ(Interface_Game::imgInfoNew, first);
    EXPECT_EQ(frame.at(x, y), columnColor(0));
    EXPECT_EQ(frame.at(x + 73, y), columnColor(73));
    EXPECT_EQ(frame.at(x + 74, y), frame.background());
    // For a wide row each end takes 74 columns. The tail begins at 200 - 74 = 126 on screen and at
    // 92 - 74 = 18 in the picture; between the ends the background stays. The lit part is 36 lines
    // high here.
    EXPECT_EQ(frame.at(x + 126, y), columnColor(18));
    EXPECT_EQ(frame.litBox(), (Box{x, y, x + 199, y + 35}));

    // In low graphics the picture comes from the low-graphics folder.
    Interface_Game::imgInfoNew = nullptr;
    // With the pointer cleared just above, the next tall row has to load once more and now chooses
    // the other folder.
    MotherCanvas::lowGraphic = true;
    shot([&] { AvMain::paintnenFocus(g, x, y, 60, 40); });
    EXPECT_EQ(frame.at(x, y), columnColor(100));
}

// The null pointer alone cannot be what records the miss, since the test before this one clears it
// and gets a fresh load. The failed attempt must be remembered apart from the pointer.
TEST_F(SharedPaintersTest, MissingTallHighlightDrawsNothingAndIsNotSearchedAgain) {
    for (int i = 0; i < 3; ++i) {
        shot([&] { AvMain::paintnenFocus(g, 10, 10, 60, 40); });
        EXPECT_EQ(frame.litCount(), 0);
        EXPECT_EQ(Interface_Game::imgInfoNew, nullptr);
    }
    // The miss is remembered: a file that turns up later is not looked for.
    packed("/interface/infonew.png", 92, 45, 0xFFFF0000u);
    shot([&] { AvMain::paintnenFocus(g, 10, 10, 60, 40); });
    EXPECT_EQ(frame.litCount(), 0);
}

// Gives the paper tests one solid colour per piece, so that counting a colour shows whether a
// piece was painted at all and one pixel shows where.
class PaperTest : public PainterFixture {
protected:
    // The eight paper pieces at their sizes, piece k in pieceColor(k).
    void packPaper(const std::string& prefix) {
        // Width, then height. The painted boxes in the tests depend on these sizes, for example
        // the 14 pixels by which the rolls stand out.
        const int sizes[8][2] = {{14, 19}, {14, 10}, {14, 19}, {8, 16}, {8, 17}, {30, 8}, {30, 8}, {8, 10}};
        for (int k = 0; k < 8; ++k) {
            packed(prefix + std::to_string(k) + ".png", sizes[k][0], sizes[k][1], pieceColor(k));
        }
    }
};

// With the other six pieces left null the painter still has to draw the strips and the body, and
// nothing covers the strip columns being compared.
TEST_F(PaperTest, StripsAreLaidFromTheCentreWithPartialPiecesAtTheEnds) {
    // Only the two strips, every source column in its own colour.
    AvMain::imgPaper.assign(8, nullptr);
    AvMain::imgPaper[5] = picture(30, 8, [](int x, int) { return columnColor(x); });
    // Shifted by 50 so that the bottom strip cannot be mistaken for the top one.
    AvMain::imgPaper[6] = picture(30, 8, [](int x, int) { return columnColor(x + 50); });
    const int x = 50, y = 40, h = 61;
    shot([&] { av->paintPaper(g, x, y, 60, h, 0, AvMain::PAPER_NORMAL); });
    // w = 60: a = 30, one whole strip at x + 15, pieces of 15 pixels at x + 45 and at x.
    std::vector<int> expected;
    // Both end pieces show source columns 0 to 14: the one at the left end is also cut from the
    // start of the picture, not from its end.
    for (int i = 0; i < 15; ++i) expected.push_back(i);
    for (int i = 0; i < 30; ++i) expected.push_back(i);
    for (int i = 0; i < 15; ++i) expected.push_back(i);
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(frame.at(x + i, y + 3), columnColor(expected[static_cast<size_t>(i)])) << i;
        // y + h - 9 is the first line of the bottom strip. Its 8 lines end at y + h - 2, the lower
        // limit of the lit box checked below.
        ASSERT_EQ(frame.at(x + i, y + h - 9), columnColor(expected[static_cast<size_t>(i)] + 50)) << i;
    }
    EXPECT_EQ(frame.at(x - 1, y + 3), frame.background());
    EXPECT_EQ(frame.at(x + 60, y + 3), frame.background());
    // The paper body.
    EXPECT_TRUE(near(frame.at(x + 30, y + 30), 0xF8E8C0));
    EXPECT_EQ(frame.litBox(), (Box{x, y + 3, x + 59, y + h - 2}));

    // 150 wide: a = 75; whole strips at x + 60 and 30 and 60 pixels either side, no pieces.
    shot([&] { av->paintPaper(g, x, y, 150, h, 0, AvMain::PAPER_NORMAL); });
    // 150 is five whole strips of 30, so the source column is the offset modulo 30: offset 30
    // starts again at 0, and 149 gives 29.
    EXPECT_EQ(frame.at(x, y + 3), columnColor(0));
    EXPECT_EQ(frame.at(x + 29, y + 3), columnColor(29));
    EXPECT_EQ(frame.at(x + 30, y + 3), columnColor(0));
    EXPECT_EQ(frame.at(x + 149, y + 3), columnColor(29));
}

// Height 40 has to give the very picture of height 41.
TEST_F(PaperTest, EvenHeightPaintsAsTheNextOddHeight) {
    packPaper("/interface/paper");
    loadStartArt();
    const Pixels odd = shot([&] { av->paintPaper(g, 40, 30, 100, 41, 0, AvMain::PAPER_NORMAL); });
    // These counts make sure the comparison below is between real papers and not between two
    // frames lacking the pieces.
    EXPECT_GT(frame.count([](uint32_t p) { return p == pieceColor(0); }), 0);
    EXPECT_GT(frame.count([](uint32_t p) { return p == pieceColor(7); }), 0);
    // This is now the latest shot, so the box below belongs to the height 40 call and yet ends at
    // 30 + 41 - 1 = 70.
    EXPECT_EQ(shot([&] { av->paintPaper(g, 40, 30, 100, 40, 0, AvMain::PAPER_NORMAL); }), odd);
    // Rolls stand 14 pixels outside both sides, from y to the bottom roll end.
    EXPECT_EQ(frame.litBox(), (Box{40 - 14, 30, 40 + 100 + 13, 30 + 41 - 1}));
    // Piece 0 serves as the top roll end on both sides, at columns 26 and 153; piece 2 closes the
    // left roll at the bottom.
    EXPECT_EQ(frame.at(40 - 14, 30), pieceColor(0));
    EXPECT_EQ(frame.at(40 + 113, 30), pieceColor(0));
    EXPECT_EQ(frame.at(40 - 14, 30 + 41 - 1), pieceColor(2));
}

// Pins the limit from both sides: at width 19 pieces 3 and 7 are missing while piece 1 is still
// painted, and at width 20 they appear.
TEST_F(PaperTest, NarrowPaperHasNoRails) {
    packPaper("/interface/paper");
    loadStartArt();
    shot([&] { av->paintPaper(g, 60, 30, 19, 61, 0, AvMain::PAPER_NORMAL); });
    EXPECT_EQ(frame.count([](uint32_t p) { return p == pieceColor(7) || p == pieceColor(3); }), 0);
    EXPECT_GT(frame.count([](uint32_t p) { return p == pieceColor(1); }), 0);
    shot([&] { av->paintPaper(g, 60, 30, 20, 61, 0, AvMain::PAPER_NORMAL); });
    EXPECT_GT(frame.count([](uint32_t p) { return p == pieceColor(7); }), 0);
    EXPECT_GT(frame.count([](uint32_t p) { return p == pieceColor(3); }), 0);
}

// Two calls are needed to see this style: the first only fills the two picture lists and leaves
// the frame empty, the second paints.
TEST_F(PaperTest, CardinalPaperIsLoadedOnItsFirstCallAndPaintedFromTheNext) {
    packPaper("/interface/papern");
    for (int i = 0; i < 8; ++i) packed("/interface/cardinal" + std::to_string(i) + ".png", 4, 4, pieceColor(20 + i));
    EXPECT_TRUE(AvMain::imgPaper_Cardinal.empty());
    shot([&] { av->paintPaper(g, 40, 30, 100, 61, 0, AvMain::PAPER_CARDINAL); });
    EXPECT_EQ(frame.litCount(), 0);
    ASSERT_EQ(AvMain::imgPaper_Cardinal.size(), 8u);
    ASSERT_EQ(AvMain::imgEff_Cardinal.size(), 8u);
    for (const auto& img : AvMain::imgEff_Cardinal) EXPECT_TRUE(img && img->image);

    shot([&] { av->paintPaper(g, 40, 30, 100, 61, 0, AvMain::PAPER_CARDINAL); });
    // (90, 60) is inside the paper body, and (26, 30) is the first pixel of the left roll, 14
    // pixels outside x.
    EXPECT_TRUE(near(frame.at(90, 60), 0x98BBE2));
    EXPECT_EQ(frame.at(26, 30), pieceColor(0));

    // The normal style is not the cardinal one.
    AvMain::imgPaper.assign(8, nullptr);
    // With its own pieces null, the normal style must paint a bare body in its own colour. A roll
    // at (26, 30) would mean that it had borrowed the cardinal pieces.
    shot([&] { av->paintPaper(g, 40, 30, 100, 61, 0, AvMain::PAPER_NORMAL); });
    EXPECT_TRUE(near(frame.at(90, 60), 0xF8E8C0));
    EXPECT_EQ(frame.at(26, 30), frame.background());
}

TEST_F(PaperTest, LowGraphicsPaperIsAFlatBorderedPanel) {
    packPaper("/interface/paper");
    loadStartArt();
    MotherCanvas::lowGraphic = true;
    // The expected panel is the paper's rectangle drawn in by 4 pixels on every side: 40 + 4, 30 +
    // 4, 100 - 8 = 92 and 61 - 8 = 53.
    const Pixels panel = shot([&] { AvMain::paintRect(g, 44, 34, 92, 53, AvMain::BOR_WHITE, 3); });
    EXPECT_GT(frame.litCount(), 0);
    EXPECT_EQ(shot([&] { av->paintPaper(g, 40, 30, 100, 61, 0, AvMain::PAPER_NORMAL); }), panel);
    EXPECT_EQ(shot([&] { av->paintPaper(g, 40, 30, 100, 61, 0, AvMain::PAPER_CARDINAL); }), panel);
    // The low-graphics case has to be decided before the cardinal pictures are asked for,
    // otherwise this call would have loaded them.
    EXPECT_TRUE(AvMain::imgPaper_Cardinal.empty());
}

TEST_F(PaperTest, RolledPaperFallsBackToThePlainPaperWithoutItsPieces) {
    packPaper("/interface/paper");
    loadStartArt();
    AvMain::imgPaperDoc.clear();
    // The fallback covers 4 more lines at the top and keeps the bottom: y = 30 - 4 and h = 60 + 4,
    // both ending at 90.
    const Pixels plain = shot([&] { av->paintPaper(g, 40, 26, 100, 64, 0, AvMain::PAPER_NORMAL); });
    EXPECT_EQ(shot([&] { av->paintPaper_UpDown(g, 40, 30, 100, 60, 0); }), plain);
}

// Width 100 has to give the picture of width 101, the counterpart of the height rule of the plain
// paper.
TEST_F(PaperTest, RolledPaperOfEvenWidthPaintsAsTheNextOddWidth) {
    const int sizes[8][2] = {{4, 4}, {10, 14}, {19, 14}, {4, 4}, {17, 8}, {4, 4}, {8, 30}, {10, 8}};
    for (int k = 0; k < 8; ++k) {
        packed("/interface/paper_" + std::to_string(k) + ".png", sizes[k][0], sizes[k][1], pieceColor(k));
    }
    loadStartArt();
    const Pixels odd = shot([&] { av->paintPaper_UpDown(g, 40, 50, 101, 70, 0); });
    // The box below measures this width 100 shot, but its right end is that of width 101: 40 + 101
    // + 1 = 142. The top is 50 - 5 = 45 and the bottom 50 + 70 - 1 = 119.
    EXPECT_EQ(shot([&] { av->paintPaper_UpDown(g, 40, 50, 100, 70, 0); }), odd);
    // The rolls stand out above and below the paper body.
    EXPECT_EQ(frame.litBox(), (Box{39, 45, 142, 119}));
    EXPECT_TRUE(near(frame.at(90, 85), 0xF8E8C0));
    EXPECT_EQ(frame.at(43, 85), pieceColor(6));
}

// Groups after the first must keep their zeros, 1005 being "1.005" and not "1.5", and the sign
// must not count as a digit, so -1005 has one dot. The smallest value is the hard case: its
// magnitude does not fit in int64_t, so it cannot simply be negated.
TEST(NumberTextTest, DotNumbersOverTheWholeRange) {
    struct Case {
        int64_t m;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {1005, "1.005"},
        {100000, "100.000"},
        {1234567, "1.234.567"},
        {-1, "-1"},
        {-1005, "-1.005"},
        {-1234567, "-1.234.567"},
        {std::numeric_limits<int64_t>::max(), "9.223.372.036.854.775.807"},
        {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases) EXPECT_EQ(AvMain::getDotNumber(c.m), c.text) << c.m;
}

// Shortening starts above 1000000, which itself is still written out, and changes from M to B at
// 1000000000. The single decimal is cut, not rounded: 2560000 gives "2,5M" and 999999999 gives
// "999,9M" instead of a full billion. Negative amounts are never shortened, and the part before
// the comma has no dots.
TEST(NumberTextTest, ShortMoneyTexts) {
    struct Case {
        int64_t m;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999999, "999.999"},
        {1000000, "1.000.000"},
        {1000001, "1,0M"},
        {1099999, "1,0M"},
        {2560000, "2,5M"},
        {999999999, "999,9M"},
        {1000000000, "1,0B"},
        {1250000000, "1,2B"},
        {-5000000, "-5.000.000"},
        {-2000000000, "-2.000.000.000"},
        {std::numeric_limits<int64_t>::max(), "9223372036,8B"},
        {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases) EXPECT_EQ(AvMain::getMoneyShortText(c.m), c.text) << c.m;
}

// Adds real fonts to the fixture. They live in static pointers shared by the whole program, so
// this class has to load them before a test and let go of them after it.
class TextPaintersTest : public PainterFixture {
protected:
    void SetUp() override {
        // The faces come from the packed resources, before the fixture moves them aside.
        platform::Resources::setRootForTests("");
        ScaleGUI::initScaleGUI();
        mFont::loadmFont();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests below may
        // use the fonts without checking them again.
        ASSERT_TRUE(mFont::tahoma_7b_white && mFont::tahoma_7b_white->myFont);
        PainterFixture::SetUp();
    }
    // The sizes and font pointers are static and would outlive the test. A font added to the
    // program's statics has to be added to this list as well, or it stays set for later tests.
    void TearDown() override {
        PainterFixture::TearDown();
        ScaleGUI::WIDTH = 0;
        ScaleGUI::HEIGHT = 0;
        // Other tests of this program paint without fonts.
        // clang-format off
        for (auto* font :
             {&mFont::gI, &mFont::tahoma_7b_red, &mFont::tahoma_7b_blue, &mFont::tahoma_7b_white,
              &mFont::tahoma_7b_yellow, &mFont::tahoma_7b_black, &mFont::tahoma_7b_green, &mFont::tahoma_7b_violet,
              &mFont::tahoma_7b_orange, &mFont::tahoma_7b_brown, &mFont::tahoma_7_yellow, &mFont::tahoma_7_red,
              &mFont::tahoma_7_blue, &mFont::tahoma_7_green, &mFont::tahoma_7_white, &mFont::tahoma_7_black,
              &mFont::tahoma_7_violet, &mFont::tahoma_7_orange, &mFont::tahoma_7_brown, &mFont::number_yellow,
              &mFont::number_red, &mFont::number_green, &mFont::number_orange, &mFont::bigNumber_red,
              &mFont::bigNumber_yellow, &mFont::bigNumber_green, &mFont::bigNumber_While, &mFont::bigNumber_blue,
              &mFont::bigNumber_orange, &mFont::fontBigBorder, &mFont::font_f12_White, &mFont::tahoma_7_white_Border,
              &mFont::tahoma_7b_yellow_Border, &mFont::nameFontRed, &mFont::nameFontYellow, &mFont::nameFontGreen}) {
            // clang-format on
            font->reset();
        }
    }
    // Paints the text alone and returns the box it lit, as a measure for the decorated versions.
    // It replaces the frame.
    Box textBox(const std::shared_ptr<mFont>& font, int x, int y, int ar) {
        shot([&] { font->drawString(g, kText, x, y, ar); });
        return frame.litBox();
    }
    // The amounts point outwards on all four sides, so grown(b, 0, 0, 1, 1) moves only the right
    // and bottom ends.
    static Box grown(Box b, int left, int top, int right, int bottom) {
        return Box{b.x0 - left, b.y0 - top, b.x1 + right, b.y1 + bottom};
    }
    const std::string kText = "Corvessa 42";
};

// Font objects are compared by pointer, so the very shared font is expected, not an equal copy.
// Ids outside 0 to 8 fall back to white in both functions.
TEST_F(TextPaintersTest, FontsOfTheColourIds) {
    struct Case {
        int color;
        std::shared_ptr<mFont> bold, regular;
    };
    const Case cases[] = {
        // clang-format off
        {0, mFont::tahoma_7b_white, mFont::tahoma_7_white},   {1, mFont::tahoma_7b_green, mFont::tahoma_7_green},
        {2, mFont::tahoma_7b_violet, mFont::tahoma_7_violet}, {3, mFont::tahoma_7b_orange, mFont::tahoma_7_orange},
        {4, mFont::tahoma_7b_blue, mFont::tahoma_7_blue},     {5, mFont::tahoma_7b_yellow, mFont::tahoma_7_yellow},
        {6, mFont::tahoma_7b_red, mFont::tahoma_7_red},       {7, mFont::tahoma_7b_black, mFont::tahoma_7_black},
        // clang-format on
        // No regular brown: white.
        {8, mFont::tahoma_7b_brown, mFont::tahoma_7_white},
        {9, mFont::tahoma_7b_white, mFont::tahoma_7_white},
        {-1, mFont::tahoma_7b_white, mFont::tahoma_7_white},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AvMain::setTextColorName(c.color), c.bold) << c.color;
        EXPECT_EQ(AvMain::setTextColor(c.color), c.regular) << c.color;
    }
}

TEST_F(TextPaintersTest, ShadowsAndOutlinesSurroundTheText) {
    const int x = 60, y = 50;
    const Box bold = textBox(mFont::tahoma_7b_white, x, y, mFont::LEFT);
    // An empty box would make the comparisons below meaningless, so the test stops here if nothing
    // was painted.
    ASSERT_FALSE(bold.empty());
    const Box regular = textBox(mFont::tahoma_7_white, x, y, mFont::LEFT);
    ASSERT_FALSE(regular.empty());
    // Shadows one pixel right and down, outlines one pixel round; the font black is not
    // the frame's black.
    shot([&] { AvMain::Font3dColor(g, kText, x, y, mFont::LEFT, AvMain::COLOR_YELLOW, AvMain::COLOR_WHITE); });
    // A copy moved by (1, 1) under the text leaves the left and top ends alone and pushes right
    // and bottom out by one.
    EXPECT_EQ(frame.litBox(), grown(bold, 0, 0, 1, 1));
    shot([&] { AvMain::Font3dColor(g, kText, x, y, mFont::LEFT, AvMain::COLOR_RED); });
    EXPECT_EQ(frame.litBox(), grown(bold, 0, 0, 1, 1));
    shot([&] { AvMain::Font3dWhite(g, kText, x, y, mFont::LEFT); });
    EXPECT_EQ(frame.litBox(), grown(bold, 0, 0, 1, 1));
    shot([&] { AvMain::FontBorderColor(g, kText, x, y, mFont::LEFT, AvMain::COLOR_WHITE, AvMain::COLOR_RED); });
    // An outline puts copies on all sides, so the box grows by one at each end.
    EXPECT_EQ(frame.litBox(), grown(bold, 1, 1, 1, 1));
    shot([&] { AvMain::Font3dSmall(g, kText, x, y, mFont::LEFT, AvMain::COLOR_WHITE); });
    // The small variants are measured against the regular face, the others against the bold one.
    EXPECT_EQ(frame.litBox(), grown(regular, 0, 0, 1, 1));
    shot([&] { AvMain::FontBorderSmall(g, kText, x, y, mFont::LEFT, AvMain::COLOR_WHITE); });
    EXPECT_EQ(frame.litBox(), grown(regular, 1, 1, 1, 1));
}

TEST_F(TextPaintersTest, RainbowTextStepsThroughSevenColoursEvery7Ticks) {
    struct Case {
        int tick, color;
    };
    // The colour is entry (tick / 7) % 7 of the sequence 6, 3, 5, 1, 4, 0, 2. Tick 48 gives entry
    // 6, colour 2; tick 49 starts over; 12000 / 7 = 1714 and 1714 % 7 = 6 give colour 2 again.
    const Case cases[] = {{0, 6}, {6, 6}, {7, 3}, {14, 5}, {21, 1}, {28, 4}, {35, 0}, {48, 2}, {49, 6}, {12000, 2}};
    const int x = 40, y = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        MotherCanvas::gameTick = c.tick;
        const Pixels plain = shot([&] { AvMain::setTextColorName(c.color)->drawString(g, kText, x, y, 0); });
        ASSERT_GT(frame.litCount(), 0);
        // Border -2 means the bare text, while a colour id as border means the outlined text of
        // FontBorderColor.
        EXPECT_EQ(shot([&] { AvMain::FontSevenColor(g, kText, x, y, 0, -2); }), plain);
        const Pixels outlined = shot([&] { AvMain::FontBorderColor(g, kText, x, y, 0, c.color, AvMain::COLOR_BLUE); });
        EXPECT_EQ(shot([&] { AvMain::FontSevenColor(g, kText, x, y, 0, AvMain::COLOR_BLUE); }), outlined);
    }
    // Border -1 is a black shadow at (x + 1, y + 1), drawn first.
    MotherCanvas::gameTick = 35;
    // Tick 35 selects colour 0, so white text is expected over the shadow. Red stands in for black
    // in this expected picture.
    const Pixels shadowed = shot([&] {
        mFont::tahoma_7b_red->drawString(g, kText, x + 1, y + 1, 0);
        AvMain::setTextColorName(0)->drawString(g, kText, x, y, 0);
    });
    const auto black = mFont::tahoma_7b_black;
    // The painter looks up the black font when it is called, so exchanging the pointer turns its
    // shadow red and proves which font draws it. The pointer is put back before the check, so a
    // failure cannot leave it exchanged.
    mFont::tahoma_7b_black = mFont::tahoma_7b_red;
    const Pixels seven = shot([&] { AvMain::FontSevenColor(g, kText, x, y, 0, -1); });
    mFont::tahoma_7b_black = black;
    EXPECT_EQ(seven, shadowed);
}

TEST_F(TextPaintersTest, NameWithASkillIconBesideIt) {
    // Icon 5 is in the skill image cache; icon 9 is not.
    auto icon = std::make_shared<MainImage>(solid(12, 10, pieceColor(3)));
    icon->set_W_H();
    // The cache key is the icon id written as decimal text.
    ObjectData::hashImageSkill.put("5", icon);
    const int x = 150, y = 60;
    const int white = AvMain::COLOR_WHITE, red = AvMain::COLOR_RED;

    for (int ar : {mFont::LEFT, mFont::RIGHT, mFont::CENTER}) {
        SCOPED_TRACE(ar);
        const Pixels alone = shot([&] { AvMain::FontBorderColor(g, kText, x, y, ar, white, red); });
        // Without a cached icon the name is painted as if no icon had been asked for, with no room
        // reserved for it.
        EXPECT_EQ(shot([&] { AvMain::PaintName_Image(g, 9, kText, x, y, ar, white, red); }), alone);
    }

    // The layout depends on the text's width, so it is measured with a bold font as used for the
    // name.
    const int t = mFont::tahoma_7b_black->getWidth(kText);
    struct Case {
        int ar;
        int iconLeft;
        int textX;
    };
    // Left: icon at x and text 2 pixels after its 12. Right: icon at x and the text ending 2
    // pixels before it. Centred: for a text 60 wide the icon starts at 150 - 30 - 8 = 112 and the
    // text is centred on 157, which moves it right to balance the icon.
    const Case cases[] = {
        {mFont::LEFT, x, x + 12 + 2},
        {mFont::RIGHT, x, x - 2},
        {mFont::CENTER, x - t / 2 - 2 - 6, x + 6 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ar);
        shot([&] { AvMain::PaintName_Image(g, 5, kText, x, y, c.ar, white, red); });
        // Vertically centred on y + 5.
        EXPECT_EQ(boxOf(pieceColor(3)), (Box{c.iconLeft, y, c.iconLeft + 11, y + 9}));
        // Taken now because the next shot overwrites the frame.
        const Pixels drawn = frame.grab();
        const Pixels expected = shot([&] {
            // Composes the expected picture by hand, icon first and name over it, at the positions
            // from the table.
            g.drawImage(icon->img, c.iconLeft, y, mGraphics::TOP | mGraphics::LEFT);
            AvMain::FontBorderColor(g, kText, c.textX, y, c.ar, white, red);
        });
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
