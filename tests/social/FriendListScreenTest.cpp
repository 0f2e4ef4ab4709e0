/*
 * Drives the friend list through FRIEND messages, the game menu's command 21 and the screen's own
 * commands, and checks the rows, the requests sent and the texts painted. From the server op 2
 * brings the whole list and op 1 removes one id; the client sends the same two ops to ask for the
 * list and for a removal. The rows and the screen are statics of FriendList that last from one
 * delivery to the next, and a list has to be delivered before a test uses the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "social/FriendList.h"
#include "support/RecordingGraphics.h"
#include "ui/GameCommands.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class FriendListScreenTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        loadFonts();
        // With the game screen current at the start, a list that stays hidden can be told from one
        // that shows itself, and the list has a screen to return to.
        CanvasScreens::gameScr->Show();
    }
    void TearDown() override {
        // The static screen would otherwise keep its link to the game screen through the base
        // teardown.
        if (FriendList::instance) FriendList::instance->lastScreen.reset();
        SocialFixture::TearDown();
    }
    static Wire row(int id, const std::string& name, int level) {
        // One row in the order the message carries it; only the id, name and level matter to these
        // tests, besides the text "ashore", which is painted in the row.
        return Wire().i(id).t(name).s(level).s(1).s(2).s(3).b(1).t("ashore").s(4);
    }
    static Wire listOf(const std::vector<Wire>& rows) {
        // The row count is a single byte, and the rows follow end to end with nothing between
        // them.
        Wire w = Wire().b(2).b(static_cast<int>(rows.size()));
        for (const auto& r : rows) w.bytes.insert(w.bytes.end(), r.bytes.begin(), r.bytes.end());
        return w;
    }
    std::vector<requests::Bytes> friendRequests() const {
        std::vector<requests::Bytes> out;
        for (const auto& s : sentOf(Cmd_Message::FRIEND)) out.push_back(s.body);
        return out;
    }
    static std::vector<std::string> menuCaptions() {
        std::vector<std::string> out;
        // No menu, or one without items, gives an empty list, so a test fails on its comparison
        // and not on a null pointer.
        if (CanvasScreens::menuCur && CanvasScreens::menuCur->menuItems) {
            for (const auto& c : *CanvasScreens::menuCur->menuItems) out.push_back(c->caption);
        }
        return out;
    }
};

TEST_F(FriendListScreenTest, ASilentListStaysHiddenUntilTheMenuAsksForIt) {
    // Before any list the entry asks the server.
    GameCommands::gI().run(21, 0);
    // Op 2 with id 0 asks for the list; nothing is shown until it comes.
    EXPECT_EQ(friendRequests(), (std::vector<requests::Bytes>{Wire().b(2).i(0)}));
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr);

    // With this set, the next list fills the rows but leaves the current screen alone.
    MsgSpamSetup::isDontShowFriendList = true;
    deliver(Cmd_Message::FRIEND, listOf({row(7, "Tamsin Reedholt", 12)}));
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::gameScr) << "asked for by the filter";
    ASSERT_TRUE(FriendList::instance);
    EXPECT_EQ(FriendList::instance->rowCount(), 1);

    GameCommands::gI().run(21, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, FriendList::instance);
    EXPECT_EQ(FriendList::instance->lastScreen, CanvasScreens::gameScr);
    EXPECT_EQ(friendRequests().size(), 1u) << "the list came already";

    // A list asked for from the menu shows the same screen, now over the new rows.
    const auto screen = FriendList::instance;
    // Leaves the list, which would otherwise still be current and hide whether the delivery shows
    // it.
    CanvasScreens::gameScr->Show();
    // The flag set above no longer holds the screen back here, though the test never clears it.
    deliver(Cmd_Message::FRIEND, listOf({row(7, "Tamsin Reedholt", 12), row(8, "Ivo Marrowby", 3)}));
    EXPECT_EQ(FriendList::instance, screen);
    EXPECT_EQ(CanvasScreens::currentScreen, screen);
    EXPECT_EQ(screen->rowCount(), 2);
    // A removal for an id not in the list changes nothing; a known id goes.
    deliver(Cmd_Message::FRIEND, Wire().b(1).i(99));
    EXPECT_EQ(screen->rowCount(), 2);
    deliver(Cmd_Message::FRIEND, Wire().b(1).i(7));
    EXPECT_EQ(screen->rowCount(), 1);
    // Id 7 was the first row, so the one behind it moves up to index 0.
    EXPECT_EQ(FriendList::vecFriend.elementAt(0)->name, "Ivo Marrowby");
}

TEST_F(FriendListScreenTest, MenusAndCommandsActOnTheSelectedFriend) {
    deliver(Cmd_Message::FRIEND, listOf({row(7, "Tamsin Reedholt", 12), row(5, "Ysolde", 9)}));
    auto& screen = *FriendList::instance;
    screen.doMenu();
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::update})) << "no row selected";
    EXPECT_EQ(CanvasScreens::menuCur->nameMenu, T::menu);

    screen.idSelect = 0;
    // The touch menu has just the four entries about the friend and is headed by the name; doMenu
    // adds the update entry, which needs no selected row.
    screen.doMenuTouchPlayer();
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::info, T::chat, T::delFriend, T::dichchuyen}));
    EXPECT_EQ(CanvasScreens::menuCur->nameMenu, "Tamsin Reedholt");
    screen.doMenu();
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::info, T::chat, T::delFriend, T::dichchuyen, T::update}));

    // Row 0 is selected, so the removal is sent with id 7, while the refresh always carries 0.
    screen.cmdRemoveFriend->perform();
    screen.cmdRefresh->perform();
    EXPECT_EQ(friendRequests(), (std::vector<requests::Bytes>{Wire().b(1).i(7), Wire().b(2).i(0)}));

    // The own row opens no menu.
    CanvasScreens::menuCur->isShowMenu = false;
    // Row 1 is id 5, the player. The menus above left the flag set, so unless it is cleared first
    // the check would fail even with no new menu opened.
    screen.idSelect = 1;
    screen.doMenuTouchPlayer();
    EXPECT_FALSE(CanvasScreens::menuCur->isShowMenu);
}

TEST_F(FriendListScreenTest, RowsShowTheLevelOnlyWhenKnownAtTwoSizes) {
    for (auto size : {std::pair{320, 240}, std::pair{480, 320}}) {
        canvasfake::setScreen(size.first, size.second);
        // Makes the delivery build a new screen, so nothing laid out for the earlier size is
        // carried over.
        FriendList::instance = nullptr;
        deliver(Cmd_Message::FRIEND, listOf({row(7, "Tamsin Reedholt", 12), row(8, "Ivo Marrowby", -1)}));
        testsupport::RecordingGraphics g;
        FriendList::instance->paint(g);
        const auto texts = g.textList();
        // Texts are matched whole: a level of -1 painted like the other one would add T::Lv and
        // "-1" to Ivo's name, and the bare name would not be found.
        for (const std::string& want : {T::friendList, "Tamsin Reedholt - " + T::Lv + " 12",
                                        std::string("Ivo Marrowby"), std::string("ashore")}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want << " at " << size.first;
        }
        EXPECT_LE(FriendList::instance->wSub, 200);
    }
}

}  // namespace
