#pragma once

#include <cstdint>
#include <span>

#include "effects/EffectRegistry.h"

class Effect_End;
class mGraphics;

// A sprite sheet of the effect image cache as a kind names it; id -1 is no sheet.
struct ImpactSheet {
    enum class Cut : int8_t {
        // Frames w x h stacked top to bottom.
        Strip,
        // Columns of perColumn frames w x h; frame i in column i / perColumn.
        Grid,
        // The picture cut into `rows` full-width rows.
        Rows,
    };
    int16_t id = -1;
    int16_t w = 0, h = 0;
    // Frame size of the low-graphics picture; 0 when it is the same as w x h.
    int16_t lowW = 0, lowH = 0;
    Cut cut = Cut::Strip;
    int8_t perColumn = 1;
    int8_t rows = 0;
};

// The sheets a kind takes for the sub-kinds from..to.
struct ImpactSheets {
    int8_t from = -128, to = 127;
    ImpactSheet main;
    ImpactSheet second;
};

// The one-animation kinds: one row each, read by one set-up, step and drawing.
struct SpriteImpact {
    // How the life in ticks is found.
    // Sequence: as long as its frame list.
    enum class Life : int8_t { Fixed, SubKind, Random, SpeedScaled, Sequence };
    // What the drawing shows.
    enum class Draw : int8_t {
        // Frame (f / hold) mod count of the main sheet.
        Cycle,
        // Frame f / hold of the main sheet, nothing once past its frames.
        Run,
        // The fixed frame |sub-kind| (+ 3 x column on a grid).
        FixedBySub,
        // Frame mPlayFrame[f] while the list lasts.
        List,
        // A drawing of the kind's own.
        Own,
        // Nothing in the effect's layer.
        None,
    };
    int kind = 0;
    const char* label = nullptr;
    // The first entry whose range holds the sub-kind wins.
    std::span<const ImpactSheets> sheets;
    // Ticks per frame; holdB for sub-kind 1 when not 0.
    int8_t hold = 1;
    int8_t holdB = 0;
    Life life = Life::Fixed;
    // Fixed: lifeA (lifeB for sub-kind 1 when not 0); Random: random(lifeA, lifeB).
    int16_t lifeA = 0, lifeB = 0;
    int8_t layer = 0;
    // mGraphics anchor: 3 centre, 33 bottom centre.
    int8_t anchor = 3;
    // The drawing transform; -1 the facing Dir.
    int8_t transform = -1;
    Draw draw = Draw::Cycle;
    // The frames played one per tick (List and some Own drawings); the second for sub-kind 1.
    std::span<const int> sequence;
    std::span<const int> sequenceSub1;
    // Pixels per tick added to y by the step.
    int8_t driftY = 0;
    // A kind posted at set-up at (x + followDx, y + followDy); -1 none.
    int16_t follow = -1;
    int8_t followSub = 0;
    int8_t followDy = 0;
    // What the kind adds to the shared set-up, step and drawing; null none. The step's result
    // says whether the end by life follows.
    void (*setUp)(Effect_End&) = nullptr;
    EffectThen (*step)(Effect_End&) = nullptr;
    void (*paint)(Effect_End&, mGraphics&) = nullptr;
    // The drawing at a point the list's owner gives; null none.
    void (*paintAt)(Effect_End&, mGraphics&, int px, int py) = nullptr;
};

// Every sprite kind, in kind order.
std::span<const SpriteImpact> spriteImpacts();
// The row of a kind; null for a kind that is not one of them.
const SpriteImpact* spriteImpactOf(int kind);
// Adds the sprite kinds' rows to the impact family.
void registerSpriteImpactRows(EffectRegistry& registry);
