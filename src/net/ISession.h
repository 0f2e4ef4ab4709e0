#pragma once

#include <memory>
#include <string>

class IMessageHandler;
class Message;

// The connection as the rest of the client sees it.
class ISession {
public:
    virtual ~ISession() = default;
    virtual bool isConnected() = 0;
    virtual void setHandler(IMessageHandler* handler) = 0;
    virtual void connect(const std::string& host, int port) = 0;
    // Queues the message and returns; it goes out once a connection is keyed.
    virtual void sendMessage(const std::shared_ptr<Message>& message) = 0;
    virtual void close() = 0;
};
