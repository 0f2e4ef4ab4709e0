/*
 * Sets up, steps and draws the first bosses' attacks. A set-up loads the sheets and stores speeds,
 * offsets and the tick limit fRemove; steps and painters then choose what to do from the tick
 * counter e.f. The attacks in the unnamed namespace are complete and registered at the end, while
 * those in bossbrawl offer only set-ups and painters for other rows to use. Painters also draw the
 * particles in VecEff and VecSubEff, skipping null ones, and a particle's frame may select a sheet
 * instead of a picture.
 */
#include "skills/BossBrawlRows.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// kCentre puts the middle of a picture on the given point, kBottom its lower edge, which suits
// points at an object's own y.
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::HCENTER | mGraphics::BOTTOM;

void forward(Effect_Skill& e, int d) { e.x += aheadIfNotLeft(e, d); }
// The transform for the second claw of a pair, which the alley cat's painters draw 20 px above the
// first.
int upperClaw(const Effect_Skill& e) {
    return e.Dir == MainObject::DIR_RIGHT ? mGraphics::TRANS_ROT180 : mGraphics::TRANS_MIRROR_ROT180;
}
Spot targetPoint(const Effect_Skill& e) { return {e.toX, e.toY}; }
void shakeAll(const Effect_Skill& e) { addVir(e, 3, 5, 10, false); }
void standardFrame(Effect_Skill& e, mGraphics& g) {
    // Each picture stays for numNextFrame ticks: with 2 ticks and three pictures, tick 5 shows 5 /
    // 2 = 2 and tick 6 wraps to 0. The lower bounds avoid a division by zero and a negative index.
    const int next = std::max<int>(1, e.numNextFrame);
    draw(e.fraImgEff, (std::max(0, e.f) / next) % frameCount(e.fraImgEff), e.x, e.y, e.Dir, kCentre, g);
}

// ---- the club, the cadet's jab and the alley cat's claws: short scripts of their own ----

EffectThen setUpClubmaiden1(Effect_Skill& e) {
    forward(e, 26);
    e.y -= 15;
    e.fraImgEff = strip(SHEET_CLUB);
    e.fRemove = 2;
    sound(e, Sound_Key::SOUND_EFF_DAM_TAY);
    return EffectThen::Frame;
}

void stepClubmaiden1(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    impact(e, END_NAVIGATOR_3, 0, targetPoint(e));
    e.removeEff();
}

EffectThen setUpClubmaiden2(Effect_Skill& e) {
    forward(e, 30);
    e.y -= 15;
    e.fraImgEff = strip(SHEET_CLUB);
    e.fraImgSubEff = strip(SHEET_CLUB_DUST);
    e.fRemove = 10;
    // The line effect starts 45 px behind the club, on the side away from its direction, and 30 px
    // above it.
    impactTimed(e, END_LINE_IN, 0, {e.Dir == MainObject::DIR_LEFT ? e.x + 45 : e.x - 45, e.y - 30}, 300);
    return EffectThen::Frame;
}

void stepClubmaiden2(Effect_Skill& e) {
    if (e.f == 7) {
        sound(e, Sound_Key::SOUND_EFF_DA);
        impact(e, END_CLUBMAIDEN_1, 0, {e.x + aheadIfNotLeft(e, 15), e.y + 20});
    }
    // The downward speed is set from tick 7, one tick before the painter first shows the club, so
    // the club is not seen hanging still.
    if (e.f >= 7) e.vy = 6;
    if (e.f < e.fRemove) return;
    shakeAll(e);
    // Each valid target gets two impacts, one 10 px below its position and one at half its height.
    eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& t) {
        impact(e, END_CLUBMAIDEN_2, 0, {t->x, t->y + 10});
        impact(e, END_NAVIGATOR_3, 0, {t->x, t->y - t->hOne / 2});
    });
    e.removeEff();
}

