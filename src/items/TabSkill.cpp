#include "items/TabSkill.h"

#include "base/StaticState.h"

int TabSkill::numPassiveSkill = 0;

CORVESSA_STATIC_RESET(TabSkill);

void TabSkill::resetStatics() { numPassiveSkill = 0; }

TabSkill::TabSkill(const std::string& name) { nameTab = name; }
