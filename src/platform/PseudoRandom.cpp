/*
 * Draws integers from a Mersenne Twister that is seeded on construction and can be reseeded.
 */
#include "platform/PseudoRandom.h"

#include <chrono>

namespace platform {

PseudoRandom::PseudoRandom() {
    std::random_device rd;
    auto t = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seq{rd(), rd(), t};
    engine_.seed(seq);
}

int PseudoRandom::nextInt(int bound) {
    if (bound < 1) return 0;
    // Both ends are included: a bound of 6 draws 0 to 5.
    std::uniform_int_distribution<int> d(0, bound - 1);
    return d(engine_);
}

void PseudoRandom::seed(uint32_t value) { engine_.seed(value); }

}  // namespace platform
