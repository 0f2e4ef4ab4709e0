#include <string>

#include "Manifest.h"
#include "engine/SoundIds.h"

namespace artgen {

std::vector<Sound> sounds() {
    std::vector<Sound> out;
    for (int m = 0; m < soundids::MUSIC_COUNT; ++m) out.push_back(Sound{"m" + std::to_string(m), true, Clip::Click, m});
        // The effects in clip-id order, each as the client's catalogue names its kind.
#define ARTGEN_EFFECT_CLIP(name, id, clip, type) out.push_back(Sound{"s" + std::to_string(id), false, Clip::clip, id});
    CORVESSA_SOUND_IDS(ARTGEN_EFFECT_CLIP)
#undef ARTGEN_EFFECT_CLIP
    return out;
}

}  // namespace artgen
