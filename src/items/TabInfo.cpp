#include "items/TabInfo.h"

TabInfo::TabInfo(const std::string& name) { nameTab = name; }
