#pragma once

#include <memory>
#include <stdexcept>

// A reference from one object of the world to another (a focus, an attacker, an owner) that
// does not keep the other alive: objects that point at one another are freed once the lists
// of the map let them go. Used like the pointer it replaces; an object that is gone reads as
// none, and reaching through a reference to one that is gone throws (a failure of the frame,
// reported and survived) instead of reading freed memory.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <class U>
    WeakRef(const std::shared_ptr<U>& p) : ref_(p) {}
    template <class U>
    WeakRef& operator=(const std::shared_ptr<U>& p) {
        ref_ = p;
        return *this;
    }
    WeakRef& operator=(std::nullptr_t) {
        ref_.reset();
        return *this;
    }

    std::shared_ptr<T> lock() const { return ref_.lock(); }
    // The object while it lives, else none.
    operator std::shared_ptr<T>() const { return ref_.lock(); }
    explicit operator bool() const { return !ref_.expired(); }
    T* get() const { return ref_.lock().get(); }
    // The object, held for the expression that reaches through it.
    std::shared_ptr<T> operator->() const {
        std::shared_ptr<T> p = ref_.lock();
        if (!p) throw std::logic_error("reference to an object that is gone");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() { ref_.reset(); }

    friend bool operator==(const WeakRef& a, std::nullptr_t) { return a.ref_.expired(); }
    template <class U>
    friend bool operator==(const WeakRef& a, const std::shared_ptr<U>& b) {
        return a.ref_.lock() == b;
    }
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.ref_.lock() == b.ref_.lock(); }

private:
    std::weak_ptr<T> ref_;
};
