/*
 * Checks how requests and chat lines become inbox entries and what opening an entry does. Requests
 * go in through InfoMemList::setTypeEvent, conversations through chat().addNewChat. The outcome is
 * read from shared static state: Player::vecEvent for the entries, Interface_Game::vecEventShow
 * for the pop-ups and GameScreenState::numMess for the unread count. The tests count from an empty
 * inbox, so they depend on the fixture to start them with one. setAction() opens an entry and
 * leaves its dialog in CanvasScreens::currentDialog.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "base/TextUtil.h"
#include "scene/Interface_Game.h"
#include "ui/MsgDialog.h"

namespace {

using socialtest::SocialFixture;

class InboxEntriesTest : public SocialFixture {
protected:
    static int entries() { return Player::vecEvent.size(); }
    static int popUps() { return Interface_Game::vecEventShow.size(); }
    // With no dialog, or one of another type, the result is empty, so a failed opening shows as
    // text not found. The lines are joined without a separator, so a name split over two of them
    // can still be found.
    static std::string dialogText() {
        auto d = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        if (!d) return "";
        std::string all;
        for (const auto& line : d->strinfo) all += line;
        return all;
    }
};

TEST_F(InboxEntriesTest, ARepeatedFriendRequestRefreshesItsEntryWithoutASecondPopUp) {
    InfoMemList::setTypeEvent(40, InfoMemList::ADD_FRIEND, "Corrin", "first", 0, 0);
    ASSERT_EQ(entries(), 1);
    auto e = Player::vecEvent.elementAt(0);
    EXPECT_EQ(e->indexIconEvent, 1);
    EXPECT_EQ(popUps(), 1);
    // Cleared by hand, because the first request already set it; without this the later check of
    // isNew would prove nothing.
    e->isNew = false;
    InfoMemList::setTypeEvent(40, InfoMemList::ADD_FRIEND, "Corrin", "again", 0, 0);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(e->info, "again");
    EXPECT_TRUE(e->isNew);
    EXPECT_EQ(popUps(), 1);
    // Two requests from one sender count as one unread entry.
    EXPECT_EQ(GameScreenState::numMess, 1);
}

TEST_F(InboxEntriesTest, TheServerConversationIsMadeOnceNeverUnreadAndNeverPopsUp) {
    for (int i = 0; i < 3; ++i) chat().addNewChat(T::tabServer, "", "a notice " + std::to_string(i), 1, false);
    ASSERT_EQ(entries(), 1);
    EXPECT_FALSE(Player::vecEvent.elementAt(0)->isNew);
    EXPECT_EQ(Player::vecEvent.elementAt(0)->typeEvent, InfoMemList::ADD_CHAT);
    EXPECT_EQ(popUps(), 0);
    EXPECT_EQ(GameScreenState::numMess, 0);
    // A private line is unread and pops up.
    chat().addNewChat("Brannoc", "Brannoc: ", "ahoy", 0, false);
    EXPECT_EQ(entries(), 2);
    EXPECT_TRUE(Player::vecEvent.elementAt(1)->isNew);
    EXPECT_EQ(popUps(), 1);
}

TEST_F(InboxEntriesTest, ABlockedInvitationOnlyLeavesASystemLineEndingInTheClock) {
    filter({0, 1, 1, 1, 0, 1});
    InfoMemList::setTypeEvent(41, InfoMemList::ADD_TRADE, "Quenby", "", 0, 0);
    EXPECT_EQ(entries(), 0);
    const auto lines = linesOf(T::hethong);
    ASSERT_FALSE(lines.empty());
    std::string all;
    for (const auto& l : lines) all += l;
    // A search that may start only at position 0 is a starts-with test: it gives 0 on a match and
    // npos otherwise.
    EXPECT_EQ(all.rfind("Quenby", 0), 0u);
    EXPECT_NE(all.find(T::mInfoSpamChat[4]), std::string::npos);
    const std::string clock = GameCanvas::getTextTime();
    EXPECT_NE(all.find(clock), std::string::npos);
    // Kinds the filter has no row for pass.
    InfoMemList::setTypeEvent(42, InfoMemList::ADD_MOI_VAO_CLAN, "Quenby", "", 0, 0);
    EXPECT_EQ(entries(), 1);
}

TEST_F(InboxEntriesTest, EveryJoinRequestIsAnEntryOfItsOwn) {
    InfoMemList::setTypeEvent(50, InfoMemList::ADD_XIN_VAO_PARTY, "Quill", " asks to join", 0, 0);
    InfoMemList::setTypeEvent(50, InfoMemList::ADD_XIN_VAO_PARTY, "Quill", " asks again", 0, 0);
    // The same id and name twice give two entries here, whereas a repeated ADD_FRIEND refreshes
    // the one it has.
    ASSERT_EQ(entries(), 2);
    EXPECT_EQ(Player::vecEvent.elementAt(0)->infoFull, "Quill asks to join");
    EXPECT_EQ(Player::vecEvent.elementAt(1)->infoFull, "Quill asks again");
    EXPECT_EQ(Player::vecEvent.elementAt(1)->name, T::xinvao);
    InfoMemList::setTypeEvent(51, InfoMemList::ADD_XIN_VAO_PARTY, "Marrow", " asks to join", 0, 0);
    EXPECT_EQ(entries(), 3);
}

TEST_F(InboxEntriesTest, ALongSenderNameIsCutByCharactersInTheJoinRequest) {
    const std::string name = "Thủy Thủ Đường Xa Ơi";  // 20 characters, many of two or three bytes
    InfoMemList::setTypeEvent(52, InfoMemList::ADD_XIN_VAO_PARTY, name, "", 0, 0);
    const std::string cut = Player::vecEvent.elementAt(0)->info;
    // The limit is 15 characters, not bytes. Cutting this name after 15 bytes would leave fewer
    // characters and could split one in the middle.
    EXPECT_EQ(TextUtil::utf8Count(cut), 15u);
    EXPECT_EQ(name.rfind(cut, 0), 0u);
}

TEST_F(InboxEntriesTest, TheInboxIsCappedWhenEntriesAreAddedKeepingTheServerConversation) {
    chat().addNewChat(T::tabServer, "", "welcome", 1, false);
    // With the server conversation, MAX_EVENT + 16 entries are added under different names, so 16
    // must go. The conversation is the oldest of them and still keeps index 0, and the last name
    // added is "p" followed by MAX_EVENT + 14.
    for (int i = 0; i < InfoMemList::MAX_EVENT + 15; ++i) {
        InfoMemList::setTypeEvent(100 + i, InfoMemList::ADD_FRIEND, "p" + std::to_string(i), "", 0, 0);
    }
    EXPECT_EQ(entries(), InfoMemList::MAX_EVENT);
    EXPECT_EQ(Player::vecEvent.elementAt(0)->name, T::tabServer);
    EXPECT_EQ(Player::vecEvent.elementAt(entries() - 1)->name, "p" + std::to_string(InfoMemList::MAX_EVENT + 14));
}

TEST_F(InboxEntriesTest, RankCaptions) {
    struct Case {
        int type;
        std::string caption;
    };
    const Case cases[] = {
        {0, T::thuyentruong}, {1, T::thuyenpho}, {2, T::hoatieu}, {10, T::thanhvien}, {-1, T::thanhvien}};
    for (const auto& c : cases) EXPECT_EQ(InfoMemList::getCaptionClan(c.type), c.caption) << c.type;
    EXPECT_EQ(InfoMemList::getCaptionSudo(1), T::suPhu);
    EXPECT_EQ(InfoMemList::getCaptionSudo(2), T::deTu);
}

TEST_F(InboxEntriesTest, ABraceInAChallengersNameIsShownAsItStands) {
    // The name looks like placeholders of a text template. It must come through unchanged while
    // the amount 250 still lands in its own place.
    InfoMemList::setTypeEvent(60, InfoMemList::ADD_FIGHT, "{1}Vex{0}", "", 250, 0);
    Player::vecEvent.elementAt(0)->setAction();
    const std::string text = dialogText();
    EXPECT_NE(text.find("{1}Vex{0}"), std::string::npos) << text;
    EXPECT_NE(text.find("250"), std::string::npos) << text;
    EXPECT_EQ(GameScreenState::numMess, 0);
}

TEST_F(InboxEntriesTest, OpeningEachKindShowsItsButtons) {
    struct Case {
        int8_t kind;
        std::vector<std::shared_ptr<iCommand>> buttons;
    };
    const Case cases[] = {
        {InfoMemList::ADD_FRIEND, {inbox().cmdAddfriend, inbox().cmdDelEvent}},
        {InfoMemList::ADD_PARTY, {inbox().cmdAddParty, inbox().cmdDelEvent}},
        {InfoMemList::ADD_FIGHT, {MainEvent::cmdFight, inbox().cmdInfoEnemy, inbox().cmdDelEvent}},
        {InfoMemList::ADD_TRADE, {inbox().cmdTrade, inbox().cmdDelEvent}},
        {InfoMemList::ADD_XIN_VAO_PARTY, {inbox().cmdAcceptAddParty, inbox().cmdDelEvent}},
        {InfoMemList::ADD_MOI_VAO_CLAN, {inbox().cmdAcceptClan, inbox().cmdDelEvent}},
        {InfoMemList::ADD_CLAN_FIGHT, {inbox().cmdAcceptFightClan, inbox().cmdCancelFightClan}},
        {InfoMemList::ADD_BAISU, {inbox().cmdAcceptSudo, inbox().cmdDelEvent}},
    };
    for (const auto& c : cases) {
        // Cast to int because an int8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Built directly and not put into Player::vecEvent, so setAction() is tested without
        // setTypeEvent.
        auto e = std::make_shared<InfoMemList>(70);
        e->typeEvent = c.kind;
        e->name = "Orla";
        e->isNew = true;
        e->setAction();
        auto d = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        ASSERT_TRUE(d);
        for (const auto& b : c.buttons) {
            bool found = false;
            // Compares pointers: the dialog must hold the inbox's own command object, not another
            // one with the same caption.
            for (const auto& have : d->cmdList) found = found || have == b;
            EXPECT_TRUE(found);
        }
        EXPECT_FALSE(e->isNew);
        // Closes the dialog so that a later kind that opens none fails the cast above instead of
        // finding this one.
        CanvasScreens::end_Dialog();
    }
}

}  // namespace
