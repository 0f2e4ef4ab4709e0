/*
 * Checks how a picture sheet is cut into frames and which frame each drawing call shows. Test
 * sheets give every cell its own colour, so draw() can read from the pixels which cell was drawn,
 * where and whether whole. Sheets come from a picture handed over or from an effect id; the latter
 * ask for the picture and look it up in an ObjectData table, which reply() fills in place of the
 * server. Zoom level and the low-graphics flag are shared state, so they must be set before the
 * sheet they affect is built.
 */
#include <gtest/gtest.h>

#include "engine/FrameImage.h"
#include "engine/ImageTestSupport.h"

namespace {

using imagetest::ImageFixture;
using Box = testsupport::HeadlessFrame::Box;

// Opaque colour naming a source cell: red = column + 1, green = row + 1.
uint32_t cellColor(int col, int row) {
    // Adding 1 keeps row and column 0 apart from an empty channel. draw() takes it off again.
    return 0xFF000000u | (static_cast<uint32_t>(col + 1) << 16) | (static_cast<uint32_t>(row + 1) << 8) | 0x40u;
}

class FrameImageTest : public ImageFixture {
protected:
    // A w × h logical picture whose every fw × fh cell has its own colour.
    static std::shared_ptr<mImage> sheet(int w, int h, int fw, int fh) {
        // The zoom level is read here, so a test must set it before making the sheet. At zoom 2
        // with cells 10 wide, real pixel 25 is logical 12 and lies in column 1.
        const int z = mGraphics::zoomLevel;
        auto png =
            testsupport::encodePng(w * z, h * z, [=](int x, int y) { return cellColor(x / z / fw, y / z / fh); });
        auto img = mImage::createImage(testsupport::toArray(png), 0, 0);
        EXPECT_TRUE(img->image);
        return img;
    }
    // The picture arriving from the server into an effect image cache.
    static void reply(ObjectData::ImageTable& table, int id, const std::shared_ptr<mImage>& img) {
        // The tables are keyed by the id written as decimal text.
        table.put(std::to_string(id), std::make_shared<MainImage>(img));
    }

    // Everything drawn: one box of a single cell colour, in real pixels.
    struct Drawn {
        // Both corners are inside the box: 40 pixels from x 10 end at 49.
        Box box;
        // Stays -1 when nothing was drawn.
        int col = -1, row = -1;
        bool uniform = false;
    };
    template <class Draw>
    Drawn draw(Draw d) {
        frame.clear();
        d();
        frame.grab();
        Drawn out;
        out.box = frame.litBox();
        if (out.box.empty()) return out;
        // The top left pixel names the cell; the count below shows whether the rest agrees.
        const uint32_t c = frame.at(out.box.x0, out.box.y0);
        out.col = testsupport::HeadlessFrame::red(c) - 1;
        out.row = testsupport::HeadlessFrame::green(c) - 1;
        const int area = (out.box.x1 - out.box.x0 + 1) * (out.box.y1 - out.box.y0 + 1);
        // Both counts must equal the box's area. The first rules out gaps and mixed cells, the
        // second lit pixels of another colour.
        out.uniform = frame.count([c](uint32_t p) { return p == c; }) == area && frame.litCount() == area;
        return out;
    }
    void expectCell(const Drawn& d, Box box, int col, int row) {
        EXPECT_EQ(d.box, box);
        EXPECT_EQ(d.col, col);
        EXPECT_EQ(d.row, row);
        EXPECT_TRUE(d.uniform);
    }
    static constexpr int TL = mGraphics::TOP | mGraphics::LEFT;
};

TEST_F(FrameImageTest, StripFramesComeFromTopToBottom) {
    // 160 / 40 gives 4 frames, numbered 0 to 3. The calls with 4 and -1 below must draw nothing.
    FrameImage fi(sheet(40, 160, 40, 40), 40, 40);
    EXPECT_EQ(fi.nFrame, 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectCell(draw([&] { fi.drawFrame(i, 10, 5, 0, TL, g); }), Box{10, 5, 49, 44}, 0, i);
    }
    EXPECT_TRUE(draw([&] { fi.drawFrame(4, 10, 5, 0, TL, g); }).box.empty());
    EXPECT_TRUE(draw([&] { fi.drawFrame(-1, 10, 5, 0, TL, g); }).box.empty());
}

TEST_F(FrameImageTest, StripFramesScaleWithTheZoomLevelAndFollowTheAnchor) {
    mGraphics::zoomLevel = 2;
    FrameImage fi(sheet(10, 30, 10, 10), 10, 10);
    ASSERT_EQ(fi.nFrame, 3);
    // Logical (5, 5) with size 10 becomes real pixels 10 to 29 at zoom 2.
    expectCell(draw([&] { fi.drawFrame(2, 5, 5, 0, TL, g); }), Box{10, 10, 29, 29}, 0, 2);
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    // Centred on 20, the frame covers logical 15 to 24, which is 30 to 49 in real pixels.
    expectCell(draw([&] { fi.drawFrame(1, 20, 20, 0, centre, g); }), Box{30, 30, 49, 49}, 0, 1);
}

TEST_F(FrameImageTest, GridFramesRunDownEachColumnThenAcross) {
    // The last argument is the number of frames in a column. Frame 7 is in column 7 / 3 = 2 and
    // row 7 % 3 = 1.
    FrameImage fi(sheet(90, 90, 30, 30), 30, 30, 3);
    EXPECT_EQ(fi.nFrame, 9);
    struct Case {
        int frame, col, row;
    };
    for (const Case c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{3, 1, 0}, Case{4, 1, 1}, Case{7, 2, 1}, Case{8, 2, 2}}) {
        SCOPED_TRACE(c.frame);
        expectCell(draw([&] { fi.drawFrameNew(c.frame, 0, 0, 0, TL, g); }), Box{0, 0, 29, 29}, c.col, c.row);
    }
    EXPECT_TRUE(draw([&] { fi.drawFrameNew(9, 0, 0, 0, TL, g); }).box.empty());
    EXPECT_TRUE(draw([&] { fi.drawFrameNew(-1, 0, 0, 0, TL, g); }).box.empty());
}

