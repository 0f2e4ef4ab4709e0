/*
 * Plays short impact effects out of one table: each row of SpriteImpact names a kind, its sheets,
 * timing, anchor and, where needed, its own set-up, step and paint functions.
 * registerSpriteImpactRows hands the same shared functions to the registry for the whole table,
 * and they find their row again through the effect's typeEffect. setUpSprite loads the pictures
 * and fixes life, hold and layer before the row's own set-up runs, so that one can replace what
 * was chosen. stepSprite and paintSprite then read the state kept in Effect_End, mainly f,
 * fRemove, frame and mPlayFrame. The table is built once on first use and then stays unchanged, so
 * pointers to its rows remain valid.
 */
#include "effects/SpriteImpacts.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>
#include <memory>

#include "base/CRes.h"
#include "effects/Effect_End.h"
#include "effects/SheetIds.h"
#include "effects/Sheets.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "ui/CanvasDisplay.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"

namespace {

using namespace sheetids;
using Cut = ImpactSheet::Cut;
using Life = SpriteImpact::Life;
using Draw = SpriteImpact::Draw;

constexpr int CENTRE = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int BOTTOM = mGraphics::HCENTER | mGraphics::BOTTOM;

// The casts are needed because braces refuse to narrow an int. A lowW of 0 means no reduced size,
// and load then picks the shorter overload.
constexpr ImpactSheet strip(SheetId s, int lowW = 0, int lowH = 0) {
    return {static_cast<int16_t>(s.id),
            static_cast<int16_t>(s.w),
            static_cast<int16_t>(s.h),
            static_cast<int16_t>(lowW),
            static_cast<int16_t>(lowH),
            Cut::Strip,
            1,
            0};
}
// The painters treat perColumn as the stride of a cell index: with 3 per column, row 1 of column 2
// is cell 1 + 3 * 2 = 7.
constexpr ImpactSheet grid(SheetId s, int perColumn, int lowW = 0, int lowH = 0) {
    return {static_cast<int16_t>(s.id),     static_cast<int16_t>(s.w),
            static_cast<int16_t>(s.h),      static_cast<int16_t>(lowW),
            static_cast<int16_t>(lowH),     Cut::Grid,
            static_cast<int8_t>(perColumn), 0};
}
// Width and height stay 0 here, because load passes only the row count on for this cut.
constexpr ImpactSheet rows(SheetId s, int n) {
    return {static_cast<int16_t>(s.id), 0, 0, 0, 0, Cut::Rows, 1, static_cast<int8_t>(n)};
}
// Covers the full int8_t range, so it catches every sub-kind from -128 to 127. It has to stand
// last in a list, since sheetsFor stops at the first match and later entries would never be
// reached.
constexpr ImpactSheets any(ImpactSheet main, ImpactSheet second = {}) { return {-128, 127, main, second}; }
// Both ends belong to the range: sub(1, 127, ...) takes each positive sub-kind an int8_t can hold.
constexpr ImpactSheets sub(int from, int to, ImpactSheet main, ImpactSheet second = {}) {
    return {static_cast<int8_t>(from), static_cast<int8_t>(to), main, second};
}

// Turns a table entry into a picture. A negative id gives null, which the drawing helpers accept,
// so an effect without a second sheet needs no special case.
std::shared_ptr<FrameImage> load(const ImpactSheet& s) {
    if (s.id < 0) return nullptr;
    const SheetId sheet{s.id, s.w, s.h};
    switch (s.cut) {
        case Cut::Rows: return sheets::rows(sheet, s.rows);
        case Cut::Grid:
            if (s.lowW > 0) return sheets::grid(sheet, s.perColumn, s.lowW, s.lowH);
            return sheets::grid(sheet, s.perColumn);
        case Cut::Strip: break;
    }
    // Strip leaves the switch by break and ends here, so a new cut without its own case would be
    // loaded as a strip.
    if (s.lowW > 0) return sheets::strip(sheet, s.lowW, s.lowH);
    return sheets::strip(sheet);
}

// The first matching range wins. With kSwordman8, sub-kind 3 takes the teal sheet, while sub-kind
// 1 passes the four narrow ranges and ends at the general entry. An empty list or a sub-kind
// outside all ranges gives null.
const ImpactSheets* sheetsFor(const SpriteImpact& k, int subKind) {
    for (const ImpactSheets& s : k.sheets) {
        if (subKind >= s.from && subKind <= s.to) return &s;
    }
    return nullptr;
}

// Frame counts are 1 until a picture has come: a modulo by them is always defined.
int frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }

// Skips a missing picture and NO_FRAME, so painters can pass on a list entry or an unloaded sheet
// unchecked. It shares its name with the table builder above and is told apart by its arguments.
void strip(const std::shared_ptr<FrameImage>& s, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (s && frame != Effect_End::NO_FRAME) s->drawFrame(frame, x, y, trans, anchor, g);
}
// The same guard as strip, but through drawFrameNew, which the painters here use for sheets cut as
// grids.
void cell(const std::shared_ptr<FrameImage>& s, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (s && frame != Effect_End::NO_FRAME) s->drawFrameNew(frame, x, y, trans, anchor, g);
}

// Shortens a life as the speed percentage grows. With percent 50 and no boost, 12 ticks become 12
// / 1.5 = 8. The boost counts only while percent is not 0, the fraction is cut off, and the result
// is at least 1.
int speedScaledLife(int ticks) {
    const int boost = CanvasDisplay::percent != 0 ? CanvasDisplay::hardcodeSpeedUp : 0;
    const double t = ticks / (1.0 + (CanvasDisplay::percent + boost) / 100.0);
    return std::max(1, static_cast<int>(t));
}

// The weapon variant of the owner picks the column of the weapon-coloured sheets.
int ownerColumn(const Effect_End& e) {
    const auto owner = e.objEff.lock();
    return owner ? owner->indexEff_1 : 0;
}

// Starts a further effect with the facing and owner of this one. The owner passed on is null if it
// no longer exists.
void post(const Effect_End& e, int kind, int subKind, int x, int y) {
    GameScreen::addEffectEnd(kind, subKind, x, y, e.Dir, e.objEff.lock());
}

// ---- what single kinds add ----

void setUpGunner2(Effect_End& e) {
    // The posted sub-kind is one lower: sub-kind 1 here starts kind 47 with sub-kind 0, and
    // sub-kind 0 starts nothing.
    if (e.typeSub > 0) post(e, 47, e.typeSub - 1, e.x, e.y);
}
void setUpGunner4(Effect_End& e) {
    if (e.typeSub == 1) post(e, 36, 0, e.x, e.y);
}
// The row of this kind has no sheets, so setUpSprite leaves the picture to this function, which
// picks one sheet at random, counting from the blue one.
void setUpSlashRandom(Effect_End& e) {
    e.fraImgEff = load(strip(sheetAfter(SHEET_SWORDMAN_CUT_BLUE, CRes::random(3)), 40, 40));
}
void setUpWeaponColumn(Effect_End& e) { e.frame = ownerColumn(e); }
// The transform is drawn once and kept in randomf. Drawing it while painting would turn the
// picture anew on each paint.
void setUpRandomTransform(Effect_End& e) { e.randomf = CRes::random(8); }
// Picks left or right with equal weight and a fixed upward speed; stepPuff adds both to the
// position on each tick.
void setUpPuff(Effect_End& e) {
    e.vx = CRes::random(2) == 0 ? -1 : 1;
    e.vy = -3;
}
// A sub-kind above 2 names its column directly, while lower ones get a random column. Sub-kind 4
// thus gives frame 4, and paintGroundCrack starts from cell 12.
void setUpCrack(Effect_End& e) { e.frame = e.typeSub > 2 ? e.typeSub : CRes::random(3); }
void setUpSmallCrack(Effect_End& e) { e.frame = e.typeSub; }
// Serves as set-up and, through stepFollowTarget, as the move of each tick. Once the target is
// gone the effect stays at the last point it copied.
void setUpFollowTarget(Effect_End& e) {
    if (const auto t = e.objTo.lock()) {
        e.x = t->x;
        e.y = t->y;
    }
}
void setUpSlide(Effect_End& e) { e.vx = e.Dir == 2 ? 3 : -3; }
// The random number is posted as the sub-kind of kind 17, and the row of that kind uses
// Life::SubKind, so it is really the lifetime of the ice patch.
void setUpIceBlock(Effect_End& e) { post(e, 17, CRes::random(20, 30), e.x, e.y); }

