#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The handlers of the messages that set world-object state: an NPC's help pages and the
// server's ban on the automatic re-entry.
class WorldMessages {
public:
    // Routes every command of this family and gives the reader its help-page paging.
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -54: help pages an NPC shows one after the other.
    static void Help_From_Server(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
    // -88: the server forbids the automatic re-entry after a reconnect.
    static void DonotAutoReconnect(ReadMessenge& reader, const std::shared_ptr<Message>& msg);

    // "next" on a help page (the reader's command 3): the following page, the last one
    // without a command.
    static void nextHelpPage(int idNpc);
    // A help text's pages, split at the backspace character.
    static std::vector<std::string> splitPages(const std::string& text);
};