void paintClubmaiden2(Effect_Skill& e, mGraphics& g) {
    if (e.f < 8) return;
    draw(e.fraImgEff, 0, e.x, e.y, e.Dir, kCentre, g);
    draw(e.fraImgSubEff, 0, e.x, e.y + 15, e.Dir, kCentre, g);
}

EffectThen setUpCadet(Effect_Skill& e) {
    e.fRemove = 1;
    return EffectThen::Frame;
}

void stepCadet(Effect_Skill& e) {
    // The test is <=, not <, so with fRemove 1 the jab lands at tick 2. Both cadet ids share this
    // step.
    if (e.f <= e.fRemove) return;
    sound(e, Sound_Key::SOUND_EFF_DAM_TAY);
    impact(e, END_GUNNER_1, 0, targetPoint(e));
    e.removeEff();
}

EffectThen setUpAlleycat1(Effect_Skill& e) {
    e.fRemove = 10;
    e.fraImgEff = strip(SHEET_LUNGE_SLASH);
    e.x += aheadIfRight(e, 14);
    return EffectThen::Frame;
}

void stepAlleycat1(Effect_Skill& e) {
    if (e.f == 2) sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    // Two hits, at ticks 2 and 8, but only the first has the sound. The knock waits for the end at
    // tick 11, as tick 10 still returns below.
    if (e.f == 2 || e.f == 8) impact(e, END_GUNNER_1, 0, targetPoint(e));
    if (e.f <= e.fRemove) return;
    knock(e, 0, target(e));
    e.removeEff();
}

void paintAlleycat1(Effect_Skill& e, mGraphics& g) {
    if (e.f < 0 || e.f > 7) return;
    // Ticks 0 to 7 make two swings of four pictures. Each picture sits 2 px higher than the last:
    // at t = 3 the lower claw is at y - 1 and the upper at y - 21.
    const int t = e.f % 4;
    draw(e.fraImgEff, t, e.x, e.y - 2 * t + 5, e.Dir, kCentre, g);
    draw(e.fraImgEff, t, e.x, e.y - 2 * t - 15, upperClaw(e), kCentre, g);
}

}  // namespace

// The set-ups and drawings of the attacks whose frame scripts live with the harbour bosses'
// and the boss strikes' rows.
namespace bossbrawl {

// Gives the file-local standardFrame a name that other files' rows can point to.
void paintStandardFrame(Effect_Skill& e, mGraphics& g) { standardFrame(e, g); }

EffectThen setUpWarden1(Effect_Skill& e) {
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y - 30}, 300);
    e.fRemove = 8;
    sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    return EffectThen::Frame;
}

EffectThen setUpWarden2(Effect_Skill& e) {
    // The line effect starts 20 px behind: at x - 20 when facing right, at x + 20 otherwise.
    impactTimed(e, END_LINE_IN, 0, {e.Dir == MainObject::DIR_RIGHT ? e.x - 20 : e.x + 20, e.y}, 300);
    e.fRemove = 8;
    sound(e, Sound_Key::SOUND_EFF_CHEM);
    return EffectThen::Frame;
}

EffectThen setUpBeastkeeper1(Effect_Skill& e) {
    e.fRemove = 32;
    // Aims at the target's own y; without a target the toY already stored stays.
    if (const auto t = target(e)) e.toY = t->y;
    e.fraImgEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    return EffectThen::Frame;
}

void paintBeastkeeper1(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    int frame = -1;
    // The sheet runs forwards over ticks 3 to 5, backwards over 9 to 11, and starts again with
    // pictures 0 and 1 at 27 and 28. On other ticks frame stays -1 and nothing is drawn.
    switch (e.f) {
        // clang-format off
        case 3: case 11: case 27: frame = 0; break;
        case 4: case 10: case 28: frame = 1; break;
        case 5: case 9: frame = 2; break;
        // clang-format on
        default: break;
    }
    if (frame >= 0) draw(e.fraImgEff, frame, a->x, a->y - 10, e.Dir, kBottom, g);
}

