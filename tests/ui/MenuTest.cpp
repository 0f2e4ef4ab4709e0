/*
 * Opens menus as lists, talk boxes, quest boxes and embedded lists, and checks their layout,
 * scrolling, painted pixels and the command that a choice sets off. Input goes through the canvas
 * and takes effect in its ticks, so the number of ticks between press, drag, release and check is
 * part of what the input tests state. A choice ends either as a line in the screen's log, which
 * performed() filters, or as a request recorded in sent. Tests that need another input device set
 * its flag before the opening, because layout and first selection are made there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/mFont.h"
#include "ui/AvMain.h"
#include "ui/text/T.h"

namespace {

using menutest::Box;
using menutest::CommandList;
using menutest::Lines;
using menutest::MenuFixture;

// These two carry an alpha byte because they fill image sheets; the next three are 0xRRGGBB, for
// comparing with frame pixels.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr int kPaper = 0xF8E8C0;
constexpr int kTalkBox = 0x866C4E;  // colorRect row 4
constexpr int kButtonFace = 0x87715B;

class MenuTest : public MenuFixture {
protected:
    std::shared_ptr<Menu> menu() const { return CanvasScreens::menu; }
    // The twelve-entry centred list of a 320 × 240 touch screen: rows 32 high from (100, 60).
    std::shared_ptr<CommandList> openTwelve(int pos = 2) {
        // The caller gets the same vector the menu holds, so tests can see what an opening adds to
        // it.
        auto items = entries(12);
        menu()->startAt(items, pos, "Title");
        return items;
    }
    // Matches both commandPointer and commandMenu lines and drops others such as screen.updatekey.
    Lines performed() const {
        Lines out;
        for (const auto& l : log.lines) {
            if (l.find(".command") != std::string::npos) out.push_back(l);
        }
        return out;
    }
};

TEST_F(MenuTest, TwelveEntriesOnA320x240TouchScreen) {
    auto items = openTwelve();
    auto m = menu();
    EXPECT_EQ(m->menuW, 32);
    EXPECT_EQ(m->sizeMenu, 4);
    // Four rows of 32 plus 8 make 136; the other eight rows give the scroll limit, 8 × 32 = 256.
    EXPECT_EQ(m->menuH, 136);
    EXPECT_EQ(m->cmxLim, 256);
    EXPECT_EQ(m->wUni, 120);
    EXPECT_EQ(m->menuX, 100);
    EXPECT_EQ(m->menuY, 60);
    EXPECT_EQ(m->menuTemY, 60);
    EXPECT_EQ(m->hPlus, 25);
    EXPECT_EQ(m->menuSelectedItem, -1) << "no selection on a pure pointer device";
    EXPECT_TRUE(m->isShowMenu);
    EXPECT_TRUE(m->isLoadData);
    EXPECT_EQ(CanvasScreens::menuCur, m);
    EXPECT_EQ(m->menuItems, items) << "the opener's vector itself";
    // The close command is a picture at the title's right end, not a row.
    EXPECT_EQ(items->size(), 12);
    ASSERT_TRUE(m->cmdClose);
    EXPECT_EQ(m->right, m->cmdClose);
    EXPECT_EQ(m->backCMD, m->cmdClose);
    EXPECT_EQ(m->cmdClose->xCmd, 209);
    EXPECT_EQ(m->cmdClose->yCmd, 51);
    EXPECT_EQ(m->cmdClose->caption, "");
    EXPECT_EQ(m->cmdClose->indexMenu, 1);
}

TEST_F(MenuTest, PlacementCodes) {
    struct Case {
        int pos;
        int x, y;
    };
    // 120 wide and 136 high; other codes keep the old place.
    const std::vector<Case> cases = {{0, 2, 102}, {1, 198, 102}, {2, 100, 60}, {3, 2, 2}, {4, 100, 60}, {9, 7, 9}};
    // Codes 0, 1 and 3 stay 2 pixels off the screen's edges: 320 - 120 - 2 = 198 and 240 - 136 - 2
    // = 102. For code 9 the 7 and 9 set beforehand must survive.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        auto m = std::make_shared<Menu>();
        m->menuX = 7;
        m->menuY = 9;
        m->startAt(entries(12), c.pos, "Title");
        EXPECT_EQ(m->menuX, c.x);
        EXPECT_EQ(m->menuY, c.y);
        EXPECT_EQ(m->menuTemY, c.y);
    }
}

TEST_F(MenuTest, WithoutPointerInputTheCloseEntryIsTheLastRowAndTheKeysWrap) {
    CanvasDisplay::isTouch = false;
    auto items = openTwelve(0);
    auto m = menu();
    // Rows are 25 high here and six are shown, 6 × 25 + 8 = 158. With the close entry there are 13
    // rows, so the limit is (13 - 6) × 25 = 175.
    EXPECT_EQ(m->menuW, 25);
    EXPECT_EQ(m->sizeMenu, 6);
    ASSERT_EQ(items->size(), 13);
    EXPECT_EQ(items->elementAt(12), m->cmdClose);
    EXPECT_EQ(m->menuH, 158);
    EXPECT_EQ(m->cmxLim, 175);
    EXPECT_EQ(m->menuY, 55);
    EXPECT_FALSE(m->right);
    EXPECT_EQ(m->menuSelectedItem, 0);

    key(-1);  // up from the first row: the close row, scrolled there at once
    EXPECT_EQ(m->menuSelectedItem, 12);
    EXPECT_EQ(m->cmx, 175);
    key(-2);  // down from the last row: the first, scrolled there at once
    EXPECT_EQ(m->menuSelectedItem, 0);
    EXPECT_EQ(m->cmx, 0);
    for (int i = 0; i < 5; ++i) key(-2);
    EXPECT_EQ(m->menuSelectedItem, 5);
    // Row 5 ends at 25 × 6 = 150; taking off 79, half the height of 158, brings that edge to the
    // middle.
    EXPECT_EQ(m->cmtoX, 25 * 6 - 79);
    EXPECT_LT(m->cmx, m->cmtoX) << "a middle row is eased to";
    tick(40);
    EXPECT_EQ(m->cmx, 71);

    // Fire performs within the single tick that key() runs, without the extra update a tapped row
    // waits for.
    key(-5);
    EXPECT_EQ(performed(), Lines{"screen.commandPointer 5 -1"});
    EXPECT_FALSE(m->isShowMenu);

    // Fire on the close row closes without performing anything else.
    log.clear();
    openTwelve(0);
    key(-1);
    key(-5);
    EXPECT_FALSE(menu()->isShowMenu);
    EXPECT_TRUE(performed().empty());
}

TEST_F(MenuTest, EasingClosesAQuarterOfTheGapEachUpdate) {
    CanvasDisplay::isTouch = false;
    openTwelve(0);
    auto m = menu();
    for (int i = 0; i < 6; ++i) key(-2);
    ASSERT_EQ(m->cmtoX, 96);
    // Row 6 has the target 25 × 7 - 79 = 96. The key ticks have already eased the list part of the
    // way, so it is put back to 0 first.
    m->cmx = 0;
    m->cmdx = 0;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        tick();
        seen.push_back(m->cmx);
    }
    // The gaps are 96, 72, 54 and 41; a quarter of each in whole pixels is 24, 18, 13 and 10.
    EXPECT_EQ(seen, (std::vector<int>{24, 42, 55, 65}));
}

TEST_F(MenuTest, ATapPerformsTheTappedRowOneUpdateLaterAndHighlightsItMeanwhile) {
    openTwelve();
    auto m = menu();
    // 134 lies 74 below the list's top at 60, and 74 / 32 gives row 2.
    press(150, 134);
    tick();
    release(150, 134);
    tick();
    EXPECT_EQ(m->menuSelectedItem, 2);
    // The release only selects the row; the command waits one update, so a frame painted now shows
    // the highlight.
    EXPECT_EQ(m->waitToPerform, 1);
    EXPECT_TRUE(performed().empty());
    paintFrame();
    EXPECT_EQ(boxOf(AvMain::LOR_FOCUS), (Box{110, 131, 209, 154}));

    tick();
    EXPECT_EQ(performed(), Lines{"screen.commandPointer 2 -1"});
    EXPECT_FALSE(m->isShowMenu);
    EXPECT_TRUE(GameCanvas::isPointerEnd);
    tick();
    // The open menu kept key updates from the screen, so the one logged comes from the tick after
    // the closing.
    EXPECT_EQ(log.count("screen.updatekey"), 1) << "the screen has the input again";
}

TEST_F(MenuTest, AStillPressSelectsItsRowAndItsReleasePerforms) {
    openTwelve();
    auto m = menu();
    press(150, 134);
    // Three updates of holding still are not enough; the fourth selects the row.
    tick(3);
    EXPECT_EQ(m->menuSelectedItem, -1);
    tick();
    EXPECT_EQ(m->menuSelectedItem, 2);
    EXPECT_EQ(m->timeShowSelect, 5);
    release(150, 134);
    tick();
    EXPECT_TRUE(performed().empty());
    tick();
    EXPECT_EQ(performed(), Lines{"screen.commandPointer 2 -1"});
}

TEST_F(MenuTest, ADragThatStoppedBeforeItsReleaseDoesNotPerform) {
    openTwelve();
    auto m = menu();
    // Two drags of 20 pixels upwards scroll the list by 40. During the four idle ticks the finger
    // rests, so the release neither flings the list nor counts as a tap.
    press(150, 180);
    tick();
    drag(150, 160);
    tick();
    drag(150, 140);
    tick(4);
    release(150, 140);
    tick(10);
    EXPECT_TRUE(performed().empty());
    EXPECT_TRUE(m->isShowMenu);
    EXPECT_EQ(m->menuSelectedItem, -1);
    EXPECT_EQ(m->cmRun, 0);
    EXPECT_EQ(m->cmx, 40);
    EXPECT_EQ(m->cmtoX, 40);

    // The scrolled rows: the first separator has left the entry area.
    paintFrame();
    // Unscrolled, the separators start at 93 and come 32 apart. Moved up by 40, the first would be
    // at 53 and the second goes from 125 to 85.
    EXPECT_EQ(boxOf(AvMain::colorMenu[4]), (Box{108, 85, 211, 184}));
}

TEST_F(MenuTest, AReleaseWhileStillMovingFlingsTheList) {
    openTwelve();
    auto m = menu();
    press(150, 190);
    tick();
    // A drag before each tick keeps the finger moving right up to the release; the three add up to
    // a cmx of 60.
    for (int y : {170, 150, 130}) {
        drag(150, y);
        tick();
    }
    release(150, 130);
    tick();
    EXPECT_EQ(m->cmx, 60);
    EXPECT_EQ(m->cmRun, 1000);
    tick();
    // The first coasting update adds 10. The run dies out after 81 pixels, at 141, well short of
    // the limit of 256.
    EXPECT_EQ(m->cmx, 70);
    tick(30);
    EXPECT_EQ(m->cmx, 60 + 81);
    EXPECT_EQ(m->cmRun, 0);
    EXPECT_TRUE(performed().empty());
}

TEST_F(MenuTest, DraggingPastTheTopSpringsBack) {
    openTwelve();
    auto m = menu();
    press(150, 100);
    tick();
    drag(150, 120);
    tick();
    drag(150, 140);
    tick();
    // The list still stands at 0 when the first 20 pixels arrive, so they count in full; the next
    // 20 start beyond the end and count as 10.
    EXPECT_EQ(m->cmx, -30) << "half the finger's speed beyond the end";
    release(150, 140);
    tick();
    // Released beyond the end, the list does not fling although the finger was moving; it eases
    // back to 0.
    EXPECT_EQ(m->cmRun, 0);
    EXPECT_EQ(m->cmtoX, 0);
    tick(30);
    EXPECT_EQ(m->cmx, 0);
}

TEST_F(MenuTest, ATapOutsideCloses) {
    openTwelve();
    tap(150, 45);  // the title band is inside
    EXPECT_TRUE(menu()->isShowMenu);
    tap(5, 5);
    EXPECT_FALSE(menu()->isShowMenu);
    EXPECT_TRUE(performed().empty());
}

TEST_F(MenuTest, TheClosePictureIsPaintedWhereItAnswersThePointer) {
    // The first frame is red and the second green, so the colour at the picture's centre tells
    // which one was painted.
    MainTab::fraCloseTab = sheet(18, 18, {kRed, kGreen});
    openTwelve();
    auto m = menu();
    EXPECT_EQ(m->cmdClose->wimgCmd, 28);
    paintFrame();
    EXPECT_TRUE(menutest::near(frame->at(209, 51), 0xFF0000));
    press(209, 51);
    tick();
    paintFrame();
    EXPECT_TRUE(menutest::near(frame->at(209, 51), 0x00FF00)) << "pressed";
    release(209, 51);
    tick();
    EXPECT_FALSE(m->isShowMenu);
    EXPECT_TRUE(performed().empty());
}

TEST_F(MenuTest, BackKeysClose) {
    for (int code : {-7, -22}) {
        SCOPED_TRACE(code);
        openTwelve();
        key(code);
        EXPECT_FALSE(menu()->isShowMenu);
    }
    EXPECT_TRUE(performed().empty());
}

TEST_F(MenuTest, FireWithoutASelectionDoesNothing) {
    openTwelve();
    key(-5);
    EXPECT_TRUE(menu()->isShowMenu);
    EXPECT_TRUE(performed().empty());
}

TEST_F(MenuTest, AnEntryThatKeepsTheMenuOpenAndOneWithoutListener) {
    auto items = entries(3);
    items->elementAt(1)->isDonotCloseMenu = true;
    // A command without a listener goes to the current screen's commandMenu, with its own index 5
    // and not its row number 2.
    items->setElementAt(std::make_shared<iCommand>("Plain", 5), 2);
    menu()->startAt(items, 2, "Title");
    const int y0 = menu()->menuY;
    tap(150, y0 + 32 + 10);
    tick();
    EXPECT_EQ(performed(), Lines{"screen.commandPointer 1 -1"});
    EXPECT_TRUE(menu()->isShowMenu);
    tap(150, y0 + 64 + 10);
    tick();
    EXPECT_EQ(performed(), (Lines{"screen.commandPointer 1 -1", "screen.commandMenu 5 -1"}));
    EXPECT_FALSE(menu()->isShowMenu);
}

TEST_F(MenuTest, ServerDefinedListSendsTheChoiceAndCloses) {
    auto items = entries(3);
    menu()->setinfoDynamic(items, 4, 7, 300, "Shop");
    auto m = menu();
    // The menu makes itself the listener of the entries in place of the screen, so a choice
    // becomes a request and not a log line.
    for (const auto& cmd : *items) {
        EXPECT_EQ(cmd->Pointer, m.get());
        EXPECT_EQ(cmd->indexMenu, 2);
    }
    EXPECT_EQ(m->menuH, 104);
    EXPECT_EQ(m->menuY, 76);
    EXPECT_EQ(m->cmdClose->xCmd, 212);
    tap(150, 76 + 32 + 10);
    tick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -20);
    // 300 goes out as two bytes, high byte first (0x012C), followed by the 7 given at the opening
    // and the chosen row 1.
    EXPECT_EQ(sent[0].body, (std::vector<uint8_t>{0x01, 0x2C, 7, 1}));
    EXPECT_FALSE(m->isShowMenu);
    EXPECT_TRUE(performed().empty());
}

TEST_F(MenuTest, ServerDefinedListEmptyShowsOnlyItsCloseAndAbsentShowsNothing) {
    menu()->setinfoDynamic(std::make_shared<CommandList>(), 2, 1, 2, "Empty");
    EXPECT_TRUE(menu()->isShowMenu);
    EXPECT_EQ(menu()->menuItems->size(), 0);
    EXPECT_EQ(menu()->right, menu()->cmdClose);

    CanvasDisplay::isTouch = false;
    menu()->setinfoDynamic(std::make_shared<CommandList>(), 2, 1, 2, "Empty");
    ASSERT_EQ(menu()->menuItems->size(), 1);
    EXPECT_EQ(menu()->menuItems->elementAt(0), menu()->cmdClose);

    // The shared menu is still shown from the call before, so only a new one can prove that null
    // opens nothing.
    auto fresh = std::make_shared<Menu>();
    auto before = CanvasScreens::menuCur;
    fresh->setinfoDynamic(nullptr, 2, 1, 2, "None");
    EXPECT_FALSE(fresh->isShowMenu);
    EXPECT_EQ(CanvasScreens::menuCur, before);
}

TEST_F(MenuTest, AnOpeningWithNoEntriesLeavesNothingShown) {
    openTwelve();
    // Unlike setinfoDynamic, startAt with an empty list also takes down the menu that was open,
    // and the screen gets its key updates again.
    menu()->startAt(std::make_shared<CommandList>(), 2, "Nothing");
    EXPECT_FALSE(menu()->isShowMenu);
    tick();
    EXPECT_EQ(log.count("screen.updatekey"), 1);
    menu()->startAt(nullptr, 2, "Nothing");
    EXPECT_FALSE(menu()->isShowMenu);
}

TEST_F(MenuTest, ReopeningWithTheHeldVectorKeepsItsEntries) {
    CanvasDisplay::isTouch = false;
    auto items = entries(3);
    menu()->startAt(items, 2, "A");
    ASSERT_EQ(items->size(), 4);
    // An opening empties the vector held before, but here that is the one passed in. Its entries
    // must survive while the old close entry goes, so the size stays 3 + 1.
    menu()->startAt(items, 2, "A");
    EXPECT_TRUE(menu()->isShowMenu);
    ASSERT_EQ(items->size(), 4) << "one close entry, the new one";
    EXPECT_EQ(items->elementAt(3), menu()->cmdClose);

    // Another vector: the one held before is emptied.
    auto other = entries(2);
    menu()->startAt(other, 2, "B");
    EXPECT_EQ(items->size(), 0);
    EXPECT_EQ(other->size(), 3);
}

TEST_F(MenuTest, OpeningMakesTheOwnPlayerDropItsAction) {
    auto player = std::make_shared<menutest::CountingPlayer>();
    GameScreenState::player = player;
    openTwelve();
    EXPECT_EQ(player->resets, 1);
    menu()->startAt_NPC(entries(1), "Hi", 1, 2, false, 0, false);
    EXPECT_EQ(player->resets, 2);
}

TEST_F(MenuTest, TalkBoxCentresItsButtons) {
    auto m = menu();
    m->startAt_NPC(entries(2), "Hello there", 55, 2, false, 0, true);
    ASSERT_EQ(m->menuItems->size(), 3);
    EXPECT_EQ(m->isNPCMenu, Menu::NPC_MENU);
    // The box keeps 10 pixels from the sides and the bottom of the screen: 320 - 20 = 300 and 240
    // - 96 - 10 = 134.
    EXPECT_EQ(m->wUni, 300);
    EXPECT_EQ(m->menuX, 10);
    EXPECT_EQ(m->menuH, 96);
    EXPECT_EQ(m->menuY, 134);
    EXPECT_EQ(m->xBegin, 111);
    std::vector<int> xs;
    for (const auto& cmd : *m->menuItems) {
        xs.push_back(cmd->xCmd);
        EXPECT_EQ(cmd->yCmd, 202);
        EXPECT_EQ(cmd->typeButton, iCommand::BTT_SPEC);
        EXPECT_FALSE(cmd->isSelect) << "nothing shows pressed on a pure pointer device";
    }
    // Three buttons 76 apart, centred on the screen's middle at 160; the third is the close
    // button.
    EXPECT_EQ(xs, (std::vector<int>{84, 160, 236}));
    EXPECT_EQ(m->menuItems->elementAt(1)->indexMenu, 3);
    EXPECT_EQ(m->menuItems->elementAt(1)->subIndex, 1);
    EXPECT_EQ(m->menuItems->elementAt(2), m->cmdClose);
    ASSERT_TRUE(m->runText);
    EXPECT_EQ(m->runText->dlgFocusX, 20);
    EXPECT_EQ(m->runText->dlgFocusY, 134 + 15 + 10);
}

TEST_F(MenuTest, TalkBoxWithoutItsCharacterShowsOnlyTheBoxButItsButtonsAnswer) {
    auto m = menu();
    m->startAt_NPC(entries(2), "Hello there", 55, 2, false, 0, true);
    m->IdMenu = 4;
    auto other = std::make_shared<MainObject>();
    other->ID = 55;
    other->typeObject = 0;  // same id, another kind
    GameScreenState::vecPlayers.addElement(other);
    paintFrame();
    EXPECT_TRUE(shows(160, 180, kTalkBox));
    EXPECT_EQ(countOf(kButtonFace), 0);
    // Painting may reach 3 pixels outside the box, which spans 10 to 309 across and starts at 134.
    const Box lit = frame->litBox();
    EXPECT_GE(lit.x0, 7);
    EXPECT_LE(lit.x1, 312);
    EXPECT_GE(lit.y0, 131);

    // The choice goes out in the release's own tick, without the further update a list row needs:
    // 55 (0x0037), IdMenu 4 and button 1.
    tap(160, 202);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -20);
    EXPECT_EQ(sent[0].body, (std::vector<uint8_t>{0x00, 0x37, 4, 1}));
    EXPECT_FALSE(m->isShowMenu);
}

TEST_F(MenuTest, TalkBoxWithItsCharacterPaintsTheButtons) {
    auto m = menu();
    m->startAt_NPC(entries(2), "Hello there", 55, 2, false, 0, true);
    auto npc = std::make_shared<MainObject>();
    npc->ID = 55;
    // Id and type both have to match for the buttons to be painted; the test above differs only in
    // the type.
    npc->typeObject = 2;
    npc->name = "Bosun";
    GameScreenState::vecPlayers.addElement(npc);
    paintFrame();
    for (int x : {84, 160, 236}) EXPECT_TRUE(shows(x, 190, kButtonFace)) << x;
}

TEST_F(MenuTest, TalkBoxKeysMoveWithinTheButtonsAndFireChoosesOnce) {
    GameMidlet::isPC = true;
    auto m = menu();
    m->startAt_NPC(entries(2), "Hello", 5, 2, false, 0, false);
    auto selected = [&] {
        std::vector<bool> out;
        for (const auto& cmd : *m->menuItems) out.push_back(cmd->isSelect);
        return out;
    };
    EXPECT_EQ(m->menuSelectedItem, 0);
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    key(-4);
    EXPECT_EQ(m->menuSelectedItem, 1);
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
    // Keys -4 and -2 both step forward, and the close button at 2 is the last stop.
    for (int i = 0; i < 3; ++i) key(-2);
    EXPECT_EQ(m->menuSelectedItem, 2) << "no wrap";
    for (int i = 0; i < 5; ++i) key(-1);
    EXPECT_EQ(m->menuSelectedItem, 0);

    // Held, the fire key chooses once.
    canvas.keyPressed(-5);
    tick(3);
    canvas.keyReleased(-5);
    EXPECT_EQ(performed(), Lines{"screen.commandPointer 0 -1"});
}

TEST_F(MenuTest, QuestTalkBoxGoesOnWithATapAnywhereInside) {
    auto m = menu();
    // With true as the fifth argument there is no close button and room for three lines is kept;
    // with false, below, one line gives 15 × 3 + 15 = 60.
    m->startAt_NPC_Quest(entries(1), "Go on", 9, 2, true, 0);
    ASSERT_EQ(m->menuItems->size(), 1) << "no close button";
    EXPECT_EQ(m->menuH, 15 * 5 + 15) << "at least three lines";
    EXPECT_EQ(m->menuY, 140);
    auto cmd = m->menuItems->elementAt(0);
    EXPECT_EQ(cmd->typeButton, iCommand::BTT_NONE);
    EXPECT_TRUE(cmd->isEffText);
    EXPECT_EQ(cmd->xCmd, 275);
    EXPECT_EQ(cmd->yCmd, 215);
    // This point is far from the command at (275, 215) but inside the box, whose top is at 140.
    tap(20, 150);
    EXPECT_EQ(performed(), Lines{"screen.commandPointer 0 -1"});

    m->startAt_NPC_Quest(entries(1), "Go on", 9, 2, false, 0);
    EXPECT_EQ(m->menuItems->size(), 2);
    EXPECT_EQ(m->menuH, 15 * 3 + 15);
}

TEST_F(MenuTest, EmbeddedListIsSizedByItsOwnerAndNotMadeCurrent) {
    struct Case {
        int row, height, n;
        int sizeMenu, cmxLim;
    };
    // The owner sets row height and box before the call. 120 / 30 shows 4 rows, and ten rows
    // overflow by 300 - 120 = 180; four rows in a height of 100 leave 20 to scroll, and a list
    // that fits gets 0. A row height of 0 must give no rows instead of a division by zero.
    const std::vector<Case> cases = {
        {30, 120, 10, 4, 180}, {30, 120, 4, 4, 0}, {30, 120, 3, 4, 0}, {30, 100, 4, 3, 20}, {0, 100, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto tab = std::make_shared<Menu>();
        tab->menuX = 20;
        tab->menuY = tab->menuTemY = 40;
        tab->wUni = 150;
        tab->menuW = c.row;
        tab->menuH = c.height;
        auto before = CanvasScreens::menuCur;
        tab->startTabMenu(entries(c.n));
        EXPECT_EQ(tab->sizeMenu, c.sizeMenu);
        EXPECT_EQ(tab->cmxLim, c.cmxLim);
        EXPECT_TRUE(tab->isShowMenu);
        EXPECT_TRUE(tab->isLoadData);
        EXPECT_EQ(tab->menuSelectedItem, -1);
        EXPECT_EQ(CanvasScreens::menuCur, before);
    }
}

TEST_F(MenuTest, EachMenuKeepsItsOwnKindAndSetUpState) {
    auto talk = menu();
    talk->startAt_NPC(entries(1), "Hi", 1, 2, false, 0, false);
    auto tab = std::make_shared<Menu>();
    tab->menuX = 20;
    tab->menuY = tab->menuTemY = 40;
    tab->wUni = 150;
    tab->menuW = 30;
    tab->menuH = 120;
    tab->startTabMenu(entries(3));
    QuickMenu::gI()->startAt();

    // The talk box is painted after two other menus were opened; if the kind were shared, a later
    // opening would change its look.
    frame->clear();
    talk->paintMenu(g);
    frame->grab();
    EXPECT_TRUE(shows(160, 200, kTalkBox));
    EXPECT_EQ(countOf(kPaper), 0);

    frame->clear();
    tab->paintMenu(g);
    frame->grab();
    EXPECT_GT(countOf(kPaper), 0);
    EXPECT_EQ(countOf(kTalkBox), 0);
}

TEST_F(MenuTest, ListPaintsItsTitleBandSeparatorsAndKeySelection) {
    GameMidlet::isPC = true;
    MainTab::fraCloseTab = sheet(18, 18, {kRed, kGreen});
    openTwelve();
    paintFrame();
    // The close picture stands over the band's right end.
    EXPECT_EQ(boxOf(AvMain::LOR_NEN_TIEU_DE), (Box{110, 43, 199, 58}));
    // The picture is 18 wide and centred at 209, so it covers the band from 200 on and 199 is the
    // last column left visible.
    EXPECT_TRUE(menutest::near(frame->at(209, 51), 0xFF0000));
    EXPECT_EQ(boxOf(AvMain::colorMenu[4]), (Box{108, 93, 211, 192}));
    // With a keyboard the list opens with row 0 selected, so the focus shows without a key press.
    EXPECT_EQ(boxOf(AvMain::LOR_FOCUS), (Box{110, 67, 209, 90}));
    EXPECT_TRUE(shows(95, 150, kPaper));

    // Right-aligned lists have no separators.
    openTwelve(1);
    paintFrame();
    EXPECT_EQ(countOf(AvMain::colorMenu[4]), 0);
}

class MenuTextTest : public MenuFixture {
protected:
    // Has the fixture load the fonts, because these tests compare with measured text widths.
    MenuTextTest() : MenuFixture(true) {}
};

TEST_F(MenuTextTest, WidthFollowsTheTitleAndTheWidestEntry) {
    auto width = [](const std::string& s) { return mFont::tahoma_7b_white->getWidth(s); };
    const std::string longTitle(20, 'W');
    const std::string longEntry(25, 'M');
    // The title must pass the minimum of 120 and still fit the screen's 320; otherwise a clamp
    // would hide the sum being tested.
    ASSERT_GT(width(longTitle) + 30, 120);
    ASSERT_LT(width(longTitle) + 45, 320);

    auto m = std::make_shared<Menu>();
    m->startAt(entries(2), 2, longTitle);
    EXPECT_EQ(m->wUni, width(longTitle) + 30);

    auto items = entries(2);
    items->elementAt(1)->caption = longEntry;
    items->elementAt(1)->setFraCaption(sheet(20, 20, {kRed}));
    m->startAt(items, 2, "T");
    // A picture beside the caption widens the list by its frame width, 20 here and 16 below.
    EXPECT_EQ(m->wUni, std::max(120, width(longEntry) + 30 + 20));

    auto dyn = entries(2);
    dyn->elementAt(0)->caption = longEntry;
    dyn->elementAt(0)->setFraCaption(sheet(16, 16, {kRed}));
    m->setinfoDynamic(dyn, 2, 1, 1, "T");
    EXPECT_EQ(m->wUni, std::max(120, width(longEntry) + 30 + 16));
    m->setinfoDynamic(entries(1), 2, 1, 1, longTitle);
    // A server-defined list adds 45 to the title's width where startAt adds 30.
    EXPECT_EQ(m->wUni, width(longTitle) + 45);

    auto huge = entries(1);
    huge->elementAt(0)->caption = std::string(200, 'W');
    m->startAt(huge, 2, "T");
    EXPECT_EQ(m->wUni, 320);
}

TEST_F(MenuTextTest, TalkTextIsSplitToTheBoxAndTypedOut) {
    const std::string text =
        "Chào thuyền trưởng, gió đã nổi và biển đang chờ, hãy chọn con đường của ngươi trước khi trời tối";
    auto m = CanvasScreens::menu;
    m->startAt_NPC(entries(1), text, 3, 2, true, 0, false);
    ASSERT_GT(m->mStrTalk.size(), 1u);
    // 280 is the box's 300 less 10 on either side.
    for (const auto& line : m->mStrTalk) EXPECT_LE(mFont::tahoma_7_black->getWidthExactOf(line), 280) << line;
    const int lines = static_cast<int>(m->mStrTalk.size());
    EXPECT_EQ(m->menuH, iCommand::hButtonCmdSpec + 15 * (lines + 2) + 5);
    EXPECT_EQ(m->menuItems->elementAt(0)->typeButton, iCommand::BTT_NOR) << "help buttons stay plain";
    ASSERT_TRUE(m->runText);
    EXPECT_EQ(m->runText->dlgRunX, 0);
    tick();
    EXPECT_EQ(m->runText->dlgRunX, 2);
}

}  // namespace
