/*
 * Feeds hand-built byte streams to the monster template loader and checks what lands in the shared
 * template table, the ready flag and the table version. Lookups of unknown ids are run against a
 * captured request list and a clock moved by hand, which shows when the client asks the server for
 * a template. The table, flag, version and clock are static, so SetUp puts them back before each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "world/SaveRms.h"
#include "base/ByteArrayInputStream.h"
#include "base/DataInputStream.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "platform/DataFolder.h"
#include "scene/LoadMapScreen.h"
#include "ui/GameCanvas.h"
#include "support/TempDir.h"
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"

namespace {

using requests::Bytes;
using requests::RequestCapture;
using requests::Wire;
using G = GlobalService;

class MonsterTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading a table also stores its version, so storage is pointed at a temporary folder
        // before anything is loaded.
        platform::DataFolder::setOverride(dir_.path());
        MainMonster::resetStatics();
        CatalogyMonster::resetStatics();
        LoadMapScreen::isLoadDataMon = false;
        G::VerMonster = -1;
        MotherCanvas::timeNow = 5'000'000;
    }
    void TearDown() override { platform::DataFolder::clearOverride(); }

    static DataInputStream stream(const Bytes& bytes) {
        // The bytes are copied into a vector of their own, so the stream does not refer to the
        // caller's buffer.
        auto data = std::make_shared<std::vector<int8_t>>(bytes.begin(), bytes.end());
        return DataInputStream(ByteArrayInputStream(data));
    }
    // A strip template record.
    static Wire strip(int id, const std::string& name, int icon) {
        Wire w;
        // After lv, hOne and maxHp come three bytes. The second is the drawing kind, where 0 and 2
        // mean a strip and 1 a humanoid, and the third is typeMonster. A strip record then ends
        // with its icon id.
        w.s(id).t(name).s(4).s(36).i(120).b(2).b(0).b(1).s(icon);
        return w;
    }
    // Template requests sent so far, as ids.
    static std::vector<int> asked(const RequestCapture& cap) {
        std::vector<int> ids;
        for (const auto& s : cap.sent()) {
            // The body is a 1 followed by the id, high byte first: {1, 0, 12} gives 12. The size
            // check comes first because the bytes are read by index.
            if (s.command == Cmd_Message::CMD_GET_TEMPLATE && s.body.size() >= 3 && s.body[0] == 1) {
                ids.push_back(static_cast<int16_t>((s.body[1] << 8) | s.body[2]));
            }
        }
        return ids;
    }

    testsupport::TempDir dir_;
};

// With a count of 0 the version follows at once. It must reach both the live field and the stored
// copy.
TEST_F(MonsterTemplateTest, AnEmptyTableIsReadyAndItsVersionIsKept) {
    auto in = stream(Wire().s(0).s(33));
    CatalogyMonster::LoadDataMon(&in, true);
    EXPECT_TRUE(LoadMapScreen::isLoadDataMon);
    EXPECT_EQ(G::VerMonster, 33);
    EXPECT_EQ(SaveRms::loadVer("VerdataMon"), 33);
}

TEST_F(MonsterTemplateTest, RecordsOfBothDrawingKindsAreRead) {
    Wire table;
    table.s(3);
    // A humanoid with three slots, flags 1, 0, 1.
    table.s(40).t("Tomas").s(12).s(52).i(3000).b(1).b(1).b(2).s(301).s(302).b(3).b(1).s(500).b(0).b(1).s(502);
    // isHuman 2 is a strip template.
    table.s(41).t("Cá mập").s(15).s(40).i(4000).b(3).b(2).b(0).s(77);
    const Wire turtle = strip(42, "Rùa", 78);
    // The finished record is appended as raw bytes, since records simply follow one another
    // without a length or separator.
    table.bytes.insert(table.bytes.end(), turtle.bytes.begin(), turtle.bytes.end());
    table.s(9);
    auto in = stream(table);
    CatalogyMonster::LoadDataMon(&in, true);

    auto human = MainMonster::hashMonsterTemplate.get("40");
    ASSERT_TRUE(human);
    EXPECT_TRUE(human->isTemplate);
    EXPECT_EQ(human->name, "Tomas");
    EXPECT_EQ(human->lv, 12);
    EXPECT_EQ(human->hOne, 52);
    EXPECT_EQ(human->maxHp, 3000);
    EXPECT_EQ(human->typeMonster, 2);
    EXPECT_EQ(human->head, 301);
    EXPECT_EQ(human->hair, 302);
    // Each slot starts with a flag, and only a flag of 1 is followed by an id. Flags 1, 0, 1 with
    // ids 500 and 502 give 500, -1, 502; reading an id for the empty slot would shift everything
    // after it.
    EXPECT_EQ(human->mWearing, (std::vector<int16_t>{500, -1, 502}));
    EXPECT_EQ(human->timeRequest, 0);

    auto shark = MainMonster::hashMonsterTemplate.get("41");
    ASSERT_TRUE(shark);
    EXPECT_EQ(shark->isHumanPart, 2);
    EXPECT_EQ(shark->idIcon, 77);
    EXPECT_TRUE(shark->mWearing.empty());
    EXPECT_EQ(MainMonster::hashMonsterTemplate.get("42")->idIcon, 78);
    EXPECT_EQ(G::VerMonster, 9);
}

// A failed read throws and leaves the version at -1, yet still raises the ready flag, which is
// what a map load looks at.
TEST_F(MonsterTemplateTest, ABrokenTableIsRefusedButTheMapLoadDoesNotWait) {
    struct Case {
        const char* name;
        Bytes blob;
    };
    Wire negativeSlots;
    // This is a humanoid record up to its slot count, which is -1 here and must be refused before
    // it is used as a size.
    negativeSlots.s(1).s(40).t("Mira").s(1).s(1).i(1).b(0).b(1).b(0).s(1).s(2).b(-1).s(5);
    Wire cut = strip(7, "Sên", 3);
    Wire cutTable;
    cutTable.s(2);
    cutTable.bytes.insert(cutTable.bytes.end(), cut.bytes.begin(), cut.bytes.end());
    cutTable.s(5);  // the version, read as the second record
    const Case cases[] = {
        {"no count", {5}},
        {"negative slot count", negativeSlots},
        {"second record missing", cutTable},
        {"no version", Wire().s(0)},
        {"bytes after the version", Wire().s(0).s(5).b(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag and version are static and the previous case raised the flag, so both are reset
        // for each blob.
        LoadMapScreen::isLoadDataMon = false;
        G::VerMonster = -1;
        auto in = stream(c.blob);
        EXPECT_THROW(CatalogyMonster::LoadDataMon(&in, true), std::exception);
        EXPECT_TRUE(LoadMapScreen::isLoadDataMon);
        EXPECT_EQ(G::VerMonster, -1);
    }
    // Records read before the failure stay.
    EXPECT_TRUE(MainMonster::hashMonsterTemplate.get("7"));
}

// A null stream stands for no stored table: one request goes out, its body just the data kind.
TEST_F(MonsterTemplateTest, WithoutAStoredTableTheTableIsAskedFor) {
    RequestCapture cap;
    CatalogyMonster::LoadDataMon(nullptr, false);
    ASSERT_EQ(cap.sent().size(), 1u);
    EXPECT_EQ(cap.sent()[0].command, Cmd_Message::GET_DATA);
    EXPECT_EQ(cap.sent()[0].body, Bytes{static_cast<uint8_t>(G::DATA_MONSTER)});
}

// The first lookup creates a placeholder and sends the request; later lookups return without
// asking until 21 seconds have gone by since the last request.
TEST_F(MonsterTemplateTest, AMissingTemplateIsAskedForAtMostOncePer21Seconds) {
    RequestCapture cap;
    auto placeholder = MainMonster::getCatalogyMonster(12);
    ASSERT_TRUE(placeholder);
    EXPECT_FALSE(placeholder->isTemplate);
    EXPECT_TRUE(placeholder->name.empty());
    // Every frame looks it up.
    for (int frame = 0; frame < 50; ++frame) MainMonster::getCatalogyMonster(12);
    EXPECT_EQ(asked(cap), std::vector<int>{12});

    // One millisecond short of the wait, nothing is sent. The next millisecond makes it exactly
    // 21,000, which is already enough for a second request.
    MotherCanvas::timeNow += 20'999;
    MainMonster::getCatalogyMonster(12);
    EXPECT_EQ(asked(cap).size(), 1u);
    MotherCanvas::timeNow += 1;
    for (int frame = 0; frame < 50; ++frame) MainMonster::getCatalogyMonster(12);
    EXPECT_EQ(asked(cap), (std::vector<int>{12, 12}));
    MotherCanvas::timeNow += 21'000;
    for (int frame = 0; frame < 50; ++frame) MainMonster::getCatalogyMonster(12);
    EXPECT_EQ(asked(cap), (std::vector<int>{12, 12, 12}));

    // The reply replaces the placeholder; a loaded template never asks.
    auto reply = stream(strip(12, "Bến Sỏi crab", 9));
    // A single template arrives as the bare record, without the count and version that frame a
    // whole table.
    CatalogyMonster::LoadDataMonTemplate(reply);
    auto loaded = MainMonster::getCatalogyMonster(12);
    // The reply puts a new object in the table instead of filling the old one, so a pointer kept
    // to the placeholder stays unloaded.
    EXPECT_NE(loaded, placeholder);
    EXPECT_TRUE(loaded->isTemplate);
    EXPECT_EQ(loaded->name, "Bến Sỏi crab");
    MotherCanvas::timeNow += 100'000;
    MainMonster::getCatalogyMonster(12);
    EXPECT_EQ(asked(cap).size(), 3u);
}

TEST_F(MonsterTemplateTest, ACutSingleTemplateIsNotCached) {
    Wire cut = strip(13, "Mira", 4);
    // Dropping the last byte cuts the two-byte icon id in half, so the read fails on the record's
    // very last field.
    cut.bytes.pop_back();
    auto in = stream(cut);
    EXPECT_THROW(CatalogyMonster::LoadDataMonTemplate(in), std::exception);
    EXPECT_FALSE(MainMonster::hashMonsterTemplate.get("13"));
}

TEST_F(MonsterTemplateTest, LowGraphicsKeepsNoTableAndTheTemplatesAreReady) {
    MotherCanvas::lowGraphic = true;
    RequestCapture cap;
    Wire versions;
    for (int v = 1; v <= 10; ++v) versions.s(v);
    requests::deliver(Cmd_Message::CHECK_DATA_VERSION, versions);
    EXPECT_TRUE(LoadMapScreen::isLoadDataMon);
    // SetUp does not reset this static flag. The check above is an EXPECT, which lets the test run
    // on to this line even when it fails.
    MotherCanvas::lowGraphic = false;
}

}  // namespace
