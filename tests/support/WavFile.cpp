/*
 * Builds a WAV file in memory: a 44-byte header written field by field in little-endian order,
 * then a sine tone at two bytes a sample.
 */
#include "support/WavFile.h"

#include <cmath>
#include <cstdint>

namespace testsupport {

namespace {
// push_back only: GCC 12 warns wrongly about range inserts into a reserved buffer.
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void putTag(std::string& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(tag[i]);
}
}  // namespace

std::string wavBytes(int ms, int sampleRate) {
    // Multiplied in 64 bits, since a long tone would overflow an int. The division drops a partial
    // sample: 1 ms at 22050 Hz gives 22.
    const uint32_t samples = static_cast<uint32_t>(static_cast<int64_t>(sampleRate) * ms / 1000);
    const uint32_t dataBytes = samples * 2;
    std::string out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its tag and itself: 44 - 8 = 36 header bytes.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 at the default rate.
    put32(out, static_cast<uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (uint32_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const auto s = static_cast<int16_t>(std::lround(8000.0 * std::sin(2.0 * M_PI * 440.0 * t)));
        put16(out, static_cast<uint16_t>(s));
    }
    return out;
}

}  // namespace testsupport