// Keeps the patch for six ticks beyond fRemove, because paintIcePatch needs them for the closing
// frames. Like stepPuff it handles removal itself and returns Done, where the other steps return
// Frame.
EffectThen stepIcePatch(Effect_End& e) {
    if (e.f >= e.fRemove + 6) e.removeEff();
    return EffectThen::Done;
}
// The position still moves when f equals fRemove; removal comes at the next value and returns
// before any further move.
EffectThen stepPuff(Effect_End& e) {
    if (e.f > e.fRemove) {
        e.removeEff();
        return EffectThen::Done;
    }
    e.x += e.vx;
    e.y += e.vy;
    return EffectThen::Done;
}
EffectThen stepFollowTarget(Effect_End& e) {
    setUpFollowTarget(e);
    return EffectThen::Frame;
}
EffectThen stepSlide(Effect_End& e) {
    e.x += e.vx;
    return EffectThen::Frame;
}
// The block stands still until its list reaches entry 4, which kIceBlockList first holds at index
// 16. The move comes before the test, so the fall starts one tick later, and since vy is then 3
// the test no longer fires and the speed stays constant.
EffectThen stepIceBlock(Effect_End& e) {
    e.y += e.vy;
    if (e.vy == 0 && Effect_End::frameAt(e.mPlayFrame, e.f) == 4) e.vy = 3;
    return EffectThen::Frame;
}

// The flare shows frames 0, 0, 1, 1 while f runs from 0 to 3, five pixels above the point. The
// fire is drawn after it, and so over it, with a new frame on each tick.
void paintBlaze(Effect_End& e, mGraphics& g) {
    if (e.f <= 3) strip(e.fraImgEff, e.f / 2, e.x, e.y - 5, 0, CENTRE, g);
    strip(e.fraImgSubEff, e.f, e.x, e.y, 0, BOTTOM, g);
}
// Shows only frames 0 and 1, for two ticks each. The downward movement comes from driftY in the
// row, not from here.
void paintIceFall(Effect_End& e, mGraphics& g) {
    if (e.f <= 3) strip(e.fraImgEff, e.f / 2, e.x, e.y, 0, BOTTOM, g);
}
// The size of the sub-kind is the row and frame, set from the owner, is the column. Sub-kind -2
// with column 1 gives cell 2 + 3 = 5; its sign matters only to sheetsFor, which picks the wide
// sheet for negative values.
void paintWeaponCut(Effect_End& e, mGraphics& g) {
    cell(e.fraImgEff, std::abs(e.typeSub) + 3 * e.frame, e.x, e.y, e.Dir, CENTRE, g);
}
void paintIcePatch(Effect_End& e, mGraphics& g) {
    const int life = e.fRemove;
    // Opens with frames 0, 1, 2, holds 2, then steps back every third tick. With a life of 20, f
    // from 20 to 22 shows frame 2 and 23 to 25 shows frame 1; at 26 stepIcePatch removes the
    // effect.
    const int frame = e.f < life ? std::min(e.f, 2) : 2 - (e.f - life) / 3;
    strip(e.fraImgEff, frame, e.x, e.y, 0, CENTRE, g);
}
// The two slashes overlap: the first runs while f is 0 to 5, the second joins at f = 2 and begins
// with its frame 1. Both wrap by the frame count, so a short sheet repeats.
void paintDoubleSlash(Effect_End& e, mGraphics& g) {
    if (e.f <= 5) strip(e.fraImgEff, (e.f / 2) % frames(e.fraImgEff), e.x, e.y, e.Dir, CENTRE, g);
    if (e.f >= 2) strip(e.fraImgSubEff, (e.f - 1) % frames(e.fraImgSubEff), e.x, e.y, e.Dir, CENTRE, g);
}
void paintRandomTransform(Effect_End& e, mGraphics& g) {
    // Divides by numNextFrame without the lower bound that paintSprite applies, so a row using
    // this painter needs a hold above 0. The same goes for paintCrossCut.
    strip(e.fraImgEff, (e.f / e.numNextFrame) % frames(e.fraImgEff), e.x, e.y, e.randomf, CENTRE, g);
}
// Each frame of the list is followed by its mirror image.
void paintMirroredCuts(Effect_End& e, mGraphics& g) {
    // With the list 0, 1, 2, 0, 3, f = 2 draws frame 2 as faced and frame 1 mirrored. The mirror
    // lags by one entry, which is why the lives in the row, 6 and 4, are one more than the list
    // lengths 5 and 3.
    const int mirror = e.Dir == 0 ? 2 : 0;
    strip(e.fraImgEff, Effect_End::frameAt(e.mPlayFrame, e.f), e.x, e.y, e.Dir, BOTTOM, g);
    if (e.f >= 1) strip(e.fraImgEff, Effect_End::frameAt(e.mPlayFrame, e.f - 1), e.x, e.y, mirror, BOTTOM, g);
}
// Shared with the lightning column of the tower kinds.
void paintColumn(Effect_End& e, mGraphics& g) {
    // Leaving out f = 2 and f = 5 makes the column flicker. The foot starts at f = 2, five pixels
    // lower, and shows frame 0 for three ticks and frame 1 for three more.
    if (e.f != 2 && e.f != 5) strip(e.fraImgEff, 0, e.x, e.y, e.Dir, BOTTOM, g);
    if (e.f >= 2 && e.f <= 7) strip(e.fraImgSubEff, (e.f - 2) / 3, e.x, e.y + 5, e.Dir, BOTTOM, g);
}
void setUpColumn(Effect_End& e) {
    if (e.typeEffect == 159) e.fraImgEff = load(strip(SHEET_CLASS_COLUMN_RED));
}
// A crack that opens, stays and closes.
void paintGroundCrack(Effect_End& e, mGraphics& g) {
    // Row 1 is the half-open crack, row 0 the open one, and rows 1 and 2 close it. With a life of
    // 30, f = 0 and 1 give row 1, 2 to 26 row 0, 27 and 28 row 1, and 29 row 2. The column in
    // frame adds 3 cells each.
    const int life = e.fRemove;
    int row = 0;
    if (e.f < 2)
        row = 1;
    else if (e.f > life - 4)
        row = 2 - (life - e.f) / 2;
    cell(e.fraImgEff, row + 3 * e.frame, e.x, e.y, e.Dir, CENTRE, g);
}
// One slash frame drawn twice, plain and with transform 2, makes the two strokes of the cross, so
// a single sheet is enough.
void paintCrossCut(Effect_End& e, mGraphics& g) {
    const int frame = e.f / e.numNextFrame;
    strip(e.fraImgEff, frame, e.x, e.y, 0, CENTRE, g);
    strip(e.fraImgEff, frame, e.x, e.y, 2, CENTRE, g);
}
void paintDieFly(Effect_End& e, mGraphics& g) {
    // The smoke begins at frame 3 of its sheet and wraps by the frame count. It is drawn first so
    // that the short burst lies on top.
    strip(e.fraImgSubEff, (e.f / 2 + 3) % frames(e.fraImgSubEff), e.x, e.y, e.Dir, BOTTOM, g);
    if (e.f <= 3) strip(e.fraImgEff, (e.f / 2) % frames(e.fraImgEff), e.x, e.y, e.Dir, BOTTOM, g);
}
void paintIceBlock(Effect_End& e, mGraphics& g) {
    cell(e.fraImgEff, Effect_End::frameAt(e.mPlayFrame, e.f), e.x, e.y, 0, BOTTOM, g);
}

// ---- kinds 100 and up ----

