#pragma once

#include "ui/AvMain.h"

// The pop-up command menu.
class Menu : public AvMain {
public:
    // The menu is open.
    bool isShowMenu = false;

    // Called by the canvas while this is the shown menu: keys and pointer, painting, the
    // per-tick state, in that slot order.
    virtual void updateMenuKey() {}
    virtual void paintMenu(mGraphics& g) { (void)g; }
    virtual void updateMenu() {}
};
