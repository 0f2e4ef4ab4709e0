/*
 * Covers the two kinds of Message: an outgoing one, which has a writer and collects its body, and
 * a received one, which has a reader over a given body.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "net/Cmd_Message.h"
#include "net/Message.h"

namespace {

TEST(MessageTest, OutgoingMessageWithoutFieldsHasNoData) {
    Message m(Cmd_Message::LOGIN);
    EXPECT_EQ(m.command, -2);
    // No data exists until something is written, so a message without fields yields null and not
    // an empty array.
    EXPECT_FALSE(m.getData());
    EXPECT_FALSE(m.dis);
    ASSERT_NE(m.writer(), nullptr);
    m.dos->writeShort(0x1234);
    auto data = m.getData();
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, (std::vector<int8_t>{0x12, 0x34}));
    EXPECT_EQ(Message().command, 0);
    // The int constructor narrows to a signed byte.
    EXPECT_EQ(Message(200).command, -56);
    EXPECT_EQ(Message(-27).command, Cmd_Message::GET_SESSION_ID);
}

TEST(MessageTest, ReceivedEmptyBodyFailsOnTheFirstRead) {
    // Both forms of missing body still get a reader, and reading throws instead of returning zero.
    for (auto body : {newSbyteArray(), sbyteArray()}) {
        Message m(Cmd_Message::CHAR_INFO, body);
        ASSERT_NE(m.reader(), nullptr);
        EXPECT_EQ(m.writer(), nullptr);
        EXPECT_EQ(m.bodyLength(), 0);
        EXPECT_THROW(m.dis->readByte(), std::runtime_error);
        EXPECT_FALSE(m.getData());
    }
    auto body = std::make_shared<std::vector<int8_t>>(std::vector<int8_t>{0, 5, 1});
    Message m(Cmd_Message::OBJ_MOVE, body);
    EXPECT_EQ(m.dis->readShort(), 5);
    EXPECT_EQ(m.dis->readByte(), 1);
    // The length stays 3 after everything is read; it is not the remainder.
    EXPECT_EQ(m.bodyLength(), 3);
}

}  // namespace
