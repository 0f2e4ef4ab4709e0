#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "net/Cmd_Message.h"
#include "net/GlobalLogicHandler.h"
#include "net/IMessageHandler.h"
#include "net/ReadMessenge.h"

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
    // Every incoming command that has a handler. Three handlers serve two numbers each: a
    // large-payload command and its ordinary twin.
    static const std::array<Route, 164> commandTable;

    static GlobalMessageHandler& gI();

    // Routes every command whose row names handlerName to fn. False, and nothing changes,
    // when no row names it or fn is null.
    bool setHandler(const std::string& handlerName, ReadMessenge::Handler fn);
    // The handler a command reaches, null when it takes the default.
    ReadMessenge::Handler handlerOf(int8_t command) const { return routes_[index(command)]; }

    void onMessage(const std::shared_ptr<Message>& message) override;
    void onConnectionFail() override { globalLogicHandler.onConnectFail(); }
    void onDisconnected() override { GlobalLogicHandler::onDisconnect(); }
    void onConnectOK() override { globalLogicHandler.onConnectOK(); }

    GlobalLogicHandler globalLogicHandler;

    GlobalMessageHandler(const GlobalMessageHandler&) = delete;
    GlobalMessageHandler& operator=(const GlobalMessageHandler&) = delete;

private:
    GlobalMessageHandler();

    static size_t index(int8_t command) { return static_cast<uint8_t>(command); }
    // The one place a command without a handler ends: one debug line per number, then dropped.
    void unknownCommand(int8_t command);
    void handlerFailed(const Message& message);

    std::array<ReadMessenge::Handler, 256> routes_{};
    std::bitset<256> reportedUnknown_;
    std::array<int64_t, 256> lastFailureLogMs_{};
};
