#include "platform/DataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>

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

bool DataFolder::check(std::string& error) {
    std::string dir;
    {
        std::lock_guard<std::mutex> g(lock());
        dir = overrideDir().empty() ? defaultDir() : overrideDir();
    }
    std::string why;
    if (!FileSystem::makeDirs(dir, &why)) {
        error = "cannot use the data folder " + dir + ": " + why;
        return false;
    }
    const std::string probe = FileSystem::join(dir, ".write-check-" + std::to_string(::getpid()));
    if (!FileSystem::writeExclusive(probe, {}, &why)) {
        error = "cannot write in the data folder " + dir + ": " + why;
        return false;
    }
    FileSystem::remove(probe);
    error.clear();
    return true;
}

}  // namespace platform
