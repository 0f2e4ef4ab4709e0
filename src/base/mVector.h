#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The ordered list of the game's data. Elements are shared references (or values such as
// strings); the list never owns more than its references. Reads and replacements at a bad
// index yield nothing instead of failing: callers rely on it.
template <class T>
class mVector {
public:
    mVector() = default;
    explicit mVector(const char* /*name*/) {}
    explicit mVector(const std::string& /*name*/) {}

    int size() const { return static_cast<int>(a.size()); }

    void addElement(T o) { a.push_back(std::move(o)); }

    // 0 <= i <= size; anything else is a caller's error.
    void insertElementAt(T o, int i) {
        if (i < 0 || i > size()) throw std::out_of_range("mVector.insertElementAt");
        a.insert(a.begin() + i, std::move(o));
    }

    // The element at i, or an empty (null) value when i is out of range.
    T elementAt(int i) const {
        if (i < 0 || i >= size()) return T{};
        return a[static_cast<size_t>(i)];
    }

    void setElementAt(T o, int i) {
        if (i < 0 || i >= size()) return;
        a[static_cast<size_t>(i)] = std::move(o);
    }

    void removeElementAt(int i) {
        if (i < 0 || i >= size()) return;
        a.erase(a.begin() + i);
    }

    // Strings compare by their characters, shared references by identity.
    void removeElement(const T& o) {
        auto it = std::find(a.begin(), a.end(), o);
        if (it != a.end()) a.erase(it);
    }

    int indexOf(const T& o) const {
        auto it = std::find(a.begin(), a.end(), o);
        return it == a.end() ? -1 : static_cast<int>(it - a.begin());
    }

    bool contains(const T& o) const { return indexOf(o) >= 0; }

    void removeAllElements() { a.clear(); }

    // Range access for loops that do not change the list.
    typename std::vector<T>::const_iterator begin() const { return a.begin(); }
    typename std::vector<T>::const_iterator end() const { return a.end(); }

    std::vector<T> a;
};
