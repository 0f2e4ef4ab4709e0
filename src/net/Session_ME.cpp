/*
 * Runs one TCP connection on background threads and hands the results to the thread that calls
 * update(). connect() starts NetworkInit, which opens the socket, publishes the Link, writes the
 * key request without a key and starts a sender and a collector; the sender holds requests back
 * until the collector has received the key. Messages and the latest connection event wait under
 * recieveLock until update() passes them to messageHandler. Threads carry the generation they were
 * started for, and close() or a new connect raises the counter, so late work of an older
 * connection is dropped.
 */
#include "net/Session_ME.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "net/Cmd_Message.h"
#include "platform/Clock.h"
#include "platform/TcpSocket.h"
#include "platform/ThreadName.h"
#include "base/ClientDiagnostics.h"

std::atomic<bool> Session_ME::connected{false};
std::atomic<bool> Session_ME::connecting{false};
std::atomic<bool> Session_ME::getKeyComplete{false};
std::atomic<int> Session_ME::pendingConnectionEvent{Session_ME::CONNECTION_NONE};
std::atomic<int> Session_ME::connectionGeneration{0};
std::atomic<int> Session_ME::connectTimeoutMs{10000};
// First probe after 30 s of quiet, then every 10 s; three unanswered make a minute.
platform::TcpSocket::KeepAlive Session_ME::keepAlive{30, 10, 3};
int64_t (*Session_ME::silenceClock)() = nullptr;
int64_t (*Session_ME::queueClock)() = nullptr;
int64_t (*Session_ME::pumpClock)() = nullptr;
std::atomic<int> Session_ME::pumpBudgetMs{Session_ME::PUMP_BUDGET_MS};

namespace {

constexpr auto kPassPause = std::chrono::milliseconds(5);
constexpr size_t kReadBlock = 65536;
// How often a collector waiting for room looks at its generation and the full-queue limit.
constexpr auto kRoomCheck = std::chrono::milliseconds(50);

// The full-queue limit ended the connection: already logged, so the collector ends quietly.
struct QueueKeptFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int64_t queueNow() { return Session_ME::queueClock ? Session_ME::queueClock() : platform::Clock::realSteadyMillis(); }
int64_t pumpNow() { return Session_ME::pumpClock ? Session_ME::pumpClock() : platform::Clock::steadyMillis(); }

// onRecieveMsg adds this to recieveBytes_ and update() subtracts it, so both have to measure a
// message in the same way.
size_t bodySize(const Message& m) { return m.dis && m.dis->buffer ? m.dis->buffer->size() : 0; }

// The frame of one request: command, 2-byte length, body; every byte through the key when
// there is one.
void encodeFrame(const Message& message, SessionKey* key, std::vector<uint8_t>& out) {
    sbyteArray body = message.getData();
    const size_t length = body ? body->size() : 0;
    if (length >= static_cast<size_t>(Session_ME::MAX_PACKET_SIZE)) {
        throw std::runtime_error("Outbound packet is too large: " + std::to_string(length) + " bytes for command " +
                                 std::to_string(message.command));
    }
    out.resize(3 + length);
    out[0] = static_cast<uint8_t>(message.command);
    // High byte first: a body of 300 bytes gives 1 and 44, in a frame of 303 bytes.
    out[1] = static_cast<uint8_t>(length >> 8);
    out[2] = static_cast<uint8_t>(length);
    if (length > 0) std::copy_n(reinterpret_cast<const uint8_t*>(body->data()), length, out.begin() + 3);
    // This moves the key's cursor over header and body, so an encoded frame has to be written
    // exactly once and in the order of encoding, or the server's side falls out of step.
    if (key) key->transform(out.data(), out.data(), out.size());
}

}  // namespace

Session_ME& Session_ME::gI() {
    static Session_ME instance;
    return instance;
}

Session_ME::~Session_ME() {
    close();
    std::vector<std::shared_ptr<Worker>> all;
    {
        std::lock_guard<std::mutex> g(threadsLock_);
        // The workers are joined outside the lock: a connecting thread takes threadsLock_ in
        // startThread, and joining it with the lock held would wait forever.
        all.swap(workers_);
    }
    for (auto& w : all) {
        if (w->thread.joinable()) w->thread.join();
    }
}

