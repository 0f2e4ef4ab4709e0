/*
 * Runs a bolt skill in two forms, chosen by effect id through the table at the end. The single
 * form puts its bolt in VecEff at set-up and holds it for the cast flash; the double form launches
 * from its step at ticks 12 and 22. Each step moves the bolts, and one that arrives knocks the
 * target, raises its impacts and leaves the list. The effect ends only when VecEff is empty, and
 * in the double form not before fRemove. VecSubEff holds the fading trail dots of the ids that
 * have them.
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
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kSmallBurst = effectids::END_GUNNER_1;
constexpr int kSpray = effectids::END_NAVIGATOR_1;
constexpr int kBlow = effectids::END_NAVIGATOR_4;
constexpr int kFlare = effectids::END_NAVIGATOR_8;
constexpr int kFinisher = effectids::END_FIGHTER_S1_FINAL;
constexpr int kSplash = effectids::END_NAVIGATOR_S2_L5;
constexpr int kPillar = effectids::END_NAVIGATOR_S2_L7;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kWeaponColumns = 5;
// Carried in the bolt's frame field to tell the second bolt from the first on arrival. paintBolts
// does not read that field, so the mark has no effect on the picture.
constexpr int kFinisherMark = 1;

// Clamped to 0..4 so that an odd weapon index still picks a column of the sheet: -1 gives 0 and 7
// gives 4.
int column(const Effect_Skill& e) { return std::clamp(e.indexEff_1, 0, kWeaponColumns - 1); }
bool trails(int id) { return id == EFF_NAVIGATOR_S2_L5 || id == EFF_NAVIGATOR_S2_L6 || id == EFF_NAVIGATOR_S2_L7; }
Spot aim(const Effect_Skill& e) { return {e.toX, e.toY}; }
// Copied once at set-up, so the bolts keep their column if the attacker's index changes later.
// With no attacker the effect keeps the value it had.
void weaponOf(Effect_Skill& e) {
    if (const auto a = attacker(e)) e.indexEff_1 = a->indexEff_1;
}

// A bolt from the effect's point to the aim: at least one step, vMax px each.
void addBolt(Effect_Skill& e, int frame) {
    // The speed and step count come back in a Point_Focus of their own, so the bolt flies while
    // the effect stays at the caster. vMax must be set before this.
    const auto way = e.create_Speed(e.toX - e.x, e.toY - e.y, std::make_shared<Point_Focus>());
    auto p = addParticle(e.VecEff, e.x, e.y, way->vx, way->vy, std::max(1, way->fRe));
    p->frame = frame;
}

// Rows per weapon column of the bolt body.
int bodyRows(const Effect_Skill& e) { return e.fraImgSubEff ? std::max(1, e.fraImgSubEff->maxNumFrame) : 1; }

void paintBolts(Effect_Skill& e, mGraphics& g) {
    const int k = bodyRows(e);
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        // Each weapon column holds k consecutive frames, and the bolt's age cycles inside its own:
        // with k = 6, column 2 and age 8 the frame is 2 + 12 = 14.
        if (e.fraImgSubEff) e.fraImgSubEff->drawFrameNew(p->f % k + k * column(e), p->x, p->y, 0, kCentre, g);
        if (e.fraImgSub2Eff) {
            // A new random frame on every draw makes the overlay flicker.
            e.fraImgSub2Eff->drawFrame(CRes::random(std::max(1, e.fraImgSub2Eff->nFrame)), p->x, p->y, 0, kCentre, g);
        }
    }
}

// ---- the single bolt ----

EffectThen setUpSingle(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_NAVIGATOR_CAST_FLASH);
    e.fraImgSubEff = grid(SHEET_SHARDS, 6);
    if (e.typeEffect != EFF_NAVIGATOR_S2_L1) e.fraImgSub2Eff = strip(cutAt(SHEET_SPLINTER, 24, 24));
    e.vMax = 12;
    weaponOf(e);
    // Lowered before addBolt because the bolt starts from the effect's point; the cast flash is
    // drawn at the same lowered point.
    e.y += 5;
    addBolt(e, 0);
    sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
    return EffectThen::Frame;
}

void arriveSingle(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
    knock(e, 1, target(e));
    // Sub-kind of the closing spray: 1 for the two stronger cases, 0 for the default one.
    int s = 1;
    switch (e.typeEffect) {
        case EFF_NAVIGATOR_S2_L3_OLD:
            sound(e, Sound_Key::SOUND_EFF_SET);
            hitShake(e);
            impact(e, kFlare, 0, aim(e));
            break;
        case EFF_NAVIGATOR_S2_L2: impact(e, kBlow, 1, aim(e)); break;
        default:
            impact(e, kSmallBurst, 0, aim(e));
            s = 0;
            break;
    }
    impact(e, kSpray, s, aim(e));
    impact(e, END_EFFECT_SKILL_1, 1, aim(e));
}

void stepSingle(Effect_Skill& e) {
    // The bolt waits through ticks 0 and 1. It first moves on tick 2, still hidden by the flash,
    // and is drawn from tick 3.
    if (e.f < 2) return;
    walk(e.VecEff, [&e](Point& p) {
        p.update();
        // Arrives as soon as its age reaches fRe, whereas the double form waits until the age has
        // passed it. Returning true drops the bolt from the list, which lets the size test below
        // end the effect.
        if (p.f < p.fRe) return false;
        arriveSingle(e);
        return true;
    });
    if (e.VecEff.size() == 0) e.removeEff();
}

void paintSingle(Effect_Skill& e, mGraphics& g) {
    if (e.f < 3) {
        // A negative tick is drawn as frame 0.
        if (e.fraImgEff) e.fraImgEff->drawFrame(std::max(0, e.f), e.x, e.y, e.Dir, kCentre, g);
        return;
    }
    paintBolts(e, g);
}

// ---- the double bolt ----

EffectThen setUpDouble(Effect_Skill& e) {
    const int id = e.typeEffect;
    const bool early = id == EFF_NAVIGATOR_S2_L3 || id == EFF_NAVIGATOR_S2_L4;
    e.fraImgEff = strip(early ? SHEET_NAVIGATOR_CAST_FLASH : SHEET_NAVIGATOR_CAST_FLASH_PINK);
    e.fraImgSubEff = id == EFF_NAVIGATOR_S2_L3 ? grid(SHEET_SHARDS, 6) : grid(SHEET_SHARDS_BIG, 2);
    e.fraImgSub2Eff = strip(cutAt(SHEET_SPLINTER, 24, 24));
    if (trails(id)) e.fraImgSub3Eff = grid(SHEET_SHARD_TRAIL, 3);
    // Outlasts the second launch at tick 22. Without it the empty list before tick 12, or between
    // the two bolts, would end the effect early.
    e.fRemove = 24;
    e.vMax = 12;
    weaponOf(e);
    sound(e, Sound_Key::SOUND_EFF_NAVIGATOR_GONG);
    if (const auto a = attacker(e)) {
        GameScreen::addEffectEnd(END_LINE_IN, 0, e.x - 15 * facing(e), a->y - a->hOne / 2, 500, e.Dir, a);
    }
    return EffectThen::Frame;
}

int spraySub(int id) {
    if (id == EFF_NAVIGATOR_S2_L3) return 1;
    if (id == EFF_NAVIGATOR_S2_L4) return 2;
    return 3;
}

void arriveDouble(Effect_Skill& e, const Point& bolt) {
    const int id = e.typeEffect;
    sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
    knock(e, 1, target(e));
    sound(e, Sound_Key::SOUND_EFF_SET);
    hitShake(e);
    // The finisher is tested before the graphics setting, so its impacts appear in low graphics
    // too; only the first bolt's extras are dropped there.
    if (bolt.frame == kFinisherMark) {
        if (id == EFF_NAVIGATOR_S2_L3) {
            impact(e, kFinisher, 2, aim(e));
        } else {
            impact(e, END_PARTICAL_VL, 3, aim(e));
            impact(e, kFinisher, 8, aim(e));
        }
    } else if (!MotherCanvas::lowGraphic) {
        // Only these follow the target's current feet; the rest land at the aim.
        const auto t = target(e);
        if (id == EFF_NAVIGATOR_S2_L5) impact(e, kSplash, 0, aim(e));
        if (id == EFF_NAVIGATOR_S2_L6 && t) impact(e, kSplash, 1, {t->x, t->y});
        if (id == EFF_NAVIGATOR_S2_L7 && t) impact(e, kPillar, 0, {t->x, t->y});
    }
    // Both bolts end with these three, whatever the branch above added.
    impact(e, kFlare, 0, aim(e));
    impact(e, kSpray, spraySub(id), aim(e));
    impact(e, END_PARTICAL_VL, 8, aim(e));
}

// Rows of the trail dot's column: a dot goes once its age / 2 reaches them.
int trailRows(const Effect_Skill& e) { return e.fraImgSub3Eff ? std::max(1, e.fraImgSub3Eff->maxNumFrame) : 1; }

void stepDouble(Effect_Skill& e) {
    const int id = e.typeEffect;
    if (e.f == 12 || e.f == 22) {
        // Runs at both launches, so the first bolt starts 5 pixels below the set-up point and the
        // second 10.
        e.y += 5;
        addBolt(e, e.f == 22 ? kFinisherMark : 0);
        sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
    }
    if (trails(id)) {
        const int rows = trailRows(e);
        walk(e.VecSubEff, [&](Point& d) {
            ++d.f;
            // With 3 rows a dot lives through ages 0 to 5, showing rows 0, 0, 1, 1, 2, 2, and goes
            // at age 6. paintDouble uses d->f / 2 unchecked, so this test is what keeps it inside
            // the column.
            return d.f / 2 >= rows;
        });
    }
    if (e.f > 1) {
        walk(e.VecEff, [&e, id](Point& p) {
            // Dropped before the bolt moves, so the dot marks the place just left.
            if (trails(id) && !MotherCanvas::lowGraphic) addParticle(e.VecSubEff, p.x, p.y, 0, 0, 0);
            p.update();
            if (p.f <= p.fRe) return false;
            arriveDouble(e, p);
            return true;
        });
    }
    // The second bolt may still be flying at tick 24, so the effect waits for it. Dots still
    // fading do not hold it open.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

void paintDouble(Effect_Skill& e, mGraphics& g) {
    const bool flash = (e.f >= 10 && e.f <= 12) || (e.f >= 20 && e.f <= 22);
    // Ticks 10 to 12 and 20 to 22 both map to frames 0, 1 and 2, so each flash ends on the tick
    // its bolt is launched.
    if (flash && e.fraImgEff) e.fraImgEff->drawFrame(e.f % 10, e.x, e.y, e.Dir, kCentre, g);
    if (e.fraImgSub3Eff) {
        for (const auto& d : e.VecSubEff) {
            if (d) e.fraImgSub3Eff->drawFrameNew(d->f / 2, d->x, d->y, 0, kCentre, g);
        }
    }
    paintBolts(e, g);
}

// The navigator's second skill: after a cast flash at the caster's side, one or two bolts fly to the
// aim taken at set-up and burst there.
void registerNavigatorBoltRows(EffectRegistry& registry) {
    // EFF_NAVIGATOR_S2_L3_OLD takes the single form although EFF_NAVIGATOR_S2_L3 takes the double.
    // The shared functions branch on typeEffect, so an id added here falls into their default
    // cases unless it is named there too.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_NAVIGATOR_S2_L1, "EFF_NAVIGATOR_S2_L1", &setUpSingle, &capped<stepSingle>, &paintSingle},
        {EFF_NAVIGATOR_S2_L2, "EFF_NAVIGATOR_S2_L2", &setUpSingle, &capped<stepSingle>, &paintSingle},
        {EFF_NAVIGATOR_S2_L3, "EFF_NAVIGATOR_S2_L3", &setUpDouble, &capped<stepDouble>, &paintDouble},
        {EFF_NAVIGATOR_S2_L3_OLD, "EFF_NAVIGATOR_S2_L3_OLD", &setUpSingle, &capped<stepSingle>, &paintSingle},
        {EFF_NAVIGATOR_S2_L4, "EFF_NAVIGATOR_S2_L4", &setUpDouble, &capped<stepDouble>, &paintDouble},
        {EFF_NAVIGATOR_S2_L5, "EFF_NAVIGATOR_S2_L5", &setUpDouble, &capped<stepDouble>, &paintDouble},
        {EFF_NAVIGATOR_S2_L6, "EFF_NAVIGATOR_S2_L6", &setUpDouble, &capped<stepDouble>, &paintDouble},
        {EFF_NAVIGATOR_S2_L7, "EFF_NAVIGATOR_S2_L7", &setUpDouble, &capped<stepDouble>, &paintDouble},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerNavigatorBoltRows);
