/*
 * Draws fills, lines, image regions and text through the current platform::Renderer, and does
 * nothing while there is none. Logical coordinates are multiplied by zoomLevel first, and the
 * translation, already in real pixels, is added after that. A clip is applied either by cutting
 * the shape here or by opening a clip group, inside which coordinates count from the clip's
 * corner. Colour, translation and clip live in the object and carry over from call to call, so
 * callers must set or reset them in order. Solid colours come from a static cache of 1x1 textures.
 */
#include "engine/mGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "engine/Image.h"
#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mImage.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

// Supplies the map size to fillRecAlpla; while it yields null, that size stays 0 by 0.
Hook<mGraphics::World> mGraphics::world{"mGraphics::world"};
// Owns the textures that colorTexture returns as raw pointers. Such a pointer can dangle after the
// next colorTexture call, which may empty the map, so use it at once.
std::unordered_map<mGraphics::ColorKey, std::shared_ptr<platform::Texture>, mGraphics::ColorKeyHash>
    mGraphics::cachedTextures;

namespace {

// The check runs before an insert and uses >, so the map can reach 401 entries before it is
// emptied.
constexpr size_t kMaxCachedColors = 400;

// Keys compare bit patterns, not float values, so 0.0 and -0.0 are two keys and a NaN still finds
// its own entry.
uint32_t bitsOf(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// Which point of a W × H box lies at the anchor position; halves are truncated.
void anchorOffset(int anchor, float W, float H, float& dx, float& dy) {
    // A width of 15 gives an offset of 7, not 7.5, so centring adds no half pixel.
    const float hw = static_cast<float>(static_cast<int>(W * 0.5f));
    const float hh = static_cast<float>(static_cast<int>(H * 0.5f));
    // The cases match whole combinations rather than single bits. Any value not listed puts the
    // top-left corner at the anchor position.
    switch (anchor) {
        // clang-format off
        case mGraphics::HCENTER | mGraphics::VCENTER: dx = hw; dy = hh; break;
        case mGraphics::VCENTER | mGraphics::LEFT: dx = 0; dy = hh; break;
        case mGraphics::VCENTER | mGraphics::RIGHT: dx = W; dy = hh; break;
        case mGraphics::TOP | mGraphics::HCENTER: dx = hw; dy = 0; break;
        case mGraphics::TOP | mGraphics::RIGHT: dx = W; dy = 0; break;
        case mGraphics::BOTTOM | mGraphics::HCENTER: dx = hw; dy = H; break;
        case mGraphics::BOTTOM | mGraphics::LEFT: dx = 0; dy = H; break;
        case mGraphics::BOTTOM | mGraphics::RIGHT: dx = W; dy = H; break;
        default: dx = 0; dy = 0; break;
            // clang-format on
    }
}

// Dividing by 256 makes a channel of 0xFF about 0.996, just short of 1.
platform::Color colorOf(int rgb) {
    return platform::Color{static_cast<float>((rgb >> 16) & 0xFF) / 256.0f,
                           static_cast<float>((rgb >> 8) & 0xFF) / 256.0f, static_cast<float>(rgb & 0xFF) / 256.0f,
                           1.0f};
}

}  // namespace

size_t mGraphics::ColorKeyHash::operator()(const ColorKey& k) const {
    uint64_t h = (static_cast<uint64_t>(k.r) * 0x9E3779B97F4A7C15ull) ^ k.g;
    h = (h * 0x9E3779B97F4A7C15ull) ^ k.b;
    h = (h * 0x9E3779B97F4A7C15ull) ^ k.a;
    // Folds the high bits, which the multiplications mix best, into the low bits that a table may
    // use to choose a bucket.
    return static_cast<size_t>(h ^ (h >> 29));
}

// Sets alpha as well, which ends the half transparency that drawRecAlpa leaves behind.
void mGraphics::setColor(int rgb) {
    const platform::Color c = colorOf(rgb);
    r = c.r;
    g = c.g;
    b = c.b;
    a = 255.0f;
}

// The alpha of color is not read and a keeps its value, so after drawRecAlpa fills stay at 0.5.
void mGraphics::setColor(const platform::Color& color) {
    r = color.r;
    g = color.g;
    b = color.b;
}

// Truncates each channel, so a colour made by setColor(int) comes back one lower per non-zero
// channel: 0xFF is stored as 255/256, and times 255 that is about 254.004, giving 0xFE.
int mGraphics::getIntByColor(const platform::Color& color) {
    const int cr = static_cast<int>(color.r * 255.0f) & 0xFF;
    const int cg = static_cast<int>(color.g * 255.0f) & 0xFF;
    const int cb = static_cast<int>(color.b * 255.0f) & 0xFF;
    return (cr << 16) | (cg << 8) | cb;
}

// The result is in real pixels. At zoom 2, translate(10, 0) followed by setClip(5, ...) stores
// clipX 10 and clipTX 20, so the box starts at 30; after translate(-10, 0) it starts at 10.
mGraphics::ClipBox mGraphics::clipBox() const {
    // A clip set under a translation stays where it was set while any translation holds,
    // and loses that shift once the translation is back to zero.
    if (isTranslate) return ClipBox{clipX + clipTX, clipY + clipTY, clipW, clipH};
    return ClipBox{clipX, clipY, clipW, clipH};
}

// Erases entries whose texture is not tied to the current renderer, and all of them when there is
// no renderer.
void mGraphics::dropStaleTextures() {
    const platform::Renderer* renderer = platform::Renderer::current();
    for (auto it = cachedTextures.begin(); it != cachedTextures.end();) {
        const bool stale = !it->second || !renderer || !it->second->belongsTo(*renderer);
        it = stale ? cachedTextures.erase(it) : std::next(it);
    }
}

const platform::Texture* mGraphics::colorTexture(platform::Renderer& renderer, float cr, float cg, float cb, float ca) {
    const ColorKey key{bitsOf(cr), bitsOf(cg), bitsOf(cb), bitsOf(ca)};
    auto it = cachedTextures.find(key);
    // A texture works only with the renderer that made it, so a hit from another one is treated as
    // a miss and replaced below.
    if (it != cachedTextures.end() && it->second && it->second->belongsTo(renderer)) return it->second.get();
    const uint32_t pixel = platform::Color{cr, cg, cb, ca}.toArgb();
    auto texture = platform::Texture::fromPixels(renderer, 1, 1, &pixel);
    // A failure is not cached, so the next call with this colour tries again.
    if (!texture) return nullptr;
    const platform::Texture* raw = texture.get();
    if (it != cachedTextures.end()) {
        // Made by a renderer that is gone.
        it->second = std::move(texture);
        return raw;
    }
    // Empties the whole map instead of choosing an entry to evict. The new texture is still held
    // by the local variable, so it survives and goes in afterwards.
    if (cachedTextures.size() > kMaxCachedColors) cachedTextures.clear();
    cachedTextures.emplace(key, std::move(texture));
    return raw;
}

void mGraphics::fillRect(int x, int y, int w, int h) {
    const int W = zoomLevel * w, H = zoomLevel * h;
    // Negative sizes are dropped here; fillRecAlpla counts on it when its hole passes the map's
    // edge.
    if (W < 0 || H < 0) return;
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) return;
    int X = zoomLevel * x, Y = zoomLevel * y;
    if (isTranslate) {
        X += translateX;
        Y += translateY;
    }
    const platform::Texture* texture = colorTexture(*renderer, r, g, b, a);
    if (!texture) return;
    if (isClip) {
        const ClipBox c = clipBox();
        renderer->beginClipGroup(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                                 static_cast<float>(c.h));
        // The fill is one colour, so it is cut to the clip here: the renderer's own clipping of a
        // stretched 1x1 texture loses a fill that lies mostly outside the clip.
        const int left = std::max(X, c.x), top = std::max(Y, c.y);
        // With a fill from -50 to 50 and a clip from 10 to 30, left is 10 and right is 30, so the
        // group gets a fill at 0 that is 20 wide.
        const int right = std::min(X + W, c.x + c.w), bottom = std::min(Y + H, c.y + c.h);
        if (right > left && bottom > top) {
            renderer->fillRect(*texture, static_cast<float>(left - c.x), static_cast<float>(top - c.y),
                               static_cast<float>(right - left), static_cast<float>(bottom - top));
        }
        renderer->endClipGroup();
    } else {
        renderer->fillRect(*texture, static_cast<float>(X), static_cast<float>(Y), static_cast<float>(W),
                           static_cast<float>(H));
    }
}

