#include "base/Hook.h"

namespace {

// Function-local so that slots constructed during other translation units' static
// initialisation never see it unconstructed.
std::vector<HookSlot*>& registry() {
    static std::vector<HookSlot*> slots;
    return slots;
}

}  // namespace

HookSlot::HookSlot(const char* name) : name_(name) { registry().push_back(this); }

std::vector<HookSlot*> HookSlot::all() { return registry(); }

std::vector<std::string> HookSlot::unfilled() {
    std::vector<std::string> names;
    for (const HookSlot* slot : registry()) {
        if (!slot->filled()) names.emplace_back(slot->name());
    }
    return names;
}

void HookSlot::clearAll() {
    for (HookSlot* slot : registry()) slot->clear();
}

void HookSlot::throwUnfilled() const { throw std::logic_error(std::string("hook not filled: ") + name_); }
