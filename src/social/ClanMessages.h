#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class myReader;

// The crew message: the own crew, its members, chat and feed, other players' crew badges and
// crew invitations. The crew changes only through the server's word.
class ClanMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -52: byte op, then the op's fields.
    static void Clan(const std::shared_ptr<Message>& msg);
    // 63: the crew that holds the current island.
    static void getInfoClanDao(const std::shared_ptr<Message>& msg);
    // One op of the crew message; the master-and-disciple message shares most of them.
    static void applyOp(int8_t op, myReader& dis);
    // One member record into the own crew's list: found by name, else appended.
    static void readMemInCLan(myReader& dis);
    // One chat record into the crew window's chat (target 0) or feed (target 1).
    static void read_Data_Chat(myReader& dis, int target);
};
