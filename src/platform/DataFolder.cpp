#include "platform/DataFolder.h"

#include <cstdlib>
#include <mutex>

#include "platform/FileSystem.h"

namespace platform {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::string& overrideDir() {
    static std::string dir;
    return dir;
}

std::string defaultDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return FileSystem::join(xdg, "corvessa");
    const char* home = std::getenv("HOME");
    std::string base = (home && *home) ? home : ".";
    return base + "/.local/share/corvessa";
}
}  // namespace

std::string DataFolder::path() {
    std::string dir;
    {
        std::lock_guard<std::mutex> g(lock());
        dir = overrideDir().empty() ? defaultDir() : overrideDir();
    }
    FileSystem::makeDirs(dir);
    return dir;
}

void DataFolder::setOverride(const std::string& dir) {
    std::lock_guard<std::mutex> g(lock());
    overrideDir() = dir;
}

void DataFolder::clearOverride() { setOverride(""); }

}  // namespace platform
