/*
 * Runs the pellet barrage and the buff marks from set-up to removal, and supplies the sheets and
 * drawings for the desert bosses' other strikes. For those strikes, dress fills the effect's image
 * slots by typeEffect and the matching paint function reads them back, so a slot means different
 * things from one strike to the next and both sides must change together. Paint functions take
 * their timing from the effect's f and their moving pieces from VecEff and VecSubEff. The helpers
 * at the top tolerate missing sheets and negative ages, so a paint can run before its pictures
 * exist.
 */
#include "skills/DesertBossRows.h"

#include <algorithm>
#include <array>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kFoot = mGraphics::HCENTER | mGraphics::BOTTOM;

// Drawing offsets of the hand blades by half-tick: a frame number not read here, dx, dy.
constexpr std::array<std::array<int, 3>, 6> AgentFlint = {{
    {3, -15, -35},
    {4, -25, -32},
    {5, -25, -27},
    {0, -30, -20},
    {1, -30, -20},
    {2, -30, -20},
}};

using Sheet = std::shared_ptr<FrameImage>;

// Both counts are at least 1, even for a missing sheet, because callers use them as divisors in a
// modulo.
int countOf(const Sheet& s) { return s ? std::max(1, s->nFrame) : 1; }
int perColumn(const Sheet& s) { return s ? std::max(1, s->maxNumFrame) : 1; }
// Frame indices are never negative, whatever a point's age says.
void drawStrip(const Sheet& s, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (s) s->drawFrame(std::max(0, frame), x, y, trans, anchor, g);
}
void drawGrid(const Sheet& s, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (s) s->drawFrameNew(std::max(0, frame), x, y, trans, anchor, g);
}
// A part of a sheet's picture, cut to the picture it has.
void drawCut(const Sheet& s, int sx, int sy, int w, int h, int x, int y, int anchor, mGraphics& g) {
    // The picture is fetched separately from the sheet and may still be null, so both are tested
    // before drawing.
    if (!s || w <= 0 || h <= 0) return;
    const auto img = s->getImageFrame();
    if (!img) return;
    g.drawRegion(img, sx, sy, w, h, mGraphics::TRANS_NONE, static_cast<float>(x), static_cast<float>(y), anchor);
}

// Clamped at zero because the remainder of a negative number is negative in C++, which would give
// a negative frame or band offset.
int tick() { return std::max(0, MotherCanvas::gameTick); }
int age(const Effect_Skill& e) { return std::max(0, e.f); }

// ---- the pellet barrage: pellets fired ahead, every third tick one more ----

void addPellet(Effect_Skill& e) {
    // The pellet starts 15 pixels ahead of the effect and flies the way am_duong points, with a
    // small random drift and lifetime so that no two volleys look alike.
    const int vx = e.am_duong * (5 + CRes::random(2));
    auto p = addParticle(e.VecEff, e.x + 15 * e.am_duong, e.y, vx, CRes::random_Am_0(2), 6 + CRes::random(3));
    // Two in three take the small look.
    p->dis = CRes::random(3) != 0 ? 1 : 0;
}

// Both levels share this set-up and differ in sheets alone. fraImgEff holds the look for dis 0 and
// fraImgSubEff the look for dis 1, the pairing that the step and the paint rely on.
EffectThen setUpBarrage(Effect_Skill& e) {
    const bool upgraded = e.typeEffect == EFF_PELLET_1_L2;
    e.fraImgEff = upgraded ? strip(SHEET_FLURRY_BURST_GOLD) : strip(SHEET_FLURRY_BURST);
    e.fraImgSubEff = upgraded ? strip(SHEET_BARRAGE_PELLET_BIG) : strip(SHEET_BARRAGE_PELLET);
    e.fRemove = 26;
    const auto a = attacker(e);
    const auto t = target(e);
    if (valid(a) && valid(t)) {
        // Puts the attacker 48 pixels short of the target on the near side: with am_duong 1 and
        // the target at 300 it stands at 252. The walking goal toX, toY is set to the same spot,
        // otherwise the attacker would still have its old goal to walk to. The effect's origin is
        // raised to half the attacker's height before the first pellets are added, since they
        // start from it.
        const int ax = t->x - 48 * e.am_duong;
        a->x = ax;
        a->y = t->y;
        a->toX = ax;
        a->toY = t->y;
        e.x = ax;
        e.y = t->y - a->hOne / 2;
    }
    addPellet(e);
    addPellet(e);
    return EffectThen::Frame;
}