TEST_F(FrameImageTest, BeginSuperStartsAtItsColumnBlock) {
    // Block 2 begins at frame 2 * 3 = 6, so of the frames counted from there only 0 to 2 exist on
    // this sheet.
    FrameImage fi(sheet(90, 90, 30, 30), 30, 30, 3, int8_t{2});
    EXPECT_EQ(fi.indexSuper, 2);
    // Frame 1 from block 2 is frame 7: column 2, row 1.
    expectCell(draw([&] { fi.drawFrameNew_BeginSuper(1, 0, 0, 0, TL, g); }), Box{0, 0, 29, 29}, 2, 1);
    EXPECT_TRUE(draw([&] { fi.drawFrameNew_BeginSuper(3, 0, 0, 0, TL, g); }).box.empty());  // frame 9
}

TEST_F(FrameImageTest, TransformTurnsTheFrameNotTheSheet) {
    // Frames of 20 × 10: a quarter turn draws 10 × 20, still the one cell.
    FrameImage fi(sheet(20, 30, 20, 10), 20, 10);
    const Drawn d = draw([&] { fi.drawFrame(1, 0, 0, mGraphics::TRANS_ROT90, TL, g); });
    expectCell(d, Box{0, 0, 9, 19}, 0, 1);
}

TEST_F(FrameImageTest, SheetDefinedByItsCountTakesItsFrameSizeFromThePicture) {
    // Given a count of 5, the frame takes the full width and 100 / 5 = 20 of the height.
    FrameImage fi(sheet(24, 100, 24, 20), 5);
    EXPECT_EQ(fi.frameWidth, 24);
    EXPECT_EQ(fi.frameHeight, 20);
    EXPECT_EQ(fi.nFrame, 5);
    expectCell(draw([&] { fi.drawFrame(3, 0, 0, 0, TL, g); }), Box{0, 0, 23, 19}, 0, 3);
}

TEST_F(FrameImageTest, ZeroSizesGiveNoFrames) {
    // Each of the three has a zero where a size or count would be divided by: the frame height,
    // the frame width and the frame count. They must come out with no frames and draw nothing.
    FrameImage strip(sheet(10, 10, 10, 10), 10, 0);
    EXPECT_EQ(strip.nFrame, 0);
    FrameImage grid(sheet(10, 10, 10, 10), 0, 10, 2);
    EXPECT_EQ(grid.nFrame, 0);
    FrameImage counted(sheet(10, 10, 10, 10), 0);
    EXPECT_EQ(counted.frameHeight, 0);
    EXPECT_TRUE(draw([&] {
                    strip.drawFrame(0, 0, 0, 0, TL, g);
                    grid.drawFrameNew(0, 0, 0, 0, TL, g);
                    counted.drawFrame(0, 0, 0, 0, TL, g);
                }).box.empty());
}

