#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A bare game connection to the local world for tests that play two characters at once over
// real TCP (the client itself keeps one connection per process): the key request and the key
// message, then every byte in both directions through the running XOR of the key, 2-byte
// lengths, 4-byte lengths for the large-payload commands. Written from the wire format, not
// from the client's code or the world's.
namespace testsupport {

class WorldWireClient {
public:
    using Bytes = std::vector<uint8_t>;
    struct Frame {
        int8_t command = 0;
        Bytes body;
    };

    // Connects and waits for the key; keyed() says whether it came.
    explicit WorldWireClient(int port, int timeoutMs = 30000) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
        send(-27, {});
        uint8_t head[3];
        uint8_t n = 0;
        const auto end = deadline(timeoutMs);
        if (!readExact(head, 3, end) || static_cast<int8_t>(head[0]) != -27 || !readExact(&n, 1, end)) return;
        key_.assign(n, 0);
        if (n == 0 || !readExact(key_.data(), n, end)) return;
        for (size_t i = 1; i < key_.size(); ++i) key_[i] = static_cast<uint8_t>(key_[i] ^ key_[i - 1]);
        // The key message's length counts its own count byte: the rest, if any, is skipped.
        const size_t length = (static_cast<size_t>(head[1]) << 8) | head[2];
        Bytes rest(length > n + 1u ? length - n - 1u : 0);
        if (!rest.empty() && !readExact(rest.data(), rest.size(), end)) return;
        keyed_ = true;
    }
    ~WorldWireClient() { close(); }
    WorldWireClient(const WorldWireClient&) = delete;
    WorldWireClient& operator=(const WorldWireClient&) = delete;

    bool keyed() const { return keyed_; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool send(int8_t command, const Bytes& body) {
        Bytes f{static_cast<uint8_t>(command), static_cast<uint8_t>(body.size() >> 8),
                static_cast<uint8_t>(body.size())};
        f.insert(f.end(), body.begin(), body.end());
        if (keyed_) {
            for (auto& b : f) b = static_cast<uint8_t>(b ^ key_[out_++ % key_.size()]);
        }
        size_t off = 0;
        while (off < f.size()) {
            const ssize_t w = ::send(fd_, f.data() + off, f.size() - off, MSG_NOSIGNAL);
            if (w <= 0) return false;
            off += static_cast<size_t>(w);
        }
        return true;
    }

    // Reads frames until one satisfies the condition (it is returned) or the time is up (an
    // empty frame of command 0). Every frame read is kept in seen().
    Frame await(const std::function<bool(const Frame&)>& wanted, int timeoutMs = 30000) {
        const auto end = deadline(timeoutMs);
        Frame f;
        while (readFrame(f, end)) {
            seen_.push_back(f);
            if (wanted(f)) return f;
        }
        return {};
    }
    Frame await(int8_t command, int timeoutMs = 30000) {
        return await([command](const Frame& f) { return f.command == command; }, timeoutMs);
    }
    const std::vector<Frame>& seen() const { return seen_; }
    void forget() { seen_.clear(); }

private:
    using Clock = std::chrono::steady_clock;
    static Clock::time_point deadline(int ms) { return Clock::now() + std::chrono::milliseconds(ms); }

    bool readExact(uint8_t* out, size_t n, Clock::time_point end) {
        size_t got = 0;
        while (got < n) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0 || fd_ < 0) return false;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) != 1) continue;
            const ssize_t k = ::recv(fd_, out + got, n - got, 0);
            if (k <= 0) return false;
            got += static_cast<size_t>(k);
        }
        return true;
    }
    uint8_t plain(uint8_t b) { return keyed_ ? static_cast<uint8_t>(b ^ key_[in_++ % key_.size()]) : b; }
    static bool large(int8_t command) { return command == -101 || command == -93 || command == -39 || command == 76; }

    bool readFrame(Frame& f, Clock::time_point end) {
        uint8_t c = 0;
        if (!readExact(&c, 1, end)) return false;
        f.command = static_cast<int8_t>(plain(c));
        uint8_t len[4] = {};
        const size_t width = large(f.command) ? 4 : 2;
        if (!readExact(len, width, end)) return false;
        size_t n = 0;
        for (size_t i = 0; i < width; ++i) n = (n << 8) | plain(len[i]);
        f.body.assign(n, 0);
        if (n > 0 && !readExact(f.body.data(), n, end)) return false;
        for (auto& b : f.body) b = plain(b);
        return true;
    }

    int fd_ = -1;
    Bytes key_;
    size_t in_ = 0, out_ = 0;
    bool keyed_ = false;
    std::vector<Frame> seen_;
};

}  // namespace testsupport
