#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace artgen {

// 0xAARRGGBB.
using Colour = uint32_t;

constexpr Colour rgb(uint32_t v) { return 0xFF000000u | v; }
constexpr Colour withAlpha(Colour c, uint32_t a) { return (c & 0x00FFFFFFu) | (a << 24); }
Colour shade(Colour c, double f);  // f < 1 darker, f > 1 lighter, alpha kept
Colour mix(Colour a, Colour b, double t);

// An RGBA picture drawn in logical units: every coordinate is multiplied by the zoom level,
// so one drawing serves all four zoom folders. Shapes are sampled at pixel centres without
// smoothing, so the same call always gives the same bytes.
class Canvas {
public:
    Canvas(int logicalW, int logicalH, int zoom);

    int zoom() const { return zoom_; }
    int width() const { return w_; }  // real pixels
    int height() const { return h_; }
    const std::vector<uint32_t>& pixels() const { return px_; }

    // Drawing goes into one frame: coordinates start at its corner and nothing is drawn
    // outside it.
    void setFrame(double x, double y, double w, double h) {
        ox_ = x;
        oy_ = y;
        cw_ = w;
        ch_ = h;
    }
    // Shrinks the frame by d on every side: a picture drawn smaller inside its cell.
    void inset(double d) {
        ox_ += d;
        oy_ += d;
        cw_ -= 2 * d;
        ch_ -= 2 * d;
    }
    // A transparent canvas of the same size and frame, to be laid on this one by overlay.
    Canvas blankLike() const;
    // Lays the layer over this canvas with an outline of the given logical weight in `ink`
    // around everything the layer covers.
    void overlay(const Canvas& layer, Colour ink, double weight);
    // Whether (px, py) lies in the rounded rectangle.
    static bool inRound(double px, double py, double x, double y, double w, double h, double r);

    // Every pixel whose logical centre passes the test gets the colour (blended by alpha).
    void shape(double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside, Colour c);
    void fill(double x, double y, double w, double h, Colour c);
    void frameRect(double x, double y, double w, double h, double t, Colour c);
    void disc(double cx, double cy, double r, Colour c);
    void ellipse(double cx, double cy, double rx, double ry, Colour c);
    void ring(double cx, double cy, double r, double t, Colour c);
    void roundRect(double x, double y, double w, double h, double r, Colour c);
    // A rounded panel: outline of weight t, then the body, then a light top rim.
    void panel(double x, double y, double w, double h, double r, Colour body, Colour outline, double t = 1.0);
    void line(double x0, double y0, double x1, double y1, double width, Colour c);
    void polygon(const std::vector<std::pair<double, double>>& pts, Colour c);
    void vgradient(double x, double y, double w, double h, Colour top, Colour bottom);
    // A vertical gradient clipped to a rounded rectangle.
    void roundGradient(double x, double y, double w, double h, double r, Colour top, Colour bottom);

private:
    void blend(int px, int py, Colour c);
    int w_, h_, zoom_;
    double ox_ = 0, oy_ = 0, cw_ = 1e9, ch_ = 1e9;
    std::vector<uint32_t> px_;
};

}  // namespace artgen
