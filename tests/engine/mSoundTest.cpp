/*
 * Runs the sound layer against a small directory of generated clips and checks which voices sound,
 * how loud, and what the static state says afterwards. mSound keeps one table with the music
 * pieces first and the effects after them; the effects share one audio source, while music has its
 * own, so either can be stopped or switched off alone. A call from a worker thread waits in a
 * single slot, shown by mSound::status, until update on the main thread carries it out or the
 * caller gives up. The thread tests therefore have to call update themselves.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>

#include "engine/Sound_Key.h"
#include "engine/mSound.h"
#include "platform/Resources.h"
#include "platform/ThreadName.h"
#include "support/CanvasFakes.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "support/WavFile.h"

namespace {

// Tolerance for volume checks: a playing volume may lie up to 1/128, about 0.008, from the
// requested one.
constexpr float VOLUME_STEP = 1.0f / 128.0f;

// The packed sounds of these tests: music pieces 3 and 5, effects 0, 1 and 53; effect 52
// is not a sound file; everything else is missing.
class mSoundTest : public ::testing::Test {
protected:
    // Writes the files once for the whole suite. The resource root must point at them before SetUp
    // runs, because mSound::init builds the table from what it finds there.
    static void SetUpTestSuite() {
        dir = std::make_unique<testsupport::TempDir>();
        std::filesystem::create_directories(dir->file("sound"));
        const std::string piece = testsupport::wavBytes(3000);
        const std::string effect = testsupport::wavBytes(2000);
        testsupport::writeFile(dir->file("sound/m3.wav"), piece);
        // Without an extension, yet piece 5 is expected in the table, so a bare name must be found
        // too.
        testsupport::writeFile(dir->file("sound/m5"), piece);
        testsupport::writeFile(dir->file("sound/s0.wav"), effect);
        testsupport::writeFile(dir->file("sound/s1.ogg"), effect);  // decoded by content
        testsupport::writeFile(dir->file("sound/s53.wav"), effect);
        // Carries the RIFF and WAVE marks but no usable chunks, so decoding fails and the table
        // entry stays null like that of a missing file.
        testsupport::writeFile(dir->file("sound/s52.wav"), "RIFF....WAVEjunk");
        platform::Resources::setRootForTests(dir->path());
    }
    // The root is moved away first, so that it no longer names the directory when that is deleted.
    static void TearDownTestSuite() {
        platform::Resources::setRootForTests("");
        dir.reset();
    }

    // Every case starts with no sound table (the statics are reset before it) and builds it.
    void SetUp() override { mSound::init(7, 54); }

    // Slot 0 can stand for every slot because they all hold the same source, which the init test
    // checks.
    static std::shared_ptr<platform::AudioSource> effects() { return mSound::player.at(0); }
    // Effects lie behind the music, so effect 53 is entry 7 + 53 = 60. The table keeps ownership
    // of the clip, and the result is null for a clip that did not load. at() rejects only
    // positions outside the whole table: id -1 would quietly give music entry 6.
    static const platform::AudioClip* effect(int id) {
        return mSound::music.at(static_cast<size_t>(mSound::l1 + id)).get();
    }
    static const platform::AudioClip* piece(int type) { return mSound::music.at(static_cast<size_t>(type)).get(); }
    // Asks for exactly one voice, so a piece that was started twice fails as well as a silent one.
    // The null test comes first because a missing piece has no clip to ask about.
    static bool pieceSounds(int type) { return piece(type) && mSound::SoundBGLoop->voicesPlaying(piece(type)) == 1; }

    static std::unique_ptr<testsupport::TempDir> dir;
};

std::unique_ptr<testsupport::TempDir> mSoundTest::dir;

TEST_F(mSoundTest, ClipIdsAndVolumes) {
    // The declared types are pinned at compile time: some ids are int8_t and others int, and a
    // change of either stops the build.
    static_assert(std::is_same_v<decltype(Sound_Key::SOUND_EFF_ITEM_BIEN_MAT), const int8_t>);
    static_assert(std::is_same_v<decltype(Sound_Key::SOUND_EFF_OPEN_CHEST), const int>);
    static_assert(std::is_same_v<decltype(Sound_Key::SOUND_EFF_THUNDER), const int>);
    static_assert(std::is_same_v<decltype(Sound_Key::MUSIC_GIO_MANH), const int8_t>);
    const struct {
        int constant;
        int id;
    } ids[] = {
        {Sound_Key::MUSIC_LANG_2, 0},          {Sound_Key::MUSIC_LOGIN, 3},
        {Sound_Key::MUSIC_THIEN_NHIEN, 4},     {Sound_Key::MUSIC_GIO_MANH, 6},
        {Sound_Key::SOUND_EFF_CLICK, 0},       {Sound_Key::SOUND_EFF_OPEN_MENU, 1},
        {Sound_Key::SOUND_EFF_CHEM_MANH, 9},   {Sound_Key::SOUND_EFF_SET, 17},
        {Sound_Key::SOUND_EFF_TRUNG_DON, 19},  {Sound_Key::SOUND_EFF_PHUONG_HOANG, 23},
        {Sound_Key::SOUND_EFF_THAT_BAI, 29},   {Sound_Key::SOUND_EFF_BUOC_CHAN, 30},
        {Sound_Key::SOUND_EFF_CHAN_SEA, 31},   {Sound_Key::SOUND_EFF_PROWLER, 39},
        {Sound_Key::SOUND_EFF_TELE, 42},       {Sound_Key::SOUND_EFF_VONG_QUAY, 49},
        {Sound_Key::SOUND_EFF_OPEN_CHEST, 52}, {Sound_Key::SOUND_EFF_THUNDER, 53},
    };
    for (const auto& c : ids) EXPECT_EQ(c.constant, c.id);
    EXPECT_EQ(mSound::volumeSound, 0.7f);
    EXPECT_EQ(mSound::volumeMusic, 0.8f);
}

TEST_F(mSoundTest, InitBuildsOneTableOfMusicThenEffectsOnce) {
    ASSERT_EQ(mSound::l1, 7);
    // 7 music pieces and 54 effects make 61 entries, and player has one for each of them.
    ASSERT_EQ(mSound::music.size(), 61u);
    ASSERT_EQ(mSound::player.size(), 61u);
    ASSERT_NE(mSound::SoundBGLoop, nullptr);
    for (size_t p = 0; p < mSound::player.size(); ++p) {
        EXPECT_EQ(mSound::player[p], effects()) << p;
        // The five clips that can be decoded. Entry 7 + 52 is absent although its file exists,
        // because its content is not a sound.
        const bool present = p == 3 || p == 5 || p == 7 + 0 || p == 7 + 1 || p == 7 + 53;
        EXPECT_EQ(mSound::music[p] != nullptr, present) << p;
    }
    EXPECT_NE(effects(), nullptr);
    EXPECT_NE(effects(), mSound::SoundBGLoop);

    // A copy of the table, so the comparison below shows that the second init neither resized it
    // nor replaced a clip, even though it asks for other sizes.
    const auto table = mSound::music;
    const auto source = mSound::SoundBGLoop;
    mSound::init(1, 1);
    EXPECT_EQ(mSound::l1, 7);
    EXPECT_EQ(mSound::music, table);
    EXPECT_EQ(mSound::SoundBGLoop, source);
}

TEST_F(mSoundTest, EffectIdsAtTheEdges) {
    mSound::playSound(Sound_Key::SOUND_EFF_THUNDER, mSound::volumeSound);
    EXPECT_EQ(effects()->voicesPlaying(effect(53)), 1);
    EXPECT_NEAR(effects()->playingVolume(*effect(53)), 0.7f, VOLUME_STEP);
    // One id past the end and two below the start. Id 54 would be entry 61, just outside the
    // table, and -8 would be entry -1, but -1 would be entry 6, a music slot inside the table. The
    // id itself therefore has to be checked, not just the position.
    mSound::playSound(54, mSound::volumeSound);
    mSound::playSound(-1, mSound::volumeSound);
    mSound::playSound(-8, mSound::volumeSound);
    EXPECT_EQ(effects()->voicesPlaying(), 1);
    EXPECT_FALSE(mSound::SoundBGLoop->isPlaying());
}

TEST_F(mSoundTest, TwoEffectsInOneFrameSoundTogether) {
    mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
    mSound::playSound(Sound_Key::SOUND_EFF_OPEN_MENU, 0.5f);
    mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
    // The repeated click adds a second voice instead of restarting the first, and the other effect
    // between them cuts neither off.
    EXPECT_EQ(effects()->voicesPlaying(effect(0)), 2);
    EXPECT_EQ(effects()->voicesPlaying(effect(1)), 1);
    EXPECT_NEAR(effects()->playingVolume(*effect(1)), 0.5f, VOLUME_STEP);

    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    // Ends the effects only; the piece started just before must go on.
    mSound::stopSoundAll();
    EXPECT_FALSE(effects()->isPlaying());
    EXPECT_TRUE(pieceSounds(3));
}

TEST_F(mSoundTest, SamePieceIsNotRestartedAndStopAllKeepsItsId) {
    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    ASSERT_TRUE(pieceSounds(3));
    EXPECT_TRUE(mSound::SoundBGLoop->loop());
    EXPECT_NEAR(mSound::SoundBGLoop->playingVolume(*piece(3)), 0.8f, VOLUME_STEP);
    EXPECT_EQ(mSound::idCurent, 3);

    // A restart would put the caller's volume back.
    mSound::SoundBGLoop->setVolume(0.1f);
    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    EXPECT_TRUE(pieceSounds(3));
    EXPECT_NEAR(mSound::SoundBGLoop->playingVolume(*piece(3)), 0.1f, VOLUME_STEP);

    mSound::stopAll();
    EXPECT_FALSE(mSound::SoundBGLoop->isPlaying());
    EXPECT_EQ(mSound::idCurent, 3);
    // stopAll leaves idCurent at 3, so this request counts as the piece already playing and is
    // ignored. The music stays silent.
    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    EXPECT_FALSE(mSound::SoundBGLoop->isPlaying());

    // Forgetting the current piece is what lets the same one start again.
    mSound::idCurent = -1;
    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, false);
    EXPECT_TRUE(pieceSounds(3));
    EXPECT_TRUE(mSound::SoundBGLoop->loop());  // music loops whatever the caller asks

    mSound::playMus(Sound_Key::MUSIC_GIO_NHE, mSound::volumeMusic, true);
    EXPECT_TRUE(pieceSounds(5));
    // A new piece replaces the old one on the shared music source, so there is one voice and not
    // two.
    EXPECT_EQ(mSound::SoundBGLoop->voicesPlaying(), 1);
    EXPECT_EQ(mSound::idCurent, 5);
}

TEST_F(mSoundTest, PieceNumbersOutOfRangeAreIgnored) {
    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    // Valid pieces are 0 to 6. The numbers 7 and 8 are still inside the table, where they are
    // effects 0 and 1 with loaded clips, so a check against the table size would play an effect as
    // music. 100 is outside the table altogether.
    for (int type : {-1, 7, 8, 100}) {
        mSound::playMus(type, mSound::volumeMusic, true);
        EXPECT_EQ(mSound::idCurent, 3) << type;
        EXPECT_TRUE(pieceSounds(3)) << type;
    }
}

TEST_F(mSoundTest, EffectsOffLeavesMusicPlaying) {
    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    mSound::isSound = false;
    mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
    EXPECT_FALSE(effects()->isPlaying());
    EXPECT_TRUE(pieceSounds(3));
    mSound::isSound = true;
    mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
    EXPECT_EQ(effects()->voicesPlaying(effect(0)), 1);
}

TEST_F(mSoundTest, MusicOffKeepsThePlayingPieceUntilStopAll) {
    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    mSound::isMusic = false;
    // With music off the request is dropped before it touches anything: piece 3 plays on and
    // idCurent does not change.
    mSound::playMus(Sound_Key::MUSIC_GIO_NHE, mSound::volumeMusic, true);
    EXPECT_TRUE(pieceSounds(3));
    EXPECT_EQ(mSound::idCurent, 3);
    mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
    EXPECT_EQ(effects()->voicesPlaying(effect(0)), 1);
    mSound::stopAll();
    EXPECT_FALSE(mSound::SoundBGLoop->isPlaying());
    EXPECT_FALSE(effects()->isPlaying());
    // Clears the current piece so that the silence below can come only from the music switch, not
    // from the rule that ignores a repeated piece.
    mSound::idCurent = -1;
    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    EXPECT_FALSE(mSound::SoundBGLoop->isPlaying());
}

TEST_F(mSoundTest, MissingClipsPlayNothing) {
    mSound::playSound(Sound_Key::SOUND_EFF_DAM_TAY, mSound::volumeSound);     // no file
    mSound::playSound(Sound_Key::SOUND_EFF_OPEN_CHEST, mSound::volumeSound);  // not a sound
    EXPECT_FALSE(effects()->isPlaying());

    mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
    ASSERT_TRUE(pieceSounds(3));
    // The missing piece takes the source's place: the old piece stops, nothing sounds.
    mSound::playMus(Sound_Key::MUSIC_LANG_2, mSound::volumeMusic, true);
    // idCurent changes even though piece 0 has no clip, so the number alone does not prove that
    // music sounds.
    EXPECT_EQ(mSound::idCurent, 0);
    EXPECT_FALSE(mSound::SoundBGLoop->isPlaying());
}

TEST_F(mSoundTest, AMenuSoundsEachTimeItOpensAlsoWhenItIsShownAgain) {
    canvasfake::setScreen(320, 240);
    canvasfake::CallLog log;
    auto screen = std::make_shared<canvasfake::Screen>(log, "screen");
    screen->Show();
    auto entries = std::make_shared<Menu::CommandList>();
    // The command gets a plain pointer to the screen; the local shared pointer keeps the screen
    // alive for the whole test.
    entries->addElement(std::make_shared<iCommand>("Sail", 0, screen.get()));
    CanvasScreens::menu->startAt(entries, 2, "Harbour");
    ASSERT_EQ(CanvasScreens::menuCur, CanvasScreens::menu);
    EXPECT_EQ(effects()->voicesPlaying(effect(Sound_Key::SOUND_EFF_OPEN_MENU)), 1);
    EXPECT_NEAR(effects()->playingVolume(*effect(Sound_Key::SOUND_EFF_OPEN_MENU)), mSound::volumeSound, VOLUME_STEP);
    CanvasScreens::menu->startAt(entries, 2, "Harbour");
    EXPECT_EQ(CanvasScreens::menuCur, CanvasScreens::menu);
    // The menu was already open, yet the second start adds another voice while the first still
    // sounds.
    EXPECT_EQ(effects()->voicesPlaying(effect(Sound_Key::SOUND_EFF_OPEN_MENU)), 2);
}

// Calls from other threads are handed to the main thread, which carries them out in update.
class mSoundThreadTest : public mSoundTest {
protected:
    // The thread is named before the body runs, so every sound call in the body is made under that
    // name. The caller has to join the returned thread.
    static std::thread worker(std::function<void()> body) {
        return std::thread([body = std::move(body)] {
            platform::ThreadName::setCurrent("Worker");
            body();
        });
    }
};

TEST_F(mSoundThreadTest, CallFromAnotherThreadIsServedByTheMainThread) {
    std::atomic<bool> done{false};
    std::thread t = worker([&] {
        mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
        mSound::playMus(Sound_Key::MUSIC_LOGIN, mSound::volumeMusic, true);
        done = true;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Each worker call waits for an update, so the main thread must keep calling it; joining first
    // would leave both calls unserved. The time limit keeps a call that never returns from holding
    // this loop forever.
    while (!done && std::chrono::steady_clock::now() < until) {
        mSound::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    t.join();
    EXPECT_EQ(effects()->voicesPlaying(effect(0)), 1);
    EXPECT_TRUE(pieceSounds(3));
    EXPECT_EQ(mSound::status, 0);

    std::thread s = worker([] { mSound::stopAll(); });
    // The music loops, so it falls silent only once an update has carried out the posted stopAll.
    while (effects()->isPlaying() || mSound::SoundBGLoop->isPlaying()) {
        mSound::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    s.join();
    EXPECT_EQ(mSound::status, 0);
}

TEST_F(mSoundThreadTest, UnservedCallGivesUpAndFreesTheSlot) {
    using Clock = std::chrono::steady_clock;
    // The two durations need no lock: each is written by one worker and read only after that
    // worker has been joined.
    Clock::duration firstWait{};
    Clock::duration secondWait{};
    std::atomic<bool> posted{false};
    std::thread first = worker([&] {
        const auto t0 = Clock::now();
        posted = true;
        mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
        firstWait = Clock::now() - t0;
    });
    while (!posted || mSound::status == 0) std::this_thread::yield();
    // status is 3 while the posted effect call waits and 0 when the slot is free. No update runs
    // on the main thread until both workers are joined, so the first call has to run out of time.
    EXPECT_EQ(mSound::status, 3);

    // The slot is taken: a second call is dropped at once, and another thread's update
    // does not serve the first.
    std::thread second = worker([&] {
        const auto t0 = Clock::now();
        mSound::playSound(Sound_Key::SOUND_EFF_OPEN_MENU, mSound::volumeSound);
        secondWait = Clock::now() - t0;
        mSound::update();
    });
    second.join();
    first.join();

    // The first caller waits its full MAXTIME * INTERVAL milliseconds. The second must return well
    // before that, as it finds the slot taken and does not queue.
    EXPECT_GE(firstWait, std::chrono::milliseconds(mSound::MAXTIME * mSound::INTERVAL));
    EXPECT_LT(secondWait, std::chrono::milliseconds(400));
    EXPECT_EQ(mSound::status, 0);
    // The abandoned call must not be played late, so an update after the timeout finds nothing to
    // do.
    mSound::update();
    EXPECT_FALSE(effects()->isPlaying());

    // The slot is free again for the next call.
    std::atomic<bool> done{false};
    std::thread third = worker([&] {
        mSound::playSound(Sound_Key::SOUND_EFF_THUNDER, mSound::volumeSound);
        done = true;
    });
    while (!done) {
        mSound::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    third.join();
    EXPECT_EQ(effects()->voicesPlaying(effect(53)), 1);
}

}  // namespace
