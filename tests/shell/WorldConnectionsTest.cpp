#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <dirent.h>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "worldserver/transport/WorldServer.h"

// The local world's connection handling: every connection that ends gives its descriptor and
// its thread back, a failing accept backs off, and many clients at once all get in.
namespace {

using worldserver::WorldOptions;
using worldserver::WorldServer;

int openDescriptors() {
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d)) ++n;
        ::closedir(d);
    }
    return n - 3;  // ".", ".." and the folder's own descriptor
}

bool waitUntil(const std::function<bool()>& pred, int seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

// While it lives, the process may hold only this many descriptors.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        ok_ = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    bool ok_ = false;
};

int clientSocket() { return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

void startConnect(int fd, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
}

bool connected(int fd) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, 0) != 1) return false;
    int err = -1;
    socklen_t len = sizeof err;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
}

// Sends the key request and reads the key message's first bytes: the world took the client.
bool getsKey(int fd) {
    const uint8_t request[] = {0xE5, 0, 0};
    if (::send(fd, request, sizeof request, MSG_NOSIGNAL) != 3) return false;
    uint8_t head[4] = {};
    size_t got = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (got < sizeof head && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10) != 1) continue;
        const ssize_t n = ::recv(fd, head + got, sizeof head - got, 0);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return got == sizeof head && head[0] == 0xE5 && head[3] > 0;
}

WorldOptions quietWorld() {
    WorldOptions o;
    o.tickMs = 1000;
    return o;
}

TEST(WorldConnectionsTest, EveryEndedConnectionGivesBackItsDescriptorAndThread) {
    WorldServer world(quietWorld());
    // Far fewer descriptors than connections: each must be given back when its client goes.
    DescriptorLimit limit(static_cast<rlim_t>(openDescriptors() + 40));
    ASSERT_TRUE(limit.ok());
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const int fd = clientSocket();
        ASSERT_GE(fd, 0);
        startConnect(fd, world.gamePort());
        ASSERT_TRUE(waitUntil([fd] { return connected(fd); }));
        ASSERT_TRUE(getsKey(fd));
        ::close(fd);
        // The world sees the end of the stream, closes its side and joins the thread.
        ASSERT_TRUE(waitUntil([&] { return world.game().openConnections() == 0; }));
    }
    EXPECT_EQ(world.game().connections(), 300);
    EXPECT_EQ(world.game().acceptFailures(), 0);
}

TEST(WorldConnectionsTest, ManyClientsAtOnceWaitInTheBacklogAndAFailingAcceptBacksOff) {
    WorldServer world(quietWorld());
    constexpr int kClients = 200;
    const int base = openDescriptors();
    // The clients' sockets and the world's share this process's descriptors.
    DescriptorLimit limit(static_cast<rlim_t>(base + 2 * kClients + 32));
    ASSERT_TRUE(limit.ok());
    std::vector<int> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(clientSocket());
        ASSERT_GE(clients.back(), 0);
    }
    // Every descriptor left is taken, so the world cannot accept anyone.
    std::vector<int> filler;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filler.push_back(fd);
    const auto start = std::chrono::steady_clock::now();
    for (int fd : clients) startConnect(fd, world.gamePort());
    // All of them are connected by the system while they wait to be accepted.
    EXPECT_TRUE(waitUntil([&] {
        for (int fd : clients) {
            if (!connected(fd)) return false;
        }
        return true;
    }));
    ASSERT_TRUE(waitUntil([&] { return world.game().acceptFailures() >= 1; }));
    for (int fd : filler) ::close(fd);
    int keyed = 0;
    for (int fd : clients) keyed += getsKey(fd) ? 1 : 0;
    EXPECT_EQ(keyed, kClients);
    // An accept loop that retried at once would fail thousands of times a second.
    const auto waitedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(world.game().acceptFailures(), 10 + waitedMs / 100) << waitedMs << " ms";
    for (int fd : clients) ::close(fd);
    EXPECT_TRUE(waitUntil([&] { return world.game().openConnections() == 0; }));
}

}  // namespace
