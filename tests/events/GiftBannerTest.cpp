/*
 * Delivers gift messages with two rewards and checks the banner band that the gift dialog paints.
 * Both tests go from wire bytes to the open dialog, ask bannerRow for its row, then run canvas
 * updates, paint a frame and look for the band by colour. A row of -1 means no row of the table
 * applies, and the band then has the plain title colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/MsgShowGift.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "support/DialogTestSupport.h"
#include "support/MessageModules.h"
#include "ui/GameCanvas.h"

namespace {

using requests::deliver;
using requests::Wire;

// Apart from the kind, only the second reward's icon varies. For kind 3 it decides the row: the
// table below expects row 5 for icon 300, but -1 for 120 and -13.
Wire chest(int kind, int lastIcon) {
    Wire w = Wire().b(kind).t("Reef strongbox").t("");
    w.b(2);
    w.b(4).t("Tar lamp").s(3).i(2).b(1);
    w.b(4).t("Rope coil").s(lastIcon).i(1).b(2);
    return w;
}

class GiftBannerTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
    }
};

// Bounty chests take the banner row of their kind; the kinds past the table and the bounty
// chest's icon-made index keep to its last row, and the band's inner colour is that row's.
TEST_F(GiftBannerTest, TheBannerRowStaysInsideTheColourTable) {
    struct Case {
        int kind;
        int lastIcon;
        int row;
        int inner;
    };
    for (const Case c :
         {Case{10, 0, 0, 0x8A4A0E}, Case{12, 0, 2, 0x4021BC}, Case{15, 0, 5, 0x1823CA}, Case{16, 0, 5, 0x1823CA},
          Case{19, 0, 5, 0x1823CA}, Case{3, 300, 5, 0x1823CA}, Case{3, -13, -1, AvMain::LOR_NEN_TIEU_DE},
          Case{3, 120, -1, AvMain::LOR_NEN_TIEU_DE}, Case{1, 0, -1, AvMain::LOR_NEN_TIEU_DE}}) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.lastIcon));
        deliver(Cmd_Message::SHOW_GIFT, chest(c.kind, c.lastIcon).bytes);
        const auto gift = std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::currentDialog);
        ASSERT_TRUE(gift);
        EXPECT_EQ(MsgShowGift::bannerRow(gift->typeBanner), c.row);
        ticks(8);
        paintFrame();
        const dialogtest::Box band = boxOf(c.inner);
        ASSERT_FALSE(band.empty());
        EXPECT_LE(band.y0, gift->yDia + 14);
        // With the dialog dropped, the next round's cast succeeds only if its own message opened a
        // gift.
        CanvasScreens::currentDialog.reset();
    }
}

TEST_F(GiftBannerTest, LowGraphicsShowsThePlainBand) {
    MotherCanvas::lowGraphic = true;
    deliver(Cmd_Message::SHOW_GIFT, chest(12, 0).bytes);
    const auto gift = std::dynamic_pointer_cast<MsgShowGift>(CanvasScreens::currentDialog);
    ASSERT_TRUE(gift);
    EXPECT_EQ(MsgShowGift::bannerRow(gift->typeBanner), -1);
    ticks(8);
    paintFrame();
    // The table test finds this colour for kind 12 in row 2, so its absence shows that the row was
    // passed over.
    EXPECT_TRUE(boxOf(0x4021BC).empty());
    EXPECT_FALSE(boxOf(AvMain::LOR_NEN_TIEU_DE).empty());
    MotherCanvas::lowGraphic = false;
}

}  // namespace
