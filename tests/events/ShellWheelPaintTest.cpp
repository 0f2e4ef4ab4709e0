#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "events/LuckyScreen.h"
#include "events/QuayOcSenScreen.h"
#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "engine/ObjectData.h"
#include "support/HeadlessFrame.h"
#include "support/MessageModules.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "worldserver/engine/Pictures.h"

// The shell wheel's two server pictures, as the local world serves them from our art: the
// wheel asks for them, and once they have come it draws the shell by the ticket count and the
// glow under the highlighted cell and, while the prize shows, over the wheel's centre.
namespace {

using requests::deliver;
using requests::RequestCapture;
using requests::Wire;
using testsupport::HeadlessFrame;
using W = QuayOcSenScreen;

constexpr int kShellPink = 0xE86FA8;
constexpr int kGlowGold = 0xF2C230;
constexpr int kGlowHeart = 0xFFF8E6;

const worldserver::Pictures& served() {
    static const worldserver::Pictures pictures(std::string(CORVESSA_DEFAULT_RES_DIR) + "/server");
    return pictures;
}

// Four untaken cells {id, category, icon, amount, taken}.
Wire cells() {
    Wire w = Wire().b(1).b(4);
    for (int i = 0; i < 4; ++i) w.b(i).b(4).s(40 + i).i(10 * (i + 1)).b(0);
    return w;
}

bool asked(const std::vector<requests::Sent>& sent, int id) {
    for (const auto& s : sent) {
        if (s.command == Cmd_Message::LOAD_IMAGE && s.body == requests::Bytes(Wire().s(id))) return true;
    }
    return false;
}

void arrive(int id) {
    Wire w = Wire().s(id);
    const auto png = served().image(id, mGraphics::zoomLevel);
    w.bytes.insert(w.bytes.end(), png.begin(), png.end());
    deliver(Cmd_Message::LOAD_IMAGE, w.bytes);
}

class ShellWheelPaintTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        testsupport::installMessageModules();
        T::loadT();
        CanvasDisplay::isTouch = true;
        CanvasScreens::gameScr->Show();
    }
    void TearDown() override {
        if (W::instance) W::instance->lastScreen.reset();
        W::instance.reset();
        TabFixture::TearDown();
    }
    // The pixels of the colour within r of (x, y) on the last frame painted.
    int around(int x, int y, int r, int rgb) const {
        int n = 0;
        for (int py = y - r; py <= y + r; ++py) {
            for (int px = x - r; px <= x + r; ++px) n += HeadlessFrame::near(frame->at(px, py), rgb, 6);
        }
        return n;
    }
};

// The shell and the glow, and the lucky wheel's ticket among the potion icons.
TEST_F(ShellWheelPaintTest, TheWorldServesOurArtForTheWheelsPictures) {
    ASSERT_TRUE(served().fromFolder()) << served().source();
    for (int zoom = 1; zoom <= 4; ++zoom) {
        SCOPED_TRACE(zoom);
        for (int id : {W::ICON_CATEGORY + W::ID_IMG_OC_SEN, W::ICON_CATEGORY + W::ID_IMG_PHAT_SANG, 2000 + 232}) {
            EXPECT_TRUE(served().has(id, zoom)) << id;
        }
    }
}

TEST_F(ShellWheelPaintTest, TheShellAndTheGlowShowOnceTheyHaveCome) {
    for (const auto& [sw, sh] : {std::pair{320, 240}, std::pair{480, 320}}) {
        SCOPED_TRACE(sw);
        canvasfake::setScreen(sw, sh);
        frame = std::make_unique<HeadlessFrame>(sw, sh);
        measure();
        ObjectData::HashImageOtherNew.clear();
        W::resetStatics();
        RequestCapture cap;
        deliver(Cmd_Message::QUAY_OC_SEN, Wire().b(0).t("Tidepool shells").bytes);
        deliver(Cmd_Message::QUAY_OC_SEN, cells().bytes);
        ASSERT_TRUE(W::instance);
        auto& wheel = *W::instance;
        ASSERT_EQ(CanvasScreens::currentScreen, W::instance);
        wheel.indexShowPotion = 2;
        const auto cell = LuckyScreen::prize(2);
        ASSERT_TRUE(cell);

        paint();
        EXPECT_TRUE(asked(cap.sent(), W::ICON_CATEGORY + W::ID_IMG_OC_SEN));
        EXPECT_TRUE(asked(cap.sent(), W::ICON_CATEGORY + W::ID_IMG_PHAT_SANG));
        EXPECT_EQ(around(wheel.xButton, wheel.yButton, 14, kShellPink), 0) << "no shell before it has come";
        const int goldBefore = around(cell->x, cell->y, 13, kGlowGold);

        arrive(W::ICON_CATEGORY + W::ID_IMG_OC_SEN);
        arrive(W::ICON_CATEGORY + W::ID_IMG_PHAT_SANG);
        paint();
        EXPECT_GT(around(wheel.xButton, wheel.yButton, 14, kShellPink), 60) << "the shell by the ticket count";
        EXPECT_GT(around(cell->x, cell->y, 13, kGlowGold) - goldBefore, 30) << "the glow under the highlighted cell";
        const auto other = LuckyScreen::prize(0);
        ASSERT_TRUE(other);
        EXPECT_LE(around(other->x, other->y, 13, kGlowGold), goldBefore) << "no glow under the other cells";

        // The prize shows: the glow's bright heart over the wheel's centre on the even frames of
        // the wheel (8 and 9 show the same hub and rings).
        wheel.StepQuaySo = W::STEP_SHOW_KETQUA;
        int bright[2] = {};
        for (int tick : {8, 9}) {
            wheel.tickVongQuay = tick;
            paint();
            bright[tick - 8] = around(wheel.xQuay, wheel.yQuay, 13, kGlowHeart);
        }
        EXPECT_GT(bright[0] - bright[1], 15) << "the glow at the centre on even frames only";
    }
}

}  // namespace
