#include <algorithm>
#include <memory>
#include <span>

#include "base/CRes.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/MonsterMoves.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;
using namespace monstermoves;

constexpr int CENTRE = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int BOTTOM = mGraphics::HCENTER | mGraphics::BOTTOM;

// ---- blows on fixed ticks ----

// Ticks of the blows of each id and how long it lasts; a blow brings the weapon back to the
// hand and sprays hits round the target point.
struct Blows {
    int id;
    int life;
    int hit;  // the impact kind of the spray
    int ticks[3];
    int count;
};
constexpr Blows kBlows[] = {
    {EFF_MON_4, 6, END_CHEF_1, {0, 5}, 2},
    {EFF_MON_7, 6, END_CHEF_1, {0, 5}, 2},
    {EFF_MON_8, 8, END_CHEF_1, {0, 6}, 2},
    {EFF_MON_9, 14, END_CHEF_1, {2, 7, 12}, 3},
    {EFF_MON_AGENT_BASALT_2, 14, END_CHEF_1, {2, 7, 12}, 3},
    {EFF_MON_13, 10, END_NAVIGATOR_3, {0, 8}, 2},
    {EFF_MON_14, 16, END_NAVIGATOR_3, {0, 8, 14}, 3},
    {EFF_MON_15, 16, END_NAVIGATOR_3, {0, 8, 14}, 3},
};

const Blows* blowsOf(int id) {
    for (const Blows& b : kBlows) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

EffectThen setUpBlows(Effect_Skill& e) {
    if (const Blows* b = blowsOf(e.typeEffect)) e.fRemove = b->life;
    return EffectThen::Frame;
}

// The swing of ids 73 and 74: a slash drawn just ahead of the attacker.
EffectThen setUpSwing(Effect_Skill& e) {
    e.y -= 10;
    e.fRemove = 6;
    forward(e, 14);
    e.fraImgEff = strip(e.typeEffect == EFF_MON_4 ? SHEET_BLADE_SWING_ORANGE : SHEET_BLADE_SWING);
    return EffectThen::Frame;
}

// A random point on the first target, raised by 10 pixels.
void hitOnTarget(const Effect_Skill& e) {
    const auto t = target(e);
    if (!alive(t)) return;
    const int up = CRes::random(0, (t->hOne / 4) * 3);
    impact(e, END_GUNNER_2, 0, {t->x + CRes::random_Am_0(15), t->y - up - 10});
}

void blow(Effect_Skill& e, const Blows& b) {
    if (b.hit == END_CHEF_1) arm(e);
    scatterAtAim(e, b.hit);
    if (b.id == EFF_MON_AGENT_BASALT_2) hitOnTarget(e);
}

void stepBlows(Effect_Skill& e) {
    if (const Blows* b = blowsOf(e.typeEffect)) {
        const auto ticks = std::span<const int>(b->ticks, static_cast<size_t>(b->count));
        if (std::find(ticks.begin(), ticks.end(), e.f) != ticks.end()) blow(e, *b);
    }
    if (e.f >= e.fRemove) e.removeEff();
}

// Id 74 flashes at the attacker's chest mid-swing and strikes once, at its end.
void stepSwingFlash(Effect_Skill& e) {
    if (e.f == 3) {
        if (const auto a = attacker(e); alive(a)) {
            impact(e, END_MON_CHEM, 2, {e.Dir == 0 ? e.x - 20 : e.x + 20, a->y - a->hOne / 2});
        }
    }
    if (e.f < e.fRemove) return;
    arm(e);
    scatterAtAim(e, END_CHEF_1);
    e.removeEff();
}

void paintSwing(Effect_Skill& e, mGraphics& g) {
    if (e.f <= 1) paintFixed(e, g, 0, e.Dir);
}

// ---- the short jab of id 30: a fist that slides, then its flash ----

EffectThen setUpJab(Effect_Skill& e) {
    forward(e, 10);
    e.x1000 = e.x;
    forward(e, 10);
    e.y1000 = e.y - 12;
    e.fraImgEff = strip(cutAt(SHEET_THROWN_CLUB, 16, 13));
    e.fraImgSubEff = strip(SHEET_BLADE_SWING);
    e.fRemove = 6;
    e.vx = e.am_duong * 3;
    return EffectThen::Frame;
}

void stepJab(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    impact(e, END_GUNNER_1, 0, {e.x, e.y});
    e.removeEff();
}

void paintJab(Effect_Skill& e, mGraphics& g) {
    if (e.f < 3) {
        paintStandard(e, g);
    } else if (e.fraImgSubEff) {
        e.fraImgSubEff->drawFrame(0, e.x1000, e.y1000, e.Dir, CENTRE, g);
    }
}

// ---- lunges: the attacker steps in and back while the slash slides on ----

void attackerSpeed(Effect_Skill& e, int vx) {
    if (const auto a = attacker(e); alive(a)) a->vx = vx;
}

// The bite of ids 143 and 144: a hit near the target point and a knock on the first target.
void bite(Effect_Skill& e, int kind) {
    nearAim(e, kind);
    knock(e, 0, target(e));
}

EffectThen setUpLunge(Effect_Skill& e) {
    e.fRemove = 5;
    const SheetId sheet = e.typeEffect == EFF_MON_18   ? SHEET_LUNGE_SLASH_TEAL
                          : e.typeEffect == EFF_MON_24 ? SHEET_FIST_LANDING
                                                       : SHEET_LUNGE_SLASH;
    e.fraImgEff = strip(sheet);
    e.numNextFrame = 1;
    forward(e, 10);
    e.vx = e.Dir != 0 ? 8 : -8;
    return EffectThen::Frame;
}

void stepLunge(Effect_Skill& e) {
    attackerSpeed(e, e.f < 2 ? e.vx : -e.vx);
    if (e.f < e.fRemove) return;
    attackerSpeed(e, 0);
    if (e.typeEffect == EFF_MON_18)
        bite(e, END_SWORDMAN_4);
    else if (e.typeEffect == EFF_MON_24)
        bite(e, END_NAVIGATOR_3);
    else
        scatterAtAim(e, END_CHEF_1);
    e.removeEff();
}

void paintHorn(Effect_Skill& e, mGraphics& g) { paintFixed(e, g, e.f <= 1 ? e.f : 2, e.Dir); }

// The charging lunge of ids 82 and 144: the slash flies to the target point; a near target is
// struck early but the attacker's step in and back still runs to tick 4.
constexpr int CHARGE_BACK_TICK = 4;

EffectThen setUpCharge(Effect_Skill& e) {
    e.numNextFrame = 1;
    e.vx1000 = e.Dir != 0 ? 12 : -12;
    forward(e, 10);
    e.vMax = 12;
    if (e.typeEffect == EFF_MON_19)
        e.fraImgEff = strip(SHEET_LUNGE_SLASH_TEAL);
    else
        e.fraImgEff = strip(SHEET_LUNGE_SLASH);
    flyToAim(e);
    return EffectThen::Frame;
}

void stepCharge(Effect_Skill& e) {
    attackerSpeed(e, e.f <= 1 ? e.vx1000 : e.f <= CHARGE_BACK_TICK ? -e.vx1000 : 0);
    if (e.f == e.fRemove) {
        attackerSpeed(e, 0);
        if (e.typeEffect == EFF_MON_19)
            bite(e, END_SWORDMAN_4);
        else
            scatterAtAim(e, END_CHEF_1);
        if (e.fRemove >= CHARGE_BACK_TICK) {
            e.removeEff();
            return;
        }
    }
    if (e.fRemove < CHARGE_BACK_TICK && e.f >= CHARGE_BACK_TICK) {
        attackerSpeed(e, 0);
        e.removeEff();
    }
}

void paintCharge(Effect_Skill& e, mGraphics& g) {
    if (e.f <= e.fRemove) paintStandard(e, g);
}

// ---- id 62: a burst rising under the target's feet ----

EffectThen setUpUnderfoot(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_SLAM_BURST, 47, 48);
    e.numNextFrame = 2;
    if (const auto t = target(e)) e.toY = t->y + 5;
    e.fRemove = 8;
    return EffectThen::Frame;
}

