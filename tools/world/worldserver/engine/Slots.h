#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace worldserver {

// State a subsystem owns, one value per type, made the first time the subsystem asks for it.
// The world and each session hold one, so a new subsystem keeps its state in a type of its own
// file and edits no shared one.
class Slots {
public:
    Slots() = default;
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    Slots(Slots&&) = default;
    Slots& operator=(Slots&&) = default;

    template <class T>
    T& get() {
        std::shared_ptr<void>& p = held_[std::type_index(typeid(T))];
        if (!p) p = std::make_shared<T>();
        return *static_cast<T*>(p.get());
    }
    // The value when the subsystem has made it, else null (for readers that must not create it).
    template <class T>
    const T* find() const {
        auto it = held_.find(std::type_index(typeid(T)));
        return it == held_.end() ? nullptr : static_cast<const T*>(it->second.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> held_;
};

}  // namespace worldserver