void mGraphics::fillRect(int x, int y, int w, int h, bool unused) {
    (void)unused;
    fillRect(x, y, w, h);
}

void mGraphics::fillRoundRect(int x, int y, int w, int h, int arcWidth, int arcHeight) {
    (void)arcWidth;
    (void)arcHeight;
    fillRect(x, y, w, h);
}

// The right and bottom edges lie at x + w and y + h, so the outline spans w + 1 by h + 1 pixels:
// drawRect(0, 0, 10, 5) touches columns 0 to 10 and rows 0 to 5. The added 1 closes the bottom
// right corner.
void mGraphics::drawRect(int x, int y, int w, int h) {
    fillRect(x, y, w, 1);
    fillRect(x, y, 1, h);
    fillRect(x + w, y, 1, h + 1);
    fillRect(x, y + h, w + 1, 1);
}

void mGraphics::drawRecAlpa(int x, int y, int w, int h, int rgb) {
    setColor(rgb);
    // Must follow setColor, which overwrites alpha. Both the colour and the 0.5 remain set after
    // the call.
    a = 0.5f;
    fillRect(x, y, w, h);
}

// Shades the map around a hole with four bands that do not overlap. For a 100 by 80 map and a hole
// at (20, 10) of 30 by 40, they are 100 by 10 above, 20 by 70 at the left, 80 by 30 below and 50
// by 40 at the right.
void mGraphics::fillRecAlpla(int x, int y, int w, int h, int rgb) {
    int MW = 0;
    int MH = 0;
    if (auto* map = world.get()) map->size(MW, MH);
    drawRecAlpa(0, 0, MW, y, rgb);
    drawRecAlpa(0, y, x, MH - y, rgb);
    drawRecAlpa(x, y + h, MW - x, MH - (y + h), rgb);
    drawRecAlpa(x + w, y, MW - (x + w), h, rgb);
    // Extends the shade 100 logical pixels above the map's top edge.
    drawRecAlpa(0, -100, MW, 100, rgb);
}

