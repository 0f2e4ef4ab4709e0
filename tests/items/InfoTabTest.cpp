/*
 * Checks the character information page: how attribute points are offered and spent, how the page
 * slides between its two levels, and how bonuses and rows are drawn. The page reads static state,
 * chiefly Player::mAttribute and Player::pointAttribute, which the tests set before they act.
 * Spending starts from the selected row, by command or by tap, and ends in an ADD_POINT_ATTRIBUTE
 * message that spent() returns as hex text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Main_Attribute.h"
#include "items/MainInfoItem.h"
#include "items/TabInfo.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "world/MainBuff.h"
#include "world/Player.h"

namespace {

constexpr int kUp = -1;
constexpr int kDown = -2;
constexpr int kRight = -4;

std::shared_ptr<Main_Attribute> attribute(const std::string& name, int value) {
    return std::make_shared<Main_Attribute>(0, value, 0, name, std::vector<std::shared_ptr<MainInfoItem>>{});
}

class InfoTabTest : public tabtest::TabFixture {
protected:
    // The three values cover the cases around the cap of 80: far below it, one short of it, and at
    // it.
    void SetUp() override {
        TabFixture::SetUp();
        me = std::make_shared<Player>();
        GameScreenState::player = me;
        Player::mAttribute = {attribute("Brawn", 10), attribute("Wits", 79), attribute("Nerve", 80)};
    }
    void TearDown() override {
        GameScreenState::player = nullptr;
        Player::mAttribute.clear();
        TabFixture::TearDown();
    }
    std::shared_ptr<TabInfo> open() {
        auto page = std::make_shared<TabInfo>(T::tabInfo);
        tab = windowOf(page);
        return page;
    }
    std::vector<std::string> spent() const { return sentHex(Cmd_Message::ADD_POINT_ATTRIBUTE); }
    // Null for no dialog and for a dialog of another type alike.
    std::shared_ptr<MsgDialog> dialog() const {
        return std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    }

    std::shared_ptr<Player> me;
    std::shared_ptr<TabScreen> tab;
};

TEST(InfoTabSteps, TheStepsStopAtThePointsAndTheCap) {
    struct Case {
        int points;
        int value;
        std::vector<int> steps;
    };
    // Each step is cut to the points left and to the room below 80, and a repeated step is
    // dropped. 50 points at 75 have room for 5, so 10 becomes 5; 7 points at 10 turn 10 into 7; 2
    // points at 10 turn it into a second 2, which disappears.
    const Case cases[] = {
        {50, 75, {1, 2, 5}}, {2, 79, {1}}, {7, 10, {1, 2, 7}}, {2, 10, {1, 2}}, {30, 0, {1, 2, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points at " + std::to_string(c.value));
        EXPECT_EQ(TabInfo::stepsFor(c.points, c.value, {1, 2, 10}), c.steps);
    }
}

TEST_F(InfoTabTest, ASinglePointIsSpentAtOnceWithoutADialog) {
    Player::pointAttribute = 1;
    auto page = open();
    page->IdSelect = 0;
    page->commandPointer(TabInfo::CMD_SET_POINT, 0);
    // The row number comes first, then the amount in two bytes, high byte first: row 0, one point.
    EXPECT_EQ(spent(), std::vector<std::string>{"00 00 01"});
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(InfoTabTest, TwoPointsOnAnAttributeAt79OfferOneStepThatAddsOne) {
    Player::pointAttribute = 2;
    auto page = open();
    page->IdSelect = 1;
    page->commandPointer(TabInfo::CMD_SET_POINT, 0);
    auto d = dialog();
    ASSERT_TRUE(d);
    EXPECT_TRUE(spent().empty());
    std::vector<std::string> captions;
    std::shared_ptr<iCommand> step;
    for (const auto& c : d->cmdList) {
        // The list also holds commands that are not steps and may hold null entries. A step is
        // known by its caption starting with "+", which rfind with position 0 tests.
        if (c && c->caption.rfind("+", 0) == 0) {
            captions.push_back(c->caption);
            step = c;
        }
    }
    EXPECT_EQ(captions, std::vector<std::string>{"+1"});
    ASSERT_TRUE(step);
    // Opening the dialog sent nothing; the message goes out only when the step is performed.
    step->perform();
    EXPECT_EQ(spent(), std::vector<std::string>{"01 00 01"});
}

TEST_F(InfoTabTest, NothingIsSentForACappedRowOrWithoutPoints) {
    Player::pointAttribute = 5;
    auto page = open();
    page->IdSelect = 2;  // at 80
    page->commandPointer(TabInfo::CMD_SET_POINT, 0);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // Only rows 0 to 2 exist, so the command must check the index before it reads the attribute.
    page->IdSelect = 7;  // no such row
    page->commandPointer(TabInfo::CMD_SET_POINT, 0);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    Player::pointAttribute = 0;
    page->IdSelect = 0;
    page->commandPointer(TabInfo::CMD_SET_POINT, 0);
    // Having no points is answered with a dialog, unlike the capped and the missing row, which are
    // passed over silently.
    ASSERT_TRUE(CanvasScreens::currentDialog);
    EXPECT_TRUE(spent().empty());
}

TEST_F(InfoTabTest, UpAndDownWrapRoundTheAttributeRows) {
    GameMidlet::isPC = true;
    auto page = open();
    // Keys reach the page only while the window's focus is on it and not on the tab column.
    tab->typeCurrent = TabScreen::INFO;
    page->beginFocus();
    key(kRight);
    ASSERT_EQ(page->levelTab, TabInfo::LEVEL_TIEMNANG);
    page->IdSelect = 0;
    key(kUp);
    // Up from row 0 wraps to the last of the three rows, and down from there returns to row 0.
    EXPECT_EQ(page->IdSelect, 2);
    key(kDown);
    EXPECT_EQ(page->IdSelect, 0);
    GameMidlet::isPC = false;
}

TEST_F(InfoTabTest, TheSlideStopsExactlyAtTheOtherLevel) {
    auto page = open();
    page->changeLevel(TabInfo::LEVEL_TIEMNANG);
    // The limit of 20 updates makes a slide that never arrives fail the check below instead of
    // looping for ever.
    for (int i = 0; i < 20 && page->xcur != page->xto; ++i) page->update();
    EXPECT_EQ(page->xcur, page->wCur);
    page->changeLevel(TabInfo::LEVEL_THONGTIN);
    for (int i = 0; i < 20 && page->xcur != page->xto; ++i) page->update();
    EXPECT_EQ(page->xcur, 0);
}

TEST_F(InfoTabTest, BuffBonusesShowSignedGreenNegativeRedAndNothingForZero) {
    loadFonts();
    // The names are static and looked up by attribute number, so they are emptied first to make
    // Grip 0, Keel 1 and Tide 2.
    MainItem::mNameAttributes.clear();
    for (const char* n : {"Grip", "Keel", "Tide"}) {
        auto e = std::make_shared<MainInfoItem>();
        e->name = n;
        MainItem::mNameAttributes.push_back(e);
    }
    me->vecAllInfo.addElement(std::make_shared<MainInfoItem>(0, 12));
    me->vecAllInfo.addElement(std::make_shared<MainInfoItem>(1, 30));
    me->vecAllInfo.addElement(std::make_shared<MainInfoItem>(2, 7));
    auto buff = std::make_shared<MainBuff>(static_cast<int16_t>(1));
    buff->vecInfoAtt.addElement(std::make_shared<MainInfoItem>(0, 5));
    buff->vecInfoAtt.addElement(std::make_shared<MainInfoItem>(1, -4));
    buff->vecInfoAtt.addElement(std::make_shared<MainInfoItem>(2, 3));
    me->vecBuffCur.addElement(buff);
    // The party's -3 cancels the buff's +3 on attribute 2, which shows that both sources are added
    // up and gives the zero case.
    me->vecAllInfoParty.addElement(std::make_shared<MainInfoItem>(2, -3));
    auto page = open();
    EXPECT_EQ(TabInfo::bonusOf(0), 5);
    EXPECT_EQ(TabInfo::bonusOf(1), -4);
    EXPECT_EQ(TabInfo::bonusOf(2), 0);
    testsupport::RecordingGraphics g;
    page->paintThongTin(g);
    std::vector<std::pair<std::string, int>> bonuses;
    for (const auto& t : g.texts) {
        // Both ways of writing a zero are collected too, so a bonus of zero that was drawn would
        // make the count three.
        if (t.text == "+5" || t.text == "-4" || t.text == "+0" || t.text == "0") bonuses.push_back({t.text, t.rgb});
    }
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0].first, "+5");
    EXPECT_EQ(bonuses[1].first, "-4");
    // Green and red: the green channel leads in one, the red in the other.
    EXPECT_GT((bonuses[0].second >> 8) & 0xFF, bonuses[0].second >> 16);
    EXPECT_GT(bonuses[1].second >> 16, (bonuses[1].second >> 8) & 0xFF);
}

TEST_F(InfoTabTest, APaintedPageShowsTheAttributeRowsAtASmallAndALargeSize) {
    loadFonts();
    Player::pointAttribute = 3;
    struct Size {
        int w;
        int h;
    };
    for (const Size sz : {Size{320, 240}, Size{800, 480}}) {
        SCOPED_TRACE(sz.w);
        canvasfake::setScreen(sz.w, sz.h);
        frame = std::make_unique<tabtest::HeadlessFrame>(sz.w, sz.h);
        measure();
        auto page = open();
        tab->typeCurrent = TabScreen::INFO;
        page->beginFocus();
        page->changeLevel(TabInfo::LEVEL_TIEMNANG);
        // Lets the slide finish, so the rows are painted in their final place.
        for (int i = 0; i < 20; ++i) page->update();
        paint();
        // The body panel is painted inside the page, and the rows are written on it.
        testsupport::RecordingGraphics g;
        page->paint(g);
        bool brawn = false;
        for (const auto& t : g.texts) {
            if (t.text == "Brawn: 10") brawn = true;
        }
        EXPECT_TRUE(brawn);
        // Compares the middle of the page's body with a point near the left screen edge, outside
        // the page; equal colours would mean no panel was painted.
        const auto body = frame->at(page->xCurBegin + page->wCur / 2, page->yCurBegin + page->hCur / 2);
        EXPECT_NE(body, frame->at(2, sz.h / 2));
    }
}

TEST_F(InfoTabTest, ATapOnARowSpendsOnlyWhilePointsAreLeftAndTheHeaderFlipsTheLevel) {
    auto page = open();
    tab->typeCurrent = TabScreen::INFO;
    page->beginFocus();
    const int x0 = MainTab::xTab + (MainTab::wTab - 22) / 2;
    tap(x0 + 10, MainTab::yTab + 15);
    ASSERT_EQ(page->levelTab, TabInfo::LEVEL_TIEMNANG);
    for (int i = 0; i < 20; ++i) page->update();
    const int hText = CanvasDisplay::hText;
    // Finds a point two pixels inside the row: below the margin come one and a half text lines of
    // header, then the rows, each hItem high.
    auto rowY = [&](int row) { return page->yCurBegin + page->miniItem + 3 * hText / 2 + row * page->hItem + 2; };
    Player::pointAttribute = 0;
    // Without points a tap only moves the selection. It opens no dialog, although the command does
    // in the same situation.
    tap(page->xCurBegin + 20, rowY(1));
    EXPECT_EQ(page->IdSelect, 1);
    EXPECT_TRUE(spent().empty());
    EXPECT_FALSE(CanvasScreens::currentDialog);
    Player::pointAttribute = 1;
    // With one point left the same tap both selects the row and spends the point at once.
    tap(page->xCurBegin + 20, rowY(0));
    EXPECT_EQ(page->IdSelect, 0);
    EXPECT_EQ(spent(), std::vector<std::string>{"00 00 01"});
    tap(x0 + 10, MainTab::yTab + 15);
    EXPECT_EQ(page->levelTab, TabInfo::LEVEL_THONGTIN);
}

}  // namespace
