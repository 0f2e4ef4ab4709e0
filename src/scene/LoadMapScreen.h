#pragma once

#include "ui/MainScreen.h"

// The map-loading screen.
class LoadMapScreen : public MainScreen {
public:
    // Stops the effects and starts the current map's music.
    static void PlayMusicLang();
};
