/*
 * Holds two fixed tables of column sizes by frame, which differ in length, and a rule that gives
 * the points of a column their lives.
 */
#include "effects/ProwlerDash.h"

namespace prowlerdash {

const std::vector<int>& columns(bool look) {
    static const std::vector<int> plain = {1, 0, 1, 0, 1, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    static const std::vector<int> marked = {1, 0, 1, 0, 1, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
    return look ? marked : plain;
}

// Lives are symmetric about the middle: n = 2 gives 2, 4, 2; n = 3 gives 2, 4, 4, 2; n = 4 gives
// 2, 4, 6, 4, 2.
int strikeLife(int n, int i) {
    if (n <= 1) return 2;
    if (n == 2) return i == 1 ? 4 : 2;
    if (n == 3) return i == 1 || i == 2 ? 4 : 2;
    if (i == 2) return 6;
    return i == 1 || i == 3 ? 4 : 2;
}

}  // namespace prowlerdash
