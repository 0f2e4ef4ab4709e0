#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace platform {

class Renderer;

// One call the renderer handed to SDL, with the arguments SDL got: the copies (pictures, text
// labels, colour fills and lines, each from its texture with its blend mode and colour and
// alpha modulation), the clip rectangles and the clears.
struct DrawCall {
    enum class Kind : uint8_t { Clear, Clip, Picture, Text, Fill, Line };
    // Which SDL call: SDL_RenderCopy, SDL_RenderCopyEx, SDL_RenderCopyExF, or for an opaque
    // fill SDL_RenderFillRect (in the colour of `modulation`, over the destination).
    enum class Copy : uint8_t { Plain, Ex, ExFloat, FillRect };

    Kind kind = Kind::Picture;
    Copy copy = Copy::Plain;
    // SDL_RendererFlip bits.
    uint8_t flip = 0;
    bool hasPivot = false;
    // Clip: false when the clip is lifted.
    bool clipOn = false;
    SDL_Texture* texture = nullptr;
    // Copies: the source rectangle; Clip: the clip rectangle.
    std::array<int, 4> src{};
    // The destination rectangle (whole pixels for Plain and Ex).
    std::array<float, 4> dst{};
    double angle = 0.0;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    // SDL_BlendMode of the texture at the time of the copy.
    int blendMode = 0;
    // Colour and alpha modulation of the texture as 0xAARRGGBB; Clear and FillRect: the colour.
    uint32_t modulation = 0xFFFFFFFFu;
};

// The calls of one or more frames, in order, while it is attached to a renderer
// (Renderer::setRecord). Replaying them on the same renderer draws the same frame again,
// straight through SDL, with none of our own work in between.
class DrawRecord {
public:
    std::vector<DrawCall> calls;

    void clear() { calls.clear(); }
    size_t count(DrawCall::Kind kind) const;
    // Makes every call again on the renderer that recorded them, then finishes the queued draws.
    // Calls whose textures are gone must not be replayed.
    void replay(Renderer& renderer) const;
};

}  // namespace platform
