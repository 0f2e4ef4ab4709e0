/*
 * Sizes a part's picture list by its kind: kind 1 gets 20 pictures, while one outside 0 to 5
 * leaves pi unset.
 */
#include "world/mPart.h"

#include <array>

namespace {
// Head, body, leg, weapon, hat, hair.
constexpr std::array<int, 6> kImagesOfType = {5, 20, 15, 24, 2, 2};
}  // namespace

mPart::mPart(int type) : type(type) {
    const int n = imageCount(type);
    if (n >= 0) pi.emplace(static_cast<size_t>(n));
}

int mPart::imageCount(int type) {
    if (type < 0 || type >= static_cast<int>(kImagesOfType.size())) return -1;
    return kImagesOfType[static_cast<size_t>(type)];
}
