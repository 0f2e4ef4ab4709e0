/*
 * Feeds auction messages to the client through the fixture's deliver() and checks what the auction
 * screen then holds, sends and paints. listOf() and bid() build the message bodies, and kLots
 * supplies four lots in different states that the tests pick out by row index. A list has to be
 * delivered before screen() or goods() is used, because the screen comes into being with the list.
 * The clock reads nowMs, so a test moves time by assigning to it. Screen size and touch mode are
 * set ahead of the delivery, as the box takes its measures from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/MotherCanvas.h"
#include "items/ItemQuaNT.h"
#include "platform/Clock.h"
#include "social/SocialFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphics.h"
#include "ui/iCommand.h"
#include "workshop/AuctionScreen.h"

namespace {

using requests::Bytes;
using requests::Wire;

// One row as the tests describe it. The state lies in `seconds`: above 0 the lot is running, 0
// means it has ended, and -1 means it has not opened yet. A `buyOut` of 0 means the lot has none,
// and `own` is 1 when the row counts as the player's.
struct Lot {
    int id;
    int price;
    int seconds;
    int buyOut;
    std::string name;
    int own;
};

// Body of a list message: a leading 0 marks the list, then come the row count and the rows. The
// order of the fields must match what the client reads. The literals 3, 40, 1 and 2 are the same
// for every row; of these, 40 comes back as the item's idIcon.
Wire listOf(const std::vector<Lot>& lots) {
    Wire w;
    w.b(0).b(static_cast<int>(lots.size()));
    for (const auto& l : lots) {
        w.b(l.id).i(l.price).i(l.seconds).i(l.buyOut).b(3).t(l.name).s(40).s(1).b(2).b(l.own);
    }
    return w;
}

// Body of a bid message, marked by a leading 1 where a list has 0. The tests use 5 as the player's
// own bidder id; 77 and 8 stand for other players.
Wire bid(int id, int bidder, int price, int seconds) { return Wire().b(1).b(id).s(bidder).i(price).i(seconds); }

class AuctionListTest : public socialtest::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        loadFonts();
        // The list opens over whichever screen is current, so the game screen has to be up first:
        // the tests expect it as lastScreen and expect closing to return to it.
        CanvasScreens::gameScr->Show();
        // The source counts ten thousand units to a millisecond, hence the factor. The lambda
        // reads nowMs at every call, so a later assignment takes effect at once.
        platform::Clock::setSourceForTests([this] { return nowMs * 10000; });
    }
    void TearDown() override {
        // The source captured `this`; left in place, it would read a destroyed fixture in the next
        // test.
        platform::Clock::setSourceForTests(nullptr);
        SocialFixture::TearDown();
    }
    // Needs a live instance. Each new list replaces the instance, so a reference taken earlier
    // does not show the new list's rows.
    static AuctionScreen& screen() { return *AuctionScreen::instance; }
    static std::shared_ptr<ItemQuaNT> goods(int i) { return screen().vecPlayer->elementAt(i)->item; }
    // Bodies of the auction requests sent so far, in sending order. The result is cumulative, so a
    // test that wants one step's request compares the sizes before and after.
    std::vector<Bytes> auctionRequests() const {
        std::vector<Bytes> out;
        for (const auto& s : sentOf(Cmd_Message::DAU_GIA)) out.push_back(s.body);
        return out;
    }
    // A tap on the button's centre, in screen coordinates of an unscrolled list.
    void tapButton(const std::shared_ptr<iCommand>& cmd) {
        const auto box = cmd->hitBox();
        tap(box.x + box.w / 2, box.y + box.h / 2);
    }
    int64_t nowMs = 50'000;
};

// Row 0 is running and has a buy-out, row 1 has not opened, row 2 has ended and is the player's,
// row 3 has ended and is another's. Expected counts and row indices in the tests depend on this
// order and these values.
const std::vector<Lot> kLots = {
    {11, 1200, 90, 5000, "Tarred rope coil", 0},
    {12, 800, -1, 0, "Gull-feather quill", 0},
    {13, 300, 0, 0, "Brass deck compass", 1},
    {14, 450, 0, 900, "Salted eel barrel", 0},
};

TEST_F(AuctionListTest, TheListOpensOverTheGameScreenWithItsRows) {
    deliver(Cmd_Message::DAU_GIA, listOf(kLots));
    ASSERT_TRUE(AuctionScreen::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, AuctionScreen::instance);
    EXPECT_EQ(screen().lastScreen, CanvasScreens::gameScr);
    ASSERT_EQ(screen().rowCount(), 4);
    const auto row = screen().vecPlayer->elementAt(0);
    EXPECT_EQ(row->id, 11);
    EXPECT_EQ(row->item->name, "Tarred rope coil");
    EXPECT_EQ(row->item->priceDauGia, 1200);
    EXPECT_EQ(row->item->timeRemain, 90);
    EXPECT_EQ(row->item->giaChot, 5000);
    EXPECT_EQ(row->item->idIcon, 40);
    EXPECT_EQ(screen().vecPlayer->elementAt(2)->isOwn, 1);
    EXPECT_EQ(screen().vecCmdDauGia.elementAt(2)->typeButton, iCommand::BTT_RED) << "own rows bid in red";
    EXPECT_EQ(screen().vecCmdDauGia.elementAt(0)->typeButton, iCommand::BTT_NOR);
    EXPECT_EQ(screen().vecCmdNhan.elementAt(0)->typeButton, iCommand::BTT_GREEN);

    // A second list always builds a new screen.
    const auto first = AuctionScreen::instance;
    deliver(Cmd_Message::DAU_GIA, listOf({kLots[0]}));
    EXPECT_NE(AuctionScreen::instance, first);
    EXPECT_EQ(screen().rowCount(), 1);
}

TEST_F(AuctionListTest, NewBidsChangeOneRowAndItsOwnMark) {
    deliver(Cmd_Message::DAU_GIA, listOf(kLots));
    struct Case {
        const char* what;
        Wire body;
        int row, price, seconds, own, button;
    };
    // The cases run in turn on the same list. In the first, row 0 goes from 1200 to 1500 and turns
    // red because bidder 5 is the player. In the second, row 2 loses its own mark and an ended lot
    // gets 30 seconds again. The third checks that row 1 still has its listed 800 and -1 after a
    // bid for an unknown id.
    const Case cases[] = {
        {"the player outbids", bid(11, 5, 1500, 60), 0, 1500, 60, 1, iCommand::BTT_RED},
        {"another player takes the own row back", bid(13, 77, 350, 30), 2, 350, 30, 0, iCommand::BTT_NOR},
        {"no row has the id", bid(99, 5, 1, 1), 1, 800, -1, 0, iCommand::BTT_NOR},
    };
    for (const auto& c : cases) {
        deliver(Cmd_Message::DAU_GIA, c.body);
        EXPECT_EQ(goods(c.row)->priceDauGia, c.price) << c.what;
        EXPECT_EQ(goods(c.row)->timeRemain, c.seconds) << c.what;
        EXPECT_EQ(screen().vecPlayer->elementAt(c.row)->isOwn, c.own) << c.what;
        EXPECT_EQ(screen().vecCmdDauGia.elementAt(c.row)->typeButton, c.button) << c.what;
    }
    // A closed list keeps taking bids.
    screen().commandPointer(AuctionScreen::CMD_CLOSE, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
    deliver(Cmd_Message::DAU_GIA, bid(12, 8, 900, 40));
    EXPECT_EQ(goods(1)->priceDauGia, 900);
}

// No valid list is delivered in this test, so the instance must stay empty from start to end and
// the game screen must stay current.
TEST_F(AuctionListTest, HostileListsAreDroppedAndBidsWithoutAListDoNothing) {
    testsupport::LogCapture log(data.path());
    deliver(Cmd_Message::DAU_GIA, bid(11, 5, 1500, 60));
    EXPECT_FALSE(AuctionScreen::instance);

    Wire cut = listOf(kLots);
    // The count still announces four rows, but the last one is now incomplete; the whole list must
    // be refused, not shown with three rows.
    cut.bytes.resize(cut.bytes.size() - 3);
    Wire negative = Wire().b(0).b(-3);
    // One row whose name claims a length of 30000 with a single character behind it.
    Wire hugeName = Wire().b(0).b(1).b(1).i(1).i(1).i(1).b(3).s(30000).b(65);
    // The last two bodies stop early: a list without its count and a bid that ends after the row
    // id.
    for (const Wire& bad : {cut, negative, hugeName, Wire().b(0), Wire().b(1).b(11)}) {
        deliver(Cmd_Message::DAU_GIA, bad);
        EXPECT_FALSE(AuctionScreen::instance);
        EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);
    }
    EXPECT_TRUE(log.has(testsupport::LogCapture::Level::Warning, "Auction list: a negative row count -3 was refused"));
    EXPECT_GE(log.count("Dropped server command -91"), 1);
    deliver(Cmd_Message::DAU_GIA, Wire().b(7).b(1));
    EXPECT_FALSE(AuctionScreen::instance) << "other ops do nothing";
}

// The list arrives at 50,000 ms, so the first step is due at 51,000 and 50,999 is still too early.
// At 54,500 the steps for 52,000, 53,000 and 54,000 are outstanding; three frames take 89 down to
// 86, and a fourth changes nothing because 55,000 has not come. Restarting the second at the
// current time on each step would lose this catching up.
TEST_F(AuctionListTest, TheCountdownStepsOneSecondPerFrameOnTheInjectedClock) {
    deliver(Cmd_Message::DAU_GIA, listOf(kLots));
    auto frameAt = [&](int64_t ms) {
        nowMs = ms;
        screen().update();
    };
    frameAt(50'999);
    EXPECT_EQ(goods(0)->timeRemain, 90);
    frameAt(51'000);
    EXPECT_EQ(goods(0)->timeRemain, 89);
    // A late frame catches up one second per frame.
    frameAt(54'500);
    EXPECT_EQ(goods(0)->timeRemain, 88);
    frameAt(54'500);
    frameAt(54'500);
    EXPECT_EQ(goods(0)->timeRemain, 86);
    frameAt(54'500);
    EXPECT_EQ(goods(0)->timeRemain, 86) << "caught up";
    EXPECT_EQ(goods(1)->timeRemain, -1) << "a lot not opened yet is skipped";
    EXPECT_EQ(goods(2)->timeRemain, 0) << "an ended lot stays at 0";
}

TEST_F(AuctionListTest, RowButtonsSendTheirKindAndRowId) {
    deliver(Cmd_Message::DAU_GIA, listOf(kLots));
    screen().commandPointer(AuctionScreen::CMD_DAU_GIA, 0);
    screen().commandPointer(AuctionScreen::CMD_GIA_CHOT, 3);
    screen().commandPointer(AuctionScreen::CMD_NHAN, 2);
    screen().commandPointer(AuctionScreen::CMD_DAU_GIA, 4);
    screen().commandPointer(AuctionScreen::CMD_DAU_GIA, -1);
    screen().commandPointer(AuctionScreen::CMD_CLOSE, 0);
    // Bid, buy-out and claim go out as 1, 3 and 2 followed by the row's id, not its index; closing
    // sends a lone 4. Indices 4 and -1 lie outside the four rows and leave no request.
    const std::vector<Bytes> want = {Wire().b(1).b(11), Wire().b(3).b(14), Wire().b(2).b(13), Wire().b(4)};
    EXPECT_EQ(auctionRequests(), want);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr) << "closing returns to the game screen";
}

TEST_F(AuctionListTest, TapsReachOnlyTheButtonsARowOffers) {
    canvasfake::setScreen(480, 320);
    deliver(Cmd_Message::DAU_GIA, listOf(kLots));
    tick();
    struct Case {
        const char* what;
        std::shared_ptr<iCommand> button;
        Bytes sent;  // empty: no request
    };
    auto& s = screen();
    const Case cases[] = {
        {"running lot: bid", s.vecCmdDauGia.elementAt(0), Wire().b(1).b(11)},
        {"running lot: buy-out", s.vecCmdGiaChot.elementAt(0), Wire().b(3).b(11)},
        {"not opened yet: the drawn bid does not react", s.vecCmdDauGia.elementAt(1), {}},
        {"ended own lot: claim", s.vecCmdNhan.elementAt(2), Wire().b(2).b(13)},
        {"ended lot of another: bid does not react", s.vecCmdDauGia.elementAt(3), {}},
        {"ended lot of another: buy-out does not react", s.vecCmdGiaChot.elementAt(3), {}},
    };
    for (const auto& c : cases) {
        // Requests from earlier cases are still in the list, so each case is judged by the growth:
        // none for a dead button, exactly one for a live one.
        const size_t before = auctionRequests().size();
        tapButton(c.button);
        const auto after = auctionRequests();
        if (c.sent.empty()) {
            EXPECT_EQ(after.size(), before) << c.what;
        } else {
            ASSERT_EQ(after.size(), before + 1) << c.what;
            EXPECT_EQ(after.back(), c.sent) << c.what;
        }
    }
}

TEST_F(AuctionListTest, TheBoxIsWidenedOnNarrowTouchScreensAndFillsKeyScreens) {
    canvasfake::setScreen(400, 240);
    deliver(Cmd_Message::DAU_GIA, listOf(kLots));
    // 400 less 188 gives 212, which is raised to 250. Half of the raise, 19, moves the box left,
    // so it starts at 56.
    EXPECT_EQ(screen().wSub, 250);
    EXPECT_EQ(screen().xSub, 200 - 19 - 125);
    // The columns start at 0, 3, 5 and 7 ninths of the width, with the ninth rounded down: 250 / 9
    // is 27, giving 81, 135 and 189.
    EXPECT_EQ(std::vector<int>(std::begin(screen().col), std::end(screen().col)), (std::vector<int>{0, 81, 135, 189}));
    EXPECT_EQ(screen().yLechCmd, 0);

    CanvasDisplay::isTouch = false;
    canvasfake::setScreen(320, 240);
    deliver(Cmd_Message::DAU_GIA, listOf(kLots));
    // Without touch the box leaves 10 pixels on each side of the 320. Its ninth is 33, so the
    // second column starts at 99.
    EXPECT_EQ(screen().wSub, 300);
    EXPECT_EQ(screen().xSub, 10);
    EXPECT_EQ(screen().yLechCmd, 10);
    EXPECT_EQ(screen().col[1], 99);
}

TEST_F(AuctionListTest, RowsPaintTheirStateAtTwoSizes) {
    for (auto size : {std::pair{480, 320}, std::pair{640, 360}}) {
        canvasfake::setScreen(size.first, size.second);
        deliver(Cmd_Message::DAU_GIA, listOf(kLots));
        testsupport::RecordingGraphics g;
        // Gives the image the name by which the stamps are counted further down.
        g.name(AvMain::imgComplete, "complete");
        screen().paint(g);
        const auto texts = g.textList();
        auto count = [&](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
        for (const std::string& want : {T::tenVatPham, T::thoiGianCon, std::string("1.200")}) {
            EXPECT_GE(count(want), 1) << want << " at " << size.first;
        }
        // The name may be split over several lines, so it is enough that one text begins with its
        // first word.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t.rfind("Tarred", 0) == 0;
        })) << "the name lines on touch screens";
        EXPECT_EQ(count(T::chuaMo), 1) << "one lot not opened yet";
        EXPECT_EQ(count("---"), 2) << "two lots without a buy-out";
        // Two buy-out buttons are drawn (lots 11 and 14); a button draws its caption k times.
        const auto perButton = count(T::cmdBuy) / 2;
        EXPECT_GE(perButton, 1);
        EXPECT_EQ(count(T::nhanQuest), perButton) << "only the ended own lot offers its claim";
        const auto stamps =
            std::count_if(g.calls.begin(), g.calls.end(), [](const auto& c) { return c.image == "complete"; });
        EXPECT_EQ(stamps, 2) << "the two ended lots are stamped";
        // The time column's title stands 5 pixels left of the middle between its edge and the
        // box's right edge.
        const auto& s = screen();
        // Draws the title at the expected anchor into a second recorder, so that both x values
        // have gone through the same centring. At 480 wide the box is 292 and the last column
        // starts at 224, which puts the anchor at 258 - 5 = 253 from the box's left edge.
        testsupport::RecordingGraphics probe;
        mFont::tahoma_7_white->drawString(probe, T::thoiGianCon, s.xSub + (s.col[3] + s.wSub) / 2 - 5, s.ySub + 14,
                                          mFont::CENTER);
        // Stays at -1 if the title was never painted, which then fails the comparison.
        int titleX = -1;
        for (const auto& t : g.texts) {
            if (t.text == T::thoiGianCon) titleX = t.x;
        }
        EXPECT_EQ(titleX, probe.texts.at(0).x);
        // It ends before the close tab, 18 pixels wide, centred on the box's right edge.
        EXPECT_LE(s.xSub + (s.col[3] + s.wSub) / 2 - 5 + mFont::tahoma_7_white->getWidth(T::thoiGianCon) / 2,
                  s.xSub + s.wSub - 9)
            << "the time column's title under the close tab at " << size.first;
    }
    // Without rows the list says so.
    canvasfake::setScreen(kW, kH);
    // A count of 0 is a valid list and opens the screen, unlike the negative count that is
    // refused.
    deliver(Cmd_Message::DAU_GIA, listOf({}));
    auto& s = screen();
    testsupport::RecordingGraphics g;
    s.paint(g);
    const auto texts = g.textList();
    EXPECT_NE(std::find(texts.begin(), texts.end(), T::danhSachTrong), texts.end());
}

TEST_F(AuctionListTest, MenusFollowTheRowsAndTheDevice) {
    deliver(Cmd_Message::DAU_GIA, listOf({}));
    screen().doMenuTouchPlayer();
    EXPECT_FALSE(CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu) << "no row menu without rows";

    CanvasDisplay::isTouch = false;
    deliver(Cmd_Message::DAU_GIA, listOf(kLots));
    // Row 2 is the ended lot of the player's own, so its menu offers the claim as well.
    screen().idSelect = 2;
    screen().doMenu();
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems);
    std::vector<std::string> captions;
    for (const auto& c : *CanvasScreens::menuCur->menuItems) captions.push_back(c->caption);
    // Entries after the first four are left open; the check stops resize() from padding a shorter
    // menu with empty captions.
    ASSERT_GE(captions.size(), 4u);
    captions.resize(4);
    EXPECT_EQ(captions, (std::vector<std::string>{T::info, T::nhanQuest, T::dauGia, T::cmdBuy}));
    EXPECT_EQ(screen().memCur, screen().vecPlayer->elementAt(2));
}

}  // namespace
