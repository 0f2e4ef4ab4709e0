/*
 * Covers crew wars: messages go in through deliver() and come out as a challenge menu, an inbox
 * entry, a dialog, the roster screen or the damage ranking. Choosing in the menu or running the
 * roster's command sends a CLAN_FIGHT reply, which is compared byte for byte. Lists carry a count
 * up front, and a message that ends before its count is met shows or replaces nothing. The roster
 * screen and the ranking are static, so tearing down clears the ranking and the roster's link to
 * its previous screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "scene/Interface_Game.h"
#include "social/CrewWarMessages.h"
#include "social/MainClan.h"
#include "social/PlayerListServer.h"
#include "support/LogCapture.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class CrewWarTest : public SocialFixture {
protected:
    void TearDown() override {
        if (auto list = PlayerListServer::instance) list->lastScreen.reset();
        Interface_Game::vecClanDam.removeAllElements();
        SocialFixture::TearDown();
    }
    static void send(const Wire& w) { deliver(Cmd_Message::CLAN_FIGHT, w); }
};

TEST_F(CrewWarTest, CaptionsCutLongNamesByCharacters) {
    struct Case {
        std::string name;
        std::string shown;
    };
    // Names of up to 14 characters stay whole, and longer ones keep 12 and gain three dots.
    // Fifteen two-byte letters are 30 bytes but 15 characters, so the cut falls after the twelfth
    // letter, at byte 24. The level follows the cut and is not counted.
    for (const Case& c :
         {Case{"Fourteen Chars", "Fourteen Chars"}, Case{"Fifteen Chars!!", "Fifteen Char..."},
          // Two-byte letters count once each, and a cut never splits one.
          Case{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
               "\xC3\xA9\xC3\xA9\xC3\xA9",
               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
               "\xC3\xA9\xC3\xA9\xC3\xA9"},
          Case{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
               "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
               "\xC3\xA9..."}}) {
        EXPECT_EQ(CrewWarMessages::captionOf(c.name, 7), c.shown + " " + T::Lv + " 7");
    }
}

TEST_F(CrewWarTest, TheChallengeMenuSendsTheChosenCrew) {
    ASSERT_TRUE(CanvasScreens::menuCur);
    // Op 0, a count of 2, then id, name, icon and level for each crew. The second is crew 32 with
    // icon 5 and level 3.
    send(Wire().b(0).b(2).s(31).t("Gullstone Crew").s(4).s(9).s(32).t("Tidewrack Crew").s(5).s(3));
    ASSERT_TRUE(CanvasScreens::menuCur->isShowMenu);
    ASSERT_TRUE(CanvasScreens::menuCur->menuItems);
    ASSERT_EQ(CanvasScreens::menuCur->menuItems->size(), 2);
    auto second = CanvasScreens::menuCur->menuItems->elementAt(1);
    EXPECT_EQ(second->caption, "Tidewrack Crew " + T::Lv + " 3");
    EXPECT_EQ(second->idIconClan, 5);
    second->perform();
    ASSERT_EQ(sentOf(Cmd_Message::CLAN_FIGHT).size(), 1u);
    // The reply names the crew by the id 32 from the list, not by its place in the menu.
    EXPECT_EQ(sentOf(Cmd_Message::CLAN_FIGHT)[0].body, Wire().b(5).s(32).b(0).bytes);
}

TEST_F(CrewWarTest, EmptyOrCutCrewListsShowNoMenu) {
    ASSERT_TRUE(CanvasScreens::menuCur);
    // The first list is empty. The second promises two crews but ends after the second id, and the
    // complete first crew is not offered on its own.
    for (const Wire& w : {Wire().b(0).b(0), Wire().b(0).b(2).s(31).t("Gullstone Crew").s(4).s(9).s(32)}) {
        CanvasScreens::menuCur->isShowMenu = false;
        send(w);
        EXPECT_FALSE(CanvasScreens::menuCur->isShowMenu);
    }
}

TEST_F(CrewWarTest, AChallengeBecomesAnInboxEntryAndAnErrorADialog) {
    send(Wire().b(5).s(44).t("Gullstone Crew").s(6).b(2));
    // The entry is found by its caption and kind together, and the caption includes the level 6
    // from the message.
    auto e = InfoMemList::getEvent("Gullstone Crew " + T::Lv + " 6", InfoMemList::ADD_CLAN_FIGHT);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, 44);
    EXPECT_EQ(e->info, T::eventClanFight);
    EXPECT_EQ(e->priceFight, 5);
    EXPECT_EQ(e->typeFight, 2);
    send(Wire().b(4).t("Your crew is already at war"));
    EXPECT_TRUE(CanvasScreens::currentDialog);
}

TEST_F(CrewWarTest, TheRosterOpensAsTheCrewWarListRankedByPosition) {
    send(Wire().b(6).b(3).s(301).t("Brine Halloway").s(40).s(302).t("Ysolde").s(38).s(303).t("Cask Murrow").s(35));
    ASSERT_TRUE(PlayerListServer::instance);
    auto& l = *PlayerListServer::instance;
    EXPECT_EQ(l.type, PaintListScreen::LIST_MEM_FIGHT_CLAN);
    EXPECT_EQ(l.nameList, T::listMemClanFight);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(PlayerListServer::instance));
    ASSERT_EQ(l.rowCount(), 3);
    // Rank is the place in the message counted from 0; no rank is sent.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.vecPlayer->elementAt(i)->rank, i);
    EXPECT_EQ(l.vecPlayer->elementAt(0)->info, T::Lv + " 40");
    EXPECT_TRUE(l.vecPlayer->elementAt(1)->isMe);
    l.commandPointer(17, 0);
    // The reply repeats the count and the ids in roster order, without names or levels.
    EXPECT_EQ(sentOf(Cmd_Message::CLAN_FIGHT).back().body, Wire().b(6).b(3).s(301).s(302).s(303).bytes);
    // A roster cut short opens nothing.
    PlayerListServer::instance = nullptr;
    // Two fighters are promised, but the second has only an id. The instance was cleared above, so
    // a null pointer here proves that no screen was made.
    send(Wire().b(6).b(2).s(301).t("Brine Halloway").s(40).s(302));
    EXPECT_FALSE(PlayerListServer::instance);
}

TEST_F(CrewWarTest, TheDamageRankingIsReplacedOnlyByAWholeOne) {
    // This message has no op byte: it starts with the count, followed by name, icon and damage for
    // each crew.
    deliver(Cmd_Message::CLAN_DAMAGE_LIST,
            Wire().b(2).t("Gullstone Crew").s(4).i(9000).t("Tidewrack Crew").s(5).i(700));
    ASSERT_EQ(Interface_Game::vecClanDam.size(), 2);
    EXPECT_EQ(Interface_Game::vecClanDam.elementAt(0)->name, "Gullstone Crew");
    EXPECT_EQ(Interface_Game::vecClanDam.elementAt(0)->idIcon, 4);
    EXPECT_EQ(Interface_Game::vecClanDam.elementAt(1)->xp, 700);
    testsupport::LogCapture log;
    // The first row is complete and the second ends after its name, so the two old rows must stay.
    deliver(Cmd_Message::CLAN_DAMAGE_LIST, Wire().b(2).t("Reefward").s(6).i(5).t("Cut"));
    deliver(Cmd_Message::CLAN_DAMAGE_LIST, Wire().b(-2));
    EXPECT_EQ(Interface_Game::vecClanDam.size(), 2);
    // Just the count of -2 is logged under this text; the cut message adds no such line.
    EXPECT_EQ(log.count("row count"), 1) << log.text();
    // A count of 0 is a whole ranking, so unlike the two messages above it does replace the old
    // rows and leaves none.
    deliver(Cmd_Message::CLAN_DAMAGE_LIST, Wire().b(0));
    EXPECT_EQ(Interface_Game::vecClanDam.size(), 0);
}

}  // namespace