void paintGiantHitAt(Effect_End& e, mGraphics& g, int px, int py) {
    // The caller's offset is added to the effect's own point. This is reached through
    // paintSpriteAt only, since the row sets Draw::None for the ordinary painting.
    strip(e.fraImgEff, (e.f / 3) % frames(e.fraImgEff), px + e.x, py + e.y, e.Dir, CENTRE, g);
}
EffectThen stepSinkUnder(Effect_End& e) {
    // At index 15 kAgentChalkList turns back from frame 2 to frame 1, so the layer changes just as
    // the picture starts to shrink. The test is for equality: f has to pass through 15 for it to
    // happen.
    if (e.f == 15) e.levelPaint = -1;
    return EffectThen::Frame;
}
// A dying target is held in its fire pose while it is swallowed.
EffectThen stepHoldDying(Effect_End& e) {
    // Tested again on each tick, since the target may start dying at any time while the effect
    // runs. Other actions are left alone.
    if (const auto t = e.objTo.lock(); t && t->Action == MainObject::AC_DIE) {
        t->Action = MainObject::AC_FIRE;
        t->frame = 10;
    }
    return EffectThen::Frame;
}
void setUpDust(Effect_End& e) {
    if (CanvasDisplay::isLowGraOrWP_PvP()) e.removeEff();
    const auto& s = e.fraImgEff;
    // The row gives a life of 0; the real one is one pass through the sheet at the row's hold of 2
    // ticks. The frame count must therefore be known first, which is why this runs after the
    // sheets are loaded.
    e.fRemove = 2 * frames(s);
    // The row anchors at the top left, so lifting by a frame height puts the given point at the
    // picture's lower edge. Facing 2 also moves it one frame width to the left, so the dust lies
    // on the other side of the point.
    e.y -= s->frameHeight;
    if (e.Dir == 2) e.x -= s->frameWidth;
}
EffectThen stepBigCrack(Effect_End& e) {
    const int life = e.fRemove;
    // Frame 0 holds until the last few ticks. With a life of 40, f up to 34 gives 0, 35 and 36
    // give 1, 37 and 38 give 2, and 39 gives 3.
    e.frame = e.f < life - 6 ? 0 : 3 - (life - e.f) / 2;
    return EffectThen::Frame;
}
void paintBigCrack(Effect_End& e, mGraphics& g) {
    // Sub-kind 2 shares the second column of four cells with sub-kind 1, but is anchored by its
    // lower left corner instead of its centre.
    if (e.typeSub == 2)
        cell(e.fraImgEff, e.frame + 4, e.x, e.y, e.Dir, mGraphics::LEFT | mGraphics::BOTTOM, g);
    else
        cell(e.fraImgEff, e.frame + 4 * e.typeSub, e.x, e.y, e.Dir, CENTRE, g);
}
// Unlike setUpSlide, this sends each facing except 0 to the right, not just facing 2.
void setUpSlideAnyFacing(Effect_End& e) { e.vx = e.Dir != 0 ? 3 : -3; }
void paintFirstFrame(Effect_End& e, mGraphics& g) { strip(e.fraImgEff, 0, e.x, e.y, 0, CENTRE, g); }
// Frame 0 stays for the whole random life, and frame 1 replaces it at the last value before
// fRemove.
void paintSnow(Effect_End& e, mGraphics& g) {
    strip(e.fraImgEff, e.f == e.fRemove - 1 ? 1 : 0, e.x, e.y, 0, CENTRE, g);
}
constexpr int kFlashColours[] = {0xE9E4E4, 0xF5F0F0, 0xFCF8F8, 0xFFFFFF, 0xFFFFFF};
// The whole view brightens to white over ten ticks, then flickers.
void paintScreenFlash(Effect_End& e, mGraphics& g) {
    // Two ticks per colour: f = 0 and 1 use entry 0, f = 4 and 5 use entry 2. The bound keeps
    // later ticks on the last white entry instead of reading past the array.
    e.frame = std::min(e.f / 2, static_cast<int>(std::size(kFlashColours)) - 1);
    if (e.f >= 10 && e.f % 2 == 1) return;
    g.setColor(kFlashColours[e.frame]);
    // The rectangle starts at the camera's corner so that it covers the visible part of the map
    // wherever the view stands; without a camera it starts at 0, 0.
    const auto& cam = MainScreen::cameraMain;
    g.fillRect(cam ? cam->xCam : 0, cam ? cam->yCam : 0, MotherCanvas::w, MotherCanvas::h);
}
// Sub-kinds above 3 share the look of 3, which keeps paintSuperAttack within the first four
// columns: its highest start is cell 4 * 3 = 12.
void setUpSuperAttack(Effect_End& e) { e.typeSub = std::min(e.typeSub, 3); }
void paintSuperAttack(Effect_End& e, mGraphics& g) {
    cell(e.fraImgEff, e.f / 2 + 4 * e.typeSub, e.x, e.y, e.Dir, CENTRE, g);
}
// Entry 5 splits the crack's first frame into two halves pushed apart.
void paintSplitCrack(Effect_End& e, mGraphics& g) {
    const int entry = Effect_End::frameAt(e.mPlayFrame, e.f);
    // This painter reads the picture directly for entry 5, so it has to check for a blank entry
    // and a missing picture itself.
    if (entry == Effect_End::NO_FRAME) return;
    if (entry != 5) {
        cell(e.fraImgEff, entry, e.x, e.y, 0, CENTRE, g);
        return;
    }
    const auto img = e.fraImgEff ? e.fraImgEff->getImageFrame() : nullptr;
    if (!img) return;
    // The two source regions cover columns 0 to 29 and 19 to 48 and so share 11 columns. Drawn
    // centred 15 pixels to either side, they meet edge to edge at the effect's x.
    g.drawRegion(img, 0, 0, 30, 21, 0, static_cast<float>(e.x - 15), static_cast<float>(e.y), CENTRE);
    g.drawRegion(img, 19, 0, 30, 21, 0, static_cast<float>(e.x + 15), static_cast<float>(e.y), CENTRE);
}
void paintShakingRing(Effect_End& e, mGraphics& g) {
    const bool shakes = e.f < 3 || (e.f >= 11 && e.f <= 13);
    // A new random offset is taken on each paint during the shaking spans, f = 0 to 2 and 11 to
    // 13. It moves the ring sideways only and leaves e.x untouched, so the ring does not wander
    // off.
    const int j = shakes ? CRes::random_Am_0(3) : 0;
    cell(e.fraImgEff, Effect_End::frameAt(e.mPlayFrame, e.f), e.x + j, e.y, 0, BOTTOM, g);
}
void paintQuake(Effect_End& e, mGraphics& g) {
    // With a life of 30, frame 1 shows while f is 2 to 27, and frame 0 opens and closes the effect
    // for two ticks each.
    strip(e.fraImgEff, e.f >= 2 && e.f <= e.fRemove - 3 ? 1 : 0, e.x, e.y, 0, CENTRE, g);
}
void paintQuakeRocks(Effect_End& e, mGraphics& g) {
    if (e.f < 2 || e.f > e.fRemove - 3) {
        strip(e.fraImgEff, 0, e.x, e.y, 0, CENTRE, g);
        return;
    }
    strip(e.fraImgEff, 1, e.x, e.y, 0, CENTRE, g);
    // A new cell out of the three in the sub-kind's column is picked on each paint, which makes
    // the rocks jump. The fixed offset places the top left corner of the cell relative to the
    // centre of the quake.
    cell(e.fraImgSubEff, CRes::random(3) + 3 * e.typeSub, e.x - 38, e.y - 40, 0, mGraphics::LEFT | mGraphics::TOP, g);
}
void setUpDash(Effect_End& e) { e.vx = e.Dir == 2 ? 20 : -20; }
// Moves first and halves afterwards, so the dash covers 20, 10, 5, 2 and 1 pixels before it stands
// still. Integer division cuts toward zero, so a dash to the left covers the same distances.
EffectThen stepDash(Effect_End& e) {
    e.x += e.vx;
    e.vx /= 2;
    return EffectThen::Frame;
}
// The frames drawn over one another on each tick of the spinning cut.
const std::vector<std::vector<int>> kSpinSets = {{0},       {3},       {}, {},        {},        {1},      {4},
                                                 {},        {},        {}, {2},       {5},       {},       {3, 2, 1},
                                                 {0, 2, 4}, {3, 5, 4}, {}, {3, 2, 1}, {0, 2, 4}, {3, 5, 4}};
