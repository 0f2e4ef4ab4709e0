/*
 * Checks how the values in MsgSpamSetup::valueSetup decide which invitations and private lines get
 * through, and how the dialog edits them. Row 0 set to 1 blocks everything it covers, whereas in
 * the other rows 1 lets a kind through and 0 blocks it. Tests either write the values with
 * filter() or open the dialog and change them by taps and keys. The filter, the friend list and
 * the events are statics, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "support/LogCapture.h"
#include "ui/GameCommands.h"

namespace {

using socialtest::SocialFixture;

class SpamFilterTest : public SocialFixture {
protected:
    // A private line from that player as the server sends it.
    void privateLine(const std::string& from, const std::string& text) {
        deliver(Cmd_Message::CHAT_TAB, socialtest::Wire().t(from).t(text));
    }
    // Opens the dialog through the game's command 57. The result is null if no dialog, or one of
    // another type, is open, so callers assert it first.
    static std::shared_ptr<MsgSpamSetup> openDialog() {
        GameCommands::gI().run(57, 0);
        return std::dynamic_pointer_cast<MsgSpamSetup>(CanvasScreens::subDialog);
    }
    // Adds the name and also marks the friend list as received. Without that flag the filter
    // treats the list as unknown, and even a friend's line could not be recognised.
    static void friendOf(const std::string& name) {
        auto row = std::make_shared<InfoMemList>(9);
        row->name = name;
        FriendList::vecFriend.addElement(row);
        FriendList::isGetListFriend = true;
    }
};

TEST_F(SpamFilterTest, BeforeTheDialogIsOpenedNothingIsBlocked) {
    for (int row = 0; row < MsgSpamSetup::VALUES; ++row) EXPECT_FALSE(MsgSpamSetup::isCheckSpam(row, "Anyone")) << row;
    // A row outside the table counts as not blocked.
    EXPECT_FALSE(MsgSpamSetup::isCheckSpam(-1, "Anyone"));
}

TEST_F(SpamFilterTest, BlockAllStopsEveryInvitationAndStrangersButNotOpenConversations) {
    // Rows 1 to 5 would let everything through, so whatever is stopped here is stopped by row 0
    // alone.
    filter({1, 1, 1, 1, 1, 1});
    friendOf("Ostrel");
    for (int8_t kind :
         {InfoMemList::ADD_FRIEND, InfoMemList::ADD_PARTY, InfoMemList::ADD_FIGHT, InfoMemList::ADD_TRADE}) {
        InfoMemList::setTypeEvent(30, kind, "Ostrel", "", 0, 0);
    }
    EXPECT_EQ(Player::vecEvent.size(), 0);
    privateLine("Ostrel", "it is me");
    // Being a friend does not help against row 0: the line is dropped and no tab is made.
    EXPECT_FALSE(tab("Ostrel"));
    // The conversation has to exist before the line arrives; the open tab is what lets it pass.
    chat().addNewChat("Tamsin", "", "", 0, false);
    privateLine("Tamsin", "hello there");
    EXPECT_EQ(linesOf("Tamsin"), std::vector<std::string>{"Tamsin: hello there"});
}

TEST_F(SpamFilterTest, StrangersWhileTheFriendListIsUnknownAskForItOnceAndAreLogged) {
    // Row 1 at 0 blocks strangers' private lines. friendOf is not called, so the friend list is
    // still unknown.
    filter({0, 0, 1, 1, 1, 1});
    testsupport::LogCapture log;
    privateLine("Ivo", "one");
    privateLine("Wren", "two");
    EXPECT_FALSE(tab("Ivo"));
    EXPECT_FALSE(tab("Wren"));
    const auto asked = sentOf(Cmd_Message::FRIEND);
    // Two lines were dropped but only one request went out, while the log reports both drops.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, requests::Bytes(socialtest::Wire().b(2).i(0)));
    EXPECT_TRUE(MsgSpamSetup::isDontShowFriendList);
    EXPECT_EQ(log.count("friend list is not known yet"), 2);
}

TEST_F(SpamFilterTest, WithTheFriendListKnownFriendsPassAndStrangersAreDropped) {
    filter({0, 0, 1, 1, 1, 1});
    friendOf("Hale");
    privateLine("Hale", "fair winds");
    privateLine("Crane", "buy my fish");
    EXPECT_EQ(linesOf("Hale"), std::vector<std::string>{"Hale: fair winds"});
    EXPECT_FALSE(tab("Crane"));
    // A known list is consulted as it is, so nothing is asked of the server.
    EXPECT_TRUE(sentOf(Cmd_Message::FRIEND).empty());
}

TEST_F(SpamFilterTest, ReopeningTheDialogShowsTheChoicesMadeBefore) {
    auto d = openDialog();
    ASSERT_TRUE(d);
    // The start values when none are stored yet: blocking everything is off and each kind is let
    // through.
    EXPECT_EQ(*MsgSpamSetup::valueSetup, (std::vector<int>{0, 1, 1, 1, 1, 1, 1}));
    // A tap on the friend-request row unchecks it; Done keeps it.
    tick(20);
    // Rows are 24 px high and start 5 px below the dialog's top; the extra 10 lands the tap inside
    // the row.
    tap(d->xDia + 40, d->yDia + 5 + 24 * MsgSpamSetup::CHECK_ADD_FRIEND + 10);
    EXPECT_EQ((*MsgSpamSetup::valueSetup)[MsgSpamSetup::CHECK_ADD_FRIEND], 0);
    d->commandPointer(MsgDialog::CMD_CLOSE_MSG_SPAM, 0);
    EXPECT_FALSE(CanvasScreens::subDialog);
    // The choice still applies after the dialog has closed: the invitation leaves no event.
    InfoMemList::setTypeEvent(31, InfoMemList::ADD_FRIEND, "Lark", "", 0, 0);
    EXPECT_EQ(Player::vecEvent.size(), 0);
    auto again = openDialog();
    ASSERT_TRUE(again);
    EXPECT_EQ((*MsgSpamSetup::valueSetup)[MsgSpamSetup::CHECK_ADD_FRIEND], 0);
}

// On a touch screen Done is the close icon by the paper; the corner of the screen, where a
// key device's right soft key lies, does not close the dialog.
TEST_F(SpamFilterTest, OnTouchScreensDoneIsTheCloseIconAlone) {
    CanvasDisplay::isTouch = true;
    auto d = openDialog();
    ASSERT_TRUE(d);
    tick(20);
    tap(MotherCanvas::w - 5, MotherCanvas::h - 5);
    EXPECT_EQ(CanvasScreens::subDialog, d);
    ASSERT_EQ(d->cmdList.size(), 1);
    // The command is fetched while the dialog is open, and the tap goes to its own coordinates, so
    // the test does not depend on where the icon is laid out.
    const auto done = d->cmdList.elementAt(0);
    tap(done->xCmd, done->yCmd);
    EXPECT_FALSE(CanvasScreens::subDialog);
}

TEST_F(SpamFilterTest, KeysMoveWithinTheSixRowsAndFireToggles) {
    CanvasDisplay::isTouch = false;
    auto d = openDialog();
    ASSERT_TRUE(d);
    tick(20);
    // Nine presses are more than the five steps from the first row to the last, so the selection
    // has to stop at the end. Wrapping round from row 0 would leave it on row 3.
    for (int i = 0; i < 9; ++i) key(-2);
    EXPECT_EQ(d->idSelect, 5);
    key(-5);
    EXPECT_EQ((*MsgSpamSetup::valueSetup)[5], 0);
    EXPECT_TRUE(MsgSpamSetup::isCheckSpam(MsgSpamSetup::CHECK_FIGHT, ""));
    for (int i = 0; i < 9; ++i) key(-1);
    EXPECT_EQ(d->idSelect, 0);
}

TEST_F(SpamFilterTest, TheDialogPaintsACheckMarkPerRowAtBothSizes) {
    for (auto size : {std::pair{240, 200}, std::pair{640, 400}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        // Check marks in two colours: set rows one, cleared rows another.
        AvMain::fraCheck = std::make_shared<FrameImage>(
            tabtest::picture(10, 30,
                             [](int, int y) {
                                 // Three frames of 10 px: the second, red, is drawn for a cleared
                                 // row and the third, green, for a set one.
                                 return tabtest::opaque(y < 10 ? 0 : y < 20 ? 0xD02020 : 0x20D020);
                             }),
            10, 10);
        auto d = openDialog();
        ASSERT_TRUE(d);
        (*MsgSpamSetup::valueSetup)[3] = 0;
        tick(40);
        paint();
        for (int row = 0; row < MsgSpamSetup::ROWS; ++row) {
            const int y = d->yDia + 12 + 24 * row + 5;
            // Row 0 is cleared by the start values and row 3 by the assignment above, so these two
            // are red.
            EXPECT_TRUE(shows(d->xDia + 20, y, row == 0 || row == 3 ? 0xD02020 : 0x20D020)) << row;
        }
        // Dropping the dialog and the stored values makes the next size begin from the start
        // values again.
        CanvasScreens::end_Dialog();
        MsgSpamSetup::valueSetup = nullptr;
    }
}

}  // namespace
