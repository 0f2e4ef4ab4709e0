#pragma once

#include <cstdint>

#include "base/ArrayCast.h"
#include "base/Hook.h"
#include "ui/MainScreen.h"

// The screen between two maps: shown by the change-map readers before they read, it waits
// for the map, the monster templates and the image store, then switches into the game screen.
class LoadMapScreen : public MainScreen {
public:
    // Stops the effects and starts the current map's music.
    static void PlayMusicLang();
    // The music clip of a map id.
    static int musicOfMap(int idMap);
    // 1 while a sky map is loaded, 0 on other maps, -1 before the first map.
    static inline int8_t isMapSky = -1;
    // The monster templates are ready; the loading screen waits for it before the game screen
    // takes over.
    static inline bool isLoadDataMon = false;
    // The change reader has finished reading the map.
    static inline bool isNextMap = false;
    // The reader could not read the map: entering it is not confirmed to the server.
    static inline bool isMapFault = false;
    // Paint the loading backdrop; cleared shortly before the switch.
    static inline bool isPaintBack = true;
    // Dark sky of a super boss.
    static inline bool isSuperBoss = false;
    // Backdrop id and height of the map being entered, and the entry kind (1 flash, 2 walk in).
    static inline int8_t IDBack = 0;
    static inline int16_t HBack = 0;
    static inline int8_t typeChangeMap = 0;
    // How long a map change may wait before it asks again, then gives up.
    static constexpr int64_t WAIT_MAP_MS = 30000;
    static constexpr int64_t WAIT_IMAGES_MS = 16000;

    // When the screen was last shown (ms), the item blob to place, frames since shown,
    // frames after the map became ready, and the zone to enter.
    int64_t time = 0;
    sbyteArray mItemMap;
    int tick = 0;
    int tickPaintMap = 0;
    int8_t area = -1;
    // The map change was asked for again after a first wait; a second wait gives up.
    bool isAskedAgain = false;
    bool isGivenUp = false;

    void Show() override;
    void update() override;
    void paint(mGraphics& g) override;
    void setxyPlus12() override;

    // The village hint for the own character's arrival, if one is due: shown and saved.
    static void CheckHuongDanVaoLang();
    // Starts the own ship's arrival from the sea route of the map just left.
    static void setMapSea();
    // On a sea map the hotkey bars hold the ship skill instead of the land attacks.
    static void goToMapSea();
    // The entry effects run on every online map but the three island battle maps.
    static bool checkMapDontshow();
    // Drops the screens that are built again on their next use.
    static void checkDelInstance();

    // A feature folder's screens that do not outlive the map they were opened on.
    struct KeptScreens {
        virtual ~KeptScreens() = default;
        virtual void dropOnMapChange() = 0;
    };
    static Hook<KeptScreens> socialScreens;
    static Hook<KeptScreens> workshopScreens;

private:
    // Places the map and hands over to the game screen.
    void switchIntoMap();
    // The wait for the map ran out: ask once more, then tell the player.
    void waitRanOut();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