void stepBarrage(Effect_Skill& e) {
    const auto t = target(e);
    // Returning true drops the pellet from the list. The frame wraps by the picture count of the
    // pellet's own sheet, as the two looks may differ in length. About half of the expiring
    // pellets call knock, with a null target when the target is no longer valid.
    walk(e.VecEff, [&e, &t](Point& p) {
        p.update();
        const int pictures = countOf(p.dis == 1 ? e.fraImgSubEff : e.fraImgEff);
        p.frame = (p.frame + 1) % pictures;
        if (p.f < p.fRe) return false;
        if (CRes::random(2) == 1) knock(e, 0, valid(t) ? t : nullptr);
        return true;
    });
    // With fRemove 26 the last pellet is added when f is 21, which gives it time to fly before the
    // effect is due to end.
    if (e.f >= 0 && e.f % 3 == 0 && e.f <= e.fRemove - 5) {
        addPellet(e);
        if (CRes::random(2) == 0) {
            sound(e, Sound_Key::SOUND_EFF_DAM_DA_LIEN_HOAN);
            if (valid(t)) impact(e, END_PARTICAL_VL, 1, {t->x, t->y - t->hOne / 2});
        }
    }
    // Waits for the list to empty as well, so pellets still in flight finish and get their chance
    // to knock.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

void paintBarrage(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (p) drawStrip(p->dis == 1 ? e.fraImgSubEff : e.fraImgEff, p->frame, p->x, p->y, e.Dir, kCentre, g);
    }
}

// ---- the buff marks: a glow at the feet while a buff starts or ends ----

EffectThen setUpBuffMark(Effect_Skill& e) {
    // One set-up serves both ends of a buff: the start lasts 40 ticks, sounds twice and adds two
    // timed impacts, while the end lasts 20 and has neither extra.
    const bool starts = e.typeEffect == EFF_BUFF_2;
    e.fraImgEff = strip(SHEET_GLUTTON_HIT);
    e.fRemove = starts ? 40 : 20;
    e.addSoundBuff();
    if (starts) e.addSoundBuff();
    e.isEff = true;
    const auto a = attacker(e);
    if (a) e.Dir = static_cast<decltype(e.Dir)>(a->type_left_right);
    if (starts) {
        for (int k = 0; k < 2; ++k) impactTimed(e, END_BUFF, 0, {e.x, e.y}, 900);
    }
    // The goal is set to the current position, which leaves no distance to walk.
    if (a) {
        // It stops walking where it stands.
        a->toX = a->x;
        a->toY = a->y;
        e.y = a->y;
    }
    // No hit results belong to a mark: the shared set-up tail is not run.
    return EffectThen::Done;
}

void stepBuffMark(Effect_Skill& e) {
    // The attacker's isTanHinh flag is cleared here, just before removal, so a mark that is cut
    // short by other means leaves the flag as it was. The attacker may be gone by then, hence the
    // test.
    if (e.f < e.fRemove) return;
    if (const auto a = attacker(e); valid(a)) a->isTanHinh = false;
    e.removeEff();
}

void paintBuffMark(Effect_Skill& e, mGraphics& g) {
    // Six slots of two ticks make a cycle of twelve, and pictures exist for the first two: the
    // glow shows for f 0 to 3, stays dark for 4 to 11, then repeats.
    const int n = (age(e) / 2) % 6;
    if (n <= 1) drawStrip(e.fraImgEff, n, e.x, e.y, e.Dir, kFoot, g);
}

// ---- drawing pieces the desert strikes share ----

// A glow over the caster while the strike is young.
void casterGlow(const Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (e.f > 20 || !valid(a)) return;
    // A random picture is taken at each paint, so the glow flickers without any stored state.
    drawStrip(e.fraImgSub4Eff, CRes::random(countOf(e.fraImgSub4Eff)), a->x, a->y - a->hOne / 2 + 3,
              mGraphics::TRANS_NONE, kCentre, g);
}

