/*
 * Plays clips on a contiguous run of mixer channels reserved at construction; voice v is channel
 * first_ + v. play() uses voice 0 and playOneShot() picks a voice, and both go through
 * startVoice(), which records the clip, scale and start number. A sound that ends by itself leaves
 * its record behind, so the queries check the records against the mixer through voiceSounds().
 */
#include "platform/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/AudioDevice.h"

namespace platform {

namespace {
float clampVolume(float v) {
    if (!(v > 0.0f)) return 0.0f;  // also NaN
    return v > 1.0f ? 1.0f : v;
}

int mixerVolume(float v) { return static_cast<int>(std::lround(clampVolume(v) * MIX_MAX_VOLUME)); }

// Safe at any time, also during static destruction, unlike asking AudioDevice.
bool mixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }
}  // namespace

// A count below 1 is raised to 1, so voice 0 exists for play() to use.
AudioSource::AudioSource(int voices)
    : first_(AudioDevice::reserveVoices(std::max(voices, 1))),
      count_(std::max(voices, 1)),
      voiceClip_(static_cast<size_t>(count_)),
      voiceScale_(static_cast<size_t>(count_), 1.0f),
      voiceStarted_(static_cast<size_t>(count_), 0u) {}

AudioSource::~AudioSource() {
    if (!mixerOpen()) return;
    for (int v = 0; v < count_; ++v) Mix_HaltChannel(first_ + v);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Taking the clip away silences it, as changing the clip of a playing source does.
    if (clip != clip_ && voiceSounds(0, clip_.get()) && mixerOpen()) Mix_HaltChannel(first_);
    // Replaced only now, because the check above compares voice 0 with the old clip.
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = clampVolume(volume);
    if (!mixerOpen()) return;
    // Each voice keeps its own scale: a one-shot at 0.5 on a source set to 0.8 gets 0.4, which is
    // 51 of the mixer's 128.
    for (int v = 0; v < count_; ++v) Mix_Volume(first_ + v, mixerVolume(volume_ * voiceScale_[static_cast<size_t>(v)]));
}

void AudioSource::play() {
    if (mixerOpen()) Mix_HaltChannel(first_);
    if (!clip_) return;
    startVoice(0, clip_, 1.0f, loop_ ? -1 : 0);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !mixerOpen()) return;
    // The first voice belongs to the source's own clip when there is more than one.
    const int low = count_ > 1 ? 1 : 0;
    int pick = -1;
    for (int v = low; v < count_ && pick < 0; ++v) {
        if (!Mix_Playing(first_ + v)) pick = v;
    }
    if (pick < 0) {
        pick = low;
        // All voices are busy, so the lowest start number loses its place: with starts 7, 5 and 9
        // on voices 1 to 3, voice 2 is taken.
        for (int v = low; v < count_; ++v) {
            if (voiceStarted_[static_cast<size_t>(v)] < voiceStarted_[static_cast<size_t>(pick)]) pick = v;
        }
        Mix_HaltChannel(first_ + pick);
    }
    startVoice(pick, clip, clampVolume(volumeScale), 0);
}

void AudioSource::startVoice(int voice, const std::shared_ptr<AudioClip>& clip, float scale, int loops) {
    if (!mixerOpen()) return;
    const size_t i = static_cast<size_t>(voice);
    const int channel = first_ + voice;
    // Set before the sound starts, so that it does not begin at the volume of the voice's previous
    // sound.
    Mix_Volume(channel, mixerVolume(volume_ * scale));
    if (Mix_PlayChannel(channel, clip->chunk(), loops) != channel) {
        voiceClip_[i].reset();
        return;
    }
    // The voice's former clip is released only after the channel has moved on to the new chunk.
    voiceClip_[i] = clip;
    voiceScale_[i] = scale;
    voiceStarted_[i] = ++starts_;
}

void AudioSource::stop() {
    if (mixerOpen()) {
        for (int v = 0; v < count_; ++v) Mix_HaltChannel(first_ + v);
    }
    // The references go after the halt, since dropping the last one frees the samples.
    for (auto& c : voiceClip_) c.reset();
}

bool AudioSource::voiceSounds(int voice, const AudioClip* clip) const {
    const auto& c = voiceClip_[static_cast<size_t>(voice)];
    if (!c || (clip && c.get() != clip) || !mixerOpen()) return false;
    const int channel = first_ + voice;
    // A channel that has finished can still name its last chunk, so both tests are needed.
    return Mix_Playing(channel) && Mix_GetChunk(channel) == c->chunk();
}

int AudioSource::voicesPlaying(const AudioClip* clip) const {
    int n = 0;
    for (int v = 0; v < count_; ++v) {
        if (voiceSounds(v, clip)) ++n;
    }
    return n;
}

float AudioSource::playingVolume(const AudioClip& clip) const {
    int latest = -1;
    for (int v = 0; v < count_; ++v) {
        if (!voiceSounds(v, &clip)) continue;
        if (latest < 0 || voiceStarted_[static_cast<size_t>(v)] > voiceStarted_[static_cast<size_t>(latest)])
            latest = v;
    }
    if (latest < 0) return -1.0f;
    // A volume of -1 asks the mixer without changing anything.
    return static_cast<float>(Mix_Volume(first_ + latest, -1)) / MIX_MAX_VOLUME;
}

}  // namespace platform
