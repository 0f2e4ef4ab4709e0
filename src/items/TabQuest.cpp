#include "items/TabQuest.h"

bool TabQuest::isNewQuest = false;

TabQuest::TabQuest(const std::string& name) { nameTab = name; }
