#pragma once

#include <string>

#include "ui/MainTab.h"

// The skill page.
class TabSkill : public MainTab {
public:
    explicit TabSkill(const std::string& name);

    // Passive skills in use.
    static int numPassiveSkill;

    static void resetStatics();
};
