/*
 * Turns a picture's description into shapes on a canvas, one frame at a time. paintFrame chooses a
 * painter by the picture's look, and the painter works in logical units from the corner of the
 * canvas's current frame, so the caller must have set that frame for frame f first. Painters read
 * size, tone, index and frame number and keep no state between calls; even the speckles come from
 * a hash, so the same input draws the same picture. Many of them draw through outlined, which
 * collects shapes on a spare layer and lays them down with one shared ink line, while details
 * drawn afterwards straight on the canvas get no line. Later shapes cover earlier ones, so the
 * order of the drawing calls is part of the picture.
 */
#include "Painters.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Palette.h"

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
// More than the default of outlined: bandTile spaces its lines by it, effect keeps its shapes that
// far inside the cell, and digit subtracts it twice from the room a glyph has. A change here moves
// all of these together.
constexpr double kOutline = 1.0;  // the one outline weight, in logical pixels
using Pts = std::vector<std::pair<double, double>>;

// Draws with `draw` on a fresh layer and lays it on the canvas with the ink outline.
void outlined(Canvas& c, const std::function<void(Canvas&)>& draw, double weight = kOutline) {
    // The layer shares the canvas's size and frame, so `draw` uses the same coordinates as the
    // caller. Shapes drawn in one call merge into one covered area and get one line around the
    // whole; two shapes that each need their own line must go through two calls.
    Canvas layer = c.blankLike();
    draw(layer);
    c.overlay(layer, kInk, weight);
}

// Tells icon and banner when a pale highlight glyph would be lost on the body, so that they take a
// darker one. A negative marker such as kGemTones simply counts as not light.
bool lightTone(int t) { return t == Gold || t == White || t == Sand || t == Sky || t == PaperTone; }

// A small deterministic hash for texture speckles.
double noise(int x, int y, int seed) {
    // The sums are done on unsigned numbers, where overflow wraps by definition, and negative
    // coordinates convert cleanly too. With signed numbers the large factors would overflow, which
    // the language leaves undefined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Only the low 16 bits are kept, so the result runs from 0 to 1 with both ends possible.
    // Callers compare it with a threshold: above 0.92 picks roughly 8 pixels in 100.
    return (h & 0xFFFF) / 65535.0;
}

// Returns points * 2 corners that alternate between the tips at r and the notches at r * inner, so
// `inner` is a fraction and not a length. Five points give ten corners 36 degrees apart. Since y
// grows downward, the default turn of minus a quarter circle puts the first tip at the top.
Pts star(double cx, double cy, double r, double inner, int points, double turn = -kPi / 2) {
    Pts p;
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + i * kPi / points;
        const double rr = i % 2 == 0 ? r : r * inner;
        p.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    return p;
}

}  // namespace

// Draws the glyph about (cx, cy) in a square of side s, with one ink line round the whole. Not
// every glyph obeys `fg`: Coin, Key, Fire, Bolt, Crown and others have palette colours of their
// own. Only Wheel reads `turn`. The ink line falls outside the shape, so callers pass an s
// somewhat smaller than the room they have.
void paintGlyph(Canvas& c, Glyph g, double cx, double cy, double s, Colour fg, double turn) {
    // Coordinates in the cases below run from -1 to 1 across the square. With s = 20, h is 10 and
    // X(0.5) lies 5 to the right of cx; widths and heights are multiplied by h directly, so a full
    // width is 2 * h.
    const double h = s / 2;
    auto X = [&](double u) { return cx + u * h; };
    auto Y = [&](double v) { return cy + v * h; };
    const Colour dark = kInk;
    // Strokes scale with the glyph but never get thinner than one logical pixel, or small glyphs
    // would lose them: s = 20 gives 3.2, and anything below 6.25 stays at 1.
    const double lw = std::max(1.0, s * 0.16);
    outlined(c, [&](Canvas& k) {
        switch (g) {
            case Glyph::None: break;
            case Glyph::Plus:
                k.fill(X(-0.75), Y(-0.2), 1.5 * h, 0.4 * h, fg);
                k.fill(X(-0.2), Y(-0.75), 0.4 * h, 1.5 * h, fg);
                break;
            case Glyph::Cross:
                k.line(X(-0.6), Y(-0.6), X(0.6), Y(0.6), lw * 1.3, fg);
                k.line(X(-0.6), Y(0.6), X(0.6), Y(-0.6), lw * 1.3, fg);
                break;
            case Glyph::Check:
                k.line(X(-0.65), Y(0.0), X(-0.15), Y(0.5), lw * 1.3, fg);
                k.line(X(-0.15), Y(0.5), X(0.7), Y(-0.55), lw * 1.3, fg);
                break;
            case Glyph::Menu:
                // The 0.13 is half of the bar's height of 0.26, so the three bars are centred at
                // -0.5, 0 and 0.5.
                for (int i = -1; i <= 1; ++i) k.fill(X(-0.65), Y(i * 0.5 - 0.13), 1.3 * h, 0.26 * h, fg);
                break;
            case Glyph::Home:
                k.polygon({{X(0), Y(-0.8)}, {X(0.85), Y(0)}, {X(-0.85), Y(0)}}, fg);
                k.fill(X(-0.55), Y(-0.05), 1.1 * h, 0.8 * h, fg);
                k.fill(X(-0.15), Y(0.3), 0.3 * h, 0.45 * h, dark);
                break;
            case Glyph::Arrow:
                k.fill(X(-0.7), Y(-0.2), 0.9 * h, 0.4 * h, fg);
                k.polygon({{X(0.1), Y(-0.6)}, {X(0.8), Y(0)}, {X(0.1), Y(0.6)}}, fg);
                break;
            case Glyph::ArrowDown: k.polygon({{X(-0.7), Y(-0.5)}, {X(0.7), Y(-0.5)}, {X(0), Y(0.7)}}, fg); break;
            // A five-pointed star reaches 0.9 up but only about 0.73 down, so its centre is set
            // slightly low to make it look centred in the square.
            case Glyph::Star: k.polygon(star(cx, cy + 0.05 * h, 0.9 * h, 0.45, 5), fg); break;
            case Glyph::Coin:
                k.disc(cx, cy, 0.8 * h, tone(Gold));
                k.ring(cx, cy, 0.55 * h, std::max(0.6, 0.12 * h), shade(tone(Gold), 0.7));
                k.fill(X(-0.08), Y(-0.35), 0.16 * h, 0.7 * h, shade(tone(Gold), 0.7));
                break;
            case Glyph::Gem:
                k.polygon({{X(0), Y(-0.8)}, {X(0.7), Y(-0.15)}, {X(0), Y(0.8)}, {X(-0.7), Y(-0.15)}}, fg);
                k.polygon({{X(0), Y(-0.8)}, {X(0.7), Y(-0.15)}, {X(0), Y(-0.15)}}, shade(fg, 1.4));
                break;
            case Glyph::Eye:
                k.ellipse(cx, cy, 0.9 * h, 0.55 * h, kHighlight);
                k.disc(cx, cy, 0.38 * h, tone(Blue));
                k.disc(cx, cy, 0.18 * h, dark);
                break;
            case Glyph::Lock:
                // The shackle goes first, so that the body laid over it hides the lower part of
                // the ring and only the arch shows.
                k.ring(cx, Y(-0.25), 0.5 * h, 0.2 * h, shade(fg, 0.8));
                k.roundRect(X(-0.7), Y(-0.15), 1.4 * h, 0.95 * h, 0.15 * h, fg);
                k.disc(cx, Y(0.3), 0.14 * h, dark);
                break;
            case Glyph::Skull:
                k.disc(cx, Y(-0.15), 0.7 * h, kHighlight);
                k.fill(X(-0.4), Y(0.3), 0.8 * h, 0.45 * h, kHighlight);
                k.disc(X(-0.3), Y(-0.15), 0.2 * h, dark);
                k.disc(X(0.3), Y(-0.15), 0.2 * h, dark);
                k.fill(X(-0.05), Y(0.45), 0.1 * h, 0.3 * h, dark);
                break;
            case Glyph::Flag:
                k.fill(X(-0.7), Y(-0.85), 0.2 * h, 1.7 * h, tone(Wood));
                k.polygon({{X(-0.5), Y(-0.8)}, {X(0.8), Y(-0.45)}, {X(-0.5), Y(0.1)}}, fg);
                break;
            case Glyph::Sword:
                k.line(X(-0.55), Y(0.55), X(0.7), Y(-0.7), lw * 1.2, kHighlight);
                k.line(X(-0.75), Y(0.15), X(-0.15), Y(0.75), lw, tone(Gold));
                k.line(X(-0.8), Y(0.8), X(-0.5), Y(0.5), lw * 1.2, tone(Wood));
                break;
            case Glyph::Swords:
                k.line(X(-0.7), Y(0.7), X(0.7), Y(-0.7), lw, kHighlight);
                k.line(X(0.7), Y(0.7), X(-0.7), Y(-0.7), lw, kHighlight);
                k.line(X(-0.75), Y(0.35), X(-0.35), Y(0.75), lw, tone(Gold));
                k.line(X(0.75), Y(0.35), X(0.35), Y(0.75), lw, tone(Gold));
                break;
            case Glyph::Shield:
                k.polygon({{X(-0.7), Y(-0.7)}, {X(0.7), Y(-0.7)}, {X(0.6), Y(0.2)}, {X(0), Y(0.85)}, {X(-0.6), Y(0.2)}},
                          fg);
                k.fill(X(-0.1), Y(-0.6), 0.2 * h, 1.2 * h, shade(fg, 0.75));
                break;
            case Glyph::Heart:
                k.disc(X(-0.35), Y(-0.25), 0.42 * h, fg);
                k.disc(X(0.35), Y(-0.25), 0.42 * h, fg);
                // The discs reach 0.35 + 0.42 = 0.77 to either side, and the triangle starts 0.76
                // wide, so the lobes run into the point without a step.
                k.polygon({{X(-0.76), Y(-0.1)}, {X(0.76), Y(-0.1)}, {X(0), Y(0.8)}}, fg);
                break;
            case Glyph::Drop:
                k.disc(cx, Y(0.25), 0.55 * h, fg);
                k.polygon({{X(0), Y(-0.85)}, {X(0.5), Y(0.05)}, {X(-0.5), Y(0.05)}}, fg);
                k.disc(X(-0.2), Y(0.2), 0.14 * h, shade(fg, 1.6));
                break;
            case Glyph::Exclaim:
                k.fill(X(-0.17), Y(-0.8), 0.34 * h, 1.05 * h, fg);
                k.disc(cx, Y(0.6), 0.2 * h, fg);
                break;
            case Glyph::Question:
                // The hook: the ring but for its lower left quarter.
                k.shape(
                    X(-0.6), Y(-0.9), X(0.6), Y(0.3),
                    [&](double px, double py) {
                        // Distance is measured from the hook's own centre at -0.3, not from the
                        // glyph's. The lower right quarter ends on the centre line between -0.08
                        // and 0.2, and the stem filled next starts at 0, so the two overlap and
                        // form one stroke.
                        const double d = std::hypot(px - cx, py - Y(-0.3));
                        return d <= 0.5 * h && d >= 0.22 * h && !(px < cx && py > Y(-0.3));
                    },
                    fg);
                k.fill(X(-0.15), Y(0.0), 0.3 * h, 0.35 * h, fg);
                k.disc(cx, Y(0.65), 0.18 * h, fg);
                break;
            case Glyph::Dots:
                for (int i = -1; i <= 1; ++i) k.disc(X(i * 0.55), cy, 0.2 * h, fg);
                break;
            case Glyph::Envelope:
                k.fill(X(-0.85), Y(-0.55), 1.7 * h, 1.1 * h, fg);
                k.line(X(-0.8), Y(-0.5), X(0), Y(0.1), std::max(0.8, lw * 0.5), dark);
                k.line(X(0.8), Y(-0.5), X(0), Y(0.1), std::max(0.8, lw * 0.5), dark);
                break;
            case Glyph::Bubble:
                k.ellipse(cx, Y(-0.1), 0.85 * h, 0.6 * h, fg);
                k.polygon({{X(-0.4), Y(0.3)}, {X(0.0), Y(0.4)}, {X(-0.6), Y(0.85)}}, fg);
                for (int i = -1; i <= 1; ++i) k.disc(X(i * 0.4), Y(-0.1), 0.12 * h, dark);
                break;
            case Glyph::Gift:
                k.fill(X(-0.7), Y(-0.3), 1.4 * h, 1.05 * h, fg);
                k.fill(X(-0.8), Y(-0.45), 1.6 * h, 0.3 * h, shade(fg, 1.2));
                k.fill(X(-0.12), Y(-0.45), 0.24 * h, 1.2 * h, tone(Gold));
                k.disc(X(-0.25), Y(-0.6), 0.22 * h, tone(Gold));
                k.disc(X(0.25), Y(-0.6), 0.22 * h, tone(Gold));
                break;
            case Glyph::Key:
                k.ring(X(-0.4), cy, 0.38 * h, 0.18 * h, tone(Gold));
                k.fill(X(-0.05), Y(-0.1), 0.85 * h, 0.2 * h, tone(Gold));
                k.fill(X(0.45), Y(0.05), 0.15 * h, 0.3 * h, tone(Gold));
                k.fill(X(0.65), Y(0.05), 0.15 * h, 0.35 * h, tone(Gold));
                break;
            case Glyph::Hand:
                k.roundRect(X(-0.55), Y(-0.1), 1.0 * h, 0.85 * h, 0.25 * h, fg);
                k.roundRect(X(-0.45), Y(-0.85), 0.3 * h, 0.9 * h, 0.15 * h, fg);
                k.fill(X(-0.1), Y(-0.1), 0.02 * h, 0.5 * h, dark);
                break;
            case Glyph::Target:
                k.ring(cx, cy, 0.85 * h, 0.2 * h, fg);
                k.ring(cx, cy, 0.45 * h, 0.18 * h, fg);
                k.disc(cx, cy, 0.15 * h, fg);
                break;
            case Glyph::Clock:
                k.disc(cx, cy, 0.85 * h, kHighlight);
                k.line(cx, cy, cx, Y(-0.6), lw * 0.7, dark);
                k.line(cx, cy, X(0.45), cy, lw * 0.7, dark);
                break;
            case Glyph::Wheel:
                // Spokes come first and reach 0.95, past the rim at 0.7, which leaves the ends
                // sticking out as handles; rim and hub then cover their crossings. With eight
                // spokes the picture repeats every 45 degrees, so a larger `turn` shows nothing
                // new.
                for (int i = 0; i < 8; ++i) {
                    const double a = i * kPi / 4 + turn;
                    k.line(cx, cy, cx + 0.95 * h * std::cos(a), cy + 0.95 * h * std::sin(a), lw * 0.8, tone(Wood));
                }
                k.ring(cx, cy, 0.7 * h, 0.2 * h, shade(tone(Wood), 1.2));
                k.disc(cx, cy, 0.22 * h, tone(Gold));
                break;
            case Glyph::Person:
                k.disc(cx, Y(-0.45), 0.35 * h, rgb(0xF1C9A0));
                k.roundRect(X(-0.6), Y(-0.05), 1.2 * h, 0.9 * h, 0.35 * h, fg);
                break;
            case Glyph::Anchor:
                k.ring(cx, Y(-0.6), 0.22 * h, 0.12 * h, fg);
                k.fill(X(-0.1), Y(-0.4), 0.2 * h, 1.15 * h, fg);
                k.fill(X(-0.45), Y(-0.25), 0.9 * h, 0.16 * h, fg);
                k.line(X(-0.7), Y(0.25), X(-0.1), Y(0.75), lw * 0.8, fg);
                k.line(X(0.7), Y(0.25), X(0.1), Y(0.75), lw * 0.8, fg);
                break;
            case Glyph::Fire:
                k.polygon({{X(0), Y(-0.9)},
                           {X(0.6), Y(0)},
                           {X(0.5), Y(0.6)},
                           {X(0), Y(0.85)},
                           {X(-0.5), Y(0.6)},
                           {X(-0.6), Y(0)},
                           {X(-0.25), Y(-0.3)}},
                          tone(Orange));
                k.polygon({{X(0), Y(-0.2)}, {X(0.3), Y(0.35)}, {X(0), Y(0.7)}, {X(-0.3), Y(0.35)}}, tone(Gold));
                break;
            case Glyph::Bolt:
                k.polygon({{X(0.2), Y(-0.9)},
                           {X(-0.5), Y(0.1)},
                           {X(-0.05), Y(0.1)},
                           {X(-0.2), Y(0.9)},
                           {X(0.5), Y(-0.15)},
                           {X(0.05), Y(-0.15)}},
                          tone(Gold));
                break;
            case Glyph::Book:
                k.fill(X(-0.7), Y(-0.75), 1.4 * h, 1.5 * h, fg);
                k.fill(X(-0.5), Y(-0.6), 1.1 * h, 1.2 * h, kHighlight);
                k.fill(X(-0.08), Y(-0.75), 0.16 * h, 1.5 * h, shade(fg, 0.7));
                break;
            case Glyph::Crown:
                k.polygon({{X(-0.8), Y(0.55)},
                           {X(-0.8), Y(-0.5)},
                           {X(-0.4), Y(0)},
                           {X(0), Y(-0.7)},
                           {X(0.4), Y(0)},
                           {X(0.8), Y(-0.5)},
                           {X(0.8), Y(0.55)}},
                          tone(Gold));
                k.disc(cx, Y(0.25), 0.14 * h, tone(Red));
                break;
            case Glyph::Cup:
                k.polygon({{X(-0.65), Y(-0.75)}, {X(0.65), Y(-0.75)}, {X(0.4), Y(0.1)}, {X(-0.4), Y(0.1)}}, tone(Gold));
                k.fill(X(-0.1), Y(0.05), 0.2 * h, 0.5 * h, tone(Gold));
                k.fill(X(-0.45), Y(0.5), 0.9 * h, 0.25 * h, tone(Gold));
                break;
            case Glyph::Leaf:
                k.polygon({{X(-0.75), Y(0.75)},
                           {X(-0.55), Y(-0.3)},
                           {X(0.1), Y(-0.75)},
                           {X(0.75), Y(-0.75)},
                           {X(0.6), Y(0)},
                           {X(0.1), Y(0.55)}},
                          tone(Green));
                k.line(X(-0.7), Y(0.7), X(0.5), Y(-0.5), std::max(0.6, lw * 0.4), shade(tone(Green), 0.6));
                break;
            case Glyph::Bag:
                k.disc(cx, Y(0.2), 0.65 * h, tone(Sand));
                k.polygon({{X(-0.3), Y(-0.75)}, {X(0.3), Y(-0.75)}, {X(0.15), Y(-0.35)}, {X(-0.15), Y(-0.35)}},
                          tone(Sand));
                k.fill(X(-0.3), Y(-0.45), 0.6 * h, 0.12 * h, tone(Wood));
                break;
            case Glyph::Box:
                k.fill(X(-0.8), Y(-0.45), 1.6 * h, 1.2 * h, tone(Wood));
                k.fill(X(-0.8), Y(-0.1), 1.6 * h, 0.12 * h, shade(tone(Wood), 0.6));
                k.fill(X(-0.15), Y(-0.2), 0.3 * h, 0.35 * h, tone(Gold));
                break;
            case Glyph::Shell: {
                // A scallop: a fan over a small hinge, its ribs running to the hinge.
                Pts fan = {{X(-0.3), Y(0.75)}, {X(0.3), Y(0.75)}};
                // The loop carries on the outline begun by the two hinge corners, left then right:
                // nine arc points follow from 9 degrees on the right over the top to 171 degrees
                // on the left. Turning the direction round would make the polygon cross itself.
                // Sine is subtracted because y grows downward.
                for (int i = 0; i <= 8; ++i) {
                    const double a = kPi * (0.05 + 0.9 * i / 8.0);
                    fan.emplace_back(cx + 0.9 * h * std::cos(a), Y(0.35) - 1.05 * h * std::sin(a));
                }
                k.polygon(fan, fg);
                // Seven ribs, as the first and last arc angles are the fan's own edges. They use
                // the fan's angles but slightly shorter radii, 0.8 for 0.9 and 0.95 for 1.05, so
                // that they end inside it.
                for (int i = 1; i < 8; ++i) {
                    const double a = kPi * (0.05 + 0.9 * i / 8.0);
                    k.line(cx, Y(0.7), cx + 0.8 * h * std::cos(a), Y(0.35) - 0.95 * h * std::sin(a),
                           std::max(0.6, lw * 0.4), shade(fg, 0.7));
                }
                k.fill(X(-0.35), Y(0.6), 0.7 * h, 0.25 * h, shade(fg, 0.8));
                break;
            }
        }
    });
}

