#include "items/TabInventory.h"

int TabInventory::LvUpgradeSS = 0;

void TabInventory::initCmd() {}
