/*
 * Checks how the -inst= switch picks the subfolder that records are stored in. A test sets a
 * command line, runs InitFromCommandLineOnce() and reads the static storageSubfolder. The parse
 * happens once per process, guarded by the static _initialized, so the fixture and the table loops
 * reset both statics before each new parse. The last test follows the result through to a record
 * saved on disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "base/Rms.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "base/InstanceConfig.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testsupport::fileExists;
using testsupport::readFile;
using Level = platform::EngineLog::Level;

class InstanceConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstanceConfig::_initialized = false;
        InstanceConfig::storageSubfolder.clear();
        platform::DataFolder::setOverride(dir.path());
    }
    void TearDown() override {
        InstanceConfig::_initialized = false;
        InstanceConfig::storageSubfolder.clear();
        platform::CommandLine::set(std::vector<std::string>{});
        platform::DataFolder::clearOverride();
    }
    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(InstanceConfigTest, FirstSwitchDecides) {
    struct Case {
        std::vector<std::string> args;
        std::string folder;
    };
    // Blanks and tabs around the name are cut, so " a1 " gives inst_a1. The first -inst= decides
    // even when it is blank, which is why "-inst=  " followed by "-inst=b2" gives no folder. The
    // last row shows that the program name is skipped even when it looks like a switch.
    const Case cases[] = {
        {{"corvessa"}, ""},
        {{"corvessa", "-inst=   "}, ""},
        {{"corvessa", "-inst="}, ""},
        {{"corvessa", "-inst= a1 "}, "inst_a1"},
        {{"corvessa", "-inst=\ta1\t"}, "inst_a1"},
        {{"corvessa", "--data-dir", "d", "-inst=b2"}, "inst_b2"},
        {{"corvessa", "-inst=a1", "-inst=b2"}, "inst_a1"},
        {{"corvessa", "-inst=  ", "-inst=b2"}, ""},
        {{"corvessa", "-inst", "inst=x", "-INST=y"}, ""},
        {{"-inst=program"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // Without this reset every row after the first would see the first row's result.
        InstanceConfig::_initialized = false;
        InstanceConfig::storageSubfolder.clear();
        platform::CommandLine::set(c.args);
        InstanceConfig::InitFromCommandLineOnce();
        EXPECT_TRUE(InstanceConfig::_initialized);
        EXPECT_EQ(InstanceConfig::storageSubfolder, c.folder);
    }
    EXPECT_EQ(log.count(Level::Warning, ""), 0);
}

TEST_F(InstanceConfigTest, ReadOnce) {
    platform::CommandLine::set({"corvessa", "-inst=one"});
    InstanceConfig::InitFromCommandLineOnce();
    platform::CommandLine::set({"corvessa", "-inst=two"});
    InstanceConfig::InitFromCommandLineOnce();
    EXPECT_EQ(InstanceConfig::storageSubfolder, "inst_one");
}

TEST_F(InstanceConfigTest, NamesThatLeaveTheDataFolderAreIgnored) {
    // The explicit length 3 keeps the zero byte; built from the plain literal the string would end
    // at "a".
    for (const std::string& name :
         std::vector<std::string>{"../up", "..", "a/b", "/abs", "a\\b", "x..", std::string("a\0b", 3)}) {
        SCOPED_TRACE(testing::PrintToString(name));
        InstanceConfig::_initialized = false;
        InstanceConfig::storageSubfolder.clear();
        const int before = log.count(Level::Warning, "InstanceConfig");
        // The valid second switch shows that a refused name still uses up the choice and does not
        // fall through to "ok".
        platform::CommandLine::set({"corvessa", "-inst=" + name, "-inst=ok"});
        InstanceConfig::InitFromCommandLineOnce();
        EXPECT_EQ(InstanceConfig::storageSubfolder, "");
        // The log gathers over the whole loop, so each name is measured against the count taken
        // just before it.
        EXPECT_EQ(log.count(Level::Warning, "InstanceConfig"), before + 1);
    }
}

TEST_F(InstanceConfigTest, RecordsGoToTheInstanceFolderCreatedOnFirstUse) {
    platform::CommandLine::set({"corvessa", "-inst= a1 "});
    InstanceConfig::InitFromCommandLineOnce();
    // Parsing the switch picks a name and touches no disk; the folder appears with the first save
    // below.
    EXPECT_FALSE(fileExists(dir.file("inst_a1")));

    auto bytes = newSbyteArray(2);
    (*bytes)[0] = 'o';
    (*bytes)[1] = 'k';
    Rms::saveRMS2("SUB_LANG", bytes);
    EXPECT_EQ(readFile(dir.file("inst_a1/SUB_LANG")), "ok");
    EXPECT_FALSE(fileExists(dir.file("SUB_LANG")));
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("inst_a1").c_str(), &st), 0);
    // The folder is open to its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