namespace {

// A band along the chosen sides of a w x h tile, `in` from each edge (left, top, right,
// bottom) and `band` wide, with rounded corners, the ink outline on both of its edges and
// `inner` (if opaque) inside it.
enum Side { Top = 1, Bottom = 2, Left = 4, Right = 8 };
// The order is left, top, right, bottom, and the brace lists passed to bandTile rely on it. An
// inset counts only for a side that is in the mask.
struct Insets {
    double l, t, r, b;
};
// One band drawing serves corners, edges and a plain middle. The tile is treated as a window onto
// one rounded rectangle, whose edges lie in the tile only on the chosen sides; with an empty mask
// the window sees nothing but `inner`. Pieces given the same inset, band and radius therefore meet
// without a seam.
void bandTile(Canvas& c, double w, double h, int sides, Insets at, double band, double radius, Colour bandColour,
              Colour inner, bool rivets = false) {
    const double big = 1000;
    // A side that is not chosen is pushed 1000 units away, which takes its line and its rounded
    // corners out of the tile. For a top-left corner 36 wide with inset 1 the rectangle runs from
    // 1 to 1036, so the band leaves the tile straight at the right.
    const double x0 = (sides & Left) ? at.l : -big, y0 = (sides & Top) ? at.t : -big;
    const double x1 = (sides & Right) ? w - at.r : w + big, y1 = (sides & Bottom) ? h - at.b : h + big;
    // Shrinks the rectangle by `grow` and the corner radius by the same amount, which keeps the
    // lines parallel round a corner. The radius stops at 0, where the inner corners become square.
    auto in = [&](double px, double py, double grow) {
        return Canvas::inRound(px, py, x0 + grow, y0 + grow, x1 - x0 - 2 * grow, y1 - y0 - 2 * grow,
                               std::max(0.0, radius - grow));
    };
    const Colour rim = shade(bandColour, 1.3);
    // clang-format off
    c.shape(0, 0, w, h, [&](double px, double py) { return in(px, py, 0) && !in(px, py, kOutline); }, kInk);
    // Measured inward from the rectangle's edge with a band of 10: ink from 0 to 1, band colour
    // from 1 to 9, ink from 9 to 10, then `inner`. A band of 2 or less would leave no room for the
    // colour between the two ink lines.
    c.shape(0, 0, w, h,
            [&](double px, double py) { return in(px, py, kOutline) && !in(px, py, band - kOutline); }, bandColour);
    // The light rim covers the outermost pixel of the band colour, so it has to come after it.
    c.shape(0, 0, w, h, [&](double px, double py) { return in(px, py, kOutline) && !in(px, py, 2 * kOutline); }, rim);
    c.shape(0, 0, w, h, [&](double px, double py) { return in(px, py, band - kOutline) && !in(px, py, band); }, kInk);
    // A colour with zero alpha means no filling at all: the inner ring of ringTile uses this to
    // let the dialog's own paper show through.
    if ((inner >> 24) != 0) c.shape(0, 0, w, h, [&](double px, double py) { return in(px, py, band); }, inner);
    // clang-format on
    if (rivets) {
        // Rivets sit in the middle of the band: one where two chosen sides meet, and one halfway
        // along a tile with a single side. Positions worked out from sides that are not chosen lie
        // far off the tile, which is why each disc is guarded by its sides.
        const double rr = std::max(0.8, band * 0.16);
        const double lx = x0 + band / 2, rx = x1 - band / 2, ty = y0 + band / 2, by = y1 - band / 2;
        if ((sides & Top) && (sides & Left)) c.disc(lx, ty, rr, tone(Gold));
        if ((sides & Top) && (sides & Right)) c.disc(rx, ty, rr, tone(Gold));
        if ((sides & Bottom) && (sides & Left)) c.disc(lx, by, rr, tone(Gold));
        if ((sides & Bottom) && (sides & Right)) c.disc(rx, by, rr, tone(Gold));
        // These compare the whole mask instead of testing a bit, so that a corner tile does not
        // get the edge rivets as well.
        if (sides == Top) c.disc(w / 2, ty, rr, tone(Gold));
        if (sides == Bottom) c.disc(w / 2, by, rr, tone(Gold));
        if (sides == Left) c.disc(lx, h / 2, rr, tone(Gold));
        if (sides == Right) c.disc(rx, h / 2, rr, tone(Gold));
    }
}

// Ring roles by position: 0 top-left, 1 top, 2 top-right, 3 left, 4 right, 5 bottom-left,
// 6 bottom, 7 bottom-right.
int sidesOfRole(int role) {
    // This numbering goes row by row round the ring and differs from that of sidesOfSquare from 4
    // on: 4 is the right edge here but the bottom-left corner there. A role outside 0 to 7 is
    // pulled to the nearest one.
    static const int sides[8] = {Top | Left, Top, Top | Right, Left, Right, Bottom | Left, Bottom, Bottom | Right};
    return sides[std::clamp(role, 0, 7)];
}

// Square frame roles: corners 0, 2, 4, 6; edges 1 top, 3 left, 5 right, 7 bottom.
int sidesOfSquare(int i) {
    // Entry 8 is the empty mask, the middle of the frame, and also what any larger index falls
    // back to.
    static const int sides[9] = {Top | Left, Top, Top | Right, Left, Bottom | Left, Right, Bottom | Right, Bottom, 0};
    return sides[std::clamp(i, 0, 8)];
}

// Shared by the outer frame tiles, the outer dialog ring and the divider, so that the wood matches
// where these meet.
const Colour kFrameDark = rgb(0x5C3A22);
const Colour kInnerPaper = rgb(0xF7E7C6);

// The index chooses the family: 0 to 7 the outer frame, 8 to 15 the inner paper frame, 16 to 18
// the title plaque, 19 to 24 coloured top rows, and whatever is left the divider. It must not be
// negative, as the piece tables are read with it directly.
void frameTile(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    const int i = p.index;
    if (i <= 7 || (i >= 19 && i <= 24)) {
        // Outer frame: a light rim band on the outer edge, dark wood behind the inner frame.
        Colour band = tone(Wood);
        int k = i;
        // The coloured rows reuse the first three outer pieces, top-left, top and top-right, in
        // another band colour. Index 23 becomes k = 1, the top edge in blue.
        if (i >= 19 && i <= 21) {
            k = i - 19;
            band = shade(tone(Red), 0.85);
        } else if (i >= 22) {
            k = i - 22;
            band = shade(tone(Blue), 0.9);
        }
        // Pieces differ in inset as well as in sides: the upper ones sit 4 in from their outer
        // sides, the left and right edges lie flush with the tile, and the bottom ones are 4 in
        // from the bottom only. One piece therefore cannot stand in for another by mirroring.
        static const int sides[8] = {Top | Left, Top, Top | Right, Left, Bottom | Left, Right, Bottom | Right, Bottom};
        static const Insets at[8] = {{4, 4, 0, 0}, {0, 4, 0, 0}, {0, 4, 4, 0}, {0, 0, 0, 0},
                                     {0, 0, 0, 4}, {0, 0, 0, 0}, {0, 0, 0, 4}, {0, 0, 0, 4}};
        bandTile(c, w, h, sides[k], at[k], 10, 6, band, kFrameDark, true);
        return;
    }
    if (i >= 8 && i <= 15) {
        // Inner frame: paper with a double brown line, rounded at the corners.
        int sides = 0;
        // The order is that of sidesOfSquare shifted by 8, so 12 is the bottom-left corner and 13
        // the right edge.
        switch (i) {
            case 8: sides = Top | Left; break;
            case 9: sides = Top; break;
            case 10: sides = Top | Right; break;
            case 11: sides = Left; break;
            case 12: sides = Bottom | Left; break;
            case 13: sides = Right; break;
            case 14: sides = Bottom | Right; break;
            case 15: sides = Bottom; break;
        }
        // Both lines stay within the tile's outer 9 pixels: screens write their first column
        // 10 pixels into this frame (the arena lobby's points and record).
        bandTile(c, w, h, sides, {1, 1, 1, 1}, 5, 8, shade(tone(Wood), 1.25), kInnerPaper);
        // A thin second line inside the band reads as a printed border.
        const double big = 1000;
        // Open sides are pushed far away again, as in bandTile. The shape is a rectangle less the
        // same one shrunk by 1, so the line covers 8 to 9 from the edge. The band above covers 1
        // to 6, which leaves two pixels of paper between them.
        const double x0 = (sides & Left) ? 8 : -big, y0 = (sides & Top) ? 8 : -big;
        const double x1 = (sides & Right) ? w - 8 : w + big, y1 = (sides & Bottom) ? h - 8 : h + big;
        c.shape(
            0, 0, w, h,
            [&](double px, double py) {
                return Canvas::inRound(px, py, x0, y0, x1 - x0, y1 - y0, 4) &&
                       !Canvas::inRound(px, py, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2, 3);
            },
            shade(tone(Wood), 1.1));
        return;
    }
    if (i >= 16 && i <= 18) {
        // The title plaque above the frame.
        const double l = i == 16 ? 4 : -2, r = i == 18 ? w - 4 : w + 2;
        outlined(c, [&](Canvas& k) {
            k.roundGradient(l, 4, r - l, h - 6, i == 17 ? 0 : 5, shade(tone(Gold), 1.2), shade(tone(Gold), 0.8));
            if (i != 17) k.disc(i == 16 ? 9 : w - 9, h / 2 + 1, 2.2, tone(Red));
        });
        return;
    }
    // 25: the divider behind the wanted list.
    c.fill(0, 0, w, h, kFrameDark);
    // A dark and a light line side by side in the middle of the wood make a groove.
    c.fill(w / 2 - 0.5, 0, 1, h, shade(kFrameDark, 0.7));
    c.fill(w / 2 + 0.5, 0, 1, h, shade(kFrameDark, 1.3));
}

}  // namespace

namespace {

// Body and edge colours of the plain frame's corners, by frame set; then the border colours.
constexpr Colour kRectBody[7][2] = {
    {0xF8B060, 0xD88828}, {0xD89840, 0xC06808}, {0xA38F78, 0x7B634A}, {0xAF9169, 0x6A4B2A},
    {0x866C4E, 0x6A4B2A}, {0xF3B74E, 0xE27F08}, {0x5B4A35, 0x48331D},
};
// These tables hold plain red, green and blue without alpha. Each value has to go through rgb()
// before it is drawn, or it would be fully transparent.
constexpr Colour kBorders[2] = {0xFAF3D4, 0xF4E71B};
// One row for each button set. As buttonCorner reads them, the columns are: the second ring of the
// top-left corner, the second ring of the other corners, the core of the upper corners, the core
// of the lower ones, and the outermost line.
constexpr Colour kButton[3][5] = {
    {0x5E4833, 0x443628, 0x87715B, 0x716250, 0xFAF3D4},
    {0x906B49, 0x644D37, 0xC4AC8B, 0xAC9679, 0xFAF3D4},
    {0x9D744B, 0x6B5037, 0xD1BA99, 0xBAA484, 0xFAF3D4},
};

// Frame f of the plain frame's corners: 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right.
void rectCorner(Canvas& c, const Picture& p, int f) {
    // From 2 on the tone marks a single corner piece of any size, and the frame number is ignored.
    // The circles are centred on the cell's lower right point, so the arc bulges to the top left.
    // Each is 1 smaller than the last, leaving one pixel of ink, then one light pixel, then the
    // body.
    if (p.tone >= 2) {
        // A single corner piece, mirrored by the painter for the other three.
        const double s = p.fw;
        const Colour body = p.tone == 2 ? rgb(0x8F5634) : rgb(0xA0784E);
        c.shape(
            0, 0, s, s, [&](double x, double y) { return std::hypot(x - s, y - s) <= s - 0.5; }, kInk);
        c.shape(
            0, 0, s, s, [&](double x, double y) { return std::hypot(x - s, y - s) <= s - 1.5; }, shade(body, 1.3));
        c.shape(
            0, 0, s, s, [&](double x, double y) { return std::hypot(x - s, y - s) <= s - 2.5; }, body);
        // The stud appears only from 16 pixels up; on a smaller corner it would crowd the lines.
        if (s >= 16) c.disc(s * 0.45, s * 0.45, 1.5, tone(Gold));
        return;
    }
    // Frames come in groups of four, one group for each frame set. The circle's centre is the
    // corner of the 6 x 6 cell that faces the middle of the frame: frame 5 is corner 1 of set 1,
    // bottom-left, with its centre at (6, 0).
    const int corner = f % 4;
    const double cx = corner < 2 ? 6 : 0, cy = (corner == 0 || corner == 2) ? 6 : 0;
    if (p.tone == 1) {
        // Borders have a radius of 5.2 and bodies one of 4.2 about the same centre, so a body laid
        // over its border leaves one pixel showing. The remainder keeps the set number within the
        // table.
        const Colour b = rgb(kBorders[(f / 4) % 2]);
        c.shape(
            0, 0, 6, 6, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= 5.2; }, b);
        return;
    }
    const Colour body = rgb(kRectBody[(f / 4) % 7][0]), edge = rgb(kRectBody[(f / 4) % 7][1]);
    c.shape(
        0, 0, 6, 6, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= 4.2; }, body);
    c.shape(
        0, 0, 6, 6,
        [&](double x, double y) {
            // The edge colour takes the outer pixel of the body, from 3.2 to 4.2. The bottom-right
            // corner gets none and keeps the plain body colour.
            const double d = std::hypot(x - cx, y - cy);
            if (d > 4.2 || d < 3.2) return false;
            if (corner == 0) return true;
            if (corner == 1) return x < cx;
            if (corner == 2) return y < cy;
            return false;
        },
        edge);
}