void Session_ME::connect(const std::string& host, int port) {
    // A call during a running connection or attempt is ignored and posts no event; close() has to
    // come first.
    if (connected.load() || connecting.load()) return;
    if (host.empty() || port < 1 || port > 65535) {
        ClientDiagnostics::Log("Rejected invalid server endpoint");
        // No attempt was started, so the event carries the current generation;
        // queueConnectionEvent would drop any other.
        queueConnectionEvent(CONNECTION_FAILED, connectionGeneration.load());
        return;
    }
    reapThreads();
    this->host = host;
    this->port = port;
    {
        std::lock_guard<std::mutex> g(networkLock);
        link_.reset();
    }
    getKeyComplete.store(false);
    connecting.store(true);
    {
        std::lock_guard<std::mutex> g(recieveLock);
        // An event left over from an earlier attempt would otherwise be reported as the outcome of
        // this one.
        pendingConnectionEvent.store(CONNECTION_NONE);
    }
    const int generation = ++connectionGeneration;
    try {
        // Host, port and generation are captured by copy, because the thread runs on after this
        // call has returned.
        startThread("Session connect", [this, host, port, generation] { NetworkInit(host, port, generation); });
    } catch (const std::exception& e) {
        ClientDiagnostics::Report(e, "Session connect " + host + ":" + std::to_string(port));
        // Without this, connecting would stay true and every later connect() would return at once.
        cleanNetwork(generation);
        queueConnectionEvent(CONNECTION_FAILED, generation);
    }
}

void Session_ME::NetworkInit(const std::string& host, int port, int generation) {
    try {
        auto sc = std::make_shared<platform::TcpSocket>();
        sc->connect(host, port, connectTimeoutMs.load(), [generation] { return !isCurrent(generation); });
        if (!sc->keepAlive(keepAlive)) ClientDiagnostics::Log("Session keep-alive refused by the system");
        auto link = std::make_shared<Link>(generation, sc);
        // Silence counts from the moment the connection is made.
        link->lastBytesMs.store(silenceNow());
        {
            std::lock_guard<std::mutex> g(networkLock);
            // Tested under networkLock, where cleanNetwork also takes the link. A close()
            // therefore either came before and is seen here, or comes after and finds the
            // published link to shut down.
            if (!isCurrent(generation)) {
                sc->shutdown();
                return;
            }
            link_ = link;
            connected.store(true);
            connecting.store(false);
        }
        // The key request goes out before the sender exists, so nothing else writes yet. It
        // is part of connecting: a failed write is a failed connect.
        std::vector<uint8_t> keyRequest;
        encodeFrame(Message(Cmd_Message::GET_SESSION_ID), nullptr, keyRequest);
        link->sc->write(keyRequest.data(), keyRequest.size());
        startThread("Session sender", [this, link] { runSender(link); });
        startThread("Session collector", [this, link] { MessageCollector(*this, link).run(); });
        // Sender and collector already run and may have lost the connection by now. Requiring
        // connected keeps a late CONNECTION_OK from replacing their CONNECTION_DISCONNECTED.
        queueConnectionEvent(CONNECTION_OK, generation, true);
    } catch (const std::exception& e) {
        // An attempt that was closed or overtaken ends silently; cleaning up here could otherwise
        // hit its successor.
        if (!isCurrent(generation)) return;
        ClientDiagnostics::Report(e, "Session connect " + host + ":" + std::to_string(port));
        cleanNetwork(generation);
        queueConnectionEvent(CONNECTION_FAILED, generation);
    }
}

bool Session_ME::doSendMessage(const Message& message, Link& link) {
    try {
        std::vector<uint8_t> frame;
        encodeFrame(message, link.keyed.load(std::memory_order_acquire) ? &link.writeKey : nullptr, frame);
        link.sc->write(frame.data(), frame.size());
        return true;
    } catch (const std::exception& e) {
        if (!isCurrent(link.generation)) return false;
        ClientDiagnostics::Report(e, "Session send command " + std::to_string(message.command));
        // The event is posted only if this call was the one that ended the connection, since the
        // collector may notice the same loss.
        if (cleanNetwork(link.generation)) queueConnectionEvent(CONNECTION_DISCONNECTED, link.generation);
        return false;
    }
}