EffectThen setUpBeastkeeper2(Effect_Skill& e) {
    e.fRemove = 8;
    e.fraImgEff = strip(SHEET_LUNGE_SLASH);
    e.x += aheadIfRight(e, 25);
    e.y += 10;
    return EffectThen::Frame;
}

void paintBeastkeeper2(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, kBottom, g);
    // The second swing repeats the pictures of the first, two ticks each, so tick 6 shows (6 - 4)
    // / 2 = 1. Its transform is chosen from the direction rather than being e.Dir itself.
    if (e.f >= 4 && e.f <= 7) {
        const int back = e.Dir == MainObject::DIR_LEFT ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
        draw(e.fraImgEff, (e.f - 4) / 2, e.x, e.y, back, kBottom, g);
    }
}

EffectThen setUpJuggler1(Effect_Skill& e) {
    e.fRemove = 5;
    e.x += aheadIfRight(e, 25);
    e.fraImgEff = strip(SHEET_JUGGLER_BLADE);
    e.vMax = 10;
    return EffectThen::Frame;
}

void paintJuggler1(Effect_Skill& e, mGraphics& g) {
    // The first two ticks show pictures 0 and 1 at the effect's own place; the blades in VecEff
    // carry their own picture number and position.
    if (e.f == 0 || e.f == 1) draw(e.fraImgEff, e.f, e.x, e.y + 3, e.Dir, kCentre, g);
    for (const auto& b : e.VecEff) {
        if (b) draw(e.fraImgEff, b->frame, b->x, b->y, e.Dir, kCentre, g);
    }
}

EffectThen setUpJuggler2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_JUGGLER_CANNON, 60, 44);
    e.fraImgSubEff = strip(SHEET_JUGGLER_SMOKE);
    e.fraImgSub2Eff = strip(SHEET_FIGHTER_HIT);
    e.fraImgSub3Eff = strip(SHEET_CANNONBALL);
    e.vMax = 24;
    // x1000 and y1000 hold a second point, 14 px below the effect and shifted along its direction,
    // while e.x and e.y stay unchanged.
    e.y1000 = e.y + 14;
    e.x1000 = e.x + aheadIfRight(e, 14);
    e.fRemove = 49;
    return EffectThen::Frame;
}

// A throw from 14 px ahead at 14 px a frame, its flash (sheet 120) over its first four frames.
static EffectThen setUpThrow(Effect_Skill& e, std::shared_ptr<FrameImage> shot, std::shared_ptr<FrameImage> second) {
    e.fRemove = 5;
    e.fraImgEff = std::move(shot);
    e.fraImgSubEff = std::move(second);
    e.fraImgSub2Eff = strip(SHEET_LUNGE_SLASH);
    e.vMax = 14;
    e.x += aheadIfRight(e, 14);
    return EffectThen::Frame;
}
static void paintThrowFlash(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgSub2Eff, e.f, e.x, e.y, e.Dir, kCentre, g);
}

EffectThen setUpTumbler1(Effect_Skill& e) {
    return setUpThrow(e, strip(SHEET_TUMBLER_BLADE), strip(SHEET_TUMBLER_BLADE_2));
}

void paintTumbler1(Effect_Skill& e, mGraphics& g) {
    paintThrowFlash(e, g);
    for (const auto& b : e.VecEff) {
        if (!b) continue;
        // Here frame chooses the sheet, not the picture. The picture comes from the shared e.f, so
        // blades of the same sheet turn in step.
        const auto& img = b->frame == 1 ? e.fraImgSubEff : e.fraImgEff;
        draw(img, std::max(0, e.f) % frameCount(img), b->x, b->y, e.Dir, kCentre, g);
    }
}

EffectThen setUpTumbler2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_LEAP_LANDING);
    e.fraImgSubEff = strip(SHEET_LEAP_CROUCH);
    e.fRemove = 15;
    if (const auto t = target(e)) e.toY = t->y;
    return EffectThen::Frame;
}