// Three rows of four 5 x 5 corners: top-left, top-right, bottom-left, bottom-right.
void buttonCorner(Canvas& c, int row) {
    // The row is held to the three sets in the table. The order inside a row differs from
    // rectCorner: here 1 is top-right and 2 bottom-left.
    const Colour* S = kButton[std::clamp(row, 0, 2)];
    for (int k = 0; k < 4; ++k) {
        // Each 5 x 5 cell shows a quarter of one 10 x 10 rounded square. An offset of -5 slides
        // the right or lower half into the cell: for k = 3 the cell's first pixel is 5.5 into the
        // square both ways. The tests subtract k * 5 to get back to the cell's own rows.
        const double ox = (k == 1 || k == 3) ? -5 : 0, oy = k >= 2 ? -5 : 0;
        c.shape(
            0, k * 5, 5, k * 5 + 5,
            [&](double x, double y) { return Canvas::inRound(x, y - k * 5, ox, oy, 10, 10, 3.5); }, rgb(S[4]));
        c.shape(
            0, k * 5, 5, k * 5 + 5,
            [&](double x, double y) { return Canvas::inRound(x, y - k * 5, ox + 1, oy + 1, 8, 8, 2.5); },
            rgb(k >= 2 || k == 1 ? S[1] : S[0]));
        c.shape(
            0, k * 5, 5, k * 5 + 5,
            [&](double x, double y) { return Canvas::inRound(x, y - k * 5, ox + 2, oy + 2, 6, 6, 1.5); },
            rgb(k >= 2 ? S[3] : S[2]));
    }
}

// Both pieces are drawn in one go: the light gloss lies in the upper 6 rows and the dark one in
// the lower 6. The strength grows with the row, giving 70, 95 and 120. It has to stay within 255
// to fit the alpha byte, which holds up to row 7.
void buttonGloss(Canvas& c, int row) {
    const double strength = 70 + 25 * row;
    c.ellipse(6, 2.2, 6, 1.6, withAlpha(kHighlight, static_cast<uint32_t>(strength)));
    c.ellipse(9, 9.6, 6, 1.6, withAlpha(kInk, 60));
}

void paperPiece(Canvas& c, const Picture& p) {
    const bool blue = p.tone == 1;
    const Colour rod = blue ? rgb(0x4A6FA5) : tone(Wood);
    const Colour paper = blue ? rgb(0x98BBE2) : rgb(0xF8E8C0);
    const Colour line = blue ? rgb(0x5F86BA) : rgb(0xC9A46A);
    const double w = p.fw, h = p.fh;
    // Ten columns, each one pixel wide from x = 3, shaded along half a sine wave: from about 0.84
    // of the colour at the sides to 1.29 in the middle, so the flat bar looks round.
    auto rodBody = [&](Canvas& k, double y0, double y1) {
        for (int i = 0; i < 10; ++i) {
            const double t = std::sin((i + 0.5) / 10 * kPi);
            k.fill(3 + i, y0, 1, y1 - y0, shade(rod, 0.75 + 0.55 * t));
        }
    };
    switch (p.index) {
        case 0:
        case 2:
            // The ends of the rod: a cap with a gold stud, and a rod that runs right to the open
            // end of the tile, where the straight piece carries on.
            outlined(c, [&](Canvas& k) {
                const bool top = p.index == 0;
                rodBody(k, top ? 6 : 0, top ? h : h - 6);
                k.roundRect(1, top ? 1 : h - 7, 14, 6, 2.5, shade(rod, 1.2));
                k.disc(8, top ? 4 : h - 4, 1.4, tone(Gold));
            });
            c.fill(14, p.index == 0 ? 5 : 0, 6, p.index == 0 ? h - 5 : h - 5, paper);
            break;
        case 1:
            // The straight piece draws its own ink at x = 2 and x = 13. These are the columns
            // where the outline falls in the end pieces, whose rod fills 3 to 13, so the lines
            // continue across the joint.
            c.fill(2, 0, 1, h, kInk);
            c.fill(13, 0, 1, h, kInk);
            rodBody(c, 0, h);
            c.fill(14, 0, 6, h, paper);
            // A see-through strip of ink where the paper leaves the rod, read as the rod's shadow.
            c.fill(14, 0, 1.5, h, withAlpha(kInk, 70));
            break;
        case 3:
            // The printed line has to meet across neighbouring pieces: it stands at x = 3 in both
            // left corners and in the default piece, and at y = 5 in this corner and the top edge.
            // Moving it in one piece breaks it at the joint.
            c.fill(0, 2, w, h - 2, paper);
            c.fill(3, 5, 1, h - 5, line);
            c.fill(3, 5, w - 3, 1, line);
            break;
        case 4:
            c.fill(0, 0, w, h - 2, paper);
            c.fill(3, 0, 1, h - 6, line);
            c.fill(3, h - 7, w - 3, 1, line);
            break;
        case 5:
            c.fill(0, 2, w, h - 2, paper);
            c.fill(0, 2, w, 1, shade(line, 0.8));
            c.fill(0, 5, w, 1, line);
            break;
        case 6:
            c.fill(0, 0, w, h - 2, paper);
            c.fill(0, h - 3, w, 1, shade(line, 0.8));
            c.fill(0, h - 6, w, 1, line);
            break;
        default:
            c.fill(0, 0, w, h, paper);
            c.fill(3, 0, 1, h, line);
            break;
    }
}

void scrollPiece(Canvas& c, const Picture& p) {
    const Colour wood = tone(Wood);
    const Colour line = rgb(0xC9A46A);
    const double w = p.fw, h = p.fh;
    // The rod shading of paperPiece laid on its side: ten rows from y = 1 to 11, drawn from x0 to
    // x1.
    auto roll = [&](Canvas& k, double x0, double x1) {
        for (int i = 0; i < 10; ++i) {
            const double t = std::sin((i + 0.5) / 10 * kPi);
            k.fill(x0, 1 + i, x1 - x0, 1, shade(wood, 0.75 + 0.55 * t));
        }
    };
    switch (p.index) {
        case 1:
            // Ink goes on the first and the last row. The roll is painted afterwards over rows 1
            // to 10, so the lower line survives only if the piece is at least 12 high.
            c.fill(0, 0, w, 1, kInk);
            c.fill(0, h - 1, w, 1, kInk);
            roll(c, 0, w);
            break;
        case 2:
            outlined(c, [&](Canvas& k) {
                roll(k, 4, w);
                k.roundRect(1, 0, 5, h, 2, shade(wood, 1.2));
                k.disc(3.5, h / 2, 1.2, tone(Gold));
            });
            break;
        // Pieces 4, 6 and 7 are only hairlines and leave the rest of the tile transparent. Any
        // number not listed falls to the default and is solid paper.
        case 4:
            c.fill(0, 2, 1, h - 2, line);
            c.fill(0, 2, w, 1, line);
            break;
        case 6: c.fill(2, 0, 1, h, line); break;
        case 7: c.fill(0, 2, w, 1, line); break;
        default: c.fill(0, 0, w, h, rgb(0xF8E8C0)); break;
    }
}

void squareTile(Canvas& c, const Picture& p) {
    const double s = p.fw;
    const Colour fillColour = p.tone == Gold ? rgb(0xFEF7DF) : rgb(0xEAE0CD);
    const Colour band = p.tone == Gold ? shade(tone(Gold), 0.95) : tone(Wood);
    if (p.index == 8) {
        c.fill(0, 0, s, s, fillColour);
        return;
    }
    // Sizes follow the tile and are rounded to whole pixels, so that the lines stay even: a
    // 36-pixel tile gets inset 2 and band 9. All eight border pieces share these numbers and the
    // fill colour of piece 8, or they would not join.
    const double in = std::round(s * 0.06);
    bandTile(c, s, s, sidesOfSquare(p.index), {in, in, in, in}, std::round(s * 0.26), s * 0.3, band, fillColour, true);
}

void ringTile(Canvas& c, const Picture& p) {
    const double s = p.fw;
    // Piece 8 separates two rings that share one role order: 0 to 7 are the outer ring, 9 and up
    // the inner. Index 12 is therefore role 3 of the inner ring, its left edge.
    if (p.index == 8) {
        // The dialog's fill: paper with a faint diamond pattern.
        c.fill(0, 0, s, s, rgb(0xF3E3BE));
        c.polygon({{s / 2, 4}, {s - 4, s / 2}, {s / 2, s - 4}, {4, s / 2}}, rgb(0xEBD8AE));
        return;
    }
    const bool outer = p.index < 8;
    const int role = outer ? p.index : p.index - 9;
    if (outer) {
        // Dark wood inside the band reaches under the dialog's fill.
        bandTile(c, s, s, sidesOfRole(role), {1, 1, 1, 1}, 12, 8, tone(Wood), kFrameDark, true);
    } else {
        // Nothing is painted inside the gold band, because this ring lies over a dialog that is
        // already filled.
        bandTile(c, s, s, sidesOfRole(role), {2, 2, 2, 2}, 5, 6, tone(Gold), withAlpha(0, 0));
    }
}

// index: 0 middle, 1 top, 2 bottom, 3 left, 4 right, 5..8 corners (TL, TR, BL, BR).
void posterPiece(Canvas& c, const Picture& p) {
    const double s = p.fw;
    const Colour paper = rgb(0xF3DDA8);
    const Colour edge = rgb(0xC9A46A);
    if (p.index == 0) {
        c.fill(0, 0, s, s, paper);
        // About 7 pixels in 100 are darkened a little to give the paper a grain. The seed depends
        // on the tone alone, so copies of the middle piece laid side by side are identical.
        for (int y = 0; y < static_cast<int>(s); ++y) {
            for (int x = 0; x < static_cast<int>(s); ++x) {
                if (noise(x, y, p.tone * 7 + 1) > 0.93) c.fill(x, y, 1, 1, shade(paper, 0.93));
            }
        }
        return;
    }
    // The pieces have an order of their own, edges before corners, so neither of the shared role
    // functions fits.
    static const int sides[9] = {0, Top, Bottom, Left, Right, Top | Left, Top | Right, Bottom | Left, Bottom | Right};
    bandTile(c, s, s, sides[std::clamp(p.index, 0, 8)], {1, 1, 1, 1}, 6, 7, edge, paper);
}

void poster(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    c.panel(1, 1, w - 2, h - 2, 4, rgb(0xF3DDA8), kInk);
    c.frameRect(6, 6, w - 12, h - 12, 1, rgb(0xC9A46A));
    // A title bar, a framed picture and lines of print.
    c.fill(12, 10, w - 24, h * 0.1, shade(tone(Red), 0.9));
    const double px = w * 0.2, py = h * 0.24, pw = w * 0.6, ph = h * 0.42;
    c.panel(px, py, pw, ph, 2, rgb(0xE4C48C), kInk);
    // Skull is used when no glyph is given. The size follows the shorter side of the inner
    // picture, so the glyph fits whatever the poster's shape is.
    paintGlyph(c, p.glyphs.empty() ? Glyph::Skull : p.glyphs[0], px + pw / 2, py + ph / 2, std::min(pw, ph) * 0.8,
               tone(White));
    // Three lines start 6 below the picture and lie 6 apart, each shorter than the last: 0.6, 0.48
    // and 0.36 of the width.
    for (int i = 0; i < 3; ++i) c.fill(w * 0.2, py + ph + 6 + i * 6, w * (0.6 - 0.12 * i), 2, rgb(0x8A6A42));
}

void logo(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    const Colour ribbon = p.tone == 1 ? tone(Blue) : tone(Red);
    // Crossed swords behind a helm wheel, a ribbon across.
    paintGlyph(c, Glyph::Swords, w / 2, h * 0.4, h * 0.8, kHighlight);
    paintGlyph(c, Glyph::Wheel, w / 2, h * 0.4, h * 0.62, tone(Wood));
    outlined(c, [&](Canvas& k) {
        // Both tails are drawn before the main band, which starts at x = 16 and covers their inner
        // ends up to 22. Being in one outlined call they share a single line, with no ink between
        // tail and band.
        k.polygon({{4, h * 0.55}, {22, h * 0.55}, {16, h * 0.72}, {22, h * 0.9}, {4, h * 0.9}, {10, h * 0.72}},
                  shade(ribbon, 0.7));
        k.polygon({{w - 4, h * 0.55},
                   {w - 22, h * 0.55},
                   {w - 16, h * 0.72},
                   {w - 22, h * 0.9},
                   {w - 4, h * 0.9},
                   {w - 10, h * 0.72}},
                  shade(ribbon, 0.7));
        k.roundGradient(16, h * 0.5, w - 32, h * 0.34, 3, shade(ribbon, 1.25), shade(ribbon, 0.85));
    });
    // Gold studs along the ribbon stand for the name.
    for (int i = 0; i < 7; ++i) {
        // Seven studs from x = 34 to the same distance from the right edge, so the picture must be
        // wider than 68. A width of 248 spaces them 30 apart.
        const double x = 34 + i * (w - 68) / 6;
        c.polygon(star(x, h * 0.67, 4.2, 0.45, 5), tone(Gold));
    }
}

void bar(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    // Here the tone is only a switch: 0 is the empty trough and anything else the full bar. Both
    // have the same outer rectangle and radius, so one covers the other exactly.
    if (p.tone == 0) {
        c.panel(0.5, 2, w - 1, h - 4, 5, rgb(0x3A2A1E), kInk);
        return;
    }
    c.roundRect(0.5, 2, w - 1, h - 4, 5, kInk);
    c.roundGradient(1.5, 3, w - 3, h - 6, 4, shade(tone(Gold), 1.2), tone(Orange));
    c.fill(4, 4, w - 8, 1, withAlpha(kHighlight, 140));
}

