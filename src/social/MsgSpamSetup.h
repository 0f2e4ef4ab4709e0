#pragma once

#include "ui/MsgDialog.h"

// The private-message spam filter's settings dialog.
class MsgSpamSetup : public MsgDialog {
public:
    // Stores the filter setting as one byte in the record "SUB_SPAM".
    static void saveClose();
};
