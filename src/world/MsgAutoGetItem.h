#pragma once

#include <array>

#include "ui/MsgDialog.h"

// The automatic pick-up settings dialog. Here only its class-wide filter, which the server
// keeps for the character.
class MsgAutoGetItem : public MsgDialog {
public:
    static void resetStatics();

    // One option per row: items, potions, gold.
    static std::array<int, 3> mValue;
};
