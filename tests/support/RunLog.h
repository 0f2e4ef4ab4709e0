#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/ClientRun.h"
#include "support/PlainRecord.h"

// Small helpers of the end-to-end runs: the logs they read and the records they seed.
namespace testsupport {

inline bool contains(const std::string& hay, const std::string& needle) {
    return hay.find(needle) != std::string::npos;
}

// Lines holding needle.
inline int count(const std::vector<std::string>& lines, const std::string& needle) {
    int n = 0;
    for (const auto& l : lines) n += contains(l, needle) ? 1 : 0;
    return n;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// The position of the first line holding needle, or -1.
inline int firstAt(const std::vector<std::string>& lines, const std::string& needle) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (contains(lines[i], needle)) return static_cast<int>(i);
    }
    return -1;
}

// Pixels of a 4-pixel sampling grid that are black.
inline int blackSamples(const PngImage& shot) {
    int black = 0;
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) black += (shot.at(x, y) & 0xFFFFFF) == 0;
    return black;
}

// Cells of a cell-pixel grid painted edge to edge in one colour other than black: whole map
// tiles rather than the loading screen.
inline int wholeTiles(const PngImage& shot, int cell) {
    int tiles = 0;
    for (int cy = 0; (cy + 1) * cell <= shot.height; ++cy) {
        for (int cx = 0; (cx + 1) * cell <= shot.width; ++cx) {
            const uint32_t centre = shot.at(cx * cell + cell / 2, cy * cell + cell / 2) & 0xFFFFFF;
            if (centre == 0) continue;
            bool whole = true;
            for (const auto& [dx, dy] : {std::pair{2, 2}, {cell - 3, 2}, {2, cell - 3}, {cell - 3, cell - 3}}) {
                whole = whole && (shot.at(cx * cell + dx, cy * cell + dy) & 0xFFFFFF) == centre;
            }
            tiles += whole;
        }
    }
    return tiles;
}

}  // namespace testsupport
