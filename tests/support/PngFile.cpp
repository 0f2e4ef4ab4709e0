/*
 * Encodes pictures as PNG bytes in memory through SDL_image and writes bytes to disk. The
 * one-colour forms go through the per-pixel encoder, which throws when the surface or the encoding
 * fails. The header-only picture is put together by hand, without SDL.
 */
#include "support/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testsupport {

std::vector<uint8_t> encodePng(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error("no surface");
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes and may exceed w * 4, so the row is found before the cast to
        // pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
    }
    // Big enough for any test picture: the raw pixels plus headers.
    std::vector<uint8_t> buffer(static_cast<size_t>(w) * static_cast<size_t>(h) * 5 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves rw open, since its position, read next, is the encoded length.
    const int rc = IMG_SavePNG_RW(s, rw, 0);
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (rc != 0 || size <= 0) throw std::runtime_error("PNG encoding failed");
    buffer.resize(static_cast<size_t>(size));
    return buffer;
}

std::vector<uint8_t> encodePng(int w, int h, uint32_t argb) {
    return encodePng(w, h, [argb](int, int) { return argb; });
}

sbyteArray toArray(const std::vector<uint8_t>& bytes) {
    // Each byte keeps its bits but turns signed: 0x89 becomes -119.
    return std::make_shared<std::vector<int8_t>>(bytes.begin(), bytes.end());
}

sbyteArray pngArray(int w, int h, uint32_t argb) { return toArray(encodePng(w, h, argb)); }

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> pngHeaderOnly(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h}) {
        // PNG stores sizes high byte first: 300 goes out as 0, 0, 1, 44.
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
    }
    for (uint8_t v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(v);  // depth, RGBA, methods, CRC
    return b;
}

}  // namespace testsupport
