#pragma once

#include "ui/MsgDialog.h"

// The automatic-potion settings dialog. Here only its class-wide settings, which the server
// keeps for the character.
class MsgAutoMPHP : public MsgDialog {
public:
    static void resetStatics();

    // MP and HP thresholds and the potion priority.
    static int mp;
    static int hp;
    static int typeUu;
};
