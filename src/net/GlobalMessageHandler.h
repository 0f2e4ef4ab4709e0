#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "net/GlobalLogicHandler.h"
#include "net/IMessageHandler.h"
#include "net/ReadMessenge.h"

// Routes `command` (a constant of Cmd_Message) to Class::handler under the handler's name. The
// handler must be the one the command list names for that command, or this does not compile.
// clang-format off
#define CORVESSA_ROUTE(dispatcher, command, Class, handler)                                   \
    do {                                                                                      \
        static_assert(commands::handledBy(Cmd_Message::command, #handler),                   \
                      "the command list names another handler for " #command);              \
        (dispatcher).route(Cmd_Message::command, #handler, &Class::handler);                  \
    } while (false)
// clang-format on

// The one message handler of the client: routes every server message by its command number
// to exactly one handler of the reader, and connection events to the logic handler.
class GlobalMessageHandler : public Cmd_Message, public IMessageHandler {
public:
    // One row of the command table: the number, its constant and the reader's handler.
    struct Route {
        int8_t command;
        const char* constant;
        const char* handler;
    };
    // Every incoming command that has a handler (net/CommandIds.h). Three handlers serve two
    // numbers each: a large-payload command and its ordinary twin.
    static const std::array<Route, commands::kHandled> commandTable;

    static GlobalMessageHandler& gI();

    using Handler = ReadMessenge::Handler;
    // A handler family's registration: it routes each of its commands with route().
    using Registrar = void (*)(GlobalMessageHandler& dispatcher);
    // A registered route: the command, the handler's name and the handler.
    struct Registered {
        int8_t command;
        std::string label;
        Handler handler;
    };

    // Drops every route, then lets each registrar add its own. The families live above the
    // dispatcher, so the list is handed down at start-up. A registrar that fails (see route)
    // leaves the exception to the caller: a client that would miss commands does not start.
    void install(const std::vector<Registrar>& registrars);
    // Routes the command to fn under the handler name label. Throws std::logic_error, and
    // nothing changes, when the command has no row in the command table, when label is not
    // the handler that row names, when the command is routed already, or when fn is null.
    void route(int8_t command, const std::string& label, Handler fn);
    // Takes the route of a command away again (tests put their own handlers in).
    void unroute(int8_t command);
    // Every registered route, in command order.
    std::vector<Registered> routes() const;
    // The handler a command reaches, null when it takes the default.
    Handler handlerOf(int8_t command) const { return routes_[index(command)]; }
    // The command table's handler name of a command, null for a number without a row.
    static const char* tableHandler(int8_t command);

    void onMessage(const std::shared_ptr<Message>& message) override;
    void onConnectionFail() override { globalLogicHandler.onConnectFail(); }
    void onDisconnected() override { GlobalLogicHandler::onDisconnect(); }
    void onConnectOK() override { globalLogicHandler.onConnectOK(); }

    GlobalLogicHandler globalLogicHandler;

    // Forgets which commands were already logged, so tests see the first line again.
    void resetReportsForTests();

    GlobalMessageHandler(const GlobalMessageHandler&) = delete;
    GlobalMessageHandler& operator=(const GlobalMessageHandler&) = delete;

private:
    GlobalMessageHandler();

    static size_t index(int8_t command) { return static_cast<uint8_t>(command); }
    // The one place a command without a handler ends: one warning per number and run (the
    // number and the body length, never the bytes), then dropped.
    void unknownCommand(const Message& message);
    void handlerFailed(const Message& message, const std::string& why);

    std::array<Handler, 256> routes_{};
    std::array<std::string, 256> labels_{};
    std::bitset<256> reportedUnknown_;
    std::array<int64_t, 256> lastFailureLogMs_{};
};
