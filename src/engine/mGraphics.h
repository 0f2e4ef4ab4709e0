#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Hook.h"
#include "base/ScreenZoom.h"
#include "platform/Color.h"
#include "platform/TextStyle.h"

class mImage;
namespace platform {
class Renderer;
class Texture;
}  // namespace platform

// The drawing context. Callers pass logical pixels; logical (x, y) lands on the real pixel
// (zoomLevel·x + translateX, zoomLevel·y + translateY).
class mGraphics : public ScreenZoom {
public:
    // Current colour: r, g, b are channel / 256; a is 255 after setColor, 0.5 after drawRecAlpa.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    // Clip rectangle in real pixels, without translation.
    int clipX = 0;
    int clipY = 0;
    int clipW = 0;
    int clipH = 0;
    bool isClip = false;
    bool isTranslate = true;
    // Translation in real pixels.
    int translateX = 0;
    int translateY = 0;
    // The translation in force when the clip was set.
    int clipTX = 0;
    int clipTY = 0;

    // Anchor bits.
    static constexpr int HCENTER = 1;
    static constexpr int VCENTER = 2;
    static constexpr int LEFT = 4;
    static constexpr int RIGHT = 8;
    static constexpr int TOP = 16;
    static constexpr int BOTTOM = 32;
    static constexpr int BASELINE = 64;
    static constexpr int SOLID = 0;
    static constexpr int DOTTED = 1;
    // Region transforms; turns are clockwise on the screen.
    static constexpr int TRANS_NONE = 0;
    static constexpr int TRANS_MIRROR_ROT180 = 1;
    static constexpr int TRANS_MIRROR = 2;
    static constexpr int TRANS_ROT180 = 3;
    static constexpr int TRANS_MIRROR_ROT270 = 4;
    static constexpr int TRANS_ROT90 = 5;
    static constexpr int TRANS_ROT270 = 6;
    static constexpr int TRANS_MIRROR_ROT90 = 7;

    // The four colour values, bit for bit.
    struct ColorKey {
        uint32_t r, g, b, a;
        bool operator==(const ColorKey& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    };
    struct ColorKeyHash {
        size_t operator()(const ColorKey& k) const;
    };
    // One 1×1 texture per colour drawn; flushed whole when an add finds more than 400.
    static std::unordered_map<ColorKey, std::shared_ptr<platform::Texture>, ColorKeyHash> cachedTextures;
    // Drops the colour textures of renderers that are gone (the clean-up pass of mSystem::gc).
    static void dropStaleTextures();

    mGraphics() = default;
    virtual ~mGraphics() = default;
    mGraphics(const mGraphics&) = default;
    mGraphics& operator=(const mGraphics&) = default;

    void setColor(int rgb);
    // Sets r, g and b only.
    void setColor(const platform::Color& color);
    static int getIntByColor(const platform::Color& color);

    void fillRect(int x, int y, int w, int h);
    void fillRect(int x, int y, int w, int h, bool unused);
    void fillRoundRect(int x, int y, int w, int h, int arcWidth, int arcHeight);
    // An outline covering w + 1 by h + 1 units.
    void drawRect(int x, int y, int w, int h);
    // Leaves the half-opaque colour current.
    void drawRecAlpa(int x, int y, int w, int h, int rgb);
    // Dims the current map outside the rectangle.
    void fillRecAlpla(int x, int y, int w, int h, int rgb);
    // The current map (scene/), whose size in pixels fillRecAlpla dims; filled at start-up.
    // Empty, the map counts as empty.
    struct World {
        virtual ~World() = default;
        virtual void size(int& w, int& h) = 0;
    };
    static Hook<World> world;
    void drawLine(int x1, int y1, int x2, int y2);

    // Virtual so that a test can log the pictures drawn instead of reading pixels back.
    virtual void drawImage(const std::shared_ptr<mImage>& img, int x, int y, int anchor);
    virtual void drawRegion(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, int transform, float x,
                            float y, int anchor);
    virtual void drawRegionRot(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, float x, float y,
                               bool flipX, float rotateDeg, int anchor, float scaleW, float scaleH);

    // In mFont::tahoma_7_white at (x, y − 8), the anchor as the font's alignment.
    void drawString(const std::string& st, int x, int y, int anchor);
    // One text label in a box as wide as the usable screen; the fonts call it. Virtual so that
    // a test can log the texts drawn.
    virtual void drawString(const std::string& st, int x, int y, const platform::TextStyle& style);

    void translate(int tx, int ty);
    int getTranslateX() const;
    int getTranslateY() const;
    void setClip(int x, int y, int w, int h);
    void reset();

    // Painters call these around clipped and translated painting; they do nothing.
    void saveCanvas() {}
    void ClipRec(int x, int i, int win, int hcur) {
        (void)x;
        (void)i;
        (void)win;
        (void)hcur;
    }
    void resetTransAndroid(mGraphics& g) { (void)g; }
    void restoreCanvas() {}

private:
    struct ClipBox {
        int x, y, w, h;
    };
    ClipBox clipBox() const;
    const platform::Texture* colorTexture(platform::Renderer& renderer, float cr, float cg, float cb, float ca);
    void drawBox(platform::Renderer& renderer, const platform::Texture& texture, int sx, int sy, int sw, int sh,
                 int transform, float bx, float by, int boxW, int boxH);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
