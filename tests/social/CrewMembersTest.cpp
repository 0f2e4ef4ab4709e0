/*
 * Exercises the crew window's member tab without a server or a real window. Each test fills the
 * own crew's vecMem through members(), which then builds a new Clan_Screen on that same crew. The
 * tests raise pointer or key flags by hand, call the tab's update methods and read back the
 * selection, the scroll limit, the sent messages or the painted pixels. Crew, window, input flags
 * and Clan_Mem::tickupdate are static state, so tearing down clears the window before the base
 * fixture does its part.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "engine/MotherCanvas.h"
#include "social/Clan_Mem.h"
#include "social/Clan_Screen.h"
#include "social/MainClan.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class CrewMembersTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        GameScreenState::player->clan = std::make_shared<MainClan>(int16_t{31}, "Saltmoor Band");
    }
    void TearDown() override {
        // The link to the previous screen is cut first, so that a window still held elsewhere, for
        // instance as the current screen, does not carry it into the next test.
        if (CanvasScreens::ClanScr) CanvasScreens::ClanScr->lastScreen.reset();
        CanvasScreens::ClanScr = nullptr;
        SocialFixture::TearDown();
    }
    static MainClan& crew() { return *GameScreenState::player->clan; }
    static Clan_Mem& tab() { return *CanvasScreens::ClanScr->member; }
    // Rows get ids 50, 51 and so on in the order given. They are appended, never replacing rows
    // already there, and the window is rebuilt, so a reference taken from tab() earlier must not
    // be used after this call.
    void members(std::initializer_list<const char*> names) {
        int id = 50;
        for (const char* n : names) {
            auto row = std::make_shared<InfoMemList>(id++);
            row->name = n;
            crew().vecMem.addElement(row);
        }
        CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(GameScreenState::player->clan);
    }
};

TEST_F(CrewMembersTest, ARefreshAsksOnceShowsTheWaitAndFocusEndsIt) {
    members({"Orla Venn"});
    tab().cmdUpdate->perform();
    ASSERT_EQ(sentOf(Cmd_Message::CLAN).size(), 1u);
    EXPECT_EQ(sentOf(Cmd_Message::CLAN)[0].body, requests::Bytes(Wire().b(17)));
    EXPECT_EQ(Clan_Mem::tickupdate, Clan_Mem::WAIT_REFRESH);
    tab().update();
    EXPECT_EQ(Clan_Mem::tickupdate, Clan_Mem::WAIT_REFRESH - 1);
    // Pulling the list down while the refresh shows sends nothing more.
    tab().CamDetailChat.cmx = -2 * Clan_Mem::ROW_H;
    // The release flag is raised for one call and lowered by hand, as no input loop runs here to
    // end it.
    GameCanvas::isPointerRelease = true;
    tab().updatePointer();
    GameCanvas::isPointerRelease = false;
    EXPECT_EQ(sentOf(Cmd_Message::CLAN).size(), 1u);
    tab().beginFocus();
    EXPECT_EQ(Clan_Mem::tickupdate, 0);
    // Without the wait the same pull asks again.
    tab().CamDetailChat.cmx = -2 * Clan_Mem::ROW_H;
    GameCanvas::isPointerRelease = true;
    tab().updatePointer();
    GameCanvas::isPointerRelease = false;
    EXPECT_EQ(sentOf(Cmd_Message::CLAN).size(), 2u);
}

TEST_F(CrewMembersTest, KeysAndTapsSelectOnlyRowsOfTheList) {
    members({"Orla Venn", "Ostrel Quint", "Wick Arden"});
    CanvasDisplay::isTouch = false;
    const struct {
        int slot;
        int want;
    } steps[] = {{2, 0}, {8, 1}, {8, 2}, {8, 2}, {2, 1}};
    // Slot 2 steps up and slot 8 steps down. The first step ends on row 0, and the third 8 stays
    // at 2, the last index of three rows.
    for (const auto& st : steps) {
        MotherCanvas::keyMyHold[st.slot] = true;
        tab().updatekey();
        MotherCanvas::keyMyHold[st.slot] = false;
        EXPECT_EQ(tab().idSelect, st.want);
    }
    ASSERT_TRUE(tab().selected());
    EXPECT_EQ(tab().selected()->name, "Ostrel Quint");
    // A tap on the third row selects it; a tap below the rows does nothing.
    tab().CamDetailChat.cmx = 0;
    GameCanvas::px = tab().xBe + 20;
    // With no scroll this lies 5 pixels into index 2, the third row. Three row heights further
    // down would be index 3, one past the end.
    GameCanvas::py = tab().yBe + 2 * Clan_Mem::ROW_H + 5;
    GameCanvas::isPointerSelect = true;
    tab().updatePointer();
    EXPECT_EQ(tab().idSelect, 2);
    GameCanvas::py = tab().yBe + 3 * Clan_Mem::ROW_H + 5;
    GameCanvas::isPointerSelect = true;
    tab().updatePointer();
    EXPECT_EQ(tab().idSelect, 2);
    // The flag is still raised, so a tap that hits no row is left unconsumed.
    EXPECT_TRUE(GameCanvas::isPointerSelect);
}

TEST_F(CrewMembersTest, TheLimitFollowsTheRowsOnlyWhenTheyOverflow) {
    members({});
    const int before = tab().CamDetailChat.cmxLim;
    tab().updateLimCam();
    EXPECT_EQ(tab().CamDetailChat.cmxLim, before);
    for (int i = 0; i < 20; ++i) {
        auto row = std::make_shared<InfoMemList>(i);
        row->name = "Hand " + std::to_string(i);
        crew().vecMem.addElement(row);
    }
    tab().updateLimCam();
    // The limit is the part of the list that does not fit: the height of twenty rows less the
    // visible height hCon.
    EXPECT_EQ(tab().CamDetailChat.cmxLim, 20 * Clan_Mem::ROW_H - tab().hCon);
}

TEST_F(CrewMembersTest, RowsArePaintedOwnAndOthersApartAtASmallAndALargeSize) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        // The frame must match the fake screen's size, and both are set before the window is
        // built.
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        // The crew outlives a pass of the loop. Without this the second pass would append to the
        // first one's rows and hold four.
        crew().vecMem.removeAllElements();
        members({"Orla Venn", "Ysolde"});
        CanvasScreens::ClanScr->Show(CanvasScreens::gameScr);
        CanvasScreens::ClanScr->getCurTab(1);
        paint();
        const int x = tab().xBe + 12;
        EXPECT_TRUE(shows(tab().xBe + tab().wCon - 40, tab().yBe + 20, 0x98624B)) << "another member's box";
        EXPECT_TRUE(shows(tab().xBe + tab().wCon - 40, tab().yBe + Clan_Mem::ROW_H + 20, 0x40B034)) << "own box";
        EXPECT_TRUE(shows(x, tab().yBe + 4, ChatDetail::colorBg[ChatDetail::BG_BROWN])) << "another member's bubble";
        EXPECT_TRUE(shows(x, tab().yBe + Clan_Mem::ROW_H + 4, ChatDetail::colorBg[ChatDetail::BG_GREEN]))
            << "own bubble";
        CanvasScreens::ClanScr->lastScreen.reset();
    }
}

// A member's name is white in a black outline.
TEST_F(CrewMembersTest, NamesAreWhiteOutlinedInBlack) {
    loadFonts();
    members({"Orla Venn"});
    CanvasScreens::ClanScr->Show(CanvasScreens::gameScr);
    CanvasScreens::ClanScr->getCurTab(1);
    tick();
    testsupport::RecordingGraphics g;
    paintInto(g);
    EXPECT_EQ(g.coloursOf("Orla Venn"), testsupport::outlined(mFont::tahoma_7b_white, mFont::tahoma_7b_black));
    CanvasScreens::ClanScr->lastScreen.reset();
}

}  // namespace
