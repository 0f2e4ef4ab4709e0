#pragma once

#include "ui/GameCanvas.h"

// Takes an up or down press off the keys: -1 up, +1 down, 0 neither, so a list moves once a press.
inline int takeVerticalStep() {
    if (GameCanvas::keyMove(1)) {
        GameCanvas::ClearkeyMove(1);
        return -1;
    }
    if (GameCanvas::keyMove(3)) {
        GameCanvas::ClearkeyMove(3);
        return 1;
    }
    return 0;
}
