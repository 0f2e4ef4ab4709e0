/*
 * Checks how SaveRms keeps its table records: a two-byte version and a raw blob for a table, and
 * numbered image records. The fixture points the data folder at a temporary directory and sets
 * zoom level 1, which decides the file names. Some cases write files by hand and read them through
 * SaveRms, others save through SaveRms and look at the raw bytes, so the file format is pinned as
 * well as the round trip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/DataInputStream.h"
#include "base/Rms.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"
#include "world/SaveRms.h"

namespace {

class TableRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir_.path());
        mGraphics::zoomLevel = 1;
    }
    void TearDown() override { platform::DataFolder::clearOverride(); }
    // The x1 prefix is the zoom level from SetUp; a different level there would make these paths
    // miss the records.
    std::string file(const std::string& name) const {
        return platform::FileSystem::join(Rms::GetiPhoneDocumentsPath(), "x1" + name);
    }
    testsupport::TempDir dir_;
};

TEST_F(TableRecordsTest, VersionRecordIsOneShortAndAnythingShorterIsMissing) {
    struct Case {
        const char* name;
        const char* content;  // null: no record
        size_t size;
        int16_t want;
    };
    const std::vector<Case> cases = {
        {"missing", nullptr, 0, -1},     {"empty", "", 0, -1},
        {"one byte", "\x01", 1, -1},     {"short", "\x01\x02", 2, 0x0102},
        {"negative", "\xff\xfe", 2, -2}, {"longer", "\x00\x07\x99", 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so that the case without content finds no file instead of the bytes of
        // the case before it.
        platform::FileSystem::remove(file("MAIN_VerdataMon"));
        if (c.content) testsupport::writeFile(file("MAIN_VerdataMon"), std::string(c.content, c.size));
        EXPECT_EQ(SaveRms::loadVer("VerdataMon"), c.want);
    }
    // -300 is 0xFED4 in 16 bits, and the high byte FE must come first in the file.
    SaveRms::saveVer(-300, "VerdataMon");
    EXPECT_EQ(testsupport::readFile(file("MAIN_VerdataMon")), std::string("\xfe\xd4", 2));
}

TEST_F(TableRecordsTest, StartRestoresEveryVersionFromItsOwnRecord) {
    struct Row {
        const char* record;
        int16_t* held;
    };
    using G = GlobalService;
    const std::vector<Row> rows = {
        {"VerdataCharPart", &G::VerCharPar},        {"VerdataMon", &G::VerMonster},
        {"VerdataAttri", &G::VerNameAtribute},      {"VerdataPotion", &G::VerPotion},
        {"VerdataNameMap", &G::VerNameMap},         {"VerdataItemMap", &G::VerItemMap},
        {"VerdataImageSave", &G::VerImageSave},     {"VerdataNamePotionquest", &G::VerNamePotionQuest},
        {"VerdataUpgradeSave", &G::VerDataUpgrade}, {"VerdataPotionClan", &G::verPotionClan},
    };
    // The values 100 to 109 all differ, so a field filled from another row's record is caught.
    for (size_t i = 0; i < rows.size(); ++i) SaveRms::saveVer(static_cast<int16_t>(100 + i), rows[i].record);
    // One missing record reads as -1 without disturbing the others.
    platform::FileSystem::remove(file("MAIN_VerdataItemMap"));
    SaveRms().loadBeginGame();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].record);
        EXPECT_EQ(*rows[i].held, std::string(rows[i].record) == "VerdataItemMap" ? -1 : static_cast<int>(100 + i));
    }
}

TEST_F(TableRecordsTest, BlobIsKeptByteForByteAndDeletedWithItsVersion) {
    EXPECT_EQ(SaveRms::loadData("dataMon"), nullptr);
    // The zeros and the negative byte show that the blob neither ends at a zero nor loses a sign.
    auto bytes = std::make_shared<std::vector<int8_t>>(std::vector<int8_t>{0, -1, 5, 0, 9});
    SaveRms::saveData(bytes, "dataMon");
    SaveRms::saveVer(9, "VerdataMon");
    auto in = SaveRms::loadData("dataMon");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->available(), 5);
    EXPECT_EQ(in->readByte(), 0);
    EXPECT_EQ(in->readByte(), -1);
    SaveRms::deleteTable("VerdataMon", "dataMon");
    EXPECT_EQ(SaveRms::loadData("dataMon"), nullptr);
    EXPECT_EQ(SaveRms::loadVer("VerdataMon"), -1);
}

TEST_F(TableRecordsTest, StoredPictureDeletionTakesOnlyThisZoomLevelsImageRecords) {
    const std::string folder = Rms::GetiPhoneDocumentsPath();
    // The flag says whether the deletion should take the file. A match needs x1SUB_image followed
    // by digits alone: x2 belongs to another zoom level, a bare x1SUB_image has no number, and 5a
    // and X1 are not numbers.
    const std::vector<std::pair<std::string, bool>> files = {
        {"x1SUB_image0", true},   {"x1SUB_image26012", true}, {"x2SUB_image5", false},   {"x1SUB_image", false},
        {"x1SUB_image5a", false}, {"x1SUB_imageX1", false},   {"x1MAIN_dataMon", false}, {"SUB_image5", false},
    };
    for (const auto& f : files) testsupport::writeFile(platform::FileSystem::join(folder, f.first), "p");
    EXPECT_EQ(SaveRms::deleteStoredImages(), 2);
    for (const auto& f : files) {
        SCOPED_TRACE(f.first);
        EXPECT_EQ(platform::FileSystem::exists(platform::FileSystem::join(folder, f.first)), !f.second);
    }
}

}  // namespace
