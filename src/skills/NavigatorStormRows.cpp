/*
 * Runs two navigator skills whose hits travel: bolts and waves are particles in e.VecEff, which
 * fly() moves and hands to a callback on arrival. Set-up loads sheets and places the animation
 * beside the caster, the step launches particles at fixed ticks of e.f, and the paint draws what
 * is in flight. The bolt skill makes impacts in the callback; the sea skill leaves it empty and
 * hits the target as the effect ends. The steps remove the effect only when its time is up and
 * VecEff is empty, so they cut off nothing still flying.
 */
#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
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

constexpr int kBoltSpeed = 10;
constexpr int kWaveSpeed = 12;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
constexpr int kTopLeft = mGraphics::TOP | mGraphics::LEFT;
// The weapon columns of the animation sheets.
constexpr int kWeaponVariants = 5;

struct Hit {
    int kind, sub;
};
// What the ring's end leaves on every target, and the cloud's on the main one.
constexpr Hit kBurst[] = {{42, 0}, {41, 0}, {8, 0}, {108, 8}};
constexpr Hit kCloudBurst[] = {{41, 0}, {8, 0}, {108, 8}};

// y is at the feet and grows downward: y 200 with a height of 40 gives 180.
Spot middleOf(const MainObject& o) { return {o.x, o.y - o.hOne / 2}; }
// Never below 1, because the paint functions use it as a divisor and a null or empty sheet would
// otherwise give % 0.
int frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }
bool is(const Effect_Skill& e, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), e.typeEffect) != ids.end();
}

// The weapon variant comes with the attacker's looks from the server: outside the sheet's
// columns it draws the first.
int weaponOf(const MainObject& a) { return a.indexEff_1 >= 0 && a.indexEff_1 < kWeaponVariants ? a.indexEff_1 : 0; }

// A bolt or wave from (fromX, fromY) by (dx, dy) at vMax a step, flying at `toward` (or
// nothing); it arrives when its step count reaches its planned steps.
std::shared_ptr<Point> launch(Effect_Skill& e, int fromX, int fromY, int dx, int dy,
                              const std::shared_ptr<MainObject>& toward) {
    // The speed comes from e.vMax, so set-up has to fill that in before the first launch. (dx, dy)
    // is the whole way and not an end point: (100, 200) by (50, -30) ends at (150, 170).
    const auto way = e.create_Speed(dx, dy, std::make_shared<Point_Focus>(), fromX, fromY, fromX + dx, fromY + dy);
    auto b = addParticle(e.VecEff, fromX, fromY, way->vx, way->vy, way->fRe);
    b->obj = toward;
    return b;
}

// The animation at the caster's side stays where the caster stood and turns with it.
void followFacing(Effect_Skill& e) {
    const auto a = attacker(e);
    // Worked out from the kept x1000 and not added to e.x, so turns do not pile up: an x1000 of
    // 300 gives 280 or 320. Without a valid attacker the last side stays.
    if (valid(a)) e.x = e.x1000 + (a->Dir == MainObject::DIR_LEFT ? -20 : 20);
}

// ---- skill 3 ----

EffectThen setUpBolts(Effect_Skill& e) {
    const auto a = attacker(e);
    e.fRemove = 20;
    e.vMax = kBoltSpeed;
    e.x1000 = e.x;
    e.x = e.x1000 + (a && a->Dir == MainObject::DIR_LEFT ? -20 : 20);
    e.indexEff_1 = a ? weaponOf(*a) : 0;
    if (e.typeEffect == EFF_NAVIGATOR_S3_L1) {
        e.fraImgEff = strip(SHEET_NAVIGATOR_BOLT_SMALL);
        e.fraImgSubEff = grid(SHEET_SHARDS, 6);
    } else {
        e.fraImgEff = strip(SHEET_NAVIGATOR_BOLT);
        e.fraImgSubEff = grid(SHEET_SHARDS_BIG, 2);
        e.fraImgSub2Eff = strip(cutAt(SHEET_SPLINTER, 24, 24));
    }
    // Levels 3 to 7 launch later and so get 26 ticks instead of 20. The timed impact sits about
    // two thirds up the caster: a height of 50 gives 50 / 3 * 2 = 32.
    if (a && !is(e, {EFF_NAVIGATOR_S3_L1, EFF_NAVIGATOR_S3_L2})) {
        impactTimed(e, END_LINE_IN, 0, {e.x, a->y - (a->hOne / 3) * 2}, 1000);
        e.fRemove = 26;
    }
    sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    return EffectThen::Frame;
}

