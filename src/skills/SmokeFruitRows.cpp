/*
 * Runs four smoke attacks, each as a set-up, step and paint trio that a table at the end hands to
 * the registry under one or two effect types. Set-up loads sheets and fixes the end frame and
 * flight speed. Step then acts on exact values of e.f, launching bolts into VecEff and short-lived
 * puffs into VecSubEff, while paint reads the same lists and counter. An effect leaves once its
 * end frame has passed and both lists are empty, so a bolt still in flight holds it open. Attacks
 * that hide the attacker must show it again before that end frame.
 */
#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
// The given point is the middle of the picture's lower edge, so a cloud drawn at the attacker's x
// and y stands where the attacker stands.
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
// The snowfall shows only the top of the pillar picture.
constexpr int kSnowRows = 62;

// A null sheet draws nothing, so painters can pass an optional sheet without testing it first.
void strip(const std::shared_ptr<FrameImage>& sheet, int idx, int x, int y, int trans, int anchor, mGraphics& g) {
    if (sheet) sheet->drawFrame(idx, x, y, trans, anchor, g);
}

// Death counts by either sign, the flag or the action; the cloud painters drop the attacker's
// cloud as soon as one of them is set.
bool presentAndAlive(const std::shared_ptr<MainObject>& o) {
    return valid(o) && !o->isDie && o->Action != MainObject::AC_DIE;
}

// The puffs of VecSubEff; an upgraded skill's sparks (frame 1) use the spark sheet.
void paintPuffs(const Effect_Skill& e, const std::shared_ptr<FrameImage>& puffs,
                const std::shared_ptr<FrameImage>& sparks, mGraphics& g) {
    // Here frame is a marker and not a picture index; the picture comes from the puff's age f. A
    // spark cycles through pictures 3, 4 and 5, so at age 7 it shows 7 % 3 + 3 = 4.
    const int n = frameCount(puffs);
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        if (p->frame == 1)
            strip(sparks, p->f % 3 + 3, p->x, p->y, 0, kCentre, g);
        else
            strip(puffs, p->f % n, p->x, p->y, 0, kCentre, g);
    }
}

// A bolt from A to B at the effect's speed: it arrives when its f reaches its fRe.
std::shared_ptr<Point> bolt(Effect_Skill& e, int ax, int ay, int bx, int by) {
    // create_Speed fills a fresh Point_Focus with the step (vx, vy) and the number of steps fRe.
    // The aim is also kept in x2 and y2, because stepFist places the landed fist exactly there;
    // the other attacks land a bolt at its own x and y.
    const auto way = e.create_Speed(bx - ax, by - ay, std::make_shared<Point_Focus>(), ax, ay, bx, by);
    auto p = addParticle(e.VecEff, ax, ay, way->vx, way->vy, way->fRe);
    p->x2 = bx;
    p->y2 = by;
    return p;
}

void puff(Effect_Skill& e, int px, int py, int vx, int vy, int life) { addParticle(e.VecSubEff, px, py, vx, vy, life); }

// A rising puff of the effect's own cloud.
void cloudPuff(Effect_Skill& e) {
    // Each random value gets its own statement because C++ leaves the evaluation order of call
    // arguments open; several draws inside one call could take their numbers in a different order.
    const int px = e.x + CRes::random_Am_0(15);
    const int py = e.y + CRes::random(20);
    const int vx = CRes::random_Am_0(3);
    const int vy = -CRes::random(3, 7);
    puff(e, px, py, vx, vy, CRes::random(6, 10));
}
// The puff a flying bolt leaves where it is.
void boltPuff(Effect_Skill& e, const Point& b) {
    const int vy = -CRes::random(1, 3);
    puff(e, b.x, b.y, 0, vy, CRes::random(3, 6));
}

// Half of the end test. Puffs count too, so the last smoke fades out instead of vanishing with the
// effect.
bool listsEmpty(const Effect_Skill& e) { return e.VecEff.size() == 0 && e.VecSubEff.size() == 0; }

// Walks the bolts of VecEff: each flies a step, `fly` sees it, and one that has arrived is
// handed to `land` and dropped.
template <typename Fly, typename Land>
void flyBolts(Effect_Skill& e, Fly fly, Land land) {
    walk(e.VecEff, [&](Point& b) {
        b.update();
        fly(b);
        // The arrival test follows fly, so a bolt leaves its trail on the arriving step as well,
        // before land sees it.
        if (b.f < b.fRe) return false;
        land(b);
        return true;
    });
}

