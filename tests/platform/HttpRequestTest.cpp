/*
 * Drives HttpRequest against a small server on the loopback interface, and checks the address
 * rules and the text decoding on their own. A request starts when it is constructed and moves on
 * through poll(), which a test repeats until done; only then are status, body and error compared.
 * The limits in Options are kept small, so that time-outs and oversized bodies show up quickly.
 * Refused addresses never reach the server, which its hit counts confirm.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/HttpRequest.h"
#include "platform/UrlPolicy.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

namespace {

using platform::HttpRequest;
using testsupport::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

// The steady clock is used because a change of the system time would otherwise distort the
// measured spans.
long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Polls like a frame loop would; returns the longest single poll in microseconds.
long long pollUntilDone(HttpRequest& r, int limitMs = 30000) {
    long long worst = 0;
    auto start = Clock::now();
    // The limit keeps a stuck request from hanging the run. The loop then ends without an error of
    // its own, so callers have to check done() or the result.
    while (msSince(start) < limitMs) {
        auto t = Clock::now();
        bool done = r.poll();
        worst =
            std::max<long long>(worst, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t).count());
        if (done) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return worst;
}

// Limits for a server that answers locally: 5 s to connect, 10 s in all and a 64 KiB body unless
// the test passes another cap.
HttpRequest::Options quick(size_t cap = 64 * 1024) {
    HttpRequest::Options o;
    o.connectTimeoutMs = 5000;
    o.totalTimeoutMs = 10000;
    o.maxBodyBytes = cap;
    return o;
}

TEST(HttpRequestTest, FetchesBodyAndStatus) {
    LoopbackHttpServer server;
    server.serve("/hello", LoopbackHttpServer::text("xin chào"));
    HttpRequest r(server.url("/hello"), quick());
    pollUntilDone(r);
    ASSERT_TRUE(r.done());
    EXPECT_TRUE(r.succeeded()) << r.error();
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(r.body(), "xin chào");
    EXPECT_EQ(r.text(), "xin chào");
    EXPECT_EQ(r.error(), "");
}

TEST(HttpRequestTest, LocalhostNameIsLoopback) {
    LoopbackHttpServer server;
    server.serve("/x", LoopbackHttpServer::text("ok"));
    HttpRequest r("http://localhost:" + std::to_string(server.port()) + "/x", quick());
    pollUntilDone(r);
    EXPECT_TRUE(r.succeeded()) << r.error();
    EXPECT_EQ(r.body(), "ok");
}

TEST(HttpRequestTest, ErrorStatusFailsWithoutBody) {
    LoopbackHttpServer server;
    server.serve("/gone", LoopbackHttpServer::status(500, "Maintenance until noon"));
    // Nothing is registered under "/missing", so the server's own 404 is tested beside the 500
    // that was set up.
    for (const char* path : {"/gone", "/missing"}) {
        HttpRequest r(server.url(path), quick());
        pollUntilDone(r);
        ASSERT_TRUE(r.done()) << path;
        EXPECT_FALSE(r.succeeded()) << path;
        EXPECT_EQ(r.status(), std::string(path) == "/gone" ? 500 : 404);
        // The error text has to carry the status number, here "500" or "404".
        EXPECT_NE(r.error().find(std::to_string(r.status())), std::string::npos) << r.error();
        EXPECT_EQ(r.body(), "");
    }
}

TEST(HttpRequestTest, ClosedPortFails) {
    std::string url;
    {
        // The server ends with this inner scope, which leaves a URL whose port nobody listens on
        // any more.
        LoopbackHttpServer server;
        url = server.url("/x");
    }
    HttpRequest r(url, quick());
    pollUntilDone(r);
    ASSERT_TRUE(r.done());
    EXPECT_FALSE(r.succeeded());
    // Status 0 means that no answer arrived at all.
    EXPECT_EQ(r.status(), 0);
    EXPECT_FALSE(r.error().empty());
}

TEST(HttpRequestTest, BodyLargerThanCapFails) {
    // A body of exactly 1000 bytes is accepted and one of 1001 is not. Both are tried with and
    // without a Content-Length, since without it the size is only known while the bytes arrive.
    const size_t cap = 1000;
    struct Case {
        size_t bytes;
        bool contentLength;
        bool ok;
    } cases[] = {{cap, true, true},
                 {cap, false, true},
                 {cap + 1, true, false},
                 {cap + 1, false, false},
                 {200 * 1024, false, false}};
    LoopbackHttpServer server;
    for (const auto& c : cases) {
        // The suffix keeps both variants of one size apart on the shared server, as in "/b1000l"
        // and "/b1000c".
        std::string path = "/b" + std::to_string(c.bytes) + (c.contentLength ? "l" : "c");
        server.serve(path, LoopbackHttpServer::sized(c.bytes, c.contentLength));
        HttpRequest r(server.url(path), quick(cap));
        pollUntilDone(r);
        ASSERT_TRUE(r.done()) << path;
        EXPECT_EQ(r.succeeded(), c.ok) << path << " " << r.error();
        if (c.ok) {
            EXPECT_EQ(r.body().size(), c.bytes);
        } else {
            // Bytes received before the cap was passed must not be handed out as a body.
            EXPECT_EQ(r.body(), "") << path;
            EXPECT_NE(r.error().find("larger than 1000 bytes"), std::string::npos) << r.error();
        }
    }
}

TEST(HttpRequestTest, SlowServerTimesOutWhilePollsReturnAtOnce) {
    LoopbackHttpServer server;
    server.serve("/slow", LoopbackHttpServer::slow(30000, "late"));
    auto o = quick();
    // The server holds its answer for 30 s, so only this limit of 1 s can end the request.
    o.totalTimeoutMs = 1000;
    auto start = Clock::now();
    HttpRequest r(server.url("/slow"), o);
    long long worstUs = pollUntilDone(r);
    long long took = msSince(start);
    ASSERT_TRUE(r.done());
    EXPECT_FALSE(r.succeeded());
    EXPECT_NE(r.error().find("timed out"), std::string::npos) << r.error();
    // The lower bound leaves 50 ms for timer rounding; the upper one stays below the server's 30
    // s, so a late answer cannot pass for a time-out.
    EXPECT_GE(took, 950);
    EXPECT_LT(took, 20000);
    // A poll that blocked until the time-out would take about 1,000,000 µs, twice this bound.
    EXPECT_LT(worstUs, 500000) << "a poll waited on the network";
}

TEST(HttpRequestTest, DroppingPendingRequestDoesNotWait) {
    LoopbackHttpServer server;
    server.serve("/slow", LoopbackHttpServer::slow(5000, "late"));
    auto r = std::make_unique<HttpRequest>(server.url("/slow"), quick());
    // Twenty rounds of at least 1 ms let the request get under way, while the answer is still
    // seconds off.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(r->poll());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto start = Clock::now();
    r.reset();
    // Waiting for the answer or the time-out would take seconds.
    EXPECT_LT(msSince(start), 1000);
}

TEST(HttpRequestTest, RedirectToPlainHttpIsNotFollowed) {
    LoopbackHttpServer server;
    // The target is a loopback address that a direct request may use; as the goal of a redirect,
    // plain HTTP is refused even there.
    server.serve("/old", LoopbackHttpServer::redirect(server.url("/new")));
    server.serve("/new", LoopbackHttpServer::text("moved"));
    HttpRequest r(server.url("/old"), quick());
    pollUntilDone(r);
    ASSERT_TRUE(r.done());
    EXPECT_FALSE(r.succeeded());
    // One hit on the old path and none on the new one show that the refusal came after the first
    // answer and before a second request.
    EXPECT_EQ(server.hits("/old"), 1);
    EXPECT_EQ(server.hits("/new"), 0);
    EXPECT_EQ(r.error(), "redirect to a non-HTTPS address refused");
}

TEST(HttpRequestTest, RefusedAddressFailsBeforeAnyRequest) {
    LoopbackHttpServer server;
    const std::string bad[] = {
        "http://example.org/storage/servers.txt",
        "ftp://127.0.0.1:" + std::to_string(server.port()) + "/x",
        "127.0.0.1:" + std::to_string(server.port()) + "/x",
        "",
    };
    for (const auto& url : bad) {
        // A fresh capture for each address makes the expected count one line per refusal.
        testsupport::LogCapture log;
        HttpRequest r(url, quick());
        // No poll() has run yet: the constructor alone has to finish a refused request.
        EXPECT_TRUE(r.done()) << url;
        EXPECT_FALSE(r.succeeded()) << url;
        EXPECT_NE(r.error().find("refused"), std::string::npos) << r.error();
        ASSERT_EQ(log.errors().size(), 1u) << url;
        EXPECT_NE(log.errors()[0].find("HTTP request refused"), std::string::npos);
    }
    EXPECT_EQ(server.hits("/x"), 0);
}

TEST(UrlPolicyTest, PlainHttpOnlyForThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/storage/servers.txt", true},
        {"https://203.0.113.5:8443/n.txt", true},
        {"http://127.0.0.1:8080/n.txt", true},
        {"http://127.9.8.7/n.txt", true},
        {"http://127.1/n.txt", true},
        {"http://0x7f000001/n.txt", true},
        {"http://localhost/n.txt", true},
        {"http://LocalHost:99/n.txt", true},
        {"http://[::1]:8080/n.txt", true},
        {"HTTP://127.0.0.1/n.txt", true},
        {"http://example.org/n.txt", false},
        {"http://10.0.0.1/n.txt", false},
        {"http://128.0.0.1/n.txt", false},
        {"http://127.0.0.1.example.org/n.txt", false},
        {"http://localhost.example.org/n.txt", false},
        {"http://[::2]/n.txt", false},
        {"http://[::ffff:8.8.8.8]/n.txt", false},
        {"ftp://127.0.0.1/n.txt", false},
        {"file:///etc/passwd", false},
        {"gopher://localhost/", false},
        {"example.org/n.txt", false},
        {"", false},
        {"http://", false},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(platform::UrlPolicy::isAllowed(c.url, &why), c.allowed) << c.url << " " << why;
        if (!c.allowed) {
            EXPECT_FALSE(why.empty()) << c.url;
        }
    }
}

// A leading byte order mark is dropped and malformed input becomes U+FFFD (EF BF BD). The number
// of marks matters: C0 AF gives two, while the surrogate ED A0 80, the cut-off E1 80 and the too
// large F4 90 80 80 give one each.
TEST(HttpRequestTest, TextIsCleanUtf8) {
    // In the table "a\xFF" is split from "b" because a hex escape takes in every hex digit after
    // it, and b is one.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBFS1:h:1", "S1:h:1"},
        {"Mất kết nối", "Mất kết nối"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"a\xC3", "a\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80x", "\xEF\xBF\xBDx"},
        {"\xE1\x80"
         "z",
         "\xEF\xBF\xBDz"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpRequest::decodeUtf8(c.in), c.out) << c.in;
}

}  // namespace
