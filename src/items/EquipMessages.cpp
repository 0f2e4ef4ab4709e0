/*
 * Routes the ticket countdown message to a handler that reads a kind byte and then an int, and
 * starts the matching MainTab countdown with that number.
 */
#include "items/EquipMessages.h"

#include <string>

#include "base/myReader.h"
#include "net/Cmd_Message.h"
#include "net/Message.h"
#include "platform/EngineLog.h"
#include "ui/MainTab.h"

void EquipMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, COUNT_DOWN_TICKET, EquipMessages, CountDown_Ticket);
}

void EquipMessages::CountDown_Ticket(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // Both fields are read before anything starts: a short body changes nothing.
    const int8_t kind = dis.readByte();
    const int seconds = dis.readInt();
    switch (kind) {
        case 0: MainTab::CDTicket.setCountDown(seconds); break;
        case 1: MainTab::CDKeyBoss.setCountDown(seconds); break;
        case 2: MainTab::CDPvP.setCountDown(seconds); break;
        case 3: MainTab::CDx2XP.setCountDown(seconds); break;
        default:
            // std::to_string takes the int8_t as an int, so the log shows a number and not a
            // character.
            platform::EngineLog::info("CountDown_Ticket: unknown kind " + std::to_string(kind) + ", dropped");
            break;
    }
}
