/*
 * Works out the data folder afresh on each call, from the override when one is set and from the
 * environment otherwise, so a later override takes effect at the next call. One mutex guards the
 * override; the folder work runs on a copy of the path after the mutex is released. Both checks
 * end in the same trial write.
 */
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
    // Only an absolute XDG_DATA_HOME counts; a relative or empty one falls through to HOME, and
    // without HOME the folder lies below the current directory.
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

// An empty override means none is set, so the default applies again.
void DataFolder::clearOverride() { setOverride(""); }

namespace {

// Creates dir when missing and proves it takes a new file; what names it in the reason.
bool usable(const std::string& dir, const std::string& what, std::string& error) {
    std::string why;
    if (!FileSystem::makeDirs(dir, &why)) {
        error = "cannot use the " + what + " " + dir + ": " + why;
        return false;
    }
    // The process id in the name keeps two clients that check the same folder at once from using
    // one probe file.
    const std::string probe = FileSystem::join(dir, ".write-check-" + std::to_string(::getpid()));
    if (!FileSystem::writeExclusive(probe, {}, &why)) {
        error = "cannot write in the " + what + " " + dir + ": " + why;
        return false;
    }
    FileSystem::remove(probe);
    error.clear();
    return true;
}

}  // namespace

bool DataFolder::check(std::string& error) {
    std::string dir;
    {
        std::lock_guard<std::mutex> g(lock());
        dir = overrideDir().empty() ? defaultDir() : overrideDir();
    }
    return usable(dir, "data folder", error);
}

bool DataFolder::checkSubfolder(const std::string& name, std::string& error) {
    // path() makes the data folder first and has released the mutex by the time it returns.
    return usable(FileSystem::join(path(), name), "instance folder", error);
}

}  // namespace platform
