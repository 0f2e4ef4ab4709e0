#include "base/MaxLevelAttribute.h"

#include <utility>

MaxLevelAttribute::MaxLevelAttribute(int Id, std::string name, int value, int maxValue)
    : value(value), maxValue(maxValue), Id(Id), name(std::move(name)) {}
