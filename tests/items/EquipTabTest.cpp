/*
 * Drives the equipment page with simulated taps, keys, network messages and painting, and checks
 * what it selects, sends and draws. Worn pieces live in the player's hashEquip and the bag in the
 * static Player::vecInventory; most tests fill these first and then call open(), which builds the
 * page and a window around it. Taps and keys are aimed with TabEquip::mposEquip, so the page must
 * exist before a slot is tapped. Results are read back from IdSelect, from
 * CanvasScreens::currentDialog, from the captured USE_ITEM messages and from the painted frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/MsgListItem.h"
#include "items/TabEquip.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "engine/MotherCanvas.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

using tabtest::Items;

constexpr int kLeft = -3;
constexpr int kRight = -4;
constexpr int kUp = -1;
constexpr int kDown = -2;

// A piece of equipment whose icon is a square of its own colour.
class Piece : public MainItem {
public:
    // ID belongs to the base class, so it has to be set in the body and not in the initialiser
    // list.
    Piece(int colour, int16_t id) : colour(colour) { ID = id; }
    std::shared_ptr<MainImage> getImage() override {
        // The icon is built on the first request and kept, so later calls return the same image.
        // Painting tests find a piece by searching the frame for its colour, so two pieces that
        // must be told apart need different colours.
        if (!icon) icon = std::make_shared<MainImage>(tabtest::solid(14, 14, tabtest::opaque(colour)));
        return icon;
    }
    int colour;
    std::shared_ptr<MainImage> icon;
};

// The slot goes into typeEquip, which is both the key under which wear() stores the piece and what
// the picker compares with the tapped slot. Class 0 fits every character, another number only its
// own class.
std::shared_ptr<Piece> piece(int16_t id, int slot, int colour, int8_t klass = 0) {
    auto item = std::make_shared<Piece>(colour, id);
    item->typeObject = 3;
    item->typeEquip = static_cast<int8_t>(slot);
    item->charClass = klass;
    item->wInfo = 90;
    item->hInfo = 40;
    return item;
}

class EquipTabTest : public tabtest::TabFixture {
protected:
    // Class 2 makes pieces of class 0 and 2 fit and those of class 1 not. The bag is static, so
    // each test gets an empty one.
    void SetUp() override {
        TabFixture::SetUp();
        me = std::make_shared<Player>();
        me->clazz = 2;
        GameScreenState::player = me;
        Player::vecInventory = std::make_shared<Items>();
    }
    // The player pointer and the bag are static and would otherwise carry this test's pieces into
    // the next one.
    void TearDown() override {
        GameScreenState::player = nullptr;
        Player::vecInventory = std::make_shared<Items>();
        TabFixture::TearDown();
    }
    // The window is kept in the fixture's tab, so calling this again inside a loop puts a fresh
    // page and window in place of the previous ones.
    std::shared_ptr<TabEquip> open() {
        auto page = std::make_shared<TabEquip>(T::tabEquip);
        tab = windowOf(page);
        return page;
    }
    // The key is the slot number as decimal text: to_string widens the int8_t to int, so slot 9 is
    // stored under "9".
    void wear(const std::shared_ptr<MainItem>& item) { me->hashEquip.put(std::to_string(item->typeEquip), item); }
    // Taps just up and left of the slot's middle: a slot 21 wide is hit 21 / 2 - 2 = 8 pixels in
    // from its corner. The slot number is not range-checked, so it must be 0 to 9.
    void tapSlot(const TabEquip& page, int slot) {
        const auto& p = TabEquip::mposEquip[static_cast<size_t>(slot)];
        tap(p[0] + page.wItemCur / 2 - 2, p[1] + page.wItemCur / 2 - 2);
    }
    std::vector<std::string> useRequests() const { return sentHex(Cmd_Message::USE_ITEM); }
    // Null when no dialog is open and also when the open one is of another type, so a test that
    // needs to tell these apart checks currentDialog as well.
    std::shared_ptr<MsgListItem> picker() const {
        return std::dynamic_pointer_cast<MsgListItem>(CanvasScreens::currentDialog);
    }

    std::shared_ptr<Player> me;
    std::shared_ptr<TabScreen> tab;
};

TEST_F(EquipTabTest, SlotsFormTwoColumnsAndALowerPairInsideTheBody) {
    auto page = open();
    ASSERT_EQ(TabEquip::mposEquip.size(), 10u);
    const int w = page->wItemCur;
    // An odd side has a true middle pixel.
    EXPECT_EQ(w % 2, 1);
    // Even numbers form the left column and odd ones the right, so slot i - 2 is the one directly
    // above slot i. Slots 0 and 1 are the top row and have nothing to be compared with.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const auto& p = TabEquip::mposEquip[static_cast<size_t>(i)];
        // Same column as the slot above, one slot lower.
        if (i >= 2) {
            EXPECT_EQ(p[0], TabEquip::mposEquip[static_cast<size_t>(i - 2)][0]);
            EXPECT_EQ(p[1], TabEquip::mposEquip[static_cast<size_t>(i - 2)][1] + w);
        }
        EXPECT_GE(p[0], page->xCurBegin);
        EXPECT_LE(p[0] + w, page->xCurBegin + page->wCur + 3);
    }
    // From left to right the order is slot 0, 8, 9, 1: the lower pair stands between the two
    // columns, on one line and below the row of slot 4.
    const auto& left = TabEquip::mposEquip[0];
    const auto& right = TabEquip::mposEquip[1];
    const auto& low8 = TabEquip::mposEquip[8];
    const auto& low9 = TabEquip::mposEquip[9];
    EXPECT_LT(left[0], low8[0]);
    EXPECT_LT(low8[0], low9[0]);
    EXPECT_LT(low9[0], right[0]);
    EXPECT_EQ(low8[1], low9[1]);
    EXPECT_GT(low8[1], TabEquip::mposEquip[4][1]);
    EXPECT_GE(page->maxInfo, 1);
    EXPECT_GE(page->maxCol, 1);
}

TEST_F(EquipTabTest, TheChangeCommandOffersFittingBagPiecesAndEquipsTheChosenOne) {
    auto& bag = *Player::vecInventory;
    bag.addElement(piece(40, 2, 0x204060));     // fits, any class
    bag.addElement(piece(41, 3, 0x206040));     // another slot kind
    bag.addElement(piece(42, 2, 0x402060, 1));  // another class
    bag.addElement(piece(43, 2, 0x604020, 2));  // the own class
    auto potion = piece(44, 2, 0x101010);
    // Slot and class would fit, so typeObject alone must keep this one out of the list.
    potion->typeObject = 4;  // not equipment
    bag.addElement(potion);
    auto page = open();
    ASSERT_EQ(page->IdSelect, -1);  // touch: nothing selected
    // The command acts on the selected slot; with IdSelect at -1 it has to return without opening
    // anything.
    page->commandPointer(TabEquip::CMD_CHANGE_WEAR, 0);
    EXPECT_FALSE(CanvasScreens::currentDialog);

    // The first tap only selects the slot. The second, on the slot already selected, opens the
    // picker.
    tapSlot(*page, 2);
    ASSERT_EQ(page->IdSelect, 2);
    EXPECT_FALSE(picker());
    tapSlot(*page, 2);
    auto list = picker();
    ASSERT_TRUE(list);
    // Of the five in the bag, 41 fails on the slot, 42 on the class and 44 on typeObject. The two
    // left keep their bag order.
    ASSERT_EQ(list->listItem.size(), 2);
    EXPECT_EQ(list->listItem.elementAt(0)->ID, 40);
    EXPECT_EQ(list->listItem.elementAt(1)->ID, 43);
    // An even slot opens the column to its right, two rows high.
    EXPECT_GT(list->xDia, TabEquip::mposEquip[2][0]);
    EXPECT_EQ(list->hDia, 2 * page->wItemCur);

    const int rowX = list->xDia + list->wItem / 2;
    // The middle of the second row lies one whole row and a half below the top of the list: with
    // rows of 21 that is 21 + 10 = 31 pixels.
    const int row1 = list->yDia + list->wItem + list->wItem / 2;
    tap(rowX, row1);
    // The list follows the same rule as the slots: one tap selects, and nothing is sent until the
    // selected row is tapped again.
    EXPECT_EQ(list->idSelect, 1);
    EXPECT_TRUE(useRequests().empty());
    tap(rowX, row1);
    // The chosen ID 43 is 0x2B, sent as two bytes with the high one first.
    EXPECT_EQ(useRequests(), std::vector<std::string>{"00 2B 03"});
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(EquipTabTest, NoFittingPieceShowsTheNothingToChangeText) {
    auto page = open();
    tapSlot(*page, 4);
    tapSlot(*page, 4);
    ASSERT_TRUE(CanvasScreens::currentDialog);
    // A dialog is open but it is not a picker, so an empty list is never offered.
    EXPECT_FALSE(picker());
    const auto& lines = CanvasScreens::currentDialog->strinfo;
    std::string all;
    for (const auto& l : lines) all += l + " ";
    // The text is stored broken into lines, so the lines are joined with spaces and only the first
    // six bytes are searched for; a break further on cannot upset the comparison.
    EXPECT_NE(all.find(T::nullChangeItem.substr(0, 6)), std::string::npos);
    EXPECT_TRUE(useRequests().empty());
}

TEST_F(EquipTabTest, APickerOfSevenShowsFiveRowsAndScrollsOneOfThreeDoesNot) {
    struct Case {
        int n;
        int rows;
        bool scrolls;
    };
    // Seven rows are cut to five, 5 * 21 = 105 pixels high, and the other two are reached by
    // scrolling. Three rows fit whole in 63 pixels, so the scroll limit stays at zero.
    for (const Case c : {Case{7, 5, true}, Case{3, 3, false}}) {
        SCOPED_TRACE(c.n);
        mVector<std::shared_ptr<MainItem>> items;
        for (int i = 0; i < c.n; ++i) items.addElement(piece(static_cast<int16_t>(i), 1, 0x300000 + i));
        MsgListItem list;
        // No page or window is needed: this call alone works out the box and the scroll limit from
        // the items, the slot position, the row height and the direction.
        list.setinfoListItem(items, 200, 100, 21, 0);
        EXPECT_EQ(list.hDia, 21 * c.rows);
        EXPECT_EQ(list.list.cmxLim > 0, c.scrolls);
        // dir 0: left of the slot.
        EXPECT_LT(list.xDia, 200);
    }
}

TEST_F(EquipTabTest, LowerSlotsAnswerTapsOnlyWhileTheyHoldAPiece) {
    wear(piece(90, 9, 0x50A050));
    Player::vecInventory->addElement(piece(91, 9, 0x50A0A0));
    auto page = open();
    // Slot 8 is empty here, so the tap must leave the selection at -1. The upper slots differ:
    // other tests select them while they are empty.
    tapSlot(*page, 8);
    EXPECT_EQ(page->IdSelect, -1);
    tapSlot(*page, 9);
    EXPECT_EQ(page->IdSelect, 9);
    EXPECT_EQ(page->itemCur->ID, 90);
    tapSlot(*page, 9);
    auto list = picker();
    ASSERT_TRUE(list);
    // The worn piece 90 is not in the bag, so only 91 is offered.
    ASSERT_EQ(list->listItem.size(), 1);
    EXPECT_EQ(list->listItem.elementAt(0)->ID, 91);
    // An odd slot opens the column to its left.
    EXPECT_LT(list->xDia, TabEquip::mposEquip[9][0]);
}

TEST_F(EquipTabTest, DownFromTheLastLeftSlotSkipsToAFilledLowerSlot) {
    struct Case {
        const char* name;
        bool eight;
        bool nine;
        int expected;
    };
    const Case cases[] = {
        {"slot 8 filled", true, false, 8},
        {"only slot 9 filled", false, true, 9},
        {"both empty", false, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round dresses the character anew and opens a new page, so neither pieces nor
        // selection carry over from the round before.
        me->hashEquip.clear();
        wear(piece(60, 6, 0x606060));
        if (c.eight) wear(piece(80, 8, 0x808080));
        if (c.nine) wear(piece(81, 9, 0x818181));
        auto page = open();
        tapSlot(*page, 6);
        ASSERT_EQ(page->IdSelect, 6);
        // Slot 6 ends the left column. Down goes to 8 if it is filled, otherwise to 9, and stays
        // on 6 when neither can take the selection.
        key(kDown);
        EXPECT_EQ(page->IdSelect, c.expected);
    }
}

TEST_F(EquipTabTest, KeysWalkTheColumnsAndLeftOfTheLeftColumnLeavesThePage) {
    auto page = open();
    tapSlot(*page, 3);
    // Left and right move by one slot number, up and down by two: 3 goes left to 2, then up to 0.
    // A further up has no slot to go to and changes nothing.
    key(kLeft);
    EXPECT_EQ(page->IdSelect, 2);
    key(kUp);
    EXPECT_EQ(page->IdSelect, 0);
    key(kUp);
    EXPECT_EQ(page->IdSelect, 0);
    key(kRight);
    EXPECT_EQ(page->IdSelect, 1);
    key(kLeft);
    // The first left goes from 1 back to 0. The second keeps slot 0 selected and hands control to
    // the tab column instead.
    key(kLeft);
    EXPECT_EQ(page->IdSelect, 0);
    EXPECT_EQ(tab->typeCurrent, TabScreen::TAB);
}

TEST_F(EquipTabTest, TheRefillMessageStartsTheCountdownOfItsKind) {
    testsupport::installMessageModules();
    struct Case {
        int8_t kind;
        CountDownTicket* started;
    };
    const Case cases[] = {
        {0, &MainTab::CDTicket}, {1, &MainTab::CDKeyBoss}, {2, &MainTab::CDPvP}, {3, &MainTab::CDx2XP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // All four are cleared each round, so a countdown left from the round before cannot pass
        // for one started now.
        for (auto* cd : {&MainTab::CDTicket, &MainTab::CDKeyBoss, &MainTab::CDPvP, &MainTab::CDx2XP}) *cd = {};
        // The body is the kind, then the seconds in four bytes, high byte first: 0x0E10 is 14 *
        // 256 + 16 = 3600.
        auto body = std::make_shared<std::vector<int8_t>>(std::vector<int8_t>{c.kind, 0, 0, 0x0E, 0x10});
        GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(Cmd_Message::COUNT_DOWN_TICKET, body));
        for (auto* cd : {&MainTab::CDTicket, &MainTab::CDKeyBoss, &MainTab::CDPvP, &MainTab::CDx2XP}) {
            EXPECT_EQ(cd->timeCountDown, cd == c.started ? 3600 : 0);
        }
    }
    // A short body and an unknown kind start nothing.
    for (auto* cd : {&MainTab::CDTicket, &MainTab::CDKeyBoss, &MainTab::CDPvP, &MainTab::CDx2XP}) *cd = {};
    // The first body ends before its four-byte count is complete. The second is complete, with a
    // count of 256, but kind 7 is outside 0 to 3.
    for (const auto& bytes : {std::vector<int8_t>{0, 0, 0}, std::vector<int8_t>{7, 0, 0, 1, 0}}) {
        auto body = std::make_shared<std::vector<int8_t>>(bytes);
        GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(Cmd_Message::COUNT_DOWN_TICKET, body));
    }
    for (auto* cd : {&MainTab::CDTicket, &MainTab::CDKeyBoss, &MainTab::CDPvP, &MainTab::CDx2XP}) {
        EXPECT_EQ(cd->timeCountDown, 0);
    }
}

TEST_F(EquipTabTest, ARunningRefillAlternatesBetweenCountAndCountdown) {
    loadFonts();
    Player::ticket = 3;
    Player::maxTicket = 5;
    auto page = open();
    testsupport::RecordingGraphics g;
    // The recording is cleared before each paint, so the list holds the texts of one picture only.
    auto texts = [&] {
        g.clear();
        page->paint(g);
        return g.textList();
    };
    auto has = [](const std::vector<std::string>& list, const std::string& s) {
        for (const auto& t : list) {
            if (t == s) return true;
        }
        return false;
    };
    // Not running: always the count; the double-experience line reads 00:00.
    MotherCanvas::gameTick = 90;
    MainTab::updateTimeCountDownTicket();
    EXPECT_TRUE(has(texts(), "3/5"));
    EXPECT_TRUE(has(texts(), "00:00"));
    // 125 seconds are 2 * 60 + 5, shown as "02:05". The tick picks the text while the countdown
    // runs: 30 gives the count and 90 the time, the same tick that gave the count before the
    // start.
    MainTab::CDTicket.setCountDown(125);
    MotherCanvas::gameTick = 30;
    MainTab::updateTimeCountDownTicket();
    EXPECT_TRUE(has(texts(), "3/5"));
    MotherCanvas::gameTick = 90;
    MainTab::updateTimeCountDownTicket();
    const auto later = texts();
    EXPECT_FALSE(has(later, "3/5"));
    EXPECT_TRUE(has(later, "02:05"));
}

TEST_F(EquipTabTest, APaintedPageShowsTheWornPieceInItsSlotAtASmallAndALargeSize) {
    loadFonts();
    struct Size {
        int w;
        int h;
    };
    for (const Size sz : {Size{320, 240}, Size{800, 480}}) {
        SCOPED_TRACE(sz.w);
        // The order matters: screen size, a frame of that size, then the measuring, and only after
        // that the page, which is laid out from those measures.
        canvasfake::setScreen(sz.w, sz.h);
        frame = std::make_unique<tabtest::HeadlessFrame>(sz.w, sz.h);
        measure();
        me->hashEquip.clear();
        wear(piece(70, 5, 0x3CB4E6));
        auto page = open();
        tapSlot(*page, 5);
        ASSERT_EQ(page->IdSelect, 5);
        paint();
        const auto& p = TabEquip::mposEquip[5];
        const int cx = p[0] + page->wItemCur / 2 - 1;
        const int cy = p[1] + page->wItemCur / 2 - 1;
        EXPECT_TRUE(shows(cx, cy, 0x3CB4E6)) << std::hex << frame->at(cx, cy);
        // The selection frame is white, the piece stays inside the page.
        EXPECT_TRUE(shows(p[0], p[1] + 3, 0xFFFFFF)) << std::hex << frame->at(p[0], p[1] + 3);
        const auto box = boxOf(0x3CB4E6);
        EXPECT_GE(box.x0, page->xCurBegin);
        EXPECT_LE(box.x1, page->xCurBegin + page->wCur + 3);
    }
}

TEST_F(EquipTabTest, TheOpenPickerShowsItsCandidatesAndTheSelectedOneAtBothSizes) {
    loadFonts();
    struct Size {
        int w;
        int h;
    };
    for (const Size sz : {Size{320, 240}, Size{800, 480}}) {
        SCOPED_TRACE(sz.w);
        canvasfake::setScreen(sz.w, sz.h);
        frame = std::make_unique<tabtest::HeadlessFrame>(sz.w, sz.h);
        measure();
        // A new bag for each size; otherwise the second round would list four pieces instead of
        // two.
        Player::vecInventory = std::make_shared<Items>();
        Player::vecInventory->addElement(piece(50, 0, 0xE0A020));
        Player::vecInventory->addElement(piece(51, 0, 0x20A0E0));
        auto page = open();
        tapSlot(*page, 0);
        tapSlot(*page, 0);
        auto list = picker();
        ASSERT_TRUE(list);
        const int w = list->wItem;
        // One tap only: a second on the same row would equip the piece and close the picker before
        // it is painted.
        tap(list->xDia + w / 2, list->yDia + w + w / 2);
        ASSERT_EQ(list->idSelect, 1);
        paint();
        // Both rows show their piece inside the list box, the page's slot stays empty.
        const auto first = boxOf(0xE0A020);
        // The box spans every pixel of that colour in the frame, so the limits below also rule out
        // a second copy drawn elsewhere.
        const auto second = boxOf(0x20A0E0);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(second.empty());
        EXPECT_GE(first.x0, list->xDia);
        EXPECT_LE(first.x1, list->xDia + list->wDia);
        EXPECT_GE(second.y0, list->yDia + w);
        EXPECT_LE(second.y1, list->yDia + 2 * w);
        // The selected row's red frame.
        EXPECT_FALSE(boxOf(0xDB0432).empty());
    }
}

TEST_F(EquipTabTest, ABodyTooShortForASummaryRowStillGetsOne) {
    for (const auto& [w, h] : {std::pair{160, 120}, std::pair{120, 90}}) {
        SCOPED_TRACE(w);
        canvasfake::setScreen(w, h);
        measure();
        // The page stands alone here, without a window, because only its own layout is tested.
        TabEquip page(T::tabEquip);
        EXPECT_GE(page.maxInfo, 1);
        EXPECT_GE(page.maxCol, 1);
        EXPECT_EQ(page.valueEquip.size(), 10u);
        testsupport::RecordingGraphics g;
        // Nothing is checked afterwards; the painting just has to get through on so small a body.
        page.paint(g);
    }
}

}  // namespace