// Requests are accepted at any time, even before the key has come. They wait in order until the
// sender takes them or until cleanNetwork or close() clears the queue.
void Session_ME::sendMessage(const std::shared_ptr<Message>& message) {
    if (!message) return;
    {
        std::lock_guard<std::mutex> g(sender.sendingLock);
        sender.sendingMessage.push_back(message);
    }
    sender.wake.notify_all();
}

std::shared_ptr<Message> Session_ME::takeRequest(int generation) {
    std::lock_guard<std::mutex> g(sender.sendingLock);
    // Checked under the lock: a sender of an older connection never takes a request that
    // was queued for the next one.
    if (!isCurrent(generation) || !connected.load() || sender.sendingMessage.empty()) return nullptr;
    auto message = std::move(sender.sendingMessage.front());
    sender.sendingMessage.pop_front();
    return message;
}

void Session_ME::runSender(const std::shared_ptr<Link>& link) {
    const int generation = link->generation;
    while (connected.load() && isCurrent(generation)) {
        const bool keyed = link->keyed.load(std::memory_order_acquire);
        try {
            if (keyed) {
                while (auto message = takeRequest(generation)) {
                    // False means that the connection failed or was replaced, so the sender ends
                    // instead of trying the next request.
                    if (!doSendMessage(*message, *link)) return;
                    message->cleanup();
                }
            }
        } catch (const std::exception& e) {
            ClientDiagnostics::Report(e, "Session sender loop");
        }
        std::unique_lock<std::mutex> g(sender.sendingLock);
        // The key flag and the generation change without sendingLock, so a wake-up can fall
        // between the test and the wait; the 5 ms limit makes up for it. The limit also brings the
        // loop back to its own test of connected, which this condition leaves out.
        sender.wake.wait_for(g, kPassPause, [&] {
            return !isCurrent(generation) || (keyed && !sender.sendingMessage.empty()) ||
                   (!keyed && link->keyed.load(std::memory_order_acquire));
        });
    }
}

Session_ME::MessageCollector::MessageCollector(Session_ME& session, std::shared_ptr<Link> link)
    : generation(link->generation), session_(session), link_(std::move(link)) {}

// Runs on the collector's thread within decoder.feed(). onRecieveMsg may block here while the
// queue is full, or throw to end run().
void Session_ME::MessageCollector::onFrame(int8_t command, sbyteArray body) {
    ++framesThisPass_;
    session_.onRecieveMsg(std::make_shared<Message>(command, std::move(body)), generation);
}

void Session_ME::MessageCollector::onKey(const SessionKey::Bytes& key) {
    // The key is set before the release store below, and the sender loads keyed with acquire, so a
    // sender that sees true also sees the whole key. The new object starts with its cursor at 0,
    // so the first keyed frame begins with the first key byte.
    link_->writeKey = SessionKey(key);
    link_->keyed.store(true, std::memory_order_release);
    // A key that arrives after close() must not mark the next connection as ready.
    if (isCurrent(generation)) getKeyComplete.store(true);
    session_.sender.wake.notify_all();
}

