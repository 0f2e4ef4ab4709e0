/*
 * Feeds server messages to the daily achievements dialog and checks its layout, painting, choice
 * of row and claim requests. A message that begins with 0 opens the dialog with a title and a list
 * of rows; one that begins with 1 changes the state of a single row. The rows are kept in the
 * static MsgArchiDaily::vecArchi and the dialog in CanvasScreens::subDialog, so the tests read the
 * outcome from both. Requests caused by taps, keys or commands are captured and compared byte for
 * byte.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mFont.h"
#include "events/EventPictures.h"
#include "events/InfoArchi.h"
#include "events/MsgArchiDaily.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "support/DialogTestSupport.h"
#include "support/MessageModules.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"

namespace {

using requests::deliver;
using requests::RequestCapture;
using requests::Wire;

struct Row {
    std::string name;
    int state;
};

// Builds an opening message: 0, the title, the row count, then for each row its name, a fixed
// description, three numbers and the state. The third number, 3, comes back as the row's idIcon.
Wire opening(const std::vector<Row>& rows) {
    Wire w = Wire().b(0).t("Tide tasks").b(static_cast<int>(rows.size()));
    for (const auto& r : rows) w.t(r.name).t("Haul nets at dawn").i(2).i(5).s(3).b(r.state);
    return w;
}

// The server's state change: 1, the row index, the new state. A claim sent by the client has the
// same start but no state.
Wire stateOf(int index, int state) { return Wire().b(1).b(index).b(state); }

// The halves are stored values, not computed on reading, so they must be set together with the
// sizes.
void useScreen(int w, int h) {
    MotherCanvas::w = w;
    MotherCanvas::h = h;
    MotherCanvas::hw = w / 2;
    MotherCanvas::hh = h / 2;
}

class AchievementsTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        EventPictures::gI().need();
        mFont::loadmFont();
    }
    // Gives null when no dialog is open and also when the open one is of another type, so callers
    // check it first.
    static std::shared_ptr<MsgArchiDaily> open() {
        return std::dynamic_pointer_cast<MsgArchiDaily>(CanvasScreens::subDialog);
    }
    // Looks through the commands the dialog offers at this moment; empty entries in the list are
    // skipped.
    static bool offers(const MsgArchiDaily& d, int index) {
        for (const auto& c : d.cmdList) {
            if (c && c->indexMenu == index) return true;
        }
        return false;
    }
};

constexpr int kOff = InfoArchi::REWARD_OFF;
constexpr int kDoing = InfoArchi::REWARD_DOING;
constexpr int kReady = InfoArchi::REWARD_READY;
constexpr int kGot = InfoArchi::REWARD_GOT;

TEST_F(AchievementsTest, TheDialogFitsTheScreen) {
    struct Case {
        int w, h, wDia, hDia, yDia;
    };
    // The width follows the screen up to 260. The height is the screen's less 26, at most 180: 190
    // gives 164, while 240 gives 180. The top is half the space left over plus 13, so (190 - 164)
    // / 2 + 13 = 26 and (240 - 180) / 2 + 13 = 43.
    for (const Case c : {Case{240, 190, 240, 164, 26}, Case{240, 240, 240, 180, 43}, Case{320, 240, 260, 180, 43}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        useScreen(c.w, c.h);
        deliver(Cmd_Message::ARCHI_DAILY, opening({{"Nets", kDoing}, {"Oars", kReady}, {"Sails", kGot}}).bytes);
        const auto d = open();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->wDia, c.wDia);
        EXPECT_EQ(d->hDia, c.hDia);
        EXPECT_EQ(d->yDia, c.yDia);
        EXPECT_EQ(d->xDia, c.w / 2 - c.wDia / 2);
        // Three rows of 46 make 138, and the visible part is the dialog height less 60. A height
        // of 180 leaves 138 - 120 = 18 to scroll, and 164 leaves 34.
        EXPECT_EQ(d->list.cmxLim, 3 * 46 - c.hDia + 60);
        ASSERT_EQ(MsgArchiDaily::vecArchi.size(), 3);
        EXPECT_EQ(MsgArchiDaily::vecArchi.elementAt(1)->typeReward, kReady);
        EXPECT_EQ(MsgArchiDaily::vecArchi.elementAt(2)->idIcon, 3);
    }
}

// Painted at two sizes: the chosen row in its light fill inside its outline, the others dark,
// the claimable row's badge word in green.
TEST_F(AchievementsTest, RowsPaintInsideTheirBoxAtTwoSizes) {
    for (int h : {190, 240}) {
        SCOPED_TRACE(h);
        useScreen(240, h);
        testsupport::HeadlessFrame big(240, h);
        // Each pass paints into a new frame, so the pictures of the previous pass are forgotten
        // and requested again.
        PictureSet::forgetAll();
        EventPictures::gI().need();
        deliver(Cmd_Message::ARCHI_DAILY, opening({{"Nets", kReady}, {"Oars", kDoing}, {"Sails", kOff}}).bytes);
        const auto d = open();
        ASSERT_TRUE(d);
        ASSERT_EQ(d->idSelect, 0);
        big.clear();
        canvas.paint(*canvas.g);
        big.grab();
        const auto boxIn = [&big](int rgb) { return big.box([rgb](uint32_t p) { return dialogtest::near(p, rgb); }); };
        const dialogtest::Box chosen = boxIn(0xE0CF98);
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(chosen.x0, d->xDia + 30);
        EXPECT_GE(chosen.y0, d->rowY(0) + 5);
        EXPECT_LE(chosen.y1, d->rowY(0) + 40);
        // The lowest line these rows may touch is yDia + 36 + hDia - 60 - 1: 165 on the screen 190
        // high and 198 on the one 240 high.
        const dialogtest::Box others = boxIn(0xA28D68);
        ASSERT_FALSE(others.empty());
        EXPECT_GE(others.y0, d->rowY(1) + 5);
        // Nothing of the rows leaks below their clip.
        EXPECT_LE(others.y1, d->yDia + 36 + d->hDia - 60 - 1);
        // Removes this pass's dialog so that the next pass cannot mistake it for its own.
        CanvasScreens::subDialog.reset();
    }
}

// On a touch screen without keys nothing is chosen at first; a tap on a claimable row claims
// it (type 1, then the index) and chooses it; a tap on another row only chooses it.
TEST_F(AchievementsTest, ATapClaimsAClaimableRow) {
    CanvasDisplay::isTouch = true;
    GameMidlet::isPC = false;
    useScreen(240, 240);
    deliver(Cmd_Message::ARCHI_DAILY, opening({{"Nets", kDoing}, {"Oars", kReady}}).bytes);
    const auto d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->idSelect, -1);
    // Starts after the opening, so that it holds only what the taps send.
    RequestCapture cap;
    tap(d->xDia + 60, d->rowY(0) + 20);
    EXPECT_EQ(d->idSelect, 0);
    EXPECT_TRUE(cap.sent().empty());
    tap(d->xDia + 60, d->rowY(1) + 20);
    EXPECT_EQ(d->idSelect, 1);
    const auto sent = cap.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::ARCHI_DAILY);
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().b(1).b(1)));
}

// With keys the claim command follows the choice; once the server marks the chosen row claimed
// the command leaves at once, and the old command sends nothing.
TEST_F(AchievementsTest, TheClaimCommandFollowsTheChoiceAndTheServer) {
    deliver(Cmd_Message::ARCHI_DAILY, opening({{"Nets", kDoing}, {"Oars", kReady}, {"Sails", kOff}}).bytes);
    const auto d = open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->idSelect, 0);
    EXPECT_FALSE(offers(*d, MsgDialog::CMD_REWARD));
    EXPECT_TRUE(offers(*d, MsgDialog::CMD_CLOSE));
    struct Step {
        int key, chosen;
        bool claim;
    };
    // The third step presses down on the last row and stays at 2, so the choice does not wrap.
    // Only row 1 is claimable, and the claim command comes and goes with it in both directions.
    for (const Step s : {Step{dialogtest::kDown, 1, true}, Step{dialogtest::kDown, 2, false},
                         Step{dialogtest::kDown, 2, false}, Step{dialogtest::kUp, 1, true}}) {
        press(s.key);
        EXPECT_EQ(d->idSelect, s.chosen);
        EXPECT_EQ(offers(*d, MsgDialog::CMD_REWARD), s.claim);
    }
    // Held separately so that it can still be performed after the dialog has stopped offering it.
    const auto claim = d->cmdReward;
    RequestCapture cap;
    claim->perform();
    ASSERT_EQ(cap.sent().size(), 1u);
    EXPECT_EQ(requests::hexOf(cap.sent()[0].body), requests::hexOf(Wire().b(1).b(1)));
    deliver(Cmd_Message::ARCHI_DAILY, stateOf(1, kGot).bytes);
    EXPECT_EQ(MsgArchiDaily::vecArchi.elementAt(1)->typeReward, kGot);
    EXPECT_FALSE(offers(*d, MsgDialog::CMD_REWARD));
    EXPECT_FALSE(d->center);
    claim->perform();
    // The count is still 1: performing the old command on a row already claimed adds no second
    // request.
    EXPECT_EQ(cap.sent().size(), 1u);
}

TEST_F(AchievementsTest, StateChangesOutsideTheRowsChangeNothing) {
    // A state change before any opening finds no rows and must not create one.
    deliver(Cmd_Message::ARCHI_DAILY, stateOf(0, kGot).bytes);
    EXPECT_EQ(MsgArchiDaily::vecArchi.size(), 0);
    deliver(Cmd_Message::ARCHI_DAILY, opening({{"Nets", kDoing}, {"Oars", kReady}}).bytes);
    // With two rows, 2 is the first index past the end, -1 lies below the start and 120 is far
    // beyond.
    for (int index : {2, -1, 120}) {
        deliver(Cmd_Message::ARCHI_DAILY, stateOf(index, kGot).bytes);
        EXPECT_EQ(MsgArchiDaily::vecArchi.elementAt(0)->typeReward, kDoing);
        EXPECT_EQ(MsgArchiDaily::vecArchi.elementAt(1)->typeReward, kReady);
    }
    deliver(Cmd_Message::ARCHI_DAILY, stateOf(0, kReady).bytes);
    EXPECT_EQ(MsgArchiDaily::vecArchi.elementAt(0)->typeReward, kReady);
    // A new opening replaces the rows; a cut one opens nothing and keeps them.
    const auto first = open();
    Wire cut = opening({{"Ropes", kDoing}});
    // The message still announces one row but now ends inside it. Comparing pointers below shows
    // that the earlier dialog stays in place.
    cut.bytes.resize(cut.bytes.size() - 3);
    deliver(Cmd_Message::ARCHI_DAILY, cut.bytes);
    EXPECT_EQ(open(), first);
    // Announces 100 rows and carries none, so the count alone must not open a dialog.
    deliver(Cmd_Message::ARCHI_DAILY, Wire().b(0).t("Tide tasks").b(100).bytes);
    EXPECT_EQ(open(), first);
    deliver(Cmd_Message::ARCHI_DAILY, opening({{"Ropes", kDoing}}).bytes);
    ASSERT_EQ(MsgArchiDaily::vecArchi.size(), 1);
    EXPECT_EQ(MsgArchiDaily::vecArchi.elementAt(0)->name, "Ropes");
}

// A description wider than min(screen, 260) - 130 scrolls with a period of its width less that
// line plus 160; a shorter one stands still.
TEST_F(AchievementsTest, OnlyALongDescriptionScrolls) {
    mFont::loadmFont();
    ASSERT_TRUE(mFont::tahoma_7_black);
    useScreen(240, 240);
    const std::string longText = "Row the long way round three reefs before the second bell rings twice";
    const std::string shortText = "Row";
    // The width is measured with the loaded font, so the expected value below follows the font
    // instead of being fixed.
    const int longW = mFont::tahoma_7_black->getWidth(longText);
    ASSERT_GT(longW, 240 - 130);
    // On a screen 240 wide this is the text width less 80: a text 300 wide would give 220.
    EXPECT_EQ(InfoArchi("a", longText, 0, 1, 1, kDoing).maxLechInfo, longW - 240 + 160);
    EXPECT_LE(InfoArchi("a", shortText, 0, 1, 1, kDoing).maxLechInfo, 0);
}

}  // namespace