void paintTumbler2(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!valid(a) || a->isDie) return;
    // Subtracting dy draws the picture higher by that amount, so it keeps to the attacker when dy
    // lifts it off its y.
    const int y = a->y - a->dy;
    if (e.f >= 0 && e.f <= 4) {
        draw(e.fraImgSubEff, e.f % frameCount(e.fraImgSubEff), a->x, y, mGraphics::TRANS_NONE, kBottom, g);
    }
    // The picture follows e.f itself, not the ticks since 10, so a four-picture sheet would begin
    // at 10 % 4 = 2. Nothing is drawn from tick 5 to 9.
    if (e.f >= 10 && e.f <= 14) {
        draw(e.fraImgEff, e.f % frameCount(e.fraImgEff), a->x, y, mGraphics::TRANS_NONE, kBottom, g);
    }
}

EffectThen setUpAlleycat2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_ALLEYCAT_POUNCE);
    e.fRemove = 12;
    // A fifth of the distance, so five steps cover it. The integer division drops the rest: 52 px
    // gives 10 a step, 50 in all.
    e.vx = (e.toX - e.x) / 5;
    return EffectThen::Frame;
}

void paintAlleycat2(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (a && e.f >= 5 && e.f <= 11) draw(e.fraImgEff, 0, a->x, a->y, e.Dir, kBottom, g);
}

EffectThen setUpAlleycat3(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_LUNGE_SLASH);
    e.fRemove = 27;
    // Here x1000 is a signed offset, not a position as in setUpJuggler2. It is taken off the
    // distance so that the run stops short of the target: from 100 to 215 with offset 15, the
    // speed is (215 - 15 - 100) / 5 = 20. It must be set before vx.
    e.x1000 = aheadIfRight(e, 15);
    e.vx = (e.toX - e.x1000 - e.x) / 5;
    return EffectThen::Frame;
}

void paintAlleycat3(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || e.f < 6 || e.f > 15) return;
    // Tick 6 starts at picture 0. Up to tick 15 that gives two full swings and the first two
    // pictures of a third.
    const int t = (e.f - 2) % 4;
    const int x = a->x + e.x1000;
    const int y = a->y - a->hOne / 2 - 2 * t + 5;
    draw(e.fraImgEff, t, x, y, e.Dir, kCentre, g);
    draw(e.fraImgEff, t, x, y - 20, upperClaw(e), kCentre, g);
}

EffectThen setUpHypnotist(Effect_Skill& e) {
    return setUpThrow(e, strip(SHEET_IRONCLAD_FRAGMENT), strip(cutAt(SHEET_SPLINTER, 12, 12)));
}

void paintHypnotist(Effect_Skill& e, mGraphics& g) {
    paintThrowFlash(e, g);
    for (const auto& r : e.VecEff) {
        if (r) draw(e.fraImgEff, r->f % frameCount(e.fraImgEff), r->x, r->y, e.Dir, kCentre, g);
    }
    for (const auto& s : e.VecSubEff) {
        // Adding the starting frame to the particle's own counter lets splinters of the same age
        // show different pictures.
        if (s) draw(e.fraImgSubEff, (s->frame + s->f) % frameCount(e.fraImgSubEff), s->x, s->y, e.Dir, kCentre, g);
    }
}

EffectThen setUpCatclaw1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_CAT_CLAW_MARKS);
    e.fraImgSubEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    e.fRemove = 18;
    hide(e);
    // Both heights are taken from the objects' own y, and each keeps its old value when its object
    // is gone.
    if (const auto t = target(e)) e.toY = t->y;
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

void paintCatclaw1(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgSubEff, 0, e.x, e.y, e.Dir, kBottom, g);
    for (const auto& m : e.VecEff) {
        if (!m) continue;
        // Mark 2 is drawn with a quarter turn; the others take the effect's direction.
        draw(e.fraImgEff, m->frame, m->x, m->y, m->frame == 2 ? mGraphics::TRANS_ROT90 : e.Dir, kCentre, g);
    }
}

