#pragma once

#include <string>
#include <vector>

#include "ui/AvMain.h"

// The base of every dialog: a box with a position, a size and wrapped text lines.
class MainDialog : public AvMain {
public:
    // The box in logical pixels (xDia, yDia top-left).
    int wDia = 0;
    int hDia = 0;
    int xDia = 0;
    int yDia = 0;
    // The dialog kind.
    int type = 0;
    // The text, already wrapped into lines.
    std::vector<std::string> strinfo;
    // Cleared by a set-up without a close command; the screens' back key reads it.
    bool isBack = true;

    // Each key code pressed while this is the current dialog (or the sub-dialog).
    virtual void keypress(int keyCode) { (void)keyCode; }
};
