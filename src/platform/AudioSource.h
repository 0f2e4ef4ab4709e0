#pragma once

#include <memory>
#include <vector>

#include "platform/AudioClip.h"

namespace platform {

// Something that sounds clips: its own clip (play, optionally looped, at the source's
// volume) and any number of overlapping one-shots. Each source owns a few mixing voices;
// a one-shot beyond them takes over the voice used longest ago.
class AudioSource {
public:
    explicit AudioSource(int voices);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void setClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // 0..1; also changes what is sounding now.
    void setVolume(float volume);
    float volume() const { return volume_; }

    // Starts the source's clip from its beginning (nothing without a clip).
    void play();
    // Sounds `clip` once on top of whatever is sounding, at volumeScale times the volume.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale);
    // Silences the source: its clip and every one-shot.
    void stop();

    bool isPlaying() const { return voicesPlaying() > 0; }
    // Voices sounding now, or only those sounding `clip`.
    int voicesPlaying(const AudioClip* clip = nullptr) const;
    // Volume (0..1) of the latest voice sounding `clip`, -1 when none does.
    float playingVolume(const AudioClip& clip) const;

private:
    bool voiceSounds(int voice, const AudioClip* clip) const;
    void startVoice(int voice, const std::shared_ptr<AudioClip>& clip, float scale, int loops);

    int first_;
    int count_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    // Per voice: the clip it sounds (kept alive while it does) and its one-shot scale.
    std::vector<std::shared_ptr<AudioClip>> voiceClip_;
    std::vector<float> voiceScale_;
    std::vector<unsigned> voiceStarted_;
    unsigned starts_ = 0;
};

}  // namespace platform
