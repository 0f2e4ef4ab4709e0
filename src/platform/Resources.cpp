/*
 * Turns packed resource names into file paths under a single root folder. path() strips the
 * leading "res", refuses names that could leave the root, reports the rest to the observer and
 * joins it to root(); find() tries extensions on that result. The override folder and the observer
 * are shared by all threads, so each access takes the one mutex from lock().
 */
#include "platform/Resources.h"

#include <cstdlib>
#include <mutex>

#include "platform/FileSystem.h"

namespace platform {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::function<void(const std::string&)>& observer() {
    static std::function<void(const std::string&)> f;
    return f;
}
std::string& overrideRoot() {
    static std::string dir;
    return dir;
}

// Names are built by our own code today, but image-pack names come from downloaded data:
// nothing may climb out of the packed folder.
bool safeName(const std::string& rel) {
    if (rel.empty()) return false;
    for (char c : rel) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    size_t start = 0;
    // Walks the parts between slashes and refuses one that is exactly "..": "a/../b" fails at its
    // second part, while "a..b" passes.
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        if (rel.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::string Resources::root() {
    std::lock_guard<std::mutex> g(lock());
    if (!overrideRoot().empty()) return overrideRoot();
    const char* env = std::getenv("CORVESSA_RES_DIR");
    if (env && *env) return env;
    return CORVESSA_DEFAULT_RES_DIR;
}

void Resources::setRootForTests(const std::string& dir) {
    std::lock_guard<std::mutex> g(lock());
    overrideRoot() = dir;
}

void Resources::setLookupObserverForTests(std::function<void(const std::string&)> f) {
    std::lock_guard<std::mutex> g(lock());
    observer() = std::move(f);
}

std::string Resources::path(const std::string& name) {
    std::string rel = name;
    if (rel == "res")
        rel.clear();
    else if (rel.rfind("res/", 0) == 0)
        rel.erase(0, 4);
    while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
    if (!safeName(rel)) return "";
    // The observer is copied under the lock and called after it is released: the mutex is not
    // recursive, so an observer that called back into Resources would otherwise deadlock.
    std::function<void(const std::string&)> hear;
    {
        std::lock_guard<std::mutex> g(lock());
        hear = observer();
    }
    if (hear) hear(rel);
    return FileSystem::join(root(), rel);
}

std::string Resources::find(const std::string& name, std::initializer_list<const char*> extensions) {
    const std::string base = path(name);
    if (base.empty()) return "";
    for (const char* ext : extensions) {
        // An extension is appended as it stands, so it must bring its own dot.
        std::string candidate = base + ext;
        if (FileSystem::exists(candidate) && !FileSystem::isDirectory(candidate)) return candidate;
    }
    return "";
}

}  // namespace platform
