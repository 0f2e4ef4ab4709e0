#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Hook.h"

// Small system services used everywhere: the wall clock, clean-up passes, int tables and
// debug output.
class mSystem {
public:
    // Milliseconds since 1970-01-01 00:00 UTC from the wall clock (jumps when the clock is set).
    static int64_t currentTimeMillis();

    // There is no collector to run: gc and gcc run the engine's clean-up pass, which drops
    // assets nobody uses any more. gc runs every 120 s and after big atlases come or go; gcc
    // at exit.
    static void gc();
    static void gcc();
    // The clean-up pass (engine/, filled at start-up).
    struct CleanUp {
        virtual ~CleanUp() = default;
        virtual void collect() = 0;
    };
    static Hook<CleanUp> cleanUp;

    // value1 rows of value2 ints each, all 0. Throws std::invalid_argument for a negative
    // size (map readers pass sizes read from blobs and catch the failure).
    static std::vector<std::vector<int>> new_M_Int(int value1, int value2);

    // Writes the text to the engine's information log (it does not reach the diagnostics file).
    static void outz(const std::string& text);
    // Debug output that is not kept.
    static void println(const std::string& text);
    static void outloi(const std::string& text);
};
