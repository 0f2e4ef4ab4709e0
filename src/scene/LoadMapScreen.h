#pragma once

#include <cstdint>

#include "ui/MainScreen.h"

// The map-loading screen.
class LoadMapScreen : public MainScreen {
public:
    // Stops the effects and starts the current map's music.
    static void PlayMusicLang();
    // 1 while a sky map is loaded, 0 on other maps, -1 before the first map.
    static inline int8_t isMapSky = -1;
    // The monster templates are ready; the loading screen waits for it before the game screen
    // takes over.
    static inline bool isLoadDataMon = false;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