// ---- the smoke fist ----

EffectThen setUpFist(Effect_Skill& e) {
    e.addSoundBuff();
    e.fraImgEff = sheets::strip(SHEET_SMOKE_FIST);
    e.fraImgSubEff = sheets::strip(SHEET_SMOKE_FIST_CLOUD, 32, 38);
    e.fraImgSub2Eff = sheets::strip(SHEET_FIGHTER_DUST);
    // The ring sheet is loaded for the upgraded type alone; stepFist marks sparks with frame 1
    // under the same condition, so the plain type never asks for it.
    if (e.typeEffect == EFF_VAPOR_1_L2) e.fraImgSub3Eff = sheets::strip(SHEET_SMOKE_RING, 28, 28);
    // This is the earliest end. The fist leaves at frame 24 and may well fly past 30, which the
    // list test in stepFist allows for.
    e.fRemove = 30;
    e.vMax = 12;
    return EffectThen::Frame;
}

// Existing puffs and fists advance before new ones are added, so a fist launched at frame 24 takes
// its first step on the next call.
void stepFist(Effect_Skill& e) {
    const bool upgraded = e.typeEffect == EFF_VAPOR_1_L2;
    stepParticles(e.VecSubEff);
    const int n = frameCount(e.fraImgSubEff);
    walk(e.VecEff, [&e, upgraded, n](Point& s) {
        // Read before the move, so it stays true through the arriving step. The strike therefore
        // comes on a later call at the earliest, with the fist already set on its end point.
        const bool flying = s.f < s.fRe;
        if (flying) {
            s.update();
            if (s.f >= s.fRe) {
                // It stands still at its end from here on.
                s.x = s.x2;
                s.y = s.y2;
            }
        }
        if (upgraded && e.f % 2 == 0 && !MotherCanvas::lowGraphic) {
            addParticle(e.VecSubEff, s.x, s.y, 0, 0, 7)->frame = 1;
        }
        const int px = s.x + CRes::random_Am_0(5);
        const int vy = -CRes::random(1, 4);
        puff(e, px, s.y, 0, vy, CRes::random(4, 7));
        ++s.frame;
        // Painting shows frame / 2, so the cap holds a flying fist on its last picture: with n = 4
        // it stops at 6, picture 3. After landing, the count runs on uncapped and the strike needs
        // at least n. A long flight strikes on the first step after landing (7), while a fist that
        // lands at 2 waits two steps.
        if (flying) s.frame = std::min(s.frame, 2 * (n - 1));
        if (flying || s.frame < n) return false;
        // Once the strike is done, returning true drops the fist, so its knock, sound and impacts
        // happen a single time.
        knock(e, 2, target(e));
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        impact(e, END_SMOKE_1, 0, {s.x, s.y});
        impact(e, END_PARTICAL_VL, 4, {s.x, s.y});
        impact(e, END_FIGHTER_S1_FINAL, 3, {e.toX, e.toY});
        if (upgraded) impact(e, END_VAPOR_L2, 0, {e.toX, e.toY});
        return true;
    });
    // Smoke rises thinly at first, more thickly during frames 11 to 20, when it is also shifted 10
    // to the side opposite am_duong, and thinly again around the launch.
    if ((e.f >= 0 && e.f <= 10) || (e.f >= 21 && e.f <= 25)) {
        if (CRes::random(4) == 0) cloudPuff(e);
    } else if (e.f >= 11 && e.f <= 20 && CRes::random(2) == 0) {
        const int px = e.x + CRes::random_Am_0(15) - 10 * e.am_duong;
        const int py = e.y + CRes::random(20);
        const int vx = CRes::random_Am_0(4);
        const int vy = -CRes::random(4, 8);
        puff(e, px, py, vx, vy, CRes::random(8, 14));
    }
    if (e.f == 24) {
        sound(e, Sound_Key::SOUND_EFF_BAN_RA);
        // The aim is renewed at launch, since the target may have moved during the wind-up. It is
        // half the target's height above its y: y 200 and hOne 50 give 175. With no valid target
        // the earlier toX and toY stand.
        if (const auto t = target(e); valid(t)) {
            e.toX = t->x;
            e.toY = t->y - t->hOne / 2;
        }
        bolt(e, e.x, e.y, e.toX, e.toY);
        addVir(e, 5, 6, 12, true);
    }
    if (e.f >= e.fRemove && listsEmpty(e)) e.removeEff();
}