// Seamless across the width: every wave has a whole number of periods.
void backdrop(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    // The tone is a variant number here, not a palette colour: 0 is the sea and everything else
    // the sky.
    if (p.tone == 0) {
        if (p.index == 1) {
            // Deep water above, the shallows at the foot: the pack download writes its black
            // lines over the lower rows.
            c.vgradient(0, 0, w, h * 0.45, tone(Sea), shade(tone(Sea), 1.25));
            // The extra half pixel carries the gradient just past the foot of the picture, so that
            // the lowest row is sure to be covered.
            c.vgradient(0, h * 0.45, w, h * 0.55 + 0.5, shade(tone(Sea), 1.25), rgb(0xC6EEE6));
        } else {
            c.vgradient(0, 0, w, h, tone(Sea), shade(tone(Sea), 0.6));
        }
        // Four crests at rows 5, 16, 27 and 38, with 4, 5, 6 and 7 waves across the width. As each
        // count is whole, a crest is at the same height at both edges. The alpha falls from 170 to
        // 80, so the lower ones look fainter.
        for (int row = 0; row < 4; ++row) {
            const double y0 = 5 + row * 11;
            const double phase = row * 1.7;
            c.shape(
                0, 0, w, h,
                [&](double x, double y) {
                    const double crest = y0 + 1.6 * std::sin(x / w * 2 * kPi * (4 + row) + phase);
                    return y >= crest && y < crest + 1.0;
                },
                withAlpha(shade(tone(Sea), 1.6), 170 - row * 30));
        }
        return;
    }
    c.vgradient(0, 0, w, h, shade(tone(Sky), 1.15), tone(Sky));
    for (int i = 0; i < 3; ++i) {
        // Three clouds at x = 20, 64 and 108, the middle one lower. The last reaches 108 + 8 + 9 =
        // 125, so a narrower tile would cut it at the seam.
        const double cx = 20 + i * 44, cy = 14 + (i % 2) * 10;
        for (double dx : {-8.0, 0.0, 8.0}) c.ellipse(cx + dx, cy - (dx == 0 ? 3 : 0), 9, 6, withAlpha(kHighlight, 230));
    }
}

void wave(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    const bool sky = p.tone == Sky;
    const Colour foam = sky ? withAlpha(rgb(0xF4F7FA), 210) : withAlpha(kHighlight, 200);
    // Runs from 0 up to but not including 1. In the first two shapes it is used as a full turn, so
    // the last frame leads back into the first; the splash instead grows once and starts again.
    const double t = p.frames > 1 ? static_cast<double>(f) / p.frames : 0.0;
    switch (p.index % 3) {
        case 0: {
            // A crescent of foam or cloud trailing behind the hull.
            const int n = std::max(3, static_cast<int>(w / 8));
            for (int i = 0; i < n; ++i) {
                const double x = (i + 0.5) * w / n;
                const double y = h / 2 + std::sin(i * 1.3 + t * 2 * kPi) * h * 0.15;
                c.ellipse(x, y, w / n * 0.7 * (1.0 - 0.3 * t), h * 0.3, foam);
            }
            break;
        }
        case 1: {
            c.shape(
                0, 0, w, h,
                [&](double x, double y) {
                    // Two whole periods across the width, moved on by `t`. The line keeps a half
                    // thickness of at least one pixel, so it does not break up in a low picture.
                    const double crest = h / 2 + h * 0.25 * std::sin(x / w * 4 * kPi + t * 2 * kPi);
                    return std::abs(y - crest) < std::max(1.0, h * 0.12);
                },
                foam);
            break;
        }
        default: {
            // A ring of splash growing over the frames.
            const double r = std::min(w, h) * (0.2 + 0.25 * t);
            // withAlpha replaces the alpha that foam already has. It starts at 220 and falls as
            // the ring grows: at t = 0.75 it is about 121.
            c.ring(w / 2, h / 2, r + 1, 1.2, withAlpha(foam, static_cast<uint32_t>(220 * (1 - t * 0.6))));
            c.disc(w / 2, h / 2, r * 0.4, withAlpha(foam, 120));
            break;
        }
    }
}

void ship(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    outlined(c, [&](Canvas& k) {
        k.polygon({{w * 0.05, h * 0.62}, {w * 0.95, h * 0.62}, {w * 0.8, h * 0.95}, {w * 0.2, h * 0.95}}, tone(Wood));
        // Positions are fractions of the cell, so the boat fits any size; thin parts such as this
        // plank and the mast are kept at one pixel or more, or they would vanish between pixel
        // centres in a small one.
        k.fill(w * 0.08, h * 0.7, w * 0.84, std::max(1.0, h * 0.05), shade(tone(Wood), 1.3));
        k.fill(w * 0.48, h * 0.08, std::max(1.0, w * 0.04), h * 0.56, shade(tone(Wood), 0.8));
        k.polygon({{w * 0.53, h * 0.12}, {w * 0.85, h * 0.52}, {w * 0.53, h * 0.52}}, kHighlight);
        k.polygon({{w * 0.46, h * 0.18}, {w * 0.46, h * 0.55}, {w * 0.2, h * 0.55}}, shade(kHighlight, 0.9));
        k.polygon({{w * 0.52, h * 0.02}, {w * 0.7, h * 0.07}, {w * 0.52, h * 0.12}}, tone(Red));
    });
}

void flag(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // A quarter of a wave for each frame, so four frames make a full cycle and the flag loops.
    const double phase = f * kPi / 2;
    outlined(c, [&](Canvas& k) {
        k.fill(1, 1, 1.5, h - 2, tone(Wood));
        k.shape(
            2.5, 0, w, h,
            [&](double x, double y) {
                const double off = std::sin(x / w * 2 * kPi + phase) * 1.2;
                return x >= 2.5 && x < w - 1 && y >= 2 + off && y < h * 0.7 + off;
            },
            tone(Black));
    });
    // The emblem takes the cloth's own wave at x = 0.55 of the width. It must use the same formula
    // as the shape above, or it would slide about on the waving cloth.
    const double off = std::sin(0.55 * 2 * kPi + phase) * 1.2;
    c.disc(w * 0.55, h * 0.33 + off, std::max(1.2, h * 0.13), kHighlight);
}

void tombstone(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // Up by one on frame 1, down by one on frame 2 and at rest otherwise. The shadow is drawn
    // without this offset, so only the stone moves.
    const double bob = f == 1 ? -1 : (f == 2 ? 1 : 0);
    c.ellipse(w / 2, h - 4, w * 0.4, 3, withAlpha(kInk, 90));
    outlined(c, [&](Canvas& k) {
        k.roundRect(w * 0.22, h * 0.18 + bob, w * 0.56, h * 0.7, w * 0.25, tone(Stone));
        k.fill(w * 0.47, h * 0.3 + bob, w * 0.06, h * 0.34, shade(tone(Stone), 0.6));
        k.fill(w * 0.36, h * 0.4 + bob, w * 0.28, h * 0.06, shade(tone(Stone), 0.6));
    });
}

// The number of glyphs decides what a frame means. With one glyph the frames are its states in
// turn: normal, pressed, focus and off. With several, each frame shows the next glyph in the
// normal state. A Wheel in exactly three frames is a case of its own.
void icon(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    Glyph g = p.glyphs.empty() ? Glyph::None : p.glyphs[static_cast<size_t>(f) % p.glyphs.size()];
    // Each side frame turns the helm by 15 degrees, a third of the 45 degrees between spokes, so
    // that all three frames look different. No badge is drawn behind it.
    if (g == Glyph::Wheel && p.frames == 3) {
        // A helm that rocks: upright on frame 1, turned either way on 0 and 2.
        paintGlyph(c, g, w / 2, h / 2, std::min(w, h) - 2, tone(Wood), (f - 1) * kPi / 12);
        return;
    }
    const int state = p.glyphs.size() == 1 ? f % 4 : 0;
    Colour body = tone(p.tone);
    if (state == 1) body = shade(body, 0.72);
    if (state == 3) body = tone(Grey);
    // The radius is a third of the shorter side, and the inner shapes take 1 or 2 off it as they
    // shrink, which keeps the rims even round the corners.
    const double r = std::min(w, h) / 3;
    // Pressed lowers the badge's top edge by half a pixel and takes the same from its height, so
    // the lower edge stays where it is and the badge looks pushed in. The glyph moves down with
    // it.
    const double press = state == 1 ? 0.5 : 0.0;
    c.roundRect(0.5, 0.5 + press, w - 1, h - 1 - press, r, kInk);
    c.roundGradient(1.5, 1.5 + press, w - 3, h - 3 - press, r - 1, shade(body, 1.25), shade(body, 0.85));
    // clang-format off
    if (state == 2) c.shape(0, 0, w, h, [&](double x, double y) {
        return Canvas::inRound(x, y, 1.5, 1.5, w - 3, h - 3, r - 1) && !Canvas::inRound(x, y, 2.5, 2.5, w - 5, h - 5, r - 2);
    }, tone(Gold));
    // clang-format on
    Colour fg = lightTone(p.tone) ? tone(Blue) : kHighlight;
    // Some glyphs have a customary colour, which gives way when it would vanish into the badge: a
    // heart is red, but pale on a red badge. Gem goes by the frame, teal on even ones and red on
    // odd ones.
    switch (g) {
        case Glyph::Heart: fg = p.tone == Red ? kHighlight : tone(Red); break;
        case Glyph::Drop: fg = p.tone == Blue ? kHighlight : tone(Blue); break;
        case Glyph::Gem: fg = f % 2 == 1 ? tone(Red) : tone(Teal); break;
        case Glyph::Star: fg = p.tone == Gold ? kHighlight : tone(Gold); break;
        default: break;
    }
    // A stone badge without a glyph gets a dark hollow in its middle instead.
    if (g == Glyph::None && p.tone == Stone) {
        c.disc(w / 2, h / 2, std::min(w, h) * 0.28, withAlpha(kInk, 110));
        return;
    }
    paintGlyph(c, g, w / 2, h / 2 + press, std::min(w, h) * 0.64, fg);
}

void panel(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // The corner radius is at most 4 and never more than a third of the shorter side, so that a
    // thin panel keeps straight edges.
    const double r = std::min(4.0, std::min(w, h) / 3);
    Colour body = tone(p.tone);
    if (p.tone == Gold) {
        // Focus backgrounds stay see-through so what they mark shows.
        c.roundRect(0.5, 0.5, w - 1, h - 1, r, withAlpha(shade(tone(Gold), 0.6), 200));
        c.roundRect(1.5, 1.5, w - 3, h - 3, r - 1, withAlpha(tone(Gold), 110));
        if (f == 1) c.roundRect(2.5, 2.5, w - 5, h - 5, r - 2, withAlpha(kHighlight, 90));
        return;
    }
    // Stone panels use a darker colour than the palette's stone. Frame 1 then brightens whichever
    // body was chosen, so this has to come first.
    if (p.tone == Stone) body = rgb(0x4A4540);
    if (f == 1) body = shade(body, 1.3);
    c.panel(0.5, 0.5, w - 1, h - 1, r, body, kInk);
    // The thin inner line is left out at 12 pixels and below, where it would fill most of the
    // panel.
    if (w > 12 && h > 12) c.frameRect(2.5, 2.5, w - 5, h - 5, 0.6, withAlpha(shade(body, 1.5), 150));
}

void banner(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    Colour body = tone(p.tone);
    if (f == 1) body = shade(body, 0.75);
    if (p.index == 1) {
        // A stretchable ribbon: notched ends in the outer four pixels, a middle that is the same
        // in every column, so that pieces of it laid side by side join without a seam.
        const double top = 3, bottom = h - 3, mid = (top + bottom) / 2;
        outlined(c, [&](Canvas& k) {
            // The notches reach in to 3.5 and the light line starts at 4, so everything that
            // varies from column to column lies in the outer four pixels.
            k.polygon({{1, top}, {w - 1, top}, {w - 3.5, mid}, {w - 1, bottom}, {1, bottom}, {3.5, mid}}, body);
            k.fill(4, top + 1, w - 8, 1, shade(body, 1.35));
        });
        return;
    }
    // The cut in the ends is 12 in 100 of the width, up to 6: a width of 30 gives 3.6, and from 50
    // on it stays at 6.
    const double notch = std::min(6.0, w * 0.12);
    outlined(c, [&](Canvas& k) {
        k.polygon({{1, 1}, {w - 1, 1}, {w - 1 - notch, h / 2}, {w - 1, h - 1}, {1, h - 1}, {1 + notch, h / 2}}, body);
        k.fill(1 + notch, h * 0.2, w - 2 - 2 * notch, std::max(1.0, h * 0.12), shade(body, 1.35));
    });
    // Several glyphs: one a frame, in turn.
    const Glyph glyph = p.glyphs.empty() ? Glyph::None : p.glyphs[static_cast<size_t>(f) % p.glyphs.size()];
    if (glyph != Glyph::None) {
        // The glyph is sized by the height alone, so a banner has to be wider than it is tall to
        // hold it between its notches.
        const double s = h * 0.72;
        paintGlyph(c, glyph, w / 2, h / 2, s, lightTone(p.tone) ? tone(Red) : kHighlight);
    }
}

void spinner(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    const double r = std::min(w, h) * 0.36, dot = std::max(1.0, std::min(w, h) * 0.1);
    for (int i = 0; i < 8; ++i) {
        // How many steps ago dot i led the ring; adding 8 keeps the value positive before the
        // remainder. On frame 2, dot 7 has age (2 - 7 + 8) % 8 = 3 and alpha 255 - 78 = 177. The
        // leading dot is also larger, so the turning direction can be read.
        const int age = (f - i + 8) % 8;
        const double a = i * kPi / 4 - kPi / 2;
        // A disc half a pixel larger in ink serves as the rim in place of outlined, whose single
        // line could not fade or shrink with each dot.
        c.disc(w / 2 + r * std::cos(a), h / 2 + r * std::sin(a), dot * (age == 0 ? 1.35 : 1.0) + 0.5,
               withAlpha(kInk, 180));
        c.disc(w / 2 + r * std::cos(a), h / 2 + r * std::sin(a), dot * (age == 0 ? 1.35 : 1.0),
               withAlpha(tone(p.tone), static_cast<uint32_t>(255 - age * 26)));
    }
}

// Tone markers of pictures whose frames each take their own colour.
constexpr int kGemTones = -1;
// These two share their numbers with palette colours, Gold and Red, and have their special meaning
// only in swatch. kGemTones is read only by sparkle.
constexpr int kRarityTones = 4;
constexpr int kMasteryTones = 5;

void sparkle(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // Gem sheets: seven colours of gem, each blinking between two frames.
    if (p.tone == kGemTones) {
        // Two frames for each colour, the even one lit: larger and with a bright spot. The colours
        // follow the palette order from Red, so frames 12 and 13 are White, the seventh.
        const bool lit = f % 2 == 0;
        const Colour col = tone(Red + f / 2);
        outlined(c, [&](Canvas& k) {
            k.polygon(star(w / 2, h / 2, std::min(w, h) / 2 * (lit ? 0.95 : 0.7), 0.45, 4, -kPi / 2), col);
            if (lit) k.disc(w / 2 - 0.5, h / 2 - 0.5, std::min(w, h) / 8, kHighlight);
        });
        return;
    }
    // Grows to 1 on the last frame, and a single picture uses 0.8. With four frames the star's
    // radius goes from 0.575 to 0.95 of half the cell.
    const double t = p.frames > 1 ? (f + 1.0) / p.frames : 0.8;
    const double r = std::min(w, h) / 2 * (0.45 + 0.5 * t);
    // Only the last frame of an animated burst is faded, to 0.6 of full alpha. A single picture is
    // also its own last frame, so the count is tested first to keep it solid.
    const uint32_t a = static_cast<uint32_t>(255 * (p.frames > 1 && f == p.frames - 1 ? 0.6 : 1.0));
    outlined(c, [&](Canvas& k) {
        k.polygon(star(w / 2, h / 2, r, 0.3, 4, -kPi / 2 + f * 0.3), withAlpha(tone(p.tone), a));
        // The small pale star starts 45 degrees away from the large one and turns at the same
        // rate, so its points stay between the larger points.
        k.polygon(star(w / 2, h / 2, r * 0.45, 0.4, 4, -kPi / 4 + f * 0.3), withAlpha(kHighlight, a));
    });
}

void cooldown(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // The share still dark. Of eight frames, frame 0 is fully covered, frame 2 keeps three
    // quarters, and the last still keeps one eighth; a fully clear state is not among the frames.
    const double left = p.frames > 1 ? 1.0 - static_cast<double>(f) / p.frames : 1.0;
    c.shape(
        0, 0, w, h,
        [&](double x, double y) {
            // With its arguments exchanged, atan2 measures from twelve o'clock clockwise; the left
            // half comes out negative and is wrapped to the range 0 to a full turn. The dark part
            // therefore always starts at twelve, and the clear part opens from there
            // anticlockwise.
            double a = std::atan2(x - w / 2, -(y - h / 2));
            if (a < 0) a += 2 * kPi;
            return a <= left * 2 * kPi + 1e-9 && Canvas::inRound(x, y, 0, 0, w, h, 3);
        },
        withAlpha(rgb(0x101018), 150));
}

