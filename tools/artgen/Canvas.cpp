/*
 * Rasterises simple vector shapes into a buffer of 32-bit colours with alpha in the top byte.
 * Callers draw in logical units, and the zoom and the origin ox_, oy_ turn these into pixels. The
 * shape methods end in shape(), which limits the area to the frame cw_ by ch_, asks a predicate
 * about each pixel centre and passes the hits to blend(). A pixel is either in or out, so edges
 * are not smoothed. For an outlined drawing, blankLike() supplies a matching layer, and overlay()
 * merges it back once it is drawn.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
uint32_t ch(Colour c, int s) { return (c >> s) & 0xFFu; }
uint32_t clampByte(double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

// Up to 1 the factor darkens towards black; above 1 it moves each channel towards white, which it
// reaches at 2. A channel of 100 with 1.35 becomes 100 + 155 * 0.35 = 154. Alpha is kept.
Colour shade(Colour c, double f) {
    auto part = [&](int s) {
        const double v = ch(c, s);
        return clampByte(f <= 1.0 ? v * f : v + (255.0 - v) * (f - 1.0));
    };
    return (c & 0xFF000000u) | (part(16) << 16) | (part(8) << 8) | part(0);
}

Colour mix(Colour a, Colour b, double t) {
    // The cast makes the difference signed; in unsigned arithmetic, going from 200 down to 100
    // would wrap. At t = 0.25 that pair gives 175.
    auto part = [&](int s) { return clampByte(ch(a, s) + (static_cast<double>(ch(b, s)) - ch(a, s)) * t); };
    return (part(24) << 24) | (part(16) << 16) | (part(8) << 8) | part(0);
}

// The buffer size is computed from w_ and h_, so both must be declared ahead of px_. Pixels start
// at 0, fully transparent.
Canvas::Canvas(int logicalW, int logicalH, int zoom)
    : w_(logicalW * zoom),
      h_(logicalH * zoom),
      zoom_(zoom),
      px_(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0) {}

// Source-over blending with colours that are not premultiplied. Pixels off the canvas are ignored,
// so callers need not clip.
void Canvas::blend(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint32_t& d = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    const uint32_t sa = ch(c, 24);
    if (sa == 0) return;
    if (sa == 255) {
        d = c;
        return;
    }
    const uint32_t da = ch(d, 24);
    // The source alpha is at least 1 here, so out is above zero and the division below is defined.
    // White at alpha 128 over opaque black gives 128 per channel and stays opaque.
    const double a = sa / 255.0, b = da / 255.0 * (1.0 - a);
    const double out = a + b;
    auto part = [&](int s) { return clampByte((ch(c, s) * a + ch(d, s) * b) / out); };
    d = (clampByte(out * 255.0) << 24) | (part(16) << 16) | (part(8) << 8) | part(0);
}

void Canvas::shape(double x0, double y0, double x1, double y1, const std::function<bool(double, double)>& inside,
                   Colour c) {
    const double z = zoom_;
    // Clipped in logical units, before the origin is added, so nothing spills from the frame into
    // the space around it.
    x0 = std::max(x0, 0.0);
    y0 = std::max(y0, 0.0);
    x1 = std::min(x1, cw_);
    y1 = std::min(y1, ch_);
    // The small offset absorbs rounding noise: 2.9999999999 counts as pixel 3 here, and
    // 3.0000000001 does not add a column at the far end.
    const int px0 = std::max(0, static_cast<int>(std::floor((x0 + ox_) * z + 1e-9)));
    const int py0 = std::max(0, static_cast<int>(std::floor((y0 + oy_) * z + 1e-9)));
    const int px1 = std::min(w_, static_cast<int>(std::ceil((x1 + ox_) * z - 1e-9)));
    const int py1 = std::min(h_, static_cast<int>(std::ceil((y1 + oy_) * z - 1e-9)));
    for (int py = py0; py < py1; ++py) {
        // Back to logical units at the pixel centre: with zoom 2 and no origin, row 3 is tested at
        // 1.75.
        const double ly = (py + 0.5) / z - oy_;
        for (int px = px0; px < px1; ++px) {
            const double lx = (px + 0.5) / z - ox_;
            if (inside(lx, ly)) blend(px, py, c);
        }
    }
}

void Canvas::fill(double x, double y, double w, double h, Colour c) {
    // The far edges are excluded, so adjoining rectangles share no pixel and a translucent colour
    // is not blended twice along the seam.
    shape(
        x, y, x + w, y + h, [&](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; }, c);
}

void Canvas::frameRect(double x, double y, double w, double h, double t, Colour c) {
    fill(x, y, w, t, c);
    fill(x, y + h - t, w, t, c);
    // The sides leave out the corners already painted by the top and bottom strips: with h = 10
    // and t = 2 they are 6 high.
    fill(x, y + t, t, h - 2 * t, c);
    fill(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::disc(double cx, double cy, double r, Colour c) { ellipse(cx, cy, r, r, c); }

void Canvas::ellipse(double cx, double cy, double rx, double ry, Colour c) {
    // The radii are divisors below.
    if (rx <= 0 || ry <= 0) return;
    shape(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [&](double px, double py) {
            const double dx = (px - cx) / rx, dy = (py - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        },
        c);
}

// The band grows inwards from r, so the outer size does not depend on t; a t of r or more fills
// the disc.
void Canvas::ring(double cx, double cy, double r, double t, Colour c) {
    shape(
        cx - r, cy - r, cx + r, cy + r,
        [&](double px, double py) {
            const double d = std::hypot(px - cx, py - cy);
            return d <= r && d >= r - t;
        },
        c);
}

bool Canvas::inRound(double px, double py, double x, double y, double w, double h, double r) {
    if (px < x || py < y || px >= x + w || py >= y + h) return false;
    // Limits the radius to half the shorter side, so a 10 by 4 box asked for 5 gets 2. This also
    // keeps the lower clamp bound from passing the upper one.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Nearest point of the box shrunk by r. Along the straight sides the distance is at most r
    // anyway, so only the corners are cut.
    const double qx = std::clamp(px, x + r, x + w - r), qy = std::clamp(py, y + r, y + h - r);
    return std::hypot(px - qx, py - qy) <= r;
}

Canvas Canvas::blankLike() const {
    // Built at minimal size and then overwritten: w_ and h_ are already in pixels, and the
    // constructor would multiply them by the zoom again.
    Canvas c(1, 1, zoom_);
    c.w_ = w_;
    c.h_ = h_;
    c.px_.assign(px_.size(), 0);
    c.ox_ = ox_;
    c.oy_ = oy_;
    c.cw_ = cw_;
    c.ch_ = ch_;
    return c;
}

// The layer must have this canvas's pixel size, as blankLike() gives, because its pixels are
// indexed with this w_. The outline is at least one pixel thick.
void Canvas::overlay(const Canvas& layer, Colour ink, double weight) {
    const int r = std::max(1, static_cast<int>(std::lround(weight * zoom_)));
    auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w_ && y < h_ &&
               ch(layer.px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)], 24) >= 96;
    };
    // Outline only inside the layer's frame.
    const int fx0 = std::max(0, static_cast<int>(std::floor(ox_ * zoom_)));
    const int fy0 = std::max(0, static_cast<int>(std::floor(oy_ * zoom_)));
    const int fx1 = std::min(w_, static_cast<int>(std::ceil((ox_ + cw_) * zoom_)));
    const int fy1 = std::min(h_, static_cast<int>(std::ceil((oy_ + ch_) * zoom_)));
    for (int y = fy0; y < fy1; ++y) {
        for (int x = fx0; x < fx1; ++x) {
            // Reads the layer alone, so ink laid down earlier in this pass cannot spread further.
            if (covered(x, y)) continue;
            bool near = false;
            for (int dy = -r; dy <= r && !near; ++dy) {
                for (int dx = -r; dx <= r && !near; ++dx) {
                    // Keeps the search to a disc, which rounds the outline at corners.
                    if (dx * dx + dy * dy > r * r) continue;
                    const int nx = x + dx, ny = y + dy;
                    if (nx < fx0 || ny < fy0 || nx >= fx1 || ny >= fy1) continue;
                    near = covered(nx, ny);
                }
            }
            if (near) blend(x, y, ink);
        }
    }
    // The layer goes on last, so its faint pixels, below alpha 96, lie over the ink instead of
    // under it.
    for (int y = fy0; y < fy1; ++y) {
        for (int x = fx0; x < fx1; ++x)
            blend(x, y, layer.px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)]);
    }
}

void Canvas::roundRect(double x, double y, double w, double h, double r, Colour c) {
    shape(
        x, y, x + w, y + h, [&](double px, double py) { return inRound(px, py, x, y, w, h, r); }, c);
}

void Canvas::panel(double x, double y, double w, double h, double r, Colour body, Colour outline, double t) {
    roundRect(x, y, w, h, r, outline);
    // Drawn over the full outline shape, leaving a border of t; the radius shrinks by t to keep
    // the corners concentric.
    roundRect(x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0, r - t), body);
    // A light rim along the top reads as a raised surface.
    const Colour rim = shade(body, 1.35);
    // One logical unit high and tested against the body's own rounded shape, so the rim does not
    // run over the corners.
    shape(
        x + t, y + t, x + w - t, y + t + 1,
        [&](double px, double py) { return inRound(px, py, x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0, r - t)); },
        rim);
}

void Canvas::line(double x0, double y0, double x1, double y1, double width, Colour c) {
    const double hw = width / 2;
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    shape(
        std::min(x0, x1) - hw, std::min(y0, y1) - hw, std::max(x0, x1) + hw, std::max(y0, y1) + hw,
        [&](double px, double py) {
            // Position of the nearest point along the segment. Clamping it gives round ends: on a
            // line from (0,0) to (10,0), the point (12,0) yields 1.2, becomes 1 and lies 2 away. A
            // line of zero length becomes a dot.
            double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= hw;
        },
        c);
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& pts, Colour c) {
    if (pts.size() < 3) return;
    double x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
    for (const auto& [px, py] : pts) {
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
    }
    shape(
        x0, y0, x1, y1,
        [&](double px, double py) {
            bool in = false;
            // Even-odd rule: each edge crossed to the right of the point flips the answer.
            // Starting j at the last point closes the outline.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const auto& a = pts[i];
                const auto& b = pts[j];
                // Only edges with ends on different sides of py pass, so horizontal ones are
                // skipped and the division never meets zero.
                if ((a.second > py) != (b.second > py) &&
                    px < (b.first - a.first) * (py - a.second) / (b.second - a.second) + a.first)
                    in = !in;
            }
            return in;
        },
        c);
}

void Canvas::vgradient(double x, double y, double w, double h, Colour top, Colour bottom) {
    roundGradient(x, y, w, h, 0, top, bottom);
}

void Canvas::roundGradient(double x, double y, double w, double h, double r, Colour top, Colour bottom) {
    const double z = zoom_;
    const int rows = std::max(1, static_cast<int>(std::lround(h * z)));
    for (int i = 0; i < rows; ++i) {
        // Dividing by rows - 1 makes the last row exactly the bottom colour; a single row takes
        // the top one.
        const double t = rows > 1 ? static_cast<double>(i) / (rows - 1) : 0.0;
        const double ry = y + i / z;
        const Colour c = mix(top, bottom, t);
        // Each strip is one pixel high but tested against the whole rounded box, so the corners
        // come out as in roundRect.
        shape(
            x, ry, x + w, ry + 1 / z,
            [&](double px, double py) { return py >= ry && py < ry + 1 / z && inRound(px, py, x, y, w, h, r); }, c);
    }
}

}  // namespace artgen