// Levels 1 to 5: a bolt at each target record in turn, every third tick.
void stepBolts(Effect_Skill& e) {
    followFacing(e);
    const bool aboveHead = is(e, {EFF_NAVIGATOR_S3_L3, EFF_NAVIGATOR_S3_L4, EFF_NAVIGATOR_S3_L5});
    const bool early = is(e, {EFF_NAVIGATOR_S3_L1, EFF_NAVIGATOR_S3_L2});
    // With fRemove at 20, levels 1 and 2 launch at ticks 6, 9, 12, 15 and 18; with 26, levels 3 to
    // 5 launch at 12, 15, 18, 21 and 24. One use thus makes at most five launches, however many
    // records there are.
    if (e.f > 5 && e.f % 3 == 0 && e.f <= e.fRemove && (early || e.f > 9)) {
        if (e.indexObjBefire >= 0 && e.indexObjBefire < e.vecObjBeFire.size()) {
            // The index moves on before the object is looked up, so a record whose object is gone
            // still uses up its turn.
            const auto r = e.vecObjBeFire.elementAt(e.indexObjBefire++);
            const auto o = r ? MainObject::get_Object(r->ID, r->tem) : nullptr;
            if (o) {
                // Levels 3 to 5 aim 20 above the head, the others at the middle: for a height of
                // 40 that is 60 or 20 above the feet.
                const int h = aboveHead ? o->hOne + 20 : o->hOne / 2;
                launch(e, e.x, e.y, o->x - e.x, o->y - h - e.y, o);
            }
        } else if (e.typeEffect == EFF_NAVIGATOR_S3_L5 && !MotherCanvas::lowGraphic) {
            // Level 5 fills the launches left over after its last record with bolts to random
            // places. They carry no object, so they burst where they end.
            launch(e, e.x, e.y, CRes::random_Am_0(100), CRes::random_Am_0(60) - 50, nullptr);
        }
    }
    fly(e.VecEff, [&e, aboveHead](const Point& b) {
        sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
        if (e.typeEffect == EFF_NAVIGATOR_S3_L1) {
            impact(e, END_NAVIGATOR_4, 0, {b.x, b.y});
        } else if (e.typeEffect == EFF_NAVIGATOR_S3_L2) {
            impact(e, END_NAVIGATOR_7, 0, {b.x, b.y});
        } else if (aboveHead) {
            sound(e, Sound_Key::SOUND_EFF_SET);
            hitShake(e);
            const int sub = e.typeEffect == EFF_NAVIGATOR_S3_L3 ? 0 : e.typeEffect == EFF_NAVIGATOR_S3_L4 ? 1 : 2;
            // Uses the target's present place, which may no longer be where the bolt was aimed at
            // launch.
            if (valid(b.obj)) {
                GameScreen::addEffectEnd_ObjTo(END_NAVIGATOR_5, sub, b.obj->x, b.obj->y - b.obj->hOne - 20, b.obj->ID,
                                               b.obj->typeObject, 0, attacker(e));
            } else {
                impact(e, END_NAVIGATOR_5, sub, {b.x, b.y});
            }
        }
        impact(e, END_EFFECT_SKILL_1, 1, {b.x, b.y});
    });
    if (e.f > e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

// Levels 6 and 7: one bolt straight up, then a ring of them above the caster's head, and a burst on
// every target at the end.
void stepRing(Effect_Skill& e) {
    followFacing(e);
    const auto a = attacker(e);
    if (a && e.f == 10) launch(e, e.x, e.y, 0, -(a->hOne + 50), nullptr);
    if (a && e.f >= 10 && e.f <= 19) {
        // Ten ticks make one full turn in steps of 36 degrees: tick 10 gives 0, tick 13 gives
        // (4680 - 3600) / 10 = 108 and tick 19 gives 324.
        const int angle = (e.f * 360 - 3600) / 10;
        auto ringBolt = [&](int radius, int rise, int frame) {
            // The cosine and sine are scaled by 1000, hence the division. The vertical swing stays
            // at 30 whatever the radius, which makes a flat ellipse: at angle 0, radius 100 and
            // rise 50, a bolt ends 100 to the side and hOne + 50 above e.y.
            const int dx = CRes::getcos(angle) * radius / 1000;
            const int dy = CRes::getsin(angle) * 30 / 1000 - a->hOne - rise;
            launch(e, e.x, e.y, dx, dy, a)->frame = frame;
        };
        if (e.typeEffect == EFF_NAVIGATOR_S3_L6) {
            ringBolt(100, 50, 0);
        } else {
            ringBolt(100, 25, 0);
            // The 1 marks the outer ring, so that the arrival callback can give it another kind of
            // impact.
            ringBolt(150, 50, 1);
        }
    }
    fly(e.VecEff, [&e](const Point& b) {
        sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
        sound(e, Sound_Key::SOUND_EFF_SET);
        hitShake(e);
        const int kind = e.typeEffect == EFF_NAVIGATOR_S3_L7 && b.frame == 1 ? 185 : 39;
        // Ring bolts carry the caster in obj and take sub 2; the single bolt sent straight up has
        // none and takes sub 3.
        impact(e, kind, b.obj ? 2 : 3, {b.x, b.y});
        impact(e, END_EFFECT_SKILL_1, 1, {b.x, b.y});
    });
    if (e.f > e.fRemove && e.VecEff.size() == 0) {
        // Runs in the same tick as the removal, so the burst comes once, after the last bolt has
        // landed.
        for (const auto& r : e.vecObjBeFire) {
            const auto o = r ? MainObject::get_Object(r->ID, r->tem) : nullptr;
            if (!o) continue;
            for (const Hit& h : kBurst) GameScreen::addEffectEnd(h.kind, h.sub, o->x, o->y - o->hOne / 2, e.Dir, o);
        }
        e.removeEff();
    }
}

void paintBolts(Effect_Skill& e, mGraphics& g) {
    if (e.f < e.fRemove && e.fraImgSubEff) {
        // maxNumFrame serves as the frames per weapon column: with 6, tick 8 and variant 2 give 2
        // + 12 = 14.
        const int k = std::max(1, e.fraImgSubEff->maxNumFrame);
        e.fraImgSubEff->drawFrameNew(e.f % k + k * e.indexEff_1, e.x, e.y, e.Dir, kCentre, g);
        if (e.fraImgSub2Eff) {
            // Counted on the staff's sheet: a glitter strip shorter than it skips the frames past its end.
            e.fraImgSub2Eff->drawFrame(e.f % frames(e.fraImgSubEff), e.x, e.y, e.Dir, kCentre, g);
        }
    }
    for (const auto& b : e.VecEff) {
        if (!b) continue;
        if (e.fraImgEff) e.fraImgEff->drawFrame(b->f % frames(e.fraImgEff), b->x, b->y, e.Dir, kCentre, g);
        if (e.fraImgSub2Eff) {
            e.fraImgSub2Eff->drawFrame(b->f % frames(e.fraImgSub2Eff), b->x, b->y, e.Dir, kCentre, g);
        }
    }
}

// ---- sea skill ----
// Level 3 keeps its cloud, rain streak and rising bolt in fraImgEff, fraImgSubEff and
// fraImgSub4Eff.

EffectThen setUpSea(Effect_Skill& e) {
    const auto a = attacker(e);
    // Without an attacker no sheet is loaded here; the paint functions test each sheet before
    // drawing it.
    if (!a) return EffectThen::Frame;
    e.fRemove = e.typeEffect == EFF_NAVIGATOR_SEA_L1 ? 15 : e.typeEffect == EFF_NAVIGATOR_SEA_L2 ? 20 : 40;
    // xplus and yplus keep the place of the swing, while x and y become the wave's start, lower
    // and further ahead. From (100, 200) with height 40 and facing 1, the swing is at (120, 200)
    // and the wave starts at (130, 220).
    e.yplus = e.y;
    e.y += a->hOne / 2;
    e.vMax = kWaveSpeed;
    e.indexEff_1 = weaponOf(*a);
    const int s = facing(e);
    e.xplus = e.x + 20 * s;
    e.x += 30 * s;
    e.fraImgSub2Eff = grid(SHEET_SHARDS, 6);
    e.fraImgSub3Eff = strip(e.typeEffect == EFF_NAVIGATOR_SEA_L1 ? SHEET_SEA_GLITTER : cutAt(SHEET_SPLINTER, 24, 24));
    const Spot side = {e.x, a->y - a->hOne / 2};
    if (e.typeEffect == EFF_NAVIGATOR_SEA_L3) {
        sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
        impactTimed(e, END_LINE_IN, 0, side, 500);
        e.fraImgEff = strip(SHEET_THUNDER_CLOUD, 60, 30);
        e.fraImgSubEff = strip(cutAt(SHEET_CLASS_COLUMN, 15, 60));
        e.fraImgSub4Eff = strip(SHEET_NAVIGATOR_BOLT);
        return EffectThen::Frame;
    }
    e.fraImgEff = strip(SHEET_NAVIGATOR_SEA_WAVE, 46, 50);
    e.fraImgSubEff = strip(SHEET_NAVIGATOR_SEA_SPLASH, 28, 30);
    impactTimed(e, END_LINE_IN, 0, side, e.typeEffect == EFF_NAVIGATOR_SEA_L1 ? 300 : 500);
    sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
    return EffectThen::Frame;
}

void waveToTarget(Effect_Skill& e) {
    // The way is fixed at launch, so the wave does not follow a target that moves. With no valid
    // target there is no wave.
    if (const auto t = target(e); valid(t)) launch(e, e.x, e.y, t->x - e.x, t->y - e.y, nullptr);
}

// The caster's weapon is put away while it swings the wave or cloud up.
void weaponAway(Effect_Skill& e) {
    // Hidden from tick 2 to 16 and shown again from 17, so a caller's fRemove must lie past 16 or
    // the effect could end with the weapon still away. Level 1 can end at 15 and does not call
    // this.
    if (valid(attacker(e))) e.showAttackerWeapon(!(e.f >= 2 && e.f <= 16));
}

void stepSea(Effect_Skill& e) {
    const bool first = e.typeEffect == EFF_NAVIGATOR_SEA_L1;
    if (e.f == (first ? 4 : 8)) sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
    if (!first) weaponAway(e);
    // The wave must leave before fRemove (10 of 15, or 14 of 20), because the end test below takes
    // an empty VecEff to mean that it has landed.
    if (e.f == (first ? 10 : 14)) waveToTarget(e);
    fly(e.VecEff, [](const Point&) {});
    // A far target makes the effect outlast fRemove: 240 away at 12 a step is about 20 ticks of
    // flight. The hit then falls on the target's present middle.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) {
        if (const auto t = target(e); valid(t)) {
            sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
            if (first) {
                impact(e, END_NAVIGATOR_3, 0, middleOf(*t));
                impact(e, END_EFFECT_SKILL_1, 1, middleOf(*t));
            } else {
                impact(e, END_NAVIGATOR_7, 0, middleOf(*t));
                impact(e, END_NAVIGATOR_3, 0, middleOf(*t));
            }
        }
        e.removeEff();
    }
}

void stepCloud(Effect_Skill& e) {
    if (e.f == 2) sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
    weaponAway(e);
    const auto t = target(e);
    if (e.f >= 24 && e.f <= 34 && valid(t) && CRes::random(4) != 0) {
        for (int n = CRes::random(1, 3); n > 0; --n) {
            impact(e, END_NAVIGATOR_2, 1, {t->x + CRes::random_Am(0, 25), t->y - 10});
        }
    }
    fly(e.VecEff, [](const Point&) {});
    const auto a = attacker(e);
    // Comes after fly(), so a new bolt takes its first step on the next tick.
    if ((e.f == 10 || e.f == 16) && valid(a) && valid(t)) {
        const int fromY = a->y - a->hOne / 2;
        const auto way =
            e.create_Speed(t->x - e.x, t->y - e.y - 60, std::make_shared<Point_Focus>(), e.x, fromY, t->x, t->y - 60);
        addParticle(e.VecEff, e.x, fromY, way->vx, way->vy, way->fRe)->frame = 1;
    }
    if (e.f >= e.fRemove && e.VecEff.size() == 0) {
        if (valid(t)) {
            sound(e, Sound_Key::SOUND_EFF_SET);
            hitShake(e);
            for (const Hit& h : kCloudBurst) impact(e, h.kind, h.sub, middleOf(*t));
        }
        e.removeEff();
    }
}

// The staff's swing and glitter at the caster's side, and the splash where the wave starts.
void paintSwing(Effect_Skill& e, mGraphics& g, bool splash) {
    if (e.fraImgSub2Eff) e.fraImgSub2Eff->drawFrameNew(e.f % 6 + 6 * e.indexEff_1, e.xplus, e.yplus, e.Dir, kCentre, g);
    if (e.fraImgSub3Eff) {
        e.fraImgSub3Eff->drawFrame(CRes::random(frames(e.fraImgSub3Eff)), e.xplus, e.yplus, e.Dir, kCentre, g);
    }
    if (splash && e.fraImgSubEff) e.fraImgSubEff->drawFrame(e.f % frames(e.fraImgSubEff), e.x, e.y, 0, kBottom, g);
}

void paintSea(Effect_Skill& e, mGraphics& g) {
    const bool first = e.typeEffect == EFF_NAVIGATOR_SEA_L1;
    if (first ? e.f >= 4 && e.f <= 11 : e.f >= 3 && e.f <= 15) paintSwing(e, g, true);
    for (const auto& w : e.VecEff) {
        if (!w) continue;
        if (e.fraImgEff) e.fraImgEff->drawFrame(w->f % frames(e.fraImgEff), w->x, w->y, 0, kBottom, g);
        if (!first && e.fraImgSub3Eff) {
            e.fraImgSub3Eff->drawFrame(CRes::random(frames(e.fraImgSub3Eff)), w->x + CRes::random_Am_0(10),
                                       w->y - CRes::random(10), 0, kBottom, g);
        }
    }
}

// The cloud is drawn from tick 20 to 38: frame 0 up to 23, frame 1 up to 27, frame 2 up to 35,
// then frame 0 again.
int cloudFrame(int f) {
    if (f >= 24 && f <= 27) return 1;
    if (f >= 28 && f <= 35) return 2;
    return 0;
}

void paintCloud(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 3 && e.f <= 17) paintSwing(e, g, false);
    for (const auto& b : e.VecEff) {
        if (b && e.fraImgSub4Eff) e.fraImgSub4Eff->drawFrame(b->f % frames(e.fraImgSub4Eff), b->x, b->y, 0, kCentre, g);
    }
    const auto t = target(e);
    if (!t) return;
    if (e.f >= 32 && e.f <= 36 && valid(t) && CRes::random(4) != 0 && e.fraImgSubEff) {
        for (int n = CRes::random(1, 5); n > 0; --n) {
            // Anchored at its top, a streak hangs down from 70 above the target's y, which is 10
            // above the cloud's lower edge.
            e.fraImgSubEff->drawFrame(CRes::random(frames(e.fraImgSubEff)), t->x + CRes::random_Am(0, 25), t->y - 70, 0,
                                      kTopLeft, g);
        }
    }
    // Asks for the target's object but not for valid(t), so the cloud stays over a target that has
    // stopped being valid.
    if (e.f >= 20 && e.f <= 38 && e.fraImgEff) e.fraImgEff->drawFrame(cloudFrame(e.f), t->x, t->y - 60, 0, kBottom, g);
}

