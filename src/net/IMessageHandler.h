#pragma once

#include <memory>

class Message;

// Receives, on the main thread, every server message and every connection event.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    virtual void onMessage(const std::shared_ptr<Message>& message) = 0;
    virtual void onConnectionFail() = 0;
    virtual void onDisconnected() = 0;
    virtual void onConnectOK() = 0;
};
