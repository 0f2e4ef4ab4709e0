/*
 * Pins MyKeyMap::map from two sides: a scan over two key ranges must reproduce the expected table
 * exactly, and a list of named cases spells out single keys, including some that must stay
 * unmapped. Both rely on 0 meaning that a key has no game code.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/KeyCodes.h"
#include "shell/MyKeyMap.h"

namespace {

using K = platform::KeyCodes;

std::map<int, int> expectedTable() {
    std::map<int, int> m;
    // Letters give their lowercase ASCII codes, so 'c' becomes 97 + 2 = 99.
    for (char c = 'a'; c <= 'z'; c++) m[K::letter(c)] = 97 + (c - 'a');
    for (int d = 0; d <= 9; d++) m[K::digit(d)] = 48 + d;
    m[K::Space] = 32;
    m[K::Minus] = 45;
    m[K::Period] = 46;
    m[K::At] = 64;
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
}

TEST(MyKeyMapTest, HoldsExactlyTheGameKeys) {
    const auto expected = expectedTable();
    // 26 letters, 10 digits and 16 other keys make 52. A smaller size would mean that two key
    // identities coincide and one entry overwrote the other.
    ASSERT_EQ(expected.size(), 52u);
    // Every character key and every special key identity the platform reports.
    std::map<int, int> found;
    auto scan = [&](int from, int to) {
        for (int k = from; k < to; k++)
            if (int code = MyKeyMap::map(k); code != 0) found[k] = code;
    };
    scan(-4096, 4096);
    // This range starts at 1 << 30, the bit SDL sets in keycodes of keys that have no character.
    scan(0x40000000, 0x40000400);
    // Comparing whole maps catches an extra mapped key as well as a missing or wrong one.
    EXPECT_EQ(found, expected);
}

TEST(MyKeyMapTest, NamedKeys) {
    struct Case {
        const char* name;
        int key;
        int code;
    };
    const Case cases[] = {
        {"letter a (shift does not change the key identity)", K::letter('a'), 97},
        {"letter z", K::letter('z'), 122},
        {"digit 2 (the shell makes shift+2 the at sign)", K::digit(2), 50},
        {"return is fire", K::Return, -5},
        {"keypad enter", K::KeypadEnter, 0},
        {"keypad 1", K::Keypad1, 0},
        {"F3", K::F3, -23},
        {"F4", K::F4, 0},
        {"F12", K::F12, 0},
        {"left shift", K::LeftShift, 0},
        {"right shift", K::RightShift, 0},
        {"no key", 0, 0},
        {"negative", -5, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MyKeyMap::map(c.key), c.code) << c.name;
}

}  // namespace
