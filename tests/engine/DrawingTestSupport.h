#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/mImage.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace drawtest {

// An image handle over a texture built in memory: pixel(x, y) gives each ARGB pixel.
inline std::shared_ptr<mImage> makeImage(platform::Renderer& renderer, int w, int h,
                                         const std::function<uint32_t(int, int)>& pixel) {
    std::vector<uint32_t> argb(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) argb[static_cast<size_t>(y * w + x)] = pixel(x, y);
    }
    auto image = std::make_shared<Image>();
    image->texture = platform::Texture::fromPixels(renderer, w, h, argb.data());
    image->w = w;
    image->h = h;
    auto handle = std::make_shared<mImage>();
    handle->image = image;
    return handle;
}

// Opaque colour that names a source cell: red = column + 1, green = row + 1.
inline uint32_t cellColor(int cx, int cy) {
    return 0xFF000000u | (static_cast<uint32_t>(cx + 1) << 16) | (static_cast<uint32_t>(cy + 1) << 8) | 0x40u;
}

}  // namespace drawtest
