/*
 * Makes SDL textures from surfaces, raw ARGB pixels or PNG data, and destroys them while their
 * renderer still lives. fromPng() and fromPixels() check sizes, build an ARGB8888 surface and hand
 * it to fromSurface(), which creates the texture and picks its blend mode; the caller keeps and
 * frees the surface. Each texture shares the RenderCore of its renderer, and that core's renderer
 * pointer tells whether SDL's side still exists. Refused or failed input gives null.
 */
#include "platform/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <string>

#include "platform/EngineLog.h"
#include "platform/RenderCore.h"
#include "platform/Renderer.h"

namespace platform {

namespace {

std::atomic<int> live{0};

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Most significant byte first, as PNG stores numbers: 00 00 01 2C gives 1 × 256 + 44 = 300.
uint32_t readBigEndian32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

bool sizeAllowed(long long w, long long h) {
    return w >= 1 && h >= 1 && w <= Texture::kMaxSide && h <= Texture::kMaxSide;
}

// Fully opaque pictures are copied without blending: the same picture, three to four times
// faster in the software renderer.
bool isOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, which may exceed width × 4 because of padding. Pixels are read
        // as 32 bits with alpha in the top byte, so the surface must have that layout.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

void ensureImageLibrary() {
    // A function-local static runs IMG_Init once, on the first call, even with several threads.
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)ready;
}

}  // namespace

Texture::Texture(std::shared_ptr<RenderCore> core, SDL_Texture* texture, int w, int h)
    : core_(std::move(core)), texture_(texture), w_(w), h_(h) {
    ++live;
}

Texture::~Texture() {
    // A dead renderer already freed every texture it made.
    if (core_ && core_->renderer && texture_) SDL_DestroyTexture(texture_);
    --live;
}

int Texture::liveCount() { return live.load(); }

bool Texture::belongsTo(const Renderer& renderer) const {
    // Two empty cores would compare equal, hence the test of core_ first.
    return core_ && core_ == renderer.core_ && core_->renderer != nullptr;
}

std::shared_ptr<Texture> Texture::fromSurface(Renderer& renderer, SDL_Surface* s) {
    if (!renderer.core_ || !renderer.core_->renderer || !s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer.core_->renderer, s);
    if (!t) {
        EngineLog::error(std::string("Texture: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, isOpaque(s) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(renderer.core_, t, s->w, s->h));
}

std::shared_ptr<Texture> Texture::fromPixels(Renderer& renderer, int w, int h, const uint32_t* argb) {
    if (!argb || !sizeAllowed(w, h)) {
        EngineLog::error("Texture: refused a " + std::to_string(w) + "x" + std::to_string(h) + " pixel block");
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        // Copied row by row because the surface's rows may be padded while the source's are
        // packed.
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    argb + static_cast<size_t>(y) * static_cast<size_t>(w), static_cast<size_t>(w) * 4);
    }
    auto t = fromSurface(renderer, s);
    SDL_FreeSurface(s);
    // A one-pixel texture remembers its colour, so that it is known without reading the texture
    // back.
    if (t && w == 1 && h == 1) {
        t->hasTexel_ = true;
        t->texel_ = argb[0];
    }
    return t;
}

bool Texture::isPngHeader(const uint8_t* data, size_t size) {
    // 24 bytes reach the end of the fields fromPng() reads: signature 0–7, chunk length 8–11,
    // "IHDR" 12–15, width 16–19, height 20–23.
    return data && size >= 24 && std::memcmp(data, kPngSignature, 8) == 0 && std::memcmp(data + 12, "IHDR", 4) == 0;
}

std::shared_ptr<Texture> Texture::fromPng(Renderer& renderer, const uint8_t* data, size_t size) {
    // The header is checked before decoding so that a huge or foreign picture never reaches
    // the decoder.
    if (!isPngHeader(data, size) || size > static_cast<size_t>(INT_MAX)) {
        EngineLog::error("Texture: data of " + std::to_string(size) + " bytes is not a PNG picture");
        return nullptr;
    }
    const uint32_t w = readBigEndian32(data + 16);
    const uint32_t h = readBigEndian32(data + 20);
    // The unsigned sizes widen to long long, so 0xFFFFFFFF stays large and is refused instead of
    // turning into -1.
    if (!sizeAllowed(w, h)) {
        EngineLog::error("Texture: PNG picture of " + std::to_string(w) + "x" + std::to_string(h) + " refused (limit " +
                         std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) + ")");
        return nullptr;
    }
    // Both sides may be within their limit while the area is not; the product is taken in 64 bits
    // so that it cannot wrap.
    if (static_cast<int64_t>(w) * h > kMaxPngPixels) {
        EngineLog::error("Texture: PNG picture of " + std::to_string(w) + "x" + std::to_string(h) + " refused (limit " +
                         std::to_string(kMaxPngPixels) + " pixels)");
        return nullptr;
    }
    ensureImageLibrary();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* decoded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!decoded) {
        EngineLog::error("Texture: damaged PNG data (" + std::to_string(size) + " bytes): " + IMG_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> result;
    // The decoded size is checked again, since it, not the header, decides how much the conversion
    // below allocates.
    if (sizeAllowed(decoded->w, decoded->h) && static_cast<int64_t>(decoded->w) * decoded->h <= kMaxPngPixels) {
        // Palette and 24-bit pictures become the 32-bit layout that isOpaque() reads.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            result = fromSurface(renderer, argb);
            SDL_FreeSurface(argb);
        }
    } else {
        EngineLog::error("Texture: decoded PNG picture of " + std::to_string(decoded->w) + "x" +
                         std::to_string(decoded->h) + " refused");
    }
    SDL_FreeSurface(decoded);
    return result;
}

}  // namespace platform
