#pragma once

#include <string>
#include <vector>

#include "ui/AvMain.h"

// The base of every dialog.
class MainDialog : public AvMain {
public:
    // Cleared by a set-up without a close command; the screens' back key reads it.
    bool isBack = true;
    // The dialog kind (MsgDialog's kind constants).
    int type = 0;
    // The text, one entry per line.
    std::vector<std::string> strinfo;

    // Each key code pressed while this is the current dialog (or the sub-dialog).
    virtual void keypress(int keyCode) { (void)keyCode; }
};
