#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The wire side of chat: lines for the tabs, speech bubbles, quick-chat phrases, opening the
// window and the server's own entry of the player interaction menu. A handler that fails
// leaves the failure to the dispatcher, which drops the message and logs it.
class ChatMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // 17: object id, object kind, bubble text (read only for an object on the map).
    static void ChatPopup(const std::shared_ptr<Message>& msg);
    // 18: tab name, text.
    static void ChatTab(const std::shared_ptr<Message>& msg);
    // 50: no fields.
    static void OpenMessenger(const std::shared_ptr<Message>& msg);
    // 52: object id, object kind, phrase index.
    static void QuickChat(const std::shared_ptr<Message>& msg);
    // 59: action code, caption.
    static void GiaoTiep_FormServer(const std::shared_ptr<Message>& msg);
};
