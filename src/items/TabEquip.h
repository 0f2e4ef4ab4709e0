#pragma once

#include <string>
#include <vector>

#include "ui/MainTab.h"

// The equipment page.
class TabEquip : public MainTab {
public:
    explicit TabEquip(const std::string& name);
    // ---- read by the tutorial ----
    // The equipment slots' positions, one (x, y) each.
    static std::vector<std::vector<int>> mposEquip;
    static void resetStatics();
};
