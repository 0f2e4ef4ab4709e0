#pragma once

#include "social/ChatTabScreen.h"

// The crew window: a chat window of crew tabs.
class Clan_Screen : public ChatTabScreen {
public:
    // A crew chat tab holds lines the player has not seen: the HUD's crew button bounces.
    static bool isNew;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
