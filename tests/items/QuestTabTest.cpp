/*
 * Drives the quest page with simulated keys and taps and checks the selected quest, the opened
 * dialog and the drawn rows. Tests fill Player::vecQuest first and then call open(), which puts
 * the page in a window and gives it focus, so the initial selection reflects the quests already
 * there. Input is passed through static key and pointer fields that the page reads in updatekey()
 * and updatePointer(). Painting goes to a RecordingGraphics, whose recorded texts and colours
 * stand for what the player sees.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mFont.h"
#include "items/MainQuest.h"
#include "items/TabQuest.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

// The quest page of the character screen: rows from the character's list, selection by keys
// and taps, the dialog of the chosen quest.
namespace {

// Key slots of up and down.
constexpr int kUp = 2;
constexpr int kDown = 8;

// Sets both the held and the pressed state of the slot. The tests call it again before each
// updatekey(), so that a step does not depend on what the last one left behind.
void hold(int slot) { MotherCanvas::keyMyHold[slot] = MotherCanvas::keyMyPressed[slot] = true; }

// Appends straight to the character's list without a message, so the order of calls is the order
// of rows: the first quest added is row 0.
std::shared_ptr<MainQuest> addQuest(int id, int8_t status, int8_t kind, const std::string& name) {
    auto q = std::make_shared<MainQuest>(static_cast<int16_t>(id));
    q->statusQuest = status;
    q->typeMainSub = kind;
    q->name = name;
    q->strNPC_Map = "Gullrock quay";
    Player::vecQuest->addElement(q);
    return q;
}

class QuestTabTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        // Painting and the dialog need fonts, so they are loaded before a page is opened.
        loadFonts();
        Player::vecQuest->removeAllElements();
    }
    void TearDown() override {
        Player::vecQuest->removeAllElements();
        CanvasScreens::currentDialog.reset();
        TabFixture::TearDown();
    }
    // The window is kept in the fixture's tab member so that it outlives this call; the page is
    // returned already focused.
    std::shared_ptr<TabQuest> open() {
        auto page = std::make_shared<TabQuest>(T::tabQuest);
        tab = windowOf(page);
        page->beginFocus();
        return page;
    }
    // A tap on row r of the page, handled by the page.
    static void tapRow(TabQuest& page, int r) {
        GameCanvas::px = page.xCurBegin + 20;
        GameCanvas::py = page.yCurBegin + r * page.wItemCur + page.wItemCur / 2;
        GameCanvas::isPointerSelect = true;
        page.updatePointer();
    }
    // Null both when no dialog is open and when the open one is of another type.
    std::shared_ptr<MsgDialog> dialog() const {
        return std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    }
    std::shared_ptr<TabScreen> tab;
};

TEST(QuestTabArrow, TheArrowStepsBackAPixelEveryTwoTicksAndReturnsEverySix) {
    std::vector<int> shifts;
    // The shift repeats after six ticks and follows -(tick % 6) / 2: tick 5 gives -2 and tick 6 is
    // back at 0. Two full rounds are checked.
    for (int tick = 0; tick < 12; ++tick) shifts.push_back(TabQuest::arrowShift(tick));
    EXPECT_EQ(shifts, (std::vector<int>{0, 0, -1, -1, -2, -2, 0, 0, -1, -1, -2, -2}));
}

TEST_F(QuestTabTest, WithoutQuestsNothingIsSelectedAndNoShowCommandIsOffered) {
    GameMidlet::isPC = true;
    auto page = open();
    EXPECT_FALSE(page->center);
    EXPECT_FALSE(page->questCur);
    hold(kDown);
    // Moving down in an empty list must leave the selection null and not index a row that does not
    // exist.
    page->updatekey();
    EXPECT_FALSE(page->questCur);
    tapRow(*page, 0);
    EXPECT_FALSE(dialog());
}

TEST_F(QuestTabTest, KeysStartOnTheFirstQuestAndStopAtTheEnds) {
    // Set before open(), as the selection is made when the page gets focus. Here the first quest
    // is selected at once, while the tap test, which leaves this flag alone, starts with IdSelect
    // at -1.
    GameMidlet::isPC = true;
    addQuest(1, MainQuest::STATUSQUEST_ADD, QuestView::MAIN, "Lantern oil");
    addQuest(2, MainQuest::STATUSQUEST_CURRENT, QuestView::SUB, "Crab cull");
    auto page = open();
    ASSERT_TRUE(page->questCur);
    EXPECT_EQ(page->questCur->ID, 1);
    EXPECT_EQ(page->center, TabQuest::cmdShow);
    struct Step {
        int key;
        int id;
    };
    // Up on the first row stays on 1, down goes to 2, a second down stays on 2 and up returns to
    // 1, so the selection stops at both ends and does not wrap.
    for (const auto& s : {Step{kUp, 1}, Step{kDown, 2}, Step{kDown, 2}, Step{kUp, 1}}) {
        hold(s.key);
        page->updatekey();
        ASSERT_TRUE(page->questCur);
        EXPECT_EQ(page->questCur->ID, s.id);
    }
}

TEST_F(QuestTabTest, AFirstTapSelectsARowAndASecondOpensItsDialogWithItsCancel) {
    addQuest(1, MainQuest::STATUSQUEST_ADD, QuestView::MAIN, "Lantern oil");
    addQuest(2, MainQuest::STATUSQUEST_CURRENT, QuestView::SUB, "Crab cull");
    auto page = open();
    EXPECT_EQ(page->IdSelect, -1);
    tapRow(*page, 1);
    EXPECT_EQ(page->IdSelect, 1);
    EXPECT_FALSE(dialog());
    // The same row again: the first tap moved the selection, and this one opens the quest because
    // it is already selected.
    tapRow(*page, 1);
    auto d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->quest.get(), Player::vecQuest->elementAt(1).get());
    bool cancel = false;
    for (const auto& c : d->cmdList) cancel = cancel || c->caption == T::cancelQuest;
    EXPECT_TRUE(cancel) << "a side quest under way can be given up from the page";
    // A tap below the last row picks nothing.
    CanvasScreens::currentDialog.reset();
    // Rows 0 and 1 exist, so row 3 lies below the list. The earlier dialog was closed first, so
    // one found here would be new.
    tapRow(*page, 3);
    EXPECT_EQ(page->IdSelect, 1);
    EXPECT_FALSE(dialog());
}

TEST_F(QuestTabTest, RowsShowTheNewMarkForOfferedQuestsInBlueAndNamesOtherwise) {
    addQuest(1, MainQuest::STATUSQUEST_ADD, QuestView::MAIN, "Lantern oil");
    addQuest(2, MainQuest::STATUSQUEST_ADD, QuestView::SUB, "Net mending");
    addQuest(3, MainQuest::STATUSQUEST_CURRENT, QuestView::SUB, "Crab cull");
    auto page = open();
    testsupport::RecordingGraphics g;
    page->paint(g);
    // Gives the colour of the first recorded text that matches exactly, or -1 if it was not drawn.
    // That is why the tests below rule out -1 before comparing two colours.
    const auto colour = [&](const std::string& text) {
        for (const auto& t : g.texts) {
            if (t.text == text) return t.rgb;
        }
        return -1;
    };
    const int blue = colour(T::newquest + T::main);
    EXPECT_NE(blue, -1) << "a new main quest: the new mark and the main caption";
    EXPECT_EQ(colour(T::newquest), blue) << "a new side quest: the new mark alone";
    const int white = colour("Crab cull" + T::sub);
    EXPECT_NE(white, -1);
    EXPECT_NE(white, blue);
    // An offered quest shows the mark in place of its name, so the plain name must not be among
    // the texts.
    EXPECT_EQ(colour("Lantern oil"), -1);
}

// Every kind the text table does not name is shown as a side quest.
TEST_F(QuestTabTest, AQuestOfAnUnnamedKindReadsAsASideQuest) {
    // The repeat kind has a caption of its own, while kind 7 has none and takes the side quest's.
    addQuest(1, MainQuest::STATUSQUEST_CURRENT, QuestView::REPEAT, "Tide log");
    addQuest(2, MainQuest::STATUSQUEST_CURRENT, 7, "Kelp count");
    auto page = open();
    testsupport::RecordingGraphics g;
    page->paint(g);
    const auto texts = g.textList();
    for (const std::string& want : {"Tide log" + T::replay, "Kelp count" + T::sub}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
    }
}

}  // namespace
