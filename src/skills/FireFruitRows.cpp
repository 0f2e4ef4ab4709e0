/*
 * Runs two fire skills, each with a plain form and upgraded ones, as set-up, step and paint
 * functions tied to effect ids by the table at the end. Set-up picks the sheets and the colour
 * block frameSuper, the step moves everything by the effect's tick e.f, and the painters only read
 * what the step left. VecEff holds the main flames and VecSubEff the smoke, sparks and embers. The
 * rain keeps positions in pixels, while the burst keeps its VecEff flames in thousandths and its
 * VecSubEff points in pixels, so the two lists must not be mixed.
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
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// Fire balls keep their place in thousandths of a pixel.
constexpr int kMilli = 1000;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;

// Used below as a divisor and to find the closing frames, so it is never less than 1, even when
// the sheet is null.
int perColumn(const std::shared_ptr<FrameImage>& sheet) { return sheet ? std::max(1, sheet->maxNumFrame) : 1; }

bool presentAndAlive(const std::shared_ptr<MainObject>& o) {
    return valid(o) && !o->isDie && o->Action != MainObject::AC_DIE;
}

// A grid frame in the effect's block (block 0 is the plain sheet).
void drawBlock(const std::shared_ptr<FrameImage>& sheet, int idx, int x, int y, int trans, int anchor, mGraphics& g) {
    if (sheet) sheet->drawFrameNew_BeginSuper(idx, x, y, trans, anchor, g);
}

// ---- the fire rain ----

EffectThen setUpRain(Effect_Skill& e) {
    e.addSoundBuff();
    // Both the range test and the subtraction rest on the three SUPER ids being consecutive. The
    // other forms stay on block 0.
    const bool super = e.typeEffect >= EFF_BLAZE_1_L2_SUPER_1 && e.typeEffect <= EFF_BLAZE_1_L2_SUPER_3;
    e.frameSuper = static_cast<int8_t>(super ? e.typeEffect - 258 : 0);
    e.fraImgEff = gridFrom(SHEET_FIRE_RAIN_DROP, 2, e.frameSuper);
    // The plain rain leaves these two sheets null; it makes no smoke and its painter doesn't ask
    // for them.
    if (e.typeEffect != EFF_BLAZE_1) {
        e.fraImgSubEff = gridFrom(SHEET_FIRE_SMOKE_RING, 3, e.frameSuper);
        e.fraImgSub2Eff = gridFrom(SHEET_SPARK_TRAIL, 5, e.frameSuper);
    }
    e.fRemove = 30;
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 250);
    // A first aim, kept if the attacker or target is no longer valid on tick 14, when stepRain
    // aims again.
    if (const auto t = target(e)) {
        e.toX = t->x;
        e.toY = t->y;
    }
    return EffectThen::Frame;
}

void landDrop(Effect_Skill& e, const Point& d, bool upgraded) {
    if (CRes::random(2) == 0) sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
    if (!upgraded) {
        impact(e, END_BLAZE_1, 0, {d.x, d.y});
    } else if (CRes::random(2) == 0) {
        impact(e, END_BLAZE_1, 0, {d.x, d.y});
    } else {
        // Variant 0 belongs to the upgraded form without a block; the SUPER forms take the variant
        // one above their block number.
        impact(e, END_BLAZE_1_L2, e.typeEffect == EFF_BLAZE_1_L2 ? 0 : e.frameSuper + 1, {d.x, d.y});
    }
    if (CRes::random(upgraded ? 2 : 4) == 0) {
        impact(e, END_ROCK_NEW, 1, {d.x, d.y});
        impact(e, END_NO_DAT, 0, {d.x, d.y + 5});
    }
}

void stepRain(Effect_Skill& e) {
    const bool upgraded = e.typeEffect != EFF_BLAZE_1;
    if (upgraded) {
        const int smokeFrames = frameCount(e.fraImgSub2Eff);
        walk(e.VecSubEff, [smokeFrames](Point& p) {
            p.y += p.vy;
            return ++p.f >= smokeFrames;
        });
    }
    walk(e.VecEff, [&](Point& d) {
        // Smoke starts 30 pixels above the place the drop is about to leave. VecSubEff has already
        // been walked in this step, so new smoke first rises on the next tick.
        if (upgraded) addParticle(e.VecSubEff, d.x, d.y - 30, 0, -4, 0);
        d.update();
        if (d.f < d.fRe) return false;
        landDrop(e, d, upgraded);
        return true;
    });
    const auto a = attacker(e);
    const auto t = target(e);
    if (upgraded && e.f >= 4 && e.f <= 26) hideLegs(e);
    // The plain form climbs from 30 on tick 7 to 180 on tick 12, the upgraded one from 40 to 240.
    if (e.f >= 7 && e.f <= 12) liftAttacker(e, upgraded ? 40 * e.f - 240 : 30 * e.f - 180);
    if (e.f == 14 && valid(a) && valid(t)) {
        e.toX = t->x;
        e.toY = t->y;
        e.x1000 = a->x;
        e.y1000 = a->y;
    }
    if (e.f >= 14 && e.f <= 26) hide(e);
    if (e.f == 20 || e.f == 25) sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
    // Drops start on ticks 17, 19, 21, 23 and 25. The walk above runs before they are added, so
    // the last ones move on ticks 26, 27 and 28 and land there, ahead of the removal on tick 30,
    // which doesn't wait for VecEff.
    if (e.f >= 17 && e.f <= 25 && e.f % 2 == 1) {
        const int drops = CRes::random(2, 4);
        for (int n = 0; n < drops; ++n) {
            const int vy = CRes::random(25, 35);
            const int dx = e.toX + CRes::random_Am(0, 50);
            // Starts the drop 3 * vy higher, which its three steps take back. With vy 30 it begins
            // 85 pixels above its scattered spot and lands 5 below it, so fast and slow drops end
            // at the same depth. The life of 3 passed below must match this factor.
            const int dy = e.toY + CRes::random_Am(0, 20) - 3 * vy + 5;
            auto d = addParticle(e.VecEff, dx, dy, 0, vy, 3);
            // A frame of the effect's own block: the drawing adds the block.
            d->frame = CRes::random(perColumn(e.fraImgEff));
        }
    }
    if (e.f == 19 || e.f == 25) {
        knock(e, 0, t);
        addVir(e, 1, 6, 12, false);
    }
    if (e.f == 27) {
        liftAttacker(e, 80);
        show(e);
        if (upgraded) showLegs(e);
    }
    // Carries on down from the 80 of tick 27: 60, 40 and 20.
    if (e.f >= 28 && e.f <= 30) liftAttacker(e, 620 - 20 * e.f);
    if (e.f >= e.fRemove) {
        show(e);
        e.removeEff();
    }
}

void paintRain(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& d : e.VecEff) {
        if (d) e.fraImgEff->drawFrameNew(d->frame, d->x, d->y, 0, kBottom, g);
    }
}

// The upgraded rain: rising sparks, the flames, and the leap's flare at the attacker's back.
void paintEmberStrike(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecSubEff) {
        if (p) drawBlock(e.fraImgSub2Eff, p->f, p->x, p->y, 0, kCentre, g);
    }
    for (const auto& d : e.VecEff) {
        if (d) drawBlock(e.fraImgEff, d->frame, d->x, d->y, 0, kBottom, g);
    }
    const auto a = attacker(e);
    // The flare belongs to the take-off, ticks 4 to 12, and is left out once the attacker is gone
    // or dying.
    if (!presentAndAlive(a) || e.f < 4 || e.f > 12) return;
    drawBlock(e.fraImgSubEff, e.f % perColumn(e.fraImgSubEff), a->x - 20 * e.am_duong, a->y - a->dy - 15,
              a->type_left_right, kCentre, g);
}

// ---- the fire burst ----

EffectThen setUpBurst(Effect_Skill& e) {
    e.addSoundBuff();
    const bool super = e.typeEffect >= EFF_BLAZE_2_L2_SUPER_1 && e.typeEffect <= EFF_BLAZE_2_L2_SUPER_3;
    e.frameSuper = static_cast<int8_t>(super ? e.typeEffect - 261 : 0);
    e.fraImgEff = gridFrom(SHEET_FIRE_BURST, 5, e.frameSuper);
    e.fraImgSubEff = gridFrom(SHEET_SPARK_TRAIL, 5, e.frameSuper);
    e.fraImgSub2Eff = gridFrom(SHEET_SPARK_TRAIL_ORANGE, 5, e.frameSuper);
    e.fraImgSub3Eff = gridFrom(SHEET_FIRE_COLUMN, 3, e.frameSuper);
    e.fRemove = 30;
    e.vMax = 12;
    if (const auto a = attacker(e)) {
        // Puts the burst on the attacker's ground line; the flame rings and the middle fire are
        // all placed from this y.
        e.y = a->y;
        impactTimed(e, END_LINE_IN, 0, {e.x, a->y - a->hOne / 2}, 1200);
    }
    return EffectThen::Frame;
}

// A ring of `count` flames from the effect's point, the angle running on by `step`.
void flames(Effect_Skill& e, int count, int first, int step, int fRe, int kind) {
    for (int k = 0; k < count; ++k) {
        const int angle = (first + step * k) % 360;
        // The vertical speed is half the horizontal one, so the ring spreads as a flat ellipse, as
        // if lying on the ground.
        auto p = addParticle(e.VecEff, e.x * kMilli, e.y * kMilli, CRes::getcos(angle) * e.vMax,
                             CRes::getsin(angle) * (e.vMax / 2), fRe);
        p->frame = kind;
        // A random phase keeps neighbouring flames from flickering in step.
        if (kind == 1) p->fSmall = CRes::random(frameCount(e.fraImgEff));
    }
}

void stepBurst(Effect_Skill& e) {
    const bool plain = e.typeEffect == EFF_BLAZE_2;
    walk(e.VecSubEff, [&](Point& p) {
        p.update();
        // The frame field is the kind here, not a picture: 0 is a rising spark, ended after age 9,
        // and 1 is an ember, ended by its own life.
        return (p.frame == 0 && p.f > 9) || (p.frame == 1 && p.f >= p.fRe);
    });
    walk(e.VecEff, [&e](Point& fl) {
        fl.update();
        if (fl.frame == 1 && e.f % 4 == 0) {
            const int age = CRes::random(3);
            // The starting age is added to the life as well, so it doesn't shorten the ember; it
            // only shifts the picture. An ember starting at age 2 opens on frame 1, one at age 0
            // or 1 on frame 0.
            auto ember = addParticle(e.VecSubEff, fl.x / kMilli, fl.y / kMilli, 0, 0, age + CRes::random(8, 10));
            ember->frame = 1;
            ember->f = age;
        }
        if (fl.f < fl.fRe) return false;
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        return true;
    });
    if (e.f >= 0 && e.f <= 10 && CRes::random(2) == 0) {
        const int px = e.x + CRes::random_Am_0(10);
        const int py = e.y - CRes::random(20) - 10;
        addParticle(e.VecSubEff, px, py, CRes::random_Am_0(3), -CRes::random(3, 7), 0)->frame = 0;
    }
    if (e.f == 15) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        // Whole degrees are used: 12 flames stand 30 apart, while 16 get 22 each and end at 330,
        // leaving a slightly wider gap before the first.
        const int count = plain ? 12 : 16;
        flames(e, count, 0, 360 / count, 7, 0);
    }
    if (e.f == 20) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        addVir(e, 1, 6, 12, true);
        const int count = plain ? 16 : 20;
        flames(e, count, 15, 360 / count, 12, 1);
    }
    if (e.f == 23 && !plain) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        addVir(e, 1, 6, 12, true);
        flames(e, 24, 30, 15, 16, 1);
    }
    if (e.f == 26) eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& o) { knock(e, 1, o); });
    // Waiting for both lists matters: flames of tick 20 live 12 steps, to tick 32, and those of
    // tick 23 live 16, to tick 39, dropping embers on the way. Ending on tick 30 would cut them
    // off.
    if (e.f >= e.fRemove && e.VecEff.size() == 0 && e.VecSubEff.size() == 0) {
        show(e);
        e.removeEff();
    }
}

void paintBurst(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.VecEff) {
        if (!b) continue;
        const int bx = b->x / kMilli, by = b->y / kMilli;
        const bool burning = b->f < b->fRe - 3;
        if (b->frame == 1) {
            // A flame loops frames 0 to 2 until three ticks before its end, then plays the last
            // three frames of its block. With 5 frames and a life of 12, ages 9, 10 and 11 show
            // frames 2, 3 and 4.
            const int idx = burning ? (b->f + b->fSmall) % 3 : b->f + perColumn(e.fraImgEff) - b->fRe;
            drawBlock(e.fraImgEff, idx, bx, by, 0, kCentre, g);
        } else if (b->frame == 0) {
            const int idx = burning ? b->f % 2 : b->f + perColumn(e.fraImgSubEff) - b->fRe;
            drawBlock(e.fraImgSubEff, idx, bx, by, 0, kCentre, g);
        }
    }
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        if (p->frame == 0)
            drawBlock(e.fraImgSubEff, p->f % perColumn(e.fraImgSubEff), p->x, p->y, 0, kCentre, g);
        else if (p->frame == 1)
            drawBlock(e.fraImgSub2Eff, (p->f / 2) % 3, p->x, p->y, 0, kBottom, g);
    }
    // The middle fire flares on ticks 8 to 12, stands as a column on 13 to 23, two ticks a frame,
    // and flares again on 24 to 28. Being drawn last, it covers the flames and embers.
    if ((e.f >= 8 && e.f <= 12) || (e.f >= 24 && e.f <= 28)) {
        drawBlock(e.fraImgEff, e.f % 5, e.x, e.y + 3, 0, kBottom, g);
    } else if (e.f >= 13 && e.f <= 23) {
        drawBlock(e.fraImgSub3Eff, (e.f / 2) % 3, e.x, e.y + 8, 0, kBottom, g);
    }
}

// The fire power's skills: the fire rain falling on the target from above, and the fire
// burst around the attacker, with their upgraded forms.
void registerFireFruitRows(EffectRegistry& registry) {
    // The forms of one skill share set-up and step, which tell them apart by typeEffect. Only the
    // plain rain has a painter of its own, since it draws its sheet without adding a block.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_BLAZE_1, "EFF_BLAZE_1", &setUpRain, &capped<stepRain>, &paintRain},
        {EFF_BLAZE_1_L2, "EFF_BLAZE_1_L2", &setUpRain, &capped<stepRain>, &paintEmberStrike},
        {EFF_BLAZE_1_L2_SUPER_1, "EFF_BLAZE_1_L2_SUPER_1", &setUpRain, &capped<stepRain>, &paintEmberStrike},
        {EFF_BLAZE_1_L2_SUPER_2, "EFF_BLAZE_1_L2_SUPER_2", &setUpRain, &capped<stepRain>, &paintEmberStrike},
        {EFF_BLAZE_1_L2_SUPER_3, "EFF_BLAZE_1_L2_SUPER_3", &setUpRain, &capped<stepRain>, &paintEmberStrike},
        {EFF_BLAZE_2, "EFF_BLAZE_2", &setUpBurst, &capped<stepBurst>, &paintBurst},
        {EFF_BLAZE_2_L2, "EFF_BLAZE_2_L2", &setUpBurst, &capped<stepBurst>, &paintBurst},
        {EFF_BLAZE_2_L2_SUPER_1, "EFF_BLAZE_2_L2_SUPER_1", &setUpBurst, &capped<stepBurst>, &paintBurst},
        {EFF_BLAZE_2_L2_SUPER_2, "EFF_BLAZE_2_L2_SUPER_2", &setUpBurst, &capped<stepBurst>, &paintBurst},
        {EFF_BLAZE_2_L2_SUPER_3, "EFF_BLAZE_2_L2_SUPER_3", &setUpBurst, &capped<stepBurst>, &paintBurst},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerFireFruitRows);
