/*
 * Runs the client socket against a real listener on the loopback interface. The kernel completes a
 * connection into the listen backlog, so a test can connect first and accept afterwards on the
 * same thread. The accepted descriptor then plays the server with raw socket calls. Only the test
 * of a blocked read needs a second thread.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/TcpSocket.h"

namespace {

using Clock = std::chrono::steady_clock;

// A listening socket on 127.0.0.1 with a free port.
class Listener {
public:
    Listener() {
        // A failed socket() shows up in bind(), which rejects descriptor -1 and leads to the
        // throw.
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still 0, which lets the kernel choose a free one;
        // getsockname() then writes the chosen port back into the same structure.
        socklen_t len = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            throw std::runtime_error("listen failed");
        }
        port_ = ntohs(a.sin_port);
    }
    ~Listener() {
        if (peer_ >= 0) ::close(peer_);
        ::close(fd_);
    }
    int port() const { return port_; }
    int accept() { return peer_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC); }
    int peer() const { return peer_; }

private:
    int fd_ = -1;
    int peer_ = -1;
    int port_ = 0;
};

// A port on which nothing listens.
int closedPort() {
    // The return value is copied before the listener's destructor closes the socket, so the caller
    // gets a port that has just stopped listening.
    Listener l;
    return l.port();
}

TEST(TcpSocketTest, CarriesBytesBothWays) {
    Listener server;
    platform::TcpSocket s;
    s.connect("127.0.0.1", server.port(), 1000);
    ASSERT_TRUE(s.isConnected());
    ASSERT_GE(server.accept(), 0);
    s.write("ping", 4);
    char got[8] = {};
    ASSERT_EQ(::recv(server.peer(), got, sizeof got, 0), 4);
    EXPECT_EQ(std::string(got, 4), "ping");
    ASSERT_EQ(::send(server.peer(), "pong!", 5, 0), 5);
    char back[16] = {};
    // TCP keeps no message boundaries: the five bytes may arrive as 2 and then 3, so each read
    // appends after the last.
    size_t n = 0;
    while (n < 5) n += s.read(back + n, sizeof back - n);
    EXPECT_EQ(std::string(back, 5), "pong!");
}

TEST(TcpSocketTest, EndOfStreamReadsZero) {
    Listener server;
    platform::TcpSocket s;
    s.connect("localhost", server.port(), 1000);
    ASSERT_GE(server.accept(), 0);
    ::shutdown(server.peer(), SHUT_WR);
    char b[4];
    // The peer has closed its sending side with nothing sent, which is an orderly end and not an
    // error, hence 0 and no exception.
    EXPECT_EQ(s.read(b, sizeof b), 0u);
}

TEST(TcpSocketTest, ShutdownWakesABlockedReadAndStopsWrites) {
    Listener server;
    auto s = std::make_shared<platform::TcpSocket>();
    s->connect("127.0.0.1", server.port(), 1000);
    ASSERT_GE(server.accept(), 0);
    // A read into four bytes cannot return 99, so a later 0 must have come from the read.
    size_t got = 99;
    std::thread reader([&] {
        char b[4];
        got = s->read(b, sizeof b);
    });
    // Gives the reader time to block inside read() before the shutdown.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto t0 = Clock::now();
    s->shutdown();
    reader.join();
    // Reading this plain variable is free of a race because join() has already finished the
    // writing thread.
    EXPECT_EQ(got, 0u);
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(5000));
    EXPECT_THROW(s->write("x", 1), std::runtime_error);
    s->shutdown();  // twice is harmless
}

TEST(TcpSocketTest, RefusedAndInvalidEndpointsFail) {
    platform::TcpSocket refused;
    EXPECT_THROW(refused.connect("127.0.0.1", closedPort(), 1000), std::runtime_error);
    // These lie just outside 1 to 65535; cut to 16 bits, 65536 would become 0.
    for (int port : {0, -1, 65536}) {
        platform::TcpSocket s;
        EXPECT_THROW(s.connect("127.0.0.1", port, 1000), std::runtime_error) << port;
    }
    platform::TcpSocket unconnected;
    char b[1];
    EXPECT_THROW(unconnected.read(b, 1), std::runtime_error);
    EXPECT_THROW(unconnected.write(b, 1), std::runtime_error);
}

TEST(TcpSocketTest, ConnectEndsWhenCancelledOrTimedOut) {
    // A documentation address: it either never answers (the time-out or the cancel ends the
    // attempt) or has no route (it fails at once); it never takes longer than asked.
    for (bool cancel : {false, true}) {
        platform::TcpSocket s;
        const auto t0 = Clock::now();
        // Without a cancel the callback stays false and 150 ms is the limit; with one it turns
        // true after 50 ms, long before 5000.
        EXPECT_THROW(s.connect("192.0.2.1", 9, cancel ? 5000 : 150,
                               [&] { return cancel && Clock::now() - t0 > std::chrono::milliseconds(50); }),
                     std::runtime_error);
        // Well inside the 5 s the cancelled attempt was allowed.
        EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(4000)) << cancel;
    }
}

}  // namespace
