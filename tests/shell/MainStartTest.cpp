#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "support/TempDir.h"

namespace {

int runClient(const std::string& args) {
    const char* bin = std::getenv("CORVESSA_BINARY");
    if (!bin || !*bin) return -1;
    return std::system(("'" + std::string(bin) + "' " + args + " >/dev/null 2>&1").c_str());
}

TEST(MainStartTest, StartLineInTheDataFolderLog) {
    if (!std::getenv("CORVESSA_BINARY")) GTEST_SKIP() << "CORVESSA_BINARY not set";
    testsupport::TempDir dir;
    const std::string data = dir.file("d");
    ASSERT_EQ(runClient("--data-dir '" + data + "' -inst=x"), 0);
    const std::string text = testsupport::readFile(data + "/client-diagnostics.log");
    EXPECT_TRUE(std::regex_match(
        text, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z START version=1\.2\.9 platform=Linux SDL=\d+\.\d+\.\d+\n)")))
        << text;
    EXPECT_FALSE(testsupport::fileExists(data + "/inst_x/client-diagnostics.log"));
}

}  // namespace
