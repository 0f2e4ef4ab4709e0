#include "items/TabQuest.h"

bool TabQuest::isNewQuest = false;

TabQuest::TabQuest(const std::string& name) { nameTab = name; }

// Static state: every field back to its start value.
#include "base/StaticState.h"

void TabQuest::resetStatics() {
    isNewQuest = {};
}

CORVESSA_STATIC_RESET(TabQuest);
