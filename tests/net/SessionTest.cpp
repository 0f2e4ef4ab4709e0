#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SessionTestSupport.h"
#include "net/Cmd_Message.h"
#include "support/ClosedPort.h"
#include "support/LogCapture.h"

namespace sessiontest {
namespace {

using Frame = Server::Frame;
using Clock = std::chrono::steady_clock;

using testsupport::closedPort;

TEST_F(SessionTest, RequestsQueuedEarlyGoOutAfterTheKeyInOrder) {
    Server server;
    session().sendMessage(request(Cmd_Message::LOGIN, {1, 2, 3}));
    connect(server);
    // Sent while connecting; the third has no fields at all.
    session().sendMessage(request(Cmd_Message::SELECT_CHAR, {4}));
    session().sendMessage(request(Cmd_Message::BEGIN_GAME, {}));
    ASSERT_TRUE(pumpUntil([&] { return rec_.has(Session_ME::CONNECTION_OK); }));
    ASSERT_TRUE(Server::waitFor([&] { return server.received(0).size() == 4; }));
    auto f = server.received(0);
    // The key request: -27 and a zero length, untransformed (the server read it unkeyed).
    EXPECT_EQ(f[0].command, Cmd_Message::GET_SESSION_ID);
    EXPECT_TRUE(f[0].body.empty());
    EXPECT_EQ(f[1].command, Cmd_Message::LOGIN);
    EXPECT_EQ(f[1].body, (Bytes{1, 2, 3}));
    EXPECT_EQ(f[2].command, Cmd_Message::SELECT_CHAR);
    EXPECT_EQ(f[3].command, Cmd_Message::BEGIN_GAME);
    EXPECT_TRUE(f[3].body.empty());
    EXPECT_TRUE(server.failures().empty());
    EXPECT_EQ(rec_.events, std::vector<int>{Session_ME::CONNECTION_OK});
    EXPECT_TRUE(session().isConnected());
}

TEST_F(SessionTest, BothDirectionsKeepTheirOwnCursor) {
    // Raw bytes whose running XOR differs from them, of a length that no frame size divides.
    Server server;
    server.setScript(Server::handshake({0x11, 0x22, 0x44, 0x88, 0x10}));
    ASSERT_TRUE(connectKeyed(server));
    std::vector<Bytes> up, down;
    for (int i = 0; i < 6; ++i) {
        up.push_back(pattern(static_cast<size_t>(i * 3 + 1), i));
        session().sendMessage(request(static_cast<int8_t>(20 + i), up.back()));
        if (i % 2 == 0) {
            down.push_back(pattern(static_cast<size_t>(i + 2), 100 + i));
            ASSERT_TRUE(server.send(static_cast<int8_t>(40 + i), down.back()));
        }
    }
    ASSERT_TRUE(pumpUntil([&] { return rec_.messages.size() == down.size(); }));
    ASSERT_TRUE(Server::waitFor([&] { return server.received(0).size() == 1 + up.size(); }));
    auto f = server.received(0);
    for (size_t i = 0; i < up.size(); ++i) {
        EXPECT_EQ(f[i + 1].command, 20 + static_cast<int>(i));
        EXPECT_EQ(f[i + 1].body, up[i]) << i;
    }
    for (size_t i = 0; i < down.size(); ++i) {
        EXPECT_EQ(rec_.messages[i].command, 40 + static_cast<int>(2 * i));
        EXPECT_EQ(rec_.messages[i].body, down[i]) << i;
    }
}

TEST_F(SessionTest, LargePayloadCommandsCarryFourByteLengths) {
    Server server;
    ASSERT_TRUE(connectKeyed(server));
    const int8_t large[] = {-101, -93, -39, 76};
    for (int8_t c : large) ASSERT_TRUE(server.send(c, pattern(70000, c)));
    // Ordinary commands keep the 2-byte length up to its end.
    ASSERT_TRUE(server.send(Cmd_Message::LOAD_IMAGE, pattern(65535, 1)));
    ASSERT_TRUE(server.send(Cmd_Message::LOAD_IMAGE_BIG, pattern(4194304, 2)));
    ASSERT_TRUE(pumpUntil([&] { return rec_.messages.size() == 6; }));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rec_.messages[i].command, large[i]);
        EXPECT_EQ(rec_.messages[i].body, pattern(70000, large[i]));
    }
    EXPECT_EQ(rec_.messages[4].body, pattern(65535, 1));
    EXPECT_EQ(rec_.messages[5].body.size(), 4194304u);
    EXPECT_EQ(rec_.messages[5].body, pattern(4194304, 2));
    EXPECT_TRUE(session().isConnected());
}

