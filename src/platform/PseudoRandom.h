#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The platform's pseudo-random generator, seeded from the clock and the system's entropy.
class PseudoRandom {
public:
    PseudoRandom();
    // Uniform in 0..bound-1; 0 when bound < 1.
    int nextInt(int bound);

private:
    std::mt19937 engine_;
};

}  // namespace platform
