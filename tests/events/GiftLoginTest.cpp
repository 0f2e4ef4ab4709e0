/*
 * Feeds handmade messages to the login calendar and to the choose-one box, which share one dialog
 * class, and checks layout, input and the requests sent back. The calendar opens as currentDialog,
 * while the box opens as subDialog and leaves currentDialog free for the notes and questions it
 * raises. Wire builders make the messages, deliver hands them to the client, and RequestCapture
 * records the answers, so it has to exist before the command that sends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/MsgGiftLogin.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "support/DialogTestSupport.h"
#include "support/MessageModules.h"
#include "ui/GameCanvas.h"
#include "ui/AvMain.h"
#include "ui/GameMidlet.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Item_Drop.h"

namespace {

using requests::deliver;
using requests::RequestCapture;
using requests::Wire;

struct Cell {
    std::string name;
    int count;
    int state;
};

// Cells of the calendar: category, name, icon, colour, short count, daily state.
Wire cells(const std::vector<Cell>& list) {
    Wire w;
    w.b(static_cast<int>(list.size()));
    for (const auto& c : list) w.b(4).t(c.name).s(-1).b(1).s(c.count).b(c.state);
    return w;
}

// Days before today are claimed, today is current and later ones are normal: days(5, 2) gives two
// claimed, one current and two normal. The default of -1 matches no index, so all cells are
// normal. Counts are i + 2, so that a count cannot be mistaken for its index.
std::vector<Cell> days(int n, int today = -1) {
    std::vector<Cell> out;
    for (int i = 0; i < n; ++i) {
        const int state = i < today ? Item_Drop::GIFT_DAILY_GOT
                                    : (i == today ? Item_Drop::GIFT_DAILY_CURRENT : Item_Drop::GIFT_DAILY_NORMAL);
        out.push_back({"Brine " + std::to_string(i), i + 2, state});
    }
    return out;
}

void append(Wire& w, const Wire& more) { w.bytes.insert(w.bytes.end(), more.bytes.begin(), more.bytes.end()); }

// The second text becomes the caption of the dialog's first command.
Wire dailyGift(const std::vector<Cell>& list) {
    Wire w = Wire().t("Harbour calendar").t("Collect");
    append(w, cells(list));
    return w;
}

// The box's id and category follow the cells, and come back in the request that confirms a choice.
Wire chooseBox(const std::vector<Cell>& list, int boxId, int boxCat) {
    Wire w = Wire().t("Gullwing crate").t("Pick");
    append(w, cells(list));
    w.s(boxId).b(boxCat);
    return w;
}

// The halves are stored separately from the size, so all four must change together or centred
// layouts would use the old screen.
void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

class GiftLoginTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        GameMidlet::isPC = true;
    }
    static std::shared_ptr<MsgGiftLogin> daily() {
        return std::dynamic_pointer_cast<MsgGiftLogin>(CanvasScreens::currentDialog);
    }
    // Null when the sub dialog is empty or of another class, as daily() is for the current dialog.
    static std::shared_ptr<MsgGiftLogin> box() {
        return std::dynamic_pointer_cast<MsgGiftLogin>(CanvasScreens::subDialog);
    }
};

TEST_F(GiftLoginTest, TheGridTakesItsSizeFromTheCellCount) {
    struct Case {
        int cells;
        int screenW;
        int w;
        int h;
        bool scroll;
        int limit;
    };
    // The expected sizes follow cells of 46 in at most four columns: 3 cells give 3 * 46 + 28 =
    // 166 wide and 46 + 51 = 97 high, 7 cells give 4 * 46 + 28 = 212 and 2 * 46 + 51 = 143. Width
    // stops at the screen's 200, and an empty calendar keeps the height of one row. For 28 cells
    // the height stops at 200, and the scroll limit is 7 * 46 - (200 - 48) = 170; for 12 the same
    // sum gives -3.
    for (const Case c :
         {Case{3, 240, 166, 97, false, 0}, Case{7, 240, 212, 143, false, 0}, Case{7, 200, 200, 143, false, 0},
          Case{0, 240, 28, 97, false, 0}, Case{12, 240, 212, 189, true, -3}, Case{28, 240, 212, 200, true, 170}}) {
        SCOPED_TRACE(std::to_string(c.cells) + " cells on " + std::to_string(c.screenW));
        useScreen(c.screenW, 160);
        deliver(Cmd_Message::DAILY_LOGIN, dailyGift(days(c.cells, 1)).bytes);
        const auto d = daily();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->type, MsgGiftLogin::TYPE_DAILY_GIFT);
        EXPECT_EQ(d->wDia, c.w);
        EXPECT_EQ(d->hDia, c.h);
        EXPECT_EQ(d->xDia, c.screenW / 2 - c.w / 2);
        EXPECT_EQ(d->yDia, 80 - c.h / 2 - 5);
        EXPECT_EQ(d->hasScroll, c.scroll);
        // The limit is compared only for scrolling grids; the zeros in the other cases are
        // fillers.
        if (c.scroll) {
            EXPECT_EQ(d->list.cmxLim, c.limit);
        }
        ASSERT_EQ(d->mItemgift.size(), static_cast<size_t>(c.cells));
        if (c.cells > 1) {
            EXPECT_EQ(d->mItemgift[1]->typeGiftDaily, Item_Drop::GIFT_DAILY_CURRENT);
            EXPECT_EQ(d->mItemgift[1]->num, 3);
            EXPECT_EQ(d->mItemgift[1]->ID, 1);
        }
    }
}

TEST_F(GiftLoginTest, ClaimingTodaySendsTheActionAndKeepsTheCalendarOpen) {
    deliver(Cmd_Message::DAILY_LOGIN, dailyGift(days(5, 2)).bytes);
    const auto d = daily();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->cmdList.size(), 2);
    EXPECT_EQ(d->cmdList.elementAt(0)->caption, "Collect");
    EXPECT_EQ(d->cmdList.elementAt(1)->indexMenu, MsgDialog::CMD_CLOSE_GIFT);
    // The claim is docked at the bottom centre of the screen and taken by a tap there.
    const auto& claim = *d->cmdList.elementAt(0);
    // A probe command placed by the same docking rule gives the expected position, so the test
    // holds no pixel numbers of its own.
    const auto docked = AvMain::setPosCMD(std::make_shared<iCommand>("probe", 0), AvMain::POS_CENTER);
    EXPECT_EQ(claim.xCmd, docked->xCmd);
    EXPECT_EQ(claim.yCmd, docked->yCmd);
    RequestCapture cap;
    ticks(8);
    tap(claim);
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::DAILY_LOGIN);
    // The claim carries a single zero byte and not the index of today's cell, which is 2 here.
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().b(0)));
    EXPECT_EQ(CanvasScreens::currentDialog, d);
}

TEST_F(GiftLoginTest, TheCalendarLightsTodayAtTwoScreenSizes) {
    for (int width : {240, 180}) {
        SCOPED_TRACE(width);
        useScreen(width, 160);
        deliver(Cmd_Message::DAILY_LOGIN, dailyGift(days(6, 1)).bytes);
        const auto d = daily();
        ASSERT_TRUE(d);
        paintFrame();
        // Today's name band, and the others'.
        const dialogtest::Box lit = boxOf(0x1FDB46);
        ASSERT_FALSE(lit.empty());
        // The lit band starts 2 inside the cell and is at most 38 wide. A lit cell in another
        // column would stretch the box beyond these bounds.
        EXPECT_GE(lit.x0, d->cellX(1) + 2);
        EXPECT_LE(lit.x1, d->cellX(1) + 2 + 38);
        EXPECT_FALSE(boxOf(0x7C573C).empty());
        EXPECT_FALSE(boxOf(AvMain::LOR_NEN_TIEU_DE).empty());
        const dialogtest::Box all = frame.litBox();
        EXPECT_GE(all.x0, d->xDia - 6);
        EXPECT_GE(all.y0, d->yDia - 6);
    }
}

TEST_F(GiftLoginTest, TheChoiceMovesByKeysAndStopsAtTheEnds) {
    deliver(Cmd_Message::USE_ITEM_SELECT_ONE_ON_MORE, chooseBox(days(3), 41, 4).bytes);
    const auto b = box();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->type, MsgGiftLogin::TYPE_BOX_CHOICE);
    EXPECT_EQ(b->cmdList.elementAt(1)->indexMenu, MsgDialog::CMD_CLOSE);
    ticks(6);
    struct Step {
        int key;
        int chosen;
    };
    // Nothing is chosen at first, so the first Right lands on cell 0 and not on 1. Left at 0 and
    // Right at 2, the last of three cells, leave the choice where it is.
    for (const Step s : {Step{dialogtest::kRight, 0}, Step{dialogtest::kLeft, 0}, Step{dialogtest::kRight, 1},
                         Step{dialogtest::kRight, 2}, Step{dialogtest::kRight, 2}, Step{dialogtest::kLeft, 1}}) {
        press(s.key);
        EXPECT_EQ(b->idSelect, s.chosen);
    }
}

TEST_F(GiftLoginTest, ConfirmingSendsTheChoiceOnlyAfterACellIsChosen) {
    deliver(Cmd_Message::USE_ITEM_SELECT_ONE_ON_MORE, chooseBox(days(4), 41, 4).bytes);
    const auto b = box();
    ASSERT_TRUE(b);
    RequestCapture cap;
    // Without a choice, the command opens a note with one button in currentDialog and sends
    // nothing.
    b->cmdList.elementAt(0)->perform();
    auto note = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(note);
    EXPECT_NE(note.get(), b.get());
    EXPECT_EQ(note->cmdList.size(), 1);
    EXPECT_TRUE(cap.sent().empty());
    // The note must go first, or the cast below could pick it up in place of the question.
    CanvasScreens::currentDialog.reset();

    b->idSelect = 2;
    b->cmdList.elementAt(0)->perform();
    auto question = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(question);
    EXPECT_EQ(CanvasScreens::subDialog, b);
    std::shared_ptr<iCommand> confirm;
    // The confirming command is found by its index, so the order of the question's buttons does
    // not matter.
    for (const auto& c : question->cmdList) {
        if (c && c->indexMenu == MsgDialog::CMD_CONFIRM_DOI_QUA) confirm = c;
    }
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(cap.sent().empty());
    confirm->perform();
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::USE_ITEM_SELECT_ONE_ON_MORE);
    // Box id 41, box category 4, then the index of the chosen cell, 2.
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().s(41).b(4).b(2)));
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_FALSE(CanvasScreens::subDialog);
}

TEST_F(GiftLoginTest, ATapAfterScrollingChoosesTheCellDrawnUnderThePointer) {
    useScreen(240, 240);
    deliver(Cmd_Message::USE_ITEM_SELECT_ONE_ON_MORE, chooseBox(days(20), 7, 4).bytes);
    const auto b = box();
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->hasScroll);
    ticks(6);
    // A point inside cell 1, taken before scrolling and used for both taps.
    const int x = b->cellX(1) + 20;
    const int y = b->cellY(1) + 20;
    b->updatePointer();
    GameCanvas::px = x;
    GameCanvas::py = y;
    GameCanvas::isPointerSelect = true;
    b->updatePointer();
    EXPECT_EQ(b->idSelect, 1);
    // Scrolling by 46 moves the grid up one row of four, so the same point now lies on cell 1 + 4
    // = 5.
    b->list.cmx = b->list.cmtoX = 46;
    GameCanvas::px = x;
    GameCanvas::py = y;
    GameCanvas::isPointerSelect = true;
    b->updatePointer();
    EXPECT_EQ(b->idSelect, 5);
}

TEST_F(GiftLoginTest, ABadCalendarOpensNothing) {
    Wire cut = dailyGift(days(3, 0));
    // Two bytes less remove the last cell's state and half of its count, so the message ends in
    // the middle of a number.
    cut.bytes.resize(cut.bytes.size() - 2);
    // Here the cell count itself is wrong, and no cells follow it.
    const Wire tooMany = Wire().t("Harbour calendar").t("Collect").b(90);
    const Wire negative = Wire().t("Harbour calendar").t("Collect").b(-2);
    for (const Wire& w : {cut, tooMany, negative}) {
        deliver(Cmd_Message::DAILY_LOGIN, w.bytes);
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }
    Wire noBox = chooseBox(days(2), 7, 4);
    // Only the box category is lost: the cells are whole, yet the box must not open, since it
    // could not name itself in the request.
    noBox.bytes.resize(noBox.bytes.size() - 1);
    deliver(Cmd_Message::USE_ITEM_SELECT_ONE_ON_MORE, noBox.bytes);
    EXPECT_FALSE(CanvasScreens::subDialog);
}

}  // namespace
