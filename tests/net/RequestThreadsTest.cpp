/*
 * Checks that requests built by many threads at once stay whole and keep each thread's order,
 * first at the request sink and then over a real TCP connection. Each message's values encode its
 * thread and round, so Checker can tell from the message alone what it should hold, and file the
 * round under its thread and kind. For TCP, LoopbackPeer plays the server: accept, read the key
 * request, sendKey, then readFrame in arrival order, since its key position runs on between
 * frames.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountRequests.h"
#include "items/ItemRequests.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/Session_ME.h"
#include "world/WorldRequests.h"
#include "RequestCapture.h"

namespace {

using namespace requests;
using GS = GlobalService;

constexpr int kThreads = 8;
// Rounds must stay below 1000, and thread * 1000 + round within a signed 16-bit value, because
// USE_POTION carries both in one short; the maximum here is 7299.
constexpr int kRounds = 300;

std::string textOf(int thread, int round) {
    // The tail grows from 0 to 39 characters and starts over, so body lengths vary between rounds:
    // thread 3, round 41 gives t3r41-x.
    return "t" + std::to_string(thread) + "r" + std::to_string(round) + "-" + std::string(round % 40, 'x');
}

// The round that textOf wrote, or -1.
int roundOf(const std::string& text) {
    auto r = text.find('r');
    auto dash = text.find('-');
    if (r == std::string::npos || dash == std::string::npos || dash <= r + 1) return -1;
    return std::stoi(text.substr(r + 1, dash - r - 1));
}

// The requests one worker makes per round: a short body, one with an int and texts whose
// lengths vary, and a list.
void sendRound(int thread, int round) {
    GS::Use_Potion(thread * 1000 + round);
    ItemRequests::Chest(1, thread, 4, round);
    GS::InputServer(thread, std::vector<std::string>{textOf(thread, round), textOf(thread, round + 1)});
    WorldRequests::Player_Fire(thread, 1, std::vector<int>{round, round + 1, round + 2});
}

// Reads a body back field by field; any mismatch fails the test.
class BodyReader {
public:
    explicit BodyReader(const Bytes& b) : b_(b) {}
    // Reading past the end gives 0 and sets fail_ for good, so a caller can read its fields first
    // and ask whole() once.
    int byte() { return pos_ < b_.size() ? static_cast<int8_t>(b_[pos_++]) : (fail_ = true, 0); }
    int shortv() {
        int hi = byte() & 0xFF, lo = byte() & 0xFF;
        return static_cast<int16_t>((hi << 8) | lo);
    }
    int integer() { return (shortv() << 16) | (shortv() & 0xFFFF); }
    std::string text() {
        int n = shortv() & 0xFFFF;
        if (pos_ + n > b_.size()) {
            fail_ = true;
            return "";
        }
        std::string s(b_.begin() + static_cast<long>(pos_), b_.begin() + static_cast<long>(pos_ + n));
        pos_ += n;
        return s;
    }
    // Left-over bytes count as a failure too, which catches a body with another request's bytes
    // appended.
    bool whole() const { return !fail_ && pos_ == b_.size(); }

private:
    const Bytes& b_;
    size_t pos_ = 0;
    bool fail_ = false;
};

// Checks one message of a worker's round and notes which worker and round it was.
struct Checker {
    // (thread, kind) -> rounds seen, in the order they were queued.
    std::map<std::pair<int, int>, std::vector<int>> seen;
    int bad = 0;

    void check(const Sent& s) {
        BodyReader r(s.body);
        switch (s.command) {
            case Cmd_Message::USE_POTION: {
                // 3041 splits into thread 3, round 41.
                int v = r.shortv();
                note(v / 1000, 0, v % 1000, r);
                break;
            }
            case Cmd_Message::CHEST: {
                // Once ok is false, a later && skips its read and the fields after it shift. The
                // message is already bound to be counted as bad, so the shifted values do not
                // matter.
                bool ok = r.byte() == 1;
                int thread = r.shortv();
                ok = ok && r.byte() == 4;
                int round = r.integer();
                note(ok ? thread : -1, 1, round, r);
                break;
            }
            case Cmd_Message::INPUT_SERVER: {
                int thread = r.shortv();
                bool ok = r.byte() == 2;
                std::string a = r.text(), b = r.text();
                int round = roundOf(a);
                // Both texts are rebuilt from the round found in the first, so a text mixed from
                // two threads or rounds fails to match.
                ok = ok && round >= 0 && a == textOf(thread, round) && b == textOf(thread, round + 1);
                note(ok ? thread : -1, 2, round, r);
                break;
            }
            case Cmd_Message::PLAYER_FIRE: {
                int thread = r.shortv();
                bool ok = r.byte() == 1 && r.byte() == 3;
                int round = r.shortv();
                ok = ok && r.shortv() == round + 1 && r.shortv() == round + 2;
                note(ok ? thread : -1, 3, round, r);
                break;
            }
            default: ++bad;
        }
    }
    void note(int thread, int kind, int round, const BodyReader& r) {
        // Thread -1 is the callers' mark for a wrong field. A bad message is counted but not
        // filed, so its round is missing from the list as well.
        if (thread < 0 || thread >= kThreads || !r.whole()) {
            ++bad;
            return;
        }
        seen[{thread, kind}].push_back(round);
    }
    void expectEveryRoundInOrder(int kinds) const {
        EXPECT_EQ(bad, 0);
        for (int t = 0; t < kThreads; ++t) {
            for (int k = 0; k < kinds; ++k) {
                auto it = seen.find({t, k});
                ASSERT_NE(it, seen.end()) << t << "/" << k;
                ASSERT_EQ(it->second.size(), static_cast<size_t>(kRounds)) << t << "/" << k;
                // The right size and value i at place i together rule out a lost, doubled or
                // reordered round.
                for (int i = 0; i < kRounds; ++i) ASSERT_EQ(it->second[static_cast<size_t>(i)], i) << t << "/" << k;
            }
        }
    }
};

void runWorkers() {
    std::latch start(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t, &start] {
            // Holds the workers until all eight are running, so that they compete; without it the
            // first could finish before the last starts.
            start.arrive_and_wait();
            for (int i = 0; i < kRounds; ++i) sendRound(t, i);
        });
    }
    for (auto& w : workers) w.join();
}

TEST(RequestThreadsTest, RequestsFromManyThreadsNeverInterleave) {
    RequestCapture capture;
    runWorkers();
    auto sent = capture.sent();
    ASSERT_EQ(sent.size(), static_cast<size_t>(kThreads * kRounds * 4));
    Checker checker;
    for (const auto& s : sent) checker.check(s);
    checker.expectEveryRoundInOrder(4);
}

// A game server on the loopback interface: it answers the key request and then reads the
// client's keyed frames.
class LoopbackPeer {
public:
    LoopbackPeer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, and getsockname tells which. If bind or listen
        // fails, port_ stays 0 and the test stops on that.
        a.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 1) != 0) return;
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~LoopbackPeer() {
        if (conn_ >= 0) ::close(conn_);
        if (listen_ >= 0) ::close(listen_);
    }
    int port() const { return port_; }

    bool accept() {
        if (!waitReadable(listen_)) return false;
        conn_ = ::accept(listen_, nullptr, nullptr);
        return conn_ >= 0;
    }
    bool readRaw(uint8_t* out, size_t n) {
        size_t got = 0;
        while (got < n) {
            if (!waitReadable(conn_)) return false;
            ssize_t r = ::recv(conn_, out + got, n - got, 0);
            if (r <= 0) return false;
            got += static_cast<size_t>(r);
        }
        return true;
    }
    // The key message: its count, then the key bytes combined by a running XOR.
    bool sendKey(const std::vector<uint8_t>& key) {
        // Key 5A 13 C7 becomes the body 03 5A 49 D4, since 13 ^ 5A = 49 and C7 ^ 13 = D4. The
        // frame goes out unkeyed, and its body length has to fit the one low byte.
        std::vector<uint8_t> body{static_cast<uint8_t>(key.size())};
        uint8_t prev = 0;
        for (uint8_t k : key) {
            body.push_back(static_cast<uint8_t>(k ^ prev));
            prev = k;
        }
        std::vector<uint8_t> frame{static_cast<uint8_t>(Cmd_Message::GET_SESSION_ID), 0,
                                   static_cast<uint8_t>(body.size())};
        frame.insert(frame.end(), body.begin(), body.end());
        key_ = key;
        return ::send(conn_, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }
    // One keyed frame from the client.
    bool readFrame(Sent& out) {
        uint8_t head[3];
        if (!readRaw(head, 3)) return false;
        // Header bytes use up key positions as well. The body length follows from them, high byte
        // first, so 01 2C means 300.
        for (auto& b : head) b = unkey(b);
        out.command = static_cast<int8_t>(head[0]);
        out.body.resize((static_cast<size_t>(head[1]) << 8) | head[2]);
        if (!out.body.empty() && !readRaw(out.body.data(), out.body.size())) return false;
        for (auto& b : out.body) b = unkey(b);
        return true;
    }

private:
    static bool waitReadable(int fd) {
        pollfd p{fd, POLLIN, 0};
        // Waits ten seconds at most, so a silent client makes the test fail and not hang.
        return ::poll(&p, 1, 10000) == 1;
    }
    // Each call advances the cursor, so bytes must pass through here once and in arrival order.
    // With a 3-byte key, a frame with a 5-byte body uses 8 positions, and the next header starts
    // at key index 2.
    uint8_t unkey(uint8_t b) { return static_cast<uint8_t>(b ^ key_[cursor_++ % key_.size()]); }

    int listen_ = -1;
    int conn_ = -1;
    int port_ = 0;
    std::vector<uint8_t> key_{0};
    size_t cursor_ = 0;
};

TEST(RequestThreadsTest, TheSessionCarriesEveryRequestWholeOverTcp) {
    LoopbackPeer peer;
    ASSERT_NE(peer.port(), 0);
    // Queued before the connection: these wait for the key and go out first, in order.
    AccountRequests::CheckVersion();
    AccountRequests::Login("abc", "passwd", 0);

    Session_ME::gI().connect("127.0.0.1", peer.port());
    ASSERT_TRUE(peer.accept());
    uint8_t keyRequest[3];
    ASSERT_TRUE(peer.readRaw(keyRequest, 3));
    EXPECT_EQ(hexOf(Bytes(keyRequest, keyRequest + 3)), "E5 00 00");
    ASSERT_TRUE(peer.sendKey({0x5A, 0x13, 0xC7}));

    Sent first, second;
    ASSERT_TRUE(peer.readFrame(first));
    ASSERT_TRUE(peer.readFrame(second));
    EXPECT_EQ(first.command, Cmd_Message::CHECK_DATA_VERSION);
    EXPECT_TRUE(first.body.empty());
    EXPECT_EQ(second.command, Cmd_Message::LOGIN);
    EXPECT_EQ(hexOf(Bytes(second.body.begin(), second.body.begin() + 14)), "00 00 03 61 62 63 00 06 70 61 73 73 77 64");

    // On a thread of their own, so that frames are read while the workers are still sending.
    std::thread workers(runWorkers);
    Checker checker;
    for (int i = 0; i < kThreads * kRounds * 4; ++i) {
        Sent s;
        if (!peer.readFrame(s)) {
            ADD_FAILURE() << "frame " << i << " did not arrive";
            // Leaves the loop instead of returning, because destroying the still joinable thread
            // would end the whole process.
            break;
        }
        checker.check(s);
    }
    workers.join();
    Session_ME::gI().close();
    checker.expectEveryRoundInOrder(4);
}

}  // namespace