void Session_ME::MessageCollector::run() {
    bool keyFailed = false;
    std::vector<uint8_t> buffer(kReadBlock);
    FrameDecoder decoder(*this);
    try {
        while (connected.load() && isCurrent(generation)) {
            const size_t n = link_->sc->read(buffer.data(), buffer.size());
            if (n == 0) {
                // After close() or the silence check the end of the stream is expected and the
                // loop just ends. Otherwise it is thrown as an error, so that the handler below
                // logs it, with the decoder's text if a frame was cut short.
                if (!isCurrent(generation) || link_->silenced.load()) break;
                const std::string cut = decoder.cutShortText();
                throw std::runtime_error(cut.empty() ? "Socket closed by the server" : cut);
            }
            link_->lastBytesMs.store(silenceNow());
            framesThisPass_ = 0;
            decoder.feed(buffer.data(), n);
            // checkSilence reads this flag: quiet between two frames is normal, quiet inside one
            // counts as a loss.
            link_->midFrame.store(!decoder.atFrameStart());
            // A pause per pass that completed frames lets a burst gather into one hand-over.
            if (framesThisPass_ > 0) std::this_thread::sleep_for(kPassPause);
        }
    } catch (const SessionKey::KeyError& e) {
        // A bad key ends the connection quietly: no event is posted, and the attempt that
        // waits on it ends by its own time-out.
        if (isCurrent(generation)) {
            ClientDiagnostics::Report(e, "Session getKey");
            keyFailed = true;
        }
    } catch (const QueueKeptFull&) {
        // Its line is in the log already.
    } catch (const std::exception& e) {
        if (isCurrent(generation) && !link_->silenced.load()) ClientDiagnostics::Report(e, "Session readMessage");
    }
    // The order of the tests matters: cleanNetwork runs after a bad key too, and keyFailed only
    // holds back the event.
    if (isCurrent(generation) && session_.cleanNetwork(generation) && !keyFailed) {
        session_.queueConnectionEvent(CONNECTION_DISCONNECTED, generation);
    }
}

void Session_ME::onRecieveMsg(std::shared_ptr<Message> message, int generation) {
    std::unique_lock<std::mutex> g(recieveLock);
    // Checked under the queue lock, so nothing of an older connection is queued after close.
    if (!isCurrent(generation)) return;
    const size_t bytes = bodySize(*message);
    // An empty queue takes a message of any size; otherwise one larger than MAX_QUEUED_BYTES could
    // never fit and would hold the reader until the limit ends the connection.
    const auto fits = [&] {
        return recieveMsg.empty() ||
               (recieveMsg.size() < MAX_QUEUED_MESSAGES && recieveBytes_ + bytes <= MAX_QUEUED_BYTES);
    };
    // A full queue holds this reader, and with it the socket: the server's sending waits on
    // TCP's window until the main thread has taken some out.
    while (!fits()) {
        // The start time, -1 while not full, outlives the single message. update() clears it only
        // at half the bounds, so a main thread that takes out one message at a time does not
        // restart the limit.
        if (fullSinceMs_ < 0) fullSinceMs_ = queueNow();
        const int64_t full = queueNow() - fullSinceMs_;
        if (full >= FULL_QUEUE_LIMIT_MS) {
            const std::string line = "Received messages queue kept full for " + std::to_string(full) + "ms (" +
                                     std::to_string(recieveMsg.size()) + " messages, " + std::to_string(recieveBytes_) +
                                     " bytes waiting for the main thread); closing the connection";
            // Released before logging, so that update() does not wait on the log.
            g.unlock();
            ClientDiagnostics::Log(line);
            throw QueueKeptFull(line);
        }
        collectorWaiting_ = true;
        queueRoom_.wait_for(g, kRoomCheck);
        collectorWaiting_ = false;
        // The wait gives up the lock, so the generation may have changed meanwhile; without this
        // test the message could enter the next connection's queue.
        if (!isCurrent(generation)) return;
    }
    recieveBytes_ += bytes;
    recieveMsg.push_back(std::move(message));
}

void Session_ME::queueConnectionEvent(int event, int generation, bool requireConnected) {
    // close() clears the event under this same lock after raising the generation, so an event of a
    // closed connection is either cleared there or refused here.
    std::lock_guard<std::mutex> g(recieveLock);
    if (!isCurrent(generation)) return;
    if (requireConnected && !connected.load()) return;
    // There is a single slot: if the connection is made and lost between two updates, the handler
    // hears only of the loss.
    pendingConnectionEvent.exchange(event);
}

