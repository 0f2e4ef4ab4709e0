#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/MainTab.h"

// The equipment page.
class TabEquip : public MainTab {
public:
    explicit TabEquip(const std::string& name);

    // Commands of the set menu: store set subIndex, delete every set.
    static constexpr int CMD_SET_UNIFORM = 20;
    static constexpr int CMD_DEL_UNIFORM = 21;

    // The set menu: one entry per set name and a delete entry.
    void openMenuUniform();
    void commandPointer(int index, int subIndex) override;

    // The set menu's entries: store what is worn as the set of that index (made when it does
    // not exist yet), or delete every set; either way the sets are saved on the server and the
    // item marks follow.
    static void chooseUniform(int8_t index);
    static void deleteUniform();

    // ---- read by the tutorial ----
    // The equipment slots' positions, one (x, y) each.
    static std::vector<std::vector<int>> mposEquip;
    static void resetStatics();
};
