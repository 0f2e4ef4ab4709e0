/*
 * Checks the tabs of the chat window and their lines: shortened names, line colours, the unread
 * mark, sending, the age shown beside a line and the limit on history. Most tests build a
 * ChatDetail or a MainTextChat directly; sending goes through the window, because it needs a tab
 * with an input field.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "base/ServerList.h"
#include "ui/TField.h"

namespace {

using socialtest::SocialFixture;

class ChatTabTest : public SocialFixture {};

TEST_F(ChatTabTest, NamesAreShortenedByCharacters) {
    struct Case {
        std::string name, shortName, focus;
    };
    // A long name keeps five characters, or nine and three dots when focused. The last name has
    // letters of several bytes in UTF-8, which a cut by bytes could split.
    const Case cases[] = {
        {"Quillandrowe", "Quill", "Quillandr..."},
        {"Kit", "Kit", "Kit"},
        {"Cass", "Cass", "Cass"},
        {"Đường Thủy Ơi", "Đường", "Đường Thủ..."},
    };
    for (const auto& c : cases) {
        ChatDetail t(c.name, ChatDetail::TYPE_SERVER);
        EXPECT_EQ(t.shortName, c.shortName) << c.name;
        EXPECT_EQ(t.shortNameFocus, c.focus) << c.name;
    }
}

TEST_F(ChatTabTest, ChannelMessagesAlternateColoursConversationsColourTheOwnName) {
    // The server index picks the plain colour, 0 here and 1 further down, while the player's own
    // name gets 5 in a conversation.
    ServerList::IndexServer = 0;
    ChatDetail channel(T::tabServer, ChatDetail::TYPE_SERVER);
    for (int i = 0; i < 5; ++i) channel.addString("notice " + std::to_string(i), "Someone", -1);
    ASSERT_EQ(channel.vecDetail.size(), 5);
    const int8_t expected[] = {0, 5, 0, 5, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(channel.vecDetail.elementAt(i)->color, expected[i]) << i;
    ChatDetail talk("Ines", ChatDetail::TYPE_CHAT);
    EXPECT_EQ(talk.setColorText("Ysolde"), 5);
    EXPECT_EQ(talk.setColorText("Ines"), 0);
    ServerList::IndexServer = 1;
    EXPECT_EQ(talk.setColorText("Ines"), 1);
    EXPECT_EQ(ChatDetail::colorServer(), 1);
}

TEST_F(ChatTabTest, LinesMarkATabUnreadExceptTheServerTab) {
    auto a = std::make_shared<ChatDetail>("Ines", ChatDetail::TYPE_CHAT);
    auto server = std::make_shared<ChatDetail>(T::tabServer, ChatDetail::TYPE_SERVER);
    a->addString("hi", "Ines", -1);
    server->addString("notice", "", -1);
    EXPECT_TRUE(a->isNew);
    // Only the range is checked, not an exact value.
    EXPECT_GE(a->timeNew, 1);
    EXPECT_LE(a->timeNew, 10);
    EXPECT_FALSE(server->isNew);
}

TEST_F(ChatTabTest, SendingShowsTheOwnLineFirstAndSendsTheTabNameAndText) {
    chat().addNewChat("Ines", "", "", ChatDetail::TYPE_CHAT, true);
    auto t = tab("Ines");
    ASSERT_TRUE(t && t->tfchat);
    // The input field is still empty, so nothing is sent or shown.
    t->addStartChat("Ysolde");
    EXPECT_TRUE(sentOf(Cmd_Message::CHAT_TAB).empty());
    EXPECT_TRUE(t->vecDetail.size() == 0);
    t->tfchat->setText("anchors up");
    t->addStartChat("Ysolde");
    const auto sent = sentOf(Cmd_Message::CHAT_TAB);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, requests::Bytes(socialtest::Wire().t("Ines").t("anchors up")));
    // The own line is in the tab at once, without any answer from the server.
    EXPECT_EQ(linesOf("Ines"), std::vector<std::string>{"Ysolde: anchors up"});
    EXPECT_EQ(t->tfchat->text, "");
}

TEST_F(ChatTabTest, RelativeTimes) {
    struct Case {
        int64_t age;
        std::string text;
    };
    // Half a minute already counts as one minute, while 10 ms past five minutes stays at five. 90
    // minutes split into 1 hour and 30, and exactly seven days (604,800,000 ms) give the text for
    // over a week.
    const Case cases[] = {
        {30'000, "1" + T::phuttruoc},
        {5 * 60'000 + 10, "5" + T::phuttruoc},
        {90 * 60'000, "1" + T::gio + " 30" + T::phuttruoc},
        {3 * 86'400'000LL, "3 " + T::ngaytruoc},
        {604'800'000LL, T::hon1tuan},
    };
    for (const auto& c : cases) {
        MainTextChat line("x", 0);
        line.timeBegin = MotherCanvas::timeNow - c.age;
        line.setTimePaint();
        EXPECT_EQ(line.textTime, c.text) << c.age;
    }
}

TEST_F(ChatTabTest, HistoryKeepsFiveHundredLinesAndDropsACrewMessageWhole) {
    ChatDetail t("Ines", ChatDetail::TYPE_SERVER);
    auto first = std::make_shared<MainTextChat>("a1", 0);
    // Marks this line as the head of a message that takes up three lines.
    first->lenghtText = 3;
    t.vecDetail.addElement(first);
    t.vecDetail.addElement(std::make_shared<MainTextChat>("a2", 0));
    t.vecDetail.addElement(std::make_shared<MainTextChat>("a3", 0));
    // 3 + 497 lines fill the history to its limit of 500.
    for (int i = 0; i < 497; ++i) t.vecDetail.addElement(std::make_shared<MainTextChat>("p", 0));
    t.addString("last", "", 0);
    // The next line pushes out the whole three-line message: 500 - 3 + 1 = 498.
    EXPECT_EQ(t.vecDetail.size(), 498);
    EXPECT_EQ(t.vecDetail.elementAt(0)->text, "p");
    // Two of these fill the history again; after that the size stays at the limit.
    for (int i = 0; i < 10; ++i) t.addString("more", "", 0);
    EXPECT_EQ(t.vecDetail.size(), ChatDetail::MAX_CHAT_LINES);
}

}  // namespace
