#pragma once

#include <string>

#include "ui/MainTab.h"

// The quest page.
class TabQuest : public MainTab {
public:
    explicit TabQuest(const std::string& name);
    // A quest is new.
    static bool isNewQuest;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
