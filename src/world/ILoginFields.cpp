#include "world/ILoginFields.h"

std::weak_ptr<ILoginFields> ILoginFields::current;

std::shared_ptr<ILoginFields> ILoginFields::get() { return current.lock(); }

void ILoginFields::set(const std::shared_ptr<ILoginFields>& fields) { current = fields; }

// Static state: every field back to its start value.
#include "base/StaticState.h"

void ILoginFields::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    current = {};
}

CORVESSA_STATIC_RESET(ILoginFields);
