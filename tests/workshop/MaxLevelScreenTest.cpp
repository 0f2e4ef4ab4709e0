/*
 * Delivers ONE_POINT_MAX_LEVEL messages as the server would and checks the screen they open and
 * the requests it sends back. The helper open sends the attribute list and then the opening op;
 * after that the singleton is reached through screen(). Taps are aimed with rowY, keys are set in
 * MotherCanvas::keyMyHold and handled by updatekey, and spent collects the bodies that went out.
 * Points and rows are static in Player and the names static in MainItem, so TearDown clears them
 * along with the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "workshop/ScreenMaxLevel.h"
#include "world/CharMessages.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using requests::deliver;
using requests::RequestCapture;
using requests::Wire;

class MaxLevelScreenTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        CanvasDisplay::isTouch = true;
        ScreenMaxLevel::resetStatics();
        auto me = std::make_shared<MainObject>();
        // The painting test looks for this number as the text "14".
        me->LvThongThao = 14;
        GameScreenState::player = me;
        MainItem::mNameAttributes.clear();
        // The attribute id is the index into these names: ids 1 to 3 give Rigging, Brine ward and
        // Gunnery, and Keel at 0 belongs to no row of the list.
        for (const char* name : {"Keel", "Rigging", "Brine ward", "Gunnery"}) {
            MainItem::mNameAttributes.push_back(std::make_shared<MainInfoItem>(name, 0));
        }
    }
    void TearDown() override {
        if (ScreenMaxLevel::instance) ScreenMaxLevel::instance->lastScreen.reset();
        ScreenMaxLevel::resetStatics();
        MainItem::mNameAttributes.clear();
        Player::vecMaxLevelAttri.removeAllElements();
        Player::pointMaxLevelAttri = 0;
        GameScreenState::player = nullptr;
        TabFixture::TearDown();
    }
    // The list (ids 1 to 3), then the opening op, with that many points left.
    static void open(int points) {
        Wire all;
        // After the op come the points and the number of rows, which must match the rows written
        // below. A row is id, name, value and maximum.
        all.b(CharMessages::MAX_UPDATE_ALL).s(points).b(3);
        all.s(1).t("old keel").s(3).s(10);
        all.s(2).t("old rigging").s(0).s(5);
        all.s(3).t("old ward").s(5).s(5);
        deliver(Cmd_Message::ONE_POINT_MAX_LEVEL, all);
        // This op carries the points but no rows, so the list has to arrive before it.
        deliver(Cmd_Message::ONE_POINT_MAX_LEVEL, Wire().b(CharMessages::MAX_OPEN).s(points));
    }
    static ScreenMaxLevel& screen() { return *ScreenMaxLevel::instance; }
    // The middle of row r while the list is not scrolled.
    static int rowY(int r) {
        const auto& s = screen();
        // With rows of 24 the first one starts 36 below the panel's top, so its middle is at y +
        // 48 and that of row 1 at y + 72.
        return s.y + 2 * s.wItemCur - s.wItemCur / 2 + r * s.wItemCur + s.wItemCur / 2;
    }
    static std::vector<std::vector<uint8_t>> spent(const RequestCapture& cap) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& s : cap.sent()) {
            if (s.command == Cmd_Message::ONE_POINT_MAX_LEVEL) out.emplace_back(s.body.begin(), s.body.end());
        }
        return out;
    }
};

TEST_F(MaxLevelScreenTest, OpeningShowsTheSingletonOverTheGameScreenSizedToTheList) {
    open(4);
    ASSERT_TRUE(ScreenMaxLevel::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(ScreenMaxLevel::instance));
    EXPECT_EQ(screen().lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_EQ(screen().wItemCur, 24);
    // Three rows of 24: 24 x 5 + 6.
    EXPECT_EQ(screen().h, 126);
    EXPECT_EQ(Player::pointMaxLevelAttri, 4);
    // A second opening keeps the one screen.
    const auto* first = ScreenMaxLevel::instance.get();
    open(4);
    EXPECT_EQ(ScreenMaxLevel::instance.get(), first);
}

TEST_F(MaxLevelScreenTest, ATapSpendsAPointOnItsRowOnlyWhilePointsAreLeft) {
    struct Case {
        const char* what;
        int points;
        int tapY;  // -1: above the first row
        int selected;
        std::vector<std::vector<uint8_t>> sent;
    };
    // A request is a zero byte and the attribute's id in two bytes, high byte first. The id is one
    // more than the row here: a tap on row 1 sends {0, 0, 2}.
    const std::vector<Case> cases = {
        {"second row with points", 2, 1, 1, {{0, 0, 2}}},
        {"third row with points", 2, 2, 2, {{0, 0, 3}}},
        {"no points: selects only", 0, 1, 1, {}},
        {"above the rows", 2, -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.points);
        // The cases share one screen, so the selection is set back by hand; the 0 expected in the
        // last case then means that the tap changed nothing.
        screen().idSelect = 0;
        RequestCapture cap;
        const int y = c.tapY < 0 ? screen().y + 4 : rowY(c.tapY);
        tap(screen().x + 40, y);
        EXPECT_EQ(screen().idSelect, c.selected);
        EXPECT_EQ(spent(cap), c.sent);
    }
}

TEST_F(MaxLevelScreenTest, KeysMoveWithinTheListAndFireSpendsEvenWithoutPoints) {
    CanvasDisplay::isTouch = false;
    open(0);
    screen().idSelect = 0;
    RequestCapture cap;
    // Five steps down in a list of three rows: the selection has to stop at 2 and not wrap round.
    for (int i = 0; i < 5; ++i) {
        MotherCanvas::keyMyHold[8] = true;
        screen().updatekey();
        MotherCanvas::keyMyHold[8] = false;
    }
    EXPECT_EQ(screen().idSelect, 2);
    MotherCanvas::keyMyHold[5] = true;
    screen().updatekey();
    // The screen clears the fire key itself, so a key still held does not spend again on the next
    // update.
    EXPECT_FALSE(MotherCanvas::keyMyHold[5]);
    EXPECT_EQ(spent(cap), (std::vector<std::vector<uint8_t>>{{0, 0, 3}}));
    // A row the list no longer holds sends nothing.
    Player::vecMaxLevelAttri.removeAllElements();
    // Row 2 is still selected but the list is empty, so the count stays at the one request sent
    // before.
    screen().setAction(0);
    EXPECT_EQ(spent(cap).size(), 1u);
}

TEST_F(MaxLevelScreenTest, RowsShowTheTemplateNamesTheirValuesAndThePointsLeft) {
    loadFonts();
    open(6);
    testsupport::RecordingGraphics g;
    screen().paint(g);
    const auto texts = g.textList();
    for (const std::string want : {"Rigging: ", "Brine ward: ", "Gunnery: ", "3/10", "0/5", "5/5", "6", "14"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
    }
    // The names in the message differ from the templates on purpose: finding "old keel: " would
    // mean that the message's name was painted.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "old keel: "), texts.end());
}

}  // namespace
