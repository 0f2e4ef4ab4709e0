/*
 * Checks the crew window's information tab, whose sections depend on the crew's data and on the
 * player's rank: which command a section offers, what it sends and what is painted. The tab is
 * created with the window and splits the notice into lines then, so a changed notice needs a new
 * window before its rows are right. The rank is a static field that the rank tests set before they
 * act, while points and level-up are set on the crew itself.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "engine/MotherCanvas.h"
#include "social/Clan_Info.h"
#include "social/Clan_Screen.h"
#include "social/MainClan.h"
#include "social/SocialPictures.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class CrewInfoTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        GameScreenState::player->clan = std::make_shared<MainClan>(int16_t{31}, "Saltmoor Band");
    }
    void TearDown() override {
        if (CanvasScreens::ClanScr) CanvasScreens::ClanScr->lastScreen.reset();
        CanvasScreens::ClanScr = nullptr;
        SocialFixture::TearDown();
    }
    static MainClan& crew() { return *GameScreenState::player->clan; }
    static Clan_Info& tab() { return *CanvasScreens::ClanScr->info; }
    // Replaces the window. SetUp leaves this to the tests so that they can change the crew or the
    // rank first.
    static void build() { CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(GameScreenState::player->clan); }
    static void keyDown() {
        // Slot 8 steps the selection down; the flag is lowered by hand so that a later updatekey
        // does not see the same press.
        MotherCanvas::keyMyHold[8] = true;
        tab().updatekey();
        MotherCanvas::keyMyHold[8] = false;
    }
};

TEST_F(CrewInfoTest, EachSectionOffersTheCommandTheOwnRankMayUse) {
    CanvasDisplay::isTouch = false;
    // Points to spend and a level-up are both available, so the rank alone decides what is
    // offered.
    crew().pointAttri = 3;
    crew().isLevelUp = 1;
    const struct {
        int8_t rank;
        bool levelUp, attri, status;
    } cases[] = {
        {InfoMemList::CAPTION_TRUONG, true, true, true},
        {InfoMemList::CAPTION_PHO, false, false, true},
        {InfoMemList::CAPTION_HOATIEU, false, false, false},
        {InfoMemList::CAPTION_MEM, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rank));
        Player::ChucInCLan = c.rank;
        build();
        keyDown();
        ASSERT_EQ(tab().idSelect, 1);
        // Comparing against the flag checks both directions: the command is there for the ranks
        // that may use it and absent for the others.
        EXPECT_EQ(tab().center == tab().cmdLevelUp, c.levelUp);
        keyDown();
        ASSERT_EQ(tab().idSelect, 2);
        EXPECT_EQ(tab().center == tab().cmdAttri, c.attri);
        // The captain walks the five attributes before leaving the section.
        for (int i = 0; i < 5 && c.attri; ++i) keyDown();
        // The index counts from 0, so the fifth attribute is 4. The loop does not run for the
        // other ranks, whose index stays 0.
        EXPECT_EQ(tab().indexFocusAtt, c.attri ? 4 : 0);
        keyDown();
        ASSERT_EQ(tab().idSelect, 3);
        EXPECT_EQ(tab().center == tab().cmdStatus, c.status);
        // Section 3 is the last; a further step down stays there instead of wrapping round.
        keyDown();
        EXPECT_EQ(tab().idSelect, 3);
    }
}

TEST_F(CrewInfoTest, TheOfficersActionsSendTheirRequests) {
    build();
    // The focused attribute's index goes out as the second value of the request, here 3.
    tab().indexFocusAtt = 3;
    tab().cmdAttri->perform();
    tab().cmdLevelUp->perform();
    tab().cmdStatus->perform();
    ASSERT_TRUE(tab().input);
    EXPECT_EQ(CanvasScreens::currentDialog, std::static_pointer_cast<MainDialog>(tab().input));
    tab().input->tfInput->setText("Muster at the east pier");
    tab().commandPointer(Clan_Info::CMD_SEND_STATUS, 0);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // An empty notice sends nothing.
    tab().cmdStatus->perform();
    // Nothing is typed after reopening, so the count of three also shows that the sent notice did
    // not stay in the field.
    tab().commandPointer(Clan_Info::CMD_SEND_STATUS, 0);
    const auto sent = sentOf(Cmd_Message::CLAN);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].body, requests::Bytes(Wire().b(6).b(3).b(1)));
    EXPECT_EQ(sent[1].body, requests::Bytes(Wire().b(13)));
    EXPECT_EQ(sent[2].body, requests::Bytes(Wire().b(5).t("Muster at the east pier").b(0)));
}

TEST_F(CrewInfoTest, TheNoticeRowsAreItsLinesAndNeverFewerThanTwo) {
    loadFonts();
    crew().strVoice = "Fair winds";
    build();
    EXPECT_EQ(tab().strInfo.size(), 1u);
    EXPECT_EQ(tab().hplus, 2);
    std::string longNotice;
    for (int i = 0; i < 12; ++i) longNotice += "Muster at the east pier before the tide turns. ";
    crew().strVoice = longNotice;
    build();
    ASSERT_GE(tab().strInfo.size(), 3u);
    EXPECT_EQ(tab().hplus, static_cast<int>(tab().strInfo.size()));
    // The limit grows with the notice: five lines make 8 + 5 + 5 + 3 = 21 rows of wItem, less the
    // visible height, plus 5.
    EXPECT_EQ(tab().CamDetailChat.cmxLim, tab().wItem * (8 + 5 + tab().hplus + 3) - tab().hCon + 5);
}

TEST_F(CrewInfoTest, TapsOnTheSectionsActForTheCaptainOnly) {
    crew().pointAttri = 2;
    crew().isLevelUp = 1;
    for (int8_t rank : {InfoMemList::CAPTION_TRUONG, InfoMemList::CAPTION_HOATIEU}) {
        SCOPED_TRACE(static_cast<int>(rank));
        Player::ChucInCLan = rank;
        build();
        // Scrolled so that the second attribute row is the fourth row in view.
        tab().CamDetailChat.cmx = 8 * tab().wItem;
        GameCanvas::px = tab().xBe + 10;
        // The tap is 3 rows down in view and the content is scrolled by 8, so it lands 2 pixels
        // into row 11, counting from 0; the request then carries attribute index 1.
        GameCanvas::py = tab().yBe + 3 * tab().wItem + 2;
        GameCanvas::isPointerSelect = true;
        tab().updatePointer();
    }
    // Both rounds are over here: one request in all means that the second rank's tap sent none.
    const auto sent = sentOf(Cmd_Message::CLAN);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, requests::Bytes(Wire().b(6).b(1).b(1)));
}

TEST_F(CrewInfoTest, TheTabIsPaintedAtASmallAndALargeSize) {
    for (auto size : {std::pair{240, 200}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        build();
        CanvasScreens::ClanScr->Show(CanvasScreens::gameScr);
        CanvasScreens::ClanScr->getCurTab(2);
        paint();
        const int mid = tab().xBe + tab().wCon / 2;
        EXPECT_TRUE(shows(mid, tab().yBe + 2 * tab().wItem, ChatDetail::colorBg[ChatDetail::BG_ORANGE])) << "identity";
        EXPECT_TRUE(shows(mid, tab().yBe + 6 * tab().wItem, ChatDetail::colorBg[ChatDetail::BG_BLUE_DARK]))
            << "figures";
    }
}

TEST_F(CrewInfoTest, BannersPlusButtonsAndTheLevelUpMarkArePaintedForTheCaptainOnly) {
    SocialPictures::gI().need();
    ASSERT_TRUE(AvMain::imgBannerClan && AvMain::imgPlusClan && AvMain::fraClanLevelUp);
    crew().pointAttri = 2;
    crew().isLevelUp = 1;
    build();
    auto& t = tab();
    const struct {
        int8_t rank;
        bool captain;
    } cases[] = {{InfoMemList::CAPTION_TRUONG, true}, {InfoMemList::CAPTION_PHO, false}};
    // The window is not rebuilt between the ranks, so the rank has to be read at painting time.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rank));
        Player::ChucInCLan = c.rank;
        testsupport::RecordingGraphics g;
        g.name(AvMain::imgBannerClan, "banner");
        g.name(AvMain::imgPlusClan, "plus");
        g.name(AvMain::fraClanLevelUp->imgFrame, "levelup");
        t.paint(g);
        int banners = 0, mirrored = 0, lit = 0, spent = 0, sparks = 0;
        for (const auto& call : g.calls) {
            if (call.image == "banner") {
                ++banners;
                mirrored += call.transform == mGraphics::TRANS_MIRROR ? 1 : 0;
                // The halves meet at the content's centre.
                EXPECT_EQ(call.x, t.xBe + t.wCon / 2 - (call.transform == mGraphics::TRANS_MIRROR ? 0 : 51)) << call;
                // With this width a content centre of 120 gives halves starting at 69 and at 120,
                // so they touch without overlapping.
                EXPECT_EQ(call.w, 51);
            }
            // The source row tells the two looks apart: 0 is the lit button, anything else the
            // unlit one.
            if (call.image == "plus") (call.sy == 0 ? lit : spent) += 1;
            sparks += call.image == "levelup" ? 1 : 0;
        }
        EXPECT_EQ(banners, 8) << "two halves for each of the four sections";
        EXPECT_EQ(mirrored, 4);
        EXPECT_EQ(lit, c.captain ? 5 : 0) << "lit while points are unspent";
        EXPECT_EQ(spent, 0);
        EXPECT_EQ(sparks, c.captain ? 1 : 0);
    }
    // Spent points leave the buttons unlit.
    Player::ChucInCLan = InfoMemList::CAPTION_TRUONG;
    crew().pointAttri = 0;
    testsupport::RecordingGraphics g;
    g.name(AvMain::imgPlusClan, "plus");
    t.paint(g);
    int spent = 0;
    for (const auto& call : g.calls) spent += call.image == "plus" && call.sy != 0 ? 1 : 0;
    EXPECT_EQ(spent, 5);
}

}  // namespace