// The navigator's third skill (bolts out of an animation at the caster's side, at the top levels a
// ring of them above its head) and the navigator's sea skill (a wave along the ground, or a rain cloud).
void registerNavigatorStormRows(EffectRegistry& registry) {
    // Levels 6 and 7 of the bolt skill differ from the lower ones in the step alone; the third sea
    // level shares just its set-up.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_NAVIGATOR_S3_L1, "EFF_NAVIGATOR_S3_L1", &setUpBolts, &capped<stepBolts>, &paintBolts},
        {EFF_NAVIGATOR_S3_L2, "EFF_NAVIGATOR_S3_L2", &setUpBolts, &capped<stepBolts>, &paintBolts},
        {EFF_NAVIGATOR_S3_L3, "EFF_NAVIGATOR_S3_L3", &setUpBolts, &capped<stepBolts>, &paintBolts},
        {EFF_NAVIGATOR_S3_L4, "EFF_NAVIGATOR_S3_L4", &setUpBolts, &capped<stepBolts>, &paintBolts},
        {EFF_NAVIGATOR_S3_L5, "EFF_NAVIGATOR_S3_L5", &setUpBolts, &capped<stepBolts>, &paintBolts},
        {EFF_NAVIGATOR_S3_L6, "EFF_NAVIGATOR_S3_L6", &setUpBolts, &capped<stepRing>, &paintBolts},
        {EFF_NAVIGATOR_S3_L7, "EFF_NAVIGATOR_S3_L7", &setUpBolts, &capped<stepRing>, &paintBolts},
        {EFF_NAVIGATOR_SEA_L1, "EFF_NAVIGATOR_SEA_L1", &setUpSea, &capped<stepSea>, &paintSea},
        {EFF_NAVIGATOR_SEA_L2, "EFF_NAVIGATOR_SEA_L2", &setUpSea, &capped<stepSea>, &paintSea},
        {EFF_NAVIGATOR_SEA_L3, "EFF_NAVIGATOR_SEA_L3", &setUpSea, &capped<stepCloud>, &paintCloud},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerNavigatorStormRows);
