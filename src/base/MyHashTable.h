#pragma once

#include <string>
#include <unordered_map>
#include <utility>

// The keyed table of templates and image caches. Keys are strings (the decimal text of an
// id, as a rule) compared by their characters; absent keys give an empty (null) value.
template <class V>
class MyHashTable {
public:
    MyHashTable() = default;
    explicit MyHashTable(std::string strlink) : linkImage(std::move(strlink)) {}

    V get(const std::string& key) const {
        auto it = h.find(key);
        return it == h.end() ? V{} : it->second;
    }

    // A value stored under an equal key is replaced.
    void put(const std::string& key, V value) {
        h.erase(key);
        h.emplace(key, std::move(value));
    }

    void remove(const std::string& key) { h.erase(key); }
    void Remove(const std::string& key) { h.erase(key); }
    void clear() { h.clear(); }
    bool containsKey(const std::string& key) const { return h.count(key) != 0; }
    int size() const { return static_cast<int>(h.size()); }

    // Walks every (key, value) entry once, in no defined order; the table must not change
    // during the walk.
    const std::unordered_map<std::string, V>& GetEnumerator() const { return h; }

    std::unordered_map<std::string, V> h;
    // Path prefix the image caches attach to a table; the table never reads it.
    std::string linkImage;
};
