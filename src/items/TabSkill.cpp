#include "items/TabSkill.h"

TabSkill::TabSkill(const std::string& name) { nameTab = name; }
