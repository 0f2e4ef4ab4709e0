#include "worldserver/transport/LoopbackGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "worldserver/transport/LoopbackListener.h"

namespace worldserver {

namespace {

bool isLarge(int8_t command) { return command == -101 || command == -93 || command == -39 || command == 76; }

// How long a script step waits for the client's frame.
constexpr int kExpectTimeoutMs = 5000;
// After a failed accept the loop waits this long, doubling up to the most.
constexpr int kAcceptBackoffMs = 20;
constexpr int kAcceptBackoffMaxMs = 500;

}  // namespace

struct LoopbackGameServer::Connection {
    std::atomic<int> fd{-1};
    std::mutex writeLock;
    // The two directions keep their own cursors over one key.
    Bytes key;
    size_t curRead = 0;
    size_t curWrite = 0;
    std::atomic<bool> keyed{false};
    mutable std::mutex framesLock;
    std::vector<Frame> frames;
    std::atomic<bool> clientClosed{false};
    std::atomic<bool> closed{false};
};

LoopbackGameServer::Step LoopbackGameServer::expect(int8_t command) {
    Step s;
    s.kind = Step::Kind::Expect;
    s.command = command;
    return s;
}

LoopbackGameServer::Step LoopbackGameServer::key(Bytes rawKey) {
    Step s;
    s.kind = Step::Kind::Key;
    s.data = std::move(rawKey);
    return s;
}

LoopbackGameServer::Step LoopbackGameServer::frame(int8_t command, Bytes body) {
    Step s;
    s.kind = Step::Kind::Send;
    s.command = command;
    s.data = std::move(body);
    return s;
}

LoopbackGameServer::Step LoopbackGameServer::raw(Bytes bytes) {
    Step s;
    s.kind = Step::Kind::Raw;
    s.data = std::move(bytes);
    return s;
}

LoopbackGameServer::Step LoopbackGameServer::pause(int ms) {
    Step s;
    s.kind = Step::Kind::Pause;
    s.ms = ms;
    return s;
}

LoopbackGameServer::Step LoopbackGameServer::close() {
    Step s;
    s.kind = Step::Kind::Close;
    return s;
}

LoopbackGameServer::Step LoopbackGameServer::reset() {
    Step s;
    s.kind = Step::Kind::Reset;
    return s;
}

std::vector<LoopbackGameServer::Step> LoopbackGameServer::handshake(Bytes rawKey) {
    return {expect(-27), key(std::move(rawKey))};
}

LoopbackGameServer::Bytes LoopbackGameServer::effectiveKey(const Bytes& rawKey) {
    Bytes k = rawKey;
    for (size_t i = 1; i < k.size(); ++i) k[i] = static_cast<uint8_t>(k[i] ^ k[i - 1]);
    return k;
}

LoopbackGameServer::Bytes LoopbackGameServer::utf(const std::string& text) {
    Bytes b;
    b.reserve(2 + text.size());
    b.push_back(static_cast<uint8_t>(text.size() >> 8));
    b.push_back(static_cast<uint8_t>(text.size()));
    for (char ch : text) b.push_back(static_cast<uint8_t>(ch));
    return b;
}

LoopbackGameServer::LoopbackGameServer(int port) : port_(port), script_(handshake()) {
    listenFd_ = listenOnLoopback(port_);
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        ::close(listenFd_);
        throw std::runtime_error("cannot make the game server's wake-up descriptor");
    }
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LoopbackGameServer::~LoopbackGameServer() {
    stop_ = true;
    // Wakes the accept loop, which waits for a client without a time-out.
    const uint64_t one = 1;
    if (::write(wakeFd_, &one, sizeof one) < 0) {
        // The counter is never near full; nothing else can fail here.
    }
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::shared_ptr<Worker>> workers;
    {
        std::lock_guard<std::mutex> g(m_);
        for (auto& c : connections_) {
            std::lock_guard<std::mutex> w(c->writeLock);
            if (c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
        }
        workers.swap(workers_);
    }
    for (auto& w : workers) w->thread.join();
    for (auto& c : connections_) closeSocket(*c);
    ::close(listenFd_);
    ::close(wakeFd_);
}

void LoopbackGameServer::closeSocket(Connection& c) {
    std::lock_guard<std::mutex> g(c.writeLock);
    const int fd = c.fd.exchange(-1);
    if (fd >= 0) ::close(fd);
}

void LoopbackGameServer::reapWorkers() {
    std::vector<std::shared_ptr<Worker>> ended;
    {
        std::lock_guard<std::mutex> g(m_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if ((*it)->done) {
                ended.push_back(std::move(*it));
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& w : ended) w->thread.join();
}

void LoopbackGameServer::setScript(std::vector<Step> steps) {
    std::lock_guard<std::mutex> g(m_);
    script_ = std::move(steps);
}

void LoopbackGameServer::setFrameHandler(FrameHandler handler) {
    std::lock_guard<std::mutex> g(m_);
    onFrame_ = std::move(handler);
}

void LoopbackGameServer::setCloseHandler(CloseHandler handler) {
    std::lock_guard<std::mutex> g(m_);
    onClose_ = std::move(handler);
}

void LoopbackGameServer::setRecordFrames(bool on) { recordFrames_ = on; }

void LoopbackGameServer::acceptLoop() {
    int backoffMs = kAcceptBackoffMs;
    while (!stop_) {
        reapWorkers();
        // Asleep until a client comes or the server stops.
        pollfd p[2] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (::poll(p, 2, -1) <= 0 || stop_ || (p[0].revents & POLLIN) == 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED) continue;
            // Out of descriptors or memory: the waiting client stays in the backlog until a
            // connection ends; trying again at once would only spin.
            ++acceptFailures_;
            for (int waited = 0; waited < backoffMs && !stop_; waited += 10) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            backoffMs = std::min(backoffMs * 2, kAcceptBackoffMaxMs);
            continue;
        }
        backoffMs = kAcceptBackoffMs;
        auto c = std::make_shared<Connection>();
        c->fd = fd;
        auto worker = std::make_shared<Worker>();
        std::lock_guard<std::mutex> g(m_);
        const int index = static_cast<int>(connections_.size());
        connections_.push_back(c);
        worker->thread = std::thread([this, c, index, worker, script = script_] {
            serve(c, index, script);
            // The connection has ended: its descriptor goes now, its thread at the next reap.
            closeSocket(*c);
            worker->done = true;
        });
        workers_.push_back(std::move(worker));
    }
}

void LoopbackGameServer::fail(const std::string& text) {
    std::lock_guard<std::mutex> g(m_);
    failures_.push_back(text);
}

void LoopbackGameServer::serve(const std::shared_ptr<Connection>& c, int index, std::vector<Step> script) {
    FrameHandler onFrame;
    CloseHandler onClose;
    {
        std::lock_guard<std::mutex> g(m_);
        onFrame = onFrame_;
        onClose = onClose_;
    }
    struct Ended {
        const CloseHandler& fn;
        int index;
        ~Ended() {
            if (fn) fn(index);
        }
    } ended{onClose, index};
    for (const Step& s : script) {
        if (stop_ || c->closed) return;
        switch (s.kind) {
            case Step::Kind::Expect: {
                Frame f;
                if (!readFrame(*c, f)) {
                    fail("expected command " + std::to_string(s.command) + ", the stream ended");
                    return;
                }
                if (f.command != s.command) {
                    fail("expected command " + std::to_string(s.command) + ", got " + std::to_string(f.command));
                }
                break;
            }
            case Step::Kind::Key: {
                std::lock_guard<std::mutex> g(c->writeLock);
                const size_t n = s.data.size();
                Bytes frame{static_cast<uint8_t>(-27), static_cast<uint8_t>((n + 1) >> 8), static_cast<uint8_t>(n + 1),
                            static_cast<uint8_t>(n)};
                for (uint8_t b : s.data) frame.push_back(b);
                size_t off = 0;
                while (off < frame.size()) {
                    ssize_t w = ::send(c->fd, frame.data() + off, frame.size() - off, MSG_NOSIGNAL);
                    if (w <= 0) return;
                    off += static_cast<size_t>(w);
                }
                c->key = effectiveKey(s.data);
                c->keyed = !c->key.empty();
                break;
            }
            case Step::Kind::Send: writeFrame(*c, s.command, s.data); break;
            case Step::Kind::Raw: write(*c, s.data, true); break;
            case Step::Kind::Pause: std::this_thread::sleep_for(std::chrono::milliseconds(s.ms)); break;
            case Step::Kind::Close: {
                std::lock_guard<std::mutex> g(c->writeLock);
                c->closed = true;
                ::shutdown(c->fd, SHUT_RDWR);
                return;
            }
            case Step::Kind::Reset: {
                std::lock_guard<std::mutex> g(c->writeLock);
                c->closed = true;
                linger abort{1, 0};
                ::setsockopt(c->fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
                ::close(c->fd.exchange(-1));
                return;
            }
        }
    }
    Frame f;
    while (!stop_ && !c->closed && readFrame(*c, f)) {
        if (onFrame) onFrame(index, f);
    }
}

bool LoopbackGameServer::readExact(Connection& c, uint8_t* out, size_t n) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kExpectTimeoutMs);
    size_t got = 0;
    while (got < n) {
        if (stop_ || c.closed) return false;
        // Between frames the client may stay quiet for as long as it likes: the thread sleeps
        // until bytes come or the socket is shut down (by a drop or the server's end); inside
        // a frame the rest must come before the deadline.
        int waitMs = -1;
        if (got > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            waitMs = static_cast<int>(left.count());
        }
        pollfd p{c.fd, POLLIN, 0};
        int r = ::poll(&p, 1, waitMs);
        if (r <= 0) continue;
        ssize_t k = ::recv(c.fd, out + got, n - got, 0);
        if (k <= 0) {
            c.clientClosed = true;
            return false;
        }
        got += static_cast<size_t>(k);
    }
    return true;
}

bool LoopbackGameServer::readFrame(Connection& c, Frame& out) {
    uint8_t head[3];
    if (!readExact(c, head, 3)) return false;
    const bool keyed = c.keyed;
    auto plain = [&](uint8_t b) {
        if (!keyed) return b;
        uint8_t v = static_cast<uint8_t>(b ^ c.key[c.curRead]);
        c.curRead = (c.curRead + 1) % c.key.size();
        return v;
    };
    for (auto& b : head) b = plain(b);
    out.command = static_cast<int8_t>(head[0]);
    out.body.assign((static_cast<size_t>(head[1]) << 8) | head[2], 0);
    if (!out.body.empty() && !readExact(c, out.body.data(), out.body.size())) return false;
    for (auto& b : out.body) b = plain(b);
    if (!recordFrames_) return true;
    std::lock_guard<std::mutex> g(c.framesLock);
    c.frames.push_back(out);
    return true;
}

bool LoopbackGameServer::write(Connection& c, Bytes bytes, bool transform) {
    std::lock_guard<std::mutex> g(c.writeLock);
    if (c.fd < 0) return false;
    if (transform && c.keyed) {
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(b ^ c.key[c.curWrite]);
            c.curWrite = (c.curWrite + 1) % c.key.size();
        }
    }
    size_t off = 0;
    while (off < bytes.size()) {
        ssize_t w = ::send(c.fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
        if (w <= 0) return false;
        off += static_cast<size_t>(w);
    }
    return true;
}

bool LoopbackGameServer::writeFrame(Connection& c, int8_t command, const Bytes& body) {
    const size_t n = body.size();
    Bytes frame{static_cast<uint8_t>(command)};
    if (c.keyed && isLarge(command)) {
        for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<uint8_t>(n >> shift));
    } else if (!c.keyed && command == -39) {
        for (int shift = 0; shift <= 24; shift += 8) frame.push_back(static_cast<uint8_t>(n >> shift));
    } else {
        if (n > 65535) {
            fail("a " + std::to_string(n) + "-byte body does not fit a 2-byte length");
            return false;
        }
        frame.push_back(static_cast<uint8_t>(n >> 8));
        frame.push_back(static_cast<uint8_t>(n));
    }
    frame.reserve(frame.size() + n);
    for (uint8_t b : body) frame.push_back(b);
    return write(c, std::move(frame), true);
}

std::shared_ptr<LoopbackGameServer::Connection> LoopbackGameServer::newest() const {
    std::lock_guard<std::mutex> g(m_);
    return connections_.empty() ? nullptr : connections_.back();
}

bool LoopbackGameServer::send(int8_t command, const Bytes& body) {
    auto c = newest();
    return c && writeFrame(*c, command, body);
}

bool LoopbackGameServer::sendRaw(const Bytes& bytes) {
    auto c = newest();
    return c && write(*c, bytes, true);
}

void LoopbackGameServer::dropClient() {
    auto c = newest();
    if (!c) return;
    c->closed = true;
    std::lock_guard<std::mutex> g(c->writeLock);
    if (c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
}

std::shared_ptr<LoopbackGameServer::Connection> LoopbackGameServer::at(int connection) const {
    std::lock_guard<std::mutex> g(m_);
    if (connection < 0 || connection >= static_cast<int>(connections_.size())) return nullptr;
    return connections_[static_cast<size_t>(connection)];
}

bool LoopbackGameServer::sendTo(int connection, int8_t command, const Bytes& body) {
    auto c = at(connection);
    return c && !c->closed && writeFrame(*c, command, body);
}

bool LoopbackGameServer::sendRawTo(int connection, const Bytes& bytes) {
    auto c = at(connection);
    return c && !c->closed && write(*c, bytes, true);
}

void LoopbackGameServer::dropClient(int connection) {
    auto c = at(connection);
    if (!c) return;
    c->closed = true;
    std::lock_guard<std::mutex> g(c->writeLock);
    if (c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
}

int LoopbackGameServer::connections() const {
    std::lock_guard<std::mutex> g(m_);
    return static_cast<int>(connections_.size());
}

int LoopbackGameServer::openConnections() const {
    std::lock_guard<std::mutex> g(m_);
    int n = 0;
    for (const auto& c : connections_) n += c->fd >= 0 ? 1 : 0;
    return n;
}

std::vector<LoopbackGameServer::Frame> LoopbackGameServer::received(int connection) const {
    std::shared_ptr<Connection> c;
    {
        std::lock_guard<std::mutex> g(m_);
        if (connection < 0 || connection >= static_cast<int>(connections_.size())) return {};
        c = connections_[static_cast<size_t>(connection)];
    }
    std::lock_guard<std::mutex> g(c->framesLock);
    return c->frames;
}

bool LoopbackGameServer::clientClosed(int connection) const {
    std::lock_guard<std::mutex> g(m_);
    if (connection < 0 || connection >= static_cast<int>(connections_.size())) return false;
    return connections_[static_cast<size_t>(connection)]->clientClosed;
}

std::vector<std::string> LoopbackGameServer::failures() const {
    std::lock_guard<std::mutex> g(m_);
    return failures_;
}

bool LoopbackGameServer::waitFor(const std::function<bool()>& pred, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

}  // namespace worldserver
