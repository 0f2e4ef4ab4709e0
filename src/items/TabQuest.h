#pragma once

#include "ui/MainTab.h"

// The quest page.
class TabQuest : public MainTab {
public:
    // A quest is new.
    static bool isNewQuest;
};
