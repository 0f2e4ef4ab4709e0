/*
 * Paints the framed panels, posters and papers of AvMain into a test frame and works out from the
 * pixels where each tile landed. Every tile is a solid block in a colour of its own, so the
 * bounding box and pixel count of that colour give its position and show gaps or overlaps. Image
 * sets are either filled by hand or packed as files for the painter to load on its first call.
 * Each shot() paints a new picture, and the frame checks that follow read that latest one. Flat
 * panels drawn directly serve as the reference for low graphics and for missing tiles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/PainterFixture.h"

namespace {

using namespace paintertest;

class FramedBackgroundsTest : public PainterFixture {
protected:
    // Compares exact colours. Together with a bounding box of the same area, the count proves that
    // a run has no holes.
    int countOf(uint32_t argb) const {
        return frame.count([argb](uint32_t p) { return p == argb; });
    }
    // The colours down one screen column from y0 to y1.
    std::vector<uint32_t> column(int x, int y0, int y1) const {
        std::vector<uint32_t> out;
        // Both ends are included, so a column from y to y + h - 1 has h entries.
        for (int y = y0; y <= y1; ++y) out.push_back(frame.at(x, y));
        return out;
    }
};

TEST_F(FramedBackgroundsTest, BottomEdgeRunEndsAtTheFarCorner) {
    AvMain::mimgBgA = setWith(26, {7}, 36, 38);
    const int x = 100, y = 60, h = 120;
    struct Case {
        int w;
        Box edge;
        int pixels;
    };
    // The run must stop right before the far corner, at x + w - 37. For w 200 that is x + 163:
    // tiles start at x + 36, x + 72 and x + 108, and the last is pulled back to x + 128. For w 40
    // the single tile ends at x + 3 and so begins 32 pixels left of the frame. At w 37 nothing is
    // drawn.
    const Case cases[] = {
        // One tile, moved back to end at the far corner.
        {73, Box{x + 1, y + h - 38, x + 36, y + h - 1}, 36 * 38},
        {40, Box{x - 32, y + h - 38, x + 3, y + h - 1}, 36 * 38},
        {37, Box{}, 0},
        // Three tiles from the near corner and a fourth overlapping the third.
        {200, Box{x + 36, y + h - 38, x + 163, y + h - 1}, 128 * 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        shot([&] { AvMain::paintBG_AChi(g, x, y, c.w, h, AvMain::TYPE_TOP); });
        EXPECT_EQ(boxOf(pieceColor(7)), c.edge);
        // For w 200 the four tiles cover 128 columns, fewer than 4 times 36, because the overlap
        // counts once.
        EXPECT_EQ(countOf(pieceColor(7)), c.pixels);
    }
}

TEST_F(FramedBackgroundsTest, SideEdgesOfTheVipFrameLeaveNoGap) {
    // The 46-pixel tiles, loaded on the first call; the left edge tile shows its source row.
    for (int i = 0; i < 9; ++i) {
        // Tile 3 gets a different colour per row, since a solid tile would hide where the second
        // copy starts over the first.
        if (i == 3) {
            packed("/interface/bgc3.png", 46, 46, [](int, int row) { return columnColor(row); });
        } else {
            packed("/interface/bgc" + std::to_string(i) + ".png", 46, 46, pieceColor(40 + i));
        }
    }
    const int x = 60, y = 30, w = 150, h = 170;
    // The set has to be empty here, or the call below would not load the packed files.
    ASSERT_TRUE(AvMain::mimgBgC.empty());
    shot([&] { AvMain::paintRuongVip(g, x, y, w, h); });
    ASSERT_EQ(AvMain::mimgBgC.size(), 9u);
    // Left: corner 0, edge tiles at y + 46 and y + 78, corner 4 at y + 124.
    std::vector<uint32_t> left(46, pieceColor(40));
    // Two 46-pixel corners leave 78 of the 170 rows. The second edge tile is pulled back to y +
    // 78, so it covers the first after 32 rows: 46 + 32 + 46 + 46 = 170.
    for (int r = 0; r < 32; ++r) left.push_back(columnColor(r));
    for (int r = 0; r < 46; ++r) left.push_back(columnColor(r));
    left.insert(left.end(), 46, pieceColor(44));
    EXPECT_EQ(column(x + 1, y, y + h - 1), left);
    std::vector<uint32_t> right(46, pieceColor(42));
    // The right edge tile is one solid colour, so this shows just that the 78 rows are filled, not
    // where its copies begin.
    right.insert(right.end(), 78, pieceColor(45));
    right.insert(right.end(), 46, pieceColor(46));
    EXPECT_EQ(column(x + w - 2, y, y + h - 1), right);
    EXPECT_TRUE(near(frame.at(x + w / 2, y + h / 2), 0xFEF7DF));

    // The tiles are not looked up again.
    const auto first = AvMain::mimgBgC;
    shot([&] { AvMain::paintRuongVip(g, x, y, w, h); });
    EXPECT_EQ(AvMain::mimgBgC, first);
}

TEST_F(FramedBackgroundsTest, NoticeFrameIsClosedAtEverySize) {
    for (int i = 0; i < 9; ++i) packed("/interface/bgb" + std::to_string(i) + ".png", 36, 36, pieceColor(50 + i));
    struct Size {
        int w, h;
    };
    const int x = 20, y = 20;
    // 72 is exactly two 36-pixel corners with nothing between them, and 216 is six whole tiles.
    // 73, 109 and 145 each leave one pixel over, where a run that is rounded down would show a
    // gap.
    for (const Size s : {Size{72, 72}, Size{73, 109}, Size{100, 80}, Size{145, 150}, Size{216, 200}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        shot([&] { AvMain::paintThongThao(g, x, y, s.w, s.h); });
        // The box proves that nothing is painted outside the frame. It can't show holes, so the
        // loops below walk all four sides.
        EXPECT_EQ(frame.litBox(), (Box{x, y, x + s.w - 1, y + s.h - 1}));
        for (int yy = y; yy < y + s.h; ++yy) {
            ASSERT_NE(frame.at(x, yy), frame.background()) << yy;
            ASSERT_NE(frame.at(x + s.w - 1, yy), frame.background()) << yy;
        }
        for (int xx = x; xx < x + s.w; ++xx) {
            ASSERT_NE(frame.at(xx, y), frame.background()) << xx;
            ASSERT_NE(frame.at(xx, y + s.h - 1), frame.background()) << xx;
        }
    }
    // In low graphics a flat panel, and the tiles stay unloaded.
    AvMain::mimgBgB.clear();
    MotherCanvas::lowGraphic = true;
    // This reference picture is the panel drawn directly; both painters must match it pixel for
    // pixel.
    const Pixels flat = shot([&] { AvMain::paintRectLowGraphic(g, x, y, 100, 80, 1); });
    EXPECT_EQ(shot([&] { AvMain::paintThongThao(g, x, y, 100, 80); }), flat);
    EXPECT_TRUE(AvMain::mimgBgB.empty());
    EXPECT_EQ(shot([&] { AvMain::paintRuongVip(g, x, y, 100, 80); }), flat);
    EXPECT_TRUE(AvMain::mimgBgC.empty());
}

TEST_F(FramedBackgroundsTest, InnerFrameAndTitleOrnamentByType) {
    AvMain::mimgBgA = setWith(26, {8}, 36, 36);
    for (int k : {16, 17, 18}) AvMain::mimgBgA[static_cast<size_t>(k)] = solid(24, 24, pieceColor(k));
    // The ornament is centred on cx, not on the left edge.
    const int x = 60, y = 60, w = 200, h = 150, cx = x + w / 2;
    struct Case {
        int type;
        int innerTop;
        bool ornament;
    };
    // The inner frame starts 22 pixels down, or 26 for the arena type, and just the first type has
    // the ornament.
    for (const Case& c : {Case{AvMain::TYPE_ARCHI, y + 22, true}, Case{AvMain::TYPE_TOP, y + 22, false},
                          Case{AvMain::TYPE_PVP, y + 26, false}}) {
        SCOPED_TRACE(c.type);
        shot([&] { AvMain::paintBG_AChi(g, x, y, w, h, c.type); });
        EXPECT_EQ(boxOf(pieceColor(8)), (Box{x + 12, c.innerTop, x + 47, c.innerTop + 35}));
        EXPECT_EQ(boxOf(pieceColor(16)), c.ornament ? (Box{cx - 84, y - 24, cx - 61, y - 1}) : Box{});
        // Piece 17 repeats: five 24-pixel copies fill the 120 pixels between the two end pieces,
        // which makes the ornament 168 wide. Its lowest row is y - 1, directly above the frame.
        EXPECT_EQ(boxOf(pieceColor(17)), c.ornament ? (Box{cx - 60, y - 24, cx + 59, y - 1}) : Box{});
        EXPECT_EQ(boxOf(pieceColor(18)), c.ornament ? (Box{cx + 60, y - 24, cx + 83, y - 1}) : Box{});
        // The body fill inside the inner frame.
        EXPECT_EQ(boxNear(0xF7E7C6), (Box{x + 47, c.innerTop + 35, x + w - 48, c.innerTop + 35 + h - 101}));
    }
}

TEST_F(FramedBackgroundsTest, FramesWithoutTheirTilesFallBackToFlatPanels) {
    const int x = 40, y = 50, w = 180, h = 120;
    // Pairs a painter with the flat drawing it must equal when its tiles are not loaded.
    struct Case {
        const char* name;
        std::function<void(mGraphics&)> paint;
        std::function<void(mGraphics&)> flat;
    };
    const Case cases[] = {
        {"achievements", [&](mGraphics& gr) { AvMain::paintBG_AChi(gr, x, y, w, h, AvMain::TYPE_ARCHI); },
         [&](mGraphics& gr) {
             // The title panel is 168 wide and centred: with these numbers it starts at 40 + 16 +
             // 74 - 84 = 46, and at y 45.
             AvMain::paintRectLowGraphic(gr, x + 16 + (w - 32) / 2 - 84, y + 16 - 21, 168, 22, 1);
             // The body is a second panel, 128 by 70 at (66, 80). The other cases use a single
             // panel set in by 16 on each side.
             AvMain::paintRectLowGraphic(gr, x + 26, y + 30, w - 52, h - 50, 0);
         }},
        {"ranking", [&](mGraphics& gr) { AvMain::paintBG_AChi(gr, x, y, w, h, AvMain::TYPE_TOP); },
         [&](mGraphics& gr) { AvMain::paintRectLowGraphic(gr, x + 16, y + 16, w - 32, h - 32, 1); }},
        {"arena", [&](mGraphics& gr) { AvMain::paintBG_AChi(gr, x, y, w, h, AvMain::TYPE_PVP); },
         [&](mGraphics& gr) { AvMain::paintRectLowGraphic(gr, x + 16, y + 16, w - 32, h - 32, 2); }},
        {"wanted room", [&](mGraphics& gr) { AvMain::paintBG_Wanted_Room(gr, x, y, w, h); },
         [&](mGraphics& gr) { AvMain::paintRectLowGraphic(gr, x + 16, y + 16, w - 32, h - 32, 2); }},
        // The list frame's box holds its command column too.
        {"wanted list", [&](mGraphics& gr) { AvMain::paintBg_WantedList(gr, x, y, w, h, AvMain::TYPE_TOP, 60); },
         [&](mGraphics& gr) { AvMain::paintRectLowGraphic(gr, x + 16, y + 16, w - 32, h - 32, 1); }},
    };
    // Missing tiles and the low graphics setting must lead to the same picture, so each case runs
    // under both.
    for (bool low : {false, true}) {
        MotherCanvas::lowGraphic = low;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (low ? " in low graphics" : ""));
            const Pixels flat = shot([&] { c.flat(g); });
            // Guards the comparison: without it, two blank pictures would pass as equal.
            ASSERT_GT(frame.litCount(), 0);
            EXPECT_EQ(shot([&] { c.paint(g); }), flat);
        }
    }
}

TEST_F(FramedBackgroundsTest, PostersPeekFromBehindByType) {
    AvMain::imgWanted = solid(130, 154, pieceColor(9));
    const int x = 80, y = 40;
    struct Case {
        int type;
        Box box;
    };
    // The box grows by the offset of the poster behind. The centred type shifts one copy by (-8,
    // -3) and another by (8, 3), so it spans x 72 to 217, which is 130 + 16 pixels.
    const Case cases[] = {
        {AvMain::TYPE_LEFT_WANTED, Box{x - 14, y - 6, x + 129, y + 153}},
        {AvMain::TYPE_RIGHT_WANTED, Box{x, y, x + 14 + 129, y + 6 + 153}},
        {AvMain::TYPE_CENTER_WANTED, Box{x - 8, y - 3, x + 8 + 129, y + 3 + 153}},
        {AvMain::TYPE_CENTER_ONLY, Box{x, y, x + 129, y + 153}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        shot([&] { AvMain::paintBG_Wanted(g, x, y, AvMain::wWanted, AvMain::hWanted, c.type); });
        EXPECT_EQ(frame.litBox(), c.box);
        // Equal boxes mean that no other colour reaches beyond the posters.
        EXPECT_EQ(frame.litBox(), boxOf(pieceColor(9)));
    }
}

TEST_F(FramedBackgroundsTest, LowGraphicsPostersAreTwoFlatPanelsWithoutThePicture) {
    // A poster loaded before the switch to low graphics.
    AvMain::imgWanted = solid(130, 154, pieceColor(9));
    MotherCanvas::lowGraphic = true;
    const int x = 80, y = 40, w = AvMain::wWanted;
    const Pixels panels = shot([&] {
        AvMain::paintRectLowGraphic(g, x - 8, y - 3, w, 154, 5);
        AvMain::paintRectLowGraphic(g, x + 8, y + 3, w, 154, 5);
    });
    // The height passed is 0 and the panels still come out 154 high, so low graphics does not take
    // the height from the caller.
    EXPECT_EQ(shot([&] { AvMain::paintBG_Wanted(g, x, y, w, 0, AvMain::TYPE_CENTER_WANTED); }), panels);
    EXPECT_EQ(frame.litBox(), (Box{x - 8, y - 3, x + 8 + w - 1, y + 3 + 153}));
    EXPECT_EQ(countOf(pieceColor(9)), 0);
    // This point lies inside both panels and shows the fill colour, not a border.
    EXPECT_TRUE(near(frame.at(x + 60, y + 70), AvMain::colorLow[5]));
    shot([&] { AvMain::paintBG_WantedFull(g, x, y); });
    // The full poster has no flat replacement: in low graphics it leaves the frame blank.
    EXPECT_EQ(frame.litCount(), 0);
}

TEST_F(FramedBackgroundsTest, DecoratedDialogClipsItsMiddleAndRestoresTheWholeScreen) {
    AvMain::imgDialogTrangTri = setWith(17, {1, 8}, 25, 25);
    // Replaces the 25-pixel piece with a 36-pixel one. The clipped middle is 110 by 90, and 36
    // divides neither, so the edge measured below comes from the clip.
    AvMain::imgDialogTrangTri[8] = solid(36, 36, pieceColor(8));
    AvMain::imgDialogTrangTri[9] = solid(40, 40, pieceColor(9));
    const int x = 30, y = 20, width = 150, height = 130;
    shot([&] { av->paintBgDialogTrangTri(g, x, y, width, height); });
    // The middle tiles are cut at the clip, 20 pixels inside the frame.
    EXPECT_EQ(boxOf(pieceColor(8)), (Box{x + 20, y + 20, x + width - 21, y + height - 21}));
    // The ornament is drawn after the clip is gone, from the same origin.
    EXPECT_EQ(boxOf(pieceColor(9)), (Box{x + 25, y + 25, x + 64, y + 64}));
    // The top border under the clipped middle is covered by it.
    EXPECT_EQ(boxOf(pieceColor(1)), (Box{x + 25, y, x + 124, y + 19}));
    // A translation left behind would shift whatever is drawn after the dialog.
    EXPECT_EQ(g.getTranslateX(), 0);
    EXPECT_EQ(g.getTranslateY(), 0);
    // Whatever is painted next is not clipped to the dialog.
    shot([&] { g.drawImage(AvMain::imgDialogTrangTri[8], 0, 0, 0); });
    // The dialog's clip started at (50, 40), so if it were still active this image, which ends at
    // 35, would not show at all.
    EXPECT_EQ(frame.litBox(), (Box{0, 0, 35, 35}));
}

TEST_F(FramedBackgroundsTest, WantedPaperEdgesAdvanceByTheirPieces) {
    // The widths differ on purpose for the check: stepping by one fixed width would put the seams
    // in the wrong places.
    const int widths[4] = {20, 30, 25, 35};
    for (int k = 0; k < 4; ++k) {
        AvMain::imgTren.push_back(solid(widths[k], 30, pieceColor(60 + k)));
        AvMain::imgDuoi.push_back(solid(widths[k], 30, pieceColor(70 + k)));
        AvMain::imgGoc.push_back(solid(30, 30, pieceColor(80 + k)));
    }
    const int x = 40, y = 30, width = 200, height = 120;
    shot([&] { av->paintWantedPaper(g, x, y, width, height); });
    struct At {
        int dx;
        int piece;
    };
    // From x 30: 20, 30, 25 and 35 wide, then round again while below 170.
    for (const At at : {At{30, 0}, At{49, 0}, At{50, 1}, At{80, 2}, At{105, 3}, At{140, 0}, At{160, 1}}) {
        EXPECT_EQ(frame.at(x + at.dx, y), pieceColor(60 + at.piece)) << at.dx;
        EXPECT_EQ(frame.at(x + at.dx, y + height - 30), pieceColor(70 + at.piece)) << at.dx;
    }
    EXPECT_EQ(frame.at(x, y), pieceColor(80));
    // The last edge piece starts at 160 and runs to 189, so the corner at 170 must be drawn after
    // it to cover its tail.
    EXPECT_EQ(frame.at(x + width - 30, y), pieceColor(81));
    EXPECT_EQ(frame.at(x, y + height - 30), pieceColor(82));
    EXPECT_EQ(frame.at(x + width - 1, y + height - 1), pieceColor(83));
    EXPECT_EQ(frame.litBox(), (Box{x, y, x + width - 1, y + height - 1}));
}

TEST_F(FramedBackgroundsTest, PaintersWithAnEmptyResourceFolderDrawNoArt) {
    // The art is requested with no files to find, so the painters below have to cope with images
    // that are absent.
    loadStartArt();
    struct Case {
        const char* name;
        std::function<void()> paint;
        std::vector<int> flat;  // the only colours it may draw
    };
    const std::vector<int> button(std::begin(AvMain::colorButton[1]), std::end(AvMain::colorButton[1]));
    // The order of the rows matters: the first cardinal paper call draws nothing, and the same
    // call in the next row then gives the flat fill. Swapping or removing one of them breaks the
    // other.
    const std::vector<Case> cases = {
        {"panel",
         [&] { AvMain::paintRect(g, 20, 20, 60, 40, AvMain::BOR_WHITE, 2); },
         {0xFAF3D4, AvMain::colorRect[2][0], AvMain::colorRect[2][1]}},
        {"outline", [&] { AvMain::paintDrawRect(g, 20, 20, 60, 40); }, {0xFAF3D4}},
        {"low panel", [&] { AvMain::paintRectLowGraphic(g, 20, 20, 60, 40, 3); }, {0xFAF3D4, AvMain::colorLow[3]}},
        {"member list", [&] { AvMain::paintBgMemListPhatLenh(g, 20, 20, 60, 40); }, {0xD8BA89}},
        {"focus", [&] { AvMain::paintnenFocus(g, 20, 20, 200, 30); }, {}},
        {"tall focus", [&] { AvMain::paintnenFocus(g, 20, 20, 60, 40); }, {}},
        {"small focus", [&] { AvMain::paintnenFocusSmall(g, 20, 20, 60, 30); }, {}},
        {"button", [&] { AvMain::paintImgButton(g, 20, 20, 60, 24, 1); }, button},
        {"paper", [&] { av->paintPaper(g, 30, 20, 100, 61, 0, AvMain::PAPER_NORMAL); }, {0xF8E8C0}},
        {"cardinal paper, loading", [&] { av->paintPaper(g, 30, 20, 100, 61, 0, AvMain::PAPER_CARDINAL); }, {}},
        {"cardinal paper", [&] { av->paintPaper(g, 30, 20, 100, 61, 0, AvMain::PAPER_CARDINAL); }, {0x98BBE2}},
        {"rolled paper", [&] { av->paintPaper_UpDown(g, 30, 20, 100, 61, 0); }, {0xF8E8C0}},
        {"achievements", [&] { AvMain::paintBG_AChi(g, 30, 40, 200, 150, AvMain::TYPE_ARCHI); }, {0xF7E7C6}},
        {"arena", [&] { AvMain::paintBG_AChi(g, 30, 40, 200, 150, AvMain::TYPE_PVP); }, {0xF7E7C6}},
        {"notice", [&] { AvMain::paintThongThao(g, 30, 40, 200, 150); }, {0xEAE0CD}},
        {"vip chest", [&] { AvMain::paintRuongVip(g, 30, 40, 200, 150); }, {0xFEF7DF}},
        {"wanted room", [&] { AvMain::paintBG_Wanted_Room(g, 30, 40, 200, 150); }, {0xE29A4E}},
        {"wanted list",
         [&] { AvMain::paintBg_WantedList(g, 60, 40, 200, 150, AvMain::TYPE_ARCHI, 80); },
         {0x8F5634, 0xF7E7C6}},
        {"decorated dialog", [&] { av->paintBgDialogTrangTri(g, 30, 40, 200, 150); }, {}},
        {"wanted paper", [&] { av->paintWantedPaper(g, 30, 40, 200, 150); }, {}},
        {"posters", [&] { AvMain::paintBG_Wanted(g, 60, 40, 130, 154, AvMain::TYPE_CENTER_WANTED); }, {}},
        {"poster", [&] { AvMain::paintBG_WantedFull(g, 60, 40); }, {}},
        {"skill name", [&] { AvMain::PaintName_Image(g, 3, "name", 60, 40, 2, 0, 7); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(shot([&] { c.paint(); }));
        // An empty colour list means that the painter must leave the frame blank.
        if (c.flat.empty()) {
            EXPECT_EQ(frame.litCount(), 0);
            continue;
        }
        EXPECT_GT(frame.litCount(), 0);
        // Counts pixels that are neither background nor close to a listed colour. One such pixel
        // fails the case, while blended shades within the tolerance of near() pass.
        const int other = frame.count([&](uint32_t p) {
            if (p == frame.background()) return false;
            for (int rgb : c.flat) {
                if (near(p, rgb)) return false;
            }
            return true;
        });
        EXPECT_EQ(other, 0);
    }
    // Each lazily loaded set was looked up once: a file that turns up later is not read.
    EXPECT_EQ(AvMain::mimgBgB.size(), 9u);
    EXPECT_EQ(AvMain::mimgBgC.size(), 9u);
    EXPECT_EQ(AvMain::imgPaper_Cardinal.size(), 8u);
    for (int i = 0; i < 9; ++i) packed("/interface/bgb" + std::to_string(i) + ".png", 36, 36, pieceColor(i));
    shot([&] { AvMain::paintThongThao(g, 30, 40, 200, 150); });
    // The file for tile 0 exists by now, so a single pixel of its colour would mean that the set
    // had been read a second time.
    EXPECT_EQ(frame.count([](uint32_t p) { return p == pieceColor(0); }), 0);
}

}  // namespace