void paintSpinCut(Effect_End& e, mGraphics& g) {
    // The set list has 20 entries, as many as the row's life. Values of f outside it draw nothing,
    // and the test for a negative must come before the cast, which would turn it into a huge
    // index.
    if (e.f < 0 || static_cast<size_t>(e.f) >= kSpinSets.size()) return;
    for (int frame : kSpinSets[static_cast<size_t>(e.f)]) cell(e.fraImgEff, frame, e.x, e.y, 0, CENTRE, g);
}
// The row carries no sheets, because the first half of the picture depends on the sub-kind and the
// table cannot express that.
void setUpFlameColumn(Effect_End& e) {
    e.fraImgEff = sheets::gridFrom(SHEET_FLAME_COLUMN, 2, static_cast<int8_t>(e.typeSub));
}
// The column of the sub-kind burns first, then the shared column.
void paintFlameColumn(Effect_End& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    // With the row's life of 8 this is a single pass: f = 0 to 3 draws cells 0 and 1 through
    // drawFrameNew_BeginSuper, f = 4 to 7 draws cells 2 and 3 through drawFrameNew.
    const int i = (e.f / 2) % 4;
    if (i >= 2)
        e.fraImgEff->drawFrameNew(i, e.x, e.y, e.Dir, BOTTOM, g);
    else
        e.fraImgEff->drawFrameNew_BeginSuper(i, e.x, e.y, e.Dir, BOTTOM, g);
}
void setUpIceLance(Effect_End& e) { post(e, 17, CRes::random(20, 30), e.x, e.y); }
// Entry 4 is the lower half of the shattered block.
void paintIceLance(Effect_End& e, mGraphics& g) {
    const int entry = Effect_End::frameAt(e.mPlayFrame, e.f);
    const auto img = e.fraImgEff ? e.fraImgEff->getImageFrame() : nullptr;
    if (entry == Effect_End::NO_FRAME || !img) return;
    // Regions are cut by hand from frames lying side by side, so entry n begins at n * w. For
    // frames of 49 by 70, entry 4 reads from x = 196, y = 35, 49 wide and 35 high; the bottom
    // anchor keeps the half block on the ground.
    const int w = e.fraImgEff->frameWidth, h = e.fraImgEff->frameHeight;
    if (entry == 4)
        g.drawRegion(img, 4 * w, h - h / 2, w, h / 2, 0, static_cast<float>(e.x), static_cast<float>(e.y), BOTTOM);
    else
        g.drawRegion(img, entry * w, 0, w, h, 0, static_cast<float>(e.x), static_cast<float>(e.y), BOTTOM);
}
// The trigger's name rises and slows; a code without a picture shows nothing.
void setUpTrigger(Effect_End& e) {
    // The twelve name sheets follow one another, so the sub-kind is the offset from the first.
    // Other codes remove the effect before a sheet is looked up.
    if (e.typeSub < 0 || e.typeSub >= 12) {
        e.removeEff();
        return;
    }
    e.fraImgEff = load(rows(sheetAfter(SHEET_TRIGGER_NAME, e.typeSub), 1));
    e.fRemove = 30;
    e.vy = CRes::random_Am_0(3) - 9;
}
// The speed loses one pixel per tick until it reaches 0. Starting at -9, the name climbs 9 + 8 +
// ... + 1 = 45 pixels and then stands still.
EffectThen stepTrigger(Effect_End& e) {
    e.y += e.vy;
    if (e.vy < 0) ++e.vy;
    return EffectThen::Frame;
}
void setUpFullSetTrail(Effect_End& e) {
    e.vx = CRes::random(3);
    if (e.Dir == 0) e.vx = -e.vx;
    // Raises the start by 0 to 18 pixels according to the game tick, so pieces of a trail posted
    // on successive ticks do not lie in one line.
    e.y -= (MotherCanvas::gameTick % 10) * 2;
    // Starting at a random f puts neighbouring pieces at different points of the animation.
    e.f = CRes::random(4);
}
void paintFullSetTrail(Effect_End& e, mGraphics& g) {
    // Up to f = 9 the first three cells loop for two ticks each: f = 4 gives 2, f = 6 gives 3 - 3
    // = 0. From f = 10 the next cells play once: 10 and 11 give 3, 12 and 13 give 4, 14 gives 5.
    const int frame = e.f > 9 ? (e.f - 10) / 2 + 3 : e.f / 2 - (e.f / 6) * 3;
    cell(e.fraImgEff, frame, e.x, e.y, e.Dir, BOTTOM, g);
}
void setUpFirework(Effect_End& e) {
    // Kept in frame and used at once as the index of the three burst sheets, so the random range
    // must match the length of the array.
    e.frame = CRes::random(3);
    static constexpr ImpactSheet kinds[] = {rows(SHEET_SPARK_BURST, 5), rows(SHEET_FIREWORK_BURST, 3),
                                            rows(SHEET_SPARK_BURST_TEAL, 5)};
    e.fraImgEff = load(kinds[e.frame]);
}
void paintFirework(Effect_End& e, mGraphics& g) {
    if (e.f <= 9) strip(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, CENTRE, g);
}
void paintStomp(Effect_End& e, mGraphics& g) {
    if (e.f <= 11) strip(e.fraImgEff, e.f / 3, e.x, e.y, 0, BOTTOM, g);
    // The second sheet is loaded for sub-kind 1 only, whose life of 18 is six ticks longer than
    // the 12 of the others. From f = 6 to 17 it shows its six frames for two ticks each.
    if (e.f < 6 || !e.fraImgSubEff) return;
    const auto owner = e.objEff.lock();
    // Half the owner's height moves the wide ring below the effect's point; without an owner it
    // stays at the point itself.
    const int drop = owner ? owner->hOne / 2 : 0;
    strip(e.fraImgSubEff, ((e.f - 6) / 2) % 6, e.x, e.y + drop, 0, BOTTOM, g);
}
// Drawn where its owner stands now; at its own point once the owner is gone.
void paintCage(Effect_End& e, mGraphics& g) {
    const auto owner = e.objEff.lock();
    strip(e.fraImgEff, (e.f / 2) % 3, owner ? owner->x : e.x, owner ? owner->y : e.y, 0, BOTTOM, g);
}
void setUpDiceMark(Effect_End& e) {
    // Only these two sub-kinds have a picture, each a file holding a single frame. For the rest,
    // or if the file gives no image, the painter has nothing to draw and the effect just runs out.
    if (e.typeSub == 0 || e.typeSub == 1) {
        auto img = mImage::createImage(e.typeSub == 1 ? "/interface/pvp4_e.png" : "/interface/pvp3_e.png");
        if (img) e.fraImgEff = std::make_shared<FrameImage>(img, 1);
    }
    // Odd sub-kinds rise by two pixels per tick and even ones by three, so two marks started
    // together drift apart.
    e.vy = e.typeSub % 2 != 0 ? -2 : -3;
    e.frame = 0;
}
EffectThen stepRise(Effect_End& e) {
    e.y += e.vy;
    return EffectThen::Frame;
}
// It blinks for its first six ticks.
void paintDiceMark(Effect_End& e, mGraphics& g) {
    if (e.f > 6 || e.f % 2 == 0) strip(e.fraImgEff, 0, e.x, e.y, 0, CENTRE, g);
}

// ---- the table ----

constexpr ImpactSheets kFighter2[] = {sub(1, 1, rows(SHEET_FIGHTER_BURST, 5)), any(strip(SHEET_FIGHTER_HIT))};
constexpr ImpactSheets kChef1[] = {any(strip(SHEET_CHEF_HIT))};
constexpr ImpactSheets kBlaze1[] = {any(strip(SHEET_FLARE_BURST, 40, 27), strip(SHEET_FIRE_BURST, 34, 34))};
constexpr ImpactSheets kGunner1[] = {any(strip(SHEET_GUNNER_SPARK))};
constexpr ImpactSheets kGunner2[] = {sub(1, 127, strip(SHEET_BLAST_RED, 38, 41)),
                                     any(strip(SHEET_GUNNER_BLAST, 35, 38))};
