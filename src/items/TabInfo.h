#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/MainTab.h"

class Main_Attribute;

// The character information page.
class TabInfo : public MainTab {
public:
    explicit TabInfo(const std::string& name);

    // The attribute rows the page shows, kept in the character sheet (Player::mAttribute).
    static void updateTabAttri(const std::vector<std::shared_ptr<Main_Attribute>>& rows);
};