TEST_F(SessionTest, FramesBeforeTheKeyAreReadPlain) {
    Server server;
    server.setScript(
        {Server::expect(Cmd_Message::GET_SESSION_ID), Server::frame(Cmd_Message::SAVE_IMAGE_ANDROID, pattern(300)),
         Server::frame(Cmd_Message::CHAR_INFO, {7, 8}), Server::key({0x3c, 0x9a}),
         Server::frame(Cmd_Message::SAVE_IMAGE_ANDROID, pattern(5, 9)), Server::frame(Cmd_Message::LOGIN, {})});
    connect(server);
    ASSERT_TRUE(pumpUntil([&] { return rec_.messages.size() == 4; }));
    EXPECT_EQ(rec_.messages[0].command, Cmd_Message::SAVE_IMAGE_ANDROID);
    EXPECT_EQ(rec_.messages[0].body, pattern(300));
    EXPECT_EQ(rec_.messages[1].body, (Bytes{7, 8}));
    EXPECT_EQ(rec_.messages[2].body, pattern(5, 9));
    EXPECT_EQ(rec_.messages[3].command, Cmd_Message::LOGIN);
    EXPECT_TRUE(rec_.messages[3].body.empty());
}

TEST_F(SessionTest, OutgoingBodyMustStayBelow64KiB) {
    Server server;
    ASSERT_TRUE(connectKeyed(server));
    testsupport::LogCapture log(dir_.path());
    session().sendMessage(request(Cmd_Message::CHAT_TAB, pattern(65535)));
    ASSERT_TRUE(Server::waitFor([&] { return server.received(0).size() == 2; }));
    EXPECT_EQ(server.received(0)[1].body, pattern(65535));
    session().sendMessage(request(Cmd_Message::CHAT_TAB, pattern(65536)));
    session().sendMessage(request(Cmd_Message::CHAT_TAB, {1}));
    ASSERT_TRUE(pumpUntil([&] { return rec_.has(Session_ME::CONNECTION_DISCONNECTED); }));
    EXPECT_FALSE(Session_ME::connected.load());
    EXPECT_TRUE(log.contains("Session send command 18"));
    EXPECT_TRUE(log.contains("Outbound packet is too large: 65536 bytes for command 18"));
    // Nothing after the refused request went out.
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }));
    EXPECT_EQ(server.received(0).size(), 2u);
}

TEST_F(SessionTest, LastConnectionEventWins) {
    Server server;
    connect(server);
    ASSERT_TRUE(Server::waitFor([] { return Session_ME::getKeyComplete.load(); }));
    EXPECT_EQ(Session_ME::pendingConnectionEvent.load(), Session_ME::CONNECTION_OK);
    server.dropClient();
    // The connection is marked closed a moment before its event is queued; wait for the event.
    ASSERT_TRUE(Server::waitFor(
        [] { return Session_ME::pendingConnectionEvent.load() == Session_ME::CONNECTION_DISCONNECTED; }));
    EXPECT_FALSE(Session_ME::connected.load());
    Session_ME::update();
    Session_ME::update();
    EXPECT_EQ(rec_.events, std::vector<int>{Session_ME::CONNECTION_DISCONNECTED});
}

