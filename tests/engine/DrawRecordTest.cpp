/*
 * Checks that the renderer's calls can be recorded and replayed to give the same pixels. One scene
 * covering many kinds of drawing goes through mGraphics while a DrawRecord is attached to the
 * renderer; the record is then replayed on a wiped frame and its calls are counted by kind. A
 * second test shows that a record gathers calls only while it is attached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/DrawingTestSupport.h"
#include "engine/mGraphics.h"
#include "platform/DrawRecord.h"
#include "platform/FontFace.h"
#include "platform/TextStyle.h"
#include "support/HeadlessFrame.h"

namespace {

using testsupport::HeadlessFrame;
using Kind = platform::DrawCall::Kind;

class DrawRecordTest : public ::testing::Test {
protected:
    // The zoom level is static, so TearDown sets it back to 1 for other tests.
    void SetUp() override { mGraphics::zoomLevel = 2; }
    void TearDown() override { mGraphics::zoomLevel = 1; }

    // Each kind of drawing the client makes: pictures plain, mirrored, turned a quarter and
    // freely, clipped and not; translucent and opaque fills; level and slanted lines; text.
    void paint(mGraphics& g) {
        g.translate(3, 2);
        g.drawRegion(sheet, 0, 0, 8, 8, mGraphics::TRANS_NONE, 10, 10, 0);
        g.drawRegion(sheet, 4, 4, 8, 8, mGraphics::TRANS_MIRROR, 30, 10, mGraphics::HCENTER | mGraphics::VCENTER);
        g.drawRegion(sheet, 0, 0, 12, 8, mGraphics::TRANS_ROT90, 50, 10, 0);
        g.drawRegion(sheet, 0, 0, 12, 8, mGraphics::TRANS_MIRROR_ROT270, 70, 10, 0);
        g.drawRegionRot(sheet, 0, 0, 10, 10, 90, 20, true, 33.0f, 0, 1.5f, 1.0f);
        g.drawImage(opaque, 10, 40, 0);
        g.setColor(0x3060C0);
        g.fillRect(30, 40, 20, 10);
        g.drawRecAlpa(40, 45, 30, 12, 0xC04020);
        g.setColor(0xE0E0E0);
        g.drawLine(10, 60, 60, 60);
        g.drawLine(10, 62, 70, 80);
        platform::TextStyle style;
        style.face = platform::FontFace::load("FontSys/fontnho");
        style.size = 14;
        g.drawString("Bến Sỏi", 80, 40, style);
        // The clip stays set to the end of the scene, so the large fill below is cut down to it.
        // The graphics object is left translated and clipped, which is why a second painting takes
        // a new one.
        g.setClip(20, 20, 30, 25);
        g.drawRegion(sheet, 0, 0, 16, 16, mGraphics::TRANS_NONE, 15, 15, 0);
        g.drawRegion(sheet, 0, 0, 12, 8, mGraphics::TRANS_ROT270, 35, 30, 0);
        g.fillRect(0, 0, 200, 200);
        g.drawString("Mira", 20, 25, style);
    }

    // Declared before the pictures because members are initialised in order and both pictures need
    // its renderer. They are also destroyed before it.
    HeadlessFrame frame{240, 180};
    // Translucent edges, so that its copies blend.
    std::shared_ptr<mImage> sheet = drawtest::makeImage(frame.renderer(), 16, 16, [](int x, int y) {
        // The two leftmost columns and two top rows are half transparent. The cell's own alpha is
        // masked off before the new one is put in.
        return (x < 2 || y < 2 ? 0x80000000u : 0xFF000000u) | (drawtest::cellColor(x, y) & 0xFFFFFFu);
    });
    std::shared_ptr<mImage> opaque = drawtest::makeImage(frame.renderer(), 8, 8, drawtest::cellColor);
};

TEST_F(DrawRecordTest, ReplayingTheRecordedCallsDrawsTheSameFrame) {
    platform::DrawRecord record;
    // Attached before the clear, so that the clear is part of the record.
    frame.renderer().setRecord(&record);
    frame.clear();
    mGraphics g;
    paint(g);
    frame.renderer().present();
    // Detached before the replay, so that replayed calls are not added to the list being walked.
    frame.renderer().setRecord(nullptr);
    const std::vector<uint32_t> ours = frame.grab();
    // Guards against two empty frames comparing as equal.
    ASSERT_GT(frame.litCount(), 1000);

    // Wipes the frame to another colour, so a replay that draws nothing cannot pass.
    frame.renderer().clear(0xFF00FF00);
    ASSERT_NE(frame.grab(), ours);
    // The record begins with the clear, so the replay starts from the same background.
    record.replay(frame.renderer());
    EXPECT_EQ(frame.grab(), ours);

    EXPECT_EQ(record.count(Kind::Clear), 1u);
    // Five regions and one whole image before the clip, and two regions inside it.
    EXPECT_EQ(record.count(Kind::Picture), 8u);
    EXPECT_EQ(record.count(Kind::Text), 2u);
    // drawLine along a row is a fill; the clipped fill is cut, not clipped by SDL.
    EXPECT_EQ(record.count(Kind::Fill), 4u);
    EXPECT_EQ(record.count(Kind::Line), 1u);
    EXPECT_GE(record.count(Kind::Clip), 2u);
    bool blends = false, copies = false;
    for (const auto& c : record.calls) {
        if (c.kind != Kind::Picture) continue;
        blends = blends || c.blendMode != 0;
        copies = copies || c.blendMode == 0;
        EXPECT_EQ(c.modulation, 0xFFFFFFFFu);
    }
    // The sheet with translucent edges must blend and the opaque image must not, so both sorts
    // have to occur.
    EXPECT_TRUE(blends && copies);
}

TEST_F(DrawRecordTest, NothingIsRecordedWithoutARecordOrAfterItIsTakenAway) {
    platform::DrawRecord record;
    mGraphics g;
    paint(g);
    frame.renderer().setRecord(&record);
    frame.renderer().setRecord(nullptr);
    mGraphics again;
    paint(again);
    EXPECT_TRUE(record.calls.empty());
}

}  // namespace
