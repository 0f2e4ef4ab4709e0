/*
 * Opens a TCP connection without blocking, so that a deadline and a cancel test can interrupt it,
 * then switches the socket to blocking mode for read() and write(). connect() tries the resolved
 * addresses in turn through connectOne(), which reports failure by throwing. The descriptor and
 * two flags are atomics: shutdown() raises shut_ before it touches the descriptor, and read()
 * looks at shut_ to tell a wanted end from a fault.
 */
#include "platform/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/Clock.h"

namespace platform {

namespace {

// How often a pending connect looks at its cancel test.
constexpr int kConnectSliceMs = 10;

std::string errorText(int err) { return std::strerror(err); }

}  // namespace

TcpSocket::~TcpSocket() {
    int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
}

void TcpSocket::connect(const std::string& host, int port, int timeoutMs, const std::function<bool()>& cancelled) {
    // fd_ stays set after a success and shut_ is never lowered, so one object serves one
    // connection.
    if (fd_.load() >= 0 || shut_.load()) throw std::runtime_error("Socket already used");
    if (port < 1 || port > 65535) throw std::runtime_error("Invalid port " + std::to_string(port));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) throw std::runtime_error("Cannot resolve " + host + ": " + ::gai_strerror(rc));
    // One deadline covers all the addresses: with 5000 ms, a first address that fails after 2000
    // leaves 3000 for the next. A negative timeout counts as 0.
    const int64_t deadline = Clock::realSteadyMillis() + (timeoutMs > 0 ? timeoutMs : 0);
    std::string lastError = "no address";
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        try {
            connectOne(a->ai_addr, static_cast<unsigned>(a->ai_addrlen), deadline, cancelled);
            ::freeaddrinfo(found);
            return;
        } catch (const std::exception& e) {
            lastError = e.what();
            // connectOne() leaves its descriptor in fd_ when it throws; closing it here gives the
            // next address a fresh socket.
            int fd = fd_.exchange(-1);
            if (fd >= 0) ::close(fd);
        }
        if (shut_.load() || (cancelled && cancelled())) break;
    }
    ::freeaddrinfo(found);
    throw std::runtime_error("Cannot connect to " + host + ":" + service + ": " + lastError);
}

void TcpSocket::connectOne(const void* address, unsigned addressLength, int64_t deadlineMs,
                           const std::function<bool()>& cancelled) {
    const auto* addr = static_cast<const sockaddr*>(address);
    int fd = ::socket(addr->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) throw std::runtime_error("socket: " + errorText(errno));
    fd_.store(fd);
    if (::connect(fd, addr, addressLength) != 0) {
        if (errno != EINPROGRESS) throw std::runtime_error(errorText(errno));
        // Each pass waits at most 10 ms, or less near the deadline (4 ms left waits 4), so a
        // cancel is noticed soon. An interrupted poll simply goes round again.
        for (;;) {
            if (shut_.load() || (cancelled && cancelled())) throw std::runtime_error("cancelled");
            int64_t left = deadlineMs - Clock::realSteadyMillis();
            if (left <= 0) throw std::runtime_error("timed out");
            pollfd p{fd, POLLOUT, 0};
            int n = ::poll(&p, 1, static_cast<int>(left < kConnectSliceMs ? left : kConnectSliceMs));
            if (n < 0 && errno != EINTR) throw std::runtime_error("poll: " + errorText(errno));
            if (n > 0) break;
        }
        // A poll that reports the socket means only that the attempt has ended; SO_ERROR tells
        // whether it succeeded.
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err != 0) throw std::runtime_error(errorText(err));
    }
    // Reads and writes block from here on; each frame is written whole, so Nagle's delay
    // would only hold small requests back.
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        throw std::runtime_error("fcntl: " + errorText(errno));
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    connected_.store(true, std::memory_order_release);
    // A shutdown() that ran while the connection was being made could not reach it.
    if (shut_.load()) ::shutdown(fd, SHUT_RDWR);
}

size_t TcpSocket::read(void* buffer, size_t capacity) {
    int fd = fd_.load();
    if (fd < 0 || !isConnected()) throw std::runtime_error("Socket read: not connected");
    if (capacity == 0) return 0;
    for (;;) {
        ssize_t n = ::recv(fd, buffer, capacity, 0);
        if (n >= 0) return static_cast<size_t>(n);
        if (errno == EINTR) continue;
        // A receive that fails after shutdown() is reported as the end of the stream, so the
        // reading thread ends without an exception.
        if (shut_.load()) return 0;
        throw std::runtime_error("Socket read failed: " + errorText(errno));
    }
}

void TcpSocket::write(const void* data, size_t size) {
    int fd = fd_.load();
    if (fd < 0 || !isConnected()) throw std::runtime_error("Socket write: not connected");
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        if (shut_.load()) throw std::runtime_error("Socket write: connection shut down");
        // send may take only part: of 1000 bytes it might accept 600, and the loop goes on with
        // the remaining 400. MSG_NOSIGNAL turns a closed peer into an EPIPE error, where SIGPIPE
        // would by default end the process.
        ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("Socket write failed: " + errorText(errno));
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
}

bool TcpSocket::keepAlive(const KeepAlive& k) {
    const int fd = fd_.load();
    if (fd < 0) return false;
    const int on = 1, idle = k.idleS, interval = k.intervalS, count = k.count;
    // TCP_USER_TIMEOUT takes milliseconds, the keep-alive times are in seconds: idle 30, interval
    // 10 and count 3 give (30 + 10 × 3) × 1000 = 60000.
    const unsigned total = static_cast<unsigned>(k.totalMs());
    bool ok = ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) == 0;
    // The call stands left of "&& ok", so each option is still tried after an earlier one was
    // refused.
    ok = ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle) == 0 && ok;
    ok = ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval) == 0 && ok;
    ok = ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count) == 0 && ok;
    ok = ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &total, sizeof total) == 0 && ok;
    return ok;
}

void TcpSocket::shutdown() {
    if (shut_.exchange(true)) return;
    int fd = fd_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace platform
