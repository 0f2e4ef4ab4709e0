#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/ArrayCast.h"

namespace testsupport {

// PNG files for image tests, encoded with the platform's own PNG writer.
// pixel(x, y) gives each ARGB pixel of a w × h picture.
std::vector<uint8_t> encodePng(int w, int h, const std::function<uint32_t(int, int)>& pixel);
// A one-colour picture.
std::vector<uint8_t> encodePng(int w, int h, uint32_t argb);
sbyteArray pngArray(int w, int h, uint32_t argb);
sbyteArray toArray(const std::vector<uint8_t>& bytes);
// Writes the bytes to path, creating its folders.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// The first bytes of a PNG that claims a w × h picture, with nothing after its header.
std::vector<uint8_t> pngHeaderOnly(uint32_t w, uint32_t h);

}  // namespace testsupport
