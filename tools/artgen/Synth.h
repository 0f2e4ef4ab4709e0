#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Manifest.h"

namespace artgen {

constexpr int kSampleRate = 22050;

// Mono samples in -1..1.
std::vector<float> synthesise(const Sound& s);
// 16-bit mono PCM WAV bytes.
std::vector<uint8_t> wavBytes(const std::vector<float>& samples);

}  // namespace artgen
