#include "scene/DataMap.h"

#include "base/Point.h"

MyHashTable<std::shared_ptr<DataMap>> DataMap::hashDataMap;

// Static state: every field back to its start value.
#include "base/StaticState.h"

void DataMap::resetStatics() { hashDataMap = {}; }

CORVESSA_STATIC_RESET(DataMap);
