#include "base/StaticState.h"

#include <utility>

namespace {

struct Entry {
    const char* owner;
    StaticState::Reset reset;
};

// Function-local so that registrations from other translation units' static
// initialisation never see it unconstructed.
std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool StaticState::add(const char* owner, Reset reset) {
    if (reset == nullptr) return false;
    for (const auto& e : registry()) {
        if (e.reset == reset) return true;  // one class registered from two places
    }
    registry().push_back({owner, reset});
    return true;
}

void StaticState::resetAll() {
    // Copied: a reset may touch a class whose translation unit registers late.
    const auto entries = registry();
    for (const auto& e : entries) e.reset();
}

std::vector<std::string> StaticState::owners() {
    std::vector<std::string> out;
    out.reserve(registry().size());
    for (const auto& e : registry()) out.emplace_back(e.owner);
    return out;
}