// A stone (position in tenths of a pixel; its frame picks the sheets' column block): its head
// and a tail of four pieces drawn upwards.
void stone(const Point& p, const Sheet& head, const Sheet& tail, mGraphics& g) {
    // The block is clamped to 0 or 1 and multiplied by the frames per column to reach the first or
    // second column: with 3 frames per column, block 1 begins at frame 3. A position of 1234 is
    // drawn at pixel 123.
    const int block = std::clamp(p.frame, 0, 1);
    const int px = p.x / 10;
    const int py = p.y / 10;
    const int m = perColumn(head);
    drawGrid(head, (tick() / 2) % m + block * m, px, py, mGraphics::TRANS_NONE, kCentre, g);
    // The tail pieces stand 73 pixels apart, each mirrored at random on each paint so that the
    // tail seems to waver.
    for (const int n : {0, -73, -146, -219}) {
        const int trans = CRes::random(2) != 0 ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
        drawGrid(tail, block * perColumn(tail), px, py + n, trans, kFoot, g);
    }
}

void stones(const Effect_Skill& e, int parity, const Sheet& head, const Sheet& tail, mGraphics& g) {
    // Takes every second stone, from index 0 or 1, so a caller can draw one half behind something
    // and the other half in front of it.
    for (int i = parity; i < e.VecSubEff.size(); i += 2) {
        if (const auto p = e.VecSubEff.elementAt(i)) stone(*p, head, tail, g);
    }
}

struct Band {
    int rgb;
    int dx;
    int w;
};

// Six bands of a column: three fixed, three that flicker with the game tick.
void column(int x, int top, int h, const std::array<int, 6>& rgb, mGraphics& g) {
    if (h <= 0) return;
    // The flicker value is 0 or 1. For the fourth band it switches between offset -10, width 20
    // and offset -8, width 16; offset and width change together so that the bands stay centred on
    // x. They are filled from widest to narrowest, as each covers the middle of the one before.
    const int a = tick() % 2;
    const Band bands[] = {{rgb[0], -16, 32},
                          {rgb[1], -14, 28},
                          {rgb[2], -12, 24},
                          {rgb[3], 2 * a - 10, 20 - 4 * a},
                          {rgb[4], 2 * a - 8, 16 - 4 * a},
                          {rgb[5], 2 * a - 6, 12 - 4 * a}};
    for (const Band& b : bands) {
        g.setColor(b.rgb);
        g.fillRect(x + b.dx, top, b.w, h);
    }
}

}  // namespace

