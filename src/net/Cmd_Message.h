#pragma once

#include <cstdint>
#include <memory>

#include "net/CommandIds.h"
#include "net/ISession.h"
#include "net/Message.h"

// The base of the objects that talk to the session: the request builder and the dispatcher.
// It holds the session and the request under construction, and names every command number.
class Cmd_Message {
public:
    Cmd_Message();
    virtual ~Cmd_Message() = default;

    // `m` becomes a new outgoing message with that command.
    void init(int8_t command);
    // Queues `m` on the session. init and send share `m`: a caller on another thread than the
    // main one builds its message in a local variable instead.
    void send();

    ISession* session = nullptr;
    std::shared_ptr<Message> m;

    // Command numbers; a request and its reply use the same number (net/CommandIds.h).
#define CORVESSA_COMMAND_CONSTANT(name, number, handler) static constexpr int8_t name = number;
    CORVESSA_COMMANDS(CORVESSA_COMMAND_CONSTANT)
#undef CORVESSA_COMMAND_CONSTANT
};
