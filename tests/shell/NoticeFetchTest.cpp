/*
 * Exercises the notice shown on disconnect against a loopback HTTP server: an address is chosen by
 * language and server index, fetched, and its text ends up in GameCanvas::infoDisConnect. The
 * answer comes after connectHTTP has returned, so the tests pump Net::update() until the text
 * changes. Language, server index, notice and configuration are global state, which the fixture
 * sets anew before each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/ServerList.h"
#include "net/Net.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "platform/HttpRequest.h"
#include "base/ClientConfig.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "support/HttpTimeouts.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace {

using testsupport::LoopbackHttpServer;

class NoticeFetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir_.path());
        ClientDiagnostics::ResetForTests();
        server_.serve("/vi1", LoopbackHttpServer::text("Máy chủ 1 đang bảo trì"));
        server_.serve("/vi2", LoopbackHttpServer::text("Máy chủ 2 đang bảo trì"));
        server_.serve("/en", LoopbackHttpServer::text("Servers are under maintenance"));
        platform::CommandLine::set(std::vector<std::string>{
            "corvessa", "--set", "notice_url_vi_1=" + server_.url("/vi1"), "--set",
            "notice_url_vi_2=" + server_.url("/vi2"), "--set", "notice_url_en=" + server_.url("/en")});
        // The order matters: reload() has to see the command line set just above, and
        // readNoticeLinks() has to follow it to pick up the reloaded addresses.
        ClientConfig::reload();
        GameMidlet::readNoticeLinks();
        MotherCanvas::language = 0;
        ServerList::IndexServer = 0;
        GameCanvas::infoDisConnect = "";
    }
    // Drops the --set values again, so that configuration loaded by later tests in the same
    // process does not name a server that ends with this fixture.
    void TearDown() override {
        platform::CommandLine::set(std::vector<std::string>{"corvessa"});
        ClientConfig::reload();
        platform::DataFolder::clearOverride();
        MotherCanvas::language = 0;
        ServerList::IndexServer = 0;
    }
    // Pumps the network about once a millisecond until pred holds or the limit runs out. A pred
    // that already holds returns true without a single update, and pred is evaluated once more
    // after the loop, so a condition met by the last update still counts.
    static bool tickUntil(const std::function<bool()>& pred, int limitMs = 30000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!pred() && std::chrono::steady_clock::now() < end) {
            Net::update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }

    testsupport::TempDir dir_;
    testsupport::HttpTimeouts timeouts_{5000, 10000};
    LoopbackHttpServer server_;
};

TEST_F(NoticeFetchTest, AddressFollowsLanguageThenServer) {
    // Language 1 takes the English address whatever the index. For the other languages index 0
    // alone selects the first Vietnamese address, so {0, 5} and {0, -1} both end at /vi2.
    struct Case {
        int8_t language;
        int index;
        const char* path;
    } cases[] = {{0, 0, "/vi1"}, {0, 1, "/vi2"}, {0, 5, "/vi2"}, {0, -1, "/vi2"},
                 {1, 0, "/en"},  {1, 3, "/en"},  {2, 0, "/vi1"}, {-1, 2, "/vi2"}};
    for (const auto& c : cases) {
        MotherCanvas::language = c.language;
        ServerList::IndexServer = c.index;
        EXPECT_EQ(GameMidlet::getThongBao(), server_.url(c.path)) << int(c.language) << " " << c.index;
    }
}

TEST_F(NoticeFetchTest, AnswerBecomesTheDisconnectNotice) {
    ServerList::IndexServer = 2;
    testsupport::LogCapture log(dir_.path());
    // The returned string is empty even for a fetch that succeeds; the text is delivered through
    // infoDisConnect instead.
    EXPECT_EQ(GameMidlet::connectHTTP(GameMidlet::getThongBao()), "");
    EXPECT_TRUE(log.contains("connect HTTP URL = " + server_.url("/vi2")));
    EXPECT_EQ(GameCanvas::infoDisConnect, "") << "the answer arrives later";
    ASSERT_TRUE(tickUntil([] { return !GameCanvas::infoDisConnect.empty(); }));
    EXPECT_EQ(GameCanvas::infoDisConnect, "Máy chủ 2 đang bảo trì");
}

TEST_F(NoticeFetchTest, FailedFetchLeavesAnEmptyNotice) {
    // The 502 answer carries a body, so an empty notice also shows that the text of an error page
    // is not displayed. The path /missing is never served and covers an unknown address.
    server_.serve("/down", LoopbackHttpServer::status(502, "Bad gateway page"));
    for (const std::string& url : {server_.url("/down"), server_.url("/missing")}) {
        GameCanvas::infoDisConnect = "old reason from the server";
        GameMidlet::connectHTTP(url);
        ASSERT_TRUE(tickUntil([] { return GameCanvas::infoDisConnect.empty(); })) << url;
    }
}

TEST_F(NoticeFetchTest, OnlyTheNewestFetchIsDelivered) {
    server_.serve("/slow", LoopbackHttpServer::slow(300, "stale notice"));
    GameMidlet::connectHTTP(server_.url("/slow"));
    // Kept for the comparison below, which shows that a second connectHTTP replaces the current
    // request.
    auto first = GameMidlet::achttp;
    Net::update();
    GameMidlet::connectHTTP(server_.url("/en"));
    EXPECT_NE(GameMidlet::achttp, first);
    ASSERT_TRUE(tickUntil([] { return !GameCanvas::infoDisConnect.empty(); }));
    // Pumping goes on for 500 ms, longer than the 300 given to slow(), so a stale answer would
    // have time to overwrite the notice. The predicate is just the clock, so its result is
    // ignored.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    tickUntil([&] { return std::chrono::steady_clock::now() >= until; });
    EXPECT_EQ(GameCanvas::infoDisConnect, "Servers are under maintenance");
}

TEST_F(NoticeFetchTest, AnUnsetAddressFetchesNothingAndLogsNoError) {
    server_.serve("/slow", LoopbackHttpServer::slow(300, "stale notice"));
    GameMidlet::connectHTTP(server_.url("/slow"));
    testsupport::LogCapture log(dir_.path());
    GameCanvas::infoDisConnect = "old reason from the server";
    // An empty address clears the notice within the call, before any tick, and also abandons the
    // slow fetch still under way.
    GameMidlet::connectHTTP("");
    EXPECT_EQ(GameCanvas::infoDisConnect, "");
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    tickUntil([&] { return std::chrono::steady_clock::now() >= until; });
    EXPECT_EQ(GameCanvas::infoDisConnect, "") << "the dropped fetch shows nothing";
    EXPECT_TRUE(log.errors().empty()) << log.text();
    EXPECT_FALSE(log.contains("refused")) << log.text();
}

TEST_F(NoticeFetchTest, UnsetAddressesAreEmpty) {
    // SetUp has already loaded the served addresses, so both the reload and the new reading of the
    // links are needed before the unset state can be seen.
    platform::CommandLine::set(std::vector<std::string>{"corvessa"});
    ClientConfig::reload();
    GameMidlet::readNoticeLinks();
    for (int8_t lang : {0, 1}) {
        MotherCanvas::language = lang;
        EXPECT_EQ(GameMidlet::getThongBao(), "");
    }
}

}  // namespace