namespace desertboss {

// Chooses sheets by typeEffect and leaves the slots alone for types not listed. The grid and cut
// sizes given here set the frame numbering that the paint functions index by, so changing one
// means checking the other.
void dress(Effect_Skill& e) {
    switch (e.typeEffect) {
        case EFF_AGENT_MARTEN_1:
            e.fraImgEff = strip(SHEET_BURROW_DIRT);
            e.fraImgSubEff = strip(SHEET_SAND_BURST, 45, 35);
            e.fraImgSub2Eff = strip(SHEET_BURROW_CRATER);
            e.fraImgSub3Eff = grid(SHEET_SAND_WAVE, 1, 45, 89);
            e.fraImgSub4Eff = strip(SHEET_BURROW_LID);
            break;
        case EFF_AGENT_FLINT_1: e.fraImgEff = grid(SHEET_HAND_BLADES, 3); break;
        case EFF_SET_1:
        case EFF_SET_1_L2:
            e.fraImgEff = grid(SHEET_SAND_STONE_TAIL, 1);
            e.fraImgSubEff = grid(SHEET_SAND_STONE_HEAD, 2);
            e.fraImgSub2Eff = strip(SHEET_SPLASH);
            e.fraImgSub3Eff = grid(SHEET_SAND_PILLAR_BASE, 2);
            // casterGlow reads this slot for both the pillar and the meteor strikes, so both cases
            // must fill it with the same kind of sheet.
            e.fraImgSub4Eff = strip(cutAt(SHEET_FLASH_RING, 36, 39));
            break;
        case EFF_SET_2:
        case EFF_SET_2_L2:
            e.fraImgEff = grid(SHEET_METEOR, 3);
            e.fraImgSubEff = strip(SHEET_BURROW_DIRT);
            e.fraImgSub2Eff = grid(SHEET_SAND_STONE_TAIL, 1);
            e.fraImgSub3Eff = grid(SHEET_SAND_STONE_HEAD, 2);
            e.fraImgSub4Eff = strip(cutAt(SHEET_FLASH_RING, 36, 39));
            break;
        case EFF_NHAM_THACH_1:
        case EFF_NHAM_THACH_1_L2:
            e.fraImgEff = strip(SHEET_SLAM_BURST, 47, 48);
            e.fraImgSubEff = strip(SHEET_LAVA_BLOBS);
            e.fraImgSub2Eff = strip(SHEET_LAVA_POOL);
            e.fraImgSub3Eff = strip(SHEET_CASTER_STAMP);
            break;
        case EFF_NHAM_THACH_2:
        case EFF_NHAM_THACH_2_L2: e.fraImgEff = strip(SHEET_CASTER_STAMP); break;
        case EFF_AGENT_FLINT_2:
            e.fraImgEff = strip(SHEET_SPINNING_BLADE);
            e.fraImgSubEff = strip(SHEET_FIGHTER_HIT);
            break;
        case EFF_PUPPETEER_1: e.fraImgEff = strip(SHEET_DASH_STREAK); break;
        case EFF_PUPPETEER_2: e.fraImgEff = strip(SHEET_GROUND_SPIKES); break;
        case EFF_AGENT_ONYX_1:
            e.fraImgEff = grid(SHEET_GIANT_HAND, 2, 64, 80);
            e.fraImgSubEff = strip(SHEET_SAND_BURST, 45, 35);
            break;
        case EFF_SWOOPER_1:
        case EFF_SWOOPER_1_L2:
            // The set-up has marked the burning form (frame 1) from the swooper buff.
            if (e.frame == 1) {
                e.fraImgEff = strip(SHEET_DIVER_BODY);
                e.fraImgSubEff = strip(SHEET_DIVER);
                e.fraImgSub2Eff = grid(SHEET_DIVER_FIRE, 3);
                e.fraImgSub3Eff = strip(SHEET_DIVER_SHADOW);
                if (e.typeEffect == EFF_SWOOPER_1_L2) e.fraImgSub4Eff = strip(SHEET_SPARK_TRAIL_ORANGE);
            } else {
                // This form uses fraImgSubEff as a grid for divers and sparks alike, while the
                // burning form keeps a strip of the diver there. paintDivingStrike therefore has
                // to branch on the same frame value.
                e.fraImgEff = strip(SHEET_DASH);
                e.fraImgSubEff = grid(SHEET_DIVER_TRAIL, 1);
            }
            // Selects the second column of the fire grid in paintDivingStrike, which adds step
            // times the frames per column.
            if (e.typeEffect == EFF_SWOOPER_1_L2) e.step = 1;
            break;
        default: break;
    }
}

// The craters and sand waves are drawn first, so the hole lies over them. Here x1000 and y1000
// hold the hole's position in plain pixels.
void paintMarten(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecSubEff) {
        if (p) drawStrip(e.fraImgSub2Eff, p->frame, p->x, p->y, mGraphics::TRANS_NONE, kFoot, g);
    }
    for (const auto& p : e.VecEff) {
        if (p) drawGrid(e.fraImgSub3Eff, p->f / 3, p->x, p->y, mGraphics::TRANS_NONE, kFoot, g);
    }
    // The hole stays where the attacker went down.
    const int x = e.x1000;
    const int y = e.y1000;
    const int f = e.f;
    const auto lid = e.fraImgSub4Eff;
    const int none = mGraphics::TRANS_NONE;
    if (f < 0) return;
    if (f <= 3) {
        drawStrip(e.fraImgSubEff, f / 2, x, y, none, kFoot, g);
    } else if (f == 4 || f == 5) {
        // The lid is shown at full height when f is 4 and at half height when it is 5. The upper
        // part of the picture is kept and stands on the ground line, so the lid seems to sink.
        if (lid) drawCut(lid, 0, 0, lid->frameWidth, lid->frameHeight / (f - 3), x, y, kFoot, g);
        if (f == 5) drawStrip(e.fraImgSub2Eff, 3, x, y, none, kFoot, g);
        drawStrip(e.fraImgSubEff, 2, x, y, none, kFoot, g);
    } else if (f <= 7) {
        drawStrip(e.fraImgSub2Eff, 3, x, y, none, kFoot, g);
        drawStrip(e.fraImgSubEff, 3, x, y, none, kFoot, g);
    } else if (f <= e.fRemove - 4) {
        drawStrip(e.fraImgSub2Eff, 3, x, y, none, kFoot, g);
    } else {
        // The crater closes by counting its frames down: with fRemove 30, f 27 shows frame 3, 28
        // shows 2, 29 shows 1 and 30 shows 0. The clamp holds frame 0 if the effect lasts longer.
        drawStrip(e.fraImgSub2Eff, std::clamp(e.fRemove - f, 0, 3), x, y, none, kFoot, g);
    }
}

