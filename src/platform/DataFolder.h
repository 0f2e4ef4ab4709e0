#pragma once

#include <string>

namespace platform {

// The application's persistent data folder: --data-dir when given, else
// $XDG_DATA_HOME/corvessa, else ~/.local/share/corvessa. Created (0700) on first use.
class DataFolder {
public:
    static std::string path();
    static void setOverride(const std::string& dir);
    static void clearOverride();
};

}  // namespace platform
