#pragma once

#include <string>

// An attribute with its ceiling.
class MaxLevelAttribute {
public:
    MaxLevelAttribute(int Id, std::string name, int value, int maxValue);

    int value;
    int maxValue;
    int Id;
    std::string name;
};
