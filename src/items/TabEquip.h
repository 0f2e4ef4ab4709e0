#pragma once

#include <string>

#include "ui/MainTab.h"

// The equipment page.
class TabEquip : public MainTab {
public:
    explicit TabEquip(const std::string& name);
};