constexpr ImpactSheets kGunner3[] = {any(strip(SHEET_GUNNER_SPARK_TEAL))};
constexpr ImpactSheets kNavigator3[] = {any(strip(SHEET_NAVIGATOR_HIT))};
constexpr ImpactSheets kSwordman2[] = {any(strip(SHEET_SWORDMAN_SLASH, 45, 46))};
constexpr ImpactSheets kGunner4[] = {sub(1, 1, strip(SHEET_GUNNER_SEA_FLASH)), any(strip(SHEET_GUNNER_FLASH))};
constexpr ImpactSheets kGlacier1[] = {any(strip(SHEET_GLACIER_HIT))};
// The sign selects the sheet and the absolute value the row, so sub-kinds -1 and 1 show the same
// cut in two widths. Sub-kind 0 belongs to the normal sheet.
constexpr ImpactSheets kSwordman5[] = {sub(-128, -1, grid(SHEET_WEAPON_CUT_WIDE, 3)), any(grid(SHEET_WEAPON_CUT, 3))};
constexpr ImpactSheets kIce[] = {any(strip(SHEET_ICE_CUT))};
constexpr ImpactSheets kSmoke1[] = {any(strip(SHEET_SMOKE_CUT, 40, 27))};
constexpr ImpactSheets kSwordman7[] = {
    sub(1, 1, strip(SHEET_SWORDMAN_CUT_GOLD, 40, 40), strip(SHEET_SWORDMAN_CUT_RED, 40, 40)),
    any(strip(SHEET_SWORDMAN_CUT_WHITE, 40, 40), strip(SHEET_SWORDMAN_CUT_BLUE, 40, 40))};
constexpr ImpactSheets kCri[] = {any(strip(SHEET_CRITICAL_HIT, 50, 50))};
constexpr ImpactSheets kSwordman8[] = {
    sub(2, 2, strip(SHEET_SWORDMAN_SWEEP_VIOLET)), sub(3, 3, strip(SHEET_SWORDMAN_SWEEP_TEAL)),
    sub(4, 4, strip(SHEET_SWORDMAN_SWEEP_PINK)), sub(5, 5, rows(SHEET_SWORDMAN_SWEEP_GOLD, 4)),
    any(strip(SHEET_SWORDMAN_SWEEP, 36, 41))};
constexpr ImpactSheets kThuyQuai2[] = {any(strip(SHEET_SPLASH))};
constexpr ImpactSheets kChef3[] = {any(strip(SHEET_KICK_HIT))};
constexpr ImpactSheets kChef4[] = {sub(1, 1, strip(SHEET_SPARK_TRAIL_PINK)), any(strip(SHEET_SPARK_TRAIL))};
constexpr ImpactSheets kNavigator4[] = {sub(1, 1, strip(SHEET_SPLASH)), sub(2, 2, strip(SHEET_FLASH_RING)),
                                        any(strip(SHEET_NAVIGATOR_HIT_VIOLET))};
constexpr ImpactSheets kNavigator8[] = {any(strip(SHEET_NAVIGATOR_BLAST, 56, 50))};
constexpr ImpactSheets kMonLinnet[] = {any(strip(SHEET_LINNET_BLAST, 89, 55))};
constexpr ImpactSheets kClassNavigator[] = {any(strip(SHEET_CLASS_COLUMN), strip(SHEET_CLASS_COLUMN_FOOT))};
constexpr ImpactSheets kClubmaiden2[] = {any(strip(SHEET_SLAM_BURST, 47, 48))};
constexpr ImpactSheets kOpenBox[] = {any(strip(SHEET_OPEN_BOX_GLOW))};
constexpr ImpactSheets kShieldbearer2[] = {any(strip(SHEET_PILLAR))};
constexpr ImpactSheets kIronclad2[] = {any(strip(SHEET_BLAST_RED, 38, 41))};
constexpr ImpactSheets kIronclad3[] = {any(strip(SHEET_SLAM_BURST_STONE, 47, 48))};
constexpr ImpactSheets kSpitter1[] = {any(strip(SHEET_SPITTER_HIT))};
constexpr ImpactSheets kNoDat[] = {any(grid(SHEET_CRACK, 3))};
constexpr ImpactSheets kSwordman14[] = {
    sub(1, 1, strip(SHEET_SWORDMAN_SWEEP_TEAL)), sub(2, 2, strip(SHEET_SWORDMAN_SWEEP_PINK)),
    sub(3, 3, rows(SHEET_SWORDMAN_SWEEP_GOLD, 4)), any(strip(SHEET_SWORDMAN_SWEEP_WHITE, 40, 46))};
constexpr ImpactSheets kPhalanx1[] = {any(strip(SHEET_STAMP_CRACK, 100, 54))};
constexpr ImpactSheets kNoDatNho[] = {any(grid(SHEET_CRACK_SMALL, 3))};
constexpr ImpactSheets kArcanist1[] = {any(strip(SHEET_ARCANIST_HIT, 40, 47))};
constexpr ImpactSheets kMonDanhManh[] = {any(strip(SHEET_MONSTER_BLOW))};
constexpr ImpactSheets kMonChem[] = {any(strip(SHEET_MONSTER_CUT))};
constexpr ImpactSheets kFailRing[] = {any(strip(SHEET_SMOKE_RING, 28, 28))};
constexpr ImpactSheets kTeleport[] = {any(strip(SHEET_TELEPORT_GROUND))};
constexpr ImpactSheets kGunnerSea2[] = {any(strip(SHEET_GUNNER_SEA_FLASH))};
constexpr ImpactSheets kDieFly[] = {any(strip(SHEET_KNOCKOUT_BURST), strip(SHEET_SMOKE_RING, 28, 28))};
constexpr ImpactSheets kSwordman1[] = {any(strip(SHEET_SWORDMAN_GROUND_CUT))};
// The same sheet as kIceLance, but cut as a grid for cell drawing, whereas paintIceLance cuts its
// regions from a strip itself.
constexpr ImpactSheets kGlacier2[] = {any(grid(SHEET_ICE_BLOCK, 1, 49, 70))};
constexpr ImpactSheets kNavigator2[] = {sub(1, 1, strip(SHEET_FLARE_BURST)), any(strip(SHEET_CLASS_COLUMN_FOOT))};

constexpr ImpactSheets kGiantHit[] = {any(strip(SHEET_WATER_SPOUT))};
constexpr ImpactSheets kAgentChalk[] = {any(strip(SHEET_AGENT_CHALK_HIT, 44, 52))};
constexpr ImpactSheets kGlutton[] = {any(strip(SHEET_GLUTTON_HIT))};
constexpr ImpactSheets kDust[] = {any(strip(SHEET_DUST_PUFF))};
constexpr ImpactSheets kBigCrack[] = {any(grid(SHEET_CRACK_BIG, 4, 35, 15))};
constexpr ImpactSheets kAgentSlate[] = {any(strip(SHEET_AGENT_SLATE_HIT))};
constexpr ImpactSheets kSnow[] = {any(strip(SHEET_SNOW))};
constexpr ImpactSheets kJester[] = {any(grid(SHEET_JESTER_HIT, 3))};
constexpr ImpactSheets kSuperAttack[] = {any(grid(SHEET_SUPER_ATTACK, 4))};
constexpr ImpactSheets kSplitCrack[] = {any(grid(SHEET_CRACK_BIG, 4))};
constexpr ImpactSheets kShakingRing[] = {any(grid(SHEET_SHAKING_RING, 3))};
constexpr ImpactSheets kQuake[] = {sub(1, 1, strip(SHEET_QUAKE_ROCK)), any(strip(SHEET_QUAKE))};
constexpr ImpactSheets kQuakeRocks[] = {any(strip(SHEET_QUAKE_ROCK), grid(SHEET_QUAKE_ROCKS, 3))};
constexpr ImpactSheets kDash[] = {any(strip(SHEET_DASH_HIT))};
constexpr ImpactSheets kSpinCut[] = {any(grid(SHEET_SPIN_CUT, 3))};
constexpr ImpactSheets kLightBeam[] = {sub(1, 1, grid(SHEET_LIGHT_BEAM_WIDE, 1)), any(grid(SHEET_LIGHT_BEAM, 1))};
constexpr ImpactSheets kIceLance[] = {any(strip(SHEET_ICE_BLOCK, 49, 70))};
constexpr ImpactSheets kHeavy[] = {any(strip(SHEET_QUAKE))};
constexpr ImpactSheets kFullSet[] = {any(grid(SHEET_FULL_SET_GLOW, 3))};
constexpr ImpactSheets kWhirlpool[] = {any(rows(SHEET_WHIRLPOOL, 8))};
constexpr ImpactSheets kGong[] = {sub(1, 1, rows(SHEET_GONG_BIG, 10)), any(rows(SHEET_GONG, 4))};
// The second sheet in the first entry is what switches on the later part of paintStomp; the
// general entry gives none.
constexpr ImpactSheets kStomp[] = {sub(1, 1, rows(SHEET_STOMP, 4), rows(SHEET_STOMP_WIDE, 6)),
                                   any(rows(SHEET_STOMP, 4))};
