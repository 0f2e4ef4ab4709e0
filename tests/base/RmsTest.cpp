/*
 * Checks the record store against real files in a temporary folder, with calls made directly on
 * the test thread. Records are saved under a name that carries the zoom level, such as x2rec, or
 * under the bare name, and the tests compare what Rms returns with what lies on disk. They cover
 * replacing and failing saves, refused names, size limits, clearing, instance folders and the byte
 * quota. Zoom level and instance subfolder are static, so the fixture sets them before each test
 * and puts them back afterwards.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/RecordQuota.h"
#include "base/Rms.h"
#include "engine/mGraphics.h"
#include "platform/DataFolder.h"
#include "base/ClientDiagnostics.h"
#include "base/InstanceConfig.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testsupport::fileExists;
using testsupport::readFile;
using testsupport::writeFile;
using Level = platform::EngineLog::Level;

sbyteArray bytesOf(const std::string& s) {
    auto a = newSbyteArray(s.size());
    for (size_t i = 0; i < s.size(); ++i) (*a)[i] = static_cast<int8_t>(s[i]);
    return a;
}

std::string textOf(const sbyteArray& a) { return a ? std::string(a->begin(), a->end()) : "<none>"; }

// Returns the nine permission bits, or 0 when the path can't be examined, so a missing file fails
// a mode check instead of matching it.
unsigned modeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

class RmsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        InstanceConfig::storageSubfolder.clear();
        // File names below that start with "x2" follow from this level.
        mGraphics::zoomLevel = 2;
    }
    void TearDown() override {
        platform::DataFolder::clearOverride();
        InstanceConfig::storageSubfolder.clear();
        mGraphics::zoomLevel = 1;
    }
    std::string file(const std::string& name) const { return dir.file(name); }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(RmsTest, PerZoomRecordsCarryTheZoomLevelAndBareOnesDoNot) {
    mGraphics::zoomLevel = 3;
    Rms::saveRMS("MAIN_SOUND", bytesOf("three"));
    EXPECT_EQ(readFile(file("x3MAIN_SOUND")), "three");

    mGraphics::zoomLevel = 2;
    // The record exists as x3MAIN_SOUND, but at level 2 the lookup is for x2MAIN_SOUND, so nothing
    // is found.
    EXPECT_EQ(Rms::loadRMS("MAIN_SOUND"), nullptr);
    Rms::saveRMS("MAIN_SOUND", bytesOf("two"));
    EXPECT_EQ(readFile(file("x2MAIN_SOUND")), "two");
    EXPECT_EQ(textOf(Rms::loadRMS("MAIN_SOUND")), "two");

    mGraphics::zoomLevel = 3;
    EXPECT_EQ(textOf(Rms::loadRMS("MAIN_SOUND")), "three");

    Rms::saveRMS2("shared", bytesOf("all"));
    EXPECT_EQ(readFile(file("shared")), "all");
    for (int zoom = 1; zoom <= 4; ++zoom) {
        mGraphics::zoomLevel = zoom;
        EXPECT_EQ(textOf(Rms::loadRMS2("shared")), "all") << zoom;
        // The per-zoom call looks for x1shared to x4shared and must not fall back to the bare
        // file.
        EXPECT_EQ(Rms::loadRMS("shared"), nullptr) << zoom;
    }
}

TEST_F(RmsTest, SharedRecordsAreSeenAtEveryLevelAndTakeOverAnOlderPerLevelOneOnce) {
    // Saved at one level, read at every other.
    mGraphics::zoomLevel = 2;
    Rms::saveShared("MAIN_frist_login", bytesOf("token"));
    EXPECT_EQ(readFile(file("MAIN_frist_login")), "token");
    EXPECT_FALSE(fileExists(file("x2MAIN_frist_login")));
    for (int zoom = 1; zoom <= 4; ++zoom) {
        mGraphics::zoomLevel = zoom;
        EXPECT_EQ(textOf(Rms::loadShared("MAIN_frist_login")), "token") << zoom;
    }

    // An older per-level record: this level's is taken over before the others, once; the
    // other levels' files stay where they were and are not read again.
    struct Case {
        // The level is the one in use at the first load, and stored lists the levels that have an
        // older file. Each older file holds its own prefix as text, so the loaded text tells which
        // file was taken.
        int level;
        std::vector<int> stored;
        std::string taken;
    };
    // At level 3 with files for 2 and 3, the level's own x3 wins. With files for 4 and 2 there is
    // no x3, and x2 is taken before x4. At level 1 the lone x4 is still found.
    for (const Case& c : {Case{3, {2, 3}, "x3"}, Case{3, {4, 2}, "x2"}, Case{1, {4}, "x4"}, Case{2, {}, "<none>"}}) {
        SCOPED_TRACE(c.level);
        // The rows share one folder, so leftovers of the previous row have to go or they would be
        // picked up here.
        std::filesystem::remove(file("SUB_TYPETOUCH"));
        for (int z = 1; z <= 4; ++z) std::filesystem::remove(file("x" + std::to_string(z) + "SUB_TYPETOUCH"));
        for (int z : c.stored) writeFile(file("x" + std::to_string(z) + "SUB_TYPETOUCH"), "x" + std::to_string(z));
        mGraphics::zoomLevel = c.level;
        EXPECT_EQ(textOf(Rms::loadShared("SUB_TYPETOUCH")), c.taken);
        if (c.taken == "<none>") {
            EXPECT_FALSE(fileExists(file("SUB_TYPETOUCH")));
            continue;
        }
        EXPECT_EQ(readFile(file("SUB_TYPETOUCH")), c.taken);
        // The file that was taken over is gone from its old name, so it can't be taken a second
        // time.
        EXPECT_FALSE(fileExists(file(c.taken + "SUB_TYPETOUCH")));
        for (int z : c.stored) {
            const std::string other = "x" + std::to_string(z);
            if (other != c.taken) {
                EXPECT_EQ(readFile(file(other + "SUB_TYPETOUCH")), other);
            }
        }
        // From now on the shared record answers at any level, and a save replaces it.
        mGraphics::zoomLevel = c.stored.front() == c.level ? 4 : c.stored.front();
        // In the first row this reads at level 2, where x2SUB_TYPETOUCH still exists; the answer
        // must stay "x3", because the shared record now comes before any per-level file.
        EXPECT_EQ(textOf(Rms::loadShared("SUB_TYPETOUCH")), c.taken);
        Rms::saveShared("SUB_TYPETOUCH", bytesOf("new"));
        mGraphics::zoomLevel = c.level;
        EXPECT_EQ(textOf(Rms::loadShared("SUB_TYPETOUCH")), "new");
    }
}

TEST_F(RmsTest, MissingEmptyAndNoArrayAreThreeDifferentThings) {
    EXPECT_EQ(Rms::loadRMS("never"), nullptr);
    EXPECT_EQ(Rms::loadRMS2("never"), nullptr);

    Rms::saveRMS("empty", newSbyteArray(0));
    ASSERT_TRUE(fileExists(file("x2empty")));
    EXPECT_EQ(std::filesystem::file_size(file("x2empty")), 0u);
    auto loaded = Rms::loadRMS("empty");
    // Null stands for "no record", so a record of zero bytes has to come back as an array that is
    // there but empty.
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->empty());

    // No array at all is a failure that must not touch the previous record.
    Rms::saveRMS("keep", bytesOf("old"));
    EXPECT_THROW(Rms::saveRMS("keep", nullptr), std::exception);
    EXPECT_EQ(textOf(Rms::loadRMS("keep")), "old");
    Rms::saveRMS2("keep2", bytesOf("old2"));
    EXPECT_THROW(Rms::saveRMS2("keep2", nullptr), std::exception);
    EXPECT_EQ(readFile(file("keep2")), "old2");
    // The null array must be turned down without leaving a half-made temporary file.
    EXPECT_FALSE(fileExists(file("x2keep.tmp")));
}

TEST_F(RmsTest, SaveReplacesTheWholeRecordPrivatelyAndLeavesNoTemporaryFile) {
    std::vector<int8_t> all;
    // Covers all 256 byte values, so zero bytes, line ends and negative values must pass through
    // unchanged.
    for (int i = -128; i < 128; ++i) all.push_back(static_cast<int8_t>(i));
    Rms::saveRMS("bin", std::make_shared<std::vector<int8_t>>(all));
    auto back = Rms::loadRMS("bin");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, all);

    Rms::saveRMS("bin", bytesOf("short"));
    // The earlier record had 256 bytes; reading exactly "short" shows that no tail of it remains.
    EXPECT_EQ(readFile(file("x2bin")), "short");
    EXPECT_FALSE(fileExists(file("x2bin.tmp")));
    EXPECT_EQ(modeOf(file("x2bin")), 0600u);

    // A temporary file left by an interrupted save, readable by others, is never read and
    // does not lend its mode to the record.
    writeFile(file("x2left.tmp"), "half-written junk");
    ::chmod(file("x2left.tmp").c_str(), 0644);
    EXPECT_EQ(Rms::loadRMS("left"), nullptr);
    Rms::saveRMS("left", bytesOf("whole"));
    EXPECT_EQ(readFile(file("x2left")), "whole");
    EXPECT_FALSE(fileExists(file("x2left.tmp")));
    EXPECT_EQ(modeOf(file("x2left")), 0600u);
}

TEST_F(RmsTest, FailedSaveKeepsTheOldRecordAndCleansUp) {
    // The temporary file cannot be made: the old record stays as it was.
    Rms::saveRMS("rec", bytesOf("old"));
    // A folder with a file in it occupies the temporary name, so it can neither be opened for
    // writing nor removed as an empty folder.
    std::filesystem::create_directory(file("x2rec.tmp"));
    writeFile(file("x2rec.tmp/inside"), "x");
    EXPECT_THROW(Rms::saveRMS("rec", bytesOf("new")), std::exception);
    EXPECT_EQ(readFile(file("x2rec")), "old");

    // The new bytes cannot be put in place: no temporary file stays behind.
    std::filesystem::create_directory(file("x2dir"));
    writeFile(file("x2dir/inside"), "x");
    EXPECT_THROW(Rms::saveRMS("dir", bytesOf("new")), std::exception);
    EXPECT_FALSE(fileExists(file("x2dir.tmp")));
    // A save that fails must also leave alone whatever stands at the record's path.
    EXPECT_EQ(readFile(file("x2dir/inside")), "x");
}

TEST_F(RmsTest, RecordsAreReadOnlyFromRegularFilesAndNeverWaitForAWriter) {
    // Opening a named pipe for plain reading blocks until a writer opens it, which would stall the
    // load for good.
    ASSERT_EQ(::mkfifo(file("x2MAIN_user_pass").c_str(), 0600), 0);
    std::filesystem::create_directory(file("x2MAIN_dataMon"));
    std::atomic<bool> done{false};
    // Should the load wait for a writer, one comes after a generous while, and the test fails
    // on what it then reads instead of hanging.
    std::thread rescue([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done) return;
        // O_NONBLOCK makes this open fail at once when nobody is reading, so the rescue thread
        // can't hang either. If a load is waiting, the open and close release it with an end of
        // file.
        const int fd = ::open(file("x2MAIN_user_pass").c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const sbyteArray fifo = Rms::loadRMS("MAIN_user_pass");
    const sbyteArray folder = Rms::loadRMS("MAIN_dataMon");
    // Set before join(), or the rescue thread would run on to its 20 second limit.
    done = true;
    rescue.join();
    EXPECT_EQ(fifo, nullptr);
    EXPECT_EQ(folder, nullptr);
    // A refused file type is logged, unlike a record that is merely missing.
    EXPECT_EQ(log.count(Level::Error, "RMS x2MAIN_user_pass is not a regular file"), 1);
    EXPECT_EQ(log.count(Level::Error, "RMS x2MAIN_dataMon is not a regular file"), 1);
    // A save puts a real record in its place.
    Rms::saveRMS("MAIN_user_pass", bytesOf("record"));
    EXPECT_EQ(textOf(Rms::loadRMS("MAIN_user_pass")), "record");
}

TEST_F(RmsTest, ARecordLongerThanItsKindCanBeIsNotRead) {
    // Sparse: a gibibyte on paper, nothing on the disk.
    {
        const int fd = ::open(file("x2huge").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // 1 << 30 is 1073741824 bytes, far above the 4194304 that a load accepts by default.
        ASSERT_EQ(::ftruncate(fd, int64_t{1} << 30), 0);
        ::close(fd);
    }
    EXPECT_EQ(Rms::loadRMS("huge"), nullptr);
    EXPECT_EQ(log.count(Level::Error, "RMS x2huge is longer than the 4194304 bytes its kind can have"), 1);
    // The second argument lowers the limit for one call. The name is the full file name here
    // because loadRMS2() adds no prefix.
    EXPECT_EQ(Rms::loadRMS2("x2huge", 100), nullptr);

    // The bound itself is a record; one byte more is not.
    Rms::saveRMS("kind", bytesOf(std::string(10, 'k')));
    EXPECT_EQ(textOf(Rms::loadRMS("kind", 10)), std::string(10, 'k'));
    // Too long means no record at all: the load returns null and not the first 9 bytes.
    EXPECT_EQ(Rms::loadRMS("kind", 9), nullptr);
    EXPECT_EQ(log.count(Level::Error, "RMS x2kind is longer than the 9 bytes its kind can have"), 1);
    Rms::saveRMS("largest", std::make_shared<std::vector<int8_t>>(Rms::MAX_RECORD_BYTES, int8_t{7}));
    ASSERT_NE(Rms::loadRMS("largest"), nullptr);
    // A record of exactly the default limit still loads in full, so the limit itself is included.
    EXPECT_EQ(Rms::loadRMS("largest")->size(), Rms::MAX_RECORD_BYTES);
}

TEST_F(RmsTest, OneByteRecords) {
    struct Case {
        int stored;
        uint8_t byte;
        int loaded;
    };
    // Just the low byte is stored and it is read back as signed. 300 is 256 + 44, so it is stored
    // as 0x2C and loads as 44; 128 becomes 0x80 and loads as -128; -200 + 256 = 56 is stored as
    // 0x38.
    const Case cases[] = {{300, 0x2C, 44},  {255, 0xFF, -1},   {-1, 0xFF, -1},  {0, 0, 0},
                          {127, 0x7F, 127}, {128, 0x80, -128}, {-200, 0x38, 56}};
    for (const auto& c : cases) {
        Rms::saveRMSInt2("SUB_BYTE", c.stored);
        const std::string raw = readFile(file("SUB_BYTE"));
        ASSERT_EQ(raw.size(), 1u) << c.stored;
        EXPECT_EQ(static_cast<uint8_t>(raw[0]), c.byte) << c.stored;
        EXPECT_EQ(Rms::loadRMSInt2("SUB_BYTE"), c.loaded) << c.stored;
    }
    // A missing record gives -1, the same answer as a stored -1 or 255, so a caller can't tell
    // these apart.
    EXPECT_EQ(Rms::loadRMSInt2("missing"), -1);
    // A zero-length record reads as "none" instead of failing.
    Rms::saveRMS2("zero", newSbyteArray(0));
    EXPECT_EQ(Rms::loadRMSInt2("zero"), -1);
    // Failures are swallowed.
    EXPECT_NO_THROW(Rms::saveRMSInt2("../up", 5));
}

TEST_F(RmsTest, NamesThatWouldLeaveTheRecordFolderAreRefused) {
    // The records live in data/; a file beside it must stay out of reach.
    const std::string data = file("data");
    std::filesystem::create_directory(data);
    platform::DataFolder::setOverride(data);
    writeFile(file("outside"), "keep me");

    // "x..y" is refused although it names a plain file: two dots in a row are enough. The last
    // entry gives its length, 3 + 1 + 4 = 8, so that the zero byte and the text after it stay in
    // the name.
    const std::string bad[] = {"",
                               "../outside",
                               "..",
                               ".",
                               "a/b",
                               "/etc/passwd",
                               "a\\b",
                               "x..y",
                               "sub/..",
                               "a/../outside",
                               std::string("out\0side", 8)};
    for (const auto& name : bad) {
        SCOPED_TRACE(testing::PrintToString(name));
        const int before = log.count(Level::Error, "Refused RMS name");
        EXPECT_THROW(Rms::saveRMS2(name, bytesOf("evil")), std::exception);
        EXPECT_EQ(Rms::loadRMS2(name), nullptr);
        Rms::DeleteStorage(name);
        // The save, the load and the delete each log one refusal, hence three more per name.
        EXPECT_EQ(log.count(Level::Error, "Refused RMS name"), before + 3);
    }
    // The zoom prefix is no protection by itself: this becomes "x2/../../outside", which still
    // holds separators and dots.
    EXPECT_THROW(Rms::saveRMS("/../../outside", bytesOf("evil")), std::exception);
    EXPECT_EQ(Rms::loadRMS("/../outside"), nullptr);
    EXPECT_EQ(readFile(file("outside")), "keep me");
    // The refused saves must not have left even a temporary file behind.
    EXPECT_TRUE(std::filesystem::is_empty(data));
}

TEST_F(RmsTest, DeleteStorageTakesTheExactFileName) {
    Rms::saveRMS("rec", bytesOf("z"));
    Rms::saveRMS2("rec", bytesOf("b"));
    // No zoom prefix is added here: the caller passes the name as it is on disk, and the bare
    // "rec" beside it stays.
    Rms::DeleteStorage("x2rec");
    EXPECT_FALSE(fileExists(file("x2rec")));
    EXPECT_EQ(readFile(file("rec")), "b");
    // Deleting a record that is already gone is not an error.
    EXPECT_NO_THROW(Rms::DeleteStorage("x2rec"));
    EXPECT_NO_THROW(Rms::DeleteStorage("never-there"));
}

TEST_F(RmsTest, ClearAllDeletesRecordsButNotTheDiagnosticsLogOrSubfolders) {
    Rms::saveRMS("a", bytesOf("1"));
    Rms::saveRMS2("b", bytesOf("2"));
    // A leftover temporary file counts as a record for clearAll() and goes with the others.
    writeFile(file("x2c.tmp"), "3");
    writeFile(file("client-diagnostics.log"), "log");
    writeFile(file("client-diagnostics.log.previous"), "old log");
    std::filesystem::create_directory(file("inst_other"));
    // Subfolders can hold the records of another instance, so clearing must not go down into them.
    writeFile(file("inst_other/x2a"), "theirs");

    Rms::clearAll();

    EXPECT_TRUE(log.has(Level::Warning, "ALL RMS CLEAR"));
    EXPECT_FALSE(fileExists(file("x2a")));
    EXPECT_FALSE(fileExists(file("b")));
    EXPECT_FALSE(fileExists(file("x2c.tmp")));
    EXPECT_EQ(readFile(file("client-diagnostics.log")), "log");
    EXPECT_EQ(readFile(file("client-diagnostics.log.previous")), "old log");
    EXPECT_EQ(readFile(file("inst_other/x2a")), "theirs");
}

TEST_F(RmsTest, InstanceFolderHoldsTheRecordsAndClearAllStaysInIt) {
    InstanceConfig::storageSubfolder = "inst_a1";
    EXPECT_FALSE(fileExists(file("inst_a1")));
    // Asking for the path is what creates the folder; the line above shows it was not there before
    // the call.
    EXPECT_EQ(Rms::GetiPhoneDocumentsPath(), file("inst_a1"));
    EXPECT_EQ(modeOf(file("inst_a1")), 0700u);

    Rms::saveRMS("r", bytesOf("mine"));
    EXPECT_EQ(readFile(file("inst_a1/x2r")), "mine");
    EXPECT_FALSE(fileExists(file("x2r")));

    // Placed in the parent folder to show that clearAll() works on the current instance's folder
    // alone.
    writeFile(file("x2main"), "data folder record");
    Rms::clearAll();
    EXPECT_FALSE(fileExists(file("inst_a1/x2r")));
    EXPECT_EQ(readFile(file("x2main")), "data folder record");
}

// The folder was usable at start (the run stops otherwise) and went away since.
TEST_F(RmsTest, InstanceFolderThatCannotBeMadeKeepsItsRecordsOutOfTheDataFolder) {
    writeFile(file("x2r"), "the main copy's record");
    // A regular file has the folder's name, so the folder can't be created.
    writeFile(file("inst_blocked"), "a file where the folder should be");
    InstanceConfig::storageSubfolder = "inst_blocked";
    // The path of the unusable folder is still returned. Falling back to the data folder would let
    // this instance read, overwrite and clear the main copy's records.
    EXPECT_EQ(Rms::GetiPhoneDocumentsPath(), file("inst_blocked"));
    EXPECT_EQ(log.count(Level::Warning, "Cannot create instance storage dir '" + file("inst_blocked") + "': "), 1);
    EXPECT_THROW(Rms::saveRMS("r", bytesOf("the instance's")), std::exception);
    // The main copy does have an x2r, so null shows that the load did not look there.
    EXPECT_FALSE(Rms::loadRMS("r"));
    Rms::clearAll();
    EXPECT_EQ(readFile(file("x2r")), "the main copy's record");
    EXPECT_EQ(readFile(file("inst_blocked")), "a file where the folder should be");
}

TEST_F(RmsTest, PreferenceKeysAreNotRecordFiles) {
    for (const char* name : {"data", "dataVersion", "map", "item"}) Rms::saveRMS2(name, bytesOf(name));
    // Despite their names, deleteRecord() and clearRMS() must leave record files alone, even those
    // whose names match preference keys.
    Rms::deleteRecord("data");
    Rms::clearRMS();
    for (const char* name : {"data", "dataVersion", "map", "item"}) EXPECT_EQ(readFile(file(name)), name);
}

}  // namespace

namespace {

// A family of records over its bound: the oldest go first, those left by an earlier run
// (oldest by their time) before the new ones, and other records are never touched.
TEST_F(RmsTest, AQuotaKeepsItsFamilyWithinItsBytesRemovingTheOldestFirst) {
    // The diagnostics state outlives a test, so it is reset here and again at the end; otherwise
    // the count of messages below could depend on what ran earlier.
    ClientDiagnostics::ResetForTests();
    testsupport::LogCapture diagnostics(dir.path());
    writeFile(file("x2SUB_pic1"), std::string(100, 'a'));
    writeFile(file("x2SUB_pic2"), std::string(100, 'b'));
    writeFile(file("x2Other"), std::string(500, 'c'));
    const auto past = std::filesystem::last_write_time(file("x2SUB_pic2")) - std::chrono::hours(1);
    // Sets the age order by hand: pic1 becomes one hour older than pic2. Files written moments
    // apart could otherwise share a time.
    std::filesystem::last_write_time(file("x2SUB_pic1"), past - std::chrono::hours(1));
    std::filesystem::last_write_time(file("x2SUB_pic2"), past);
    RecordQuota quota("SUB_pic", 350);
    // The two files already on disk count, 100 + 100 = 200. The 500 bytes of x2Other don't, as its
    // name is outside the family.
    EXPECT_EQ(quota.storedBytes(), 200);
    quota.save("SUB_pic3", bytesOf(std::string(100, 'd')));
    EXPECT_EQ(quota.storedBytes(), 300);
    EXPECT_TRUE(fileExists(file("x2SUB_pic1")));
    // This would make 300 + 100 = 400, over the bound of 350, so pic1 is removed and 300 remain.
    quota.save("SUB_pic4", bytesOf(std::string(100, 'e')));
    EXPECT_EQ(quota.storedBytes(), 300);
    EXPECT_FALSE(fileExists(file("x2SUB_pic1"))) << "the oldest went first";
    EXPECT_TRUE(fileExists(file("x2SUB_pic2")));
    // Writing a record again makes it the newest.
    quota.save("SUB_pic2", bytesOf(std::string(100, 'f')));
    // The order by age is now pic3, pic4, pic2, so making room for pic5 costs pic3.
    quota.save("SUB_pic5", bytesOf(std::string(100, 'g')));
    EXPECT_FALSE(fileExists(file("x2SUB_pic3")));
    EXPECT_TRUE(fileExists(file("x2SUB_pic2")));
    EXPECT_TRUE(fileExists(file("x2Other")));
    // Both pic4 and pic5 went over the bound, yet the message is expected a single time.
    EXPECT_EQ(diagnostics.count("Records SUB_pic*: over their"), 1) << diagnostics.text();
    // A record larger than the whole bound is not stored.
    quota.save("SUB_pic6", bytesOf(std::string(400, 'h')));
    EXPECT_FALSE(fileExists(file("x2SUB_pic6")));
    EXPECT_LE(quota.storedBytes(), 350);
    ClientDiagnostics::ResetForTests();
}

}  // namespace
