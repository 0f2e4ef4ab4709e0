/*
 * Hand-built friend messages go through the client's reader, and the inbox, the friend list and
 * the spam filter are then checked. The first byte of a body picks the operation: 0 is a request,
 * 1 a removal by id, 2 the whole list and 3 one added friend. Operations 2 and 3 carry the same
 * row layout, which row() builds and append() joins to the header.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "scene/Interface_Game.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class FriendMessagesTest : public SocialFixture {
protected:
    static Wire row(int id, const std::string& name) {
        return Wire().i(id).t(name).s(12).s(1).s(2).s(3).b(1).t("at sea").s(4);
    }
    static void append(Wire& w, const Wire& more) {
        w.bytes.insert(w.bytes.end(), more.bytes.begin(), more.bytes.end());
    }
};

TEST_F(FriendMessagesTest, ARequestBecomesAnInboxEntryThroughTheFilter) {
    deliver(Cmd_Message::FRIEND, Wire().b(0).s(33).t("Merrow"));
    auto e = InfoMemList::getEvent("Merrow", InfoMemList::ADD_FRIEND);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, 33);
    EXPECT_EQ(e->info, T::eventAddFriend);
    EXPECT_EQ(Interface_Game::vecEventShow.size(), 1);
    filter({0, 1, 0, 1, 1, 1});
    deliver(Cmd_Message::FRIEND, Wire().b(0).s(34).t("Sorrel"));
    EXPECT_FALSE(InfoMemList::getEvent("Sorrel", InfoMemList::ADD_FRIEND));
}

TEST_F(FriendMessagesTest, TheListLetsFriendsThroughTheStrangersFilter) {
    filter({0, 0, 1, 1, 1, 1});
    Wire list = Wire().b(2).b(2);
    append(list, row(7, "Hale"));
    append(list, row(8, "Ysolde"));
    MsgSpamSetup::isDontShowFriendList = true;
    deliver(Cmd_Message::FRIEND, list);
    ASSERT_TRUE(FriendList::isGetListFriend);
    ASSERT_EQ(FriendList::vecFriend.size(), 2);
    const auto& hale = FriendList::vecFriend.elementAt(0);
    EXPECT_EQ(hale->Lv, 12);
    EXPECT_EQ(hale->info, "at sea");
    EXPECT_EQ(hale->rank, 4);
    EXPECT_FALSE(hale->isMe);
    EXPECT_TRUE(FriendList::vecFriend.elementAt(1)->isMe);
    EXPECT_FALSE(MsgSpamSetup::isDontShowFriendList);
    EXPECT_FALSE(MsgSpamSetup::isCheckSpam(MsgSpamSetup::CHECK_CHAT, "Hale"));
    // True means held back: Crane is in no row yet, and passes only after operation 3 adds her
    // below.
    EXPECT_TRUE(MsgSpamSetup::isCheckSpam(MsgSpamSetup::CHECK_CHAT, "Crane"));
    // Removal by id, and one more friend.
    deliver(Cmd_Message::FRIEND, Wire().b(1).i(7));
    EXPECT_EQ(FriendList::vecFriend.size(), 1);
    Wire more = Wire().b(3);
    append(more, row(9, "Crane"));
    deliver(Cmd_Message::FRIEND, more);
    EXPECT_FALSE(MsgSpamSetup::isCheckSpam(MsgSpamSetup::CHECK_CHAT, "Crane"));
}

TEST_F(FriendMessagesTest, ARowCutShortKeepsWhatWasReadAndOneCutBeforeItsIdIsSkipped) {
    Wire list = Wire().b(2).b(3);
    const auto whole = row(7, "Hale").bytes;
    // The header promises three rows, but only 12 bytes follow: id 4, name length 2, "Hale" 4,
    // level 2. The first row keeps those fields with the rest at their defaults; the other two
    // have no id and add nothing.
    list.bytes.insert(list.bytes.end(), whole.begin(), whole.begin() + 4 + 2 + 4 + 2);
    deliver(Cmd_Message::FRIEND, list);
    ASSERT_EQ(FriendList::vecFriend.size(), 1);
    EXPECT_EQ(FriendList::vecFriend.elementAt(0)->name, "Hale");
    EXPECT_EQ(FriendList::vecFriend.elementAt(0)->Lv, 12);
    EXPECT_EQ(FriendList::vecFriend.elementAt(0)->info, "");
    // A count of -3 reads no rows and leaves the earlier entry in place.
    deliver(Cmd_Message::FRIEND, Wire().b(2).b(-3));
    EXPECT_EQ(FriendList::vecFriend.size(), 1);
}

}  // namespace
