/*
 * Runs the real client once over a data folder seeded with leftover .tmp entries, then checks both
 * what remains on disk and the diagnostics of that run. Everything is planted before the start,
 * because the sweep under test happens inside the run. Each planted .tmp entry stands for one
 * outcome: removed as an unfinished write, or left in place with a logged reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/ClientRun.h"
#include "support/TempDir.h"

namespace {

TEST(MainStartTest, StartLineInTheDataFolderLog) {
    ASSERT_TRUE(testsupport::ClientRun::available()) << "CORVESSA_BINARY not set";
    testsupport::ClientRun client;
    // What a write stopped between its bytes and its rename leaves behind, beside the record
    // it was replacing.
    const std::string instance = client.dataDir() + "/inst_x";
    std::filesystem::create_directories(instance);
    testsupport::writeFile(instance + "/x2userpass.tmp", "half");
    testsupport::writeFile(instance + "/x2userpass", "whole");
    // A record name without the x2 prefix has to be swept as well, so the sweep cannot go by that
    // prefix alone.
    testsupport::writeFile(instance + "/MAIN_user_pass.tmp", "half");
    // Temporary names that are not a record's: the player's own file, a folder, and a link
    // named like a record's (its target outside must stay too).
    testsupport::writeFile(instance + "/notes.tmp", "mine");
    std::filesystem::create_directories(instance + "/cache.tmp");
    testsupport::writeFile(client.dataDir() + "/outside", "keep");
    std::filesystem::create_symlink(client.dataDir() + "/outside", instance + "/x2map.tmp");
    // The argument -inst=x selects the inst_x folder seeded above; the two names must agree, or
    // the sweep would not meet these files.
    auto r = client.run(1, "", {"-inst=x"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    // The time has seven fractional digits and ends in Z. The version is literal in the pattern,
    // so changing the client's version means changing it here too, while any SDL version matches.
    EXPECT_TRUE(std::regex_search(
        r.diagnostics,
        std::regex(
            R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z START version=1\.2\.9 platform=Linux SDL=\d+\.\d+\.\d+\n)")))
        << r.diagnostics;
    // Choosing an instance moves the records but not the log, which must stay out of the instance
    // folder.
    EXPECT_FALSE(testsupport::fileExists(client.dataDir() + "/inst_x/client-diagnostics.log"));
    EXPECT_FALSE(testsupport::fileExists(instance + "/x2userpass.tmp"));
    EXPECT_TRUE(testsupport::fileExists(instance + "/x2userpass"));
    EXPECT_NE(r.diagnostics.find("INFO RMS x2userpass.tmp was left by an unfinished write; removed"), std::string::npos)
        << r.diagnostics;
    EXPECT_FALSE(testsupport::fileExists(instance + "/MAIN_user_pass.tmp"));
    EXPECT_EQ(testsupport::readFile(instance + "/notes.tmp"), "mine");
    EXPECT_TRUE(std::filesystem::is_directory(instance + "/cache.tmp"));
    // is_symlink examines the link itself, so this fails if the link was removed even though its
    // target still exists.
    EXPECT_TRUE(std::filesystem::is_symlink(instance + "/x2map.tmp"));
    EXPECT_EQ(testsupport::readFile(client.dataDir() + "/outside"), "keep");
    for (const char* line : {"INFO RMS sweep: notes.tmp is not named after a record; left",
                             "INFO RMS sweep: cache.tmp is a folder, not a record's unfinished write; left",
                             "INFO RMS sweep: x2map.tmp is a link, not a record's unfinished write; left"}) {
        EXPECT_NE(r.diagnostics.find(line), std::string::npos) << line << "\n" << r.diagnostics;
    }
}

}  // namespace
