#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace worldserver {

// A small HTTP/1.1 server on 127.0.0.1 (a free port unless one is given) that answers each path with a scripted
// response, on threads of its own. Unknown paths get 404. Every connection is closed after
// its one response.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        int delayMs = 0;            // waited before anything is sent
        std::string location;       // sent as Location when not empty
        bool contentLength = true;  // false: the body ends when the connection closes
    };
    static Response text(const std::string& body);
    static Response status(int code, const std::string& body = "");
    static Response slow(int delayMs, const std::string& body);
    static Response redirect(const std::string& location, int code = 302);
    // A body of `bytes` letters.
    static Response sized(size_t bytes, bool contentLength = true);

    explicit LoopbackHttpServer(int port = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string base() const;
    std::string url(const std::string& path) const { return base() + path; }

    void serve(const std::string& path, const Response& response);
    // How many requests asked for path.
    int hits(const std::string& path) const;
    // Called with the path and the status of every answered request, on the request's thread.
    void setRequestLog(std::function<void(const std::string& path, int status)> log);

private:
    void acceptLoop();
    void handle(int fd);
    bool waitOrStop(int ms);

    int listenFd_ = -1;
    // Written once when the server stops, so that the accept loop wakes.
    int wakeFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::map<std::string, Response> routes_;
    std::map<std::string, int> hits_;
    std::function<void(const std::string&, int)> log_;
    std::set<int> open_;
    std::vector<std::thread> workers_;
    std::thread acceptThread_;
};

}  // namespace worldserver
