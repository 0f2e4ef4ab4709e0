#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace platform {

// One decoded sound, ready to be played by any source.
class AudioClip {
    struct Key {};

public:
    // Decodes the file at `path` (WAV, OGG, MP3, FLAC...). No clip when the audio output
    // is not open or the file is missing or cannot be decoded; nothing is reported.
    static std::shared_ptr<AudioClip> load(const std::string& path);
    // The packed sound resource `name` ("res" + "/sound/s3"), with or without an extension.
    static std::shared_ptr<AudioClip> loadResource(const std::string& name);

    AudioClip(Key, Mix_Chunk* chunk) : chunk_(chunk) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

}  // namespace platform
