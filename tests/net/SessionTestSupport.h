/*
 * Gives session tests a fixture that runs the shared Session_ME against a loopback server and
 * records what its handler receives. A test scripts the server, connects and then pumps: pumpUntil
 * calls Session_ME::update(), the callbacks land in Recorder, and the predicate reads the recorded
 * events and messages. Session_ME is reached through gI() and outlives a single test, so SetUp and
 * TearDown both close it.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/IMessageHandler.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "support/LoopbackGameServer.h"
#include "support/TempDir.h"

namespace sessiontest {

using Bytes = testsupport::LoopbackGameServer::Bytes;
using Server = testsupport::LoopbackGameServer;

// Records what the pump delivers, in order.
class Recorder : public IMessageHandler {
public:
    struct Received {
        int8_t command;
        Bytes body;
    };
    std::vector<int> events;
    std::vector<Received> messages;

    void onMessage(const std::shared_ptr<Message>& m) override {
        Bytes b;
        // A message without an input stream or buffer is kept with an empty body, so the record
        // cannot tell it from one of zero bytes.
        if (m->dis && m->dis->buffer) b.assign(m->dis->buffer->begin(), m->dis->buffer->end());
        messages.push_back({m->command, std::move(b)});
    }
    void onConnectionFail() override { events.push_back(Session_ME::CONNECTION_FAILED); }
    void onDisconnected() override { events.push_back(Session_ME::CONNECTION_DISCONNECTED); }
    void onConnectOK() override { events.push_back(Session_ME::CONNECTION_OK); }
    bool has(int event) const {
        for (int e : events) {
            if (e == event) return true;
        }
        return false;
    }
};

inline std::shared_ptr<Message> request(int8_t command, const Bytes& body) {
    auto m = std::make_shared<Message>(command);
    for (uint8_t b : body) m->dos->writeByte(static_cast<int8_t>(b));
    return m;
}

// Steps by 31 modulo 256, so values repeat only after 256 positions and a shifted or lost byte
// shows. Seed 5 gives 5, 36, 67, and index 9 gives 284 - 256 = 28.
inline Bytes pattern(size_t n, int seed = 0) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 31 + seed);
    return b;
}

// Every test starts and ends with a closed session and no thread of it left running.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::setOverride(dir_.path());
        Session_ME::connectTimeoutMs = 1000;
        session().close();
    }
    void TearDown() override {
        session().close();
        // Waits for the threads before the diagnostics and the data folder are put back, so that
        // none still runs while these change.
        EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }))
            << "session threads still running after close";
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }
    static Session_ME& session() { return Session_ME::gI(); }
    void connect(Server& server) {
        // The session gets the address of rec_ before it connects, so the first event already has
        // a receiver.
        session().setHandler(&rec_);
        session().connect("127.0.0.1", server.port());
    }
    // A fresh recorder, connected to the server, which plays the script.
    void connectTo(Server& server, std::vector<Server::Step> script) {
        server.setScript(std::move(script));
        // Assigning clears the old record in place; the address given to setHandler stays the
        // same.
        rec_ = Recorder();
        connect(server);
    }
    // Pumps as the GUI events do until pred holds.
    static bool pumpUntil(const std::function<bool()>& pred, int timeoutMs = 30000) {
        return Server::waitFor(
            [&] {
                Session_ME::update();
                return pred();
            },
            timeoutMs);
    }
    bool connectKeyed(Server& server) {
        connect(server);
        // Two separate conditions: the connected event has been delivered and the key exchange
        // flag is set.
        return pumpUntil([&] { return rec_.has(Session_ME::CONNECTION_OK) && Session_ME::getKeyComplete.load(); });
    }

    testsupport::TempDir dir_;
    Recorder rec_;
};

}  // namespace sessiontest
