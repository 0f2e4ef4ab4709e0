/*
 * Exercises the diagnostics log end to end against a real temporary folder: the tests call
 * ClientDiagnostics or raise engine log messages, then read the log file back as text and match
 * its lines. The fixture redirects the data folder and the clock, so paths and time stamps are
 * exact and throttling can be tested without waiting. ClientDiagnostics, DataFolder, Clock and
 * InstanceConfig hold process-wide state, which is why the fixture puts them back around each
 * test. Some tests call Initialize first, while others rely on the first Report or Log to open the
 * file and hook the engine log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/Rms.h"
#include "engine/mGraphics.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/EngineInfo.h"
#include "base/ClientDiagnostics.h"
#include "base/InstanceConfig.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testsupport::fileExists;
using testsupport::readFile;
using testsupport::writeFile;

// 2026-12-17T17:02:00.1234567Z in 100 ns units since 1970.
constexpr int64_t kT0 = 17975269201234567;
// One second in the clock's 100 ns units, so kT0 + 9 * kSecond is nine seconds after the start.
constexpr int64_t kSecond = 10000000;

// getline drops the newline, so a final line end adds no extra entry, while a blank line inside
// the text comes back as an empty string.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Group 1 is what follows the stamp. Exactly seven fraction digits are required, so the unstamped
// lines of a record, such as the exception text, do not match.
const std::regex kStamped(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z (.*)$)");

// The texts of the time-stamped lines, without their stamps.
std::vector<std::string> recordHeads(const std::string& text) {
    std::vector<std::string> out;
    std::smatch m;
    for (const auto& line : linesOf(text)) {
        if (std::regex_match(line, m, kStamped)) out.push_back(m[1]);
    }
    return out;
}

// Compares the whole head, so "EXCEPTION A" does not count a longer context that merely begins
// with it.
int countHeads(const std::string& text, const std::string& head) {
    int n = 0;
    for (const auto& h : recordHeads(text)) n += h == head;
    return n;
}

// Each test gets its own folder and a clock that moves only when the test assigns now.
class ClientDiagnosticsTest : public ::testing::Test {
protected:
    // The reset comes first so that nothing left from an earlier test is still set up when the
    // folder and clock change.
    void SetUp() override {
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::setOverride(dir.path());
        now = kT0;
        // The lambda reads a member of this fixture through this, so TearDown has to remove it
        // before the fixture is destroyed.
        platform::Clock::setSourceForTests([this] { return now.load(); });
    }
    void TearDown() override {
        ClientDiagnostics::ResetForTests();
        platform::Clock::setSourceForTests(nullptr);
        platform::DataFolder::clearOverride();
        InstanceConfig::storageSubfolder.clear();
    }
    // Reads the file again on each call; a string taken earlier does not show records written
    // later.
    std::string logText() const { return readFile(dir.file("client-diagnostics.log")); }

    testsupport::TempDir dir;
    testsupport::LogCapture capture;
    // Atomic because the clock source may be read from the worker threads of a test.
    std::atomic<int64_t> now{kT0};
};

TEST_F(ClientDiagnosticsTest, StartRecordInTheDataFolderItself) {
    // Records may live in an instance subfolder; the log does not.
    InstanceConfig::storageSubfolder = "inst_a1";
    // The second call must add nothing: the comparison below covers the whole file, so a second
    // START record would fail it.
    ClientDiagnostics::Initialize();
    ClientDiagnostics::Initialize();
    EXPECT_EQ(ClientDiagnostics::logPath, dir.file("client-diagnostics.log"));
    EXPECT_EQ(logText(), "2026-12-17T17:02:00.1234567Z START version=1.2.9 platform=Linux SDL=" +
                             platform::EngineInfo::engineVersion() + "\n");
    EXPECT_FALSE(fileExists(dir.file("inst_a1/client-diagnostics.log")));
}

TEST_F(ClientDiagnosticsTest, TimeStampsAreUtcRoundTripWithSevenDigits) {
    EXPECT_EQ(ClientDiagnostics::FormatTimestamp(0), "1970-01-01T00:00:00.0000000Z");
    EXPECT_EQ(ClientDiagnostics::FormatTimestamp(kT0), "2026-12-17T17:02:00.1234567Z");
    // Covers a leap day in a year divisible by 400, and one single unit, which must show as the
    // last of the seven digits.
    EXPECT_EQ(ClientDiagnostics::FormatTimestamp(951782400LL * kSecond + 1), "2000-02-29T00:00:00.0000001Z");
}

// The limit is 2097152 bytes (2 * 1024 * 1024). A log of exactly that size is kept and appended
// to; one byte more and it becomes the .previous file, replacing the one already there.
TEST_F(ClientDiagnosticsTest, BigOldLogIsMovedAsideAtStart) {
    struct Case {
        size_t size;
        bool moved;
    };
    for (const Case c : {Case{2097152, false}, Case{2097153, true}}) {
        SCOPED_TRACE(c.size);
        // Without the reset the second case would find the diagnostics already initialized and
        // would not look at the old log again.
        ClientDiagnostics::ResetForTests();
        const std::string old(c.size, 'o');
        writeFile(dir.file("client-diagnostics.log"), old);
        writeFile(dir.file("client-diagnostics.log.previous"), "older run");
        ClientDiagnostics::Initialize();
        const std::string text = logText();
        if (c.moved) {
            EXPECT_EQ(readFile(dir.file("client-diagnostics.log.previous")), old);
            EXPECT_EQ(recordHeads(text).size(), 1u);
            // rfind with position 0 can match only at the very start, so this says the new log
            // begins with its own record.
            EXPECT_EQ(text.rfind("2026-12-17T", 0), 0u);
        } else {
            EXPECT_EQ(readFile(dir.file("client-diagnostics.log.previous")), "older run");
            EXPECT_EQ(text.substr(0, old.size()), old);
            // The old text has no line end, so the START record continues its last line.
            // recordHeads would miss it, hence the plain search from the end of the old text.
            EXPECT_NE(text.find(" START version=", old.size()), std::string::npos);
        }
    }
}

// A context is muted for a time after a report that passed, and contexts do not mute one another.
// For A the reports come at 0, 9, 11 and 20 s: 0 passes, 9 is dropped, 11 passes since it is
// measured from 0, and 20 is dropped since it is measured from 11. Had the dropped report at 9 s
// restarted the wait, the one at 11 s would be lost too.
TEST_F(ClientDiagnosticsTest, ReportsAreThrottledPerContextAndWrittenOnce) {
    const std::runtime_error boom("boom");
    ClientDiagnostics::Report(boom, "A");
    ClientDiagnostics::Report(boom, "B");
    now = kT0 + 9 * kSecond;
    ClientDiagnostics::Report(boom, "A");  // dropped, and its time is not kept
    now = kT0 + 11 * kSecond;
    ClientDiagnostics::Report(boom, "B");
    ClientDiagnostics::Report(boom, "A");
    ClientDiagnostics::Report(boom, "C");
    ClientDiagnostics::Report(boom, "D");
    now = kT0 + 20 * kSecond;
    ClientDiagnostics::Report(boom, "A");  // 9 s after the last one that passed

    const std::string text = logText();
    EXPECT_EQ(countHeads(text, "EXCEPTION A"), 2);
    EXPECT_EQ(countHeads(text, "EXCEPTION B"), 2);
    EXPECT_EQ(countHeads(text, "EXCEPTION C"), 1);
    EXPECT_EQ(countHeads(text, "EXCEPTION D"), 1);
    // A report also goes to the engine log, whose errors are copied to this file under an "Error"
    // head. Finding that head would mean the report was written twice.
    EXPECT_EQ(text.find("Error EXCEPTION"), std::string::npos) << text;
    EXPECT_NE(text.find("EXCEPTION C\nstd::runtime_error: boom\n"), std::string::npos);
    // The engine log still carries each one, for its other listeners.
    EXPECT_EQ(capture.count(platform::EngineLog::Level::Error, "EXCEPTION "), 6);
    // A plain engine error is still written.
    platform::EngineLog::error("plain engine error");
    EXPECT_NE(logText().find("Error plain engine error"), std::string::npos);
}

TEST_F(ClientDiagnosticsTest, AbsentContextExceptionAndMessage) {
    // A null exception pointer is written as "null" and an empty context as "unknown".
    ClientDiagnostics::Report(std::exception_ptr{}, "");
    ClientDiagnostics::Log("");
    ClientDiagnostics::Log("Server list unavailable; keeping bundled fallback");
    try {
        // An int has no what(), so the record can hold only the name of the thrown type.
        throw 42;
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), "Odd throw");
    }
    const std::string text = logText();
    EXPECT_NE(text.find("Z EXCEPTION unknown\nnull\n"), std::string::npos);
    EXPECT_NE(text.find("Z INFO \n"), std::string::npos);
    EXPECT_NE(text.find("Z INFO Server list unavailable; keeping bundled fallback\n"), std::string::npos);
    EXPECT_NE(text.find("Z EXCEPTION Odd throw\nint\n"), std::string::npos);
}

// The level's name becomes the head of the record, and a stack text, when given, follows on its
// own line. Info and warning messages leave no trace in the file.
TEST_F(ClientDiagnosticsTest, OnlyErrorLevelsOfTheEngineLogReachTheFile) {
    ClientDiagnostics::Initialize();
    platform::EngineLog::info("quiet info");
    platform::EngineLog::warning("quiet warning");
    platform::EngineLog::error("loud error");
    platform::EngineLog::write(platform::EngineLog::Level::Assert, "an assert");
    platform::EngineLog::write(platform::EngineLog::Level::Exception, "an exception", "at frame 1");
    const std::string text = logText();
    EXPECT_EQ(text.find("quiet"), std::string::npos);
    EXPECT_NE(text.find("Z Error loud error\n"), std::string::npos);
    EXPECT_NE(text.find("Z Assert an assert\n"), std::string::npos);
    EXPECT_NE(text.find("Z Exception an exception\nat frame 1\n"), std::string::npos);
}

TEST_F(ClientDiagnosticsTest, UnhandledExceptionRecord) {
    ClientDiagnostics::Initialize();
    ClientDiagnostics::OnUnhandledException(false, "");
    EXPECT_NE(logText().find("Z UNHANDLED terminating=False\nnull\n"), std::string::npos);

    // The child must write to this test's folder, so it is forked, not re-run.
    GTEST_FLAG_SET(death_test_style, "fast");
    // An exception that escapes a thread's function ends in std::terminate, so the forked child
    // dies after writing its record. The parent then reads that record from the shared folder.
    EXPECT_DEATH(std::thread([] { throw std::logic_error("escaped"); }).join(), "");
    // The exception's text is the engine's (its type name may be mangled).
    const std::string text = logText();
    const auto at = text.find("Z UNHANDLED terminating=True\n");
    ASSERT_NE(at, std::string::npos) << text;
    // The search starts at the terminating record, so the text must belong to it or come after it.
    EXPECT_NE(text.find("logic_error: escaped\n", at), std::string::npos) << text;
}

TEST_F(ClientDiagnosticsTest, RecordsOfManyThreadsNeverInterleave) {
    constexpr int kThreads = 8;
    constexpr int kEach = 150;
    ClientDiagnostics::Initialize();
    // Long padding makes a record that was written in pieces, or mixed with another one, fail the
    // line pattern below.
    const std::string pad(300, 'p');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run; the rest is
        // shared by reference and outlives them thanks to the joins.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                const std::string id = "t" + std::to_string(t) + "n" + std::to_string(i);
                // Every third message takes the engine log route, 50 of the 150 per thread, so
                // both ways into the file compete with each other.
                if (i % 3 == 0) {
                    platform::EngineLog::error(id + " " + pad);
                } else {
                    ClientDiagnostics::Log(id + " " + pad);
                }
            }
        });
    }
    for (auto& th : threads) th.join();

    const std::regex line(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z (?:INFO|Error) (t\d+n\d+) p{300}$)");
    std::set<std::string> seen;
    std::smatch m;
    for (const auto& l : linesOf(logText())) {
        if (l.empty() || l.find(" START ") != std::string::npos) continue;  // engine records end in a blank line
        ASSERT_TRUE(std::regex_match(l, m, line)) << l.substr(0, 80);
        // insert reports false for an id already seen, which catches duplicates; the size check
        // after the loop catches lost records, as 8 * 150 = 1200 ids are expected.
        EXPECT_TRUE(seen.insert(m[1]).second) << m[1];
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kEach));
}

TEST_F(ClientDiagnosticsTest, UnwritableFolderIsSilent) {
    // A plain file stands where a parent folder is needed, so the log's folder cannot be created.
    // No entry point may throw because of that.
    writeFile(dir.file("plain"), "not a folder");
    platform::DataFolder::setOverride(dir.file("plain/sub"));
    EXPECT_NO_THROW({
        ClientDiagnostics::Initialize();
        ClientDiagnostics::Log("x");
        ClientDiagnostics::Report(std::runtime_error("y"), "z");
        platform::EngineLog::error("e");
        ClientDiagnostics::OnUnhandledException(false, "u");
    });
    EXPECT_EQ(readFile(dir.file("plain")), "not a folder");
}

TEST_F(ClientDiagnosticsTest, RecordStoreErrorsReachTheFileWithoutRecordContents) {
    ClientDiagnostics::Initialize();
    mGraphics::zoomLevel = 2;
    std::filesystem::create_directory(dir.file("x2pass"));
    // A directory with something in it occupies the record's path, so the save cannot put a file
    // there and has to fail. The x2 prefix comes from zoomLevel.
    testsupport::writeFile(dir.file("x2pass/inside"), "x");
    auto secret = newSbyteArray(0);
    for (char c : std::string("hunter2-secret")) secret->push_back(static_cast<int8_t>(c));

    std::atomic<bool> done{false};
    std::thread worker([&] {
        try {
            Rms::saveRMS("pass", secret);
        } catch (const std::exception&) {}
        try {
            // This name would climb out of the record folder; it is refused, and the log quotes
            // the name but not the data.
            Rms::saveRMS2("../pass", secret);
        } catch (const std::exception&) {}
        done = true;
    });
    // Rms::update has to keep running on this thread while the worker saves. Joining first would
    // stop these calls, so the join waits until done is set.
    while (!done.load()) {
        Rms::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.join();
    // The fixture does not restore this global, so the test does it itself.
    mGraphics::zoomLevel = 1;

    const std::string text = logText();
    EXPECT_NE(text.find("Z Error RMS save failed x2pass"), std::string::npos);
    EXPECT_NE(text.find("Z Error Refused RMS name '../pass'"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
}

}  // namespace
