/*
 * Keeps one process-wide argument list behind a mutex; setting it replaces the whole list, and
 * readers get their own copy, which a later set cannot change.
 */
#include "platform/CommandLine.h"

#include <mutex>

namespace platform {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& stored() {
    static std::vector<std::string> a;
    return a;
}
}  // namespace

void CommandLine::set(int argc, char** argv) {
    std::vector<std::string> a;
    // A null entry becomes an empty string, as std::string cannot be built from null.
    for (int i = 0; i < argc; ++i) a.emplace_back(argv[i] ? argv[i] : "");
    set(std::move(a));
}

void CommandLine::set(std::vector<std::string> args) {
    std::lock_guard<std::mutex> g(lock());
    stored() = std::move(args);
}

std::vector<std::string> CommandLine::args() {
    std::lock_guard<std::mutex> g(lock());
    return stored();
}

}  // namespace platform
