/*
 * Checks the black list screen from the request that asks for it to the rows it paints. A list
 * arrives as a LIST_FROM_SERVER message, built by row() and blackListOf(), and each one creates a
 * new BlackList::instance in place of the old. The tests then set idSelect and the touch flag on
 * that instance, open its menus and read them back from the shared CanvasScreens::menuCur.
 * Requests going out are read through listRequests().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "social/BlackList.h"
#include "social/PlayerListServer.h"
#include "support/CanvasFakes.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCommands.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

// The write order is the format, since the bytes carry no field names. A level of -1 makes the row
// paint its name without a level.
Wire row(int id, const std::string& name, int level) {
    return Wire().i(id).t(name).s(level).s(1).s(2).s(3).b(1).t("blocked").s(0);
}

Wire blackListOf(const std::string& title, int page, const std::vector<Wire>& rows) {
    // The row count goes in as one byte taken from the vector, so the header agrees with the rows
    // appended after it.
    Wire w = Wire().b(PaintListScreen::BLACK_LIST).t(title).b(page).b(static_cast<int>(rows.size()));
    for (const auto& r : rows) w.bytes.insert(w.bytes.end(), r.bytes.begin(), r.bytes.end());
    return w;
}

class BlackListTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        loadFonts();
        // Makes the game screen current before a list arrives, because the list takes its
        // lastScreen from there.
        CanvasScreens::gameScr->Show();
    }
    void TearDown() override {
        if (BlackList::instance) BlackList::instance->lastScreen.reset();
        // The touch flag is global and the menu test changes it. The saved value was read when the
        // fixture was constructed, before any test body ran.
        CanvasDisplay::isTouch = wasTouch;
        SocialFixture::TearDown();
    }
    static std::vector<std::string> menuCaptions() {
        std::vector<std::string> out;
        if (CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems) {
            for (const auto& c : *CanvasScreens::menuCur->menuItems) out.push_back(c->caption);
        }
        return out;
    }
    std::vector<requests::Bytes> listRequests() const {
        std::vector<requests::Bytes> out;
        for (const auto& s : sentOf(Cmd_Message::LIST_FROM_SERVER)) out.push_back(s.body);
        return out;
    }
    bool wasTouch = CanvasDisplay::isTouch;
};

TEST_F(BlackListTest, EachListOpensAFreshScreenAndRefreshWaitsForTheNext) {
    GameCommands::gI().run(22, 0);
    EXPECT_EQ(listRequests(), (std::vector<requests::Bytes>{Wire().b(2).b(2).b(0)}));

    deliver(Cmd_Message::LIST_FROM_SERVER, blackListOf("Shunned", 3, {row(61, "Grell Tarrow", 20)}));
    ASSERT_TRUE(BlackList::instance);
    EXPECT_FALSE(PlayerListServer::instance) << "the black list is not a ranking";
    // Holding a copy keeps the first screen alive after it is replaced, so the later inequality
    // compares two live objects and not a reused address.
    const auto first = BlackList::instance;
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(first));
    EXPECT_EQ(first->lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_EQ(first->nameList, "Shunned");
    EXPECT_EQ(first->page, 3);
    EXPECT_EQ(first->rowCount(), 1);

    first->cmdUpdateBlackList->perform();
    EXPECT_TRUE(first->isLoad);
    EXPECT_EQ(listRequests().size(), 2u);
    // The refresh sends the same bytes as the first request, although the list on screen was sent
    // as page 3.
    EXPECT_EQ(listRequests().back(), Wire().b(2).b(2).b(0).bytes);

    deliver(Cmd_Message::LIST_FROM_SERVER,
            blackListOf("Shunned", 0, {row(61, "Grell Tarrow", 20), row(62, "Ysolde", 4)}));
    ASSERT_TRUE(BlackList::instance);
    EXPECT_NE(BlackList::instance, first);
    EXPECT_FALSE(BlackList::instance->isLoad);
    EXPECT_EQ(BlackList::instance->rowCount(), 2);
    // The new list goes back to the game screen and not to the list it replaced, so refreshing
    // does not build up a chain of old lists.
    EXPECT_EQ(BlackList::instance->lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
}

TEST_F(BlackListTest, MenusDependOnTheDeviceAndTheRow) {
    deliver(Cmd_Message::LIST_FROM_SERVER,
            blackListOf("Shunned", 0, {row(61, "Grell Tarrow", 20), row(5, "Ysolde", 4)}));
    auto& screen = *BlackList::instance;
    struct Case {
        bool touch;
        int select;
        std::vector<std::string> menu;
        std::string title;
    };
    // On key devices a selected row adds the info entry and lends its name to the title, while -1
    // means no row. On touch devices the selection makes no difference here.
    const std::vector<Case> cases = {
        // The menu adds its own close entry on key devices.
        {false, 0, {T::info, T::update, T::dichchuyen, T::close}, "Grell Tarrow"},
        {false, -1, {T::update, T::dichchuyen, T::close}, T::menu},
        {true, 0, {T::update}, T::menu},
        {true, -1, {T::update}, T::menu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.touch) + "/" + std::to_string(c.select));
        CanvasDisplay::isTouch = c.touch;
        screen.idSelect = c.select;
        screen.doMenu();
        EXPECT_EQ(menuCaptions(), c.menu);
        EXPECT_EQ(CanvasScreens::menuCur->nameMenu, c.title);
    }

    screen.idSelect = 0;
    // Touch is still on from the last case, which is why no close entry is expected in this menu.
    screen.doMenuTouchPlayer();
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::info, T::dichchuyen}));
    EXPECT_EQ(CanvasScreens::menuCur->nameMenu, "Grell Tarrow");
    // The own row opens no menu.
    CanvasScreens::menuCur->isShowMenu = false;
    // Row 1 was sent with id 5. The flag is lowered first so that a menu left open by the previous
    // call cannot be taken for a new one.
    screen.idSelect = 1;
    screen.doMenuTouchPlayer();
    EXPECT_FALSE(CanvasScreens::menuCur->isShowMenu);
}

TEST_F(BlackListTest, RowsPaintLikeTheFriendListAtTwoSizes) {
    for (auto size : {std::pair{320, 240}, std::pair{480, 320}}) {
        canvasfake::setScreen(size.first, size.second);
        deliver(Cmd_Message::LIST_FROM_SERVER,
                blackListOf("Shunned", 0, {row(61, "Grell Tarrow", 20), row(63, "Mossy Quill", -1)}));
        testsupport::RecordingGraphics g;
        BlackList::instance->paint(g);
        const auto texts = g.textList();
        for (const std::string& want : {std::string("Shunned"), "Grell Tarrow - " + T::Lv + " 20",
                                        std::string("Mossy Quill"), std::string("blocked")}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want << " at " << size.first;
        }
        // The cap of 200 has to hold on both screens, 320 and 480 wide.
        EXPECT_LE(BlackList::instance->wSub, 200);
    }
}

}  // namespace