// Straight lines become fills one logical pixel thick that leave out the far end: from (2, 5) to
// (8, 5) covers columns 2 to 7. Taking vertical lines out first also keeps the slope below from
// dividing by a zero dx.
void mGraphics::drawLine(int x1, int y1, int x2, int y2) {
    if (y1 == y2) {
        fillRect(std::min(x1, x2), y1, std::abs(x2 - x1), 1);
        return;
    }
    if (x1 == x2) {
        fillRect(x1, std::min(y1, y2), 1, std::abs(y2 - y1));
        return;
    }
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) return;
    float X1 = static_cast<float>(zoomLevel * x1), Y1 = static_cast<float>(zoomLevel * y1);
    const float dx = static_cast<float>(zoomLevel * (x2 - x1)), dy = static_cast<float>(zoomLevel * (y2 - y1));
    if (isTranslate) {
        X1 += static_cast<float>(translateX);
        Y1 += static_cast<float>(translateY);
    }
    const float length = std::sqrt(dx * dx + dy * dy);
    // atan gives only -90 to 90 degrees, so lines that run left need half a turn more. For dx =
    // -10 and dy = 10 it gives -45, which becomes 135.
    float degrees = static_cast<float>(std::atan(dy / dx) * 180.0 / M_PI);
    if (dx < 0) degrees += 180.0f;
    // Slanted lines are drawn with alpha 1, whatever a holds, while straight ones use a through
    // fillRect.
    const platform::Texture* texture = colorTexture(*renderer, r, g, b, 1.0f);
    if (!texture) return;
    if (isClip) {
        const ClipBox c = clipBox();
        renderer->beginClipGroup(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                                 static_cast<float>(c.h));
        X1 -= static_cast<float>(c.x);
        Y1 -= static_cast<float>(c.y);
    }
    renderer->drawLine(*texture, X1, Y1, length, degrees);
    if (isClip) renderer->endClipGroup();
}

