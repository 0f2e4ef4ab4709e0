/*
 * Consumes the leading type byte, so the join reader starts at the byte after it; a type other
 * than 1 ends the call with the rest unread.
 */
#include "workshop/SplitJoinRoute.h"

#include "base/myReader.h"
#include "net/Cmd_Message.h"
#include "workshop/JoinMessages.h"

namespace {

constexpr int8_t kTypeJoin = 1;

}  // namespace

void SplitJoinRoute::Split_Join_Item(ReadMessenge& reader, const std::shared_ptr<Message>& msg) {
    if (msg->dis->readByte() == kTypeJoin) JoinMessages::Join_Item(reader, msg);
}

void SplitJoinRoute::registerRoutes(GlobalMessageHandler& d) {
    d.route(Cmd_Message::SPLIT_ITEM, "Split_Join_Item", &SplitJoinRoute::Split_Join_Item);
}
