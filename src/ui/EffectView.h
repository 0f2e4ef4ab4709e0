#pragma once

#include "ui/AvMain.h"

// What the toolkit needs of a timed effect its dialogs and tab screens carry: paint and
// update (from AvMain), a position and whether the effect is done. The effect base
// (MainEffect) derives from it.
class EffectView : public AvMain {
public:
    int x = 0;
    int y = 0;
    bool isRemove = false;
    // The effect has ended.
    bool isStop = false;
};
