#include "items/TabInventory.h"

int TabInventory::LvUpgradeSS = 0;
