#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The handlers of the messages that set the game screen's and the HUD's state.
class SceneMessages {
public:
    // Routes every command of this family.
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -31: a notice for the HUD's notice band.
    static void Notify_Server(ReadMessenge& reader, const std::shared_ptr<Message>& msg);
};