void mGraphics::drawImage(const std::shared_ptr<mImage>& img, int x, int y, int anchor) {
    if (!img || !img->image) return;
    // drawRegion multiplies the size by zoomLevel, so these two values have to be in logical
    // pixels.
    drawRegion(img, 0, 0, mImage::getImageWidth(img->image), mImage::getImageHeight(img->image), TRANS_NONE,
               static_cast<float>(x), static_cast<float>(y), anchor);
}

void mGraphics::drawRegion(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, int transform, float x,
                           float y, int anchor) {
    if (!img || !img->image || !img->image->texture) return;
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) return;
    const int z = zoomLevel;
    // The source rectangle is scaled like the target, because the texture is addressed in real
    // pixels.
    const int sw = z * w, sh = z * h;
    if (sw <= 0 || sh <= 0) return;
    float X = static_cast<float>(z) * x, Y = static_cast<float>(z) * y;
    if (isTranslate) {
        X += static_cast<float>(translateX);
        Y += static_cast<float>(translateY);
    }
    // This range test relies on the quarter-turn constants lying together between these two
    // values; drawBox repeats it and must stay in step.
    const bool quarter = transform >= TRANS_MIRROR_ROT270 && transform <= TRANS_MIRROR_ROT90;
    // A quarter turn swaps the sides, so a 20 by 10 region fills a 10 by 20 box, and the anchor
    // applies to that turned box.
    const int W = quarter ? sh : sw, H = quarter ? sw : sh;
    float dx, dy;
    anchorOffset(anchor, static_cast<float>(W), static_cast<float>(H), dx, dy);
    drawBox(*renderer, *img->image->texture, z * x0, z * y0, sw, sh, transform, X - dx, Y - dy, W, H);
}

