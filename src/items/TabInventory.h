#pragma once

#include "ui/MainTabShop.h"

// The bag page.
class TabInventory : public MainTabShop {
public:
    // The upgrade level used by the bag's comparison lines.
    static int LvUpgradeSS;

    using MainTabShop::MainTabShop;
    // The bag's own commands.
    void initCmd();
};
