/*
 * Exercises Net against a small HTTP server on the loopback interface. connectHTTP only starts a
 * request; the answer reaches the receiver from a later Net::update, so the tests must keep
 * polling. They check that an answer comes once, that failures arrive as empty text, that a newer
 * request silences the older one, and that a poll does not block.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/Net.h"
#include "platform/HttpRequest.h"
#include "support/HttpTimeouts.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

namespace {

using testsupport::LoopbackHttpServer;

// Stores the answer before running the callback, so the callback can look at answers.size() to
// tell which answer it is handling.
class Recorder : public IKAction {
public:
    std::vector<std::string> answers;
    std::function<void()> then;
    void perform(const std::string& text) override {
        answers.push_back(text);
        if (then) then();
    }
};

class NetTest : public ::testing::Test {
protected:
    // Runs the poller as the tick does until pred holds or time runs out.
    static bool tickUntil(const std::function<bool()>& pred, int limitMs = 30000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            Net::update();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last check after the deadline, for a condition that became true during the final
        // sleep.
        return pred();
    }
    testsupport::HttpTimeouts timeouts_{5000, 10000};
    LoopbackHttpServer server_;
};

TEST_F(NetTest, DeliversTheResponseTextOnce) {
    server_.serve("/notice", LoopbackHttpServer::text("Bảo trì đến 10h"));
    auto r = std::make_shared<Recorder>();
    testsupport::LogCapture log;
    Net::connectHTTP(server_.url("/notice"), r);
    EXPECT_TRUE(r->answers.empty()) << "answer must come from the poller";
    EXPECT_TRUE(log.contains("REQUEST " + server_.url("/notice")));
    ASSERT_TRUE(tickUntil([&] { return !r->answers.empty(); }));
    // Further polls after delivery would expose a receiver that is called again for the same
    // answer.
    for (int i = 0; i < 20; ++i) Net::update();
    ASSERT_EQ(r->answers.size(), 1u);
    EXPECT_EQ(r->answers[0], "Bảo trì đến 10h");
}

TEST_F(NetTest, FailedRequestDeliversEmptyText) {
    server_.serve("/err", LoopbackHttpServer::status(503, "overloaded"));
    // 65537 bytes, one more than 64 KiB, must come back as empty text and not as a shortened body.
    server_.serve("/big", LoopbackHttpServer::sized(64 * 1024 + 1));
    for (const std::string& url : {server_.url("/err"), server_.url("/missing"), server_.url("/big"),
                                   std::string("http://example.org/notice.txt")}) {
        auto r = std::make_shared<Recorder>();
        Net::connectHTTP(url, r);
        ASSERT_TRUE(tickUntil([&] { return !r->answers.empty(); })) << url;
        // The receiver is called even on failure, and cannot tell a failed request from an empty
        // page.
        EXPECT_EQ(r->answers, std::vector<std::string>{""}) << url;
    }
}

TEST_F(NetTest, NewerRequestReplacesPendingOne) {
    server_.serve("/old", LoopbackHttpServer::slow(300, "old answer"));
    server_.serve("/new", LoopbackHttpServer::text("new answer"));
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    Net::connectHTTP(server_.url("/old"), first);
    // Polls the first request once while it is still waiting, so the replacement hits a request
    // already in progress.
    Net::update();
    Net::connectHTTP(server_.url("/new"), second);
    ASSERT_TRUE(tickUntil([&] { return !second->answers.empty(); }));
    // Long enough for the old answer to have arrived, had it been kept.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    // Used only to keep polling for 500 ms, longer than the 300 ms delay of the old answer, so the
    // result is ignored.
    tickUntil([&] { return std::chrono::steady_clock::now() >= until; });
    EXPECT_TRUE(first->answers.empty());
    EXPECT_EQ(second->answers, std::vector<std::string>{"new answer"});
}

TEST_F(NetTest, ReceiverMayStartTheNextRequest) {
    server_.serve("/a", LoopbackHttpServer::text("A"));
    server_.serve("/b", LoopbackHttpServer::text("B"));
    auto r = std::make_shared<Recorder>();
    // Captures r by reference on purpose to keep: a copied shared_ptr stored inside the recorder
    // would make it own itself and never be freed. The size check stops the chain after the second
    // answer. Since this runs inside Net::update, the poller must accept a new request while it is
    // still delivering the first.
    r->then = [&] {
        if (r->answers.size() == 1) Net::connectHTTP(server_.url("/b"), r);
    };
    Net::connectHTTP(server_.url("/a"), r);
    ASSERT_TRUE(tickUntil([&] { return r->answers.size() == 2; }));
    EXPECT_EQ(r->answers, (std::vector<std::string>{"A", "B"}));
}

TEST_F(NetTest, PollingASlowRequestNeverWaits) {
    server_.serve("/slow", LoopbackHttpServer::slow(1000, "late"));
    auto r = std::make_shared<Recorder>();
    Net::connectHTTP(server_.url("/slow"), r);
    // Longest single call to Net::update, in microseconds, with the sleep left out. The limit of
    // 500000 is half of the server's 1000 ms delay, which leaves room for a busy machine while
    // still catching a poll that waits.
    long long worstUs = 0;
    auto start = std::chrono::steady_clock::now();
    while (r->answers.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        auto t = std::chrono::steady_clock::now();
        Net::update();
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t);
        worstUs = std::max<long long>(worstUs, us.count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(r->answers, std::vector<std::string>{"late"});
    // A poll that waited on the network would take about as long as the answer.
    EXPECT_LT(worstUs, 500000);
}

}  // namespace