EffectThen setUpCatclaw2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_CAT_CLAW_MARKS);
    e.fraImgSubEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    e.fRemove = 38;
    if (const auto a = attacker(e)) e.y = a->y;
    // The start point is saved after e.y has moved to the attacker's height; saved earlier, y1000
    // would hold the old height.
    e.x1000 = e.x;
    e.y1000 = e.y;
    return EffectThen::Frame;
}

void paintCatclaw2(Effect_Skill& e, mGraphics& g) {
    // Only odd ticks draw, so the figure flickers at ticks 1, 3, 5 and 7.
    if (e.f >= 0 && e.f <= 7 && e.f % 2 == 1) draw(e.fraImgSubEff, 0, e.x, e.y, e.Dir, kBottom, g);
    for (const auto& m : e.VecEff) {
        if (!m) continue;
        // Frame 4 stands for the figure from the second sheet, not for a claw mark.
        if (m->frame == 4) {
            draw(e.fraImgSubEff, 0, m->x, m->y, e.Dir, kBottom, g);
            continue;
        }
        // Frames 2 and 3 share picture 2: the first is drawn with a quarter turn, the second with
        // the mark's own transform in dis.
        const int frame = m->frame == 2 || m->frame == 3 ? 2 : m->frame;
        draw(e.fraImgEff, frame, m->x, m->y, m->frame == 2 ? mGraphics::TRANS_ROT90 : m->dis, kCentre, g);
    }
}

EffectThen setUpGlutton1(Effect_Skill& e) {
    e.levelPaint = -1;
    e.fraImgEff = strip(SHEET_GLUTTON_TRAIL);
    e.fraImgSubEff = strip(SHEET_WATER_SPOUT);
    e.vMax = 14;
    if (const auto a = attacker(e)) e.y = a->y;
    if (const auto t = target(e)) e.toY = t->y;
    holdPose(e);
    // The speed is worked out from the two points, so both heights must be corrected before this
    // call.
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    // Whatever limit stands after create_Speed, the effect gets at least one tick.
    e.fRemove = std::max(1, e.fRemove);
    return EffectThen::Frame;
}

void paintGlutton1(Effect_Skill& e, mGraphics& g) {
    for (const auto& m : e.VecEff) {
        if (!m) continue;
        // Frame 1 marks a water spout, animated by its own counter at two ticks a picture; any
        // other value is a still piece of the trail.
        if (m->frame == 1) {
            draw(e.fraImgSubEff, (m->f / 2) % frameCount(e.fraImgSubEff), m->x, m->y, e.Dir, kBottom, g);
        } else {
            draw(e.fraImgEff, 0, m->x, m->y, e.Dir, kBottom, g);
        }
    }
}

EffectThen setUpGlutton2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_GLUTTON_BELLY);
    // standardFrame reads this as the number of ticks for each picture, so with fRemove 4 about
    // two pictures are seen.
    e.numNextFrame = 2;
    e.y -= 5;
    e.vy = -3;
    e.fRemove = 4;
    forward(e, 10);
    return EffectThen::Frame;
}

EffectThen setUpGlutton3(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_GUNNER_BULLET);
    e.y += 7;
    e.fRemove = 25;
    forward(e, 5);
    e.vMax = 14;
    return EffectThen::Frame;
}

void paintGlutton3(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.VecEff) {
        if (b) draw(e.fraImgEff, 2, b->x, b->y, e.Dir, kBottom, g);
    }
}

EffectThen setUpGlutton4(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_GUNNER_BULLET);
    e.y += 7;
    e.vx = e.Dir != MainObject::DIR_LEFT ? 48 : -48;
    e.fRemove = 20;
    forward(e, 25);
    // Remembers the start of the beam, so it must come after forward has moved e.x. paintGlutton4
    // draws from here to the current e.x.
    e.x1000 = e.x;
    return EffectThen::Frame;
}

