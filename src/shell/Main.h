#pragma once

#include <string>

// The engine's entry object.
class Main {
public:
    // Name given to the main thread at first start; services compare the caller's with it.
    static std::string mainThreadName;
    // Root of the packed resources.
    static std::string res;
};
