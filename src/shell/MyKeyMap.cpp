/*
 * Answers key lookups from a hash table that a lambda fills on the first call and that later calls
 * reuse.
 */
#include "shell/MyKeyMap.h"

#include "platform/KeyCodes.h"

const std::unordered_map<int, int>& MyKeyMap::table() {
    static const std::unordered_map<int, int> t = [] {
        using K = platform::KeyCodes;
        std::unordered_map<int, int> m;
        // A letter gives its own character code, so 'c' becomes 99; digits likewise give '0' to
        // '9', not 0 to 9.
        for (char c = 'a'; c <= 'z'; c++) m[K::letter(c)] = c;
        for (int d = 0; d <= 9; d++) m[K::digit(d)] = '0' + d;
        m[K::Space] = ' ';
        m[K::Minus] = '-';
        m[K::Period] = '.';
        m[K::At] = '@';
        m[K::Up] = -1;
        m[K::Down] = -2;
        m[K::Left] = -3;
        m[K::Right] = -4;
        m[K::Return] = -5;
        m[K::Backspace] = -8;
        m[K::F1] = -21;
        m[K::F2] = -22;
        m[K::F3] = -23;
        m[K::Equals] = -25;
        m[K::Tab] = -26;
        m[K::Escape] = -27;
        return m;
    }();
    return t;
}

int MyKeyMap::map(int k) {
    const auto& t = table();
    auto it = t.find(k);
    // No entry holds 0, so 0 can only mean a miss.
    return it == t.end() ? 0 : it->second;
}
