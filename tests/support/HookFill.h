#pragma once

#include <memory>
#include <utility>

#include "base/Hook.h"
#include "shell/ShellHooks.h"

namespace testsupport {

// Fills a hook slot with a test's own filler for as long as it lives, then puts every
// start-up filler back (ShellHooks::fillHooks), so the next case sees the client's.
template <class Interface>
class HookFill {
public:
    HookFill(Hook<Interface>& slot, std::shared_ptr<Interface> filler) { slot.fill(std::move(filler)); }
    ~HookFill() { ShellHooks::fillHooks(); }
    HookFill(const HookFill&) = delete;
    HookFill& operator=(const HookFill&) = delete;
};

}  // namespace testsupport
