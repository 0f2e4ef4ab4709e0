/*
 * Drives the navigator's first skill by tick number: set-up loads the sheets and moves the effect
 * 20 ahead, the step makes impacts, sounds and pushes at fixed values of e.f, and the paint reads
 * what those two left in the Effect_Skill. Levels 1 and 2 share one trio of functions and levels 3
 * to 7 another, with typeEffect picking the differences inside. Sparks live in e.VecEff, added by
 * set-up and step. The step removes the effect once e.f reaches fRemove.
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
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kBlow = effectids::END_NAVIGATOR_4;
constexpr int kHeavyBlow = effectids::END_NAVIGATOR_S1_L5;
constexpr int kGroundFlare = effectids::END_LOI_NGUC;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
// The weapon variants the grids have a column for.
constexpr int kWeaponColumns = 5;
// A spark is drawn at ages 1 to 3.
constexpr int kSparkLife = 4;

// Limits the variant to the nearest column: 7 draws column 4 and -1 draws column 0.
int column(const Effect_Skill& e) { return std::clamp(e.indexEff_1, 0, kWeaponColumns - 1); }
bool coin() { return CRes::random(2) == 1; }
// These levels toss between two looks for blows, sparks and stone shards; levels 3 and 4 keep to
// one.
bool mixed(int id) { return id == EFF_NAVIGATOR_S1_L5 || id == EFF_NAVIGATOR_S1_L6 || id == EFF_NAVIGATOR_S1_L7; }

// y is at the feet and a smaller y is higher, so the spot lies in the lower three quarters of the
// body. The division comes first: a height of 50 gives 50 / 4 * 3 = 36.
Spot onTarget(const MainObject& t) { return {t.x + CRes::random_Am_0(15), t.y - CRes::random(0, t.hOne / 4 * 3)}; }

void frontPoint(Effect_Skill& e) { e.x += e.Dir == MainObject::DIR_RIGHT ? 20 : -20; }
void weaponOf(Effect_Skill& e) {
    if (const auto a = attacker(e)) e.indexEff_1 = a->indexEff_1;
}
// Half the attacker's height, never below 2.
int bodyHalf(const Effect_Skill& e) {
    const auto a = attacker(e);
    const int h = a ? a->hOne : 0;
    // With no attacker h is 0 and gives 25, as does a height under 4; a height of 4 gives 2.
    return h < 4 ? 25 : h / 2;
}

// ---- levels 1 and 2 ----

EffectThen setUpBurst(Effect_Skill& e) {
    e.fRemove = 16;
    frontPoint(e);
    weaponOf(e);
    e.fraImgSubEff = grid(SHEET_SHARDS, 6);
    if (e.typeEffect == EFF_NAVIGATOR_S1_L2) e.fraImgEff = grid(SHEET_SHARDS_BIG, 2);
    sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    return EffectThen::Frame;
}

void stepBurst(Effect_Skill& e) {
    if (e.f == 8) sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    if (e.f >= e.fRemove) {
        e.removeEff();
        return;
    }
    const auto t = target(e);
    // With fRemove at 16 this hits at ticks 5, 10 and 15. Without a valid target the animation
    // plays on with no hits.
    if (e.f >= 5 && e.f % 5 == 0 && valid(t)) {
        const bool second = e.typeEffect == EFF_NAVIGATOR_S1_L2;
        knock(e, second ? 1 : 0, t);
        impact(e, second ? END_CHEF_1 : END_GUNNER_1, 0, onTarget(*t));
        impact(e, END_EFFECT_SKILL_1, 1, onTarget(*t));
    }
}

void paintBurst(Effect_Skill& e, mGraphics& g) {
    if (e.f >= e.fRemove) return;
    const int c = column(e);
    // Six frames per weapon column, the count given to grid() at set-up: tick 8 with variant 2
    // draws 2 + 12 = 14.
    if (e.fraImgSubEff) e.fraImgSubEff->drawFrameNew(e.f % 6 + 6 * c, e.x, e.y, e.Dir, kCentre, g);
    if (e.fraImgEff) e.fraImgEff->drawFrameNew(CRes::random(2) + 2 * c, e.x, e.y, e.Dir, kCentre, g);
}

// ---- levels 3 to 7 ----

void addSpark(Effect_Skill& e, int sx, int sy, int frame) {
    // The spark stands still, and its frame is a choice of look, 0 or 1, that paintFlurry turns
    // into a block of four frames.
    auto p = addParticle(e.VecEff, sx, sy, 0, 0, kSparkLife);
    p->frame = frame;
}

EffectThen setUpFlurry(Effect_Skill& e) {
    faceAsAttacker(e);
    const int h = bodyHalf(e);
    // Done before frontPoint moves e.x, so these sparks scatter around the unshifted place.
    for (int i = 0; i < 2; ++i) addSpark(e, e.x + CRes::random_Am_0(20), e.y + CRes::random_Am_0(h), 0);
    e.fRemove = e.typeEffect == EFF_NAVIGATOR_S1_L7 ? 25 : 16;
    frontPoint(e);
    e.fraImgEff = grid(SHEET_STONE_SHARDS, 4);
    e.fraImgSubEff = grid(SHEET_SHARDS_BIG, 2);
    if (e.typeEffect == EFF_NAVIGATOR_S1_L7) {
        e.fraImgSub2Eff = rows(SHEET_WAVE, 10);
        e.fraImgSub3Eff = rows(SHEET_CAGE, 3);
    }
    weaponOf(e);
    sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    return EffectThen::Frame;
}

// The five-tick blow: the knock, a blow and a spray at random points on the target.
void fiveTickBlow(Effect_Skill& e, const MainObject& t) {
    const int id = e.typeEffect;
    hitShake(e);
    knock(e, id == EFF_NAVIGATOR_S1_L7 ? 2 : 1, target(e));
    if (mixed(id)) {
        // One toss decides both impacts, so the subs come in pairs: 1 with 3, or 3 with 8.
        const bool heads = coin();
        impact(e, kBlow, heads ? 1 : 3, onTarget(t));
        impact(e, END_PARTICAL_VL, heads ? 3 : 8, onTarget(t));
        return;
    }
    impact(e, kBlow, 1, onTarget(t));
    if (e.f == 10) impact(e, END_PARTICAL_VL, 3, onTarget(t));
}

void stepFlurry(Effect_Skill& e) {
    const int id = e.typeEffect;
    const bool seventh = id == EFF_NAVIGATOR_S1_L7;
    if (e.f >= e.fRemove) {
        e.removeEff();
        return;
    }
    if (e.f == 8) sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    if (e.f == 5 || e.f == 15) sound(e, Sound_Key::SOUND_EFF_SET);
    // The impacts land at the target's last place whatever its state.
    const auto t = target(e);
    if (t && id == EFF_NAVIGATOR_S1_L6 && e.f == 5) {
        GameScreen::addEffectEnd(kGroundFlare, 0, t->x, t->y, e.Dir, t);
    }
    if (t && seventh && e.f >= 1 && e.f <= 4) {
        static constexpr int kinds[] = {kBlow, kBlow, kBlow, kHeavyBlow};
        static constexpr int subs[] = {3, 1, 2, 0};
        // Tick 1 takes entry 0 and tick 4 the heavy blow, so both tables need one entry for each
        // tick in the range.
        const auto i = static_cast<size_t>(e.f - 1);
        GameScreen::addEffectEnd(kinds[i], subs[i], t->x, t->y, e.Dir, t);
    }
    if (t && seventh && (e.f == 6 || e.f == 10 || e.f == 14 || e.f == 18)) {
        // Moves the target object itself, so later reads of its x see the shift, 72 times am_duong
        // over the four ticks. At tick 10 the push comes before fiveTickBlow, whose impacts use
        // the new place.
        t->x += 18 * e.am_duong;
        knock(e, 2, t);
    }
    if (t && e.f > 4 && e.f % 5 == 0) fiveTickBlow(e, *t);
    // Ticks 6, 9, 12 and 15, and on to 24 at level 7; tick 15 also has the five-tick blow.
    if (t && e.f > 4 && e.f % 3 == 0 && id != EFF_NAVIGATOR_S1_L3) {
        impact(e, mixed(id) && !coin() ? kHeavyBlow : kBlow, 2, onTarget(*t));
    }
    if (!MotherCanvas::lowGraphic) {
        const int h = bodyHalf(e);
        // Takes back the 20 that frontPoint added, so new sparks gather where the two from set-up
        // did.
        const int sx = e.x - 20 * facing(e) + CRes::random_Am_0(20);
        const int sy = e.y + CRes::random_Am_0(h);
        addSpark(e, sx, sy, mixed(id) && CRes::random(2) == 0 ? 1 : 0);
    }
    stepParticles(e.VecEff);
}

void paintFlurry(Effect_Skill& e, mGraphics& g) {
    const int id = e.typeEffect;
    const int c = column(e);
    if (e.f < e.fRemove) {
        if (e.fraImgSubEff) e.fraImgSubEff->drawFrameNew(e.f % 2 + 2 * c, e.x, e.y, e.Dir, kCentre, g);
        const int base = mixed(id) && CRes::random(2) == 0 ? 8 : 12;
        if (e.fraImgEff) e.fraImgEff->drawFrameNew(base + CRes::random(4), e.x, e.y, e.Dir, kCentre, g);
    }
    const auto t = target(e);
    if (id == EFF_NAVIGATOR_S1_L7 && t) {
        const int px = t->x - 30 * e.am_duong;
        // Each row holds for two ticks: tick 5 gives 0 and tick 24, the last before fRemove at 25,
        // gives 19 / 2 = 9, so the ten rows play once.
        if (e.f > 4 && e.f < e.fRemove && e.fraImgSub2Eff) {
            e.fraImgSub2Eff->drawFrame((e.f - 5) / 2 % 10, px, t->y, e.Dir, kBottom, g);
        }
        if (e.f > 5 && e.f % 4 == 0 && e.fraImgSub3Eff)
            e.fraImgSub3Eff->drawFrame(e.f % 3, px, t->y, e.Dir, kBottom, g);
    }
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        // At ages 1 to 3, look 0 draws frames 13 to 15 and look 1 draws 9 to 11.
        if (p) e.fraImgEff->drawFrameNew(12 + p->f - 4 * p->frame, p->x, p->y, e.Dir, kCentre, g);
    }
}

// The navigator's first skill: an animation just ahead of the caster while a burst of impacts lands
// on the main target, denser and longer at the higher levels.
void registerNavigatorBurstRows(EffectRegistry& registry) {
    // The shared functions test typeEffect themselves, so a new level needs a row here and a look
    // through those tests.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_NAVIGATOR_S1_L1, "EFF_NAVIGATOR_S1_L1", &setUpBurst, &capped<stepBurst>, &paintBurst},
        {EFF_NAVIGATOR_S1_L2, "EFF_NAVIGATOR_S1_L2", &setUpBurst, &capped<stepBurst>, &paintBurst},
        {EFF_NAVIGATOR_S1_L3, "EFF_NAVIGATOR_S1_L3", &setUpFlurry, &capped<stepFlurry>, &paintFlurry},
        {EFF_NAVIGATOR_S1_L4, "EFF_NAVIGATOR_S1_L4", &setUpFlurry, &capped<stepFlurry>, &paintFlurry},
        {EFF_NAVIGATOR_S1_L5, "EFF_NAVIGATOR_S1_L5", &setUpFlurry, &capped<stepFlurry>, &paintFlurry},
        {EFF_NAVIGATOR_S1_L6, "EFF_NAVIGATOR_S1_L6", &setUpFlurry, &capped<stepFlurry>, &paintFlurry},
        {EFF_NAVIGATOR_S1_L7, "EFF_NAVIGATOR_S1_L7", &setUpFlurry, &capped<stepFlurry>, &paintFlurry},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerNavigatorBurstRows);
