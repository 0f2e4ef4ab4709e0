#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace platform {

// The resources packed with the application: a read-only folder (the build's res/ folder).
// Packed names are written as the game writes them, "res" + "/sound/m3", "res/x2/..." and so on.
class Resources {
public:
    // The packed resource folder.
    static std::string root();
    // Puts `dir` in place of the packed folder; "" goes back to the packed one.
    static void setRootForTests(const std::string& dir);
    // File path of a packed name. A leading "res" stands for the root itself; a name
    // that could leave the root ("..", backslashes, control characters) gives "".
    static std::string path(const std::string& name);
    // While set, hears the packed name (relative to the root, e.g. "x2/interface/slot") of
    // every look-up, so that a test can tell what the loaders ask for; empty to stop.
    static void setLookupObserverForTests(std::function<void(const std::string&)> observer);
    // The first existing file among path(name) + each extension, in order; "" when none.
    static std::string find(const std::string& name, std::initializer_list<const char*> extensions);
};

}  // namespace platform
