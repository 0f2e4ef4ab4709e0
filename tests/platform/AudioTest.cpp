/*
 * Checks clip loading, the voices a source plays on and the state of the audio output against WAV
 * files the tests generate themselves. Clips are decoded from a temporary directory, handed to a
 * source, and then observed through the source's voice counts and playing volumes, so no test has
 * to listen to anything. The audio device is shared by the whole suite and opened once before the
 * first test. The tests that close it or change the driver variable therefore have to put both
 * back before they end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

namespace {

using platform::AudioClip;
using platform::AudioSource;

// One mixer step is 1/128 of full volume.
constexpr float VOLUME_STEP = 1.0f / 128.0f;

// Waits (up to `limitMs`) for a source to fall silent; the dummy driver plays in real time.
bool fallsSilent(const AudioSource& source, int limitMs) {
    // The deadline comes from the steady clock, so a change of the system time can neither cut the
    // wait short nor stretch it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < until) {
        if (!source.isPlaying()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline counts a clip that ended during the final 10 ms sleep.
    return !source.isPlaying();
}

// Opens the output once for all tests and makes clips of a chosen length. Since the opening is not
// repeated for each test, a test that closes the device must open it again.
class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(platform::AudioDevice::open()); }

    // Each call writes its own numbered file, so two clips of equal length are still separate
    // objects that voice counts can tell apart. A failed load is recorded as a test failure, but
    // null still goes back to the caller.
    std::shared_ptr<AudioClip> clip(int ms) {
        const std::string path = dir_.file("clip" + std::to_string(next_++) + ".wav");
        testsupport::writeFile(path, testsupport::wavBytes(ms));
        auto c = AudioClip::load(path);
        EXPECT_NE(c, nullptr);
        return c;
    }

    testsupport::TempDir dir_;
    // Numbering restarts at 0 in each test, because gtest builds a new fixture object every time.
    int next_ = 0;
};

TEST_F(AudioTest, FilesThatAreMissingOrNotSoundGiveNoClip) {
    const std::string wav = testsupport::wavBytes(100);
    testsupport::writeFile(dir_.file("garbage.wav"), "this is not a sound file at all");
    // Twenty bytes end inside the WAV header, before any samples.
    testsupport::writeFile(dir_.file("cut.wav"), wav.substr(0, 20));
    testsupport::writeFile(dir_.file("empty.wav"), "");
    testsupport::writeFile(dir_.file("good"), wav);

    EXPECT_EQ(AudioClip::load(""), nullptr);
    EXPECT_EQ(AudioClip::load(dir_.file("missing.wav")), nullptr);
    EXPECT_EQ(AudioClip::load(dir_.path()), nullptr);
    EXPECT_EQ(AudioClip::load(dir_.file("garbage.wav")), nullptr);
    EXPECT_EQ(AudioClip::load(dir_.file("cut.wav")), nullptr);
    EXPECT_EQ(AudioClip::load(dir_.file("empty.wav")), nullptr);
    // Decoding goes by the bytes, not by the name.
    EXPECT_NE(AudioClip::load(dir_.file("good")), nullptr);
}

TEST_F(AudioTest, PackedSoundsAreFoundWithOrWithoutExtension) {
    std::filesystem::create_directories(dir_.file("sound"));
    // This file exists but holds no sound, so m0 must give null for a different reason than s3,
    // which has no file at all.
    testsupport::writeFile(dir_.file("sound/m0.ogg"), "");
    const std::string wav = testsupport::wavBytes(100);
    testsupport::writeFile(dir_.file("sound/s1.wav"), wav);
    testsupport::writeFile(dir_.file("sound/s2"), wav);
    platform::Resources::setRootForTests(dir_.path());
    EXPECT_NE(AudioClip::loadResource("res/sound/s1"), nullptr);
    EXPECT_NE(AudioClip::loadResource("res/sound/s2"), nullptr);
    EXPECT_EQ(AudioClip::loadResource("res/sound/s3"), nullptr);
    EXPECT_EQ(AudioClip::loadResource("res/sound/m0"), nullptr);
    // With the dots resolved this would name a sound that does exist under the root, yet it must
    // give no clip.
    EXPECT_EQ(AudioClip::loadResource("res/../sound/s1"), nullptr);
    // The root outlives this test, so it must not go on pointing at this test's directory.
    platform::Resources::setRootForTests("");
}

TEST_F(AudioTest, LoopedClipKeepsSoundingUntilStopped) {
    AudioSource music(1);
    auto piece = clip(150);
    music.setLoop(true);
    music.setClip(piece);
    music.setVolume(0.8f);
    music.play();
    EXPECT_EQ(music.voicesPlaying(piece.get()), 1);
    // Volume is held in whole mixer steps: 0.8 * 128 = 102.4 falls between 102 and 103, and either
    // is within one step of 0.8.
    EXPECT_NEAR(music.playingVolume(*piece), 0.8f, VOLUME_STEP);
    // 500 ms is more than three lengths of the 150 ms clip, so only looping can keep it sounding.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    // -1 means the clip is on no voice, which differs from 0, a clip sounding at no volume.
    EXPECT_EQ(music.playingVolume(*piece), -1.0f);
}

TEST_F(AudioTest, UnloopedClipEndsByItself) {
    AudioSource music(1);
    music.setClip(clip(150));
    music.play();
    EXPECT_TRUE(music.isPlaying());
    // The wait ends as soon as the source is silent; the long limit only matters on a heavily
    // loaded machine.
    EXPECT_TRUE(fallsSilent(music, 30000));
}

TEST_F(AudioTest, PlayRestartsTheSourceClipOnOneVoice) {
    AudioSource music(1);
    // Two seconds leave room for the checks, and looping keeps the clip from ending on its own.
    auto a = clip(2000);
    auto b = clip(2000);
    music.setLoop(true);
    music.setClip(a);
    music.play();
    music.play();
    EXPECT_EQ(music.voicesPlaying(), 1);
    // A new clip silences the old one; play starts the new one.
    music.setClip(b);
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_EQ(music.voicesPlaying(b.get()), 1);
    EXPECT_EQ(music.voicesPlaying(a.get()), 0);
    // No clip: nothing sounds.
    music.setClip(nullptr);
    music.play();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioTest, VolumeIsKeptInRangeAndChangesWhatIsSounding) {
    AudioSource music(1);
    auto piece = clip(2000);
    music.setLoop(true);
    music.setClip(piece);
    music.play();
    EXPECT_NEAR(music.playingVolume(*piece), 1.0f, VOLUME_STEP);
    const struct {
        float set;
        // 2.0 and -1.0 are clamped to the nearest end of the range. NaN compares false with
        // everything, so it needs its own answer, 0, and the closing 0.8 shows that the source
        // recovers from it.
        float expect;
    } cases[] = {{0.25f, 0.25f}, {0.7f, 0.7f}, {2.0f, 1.0f}, {-1.0f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0.8f, 0.8f}};
    for (const auto& c : cases) {
        music.setVolume(c.set);
        // The stored volume must match exactly, while the sounding one is rounded to a mixer step.
        EXPECT_EQ(music.volume(), c.expect) << c.set;
        EXPECT_NEAR(music.playingVolume(*piece), c.expect, VOLUME_STEP) << c.set;
    }
}

TEST_F(AudioTest, OneShotsOverlapEachAtItsOwnVolume) {
    // One-shots get one voice fewer than the source was given: with four voices, three shots sound
    // at once and the next replaces one.
    AudioSource effects(4);
    auto a = clip(2000);
    auto b = clip(2000);
    effects.playOneShot(a, 0.7f);
    effects.playOneShot(a, 0.7f);
    effects.playOneShot(b, 0.3f);
    // A null clip takes no voice, so the count below stays at 3.
    effects.playOneShot(nullptr, 1.0f);
    EXPECT_EQ(effects.voicesPlaying(), 3);
    EXPECT_EQ(effects.voicesPlaying(a.get()), 2);
    EXPECT_NEAR(effects.playingVolume(*a), 0.7f, VOLUME_STEP);
    EXPECT_NEAR(effects.playingVolume(*b), 0.3f, VOLUME_STEP);

    // With every voice busy the one used longest ago gives way.
    auto c = clip(2000);
    effects.playOneShot(c, 1.0f);
    EXPECT_EQ(effects.voicesPlaying(), 3);
    // The first shot of a was the oldest and was replaced by c; its second shot and b play on.
    EXPECT_EQ(effects.voicesPlaying(a.get()), 1);
    EXPECT_EQ(effects.voicesPlaying(b.get()), 1);
    EXPECT_EQ(effects.voicesPlaying(c.get()), 1);

    effects.stop();
    EXPECT_EQ(effects.voicesPlaying(), 0);
}

TEST_F(AudioTest, SourcesDoNotShareVoices) {
    AudioSource music(1);
    AudioSource effects(8);
    auto piece = clip(2000);
    auto shot = clip(2000);
    music.setLoop(true);
    music.setClip(piece);
    music.play();
    // Twelve shots on a source of eight voices leave seven sounding. Were voices shared between
    // sources, the music, started first, would be the first to give way.
    for (int i = 0; i < 12; ++i) effects.playOneShot(shot, 1.0f);
    EXPECT_EQ(effects.voicesPlaying(), 7);
    EXPECT_TRUE(music.isPlaying());
    effects.stop();
    EXPECT_TRUE(music.isPlaying());
    music.stop();
}

TEST_F(AudioTest, ClipFreedWhileSoundingIsSilencedSafely) {
    AudioSource effects(2);
    auto shot = clip(2000);
    effects.playOneShot(shot, 1.0f);
    // The raw pointer serves only to identify the clip in the voice count. After stop() the clip
    // may be gone, so the last check counts without it.
    const AudioClip* raw = shot.get();
    shot.reset();  // the source keeps it alive while it sounds
    EXPECT_EQ(effects.voicesPlaying(raw), 1);
    effects.stop();
    EXPECT_EQ(effects.voicesPlaying(), 0);
}

TEST_F(AudioTest, OutputThatCannotOpenLeavesSoundSilentlyOff) {
    const std::string wavPath = dir_.file("ok.wav");
    testsupport::writeFile(wavPath, testsupport::wavBytes(500));
    // The output is closed first, since SDL reads the driver variable when its audio starts and an
    // open device would not notice the change.
    platform::AudioDevice::close();
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer from getenv; after that, saved
    // only tells whether the variable was set.
    const std::string driver = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "corvessa-no-such-driver", 1);

    EXPECT_FALSE(platform::AudioDevice::open());
    EXPECT_FALSE(platform::AudioDevice::open());
    EXPECT_FALSE(platform::AudioDevice::isOpen());
    // The file is valid, so the null comes from the closed output alone.
    EXPECT_EQ(AudioClip::load(wavPath), nullptr);
    // This source is made while the output is off and is used again after it reopens.
    AudioSource source(2);
    source.play();
    source.setVolume(0.5f);
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    if (saved) setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    platform::AudioDevice::close();
    ASSERT_TRUE(platform::AudioDevice::open());
    // Voices set aside before the output opened are there once it is open.
    auto piece = AudioClip::load(wavPath);
    ASSERT_NE(piece, nullptr);
    source.playOneShot(piece, 1.0f);
    EXPECT_EQ(source.voicesPlaying(piece.get()), 1);
    source.stop();
}

// A machine with no sound card, as the client meets it when no driver is asked for: SDL's
// search ends at ALSA, whose library prints its own lines to standard error. Those stay quiet
// and the client says once, in its log, that sound is off.
TEST_F(AudioTest, NoSoundCardIsSaidOnceAndAlsaPrintsNothing) {
    // ALSA keeps its device nodes in /dev/snd on Linux; where they exist, opening could succeed
    // and the test would prove nothing.
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
    platform::AudioDevice::close();
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    const std::string driver = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::vector<std::string> lines;
    const int id = platform::EngineLog::addListener(
        [&](const std::string& message, const std::string&, platform::EngineLog::Level) { lines.push_back(message); });

    testing::internal::CaptureStderr();
    const bool first = platform::AudioDevice::open();
    const bool second = platform::AudioDevice::open();
    const std::string err = testing::internal::GetCapturedStderr();
    // The listener writes into the local lines, so it must be removed before that vector goes out
    // of scope.
    platform::EngineLog::removeListener(id);
    if (saved) setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    int said = 0;
    // The comparison adds 1 for each message that starts with the prefix; two failed openings must
    // give one such message.
    for (const auto& l : lines) said += l.rfind("Sound is off: ", 0) == 0;
    EXPECT_EQ(said, 1);
    platform::AudioDevice::close();
    ASSERT_TRUE(platform::AudioDevice::open());
}

}  // namespace
