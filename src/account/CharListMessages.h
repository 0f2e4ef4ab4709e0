#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The character list messages: the account's characters and a character's deletion state.
class CharListMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -4: up to three characters with their look; shows the list, or the creation screen
    // when there is none. A bad list is dropped and the login screen shown.
    static void ListChar(const std::shared_ptr<Message>& msg);
    // -37: a listed character's deletion or lock state; an unknown id changes nothing.
    static void Del_Char(const std::shared_ptr<Message>& msg);

    // Slots the wearing array always has room for, whatever count the server sends.
    static constexpr int MIN_WEAR_SLOTS = 8;
};