void shadow(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // Gold makes a ground marker instead of a shadow: a gold ellipse, brighter on frame 1, with a
    // dark veil over its middle.
    if (p.tone == Gold) {
        c.ellipse(w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, withAlpha(tone(Gold), f == 1 ? 230 : 170));
        c.shape(
            0, 0, w, h,
            [&](double x, double y) {
                // The veil is smaller by 2 on each side than the gold ellipse and so leaves a
                // bright rim. The cell must be more than 5 wide and high, or these divisors reach
                // zero.
                const double dx = (x - w / 2) / (w / 2 - 2.5), dy = (y - h / 2) / (h / 2 - 2.5);
                return dx * dx + dy * dy <= 1.0;
            },
            withAlpha(kInk, 60));
        return;
    }
    // Two see-through ellipses overlap, which makes the middle darker than the edge without any
    // smoothing.
    c.ellipse(w / 2, h / 2, w / 2, h / 2, withAlpha(kInk, 70));
    c.ellipse(w / 2, h / 2, w * 0.35, h * 0.32, withAlpha(kInk, 60));
}

void swatch(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // Default: successive palette colours from Red on. The tests that follow treat the tone as a
    // variant number, 1 to 5, and replace this colour with their own scheme.
    Colour col = tone(Red + f);
    // The online marks: offline (0) grey, online (1) green.
    if (p.tone == 1) col = f == 1 ? tone(Green) : tone(Grey);
    if (p.tone == 2) col = f % 2 == 0 ? tone(Gold) : tone(Violet);
    if (p.tone == 3) col = f == 0 ? tone(Wood) : tone(Gold);
    // The mastery bar: track, fill, then both again lit for the chosen row.
    if (p.tone == kMasteryTones)
        col = f % 2 == 0 ? shade(tone(Wood), f == 2 ? 1.35 : 1.0) : shade(tone(Gold), f == 3 ? 1.2 : 1.0);
    // Rarity squares, one per name colour id; the last a rainbow.
    if (p.tone == kRarityTones) {
        static constexpr int names[9] = {White, Green, Violet, Orange, Blue, Gold, Red, Black, Wood};
        // Frames 0 to 8 take their colour from the table, whose order is that of the colour ids.
        // Any later frame is the rainbow.
        if (f < 9) {
            c.panel(0.5, 0.5, w - 1, h - 1, std::min(w, h) / 4, shade(tone(names[f]), 0.85), kInk);
            return;
        }
        c.panel(0.5, 0.5, w - 1, h - 1, std::min(w, h) / 4, tone(Red), kInk);
        const int bands[4] = {Orange, Gold, Green, Blue};
        // The panel is red already, so only four stripes are laid over it, each a fifth of the
        // inner height. In a 12-pixel square the first starts at 2 + 8 / 5 = 3.6, which leaves the
        // red visible above.
        for (int i = 0; i < 4; ++i) c.fill(2, 2 + (h - 4) * (i + 1) / 5, w - 4, (h - 4) / 5, tone(bands[i]));
        return;
    }
    // At 5 pixels and below a rounded panel would be nothing but corners, so a plain square with
    // an ink border is drawn.
    if (w <= 5) {
        c.fill(0, 0, w, h, kInk);
        c.fill(0.5 + 0.25, 0.75, w - 1.5, h - 1.5, col);
        return;
    }
    c.panel(0.5, 0.5, w - 1, h - 1, std::min(w, h) / 4, col, kInk);
}

void tabSide(Canvas& c, const Picture& p) {
    const double h = p.fh;
    // The ink strip runs from x = 9 to 20, and the nine shaded columns cover 10 to 19, so one ink
    // pixel remains on either side. The positions are fixed, and the cell must be at least 20
    // wide.
    c.fill(9, 0, 11, h, kInk);
    for (int i = 0; i < 9; ++i) c.fill(10 + i, 0, 1, h, shade(tone(Wood), 0.8 + 0.5 * std::sin((i + 0.5) / 9 * kPi)));
    c.disc(14.5, h / 2, 1.3, tone(Gold));
}

void bubbleCorner(Canvas& c, int f) {
    // The frames go clockwise from the top left: top-left, top-right, bottom-right, bottom-left.
    // This differs from rectCorner and buttonCorner. The centre lies in the corner of the cell
    // nearest the bubble's middle.
    const double cx = (f == 0 || f == 3) ? 3 : 0, cy = (f == 0 || f == 1) ? 3 : 0;
    c.shape(
        0, 0, 3, 3, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= 3.0; }, kInk);
    c.shape(
        0, 0, 3, 3, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= 2.0; }, kHighlight);
}

// Class colours of the figure parts: 0 the shared parts, 1 to 5 the classes.
Colour classColour(int cls) {
    // A class outside 0 to 5 is pulled to the nearest entry, so the lookup cannot leave the table.
    static const int tones[6] = {Stone, Red, Blue, Green, Violet, Orange};
    return tone(tones[std::clamp(cls, 0, 5)]);
}

// The plain face and the blink sheet must use the same skin colour, because the sheet covers the
// open eyes with it.
constexpr Colour kSkin = rgb(0xF1C9A0);
constexpr Colour kTrousers = rgb(0x4A3A2E);

// index: kind * 10 + pose (kinds as the part record names them: 0 head, 1 body, 2 legs,
// 3 weapon, 4 hat, 5 hair; legs: pose 0 standing, 1 and 2 the strides of a run); tone: the
// class, plus 10 for the second look of the creation screen's random choices.
void figurePart(Canvas& c, const Picture& p) {
    // Two numbers are packed in each field. Index 21 is kind 2, legs, in pose 1; tone 13 is class
    // 3 in its second look.
    const int kind = p.index / 10, pose = p.index % 10;
    const int cls = p.tone % 10;
    const bool second = p.tone >= 10;
    const Colour col = classColour(cls);
    const double w = p.fw, h = p.fh;
    outlined(c, [&](Canvas& k) {
        switch (kind) {
            case 0:  // a face, its eyes where the blink overlay lies (3..8, 6..11)
                k.roundRect(0.5, 0.5, w - 1, h - 1, 4, cls == 0 && p.tone == 0 ? kSkin : shade(kSkin, 0.8));
                break;
            case 1:  // a tunic with sleeves and a belt
                k.roundRect(2, 0.5, w - 4, h - 2, 3, col);
                k.roundRect(0.5, 1.5, 3, h * 0.7, 1.5, shade(col, 0.85));
                k.roundRect(w - 3.5, 1.5, 3, h * 0.7, 1.5, shade(col, 0.85));
                break;
            case 2: {  // legs and boots
                // x0 is the hip and x1 the foot; the trouser leg is slanted between them and the
                // boot is centred on the foot. Pose 1 sets the feet at 4 and 18, a wide stride,
                // and pose 2 at 10 and 13, the legs passing each other.
                auto leg = [&](double x0, double x1) {
                    k.polygon({{x0 - 2, 1}, {x0 + 2, 1}, {x1 + 2, h - 4}, {x1 - 2, h - 4}}, kTrousers);
                    k.roundRect(x1 - 3, h - 4.5, 6, 4, 1.5, shade(tone(Wood), 0.6));
                };
                if (pose == 1) {
                    leg(8, 4);
                    leg(14, 18);
                } else if (pose == 2) {
                    leg(9, 10);
                    leg(13, 13);
                } else {
                    leg(8, 8);
                    leg(14, 14);
                }
                break;
            }
            case 3:              // the class weapon
                // Classes 2, 3 and 4 have weapons of their own; the others, the shared class 0
                // among them, get the pistol.
                if (cls == 2) {  // a cutlass, hilt down
                    k.polygon({{w / 2 - 1.5, h - 6}, {w / 2 + 1.5, h - 6}, {w / 2 + 1, 2}, {w / 2, 0.5}},
                              rgb(0xD8DEE6));
                    k.fill(0.5, h - 6, w - 1, 1.5, tone(Gold));
                    k.fill(w / 2 - 1, h - 4.5, 2, 4, tone(Wood));
                } else if (cls == 3) {  // a cleaver
                    k.roundRect(0.5, 0.5, w - 1, h * 0.5, 1.5, rgb(0xC8CED6));
                    k.fill(w / 2 - 1, h * 0.5, 2, h * 0.5 - 0.5, tone(Wood));
                } else if (cls == 4) {  // a staff with a compass head
                    k.fill(w / 2 - 1, 4, 2, h - 4.5, tone(Wood));
                    k.disc(w / 2, 3.5, 3, tone(Gold));
                } else {  // a pistol, held low
                    k.roundRect(0.5, h - 8, w - 1, 3, 1, tone(Stone));
                    k.roundRect(w - 4.5, h - 6, 4, 5.5, 1, tone(Wood));
                }
                break;
            case 4:  // a hat: a bandana or a tricorn
                if (second) {
                    k.polygon({{0.5, h - 1}, {w / 2, 0.5}, {w - 0.5, h - 1}}, shade(tone(Black), 1.3));
                    k.fill(2, h - 3, w - 4, 2, col);
                } else {
                    k.roundRect(1.5, 2, w - 3, h - 3, (h - 3) / 2, col);
                    k.polygon({{w - 2, h * 0.5}, {w + 1, h - 0.5}, {w - 5, h - 0.5}}, shade(col, 0.8));
                }
                break;
            default: {  // hair over the top of the head
                // Each class its own hair, so that the creation screen's class column tells them apart.
                static const Colour natural[6] = {rgb(0x5A3A22), rgb(0x5A3A22), rgb(0x2A2428),
                                                  rgb(0xB0582A), rgb(0xE0B84A), rgb(0x8A2E2A)};
                // The second look takes a dark shade of the class colour in place of a natural
                // one. The class is used as an index without being held to the range here, so it
                // must be 0 to 5.
                const Colour hair = second ? shade(col, 0.55) : natural[cls];
                k.roundRect(0.5, 0.5, w - 1, h - 1, (h - 1) / 2, hair);
                // Two short strands hang down at the sides, so that the hair frames the face and
                // does not sit on it like a cap.
                k.fill(0.5, h / 2, 2.5, h / 2 - 0.5, hair);
                k.fill(w - 3, h / 2, 2.5, h / 2 - 0.5, hair);
                if (second) {
                    // Three spikes with tips at y = -1, above the cell. The frame cuts them off,
                    // so they show as broken edges along the top of the hair.
                    for (int i = 0; i < 3; ++i)
                        k.polygon({{3 + i * 4.0, 1}, {5 + i * 4.0, -1}, {7 + i * 4.0, 1}}, hair);
                }
                break;
            }
        }
    });
    // Face details, belt and hands go straight on the canvas after the outline is in place, so
    // they neither get a line of their own nor widen the one round the figure.
    if (kind == 0) {
        c.fill(4, 7.5, 1, 1.5, kInk);
        c.fill(7, 7.5, 1, 1.5, kInk);
        c.fill(4.5, 10.5, 3, 0.8, shade(kSkin, 0.6));
    }
    if (kind == 1) {
        c.fill(2, h * 0.62, w - 4, 1.5, tone(Wood));
        c.fill(w / 2 - 1, h * 0.62, 2, 1.5, tone(Gold));
        c.disc(2, h * 0.78, 1.3, kSkin);
        c.disc(w - 2, h * 0.78, 1.3, kSkin);
    }
}

// The eye sheet the blink lays over a face: 5-pixel columns by eye kind, row 0 half shut,
// row 1 shut, both on the face's colour so that they cover its open eyes.
void eyeRows(Canvas& c, const Picture& p) {
    // Sheet columns are independent of frames: all of them are painted in one call, as many as
    // start within the width. Each is 10 high, the half-shut eyes in the upper 5 rows and the shut
    // ones in the lower.
    for (int col = 0; col * 5 < p.fw; ++col) {
        const double x = col * 5;
        c.fill(x, 0, 5, 10, kSkin);
        // The eyes stand at 1 and 4 in a column. Laid on the face at x = 3 this gives 4 and 7, the
        // places where figurePart draws the open eyes; the two must be moved together.
        c.fill(x + 1, 2, 1, 0.8, kInk);
        c.fill(x + 4, 2, 1, 0.8, kInk);
        c.fill(x + 1, 2.8, 1, 0.7, shade(kInk, 1.6));
        c.fill(x + 4, 2.8, 1, 0.7, shade(kInk, 1.6));
        c.fill(x + 0.5, 7.5, 2, 0.7, kInk);
        c.fill(x + 3.5, 7.5, 2, 0.7, kInk);
    }
}

// Five poses of a strip monster: 0 and 1 standing (a breath), 2 a step, 3 a strike, 4 hurt.
void monster(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    Colour body = tone(p.tone);
    // The hurt pose pales the whole body by mixing in 0.45 of the highlight colour; shades taken
    // from `body` further down follow it.
    if (f == 4) body = mix(body, kHighlight, 0.45);
    // Each offset is zero except in its own pose: a squash of 1.5 for the breath, a lift of 2 for
    // the step and a lunge of 3 to the left for the strike. The body shapes can therefore add them
    // all without asking which frame it is.
    const double squash = f == 1 ? 1.5 : 0;
    const double step = f == 2 ? 2 : 0;
    const double lunge = f == 3 ? -3 : 0;
    c.ellipse(w / 2, h - 4, w * 0.35, 3, withAlpha(kInk, 80));
    outlined(c, [&](Canvas& k) {
        switch (p.index % 4) {
            case 0:  // a blob
                // The centre goes down by half the squash and the half height shrinks by as much,
                // so the blob's foot stays on the ground while its top sinks and its sides widen.
                k.ellipse(w / 2 + lunge, h * 0.6 + squash / 2 - step, w * 0.38 + squash, h * 0.3 - squash / 2, body);
                break;
            case 1: {  // a crab
                for (int i = 0; i < 3; ++i) {
                    const double lx = w * (0.3 + 0.2 * i);
                    // The feet spread by -3, 0 and 3 from their hips and all move 2 to the right
                    // in the step.
                    k.line(lx, h * 0.7, lx + (i - 1) * 3 + (f == 2 ? 2 : 0), h - 5, 1.2, shade(body, 0.75));
                }
                k.ellipse(w / 2 + lunge, h * 0.62, w * 0.3, h * 0.18 - squash / 3, body);
                // Claws are raised by 5 for the strike and a little for the breath. The arms end
                // at the same offset, so they stay joined to the claws.
                const double claw = f == 3 ? -5 : -squash;
                k.disc(w * 0.15 + lunge, h * 0.45 + claw, w * 0.1, body);
                k.disc(w * 0.85 + lunge, h * 0.45 + claw, w * 0.1, body);
                k.line(w * 0.22 + lunge, h * 0.55, w * 0.17 + lunge, h * 0.47 + claw, 1.5, body);
                k.line(w * 0.78 + lunge, h * 0.55, w * 0.83 + lunge, h * 0.47 + claw, 1.5, body);
                break;
            }
            case 2:  // a winged thing
                k.polygon({{w / 2, h * 0.45}, {w * 0.05, h * 0.25 + squash * 2 - step}, {w * 0.2, h * 0.6}},
                          shade(body, 0.8));
                k.polygon({{w / 2, h * 0.45}, {w * 0.95, h * 0.25 + squash * 2 - step}, {w * 0.8, h * 0.6}},
                          shade(body, 0.8));
                k.disc(w / 2 + lunge, h * 0.5, w * 0.2, body);
                break;
            default:  // a beast with ears
                k.polygon({{w * 0.25 + lunge, h * 0.2}, {w * 0.38 + lunge, h * 0.38}, {w * 0.2 + lunge, h * 0.42}},
                          body);
                k.polygon({{w * 0.75 + lunge, h * 0.2}, {w * 0.62 + lunge, h * 0.38}, {w * 0.8 + lunge, h * 0.42}},
                          body);
                // The top goes down by the squash and the height loses the same amount, so the
                // beast breathes with its feet still.
                k.roundRect(w * 0.18 + lunge, h * 0.32 + squash - step, w * 0.64, h * 0.55 - squash, w * 0.2, body);
                break;
        }
    });
    // The eyes have to follow the body they sit on: they are higher on the winged one and sink
    // with half the squash. The crab's body does not rise in the step, so neither do its eyes.
    const double ey = (p.index % 4 == 2 ? h * 0.47 : h * 0.55) + squash / 2 - (p.index % 4 == 1 ? 0 : step);
    for (double ex : {w * 0.42 + lunge, w * 0.58 + lunge}) {
        c.disc(ex, ey, std::max(1.5, w * 0.06), kHighlight);
        // The hurt pose has crosses for pupils, which are drawn on the same white discs.
        if (f == 4) {
            c.line(ex - 1, ey - 1, ex + 1, ey + 1, 0.8, kInk);
            c.line(ex - 1, ey + 1, ex + 1, ey - 1, 0.8, kInk);
        } else {
            c.disc(ex + 0.4, ey + 0.3, std::max(0.8, w * 0.03), kInk);
        }
    }
}

