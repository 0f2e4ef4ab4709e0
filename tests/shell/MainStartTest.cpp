#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/ClientRun.h"
#include "support/TempDir.h"

namespace {

TEST(MainStartTest, StartLineInTheDataFolderLog) {
    ASSERT_TRUE(testsupport::ClientRun::available()) << "CORVESSA_BINARY not set";
    testsupport::ClientRun client;
    auto r = client.run(1, "", {"-inst=x"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(std::regex_search(
        r.diagnostics,
        std::regex(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z START version=1\.2\.9 platform=Linux SDL=\d+\.\d+\.\d+\n)")))
        << r.diagnostics;
    EXPECT_FALSE(testsupport::fileExists(client.dataDir() + "/inst_x/client-diagnostics.log"));
}

}  // namespace
