/*
 * Opens the sound dialog, sends it key presses and taps, and checks the two switches, the stored
 * record and the music that is playing. The suite writes one clip into a resource folder shared by
 * its tests, and SetUp then gives each test its own data folder, a fresh mSound::init and a map
 * that uses that clip. open() makes a dialog current so that input reaches it. The switches in
 * mSound change at once, while record() and mapMusicSounds() show what follows only at the done
 * command.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "base/CRes.h"
#include "base/Rms.h"
#include "engine/Sound_Key.h"
#include "engine/mSound.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "scene/LoadMap.h"
#include "support/TempDir.h"
#include "support/WavFile.h"
#include "support/DialogTestSupport.h"
#include "ui/MsgSound.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::kDown;
using dialogtest::kFire;
using dialogtest::kLeft;
using dialogtest::kRight;
using dialogtest::kUp;

// Seven music pieces of which only the one of unlisted maps (4) is packed, and two effects.
class MsgSoundTest : public DialogTest {
protected:
    // Runs once, before the first test's SetUp, so the clip and the resource root are in place
    // when mSound::init is called.
    static void SetUpTestSuite() {
        res = std::make_unique<testsupport::TempDir>();
        std::filesystem::create_directories(res->file("sound"));
        testsupport::writeFile(res->file("sound/m4.wav"), testsupport::wavBytes(3000));
        platform::Resources::setRootForTests(res->path());
    }
    // Sound stops before the root is cleared and the folder holding the clip is released.
    static void TearDownTestSuite() {
        mSound::stopAll();
        platform::Resources::setRootForTests("");
        res.reset();
    }
    // GoogleTest builds a new fixture for each test, so data is a new folder and a record stored
    // by one test does not reach the next.
    void SetUp() override {
        DialogTest::SetUp();
        platform::DataFolder::setOverride(data.path());
        mSound::init(7, 2);
        // A map beyond the music table, which plays the one clip the fixture ships.
        LoadMap::idMap = 200;
    }
    void TearDown() override {
        platform::DataFolder::clearOverride();
        DialogTest::TearDown();
    }

    // The returned pointer keeps the dialog alive for the test after the done command has cleared
    // currentDialog.
    std::shared_ptr<MsgSound> open() {
        auto d = std::make_shared<MsgSound>();
        d->setinfoSound();
        CanvasScreens::currentDialog = d;
        return d;
    }
    // A missing record reads as an empty vector, so empty means nothing was stored. A stored one
    // holds the music switch first and the effects switch second.
    static std::vector<int8_t> record() {
        auto bytes = Rms::loadShared("MAIN_SOUND");
        return bytes ? *bytes : std::vector<int8_t>{};
    }
    // Exactly one voice must play the clip: a second start on top of the first fails just as
    // silence does.
    static bool mapMusicSounds() {
        const auto* clip = mSound::music.at(Sound_Key::MUSIC_THIEN_NHIEN).get();
        return clip && mSound::SoundBGLoop->voicesPlaying(clip) == 1;
    }

    testsupport::TempDir data;
    static std::unique_ptr<testsupport::TempDir> res;
};

std::unique_ptr<testsupport::TempDir> MsgSoundTest::res;

TEST_F(MsgSoundTest, BoxAndDoneButton) {
    auto d = open();
    EXPECT_EQ(d->wDia, 100);
    EXPECT_EQ(d->hDia, 130);
    // 70 plus half the width of 100 is 120, the same centre the button's xCmd has below.
    EXPECT_EQ(d->xDia, 70);
    EXPECT_EQ(d->yDia, 10);
    EXPECT_EQ(d->wShowPaper, 5);
    ASSERT_EQ(d->cmdList.size(), 1);
    const auto done = d->cmdList.elementAt(0);
    EXPECT_EQ(done->caption, T::xong);
    EXPECT_EQ(d->okCMD, done);
    // Two pixels higher than the buttons of other dialogs.
    EXPECT_EQ(done->xCmd, 120);
    EXPECT_EQ(done->yCmd, 10 + 130 - 15 - 6 - 2);
}

TEST_F(MsgSoundTest, TurningTheMusicOffStopsItAndStoresBothSwitches) {
    mSound::playMus(Sound_Key::MUSIC_THIEN_NHIEN, 1.0f, true);
    // Without music sounding here, the silence checked after the done command would prove nothing.
    ASSERT_TRUE(mapMusicSounds());
    auto d = open();
    press(kRight);
    EXPECT_FALSE(mSound::isMusic);
    EXPECT_TRUE(mapMusicSounds()) << "the music follows only at the done command";
    press(kFire);
    EXPECT_EQ(record(), (std::vector<int8_t>{0, 1}));
    EXPECT_FALSE(mapMusicSounds());
    // No closing animation.
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(MsgSoundTest, MusicTurnedOnStartsTheMapMusicOnlyWhenItWasOffAtOpening) {
    // Set before open(), because the done command starts the map music only if the switch was off
    // when the dialog opened.
    mSound::isMusic = false;
    auto d = open();
    press(kLeft);
    EXPECT_TRUE(mSound::isMusic);
    // Still -1: turning the switch on has not chosen a piece yet.
    EXPECT_EQ(mSound::idCurent, -1);
    press(kDown);
    press(kLeft);
    EXPECT_FALSE(mSound::isSound);
    // Tapping the button has the same effect as the fire key in the other tests: it stores the
    // record and applies the music.
    tap(*d->cmdList.elementAt(0));
    EXPECT_EQ(record(), (std::vector<int8_t>{1, 0}));
    EXPECT_EQ(mSound::idCurent, Sound_Key::MUSIC_THIEN_NHIEN);
    EXPECT_TRUE(mapMusicSounds());

    // On at opening, off and on again: nothing changes at the done command.
    mSound::stopAll();
    // A marker: the done command would replace 2 with the map's piece if it started the music
    // again.
    mSound::idCurent = 2;
    d = open();
    press(kRight);
    press(kRight);
    press(kFire);
    EXPECT_EQ(mSound::idCurent, 2);
    EXPECT_FALSE(mapMusicSounds());
}

// The selection does not wrap: up on row 0 and down on row 1 leave it where it is.
TEST_F(MsgSoundTest, SelectionStaysOnItsTwoRows) {
    auto d = open();
    press(kUp);
    EXPECT_EQ(d->idSelect, 0);
    press(kDown);
    EXPECT_EQ(d->idSelect, 1);
    press(kDown);
    EXPECT_EQ(d->idSelect, 1);
    press(kUp);
    EXPECT_EQ(d->idSelect, 0);
}

TEST_F(MsgSoundTest, OneDirectionAnUpdateUpAndDownBeforeLeftAndRight) {
    auto d = open();
    // The starting values are kept so that the checks below compare against them instead of
    // assuming both switches are on.
    const bool music = mSound::isMusic, effects = mSound::isSound;
    // Down and right in the same update: the selection moves, no switch changes.
    canvas.keyPressed(kDown);
    canvas.keyPressed(kRight);
    canvas.update();
    EXPECT_EQ(d->idSelect, 1);
    EXPECT_EQ(mSound::isMusic.load(), music);
    EXPECT_EQ(mSound::isSound.load(), effects);
    canvas.keyReleased(kDown);
    // Right still held: the next update toggles the row now selected.
    canvas.update();
    canvas.keyReleased(kRight);
    EXPECT_EQ(mSound::isMusic.load(), music);
    EXPECT_EQ(mSound::isSound.load(), !effects);
}

TEST_F(MsgSoundTest, TapsToggleTheRowUnderThePointer) {
    auto d = open();
    ticks(6);
    // Row 0 starts 46 pixels down, each row 28 high, 80 wide from x 80.
    tap(85, 50);
    EXPECT_FALSE(mSound::isMusic);
    EXPECT_TRUE(mSound::isSound);
    // Row 1 covers y 74 to 101, so y 80 hits it: (80 - 46) / 28 is 1.
    tap(150, 80);
    EXPECT_FALSE(mSound::isSound);
    // The height matches row 1 but x 30 is left of the rows. A hit would turn the effects back on.
    tap(30, 80);
    EXPECT_FALSE(mSound::isSound) << "outside the rows";
    EXPECT_TRUE(record().empty()) << "nothing is stored before the done command";
}

TEST_F(MsgSoundTest, TheSelectionBarFollowsTheKeysAndIsAbsentOnTouchOnlyDevices) {
    auto d = open();
    ticks(6);
    paintFrame();
    EXPECT_EQ(boxOf(AvMain::LOR_FOCUS), (dialogtest::Box{78, 45, 161, 72}));
    press(kDown);
    paintFrame();
    // One row lower is 28 pixels lower: 45 to 72 becomes 73 to 100.
    EXPECT_EQ(boxOf(AvMain::LOR_FOCUS), (dialogtest::Box{78, 73, 161, 100}));

    // With isPC false the down key leaves the selection on row 0 and no bar is painted.
    GameMidlet::isPC = false;
    d = open();
    press(kDown);
    EXPECT_EQ(d->idSelect, 0);
    ticks(6);
    paintFrame();
    EXPECT_TRUE(boxOf(AvMain::LOR_FOCUS).empty());
}

}  // namespace
