/*
 * Draws pictures, colour fills, lines and text through SDL, into a window or into a surface in
 * memory. These draws all end in copy, which applies the current transform and clip and chooses
 * the SDL call that suits the case. Transforms and clips are kept on stacks, so a push or begin
 * needs its matching pop or end. While record_ is set, draws, clears and clip changes are also
 * noted as DrawCalls with the values SDL was given. The SDL objects sit in a RenderCore shared
 * with the textures.
 */
#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/EngineLog.h"
#include "platform/RenderCore.h"
#include "platform/TextStyle.h"
#include "platform/Texture.h"

namespace platform {

namespace {

// The renderer built or made current last; it is not owned here.
Renderer* currentRenderer = nullptr;
constexpr size_t kTextCacheCapacity = 512;
// A screen's worth of labels many times over; a server's endless texts stop here.
constexpr size_t kTextCacheBytes = size_t{24} * 1024 * 1024;
// Largest texture kept mirrored as well: 4 MiB as ARGB, above the largest sprite sheets.
constexpr int64_t kMaxMirroredPixels = 1024 * 1024;

// Edges are snapped down, so that neighbouring rectangles never overlap or leave a seam.
SDL_Rect snap(double x, double y, double w, double h) {
    // The size comes from the snapped edges, not from w and h: 0 to 1.5 becomes 0 to 1, and its
    // neighbour 1.5 to 3 becomes 1 to 3. floor is needed for negative positions, since a bare cast
    // would turn -0.5 into 0 instead of -1.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    return SDL_Rect{x0, y0, static_cast<int>(std::floor(x + w)) - x0, static_cast<int>(std::floor(y + h)) - y0};
}

}  // namespace

Renderer::Renderer(std::shared_ptr<RenderCore> core)
    : core_(std::move(core)), textCache_(kTextCacheCapacity, kTextCacheBytes) {
    currentRenderer = this;
}

Renderer::~Renderer() {
    // Cached labels are textures of this SDL renderer, so they are dropped while it still exists.
    textCache_.clear();
    // Another renderer may have become current since; it stays so.
    if (currentRenderer == this) currentRenderer = nullptr;
    if (core_->renderer) SDL_DestroyRenderer(core_->renderer);
    core_->renderer = nullptr;
    // The software renderer draws into this surface, so the surface goes after it.
    if (core_->surface) SDL_FreeSurface(core_->surface);
    core_->surface = nullptr;
    if (core_->window) {
        SDL_DestroyWindow(core_->window);
        core_->window = nullptr;
        // Balances the SDL_InitSubSystem in createWindow. A headless core has no window and does
        // not get here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        EngineLog::error("Renderer: refused a headless frame of " + std::to_string(width) + "x" +
                         std::to_string(height));
        return nullptr;
    }
    auto core = std::make_shared<RenderCore>();
    core->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (core->surface) core->renderer = SDL_CreateSoftwareRenderer(core->surface);
    // Covers both failures: without a surface no renderer was tried, so the pointer is still null.
    if (!core->renderer) {
        EngineLog::error(std::string("Renderer: no software renderer: ") + SDL_GetError());
        if (core->surface) SDL_FreeSurface(core->surface);
        return nullptr;
    }
    // Filled rectangles overwrite what is below them, alpha included. Textures follow their own
    // blend mode instead.
    SDL_SetRenderDrawBlendMode(core->renderer, SDL_BLENDMODE_NONE);
    core->software = true;
    return std::unique_ptr<Renderer>(new Renderer(core));
}

