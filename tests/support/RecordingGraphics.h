#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "platform/TextStyle.h"

namespace testsupport {

// One picture drawn: which picture (by the name a test gave it), the source region, the
// position, the transform and the anchor.
struct DrawCall {
    std::string image;
    int sx = 0, sy = 0, w = 0, h = 0;
    int x = 0, y = 0;
    int transform = 0;
    int anchor = 0;

    bool operator==(const DrawCall& o) const {
        return image == o.image && sx == o.sx && sy == o.sy && w == o.w && h == o.h && x == o.x && y == o.y &&
               transform == o.transform && anchor == o.anchor;
    }
    friend std::ostream& operator<<(std::ostream& os, const DrawCall& c) {
        return os << "{" << c.image << " src(" << c.sx << "," << c.sy << "," << c.w << "," << c.h << ") at (" << c.x
                  << "," << c.y << ") trans " << c.transform << " anchor " << c.anchor << "}";
    }
};

// One text label drawn: the text and its colour as 0xRRGGBB, in drawing order with the
// pictures (index into calls at the time it was drawn).
struct TextCall {
    std::string text;
    int rgb = 0;
    size_t afterCalls = 0;
    // Where it was drawn, as passed to the drawing call.
    int x = 0, y = 0;
};

// A drawing context that logs every picture drawn instead of drawing it (or as well, with
// forward set). Pictures not named show as "?".
class RecordingGraphics : public mGraphics {
public:
    std::vector<DrawCall> calls;
    // The draws of that picture, in order.
    std::vector<DrawCall> callsOf(const std::string& image) const {
        std::vector<DrawCall> out;
        for (const auto& c : calls) {
            if (c.image == image) out.push_back(c);
        }
        return out;
    }
    std::vector<TextCall> texts;
    bool forward = false;

    void clear() {
        calls.clear();
        texts.clear();
    }
    // The colours that text was drawn in, in drawing order (an outline's copies first).
    std::vector<int> coloursOf(const std::string& text) const {
        std::vector<int> out;
        for (const auto& t : texts) {
            if (t.text == text) out.push_back(t.rgb);
        }
        return out;
    }
    // The texts alone, in drawing order.
    std::vector<std::string> textList() const {
        std::vector<std::string> out;
        for (const auto& t : texts) out.push_back(t.text);
        return out;
    }

    void name(const std::shared_ptr<mImage>& img, const std::string& n) { names_[img.get()] = n; }

    void drawImage(const std::shared_ptr<mImage>& img, int x, int y, int anchor) override {
        const int w = img ? mImage::getImageWidth(img->image) : 0;
        const int h = img ? mImage::getImageHeight(img->image) : 0;
        calls.push_back({nameOf(img), 0, 0, w, h, x, y, 0, anchor});
        if (forward) mGraphics::drawImage(img, x, y, anchor);
    }
    void drawRegion(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, int transform, float x, float y,
                    int anchor) override {
        calls.push_back({nameOf(img), x0, y0, w, h, static_cast<int>(x), static_cast<int>(y), transform, anchor});
        if (forward) mGraphics::drawRegion(img, x0, y0, w, h, transform, x, y, anchor);
    }
    void drawRegionRot(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, float x, float y, bool flipX,
                       float rotateDeg, int anchor, float scaleW, float scaleH) override {
        calls.push_back({nameOf(img), x0, y0, w, h, static_cast<int>(x), static_cast<int>(y), flipX ? 2 : 0, anchor});
        if (forward) mGraphics::drawRegionRot(img, x0, y0, w, h, x, y, flipX, rotateDeg, anchor, scaleW, scaleH);
    }

    void drawString(const std::string& st, int x, int y, const platform::TextStyle& style) override {
        auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        texts.push_back(
            {st, (ch(style.color.r) << 16) | (ch(style.color.g) << 8) | ch(style.color.b), calls.size(), x, y});
        if (forward) mGraphics::drawString(st, x, y, style);
    }

private:
    std::string nameOf(const std::shared_ptr<mImage>& img) const {
        auto it = names_.find(img.get());
        return it == names_.end() ? "?" : it->second;
    }
    std::map<const mImage*, std::string> names_;
};

// The colour a font draws in, as the recording context reads it.
inline int fontRgb(const std::shared_ptr<mFont>& font) {
    RecordingGraphics probe;
    if (font) font->drawString(probe, "a", 0, 0, mFont::LEFT);
    return probe.texts.empty() ? -1 : probe.texts.front().rgb;
}

// The colours of an outlined text: eight copies in the outline's colour, then the text's.
inline std::vector<int> outlined(const std::shared_ptr<mFont>& text, const std::shared_ptr<mFont>& outline) {
    std::vector<int> out(8, fontRgb(outline));
    out.push_back(fontRgb(text));
    return out;
}

}  // namespace testsupport
