/*
 * Builds part tables as bytes, feeds them to SmallImage::readImage and checks the rows left in the
 * static smallImg, also for short, oversized and missing data. The later tests build a record
 * directly, then draw parts through the fixture's context and look at the pixels and at the
 * requests sent for an absent picture. TearDown resets the table, so rows from one test do not
 * reach the next.
 */
#include <gtest/gtest.h>

#include "base/myWriter.h"
#include "engine/ImageTestSupport.h"
#include "engine/SmallImage.h"

namespace {

using imagetest::ImageFixture;

struct Entry {
    int index, x, y, w, h;
};

// count, then the entries as the character-part data carries them.
sbyteArray table(int count, const std::vector<Entry>& entries) {
    // The count is written as given, not taken from entries.size(), so a test can announce more
    // rows than it supplies, or a negative number.
    myWriter out;
    out.writeShort(count);
    for (const auto& e : entries) {
        // An entry takes 9 bytes: one for the index and two for each of the four shorts.
        out.writeByte(e.index);
        out.writeShort(e.x);
        out.writeShort(e.y);
        out.writeShort(e.w);
        out.writeShort(e.h);
    }
    return out.getData();
}

class SmallImageTest : public ImageFixture {
protected:
    void TearDown() override {
        SmallImage::smallImg.reset();
        ImageFixture::TearDown();
    }
};

TEST_F(SmallImageTest, TableRowsAreReadInOrder) {
    // 0xC8 has its top bit set: read as a signed byte it would give −56, not 200.
    SmallImage::readImage(table(2, {{1, 2, 3, 4, 5}, {0xC8, -1, 300, 7, 8}}));
    ASSERT_TRUE(SmallImage::smallImg);
    const auto& t = *SmallImage::smallImg;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(t[1], (std::vector<int>{200, -1, 300, 7, 8}));  // the index byte is unsigned
}

TEST_F(SmallImageTest, AtMost600RowsAreRead) {
    // All 700 announced rows are really supplied, so the limit stops the reading and not the end
    // of the data.
    std::vector<Entry> entries(700, Entry{1, 1, 1, 1, 1});
    SmallImage::readImage(table(700, entries));
    ASSERT_TRUE(SmallImage::smallImg);
    EXPECT_EQ(SmallImage::smallImg->size(), 600u);
    EXPECT_EQ(SmallImage::smallImg->back(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(SmallImageTest, ShortDataKeepsWhatWasRead) {
    SmallImage::readImage(table(3, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}));
    ASSERT_TRUE(SmallImage::smallImg);
    const auto& t = *SmallImage::smallImg;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1], (std::vector<int>{6, 7, 8, 9, 10}));
    // The data ends exactly between two rows here, and the row after the end is still made, filled
    // with zeros.
    EXPECT_EQ(t[2], (std::vector<int>{0, 0, 0, 0, 0}));

    // Cut inside an entry: the filled fields stay, later rows are never made.
    auto cut = table(4, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    // Keeps 2 count bytes, 9 of the first entry and 5 of the second: 16 of 20, so w and h are
    // lost.
    cut->resize(2 + 9 + 5);  // second entry: index, x, y
    SmallImage::readImage(cut);
    const auto& u = *SmallImage::smallImg;
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(u[1], (std::vector<int>{6, 7, 8, 0, 0}));
    EXPECT_TRUE(u[2].empty());
    EXPECT_TRUE(u[3].empty());
}

TEST_F(SmallImageTest, NegativeCountOrNoDataKeepsThePreviousTable) {
    SmallImage::readImage(table(1, {{1, 2, 3, 4, 5}}));
    auto previous = SmallImage::smallImg;
    ASSERT_TRUE(previous);
    SmallImage::readImage(table(-1, {{9, 9, 9, 9, 9}}));
    SmallImage::readImage(nullptr);
    SmallImage::readImage(newSbyteArray(0));
    SmallImage::readImage(newSbyteArray(1));
    // Comparing the pointers proves the table was not replaced, even by one with equal rows.
    EXPECT_EQ(SmallImage::smallImg, previous);
    // Zero is a valid count, unlike −1, and replaces the table with an empty one.
    SmallImage::readImage(table(0, {}));
    ASSERT_TRUE(SmallImage::smallImg);
    EXPECT_TRUE(SmallImage::smallImg->empty());
}

TEST_F(SmallImageTest, RectangleRecordKeeps16BitValues) {
    SmallImage s(5, -2, 70000, 12, 13);
    EXPECT_EQ(s.id, 5);
    EXPECT_EQ(s.x, -2);
    // 70000 does not fit in 16 bits and wraps to 70000 − 65536 = 4464.
    EXPECT_EQ(s.y, static_cast<int16_t>(70000));
    EXPECT_EQ(s.w, 12);
    EXPECT_EQ(s.h, 13);
}

TEST_F(SmallImageTest, MissingPartDrawsNothingAndIsAskedForOnce) {
    frame.clear();
    SmallImage::drawSmallImage(g, 42, 10, 10, 0, mGraphics::TOP | mGraphics::LEFT, 0);
    frame.grab();
    EXPECT_EQ(frame.litCount(), 0);
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(requested(10042));
}

TEST_F(SmallImageTest, PartPictureIsDrawnWholeWithTheTransformAndAnchor) {
    mGraphics::zoomLevel = 2;
    const uint32_t colour = 0xFF20A040;
    // The key is the part number as text; with a picture stored under it, no request goes out.
    ObjectData::HashImageCharPart.put(
        "42", std::make_shared<MainImage>(mImage::createImage(testsupport::pngArray(12, 6, colour), 0, 0)));
    frame.clear();
    SmallImage::drawSmallImage(g, 42, 20, 20, mGraphics::TRANS_ROT90, mGraphics::BOTTOM | mGraphics::RIGHT, 3);
    frame.grab();
    // 6 × 3 logical, turned to 3 × 6, its bottom-right corner at (20, 20).
    EXPECT_EQ(frame.litBox(), (testsupport::HeadlessFrame::Box{34, 28, 39, 39}));
    // The turned box is 6 × 12 real pixels ending before 2 × 20 = 40, hence the corner (34, 28).
    EXPECT_EQ(frame.count([=](uint32_t p) { return p == colour; }), 6 * 12);
    EXPECT_EQ(requests(), 0);
}

}  // namespace
