/*
 * Checks how stored records reach the client's static settings and which screen a start-up then
 * shows. The first tests call the GameCanvas loaders directly, the next construct a whole
 * GameCanvas in-process, and the last run the client binary headless and judge it by its log and
 * centre pixel. Settings live in statics and records in a data folder, so the in-process fixtures
 * point that folder at a temporary directory before a test body runs. Records and screen sizes
 * have to be in place before the canvas is constructed, because its constructor does the reading.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/FristLoginScreen.h"
#include "account/UpdateImageScreen.h"
#include "base/Rms.h"
#include "base/StaticState.h"
#include "engine/mSound.h"
#include "items/TabEquip.h"
#include "items/TabInfo.h"
#include "items/TabInventory.h"
#include "items/TabQuest.h"
#include "items/TabSkill.h"
#include "platform/DataFolder.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "support/ClientRun.h"
#include "support/LoopbackGameServer.h"
#include "support/ScreenCheck.h"
#include "support/TempDir.h"
#include "ui/Scroll.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "ui/text/T_E.h"
#include "world/Player.h"

namespace {

using testsupport::ClientRun;

// Takes ints so that negative bytes can be written plainly; each is narrowed to a signed byte, so
// -3 is stored as 0xFD and reads back as -3.
sbyteArray bytes(std::initializer_list<int> values) {
    auto a = std::make_shared<std::vector<int8_t>>();
    for (int v : values) a->push_back(static_cast<int8_t>(v));
    return a;
}

// A UTF text record as the image-pack screen writes it: two-byte length, then the bytes.
std::string utfRecord(const std::string& text) {
    // The length goes high byte first: "1.2.9" becomes 00 05 and then its five characters. Two
    // bytes hold lengths up to 65535; a longer text would get a length that no longer matches it.
    std::string out;
    out.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
    out.push_back(static_cast<char>(text.size() & 0xFF));
    return out + text;
}

// Copies by iterator range, so zero bytes, such as the high byte of a short length, are kept
// instead of ending the text.
sbyteArray toArray(const std::string& s) { return std::make_shared<std::vector<int8_t>>(s.begin(), s.end()); }

// Gives each test its own data folder. The statics are not put back here, so a test that wants to
// see a value left alone must call presetOdd() first.
class StoredSettingsTest : public ::testing::Test {
protected:
    // Has to come before a test's first Rms call, or the record would land outside the temporary
    // folder.
    void SetUp() override { platform::DataFolder::setOverride(dir_.path()); }
    // Runs while dir_ still exists, since members are destroyed after TearDown; the override
    // therefore never points at a folder already gone.
    void TearDown() override { platform::DataFolder::clearOverride(); }
    // Values no record below would produce, so an untouched value is recognised.
    void presetOdd() {
        CanvasDisplay::isOffBg = true;
        CanvasDisplay::isTaiTho = true;
        GameCanvas::isSSItem = 7;
        GameCanvas::isTypeSpam = 9;
        Interface_Game::typeTouch = 5;
        TField::isQwerty = true;
        mSound::isMusic = false;
        mSound::isSound = true;
    }
    // Mirrors presetOdd() value for value; a setting added to one needs adding to the other, or a
    // change to it goes unnoticed.
    void expectPreset() const {
        EXPECT_TRUE(CanvasDisplay::isOffBg);
        EXPECT_TRUE(CanvasDisplay::isTaiTho);
        EXPECT_EQ(GameCanvas::isSSItem, 7);
        EXPECT_EQ(GameCanvas::isTypeSpam, 9);
        EXPECT_EQ(Interface_Game::typeTouch, 5);
        EXPECT_TRUE(TField::isQwerty);
        EXPECT_FALSE(mSound::isMusic);
        EXPECT_TRUE(mSound::isSound);
    }

    testsupport::TempDir dir_;
};

// With no records on disk, the loader must skip the assignment and not fall back to a default of
// its own.
TEST_F(StoredSettingsTest, AbsentRecordsLeaveEveryValueAsItWas) {
    presetOdd();
    GameCanvas::loadRMSGAME();
    expectPreset();
}

// Each stored value differs from its preset, for example typeTouch goes from 5 to 2, so a record
// that was skipped shows up as the old value. The -3 also proves that the byte is read as signed.
TEST_F(StoredSettingsTest, PresentRecordsAreReadIntoTheirValues) {
    presetOdd();
    Rms::saveShared("SUB_TYPETOUCH", bytes({2}));
    Rms::saveShared("SUB_OFFBG", bytes({0}));
    Rms::saveShared("Main_isQty", bytes({0}));
    // Two switches share this record: the first byte is music, the second sound. Both are the
    // reverse of the preset, so swapping the bytes would fail both checks.
    Rms::saveShared("MAIN_SOUND", bytes({1, 0}));
    Rms::saveShared("SUB_TAITHO", bytes({0}));
    Rms::saveShared("SUB_SSITEM", bytes({-3}));
    Rms::saveShared("SUB_SPAM", bytes({4}));
    GameCanvas::loadRMSGAME();
    EXPECT_EQ(Interface_Game::typeTouch, 2);
    EXPECT_FALSE(CanvasDisplay::isOffBg);
    EXPECT_FALSE(TField::isQwerty);
    EXPECT_TRUE(mSound::isMusic);
    EXPECT_FALSE(mSound::isSound);
    EXPECT_FALSE(CanvasDisplay::isTaiTho);
    EXPECT_EQ(GameCanvas::isSSItem, -3);
    EXPECT_EQ(GameCanvas::isTypeSpam, 4);
}

// The order of the cases matters, as the statics carry over from one pass to the next. Byte 1
// turns all three on; byte 2 must then actively switch notch and keyboard mode off while the
// backdrop switch stays on; 0 finally turns that off too.
TEST_F(StoredSettingsTest, SwitchesDifferInWhatCountsAsOn) {
    struct Case {
        int byte;
        bool offBg, taiTho, qwerty;
    };
    // Backdrops: any non-zero byte; notch and keyboard mode: exactly 1.
    for (const Case& c : {Case{1, true, true, true}, Case{2, true, false, false}, Case{-1, true, false, false},
                          Case{0, false, false, false}}) {
        Rms::saveShared("SUB_OFFBG", bytes({c.byte}));
        Rms::saveShared("SUB_TAITHO", bytes({c.byte}));
        Rms::saveShared("Main_isQty", bytes({c.byte}));
        GameCanvas::loadRMSGAME();
        EXPECT_EQ(CanvasDisplay::isOffBg, c.offBg) << c.byte;
        EXPECT_EQ(CanvasDisplay::isTaiTho, c.taiTho) << c.byte;
        EXPECT_EQ(TField::isQwerty, c.qwerty) << c.byte;
    }
}

// Tells an empty record apart from an absent one: with no record the spam filter keeps its 9, with
// an empty one it becomes 0.
TEST_F(StoredSettingsTest, EmptyRecordsAreLeftAloneExceptTheSpamFilterWhichTurnsOff) {
    presetOdd();
    for (const char* name : {"SUB_TYPETOUCH", "SUB_OFFBG", "Main_isQty", "SUB_TAITHO", "SUB_SSITEM", "SUB_SPAM"})
        Rms::saveShared(name, bytes({}));
    // A one-byte sound record is not one the sound dialog writes.
    Rms::saveShared("MAIN_SOUND", bytes({1}));
    GameCanvas::loadRMSGAME();
    EXPECT_EQ(GameCanvas::isTypeSpam, 0);
    // Puts the one changed value back to its preset so that expectPreset() can check the remaining
    // settings unchanged.
    GameCanvas::isTypeSpam = 9;
    expectPreset();
}

// Starting lv at 5 shows that the reader writes the static as well as returning the level, even
// when it falls back to 1.
TEST_F(StoredSettingsTest, GraphicsLevelIsTheBareRecordOrOne) {
    GameCanvas::lv = 5;
    EXPECT_EQ(GameCanvas::readGraphicsPC(), 1);
    EXPECT_EQ(GameCanvas::lv, 1);
    for (int level : {0, 2}) {
        Rms::saveRMSInt2("RMS_Graphics_PC", level);
        EXPECT_EQ(GameCanvas::readGraphicsPC(), level);
        EXPECT_EQ(GameCanvas::lv, level);
    }
    // Per-zoom-level copies do not count.
    Rms::DeleteStorage("RMS_Graphics_PC");
    // The stored 0 differs from the fallback 1, so reading this copy by mistake would show. The
    // bare record has to be deleted first, since the loop above left a 2 in it.
    Rms::saveRMS("RMS_Graphics_PC", bytes({0}));
    EXPECT_EQ(GameCanvas::readGraphicsPC(), 1);
}

// Covers the reader's fallbacks: an absent record, one whose length cannot be met and one with no
// bytes at all each give an empty version instead of an error.
TEST_F(StoredSettingsTest, PackVersionIsTheStoredTextOrEmpty) {
    EXPECT_EQ(GameCanvas::loadImagePackVersion(), "");
    Rms::saveRMS(GameCanvas::RMS_IMAGE_PACK, toArray(utfRecord("1.2.9")));
    EXPECT_EQ(GameCanvas::loadImagePackVersion(), "1.2.9");
    // A length running past the record.
    Rms::saveRMS(GameCanvas::RMS_IMAGE_PACK, toArray(std::string("\x00\x09") + "1.2"));
    EXPECT_EQ(GameCanvas::loadImagePackVersion(), "");
    // Here not even the two length bytes are present, so the reader has to cope before it knows a
    // length.
    Rms::saveRMS(GameCanvas::RMS_IMAGE_PACK, bytes({}));
    EXPECT_EQ(GameCanvas::loadImagePackVersion(), "");
}

// The whole start-up run in-process by constructing the canvas.
class CanvasStartUpTest : public StoredSettingsTest {
protected:
    void SetUp() override { StoredSettingsTest::SetUp(); }
    // The order is fixed: the canvas is destroyed first, then the statics it filled are reset, and
    // the data folder override is dropped last.
    void TearDown() override {
        canvas_.reset();
        // What the start-up left in the statics goes while its data folder is still in place.
        StaticState::resetAll();
        StoredSettingsTest::TearDown();
    }
    // Must be called before the canvas is constructed; a matching version is what sends the
    // start-up past the image-pack screen.
    void storeCurrentPack() { Rms::saveRMS(GameCanvas::RMS_IMAGE_PACK, toArray(utfRecord(GameCanvas::VERSION))); }

    std::unique_ptr<GameCanvas> canvas_;
};

TEST_F(CanvasStartUpTest, FirstStartShowsTheImagePackScreenInVietnamese) {
    // Called ahead of the canvas, so the check on T::login below sees what construction leaves
    // there and not the result of an earlier load.
    T_E::loadT_E();
    canvas_ = std::make_unique<GameCanvas>();
    EXPECT_EQ(MotherCanvas::language, 0);
    EXPECT_EQ(T::login, "Đăng nhập");
    ASSERT_NE(CanvasScreens::updateImageAndroidScr, nullptr);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::updateImageAndroidScr);
    EXPECT_TRUE(canvas_->isLoadFont);
    EXPECT_EQ(GameCanvas::instance, canvas_.get());
}

// The stored version is present and readable but not the current one, which must lead to the same
// screen as having no record.
TEST_F(CanvasStartUpTest, AnOlderPackVersionAlsoAsksForTheDownload) {
    Rms::saveRMS(GameCanvas::RMS_IMAGE_PACK, toArray(utfRecord("1.2.8")));
    canvas_ = std::make_unique<GameCanvas>();
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::updateImageAndroidScr);
}

TEST_F(CanvasStartUpTest, CurrentPackShowsTheFirstScreenWithTheGameBuilt) {
    storeCurrentPack();
    Rms::saveShared("SUB_SPAM", bytes({3}));
    canvas_ = std::make_unique<GameCanvas>();
    ASSERT_NE(CanvasScreens::fristLoginScr, nullptr);
    EXPECT_EQ(CanvasScreens::currentScreen, CanvasScreens::fristLoginScr);
    EXPECT_EQ(GameCanvas::isTypeSpam, 3);
    // The screens have unrelated types, so their raw pointers are cast to const void* to fit one
    // list.
    for (const void* made : {static_cast<const void*>(CanvasScreens::gameScr.get()),
                             static_cast<const void*>(CanvasScreens::loginScr.get()),
                             static_cast<const void*>(CanvasScreens::chatTabScr.get()),
                             static_cast<const void*>(CanvasScreens::loadmap.get()),
                             static_cast<const void*>(CanvasScreens::loadMapScr.get()),
                             static_cast<const void*>(CanvasScreens::saveRms.get()),
                             static_cast<const void*>(CanvasScreens::eventScr.get()),
                             static_cast<const void*>(MainScreen::cameraMain.get())})
        EXPECT_NE(made, nullptr);
    // Two rows of five give ten hotkeys, and each must already be an object after start-up. The
    // sizes are asserted first so that an empty table cannot pass by skipping the loops.
    ASSERT_EQ(Player::hotkeyPlayer.size(), 2u);
    for (const auto& row : Player::hotkeyPlayer) {
        ASSERT_EQ(row.size(), 5u);
        for (const auto& key : row) EXPECT_NE(key, nullptr);
    }
}

TEST_F(CanvasStartUpTest, CharacterWindowHoldsFivePagesInOrderOnTouch) {
    storeCurrentPack();
    canvas_ = std::make_unique<GameCanvas>();
    ASSERT_NE(CanvasScreens::tabAllScr, nullptr);
    const auto& tabs = CanvasScreens::tabAllScr->vecTabs;
    // Fatal on purpose: the elementAt calls below need all five pages to be there.
    ASSERT_EQ(tabs.size(), 5);
    EXPECT_EQ(tabs.elementAt(0), CanvasScreens::tabInven);
    EXPECT_NE(std::dynamic_pointer_cast<TabEquip>(tabs.elementAt(1)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TabInfo>(tabs.elementAt(2)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TabSkill>(tabs.elementAt(3)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TabQuest>(tabs.elementAt(4)), nullptr);
    // Built after the canvas, because start-up loads the texts; the order here has to match the
    // page order checked above.
    const std::vector<std::string> names = {T::tabInven, T::tabEquip, T::tabInfo, T::tabSkill, T::tabQuest};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tabs.elementAt(i)->nameTab, names[i]) << i;
    EXPECT_EQ(CanvasScreens::tabAllScr->tabCurrent, CanvasScreens::tabInven);
}

// 5 and -1 lie outside the known languages and fall back to 0. The stored 1 is kept, which shows
// that the record is really read and that 0 is not simply the outcome for everything.
TEST_F(CanvasStartUpTest, StoredLanguageOutOfRangeIsVietnamese) {
    for (int stored : {5, -1, 1}) {
        Rms::saveShared("Main_IPWORLD", bytes({stored}));
        canvas_ = std::make_unique<GameCanvas>();
        EXPECT_EQ(MotherCanvas::language, stored == 1 ? 1 : 0) << stored;
        // Destroys this canvas before the next pass constructs another, so that two are not alive
        // at once.
        canvas_.reset();
    }
}

TEST_F(CanvasStartUpTest, SmallScreenGetsSmallThumbsButTouchSizedButtons) {
    // The size is set before construction because the scroll and button measures are worked out
    // from it during start-up.
    MotherCanvas::w = 190;
    MotherCanvas::h = 300;
    canvas_ = std::make_unique<GameCanvas>();
    EXPECT_TRUE(CanvasDisplay::isSmallScreen);
    EXPECT_EQ(Scroll::hRectScroll, 16);
    EXPECT_EQ(Scroll::maxRectScroll, 16);
    EXPECT_EQ(iCommand::wButtonCmd, 70);
    EXPECT_EQ(iCommand::hButtonCmdNor, 30);
    EXPECT_EQ(iCommand::hButtonCmdSpec, 46);
    EXPECT_EQ(CanvasDisplay::wCommand, 40);
}

TEST_F(CanvasStartUpTest, ShortTouchScreenIsMarkedShort) {
    storeCurrentPack();
    // 219 and 220 sit on either side of the limit: the first counts as short, the second no longer
    // does. Moving the limit by one pixel breaks one of the two checks.
    MotherCanvas::h = 219;
    canvas_ = std::make_unique<GameCanvas>();
    EXPECT_TRUE(CanvasDisplay::isShortH);
    canvas_.reset();
    MotherCanvas::h = 220;
    canvas_ = std::make_unique<GameCanvas>();
    EXPECT_FALSE(CanvasDisplay::isShortH);
}

// The real client, headless, from an empty data folder and with the current pack stored.
class ClientStartUpTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a missing binary is reported
    // once and plainly.
    void SetUp() override { ASSERT_TRUE(ClientRun::available()) << "CORVESSA_BINARY not set"; }
    void expectCleanRun(const ClientRun::Result& r) {
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        // The version is spelt out here, so this text has to change together with the client's
        // version.
        EXPECT_NE(r.diagnostics.find(" START version=1.2.9"), std::string::npos) << r.diagnostics;
        EXPECT_EQ(r.diagnostics.find("EXCEPTION"), std::string::npos) << r.diagnostics;
        EXPECT_EQ(r.diagnostics.find("screen=null"), std::string::npos) << r.diagnostics;
        ASSERT_FALSE(r.screenshot.empty());
    }
    testsupport::ClientRun client;
};

TEST_F(ClientStartUpTest, EmptyDataFolderStartsCleanlyOnTheImagePackScreen) {
    // A server that takes the connection and stays silent: the screen waits for the pack.
    testsupport::LoopbackGameServer server;
    // The system-chosen port is handed over as the fallback port; the server object must outlive
    // the run, or the connection would be dropped.
    auto r = client.run(30, "", {"--set", "fallback_port=" + std::to_string(server.port())});
    expectCleanRun(r);
    // One pixel at the centre tells the screens apart: the first screen shows shore water there,
    // the image-pack screen does not.
    EXPECT_FALSE(testsupport::loginShoreWater(r.screenshot.at(r.screenshot.width / 2, r.screenshot.height / 2)));
}

TEST_F(ClientStartUpTest, CurrentPackStartsCleanlyOnTheFirstScreen) {
    // The record is per zoom level; the run picks its level from the window size.
    for (int zoom = 1; zoom <= 4; ++zoom)
        testsupport::writeFile(client.dataDir() + "/x" + std::to_string(zoom) + GameCanvas::RMS_IMAGE_PACK,
                               utfRecord(GameCanvas::VERSION));
    auto r = client.run(30);
    expectCleanRun(r);
    EXPECT_TRUE(testsupport::loginShoreWater(r.screenshot.at(r.screenshot.width / 2, r.screenshot.height / 2)))
        << std::hex << r.screenshot.at(r.screenshot.width / 2, r.screenshot.height / 2);
}

}  // namespace
