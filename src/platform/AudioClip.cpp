/*
 * Decodes a sound file into a mixer chunk, owned by a shared AudioClip that frees it with the last
 * reference.
 */
#include "platform/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/AudioDevice.h"
#include "platform/Resources.h"

namespace platform {

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    // The mixer converts samples to the output's format while loading, so the output must be open
    // first.
    if (path.empty() || !AudioDevice::isOpen()) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    // The 1 has the mixer close rw, also when decoding fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return nullptr;
    return std::make_shared<AudioClip>(Key{}, chunk);
}

std::shared_ptr<AudioClip> AudioClip::loadResource(const std::string& name) {
    return load(Resources::find(name, {"", ".ogg", ".wav", ".mp3", ".flac"}));
}

AudioClip::~AudioClip() {
    // Halts any voice still sounding it before the samples go.
    Mix_FreeChunk(chunk_);
}

}  // namespace platform