TEST_F(FrameImageTest, EffectSheetDrawsFromTheCallAfterThePictureArrives) {
    // A number in place of a picture makes an effect sheet that looks its picture up by id. Until
    // it arrives the sheet reports one frame.
    FrameImage fi(7, 16, 16);
    EXPECT_EQ(fi.imgFrame, nullptr);
    EXPECT_EQ(fi.nFrame, 1);
    // The request carries 24000 plus the effect id.
    EXPECT_TRUE(requested(24007));
    EXPECT_TRUE(draw([&] { fi.drawFrame(0, 0, 0, 0, TL, g); }).box.empty());
    reply(ObjectData::HashImageEffClient, 7, sheet(16, 64, 16, 16));
    // The call that finds the picture fixes the sizes and draws nothing.
    EXPECT_TRUE(draw([&] { fi.drawFrame(2, 0, 0, 0, TL, g); }).box.empty());
    EXPECT_EQ(fi.nFrame, 4);
    EXPECT_EQ(fi.maxNumFrame, 4);
    expectCell(draw([&] { fi.drawFrame(2, 0, 0, 0, TL, g); }), Box{0, 0, 15, 15}, 0, 2);
    // The sheet keeps its picture when the cache lets it go.
    ObjectData::checkDelHash(ObjectData::HashImageEffClient, 0, true);
    expectCell(draw([&] { fi.drawFrame(3, 0, 0, 0, TL, g); }), Box{0, 0, 15, 15}, 0, 3);
}

TEST_F(FrameImageTest, EffectGridAndCountedSheetsFixTheirSizesOnArrival) {
    FrameImage grid(8, 10, 10, 2);
    FrameImage counted(9, 4);
    EXPECT_TRUE(counted.isFormFrame);
    reply(ObjectData::HashImageEffClient, 8, sheet(30, 20, 10, 10));
    reply(ObjectData::HashImageEffClient, 9, sheet(12, 40, 12, 10));
    // This first drawing finds both pictures and fixes the sizes, so it must come before the
    // checks below.
    EXPECT_TRUE(draw([&] {
                    grid.drawFrameNew(0, 0, 0, 0, TL, g);
                    counted.drawFrame(0, 0, 0, 0, TL, g);
                }).box.empty());
    // Three columns of 10 in a width of 30, two frames in each. Frame 5 is therefore column 2, row
    // 1.
    EXPECT_EQ(grid.nFrame, 6);
    EXPECT_EQ(counted.frameWidth, 12);
    EXPECT_EQ(counted.frameHeight, 10);
    expectCell(draw([&] { grid.drawFrameNew(5, 0, 0, 0, TL, g); }), Box{0, 0, 9, 9}, 2, 1);
    expectCell(draw([&] { counted.drawFrame(3, 0, 0, 0, TL, g); }), Box{0, 0, 11, 9}, 0, 3);
}

TEST_F(FrameImageTest, EffectPictureAlreadyThereIsUsedAtOnce) {
    // With the picture in the table before construction, the sizes are fixed in the constructor
    // and the first drawing already shows a frame.
    reply(ObjectData::HashImageEffClient, 7, sheet(16, 48, 16, 16));
    FrameImage fi(7, 16, 16);
    EXPECT_EQ(fi.nFrame, 3);
    expectCell(draw([&] { fi.drawFrame(1, 0, 0, 0, TL, g); }), Box{0, 0, 15, 15}, 0, 1);
}

