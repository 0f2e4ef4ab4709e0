/*
 * Builds upgrade cost tables byte by byte, delivers them through the client's message reader, and
 * checks three places that must agree: the levels in ScreenUpgrade, the version in GlobalService
 * and the copy in the record store. serverTable plays the server sending a table and versionReply
 * the login answer that decides between the stored copy and a new request. Much of this state is
 * static, so the fixture points the data folder at a temporary directory and resets the statics
 * around each test. MaterialSlotsTest adds item templates and a bag, to check how a level's rows
 * fill the material slots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Rms.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "support/HookFill.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "workshop/MainDataUpgrade.h"
#include "workshop/ScreenUpgrade.h"
#include "world/Player.h"
#include "world/SaveRms.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;
using G = GlobalService;

// Fields are in wire order, colour first. MainDataUpgrade::Material lists the same values as id,
// count, colour, so row {-1, 21, 3} is expected back as {21, 3, -1}.
struct Row {
    int8_t color;
    int8_t id;
    int16_t count;
};

// One level of the cost table as the server writes it.
void level(Wire& w, int8_t lv, const std::vector<Row>& rows) {
    // Some values depend on the level so that a mix-up shows: level 0 gives per 100, preLv -1 and
    // coin 5000, level 1 gives 101, 0 and 10000. The row count comes last, directly before the
    // rows.
    w.b(lv).s(100 + lv).b(lv - 1).i(5000 * (lv + 1)).i(4000).s(12).s(30).b(static_cast<int>(rows.size()));
    for (const Row& r : rows) w.b(r.color).b(r.id).s(r.count);
}

// Level 0 asks for two rows, level 1 for one; the version follows.
Bytes twoLevels(int16_t version) {
    Wire w;
    w.b(2);
    level(w, 0, {{-1, 21, 3}, {2, 22, 1}});
    level(w, 1, {{-1, 23, 9}});
    return w.s(version).bytes;
}

class CostTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is redirected before loadBeginGame, so the records it reads come from this
        // test's directory.
        platform::DataFolder::setOverride(dir_.path());
        // Replaces the login flow with one that does nothing, so a version reply ends after the
        // data check instead of going on with a login.
        login_ = std::make_unique<testsupport::HookFill<ReadMessenge::LoginFlow>>(ReadMessenge::loginFlow,
                                                                                  std::make_shared<NoLogin>());
        SaveRms().loadBeginGame();
        MainDataUpgrade::resetStatics();
        ScreenUpgrade::resetStatics();
    }
    void TearDown() override {
        login_.reset();
        MainDataUpgrade::resetStatics();
        ScreenUpgrade::resetStatics();
        MainItem::hashMaterialTem = {};
        Player::vecInventory = nullptr;
        platform::DataFolder::clearOverride();
    }
    // A GET_DATA answer starts with the kind of data it carries; the table follows that byte
    // unchanged.
    static void serverTable(const Bytes& table) {
        Wire w;
        w.b(G::DATA_UPGRADE);
        w.bytes.insert(w.bytes.end(), table.begin(), table.end());
        deliver(Cmd_Message::GET_DATA, w);
    }
    // The login's version reply with the cost table's version in its ninth place.
    static void versionReply(int16_t upgradeVersion) {
        Wire w;
        // A version is known by its position alone: index 8 is the cost table's, and the other
        // nine places hold -1.
        for (int i = 0; i < 10; ++i) w.s(i == 8 ? upgradeVersion : -1);
        deliver(Cmd_Message::CHECK_DATA_VERSION, w);
    }
    // Counts only requests whose whole body is the cost table's kind, so requests for other data
    // in the same capture do not disturb the result.
    static long upgradeAsks(const RequestCapture& cap) {
        const auto& sent = cap.sent();
        return std::count_if(sent.begin(), sent.end(), [](const auto& s) {
            return s.command == Cmd_Message::GET_DATA && s.body.size() == 1 && s.body[0] == G::DATA_UPGRADE;
        });
    }
    // The path must match where Rms puts a record, "x2" prefix included, because the test using it
    // checks that the file is absent.
    std::string record(const std::string& name) const {
        return platform::FileSystem::join(Rms::GetiPhoneDocumentsPath(), "x2" + name);
    }

    struct NoLogin final : ReadMessenge::LoginFlow {
        void continueAfterDataCheck() override {}
    };
    testsupport::TempDir dir_;
    std::unique_ptr<testsupport::HookFill<ReadMessenge::LoginFlow>> login_;
};

TEST_F(CostTableTest, FreshTableIsReadStoredAndServedFromTheStoreWhileItsVersionHolds) {
    serverTable(twoLevels(33));
    ASSERT_EQ(ScreenUpgrade::mTemMaterialUpgrade.size(), 2u);
    const auto& first = *ScreenUpgrade::mTemMaterialUpgrade[0];
    EXPECT_EQ(first.mMaterial, (std::vector<MainDataUpgrade::Material>{{21, 3, -1}, {22, 1, 2}}));
    EXPECT_EQ(first.per, 100);
    EXPECT_EQ(first.coin, 5000);
    EXPECT_EQ(first.coin_white_green, 4000);
    EXPECT_EQ(first.ruby, 12);
    EXPECT_EQ(first.perAtt, 30);
    EXPECT_EQ(ScreenUpgrade::mTemMaterialUpgrade[1]->lv, 1);
    EXPECT_EQ(ScreenUpgrade::mTemMaterialUpgrade[1]->preLv, 0);
    EXPECT_EQ(G::VerDataUpgrade, 33);
    EXPECT_EQ(SaveRms::loadVer("VerdataUpgradeSave"), 33);

    // Next start, same version: the stored copy, no request.
    SaveRms().loadBeginGame();
    MainDataUpgrade::resetStatics();
    {
        // The capture lives only in this block, so the count covers a single version reply.
        RequestCapture cap;
        versionReply(33);
        EXPECT_EQ(upgradeAsks(cap), 0);
    }
    ASSERT_EQ(ScreenUpgrade::mTemMaterialUpgrade.size(), 2u);
    EXPECT_EQ(ScreenUpgrade::mTemMaterialUpgrade[1]->mMaterial, (std::vector<MainDataUpgrade::Material>{{23, 9, -1}}));

    // Another version: asked again, and the new table replaces the old one.
    {
        RequestCapture cap;
        versionReply(34);
        EXPECT_EQ(upgradeAsks(cap), 1);
    }
    Wire one;
    one.b(1);
    // A level with no rows is valid: its count is 0 and the version follows at once.
    level(one, 0, {});
    serverTable(one.s(34).bytes);
    EXPECT_EQ(ScreenUpgrade::mTemMaterialUpgrade.size(), 1u);
    EXPECT_EQ(SaveRms::loadVer("VerdataUpgradeSave"), 34);
}

TEST_F(CostTableTest, CutTableKeepsTheLevelsBeforeTheCutAndIsNeitherVersionedNorStored) {
    // A whole table goes in first, so there is a version and a stored copy for the cut one to
    // leave alone.
    serverTable(twoLevels(33));
    // Three levels announced, the third cut inside its materials.
    Wire w;
    w.b(3);
    level(w, 4, {{-1, 30, 2}});
    level(w, 5, {{-1, 31, 2}});
    level(w, 6, {{-1, 32, 2}, {-1, 33, 2}});
    Bytes cut = w.s(35).bytes;
    // The last five bytes are the two of the version and three of the last row's four, so the
    // reader runs out within level 6's second row.
    cut.resize(cut.size() - 5);
    testsupport::LogCapture log;
    serverTable(cut);
    // The list is sized by the announced count, not by what was read. The level that was cut stays
    // null, so code walking this list has to check its entries.
    ASSERT_EQ(ScreenUpgrade::mTemMaterialUpgrade.size(), 3u);
    EXPECT_EQ(ScreenUpgrade::mTemMaterialUpgrade[0]->lv, 4);
    EXPECT_EQ(ScreenUpgrade::mTemMaterialUpgrade[1]->lv, 5);
    EXPECT_FALSE(ScreenUpgrade::mTemMaterialUpgrade[2]);
    EXPECT_EQ(G::VerDataUpgrade, 33);
    EXPECT_EQ(SaveRms::loadVer("VerdataUpgradeSave"), 33);
    EXPECT_TRUE(log.contains("upgrade costs"));
    // The store still holds the whole table of version 33.
    SaveRms().loadBeginGame();
    RequestCapture cap;
    versionReply(33);
    EXPECT_EQ(upgradeAsks(cap), 0);
    EXPECT_EQ(ScreenUpgrade::mTemMaterialUpgrade.size(), 2u);
}

TEST_F(CostTableTest, HostileCountsAreRefusedWithoutReadingPastTheTable) {
    struct Case {
        const char* what;
        Bytes table;
    };
    Wire negativeLevels;
    negativeLevels.b(-3).s(33);
    Wire negativeMaterials;
    // One otherwise complete level whose row count is -1.
    negativeMaterials.b(1).b(0).s(1).b(0).i(1).i(1).s(1).s(1).b(-1).s(33);
    Wire hugeMaterials;
    // Announces 127 rows of four bytes, 508 in all, where only one row and the version remain.
    hugeMaterials.b(1).b(0).s(1).b(0).i(1).i(1).s(1).s(1).b(127).b(-1).b(5).s(1).s(33);
    const std::vector<Case> cases = {{"negative level count", negativeLevels.bytes},
                                     {"negative material count", negativeMaterials.bytes},
                                     {"material count past the end", hugeMaterials.bytes},
                                     {"shorter than its version", {7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        serverTable(c.table);
        // The three longer tables end in 33, so this version would mean that a bad count had been
        // let through.
        EXPECT_NE(G::VerDataUpgrade, 33);
        EXPECT_FALSE(platform::FileSystem::exists(record("MAIN_dataUpgradeSave")));
        EXPECT_TRUE(log.contains("upgrade costs"));
    }
}

class MaterialSlotsTest : public CostTableTest {
protected:
    void SetUp() override {
        // The base set-up resets the statics, so it has to run before the table is delivered.
        CostTableTest::SetUp();
        Wire w;
        w.b(2);
        // Level 0: a row for every colour, one for colour 2, one without a template, then more
        // rows than the two material slots take.
        level(w, 0, {{-1, 21, 3}, {2, 22, 1}, {-1, 99, 1}, {-1, 23, 4}});
        // A single row, so the second material slot has to stay empty at this level.
        level(w, 1, {{-1, 21, 2}});
        serverTable(w.s(33).bytes);
        // Id 99 is left without a template on purpose; its row must not use up a slot.
        for (int id : {21, 22, 23}) {
            MainItem::hashMaterialTem.put(std::to_string(id),
                                          std::make_shared<MainMaterial>(id, "Tar pot", 0, 200 + id, 10, 1, 0));
        }
        Player::vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
    }
    static void bagHolds(int id, int count) {
        Player::vecInventory->addElement(
            std::make_shared<MainItem>(MainObject::CAT_POTION_MATERIAL, id, 200 + id, count, 0, 0));
    }
    static void mainItem(int8_t lv, int8_t color) {
        // Slot 0 holds the main item and slots 3 and 4 the materials.
        ScreenUpgrade::mItemUpgrade.assign(5, nullptr);
        ScreenUpgrade::mItemUpgrade[0] = std::make_shared<MainItem>(3, 7, 40, 1, color, lv);
        // Left over from the last attempt: must go.
        ScreenUpgrade::mItemUpgrade[4] = std::make_shared<MainItem>(MainObject::CAT_POTION_MATERIAL, 50, 250, 1, 5, 0);
    }
    // (id, count, colour) of slots 3 and 4; id -1 for an empty slot.
    static std::vector<std::array<int, 3>> materials() {
        std::vector<std::array<int, 3>> out;
        for (size_t i = 3; i < ScreenUpgrade::mItemUpgrade.size(); ++i) {
            const auto& it = ScreenUpgrade::mItemUpgrade[i];
            out.push_back(it ? std::array<int, 3>{it->ID, it->numPotion, it->colorName} : std::array<int, 3>{-1, 0, 0});
        }
        return out;
    }
};

TEST_F(MaterialSlotsTest, RowsShowByColourTemplateAndWhatTheBagHolds) {
    struct Case {
        const char* what;
        int8_t lv;
        int8_t color;
        int held21;
        std::vector<std::array<int, 3>> want;
    };
    // In the expected triples colour 5 means the bag holds enough and 6 that it does not. At level
    // 0, colour 2 gets rows 21 and 22, which fills both slots. Colour 1 skips 22, and 99 has no
    // template, so 23 moves up into the second slot; the bag has none of the 4 it asks for, hence
    // 6. Level 2 lies past the two-level table and gives nothing, although 9 are held.
    const std::vector<Case> cases = {
        {"colour 2 takes its own row; exactly enough", 0, 2, 3, {{21, 3, 5}, {22, 1, 6}}},
        {"other colours skip it; one short", 0, 1, 2, {{21, 3, 6}, {23, 4, 6}}},
        {"next level", 1, 1, 2, {{21, 2, 5}, {-1, 0, 0}}},
        {"level outside the table", 2, 1, 9, {{-1, 0, 0}, {-1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // bagHolds appends, so the bag is emptied or the counts of earlier cases would remain.
        Player::vecInventory->removeAllElements();
        bagHolds(21, c.held21);
        mainItem(c.lv, c.color);
        ScreenUpgrade().setDataUpgrade();
        EXPECT_EQ(materials(), c.want);
        // Clearing the leftovers must not take the main item with them.
        ASSERT_TRUE(ScreenUpgrade::mItemUpgrade[0]);
    }
}

TEST_F(MaterialSlotsTest, NothingHappensWithoutAMainItemOrATable) {
    ScreenUpgrade::mItemUpgrade.assign(5, nullptr);
    ScreenUpgrade().setDataUpgrade();
    EXPECT_EQ(materials(), (std::vector<std::array<int, 3>>{{-1, 0, 0}, {-1, 0, 0}}));
    MainDataUpgrade::resetStatics();
    // mainItem puts a leftover in slot 4, so the empty slots expected below show that old
    // materials go even when there is no table to replace them.
    mainItem(0, 1);
    ScreenUpgrade().setDataUpgrade();
    EXPECT_EQ(materials(), (std::vector<std::array<int, 3>>{{-1, 0, 0}, {-1, 0, 0}}));
}

}  // namespace