// Expects the box in real pixels with the translation and anchor already applied. Flips and plain
// copies are cut to the clip by hand, while quarter turns go through a clip group.
void mGraphics::drawBox(platform::Renderer& renderer, const platform::Texture& texture, int sx, int sy, int sw, int sh,
                        int transform, float bx, float by, int boxW, int boxH) {
    const bool quarter = transform >= TRANS_MIRROR_ROT270 && transform <= TRANS_MIRROR_ROT90;
    if (!quarter) {
        // Mirroring both axes equals a half turn, so TRANS_ROT180 sets both flags and needs no
        // rotation.
        const bool fx = transform == TRANS_MIRROR || transform == TRANS_ROT180;
        const bool fy = transform == TRANS_MIRROR_ROT180 || transform == TRANS_ROT180;
        if (!isClip) {
            // A negative size draws backwards from the given edge, so a flipped axis starts at the
            // far side of the box.
            renderer.drawTexture(texture, sx, sy, sw, sh, fx ? bx + static_cast<float>(boxW) : bx,
                                 fy ? by + static_cast<float>(boxH) : by, static_cast<float>(fx ? -boxW : boxW),
                                 static_cast<float>(fy ? -boxH : boxH));
            return;
        }
        // Cut the box to the clip instead of opening a clip group per image; the source loses
        // the same pixels, from the far side along a mirrored axis.
        const ClipBox c = clipBox();
        // floor rounds down below zero too: -0.5 becomes -1, where a plain cast would give 0 and
        // shift the image.
        const int X0 = static_cast<int>(std::floor(bx)), Y0 = static_cast<int>(std::floor(by));
        const int ox0 = std::max(X0, c.x), ox1 = std::min(X0 + boxW, c.x + c.w);
        const int oy0 = std::max(Y0, c.y), oy1 = std::min(Y0 + boxH, c.y + c.h);
        if (ox1 <= ox0 || oy1 <= oy0) return;
        const int cutL = ox0 - X0, cutR = X0 + boxW - ox1, cutT = oy0 - Y0, cutB = Y0 + boxH - oy1;
        // For a 10 wide box at 0 and a clip starting at 4, cutL is 4. Unflipped, sx moves by 4;
        // mirrored, the hidden pixels are the source's right end, so sx stays and only sw shrinks
        // to 6. This needs box and source to be the same size, as drawRegion ensures.
        sx += fx ? cutR : cutL;
        sy += fy ? cutB : cutT;
        sw -= cutL + cutR;
        sh -= cutT + cutB;
        const int ow = ox1 - ox0, oh = oy1 - oy0;
        renderer.drawTexture(texture, sx, sy, sw, sh, static_cast<float>(fx ? ox0 + ow : ox0),
                             static_cast<float>(fy ? oy0 + oh : oy0), static_cast<float>(fx ? -ow : ow),
                             static_cast<float>(fy ? -oh : oh));
        return;
    }
    if (isClip) {
        const ClipBox c = clipBox();
        const int X0 = static_cast<int>(std::floor(bx)), Y0 = static_cast<int>(std::floor(by));
        // Leaves before a group is opened when box and clip do not overlap.
        if (std::min(X0 + boxW, c.x + c.w) <= std::max(X0, c.x) ||
            std::min(Y0 + boxH, c.y + c.h) <= std::max(Y0, c.y)) {
            return;
        }
        renderer.beginClipGroup(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                                static_cast<float>(c.h));
        bx -= static_cast<float>(c.x);
        by -= static_cast<float>(c.y);
    }
    // The region is drawn unturned, centred on the box, under a quarter turn about that centre.
    const float cx = bx + static_cast<float>(boxW) / 2.0f, cy = by + static_cast<float>(boxH) / 2.0f;
    // A 20 by 10 region for a box at (0, 0) has its centre at (5, 10), so it is drawn from (-5, 5)
    // and covers the 10 by 20 box exactly once turned.
    const float left = cx - static_cast<float>(sw) / 2.0f, top = cy - static_cast<float>(sh) / 2.0f;
    const float fw = static_cast<float>(sw), fh = static_cast<float>(sh);
    renderer.pushTransform();
    renderer.rotateAround(transform == TRANS_ROT90 ? 90.0f : 270.0f, cx, cy);
    if (transform == TRANS_MIRROR_ROT270) {
        renderer.drawTexture(texture, sx, sy, sw, sh, left + fw, top, -fw, fh);
    } else if (transform == TRANS_MIRROR_ROT90) {
        // A vertical flip equals a horizontal mirror plus a half turn, so together with the 270
        // degrees above it yields the mirrored image turned by 90.
        renderer.drawTexture(texture, sx, sy, sw, sh, left, top + fh, fw, -fh);
    } else {
        renderer.drawTexture(texture, sx, sy, sw, sh, left, top, fw, fh);
    }
    renderer.popTransform();
    if (isClip) renderer.endClipGroup();
}

