/*
 * Answers HTTP requests on a loopback port from a table of scripted responses, with one thread for
 * each accepted connection. The accept loop sleeps in poll and hands every new socket to handle(),
 * which reads the request head, looks up the path, waits out the delay and writes the reply. One
 * mutex guards the routes, hit counts, log callback, open descriptors and worker list. Shutdown
 * ends the accept thread first and the workers after it.
 */
#include "worldserver/transport/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "worldserver/transport/LoopbackListener.h"

namespace worldserver {

namespace {

const char* reasonOf(int code) {
    switch (code) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// send may take only part of the data, so the rest is offered again from off. MSG_NOSIGNAL turns a
// client that has gone into a failed call; without it SIGPIPE could end the process.
bool sendAll(int fd, const std::string& data) {
    size_t off = 0;
    while (off < data.size()) {
        ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

LoopbackHttpServer::Response LoopbackHttpServer::text(const std::string& body) {
    Response r;
    r.body = body;
    return r;
}

LoopbackHttpServer::Response LoopbackHttpServer::status(int code, const std::string& body) {
    Response r;
    r.status = code;
    r.body = body;
    return r;
}

LoopbackHttpServer::Response LoopbackHttpServer::slow(int delayMs, const std::string& body) {
    Response r;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

LoopbackHttpServer::Response LoopbackHttpServer::redirect(const std::string& location, int code) {
    Response r;
    r.status = code;
    r.location = location;
    return r;
}

LoopbackHttpServer::Response LoopbackHttpServer::sized(size_t bytes, bool contentLength) {
    Response r;
    r.body.reserve(bytes);
    for (size_t i = 0; i < bytes; ++i) r.body.push_back(static_cast<char>('a' + i % 26));
    r.contentLength = contentLength;
    return r;
}

LoopbackHttpServer::LoopbackHttpServer(int port) : port_(port) {
    // port_ is passed by reference, so a requested 0 has become the real port before base() can be
    // asked.
    listenFd_ = listenOnLoopback(port_);
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // A constructor that throws never runs the destructor, so the listening socket has to be
    // closed here.
    if (wakeFd_ < 0) {
        ::close(listenFd_);
        throw std::runtime_error("cannot make the list server's wake-up descriptor");
    }
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    cv_.notify_all();
    const uint64_t one = 1;
    if (::write(wakeFd_, &one, sizeof one) < 0) {
        // The counter is never near full; nothing else can fail here.
    }
    // Once the accept thread has ended, nothing adds to workers_, so the swap below takes every
    // worker.
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> g(m_);
        // Shutting a socket down wakes a worker that waits in poll; the descriptor itself is left
        // for that worker to close.
        for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
        workers.swap(workers_);
    }
    // Joined without m_, because handle() needs that lock to finish.
    for (auto& t : workers) t.join();
    ::close(listenFd_);
    ::close(wakeFd_);
}

std::string LoopbackHttpServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackHttpServer::serve(const std::string& path, const Response& response) {
    std::lock_guard<std::mutex> g(m_);
    routes_[path] = response;
}

int LoopbackHttpServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> g(m_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

void LoopbackHttpServer::setRequestLog(std::function<void(const std::string&, int)> log) {
    std::lock_guard<std::mutex> g(m_);
    log_ = std::move(log);
}

// True means the server is stopping, false that the full time has passed; handle() replies only on
// false.
bool LoopbackHttpServer::waitOrStop(int ms) {
    std::unique_lock<std::mutex> g(m_);
    return cv_.wait_for(g, std::chrono::milliseconds(ms), [this] { return stop_.load(); });
}

void LoopbackHttpServer::acceptLoop() {
    while (!stop_) {
        // Asleep until a client comes or the server stops.
        pollfd p[2] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (::poll(p, 2, -1) <= 0 || stop_ || (p[0].revents & POLLIN) == 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> g(m_);
        open_.insert(fd);
        workers_.emplace_back([this, fd] { handle(fd); });
    }
}

void LoopbackHttpServer::handle(int fd) {
    std::string head;
    char buf[2048];
    // One deadline for the whole head, so bytes that trickle in do not extend it. The size limit
    // is tested before each read, so head can reach 16383 + 2048 = 18431 bytes.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && !stop_ &&
           std::chrono::steady_clock::now() < deadline) {
        // Until bytes come, the deadline passes or the server shuts the socket down.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        // At least 1 ms: the deadline may pass after the loop's test, and a negative timeout would
        // make poll wait without end.
        if (::poll(&p, 1, static_cast<int>(std::max<int64_t>(1, left.count()))) <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    std::string path;
    auto sp1 = head.find(' ');
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4.
    // Without a second space it stays empty and no reply is sent.
    auto sp2 = sp1 == std::string::npos ? sp1 : head.find(' ', sp1 + 1);
    if (sp2 != std::string::npos) path = head.substr(sp1 + 1, sp2 - sp1 - 1);
    Response r = status(404, "not found");
    std::function<void(const std::string&, int)> log;
    {
        // The response and the callback are copied, so neither the delay nor the sending holds the
        // lock.
        std::lock_guard<std::mutex> g(m_);
        ++hits_[path];
        auto it = routes_.find(path);
        if (it != routes_.end()) r = it->second;
        log = log_;
    }
    if (log && !path.empty()) log(path, r.status);
    if (!path.empty() && (r.delayMs <= 0 || !waitOrStop(r.delayMs))) {
        std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + reasonOf(r.status) + "\r\n";
        out += "Content-Type: text/plain; charset=utf-8\r\nConnection: close\r\n";
        if (!r.location.empty()) out += "Location: " + r.location + "\r\n";
        if (r.contentLength) out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        out += "\r\n";
        if (sendAll(fd, out)) sendAll(fd, r.body);
    }
    {
        // Forgotten before it is closed, so the destructor cannot shut down a number the system
        // has given to another socket.
        std::lock_guard<std::mutex> g(m_);
        open_.erase(fd);
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace worldserver
