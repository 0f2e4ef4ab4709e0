#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace worldserver {

// A game server on 127.0.0.1 (a free port unless one is given) with threads of its own, for tests of the client's
// connection over real TCP. It speaks the wire format on its side, written here without any
// of the client's code: the key message, the running-XOR transform with one cursor per
// direction, 2-byte lengths, 4-byte lengths for the large-payload commands once keyed and the
// little-endian 4-byte length of -39 before the key.
//
// Every accepted connection plays the script set at that time, then keeps reading and
// recording the client's frames until the client closes it or the server stops; a frame
// handler, when set, sees each of those frames on the connection's thread and may answer.
// Tests may also send on the newest connection at any time.
class LoopbackGameServer {
public:
    using Bytes = std::vector<uint8_t>;

    struct Frame {
        int8_t command = 0;
        Bytes body;
    };

    struct Step {
        enum class Kind { Expect, Key, Send, Raw, Pause, Close, Reset };
        Kind kind = Kind::Pause;
        int8_t command = 0;
        Bytes data;
        int ms = 0;
    };
    // Waits for the client's next frame and records a failure unless it has this command.
    static Step expect(int8_t command);
    // Sends the key message with these key bytes (as sent, before the running XOR); from its
    // last byte on both directions are transformed.
    static Step key(Bytes rawKey);
    // One frame, laid out and transformed as the server's side of the protocol does.
    static Step frame(int8_t command, Bytes body);
    // Bytes as they are given; through the transform when keyed (so tests write plain text).
    static Step raw(Bytes bytes);
    static Step pause(int ms);
    // Ends the connection from the server's side.
    static Step close();
    // Aborts the connection: the client's next read fails with a reset.
    static Step reset();
    // expect(-27), key(rawKey).
    static std::vector<Step> handshake(Bytes rawKey = {0x5a, 0x13, 0xc7});

    // The key that both sides use for raw key bytes: each byte XORed with the one before it
    // after that one was combined.
    static Bytes effectiveKey(const Bytes& rawKey);
    // A big-endian UTF text field.
    static Bytes utf(const std::string& text);

    using FrameHandler = std::function<void(int connection, const Frame& frame)>;
    using CloseHandler = std::function<void(int connection)>;

    explicit LoopbackGameServer(int port = 0);
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    int port() const { return port_; }
    // The script of connections accepted from now on (the handshake by default).
    void setScript(std::vector<Step> steps);

    // Called for every frame received after a connection's script has run. Set it before
    // the first client connects.
    void setFrameHandler(FrameHandler handler);
    // Called once when a connection ends, from either side.
    void setCloseHandler(CloseHandler handler);
    // Whether received frames are kept for received(); a long-running world keeps none.
    void setRecordFrames(bool on);

    // On the newest connection, now; false when there is none or the write failed.
    bool send(int8_t command, const Bytes& body);
    bool sendRaw(const Bytes& bytes);
    // On connection i; false when there is none, it is closed or the write failed.
    bool sendTo(int connection, int8_t command, const Bytes& body);
    bool sendRawTo(int connection, const Bytes& bytes);
    // Closes the newest connection from the server's side.
    void dropClient();
    void dropClient(int connection);

    int connections() const;
    // Connections whose socket is still open (each ended one is closed and its thread joined).
    int openConnections() const;
    // Accepts that failed (descriptors used up, say); the accept loop backs off after each.
    int acceptFailures() const { return acceptFailures_.load(); }
    // Frames the client sent on connection i (0 is the first), in order.
    std::vector<Frame> received(int connection) const;
    // The client ended connection i (the server read the end of its stream).
    bool clientClosed(int connection) const;
    // Expectations of the scripts that did not hold.
    std::vector<std::string> failures() const;

    // Polls until pred holds or the time is up; returns pred's last answer. The default is
    // generous for a busy machine; a condition that holds returns at once.
    static bool waitFor(const std::function<bool()>& pred, int timeoutMs = 30000);

private:
    struct Connection;
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    void acceptLoop();
    // Joins the threads of the connections that have ended.
    void reapWorkers();
    // Ends the connection's socket: the descriptor is closed once, under its write lock.
    static void closeSocket(Connection& c);
    void serve(const std::shared_ptr<Connection>& c, int index, std::vector<Step> script);
    std::shared_ptr<Connection> at(int connection) const;
    bool readFrame(Connection& c, Frame& out);
    bool readExact(Connection& c, uint8_t* out, size_t n);
    bool write(Connection& c, Bytes bytes, bool transform);
    bool writeFrame(Connection& c, int8_t command, const Bytes& body);
    std::shared_ptr<Connection> newest() const;
    void fail(const std::string& text);

    int listenFd_ = -1;
    // Written once when the server stops, so that the accept loop wakes.
    int wakeFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex m_;
    std::vector<Step> script_;
    FrameHandler onFrame_;
    CloseHandler onClose_;
    std::atomic<bool> recordFrames_{true};
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<std::shared_ptr<Worker>> workers_;
    std::atomic<int> acceptFailures_{0};
    std::vector<std::string> failures_;
    std::thread acceptThread_;
};

}  // namespace worldserver
