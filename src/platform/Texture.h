#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Texture;
struct SDL_Surface;

namespace platform {

struct RenderCore;
class Renderer;

// One texture of a renderer: ARGB8888 pixels, nearest-neighbour sampling, clamped edges.
class Texture {
public:
    // Largest width or height a decoded picture may have.
    static constexpr int kMaxSide = 4096;
    // Most pixels a decoded PNG picture may have: 16 MiB as ARGB. The game's largest pictures
    // (a backdrop a screen wide, a tall sprite strip at zoom level 4) are a tenth of it.
    static constexpr int64_t kMaxPngPixels = 2048 * 2048;

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes PNG bytes. Null, with an error line in the engine log, when the bytes are not a
    // PNG picture, are damaged, or describe a picture over kMaxSide on a side or of more than
    // kMaxPngPixels pixels.
    static std::shared_ptr<Texture> fromPng(Renderer& renderer, const uint8_t* data, size_t size);
    // The bytes begin as a PNG picture does: the signature, then the header chunk.
    static bool isPngHeader(const uint8_t* data, size_t size);
    // `argb` holds w × h pixels, row after row. Null for sizes outside 1..kMaxSide.
    static std::shared_ptr<Texture> fromPixels(Renderer& renderer, int w, int h, const uint32_t* argb);

    int width() const { return w_; }
    int height() const { return h_; }
    // False once the renderer is gone or when the texture was made by another renderer.
    bool belongsTo(const Renderer& renderer) const;

    // Textures alive in the process (tests watch caches with it).
    static int liveCount();

private:
    friend class Renderer;
    friend class TextCache;
    Texture(std::shared_ptr<RenderCore> core, SDL_Texture* texture, int w, int h);
    // Copies an ARGB8888 surface into a new texture; the surface stays the caller's.
    static std::shared_ptr<Texture> fromSurface(Renderer& renderer, SDL_Surface* argbSurface);

    std::shared_ptr<RenderCore> core_;
    SDL_Texture* texture_;
    int w_;
    int h_;
    // The pixel of a one-texel texture made from pixels (the colour fills), so that an opaque
    // one can be drawn as a filled rectangle.
    bool hasTexel_ = false;
    uint32_t texel_ = 0;
    // The same pixels mirrored left to right, made by the renderer on the first mirrored draw.
    mutable std::unique_ptr<Texture> mirror_;
    mutable bool mirrorTried_ = false;
};

}  // namespace platform