bool Session_ME::cleanNetwork(int generation) {
    // A negative generation means whatever connection there is. Otherwise the test is repeated
    // under each lock, because close() or connect() may raise the counter between the steps.
    const auto applies = [generation] { return generation < 0 || isCurrent(generation); };
    try {
        {
            std::lock_guard<std::mutex> g(sender.sendingLock);
            if (applies()) sender.sendingMessage.clear();
        }
        {
            std::lock_guard<std::mutex> g(recieveLock);
            if (applies()) {
                recieveMsg.clear();
                recieveBytes_ = 0;
                fullSinceMs_ = -1;
            }
        }
        // A collector waiting for room wakes now instead of at its next 50 ms check.
        queueRoom_.notify_all();
        std::shared_ptr<Link> dropped;
        bool wasConnected = false;
        {
            std::lock_guard<std::mutex> g(networkLock);
            if (!applies()) return false;
            // The exchange gives true to one caller only. When sender, collector and silence check
            // notice the same loss, the first one posts the event and the others get false.
            wasConnected = connected.exchange(false);
            connecting.store(false);
            getKeyComplete.store(false);
            dropped = std::move(link_);
            link_.reset();
        }
        // Wakes the collector out of its read; the threads still holding the link let the
        // socket go when they end.
        if (dropped) dropped->sc->shutdown();
        sender.wake.notify_all();
        return wasConnected;
    } catch (const std::exception& e) {
        ClientDiagnostics::Report(e, "Session cleanNetwork");
        return false;
    }
}

void Session_ME::close() {
    // Raised before anything is cleared: from here on threads of the old connection can queue
    // nothing, while clearing first would let a last message slip in behind.
    ++connectionGeneration;
    {
        std::lock_guard<std::mutex> g(recieveLock);
        recieveMsg.clear();
        recieveBytes_ = 0;
        fullSinceMs_ = -1;
        pendingConnectionEvent.store(CONNECTION_NONE);
    }
    queueRoom_.notify_all();
    {
        std::lock_guard<std::mutex> g(sender.sendingLock);
        sender.sendingMessage.clear();
    }
    // The old generation is no longer current, so -1 is passed to clean up regardless of it.
    cleanNetwork(-1);
    // The handler goes with the connection and has to be set again; until then update() discards
    // what it takes out.
    messageHandler = nullptr;
    // Joins only threads that have already ended, so close() does not wait for the others.
    reapThreads();
}

int64_t Session_ME::silenceNow() { return silenceClock ? silenceClock() : platform::Clock::realSteadyMillis(); }

bool Session_ME::readingFrame() {
    std::lock_guard<std::mutex> g(networkLock);
    return link_ && link_->midFrame.load();
}

void Session_ME::checkSilence() {
    std::shared_ptr<Link> link;
    {
        std::lock_guard<std::mutex> g(networkLock);
        if (!connected.load()) return;
        // The copy keeps the link alive after the lock is released, even if another thread drops
        // link_ meanwhile.
        link = link_;
    }
    if (!link) return;
    const int64_t silent = silenceNow() - link->lastBytesMs.load();
    if (!link->midFrame.load() || silent <= HALF_FRAME_SILENCE_MS) return;
    // Set before cleanNetwork shuts the socket down, so the collector, woken by that, sees the
    // flag and ends without a log line of its own.
    link->silenced.store(true);
    ClientDiagnostics::Log("Server sent nothing for " + std::to_string(silent) +
                           "ms with a frame half read; the connection is treated as lost");
    if (cleanNetwork(link->generation)) queueConnectionEvent(CONNECTION_DISCONNECTED, link->generation);
}

