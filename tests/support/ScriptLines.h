#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Lines of the client's --script input, one tick each.
namespace scriptline {

inline std::string tap(int tick, int x, int y) {
    return std::to_string(tick) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
// Puts the pointer down at tick and lifts it `apart` ticks later: what a list that scrolls
// under the pointer needs to see a tap.
inline std::string press(int tick, int x, int y, int apart = 3) {
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(tick) + " down" + at + std::to_string(tick + apart) + " up" + at;
}
// Presses the key at tick and lets it go `apart` ticks later.
inline std::string keyStroke(int tick, const std::string& key, int apart = 2) {
    return std::to_string(tick) + " key " + key + "\n" + std::to_string(tick + apart) + " keyup " + key + "\n";
}
inline std::string screenshot(int tick, const std::string& path) {
    return std::to_string(tick) + " screenshot " + path + "\n";
}
// Holds the lines after it until the file is there; their ticks then count from the tick the
// wait ended.
inline std::string awaitFile(int tick, const std::string& path) { return std::to_string(tick) + " await file " + path + "\n"; }
// Holds the lines after it until the last frame shows the colour (0xRRGGBB) at (x, y); their
// ticks then count from the tick the wait ended.
inline std::string awaitColour(int tick, int x, int y, uint32_t rgb) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return std::to_string(tick) + " await colour " + std::to_string(x) + " " + std::to_string(y) + " " + hex + "\n";
}

}  // namespace scriptline
