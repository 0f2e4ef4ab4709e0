#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// A blocking TCP client connection. One thread may read while another writes, and
// shutdown() from any thread wakes both. The descriptor is closed only by the destructor, so
// a thread still holding the socket never touches a descriptor number the system has reused.
// Every failure throws std::runtime_error with a text that names the failing step.
class TcpSocket {
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Resolves host and connects to port within timeoutMs. `cancelled` is asked every few
    // milliseconds while the connection is under way; when it returns true the attempt ends
    // with an error. Calling it twice, or after shutdown(), fails.
    void connect(const std::string& host, int port, int timeoutMs, const std::function<bool()>& cancelled = {});
    // Blocks until at least one byte is there; returns how many were read, 0 at the end of
    // the stream (the peer closed, or shutdown() ran).
    size_t read(void* buffer, size_t capacity);
    // Writes every byte or fails.
    void write(const void* data, size_t size);
    // Ends both directions. Idempotent; safe from any thread at any time.
    void shutdown();

    // Probes of an idle connection: the first after idleS seconds without traffic, then one
    // every intervalS seconds; count unanswered probes end it. Unacknowledged writes end it
    // after the same total, so a peer that vanished is seen whether or not the client talks.
    struct KeepAlive {
        int idleS = 0;
        int intervalS = 0;
        int count = 0;
        int totalMs() const { return (idleS + intervalS * count) * 1000; }
    };
    // On the connected socket; false when the system refused one of the options.
    bool keepAlive(const KeepAlive& k);

    bool isConnected() const { return connected_.load(std::memory_order_acquire); }

private:
    void connectOne(const void* address, unsigned addressLength, int64_t deadlineMs,
                    const std::function<bool()>& cancelled);

    std::atomic<int> fd_{-1};
    std::atomic<bool> connected_{false};
    std::atomic<bool> shut_{false};
};

}  // namespace platform
