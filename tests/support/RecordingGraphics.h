#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/mGraphics.h"
#include "engine/mImage.h"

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

// A drawing context that logs every picture drawn instead of drawing it (or as well, with
// forward set). Pictures not named show as "?".
class RecordingGraphics : public mGraphics {
public:
    std::vector<DrawCall> calls;
    bool forward = false;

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

private:
    std::string nameOf(const std::shared_ptr<mImage>& img) const {
        auto it = names_.find(img.get());
        return it == names_.end() ? "?" : it->second;
    }
    std::map<const mImage*, std::string> names_;
};

}  // namespace testsupport
