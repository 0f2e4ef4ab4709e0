#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/EngineLog.h"

namespace platform {

namespace {
struct DeviceState {
    std::mutex lock;
    bool tried = false;
    bool open = false;
    int reservedVoices = 0;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

constexpr int kRate = 22050;
// About 23 ms a buffer.
constexpr int kBufferFrames = 512;

// Mix_OpenAudio starts with the mixer's default voice count; the sources may need more.
void allocateReserved(DeviceState& s) {
    if (s.open && Mix_AllocateChannels(-1) < s.reservedVoices) Mix_AllocateChannels(s.reservedVoices);
}

void quietAlsaLine(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, ALSA's library prints eight or more lines of its own to standard error
// while SDL looks for a device. Its reason reaches us through SDL's error anyway, said once
// below, so its own lines are silenced. Nothing is linked: the library is the one SDL loads.
void quietAlsa() {
    static const bool done = [] {
        void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!lib) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
        if (setHandler) setHandler(&quietAlsaLine);
        // The handle stays open, so the handler stays in place.
        return true;
    }();
    (void)done;
}

void soundOff(const char* why) {
    EngineLog::warning(std::string("Sound is off: ") + (why && *why ? why : "no audio output"));
}
}  // namespace

bool AudioDevice::open() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    if (s.tried) return s.open;
    s.tried = true;
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        soundOff(SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    // The format of every clip the client plays (22050 Hz mono 16-bit): clips are kept as
    // they are instead of four times their size at CD rate in stereo, and nothing is lost.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, kBufferFrames) != 0) {
        soundOff(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.open = true;
    allocateReserved(s);
    return true;
}

bool AudioDevice::isOpen() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    return s.open;
}

void AudioDevice::close() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.open = false;
    s.tried = false;
}

int AudioDevice::reserveVoices(int count) {
    DeviceState& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    const int first = s.reservedVoices;
    if (count > 0) s.reservedVoices += count;
    allocateReserved(s);
    return first;
}

}  // namespace platform