void Session_ME::update() {
    Session_ME& s = gI();
    s.reapThreads();
    s.checkSilence();
    // Taken and cleared in one step, so an event is dispatched at most once. It goes out before
    // the messages of the same pump.
    const int event = pendingConnectionEvent.exchange(CONNECTION_NONE);
    if (event != CONNECTION_NONE && s.messageHandler) {
        try {
            switch (event) {
                case CONNECTION_OK: s.messageHandler->onConnectOK(); break;
                case CONNECTION_FAILED: s.messageHandler->onConnectionFail(); break;
                case CONNECTION_DISCONNECTED: s.messageHandler->onDisconnected(); break;
                default: break;
            }
        } catch (...) {
            ClientDiagnostics::Report(std::current_exception(), "Dispatch connection event " + std::to_string(event));
        }
    }
    // Within the budget, and at least one: what is left waits for the next pump.
    const int64_t start = pumpNow();
    const int budget = pumpBudgetMs.load();
    for (bool first = true;; first = false) {
        // The time is tested between messages, never within one: with a budget of 5 ms and a first
        // message that takes 8, just that one is handled. A budget of 0 or less drains the whole
        // queue.
        if (!first && budget > 0 && pumpNow() - start >= budget) break;
        std::shared_ptr<Message> message;
        {
            std::lock_guard<std::mutex> g(s.recieveLock);
            if (s.recieveMsg.empty()) break;
            message = std::move(s.recieveMsg.front());
            s.recieveMsg.pop_front();
            const size_t bytes = bodySize(*message);
            // Stops at 0, because the unsigned counter would otherwise wrap to a huge value and
            // the queue would count as full.
            s.recieveBytes_ -= bytes < s.recieveBytes_ ? bytes : s.recieveBytes_;
            // Full no longer once it is down to half its bounds.
            if (s.recieveMsg.size() <= MAX_QUEUED_MESSAGES / 2 && s.recieveBytes_ <= MAX_QUEUED_BYTES / 2) {
                s.fullSinceMs_ = -1;
            }
            if (s.collectorWaiting_) s.queueRoom_.notify_all();
        }
        // Read again for each message, since a handler may call close(), which sets it to null.
        // recieveLock is already released here; close() takes it too and would deadlock otherwise.
        IMessageHandler* handler = s.messageHandler;
        if (!handler) continue;
        try {
            handler->onMessage(message);
        } catch (...) {
            ClientDiagnostics::Report(std::current_exception(),
                                      "Handle server command " + std::to_string(message->command));
        }
    }
}

void Session_ME::startThread(const char* name, std::function<void()> body) {
    auto worker = std::make_shared<Worker>();
    std::lock_guard<std::mutex> g(threadsLock_);
    // The name is kept as a plain pointer and must outlive the thread; the callers pass literals.
    // The captured worker keeps the done flag alive for the thread's last step.
    worker->thread = std::thread([worker, name, body = std::move(body)] {
        platform::ThreadName::setCurrent(name);
        try {
            body();
        } catch (...) {
            // An exception that left the thread function would end the whole program.
            ClientDiagnostics::Report(std::current_exception(), std::string(name) + " thread");
        }
        worker->done.store(true);
    });
    workers_.push_back(std::move(worker));
}

void Session_ME::reapThreads() {
    std::vector<std::shared_ptr<Worker>> ended;
    {
        std::lock_guard<std::mutex> g(threadsLock_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if ((*it)->done.load()) {
                ended.push_back(std::move(*it));
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& w : ended) {
        // Needed even for a thread that has finished: destroying a std::thread that is still
        // joinable terminates the program.
        if (w->thread.joinable()) w->thread.join();
    }
}

int Session_ME::runningThreads() {
    // Threads that have ended but were not joined yet would be counted without this.
    reapThreads();
    std::lock_guard<std::mutex> g(threadsLock_);
    return static_cast<int>(workers_.size());
}

size_t Session_ME::waitingMessages() {
    std::lock_guard<std::mutex> g(recieveLock);
    return recieveMsg.size();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startConnectTimeoutMs = Session_ME::connectTimeoutMs.load();
// Initialisers in one file run from top to bottom, so these constants must stay below the
// definitions they read.
const int startPendingConnectionEvent = Session_ME::pendingConnectionEvent.load();
const platform::TcpSocket::KeepAlive startKeepAlive = Session_ME::keepAlive;

}  // namespace

// Resets only the static fields. Queues, link and threads belong to the instance and are left as
// they are; close() deals with those.
void Session_ME::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    connected.store({});
    connecting.store({});
    getKeyComplete.store({});
    pendingConnectionEvent.store(startPendingConnectionEvent);
    silenceClock = nullptr;
    queueClock = nullptr;
    pumpClock = nullptr;
    pumpBudgetMs.store(PUMP_BUDGET_MS);
    // connectionGeneration only grows, so that a thread of an earlier connection never
    // passes for a later one.
    connectTimeoutMs.store(startConnectTimeoutMs);
    keepAlive = startKeepAlive;
}

CORVESSA_STATIC_RESET(Session_ME);
