#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/AvMain.h"

class TField;

// One tab of the chat window: a named conversation or channel; conversations have a field.
class ChatDetail : public AvMain {
public:
    static constexpr int8_t TYPE_CHAT = 0;
    static constexpr int8_t TYPE_SERVER = 1;
    static constexpr int8_t TYPE_ADDFRIEND = 2;
    static constexpr int8_t TYPE_CLAN_CHAT = 3;
    static constexpr int8_t TYPE_CLAN_MEM = 4;
    static constexpr int8_t TYPE_CLAN_INFO = 5;

    // The tab name: the receiver of its chat.
    std::string name;
    int8_t typeChat = TYPE_CHAT;
    // The input field; null for tabs without input.
    std::shared_ptr<TField> tfchat;

    ChatDetail(const std::string& name, int8_t type);

    // Sends the field's text to the tab's receiver, then empties the field.
    virtual void addStartChat(const std::string& nametext);
    // A crew chat tab sends the field's text as crew chat and empties the field.
    virtual void sendChat();
};