TEST_F(SessionTest, CloseDropsUndeliveredMessagesAndTheEvent) {
    Server server;
    ASSERT_TRUE(connectKeyed(server));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(server.send(Cmd_Message::OBJ_MOVE, {0, static_cast<uint8_t>(i)}));
    ASSERT_TRUE(Server::waitFor([] { return Session_ME::gI().waitingMessages() == 5; }));
    session().close();
    EXPECT_EQ(session().waitingMessages(), 0u);
    EXPECT_EQ(Session_ME::pendingConnectionEvent.load(), Session_ME::CONNECTION_NONE);
    EXPECT_EQ(session().messageHandler, nullptr);
    EXPECT_FALSE(Session_ME::connected.load());
    Recorder later;
    session().setHandler(&later);
    for (int i = 0; i < 20; ++i) {
        Session_ME::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(later.messages.empty());
    EXPECT_TRUE(later.events.empty());
    EXPECT_TRUE(rec_.messages.empty());
}

// A burst larger than the queue, from a server faster than the main thread: the queue stops
// at its bound, the reader stops reading and TCP holds the server back; once the main thread
// takes them, every message arrives, in order, and the connection stays.
TEST_F(SessionTest, ABurstLargerThanTheQueueHoldsTheServerBackAndLosesNothing) {
    Server server;
    ASSERT_TRUE(connectKeyed(server));
    constexpr int kSent = 50000;
    const size_t limit = Session_ME::MAX_QUEUED_MESSAGES;
    std::atomic<int> written{0};
    // A kilobyte each: far more than the socket buffers of both sides hold.
    std::thread sender([&] {
        for (int i = 0; i < kSent; ++i) {
            Bytes body = pattern(1024, i);
            body[0] = static_cast<uint8_t>(i >> 16);
            body[1] = static_cast<uint8_t>(i >> 8);
            body[2] = static_cast<uint8_t>(i);
            if (!server.send(Cmd_Message::OBJ_MOVE, body)) break;
            written.fetch_add(1);
        }
    });
    // Nothing is pumped meanwhile: the reader alone meets the bound and waits there.
    ASSERT_TRUE(Server::waitFor([&] { return session().waitingMessages() == limit; }, 60000))
        << session().waitingMessages();
    EXPECT_TRUE(Session_ME::connected.load());
    EXPECT_LT(written.load(), kSent) << "the server is held back";
    EXPECT_EQ(session().waitingMessages(), limit);
    ASSERT_TRUE(pumpUntil([&] { return rec_.messages.size() == static_cast<size_t>(kSent); }, 120000))
        << rec_.messages.size();
    sender.join();
    EXPECT_EQ(written.load(), kSent);
    for (int i = 0; i < kSent; ++i) {
        const Bytes& b = rec_.messages[static_cast<size_t>(i)].body;
        ASSERT_EQ(b.size(), 1024u);
        ASSERT_EQ((b[0] << 16) | (b[1] << 8) | b[2], i) << "in order";
    }
    EXPECT_TRUE(Session_ME::connected.load());
    EXPECT_FALSE(rec_.has(Session_ME::CONNECTION_DISCONNECTED));
}

// Only a queue the server keeps full for a minute ends the connection, with a line that says so.
TEST_F(SessionTest, AQueueKeptFullForAMinuteEndsTheConnectionWithALogLine) {
    static std::atomic<int64_t> now{0};
    static std::atomic<int> looks{0};
    now = 0;
    looks = 0;
    // The reader looks at the clock only while the queue holds it.
    Session_ME::queueClock = [] {
        ++looks;
        return now.load();
    };
    testsupport::LogCapture log(dir_.path());
    Server server;
    ASSERT_TRUE(connectKeyed(server));
    const size_t limit = Session_ME::MAX_QUEUED_MESSAGES;
    std::thread sender([&] {
        for (size_t i = 0; i <= limit + 10; ++i) {
            if (!server.send(Cmd_Message::OBJ_MOVE, {0, static_cast<uint8_t>(i & 0x7F)})) break;
        }
    });
    ASSERT_TRUE(Server::waitFor([&] { return session().waitingMessages() == limit; }, 60000));
    // The queue is full before the reader has the next message: the clock moves on only once
    // the reader has begun to wait, or it would count the minute from the moved clock.
    ASSERT_TRUE(Server::waitFor([] { return looks.load() > 0; }, 60000));
    now = Session_ME::FULL_QUEUE_LIMIT_MS - 1;
    // Not a minute yet: the reader keeps waiting.
    EXPECT_TRUE(Session_ME::connected.load());
    now = Session_ME::FULL_QUEUE_LIMIT_MS;
    ASSERT_TRUE(Server::waitFor([] { return !Session_ME::connected.load(); }, 60000));
    ASSERT_TRUE(pumpUntil([&] { return rec_.has(Session_ME::CONNECTION_DISCONNECTED); }, 30000));
    EXPECT_TRUE(
        log.contains("Received messages queue kept full for 60000ms (20000 messages, 40000 bytes waiting for "
                     "the main thread); closing the connection"))
        << log.text();
    EXPECT_FALSE(log.contains("EXCEPTION Session readMessage"));
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }, 30000));
    sender.join();
    Session_ME::queueClock = nullptr;
}

