#pragma once

#include <string>

#include "ui/MainTab.h"

// The character information page.
class TabInfo : public MainTab {
public:
    explicit TabInfo(const std::string& name);
};