void paintGlutton4(Effect_Skill& e, mGraphics& g) {
    // Taking the smaller x and the absolute width makes the beam work both ways: from 100 to 196
    // or to 4, it is 96 px wide, with its left edge at 100 or at 4.
    const int left = std::min(e.x1000, e.x);
    const int w = std::abs(e.x - e.x1000);
    if (w == 0) return;
    // Three bars, 6, 4 and 2 px high, share the centre line e.y. The order matters, since each
    // narrower bar is painted over the wider one.
    g.setColor(0xF37A18);
    g.fillRect(left, e.y - 3, w, 6);
    g.setColor(0xF3EB0B);
    g.fillRect(left, e.y - 2, w, 4);
    g.setColor(0xFFFFFF);
    g.fillRect(left, e.y - 1, w, 2);
}

EffectThen setUpAgentChalk_1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_CHALK_SHOT);
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 300);
    e.fRemove = 20;
    e.vMax = 16;
    return EffectThen::Frame;
}

void paintAgentChalk_1(Effect_Skill& e, mGraphics& g) {
    for (const auto& s : e.VecEff) {
        // Each shot brings its own transform in dis, so shots may point different ways.
        if (s) draw(e.fraImgEff, 1, s->x, s->y, s->dis, kCentre, g);
    }
}

EffectThen setUpAgentChalk_2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_CHALK_SHOT);
    e.fraImgSubEff = strip(SHEET_FIRE_BURST, 34, 34);
    e.fraImgSub2Eff = strip(SHEET_MARK_FLAME);
    e.fRemove = 20;
    e.vMax = 16;
    return EffectThen::Frame;
}

void paintAgentChalk_2(Effect_Skill& e, mGraphics& g) {
    for (const auto& s : e.VecEff) {
        if (!s) continue;
        if (s->frame == 1) {
            // Frame 1 is a flame that loops over three pictures, two ticks each: at s->f = 5 it
            // shows 5 / 2 = 2. Any other frame is the flying shot.
            draw(e.fraImgSub2Eff, (s->f / 2) % 3, s->x, s->y, s->dis, kCentre, g);
        } else {
            draw(e.fraImgEff, 0, s->x, s->y, s->dis, kCentre, g);
        }
    }
    for (const auto& m : e.VecSubEff) {
        // These marks sit on an object and are drawn at its current position, so they follow it;
        // once it is invalid or dead they are no longer drawn.
        if (!m || !valid(m->obj) || m->obj->isDie) continue;
        const auto& o = *m->obj;
        if (m->frame == 1) {
            draw(e.fraImgSubEff, (m->f / 2) % frameCount(e.fraImgSubEff), o.x, o.y - o.hOne / 2 + 5, m->dis, kBottom,
                 g);
        } else {
            draw(e.fraImgEff, 2, o.x, o.y - o.hOne / 2, m->dis, kCentre, g);
        }
    }
}

}  // namespace bossbrawl

namespace {

// The first bosses' attacks that play on their own: the club, the cadet's jab and the alley
// cat's claws.
void registerBossBrawlRows(EffectRegistry& registry) {
    // A row pairs an id and its name with set-up, step and painter. The jab has no picture of its
    // own, hence the null painters.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_CLUBMAIDEN_1, "EFF_CLUBMAIDEN_1", &setUpClubmaiden1, &capped<stepClubmaiden1>, &standardFrame},
        {EFF_CLUBMAIDEN_2, "EFF_CLUBMAIDEN_2", &setUpClubmaiden2, &capped<stepClubmaiden2>, &paintClubmaiden2},
        {EFF_CADET_1, "EFF_CADET_1", &setUpCadet, &capped<stepCadet>, nullptr},
        {EFF_CADET_2, "EFF_CADET_2", &setUpCadet, &capped<stepCadet>, nullptr},
        {EFF_ALLEYCAT_1, "EFF_ALLEYCAT_1", &setUpAlleycat1, &capped<stepAlleycat1>, &paintAlleycat1},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerBossBrawlRows);
