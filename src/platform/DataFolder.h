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
    // Creates the folder when missing and proves it takes a new file; false with the reason
    // in error when the client could keep nothing there.
    static bool check(std::string& error);
    // The same for the subfolder name of the data folder that an instance keeps its records in.
    static bool checkSubfolder(const std::string& name, std::string& error);
};

}  // namespace platform