// One pump hands messages over for its budget, then leaves the rest, in order, for the next.
TEST_F(SessionTest, APumpHandsOverWithinItsBudgetAndLeavesTheRestForTheNext) {
    Server server;
    ASSERT_TRUE(connectKeyed(server));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(server.send(Cmd_Message::OBJ_MOVE, {0, static_cast<uint8_t>(i)}));
    ASSERT_TRUE(Server::waitFor([] { return Session_ME::gI().waitingMessages() == 100; }));
    // Each look at the clock finds it a millisecond later.
    static int64_t ms = 0;
    Session_ME::pumpClock = [] { return ++ms; };
    Session_ME::update();
    EXPECT_EQ(rec_.messages.size(), static_cast<size_t>(Session_ME::PUMP_BUDGET_MS));
    EXPECT_EQ(session().waitingMessages(), 100u - Session_ME::PUMP_BUDGET_MS);
    // A clock that stands still (a --fast step) takes them all at once.
    Session_ME::pumpClock = [] { return ms; };
    Session_ME::update();
    Session_ME::pumpClock = nullptr;
    ASSERT_EQ(rec_.messages.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(rec_.messages[static_cast<size_t>(i)].body, (Bytes{0, static_cast<uint8_t>(i)}));
}

TEST_F(SessionTest, TeardownDropsUnsentRequestsAndTheNextConnectionStartsUnkeyed) {
    Server server;
    // The first connection never gets its key: the requests wait, then close drops them.
    server.setScript({Server::expect(Cmd_Message::GET_SESSION_ID)});
    connect(server);
    ASSERT_TRUE(pumpUntil([&] { return rec_.has(Session_ME::CONNECTION_OK); }));
    session().sendMessage(request(Cmd_Message::LOGIN, {9, 9}));
    session().sendMessage(request(Cmd_Message::LOGIN, {8, 8}));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    session().close();
    ASSERT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }));
    EXPECT_EQ(server.received(0).size(), 1u);

    // A keyed connection with traffic in both directions, then a third with another key.
    for (const Bytes& key : {Bytes{0x01, 0x02, 0x03}, Bytes{0xfe, 0x77}}) {
        server.setScript(Server::handshake(key));
        rec_ = Recorder();
        ASSERT_TRUE(connectKeyed(server));
        session().sendMessage(request(Cmd_Message::CHAT_POPUP, {5, 6, 7}));
        ASSERT_TRUE(server.send(Cmd_Message::CHAT_POPUP, {1, 2, 3, 4}));
        ASSERT_TRUE(pumpUntil([&] { return rec_.messages.size() == 1; }));
        EXPECT_EQ(rec_.messages[0].body, (Bytes{1, 2, 3, 4}));
        const int index = server.connections() - 1;
        ASSERT_TRUE(Server::waitFor([&] { return server.received(index).size() == 2; }));
        EXPECT_EQ(server.received(index)[1].body, (Bytes{5, 6, 7}));
        session().close();
    }
    EXPECT_EQ(server.connections(), 3);
    EXPECT_TRUE(server.failures().empty());
}

TEST_F(SessionTest, ConnectWhileConnectingOrConnectedIsIgnored) {
    Server server;
    connect(server);
    session().connect("127.0.0.1", server.port());
    session().connect("", 0);
    ASSERT_TRUE(pumpUntil([&] { return rec_.has(Session_ME::CONNECTION_OK); }));
    session().connect("127.0.0.1", server.port());
    for (int i = 0; i < 30; ++i) {
        Session_ME::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(rec_.events, std::vector<int>{Session_ME::CONNECTION_OK});
}

TEST_F(SessionTest, InvalidEndpointFailsAtTheNextPump) {
    struct Endpoint {
        std::string host;
        int port;
    };
    for (const Endpoint& e :
         {Endpoint{"", 4000}, Endpoint{"127.0.0.1", 0}, Endpoint{"127.0.0.1", 65536}, Endpoint{"127.0.0.1", -5}}) {
        SCOPED_TRACE(e.host + ":" + std::to_string(e.port));
        testsupport::LogCapture log(dir_.path());
        Recorder r;
        session().setHandler(&r);
        session().connect(e.host, e.port);
        EXPECT_TRUE(r.events.empty());
        EXPECT_FALSE(Session_ME::connecting.load());
        Session_ME::update();
        EXPECT_EQ(r.events, std::vector<int>{Session_ME::CONNECTION_FAILED});
        EXPECT_TRUE(log.contains("INFO Rejected invalid server endpoint"));
        EXPECT_EQ(session().runningThreads(), 0);
    }
}

TEST_F(SessionTest, RefusedConnectFails) {
    testsupport::LogCapture log(dir_.path());
    const int port = closedPort();
    session().setHandler(&rec_);
    session().connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([&] { return !rec_.events.empty(); }));
    EXPECT_EQ(rec_.events, std::vector<int>{Session_ME::CONNECTION_FAILED});
    EXPECT_TRUE(log.contains("EXCEPTION Session connect 127.0.0.1:" + std::to_string(port)));
    EXPECT_FALSE(Session_ME::connecting.load());
    EXPECT_FALSE(Session_ME::connected.load());
}