void paintHandBlades(Effect_Skill& e, mGraphics& g) {
    // The range test keeps f / 2 between 0 and 5, the valid rows of the offset table.
    if (e.f < 0 || e.f > 11) return;
    const auto& row = AgentFlint[static_cast<size_t>(e.f / 2)];
    int dx = row[1];
    int trans = mGraphics::TRANS_NONE;
    // The offsets are written for an attacker facing left; facing right flips both the picture and
    // dx. For f 6 the blade is 30 pixels to the left, or 30 to the right when mirrored.
    if (const auto a = attacker(e); valid(a) && a->Dir == MainObject::DIR_RIGHT) {
        trans = mGraphics::TRANS_MIRROR;
        dx = -dx;
    }
    drawGrid(e.fraImgEff, (e.f / 2) % countOf(e.fraImgEff), e.x + dx, e.y + row[2], trans, kCentre, g);
}

void paintStones(const Effect_Skill& e, int parity, mGraphics& g) { stones(e, parity, e.fraImgSubEff, e.fraImgEff, g); }

void paintRisingPillar(const Effect_Skill& e, const std::array<int, 6>& rgb, mGraphics& g) {
    if (e.f < 17) return;
    // For this pillar y1000 is the lift above the ground. The base is drawn just while the lift is
    // zero, since a raised column no longer touches it.
    if (e.y1000 == 0) {
        drawGrid(e.fraImgSub3Eff, (tick() / 3) % countOf(e.fraImgSub3Eff), e.x, e.y + 7, mGraphics::TRANS_NONE, kCentre,
                 g);
    }
    // The column is always 360 pixels high and moves as a whole. At lift 0 it spans from 350 above
    // e.y to 10 below, and a lift of 100 shifts both ends up by 100.
    column(e.x, e.y - e.y1000 - 350, 360, rgb, g);
}

