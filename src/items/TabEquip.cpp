#include "items/TabEquip.h"

TabEquip::TabEquip(const std::string& name) { nameTab = name; }
