#include "items/TabQuest.h"

bool TabQuest::isNewQuest = false;

TabQuest::TabQuest(const std::string& name) { nameTab = name; }

// Static state: every field back to its start value.
#include "base/StaticState.h"

void TabQuest::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    isNewQuest = {};
}

CORVESSA_STATIC_RESET(TabQuest);
