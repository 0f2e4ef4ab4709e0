#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class InfoMemList;
class myReader;

// The server's ranked and paged lists (-30): player and crew rankings open a
// PlayerListServer, the bounty ranking a WantedScreen.
class ServerListMessages {
public:
    // More rows than any list page holds are refused.
    static constexpr int MAX_ROWS = 100;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -30: byte kind, title, byte page, byte n, n rows of the kind's format.
    static void ListPlayerServer(const std::shared_ptr<Message>& msg);

    // A bounty ranking row: id, name, six look parts, rank, bounty. A row cut before its id
    // is none; one cut later keeps what was read.
    static std::shared_ptr<InfoMemList> ReadInfoMemListWanted(myReader& dis);
    // A crew ranking row: id, name, info, crew icon (into idmap), rank.
    static std::shared_ptr<InfoMemList> ReadInfoClanList(myReader& dis);
};
