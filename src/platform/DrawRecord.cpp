/*
 * Counts recorded draw calls and issues them again straight to SDL, in the order they were
 * recorded. Clears, clips and opaque fills are finished early in the loop; the other calls first
 * bring their texture to the recorded blend mode and modulation, then go to the SDL copy function
 * named by the record. Order matters, because a clip or a texture state stays in force for the
 * calls after it.
 */
#include "platform/DrawRecord.h"

#include <SDL.h>

#include <algorithm>

#include "platform/RenderCore.h"
#include "platform/Renderer.h"

namespace platform {

size_t DrawRecord::count(DrawCall::Kind kind) const {
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [kind](const DrawCall& c) { return c.kind == kind; }));
}

void DrawRecord::replay(Renderer& renderer) const {
    SDL_Renderer* r = renderer.core_->renderer;
    if (!r) return;
    for (const DrawCall& c : calls) {
        switch (c.kind) {
            case DrawCall::Kind::Clear:
                // The colour is packed as 0xAARRGGBB and each cast keeps the low byte: 0x80FF4000
                // gives red 0xFF, green 0x40, blue 0x00 and alpha 0x80.
                SDL_SetRenderDrawColor(r, static_cast<Uint8>(c.modulation >> 16), static_cast<Uint8>(c.modulation >> 8),
                                       static_cast<Uint8>(c.modulation), static_cast<Uint8>(c.modulation >> 24));
                SDL_RenderClear(r);
                continue;
            case DrawCall::Kind::Clip:
                if (c.clipOn) {
                    const SDL_Rect clip{c.src[0], c.src[1], c.src[2], c.src[3]};
                    SDL_RenderSetClipRect(r, &clip);
                } else {
                    // A null rectangle turns clipping off for the calls that follow.
                    SDL_RenderSetClipRect(r, nullptr);
                }
                continue;
            // Pictures, texts, fills and lines differ no further here; the copy field alone picks
            // their SDL call.
            default: break;
        }
        // Handled before the texture state below, since a filled rectangle is drawn with the
        // renderer's colour and not from a texture.
        if (c.copy == DrawCall::Copy::FillRect) {
            const SDL_Rect box{static_cast<int>(c.dst[0]), static_cast<int>(c.dst[1]), static_cast<int>(c.dst[2]),
                               static_cast<int>(c.dst[3])};
            SDL_SetRenderDrawColor(r, static_cast<Uint8>(c.modulation >> 16), static_cast<Uint8>(c.modulation >> 8),
                                   static_cast<Uint8>(c.modulation), static_cast<Uint8>(c.modulation >> 24));
            SDL_RenderFillRect(r, &box);
            continue;
        }
        // The texture's state is set only where it differs from the recorded one, as a program
        // of its own would set it once.
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(c.texture, &blend);
        if (blend != c.blendMode) SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.blendMode));
        Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
        SDL_GetTextureColorMod(c.texture, &cr, &cg, &cb);
        SDL_GetTextureAlphaMod(c.texture, &ca);
        // Packed in the same layout as the recorded value, so that one comparison covers all four
        // channels.
        const uint32_t mod =
            static_cast<uint32_t>(ca) << 24 | static_cast<uint32_t>(cr) << 16 | static_cast<uint32_t>(cg) << 8 | cb;
        if (mod != c.modulation) {
            SDL_SetTextureColorMod(c.texture, static_cast<Uint8>(c.modulation >> 16),
                                   static_cast<Uint8>(c.modulation >> 8), static_cast<Uint8>(c.modulation));
            SDL_SetTextureAlphaMod(c.texture, static_cast<Uint8>(c.modulation >> 24));
        }
        const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
        const auto flip = static_cast<SDL_RendererFlip>(c.flip);
        if (c.copy == DrawCall::Copy::ExFloat) {
            const SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
            const SDL_FPoint pivot{c.pivotX, c.pivotY};
            // Without a recorded pivot SDL turns the picture about the centre of its destination.
            SDL_RenderCopyExF(r, c.texture, &src, &dst, c.angle, c.hasPivot ? &pivot : nullptr, flip);
            continue;
        }
        const SDL_Rect dst{static_cast<int>(c.dst[0]), static_cast<int>(c.dst[1]), static_cast<int>(c.dst[2]),
                           static_cast<int>(c.dst[3])};
        if (c.copy == DrawCall::Copy::Plain) {
            SDL_RenderCopy(r, c.texture, &src, &dst);
        } else {
            // This variant passes no pivot, so the rotation is about the centre of the
            // destination.
            SDL_RenderCopyEx(r, c.texture, &src, &dst, c.angle, nullptr, flip);
        }
    }
    // SDL may batch draw commands; this hands the queued ones to the graphics driver before
    // returning.
    SDL_RenderFlush(r);
}

}  // namespace platform
