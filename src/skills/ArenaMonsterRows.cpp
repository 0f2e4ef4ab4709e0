#include <algorithm>
#include <memory>

#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// How far a charging monster runs each tick.
constexpr int CHARGE_SPEED = 15;

bool overByTime(const Effect_Skill& e) { return MotherCanvas::timeNow - e.timeBegin >= e.timeEnd; }

// Stands at the attacker's middle; with `turn` the attacker first faces the effect's way.
void atMiddle(Effect_Skill& e, bool turn) {
    if (const auto a = attacker(e)) {
        if (turn) a->Dir = e.Dir;
        e.x = a->x;
        e.y = a->y - a->hOne / 2;
    }
}
void atMiddleFacing(Effect_Skill& e) { atMiddle(e, true); }

// Every position of the use feeds the caster: a beam from a little above it.
void drainFromPositions(Effect_Skill& e) {
    const auto a = attacker(e);
    if (!a || !e.skill) return;
    for (const auto& p : e.skill->vecPos) {
        if (!p) continue;
        GameScreen::addEffectEnd_ObjTo(END_HUT_MP_HP, 0, p->x, p->y - 30, a->ID, a->typeObject, a->Dir, e.objMainEff);
    }
}

// ---- the glowing guards: timed, drawn on the caster ----

EffectThen setUpBloodDrain(Effect_Skill& e) {
    if (const auto a = attacker(e)) {
        a->Dir = e.Dir;
        e.x = a->x;
        e.y = a->y - a->hOne / 4;
    }
    e.numNextFrame = 3;
    e.fraImgEff = strip(SHEET_BLOOD_DRAIN);
    return EffectThen::Frame;
}

// The spiked guard, the mana drain, the spinning guard and the idle guard differ only in
// their sheet, and the idle guard leaves its caster facing as it was.
EffectThen setUpGuard(Effect_Skill& e, std::shared_ptr<FrameImage> sheet, int numNextFrame, bool turn = true) {
    atMiddle(e, turn);
    e.fRemove = 10;
    e.numNextFrame = static_cast<int8_t>(numNextFrame);
    e.levelPaint = -1;
    e.fraImgEff = std::move(sheet);
    drainFromPositions(e);
    return EffectThen::Frame;
}
EffectThen setUpSpikes(Effect_Skill& e) { return setUpGuard(e, strip(SHEET_SPIKED_GUARD), 3); }
EffectThen setUpManaDrain(Effect_Skill& e) { return setUpGuard(e, strip(SHEET_MANA_DRAIN, 38, 51), 3); }
EffectThen setUpIdleGuard(Effect_Skill& e) { return setUpGuard(e, strip(SHEET_IDLE_GUARD, 40, 57), 2, false); }

void stepByTime(Effect_Skill& e) {
    if (overByTime(e)) e.removeEff();
}

void paintGlowAt(Effect_Skill& e, mGraphics& g, int lift) {
    const auto a = attacker(e);
    if (!a || !e.fraImgEff) return;
    const int n = std::max(1, e.fraImgEff->nFrame);
    const int frame = (MotherCanvas::gameTick / std::max<int>(1, e.numNextFrame)) % n;
    e.fraImgEff->drawFrame(frame, a->x, a->y - lift, e.Dir, mGraphics::HCENTER | mGraphics::VCENTER, g);
}
void paintBloodDrain(Effect_Skill& e, mGraphics& g) {
    if (const auto a = attacker(e)) paintGlowAt(e, g, a->hOne / 4);
}
void paintGuard(Effect_Skill& e, mGraphics& g) {
    if (const auto a = attacker(e)) paintGlowAt(e, g, a->hOne / 2);
}

// ---- the idle guard's second form: only drains, then ends ----

EffectThen setUpDrainOnly(Effect_Skill& e) {
    e.fRemove = 10;
    drainFromPositions(e);
    return EffectThen::Frame;
}

void stepUntilRemove(Effect_Skill& e) {
    if (e.f >= e.fRemove) e.removeEff();
}

// ---- the armoured charge: the caster runs ahead for a few ticks ----

EffectThen setUpCharge(Effect_Skill& e) {
    atMiddleFacing(e);
    e.fRemove = 8;
    return EffectThen::Frame;
}

void stepCharge(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= e.fRemove) {
        if (a) a->vx = 0;
        e.removeEff();
        return;
    }
    if (valid(a)) a->vx = CHARGE_SPEED * e.am_duong;
}

// ---- the thrown bomb ----

EffectThen setUpBomb(Effect_Skill& e) {
    e.setAngle();
    const auto a = attacker(e);
    if (a) a->Dir = e.Dir;
    e.fraImgEff = strip(SHEET_STICKY_BOMB);
    e.vMax = 12;
    e.x += e.Dir != 0 ? 15 : -15;
    if (a) {
        const auto t = target(e);
        const int tall = t ? t->hOne : 0;
        e.y = a->y - tall / 2;
        e.create_Speed(e.toX - e.x, e.toY + tall / 2 - a->y, nullptr);
    }
    e.fRemove = 10;
    return EffectThen::Frame;
}

void stepBomb(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    impact(e, END_IRONCLAD_2, 0, {e.toX, e.toY});
    e.removeEff();
}

void paintBomb(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    const int n = std::max(1, e.fraImgEff->nFrame);
    e.fraImgEff->drawFrame((std::max(0, e.f) / 2) % n, e.x, e.y, e.Dir, mGraphics::HCENTER | mGraphics::VCENTER, g);
}

// Ids that carry only hits: they end on their first step, which shows the results.
void endNow(Effect_Skill& e) { e.removeEff(); }

// The special monsters' own skills: the blood and mana drains, the armoured charge, the spiked
// guard, the thrown bomb and the idle guards, and the two dreadnought ids that only carry hits.
void registerArenaMonsterRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_DREADNOUGHT_2, "EFF_DREADNOUGHT_2", nullptr, &endNow, nullptr},
        {EFF_DREADNOUGHT_4, "EFF_DREADNOUGHT_4", nullptr, &endNow, nullptr},
        {EFF_MONSTER_HUT_MAU, "EFF_MONSTER_HUT_MAU", &setUpBloodDrain, &stepByTime, &paintBloodDrain},
        {EFF_MONSTER_CHAY_THANG_2, "EFF_MONSTER_CHAY_THANG_2", &setUpCharge, &capped<stepCharge>, nullptr},
        {EFF_MONSTER_GIAP_GAI, "EFF_MONSTER_GIAP_GAI", &setUpSpikes, &stepByTime, &paintGuard},
        {EFF_MONSTER_HUT_MANA, "EFF_MONSTER_HUT_MANA", &setUpManaDrain, &stepByTime, &paintGuard},
        {EFF_MONSTER_DANH_TRON_1, "EFF_MONSTER_DANH_TRON_1", &setUpManaDrain, &stepByTime, &paintGuard},
        {EFF_MONSTER_NEM_BOOM_2, "EFF_MONSTER_NEM_BOOM_2", &setUpBomb, &capped<stepBomb>, &paintBomb},
        {EFF_MONSTER_KHONG_DANH_1, "EFF_MONSTER_KHONG_DANH_1", &setUpIdleGuard, &stepByTime, &paintGuard},
        {EFF_MONSTER_KHONG_DANH_2, "EFF_MONSTER_KHONG_DANH_2", &setUpDrainOnly, &capped<stepUntilRemove>, nullptr},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerArenaMonsterRows);
