#pragma once

#include "ui/MainDialog.h"

// The message dialog.
class MsgDialog : public MainDialog {
public:
    // The reconnect prompt should come back by itself; cleared by player input.
    static bool isAuroReconect;
};
