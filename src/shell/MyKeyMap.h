#pragma once

#include <unordered_map>

// Turns the platform's key identities into the game's key codes: character keys give their
// (lower-case) character code, special keys small negative numbers (-1 up, -2 down, -3 left,
// -4 right, -5 fire or enter, -8 backspace).
class MyKeyMap {
public:
    // The game key code of platform key k, or 0 when k is no game key.
    static int map(int k);

private:
    // Built on first use and never changed afterwards.
    static const std::unordered_map<int, int>& table();
};
