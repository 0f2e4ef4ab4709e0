/*
 * Runs a dungeon group's lobby through CHECK_LIST_PHO_BANG messages, its buttons, the back key and
 * its painting. From the server, op 0 opens the list with its members, op 1 marks one ready, op 3
 * marks one declined and op 2 ends the lobby with a text. The client answers with op 1 for ready
 * or op 2 for a refusal, adding the dialog id it last received. The lobby and its rows are statics
 * of ListDungeon, so an op 0 has to come before a test reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "SocialFixture.h"
#include "engine/FrameImage.h"
#include "social/ListDungeon.h"
#include "support/CanvasFakes.h"
#include "ui/iCommand.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

// Colours for the check-mark frames the paint test makes, far enough apart for a single pixel to
// tell which frame was drawn.
constexpr int kReadyMark = 0x20B040;
constexpr int kDeclinedMark = 0xC02020;

class DungeonLobbyTest : public SocialFixture {
protected:
    void TearDown() override {
        // The lobby sits in a static and holds on to the screen it returns to, so that link is
        // dropped before the base class tears down.
        if (auto lobby = ListDungeon::instance) lobby->lastScreen.reset();
        SocialFixture::TearDown();
    }
    static void send(const Wire& w) { deliver(Cmd_Message::CHECK_LIST_PHO_BANG, w); }
    // The lobby with the player (id 5) at that place among three members.
    static void open(int myPlace) {
        // Op 0, dialog id 77, the title and the member count, then an id, a name and a short for
        // each member.
        Wire w = Wire().b(0).s(77).t("Sunken Vault").b(3);
        int other = 600;
        for (int i = 0; i < 3; ++i) {
            if (i == myPlace) {
                w.s(5).t("Ysolde").s(1);
            } else {
                w.s(other).t("Member " + std::to_string(other)).s(2);
                ++other;
            }
        }
        send(w);
    }
    static ListDungeon& lobby() { return *ListDungeon::instance; }
    // The row's answer: 1 is ready, 2 is declined.
    static int markOf(int row) { return ListDungeon::vecDungeon->elementAt(row)->typeOnline; }
};

TEST_F(DungeonLobbyTest, TheLeaderStartsAndOthersConfirm) {
    open(0);
    ASSERT_TRUE(ListDungeon::instance);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(ListDungeon::instance));
    EXPECT_TRUE(ListDungeon::isKey);
    EXPECT_EQ(lobby().cmdReady->caption, T::start);
    // The first member listed leads the group and counts as ready at once: no op 1 has come yet.
    EXPECT_EQ(markOf(0), 1);
    EXPECT_FALSE(lobby().right);
    // With the player second the rows hold ids 600, 5 and 601, so 601 below is row 2.
    open(1);
    EXPECT_FALSE(ListDungeon::isKey);
    EXPECT_EQ(lobby().cmdReady->caption, T::ready);
    send(Wire().b(1).s(78).s(5));
    EXPECT_EQ(markOf(1), 1);
    send(Wire().b(3).s(79).s(601));
    EXPECT_EQ(markOf(2), 2);
    // A later answer replaces an earlier one: 601 goes from declined to ready.
    send(Wire().b(1).s(80).s(601));
    EXPECT_EQ(markOf(2), 1);
    // An unknown id changes nothing; the dialog id follows every message.
    send(Wire().b(3).s(81).s(999));
    EXPECT_EQ(markOf(1), 1);
    // The answer carries 81, from the message about the unknown id 999, and not the 77 the lobby
    // opened with.
    lobby().cmdReady->perform();
    EXPECT_EQ(sentOf(Cmd_Message::CHECK_LIST_PHO_BANG).back().body, Wire().b(1).s(81).bytes);
}

// The buttons are tapped where the lobby draws them: ready answers, cancel declines and
// leaves; the back key only closes the list, so one press declines nothing for the group.
TEST_F(DungeonLobbyTest, TheButtonsAnswerAndTheBackKeyOnlyCloses) {
    GameCanvas::isTouch = true;
    // Shown before the lobby opens, so that closing the lobby has the game screen to go back to.
    GameCanvas::gameScr->Show();
    open(1);
    tick();
    tapCommand(lobby().cmdReady);
    EXPECT_EQ(sentOf(Cmd_Message::CHECK_LIST_PHO_BANG).back().body, Wire().b(1).s(77).bytes);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(ListDungeon::instance));
    // Ready left the lobby up, so a refusal can still follow it, with the same id 77 because no
    // message came in between.
    tapCommand(lobby().cmdCancle);
    EXPECT_EQ(sentOf(Cmd_Message::CHECK_LIST_PHO_BANG).back().body, Wire().b(2).s(77).bytes);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(GameCanvas::gameScr));

    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch);
        GameCanvas::isTouch = touch;
        open(1);
        tick();
        // Counted afresh on each pass, since the answers tapped above are still in the record.
        const size_t before = sentOf(Cmd_Message::CHECK_LIST_PHO_BANG).size();
        key(touch ? -7 : -27);  // the soft back key, or the desktop's escape
        tick(2);
        EXPECT_EQ(sentOf(Cmd_Message::CHECK_LIST_PHO_BANG).size(), before) << "no request";
        EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(GameCanvas::gameScr));
    }
}

TEST_F(DungeonLobbyTest, TheEndEmptiesTheLobbyAndShowsTheText) {
    open(0);
    // From the client op 2 is one member's refusal, but from the server it ends the lobby: the
    // rows go, the game screen returns and the text is left in a dialog.
    send(Wire().b(2).s(82).t("The vault door stays shut"));
    EXPECT_EQ(ListDungeon::vecDungeon->size(), 0);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<MainScreen>(GameCanvas::gameScr));
    EXPECT_TRUE(GameCanvas::currentDialog);
}

// Differs from both marks and from the empty socket's grey, so a pixel of this colour can only
// come from the second cell.
constexpr int kFilledSocket = 0x30A0A0;

TEST_F(DungeonLobbyTest, MarksArePaintedAtTwoSizes) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        // The frame has to match the canvas, so both change together on each pass.
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        // The socket picture: two 20 x 20 cells, the empty socket over the filled one. The check
        // box is its first cell only.
        AvMain::imgDaKham = tabtest::picture(
            20, 40, [](int, int y) { return tabtest::opaque(y < 20 ? 0x808080 : kFilledSocket); });
        // Check-mark frames: 1 declined, 2 ready.
        AvMain::fraCheck = std::make_shared<FrameImage>(tabtest::picture(13, 13 * 3, [](int, int y) {
            // Three 13-pixel frames, one under another: y 0 to 12 is black, 13 to 25 declined, 26
            // to 38 ready. The frame numbers are not the row's values: a ready row holds 1 but
            // shows frame 2, and a declined row holds 2 but shows frame 1.
            return tabtest::opaque(y < 13 ? 0x000000 : y < 26 ? kDeclinedMark : kReadyMark);
        }), 13, 13);
        open(1);
        send(Wire().b(3).s(78).s(601));
        paint();
        const auto& l = lobby();
        const int x = l.xSub + 30;
        // The first row's top; the rows follow hItem apart, so 601 in row 2 is looked for at top +
        // 2 * hItem. The added 8 and 6 reach a pixel inside the box.
        const int top = l.ySub + GameCanvas::hCommand + PaintListScreen::ROW_TOP;
        EXPECT_TRUE(shows(x + 8, top + 6, kReadyMark)) << "the leader";
        EXPECT_TRUE(shows(x + 8, top + l.hItem + 6, 0x808080)) << "not answered";
        EXPECT_TRUE(shows(x + 8, top + 2 * l.hItem + 6, kDeclinedMark)) << "declined";
        // Counted over the whole frame, because the full 20 x 40 picture would put its lower half
        // 20 pixels below the top of any box.
        EXPECT_EQ(frame->count([](uint32_t p) { return tabtest::near(p, kFilledSocket); }), 0)
            << "the socket picture's second cell over the rows' lines";
        lobby().lastScreen.reset();
    }
}

}  // namespace
