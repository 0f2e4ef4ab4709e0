/*
 * Delivers a STATUS_AREA body as the server would send it, one count byte and then a status byte
 * per zone, and examines the MsgArea that it leaves in CanvasScreens::currentDialog. The cases go
 * from layout and rejected bodies through key, touch and command input to painting into an
 * off-screen frame, with one more for the map's player count. Screen size, touch flag and current
 * dialog are statics that outlive a case, so the touch cases switch the flag off at their end.
 * Where requests matter, a RequestCapture starts after the chooser is open and before the input,
 * so that it sees just what the choice sends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MotherCanvas.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/LoadMap.h"
#include "scene/MsgArea.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "ui/GameCanvas.h"

namespace {

using dialogtest::DialogTest;
using requests::Bytes;
using requests::RequestCapture;
using requests::Wire;

class ZoneChooserTest : public DialogTest {
protected:
    // The half sizes must change together with the full ones, because the dialog's position is
    // worked out from hw and hh.
    static void useScreen(int w, int h) {
        MotherCanvas::w = w;
        MotherCanvas::h = h;
        MotherCanvas::hw = w / 2;
        MotherCanvas::hh = h / 2;
    }
    // A zone list as the server sends it.
    static Bytes zoneList(const std::vector<int>& status) {
        Wire w;
        w.b(static_cast<int>(status.size()));
        for (int s : status) w.b(s);
        return w;
    }
    // Null when no dialog is open or the open one is of another type, which is why callers assert
    // the result before using it.
    static std::shared_ptr<MsgArea> chooser() {
        return std::dynamic_pointer_cast<MsgArea>(CanvasScreens::currentDialog);
    }
    static std::shared_ptr<MsgArea> open(int n) {
        requests::deliver(Cmd_Message::STATUS_AREA, zoneList(std::vector<int>(static_cast<size_t>(n), 1)));
        return chooser();
    }
};

TEST_F(ZoneChooserTest, ZoneListLaysOutTheChooser) {
    struct Case {
        int n, columns, wDia, banner, hDia, scroll;
    };
    // Cells are 30 pixels and the width never falls below four columns (120). Twelve entries in 5
    // columns need 3 rows, so 90 high; an empty list still gets one row. With 25 entries the 5
    // rows need 150, the height stops at 140, and the remaining 10 become the scroll limit.
    const Case cases[] = {
        {0, 0, 120, 100, 30, 0}, {3, 3, 120, 100, 30, 0},  {4, 4, 120, 100, 30, 0},
        {5, 5, 150, 120, 30, 0}, {12, 5, 150, 120, 90, 0}, {25, 5, 150, 120, 140, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto d = open(c.n);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->entryCount(), c.n);
        EXPECT_EQ(d->maxItemW, c.columns);
        EXPECT_EQ(d->wDia, c.wDia);
        EXPECT_EQ(d->sizeBanner, c.banner);
        EXPECT_EQ(d->hDia, c.hDia);
        EXPECT_EQ(d->list.cmxLim, c.scroll);
        EXPECT_EQ(d->xDia, MotherCanvas::hw - c.wDia / 2);
        // The top edge lies half the height plus 5 above the centre; for the capped height that is
        // 70 + 5 = 75.
        EXPECT_EQ(d->yDia, c.hDia == 140 ? MotherCanvas::hh - 75 : MotherCanvas::hh - c.hDia / 2 - 5);
        EXPECT_EQ(d->nameDialog, T::Area);
    }
}

TEST_F(ZoneChooserTest, ListReplacesAnyOtherDialog) {
    CanvasScreens::Start_Waiting_DiaLog("x", false);
    requests::deliver(Cmd_Message::STATUS_AREA, zoneList({1, 2, 3}));
    auto d = chooser();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mStatus, (std::vector<int8_t>{1, 2, 3}));
}

TEST_F(ZoneChooserTest, BadBodiesAreLoggedAndDropped) {
    // An empty body lacks even the count, 03 promises three statuses but brings two, and FF brings
    // none. 80 has its top bit set, so neither 128 nor -128 fits the single status after it.
    const Bytes bodies[] = {{}, requests::hex("03 01 02"), requests::hex("FF"), requests::hex("80 01")};
    for (const Bytes& body : bodies) {
        SCOPED_TRACE(requests::hexOf(body));
        // Opened anew for each body; comparing pointers then shows that the very same dialog
        // stays, not an equal one built in its place.
        auto before = open(2);
        testsupport::LogCapture log(dialogData.path());
        requests::deliver(Cmd_Message::STATUS_AREA, body);
        EXPECT_EQ(CanvasScreens::currentDialog, before) << "the open dialog stays";
        EXPECT_TRUE(log.contains("STATUS_AREA")) << log.text();
    }
}

TEST_F(ZoneChooserTest, StatusColours) {
    const std::pair<int, int> cases[] = {{1, 3}, {2, 6}, {3, 2}, {0, 1}, {4, 1}, {-1, 1}};
    for (auto [status, colour] : cases)
        EXPECT_EQ(MsgArea::colorOfStatus(static_cast<int8_t>(status)), colour) << status;
}

TEST_F(ZoneChooserTest, PlayerCountOfTheMap) {
    requests::deliver(Cmd_Message::NUM_PLAYER_MAP, requests::hex("1E 32"));
    EXPECT_EQ(LoadMap::numPlayerMap, 30);
    EXPECT_EQ(LoadMap::maxnumPlayerMap, 50);
    testsupport::LogCapture log(dialogData.path());
    // The one byte present would be a valid first count, so the old 30 shows that nothing is
    // stored until the whole body has been read.
    requests::deliver(Cmd_Message::NUM_PLAYER_MAP, requests::hex("05"));
    EXPECT_EQ(LoadMap::numPlayerMap, 30) << "a cut body changes nothing";
    EXPECT_TRUE(log.contains("NUM_PLAYER_MAP")) << log.text();
}

TEST_F(ZoneChooserTest, KeysMoveAndWrapTheSelection) {
    auto d = open(12);
    ASSERT_TRUE(d);
    d->idSelect = 0;
    struct Step {
        int key, expected;
    };
    // Twelve entries in 5 columns fill indexes 0-4, 5-9 and 10-11. Left from 0 wraps to 11 and
    // right from 11 to 0. Down from 10 would reach 15, past the end, and goes to 0; up from 0 goes
    // to the last entry, 11.
    const Step steps[] = {{dialogtest::kLeft, 11}, {dialogtest::kRight, 0}, {dialogtest::kDown, 5},
                          {dialogtest::kDown, 10}, {dialogtest::kDown, 0},  {dialogtest::kUp, 11},
                          {dialogtest::kRight, 0}};
    for (const Step& s : steps) {
        // Makes the chooser current again before each key, so that every step acts on the same
        // dialog.
        CanvasScreens::currentDialog = d;
        press(s.key);
        EXPECT_EQ(d->idSelect, s.expected) << s.key;
    }
}

TEST_F(ZoneChooserTest, FireSendsTheChosenZoneThenWaits) {
    auto d = open(12);
    ASSERT_TRUE(d);
    d->idSelect = 6;
    RequestCapture capture;
    press(dialogtest::kFire);
    const auto sent = capture.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::STATUS_AREA);
    // The last byte is the zero-based index chosen above, not the zone's number as counted from
    // one.
    EXPECT_EQ(requests::hexOf(sent[0].body), "00 06");
    auto now = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(now);
    // A MsgArea also passes the cast to MsgDialog, so this second cast is what proves that the
    // chooser itself is gone.
    EXPECT_FALSE(std::dynamic_pointer_cast<MsgArea>(now));
    EXPECT_EQ(now->type, MsgDialog::WAITING);
}

TEST_F(ZoneChooserTest, SelectionOutsideTheEntriesSendsNothing) {
    // With three entries the valid indexes are 0 to 2, so 3 is the first one past the end.
    for (int sel : {-1, 3, 200}) {
        auto d = open(3);
        ASSERT_TRUE(d);
        d->idSelect = sel;
        RequestCapture capture;
        d->commandPointer(MsgArea::CMD_SELECT, 0);
        EXPECT_TRUE(capture.sent().empty()) << sel;
        EXPECT_FALSE(CanvasScreens::currentDialog) << "the chooser closes";
    }
}

TEST_F(ZoneChooserTest, CloseSendsNothing) {
    auto d = open(3);
    RequestCapture capture;
    d->commandPointer(MsgArea::CMD_CLOSE_AREA, 0);
    EXPECT_TRUE(capture.sent().empty());
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(ZoneChooserTest, TapOnAZoneSendsIt) {
    CanvasDisplay::isTouch = true;
    // Seven entries use 5 columns, so index 6 is 5 + 1: one cell down and one across. The extra 10
    // pixels put the tap inside the 30-pixel cell.
    auto d = open(7);
    ASSERT_TRUE(d);
    RequestCapture capture;
    // Zone 7 (index 6): second row, second column.
    tap(d->xDia + 30 + 10, d->yDia + 30 + 10);
    const auto sent = capture.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(requests::hexOf(sent[0].body), "00 06");
    CanvasDisplay::isTouch = false;
}

TEST_F(ZoneChooserTest, TapBesideTheEntriesSendsNothing) {
    CanvasDisplay::isTouch = true;
    // The third cell of the second row would be index 5 + 2 = 7, one past the last entry.
    auto d = open(7);
    ASSERT_TRUE(d);
    RequestCapture capture;
    // Row two has only two entries; the third column there is empty.
    tap(d->xDia + 60 + 10, d->yDia + 30 + 10);
    EXPECT_TRUE(capture.sent().empty());
    CanvasDisplay::isTouch = false;
}

TEST_F(ZoneChooserTest, PaintsHeadlessOnSmallAndLargeScreens) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{160, 120}, Size{800, 480}}) {
        for (int n : {0, 3, 25}) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " n=" + std::to_string(n));
            // The size has to be set before the list arrives, since the dialog takes its position
            // from the screen when it opens.
            useScreen(size.w, size.h);
            testsupport::HeadlessFrame big(size.w, size.h);
            auto d = open(n);
            ASSERT_TRUE(d);
            // Selects the last entry, which for 25 zones lies in the part of the list that needs
            // scrolling.
            d->idSelect = n > 0 ? n - 1 : 0;
            for (int i = 0; i < 12; ++i) d->update();
            big.clear();
            d->paint(*canvas.g);
            big.grab();
            EXPECT_GT(big.litCount(), 0);
            // The title banner is drawn around the dialog's centre line (a long list on a short
            // screen puts it above the top edge).
            if (d->yDia - 20 < 0) continue;
            // The case skipped above is 25 entries at height 120, where the top edge is 60 - 75 =
            // -15. Otherwise the pixels close to the banner colour must reach to both sides of the
            // centre.
            const auto banner = big.box([](uint32_t p) { return dialogtest::near(p, 0xF3B74E); });
            EXPECT_LE(banner.x0, d->xDia + d->wDia / 2);
            EXPECT_GE(banner.x1, d->xDia + d->wDia / 2);
        }
    }
}

}  // namespace
