/*
 * Drives paintIconPk_ThanhTich on one player and compares the draw calls it records with expected
 * lists, covering the row of marks above the head and the ribbons over it. The fixture fills the
 * static AvMain images with named pictures before each test, so a recorded call can be matched by
 * picture name, source rectangle and position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/FrameImage.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "../engine/DrawingTestSupport.h"
#include "WorldFixture.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// Mark sheets of 16 × 16 frames; a player at (100, 200), 52 high.
class NameMarksTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Ticks are static and pick the animated frame, so they start from 0 whatever an earlier
        // test left; the mark test ends with gameTick at 18.
        MotherCanvas::gameTick = 0;
        CanvasDisplay::gameTickChia4 = 0;
        AvMain::fraPirate = sheet("pirate", 3);
        AvMain::fraPk = sheet("pk", 33);
        AvMain::fraPk2 = sheet("pk2", 9);
        AvMain::imgSafe = picture("safe", 12, 12);
        AvMain::mImgThanhTich = {picture("pvp ribbon", 63, 75), picture("level ribbon", 52, 75)};
        p = object(1, 0, 100, 200);
        p->hOne = 52;
    }
    // The static pictures were made with this fixture's renderer, so they are dropped here, while
    // frame still exists.
    void TearDown() override {
        AvMain::fraPirate = AvMain::fraPk = AvMain::fraPk2 = nullptr;
        AvMain::imgSafe = nullptr;
        AvMain::mImgThanhTich.clear();
        WorldFixture::TearDown();
    }
    std::shared_ptr<mImage> picture(const std::string& name, int w, int h) {
        auto img = drawtest::makeImage(frame.renderer(), w, h, [](int, int) { return 0xFFC0A040u; });
        g.name(img, name);
        return img;
    }
    // The picture is one frame wide and all frames tall, so frame n starts at source y 16 * n,
    // which mark() relies on.
    std::shared_ptr<FrameImage> sheet(const std::string& name, int frames) {
        return std::make_shared<FrameImage>(picture(name, 16, 16 * frames), 16, 16);
    }
    // Calls pile up in g, so the list is cleared first and holds a single paint.
    std::vector<DrawCall> row() {
        g.calls.clear();
        p->paintIconPk_ThanhTich(g);
        return g.calls;
    }
    static DrawCall mark(const std::string& img, int frameNo, int x, int y) {
        return {img, 0, 16 * frameNo, 16, 16, x, y, 0, 3};
    }

    testsupport::HeadlessFrame frame{32, 32};
    RecordingGraphics g;
    std::shared_ptr<MainObject> p;
};

TEST_F(NameMarksTest, MarkRowIsCentredOnTheCharacter) {
    // y2 = 200 − 52 − 25 = 123.
    struct Case {
        const char* what;
        int8_t pirate, pk;
        int safe;
        std::vector<DrawCall> want;
    };
    // Marks sit 16 apart around x 100: two at 92 and 108, three at 84, 100 and 116. At tick 0,
    // mode 2 shows frame 6.
    const std::vector<Case> cases = {
        {"nothing", -1, -1, 0, {}},
        {"pirate and mode", 1, 2, 0, {mark("pirate", 1, 92, 123), mark("pk", 6, 108, 124)}},
        {"world-war side", -1, 12, 0, {mark("pk2", 3, 99, 122)}},
        {"pirate, mode, shield",
         0,
         0,
         30,
         {mark("pirate", 0, 84, 123), mark("pk", 0, 100, 124), {"safe", 0, 0, 12, 12, 116, 123, 0, 3}}},
    };
    for (const Case& c : cases) {
        p->typePirate = c.pirate;
        p->typePK = c.pk;
        p->timeSafe = c.safe;
        EXPECT_EQ(row(), c.want) << c.what;
    }
    // The mode marks turn every few ticks: frames 3 to 5 of the second sheet.
    p->typePirate = -1;
    p->typePK = 12;
    p->timeSafe = 0;
    std::vector<int> frames;
    for (const int tick : {0, 6, 12, 18}) {
        MotherCanvas::gameTick = tick;
        // Source y over 16 gives back the frame number; at() throws if nothing was drawn.
        frames.push_back(row().at(0).sy / 16);
    }
    EXPECT_EQ(frames, (std::vector<int>{3, 4, 5, 3}));
}

TEST_F(NameMarksTest, RibbonsStackAboveTheMarks) {
    p->typePirate = 2;  // lifts the ribbons by 14 above the mark row
    struct Case {
        int8_t pvp, lv;
        int pvpRow, lvY;  // -1: no PvP ribbon
    };
    // With a PvP ribbon at y 107 the level ribbon moves up, to 95 over PvP 2 and 93 over PvP 0;
    // without one it takes 107 itself.
    for (const Case c : {Case{2, 1, 60, 107 - 12}, Case{0, 1, 0, 107 - 14}, Case{-1, 3, -1, 107}}) {
        p->thanhtichPvP = c.pvp;
        p->thanhtichLv = c.lv;
        auto calls = row();
        std::vector<DrawCall> want = {mark("pirate", 2, 100, 123)};
        if (c.pvpRow >= 0) want.push_back({"pvp ribbon", 0, c.pvpRow, 63, 15, 100, 107, 0, 3});
        want.push_back({"level ribbon", 0, 15 * c.lv + 30, 52, 15, 100, c.lvY, 0, 3});
        EXPECT_EQ(calls, want) << "pvp " << int(c.pvp);
    }
}

}  // namespace
