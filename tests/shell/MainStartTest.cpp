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
    auto r = client.run(1, "", {"-inst=x"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(std::regex_search(
        r.diagnostics,
        std::regex(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z START version=1\.2\.9 platform=Linux SDL=\d+\.\d+\.\d+\n)")))
        << r.diagnostics;
    EXPECT_FALSE(testsupport::fileExists(client.dataDir() + "/inst_x/client-diagnostics.log"));
    EXPECT_FALSE(testsupport::fileExists(instance + "/x2userpass.tmp"));
    EXPECT_TRUE(testsupport::fileExists(instance + "/x2userpass"));
    EXPECT_NE(r.diagnostics.find("INFO RMS x2userpass.tmp was left by an unfinished write; removed"), std::string::npos)
        << r.diagnostics;
}

}  // namespace