// A townsperson in two frames: standing, then a breath with the head a pixel lower.
void npc(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    const Colour robe = tone(p.tone);
    // The breath moves the head, the hat and the tip of the robe down together. The hem keeps its
    // place, so the figure stays planted.
    const double b = f == 1 ? 1 : 0;
    c.ellipse(w / 2, h - 3, w * 0.35, 2.5, withAlpha(kInk, 80));
    outlined(c, [&](Canvas& k) {
        k.polygon({{w * 0.5, h * 0.35 + b}, {w * 0.85, h * 0.92}, {w * 0.15, h * 0.92}}, robe);
        k.disc(w / 2, h * 0.28 + b, w * 0.22, kSkin);
        k.polygon({{w * 0.2, h * 0.2 + b}, {w * 0.8, h * 0.2 + b}, {w * 0.5, h * 0.02 + b}}, shade(robe, 0.7));
    });
    c.disc(w * 0.42, h * 0.29 + b, 0.9, kInk);
    c.disc(w * 0.58, h * 0.29 + b, 0.9, kInk);
}

// The four parts of a boat: 0 the hull, 1 the mainsail, 2 the foresail (two frames, waving),
// 3 the front rail laid over whoever stands on deck.
void boatPart(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    outlined(c, [&](Canvas& k) {
        switch (p.index) {
            case 0:
                k.polygon({{0.5, 2}, {w - 0.5, 2}, {w * 0.82, h - 0.5}, {w * 0.15, h - 0.5}}, tone(Wood));
                k.fill(3, 5, w - 6, 1.5, shade(tone(Wood), 1.3));
                break;
            case 1:
                k.fill(w / 2 - 1, 0.5, 2, h - 1, shade(tone(Wood), 0.8));
                k.shape(
                    0, 0, w, h,
                    [&](double x, double y) {
                        // Half a sine wave between the sail's upper and lower edges: no bulge at
                        // either end, 5 in the middle. The right edge moves by 0.7 of it, at most
                        // 3.5, and the left stays straight. The part must be more than 10 high, as
                        // the divisor is h - 10.
                        const double bulge = std::sin((y - 4) / (h - 10) * kPi) * 5;
                        return y > 4 && y < h - 6 && x > 3 && x < w - 3 - bulge * 0.3 + bulge;
                    },
                    kHighlight);
                k.polygon({{w / 2, 0.5}, {w / 2 + 8, 3}, {w / 2, 5.5}}, tone(Red));
                break;
            case 2: {
                // Only the lower left corner moves, by 2, while the edge along the mast stays
                // fixed; two frames are enough for a flutter.
                const double sway = f == 1 ? 2 : 0;
                k.polygon({{w * 0.8, 0.5}, {w * 0.8, h - 1}, {0.5 + sway, h - 1}}, shade(kHighlight, 0.92));
                break;
            }
            default:
                k.polygon({{0.5, 0.5}, {w - 0.5, 0.5}, {w * 0.85, h - 0.5}, {w * 0.12, h - 0.5}},
                          shade(tone(Wood), 0.85));
                k.fill(2, 2.5, w - 4, 1.2, tone(Gold));
                break;
        }
    });
}

// A potion bottle: a round flask in the potion's colour with a cork.
void potion(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    const Colour liquid = tone(p.tone);
    // The glass gets the outline. The liquid is added afterwards with a radius of 0.3 of the width
    // against the flask's 0.34, and only below mid-height, so a pale wall and an air space remain.
    outlined(c, [&](Canvas& k) {
        k.disc(w / 2, h * 0.62, w * 0.34, shade(kHighlight, 0.95));
        k.fill(w / 2 - 2, h * 0.18, 4, h * 0.25, shade(kHighlight, 0.95));
        k.roundRect(w / 2 - 2.5, h * 0.06, 5, h * 0.14, 1, tone(Wood));
    });
    c.shape(
        0, 0, w, h, [&](double x, double y) { return std::hypot(x - w / 2, y - h * 0.62) < w * 0.3 && y > h * 0.5; },
        liquid);
    c.disc(w * 0.4, h * 0.55, 1, kHighlight);
}

// The ground of a tileset (tone): 0 the harbour's sand, 1 the forest's grass, 2 the cape's
// grey turf; each with its variant, patches, path, shore and pebbles.
struct Ground {
    // The palettes in groundOf are filled in by position, so the order of these fields matters and
    // a new one needs a value in all three.
    Colour main, patch, path, shore, cliff;
};
Ground groundOf(int tileset) {
    // Tilesets beyond the third repeat the same three grounds.
    switch (tileset % 3) {
        case 1: return {rgb(0x6FA84A), rgb(0x9C7A4E), rgb(0xB08A5A), rgb(0x7A6A48), rgb(0x5E6B4C)};
        case 2: return {rgb(0x8FA07A), rgb(0x9A968C), rgb(0xA8A49A), rgb(0x8A8270), rgb(0x6E6A66)};
        default: return {rgb(0xE3C98A), rgb(0x8DBA5A), rgb(0xA27A4C), rgb(0xC9AE74), rgb(0x8B7F72)};
    }
}

// Changes only some of the pixels: about 8 in 100 go to the `dark` shade and 5 in 100 to the
// `light` one. The tile must be filled with its ground first. Tiles with different seeds get
// different patterns, and the same seed always gives the same tile.
void speckle(Canvas& c, double s, Colour ground, int seed, double dark, double light) {
    for (int y = 0; y < static_cast<int>(s); ++y) {
        for (int x = 0; x < static_cast<int>(s); ++x) {
            const double n = noise(x, y, seed);
            if (n > 0.92)
                c.fill(x, y, 1, 1, shade(ground, dark));
            else if (n < 0.05)
                c.fill(x, y, 1, 1, shade(ground, light));
        }
    }
}

void waterTile(Canvas& c, double s, int k, bool phaseA) {
    // Four strengths in turn, 1.05, 1.00, 0.95 and 0.90 of the sea colour, so that neighbouring
    // tile numbers differ slightly.
    const Colour sea = shade(tone(Sea), 1.05 - 0.05 * (k % 4));
    c.fill(0, 0, s, s, sea);
    for (int row = 0; row < 3; ++row) {
        const double y0 = 4 + row * 8;
        c.shape(
            0, 0, s, s,
            [&](double x, double y) {
                // One whole wave spans the tile, so crests meet at the tile borders. The second
                // phase shifts each wave by half its length, which turns hills into troughs
                // between the two sets.
                const double crest = y0 + std::sin(x / s * 2 * kPi + row * 2.1 + (phaseA ? kPi : 0)) * 1.5;
                return y >= crest && y < crest + 1;
            },
            withAlpha(shade(tone(Sea), 1.7), 150));
    }
}

// A tile sheet as the map paints it: 24-pixel tiles in columns of ten, tile f at column
// f / 10, row f mod 10. Index 0: the land sheet (tile v - 1 for a cell of value v: 0 to 5
// ground, 19 to 28 still water, 29 the cliff, 31 the cliff's foot, 30 and from 32 on the open
// sea); index 1: the water sheet (tiles 0 to 9 and their second phase 10 to 19).
void tileSheet(Canvas& c, const Picture& p, int f) {
    const double s = p.fw;
    // Frame 13 of the water sheet is tile 3 in its second phase: ten tiles, then the same ten
    // shifted.
    if (p.index == 1) {
        waterTile(c, s, f % 10, f >= 10);
        return;
    }
    // These land tiles draw exactly what the water sheet has in its first phase: frame 22 equals
    // its tile 3. Still and moving water therefore match where they touch.
    if (f >= 19 && f <= 28) {
        waterTile(c, s, f - 19, false);
        return;
    }
    // Open sea is one water tile under a dark see-through veil, the same for all of these numbers.
    // This test has to leave out 31, which is handled below.
    if (f == 30 || f >= 32) {
        waterTile(c, s, 3, false);
        c.fill(0, 0, s, s, withAlpha(shade(tone(Sea), 0.55), 110));
        return;
    }
    const Ground g = groundOf(p.tone);
    if (f == 31) {  // the ground at the cliff's foot, darker toward the cliff
        c.fill(0, 0, s, s, shade(g.main, 0.8));
        // The darkened ground is passed on as well, so that the specks are shades of what lies
        // beneath them and not of the brighter ground.
        speckle(c, s, shade(g.main, 0.8), f + p.tone * 5, 0.85, 1.15);
        return;
    }
    if (f == 29) {
        c.fill(0, 0, s, s, g.cliff);
        // Courses 6 high with upright joints every 8 pixels, moved by 4 in every other course.
        // Both steps divide 24 evenly, so the masonry continues from tile to tile at that size.
        for (int row = 0; row < 4; ++row) {
            c.fill(0, row * 6, s, 1, shade(g.cliff, 0.65));
            for (int col = 0; col < 3; ++col) c.fill(col * 8 + (row % 2) * 4, row * 6, 1, 6, shade(g.cliff, 0.65));
        }
        c.fill(0, 0, s, 1, shade(g.cliff, 1.3));
        return;
    }
    // Frames 0 to 18 arrive here, and the remainder lets 10 to 18 repeat the kinds of 0 to 8.
    // Frame 13 is a path like frame 3, but with other specks because the seed includes f.
    switch (f % 10) {
        case 2:  // a patch of the second ground
            c.fill(0, 0, s, s, g.patch);
            speckle(c, s, g.patch, f + 11 + p.tone, 0.8, 1.2);
            break;
        case 3:  // the path
            c.fill(0, 0, s, s, g.path);
            // The harbour's path is planks, with a joint every 6 pixels; the other two tilesets
            // have a speckled track.
            if (p.tone % 3 == 0) {
                for (int col = 0; col < 4; ++col) c.fill(col * 6, 0, 1, s, shade(g.path, 0.7));
            } else {
                speckle(c, s, g.path, f + 21 + p.tone, 0.75, 1.2);
            }
            break;
        case 4:  // the shore above the water
            c.fill(0, 0, s, s, g.shore);
            speckle(c, s, g.shore, f + 31 + p.tone, 0.8, 1.15);
            c.fill(0, s - 2, s, 2, shade(g.shore, 0.85));
            break;
        case 5:  // pebbles or flowers on the ground
            c.fill(0, 0, s, s, g.main);
            speckle(c, s, g.main, f + 41 + p.tone, 0.85, 1.15);
            for (int i = 0; i < 4; ++i) {
                // Positions lie between 3 and 20 in both directions, so in a 24-pixel tile no
                // pebble is cut at the border.
                const double x = 3 + noise(i, 1, 7 + p.tone) * 17, y = 3 + noise(1, i, 7 + p.tone) * 17;
                c.ellipse(x, y, 1.6, 1.2, p.tone % 3 == 1 ? tone(Pink + i % 2) : shade(tone(Stone), 1.1));
            }
            break;
        default:  // the ground, speckled differently per tile
            c.fill(0, 0, s, s, g.main);
            // Odd tiles have darker specks than even ones, which, with the seed, helps to break up
            // a large plain area.
            speckle(c, s, g.main, f + 3 + p.tone * 5, f % 2 == 1 ? 0.78 : 0.85, 1.15);
            break;
    }
}

// The own-player panel of the HUD, laid out as the HUD paints over it: a wooden frame, a dark
// bed under the icon column and the two bars (rows 5 to 28), a light strip for the black
// level line (rows 25 to 36) and the experience bar's bed below it.
void infoPlate(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    c.panel(0.5, 0.5, w - 1, h - 1, 5, tone(Wood), kInk);
    // The beds overlap, so the order counts: the dark bed covers rows 4 to 29, and the level
    // strip, from row 25, is laid over its lower part. The strip's ink goes first and its paper
    // half a pixel inside.
    c.roundRect(4, 4, w - 8, 25, 3, shade(tone(Wood), 0.45));
    c.roundRect(16, 25, w - 21, 11, 2, kInk);
    c.roundRect(16.5, 25.5, w - 22, 10, 2, tone(PaperTone));
    c.fill(17, 36.5, w - 23, 3, shade(tone(Wood), 0.45));
}

// The HP and MP icon column: a heart over a drop, 11 rows each (tone Gold: the level-100 one).
void iconColumn(Canvas& c, const Picture& p) {
    const double w = p.fw;
    const bool gold = p.tone == Gold;
    // Centres at 5.5 and 16.5 are the middles of the two groups of 11 rows. A glyph of 9 leaves
    // one pixel above and below for its ink line.
    paintGlyph(c, Glyph::Heart, w / 2, 5.5, 9, gold ? tone(Gold) : tone(Red));
    paintGlyph(c, Glyph::Drop, w / 2, 16.5, 9, gold ? shade(tone(Gold), 1.2) : tone(Blue));
}

// A gold curl in the bottom-left corner of its cell; the panel shows it there and, turned
// half round, in its top-right corner.
void flourish(Canvas& c, const Picture& p) {
    const double h = p.fh;
    const Colour gold = withAlpha(tone(Gold), 200);
    c.shape(
        0, 0, p.fw, h,
        [&](double x, double y) {
            // Three quarters of a ring about a point 7 in from the left and 7 up from the foot;
            // the upper right quarter is left open. The two lines after it run along the bottom
            // and the left edge. Heights are measured from the foot, so the curl stays in its
            // corner in a cell of any height.
            const double r = std::hypot(x - 7, y - (h - 7));
            return r > 4 && r < 5.5 && (x < 7 || y > h - 7);
        },
        gold);
    c.line(1, h - 2, 12, h - 2, 1, gold);
    c.line(1.5, h - 13, 1.5, h - 2, 1, gold);
}

// The quick menu's background, tiled down the screen: wood grain that joins seamlessly from
// tile to tile, with a dark edge on its right.
void sideStrip(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    c.fill(0, 0, w, h, tone(Wood));
    for (int i = 0; i < 6; ++i) {
        // Noise shifts each grain line by up to 3 from its even place. The lines run the full
        // height at one x, which is what makes the tile join above and below. The last lies at
        // most at 52, and the dark edge is painted after them all.
        const double x = 4 + i * 9 + noise(i, 0, 5) * 3;
        c.fill(x, 0, 1, h, shade(tone(Wood), 0.82));
    }
    c.fill(w - 3, 0, 3, h, shade(tone(Wood), 0.55));
}

// A round skill button in its 50 x 50 cell, normal above pressed: index 0 a hotkey ring,
// 1 the larger main button, 2 a buff ring. The rings sit clear of their neighbours on the HUD.
void skillButton(Canvas& c, const Picture& p, int f) {
    static const double radius[3] = {14, 22, 13};
    // An index outside the three sizes is pulled to the nearest. The radius is in logical pixels
    // and does not follow the cell.
    const double r = radius[std::clamp(p.index, 0, 2)];
    const double cx = p.fw / 2.0, cy = p.fh / 2.0;
    Colour body = tone(p.tone);
    if (f == 1) body = shade(body, 0.7);
    // Rings only: the HUD draws the frame over the slot's icon, which stays clear inside.
    c.ring(cx, cy, r, 1.5, withAlpha(kInk, 200));
    // Three thin rings, ink, light and dark, step inward from the radius.
    c.ring(cx, cy, r - 1.5, 2, shade(body, 1.25));
    c.ring(cx, cy, r - 3, 1, shade(body, 0.75));
}