void paintFist(Effect_Skill& e, mGraphics& g) {
    // Puffs go first so that the fist is drawn over its own smoke.
    paintPuffs(e, e.fraImgSub2Eff, e.fraImgSub3Eff, g);
    for (const auto& s : e.VecEff) {
        if (s) strip(e.fraImgSubEff, s->frame / 2, s->x, s->y, e.Dir, kCentre, g);
    }
}

// ---- smoke bolts from the sky ----

EffectThen setUpSkyBolts(Effect_Skill& e) {
    e.addSoundBuff();
    // Sheet roles differ from what the names suggest: SHEET_SMOKE_BOLT is drawn at the top of the
    // attacker's cloud, while the falling bolts use SHEET_SMOKE_PILLAR.
    e.fraImgEff = sheets::strip(SHEET_SMOKE_BOLT_CLOUD);
    e.fraImgSubEff = sheets::strip(SHEET_SMOKE_BOLT, 50, 40);
    e.fraImgSub2Eff = sheets::strip(SHEET_SMOKE_PILLAR);
    e.fraImgSub3Eff = sheets::strip(SHEET_FIGHTER_DUST);
    if (e.typeEffect == EFF_VAPOR_2_L2) e.fraImgSub4Eff = sheets::strip(SHEET_SMOKE_RING, 28, 28);
    e.fRemove = 30;
    e.vMax = 26;
    return EffectThen::Frame;
}

void skyWave(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
    // Drawn once per wave, so the bolts of one wave leave a common point and spread only through
    // their landing offsets. With e.x 300, am_duong 1 and d 10 they start at x 270.
    const int d = CRes::random_Am_0(30);
    const int h = CRes::random_Am_0(20);
    eachValidTarget(e, [&](const std::shared_ptr<MainObject>& t) {
        const int bx = t->x + CRes::random_Am_0(15);
        const int by = t->y + CRes::random_Am_0(10);
        bolt(e, e.x + d - 40 * e.am_duong, e.y + h - 160, bx, by);
    });
}

void stepSkyBolts(Effect_Skill& e) {
    const bool upgraded = e.typeEffect == EFF_VAPOR_2_L2;
    // Besides the spark trail, this adds the waves at frames 12 and 17: four waves instead of two.
    // Low graphics thus brings the upgraded form back to two.
    const bool afterimages = upgraded && !MotherCanvas::lowGraphic;
    stepParticles(e.VecSubEff);
    flyBolts(
        e,
        [&](const Point& b) {
            if (afterimages) addParticle(e.VecSubEff, b.x, b.y, 0, 0, 3)->frame = 1;
            boltPuff(e, b);
        },
        [&](const Point& b) {
            // The shake is assigned, not added, so bolts landing on the same step do not stack it.
            LoadMap::timeVibrateScreen = CRes::random(6, 12);
            impact(e, END_SMOKE_1, 0, {b.x, b.y});
            impact(e, END_NO_DAT, 0, {b.x, b.y});
            impact(e, END_ROCK_NEW, 0, {b.x, b.y});
        });
    if (e.f >= 0 && e.f <= 5 && CRes::random(3) == 0) cloudPuff(e);
    // Legs vanish at 8 and the body at 10, and both return at 26. Keep that return below fRemove
    // (30), or the effect could end with the attacker still hidden.
    if (e.f == 8) hideLegs(e);
    if (e.f == 10) hide(e);
    if (e.f == 15 || e.f == 20 || (afterimages && (e.f == 12 || e.f == 17))) skyWave(e);
    if (e.f == 26) {
        liftAttacker(e, 0);
        show(e);
        showLegs(e);
    }
    if (e.f >= e.fRemove && listsEmpty(e)) e.removeEff();
}

void paintSkyBolts(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    // Only the cloud depends on the attacker; puffs and bolts below are painted even when it is
    // dead or gone.
    if (presentAndAlive(a) && e.f >= 7) {
        strip(e.fraImgEff, (e.f - 7) / 2, a->x, a->y, e.Dir, kBottom, g);
        const int n = frameCount(e.fraImgSubEff);
        const int cloudY = a->y - a->dy + 5;
        // Frame 10 gives -1 / 2, which C++ truncates to 0, so the index does not go negative.
        // Frames 10 to 12 show picture 0 and 13 to 14 picture 1.
        if (e.f >= 10 && e.f <= 16) strip(e.fraImgSubEff, ((e.f - 11) / 2) % n, a->x, cloudY, e.Dir, kBottom, g);
        // Counting down from 36 plays the pictures backwards: frame 24 gives 6 and frame 29 gives
        // 3, before wrapping by n.
        if (e.f >= 24 && e.f <= 29) strip(e.fraImgSubEff, ((36 - e.f) / 2) % n, a->x, cloudY, e.Dir, kBottom, g);
    }
    paintPuffs(e, e.fraImgSub3Eff, e.fraImgSub4Eff, g);
    const int n = frameCount(e.fraImgSub2Eff);
    for (const auto& b : e.VecEff) {
        if (b) strip(e.fraImgSub2Eff, (b->f / 2) % n, b->x, b->y, e.Dir, kCentre, g);
    }
}

