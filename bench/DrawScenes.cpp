/*
 * Provides two scenes that draw the same sprite sequence onto frames of equal size, one through
 * mGraphics and one with plain SDL calls, so that their cost and their pixels can be compared.
 * Both take the sheet from one generator and each draw's place from its index; the raw scene works
 * out zoom and translation by hand.
 */
#include "DrawScenes.h"

#include <SDL.h>

#include <vector>

#include "engine/Image.h"
#include "engine/mImage.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace drawbench {

namespace {

constexpr int kSheet = 256;

// Translucent edges so that every copy blends.
std::vector<uint32_t> sheetPixels() {
    std::vector<uint32_t> px(kSheet * kSheet);
    for (int y = 0; y < kSheet; ++y) {
        for (int x = 0; x < kSheet; ++x) {
            // The left and top 4 pixels of each 64-pixel cell are half transparent, and a cell is
            // one 32-unit region at zoom 2. Colour follows position, so a wrong region or a missed
            // mirror shows: x 65, y 3 gives 0x80410342.
            const uint32_t alpha = (x % 64 < 4 || y % 64 < 4) ? 0x80 : 0xFF;
            px[static_cast<size_t>(y * kSheet + x)] = alpha << 24 | static_cast<uint32_t>(x) << 16 |
                                                      static_cast<uint32_t>(y) << 8 |
                                                      static_cast<uint32_t>((x ^ y) & 0xFF);
        }
    }
    return px;
}

}  // namespace

// Depends on i alone, which must not be negative. Draw 7 takes region (96, 32), lands at (259,
// 161) and is mirrored.
Sprite sprite(int i) {
    const int k = i % 16;
    return Sprite{(k % 4) * 32, (k / 4) * 32, (i * 37) % 480, (i * 23) % 250, i % 4 == 3};
}

OurScene::OurScene() : renderer_(platform::Renderer::createHeadless(kFrameW, kFrameH)) {
    renderer_->makeCurrent();
    const std::vector<uint32_t> px = sheetPixels();
    auto image = std::make_shared<Image>();
    image->texture = platform::Texture::fromPixels(*renderer_, kSheet, kSheet, px.data());
    image->w = kSheet;
    image->h = kSheet;
    sheet_ = std::make_shared<mImage>();
    sheet_->image = image;
    // A static, so it sets the zoom for every mGraphics in the process.
    mGraphics::zoomLevel = kZoom;
    g_.translate(kTranslateX, kTranslateY);
}

OurScene::~OurScene() = default;

void OurScene::draw(int first, int count) {
    renderer_->makeCurrent();
    for (int i = first; i < first + count; ++i) {
        const Sprite s = sprite(i);
        g_.drawRegion(sheet_, s.x0, s.y0, 32, 32, s.mirrored ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE,
                      static_cast<float>(s.x), static_cast<float>(s.y), 0);
    }
}

void OurScene::finish() { renderer_->present(); }

void OurScene::clear() { renderer_->clear(0xFF000000); }

std::vector<uint32_t> OurScene::pixels() { return renderer_->readPixels(); }

RawScene::RawScene() {
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(frame_);
    const std::vector<uint32_t> px = sheetPixels();
    // The surface borrows px without copying; the texture made from it has its own copy, so both
    // can go afterwards.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px.data()), kSheet, kSheet, 32,
                                                        kSheet * 4, SDL_PIXELFORMAT_ARGB8888);
    sheet_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    SDL_SetTextureScaleMode(sheet_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(sheet_, SDL_BLENDMODE_BLEND);
}

// The texture goes before the renderer that owns it, and the surface last, because the renderer
// draws into it.
RawScene::~RawScene() {
    SDL_DestroyTexture(sheet_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(frame_);
}

void RawScene::draw(int first, int count) {
    for (int i = first; i < first + count; ++i) {
        const Sprite s = sprite(i);
        const SDL_Rect src{s.x0 * kZoom, s.y0 * kZoom, 32 * kZoom, 32 * kZoom};
        // Logical units become real pixels here: draw 7 lands at 259 * 2 + 5 * 2 = 528 across and
        // 161 * 2 + 3 * 2 = 328 down.
        const SDL_Rect dst{s.x * kZoom + kTranslateX * kZoom, s.y * kZoom + kTranslateY * kZoom, 32 * kZoom,
                           32 * kZoom};
        if (s.mirrored) {
            SDL_RenderCopyEx(renderer_, sheet_, &src, &dst, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
        } else {
            SDL_RenderCopy(renderer_, sheet_, &src, &dst);
        }
    }
}

// Runs the queued draws into frame_; a software renderer needs no present for that.
void RawScene::finish() { SDL_RenderFlush(renderer_); }

void RawScene::clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer_);
}

std::vector<uint32_t> RawScene::pixels() {
    std::vector<uint32_t> px(static_cast<size_t>(kFrameW) * kFrameH);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kFrameW * 4);
    return px;
}

}  // namespace drawbench