void effect(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // Goes from one step up to 1, so even the first frame shows something. A frame count of 0 is
    // treated as 1 to avoid dividing by zero.
    const double t = (f + 1.0) / std::max(1, p.frames);
    const Colour col = tone(p.tone);
    // Bursts and rings keep inside their own frame: one that spilled over would be drawn
    // in pieces with its neighbours, far wider than the spot it marks.
    const double reach = std::max(1.0, std::min(w, h) / 2 - kOutline - 1);
    outlined(c, [&](Canvas& k) {
        switch (p.index % 3) {
            case 0: k.polygon(star(w / 2, h / 2, std::min(reach, w * 0.45 * t + 3), 0.35, 6, f * 0.4), col); break;
            // The limit is lower by 1.25, half the ring's own weight, so that its outer edge also
            // keeps clear of the border.
            case 1: k.ring(w / 2, h / 2, std::min(reach - 1.25, w * 0.42 * t + 3), 2.5, col); break;
            default: k.line(w * (0.2 - 0.1 * t), h * 0.8, w * (0.6 + 0.3 * t), h * 0.2, 3, col); break;
        }
    });
    // The bright core shrinks as the shape grows, from about 3.25 in the first of four frames to 1
    // in the last. It is drawn over the outline and gets no ink.
    c.disc(w / 2, h / 2, std::max(1.0, 3 * (1 - t) + 1), kHighlight);
}

void mapItem(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    // The shadow lies at the foot of the cell before anything else is drawn, so the object stands
    // on it.
    c.ellipse(w / 2, h - 3, w * 0.4, 2.5, withAlpha(kInk, 80));
    outlined(c, [&](Canvas& k) {
        switch (p.index % 8) {
            case 0:  // a tree
                k.fill(w / 2 - 1.5, h * 0.55, 3, h * 0.4, tone(Wood));
                k.disc(w / 2, h * 0.4, w * 0.4, tone(Grass));
                break;
            case 1:  // a barrel
                k.roundRect(w * 0.25, h * 0.45, w * 0.5, h * 0.5, 3, tone(Wood));
                k.fill(w * 0.25, h * 0.6, w * 0.5, 1.2, tone(Stone));
                k.fill(w * 0.25, h * 0.8, w * 0.5, 1.2, tone(Stone));
                break;
            case 2:  // a crate
                k.fill(w * 0.15, h * 0.5, w * 0.7, h * 0.45, shade(tone(Wood), 1.2));
                k.line(w * 0.15, h * 0.5, w * 0.85, h * 0.95, 1.2, tone(Wood));
                break;
            case 3:  // a rock
                k.ellipse(w / 2, h * 0.75, w * 0.4, h * 0.2, tone(Stone));
                break;
            case 4:  // a lamp post
                k.fill(w / 2 - 1, h * 0.25, 2, h * 0.7, tone(Black));
                k.disc(w / 2, h * 0.22, 3.5, tone(Gold));
                break;
            case 5:  // a sign
                k.fill(w / 2 - 1, h * 0.5, 2, h * 0.45, tone(Wood));
                k.fill(w * 0.15, h * 0.35, w * 0.7, h * 0.2, shade(tone(Wood), 1.25));
                break;
            case 6:  // flowers
                for (int i = 0; i < 3; ++i)
                    k.disc(w * (0.3 + 0.2 * i), h * (0.75 - 0.05 * (i % 2)), 2.5, tone(Pink + i % 2));
                break;
            default:  // a chest
                k.fill(w * 0.15, h * 0.6, w * 0.7, h * 0.35, tone(Wood));
                k.roundRect(w * 0.15, h * 0.5, w * 0.7, h * 0.15, 2, shade(tone(Wood), 1.2));
                k.fill(w / 2 - 1.5, h * 0.6, 3, 3, tone(Gold));
                break;
        }
    });
}

void item(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    c.panel(0.5, 0.5, w - 1, h - 1, 3, rgb(0x4A4540), kInk);
    const Glyph g = p.glyphs.empty() ? Glyph::Gem : p.glyphs[0];
    // The tone does not colour the glyph directly: Stone gives teal, Teal gives gold and every
    // other tone pink. Glyphs that have fixed colours ignore the choice.
    paintGlyph(c, g, w / 2, h / 2, std::min(w, h) * 0.7, tone(p.tone == Stone ? Teal : (p.tone == Teal ? Gold : Pink)));
}

// The four arrows sit in the cells the HUD cuts: left (0, 34), right (63, 34), up (34, 0),
// down (34, 63), each 38 long and 34 across.
void padArrows(Canvas& c, Colour body) {
    // The middle of a pad 101 pixels across. All positions here are fixed numbers for that size
    // and do not follow the picture's.
    const double m = 50.5;
    auto arrow = [&](double tipX, double tipY, double baseX, double baseY) {
        // The direction from base to tip, turned a quarter and scaled to 13, gives the two base
        // corners. For the left arrow, from x = 33 to 3, they lie at y = 37.5 and 63.5, within its
        // cell from 34 to 68. Tip and base must differ, as the length is a divisor.
        const double nx = -(tipY - baseY), ny = tipX - baseX;
        const double len = std::hypot(nx, ny);
        const double ox = nx / len * 13, oy = ny / len * 13;
        c.polygon({{tipX, tipY}, {baseX + ox, baseY + oy}, {baseX - ox, baseY - oy}}, kInk);
        // The coloured triangle lies inside the ink one: its tip is drawn back by 12 in 100 of the
        // length, 3.6 here, and its base is three quarters as wide.
        c.polygon({{tipX + (baseX - tipX) * 0.12, tipY + (baseY - tipY) * 0.12},
                   {baseX + ox * 0.75, baseY + oy * 0.75},
                   {baseX - ox * 0.75, baseY - oy * 0.75}},
                  body);
    };
    arrow(3, m, 33, m);
    arrow(98, m, 68, m);
    arrow(m, 3, m, 33);
    arrow(m, 98, m, 68);
}

void pad(Canvas& c, const Picture& p) {
    // Index 1 holds only the arrows, drawn by the same function in the same places, so a lit arrow
    // cut from it covers the pad's own exactly.
    if (p.index == 1) {
        padArrows(c, shade(tone(Gold), 1.2));
        return;
    }
    c.disc(50.5, 50.5, 49, withAlpha(kInk, 150));
    c.disc(50.5, 50.5, 47, withAlpha(tone(Stone), 150));
    c.ring(50.5, 50.5, 30, 1.5, withAlpha(kHighlight, 110));
    c.disc(50.5, 50.5, 12, withAlpha(shade(tone(Stone), 1.3), 200));
    padArrows(c, withAlpha(shade(tone(Stone), 1.5), 210));
}

void skyStrip(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    const Colour foot = tone(p.tone);
    Colour top = p.index == 2 ? shade(foot, 0.45) : p.index == 1 ? shade(foot, 0.6) : shade(foot, 0.8);
    // The login and loading skies fill the screen above their strip with a colour of their own
    // (day and night): the strip starts in it, so that no seam shows on a tall screen.
    if (p.index == 3) top = rgb(0x9DD2FF);
    if (p.index == 4) top = rgb(0x467078);
    c.vgradient(0, 0, w, h, top, foot);
}

// A band of scenery whose right edge meets its left edge, so it tiles.
void scenery(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    const Colour body = tone(p.tone);
    const double k = 2 * kPi / w;
    // Returns a value from 0 to `amp`, to be added to a height measured from the top. `waves` must
    // be a whole number, or the left and right edges would no longer meet. In a strip 100 high,
    // the first hills have their tops between 25 and 60.
    auto ridge = [&](double x, double amp, int waves, double phase) {
        return amp * (0.5 + 0.5 * std::sin(k * waves * x + phase));
    };
    switch (p.index) {
        case 0:  // rolling hills
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.25 + ridge(x, h * 0.35, 2, 0.3); }, body);
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.6 + ridge(x, h * 0.2, 3, 1.1); },
                shade(body, 0.8));
            break;
        case 1:  // a far ridge, paler
            c.shape(
                0, 0, w, h,
                [&](double x, double y) {
                    // Adding a small ridge of seven waves to a large one of three makes the
                    // skyline irregular, and it still repeats exactly over the width.
                    return y >= h * 0.2 + ridge(x, h * 0.45, 3, 0.7) + ridge(x, h * 0.1, 7, 0.2);
                },
                mix(body, tone(Sky), 0.35));
            break;
        case 2:  // shore: grass over sand
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.15 + ridge(x, h * 0.2, 2, 0.0); }, tone(Grass));
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.5 + ridge(x, h * 0.15, 3, 0.9); }, body);
            break;
        case 3:  // palms on a green rise
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.55 + ridge(x, h * 0.2, 1, 0.0); }, body);
            for (int i = 0; i < 3; ++i) {
                const double x = w * (0.15 + 0.33 * i);
                // Trunks end at 0.75 of the height, the lowest the rise can get (0.55 + 0.2), so
                // none of them hangs in the air. The crowns are 10 wide to each side and stay
                // within the tile from a width of 67 on.
                c.fill(x - 1.5, h * 0.3, 3, h * 0.45, tone(Wood));
                c.ellipse(x, h * 0.28, 10, 5, tone(Green));
            }
            break;
        case 4:  // ice
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.3 + ridge(x, h * 0.3, 4, 0.0); }, tone(White));
            break;
        case 5:  // dunes under the night
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.3 + ridge(x, h * 0.3, 2, 0.5); },
                shade(body, 0.7));
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.65 + ridge(x, h * 0.15, 3, 1.7); },
                shade(body, 0.55));
            break;
        case 7: {  // the login shore: under the sea's 24 px more water, where boats sail and the
                   // character list's boat lies (about 86 px down), then the beach from about 100.
            // The loading scene shows rows 10 to 94 of this strip over its band colour (day or
            // night), so the water is that colour and no seam shows; it pales into the shallows
            // below them.
            const Colour water = p.tone == Sand ? rgb(0x42A2F7) : rgb(0x3377B1);
            c.fill(0, 24, w, 71, water);
            // The pale shallows reach to row 104, as deep as the beach line ever goes, so no gap
            // opens between water and sand where the beach is low.
            c.fill(0, 95, w, 9, mix(water, rgb(0xE8F6F2), 0.25));
            const auto beach = [&](double x) { return 100 + ridge(x, 4, 1, 0.0); };
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= beach(x) - 2 && y < beach(x); }, rgb(0xE8F6F2));
            // The sand covers the lower part of the shallows. The foam drawn before it takes the
            // two rows above the beach line, and the damp strip after it the first three rows of
            // sand.
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= beach(x); }, body);
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= beach(x) && y < beach(x) + 3; }, shade(body, 0.85));
            break;
        }
        default:  // a night shore
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.2 + ridge(x, h * 0.2, 2, 0.0); },
                shade(tone(Grass), 0.5));
            c.shape(
                0, 0, w, h, [&](double x, double y) { return y >= h * 0.55 + ridge(x, h * 0.1, 3, 0.9); },
                shade(body, 0.6));
            break;
    }
}

void decor(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    const Colour body = tone(p.tone);
    outlined(c, [&](Canvas& k) {
        switch (p.index) {
            case 0:  // palm
                k.line(w / 2, h - 1, w / 2 + 2, h * 0.3, 2.5, tone(Wood));
                // Five leaves 4 apart, each 2 lower than its neighbour nearer the middle, so the
                // crown droops to both sides.
                for (int i = -2; i <= 2; ++i) k.ellipse(w / 2 + 2 + i * 4, h * 0.28 + std::abs(i) * 2, 5, 2.5, body);
                break;
            case 1:  // rock
                k.ellipse(w / 2, h * 0.65, w * 0.45, h * 0.33, body);
                break;
            case 2:  // hut
                // The wall ends one pixel above the foot of the cell, which leaves room for the
                // ink line. The roof is drawn after it and covers its upper edge.
                k.fill(w * 0.2, h * 0.45, w * 0.6, h * 0.55 - 1, body);
                k.polygon({{w * 0.1, h * 0.5}, {w / 2, h * 0.1}, {w * 0.9, h * 0.5}}, tone(Sand));
                break;
            case 3:  // cactus
                k.roundRect(w * 0.4, h * 0.1, w * 0.2, h * 0.9 - 1, w * 0.1, body);
                k.roundRect(w * 0.1, h * 0.35, w * 0.15, h * 0.3, w * 0.07, body);
                k.roundRect(w * 0.75, h * 0.25, w * 0.15, h * 0.3, w * 0.07, body);
                break;
            case 4:  // moon
                k.disc(w / 2, h / 2, std::min(w, h) * 0.42, body);
                break;
            case 5:  // a whale, its tail up
                k.ellipse(w * 0.45, h * 0.6, w * 0.4, h * 0.3, body);
                k.polygon({{w * 0.8, h * 0.55}, {w - 1, h * 0.15}, {w * 0.92, h * 0.6}}, body);
                k.disc(w * 0.25, h * 0.5, 1.2, tone(Black));
                break;
            case 6:  // an island with a peak
                k.polygon({{0, h - 1}, {w * 0.4, h * 0.15}, {w * 0.6, h * 0.3}, {w - 1, h - 1}}, body);
                break;
            case 8:  // a hearth: a brick chimney breast, a mantel and a fire in its arch
                k.fill(w * 0.15, h * 0.1, w * 0.7, h * 0.9 - 1, body);
                k.fill(w * 0.05, h * 0.38, w * 0.9, h * 0.07, tone(Wood));
                // The order builds the depth: chimney, mantel, dark arch, then the large flame and
                // the small one on top.
                k.roundRect(w * 0.3, h * 0.55, w * 0.4, h * 0.45 - 1, w * 0.18, tone(Black));
                k.polygon({{w * 0.36, h - 2}, {w * 0.5, h * 0.62}, {w * 0.64, h - 2}}, tone(Orange));
                k.polygon({{w * 0.43, h - 2}, {w * 0.5, h * 0.74}, {w * 0.57, h - 2}}, tone(Gold));
                break;
            default: {  // a windmill, its sails turning over the frames
                // Each frame turns the sails by 22.5 degrees. Four sails look the same after 90,
                // so four frames make a seamless loop.
                const double a = f * kPi / 8;
                for (int i = 0; i < 4; ++i) {
                    const double t = a + i * kPi / 2;
                    k.line(w / 2, h / 2, w / 2 + std::cos(t) * w * 0.45, h / 2 + std::sin(t) * h * 0.45,
                           std::max(1.5, w / 12), body);
                }
                k.disc(w / 2, h / 2, std::max(1.5, w / 10), tone(Wood));
                break;
            }
        }
    });
}

void cloud(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    // The three puffs are slightly see-through and have no outline, so they blend softly into one
    // another and into what lies behind.
    const Colour body = withAlpha(tone(p.tone), 235);
    c.ellipse(w / 2, h * 0.62, w * 0.46, h * 0.34, body);
    c.ellipse(w * 0.35, h * 0.45, w * 0.2, h * 0.3, body);
    c.ellipse(w * 0.62, h * 0.38, w * 0.24, h * 0.34, body);
}

void particle(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    const Colour body = tone(p.tone);
    const double t = p.frames > 1 ? static_cast<double>(f) / p.frames : 0.0;
    switch (p.index) {
        case 0: {  // a leaf turning
            // The leaf's width follows a cosine, as if it turned about its upright axis, but stays
            // at 0.2 or more so that it does not vanish edge on. Four frames give 1, 0.71, 0.2 and
            // 0.71.
            const double squash = std::max(0.2, std::abs(std::cos(t * kPi)));
            c.ellipse(w / 2, h / 2, w * 0.42 * squash, h * 0.25, body);
            c.line(w / 2 - w * 0.35 * squash, h / 2, w / 2 + w * 0.35 * squash, h / 2, 0.6, shade(body, 0.7));
            break;
        }
        case 1:  // a snowflake
            c.disc(w / 2, h / 2, std::min(w, h) * (0.25 + 0.08 * f), withAlpha(body, 240));
            break;
        case 2:  // a petal
            c.ellipse(w / 2, h / 2, w * (0.2 + 0.2 * std::abs(std::sin(t * kPi + 0.5))), h * 0.3, body);
            break;
        case 3:  // a splash
            // The ring grows by one pixel a frame while its alpha drops by 40. Frame 5 still has
            // 30 left; beyond that the value would be negative, so the splash is meant for at most
            // six frames.
            c.ring(w / 2, h * 0.7, 1.5 + f, 0.8, withAlpha(body, static_cast<uint32_t>(230 - 40 * f)));
            break;
        default: {  // a star, three twinkle steps per kind
            // Frames are grouped by three: frame 7 is the second step of the third kind. The steps
            // grow from 0.6 to 1.6, and only the last has the long thin rays.
            const int step = f % 3;
            const Colour kind = mix(body, tone(White + f / 3), 0.3);
            c.disc(w / 2, h / 2, 0.6 + 0.5 * step, kind);
            if (step == 2) {
                c.fill(w / 2 - 0.3, 0, 0.6, h, withAlpha(kind, 160));
                c.fill(0, h / 2 - 0.3, w, 0.6, withAlpha(kind, 160));
            }
            break;
        }
    }
}

