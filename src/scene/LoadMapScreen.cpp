#include "scene/LoadMapScreen.h"

#include "base/mSystem.h"
#include "engine/Sound_Key.h"
#include "engine/mSound.h"

void LoadMapScreen::PlayMusicLang() {
    try {
        mSound::stopSoundAll();
        // The piece of maps beyond the per-map table.
        mSound::playMus(Sound_Key::MUSIC_THIEN_NHIEN, mSound::volumeMusic, true);
    } catch (...) {
        mSystem::outz("load bat am thanh");
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int8_t startIsMapSky = LoadMapScreen::isMapSky;

}  // namespace

void LoadMapScreen::resetStatics() {
    isMapSky = startIsMapSky;
    isLoadDataMon = false;
}

CORVESSA_STATIC_RESET(LoadMapScreen);
