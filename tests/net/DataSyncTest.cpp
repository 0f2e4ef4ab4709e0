/*
 * Feeds server messages straight into the client's handlers and checks how tables are compared,
 * parsed, stored and asked for again. A version reply is set against the versions loaded from the
 * store: a differing table is requested, a matching one is read from its record, and a record that
 * cannot be used is requested after all. Replies then go through GET_DATA, which fills static
 * tables and writes blob and version as two separate records. Since the versions live in memory, a
 * test plays a new start of the program by calling loadBeginGame again. The later tests cover the
 * smaller lists and switches, mainly how they treat bad counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <array>
#include <string>
#include <vector>

#include "RequestCapture.h"
#include "base/ClientDiagnostics.h"
#include "base/Rms.h"
#include "engine/mGraphics.h"
#include "items/ItemQuickOpen.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/GlobalService.h"
#include "net/ReadMessenge.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "support/HookFill.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/CatalogyMonster.h"
#include "world/DataHairServer.h"
#include "world/MainMonster.h"
#include "world/MainObject.h"
#include "world/SaveRms.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;
using G = GlobalService;

// Ten versions in reply order.
using Versions = std::array<int16_t, 10>;

// Positions in a version reply matter. The tests below use 0 for monsters, 2 for attribute names
// and 7 for the picture set; positions 3 and 6 lead to no request even when they differ.
class DataSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir_.path());
        ClientDiagnostics::ResetForTests();
        GlobalMessageHandler::gI().resetReportsForTests();
        mGraphics::zoomLevel = 2;
        MotherCanvas::lowGraphic = false;
        continued_ = 0;
        continueLogin_ = std::make_unique<testsupport::HookFill<ReadMessenge::LoginFlow>>(
            ReadMessenge::loginFlow, std::make_shared<CountingLogin>(continued_));
        // Last on purpose: it reads the versions from the store, so the folder override and the
        // zoom must already be in place. In a fresh folder the versions come out as -1.
        SaveRms().loadBeginGame();
    }
    void TearDown() override {
        // Takes the counting login out of the static hook while continued_, which it refers to, is
        // still alive.
        continueLogin_.reset();
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }
    static void versionReply(const Versions& v) {
        Wire w;
        // Ten shorts make 20 bytes; a shorter reply is covered by its own test.
        for (int16_t x : v) w.s(x);
        deliver(Cmd_Message::CHECK_DATA_VERSION, w);
    }
    // Data kinds asked for, in order.
    static std::vector<int> kindsAsked(const RequestCapture& cap) {
        std::vector<int> kinds;
        for (const auto& s : cap.sent()) {
            // A request for a table is a single kind byte, so other messages with the same command
            // but a longer body are not counted.
            if (s.command == Cmd_Message::GET_DATA && s.body.size() == 1)
                kinds.push_back(static_cast<int8_t>(s.body[0]));
        }
        return kinds;
    }
    std::string record(const std::string& name) const {
        // Record names start with the zoom level. The "x2" matches the zoom from SetUp, so
        // "MAIN_dataMon" becomes the file x2MAIN_dataMon.
        return platform::FileSystem::join(Rms::GetiPhoneDocumentsPath(), "x2" + name);
    }
    // A table blob as the server sends it after the kind: entries, then the version.
    static Bytes blob(const Bytes& entries, int16_t version) {
        Wire w;
        // The version goes behind the entries, so a reader finds it in the last two bytes.
        // Character parts are the exception and carry it in front.
        w.bytes = entries;
        return w.s(version);
    }

    testsupport::TempDir dir_;
    // Counts the login flow's continuations in place of the login screen.
    struct CountingLogin final : ReadMessenge::LoginFlow {
        explicit CountingLogin(int& count) : count(count) {}
        void continueAfterDataCheck() override { ++count; }
        int& count;
    };
    // Declared before the hook so that it is destroyed after it.
    int continued_ = 0;
    std::unique_ptr<testsupport::HookFill<ReadMessenge::LoginFlow>> continueLogin_;
};

TEST_F(DataSyncTest, FirstRunAsksForEveryComparedTableAndContinuesTheLogin) {
    for (bool low : {false, true}) {
        SCOPED_TRACE(low ? "low graphics" : "normal");
        MotherCanvas::lowGraphic = low;
        // Reloads the versions for each pass, as the previous pass changed the picture set's
        // version in memory.
        SaveRms().loadBeginGame();
        EXPECT_EQ(G::VerMonster, -1);
        EXPECT_EQ(G::VerImageSave, -1);
        RequestCapture cap;
        continued_ = 0;
        versionReply({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // Low graphics does without the tables 15 and 28, so five requests remain of the seven.
        // The order is part of the expectation.
        const std::vector<int> want =
            low ? std::vector<int>{2, 6, 7, 12, 29} : std::vector<int>{15, 28, 2, 6, 7, 12, 29};
        EXPECT_EQ(kindsAsked(cap), want);
        EXPECT_EQ(continued_, 1);
        // Position 7 of the reply, the value 8, is the picture set. No table follows for it, so
        // its version is written down at once.
        EXPECT_EQ(SaveRms::loadVer("VerdataImageSave"), 8);
        // Without this the second pass would find version 8 in the store and fail its check for a
        // first run.
        platform::FileSystem::remove(record("MAIN_VerdataImageSave"));
    }
}

TEST_F(DataSyncTest, ServerBlobsAreParsedStoredAndThenServedFromTheStore) {
    struct Case {
        int8_t kind;
        const char* blobRecord;
        const char* verRecord;
    };
    // The monster table is read record by record: one strip template, "Sên".
    const Bytes monsters = Wire().s(1).s(12).t("S\xC3\xAAn").s(3).s(40).i(90).b(0).b(0).b(0).s(77);
    // Two kinds can share one record: a potion table arrives either as an update or as the plain
    // table and ends up in the same file, and clan potions work the same way.
    const std::vector<Case> cases = {
        {G::DATA_MONSTER, "MAIN_dataMon", "VerdataMon"},
        {G::UPDATE_DATA_POTION, "MAIN_dataPotion", "VerdataPotion"},
        {G::DATA_POTION, "MAIN_dataPotion", "VerdataPotion"},
        {G::DATA_NAME_ATTRIBUTES, "MAIN_dataAttri", "VerdataAttri"},
        {G::DATA_NAME_MAP, "MAIN_dataNameMap", "VerdataNameMap"},
        {G::DATA_NAME_POTION_QUEST, "MAIN_dataNamePotionquest", "VerdataNamePotionquest"},
        {G::DATA_ITEM_MAP, "MAIN_dataItemMap", "VerdataItemMap"},
        {G::DATA_UPGRADE, "MAIN_dataUpgradeSave", "VerdataUpgradeSave"},
        {G::UP_DATE_DATA_POTION_CLAN, "MAIN_dataPotionClan", "VerdataPotionClan"},
        {G::DATA_POTION_CLAN, "MAIN_dataPotionClan", "VerdataPotionClan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Wire body;
        body.b(c.kind);
        // The other tables hold no entries: a count of 0.
        const Bytes table = blob(c.kind == G::DATA_MONSTER ? monsters : Bytes{0, 0}, 41);
        body.bytes.insert(body.bytes.end(), table.begin(), table.end());
        deliver(Cmd_Message::GET_DATA, body);
        // What is stored is the body without the kind byte. For a table with no entries that is 00
        // 00 00 29, a count of 0 and version 41.
        EXPECT_EQ(testsupport::readFile(record(c.blobRecord)), std::string(table.begin(), table.end()));
        EXPECT_EQ(SaveRms::loadVer(c.verRecord), 41);
    }
    // Next start: all versions match, so nothing is asked and the tables come from the store.
    SaveRms().loadBeginGame();
    // Clearing the table in memory makes sure that what is found below was read from the store and
    // is not left over from the delivery above.
    CatalogyMonster::dataMon.reset();
    RequestCapture cap;
    // 41 stands at the seven positions that can cause a request. The picture set gets -1, the
    // value it already has here, so no pictures are touched.
    versionReply({41, 41, 41, 0, 41, 41, 0, -1, 41, 41});
    EXPECT_TRUE(kindsAsked(cap).empty());
    ASSERT_TRUE(CatalogyMonster::dataMon);
    // The table in memory has lost its version: 23 bytes of entries from a record of 25.
    EXPECT_EQ(*CatalogyMonster::dataMon, std::vector<int8_t>(monsters.begin(), monsters.end()));
    // Templates are looked up by their id written as decimal text, hence "12".
    auto slug = MainMonster::hashMonsterTemplate.get("12");
    ASSERT_TRUE(slug);
    EXPECT_TRUE(slug->isTemplate);
    EXPECT_EQ(slug->idIcon, 77);
}

// A table the store cannot keep (here its temporary file's place is taken by a folder, as
// a full disk refuses it) is named in the diagnostics log, not only on standard error, and a
// storm of them is a few lines.
TEST_F(DataSyncTest, ATableThatCannotBeStoredIsNamedInTheDiagnosticsLogAFewTimes) {
    // The inner folder x keeps the blocking folder from being empty, so it cannot simply be
    // replaced by a file.
    ASSERT_TRUE(platform::FileSystem::makeDirs(record("MAIN_dataNameMap") + Rms::TEMP_SUFFIX + "/x"));
    for (int i = 0; i < 50; ++i) {
        Wire body;
        body.b(G::DATA_NAME_MAP);
        // Versions run from 40 to 89, so each of the 50 rounds brings a different blob and tries
        // to save it.
        const Bytes table = blob({0, 0}, static_cast<int16_t>(40 + i));
        body.bytes.insert(body.bytes.end(), table.begin(), table.end());
        deliver(Cmd_Message::GET_DATA, body);
    }
    const std::string log = testsupport::readFile(dir_.file(ClientDiagnostics::LogFileName));
    size_t n = 0;
    // Counts the occurrences by searching on from one character past the last hit.
    for (size_t at = log.find("INFO Table dataNameMap not saved: "); at != std::string::npos;
         at = log.find("INFO Table dataNameMap not saved: ", at + 1)) {
        ++n;
    }
    // The number of lines is capped at DroppedBurst, however many of the 50 saves fail. The log is
    // printed if the count differs.
    EXPECT_EQ(n, static_cast<size_t>(ClientDiagnostics::DroppedBurst)) << log;
    // The blob goes to the temporary file first, so a failure there leaves no half-written record
    // under the real name.
    EXPECT_FALSE(testsupport::fileExists(record("MAIN_dataNameMap")));
}

TEST_F(DataSyncTest, CharacterPartsCarryTheirVersionFirst) {
    // The version 7 comes first here, then the length 2 as four bytes and the two data bytes. The
    // record keeps that order: 00 07, 00 00 00 02, 09 09, where \t in the literal is the byte 9.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_CHAR_PART).s(7).i(2).b(9).b(9));
    EXPECT_EQ(G::VerCharPar, 7);
    EXPECT_EQ(SaveRms::loadVer("VerdataCharPart"), 7);
    EXPECT_EQ(testsupport::readFile(record("MAIN_dataCharPart")), std::string("\0\7\0\0\0\2\t\t", 8));
}

TEST_F(DataSyncTest, UnreadableStoredTableIsDroppedAndAskedAgain) {
    // Versions match, but each blob is either cut short or carries another version.
    const std::vector<Bytes> broken = {{5}, blob({1, 2}, 40)};
    // The single byte is too short to hold even the two-byte version. The other blob is long
    // enough, but ends in 40 while the version record says 41, so the pair does not belong
    // together.
    for (const Bytes& stored : broken) {
        ClientDiagnostics::ResetDroppedForTests();
        // The version record has to say 41 before the reload. Then the reply matches, and the
        // client turns to the stored blob instead of asking right away.
        SaveRms::saveVer(41, "VerdataMon");
        testsupport::writeFile(record("MAIN_dataMon"), std::string(stored.begin(), stored.end()));
        SaveRms().loadBeginGame();
        LoadMapScreen::isLoadDataMon = false;
        testsupport::LogCapture log;
        RequestCapture cap;
        versionReply({41, -1, -1, -1, -1, -1, -1, -1, -1, -1});
        const auto kinds = kindsAsked(cap);
        // Counts this kind alone, so the test does not depend on what the other tables do with -1.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), G::DATA_MONSTER), 1);
        EXPECT_FALSE(platform::FileSystem::exists(record("MAIN_dataMon")));
        // Blob and version have to go together. If the version stayed behind, the next start would
        // again believe that it holds table 41.
        EXPECT_FALSE(platform::FileSystem::exists(record("MAIN_VerdataMon")));
        EXPECT_EQ(G::VerMonster, -1);
        EXPECT_TRUE(log.contains("Stored table dataMon unreadable ("));
        // A damaged record is an expected case that mends itself through the new request, so it is
        // logged below error level.
        EXPECT_TRUE(log.errors().empty());
        // The map load does not wait for the table that is asked again.
        EXPECT_TRUE(LoadMapScreen::isLoadDataMon);
    }
}

TEST_F(DataSyncTest, StoredTableLongerThanOneMessageIsNotReadAndIsAskedAgain) {
    SaveRms::saveVer(41, "VerdataMon");
    // Sparse: a gibibyte on paper; the largest table one message can bring is 65536 bytes.
    testsupport::writeFile(record("MAIN_dataMon"), "");
    // Growing the empty file gives it a length of 1073741824 bytes without writing them. A reader
    // that loaded first and checked afterwards would have to take in the whole gibibyte.
    std::filesystem::resize_file(record("MAIN_dataMon"), std::uintmax_t{1} << 30);
    SaveRms().loadBeginGame();
    testsupport::LogCapture log;
    RequestCapture cap;
    versionReply({41, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    const auto kinds = kindsAsked(cap);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), G::DATA_MONSTER), 1);
    // The length is checked against the limit for this kind of record, and the refusal is reported
    // exactly once.
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Error,
                        "RMS x2MAIN_dataMon is longer than the 65536 bytes its kind can have"),
              1);
    // The answer replaces it.
    Wire body;
    body.b(G::DATA_MONSTER);
    const Bytes table = blob(Wire().s(1).s(12).t("S\xC3\xAAn").s(3).s(40).i(90).b(0).b(0).b(0).s(77), 42);
    body.bytes.insert(body.bytes.end(), table.begin(), table.end());
    deliver(Cmd_Message::GET_DATA, body);
    // The new blob takes the place of the huge record instead of overwriting its start: 23 bytes
    // of entries and 2 of version leave a file of 25 bytes.
    EXPECT_EQ(platform::FileSystem::fileSize(record("MAIN_dataMon")), static_cast<int64_t>(table.size()));
}

TEST_F(DataSyncTest, MissingStoredBlobIsAskedForByItsReader) {
    SaveRms::saveVer(5, "VerdataAttri");
    SaveRms().loadBeginGame();
    RequestCapture cap;
    // Version 5 matches, so the comparison itself gives no reason to ask. The request comes from
    // the reader when it finds no blob, and it must go out once, not twice.
    versionReply({-1, -1, 5, -1, -1, -1, -1, -1, -1, -1});
    const auto kinds = kindsAsked(cap);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), G::DATA_NAME_ATTRIBUTES), 1);
}

TEST_F(DataSyncTest, UnreadableServerBlobIsNotKeptAndIsNamedInTheDiagnosticsInPlainWords) {
    struct Case {
        const char* name;
        Wire body;
        const char* record;
        const char* line;
    };
    // In the second case the count 2 and both names are in order, but the version 3 follows where
    // the colour and format of the entries are due, so the reader runs out of data.
    const Case cases[] = {
        {"a monster table cut after its count", Wire().b(G::DATA_MONSTER).b(1), "MAIN_dataMon",
         "INFO Table of monsters from the server unreadable (the data ends too early); not kept"},
        // Names alone, without the colour and the format kind of each entry.
        {"attribute names without their colours",
         Wire().b(G::DATA_NAME_ATTRIBUTES).s(2).t("Sức mạnh").t("Trí tuệ").s(3), "MAIN_dataAttri",
         "INFO Table of attribute names from the server unreadable (the data ends too early); not kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log(dir_.path());
        deliver(Cmd_Message::GET_DATA, c.body);
        EXPECT_FALSE(platform::FileSystem::exists(record(c.record)));
        // One message gives one line in plain words, without the reader's own wording beside it.
        EXPECT_EQ(log.count(c.line), 1) << log.text();
        EXPECT_FALSE(log.contains("loi doc")) << log.text();
    }
    // The version must not be saved for a table that was refused, or the next check would count it
    // as present.
    EXPECT_EQ(SaveRms::loadVer("VerdataMon"), -1);
}

TEST_F(DataSyncTest, ImageSetChangeDropsTheStoredPicturesOfThisZoomLevelAfterTheFirstRun) {
    const std::string folder = Rms::GetiPhoneDocumentsPath();
    // Besides two numbered pictures of zoom 2 there are three names that must survive: one of zoom
    // 3, one with a letter in place of the number and one with another prefix.
    for (const char* name : {"x2SUB_image12", "x2SUB_image26001", "x3SUB_image12", "x2SUB_imageX", "x2Main_Image_a"}) {
        testsupport::writeFile(platform::FileSystem::join(folder, name), "png");
    }
    // A first run holds no set: the new one is only written down.
    SaveRms().loadBeginGame();
    // -1 means that no set was recorded yet, in which case there is nothing to compare the stored
    // pictures with and they stay.
    ASSERT_EQ(G::VerImageSave, -1);
    versionReply({-1, -1, -1, -1, -1, -1, -1, 3, -1, -1});
    EXPECT_TRUE(platform::FileSystem::exists(record("SUB_image12")));
    EXPECT_TRUE(platform::FileSystem::exists(record("SUB_image26001")));
    EXPECT_EQ(SaveRms::loadVer("VerdataImageSave"), 3);
    SaveRms().loadBeginGame();
    // Repeats the version just saved after a reload, so the match is made against the stored value
    // 3.
    versionReply({-1, -1, -1, -1, -1, -1, -1, 3, -1, -1});
    EXPECT_TRUE(platform::FileSystem::exists(record("SUB_image12")));  // same set: kept

    // Now 4 meets a recorded 3, which is a real change, and the numbered pictures of this zoom
    // level are removed.
    versionReply({-1, -1, -1, -1, -1, -1, -1, 4, -1, -1});
    EXPECT_TRUE(platform::FileSystem::exists(record("SUB_imageX")));
    EXPECT_TRUE(platform::FileSystem::exists(record("Main_Image_a")));
    EXPECT_FALSE(platform::FileSystem::exists(record("SUB_image12")));
    EXPECT_FALSE(platform::FileSystem::exists(record("SUB_image26001")));
    EXPECT_TRUE(platform::FileSystem::exists(platform::FileSystem::join(folder, "x3SUB_image12")));
    EXPECT_EQ(G::VerImageSave, 4);
    EXPECT_EQ(SaveRms::loadVer("VerdataImageSave"), 4);
}

TEST_F(DataSyncTest, CutVersionReplyChangesNothingAndDoesNotContinue) {
    RequestCapture cap;
    // Three shorts are 6 bytes of the 20 needed. The versions 1, 2 and 3 all differ from -1, so a
    // handler that acted on each one as it read it would already have sent requests; the reply has
    // to be read whole before anything is used.
    deliver(Cmd_Message::CHECK_DATA_VERSION, Wire().s(1).s(2).s(3));
    EXPECT_TRUE(cap.sent().empty());
    EXPECT_EQ(continued_, 0);
    EXPECT_EQ(G::VerImageSave, -1);
}

TEST_F(DataSyncTest, SmallTablesRefuseCountsTheBodyCannotHold) {
    struct Case {
        const char* name;
        Bytes body;
        size_t lockMaps;
    };
    // Starts with one entry, so the size 2 after the first case shows that the list was replaced
    // and not added to. The two refused lists must then leave those 2 entries alone.
    LoadMap::mLockMap = {9};
    const std::vector<Case> cases = {
        {"fits", Wire().b(G::DATA_LOCK_MAP).b(2).b(5).b(6), 2},
        {"negative", Wire().b(G::DATA_LOCK_MAP).b(-1), 2},
        {"too long", Wire().b(G::DATA_LOCK_MAP).b(100).b(1), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(Cmd_Message::GET_DATA, c.body);
        EXPECT_EQ(LoadMap::mLockMap.size(), c.lockMaps);
    }
    LoadMap::mSea.clear();
    // An entry is six shorts, 12 bytes. A count of 100 would need 1200 bytes and the body holds 2,
    // so nothing is added.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_SEA).b(100).s(1));
    EXPECT_TRUE(LoadMap::mSea.empty());
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_SEA).b(1).s(1).s(2).s(3).s(4).s(5).s(6));
    ASSERT_EQ(LoadMap::mSea.size(), 1u);
    // The last of the six shorts confirms that the whole entry was read in order.
    EXPECT_EQ(LoadMap::mSea[0][5], 6);
}

TEST_F(DataSyncTest, SpecialAttackTextsAndTemplates) {
    G::isGetKichAn = false;
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_ATTRI_KICH_AN).b(-3));
    EXPECT_TRUE(G::isGetKichAn);  // a negative count is an empty list
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_ATTRI_KICH_AN).b(2).t("a").t("b"));
    // In the full list the key is the position, so the second text is found under "1". A single
    // template brings its own number instead, as the 7 below.
    EXPECT_EQ(MainItem::hashAttriKichAn.get("1"), "b");
    deliver(Cmd_Message::CMD_GET_TEMPLATE, Wire().b(96).b(7).t("seven"));
    EXPECT_EQ(MainItem::hashAttriKichAn.get("7"), "seven");
    // A single monster comes without the count and the version of a full table; the record follows
    // right behind the kind byte 1.
    const Bytes crab = Wire().b(1).s(4).t("Cua").s(2).s(30).i(50).b(1).b(0).b(0).s(5);
    deliver(Cmd_Message::CMD_GET_TEMPLATE, crab);
    ASSERT_TRUE(CatalogyMonster::dataMonTemplate);
    // The kind byte is not part of the template that is kept, hence one byte less.
    EXPECT_EQ(CatalogyMonster::dataMonTemplate->size(), crab.size() - 1);
    ASSERT_TRUE(MainMonster::hashMonsterTemplate.get("4"));
    EXPECT_EQ(MainMonster::hashMonsterTemplate.get("4")->name, "Cua");
    deliver(Cmd_Message::CMD_GET_TEMPLATE,
            Wire().b(4).s(31).s(8).t("Vỏ sò").s(2).i(40).s(0).b(0).b(1).s(900).s(25).s(0).t("Uống"));
    const auto shell = MainItem::hashPotionTem.get("31");
    ASSERT_TRUE(shell);
    EXPECT_TRUE(shell->isUpdateTem);
    EXPECT_EQ(shell->name, "Vỏ sò");
    EXPECT_EQ(shell->indexHotKey, 501);
}

// Kinds of screens not built yet, kinds without a row and unknown template kinds are dropped
// without a failure; the kinds routed go on working.
TEST_F(DataSyncTest, KindsWithoutAHandlerAreDroppedQuietly) {
    testsupport::LogCapture log{dir_.path()};
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_SELL_SHOP).s(1).s(2).s(3));
    deliver(Cmd_Message::GET_DATA, Wire().b(14).s(9));
    deliver(Cmd_Message::GET_DATA, Wire().b(40));
    deliver(Cmd_Message::CMD_GET_TEMPLATE, Wire().b(50).s(1));
    EXPECT_FALSE(log.contains("Dropped server command")) << log.text();
    // Cleared first, so that the true below can only come from the message sent after the dropped
    // ones.
    GameScreen::isOpenDao = false;
    deliver(Cmd_Message::GET_DATA, Wire().b(G::IS_CHIEM_DAO).b(1));
    EXPECT_TRUE(GameScreen::isOpenDao);
}

TEST_F(DataSyncTest, NameSwitchesOnlyEverTurnTheirOwnWay) {
    struct Case {
        int value;
        bool superBoss;
    };
    // Value 0 hides the super boss name, and each other value, -1 included, leaves it shown.
    const std::vector<Case> cases = {{0, false}, {1, true}, {2, true}, {3, true}, {-1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Arena and world war start on: no value turns them off.
        GameScreen::isShowNameSUPER_BOSS = true;
        GameScreen::isShowNameXpArena = true;
        GameScreen::isShowNameWW = true;
        deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_OFF_NAME).b(c.value));
        EXPECT_EQ(GameScreen::isShowNameSUPER_BOSS, c.superBoss);
        EXPECT_TRUE(GameScreen::isShowNameXpArena);
        EXPECT_TRUE(GameScreen::isShowNameWW);
    }
    // 1 and 2 set their own flag only.
    GameScreen::isShowNameXpArena = false;
    GameScreen::isShowNameWW = false;
    // Both flags are off here, so it is visible that 1 turns on the arena names and leaves the
    // world war names off. The value 2 below does the same for the world war.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_OFF_NAME).b(1));
    EXPECT_TRUE(GameScreen::isShowNameXpArena);
    EXPECT_FALSE(GameScreen::isShowNameWW);
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_OFF_NAME).b(2));
    EXPECT_TRUE(GameScreen::isShowNameWW);
    // This switch works in both directions, unlike the names above: 1 opens and 2 closes.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::IS_CHIEM_DAO).b(1));
    EXPECT_TRUE(GameScreen::isOpenDao);
    deliver(Cmd_Message::GET_DATA, Wire().b(G::IS_CHIEM_DAO).b(2));
    EXPECT_FALSE(GameScreen::isOpenDao);
}

TEST_F(DataSyncTest, EffectTextsAreReplacedOnlyByAWholeList) {
    // A known old value makes a wrongly emptied or half-filled list visible.
    T::mEffSpec = {"old"};
    deliver(Cmd_Message::GET_DATA, Wire().b(G::UP_DATE_DATA_SKILL).b(-1));
    // Two texts are announced and one is present. The "a" has been read by the time the data ends,
    // so the texts must be collected aside and put in place once the list is complete.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::UP_DATE_DATA_SKILL).b(2).t("a"));
    EXPECT_EQ(T::mEffSpec, std::vector<std::string>{"old"});
    deliver(Cmd_Message::GET_DATA, Wire().b(G::UP_DATE_DATA_SKILL).b(2).t("a").t("b"));
    EXPECT_EQ(T::mEffSpec, (std::vector<std::string>{"a", "b"}));
}

TEST_F(DataSyncTest, DataListsAppendAndRefuseCountsTheBodyCannotHold) {
    // The list starts with an entry of its own, which must still be in front after both
    // deliveries.
    GameScreen::listMonsterCritter = {1};
    GameScreen::vecQuickOpenPotion.removeAllElements();
    const Bytes critters = Wire().b(G::DATA_LIST_MONSTER_CRITTER).s(2).s(5).s(6);
    deliver(Cmd_Message::DATA_LIST_SERVER, critters);
    deliver(Cmd_Message::DATA_LIST_SERVER, critters);
    // The same message twice gives 5 and 6 twice; entries are added without looking for
    // duplicates.
    EXPECT_EQ(GameScreen::listMonsterCritter, (std::vector<int16_t>{1, 5, 6, 5, 6}));
    // 30000 entries would need 60000 bytes and only 2 follow, so the list stays at five entries;
    // the negative count below is refused as well.
    deliver(Cmd_Message::DATA_LIST_SERVER, Wire().b(G::DATA_LIST_MONSTER_CRITTER).s(30000).s(1));
    deliver(Cmd_Message::DATA_LIST_SERVER, Wire().b(G::DATA_LIST_MONSTER_CRITTER).s(-4));
    EXPECT_EQ(GameScreen::listMonsterCritter.size(), 5u);
    deliver(Cmd_Message::DATA_LIST_SERVER, Wire().b(G::DATA_LIST_POTION_OPEN).s(1).s(77));
    ASSERT_EQ(GameScreen::vecQuickOpenPotion.size(), 1);
    EXPECT_EQ(GameScreen::vecQuickOpenPotion.elementAt(0)->id, 77);
}

}  // namespace

namespace {

// Materials arrive once per run: with the flag set the login set-up asks for them no more.
TEST_F(DataSyncTest, MaterialTemplatesAreKeptAndMarkedReceived) {
    // An entry is id, name, type, icon, a four-byte price, a two-byte ruby price and the trade
    // flag. The first one therefore reads as material 7 with type 1, icon 12, price 500, ruby
    // price 3 and trading allowed.
    deliver(Cmd_Message::GET_DATA, Wire()
                                       .b(G::DATA_MATERIAL)
                                       .b(2)
                                       .b(7)
                                       .t("Gỗ lũa")
                                       .b(1)
                                       .b(12)
                                       .i(500)
                                       .s(3)
                                       .b(1)
                                       .b(9)
                                       .t("Đá vôi")
                                       .b(2)
                                       .b(13)
                                       .i(80)
                                       .s(0)
                                       .b(0));
    EXPECT_TRUE(G::isGetMaterial);
    const auto wood = MainItem::hashMaterialTem.get("7");
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->name, "Gỗ lũa");
    EXPECT_EQ(wood->typeMaterial, 1);
    EXPECT_EQ(wood->idIcon, 12);
    EXPECT_EQ(wood->price, 500);
    EXPECT_EQ(wood->priceRuby, 3);
    EXPECT_TRUE(wood->isTrade);
    const auto stone = MainItem::hashMaterialTem.get("9");
    ASSERT_TRUE(stone);
    EXPECT_FALSE(stone->isTrade);

    // An empty (or negative) list still counts as received; a cut list keeps what it read.
    G::isGetMaterial = false;
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_MATERIAL).b(-2));
    EXPECT_TRUE(G::isGetMaterial);
    G::isGetMaterial = false;
    // 40 entries cannot fit into the single byte that follows. The flag stays false, so the
    // materials still count as not received.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_MATERIAL).b(40).b(7));
    EXPECT_FALSE(G::isGetMaterial) << "a list the body cannot hold is refused";
}

TEST_F(DataSyncTest, TheHairTableReplacesTheStripsAndKeepsTheCaptionsWhenNoneCome) {
    // Two strips come first, each an id and an icon as four-byte numbers: 773 with 40 and 774 with
    // 41. One caption for hair 773 follows.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_EFF_HAIR).s(2).i(773).i(40).i(774).i(41).s(1).i(773).t("Tóc lửa"));
    ASSERT_EQ(MainObject::dataEffHair.size(), 2u);
    EXPECT_EQ(MainObject::dataEffHair[1]->id, 774);
    EXPECT_EQ(MainObject::dataEffHair[1]->idIcon, 41);
    ASSERT_EQ(MainObject::dataInfoHair.size(), 1u);
    EXPECT_EQ(MainObject::dataInfoHair[0]->info, "Tóc lửa");
    // The painter finds a hair's strip in the server's table.
    MainObject o;
    // Hair 774 must lead to icon 41, the second strip, which shows that the lookup goes by id and
    // not by position.
    o.hair = 774;
    EXPECT_EQ(o.checkEffHair(), 41);

    // Strips and captions are treated differently: the single new strip replaces both old ones,
    // while a caption count of 0 leaves the earlier caption in place.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_EFF_HAIR).s(1).i(800).i(50).s(0));
    ASSERT_EQ(MainObject::dataEffHair.size(), 1u);
    EXPECT_EQ(MainObject::dataEffHair[0]->id, 800);
    ASSERT_EQ(MainObject::dataInfoHair.size(), 1u) << "no captions: the old ones stay";

    // A negative or oversized count fails the message and changes nothing.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_EFF_HAIR).s(-1).s(0));
    // 500 strips of 8 bytes would need 4000 bytes, but just 10 follow the count. The strip with id
    // 800 must survive both messages, so the count has to be checked before the old table is
    // cleared.
    deliver(Cmd_Message::GET_DATA, Wire().b(G::DATA_EFF_HAIR).s(500).i(1).i(2).s(0));
    ASSERT_EQ(MainObject::dataEffHair.size(), 1u);
    EXPECT_EQ(MainObject::dataEffHair[0]->id, 800);
}

}  // namespace