// Frame f of a sheet of columns of frames: column = kind, frame = pose.
void figures(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    // Here f counts down each column and then on to the next: with 12 frames, f = 27 is kind 2 in
    // pose 3. p.frames must not be 0.
    const int kind = f / p.frames, pose = f % p.frames;
    // Six shirt colours, Red to Grey, are used in turn, so the seventh kind looks like the first.
    const Colour shirt = tone(Red + kind % 6);
    outlined(c, [&](Canvas& k) {
        k.disc(w / 2, h * 0.2, std::min(w, h) * 0.16, tone(Sand));
        k.fill(w * 0.3, h * 0.32, w * 0.4, h * 0.35, shirt);
        // How far the hands are raised. Sheets of 12 frames alternate between arms down and up;
        // others raise them a little in pose 1, more in pose 2 and not at all otherwise.
        const double lift = p.frames == 12 ? (pose % 2) * h * 0.25
                                           : (pose == 1   ? h * 0.15
                                              : pose == 2 ? h * 0.25
                                                          : 0.0);
        k.line(w * 0.3, h * 0.38, w * 0.12, h * 0.55 - lift, 1.2, tone(Sand));
        k.line(w * 0.7, h * 0.38, w * 0.88, h * 0.55 - lift, 1.2, tone(Sand));
        k.fill(w * 0.32, h * 0.67, w * 0.14, h * 0.3, tone(Blue));
        k.fill(w * 0.54, h * 0.67, w * 0.14, h * 0.3, tone(Blue));
    });
}

void bolt(Canvas& c, const Picture& p) {
    const double w = p.fw, h = p.fh;
    const Pts pts = {{w * 0.55, 0},        {w * 0.2, h * 0.45},  {w * 0.48, h * 0.45}, {w * 0.3, h - 1},
                     {w * 0.85, h * 0.38}, {w * 0.58, h * 0.38}, {w * 0.8, 0}};
    // The bolt has no ink line: a nearly white body, with the tone only in the thin stroke down
    // its middle, so that it reads as light.
    c.polygon(pts, withAlpha(tone(White), 250));
    c.line(w * 0.55, h * 0.05, w * 0.35, h * 0.9, 1.0, withAlpha(tone(p.tone), 200));
}
// A column of water from the bottom centre that widens toward the top, crowned with falling
// drops; the column stands taller in each later frame.
void spout(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh;
    const double t = (f + 1.0) / std::max(1, p.frames);
    // The surface rises as t grows: with four frames it goes from 0.45 of the height down to 0.15,
    // measured from the top.
    const double top = h * (0.55 - 0.4 * t);
    const Colour water = tone(p.tone);
    const Colour foam = tone(White);
    outlined(c, [&](Canvas& k) {
        k.polygon({{w * 0.42, h}, {w * 0.58, h}, {w * 0.66, top + 6}, {w * 0.34, top + 6}}, water);
        k.ellipse(w / 2, top + 5, w * 0.26, 5, water);
        for (int i = 0; i < 4; ++i) {
            const double side = i % 2 == 0 ? -1 : 1;
            // Whole-number division pairs the drops: i = 0 and 1 fly 0.18 of the width to either
            // side, 2 and 3 fly 0.3. Both distances grow with t, up to 0.48 of the width, which
            // keeps the drops' centres inside the cell.
            const double dx = side * w * (0.18 + 0.12 * (i / 2)) * (0.6 + t);
            k.disc(w / 2 + dx, top + 8 + i * 3 * t, 1.8, water);
        }
    });
    c.fill(w * 0.47, top + 8, w * 0.06, h - top - 10, withAlpha(foam, 160));
    c.disc(w / 2, top + 4, 2, foam);
}

// One cell of a digit sheet as seven segments in the tone over the ink outline; cell 10 is
// a low comma at the left edge (it is drawn just left of a digit), 11 a bar. The client sets
// the digits of a number closer than a cell apart (8 pixels for the 7- and 12-pixel cells, 12
// for the 16-pixel and 15 for the 22-pixel ones), so each glyph, outline included, keeps to
// the middle of its cell with a clear gap to its neighbours.
void digit(Canvas& c, const Picture& p, int f) {
    static const uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const double w = p.fw, h = p.fh;
    // How far apart the client sets the digits, chosen by the cell's width. The cells overlap at
    // these distances, so stroke and width are worked out from this and not from the cell.
    const double pitch = w <= 12 ? 8 : w <= 16 ? 12 : 15;
    const double t = std::max(1.2, std::min(pitch, h) * 0.15);
    // Half the distance between the two upright strokes, after taking off the gap of 1.5, one
    // stroke and the ink on both sides. For a 16-pixel cell with a stroke of 1.8 it is (12 - 1.5 -
    // 1.8 - 2) / 2 = 3.35, so the inked digit is 10.5 wide in a pitch of 12.
    const double half = std::max(1.0, (pitch - 1.5 - t - 2 * kOutline) / 2);
    const double l = w / 2 - half, r = w / 2 + half, top = h * 0.14, mid = h * 0.5, bot = h * 0.86;
    const Colour col = tone(p.tone);
    outlined(c, [&](Canvas& k) {
        if (f == 10) {
            k.line(w * 0.2, h * 0.72, w * 0.1, h * 0.95, t, col);
            return;
        }
        if (f == 11) {
            k.line(l, mid, r, mid, t, col);
            return;
        }
        // Guards the table read below. The return leaves only the drawing function, so for any
        // other number an empty layer is laid down and the cell stays blank.
        if (f < 0 || f > 9) return;
        if (f == 1) {
            // A one in the middle of its cell, with a flag: not a bar at the right edge.
            k.line(w / 2 + half / 2, top, w / 2 + half / 2, bot, t, col);
            k.line(w / 2 + half / 2, top, l, top + (bot - top) * 0.22, t, col);
            return;
        }
        const uint8_t s = kSegments[f];
        // Each bit switches one stroke. Neighbouring strokes share their end points, so that those
        // drawn join into one shape under a single outline.
        if (s & 0x01) k.line(l, top, r, top, t, col);
        if (s & 0x02) k.line(r, top, r, mid, t, col);
        if (s & 0x04) k.line(r, mid, r, bot, t, col);
        if (s & 0x08) k.line(l, bot, r, bot, t, col);
        if (s & 0x10) k.line(l, mid, l, bot, t, col);
        if (s & 0x20) k.line(l, top, l, mid, t, col);
        if (s & 0x40) k.line(l, mid, r, mid, t, col);
    });
}

// A die face: ivory with f + 1 pips on a three-by-three grid, the single pip red.
void die(Canvas& c, const Picture& p, int f) {
    const double s = std::min(p.fw, p.fh);
    c.panel(0.5, 0.5, s - 1, s - 1, s / 5, kHighlight, kInk);
    static constexpr int kPips[6][6][2] = {
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    // Frames past the sixth repeat the face with six pips.
    const int face = std::clamp(f, 0, 5);
    // Pips stand 0.27 of the side away from the middle: on a die 30 wide the upper left one lies
    // at 15 - 8.1 = 6.9, with a radius of 3.
    const double step = s * 0.27, r = std::max(1.0, s * 0.1);
    // Only the first face + 1 entries are pips. The unused ones in a row are zero, which would
    // otherwise draw an extra pip in the centre.
    for (int i = 0; i <= face; ++i) {
        const auto& pip = kPips[face][i];
        c.disc(s / 2 + pip[0] * step, s / 2 + pip[1] * step, r, face == 0 ? tone(Red) : kInk);
    }
}

// The two sides of the dice table: over warm with its arrow up, under cool with its arrow down;
// the lit frames brighter inside a gold ring.
void diceSide(Canvas& c, const Picture& p, int f) {
    const double w = p.fw, h = p.fh, r = std::min(w, h) / 4;
    // The four frames are over, over lit, under, under lit: the pair chooses the side, and odd
    // frames are lit.
    const bool over = f < 2, lit = f % 2 == 1;
    Colour body = tone(over ? Red : Blue);
    if (lit) body = shade(body, 1.35);
    c.roundRect(0.5, 0.5, w - 1, h - 1, r, lit ? tone(Gold) : kInk);
    // The body starts 2 inside the border shape, so its colour, ink or gold, is seen as a rim of
    // that width.
    c.roundGradient(2.5, 2.5, w - 5, h - 5, r - 2, shade(body, 1.2), shade(body, 0.8));
    const double cx = w / 2, cy = h / 2, a = std::min(w, h) * 0.32;
    // The tip lies `a` from the centre and the base half of that on the other side; the shaft then
    // continues 0.6 of `a` beyond the base. For `under` both are mirrored, which is why the
    // shaft's top edge is worked out separately.
    const double tip = over ? cy - a : cy + a, base = over ? cy + a * 0.5 : cy - a * 0.5;
    c.polygon({{cx - a, base}, {cx + a, base}, {cx, tip}}, kHighlight);
    c.fill(cx - a * 0.35, over ? base : base - a * 0.6, a * 0.7, a * 0.6, kHighlight);
}

}  // namespace

// Draws frame f of the picture into the canvas's current frame, its only entry for whole pictures.
// Some painters take no frame number and give the same drawing each time; others use f as a state,
// a piece or a row. There is no default case, so a look without a line here would leave the frame
// blank.
void paintFrame(Canvas& c, const Picture& p, int f) {
    switch (p.look) {
        case Look::Icon: icon(c, p, f); break;
        case Look::Ornament:
            if (f == 0) {
                // Not in place yet: only the faint ring of its hook, so that a placed one stands out.
                const double cx = p.fw / 2.0, cy = p.fh / 2.0, r = std::min(p.fw, p.fh) / 2.0 - 1;
                c.shape(
                    0, 0, p.fw, p.fh,
                    [&](double x, double y) {
                        const double d = std::hypot(x - cx, y - cy);
                        return d <= r && d >= r - 1.2;
                    },
                    withAlpha(kInk, 120));
            } else {
                // The copy is cut down to one frame and drawn as frame 0, so that the badge
                // appears in its normal state. Passed on unchanged, frame 1 of a badge with one
                // glyph would come out pressed.
                Picture q = p;
                q.frames = 1;
                icon(c, q, 0);
            }
            break;
        case Look::Glyph: {
            // Uses only the first glyph, or Star when none is given. Frame 1 is lighter and one
            // pixel lower.
            const double s = std::min(p.fw, p.fh) * 0.86;
            paintGlyph(c, p.glyphs.empty() ? Glyph::Star : p.glyphs[0], p.fw / 2.0, p.fh / 2.0 + (f == 1 ? 1 : 0), s,
                       f == 1 ? shade(tone(p.tone), 1.3) : tone(p.tone));
            break;
        }
        case Look::Panel: panel(c, p, f); break;
        case Look::InfoPlate: infoPlate(c, p); break;
        case Look::IconColumn: iconColumn(c, p); break;
        case Look::Flourish: flourish(c, p); break;
        case Look::SideStrip: sideStrip(c, p); break;
        case Look::SkillButton: skillButton(c, p, f); break;
        case Look::InsetIcon: {
            // An icon badge smaller than its cell, so that a caption under it stays clear.
            Picture q = p;
            // The badge's size and the canvas's frame shrink by the same amount, so the icon fills
            // the smaller frame: an index of 4 turns 36 into 28. The inset is not undone here, so
            // the caller has to set the frame again before it draws the next one.
            q.fw -= 2 * p.index;
            q.fh -= 2 * p.index;
            c.inset(p.index);
            icon(c, q, f);
            break;
        }
        case Look::Banner: banner(c, p, f); break;
        case Look::Spinner: spinner(c, p, f); break;
        case Look::Sparkle: sparkle(c, p, f); break;
        case Look::Cooldown: cooldown(c, p, f); break;
        case Look::Shadow: shadow(c, p, f); break;
        case Look::Swatch: swatch(c, p, f); break;
        case Look::RectCorner: rectCorner(c, p, f); break;
        // Each frame of this look and of the gloss below is a whole set of corner or gloss pieces,
        // so f serves as the row of the button set.
        case Look::ButtonCorner: buttonCorner(c, f); break;
        case Look::ButtonGloss: buttonGloss(c, f); break;
        case Look::PaperPiece: paperPiece(c, p); break;
        case Look::ScrollPiece: scrollPiece(c, p); break;
        case Look::FrameTile: frameTile(c, p); break;
        case Look::SquareTile: squareTile(c, p); break;
        case Look::RingTile: ringTile(c, p); break;
        case Look::PosterPiece: posterPiece(c, p); break;
        case Look::Poster: poster(c, p); break;
        case Look::Plate:
            c.panel(0.5, 0.5, p.fw - 1, p.fh - 1, 4, f == 1 ? tone(Gold) : tone(Wood), kInk);
            c.roundRect(4, 4, p.fw - 8, p.fh - 8, 2, rgb(0xE4C48C));
            break;
        case Look::Logo: logo(c, p); break;
        case Look::Bar: bar(c, p); break;
        case Look::Backdrop: backdrop(c, p); break;
        case Look::Wave: wave(c, p, f); break;
        case Look::Ship: ship(c, p); break;
        case Look::Flag: flag(c, p, f); break;
        case Look::Tombstone: tombstone(c, p, f); break;
        case Look::TabSide: tabSide(c, p); break;
        case Look::TabCorner:
            c.fill(0, 0, p.fw, p.fh, kInk);
            c.fill(0.5, 0.5, p.fw - 1.5, p.fh - 1, tone(Wood));
            break;
        case Look::BubbleCorner: bubbleCorner(c, f); break;
        case Look::BubbleTail:
            // The top edge lies on the cell's border, so the ink line shows only along the two
            // slanting sides and the tail stays open toward the bubble.
            outlined(c, [&](Canvas& k) { k.polygon({{1, 0}, {p.fw - 1.0, 0}, {p.fw / 2.0, p.fh - 1.0}}, kHighlight); });
            break;
        case Look::ArrowRows:
            paintGlyph(c, Glyph::ArrowDown, p.fw / 2.0, p.fh / 2.0, p.fh * 0.9, f == 0 ? tone(Gold) : tone(Grey));
            break;
        case Look::NumberPlate:
            // Both layers are see-through, so the tone is seen over the ink and the scene shows
            // faintly through the plate.
            c.roundRect(0.5, 0.5, p.fw - 1, p.fh - 1, p.fh / 2.0, withAlpha(kInk, 200));
            c.roundRect(1.5, 1.5, p.fw - 3, p.fh - 3, p.fh / 2.0 - 1, withAlpha(tone(p.tone), 170));
            break;
        case Look::FigurePart: figurePart(c, p); break;
        case Look::Monster: monster(c, p, f); break;
        case Look::Npc: npc(c, p, f); break;
        case Look::BoatPart: boatPart(c, p, f); break;
        case Look::Potion: potion(c, p); break;
        case Look::EyeRows: eyeRows(c, p); break;
        case Look::TileSheet: tileSheet(c, p, f); break;
        case Look::Effect: effect(c, p, f); break;
        case Look::MapItem: mapItem(c, p); break;
        case Look::Item: item(c, p); break;
        case Look::Pad: pad(c, p); break;
        case Look::SkyStrip: skyStrip(c, p); break;
        case Look::Scenery: scenery(c, p); break;
        case Look::Decor: decor(c, p, f); break;
        case Look::Cloud: cloud(c, p); break;
        case Look::Particle: particle(c, p, f); break;
        case Look::Figures: figures(c, p, f); break;
        case Look::Bolt: bolt(c, p); break;
        case Look::Digits: digit(c, p, f); break;
        case Look::Spout: spout(c, p, f); break;
        case Look::Die: die(c, p, f); break;
        case Look::DiceSide: diceSide(c, p, f); break;
    }
}

}  // namespace artgen
