#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/ClientRun.h"
#include "support/TempDir.h"

// Looking at what a screenshot shows: pixels of a colour in a box, and a picture against a
// stored one within a tolerance.
namespace testsupport {

struct Box {
    int x, y, w, h;
    bool has(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

inline int channelOf(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Pixels of the box that pass the test.
inline int countIn(const PngImage& shot, const Box& b, const std::function<bool(uint32_t)>& test) {
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y) {
        for (int x = b.x; x < b.x + b.w; ++x) {
            if (x >= 0 && y >= 0 && x < shot.width && y < shot.height && test(shot.at(x, y))) ++n;
        }
    }
    return n;
}

// Pixels of exactly this colour (alpha ignored).
inline int countColour(const PngImage& shot, const Box& b, uint32_t rgb) {
    return countIn(shot, b, [rgb](uint32_t p) { return (p & 0xFFFFFF) == (rgb & 0xFFFFFF); });
}

// The generated art's water of the login scene's near shore, by day and at night, which fills
// the middle of the first screen (within 1 a channel).
inline bool loginShoreWater(uint32_t p) {
    for (const int want : {0x42A2F7, 0x3377B1}) {
        if (std::abs(channelOf(p, 16) - ((want >> 16) & 0xFF)) <= 1 &&
            std::abs(channelOf(p, 8) - ((want >> 8) & 0xFF)) <= 1 && std::abs(channelOf(p, 0) - (want & 0xFF)) <= 1)
            return true;
    }
    return false;
}

struct Difference {
    int differing = 0;
    int compared = 0;
};

// Pixels whose channels differ by more than tolerance, outside the masked boxes.
inline Difference compareShots(const PngImage& got, const PngImage& want, int tolerance,
                               const std::vector<Box>& masked) {
    Difference d;
    for (int y = 0; y < want.height; ++y) {
        for (int x = 0; x < want.width; ++x) {
            bool skip = false;
            for (const Box& r : masked) skip = skip || r.has(x, y);
            if (skip) continue;
            ++d.compared;
            const uint32_t a = got.at(x, y), b = want.at(x, y);
            for (int shift : {16, 8, 0}) {
                if (std::abs(channelOf(a, shift) - channelOf(b, shift)) > tolerance) {
                    ++d.differing;
                    break;
                }
            }
        }
    }
    return d;
}

// A screenshot of a run against its stored picture: at most one pixel in 50 with a channel
// more than 8 apart (characters breathe and blink, the sea and the clouds move).
// CORVESSA_UPDATE_REFERENCE=1 stores the screenshot first.
inline ::testing::AssertionResult shotAsStored(const std::string& shot, const std::string& reference) {
    const char* update = std::getenv("CORVESSA_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") writeFile(reference, readFile(shot));
    const PngImage got = readPng(shot), want = readPng(reference);
    if (got.empty()) return ::testing::AssertionFailure() << shot << " missing";
    if (want.empty()) return ::testing::AssertionFailure() << reference << " missing";
    if (got.width != want.width || got.height != want.height) {
        return ::testing::AssertionFailure()
               << got.width << "x" << got.height << " against " << want.width << "x" << want.height << " stored";
    }
    const auto d = compareShots(got, want, 8, {});
    if (d.differing <= d.compared / 50) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << d.differing << " of " << d.compared << " pixels differ from " << reference;
}

}  // namespace testsupport