void paintSandPillar(Effect_Skill& e, mGraphics& g) {
    casterGlow(e, g);
    // Odd stones go behind the pillar and even ones, drawn last, in front, which makes them seem
    // to surround it.
    paintStones(e, 1, g);
    paintRisingPillar(e, {0x0637E1, 0x007CEF, 0xB1EEFC, 0x007CEF, 0xB1EEFC, 0xFBFEFE}, g);
    for (const auto& p : e.VecEff) {
        if (p) drawStrip(e.fraImgSub2Eff, p->f / 2, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
    paintStones(e, 0, g);
}

void paintMeteorRain(Effect_Skill& e, mGraphics& g) {
    casterGlow(e, g);
    const auto& s = e.fraImgEff;
    const int m = perColumn(s);
    const int trans = e.Dir == MainObject::DIR_RIGHT ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
    for (const auto& p : e.VecEff) {
        // Skipping one value in five makes the meteors blink, both in flight and while they sink.
        if (!p || p->f % 5 == 2) continue;
        // The step keeps the other look in subType and the sinking depth in fSmall.
        const int block = std::clamp(p->subType, 0, 1);
        const int frame = std::max(0, p->frame) % m;
        if (p->f < p->fRe) {
            // In flight the meteor is centred on its point. For 8 ticks after landing it stands on
            // the point instead, cut to its top fSmall pixels, so a shrinking fSmall sinks it into
            // the ground. The sheet is tested here because its frame size is read before drawCut
            // can check it.
            drawGrid(s, frame + block * m, p->x, p->y, trans, kCentre, g);
        } else if (p->f < p->fRe + 8 && s) {
            drawCut(s, block * s->frameWidth, s->frameHeight * frame, s->frameWidth,
                    std::min(p->fSmall, s->frameHeight), p->x, p->y, kFoot, g);
        }
    }
    for (const auto& rock : e.VecSubEff) {
        if (rock) stone(*rock, e.fraImgSub3Eff, e.fraImgSub2Eff, g);
    }
}

namespace {

// The lava points walked from the end; `behind` picks those drawn before the column, else after.
void lavaPoints(const Effect_Skill& e, bool behind, mGraphics& g) {
    eachFromEnd(e.VecEff, [&](const Point& p) {
        // Points with frame 0 use fraImgEff and lie behind when fSmall is 2 or more; the others
        // use fraImgSubEff and lie behind just when fSmall is 3. Each point matches exactly one
        // value of behind, so calling once with true and once with false draws it once. Positions
        // are in thousandths: 12500 is pixel 12.
        const bool closing = p.frame == 0;
        const bool back = closing ? p.fSmall > 1 : p.fSmall == 3;
        if (back != behind) return;
        const Sheet& s = closing ? e.fraImgEff : e.fraImgSubEff;
        drawStrip(s, (p.f / 2) % countOf(s), p.x / 1000, p.y / 1000, mGraphics::TRANS_NONE, kFoot, g);
    });
}

// The caster's stamp while the lava is called, paused while the column stands up.
void lavaCaster(const Effect_Skill& e, const Sheet& s, mGraphics& g) {
    // The sheet is a parameter because the two lava strikes keep the stamp in different slots.
    // Adding dy makes the stamp follow the caster's vertical offset.
    const auto a = attacker(e);
    if (e.f < 0 || e.f > 19 || (e.f >= 9 && e.f <= 12) || !valid(a)) return;
    drawStrip(s, (e.f / 2) % countOf(s), a->x, a->y + a->dy, e.Dir, kFoot, g);
}

}  // namespace

void paintLavaRing(Effect_Skill& e, mGraphics& g) {
    // The order gives the depth: caster, rear points, pool and column, then front points.
    lavaCaster(e, e.fraImgSub3Eff, g);
    lavaPoints(e, true, g);
    if (e.f > 6 && e.f < e.fRemove) {
        drawStrip(e.fraImgSub2Eff, (tick() / 3) % countOf(e.fraImgSub2Eff), e.x, e.y - 3, mGraphics::TRANS_NONE,
                  kCentre, g);
        // Here y1000 is the column's height, with its foot fixed at e.y, unlike the sand pillar,
        // where it is a lift. At height 0 nothing is filled.
        column(e.x, e.y - e.y1000, e.y1000, {0xFF2A00, 0xFF8400, 0xFFD100, 0xFF8400, 0xFFD100, 0xFFFF7D}, g);
    }
    lavaPoints(e, false, g);
}

void paintLavaBurst(Effect_Skill& e, mGraphics& g) { lavaCaster(e, e.fraImgEff, g); }

void paintSpinningBlades(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    const int trans = valid(a) && a->Dir == MainObject::DIR_RIGHT ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
    // The hit picture shows for the first six ticks, two per frame, 10 pixels behind the effect's
    // origin.
    if (e.f >= 0 && e.f <= 5) {
        drawGrid(e.fraImgSubEff, (e.f / 2) % countOf(e.fraImgSubEff), e.x - 10 * e.am_duong, e.y, trans, kCentre, g);
    }
    // Walking from the end draws the lowest index last, so it ends up on top where blades overlap.
    eachFromEnd(e.VecEff, [&](const Point& p) {
        drawStrip(e.fraImgEff, (p.f / 2) % countOf(e.fraImgEff), p.x, p.y, e.Dir, kCentre, g);
    });
}

void paintDash(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (e.f <= 3 || e.f > e.fRemove || !valid(a)) return;
    // The place is read from the attacker at each paint, so the streak keeps 36 pixels ahead of it
    // during the dash. Frame 0 shows for f 4 and 5, frame 1 from 6 on.
    drawStrip(e.fraImgEff, e.f > 5 ? 1 : 0, a->x + 36 * e.am_duong, a->y - 25, a->type_left_right, kCentre, g);
}

void paintGroundSpikes(Effect_Skill& e, mGraphics& g) {
    eachFromEnd(e.VecEff, [&](const Point& p) { drawStrip(e.fraImgEff, p.frame, p.x, p.y, e.Dir, kFoot, g); });
}

void paintGiantHand(Effect_Skill& e, mGraphics& g) {
    struct Piece {
        int frame, a, b;
    };
    // Each piece gives a sheet frame, a distance forward along am_duong and a distance down, so
    // one table serves both directions.
    const auto put = [&](const Piece& p) {
        drawGrid(e.fraImgEff, p.frame, e.x + e.am_duong * p.a, e.y + p.b, e.Dir, kFoot, g);
    };
    if (e.frame == 0) {
        for (const Piece& p : {Piece{4, -4, 2}, Piece{4, 4, 4}, Piece{5, 8, 6}, Piece{5, 12, 8}}) put(p);
    } else if (e.frame == 1 || e.frame == 2) {
        // Pose 1 builds the arm from frames 2 and 3, pose 2 repeats frame 0 four times. Any pose
        // other than 0, 1 or 2 draws no hand.
        const int p = e.frame == 1 ? 2 : 0;
        const int q = e.frame == 1 ? 3 : 0;
        for (const Piece& pc : {Piece{p, -5, -30}, Piece{p, 5, -19}, Piece{q, 15, -8}, Piece{q, 25, 3}}) put(pc);
    }
    if (e.f >= 10 && e.f <= 13) {
        if (const auto a = attacker(e); valid(a)) {
            // For f 10 to 13 this gives sand frames 2, 2, 3, 3, the later half of the burst.
            drawGrid(e.fraImgSubEff, (e.f - 10) / 2 + 2, a->x + 20 * e.am_duong, a->y - 50, e.Dir, kCentre, g);
        }
    }
}

void paintDivingStrike(Effect_Skill& e, mGraphics& g) {
    const bool burning = e.frame == 1;
    if (e.f == 1 || e.f == 2 || e.f == 24 || e.f == 25) {
        drawStrip(e.fraImgEff, 0, e.x + 5 * e.am_duong, e.y, e.Dir, kCentre, g);
    }
    // A spark's frame is its layer, not a picture: layer 0 goes under the divers and layer 1 over
    // them, in the burning form alone. The picture comes from the spark's age, and dis holds the
    // transform to draw with.
    const auto sparks = [&](int look) {
        for (const auto& p : e.VecSubEff) {
            if (!p || p->frame != look) continue;
            if (burning) {
                drawStrip(e.fraImgSub4Eff, (p->f / 2) % countOf(e.fraImgSub4Eff), p->x, p->y, p->dis, kCentre, g);
            } else {
                drawGrid(e.fraImgSubEff, p->f % countOf(e.fraImgSubEff), p->x, p->y, p->dis, kCentre, g);
            }
        }
    };
    sparks(0);
    for (const auto& d : e.VecEff) {
        if (!d) continue;
        if (!burning) {
            drawGrid(e.fraImgSubEff, d->f % countOf(e.fraImgSubEff), d->x, d->y, d->dis, kCentre, g);
            continue;
        }
        drawStrip(e.fraImgSubEff, d->f % countOf(e.fraImgSubEff), d->x, d->y, d->dis, kCentre, g);
        drawStrip(e.fraImgSub3Eff, 0, d->x, d->y + 60, d->dis, kCentre, g);
        if (e.f % 2 == 0) {
            const int m = perColumn(e.fraImgSub2Eff);
            // Fire shows on even ticks to flicker. With 3 frames per column, age 7 gives frame 2,
            // or 5 when step is 1.
            drawGrid(e.fraImgSub2Eff, (age(e) / 3) % m + m * e.step, d->x + 10 * e.am_duong, d->y + 5, d->dis, kCentre,
                     g);
        }
    }
    if (burning) sparks(1);
}

}  // namespace desertboss

namespace {

// The desert bosses' pellet barrage and the two buff marks, with the sheets and drawings of
// the desert bosses' strikes whose scripts live with the boss strikes' rows.
void registerDesertBossRows(EffectRegistry& registry) {
    // The two barrage types share their functions, as do the two marks; the set-ups tell them
    // apart by typeEffect. The strikes dressed above have no row here.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_PELLET_1, "EFF_PELLET_1", &setUpBarrage, &capped<stepBarrage>, &paintBarrage},
        {EFF_BUFF_2, "EFF_BUFF_2", &setUpBuffMark, &capped<stepBuffMark>, &paintBuffMark},
        {EFF_END_BUFF_2, "EFF_END_BUFF_2", &setUpBuffMark, &capped<stepBuffMark>, &paintBuffMark},
        {EFF_PELLET_1_L2, "EFF_PELLET_1_L2", &setUpBarrage, &capped<stepBarrage>, &paintBarrage},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerDesertBossRows);