constexpr ImpactSheets kDragonTap[] = {any(rows(SHEET_DRAGON_TAP, 2))};
constexpr ImpactSheets kCage[] = {any(rows(SHEET_CAGE, 3))};
constexpr ImpactSheets kRift[] = {any(rows(SHEET_RIFT_HIT, 5))};
constexpr ImpactSheets kWhirlwind[] = {any(rows(SHEET_WHIRLWIND, 5))};
constexpr ImpactSheets kNavigatorS2L7[] = {any(rows(SHEET_STORM_PILLAR, 6))};

constexpr int kAgentChalkList[] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 0, 0, 0};
constexpr int kSplitCrackList[] = {3, 1, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 1, 2, 3};
constexpr int kShakingRingList[] = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0};
// Nine entries here and ten in the list for sub-kind 1. Life::Sequence takes the life from the
// list, so adding an entry also lengthens the effect by a tick.
constexpr int kBeamList[] = {0, 0, -1, 1, -1, 2, 2, -1, 3};
constexpr int kBeamListSub1[] = {0, 0, -1, 1, -1, 0, 0, -1, 1, 1};
// Both lance lists end with two entries of 4, which paintIceLance draws as the half block.
constexpr int kIceLanceList[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4};
constexpr int kIceLanceListSub1[] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4};
constexpr int kCutsList[] = {0, 1, 2, 0, 3};
constexpr int kCutsShort[] = {0, 2, 0};
constexpr int kIceBlockList[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4};
constexpr int kHpMpList[] = {4, 3, 2, 0};
// Uses only frames 4 and 5 of the smoke ring, the last two entries each doubled to hold them for
// two ticks.
constexpr int kMonDieList[] = {4, 4, 5, 5};

// Fills what each row needs and leaves the rest at the struct's own defaults. The span only points
// at the entries, so the arrays must outlive the table; the namespace-level constants do, a local
// array would not.
SpriteImpact row(int kind, const char* label, std::span<const ImpactSheets> sheets, int hold, int life) {
    SpriteImpact k;
    k.kind = kind;
    k.label = label;
    k.sheets = sheets;
    k.hold = static_cast<int8_t>(hold);
    k.lifeA = static_cast<int16_t>(life);
    return k;
}
// Returns the row it was given, so it can wrap add and still be followed by further settings.
SpriteImpact& bottom(SpriteImpact& k) { return k.anchor = BOTTOM, k; }

