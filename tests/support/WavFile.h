#pragma once

#include <string>

namespace testsupport {

// Bytes of a mono 16-bit PCM WAV file holding `ms` milliseconds of a 440 Hz tone.
std::string wavBytes(int ms, int sampleRate = 22050);

}  // namespace testsupport