void stepTimed(Effect_Skill& e) {
    if (e.f >= e.fRemove) e.removeEff();
}

void paintUnderfoot(Effect_Skill& e, mGraphics& g) {
    if (e.fraImgEff) {
        e.fraImgEff->drawFrame(wrapped(*e.fraImgEff, e.f / 2), e.toX, e.toY, mGraphics::TRANS_NONE, BOTTOM, g);
    }
}

// The ordinary monsters' close blows, lunges and standing strikes: the effect stays by the
// attacker and the hits land round the target point on fixed ticks.
void registerMonsterBlowRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_MON_AGENT_BASALT_2, "EFF_MON_AGENT_BASALT_2", &setUpBlows, &capped<stepBlows>, nullptr},
        {EFF_MON_1, "EFF_MON_1", &setUpJab, &capped<stepJab>, &paintJab},
        {EFF_MON_29, "EFF_MON_29", &setUpUnderfoot, &capped<stepTimed>, &paintUnderfoot},
        {EFF_MON_4, "EFF_MON_4", &setUpSwing, &capped<stepBlows>, &paintSwing},
        {EFF_MON_5, "EFF_MON_5", &setUpSwing, &capped<stepSwingFlash>, &paintSwing},
        {EFF_MON_7, "EFF_MON_7", &setUpBlows, &capped<stepBlows>, nullptr},
        {EFF_MON_8, "EFF_MON_8", &setUpBlows, &capped<stepBlows>, nullptr},
        {EFF_MON_9, "EFF_MON_9", &setUpBlows, &capped<stepBlows>, nullptr},
        {EFF_MON_10, "EFF_MON_10", &setUpLunge, &capped<stepLunge>, &paintStandard},
        {EFF_MON_11, "EFF_MON_11", &setUpCharge, &capped<stepCharge>, &paintCharge},
        {EFF_MON_13, "EFF_MON_13", &setUpBlows, &capped<stepBlows>, nullptr},
        {EFF_MON_14, "EFF_MON_14", &setUpBlows, &capped<stepBlows>, nullptr},
        {EFF_MON_15, "EFF_MON_15", &setUpBlows, &capped<stepBlows>, nullptr},
        {EFF_MON_18, "EFF_MON_18", &setUpLunge, &capped<stepLunge>, &paintStandard},
        {EFF_MON_19, "EFF_MON_19", &setUpCharge, &capped<stepCharge>, &paintCharge},
        {EFF_MON_24, "EFF_MON_24", &setUpLunge, &capped<stepLunge>, &paintHorn},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerMonsterBlowRows);
