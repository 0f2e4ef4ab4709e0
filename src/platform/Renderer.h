#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/TextCache.h"

#include "platform/DrawRecord.h"

namespace platform {

struct RenderCore;
class Texture;
struct TextStyle;

// Immediate-mode 2D drawing in real pixels over SDL: into a window, or headless into an
// ARGB8888 frame drawn by the software renderer. Draws pass through a 2D transform (turns
// about a pivot and translations, saved and restored) and the innermost clip group.
class Renderer {
public:
    // A frame of width × height pixels drawn in memory; needs no video driver.
    static std::unique_ptr<Renderer> createHeadless(int width, int height);
    // A window of width × height pixels. Null, with an error in the engine log, when there
    // is no display.
    static std::unique_ptr<Renderer> createWindow(const std::string& title, int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer the client draws with: the last one made or made current, null when it is gone.
    static Renderer* current();
    void makeCurrent();

    int width() const;
    int height() const;

    void clear(uint32_t argb);
    // Shows the frame (window) or finishes queued draws (headless).
    void present();

    // Draws the source rectangle of the texture over the destination rectangle. A negative
    // destination width (height) mirrors left to right (top to bottom); the rectangle then
    // extends left of (above) dx (dy). Textures of another renderer draw nothing.
    void drawTexture(const Texture& texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw, float dh);
    // A rectangle in the colour of a one-texel texture, as drawTexture would stretch it.
    void fillRect(const Texture& colour, float x, float y, float w, float h);
    // A line one pixel thick from (x, y), turned clockwise by degrees about its start.
    void drawLine(const Texture& colour, float x, float y, float length, float degrees);

    void pushTransform();
    void popTransform();
    void translate(float dx, float dy);
    // Turns the coordinates clockwise on the screen about the pivot (current coordinates).
    void rotateAround(float degrees, float pivotX, float pivotY);

    // Clips to the rectangle (current coordinates; within any enclosing group) and moves the
    // origin to its top-left corner until endClipGroup.
    void beginClipGroup(float x, float y, float w, float h);
    void endClipGroup();

    // One text label in a box: the text's top edge on the box's top, aligned left, centred or
    // right inside the box's width, and what passes the box's sides cut off. Rendered labels are kept
    // in the text cache.
    void drawText(const TextStyle& style, const std::string& text, float x, float y, float w, float h);

    // The whole frame, ARGB8888, row after row. For a window, read it before present.
    std::vector<uint32_t> readPixels();
    // One pixel of the frame, ARGB8888; 0 outside it. For a window, read it before present.
    uint32_t pixelAt(int x, int y);
    bool savePng(const std::string& path);
    // ARGB pixels, w × h of them, as a PNG file; false (with a log line) when it cannot be written.
    static bool savePixels(const std::vector<uint32_t>& pixels, int w, int h, const std::string& path);

    TextCache& textCache() { return textCache_; }

    // While set, every call handed to SDL is added to the record as well (null stops it).
    void setRecord(DrawRecord* record) { record_ = record; }

private:
    friend class Texture;
    friend class DrawRecord;
    // p' = (c·x − s·y + tx, s·x + c·y + ty); `quarter` is 0..3 for turns by multiples of 90°, -1 otherwise.
    struct Transform {
        double degrees = 0.0;
        double c = 1.0;
        double s = 0.0;
        double tx = 0.0;
        double ty = 0.0;
        int quarter = 0;
    };
    struct Clip {
        bool active = false;
        int x = 0, y = 0, w = 0, h = 0;
    };

    explicit Renderer(std::shared_ptr<RenderCore> core);
    void applyClip();
    // The texture mirrored left to right, made on first use; null where not worth it (a renderer
    // that mirrors as it draws) or when it cannot be made.
    const Texture* mirrored(const Texture& texture);
    void copy(const Texture& texture, int sx, int sy, int sw, int sh, float dx, float dy, float dw, float dh,
              DrawCall::Kind kind);
    void note(DrawCall::Kind kind, DrawCall::Copy how, const Texture& texture, const int (&src)[4], float x, float y,
              float w, float h, double angle, const float* pivot, int flip);

    std::shared_ptr<RenderCore> core_;
    Transform transform_;
    std::vector<Transform> savedTransforms_;
    Clip clip_;
    std::vector<Clip> savedClips_;
    TextCache textCache_;
    DrawRecord* record_ = nullptr;
};

}  // namespace platform
