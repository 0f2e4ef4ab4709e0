#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>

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

// Mix_OpenAudio starts with the mixer's default voice count; the sources may need more.
void allocateReserved(DeviceState& s) {
    if (s.open && Mix_AllocateChannels(-1) < s.reservedVoices) Mix_AllocateChannels(s.reservedVoices);
}
}  // namespace

bool AudioDevice::open() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> g(s.lock);
    if (s.tried) return s.open;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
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