TEST_F(FrameImageTest, LowGraphicsUsesTheSecondSizeAndTheLowImageSet) {
    // Set before construction, which is when the sheet picks its size and image set.
    MotherCanvas::lowGraphic = true;
    FrameImage fi(5, 20, 20, 10, 10);
    EXPECT_TRUE(fi.lowG);
    EXPECT_EQ(fi.frameWidth, 10);
    EXPECT_EQ(fi.frameHeight, 10);
    // Low pictures are requested as 25000 plus the id, and the normal one must not be requested as
    // well.
    EXPECT_TRUE(requested(25005));
    EXPECT_FALSE(requested(24005));
    reply(ObjectData::HashImageEffClient, 5, sheet(20, 40, 20, 20));  // not the set it reads
    EXPECT_TRUE(draw([&] { fi.drawFrame(0, 0, 0, 0, TL, g); }).box.empty());
    EXPECT_EQ(fi.imgFrame, nullptr);
    reply(ObjectData::HashImageEffClientLow, 5, sheet(10, 30, 10, 10));
    // Drawn once just to take up the picture, so the result is dropped. The next drawing shows the
    // frame.
    draw([&] { fi.drawFrame(0, 0, 0, 0, TL, g); });
    EXPECT_EQ(fi.nFrame, 3);
    expectCell(draw([&] { fi.drawFrame(2, 0, 0, 0, TL, g); }), Box{0, 0, 9, 9}, 0, 2);

    FrameImage grid(6, 20, 20, 10, 10, 2);
    EXPECT_TRUE(grid.lowG);
    EXPECT_EQ(grid.frameWidth, 10);
    EXPECT_EQ(grid.maxNumFrame, 2);
    EXPECT_TRUE(requested(25006));
    MotherCanvas::lowGraphic = false;
    // The same arguments with the flag off take the first pair of sizes.
    FrameImage normal(5, 20, 20, 10, 10);
    EXPECT_FALSE(normal.lowG);
    EXPECT_EQ(normal.frameWidth, 20);
}

TEST_F(FrameImageTest, SheetWithoutPictureOrIdStaysEmpty) {
    FrameImage none(-1, 10, 10);
    // A null record with id -1 is accepted. Neither sheet draws or sends a request.
    FrameImage potion(std::shared_ptr<MainImage>(), -1, 3);
    EXPECT_TRUE(draw([&] {
                    none.drawFrame(0, 0, 0, 0, TL, g);
                    potion.drawFrame(0, 0, 0, 0, TL, g);
                }).box.empty());
    EXPECT_EQ(none.getImageFrame(), nullptr);
    EXPECT_EQ(requests(), 0);
}

TEST_F(FrameImageTest, PotionRecordSheetUsesTheRecordsPicture) {
    auto record = std::make_shared<MainImage>(sheet(8, 24, 8, 8));
    // The record already holds its picture, so 24 / 3 = 8 is known at once and the first drawing
    // shows a frame.
    FrameImage fi(record, 42, 3);
    EXPECT_EQ(fi.Id, 42);
    EXPECT_TRUE(fi.isFormFrame);
    EXPECT_EQ(fi.frameHeight, 8);
    expectCell(draw([&] { fi.drawFrame(1, 0, 0, 0, TL, g); }), Box{0, 0, 7, 7}, 0, 1);
}

TEST_F(FrameImageTest, GivenPictureWithAnIdKeepsThePicture) {
    // The id is just kept with the sheet: as the picture is given, nothing is requested. Two
    // columns of two frames make 4, and frame 3 is column 1, row 1.
    FrameImage fi(sheet(40, 20, 20, 10), 11, 20, 10, 2);
    EXPECT_EQ(fi.Id, 11);
    EXPECT_EQ(fi.nFrame, 4);
    expectCell(draw([&] { fi.drawFrameNew(3, 0, 0, 0, TL, g); }), Box{0, 0, 19, 9}, 1, 1);
    EXPECT_EQ(requests(), 0);
}

TEST_F(FrameImageTest, GetImageFrameKeepsWhatItFinds) {
    FrameImage fi(3, 4);
    // The table is still empty, so the lookup finds nothing. A later call looks again instead of
    // remembering the miss.
    EXPECT_EQ(fi.getImageFrame(), nullptr);
    auto img = sheet(4, 16, 4, 4);
    reply(ObjectData::HashImageEffClient, 3, img);
    EXPECT_EQ(fi.getImage(), img);
    EXPECT_EQ(fi.imgFrame, nullptr);  // getImage does not keep it
    EXPECT_EQ(fi.getImageFrame(), img);
    EXPECT_EQ(fi.imgFrame, img);
    EXPECT_EQ(fi.frameHeight, 0);  // sizes are not recomputed
}

}  // namespace
