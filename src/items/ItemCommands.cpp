/*
 * Binds command numbers 59 and 65 to functions that ignore their argument and send one fixed
 * request each.
 */
#include "items/ItemCommands.h"

#include "items/ItemRequests.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"

namespace {

void auction(int) { GlobalService::Send_Type(Cmd_Message::DAU_GIA, 0); }

void pet(int) { ItemRequests::Send_Pet(3); }

}  // namespace

void ItemCommands::registerCommands(GameCommands& c) {
    c.route(59, "auction", &auction);
    c.route(65, "pet", &pet);
}
