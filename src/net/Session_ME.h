#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/FrameDecoder.h"
#include "net/IMessageHandler.h"
#include "net/ISession.h"
#include "net/Message.h"
#include "net/SessionKey.h"
#include "platform/TcpSocket.h"

// The one connection to the game server: framed messages over TCP, the key exchange after
// every connect, the byte transform once keyed, a connect, a sender and a collector thread
// per connection, the queue of received messages that the main thread drains, and the
// connection events.
//
// Every thread carries the generation of the connection it was started for; `connect` and
// `close` start a new generation, and a thread of an older one can then no longer publish a
// socket, queue a message, post an event or tear anything down.
class Session_ME : public ISession {
public:
    // Bound (exclusive) on an outgoing body; an ordinary incoming body may be this long.
    static constexpr int MAX_PACKET_SIZE = 65536;
    // Largest incoming body of a large-payload command (4 MiB).
    static constexpr int MAX_LARGE_PACKET_SIZE = 4194304;
    // Received messages waiting for the main thread, at most, by count and by body bytes
    // (one message alone may be larger). A full queue stops the reading of the socket, so
    // that TCP holds the server back; only a queue kept full for FULL_QUEUE_LIMIT_MS (real
    // milliseconds) ends the connection, with a log line.
    static constexpr size_t MAX_QUEUED_MESSAGES = 20000;
    static constexpr size_t MAX_QUEUED_BYTES = 64u * 1024 * 1024;
    static constexpr int64_t FULL_QUEUE_LIMIT_MS = 60000;
    // How long one pump hands messages to the handler before it leaves the rest for the next
    // one (at least one message a pump), so that a storm delays the game but not the frames.
    static constexpr int PUMP_BUDGET_MS = 8;
    // A connection that delivers nothing for this long while a frame is half read is treated
    // as lost (real milliseconds). A server with nothing to say is not: a dead peer is found
    // by the socket's keep-alive instead.
    static constexpr int64_t HALF_FRAME_SILENCE_MS = 20000;
    static constexpr int CONNECTION_NONE = 0;
    static constexpr int CONNECTION_OK = 1;
    static constexpr int CONNECTION_FAILED = 2;
    static constexpr int CONNECTION_DISCONNECTED = 3;

    static Session_ME& gI();
    // The main-thread pump: the pending connection event first, then every queued message
    // in arrival order, to the handler.
    static void update();

    bool isConnected() override { return connected.load(); }
    void setHandler(IMessageHandler* handler) override { messageHandler = handler; }
    // Ignored while connected or connecting; an empty host or a port outside 1..65535 posts
    // CONNECTION_FAILED. Returns at once; the outcome is an event.
    void connect(const std::string& host, int port) override;
    // Never touches the socket: the message waits until a connection is keyed.
    void sendMessage(const std::shared_ptr<Message>& message) override;
    // Ends the connection at once, drops undelivered messages, unsent requests and the
    // pending event, and forgets the handler.
    void close() override;

    // A frame has begun arriving and is not complete.
    bool readingFrame();
    // Real milliseconds for the silence watch; tests put their own clock here (null: the
    // machine's monotonic clock).
    static int64_t (*silenceClock)();

    // The clock of the full-queue limit (real milliseconds) and of the pump's budget (the
    // client's milliseconds, which stand still between the steps of a --fast run); tests put
    // their own here (null: the machine's monotonic clock, the client's clock).
    static int64_t (*queueClock)();
    static int64_t (*pumpClock)();
    // The pump's budget in use (PUMP_BUDGET_MS; 0: no bound, for the benchmark's comparison).
    static std::atomic<int> pumpBudgetMs;

    // Threads of this and of older connections that have not ended yet.
    int runningThreads();
    // Received messages waiting for the pump.
    size_t waitingMessages();

