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
    // Restarts the sequence from a fixed seed, so a test sees the same draws every run.
    void seed(uint32_t value);

private:
    std::mt19937 engine_;
};

}  // namespace platform
