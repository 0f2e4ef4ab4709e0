#include "engine/mSound.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "base/MainBase.h"
#include "platform/AudioDevice.h"

std::vector<std::shared_ptr<platform::AudioClip>> mSound::music;
std::vector<std::shared_ptr<platform::AudioSource>> mSound::player;
int mSound::l1 = 0;
std::shared_ptr<platform::AudioSource> mSound::SoundBGLoop;
std::atomic<int> mSound::idCurent{-1};
std::atomic<bool> mSound::isSound{true};
std::atomic<bool> mSound::isMusic{true};
float mSound::volumeSound = 0.7f;
float mSound::volumeMusic = 0.8f;
std::atomic<int> mSound::status{0};

namespace {
constexpr int LOAD = 2;
constexpr int START = 3;
constexpr int STOP = 4;
// Voices of the shared effect source: enough for the blows, skills and clicks of a busy frame.
constexpr int EFFECT_VOICES = 16;
// stop() of this position silences the music source.
constexpr int MUSIC_SOURCE = -1;

// The one call another thread has handed over, with a ticket so that a caller that gave
// up withdraws only its own call.
struct Slot {
    std::mutex lock;
    int pos = 0;
    std::string file;
    float volume = 0.0f;
    uint64_t posted = 0;
    std::atomic<uint64_t> served{0};
};

Slot& slot() {
    static Slot s;
    return s;
}

bool onMainThread() { return MainBase::onMainThread(); }
}  // namespace

void mSound::init(int musicID, int sID) {
    if (!music.empty() || !player.empty() || SoundBGLoop) return;
    if (musicID < 0 || sID < 0) return;
    platform::AudioDevice::open();
    SoundBGLoop = std::make_shared<platform::AudioSource>(1);
    l1 = musicID;
    const size_t total = static_cast<size_t>(musicID) + static_cast<size_t>(sID);
    auto effects = std::make_shared<platform::AudioSource>(EFFECT_VOICES);
    music.assign(total, nullptr);
    player.assign(total, effects);
    for (int p = 0; p < static_cast<int>(total); ++p) {
        const std::string file = p < l1 ? "/sound/m" + std::to_string(p) : "/sound/s" + std::to_string(p - l1);
        load(p, file);
    }
}

void mSound::playSound(int id, float volume) {
    if (id < 0) return;
    if (!isSound || id > static_cast<int>(music.size()) - 1 - l1) return;
    start(l1 + id, volume);
}

void mSound::playMus(int type, float vl, bool /*loop*/) {
    if (type < 0 || !isMusic || type > l1 - 1) return;
    if (!SoundBGLoop || type == idCurent) return;
    start(type, vl);
    idCurent = type;
}

void mSound::stopSoundAll() { stop(0); }

void mSound::stopAll() {
    stop(0);
    stop(MUSIC_SOURCE);
}

void mSound::load(int pos, const std::string& file) {
    if (onMainThread())
        doLoad(pos, file);
    else
        handOff(LOAD, pos, file, 0.0f);
}

void mSound::start(int pos, float volume) {
    if (onMainThread())
        doStart(pos, volume);
    else
        handOff(START, pos, "", volume);
}

void mSound::stop(int pos) {
    if (onMainThread())
        doStop(pos);
    else
        handOff(STOP, pos, "", 0.0f);
}

void mSound::doLoad(int pos, const std::string& file) {
    if (pos < 0 || pos >= static_cast<int>(music.size())) return;
    music[static_cast<size_t>(pos)] = platform::AudioClip::loadResource("res" + file);
}

void mSound::doStart(int pos, float volume) {
    if (pos < 0 || pos >= static_cast<int>(music.size())) return;
    const auto& clip = music[static_cast<size_t>(pos)];
    if (pos < l1) {
        if (!SoundBGLoop) return;
        SoundBGLoop->setLoop(true);
        SoundBGLoop->setClip(clip);
        SoundBGLoop->setVolume(volume);
        SoundBGLoop->play();
    } else {
        player[static_cast<size_t>(pos)]->playOneShot(clip, volume);
    }
}

void mSound::doStop(int pos) {
    if (pos == MUSIC_SOURCE) {
        if (SoundBGLoop) SoundBGLoop->stop();
    } else if (pos >= 0 && pos < static_cast<int>(player.size())) {
        player[static_cast<size_t>(pos)]->stop();
    }
}

void mSound::handOff(int kind, int pos, const std::string& file, float volume) {
    Slot& s = slot();
    uint64_t ticket = 0;
    {
        std::lock_guard<std::mutex> g(s.lock);
        // One call at a time; a second one while the first waits is dropped at once.
        if (status != 0) return;
        ticket = ++s.posted;
        s.pos = pos;
        s.file = file;
        s.volume = volume;
        status = kind;
    }
    for (int i = 0; i < MAXTIME; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(INTERVAL));
        if (s.served >= ticket) return;
    }
    // Nobody served it in time: take it back so that the slot does not stay taken.
    std::lock_guard<std::mutex> g(s.lock);
    if (s.posted == ticket && status == kind) status = 0;
}

void mSound::update() {
    if (!onMainThread()) return;
    Slot& s = slot();
    int kind = 0;
    int pos = 0;
    std::string file;
    float volume = 0.0f;
    uint64_t ticket = 0;
    {
        std::lock_guard<std::mutex> g(s.lock);
        kind = status;
        if (kind != LOAD && kind != START && kind != STOP) return;
        pos = s.pos;
        file = s.file;
        volume = s.volume;
        ticket = s.posted;
        status = 1;
    }
    try {
        if (kind == LOAD)
            doLoad(pos, file);
        else if (kind == START)
            doStart(pos, volume);
        else
            doStop(pos);
    } catch (...) {
        // Sound failures are silent; the slot must still come free.
    }
    std::lock_guard<std::mutex> g(s.lock);
    status = 0;
    s.served = ticket;
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const bool startIsMusic = mSound::isMusic.load();
const bool startIsSound = mSound::isSound.load();
const int startIdCurent = mSound::idCurent.load();
const float startVolumeSound = mSound::volumeSound;
const float startVolumeMusic = mSound::volumeMusic;

}  // namespace

void mSound::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    music = {};
    player = {};
    l1 = {};
    SoundBGLoop = {};
    idCurent.store(startIdCurent);
    isSound.store(startIsSound);
    isMusic.store(startIsMusic);
    volumeSound = startVolumeSound;
    volumeMusic = startVolumeMusic;
    status.store({});
}

CORVESSA_STATIC_RESET(mSound);