// ---- the monster's smoke rain ----

EffectThen setUpRain(Effect_Skill& e) {
    e.fraImgEff = sheets::strip(SHEET_SMOKE_BOLT_CLOUD);
    e.fraImgSubEff = sheets::strip(SHEET_SMOKE_BOLT, 51, 43);
    e.fraImgSub2Eff = sheets::strip(SHEET_SMOKE_COLUMN);
    e.fraImgSub3Eff = sheets::strip(SHEET_FIGHTER_DUST);
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 100);
    // Must stay above 18, the frame at which stepRain shows the attacker again.
    e.fRemove = 20;
    e.vMax = 26;
    return EffectThen::Frame;
}

void stepRain(Effect_Skill& e) {
    stepParticles(e.VecSubEff);
    flyBolts(
        e, [&](const Point& b) { boltPuff(e, b); },
        [&](const Point& b) {
            sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
            addVir(e, 5, 5, 10, false);
            impact(e, END_SMOKE_1, 0, {b.x, b.y});
        });
    if (e.f >= 0 && e.f <= 7 && CRes::random(4) == 0) cloudPuff(e);
    if (e.f == 9) hideLegs(e);
    if (e.f == 11) {
        sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
        hide(e);
    }
    if (e.f == 15) {
        const int d = CRes::random_Am_0(20);
        // Unlike skyWave, a bolt starts above its own target, so it drops almost straight,
        // drifting at most by the random landing offset. The start height is measured from e.y and
        // shared by the whole volley.
        eachValidTarget(e, [&](const std::shared_ptr<MainObject>& t) {
            const int bx = t->x + CRes::random_Am_0(15);
            const int by = t->y + CRes::random_Am_0(10);
            bolt(e, t->x, e.y + d - 160, bx, by);
        });
    }
    // The attacker reappears without waiting for the bolts, which fly on by themselves.
    if (e.f == 18) {
        liftAttacker(e, 0);
        show(e);
        showLegs(e);
    }
    if (e.f >= e.fRemove && listsEmpty(e)) e.removeEff();
}

void paintRain(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (presentAndAlive(a)) {
        if (e.f >= 7 && e.f <= 12) strip(e.fraImgEff, (e.f - 7) / 2, a->x, a->y, e.Dir, kBottom, g);
        const int n = frameCount(e.fraImgSubEff);
        const int cloudY = a->y - a->dy + 5;
        // Rising takes indices 0, 1, 2 over frames 9 to 11; the line below takes 2, 1, 0 over
        // frames 18 to 20, so the cloud closes the way it opened.
        if (e.f >= 9 && e.f <= 11) strip(e.fraImgSubEff, (e.f - 9) % n, a->x, cloudY, e.Dir, kBottom, g);
        if (e.f >= 18 && e.f <= 20) strip(e.fraImgSubEff, (20 - e.f) % n, a->x, cloudY, e.Dir, kBottom, g);
    }
    for (const auto& b : e.VecEff) {
        if (!b) continue;
        if (e.typeEffect != EFF_SNOW_DOWN) {
            strip(e.fraImgSub2Eff, 0, b->x, b->y, e.Dir, kCentre, g);
            continue;
        }
        // Cropping needs the raw image, as strip draws whole frames. The row count is limited by
        // the picture's height: 80 rows are cut to 62, while a picture of 50 keeps its 50. The
        // crop's lower edge sits on the bolt's point.
        const auto& sheet = e.fraImgSub2Eff;
        const auto img = sheet ? sheet->getImageFrame() : nullptr;
        if (!img || sheet->frameWidth <= 0) continue;
        const int rows = std::min(kSnowRows, mImage::getImageHeight(img->image));
        if (rows > 0) {
            g.drawRegion(img, 0, 0, sheet->frameWidth, rows, 0, static_cast<float>(b->x), static_cast<float>(b->y),
                         kBottom);
        }
    }
    const int n = frameCount(e.fraImgSub3Eff);
    for (const auto& p : e.VecSubEff) {
        if (p) strip(e.fraImgSub3Eff, p->f % n, p->x, p->y, 0, kCentre, g);
    }
}

