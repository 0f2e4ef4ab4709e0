/*
 * Plays the dice table from the server's side: event messages open a turn, update its totals,
 * throw the dice and list the history, while updates and a hand-set clock move the screen through
 * roll, result and waiting. The table is one static instance, replaced by each new turn, so the
 * tests hold their own pointer to the turn they opened. Requests are compared as hex bodies
 * counted from a position noted beforehand. The last tests read the painted table: its extent, the
 * pips on the dice and the colours of the two sides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MotherCanvas.h"
#include "events/TaiXiuScreen.h"
#include "net/Cmd_Message.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

using requests::deliver;
using requests::hex;
using requests::hexOf;
using requests::Wire;
using C = Cmd_Message;
using D = TaiXiuScreen;

using tabtest::dialogSays;

// Fixture that shows the game screen before a table opens, so the table has a screen to return to,
// and sets the clock to 50000, the base of the times in the countdown test.
class DiceGameTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        CanvasDisplay::isTouch = true;
        CanvasScreens::gameScr->Show();
        MotherCanvas::timeNow = 50000;
    }
    void TearDown() override {
        // The table is static and would outlive the test. Its link to the game screen is dropped
        // first, then the table itself, both before the base fixture takes its own parts down.
        if (D::instance) D::instance->lastScreen.reset();
        D::instance.reset();
        TabFixture::TearDown();
    }
    // A turn: under total 300, over total 700, my stake, my side, last throw 1 (over) 6 5 4.
    std::shared_ptr<D> open(int seconds = 20, int side = -1, int stake = 0) {
        // Layout of an opening: two leading zeros, the title, the seconds as a short, three
        // four-byte amounts, then the side (-1 for no bet), the winning side and the three faces.
        deliver(C::EVENT,
                Wire().b(0).b(0).t("Turn 41").s(seconds).i(300).i(700).i(stake).b(side).b(1).b(6).b(5).b(4).bytes);
        return D::instance;
    }
    // Takes the number of requests sent before the step under test and returns the bodies after
    // it, leaving out other commands so that unrelated traffic does not disturb the comparison.
    std::vector<std::string> sentSince(size_t from) {
        std::vector<std::string> out;
        const auto sent = requests.sent();
        for (size_t i = from; i < sent.size(); ++i) {
            if (sent[i].command == C::EVENT) out.push_back(hexOf(sent[i].body));
        }
        return out;
    }
};

TEST_F(DiceGameTest, TheTurnOpensAndItsUpdatesReadUnderBeforeOver) {
    const auto game = open(20, 0, 5000);
    ASSERT_TRUE(game);
    EXPECT_EQ(CanvasScreens::currentScreen, game);
    EXPECT_EQ(game->lastScreen, CanvasScreens::gameScr);
    EXPECT_EQ(game->nameList, "Turn 41");
    EXPECT_EQ(game->countDown, 20);
    EXPECT_EQ(game->tongTienXiu, 300);
    EXPECT_EQ(game->tongTienTai, 700);
    EXPECT_EQ(game->daCuoc, 5000);
    EXPECT_EQ(game->cua, 0);
    EXPECT_EQ(game->kq, 1);
    // The index counts faces from 0: a 6 is index 5 and a 4 is index 3.
    EXPECT_EQ(game->index1, 5);
    EXPECT_EQ(game->index3, 3);
    EXPECT_EQ(game->StepQuaySo, D::STEP_WAIT_BEGIN) << "the last throw shows without a roll";

    // Action 1 answers a bet and carries the totals with the player's stake and side; action 3,
    // further down, carries the two totals alone. In both the under total comes first, so 11 goes
    // to under and 22 to over.
    deliver(C::EVENT, Wire().b(0).b(1).i(11).i(22).i(3000).b(1).bytes);
    EXPECT_EQ(game->tongTienXiu, 11);
    EXPECT_EQ(game->tongTienTai, 22);
    EXPECT_EQ(game->daCuoc, 3000);
    EXPECT_EQ(game->cua, 1);
    deliver(C::EVENT, Wire().b(0).b(3).i(44).i(55).bytes);
    EXPECT_EQ(game->tongTienXiu, 44);
    EXPECT_EQ(game->tongTienTai, 55);

    // A next turn replaces the screen.
    open();
    // The old table is still held here, so the new one cannot sit at the same address and the
    // comparison is meaningful.
    EXPECT_NE(D::instance, game);
    EXPECT_EQ(CanvasScreens::currentScreen, D::instance);
}

TEST_F(DiceGameTest, ThrowsTheGameCannotShowAreDropped) {
    const auto game = open();
    struct Case {
        const char* name;
        Wire body;
    };
    // Each body breaks one thing: the side must be 0 or 1, every face 1 to 6, and all three faces
    // must be present. The bad face stands once in the first and once in the last place.
    const Case cases[] = {
        {"side 2", Wire().b(0).b(2).b(2).b(3).b(3).b(3)}, {"side -1", Wire().b(0).b(2).b(-1).b(3).b(3).b(3)},
        {"face 0", Wire().b(0).b(2).b(1).b(0).b(3).b(3)}, {"face 7", Wire().b(0).b(2).b(0).b(3).b(3).b(7)},
        {"cut short", Wire().b(0).b(2).b(0).b(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(C::EVENT, c.body.bytes);
        // Still waiting, with the opening's side and first face, so a dropped throw neither starts
        // a roll nor leaves part of itself behind.
        EXPECT_EQ(game->StepQuaySo, D::STEP_WAIT_BEGIN);
        EXPECT_EQ(game->kq, 1);
        EXPECT_EQ(game->x1, 6);
    }
    // A turn whose last throw is bad still opens, without that throw.
    deliver(C::EVENT, Wire().b(0).b(0).t("Turn 42").s(9).i(1).i(2).i(0).b(-1).b(5).b(6).b(6).b(6).bytes);
    ASSERT_TRUE(D::instance);
    EXPECT_EQ(D::instance->countDown, 9);
    // The message gave 5 as the winning side; the table shows 1 instead, while the countdown of
    // the same message was taken.
    EXPECT_EQ(D::instance->kq, 1);
    // Updates with no game open change nothing and crash nothing.
    D::instance->lastScreen.reset();
    // Takes the table away, so the two updates after it find no game; they must not bring one into
    // being either.
    D::instance.reset();
    deliver(C::EVENT, Wire().b(0).b(2).b(0).b(1).b(2).b(3).bytes);
    deliver(C::EVENT, Wire().b(0).b(3).i(1).i(2).bytes);
    EXPECT_FALSE(D::instance);
}

TEST_F(DiceGameTest, TheRollLandsOnTheWinnerHoldsItAndAsksForTheNextTurn) {
    struct Case {
        int8_t side;
        int8_t result;
        size_t effects;
    };
    // Effects depend on having a bet, not on winning it: side 0 against result 1 still gets 2, and
    // no side gets none.
    for (const Case c : {Case{1, 1, 2}, Case{0, 1, 2}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.result));
        const auto game = open(20, c.side, 1000);
        deliver(C::EVENT, Wire().b(0).b(2).b(c.result).b(2).b(3).b(4).bytes);
        EXPECT_EQ(game->StepQuaySo, D::STEP_BEGIN);
        EXPECT_EQ(game->tickAction, 0);
        // The fast roll lasts 100 updates: after 99 it is still rolling, and the one after the
        // loop moves it on to the slow part.
        for (int i = 0; i < 99; ++i) game->update();
        EXPECT_EQ(game->StepQuaySo, D::STEP_BEGIN);
        EXPECT_NE(game->indexShowKq, -1) << "the highlight flips while rolling";
        game->update();
        EXPECT_EQ(game->StepQuaySo, D::STEP_ROLL_SLOW);
        int slow = 0;
        // The limit of 1000 turns a roll that never settles into a failed check instead of an
        // endless loop.
        while (game->StepQuaySo == D::STEP_ROLL_SLOW && slow < 1000) {
            game->update();
            ++slow;
        }
        ASSERT_EQ(game->StepQuaySo, D::STEP_KETQUA);
        // The slow part has no single length, as it runs on until the highlight rests on the
        // winner; it has to take 51 to 69 updates.
        EXPECT_GT(slow, 50);
        EXPECT_LT(slow, 70);
        EXPECT_EQ(game->indexShowKq, c.result);
        // The first update of the result stage creates the effects, and it counts towards that
        // stage's length.
        game->update();
        EXPECT_EQ(game->vecEff.size(), static_cast<int>(c.effects));
        const size_t from = requests.sent().size();
        // With the update above, this makes RESULT_TICKS - 1 updates in the result stage; the next
        // one ends it.
        for (int i = 1; i < D::RESULT_TICKS - 1; ++i) game->update();
        EXPECT_EQ(game->StepQuaySo, D::STEP_KETQUA);
        game->update();
        EXPECT_EQ(game->StepQuaySo, D::STEP_WAIT_BEGIN);
        EXPECT_EQ(game->indexShowKq, -1);
        // Exactly one request goes out as the result is put away: action 0, the one that opens a
        // turn when the server sends it.
        EXPECT_EQ(sentSince(from), std::vector<std::string>{hexOf(hex("00 00"))});
    }
}

TEST_F(DiceGameTest, ASecondThrowDuringTheRollStartsItAgain) {
    const auto game = open();
    deliver(C::EVENT, Wire().b(0).b(2).b(1).b(2).b(3).b(4).bytes);
    // 100 updates of fast roll and 20 of the slow part, well short of its end, so the second throw
    // arrives in the middle.
    for (int i = 0; i < 120; ++i) game->update();
    EXPECT_EQ(game->StepQuaySo, D::STEP_ROLL_SLOW);
    deliver(C::EVENT, Wire().b(0).b(2).b(0).b(6).b(6).b(6).bytes);
    EXPECT_EQ(game->StepQuaySo, D::STEP_BEGIN);
    EXPECT_EQ(game->tickAction, 0);
    EXPECT_EQ(game->kq, 0);
    EXPECT_EQ(game->x3, 6);
}

TEST_F(DiceGameTest, TheCountdownAsksForTheResultOnceAndTheTotalsEveryFiveSeconds) {
    const auto game = open(2);
    const size_t from = requests.sent().size();
    struct Step {
        int64_t at;
        int countDown;
        std::vector<std::string> sent;
    };
    // The two polls, action 2 for the result and action 3 for the totals.
    const std::string result = hexOf(hex("00 02")), totals = hexOf(hex("00 03"));
    // Opened at 50000 with 2 seconds, the count falls at 51000 and 52000. The result is asked for
    // at 55000, three seconds after zero, and not again. The totals go out at 55000 and 60000,
    // five seconds apart. The sent lists are cumulative, so the steps must stay in rising order of
    // time.
    const Step steps[] = {
        {50999, 2, {}},
        {51000, 1, {}},
        {52000, 0, {}},
        {54999, 0, {}},
        {55000, 0, {result, totals}},
        {59000, 0, {result, totals}},
        {60000, 0, {result, totals, totals}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        MotherCanvas::timeNow = s.at;
        game->update();
        EXPECT_EQ(game->countDown, s.countDown);
        EXPECT_EQ(sentSince(from), s.sent);
    }
}

TEST_F(DiceGameTest, ATypedStakeIsSentOnlyInItsRange) {
    struct Case {
        const char* typed;
        int index;
        const char* body;  // nullptr: refused
    };
    // A stake's body is 00 01, the amount in four bytes, the side (1 over, 0 under) and a last
    // byte that is 0 for a typed stake: 1000 is 00 00 03 E8 and 500000 is 00 07 A1 20. Both ends
    // of the range are accepted and the next number outside each is refused. 1500 lies inside the
    // range and is refused too, so the range is not the sole rule.
    const Case cases[] = {
        {"1000", D::CMD_DAT_CUOC_TAI, "00 01 00 00 03 E8 01 00"},
        {"500000", D::CMD_DAT_CUOC_XIU, "00 01 00 07 A1 20 00 00"},
        {"999", D::CMD_DAT_CUOC_TAI, nullptr},
        {"500001", D::CMD_DAT_CUOC_TAI, nullptr},
        {"1500", D::CMD_DAT_CUOC_XIU, nullptr},
        {"-1000", D::CMD_DAT_CUOC_TAI, nullptr},
        {"lots", D::CMD_DAT_CUOC_XIU, nullptr},
    };
    const auto game = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CanvasScreens::end_Dialog();
        // Betting takes two commands: the first opens the input for a side, the second, given
        // below, reads the typed text and sends it.
        game->commandPointer(c.index == D::CMD_DAT_CUOC_TAI ? D::CMD_CUOC_TAI : D::CMD_CUOC_XIU, 0);
        ASSERT_TRUE(game->input);
        ASSERT_EQ(CanvasScreens::subDialog, game->input);
        game->input->tfInput->text = c.typed;
        const size_t from = requests.sent().size();
        game->commandPointer(c.index, 0);
        // The input closes whether or not the stake was accepted; a refusal is told in a dialog
        // instead.
        EXPECT_EQ(CanvasScreens::subDialog, nullptr);
        if (c.body) {
            EXPECT_EQ(sentSince(from), std::vector<std::string>{hexOf(hex(c.body))});
        } else {
            EXPECT_TRUE(sentSince(from).empty());
            EXPECT_TRUE(dialogSays(T::vuiLongNhapSoChan));
        }
    }
}

TEST_F(DiceGameTest, APresetAllInIsSentAsChosen) {
    const auto game = open();
    struct Case {
        int index;
        const char* body;
    };
    // The same body as a typed stake but ending in 1. The first preset is 1000000, 00 0F 42 40,
    // and the one at offset 6, the last of the seven, is 20000000, 01 31 2D 00.
    for (const Case c :
         {Case{D::CMD_PRESET_TAI, "00 01 00 0F 42 40 01 01"}, Case{D::CMD_PRESET_XIU + 6, "00 01 01 31 2D 00 00 01"}}) {
        SCOPED_TRACE(c.index);
        const size_t from = requests.sent().size();
        game->commandPointer(c.index, 0);
        EXPECT_EQ(sentSince(from), std::vector<std::string>{hexOf(hex(c.body))});
        EXPECT_EQ(CanvasScreens::currentDialog, nullptr) << "no question first";
    }
    // The all-in menu lists the seven presets of a side.
    game->commandPointer(D::CMD_TT_XIU, 0);
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems);
    ASSERT_EQ(CanvasScreens::menuCur->menuItems->size(), D::PRESET_COUNT);
    // Item 5 is the sixth preset, and its command is the side's first preset command plus the same
    // 5, so the menu's order and the command numbers must stay in step.
    EXPECT_EQ(CanvasScreens::menuCur->menuItems->elementAt(5)->caption, T::tatTay + " " + T::xiu + " 10M");
    EXPECT_EQ(CanvasScreens::menuCur->menuItems->elementAt(5)->indexMenu, D::CMD_PRESET_XIU + 5);
}

TEST_F(DiceGameTest, TheHistoryOpensAMenuOfItsLines) {
    // Sent without a table open: the history needs no game to show its menu.
    deliver(C::EVENT, Wire().b(0).b(4).b(2).t("Turn 40: over").t("Turn 39: under").bytes);
    ASSERT_TRUE(CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems);
    ASSERT_EQ(CanvasScreens::menuCur->menuItems->size(), 2);
    EXPECT_EQ(CanvasScreens::menuCur->menuItems->elementAt(1)->caption, "Turn 39: under");
    // A count the body cannot hold opens nothing new.
    CanvasScreens::menuCur->isShowMenu = false;
    deliver(C::EVENT, Wire().b(0).b(4).b(9).t("only one").bytes);
    // Nine lines are announced and one is there. The menu was hidden just before, so it staying
    // hidden with its two old items shows that the message was dropped whole.
    EXPECT_FALSE(CanvasScreens::menuCur->isShowMenu);
    EXPECT_EQ(CanvasScreens::menuCur->menuItems->size(), 2);
}

// The table holds its bet, all-in and close buttons alone: where the lucky wheel keeps its buy
// and spin buttons a tap does nothing.
TEST_F(DiceGameTest, OnlyTheTablesOwnButtons) {
    CanvasDisplay::isTouch = true;
    const auto game = open(20, -1);
    ASSERT_EQ(game->vecCmd.size(), 3);
    EXPECT_EQ(game->vecCmd.elementAt(0), game->cmdDatCuoc);
    EXPECT_EQ(game->vecCmd.elementAt(1), game->cmdTatTay);
    EXPECT_EQ(game->vecCmd.elementAt(2), game->cmdClose);
    // The column and spacing of the buttons; the two heights tried are 48 and 86 below the first
    // one.
    const int bx = MotherCanvas::hw + 90, by = MotherCanvas::hh - 49, pitch = 43;
    for (const int y : {by + pitch + 5, by + 2 * pitch}) {
        // A menu left open by the tap before would look like an answer to this one.
        if (CanvasScreens::menuCur) CanvasScreens::menuCur->isShowMenu = false;
        tap(bx, y);
        EXPECT_FALSE(CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu) << "at y " << y;
        EXPECT_FALSE(CanvasScreens::subDialog);
        EXPECT_FALSE(CanvasScreens::currentDialog);
        EXPECT_EQ(CanvasScreens::currentScreen, game);
    }
}

TEST_F(DiceGameTest, TheTablePaintsAtTwoSizesAndTheButtonsTakeTapsWhileRolling) {
    loadFonts();
    for (const auto& size : {std::pair{320, 240}, std::pair{480, 320}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        // The frame has to be made anew at the new size and the layout measured before the table
        // opens, as the table places itself by the screen's middle: x is 30 at a width of 320 and
        // 110 at 480.
        frame = std::make_unique<testsupport::HeadlessFrame>(size.first, size.second);
        measure();
        CanvasScreens::end_Dialog();
        const auto game = open(5, -1);
        EXPECT_EQ(game->x, size.first / 2 - 130);
        EXPECT_EQ(game->y, size.second / 2 - 107);
        // Starts a roll; three ticks are far fewer than the 100 of the fast part, so the tap below
        // falls within it.
        deliver(C::EVENT, Wire().b(0).b(2).b(0).b(2).b(3).b(4).bytes);
        tick(3);
        paint();
        const auto lit = frame->litBox();
        ASSERT_FALSE(lit.empty());
        EXPECT_LE(lit.x0, game->x + 10);
        EXPECT_GE(lit.x1, game->x + game->w - 10);
        // The bet button opens its menu mid-roll.
        ASSERT_TRUE(CanvasScreens::menuCur);
        CanvasScreens::menuCur->isShowMenu = false;
        tap(game->cmdDatCuoc->xCmd, game->cmdDatCuoc->yCmd);
        // The tap leaves the roll's stage as it was.
        EXPECT_EQ(game->StepQuaySo, D::STEP_BEGIN);
        ASSERT_TRUE(CanvasScreens::menuCur->menuItems);
        EXPECT_TRUE(CanvasScreens::menuCur->isShowMenu);
        EXPECT_EQ(CanvasScreens::menuCur->menuItems->elementAt(0)->indexMenu, D::CMD_CUOC_TAI);
        CanvasScreens::menuCur->isShowMenu = false;
    }
}

// Groups of dark pixels (pips) inside the square of half-size r round (cx, cy).
int darkSpots(const testsupport::HeadlessFrame& f, int cx, int cy, int r) {
    // Red is allowed a little higher than green and blue. A dark outline inside the square would
    // count as a spot as well, so r has to keep to the face of the die.
    auto dark = [&](int x, int y) {
        const uint32_t p = f.at(x, y);
        return f.red(p) < 110 && f.green(p) < 90 && f.blue(p) < 90;
    };
    // One flag for each pixel of the square, row by row: with r = 6 that is 13 x 13 = 169 flags,
    // the top left corner at 0 and the centre at 6 * 13 + 6 = 84.
    std::vector<bool> seen(static_cast<size_t>((2 * r + 1) * (2 * r + 1)));
    auto index = [&](int x, int y) { return static_cast<size_t>((y - cy + r) * (2 * r + 1) + (x - cx + r)); };
    int spots = 0;
    for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
            // A scan reaches an unseen dark pixel once for each group, because the fill below
            // marks the whole group before the scan goes on.
            if (seen[index(x, y)] || !dark(x, y)) continue;
            ++spots;
            std::vector<std::pair<int, int>> todo{{x, y}};
            // Pixels are marked when they are put on the list, not when taken off, so none is
            // listed twice.
            seen[index(x, y)] = true;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                // Diagonal neighbours count as joined, so a round pip drawn with stepped edges
                // stays one group.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        // This test must come before index is used, or a neighbour outside the
                        // square would read past the flags.
                        if (nx < cx - r || nx > cx + r || ny < cy - r || ny > cy + r) continue;
                        if (seen[index(nx, ny)] || !dark(nx, ny)) continue;
                        seen[index(nx, ny)] = true;
                        todo.push_back({nx, ny});
                    }
                }
            }
        }
    }
    return spots;
}

TEST_F(DiceGameTest, TheDiceShowTheirPipsAndTheTwoSidesTellApart) {
    loadFonts();
    const auto game = open(20, -1);
    paint();
    const int hw = kW / 2;
    // The last throw 6, 5, 4 at rest, each die with as many pips.
    EXPECT_EQ(darkSpots(*frame, hw - 18, game->y + 95, 6), 6);
    EXPECT_EQ(darkSpots(*frame, hw + 20, game->y + 105, 6), 5);
    EXPECT_EQ(darkSpots(*frame, hw - 5, game->y + 120, 6), 4);
    // Over (left) warm, under (right) cool, each with its arrow in light.
    const int b = game->x + game->w / 4 - 15, d = game->x + game->w / 4 * 3 + 15;
    const uint32_t over = frame->at(b - 18, game->y + 60), under = frame->at(d - 18, game->y + 60);
    // A gap of 60 between the red and blue channels is asked for rather than exact colours, so
    // shades may change as long as one side stays warm and the other cool.
    EXPECT_GT(frame->red(over), frame->blue(over) + 60);
    EXPECT_GT(frame->blue(under), frame->red(under) + 60);
    EXPECT_GT(frame->green(frame->at(b, game->y + 60)), 200) << "the over arrow";
    EXPECT_GT(frame->green(frame->at(d, game->y + 60)), 200) << "the under arrow";
}

}  // namespace
