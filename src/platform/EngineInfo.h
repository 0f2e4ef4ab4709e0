#pragma once

#include <string>

namespace platform {

// Names and versions of what the client runs on, for the diagnostics start line.
class EngineInfo {
public:
    // The operating system as the engine names it ("Linux", "Windows", "Android", "iOS", ...).
    static std::string platformName();
    // A short key naming the engine and its version, e.g. "SDL" and "2.26.5".
    static std::string engineKey();
    static std::string engineVersion();
};

}  // namespace platform