// ---- the monster's smoke shot ----

EffectThen setUpShot(Effect_Skill& e) {
    e.fraImgEff = sheets::strip(SHEET_SMOKE_COLUMN);
    e.fraImgSubEff = sheets::strip(SHEET_SPLASH_RING, 28, 28);
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 100);
    e.fRemove = 20;
    // Used by paintShot as the drawing transform, not as a picture index. It is chosen from the
    // facing at set-up, before the shot is launched.
    e.frame = e.Dir == MainObject::DIR_RIGHT ? 6 : 5;
    e.vMax = 14;
    return EffectThen::Frame;
}

void stepShot(Effect_Skill& e) {
    const int trailFrames = frameCount(e.fraImgSubEff);
    // Trail marks stand still and age here rather than through stepParticles, so the life of 0
    // they are added with plays no part. Each picture lasts two steps: with 4 pictures a mark goes
    // when f reaches 8.
    walk(e.VecSubEff, [&](Point& p) {
        ++p.f;
        return p.f / 2 >= trailFrames;
    });
    flyBolts(
        e,
        [&](const Point& b) {
            // A mark on every second step leaves gaps in the trail.
            if (e.f % 2 == 0) addParticle(e.VecSubEff, b.x, b.y, 0, 0, 0);
        },
        [&](const Point& b) {
            sound(e, Sound_Key::SOUND_EFF_DA);
            impact(e, END_SMOKE_1, 0, {b.x, b.y});
        });
    if (e.f == 8) {
        sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
        // One shot per valid target, from the effect's own position to the middle of the target's
        // height as it is at this frame; later movement is not followed.
        eachValidTarget(e, [&](const std::shared_ptr<MainObject>& t) { bolt(e, e.x, e.y, t->x, t->y - t->hOne / 2); });
    }
    if (e.f >= e.fRemove && listsEmpty(e)) e.removeEff();
}

void paintShot(Effect_Skill& e, mGraphics& g) {
    // Trail marks are painted first, so the shot covers the newest of them.
    const int n = frameCount(e.fraImgSubEff);
    for (const auto& m : e.VecSubEff) {
        if (m) strip(e.fraImgSubEff, (m->f / 2) % n, m->x, m->y, e.Dir, kCentre, g);
    }
    // The shot's picture stands upright: it is turned to fly sideways.
    for (const auto& b : e.VecEff) {
        if (b) strip(e.fraImgEff, 0, b->x, b->y, e.frame, kCentre, g);
    }
}

// The smoke power's skills (the smoke fist and the smoke bolts from the sky, with their
// upgraded forms) and a monster's smoke rain and smoke shot.
void registerSmokeFruitRows(EffectRegistry& registry) {
    // Paired types share their three functions, which tell them apart by typeEffect, so a new
    // variant needs a row here and a branch there. Static storage keeps the rows alive after this
    // call returns.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_VAPOR_1, "EFF_VAPOR_1", &setUpFist, &capped<stepFist>, &paintFist},
        {EFF_VAPOR_1_L2, "EFF_VAPOR_1_L2", &setUpFist, &capped<stepFist>, &paintFist},
        {EFF_VAPOR_2, "EFF_VAPOR_2", &setUpSkyBolts, &capped<stepSkyBolts>, &paintSkyBolts},
        {EFF_VAPOR_2_L2, "EFF_VAPOR_2_L2", &setUpSkyBolts, &capped<stepSkyBolts>, &paintSkyBolts},
        {EFF_MON_VAPOR_1, "EFF_MON_VAPOR_1", &setUpRain, &capped<stepRain>, &paintRain},
        {EFF_SNOW_DOWN, "EFF_SNOW_DOWN", &setUpRain, &capped<stepRain>, &paintRain},
        {EFF_MON_VAPOR_2, "EFF_MON_VAPOR_2", &setUpShot, &capped<stepShot>, &paintShot},
    };
    // A row that breaks the labelling check stops the build instead of failing at run time.
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

// The registering function sits in the unnamed namespace and cannot be named from another source
// file, so the hook-up has to be made here.
SKILL_EFFECT_ROWS(registerSmokeFruitRows);
