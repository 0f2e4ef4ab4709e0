#pragma once

#include <string>
#include <vector>

namespace platform {

// The process's command-line arguments, program name first, as main received them.
class CommandLine {
public:
    static void set(int argc, char** argv);
    static void set(std::vector<std::string> args);
    static std::vector<std::string> args();
};

}  // namespace platform
