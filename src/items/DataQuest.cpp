#include "items/DataQuest.h"

void DataQuest::loadNameAgain() {}
