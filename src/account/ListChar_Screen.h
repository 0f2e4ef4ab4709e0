#pragma once

#include <cstdint>

#include "ui/MainScreen.h"

// The character list. Only the preselection that the login request carries so far.
class ListChar_Screen : public MainScreen {
public:
    // Index of the preselected character, -1 for none.
    static int8_t IndexCharSelected;
    // Id of the chosen character.
    static int16_t IDChar;

    // The character list is the current screen.
    static bool isCurrent();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