struct HostileCase {
    const char* name;
    std::vector<Server::Step> script;
    const char* context;
    std::string text;
};

TEST_F(SessionTest, HostileInputEndsTheConnectionCleanly) {
    using S = Server;
    const auto keyedThen = [](std::vector<S::Step> more) {
        auto s = S::handshake();
        s.insert(s.end(), more.begin(), more.end());
        return s;
    };
    const HostileCase cases[] = {
        {"body cut short", keyedThen({S::raw({5, 0, 10, 1, 2, 3}), S::pause(20), S::close()}), "Session readMessage",
         "Socket closed with 7 packet bytes remaining"},
        {"large length beyond its bound", keyedThen({S::raw({static_cast<uint8_t>(-93), 0x00, 0x40, 0x00, 0x01})}),
         "Session readMessage", "Invalid packet length 4194305 for command -93"},
        {"negative large length", keyedThen({S::raw({76, 0xff, 0xff, 0xff, 0xfe})}), "Session readMessage",
         "Invalid packet length -2 for command 76"},
        {"pre-key -39 beyond its bound",
         {S::expect(-27), S::raw({static_cast<uint8_t>(-39), 0x01, 0x00, 0x40, 0x00})},
         "Session readMessage",
         "Invalid packet length 4194305 for command -39"},
        {"peer closes between frames", keyedThen({S::frame(1, {1}), S::close()}), "Session readMessage",
         "Socket closed by the server"},
        {"peer resets the connection", keyedThen({S::reset()}), "Session readMessage",
         "Socket read failed: Connection reset by peer"},
        {"peer closes inside a length", keyedThen({S::raw({1, 0}), S::pause(20), S::close()}), "Session readMessage",
         "Socket closed inside the length of command 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientDiagnostics::ResetForTests();
        testsupport::LogCapture log(dir_.path());
        Server server;
        connectTo(server, c.script);
        long long worstUs = 0;
        ASSERT_TRUE(pumpUntil([&] {
            const auto t = Clock::now();
            Session_ME::update();
            worstUs = std::max<long long>(
                worstUs, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t).count());
            return rec_.has(Session_ME::CONNECTION_DISCONNECTED);
        }));
        EXPECT_EQ(rec_.events.back(), Session_ME::CONNECTION_DISCONNECTED);
        EXPECT_FALSE(Session_ME::connected.load());
        EXPECT_FALSE(Session_ME::getKeyComplete.load());
        EXPECT_TRUE(log.contains(std::string("EXCEPTION ") + c.context)) << log.text();
        EXPECT_TRUE(log.contains(c.text)) << log.text();
        EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));
        // A pump that waited on the socket would sit until the test's own deadline; a busy
        // machine may still stall one pump for a while.
        EXPECT_LT(worstUs, 5000000);
        for (const auto& m : rec_.messages) EXPECT_EQ(m.command, 1) << "only the whole frame may arrive";
        session().close();
    }
}

// A server that keeps the socket open and sends nothing: the silence watch's clock is the
// test's, so the bounds pass without waiting for them.
std::atomic<int64_t> silenceMs{0};
int64_t testSilenceClock() { return silenceMs.load(); }

