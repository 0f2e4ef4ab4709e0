/*
 * Turns encoded picture bytes into image handles and checks what comes back: pictures are rendered
 * headless, saved as PNG, read back, decoded through mImage::createImage, then measured or drawn
 * into a 64 by 64 frame. Absent, empty and truncated bytes must still give a handle, only one
 * without an image. The zoom level is static and shared by the tests, so it goes back to 1 after
 * each of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DrawingTestSupport.h"
#include "engine/Image.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "support/HeadlessFrame.h"
#include "support/TempDir.h"

namespace {

using testsupport::HeadlessFrame;

class mImageTest : public ::testing::Test {
protected:
    void TearDown() override { mGraphics::zoomLevel = 1; }
    // PNG bytes of a w × h picture drawn headless.
    sbyteArray pngBytes(int w, int h) {
        auto r = platform::Renderer::createHeadless(w, h);
        r->clear(0xFF336699);
        const std::string path = dir.file("picture.png");
        EXPECT_TRUE(r->savePng(path));
        // A second renderer was created and used above, so drawing goes back to the frame's own
        // before the test continues.
        frame.renderer().makeCurrent();
        const std::string bytes = testsupport::readFile(path);
        return std::make_shared<std::vector<int8_t>>(bytes.begin(), bytes.end());
    }
    testsupport::TempDir dir;
    HeadlessFrame frame{64, 64};
};

TEST_F(mImageTest, NoBytesGiveAHandleWithoutImage) {
    for (const sbyteArray& data : {sbyteArray{}, newSbyteArray(0)}) {
        auto handle = mImage::createImage(data, 10, 10);
        ASSERT_TRUE(handle);
        EXPECT_FALSE(handle->image);
        handle->setWH();
        EXPECT_EQ(handle->w, 0);
        EXPECT_EQ(mImage::getImageWidth(handle->image), 0);
    }
}

TEST_F(mImageTest, DecodedPictureKeepsItsRealSizeAndDraws) {
    auto handle = mImage::createImage(pngBytes(100, 50), 1, 1);
    ASSERT_TRUE(handle && handle->image);
    EXPECT_EQ(handle->image->w, 100);
    EXPECT_EQ(handle->image->h, 50);
    mGraphics::zoomLevel = 3;
    // Sizes are divided by the zoom and rounded down: 100 / 3 gives 33 and 50 / 3 gives 16.
    EXPECT_EQ(mImage::getImageWidth(handle->image), 33);
    EXPECT_EQ(mImage::getImageHeight(handle->image), 16);
    EXPECT_EQ(handle->w, 0);
    handle->setWH();
    EXPECT_EQ(handle->w, 33);
    EXPECT_EQ(handle->h, 16);

    mGraphics::zoomLevel = 1;
    mGraphics g;
    g.drawImage(handle, 2, 3, 0);
    frame.grab();
    EXPECT_EQ(frame.at(2, 3), 0xFF336699u);
    // The picture would reach x 101, so the frame cuts it at 63; its 50 rows from y 3 end at 52.
    EXPECT_EQ(frame.litBox(), (HeadlessFrame::Box{2, 3, 63, 52}));
}

TEST_F(mImageTest, DamagedBytesGiveAHandleWithoutImage) {
    sbyteArray data = pngBytes(8, 8);
    // Twenty bytes take the 12-byte end chunk of the PNG and part of the chunk before it.
    data->resize(data->size() - 20);
    auto handle = mImage::createImage(data, 8, 8);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->image);
    mGraphics g;
    g.drawImage(handle, 0, 0, 0);
    frame.grab();
    EXPECT_TRUE(frame.litBox().empty());
}

}  // namespace
