#pragma once

#include <string>

#include "ui/MainTab.h"

// The quest page.
class TabQuest : public MainTab {
public:
    explicit TabQuest(const std::string& name);
    // A quest is new.
    static bool isNewQuest;
};