std::unique_ptr<Renderer> Renderer::createWindow(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        EngineLog::error(std::string("Renderer: no video: ") + SDL_GetError());
        return nullptr;
    }
    auto core = std::make_shared<RenderCore>();
    core->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (core->window) {
        core->renderer = SDL_CreateRenderer(core->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The dummy driver has only the software renderer, which takes no flags.
        if (!core->renderer) core->renderer = SDL_CreateRenderer(core->window, -1, 0);
    }
    if (core->renderer) {
        SDL_SetRenderDrawBlendMode(core->renderer, SDL_BLENDMODE_NONE);
        SDL_RendererInfo info{};
        // The flag lets mirrored build its twins by drawing into a texture, so a software renderer
        // without target textures does not count as one here.
        core->software = SDL_GetRendererInfo(core->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                         (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    if (!core->renderer) {
        // The message is read before the clean-up, whose SDL calls could replace it.
        EngineLog::error(std::string("Renderer: cannot open a window: ") + SDL_GetError());
        if (core->window) SDL_DestroyWindow(core->window);
        // A failed start gives back the video subsystem itself, because no Renderer exists whose
        // destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(core));
}

Renderer* Renderer::current() { return currentRenderer; }

void Renderer::makeCurrent() { currentRenderer = this; }

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(core_->renderer, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(core_->renderer, &w, &h);
    return h;
}

void Renderer::clear(uint32_t argb) {
    // Clearing ignores the clip rectangle.
    SDL_SetRenderDrawColor(core_->renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                           static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
    SDL_RenderClear(core_->renderer);
    if (record_) {
        DrawCall c;
        c.kind = DrawCall::Kind::Clear;
        // A clear has no texture, so its colour travels in the modulation field.
        c.modulation = argb;
        record_->calls.push_back(c);
    }
}

void Renderer::present() {
    if (core_->window) {
        SDL_RenderPresent(core_->renderer);
    } else {
        // Without a window there is nothing to show, but SDL may still hold queued draws; the
        // flush carries them out on the surface.
        SDL_RenderFlush(core_->renderer);
    }
}

void Renderer::drawTexture(const Texture& texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw,
                           float dh) {
    copy(texture, sx, sy, sw, sh, dx, dy, dw, dh, DrawCall::Kind::Picture);
}

void Renderer::fillRect(const Texture& colour, float x, float y, float w, float h) {
    // The top left texel is the colour, stretched over the rectangle. The 1 × 1 source is also
    // what lets copy cut the area and use a plain fill.
    copy(colour, 0, 0, 1, 1, x, y, w, h, DrawCall::Kind::Fill);
}

// A line is a rectangle one unit thick that runs right from (x, y) and is then turned about that
// point. A length of 10 from (5, 5) at 90 degrees fills x 4 to 5 and y 5 to 15.
void Renderer::drawLine(const Texture& colour, float x, float y, float length, float degrees) {
    pushTransform();
    rotateAround(degrees, x, y);
    copy(colour, 0, 0, 1, 1, x, y, length, 1.0f, DrawCall::Kind::Line);
    popTransform();
}

// Adds one textured draw to the record, so record_ must be set when this is called. Blend mode and
// modulation are read back from SDL at this moment, because the texture may carry other settings
// by the next draw.
void Renderer::note(DrawCall::Kind kind, DrawCall::Copy how, const Texture& texture, const int (&src)[4], float x,
                    float y, float w, float h, double angle, const float* pivot, int flip) {
    DrawCall c;
    c.kind = kind;
    c.copy = how;
    c.flip = static_cast<uint8_t>(flip);
    c.texture = texture.texture_;
    c.src = {src[0], src[1], src[2], src[3]};
    c.dst = {x, y, w, h};
    c.angle = angle;
    if (pivot) {
        c.hasPivot = true;
        c.pivotX = pivot[0];
        c.pivotY = pivot[1];
    }
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture.texture_, &blend);
    c.blendMode = blend;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(texture.texture_, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture.texture_, &a);
    // Packed as ARGB, the same layout that clear takes: full alpha and red alone give 0xFFFF0000.
    c.modulation = static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    record_->calls.push_back(c);
}

// The common end of the drawing methods. It turns negative sizes into mirroring, then takes one of
// two ways: an unturned draw is snapped to pixels and may use a shortcut, while a turned one is
// placed by its centre and left to SDL to rotate.
void Renderer::copy(const Texture& texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw, float dh,
                    DrawCall::Kind kind) {
    // An SDL texture can be drawn by the renderer that made it and no other, so one from a
    // different core is passed over.
    if (texture.core_ != core_ || !core_->renderer || sw <= 0 || sh <= 0) return;
    // applyClip leaves SDL's old clip in force when the new one is empty, so without this line the
    // draw would show through the old clip.
    if (clip_.active && (clip_.w <= 0 || clip_.h <= 0)) return;
    int flip = SDL_FLIP_NONE;
    double x = dx, y = dy, w = dw, h = dh;
    // A negative width means mirrored, with dx as the right edge: dx 10 and dw -4 become x 6, w 4
    // and a horizontal flip. Heights work the same way.
    if (w < 0) {
        x += w;
        w = -w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (h < 0) {
        y += h;
        h = -h;
        flip |= SDL_FLIP_VERTICAL;
    }
    if (w == 0 || h == 0) return;
    const SDL_Rect src{sx, sy, sw, sh};
    const int srcBox[4] = {sx, sy, sw, sh};
    SDL_Renderer* r = core_->renderer;
    const Transform& m = transform_;

    if (m.quarter == 0) {
        // At quarter 0 the matrix has c 1 and s 0, which leaves just the offset to add.
        SDL_Rect dst = snap(x + m.tx, y + m.ty, w, h);
        // A one-texel source (the colour fills) looks the same cut to what can show, and SDL's
        // software renderer pays for the whole stretched rectangle, however much lies outside.
        if (sw == 1 && sh == 1) {
            SDL_Rect bound{0, 0, 0, 0};
            SDL_GetRendererOutputSize(r, &bound.w, &bound.h);
            if (clip_.active) {
                const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
                if (!SDL_IntersectRect(&bound, &clip, &bound)) return;
            }
            // A rectangle that snapping left without a whole pixel ends here too, since SDL finds
            // no intersection with an empty one.
            if (!SDL_IntersectRect(&dst, &bound, &dst)) return;
            // An opaque colour is the same filled rectangle, which SDL fills several times faster
            // than it stretches a texel.
            if (texture.hasTexel_ && (texture.texel_ >> 24) == 0xFF && flip == SDL_FLIP_NONE) {
                const uint32_t c = texture.texel_;
                SDL_SetRenderDrawColor(r, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                                       static_cast<Uint8>(c), 0xFF);
                SDL_RenderFillRect(r, &dst);
                if (record_) {
                    DrawCall call;
                    call.kind = kind;
                    // The record holds the rectangle after the cut and the colour in modulation,
                    // with no texture or source box.
                    call.copy = DrawCall::Copy::FillRect;
                    call.dst = {static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                                static_cast<float>(dst.h)};
                    call.modulation = c;
                    record_->calls.push_back(call);
                }
                return;
            }
        }
        // The software renderer mirrors by copying the region to a new surface, flipping it and
        // blitting that, on every draw: a region mirrored one to one is the same pixels as the
        // region across of a mirrored copy of the texture, made once.
        if (flip == SDL_FLIP_HORIZONTAL && dst.w == sw && dst.h == sh && sx >= 0 && sy >= 0 && sx + sw <= texture.w_ &&
            sy + sh <= texture.h_) {
            // Without a twin the draw falls through to the flipped copy below.
            if (const Texture* twin = mirrored(texture)) {
                // The region counted from the other side: in a texture 100 wide, 20 pixels from 10
                // on are found in the twin at 100 - 10 - 20 = 70.
                const SDL_Rect across{texture.w_ - sx - sw, sy, sw, sh};
                SDL_RenderCopy(r, twin->texture_, &across, &dst);
                if (record_) {
                    const int box[4] = {across.x, across.y, across.w, across.h};
                    // Recorded as drawn, an unflipped copy from the twin, so the record names the
                    // twin and not the texture passed in.
                    note(kind, DrawCall::Copy::Plain, *twin, box, static_cast<float>(dst.x), static_cast<float>(dst.y),
                         static_cast<float>(dst.w), static_cast<float>(dst.h), 0.0, nullptr, SDL_FLIP_NONE);
                }
                return;
            }
        }
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(r, texture.texture_, &src, &dst);
        } else {
            SDL_RenderCopyEx(r, texture.texture_, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        if (record_) {
            note(kind, flip == SDL_FLIP_NONE ? DrawCall::Copy::Plain : DrawCall::Copy::Ex, texture, srcBox,
                 static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                 static_cast<float>(dst.h), 0.0, nullptr, flip);
        }
        return;
    }

    // Where the rectangle's centre lands; the rectangle turns about it.
    const double cx = x + w / 2, cy = y + h / 2;
    // At 90 degrees with no offset, a centre at (10, 5) lands at (-5, 10). Placing the centre is
    // enough, because a turn about the centre leaves it where it is.
    const double X = m.c * cx - m.s * cy + m.tx;
    const double Y = m.s * cx + m.c * cy + m.ty;
    int quarter = m.quarter;
    // A half turn is a mirror on both axes, so 180° and 270° become 0° and 90°.
    if (quarter == 2 || quarter == 3) {
        // The exclusive or cancels a mirror that is already set: a picture flipped horizontally
        // and turned by 180 degrees is one flipped vertically.
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
        quarter -= 2;
    }
    const auto sdlFlip = static_cast<SDL_RendererFlip>(flip);
    if (quarter == 0) {
        // After a half turn the box has its old width and height, so it can be snapped like an
        // unturned one.
        const SDL_Rect dst = snap(X - w / 2, Y - h / 2, w, h);
        SDL_RenderCopyEx(r, texture.texture_, &src, &dst, 0.0, nullptr, sdlFlip);
        if (record_) {
            note(kind, DrawCall::Copy::Ex, texture, srcBox, static_cast<float>(dst.x), static_cast<float>(dst.y),
                 static_cast<float>(dst.w), static_cast<float>(dst.h), 0.0, nullptr, flip);
        }
    } else if (quarter == 1) {
        // Turning a w × h rectangle at (bx, by) by 90° about (bx + h/2, by + h/2) fills the
        // h × w box at (bx, by) exactly, without half-pixel positions.
        const double bx = std::floor(X - h / 2), by = std::floor(Y - w / 2);
        // dst is given unturned, since SDL does the turning. With w 4 and h 2 at (10, 10) the
        // pivot lies at (11, 11), and the result covers x 10 to 12 and y 10 to 14.
        const SDL_FRect dst{static_cast<float>(bx), static_cast<float>(by), static_cast<float>(w),
                            static_cast<float>(h)};
        // SDL counts the pivot from the top left corner of dst, not from the frame.
        const SDL_FPoint pivot{static_cast<float>(h / 2), static_cast<float>(h / 2)};
        SDL_RenderCopyExF(r, texture.texture_, &src, &dst, 90.0, &pivot, sdlFlip);
        if (record_) {
            const float at[2] = {pivot.x, pivot.y};
            note(kind, DrawCall::Copy::ExFloat, texture, srcBox, dst.x, dst.y, dst.w, dst.h, 90.0, at, flip);
        }
    } else {
        const SDL_FRect dst{static_cast<float>(X - w / 2), static_cast<float>(Y - h / 2), static_cast<float>(w),
                            static_cast<float>(h)};
        // A null pivot means the centre of dst, which is why dst was built around (X, Y). Nothing
        // is snapped, as the edges at such an angle do not follow the pixel grid.
        SDL_RenderCopyExF(r, texture.texture_, &src, &dst, m.degrees, nullptr, sdlFlip);
        if (record_)
            note(kind, DrawCall::Copy::ExFloat, texture, srcBox, dst.x, dst.y, dst.w, dst.h, m.degrees, nullptr, flip);
    }
}

// Returns a copy of the whole texture flipped left to right, made on first use and kept in the
// texture's mirror_. Null tells copy to let SDL flip during the draw.
const Texture* Renderer::mirrored(const Texture& texture) {
    if (texture.mirror_) return texture.mirror_.get();
    // A huge picture is mirrored as it is drawn rather than kept twice.
    if (texture.mirrorTried_ || !core_->software ||
        static_cast<int64_t>(texture.w_) * texture.h_ > kMaxMirroredPixels) {
        return nullptr;
    }
    // Set before the attempt, so that a failure is not repeated on each later draw.
    texture.mirrorTried_ = true;
    SDL_Renderer* r = core_->renderer;
    SDL_Texture* twin =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texture.w_, texture.h_);
    if (!twin) return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture.texture_, &blend);
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureColorMod(texture.texture_, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(texture.texture_, &ca);
    // The pixels as they are, alpha included: copied without blending or modulation. Leaving
    // the target restores the frame's viewport and clip.
    SDL_Texture* target = SDL_GetRenderTarget(r);
    bool ok = SDL_SetRenderTarget(r, twin) == 0;
    if (ok) {
        // These settings would otherwise act on this copy as well: at an alpha modulation of 128
        // the twin would be stored half faded, then faded again when drawn.
        SDL_SetTextureBlendMode(texture.texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture.texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.texture_, 255);
        ok = SDL_RenderCopyEx(r, texture.texture_, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_HORIZONTAL) == 0;
        // Put back whether or not the copy worked, since the caller may go on to draw this very
        // texture.
        SDL_SetTextureBlendMode(texture.texture_, blend);
        SDL_SetTextureColorMod(texture.texture_, cr, cg, cb);
        SDL_SetTextureAlphaMod(texture.texture_, ca);
        SDL_SetRenderTarget(r, target);
    }
    if (!ok) {
        // Nothing else holds the twin yet, so it has to be destroyed here.
        SDL_DestroyTexture(twin);
        return nullptr;
    }
    SDL_SetTextureScaleMode(twin, SDL_ScaleModeNearest);
    // The twin takes over the settings, so that drawing it looks the same as drawing the texture
    // flipped.
    SDL_SetTextureBlendMode(twin, blend);
    SDL_SetTextureColorMod(twin, cr, cg, cb);
    SDL_SetTextureAlphaMod(twin, ca);
    texture.mirror_.reset(new Texture(core_, twin, texture.w_, texture.h_));
    return texture.mirror_.get();
}

void Renderer::pushTransform() { savedTransforms_.push_back(transform_); }

void Renderer::popTransform() {
    // A pop without a push leaves the transform as it is.
    if (savedTransforms_.empty()) return;
    transform_ = savedTransforms_.back();
    savedTransforms_.pop_back();
}

void Renderer::translate(float dx, float dy) {
    // The offset is meant in the turned coordinates: at 90 degrees, moving by (10, 0) adds 0 to tx
    // and 10 to ty.
    transform_.tx += transform_.c * dx - transform_.s * dy;
    transform_.ty += transform_.s * dx + transform_.c * dy;
}

void Renderer::rotateAround(float degrees, float pivotX, float pivotY) {
    Transform& m = transform_;
    // M' = M · T(p) · R(a) · T(−p): the new origin offset is M(p) − R'(p).
    const double px = pivotX, py = pivotY;
    // Where the pivot lands now. This has to be worked out before c and s change, because the last
    // two lines use it to hold the pivot in place.
    const double mpx = m.c * px - m.s * py + m.tx;
    const double mpy = m.s * px + m.c * py + m.ty;
    // fmod keeps the sign, so a turn of -90 from 0 is brought up to 270.
    double deg = std::fmod(m.degrees + static_cast<double>(degrees), 360.0);
    if (deg < 0) deg += 360.0;
    m.degrees = deg;
    const double turns = deg / 90.0;
    const double nearest = std::round(turns);
    // Angles that add up to a quarter turn but for rounding are made exact, which keeps copy on
    // its whole-pixel branches. The remainder by 4 turns an angle just under 360, which rounds to
    // 4, into 0.
    if (std::fabs(turns - nearest) < 1e-9) {
        m.quarter = static_cast<int>(nearest) % 4;
        m.degrees = m.quarter * 90.0;
        // Cosine and sine of 0, 90, 180 and 270 degrees as whole numbers; std::cos would leave a
        // tiny rest at 90.
        static const double cs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        m.c = cs[m.quarter][0];
        m.s = cs[m.quarter][1];
    } else {
        // Matches none of the quarter cases, so copy takes its free-angle branch.
        m.quarter = -1;
        const double rad = deg * M_PI / 180.0;
        m.c = std::cos(rad);
        m.s = std::sin(rad);
    }
    // A first turn of 90 degrees about (10, 0) gives tx 10 and ty -10, and with these the point
    // (10, 0) still maps to itself.
    m.tx = mpx - (m.c * px - m.s * py);
    m.ty = mpy - (m.s * px + m.c * py);
}

// Limits drawing to a rectangle given in current coordinates and moves the origin to its corner,
// until endClipGroup. Groups nest: an inner one can narrow the clip but not widen it.
void Renderer::beginClipGroup(float x, float y, float w, float h) {
    savedClips_.push_back(clip_);
    pushTransform();
    const Transform& m = transform_;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // A negative size counts as zero, which makes the clip empty.
    const double xs[2] = {x, static_cast<double>(x) + std::max(0.0f, w)};
    const double ys[2] = {y, static_cast<double>(y) + std::max(0.0f, h)};
    // The bits of i pick the corner: bit 0 chooses x, bit 1 chooses y. SDL's clip cannot be
    // turned, so a rotated group is clipped to the upright box around its four corners.
    for (int i = 0; i < 4; ++i) {
        const double px = xs[i & 1], py = ys[i >> 1];
        const double X = m.c * px - m.s * py + m.tx, Y = m.s * px + m.c * py + m.ty;
        if (i == 0 || X < minX) minX = X;
        if (i == 0 || X > maxX) maxX = X;
        if (i == 0 || Y < minY) minY = Y;
        if (i == 0 || Y > maxY) maxY = Y;
    }
    SDL_Rect area = snap(minX, minY, maxX - minX, maxY - minY);
    if (clip_.active) {
        const int x0 = std::max(area.x, clip_.x), y0 = std::max(area.y, clip_.y);
        const int x1 = std::min(area.x + area.w, clip_.x + clip_.w), y1 = std::min(area.y + area.h, clip_.y + clip_.h);
        // Areas that do not meet would give a negative size: a left edge of 50 and a right edge of
        // 30 become width 0.
        area = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clip_ = Clip{true, area.x, area.y, area.w, area.h};
    applyClip();
    // Comes after the corners are computed, which need the old origin. The push above is what
    // undoes it.
    translate(x, y);
}

void Renderer::endClipGroup() {
    // An extra call stops before popTransform, so it cannot take a transform that someone else
    // saved.
    if (savedClips_.empty()) return;
    // Takes back the transform saved by beginClipGroup, provided that pushes made inside the group
    // were popped before.
    popTransform();
    clip_ = savedClips_.back();
    savedClips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (!clip_.active) {
        SDL_RenderSetClipRect(core_->renderer, nullptr);
    } else if (clip_.w > 0 && clip_.h > 0) {
        const SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
        SDL_RenderSetClipRect(core_->renderer, &r);
    } else {
        // Leaves before the record as well, so an empty clip adds no entry to it.
        return;
    }
    if (record_) {
        DrawCall c;
        c.kind = DrawCall::Kind::Clip;
        c.clipOn = clip_.active;
        c.src = {clip_.x, clip_.y, clip_.w, clip_.h};
        record_->calls.push_back(c);
    }
    // An empty clip is not handed to SDL: drawTexture draws nothing while it holds.
}

void Renderer::drawText(const TextStyle& style, const std::string& text, float x, float y, float w, float h) {
    // The cache supplies the text as a finished texture; without one, nothing is drawn.
    auto label = textCache_.get(*this, style, text);
    if (!label) return;
    const float tw = static_cast<float>(label->width()), th = static_cast<float>(label->height());
    // For a label 40 wide in a box 100 wide at x 10, right alignment starts it at 70 and centring
    // at 40. The label stays at the top of the box whatever the alignment.
    float left = x;
    if (style.align == TextStyle::Align::UpperRight) {
        left = x + w - tw;
    } else if (style.align == TextStyle::Align::UpperCenter) {
        left = x + (w - tw) / 2;
    }
    // A box without width (no screen measured yet) cuts nothing.
    if (tw <= w || w <= 0) {
        copy(*label, 0, 0, label->width(), label->height(), left, y, tw, th, DrawCall::Kind::Text);
        return;
    }
    // A label wider than its box shows what lies inside the box.
    beginClipGroup(x, y, w, std::max(h, th));
    // The group's origin is the box corner, hence left - x and 0. A label 120 wide in a box of 100
    // starts at -20 when right-aligned and loses its left end. The clip is at least as high as the
    // label, so just the width is cut.
    copy(*label, 0, 0, label->width(), label->height(), left - x, 0, tw, th, DrawCall::Kind::Text);
    endClipGroup();
}

// Returns the frame as ARGB, row after row from the top left, so pixel (x, y) is at y * width + x.
std::vector<uint32_t> Renderer::readPixels() {
    const int w = width(), h = height();
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (pixels.empty()) return pixels;
    if (SDL_RenderReadPixels(core_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
        EngineLog::error(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
        // A failed read still gives a frame of the expected size, filled with zeros.
        std::fill(pixels.begin(), pixels.end(), 0u);
    }
    return pixels;
}

uint32_t Renderer::pixelAt(int x, int y) {
    // Zero stands for a place outside the frame and for a failed read, and is also the value of a
    // fully transparent black pixel.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const SDL_Rect one{x, y, 1, 1};
    uint32_t pixel = 0;
    if (SDL_RenderReadPixels(core_->renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return 0;
    return pixel;
}

bool Renderer::savePng(const std::string& path) { return savePixels(readPixels(), width(), height(), path); }

bool Renderer::savePixels(const std::vector<uint32_t>& pixels, int w, int h, const std::string& path) {
    // The surface below reads the vector's memory directly, so a vector shorter than w * h would
    // be read past its end.
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
    // The surface borrows the pixels without copying them. SDL asks for a non-const pointer, but
    // saving just reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) EngineLog::error("Renderer: cannot save " + path + ": " + IMG_GetError());
    // Frees the surface alone; the pixels still belong to the caller's vector.
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