// The kinds must be unique and below 186, because spriteImpactOf uses them as indices; of two rows
// with one kind, only the later would be found.
std::vector<SpriteImpact> buildTable() {
    std::vector<SpriteImpact> t;
    // The reference points into the vector and may dangle after the next add, since growth moves
    // the rows. That is why each row is finished within its own block or statement.
    auto add = [&t](SpriteImpact k) -> SpriteImpact& { return t.emplace_back(k); };
    {
        auto& k = add(row(0, "END_FIGHTER_2", kFighter2, 2, 6));
        k.lifeB = 5;
    }
    add(row(1, "END_CHEF_1", kChef1, 1, 4));
    {
        auto& k = add(row(2, "END_BLAZE_1", kBlaze1, 1, 5));
        k.draw = Draw::Own, k.paint = &paintBlaze;
    }
    add(row(3, "END_GUNNER_1", kGunner1, 1, 4));
    add(row(4, "END_GUNNER_2", kGunner2, 1, 5)).setUp = &setUpGunner2;
    add(row(5, "END_GUNNER_3", kGunner3, 1, 4));
    add(row(8, "END_NAVIGATOR_3", kNavigator3, 2, 6));
    bottom(add(row(9, "END_SWORDMAN_2", kSwordman2, 2, 6)));
    add(row(10, "END_SWORDMAN_3", {}, 2, 6)).setUp = &setUpSlashRandom;
    add(row(12, "END_GUNNER_4", kGunner4, 2, 6)).setUp = &setUpGunner4;
    {
        auto& k = add(row(14, "END_GLACIER_1", kGlacier1, 2, 4));
        k.driftY = 4, k.draw = Draw::Own, k.paint = &paintIceFall;
    }
    {
        auto& k = add(row(16, "END_SWORDMAN_5", kSwordman5, 1, 3));
        k.setUp = &setUpWeaponColumn, k.draw = Draw::Own, k.paint = &paintWeaponCut;
    }
    {
        auto& k = add(row(17, "END_ICE", kIce, 1, 0));
        // The life of 0 in the row is not used: with Life::SubKind the sub-kind is the life, and
        // both ice block kinds post one between their random bounds of 20 and 30.
        k.life = Life::SubKind, k.layer = -1, k.step = &stepIcePatch, k.draw = Draw::Own, k.paint = &paintIcePatch;
    }
    add(row(18, "END_SMOKE_1", kSmoke1, 2, 10)).driftY = -2;
    {
        auto& k = add(row(19, "END_SWORDMAN_7", kSwordman7, 2, 8));
        k.draw = Draw::Own, k.paint = &paintDoubleSlash;
    }
    {
        auto& k = add(row(20, "END_CRI", kCri, 2, 6));
        k.setUp = &setUpRandomTransform, k.draw = Draw::Own, k.paint = &paintRandomTransform;
    }
    {
        auto& k = add(row(26, "END_SWORDMAN_8", kSwordman8, 1, 6));
        k.lifeB = 4, k.sequence = kCutsList, k.sequenceSub1 = kCutsShort, k.draw = Draw::Own,
        k.paint = &paintMirroredCuts;
    }
    add(row(34, "END_THUY_QUAI_2", kThuyQuai2, 2, 6));
    add(row(35, "END_CHEF_3", kChef3, 2, 6));
    {
        auto& k = add(row(36, "END_CHEF_4", kChef4, 1, 7));
        // For Life::Random the two lives are the bounds handed to CRes::random. For Life::Fixed,
        // lifeB is instead the life of sub-kind 1.
        k.life = Life::Random, k.lifeB = 12, k.setUp = &setUpPuff, k.step = &stepPuff;
    }
    add(row(38, "END_NAVIGATOR_4", kNavigator4, 1, 5));
    add(row(42, "END_NAVIGATOR_8", kNavigator8, 1, 4));
    {
        auto& k = bottom(add(row(45, "END_MON_LINNET", kMonLinnet, 2, 8)));
        k.layer = -1;
    }
    {
        auto& k = add(row(46, "END_SKILL_CLASS_NAVIGATOR", kClassNavigator, 1, 8));
        k.follow = 59, k.setUp = &setUpColumn, k.draw = Draw::Own, k.paint = &paintColumn;
    }
    // Each start also posts kind 63, the ground crack of this table, at the same point.
    bottom(add(row(52, "END_CLUBMAIDEN_2", kClubmaiden2, 2, 8))).follow = 63;
    add(row(53, "END_OPEN_BOX", kOpenBox, 2, 12)).life = Life::SpeedScaled;
    {
        auto& k = add(row(55, "END_SHIELDBEARER_2", kShieldbearer2, 2, 10));
        k.setUp = &setUpFollowTarget, k.step = &stepFollowTarget;
    }
    add(row(57, "END_IRONCLAD_2", kIronclad2, 2, 10));
    bottom(add(row(58, "END_IRONCLAD_3", kIronclad3, 2, 8))).follow = 63;
    add(row(61, "END_SPITTER_1", kSpitter1, 1, 4));
    {
        auto& k = add(row(63, "END_NO_DAT", kNoDat, 1, 30));
        k.life = Life::Random, k.lifeB = 50, k.layer = -1, k.setUp = &setUpCrack, k.draw = Draw::Own,
        k.paint = &paintGroundCrack;
    }
    {
        auto& k = add(row(64, "END_SWORDMAN_14", kSwordman14, 1, 4));
        k.draw = Draw::Own, k.paint = &paintCrossCut;
    }
    bottom(add(row(65, "END_PHALANX_1", kPhalanx1, 2, 8))).layer = -1;
    {
        auto& k = add(row(66, "END_NO_DAT_NHO", kNoDatNho, 1, 15));
        k.life = Life::Random, k.lifeB = 20, k.layer = -1, k.setUp = &setUpSmallCrack, k.draw = Draw::Own,
        k.paint = &paintGroundCrack;
    }
    {
        auto& k = bottom(add(row(68, "END_ARCANIST_1", kArcanist1, 2, 8)));
        // The following effect is posted ten pixels higher than this one.
        k.follow = 59, k.followDy = -10;
    }
    add(row(71, "END_MON_DANH_MANH", kMonDanhManh, 2, 6));
    {
        auto& k = add(row(72, "END_MON_CHEM", kMonChem, 1, 3));
        // The sub-kind is the frame, and it stays the same for the three ticks while stepSlide
        // moves the picture.
        k.setUp = &setUpSlide, k.step = &stepSlide, k.draw = Draw::FixedBySub;
    }
    add(row(77, "END_UPGRADE_THAT_BAI", kFailRing, 2, 12)).life = Life::SpeedScaled;
    add(row(80, "END_TELEPORT", kTeleport, 2, 4));
    add(row(81, "END_GUNNER_SEA_2", kGunnerSea2, 2, 6));
    {
        auto& k = add(row(82, "END_DIE_FLY", kDieFly, 2, 6));
        k.draw = Draw::Own, k.paint = &paintDieFly;
    }
    add(row(86, "END_SWORDMAN_1", kSwordman1, 2, 6));
    {
        auto& k = add(row(88, "END_GLACIER_2", kGlacier2, 1, 21));
        k.sequence = kIceBlockList, k.setUp = &setUpIceBlock, k.step = &stepIceBlock, k.draw = Draw::Own,
        k.paint = &paintIceBlock;
    }
    add(row(89, "END_CLUBMAIDEN_1", kSwordman2, 2, 6));
    add(row(90, "END_NAVIGATOR_2", kNavigator2, 2, 4));
    {
        auto& k = add(row(91, "END_HP_MP", kOpenBox, 1, 4));
        k.sequence = kHpMpList, k.draw = Draw::List;
    }
    {
        auto& k = add(row(92, "END_MON_DIE", kFailRing, 1, 4));
        k.sequence = kMonDieList, k.draw = Draw::List;
    }
    {
        auto& k = add(row(100, "END_BIG_BOSS", kGiantHit, 3, 6));
        k.draw = Draw::None, k.paintAt = &paintGiantHitAt;
    }
    {
        auto& k = bottom(add(row(103, "END_AGENT_CHALK_1", kAgentChalk, 1, 20)));
        k.sequence = kAgentChalkList, k.draw = Draw::List, k.step = &stepSinkUnder;
    }
    {
        auto& k = bottom(add(row(106, "END_GLUTTON", kGlutton, 2, 10)));
        k.transform = 0, k.step = &stepHoldDying;
    }
    {
        auto& k = add(row(109, "END_PARTICAL_DUST", kDust, 2, 0));
        k.anchor = mGraphics::LEFT | mGraphics::TOP, k.setUp = &setUpDust;
    }
    {
        auto& k = add(row(112, "END_BIG_NO_DAT", kBigCrack, 1, 40));
        k.layer = -1, k.step = &stepBigCrack, k.draw = Draw::Own, k.paint = &paintBigCrack;
    }
    {
        auto& k = add(row(114, "END_AGENT_SLATE_1", kAgentSlate, 2, 4));
        k.setUp = &setUpSlideAnyFacing, k.step = &stepSlide;
    }
    {
        auto& k = add(row(117, "END_EFF_ICE_SNOW", kSnow, 1, 16));
        k.life = Life::Random, k.lifeB = 30, k.layer = -1, k.draw = Draw::Own, k.paint = &paintSnow;
    }
    add(row(118, "END_SWOOPER_1", kGiantHit, 3, 6));
    {
        auto& k = add(row(121, "END_STORMLORD_1", {}, 1, 16));
        k.draw = Draw::Own, k.paint = &paintScreenFlash;
    }
    add(row(122, "END_JESTER_1", kJester, 2, 10)).draw = Draw::Run;
    {
        auto& k = add(row(123, "END_SUPER_ATTACK", kSuperAttack, 2, 8));
        k.setUp = &setUpSuperAttack, k.draw = Draw::Own, k.paint = &paintSuperAttack;
    }
    {
        auto& k = add(row(124, "END_WIRELORD_1_1", kSplitCrack, 1, 28));
        k.layer = -1, k.sequence = kSplitCrackList, k.draw = Draw::Own, k.paint = &paintSplitCrack;
    }
    {
        auto& k = add(row(125, "END_WIRELORD_1_2", kShakingRing, 1, 18));
        k.sequence = kShakingRingList, k.draw = Draw::Own, k.paint = &paintShakingRing;
    }
    add(row(129, "END_TRU_BE", {}, 1, 0)).draw = Draw::None;
    {
        auto& k = add(row(133, "END_DONG_DAT_1", kQuake, 1, 30));
        k.layer = -1, k.draw = Draw::Own, k.paint = &paintQuake;
    }
    {
        auto& k = add(row(134, "END_DONG_DAT_2", kQuakeRocks, 1, 30));
        k.layer = -1, k.draw = Draw::Own, k.paint = &paintQuakeRocks;
    }
    {
        auto& k = add(row(135, "END_SWORDMAN_S1_L5", kDash, 2, 4));
        k.setUp = &setUpDash, k.step = &stepDash;
    }
    {
        auto& k = add(row(136, "END_SWORDMAN_S2_L5", kSpinCut, 1, 20));
        k.draw = Draw::Own, k.paint = &paintSpinCut;
    }
    {
        auto& k = bottom(add(row(139, "END_NAVIGATOR_S2_L5", kLightBeam, 1, 0)));
        // A fixed transform of 0 keeps the beam from being mirrored by the owner's facing. The
        // life in the row is again a placeholder for the list length.
        k.life = Life::Sequence, k.sequence = kBeamList, k.sequenceSub1 = kBeamListSub1, k.transform = 0,
        k.draw = Draw::List;
    }
    {
        auto& k = add(row(141, "END_BLAZE_1_L2", {}, 2, 8));
        k.setUp = &setUpFlameColumn, k.draw = Draw::Own, k.paint = &paintFlameColumn;
    }
    {
        auto& k = add(row(142, "END_GLACIER_2_L2", kIceLance, 1, 0));
        k.life = Life::Sequence, k.sequence = kIceLanceList, k.sequenceSub1 = kIceLanceListSub1,
        k.setUp = &setUpIceLance, k.draw = Draw::Own, k.paint = &paintIceLance;
    }
    {
        auto& k = add(row(143, "END_KICH_AN", {}, 1, 30));
        k.setUp = &setUpTrigger, k.step = &stepTrigger;
    }
    {
        auto& k = add(row(148, "END_HEAVY_L1", kHeavy, 1, 20));
        k.layer = -1, k.draw = Draw::Own, k.paint = &paintFirstFrame;
    }
    {
        auto& k = add(row(157, "END_FIRE_FULL_SET", kFullSet, 1, 15));
        k.layer = -1, k.setUp = &setUpFullSetTrail, k.step = &stepSlide, k.draw = Draw::Own,
        k.paint = &paintFullSetTrail;
    }
    {
        auto& k = add(row(169, "END_FIREWORK", {}, 1, 10));
        k.setUp = &setUpFirework, k.draw = Draw::Own, k.paint = &paintFirework;
    }
    {
        auto& k = bottom(add(row(170, "END_SWORDMAN_XOAY_NUOC", kWhirlpool, 1, 16)));
        k.layer = -1;
    }
    {
        auto& k = add(row(171, "END_GONG_DAM", kGong, 2, 8));
        // Sub-kind 1 uses a sheet of ten rows, one tick each, for ten ticks; the others show four
        // rows for two ticks each in eight. Both play through once.
        k.lifeB = 10, k.holdB = 1;
    }
    {
        auto& k = add(row(172, "END_DAP_DAT", kStomp, 1, 12));
        k.lifeB = 18, k.draw = Draw::Own, k.paint = &paintStomp;
    }
    {
        auto& k = add(row(173, "END_RONG_TAP", kDragonTap, 2, 4));
        // Two frames once in either case: 2 ticks each in a life of 4, or 4 ticks each in a life
        // of 8 for sub-kind 1.
        k.lifeB = 8, k.holdB = 4;
    }
    {
        auto& k = add(row(174, "END_LOI_NGUC", kCage, 1, 12));
        k.draw = Draw::Own, k.paint = &paintCage;
    }
    add(row(176, "END_RIFT", kRift, 1, 5)).draw = Draw::Run;
    {
        auto& k = add(row(177, "END_TAIXIU", {}, 1, 18));
        k.setUp = &setUpDiceMark, k.step = &stepRise, k.draw = Draw::Own, k.paint = &paintDiceMark;
    }
    {
        // Five frames of two ticks make a pass of ten, so the whirlwind turns three times in its
        // life of 30.
        auto& k = bottom(add(row(181, "END_SWORDMAN_XOAY_GIO", kWhirlwind, 2, 30)));
        k.layer = -1;
    }
    {
        auto& k = bottom(add(row(184, "END_NAVIGATOR_S2_L7", kNavigatorS2L7, 4, 24)));
        k.transform = 0;
    }
    return t;
}

