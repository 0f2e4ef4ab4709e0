/*
 * Plays the weapon skills as scripts counted in ticks of e.f. A set-up loads the sheets and sets
 * fRemove, the step function acts on chosen ticks, and the paint function draws from the state the
 * step left behind. Most events test e.f for one exact value, so a skipped tick loses its event
 * and a repeated one fires twice. Both levels of a skill share the same three functions and part
 * ways on typeEffect. Particles in VecEff hold an effect open past fRemove, except in the drop
 * kick, which ends on its clock alone. The spare fields of Point (dis, fSmall, frame, obj) change
 * meaning from skill to skill, so a step and its paint function have to be changed together.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// The farthest a weapon skill carries its attacker to the target.
constexpr int kReach = 259;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
// With this anchor y is the ground line and the picture stands on it; with kCentre the same y is
// the middle of the picture.
constexpr int kFoot = mGraphics::HCENTER | mGraphics::BOTTOM;

// Never below 1, even for a missing sheet, because callers use it as the divisor of a remainder.
int frameCount(const std::shared_ptr<FrameImage>& sheet) { return sheet ? std::max(1, sheet->nFrame) : 1; }
// Attacker and main target both there and in action.
bool bothThere(const std::shared_ptr<MainObject>& a, const std::shared_ptr<MainObject>& t) {
    return valid(a) && valid(t);
}
// The limit itself still counts as within reach; a missing attacker or target counts as out of
// reach.
bool within(const Effect_Skill& e, const std::shared_ptr<MainObject>& t, int reach) {
    return e.objMainEff && t && e.objMainEff->getDistance(t->x, t->y) <= reach;
}
// Only VecEff delays the end. Particles in VecSubEff, such as the trails of the darts, are dropped
// with the effect.
void endWhenDone(Effect_Skill& e) {
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}
// The top `h` rows of frame `frame` of a strip, standing on (x, y).
void drawTop(const std::shared_ptr<FrameImage>& sheet, int frame, int h, int x, int y, mGraphics& g) {
    if (!sheet) return;
    const auto img = sheet->getImageFrame();
    // Nothing is drawn while the sheet has no frame size, which also keeps the division below from
    // dividing by zero. A cut as tall as the frame leaves h at 0 and draws nothing either.
    if (!img || h <= 0 || sheet->frameWidth <= 0 || sheet->frameHeight <= 0) return;
    // The frame count is read off the picture: the sheet sizes itself only on a whole-frame draw.
    frame %= std::max(1, mImage::getImageHeight(img->image) / sheet->frameHeight);
    g.drawRegion(img, 0, frame * sheet->frameHeight, sheet->frameWidth, std::min(h, sheet->frameHeight), 0,
                 static_cast<float>(x), static_cast<float>(y), kFoot);
}

// ---- the blade rush and the blade storm ----

struct BladeRow {
    // dx counts forward along the facing and dy counts upward, since the paint functions subtract
    // it from y.
    int frame, dx, dy;
};
// One row per tick, three ticks to a picture: rows 0 to 2 show frame 0, rows 3 to 5 frame 1, and
// so on.
constexpr std::array<BladeRow, 12> kBladeA = {{{0, 0, 0},
                                               {0, 10, 0},
                                               {0, 25, 0},
                                               {1, 0, -15},
                                               {1, 10, -5},
                                               {1, 20, 5},
                                               {2, 10, 0},
                                               {2, 15, 5},
                                               {2, 30, 15},
                                               {3, 0, 0},
                                               {3, 10, 0},
                                               {3, 30, 0}}};
// Same rhythm as kBladeA, but the third row of each picture reaches 10 px farther, for example 35
// instead of 25. Its size is also the lifetime of a storm blade.
constexpr std::array<BladeRow, 12> kBladeB = {{{0, 0, 0},
                                               {0, 10, 0},
                                               {0, 35, 0},
                                               {1, 0, -15},
                                               {1, 10, -5},
                                               {1, 30, 5},
                                               {2, 10, 0},
                                               {2, 15, 5},
                                               {2, 40, 15},
                                               {3, 0, 0},
                                               {3, 10, 0},
                                               {3, 40, 0}}};

// These are the middle ticks of the four blade pictures: the rush starts its table at tick 8, so
// tick 9 is row 1, 12 is row 4, 15 is row 7 and 18 is row 10.
bool strikeTick(int f) { return f == 9 || f == 12 || f == 15 || f == 18; }

EffectThen setUpRush(Effect_Skill& e) {
    e.fraImgEff = grid(SHEET_BLADE_SWEEPS, 2);
    e.fraImgSubEff = strip(SHEET_BLADE_AFTERIMAGE);
    e.fRemove = 22;
    e.x += 30 * e.am_duong;
    return EffectThen::Frame;
}

// The facing is copied into dis, so the image left behind keeps its side if the attacker turns
// during the 6 ticks it lasts.
void afterimage(Effect_Skill& e, const MainObject& a, int x, int y) {
    auto p = addParticle(e.VecEff, x, y, 0, 0, 6);
    p->dis = a.type_left_right;
}

// The attacker vanishes at tick 6, is moved at 7 and reappears at 8, so the jump itself is not
// seen. If the target is out of reach the move is left out, but the strikes still play on it.
void stepRush(Effect_Skill& e) {
    ageOut(e.VecEff);
    const auto a = attacker(e);
    const auto t = target(e);
    if (e.f == 6 && valid(a)) {
        hide(e);
        afterimage(e, *a, a->x + 30 * e.am_duong, a->y - a->hOne / 2);
    }
    if (e.f == 7 && bothThere(a, t) && within(e, t, kReach)) {
        // Stops 30 px short of the target, with the afterimage 30 px farther back: for a target at
        // x 200 and am_duong 1, the attacker goes to 170 and the image to 140.
        e.sendMove(a->x, t->x - 30 * e.am_duong, a->y, t->y);
        afterimage(e, *a, t->x - 60 * e.am_duong, t->y - a->hOne / 2);
    }
    if (e.f == 8 && valid(a)) show(e);
    // The whole-number division makes steps: lift is 0 for ticks 8 to 10, 12 for 11 to 13, 24 for
    // 14 to 16, 36 for 17 to 19 and 48 at tick 20. It is set before the strike below, which reads
    // t->dy to place its impact.
    if (e.typeEffect == EFF_DAO_1_L2 && e.f >= 8 && e.f <= 20 && bothThere(a, t)) {
        // Both rise 12 px every three ticks; the target keeps its height, the attacker is put
        // back on its feet at the end.
        const int lift = (e.f - 8) / 3 * 12;
        liftAttacker(e, lift);
        t->dy = lift;
    }
    if (valid(t) && strikeTick(e.f)) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        impact(e, END_SWORDMAN_3, 0, {t->x, t->y - t->dy - t->hOne / 2});
        // All four strikes show an impact, but only the first and third knock the target.
        if (e.f == 9 || e.f == 15) knock(e, 1, t);
    }
    endWhenDone(e);
}

void paintRush(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (valid(a) && e.f >= 8 && e.f <= 19 && e.fraImgEff) {
        // The tick window above is what keeps this index in range: tick 8 gives row 0 and tick 19
        // row 11, the last. Change the window and the table together.
        const BladeRow& r = kBladeA[e.f - 8];
        e.fraImgEff->drawFrameNew(r.frame, a->x + e.am_duong * (r.dx + 20), a->y - a->hOne / 2 - a->dy - r.dy,
                                  a->type_left_right, kCentre, g);
    }
    if (!e.fraImgSubEff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgSubEff->drawFrame(p->f / 2 % frameCount(e.fraImgSubEff), p->x, p->y, p->dis, kCentre, g);
    }
}

EffectThen setUpStorm(Effect_Skill& e) {
    e.fraImgEff = grid(SHEET_BLADE_SWEEPS, 2);
    e.fraImgSubEff = strip(SHEET_BLADE_SLASH);
    e.fraImgSub2Eff = strip(SHEET_AFTER_IMAGE);
    e.fRemove = 22;
    e.x += 30 * e.am_duong;
    e.addSoundBuffShort();
    return EffectThen::Frame;
}

// Each blade runs on its own clock. Blades are added at tick 8, after the walk, so they are first
// stepped at tick 9, and their strikes at ages 0, 3, 6 and 9 fall on ticks 9, 12, 15 and 18, in
// time with the sound below.
void stepStorm(Effect_Skill& e) {
    walk(e.VecEff, [&](Point& p) {
        // f0 is the age before this step and p.f the age after it, so the knock test for 1 and 7
        // means the strikes at ages 0 and 6, the first and the third.
        const int f0 = p.f++;
        const auto& o = p.obj;
        if (o && e.typeEffect == EFF_DAO_2_L2) {
            // The height goes into both the blade and its victim, because the blade's own y stays
            // where it was created and paintStorm subtracts limitY to keep the two level.
            p.limitY = f0 / 3 * 12;
            o->dy = p.limitY;
        }
        if (o && (f0 == 0 || f0 == 3 || f0 == 6 || f0 == 9)) {
            impact(e, END_SWORDMAN_3, 0, {o->x, o->y - o->dy - o->hOne / 2});
            if (p.f == 1 || p.f == 7) knock(e, 1, o);
        }
        return p.f >= p.fRe;
    });
    const auto a = attacker(e);
    const auto t = target(e);
    if (e.f == 7 && valid(a)) hide(e);
    if (e.f == 8) {
        for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
            const auto o = targetAt(e, i);
            if (!valid(o)) continue;
            // A coin toss picks the side. With s at 1 and a target at x 100, the blade stands at
            // 70 and fSmall 1 swings it right; with s at 0 it stands at 130 and swings left. A row
            // with dx 10 is then drawn at 100 in both cases.
            const int s = CRes::random(2);
            auto p = addParticle(e.VecEff, o->x + (s == 1 ? -30 : 30), o->y - o->hOne / 2, 0, 0,
                                 static_cast<int>(kBladeB.size()));
            p->dis = 2 * s;
            p->fSmall = s == 1 ? 1 : -1;
            // A multiple of 3 starts the blade at the beginning of a picture, so several victims
            // are not cut in step with each other.
            p->frame = 3 * CRes::random(4);
            p->obj = o;
        }
    }
    // Tied to the main target and not to the blades, so the sound plays once per strike however
    // many victims there are.
    if (valid(t) && strikeTick(e.f)) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        // The swish plays even where the effect's own sounds do not.
        if (CRes::random(2) == 0) mSound::playSound(Sound_Key::SOUND_EFF_CHEM_MANH, mSound::volumeSound);
    }
    if (e.f == 20) show(e);
    endWhenDone(e);
}

void paintStorm(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    // Ticks 6 and 8 frame the vanishing at 7, and 19 and 21 the return at 20.
    if (valid(a) && e.fraImgSub2Eff && (e.f == 6 || e.f == 8 || e.f == 19 || e.f == 21)) {
        e.fraImgSub2Eff->drawFrame(0, a->x, a->y, 0, kFoot, g);
    }
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        if (e.fraImgSubEff) {
            e.fraImgSubEff->drawFrame(p->f % frameCount(e.fraImgSubEff), p->x, p->y - p->limitY, p->dis, kCentre, g);
        }
        if (e.fraImgEff) {
            // The random start wraps round the table: a blade with frame 9 at age 5 uses row 14 %
            // 12 = 2.
            const int row = std::abs(p->f + p->frame) % static_cast<int>(kBladeB.size());
            const BladeRow& r = kBladeB[row];
            e.fraImgEff->drawFrameNew(r.frame, p->x + p->fSmall * (r.dx + 20), p->y - p->limitY - r.dy, p->dis, kCentre,
                                      g);
        }
    }
}

// ---- the falling stakes ----

enum Stake { FALLING = 0, STANDING = 1, SINKING = 2, SUNK = 3 };

EffectThen setUpStakes(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_STAKE);
    e.fraImgSubEff = strip(SHEET_STAKE_DUST);
    e.fRemove = 26;
    if (e.isAddSound) e.addSoundBuffShort();
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 400);
    return EffectThen::Frame;
}

// A stake that lands at (x, landY) after fRe ticks.
std::shared_ptr<Point> dropStake(Effect_Skill& e, int x, int landY, int vy, int fRe, int cut) {
    // The start height is worked back from the landing: with landY 300, vy 35 and fRe 4 the stake
    // starts at 160. A larger fRe therefore means a higher start, not a later one. The cut is kept
    // in dis for paintStakes.
    auto p = addParticle(e.VecEff, x, landY - vy * fRe, 0, vy, fRe);
    p->dis = cut;
    p->frame = FALLING;
    return p;
}

// A stake goes from FALLING to STANDING, SINKING and SUNK, and is then removed. Its age runs on
// from the fall into the standing phase, so with fRe 4 and fSmall 20 it starts to sink at age 24.
// The age is then set back to 0 for each of the two short last phases.
void stepStakes(Effect_Skill& e) {
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        if (p.frame == FALLING && p.f == p.fRe) {
            p.frame = STANDING;
            p.vx = p.vy = 0;
            p.fSmall = CRes::random(16, 24);
            impact(e, END_DONG_DAT_1, 1, {p.x, p.y});
            impact(e, END_ROCK, 0, {p.x, p.y + 5});
            // Only the stake dropped straight on a victim carries obj, so the side stakes and the
            // strays land without knocking.
            if (p.obj) knock(e, 1, p.obj);
        } else if (p.frame == STANDING && p.f == p.fRe + p.fSmall) {
            p.frame = SINKING;
            p.f = 0;
        } else if (p.frame == SINKING && p.f == 4) {
            p.frame = SUNK;
            p.f = 0;
        } else if (p.frame == SUNK && p.f >= 2) {
            return true;
        }
        return false;
    });
    if (e.f == 12) {
        sound(e, Sound_Key::SOUND_EFF_DA);
        // The record count also times the strays: with 3 records the main stakes land after 4, 5
        // and 6 ticks, and the strays from 7 on. A skipped record keeps its slot and leaves a gap.
        const int records = e.vecObjBeFire.size();
        for (int i = 0; i < records; ++i) {
            const auto o = targetAt(e, i);
            if (!o) continue;
            const int vy = CRes::random(30, 40);
            const int cut = CRes::random(14, 26);
            const int landY = o->y + CRes::random(5);
            dropStake(e, o->x, landY, vy, i + 4, cut)->obj = o;
            if (e.typeEffect == EFF_SHAFT_1_L2) {
                // The side stakes land one and two ticks after the middle one, and the larger cut
                // makes them stand 10 px lower.
                dropStake(e, o->x - 25, landY, CRes::random(30, 40), i + 5, cut + 10);
                dropStake(e, o->x + 25, landY, CRes::random(30, 40), i + 6, cut + 10);
            }
        }
        const auto t = target(e);
        if (valid(attacker(e)) && t) {
            const int extra = CRes::random(1, 3);
            for (int k = 0; k < extra; ++k) {
                const int vy = CRes::random(30, 40);
                const int cut = CRes::random(14, 26);
                const int lx = t->x + CRes::random_Am_0(100);
                const int ly = t->y + CRes::random_Am_0(80);
                // Only on open ground.
                if (LoadMap::getTile(lx, ly) != 0) continue;
                dropStake(e, lx, ly + CRes::random(5), vy, k + records + 4, cut);
            }
        }
    }
    endWhenDone(e);
}

void paintStakes(Effect_Skill& e, mGraphics& g) {
    // The dust shows from tick 10 to 22 and blinks, leaving out every third tick: 11, 14, 17 and
    // 20.
    if (e.fraImgSubEff && e.f > 9 && e.f % 3 != 2 && e.f <= e.fRemove - 4) {
        e.fraImgSubEff->drawFrame(e.f / 2 % frameCount(e.fraImgSubEff), e.x, e.y + 3, e.Dir, kCentre, g);
    }
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        if (p->frame == FALLING) {
            e.fraImgEff->drawFrame(0, p->x, p->y, 0, kCentre, g);
        } else {
            // A stake in the ground shows only what stands above it.
            const int frame = p->frame == STANDING ? 0 : p->frame - 1;
            // Standing uses frame 0, sinking frame 1 and sunk frame 2. With a frame 60 px high and
            // a cut of 20, the top 40 rows are drawn and end at the stake's y.
            drawTop(e.fraImgEff, frame, e.fraImgEff->frameHeight - p->dis, p->x, p->y, g);
        }
    }
}

// ---- the darts ----

// Darts fly in tenths of a pixel.
constexpr int kTenth = 10;

EffectThen setUpDarts(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_BLOWPIPE);
    e.fraImgSubEff = strip(SHEET_DART);
    e.fraImgSub2Eff = strip(SHEET_PIPE_HAND);
    e.fraImgSub3Eff = strip(SHEET_SPARK_TRAIL_ORANGE);
    e.fRemove = 24;
    const auto a = attacker(e);
    if (a) e.y = a->y - a->hOne + 8;
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 400);
    // In tenths like the flight itself, so 140 stands for 14 px a tick.
    e.vMax = 140;
    // Only the horizontal gap is tested. At 31 px or less the attacker is sent 32 px against its
    // facing, from x 100 to 68 when am_duong is 1.
    const auto t = target(e);
    // Too close to aim: a step back first.
    if (a && t && std::abs(a->x - t->x) <= 31) e.sendMove(a->x, a->x - 32 * e.am_duong, a->y, a->y);
    return EffectThen::Frame;
}

// Darts in VecEff are kept in tenths of a pixel, while their trail in VecSubEff is already in
// whole pixels. A dart flies on for 10 ticks after its arrival before it is removed.
void stepDarts(Effect_Skill& e) {
    ageOut(e.VecSubEff);
    const auto t = target(e);
    const bool second = e.typeEffect == EFF_SHAFT_2_L2;
    walk(e.VecEff, [&](Point& p) {
        p.update();
        if (p.f >= p.fRe + 10) return true;
        const int trail = CRes::random(1, 4);
        for (int k = 0; k < trail; ++k) {
            // Taking off one tick of speed puts the spark where the dart was a tick ago, give or
            // take a few pixels.
            auto s = addParticle(e.VecSubEff, p.x / kTenth - p.vx / kTenth + CRes::random_Am_0(4),
                                 p.y / kTenth - p.vy / kTenth + CRes::random_Am_0(4), 0, 0, 4);
            // The lifetime doubles as a mark: paintDarts draws a particle with fRe 5 from the
            // orange sheet and the others from the dart sheet. Giving ordinary sparks a life of 5
            // would change their picture.
            if (second && k == 0 && CRes::random(3) == 0) s->fRe = 5;
        }
        // Arrival is judged by flight time, not by distance: the dart hits on tick fRe even if the
        // target has moved since the launch. With no valid target it flies on unmarked.
        if (p.f == p.fRe && valid(t)) {
            knock(e, 1, t);
            impact(e, END_NAVIGATOR_3, 0, {p.x / kTenth, p.y / kTenth});
            if (second) impact(e, END_PARTICAL_VL, 1, {p.x / kTenth, p.y / kTenth + CRes::random_Am_0(10)});
        }
        return false;
    });
    if (e.f == 10 || e.f == 15) {
        sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
        if (valid(t)) {
            // Tenths keep shallow slants alive in whole numbers: a vy of 7 is 0.7 px a tick, which
            // would be lost in whole pixels.
            const int sx = e.x * kTenth, sy = e.y * kTenth;
            const int tx = t->x * kTenth, ty = (t->y - t->hOne / 2) * kTenth;
            const auto way = e.create_Speed(tx - sx, ty - sy, std::make_shared<Point_Focus>(), sx, sy, tx, ty);
            auto p = addParticle(e.VecEff, sx, sy, way->vx, way->vy, way->fRe);
            p->dir = t->x > e.x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
        }
    }
    endWhenDone(e);
}

void paintDarts(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    const int pictures = frameCount(e.fraImgEff);
    auto pipeHand = [&]() {
        if (valid(a) && e.fraImgSub2Eff) {
            e.fraImgSub2Eff->drawFrame(0, e.x - 10 * e.am_duong, a->y - a->hOne + 10, e.Dir, kCentre, g);
        }
    };
    if (e.fraImgEff && e.f >= 5 && e.f <= 7) {
        // The blowpipe being raised, a quarter more of it each tick.
        const auto img = e.fraImgEff->getImageFrame();
        // Ticks 5, 6 and 7 give one, two and three quarters; a frame 40 px wide shows 10, 20 and
        // 30 px.
        const int w = (e.f - 4) * (e.fraImgEff->frameWidth / 4);
        if (img && w > 0 && e.fraImgEff->frameHeight > 0) {
            g.drawRegion(img, 0, 0, std::min(w, e.fraImgEff->frameWidth), e.fraImgEff->frameHeight, e.Dir,
                         static_cast<float>(e.x), static_cast<float>(e.y), kCentre);
        }
        pipeHand();
    }
    if (e.fraImgEff && (e.f == 7 || e.f == 8 || e.f == 14 || e.f == 15)) {
        const int frame = e.f == 7 ? 3 : e.f == 8 ? 4 : 7;
        e.fraImgEff->drawFrame(frame % pictures, e.x - 14 * e.am_duong, e.y, e.Dir, kCentre, g);
        pipeHand();
    }
    const bool second = e.typeEffect == EFF_SHAFT_2_L2;
    // Drawn at the second level only, and on about half of the calls. One call comes before the
    // dart is drawn and one after, so the nearer spark lies under it and the farther one over it.
    auto spark = [&](const Point& p, int ahead) {
        if (!second || !e.fraImgSub3Eff || CRes::random(2) != 0) return;
        e.fraImgSub3Eff->drawFrame(CRes::random(5) % frameCount(e.fraImgSub3Eff),
                                   p.x / kTenth + CRes::random_Am_0(5) + ahead * e.am_duong, p.y / kTenth - 8, p.dir,
                                   kCentre, g);
    };
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        spark(*p, 5);
        // The darts take their pictures from the same sheet as the raised pipe, two ticks to a
        // picture; fraImgSubEff serves the trail.
        if (e.fraImgEff) e.fraImgEff->drawFrame(p->f / 2 % pictures, p->x / kTenth, p->y / kTenth, p->dir, kCentre, g);
        spark(*p, 20);
    }
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        const auto& sheet = p->fRe == 5 ? e.fraImgSub3Eff : e.fraImgSubEff;
        if (sheet) sheet->drawFrame(p->f % frameCount(sheet), p->x, p->y, 0, kCentre, g);
    }
}

// ---- the drop kick ----

constexpr int kDropHeight = 400;

EffectThen setUpDropKick(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_LEAP_STREAK);
    e.fraImgSubEff = strip(SHEET_AFTER_IMAGE);
    e.fRemove = 22;
    if (const auto t = target(e)) e.toY = t->y;
    return EffectThen::Frame;
}

void stepDropKick(Effect_Skill& e) {
    // One tick later than the other weapon skills, attacker or not.
    if (e.f > e.fRemove) {
        e.removeEff();
        return;
    }
    const auto a = attacker(e);
    // Comes after the end test on purpose: an effect whose attacker is gone does nothing more but
    // still runs out.
    if (!valid(a)) return;
    const auto t = target(e);
    const bool second = e.typeEffect == EFF_HEAVY_1_L2;
    if (e.f == 6 || e.f == 11) hide(e);
    if (e.f == 7) show(e);
    if (e.f == 12) {
        sound(e, Sound_Key::SOUND_EFF_ITEM_BIEN_MAT);
        // Out of reach, the attacker is not moved; tick 14 lifts it all the same, so it comes down
        // where it stood.
        if (t && a->getDistance(t->x, t->y) <= kReach) {
            e.sendMove(a->x, t->x, a->y, t->y + 5);
            liftAttacker(e, kDropHeight);
        }
    }
    if (e.f == 14) {
        show(e);
        liftAttacker(e, kDropHeight);
    }
    if (e.f >= 15 && e.f <= 19) {
        if (second) {
            impact(e, END_PARTICAL_VL, 5, {a->x, a->y - a->dy});
            impact(e, END_PARTICAL_VL, 5, {a->x, a->y - a->dy + 40});
        }
        // Five drops of 80 use up the 400 exactly: 320, 240, 160, 80 and 0 over ticks 15 to 19. A
        // change to kDropHeight needs a matching step or tick range.
        if (a->dy >= 0) liftAttacker(e, a->dy - 80);
    }
    if (e.f == 19) {
        sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
        // Sets the height to 0 outright, so the attacker ends on the ground whatever the falling
        // steps left.
        liftAttacker(e, 0);
        knock(e, 1, t);
        impact(e, END_HEAVY_L1, 0, {a->x, a->y});
        if (second) impact(e, END_FIGHTER_S1_FINAL, 12, {a->x, a->y});
        impact(e, END_MON_LINNET, 0, {a->x, a->y + 25});
    }
}

void paintDropKick(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!valid(a)) return;
    const int f = e.f;
    // The after-image covers the ticks around each vanishing and the return at 14, and dy raises
    // it to where the attacker hangs.
    if (e.fraImgSubEff && (f == 5 || f == 6 || f == 10 || f == 11 || f == 14)) {
        e.fraImgSubEff->drawFrame(0, a->x, a->y - a->dy, 0, kFoot, g);
    }
    if (e.fraImgEff && f >= 15 && f <= 19) {
        e.fraImgEff->drawFrame(f / 2 % frameCount(e.fraImgEff), a->x, a->y - a->dy, 0, kFoot, g);
    }
}

// The weapon skills: the blade rush and the blade storm, the falling stakes, the darts and
// the drop kick, each with its second level.
void registerWeaponRows(EffectRegistry& registry) {
    // Both levels of a skill name the same functions, so a change to one of them reaches both
    // rows.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_DAO_1, "EFF_DAO_1", &setUpRush, &capped<stepRush>, &paintRush},
        {EFF_SHAFT_1, "EFF_SHAFT_1", &setUpStakes, &capped<stepStakes>, &paintStakes},
        {EFF_SHAFT_2, "EFF_SHAFT_2", &setUpDarts, &capped<stepDarts>, &paintDarts},
        {EFF_HEAVY_1, "EFF_HEAVY_1", &setUpDropKick, &capped<stepDropKick>, &paintDropKick},
        {EFF_DAO_2, "EFF_DAO_2", &setUpStorm, &capped<stepStorm>, &paintStorm},
        {EFF_DAO_1_L2, "EFF_DAO_1_L2", &setUpRush, &capped<stepRush>, &paintRush},
        {EFF_DAO_2_L2, "EFF_DAO_2_L2", &setUpStorm, &capped<stepStorm>, &paintStorm},
        {EFF_SHAFT_1_L2, "EFF_SHAFT_1_L2", &setUpStakes, &capped<stepStakes>, &paintStakes},
        {EFF_SHAFT_2_L2, "EFF_SHAFT_2_L2", &setUpDarts, &capped<stepDarts>, &paintDarts},
        {EFF_HEAVY_1_L2, "EFF_HEAVY_1_L2", &setUpDropKick, &capped<stepDropKick>, &paintDropKick},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

// The function has internal linkage, so this line is what makes the rows reachable from outside.
SKILL_EFFECT_ROWS(registerWeaponRows);
