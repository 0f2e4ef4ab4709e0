#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "base/ClientConfig.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

class ClientConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir_.path());
        ClientDiagnostics::ResetForTests();
        platform::CommandLine::set(std::vector<std::string>{"corvessa"});
    }
    void TearDown() override {
        // Leave empty settings behind, read from this test's folder.
        std::remove(dir_.file("client.conf").c_str());
        platform::CommandLine::set(std::vector<std::string>{"corvessa"});
        ClientConfig::reload();
        platform::DataFolder::clearOverride();
    }
    void writeConf(const std::string& text) { testsupport::writeFile(dir_.file("client.conf"), text); }

    testsupport::TempDir dir_;
};

TEST_F(ClientConfigTest, ReadsKeyValueLinesAndSkipsBadOnes) {
    writeConf(
        "\xEF\xBB\xBF# settings\r\n"
        "server_list_host = https://list.example.org\r\n"
        "\n"
        "   # indented comment\n"
        "notice_url_en=https://n.example.org/en.txt?a=1#top\n"
        "this line has no equals sign\n"
        " = orphan value\n"
        "bad key = x\n"
        "fallback_port = 1\n"
        "fallback_port = 2000\n"
        "forum_address =\n"
        "fallback_host\t=\t10.0.0.7   ");
    testsupport::LogCapture log(dir_.path());
    ClientConfig::reload();
    EXPECT_EQ(ClientConfig::get("server_list_host"), "https://list.example.org");
    EXPECT_EQ(ClientConfig::get("notice_url_en"), "https://n.example.org/en.txt?a=1#top");
    EXPECT_EQ(ClientConfig::get("fallback_port"), "2000");
    EXPECT_EQ(ClientConfig::get("fallback_host"), "10.0.0.7");
    EXPECT_EQ(ClientConfig::get("forum_address", "unset"), "");
    EXPECT_EQ(ClientConfig::get("notice_url_vi_1", "unset"), "unset");
    EXPECT_EQ(ClientConfig::get("bad key", "unset"), "unset");
    EXPECT_TRUE(log.contains("client.conf line 6"));
    EXPECT_TRUE(log.contains("client.conf line 7"));
    EXPECT_TRUE(log.contains("client.conf line 8"));
    EXPECT_EQ(log.count("Ignored client.conf line"), 3);
}

TEST_F(ClientConfigTest, ACommentAfterABlankEndsTheValue) {
    writeConf(
        "fallback_port = 14446 # the second game server\n"
        "fallback_host = 127.0.0.1\t# tab before the mark\n"
        "forum_address = https://forum.example.org/#news   # fragment kept, comment dropped\n"
        "client_identification = # nothing before the mark\n");
    testsupport::LogCapture log(dir_.path());
    ClientConfig::reload();
    EXPECT_EQ(ClientConfig::getInt("fallback_port", 0, 1, 65535), 14446);
    EXPECT_EQ(ClientConfig::get("fallback_host"), "127.0.0.1");
    EXPECT_EQ(ClientConfig::get("forum_address"), "https://forum.example.org/#news");
    EXPECT_EQ(ClientConfig::get("client_identification", "unset"), "");
    EXPECT_FALSE(log.contains("Ignored client.conf line")) << log.text();
    EXPECT_FALSE(log.contains("not a number")) << log.text();
}

TEST_F(ClientConfigTest, MissingFileGivesDefaultsQuietly) {
    testsupport::LogCapture log(dir_.path());
    ClientConfig::reload();
    EXPECT_EQ(ClientConfig::get("server_list_host"), "");
    EXPECT_EQ(ClientConfig::get("fallback_host", "127.0.0.1"), "127.0.0.1");
    EXPECT_FALSE(log.contains("client.conf"));
}

TEST_F(ClientConfigTest, CommandLineOverridesTheFile) {
    writeConf("server_list_host = https://file.example.org\nfallback_port = 1000\n");
    platform::CommandLine::set(std::vector<std::string>{"corvessa", "--set", "server_list_host=https://arg.example.org",
                                                        "-inst=a", "--set", "novalue", "--set", "fallback_port = 3000",
                                                        "--set", "fallback_port=4000", "--set"});
    testsupport::LogCapture log(dir_.path());
    ClientConfig::reload();
    EXPECT_EQ(ClientConfig::get("server_list_host"), "https://arg.example.org");
    EXPECT_EQ(ClientConfig::get("fallback_port"), "4000");
    EXPECT_EQ(log.count("Ignored --set argument"), 2);
}

TEST_F(ClientConfigTest, LoadsOnceUntilReloaded) {
    writeConf("forum_address = https://forum.one\n");
    ClientConfig::reload();
    EXPECT_EQ(ClientConfig::get("forum_address"), "https://forum.one");
    writeConf("forum_address = https://forum.two\n");
    EXPECT_EQ(ClientConfig::get("forum_address"), "https://forum.one");
    ClientConfig::reload();
    EXPECT_EQ(ClientConfig::get("forum_address"), "https://forum.two");
}

TEST_F(ClientConfigTest, OversizedFileIsIgnored) {
    writeConf("forum_address = x\n" + std::string(70 * 1024, '#'));
    testsupport::LogCapture log(dir_.path());
    ClientConfig::reload();
    EXPECT_EQ(ClientConfig::get("forum_address", "unset"), "unset");
    EXPECT_TRUE(log.contains("client.conf is larger than"));
}

TEST_F(ClientConfigTest, IntegersOutsideTheirRangeFallBack) {
    struct Case {
        const char* text;
        int expected;
        bool logged;
    } cases[] = {{"14445", 14445, false}, {"1", 1, false},           {"65535", 65535, false},
                 {"0", 99, true},         {"65536", 99, true},       {"-5", 99, true},
                 {"12ab", 99, true},      {"99999999999", 99, true}, {"", 99, false}};
    for (const auto& c : cases) {
        writeConf(std::string("fallback_port = ") + c.text + "\n");
        ClientConfig::reload();
        testsupport::LogCapture log(dir_.path());
        EXPECT_EQ(ClientConfig::getInt("fallback_port", 99, 1, 65535), c.expected) << c.text;
        EXPECT_EQ(log.contains("Setting fallback_port is not a number"), c.logged) << c.text;
    }
}

}  // namespace
