#pragma once
#include <cstdint>
#include <string>

// The chat window's channels, known by the tab name the server writes on each line. What a
// channel is (how its lines are kept, prefixed and coloured) is a row of this table; the chat
// code asks the table rather than comparing translated names.
struct ChatChannel {
    enum class Lines : int8_t {
        NOTICE_PREFIXED,  // the world's channel: a server line is written after "Notice: "
        NOTICE,           // the event, bounty, announcement and crew-leader channels
        CHAT,             // the crew's and the party's channels
        PRIVATE,          // any other name: a conversation with that player, the spam filter first
    };
    const std::string* name = nullptr;  // null on the row of private conversations
    Lines lines = Lines::PRIVATE;
    bool alternatingColours = false;  // lines alternate two colours instead of colouring by author
    bool quiet = false;               // its lines mark no news and make no inbox entry

    // The row of the tab of that name; private conversations for a name of no channel.
    static const ChatChannel& of(const std::string& tab);
};