// Unlike drawRegion, takes a free angle and scale factors. The anchor is worked out on the scaled
// box before turning, and the turn is about the box's centre, so the anchored corner moves with
// the angle.
void mGraphics::drawRegionRot(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, float x, float y,
                              bool flipX, float rotateDeg, int anchor, float scaleW, float scaleH) {
    if (!img || !img->image || !img->image->texture) return;
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) return;
    const int z = zoomLevel;
    if (w <= 0 || h <= 0) return;
    float X = static_cast<float>(z) * x, Y = static_cast<float>(z) * y;
    if (isTranslate) {
        X += static_cast<float>(translateX);
        Y += static_cast<float>(translateY);
    }
    const float W = static_cast<float>(z * w) * scaleW, H = static_cast<float>(z * h) * scaleH;
    // Written as a negated test so that a NaN scale is rejected along with zero and negative ones.
    if (!(W > 0) || !(H > 0)) return;
    float dx, dy;
    anchorOffset(anchor, W, H, dx, dy);
    float bx = X - dx, by = Y - dy;
    if (isClip) {
        const ClipBox c = clipBox();
        renderer->beginClipGroup(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                                 static_cast<float>(c.h));
        bx -= static_cast<float>(c.x);
        by -= static_cast<float>(c.y);
    }
    renderer->pushTransform();
    // The pivot uses bx and by after the clip's corner was subtracted, because the rotation takes
    // place inside the clip group.
    if (rotateDeg != 0.0f) renderer->rotateAround(rotateDeg, bx + W / 2.0f, by + H / 2.0f);
    renderer->drawTexture(*img->image->texture, z * x0, z * y0, z * w, z * h, flipX ? bx + W : bx, by, flipX ? -W : W,
                          H);
    renderer->popTransform();
    if (isClip) renderer->endClipGroup();
}

void mGraphics::drawString(const std::string& st, int x, int y, int anchor) {
    // Draws nothing until mFont::loadmFont has made this font. The text is raised by 8 logical
    // pixels, and the anchor is read as an mFont alignment.
    if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(*this, st, x, y - 8, anchor);
}

void mGraphics::drawString(const std::string& st, int x, int y, const platform::TextStyle& style) {
    platform::Renderer* renderer = platform::Renderer::current();
    if (!renderer) return;
    float X = static_cast<float>(zoomLevel * x), Y = static_cast<float>(zoomLevel * y);
    if (isTranslate) {
        X += static_cast<float>(translateX);
        Y += static_cast<float>(translateY);
    }
    if (isClip) {
        const ClipBox c = clipBox();
        renderer->beginClipGroup(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                                 static_cast<float>(c.h));
        X -= static_cast<float>(c.x);
        Y -= static_cast<float>(c.y);
    }
    // The label box is as wide as ScaleGUI::WIDTH; mFont::drawOnce shifts x on the assumption that
    // this is the full screen width.
    renderer->drawText(style, st, X, Y, ScaleGUI::WIDTH, 100.0f);
    if (isClip) renderer->endClipGroup();
}

// Shifts add up, so a caller undoes one by passing the negated values. When both sums are back at
// zero, isTranslate turns false, which also changes what clipBox returns.
void mGraphics::translate(int tx, int ty) {
    translateX += zoomLevel * tx;
    translateY += zoomLevel * ty;
    isTranslate = translateX != 0 || translateY != 0;
}

// Converts back to logical pixels, with a guard against a zoomLevel of 0.
int mGraphics::getTranslateX() const { return zoomLevel == 0 ? 0 : translateX / zoomLevel; }

int mGraphics::getTranslateY() const { return zoomLevel == 0 ? 0 : translateY / zoomLevel; }

// Replaces the previous clip rather than intersecting with it. The translation is stored apart
// from the position so that clipBox can add it or leave it out later.
void mGraphics::setClip(int x, int y, int w, int h) {
    clipX = zoomLevel * x;
    clipY = zoomLevel * y;
    clipW = zoomLevel * w;
    clipH = zoomLevel * h;
    clipTX = translateX;
    clipTY = translateY;
    isClip = true;
}

// Clears clip and translation only; colour and alpha keep their last values.
void mGraphics::reset() {
    isClip = false;
    isTranslate = false;
    translateX = 0;
    translateY = 0;
    clipX = clipY = clipW = clipH = 0;
    clipTX = clipTY = 0;
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startZoomLevel = mGraphics::zoomLevel;

}  // namespace

// Emptying the cache drops its hold on the textures; the world hook is not touched here.
void mGraphics::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    zoomLevel = startZoomLevel;
    cachedTextures = {};
}

CORVESSA_STATIC_RESET(mGraphics);
