#pragma once

#include <string>

namespace platform {

// A name for the calling thread, kept per thread ("" until set).
class ThreadName {
public:
    static void setCurrent(const std::string& name);
    static std::string current();
};

}  // namespace platform
