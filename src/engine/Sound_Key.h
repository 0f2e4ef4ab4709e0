#pragma once

#include <cstdint>

#include "engine/SoundIds.h"

// Clip ids: music pieces and sound effects (the rows are in engine/SoundIds.h).
class Sound_Key {
public:
#define CORVESSA_MUSIC_CONSTANT(name, id) static constexpr int8_t name = id;
    CORVESSA_MUSIC_IDS(CORVESSA_MUSIC_CONSTANT)
#undef CORVESSA_MUSIC_CONSTANT
#define CORVESSA_SOUND_CONSTANT(name, id, clip, type) static constexpr type name = id;
    CORVESSA_SOUND_IDS(CORVESSA_SOUND_CONSTANT)
#undef CORVESSA_SOUND_CONSTANT
};