// Built on the first call and kept for the whole run, which lets spriteImpacts and spriteImpactOf
// hand out views and pointers into it.
const std::vector<SpriteImpact>& table() {
    static const std::vector<SpriteImpact> t = buildTable();
    return t;
}

// ---- the shared set-up, step and drawing ----

void setUpSprite(Effect_End& e) {
    const SpriteImpact* k = spriteImpactOf(e.typeEffect);
    if (!k) return;
    if (const ImpactSheets* s = sheetsFor(*k, e.typeSub)) {
        e.fraImgEff = load(s->main);
        e.fraImgSubEff = load(s->second);
    }
    // A holdB of 0 means that sub-kind 1 has no hold of its own and uses the common one; lifeB
    // works in the same way below.
    e.numNextFrame = e.typeSub == 1 && k->holdB != 0 ? k->holdB : k->hold;
    e.levelPaint = k->layer;
    switch (k->life) {
        case Life::Fixed: e.fRemove = e.typeSub == 1 && k->lifeB != 0 ? k->lifeB : k->lifeA; break;
        case Life::SubKind: e.fRemove = e.typeSub; break;
        case Life::Random: e.fRemove = CRes::random(k->lifeA, k->lifeB); break;
        case Life::SpeedScaled: e.fRemove = speedScaledLife(k->lifeA); break;
        case Life::Sequence: break;
    }
    // Sub-kind 1 takes its own list only if the row has one. The entries are copied into the
    // effect, so the painters can read them without the row.
    const auto& list = e.typeSub == 1 && !k->sequenceSub1.empty() ? k->sequenceSub1 : k->sequence;
    e.mPlayFrame.assign(list.begin(), list.end());
    // Must come after the copy, because the life is the length of the list just chosen; that is
    // why the switch leaves this case open.
    if (k->life == Life::Sequence) e.fRemove = static_cast<int>(e.mPlayFrame.size());
    // Posted before the row's own set-up, so the second effect starts from the point this one was
    // given, not from one that set-up has moved.
    if (k->follow >= 0) post(e, k->follow, k->followSub, e.x, e.y + k->followDy);
    if (k->setUp) k->setUp(e);
}

EffectThen stepSprite(Effect_End& e) {
    const SpriteImpact* k = spriteImpactOf(e.typeEffect);
    if (!k) return EffectThen::Frame;
    // The drift is applied before the row's own step, so the two movements add up in rows that
    // have both.
    e.y += k->driftY;
    return k->step ? k->step(e) : EffectThen::Frame;
}

void paintSprite(Effect_End& e, mGraphics& g) {
    const SpriteImpact* k = spriteImpactOf(e.typeEffect);
    if (!k) return;
    // A negative transform in the row means that the picture turns with the effect's facing.
    const int trans = k->transform >= 0 ? k->transform : e.Dir;
    const ImpactSheets* chosen = sheetsFor(*k, e.typeSub);
    // The cut is looked up again from the table, since the loaded picture is not asked how it was
    // made. Strips and rows share one way of drawing; grids need the other.
    const bool isGrid = chosen && chosen->main.cut == Cut::Grid;
    auto draw = [&](int frame) {
        if (isGrid)
            cell(e.fraImgEff, frame, e.x, e.y, trans, k->anchor, g);
        else
            strip(e.fraImgEff, frame, e.x, e.y, trans, k->anchor, g);
    };
    // Keeps the divisions below defined even when a row or its set-up leaves the hold at 0.
    const int hold = std::max<int>(1, e.numNextFrame);
    switch (k->draw) {
        // Cycle wraps by the number of frames and can repeat, whereas Run passes the growing
        // number on unwrapped, so its rows need a life that fits the sheet.
        case Draw::Cycle: draw((e.f / hold) % frames(e.fraImgEff)); break;
        case Draw::Run: draw(e.f / hold); break;
        case Draw::FixedBySub: draw(std::abs(e.typeSub)); break;
        case Draw::List: draw(Effect_End::frameAt(e.mPlayFrame, e.f)); break;
        case Draw::Own:
            if (k->paint) k->paint(e, g);
            break;
        case Draw::None: break;
    }
}

void paintSpriteAt(Effect_End& e, mGraphics& g, int px, int py) {
    const SpriteImpact* k = spriteImpactOf(e.typeEffect);
    if (k && k->paintAt) k->paintAt(e, g, px, py);
}

}  // namespace

std::span<const SpriteImpact> spriteImpacts() { return table(); }

// Gives null both for kinds outside the index and for numbers within it that have no row, so
// callers have a single test to make.
const SpriteImpact* spriteImpactOf(int kind) {
    static const auto byKind = [] {
        // The size has to exceed the highest kind in the table, now 184: the writes below are
        // unchecked, and a row with kind 186 or more would need a larger index.
        std::vector<const SpriteImpact*> v(186, nullptr);
        for (const SpriteImpact& k : table()) v[static_cast<size_t>(k.kind)] = &k;
        return v;
    }();
    if (kind < 0 || static_cast<size_t>(kind) >= byKind.size()) return nullptr;
    return byKind[static_cast<size_t>(kind)];
}

void registerSpriteImpactRows(EffectRegistry& registry) {
    std::vector<EffectRegistry::Impacts::Row> rows;
    for (const SpriteImpact& k : table()) {
        // Only rows with a paintAt get the function that draws with an offset; the others pass
        // null.
        rows.push_back(
            {k.kind, k.label, &setUpSprite, &stepSprite, &paintSprite, k.paintAt ? &paintSpriteAt : nullptr});
    }
    registry.impacts.add(rows);
}
