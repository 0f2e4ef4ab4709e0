#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../fuzz/FrameFuzzInput.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Every input of the kept fuzz corpus, crash reproducers included, through the decoder and
// the dispatcher as the fuzzer feeds them.
TEST(FuzzCorpusTest, EveryKeptInputRunsCleanly) {
    testsupport::TempDir dir;
    ClientDiagnostics::ResetForTests();
    platform::DataFolder::setOverride(dir.path());
    testsupport::LogCapture log;
    const auto folder = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "fuzz" / "corpus" / "frames";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fuzzframes::run(bytes.data(), bytes.size());
        // Fed whole: a second run must behave the same (no state kept between inputs).
        fuzzframes::run(bytes.data(), bytes.size());
        ++inputs;
    }
    EXPECT_GE(inputs, 10);
    EXPECT_TRUE(log.errors().empty());
    ClientDiagnostics::ResetForTests();
    platform::DataFolder::clearOverride();
}

}  // namespace
