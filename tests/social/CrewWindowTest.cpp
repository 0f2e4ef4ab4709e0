/*
 * These tests drive the crew window, Clan_Screen, without a server, from its layout and four tabs
 * to its opening, news marks, input, painting and typing focus. The fixture gives the player a
 * crew before a test and takes the window away after it. Layout tests build a Clan_Screen
 * directly, while the opening test goes through the game command and checks what is sent. Much of
 * the state is static (ClanScr, currentScreen, Clan_Screen::isNew, Player::isGetDataClan,
 * currentTField), so the order of steps inside a test matters. Where a window is shown, the game
 * screen is the one behind it.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Info.h"
#include "social/Clan_Mem.h"
#include "social/Clan_Screen.h"
#include "social/MainClan.h"
#include "social/SocialPictures.h"
#include "ui/GameCommands.h"
#include "ui/MainTab.h"
#include "ui/TField.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

// Adds a crew and the window's cleanup to SocialFixture. SetUp runs the base first because the
// line after it dereferences the player, and TearDown runs the base last so that the window is
// gone before the rest is taken down.
class CrewWindowTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        GameScreenState::player->clan = std::make_shared<MainClan>(int16_t{31}, "Saltmoor Band");
    }
    void TearDown() override {
        // The window owns a reference to the screen behind it. That link is cut while ClanScr
        // still reaches the window; the null check covers tests that never stored one there.
        if (CanvasScreens::ClanScr) CanvasScreens::ClanScr->lastScreen.reset();
        CanvasScreens::ClanScr = nullptr;
        SocialFixture::TearDown();
    }
    static MainClan& crew() { return *GameScreenState::player->clan; }
    static Clan_Screen& window() { return *CanvasScreens::ClanScr; }
    // The window must exist as well as be current: without the first test, two null pointers would
    // compare equal and count as shown.
    static bool windowShown() {
        return CanvasScreens::ClanScr &&
               CanvasScreens::currentScreen == std::static_pointer_cast<MainScreen>(CanvasScreens::ClanScr);
    }
    // The game screen is shown first so that it is current when the command runs, which makes it
    // the lastScreen that closing returns to.
    void openCrew() {
        CanvasScreens::gameScr->Show();
        GameCommands::gI().run(40, 0);
    }
    // Appends n rows with ids rising from 100, so the last row has id 100 + n - 1 and the trimming
    // test can tell the newest row by its id.
    void addMembers(int n) {
        for (int i = 0; i < n; ++i) {
            auto row = std::make_shared<InfoMemList>(100 + i);
            row->name = "Deckhand " + std::to_string(i);
            crew().vecMem.addElement(row);
        }
    }
};

// The screen size is set before each window is built, since the constructor works the layout out.
// At 800 wide the window is 240, so x is 400 - 120 = 280 and hCon is 220 - 39 = 181; at 200 wide
// it fills the width and x is 0.
TEST_F(CrewWindowTest, TheWindowFitsTheScreenAndSplitsTheStripInFour) {
    const struct {
        int sw, sh;
        int w, h, wPaintTab, wCon;
    } cases[] = {
        {200, 300, 200, 220, 38, 142},
        {800, 480, 240, 220, 48, 182},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sw);
        canvasfake::setScreen(c.sw, c.sh);
        Clan_Screen s(GameScreenState::player->clan);
        EXPECT_EQ(s.w, c.w);
        EXPECT_EQ(s.h, c.h);
        EXPECT_EQ(s.wPaintTab, c.wPaintTab);
        EXPECT_EQ(s.wCon, c.wCon);
        EXPECT_EQ(s.x, c.sw / 2 - c.w / 2);
        EXPECT_EQ(s.hCon, c.h - 39);
    }
    // A screen too low for the window gives it what is left above the command bar.
    canvasfake::setScreen(320, 200);
    Clan_Screen low(GameScreenState::player->clan);
    EXPECT_EQ(low.h, 200 - CanvasDisplay::hCommand - 10);
}

TEST_F(CrewWindowTest, TheFourTabsShowTheCrewsOwnLists) {
    Clan_Screen s(GameScreenState::player->clan);
    ASSERT_EQ(s.vecTabChat.size(), 4);
    EXPECT_EQ(s.vecTabChat.elementAt(0), std::static_pointer_cast<ChatDetail>(s.clanchat));
    EXPECT_EQ(s.vecTabChat.elementAt(1), std::static_pointer_cast<ChatDetail>(s.member));
    EXPECT_EQ(s.vecTabChat.elementAt(2), std::static_pointer_cast<ChatDetail>(s.info));
    EXPECT_EQ(s.vecTabChat.elementAt(3), std::static_pointer_cast<ChatDetail>(s.achi));
    // The last two tabs, info and achi, share kind 5, so typeChat alone can't tell them apart; the
    // pointer checks above do that.
    const int8_t kinds[] = {3, 4, 5, 5};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.vecTabChat.elementAt(i)->typeChat, kinds[i]);
    for (const auto& t : s.vecTabChat) {
        EXPECT_EQ(t->xBe, s.xBe);
        EXPECT_EQ(t->wCon, s.wCon);
        EXPECT_EQ(t->hCon, s.hCon);
    }
    // These compare pointers: the tabs must hold the player's own crew object, so a copy with
    // equal contents would fail.
    EXPECT_EQ(s.member->clan, GameScreenState::player->clan);
    EXPECT_EQ(s.info->clan, GameScreenState::player->clan);
    EXPECT_EQ(s.clanchat->clan, GameScreenState::player->clan);
    EXPECT_EQ(s.achi->clan, GameScreenState::player->clan);
    ASSERT_EQ(s.vecCmd.size(), 1);
    EXPECT_EQ(s.vecCmd.elementAt(0), Clan_Screen::cmdClose);
    EXPECT_EQ(s.backCMD, Clan_Screen::cmdClose);
    EXPECT_EQ(Clan_Screen::cmdClose->indexMenu, Clan_Screen::CMD_CLOSE);
}

// Follows Player::isGetDataClan: opening without data sends one CLAN request whose body is the
// single byte 9 and leaves the flag at 0. Setting it to 1 by hand stands for the answer's arrival.
TEST_F(CrewWindowTest, TheFirstOpeningAsksOnceAndALaterOneShowsAtOnce) {
    openCrew();
    ASSERT_EQ(sentOf(Cmd_Message::CLAN).size(), 1u);
    EXPECT_EQ(sentOf(Cmd_Message::CLAN)[0].body, requests::Bytes(Wire().b(9)));
    EXPECT_EQ(Player::isGetDataClan, 0);
    EXPECT_FALSE(CanvasScreens::ClanScr);
    // The data came: the next opening builds the window and sends nothing.
    Player::isGetDataClan = 1;
    CanvasScreens::end_Dialog();
    openCrew();
    EXPECT_EQ(sentOf(Cmd_Message::CLAN).size(), 1u);
    ASSERT_TRUE(windowShown());
    EXPECT_EQ(window().lastScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    // Closed and opened again it is the same window on the tab left last.
    const auto first = CanvasScreens::ClanScr;
    window().getCurTab(2);
    window().commandPointer(Clan_Screen::CMD_CLOSE, 0);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    openCrew();
    EXPECT_EQ(CanvasScreens::ClanScr, first);
    EXPECT_EQ(window().tabCur, window().vecTabChat.elementAt(2));
    // Without a crew the fetched data opens nothing.
    CanvasScreens::gameScr->Show();
    GameScreenState::player->clan = nullptr;
    // The earlier window is dropped too, so that a window found afterwards could only be a newly
    // built one. isGetDataClan is still 1, which leaves the absent crew as the reason nothing
    // opens.
    CanvasScreens::ClanScr = nullptr;
    openCrew();
    EXPECT_FALSE(CanvasScreens::ClanScr);
    EXPECT_EQ(sentOf(Cmd_Message::CLAN).size(), 1u);
}

// The limit is crossed above 40 rows, and the list is then cut to 30: 40 rows stay 40, while 41
// become 30. With 45 rows the ids run from 100 to 144, and the last one left must still be 144.
TEST_F(CrewWindowTest, ShowingTheWindowAgainTrimsOnlyALongMemberList) {
    for (const auto& c : {std::pair{45, 30}, std::pair{40, 40}, std::pair{41, 30}}) {
        SCOPED_TRACE(c.first);
        crew().vecMem.removeAllElements();
        addMembers(c.first);
        auto s = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
        s->Show(CanvasScreens::gameScr);
        EXPECT_EQ(crew().vecMem.size(), c.second);
        // The newest rows stay.
        EXPECT_EQ(crew().vecMem.elementAt(crew().vecMem.size() - 1)->id, 100 + c.first - 1);
        // This window is never stored in ClanScr, so TearDown can't cut its link to the game
        // screen.
        s->lastScreen.reset();
    }
}

TEST_F(CrewWindowTest, NewsMarksAnotherTabAndAlwaysTheCrewButton) {
    auto s = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
    CanvasScreens::ClanScr = s;
    s->Show(CanvasScreens::gameScr);
    ASSERT_EQ(s->tabCur, std::static_pointer_cast<ChatDetail>(s->clanchat));
    s->setIsNewTab(s->member);
    EXPECT_TRUE(s->member->isNew);
    EXPECT_TRUE(Clan_Screen::isNew);
    // The button's flag is static and already set by the call before. Clearing it here proves that
    // news on the current tab sets it again, even though that tab gets no mark of its own.
    Clan_Screen::isNew = false;
    s->setIsNewTab(s->clanchat);
    EXPECT_FALSE(s->clanchat->isNew);
    EXPECT_TRUE(Clan_Screen::isNew);
    s->update();
    EXPECT_TRUE(Clan_Screen::isNew);
    EXPECT_TRUE(s->member->isNew);
    // The current tab's mark goes with the next update.
    s->getCurTab(1);
    s->update();
    EXPECT_FALSE(s->member->isNew);
}

TEST_F(CrewWindowTest, KeysAndStripTapsStayInsideTheFourTabs) {
    CanvasDisplay::isTouch = false;
    auto s = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
    s->Show(CanvasScreens::gameScr);
    struct Step {
        int keyMove;
        int want;
    };
    // Left on the first tab and right on the last change nothing.
    const Step steps[] = {{0, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 3}, {0, 2}};
    for (const auto& st : steps) {
        MotherCanvas::keyMyHold[st.keyMove == 0 ? 4 : 6] = true;
        s->updatekey();
        // Released by hand, so that the next step sees only its own key.
        MotherCanvas::keyMyHold[st.keyMove == 0 ? 4 : 6] = false;
        EXPECT_EQ(s->idSelect, st.want);
        EXPECT_EQ(s->tabCur, s->vecTabChat.elementAt(st.want));
    }
    // Tabs outside the strip are ignored.
    s->getCurTab(7);
    EXPECT_EQ(s->tabCur, s->vecTabChat.elementAt(2));
    // A tap on the strip picks the tab under it.
    CanvasDisplay::isTouch = true;
    const int stripY = s->y + s->wItem - 24 + 10;
    for (int i = 0; i < 4; ++i) {
        // Aims 3 pixels inside the tab's left edge, so an error in the strip's start or in the tab
        // width would pick a neighbour.
        GameCanvas::px = s->xBe - s->miniItem + i * s->wPaintTab + 3;
        GameCanvas::py = stripY;
        // The tap is raised anew for each tab because updatePointer must use it up, as the last
        // check in the loop requires.
        GameCanvas::isPointerSelect = true;
        s->updatePointer();
        EXPECT_EQ(s->tabCur, s->vecTabChat.elementAt(i));
        EXPECT_FALSE(GameCanvas::isPointerSelect);
    }
    s->lastScreen.reset();
}

TEST_F(CrewWindowTest, TheWindowIsPaintedWithItsStripAtASmallAndALargeSize) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        SocialPictures::gI().need();
        // Tab halves: plain rows a flat brown, selected rows a flat green; icon frames their own colour.
        AvMain::imgTabClan =
            tabtest::picture(25, 38, [](int, int y) { return tabtest::opaque(y < 19 ? 0x604020 : 0x20A040); });
        // Ten stacked frames, each 0x100000 redder than the one above. Tab i takes frame 2 * i,
        // plus one when selected: the selected tab 1 shows frame 3, which is 0x401080. One sampled
        // pixel thus tells both the tab and its state.
        AvMain::fraIconClan = std::make_shared<FrameImage>(
            tabtest::picture(23, 16 * 10, [](int, int y) { return tabtest::opaque(0x101080 + 0x100000 * (y / 16)); }),
            23, 16);
        MainEvent::imgNew = tabtest::solid(6, 6, tabtest::opaque(0xFF00FF));
        CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
        auto& s = window();
        s.Show(CanvasScreens::gameScr);
        // Tab 1 is selected before the news comes, so achi, the fourth tab, isn't current and gets
        // a mark.
        s.getCurTab(1);
        s.setIsNewTab(s.achi);
        paint();
        const int iconY = s.y + s.wItem / 2 + 3;
        for (int i = 0; i < 4; ++i) {
            const int sel = i == 1 ? 1 : 0;
            const int cx = s.xBe + i * s.wPaintTab + s.wPaintTab / 2 - s.miniItem;
            EXPECT_TRUE(shows(cx, iconY, 0x101080 + 0x100000 * (2 * i + sel))) << "icon of tab " << i;
            const int edge = s.xBe + i * s.wPaintTab - s.miniItem + 1;
            EXPECT_TRUE(shows(edge, s.y + s.wItem - 18 + 17, sel ? 0x20A040 : 0x604020)) << "tab half " << i;
        }
        // The same offset is sampled on the third tab, where the mark's colour must be absent, so
        // the mark is tied to its own tab.
        EXPECT_TRUE(shows(s.xBe + 3 * s.wPaintTab - s.miniItem + 7, s.y + 9, 0xFF00FF)) << "new mark on the feed";
        EXPECT_FALSE(shows(s.xBe + 2 * s.wPaintTab - s.miniItem + 7, s.y + 9, 0xFF00FF));
        // Cleaned up inside the loop because each size builds a new window, and TearDown would
        // reach only the last.
        s.lastScreen.reset();
        CanvasScreens::ClanScr = nullptr;
    }
}

// Showing the game screen works the button's flag out afresh from the tabs' marks. News on the
// current tab sets the flag but marks no tab, so nothing is left to keep it.
TEST_F(CrewWindowTest, TheGameScreenSetsTheCrewMarkAgainOnlyForATabThatKeepsItsMark) {
    auto s = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
    CanvasScreens::ClanScr = s;
    s->Show(CanvasScreens::gameScr);
    // News on the current tab: the mark goes when the game screen comes back.
    s->setIsNewTab(s->clanchat);
    ASSERT_TRUE(Clan_Screen::isNew);
    CanvasScreens::gameScr->Show();
    EXPECT_FALSE(Clan_Screen::isNew);
    // News on another tab stays until that tab is looked at.
    s->Show(CanvasScreens::gameScr);
    s->setIsNewTab(s->member);
    CanvasScreens::gameScr->Show();
    EXPECT_TRUE(Clan_Screen::isNew);
    // Without a crew nothing keeps the mark.
    GameScreenState::player->clan = nullptr;
    CanvasScreens::gameScr->Show();
    EXPECT_FALSE(Clan_Screen::isNew);
}

// The typing goes to whatever field currentTField points at. Showing the window on the chat tab,
// or selecting that tab, must move it to the chat line, while selecting the member tab must leave
// it where it was.
TEST_F(CrewWindowTest, TheChatTabTakesTheTypingBackWhenItIsSelected) {
    auto s = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
    CanvasScreens::ClanScr = s;
    // Another field took the typing meanwhile (the game's chat line, say).
    TField other(0, 0, 40);
    other.setFocus(true);
    s->Show(CanvasScreens::gameScr);
    ASSERT_TRUE(s->clanchat->tfchat);
    EXPECT_EQ(TField::currentTField, s->clanchat->tfchat.get());
    other.setFocus(true);
    s->getCurTab(1);
    EXPECT_EQ(TField::currentTField, &other) << "the member tab has no line of its own";
    s->getCurTab(0);
    EXPECT_EQ(TField::currentTField, s->clanchat->tfchat.get());
    // The field is a local but currentTField is static, so it gives up its focus before it goes
    // out of scope.
    other.setFocus(false);
}

}  // namespace