    // The socket is open and published.
    static std::atomic<bool> connected;
    // A connect request is in progress.
    static std::atomic<bool> connecting;
    // The key message of the current connection has arrived.
    static std::atomic<bool> getKeyComplete;
    // The one undelivered connection event (CONNECTION_NONE when none); the last one wins.
    static std::atomic<int> pendingConnectionEvent;
    static std::atomic<int> connectionGeneration;
    // How long a connect may take before it fails.
    static std::atomic<int> connectTimeoutMs;
    // Keep-alive of the game socket: a peer gone without a word is seen within a minute.
    static platform::TcpSocket::KeepAlive keepAlive;

    // Endpoint of the last accepted connect request.
    std::string host;
    int port = 0;
    // Not owned; null after close.
    IMessageHandler* messageHandler = nullptr;

    Session_ME(const Session_ME&) = delete;
    Session_ME& operator=(const Session_ME&) = delete;
    ~Session_ME() override;

private:
    Session_ME() = default;

    // One TCP connection: its socket and its key. Threads keep it alive while they run.
    struct Link {
        Link(int generation, std::shared_ptr<platform::TcpSocket> sc) : generation(generation), sc(std::move(sc)) {}
        const int generation;
        const std::shared_ptr<platform::TcpSocket> sc;
        // Set once by the collector, after writeKey.
        std::atomic<bool> keyed{false};
        // The write direction; only the thread that writes uses it.
        SessionKey writeKey;
        // When bytes last came (silence clock), and whether they left a frame half read.
        std::atomic<int64_t> lastBytesMs{0};
        std::atomic<bool> midFrame{false};
        // The silence watch ended it; its collector leaves without a report.
        std::atomic<bool> silenced{false};
    };

public:
    // The outgoing queue, one for the process lifetime.
    class Sender {
    public:
        std::deque<std::shared_ptr<Message>> sendingMessage;
        std::mutex sendingLock;
        // Woken by new requests, by the key and by close.
        std::condition_variable wake;
    };

    // Reads the frames of one connection and hands them to the main thread.
    class MessageCollector : public FrameDecoder::Listener {
    public:
        MessageCollector(Session_ME& session, std::shared_ptr<Link> link);
        void run();
        void onFrame(int8_t command, sbyteArray body) override;
        void onKey(const SessionKey::Bytes& key) override;

        const int generation;

    private:
        Session_ME& session_;
        std::shared_ptr<Link> link_;
        int framesThisPass_ = 0;
    };

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    static bool isCurrent(int generation) { return connectionGeneration.load() == generation; }
    static int64_t silenceNow();
    // Main thread, from the pump: a connection silent past its bound with a frame half read is
    // torn down, with a log line, and reported lost (CONNECTION_DISCONNECTED).
    void checkSilence();

    void NetworkInit(const std::string& host, int port, int generation);
    // Writes one frame; on failure reports it, tears the connection down and returns false.
    bool doSendMessage(const Message& message, Link& link);
    void runSender(const std::shared_ptr<Link>& link);
    std::shared_ptr<Message> takeRequest(int generation);
    void onRecieveMsg(std::shared_ptr<Message> message, int generation);
    // With requireConnected the event is posted only while the socket is still published.
    void queueConnectionEvent(int event, int generation, bool requireConnected = false);
    // Tears down the connection of that generation (any, for -1); true when it was connected.
    bool cleanNetwork(int generation);

    void startThread(const char* name, std::function<void()> body);
    void reapThreads();

    Sender sender;
    std::deque<std::shared_ptr<Message>> recieveMsg;
    // Body bytes of the messages in recieveMsg.
    size_t recieveBytes_ = 0;
    std::mutex recieveLock;
    // Woken when the pump takes messages out and at teardown: a collector waits on it while
    // the queue is full.
    std::condition_variable queueRoom_;
    // Since when (queueClock) the queue has been full without falling to half its bounds;
    // -1 while it has not been full. Guarded by recieveLock.
    int64_t fullSinceMs_ = -1;
    // A collector waits for room (guarded by recieveLock).
    bool collectorWaiting_ = false;
    std::mutex networkLock;
    std::shared_ptr<Link> link_;
    std::mutex threadsLock_;
    std::vector<std::shared_ptr<Worker>> workers_;

public:
    // Puts every static field but the connection generation back to its start value; the
    // tests call it before each case.
    static void resetStatics();
};
