#include "items/TabInfo.h"

#include "world/Player.h"

TabInfo::TabInfo(const std::string& name) { nameTab = name; }

void TabInfo::updateTabAttri(const std::vector<std::shared_ptr<Main_Attribute>>& rows) { Player::mAttribute = rows; }
