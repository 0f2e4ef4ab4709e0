#include "items/TabEquip.h"

TabEquip::TabEquip(const std::string& name) { nameTab = name; }

std::vector<std::vector<int>> TabEquip::mposEquip;

#include "base/StaticState.h"

void TabEquip::resetStatics() { mposEquip = {}; }

CORVESSA_STATIC_RESET(TabEquip);