TEST_F(SessionTest, ASilentConnectionIsLostOnlyWithAFrameHalfRead) {
    using S = Server;
    struct Case {
        const char* name;
        // After the handshake, before the server goes quiet (with the socket open).
        std::vector<S::Step> then;
        bool lost;
    };
    const Case cases[] = {
        {"a command byte and one length byte", {S::raw({5, 0})}, true},
        {"a body half sent", {S::raw({5, 0, 10, 1, 2, 3})}, true},
        // A server with nothing to say, on an empty map for instance, keeps the session.
        {"whole frames, then nothing", {S::frame(1, {1})}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientDiagnostics::ResetForTests();
        testsupport::LogCapture log(dir_.path());
        silenceMs = 1000000;
        Session_ME::silenceClock = &testSilenceClock;
        Server server;
        auto script = S::handshake();
        script.insert(script.end(), c.then.begin(), c.then.end());
        // The script ends there; the server keeps the socket open and only reads.
        connectTo(server, script);
        ASSERT_TRUE(pumpUntil([&] { return Session_ME::getKeyComplete.load(); }));
        // What the server sent has been read.
        ASSERT_TRUE(pumpUntil([&] { return c.lost ? session().readingFrame() : !rec_.messages.empty(); }));
        const int64_t quietFrom = silenceMs;
        silenceMs = quietFrom + Session_ME::HALF_FRAME_SILENCE_MS;
        Session_ME::update();
        EXPECT_TRUE(Session_ME::connected.load()) << "lost at the bound itself";
        if (!c.lost) {
            // Three minutes of quiet, pumped as the frames do.
            for (int s = 1; s <= 180; ++s) {
                silenceMs = quietFrom + s * 1000;
                Session_ME::update();
            }
            EXPECT_TRUE(Session_ME::connected.load());
            EXPECT_FALSE(rec_.has(Session_ME::CONNECTION_DISCONNECTED));
            EXPECT_FALSE(log.contains("Server sent nothing")) << log.text();
        } else {
            silenceMs = quietFrom + Session_ME::HALF_FRAME_SILENCE_MS + 1;
            Session_ME::update();
            EXPECT_FALSE(Session_ME::connected.load());
            EXPECT_EQ(rec_.events.back(), Session_ME::CONNECTION_DISCONNECTED);
            EXPECT_TRUE(log.contains("Server sent nothing for " +
                                     std::to_string(Session_ME::HALF_FRAME_SILENCE_MS + 1) +
                                     "ms with a frame half read; the connection is treated as lost"))
                << log.text();
            // The reader ends quietly: the loss has its one line.
            EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));
            EXPECT_FALSE(log.contains("Session readMessage")) << log.text();
            EXPECT_EQ(std::count(rec_.events.begin(), rec_.events.end(), Session_ME::CONNECTION_DISCONNECTED), 1);
        }
        session().close();
        Session_ME::silenceClock = nullptr;
    }
}

TEST_F(SessionTest, BytesFromTheServerRestartTheSilenceWatch) {
    using S = Server;
    silenceMs = 5000;
    Session_ME::silenceClock = &testSilenceClock;
    Server server;
    auto script = S::handshake();
    script.push_back(S::raw({5, 0, 10, 1}));
    connectTo(server, script);
    ASSERT_TRUE(pumpUntil([&] { return session().readingFrame(); }));
    // Nearly silent for too long, then the rest of that frame and the start of another: the
    // watch counts from those bytes.
    silenceMs = 5000 + Session_ME::HALF_FRAME_SILENCE_MS - 10;
    ASSERT_TRUE(server.sendRaw({2, 3, 4, 5, 6, 7, 8, 9, 10, 6, 0, 5, 1}));
    ASSERT_TRUE(pumpUntil([&] { return rec_.messages.size() == 1 && session().readingFrame(); }));
    silenceMs += Session_ME::HALF_FRAME_SILENCE_MS;
    Session_ME::update();
    EXPECT_TRUE(Session_ME::connected.load());
    session().close();
    Session_ME::silenceClock = nullptr;
}

// The loopback of the network the process stands in, up or down; false when it may not.
bool setLoopback(bool up) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ifreq r{};
    std::snprintf(r.ifr_name, sizeof r.ifr_name, "lo");
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &r) == 0;
    if (ok) {
        r.ifr_flags = static_cast<short>(up ? (r.ifr_flags | IFF_UP) : (r.ifr_flags & ~IFF_UP));
        ok = ::ioctl(fd, SIOCSIFFLAGS, &r) == 0;
    }
    ::close(fd);
    return ok;
}

