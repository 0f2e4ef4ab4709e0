/*
 * Checks how one name:host:port entry is parsed and how a whole list is fetched from a loopback
 * HTTP server. Settings go in through the command line first, then updateServer puts the fallback
 * in place and starts the fetch, and repeated pollHttp calls carry it on until serverListLoaded is
 * set. A good answer replaces group 0, while group 1 keeps the fallback. The list, the chosen
 * index and the settings are static, so the fixture sets them up again for each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "base/ServerInfo.h"
#include "base/ServerList.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "platform/HttpRequest.h"
#include "base/ClientConfig.h"
#include "ui/GameCanvas.h"
#include "support/HttpTimeouts.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace {

using testsupport::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

// The log tests look for these texts inside longer lines, since a reason or a place may follow
// them.
const char* kUnavailable = "Server list unavailable; keeping bundled fallback";
const char* kNoValid = "Server list had no valid entries; keeping bundled fallback";
const char* kMalformed = "Ignored malformed server-list entry";

// The first colon ends the name and the last one starts the port, so "S1:a:b:c:443" gives host
// "a:b:c" and port 443. Blanks around each part are dropped, but "44 3" is refused. A plus sign or
// a leading zero is accepted in the port, hexadecimal is not, and the range is 1 to 65535.
TEST(TryParseServerLineTest, AcceptsAndRejectsEntries) {
    struct Case {
        const char* line;
        bool ok;
        const char* name;
        const char* host;
        int port;
    } cases[] = {
        {"S1:hostA:14445", true, "S1", "hostA", 14445},
        {"  S1 :\thostA  : 14445 \r\n", true, "S1", "hostA", 14445},
        {"\n S1: hostA :14445", true, "S1", "hostA", 14445},
        {"S1:a:b:c:443", true, "S1", "a:b:c", 443},
        {"Máy chủ 1:game.example.org:1", true, "Máy chủ 1", "game.example.org", 1},
        {"S1:[::1]:65535", true, "S1", "[::1]", 65535},
        {"S1:h:+443", true, "S1", "h", 443},
        {"S1:h:0443", true, "S1", "h", 443},
        {"S1:hostA", false, "", "", 0},
        {":hostA:14445", false, "", "", 0},
        {" :hostA:14445", false, "", "", 0},
        {"S1::14445", false, "", "", 0},
        {"S1: :14445", false, "", "", 0},
        {"S1:hostA:", false, "", "", 0},
        {"S1:hostA: ", false, "", "", 0},
        {"S1:hostA:0", false, "", "", 0},
        {"S1:hostA:65536", false, "", "", 0},
        {"S1:hostA:-1", false, "", "", 0},
        {"S1:hostA:port", false, "", "", 0},
        {"S1:hostA:44 3", false, "", "", 0},
        {"S1:hostA:443x", false, "", "", 0},
        {"S1:hostA:+-443", false, "", "", 0},
        {"S1:hostA:99999999999999999999", false, "", "", 0},
        {"S1:hostA:0x1bb", false, "", "", 0},
        {"", false, "", "", 0},
        {"   \r\n\t", false, "", "", 0},
        {"no colon at all", false, "", "", 0},
        {":", false, "", "", 0},
        {"::", false, "", "", 0},
    };
    for (const auto& c : cases) {
        // The starting values differ from what a rejected line must give, so a parser that left
        // its outputs untouched would fail: they have to come back as "", "" and 0.
        std::string name = "x", host = "y";
        int port = 7;
        EXPECT_EQ(ServerList::TryParseServerLine(c.line, name, host, port), c.ok) << '"' << c.line << '"';
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(host, c.host) << c.line;
        EXPECT_EQ(port, c.port) << c.line;
    }
}

class ServerListFetchTest : public ::testing::Test {
protected:
    // Settings come last, once the data folder points at the temporary directory, so nothing is
    // reloaded against the real folder.
    void SetUp() override {
        platform::DataFolder::setOverride(dir_.path());
        ClientDiagnostics::ResetForTests();
        ServerList::IndexServer = 0;
        MotherCanvas::language = 0;
        configure({});
    }
    // The override is lifted here, while dir_ still exists; the members are destroyed only after
    // TearDown.
    void TearDown() override {
        configure({});
        platform::DataFolder::clearOverride();
    }
    // Replaces the whole command line, so settings from an earlier call don't add up. Each one
    // becomes two arguments: "fallback_port=4000" is passed as "--set" and "fallback_port=4000".
    // The reload must follow, as it is what brings the new arguments into the configuration.
    static void configure(const std::vector<std::string>& settings) {
        std::vector<std::string> args{"corvessa"};
        for (const auto& s : settings) {
            args.push_back("--set");
            args.push_back(s);
        }
        platform::CommandLine::set(args);
        ClientConfig::reload();
    }
    // Takes extra settings in the same call because a separate configure would wipe the list host
    // again.
    void useList(const LoopbackHttpServer::Response& r, std::vector<std::string> more = {}) {
        server_.serve("/storage/servers.txt", r);
        more.push_back("server_list_host=" + server_.base());
        configure(more);
    }
    // Starts the fetch and polls it as the tick does; the longest poll in microseconds.
    long long fetch(int limitMs = 30000) {
        auto start = Clock::now();
        long long worst = 0;
        auto t = Clock::now();
        // The start counts as the first timed step, so a blocking updateServer would show in the
        // result too.
        ServerList::updateServer();
        while (true) {
            worst = std::max<long long>(
                worst, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t).count());
            // Reaching the limit ends the loop without a failure, so callers check the loaded flag
            // or the resulting list themselves.
            if (ServerList::serverListLoaded.load() || Clock::now() - start > std::chrono::milliseconds(limitMs)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Taken after the sleep, so that only the poll is measured.
            t = Clock::now();
            ServerList::pollHttp();
        }
        return worst;
    }
    static std::vector<std::string> names(int group) { return ServerList::strListServer.at(group); }
    // Returns nothing because ASSERT_EQ needs a void function. A failed assertion leaves only this
    // helper, and the calling test goes on.
    static void expectFallbackOnly(const std::string& host = "127.0.0.1", int port = 14445) {
        ASSERT_EQ(ServerList::serverInfos.size(), 2u);
        for (int g = 0; g < 2; ++g) {
            ASSERT_EQ(ServerList::serverInfos[g].size(), 1u) << g;
            // The entry itself is named "Local" in both groups; only the displayed names, checked
            // below, differ.
            EXPECT_EQ(ServerList::serverInfos[g][0]->serverName, "Local");
            EXPECT_EQ(ServerList::serverInfos[g][0]->serverHost, host);
            EXPECT_EQ(ServerList::serverInfos[g][0]->serverPort, port);
        }
        EXPECT_EQ(names(0), std::vector<std::string>{"Corvessa"});
        EXPECT_EQ(names(1), std::vector<std::string>{"Global"});
    }

    testsupport::TempDir dir_;
    // Sits between the two slow answers used below: the one of 30000 must time out, the one of
    // 1000 must still arrive.
    testsupport::HttpTimeouts timeouts_{2000, 2000};
    LoopbackHttpServer server_;
};

TEST_F(ServerListFetchTest, FetchedListFillsGroupZeroOnly) {
    // Blanks and line breaks around the parts and entries must not reach the names or hosts. The
    // fallback settings differ from the defaults, so group 1 shows that they were used.
    useList(LoopbackHttpServer::text(" Alpha : hostA : 14445 ,\nBeta:hostB:14446\n"),
            {"fallback_host=10.1.2.3", "fallback_port=4000"});
    testsupport::LogCapture log(dir_.path());
    fetch();
    ASSERT_TRUE(ServerList::serverListLoaded.load());
    ASSERT_EQ(ServerList::serverInfos.size(), 2u);
    ASSERT_EQ(ServerList::serverInfos[0].size(), 2u);
    EXPECT_EQ(ServerList::serverInfos[0][0]->serverName, "Alpha");
    EXPECT_EQ(ServerList::serverInfos[0][0]->serverHost, "hostA");
    EXPECT_EQ(ServerList::serverInfos[0][0]->serverPort, 14445);
    EXPECT_EQ(ServerList::serverInfos[0][1]->serverHost, "hostB");
    EXPECT_EQ(ServerList::serverInfos[0][1]->serverPort, 14446);
    EXPECT_EQ(names(0), (std::vector<std::string>{"Alpha", "Beta"}));
    // The English group keeps only the local fallback, shown as "Global".
    ASSERT_EQ(ServerList::serverInfos[1].size(), 1u);
    EXPECT_EQ(ServerList::serverInfos[1][0]->serverName, "Local");
    EXPECT_EQ(ServerList::serverInfos[1][0]->serverHost, "10.1.2.3");
    EXPECT_EQ(ServerList::serverInfos[1][0]->serverPort, 4000);
    EXPECT_EQ(names(1), std::vector<std::string>{"Global"});
    EXPECT_FALSE(log.contains(kUnavailable));
    EXPECT_FALSE(log.contains(kMalformed));
    // Polling many times must not send the request again.
    EXPECT_EQ(server_.hits("/storage/servers.txt"), 1);
}

TEST_F(ServerListFetchTest, MalformedEntriesAreSkippedOneByOne) {
    // "bad" stands between two valid entries, which shows that parsing goes on after a skipped
    // one.
    useList(LoopbackHttpServer::text("A:h1:1,bad,B:h2:2"));
    testsupport::LogCapture log(dir_.path());
    fetch();
    ASSERT_TRUE(ServerList::serverListLoaded.load());
    EXPECT_EQ(names(0), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ServerList::serverInfos[0].size(), 2u);
    EXPECT_EQ(log.count(kMalformed), 1);
}

// Each skipped entry is named by its place in the list and why; the entry's own text is the
// server's and stays out of the log.
TEST_F(ServerListFetchTest, ASkippedEntryIsNamedByItsPlaceAndReason) {
    // Places count from 1 and include the blank entries: A is 1, the empty one 2, "nocolon" 4 and
    // B 9. The comma at the end opens a tenth, blank entry. Ten entries less the two valid ones
    // give the eight log lines expected below.
    useList(LoopbackHttpServer::text("A:h1:1,,  ,nocolon,:h:2,N::3,M:h:x,P:h:70000,B:h2:2,"));
    testsupport::LogCapture log(dir_.path());
    fetch();
    EXPECT_EQ(names(0), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(log.count(kMalformed), 8) << log.text();
    for (const char* line : {"2 (blank)", "3 (blank)", "10 (blank)", "4 (not name:host:port)", "5 (no name)",
                             "6 (no host)", "7 (port is not a number)", "8 (port outside 1 to 65535)"}) {
        EXPECT_TRUE(log.contains(std::string(kMalformed) + " " + line)) << line << "\n" << log.text();
    }
    EXPECT_FALSE(log.contains("nocolon")) << log.text();
}

TEST_F(ServerListFetchTest, FloodOfMalformedEntriesIsSummarised) {
    std::string list = "A:h:1";
    for (int i = 0; i < 100; ++i) list += ",bad";
    useList(LoopbackHttpServer::text(list));
    testsupport::LogCapture log(dir_.path());
    fetch();
    EXPECT_EQ(names(0), std::vector<std::string>{"A"});
    // Of the 100 bad entries, 20 are logged singly and 80 are summed up in one line. That line
    // reads "Ignored 80 more malformed", which doesn't contain the counted text, so the count
    // stays at 20.
    EXPECT_EQ(log.count(kMalformed), 20);
    EXPECT_TRUE(log.contains("Ignored 80 more malformed server-list entries"));
}

TEST_F(ServerListFetchTest, FailuresKeepTheFallbackAndStillMarkLoaded) {
    struct Case {
        const char* what;
        LoopbackHttpServer::Response response;
        const char* reason;  // null: there was an answer, without a valid entry
    } cases[] = {
        {"http error", LoopbackHttpServer::status(500, "A:h:1"), "HTTP status 500"},
        {"slow", LoopbackHttpServer::slow(30000, "A:h:1"), ""},
        {"oversized", LoopbackHttpServer::text("A:h:1" + std::string(64 * 1024, ' ')), ""},
        {"oversized, no length",
         [] {
             // Without a declared length the excess can only be noticed while the body is read.
             // The text starts with a valid entry, so cutting it at the cap instead of refusing it
             // would yield a server and fail the fallback check.
             auto r = LoopbackHttpServer::text("A:h:1" + std::string(64 * 1024, ' '));
             r.contentLength = false;
             return r;
         }(),
         ""},
        {"redirect to http", LoopbackHttpServer::redirect("http://127.0.0.1:1/storage/servers.txt"),
         "redirect to a non-HTTPS address refused"},
        {"empty", LoopbackHttpServer::text(""), "empty answer"},
        {"blank", LoopbackHttpServer::text(" \r\n\t "), "empty answer"},
        {"nothing valid", LoopbackHttpServer::text("bad,S:h:0,:h:1"), nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Index 3 is out of range for the one-entry fallback, so finding it unchanged shows that a
        // failure doesn't even correct the choice.
        ServerList::IndexServer = 3;
        useList(c.response);
        testsupport::LogCapture log(dir_.path());
        auto start = Clock::now();
        fetch();
        // The fetch gives up by its own time-out, long before the slow answer.
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(20000));
        EXPECT_TRUE(ServerList::serverListLoaded.load());
        expectFallbackOnly();
        // The fixed text, then the fallback tried and the reason.
        if (c.reason) {
            // An empty reason still asks for the fallback text and its "; ", but leaves open what
            // follows. Null expects the other message, as the answer arrived and held nothing
            // usable.
            EXPECT_EQ(log.count(kUnavailable), 1) << log.text();
            EXPECT_TRUE(log.contains("(fallback_host, fallback_port); " + std::string(c.reason))) << log.text();
        } else {
            EXPECT_EQ(log.count(kNoValid), 1) << log.text();
        }
        EXPECT_EQ(ServerList::IndexServer, 3) << "a failed fetch leaves the choice alone";
    }
}

TEST_F(ServerListFetchTest, BodyOfExactlyTheCapIsUsed) {
    // The entry takes 5 bytes and the padding 65531, together 65536. The oversized cases above pad
    // with the full 65536 and so reach 65541.
    std::string body = "A:h:1" + std::string(64 * 1024 - 5, ' ');
    ASSERT_EQ(body.size(), 65536u);
    useList(LoopbackHttpServer::text(body));
    fetch();
    EXPECT_EQ(names(0), std::vector<std::string>{"A"});
}

TEST_F(ServerListFetchTest, WithoutAHostNothingIsFetched) {
    configure({"fallback_host=192.0.2.9", "fallback_port=15000"});
    testsupport::LogCapture log(dir_.path());
    // No poll follows: without a host the list must be marked loaded before this call returns, or
    // a caller waiting for the flag would wait for a fetch that never began.
    ServerList::updateServer();
    EXPECT_TRUE(ServerList::serverListLoaded.load()) << "nothing to wait for";
    expectFallbackOnly("192.0.2.9", 15000);
    EXPECT_EQ(log.count(std::string(kUnavailable) +
                        " 192.0.2.9:15000 (fallback_host, fallback_port); no server list host set"),
              1)
        << log.text();
    EXPECT_EQ(server_.hits("/storage/servers.txt"), 0);
}

TEST_F(ServerListFetchTest, PlainHttpHostElsewhereIsRefused) {
    configure({"server_list_host=http://example.org"});
    testsupport::LogCapture log(dir_.path());
    // The refusal also has to be complete within this call, with the fallback in place and no poll
    // needed.
    ServerList::updateServer();
    EXPECT_TRUE(ServerList::serverListLoaded.load());
    expectFallbackOnly();
    EXPECT_TRUE(log.contains("HTTP request refused"));
    EXPECT_TRUE(log.contains(kUnavailable));
}

TEST_F(ServerListFetchTest, BadFallbackPortUsesTheDefault) {
    // 70000 is above 65535, so the default port 14445 takes its place; it is not cut down to the
    // nearest valid port.
    configure({"fallback_port=70000"});
    ServerList::updateServer();
    expectFallbackOnly("127.0.0.1", 14445);
}

TEST_F(ServerListFetchTest, HostWithTrailingSlashGetsThePath) {
    server_.serve("/storage/servers.txt", LoopbackHttpServer::text("A:h:1"));
    // The path must be joined with a single slash, or the request would miss the address served
    // above.
    configure({"server_list_host=" + server_.base() + "/"});
    fetch();
    EXPECT_EQ(server_.hits("/storage/servers.txt"), 1);
    EXPECT_EQ(names(0), std::vector<std::string>{"A"});
}

TEST_F(ServerListFetchTest, ChosenServerIsKeptOnlyWhenInRange) {
    struct Case {
        int before, after;
    } cases[] = {{3, 0}, {2, 0}, {1, 1}, {0, 0}, {-1, 0}};
    // Two servers make 0 and 1 the valid choices. 1 stays, while 3, 2 and -1 go back to 0; 2 is
    // the edge, equal to the size of the list.
    for (const auto& c : cases) {
        useList(LoopbackHttpServer::text("A:h1:1,B:h2:2"));
        // Set before the fetch, since it is the arrival of the new list that corrects the choice.
        ServerList::IndexServer = c.before;
        fetch();
        ASSERT_EQ(ServerList::serverInfos[0].size(), 2u);
        EXPECT_EQ(ServerList::IndexServer, c.after) << c.before;
    }
}

TEST_F(ServerListFetchTest, ListIsLoadingUntilTheAnswerAndPollsNeverWait) {
    useList(LoopbackHttpServer::slow(1000, "A:h:1"));
    auto start = Clock::now();
    ServerList::updateServer();
    EXPECT_FALSE(ServerList::serverListLoaded.load());
    // The fallback is usable from the start, so there is a server to choose while the answer is
    // pending.
    expectFallbackOnly();
    long long worstUs = 0;
    while (!ServerList::serverListLoaded.load() && Clock::now() - start < std::chrono::seconds(30)) {
        auto t = Clock::now();
        ServerList::pollHttp();
        worstUs = std::max<long long>(worstUs,
                                      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t).count());
        // The flag is read again because the poll just made may have brought the list in, and then
        // the fallback is rightly gone from group 0.
        if (!ServerList::serverListLoaded.load()) expectFallbackOnly();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ServerList::serverListLoaded.load());
    // Shows that the answer really was delayed, with 100 ms of slack on the 1000 asked for;
    // otherwise the check on the longest poll would prove nothing.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(names(0), std::vector<std::string>{"A"});
    // A poll that waited on the network would take about as long as the answer.
    EXPECT_LT(worstUs, 500000);
}

}  // namespace
