#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "world/PartImage.h"

// One character part: its kind and one picture per frame of that kind.
class mPart {
public:
    // Part kind; it fixes the number of pictures.
    int type = 0;
    // Lookups that found the pictures missing since the last request.
    int timeNull = 0;
    // Last lookup in whole seconds of the canvas clock; -1 until the first lookup.
    int64_t count = -1;
    // The pictures; none in a placeholder.
    std::optional<std::vector<PartImage>> pi;

    // A placeholder while the part is asked for.
    mPart() = default;
    // A part of that kind with empty pictures; a kind without a picture count gets none.
    explicit mPart(int type);

    // Pictures of a part of that kind; -1 for a kind that has none.
    static int imageCount(int type);
};
