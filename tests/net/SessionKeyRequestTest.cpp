#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "support/LogCapture.h"

namespace {

// The port of the server whose key request is to fail; 0 for none. Taken by the first write
// to that server, which is the key request.
std::atomic<int> failKeyRequestTo{0};

bool writesTo(int fd, int port) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.ss_family != AF_INET) return false;
    return ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port) == port;
}

}  // namespace

// The test program's own send(), in front of the system's: the armed write meets a socket
// whose sending side was shut a moment before, so it fails as a real write fails (EPIPE).
extern "C" ssize_t send(int fd, const void* buffer, size_t length, int flags) {
    using Send = ssize_t (*)(int, const void*, size_t, int);
    static const Send next = reinterpret_cast<Send>(::dlsym(RTLD_NEXT, "send"));
    int port = failKeyRequestTo.load();
    if (port != 0 && writesTo(fd, port) && failKeyRequestTo.compare_exchange_strong(port, 0)) ::shutdown(fd, SHUT_WR);
    return next(fd, buffer, length, flags);
}

namespace sessiontest {
namespace {

// The key request is part of connecting: when it cannot be written the connect has failed,
// and a later connect starts afresh.
TEST_F(SessionTest, AKeyRequestThatCannotBeWrittenIsAFailedConnect) {
    Server server;
    // Nothing expected of the first connection: its key request never arrives.
    server.setScript({});
    testsupport::LogCapture log(dir_.path());
    failKeyRequestTo = server.port();
    connect(server);
    ASSERT_TRUE(pumpUntil([&] { return !rec_.events.empty(); }));
    EXPECT_EQ(failKeyRequestTo.load(), 0) << "the key request was written";
    EXPECT_EQ(rec_.events, std::vector<int>{Session_ME::CONNECTION_FAILED});
    EXPECT_FALSE(Session_ME::connected.load());
    EXPECT_FALSE(Session_ME::connecting.load());
    EXPECT_FALSE(Session_ME::getKeyComplete.load());
    EXPECT_TRUE(log.contains("Session connect 127.0.0.1:" + std::to_string(server.port()))) << log.text();
    EXPECT_TRUE(log.contains("Socket write failed")) << log.text();
    EXPECT_TRUE(Server::waitFor([&] { return server.clientClosed(0); })) << "the server sees the close";
    EXPECT_TRUE(server.received(0).empty());
    EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));

    server.setScript(Server::handshake());
    rec_ = Recorder();
    ASSERT_TRUE(connectKeyed(server));
    EXPECT_EQ(rec_.events, std::vector<int>{Session_ME::CONNECTION_OK});
    EXPECT_TRUE(server.failures().empty()) << server.failures().front();
}

}  // namespace
}  // namespace sessiontest