// Runs body in a child process with a network of its own, whose loopback it may take down;
// the body's result, kNoNetwork when the system gives no such network.
constexpr int kNoNetwork = 77;
int inOwnNetwork(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) return kNoNetwork;
    if (pid == 0) {
        const bool own = ::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 || ::unshare(CLONE_NEWNET) == 0;
        if (!own || !setLoopback(true)) ::_exit(kNoNetwork);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A server that is alive but quiet keeps the session: the system answers the keep-alive
// probes. One whose packets stop (here: its network goes down under it) is noticed by the
// probes and reported lost. The probes are shortened for the test.
TEST_F(SessionTest, KeepAliveKeepsAQuietServerAndNoticesOneWhosePacketsStop) {
    EXPECT_GE(Session_ME::keepAlive.count, 1);
    EXPECT_LE(Session_ME::keepAlive.totalMs(), 75000) << "a dead server is seen within about a minute";
    EXPECT_GE(Session_ME::keepAlive.idleS, 10) << "a quiet server is not probed every moment";
    const int result = inOwnNetwork([this] {
        Session_ME::keepAlive = {1, 1, 2};
        Server server;
        connectTo(server, Server::handshake());
        if (!pumpUntil([] { return Session_ME::getKeyComplete.load(); })) return 1;
        // Quiet for longer than the probes allow a dead peer: the live one answers them.
        const auto quietUntil = Clock::now() + std::chrono::milliseconds(3 * Session_ME::keepAlive.totalMs());
        while (Clock::now() < quietUntil) {
            Session_ME::update();
            if (!Session_ME::connected.load() || rec_.has(Session_ME::CONNECTION_DISCONNECTED)) return 2;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!setLoopback(false)) return kNoNetwork;
        if (!pumpUntil([&] { return rec_.has(Session_ME::CONNECTION_DISCONNECTED); }, 60000)) return 3;
        return Session_ME::connected.load() ? 4 : 0;
    });
    if (result == kNoNetwork) GTEST_SKIP() << "no network namespace here";
    EXPECT_EQ(result, 0) << "1: no key, 2: the quiet server was dropped, 3: the dead one was not noticed";
}

// A bad key message ends the connection without an event: the attempt waiting on it ends by
// its own time-out.
TEST_F(SessionTest, ABadKeyMessageEndsTheConnectionQuietly) {
    using S = Server;
    const HostileCase cases[] = {
        {"key of count 0", {S::expect(-27), S::frame(-27, {0})}, "Session getKey", "Invalid session key length: 0"},
        {"key cut short",
         {S::expect(-27), S::frame(-27, {5, 1, 2})},
         "Session getKey",
         "Invalid session key length: 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientDiagnostics::ResetForTests();
        testsupport::LogCapture log(dir_.path());
        Server server;
        connectTo(server, c.script);
        ASSERT_TRUE(pumpUntil([&] { return log.contains(c.text); }, 30000)) << log.text();
        ASSERT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }, 30000));
        Session_ME::update();
        EXPECT_FALSE(Session_ME::connected.load());
        EXPECT_FALSE(Session_ME::getKeyComplete.load());
        EXPECT_TRUE(log.contains(std::string("EXCEPTION ") + c.context)) << log.text();
        // The connect itself succeeded; nothing after it.
        for (int e : rec_.events) EXPECT_EQ(e, Session_ME::CONNECTION_OK);
        EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); }, 30000));
        session().close();
    }
}

TEST_F(SessionTest, StaleReaderNeverQueuesAfterClose) {
    // A stream that keeps the collector busy decoding whenever close comes. It stays under the
    // queue's limit: an overflow drops the connection and empties the queue, and on a busy
    // machine that could happen before the wait below first looks.
    Bytes stream;
    for (size_t i = 0; i + 1000 < Session_ME::MAX_QUEUED_MESSAGES; ++i) {
        const Bytes f{Cmd_Message::OBJ_MOVE, 0, 6, 0, 1, 0, 2, 0, static_cast<uint8_t>(i)};
        stream.insert(stream.end(), f.begin(), f.end());
    }
    std::vector<Server::Step> flood = Server::handshake();
    flood.push_back(Server::raw(stream));
    Server server;
    server.setScript(flood);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        rec_ = Recorder();
        connect(server);
        ASSERT_TRUE(Server::waitFor([] { return Session_ME::gI().waitingMessages() > 0; }));
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        session().close();
        Recorder later;
        session().setHandler(&later);
        for (int i = 0; i < 10; ++i) {
            Session_ME::update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(later.messages.empty());
        EXPECT_TRUE(later.events.empty());
        EXPECT_EQ(session().waitingMessages(), 0u);
        session().close();
    }
}

}  // namespace
}  // namespace sessiontest
