#include <memory>

#include "base/CRes.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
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

// ---- the thrown weapon: it leaves the hand and comes back once it lands ----

struct Throw {
    int id;
    SheetId sheet;
    int speed;
    int ticksPerFrame;
};
constexpr Throw kThrows[] = {
    {EFF_MON_2, SHEET_THROWN_CLUB, 12, 1},   {EFF_MON_20, SHEET_THROWN_PEBBLE, 12, 1},
    {EFF_MON_21, SHEET_THROWN_WHEEL, 12, 1}, {EFF_MON_22, SHEET_GUNNER_BULLET, 12, 1},
    {EFF_MON_23, SHEET_THROWN_SEED, 14, 2},
};

EffectThen setUpThrow(Effect_Skill& e) {
    disarm(e);
    for (const Throw& t : kThrows) {
        if (t.id != e.typeEffect) continue;
        e.fraImgEff = strip(t.sheet);
        e.vMax = t.speed;
        e.numNextFrame = static_cast<int8_t>(t.ticksPerFrame);
    }
    flyToAim(e);
    return EffectThen::Frame;
}

// Every flight ends the same way: the weapon is back in the hand and the hits spray round
// the target point.
void landThrow(Effect_Skill& e) {
    arm(e);
    scatterAtAim(e, END_CHEF_1);
}

void stepThrow(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    landThrow(e);
    e.removeEff();
}

void paintSpark(Effect_Skill& e, mGraphics& g) { paintFixed(e, g, 5, e.Dir); }

// ---- the gun shot: a flash at the muzzle, then the pellet ----

EffectThen setUpShot(Effect_Skill& e) {
    forward(e, 25);
    e.vMax = 14;
    e.fraImgEff = strip(SHEET_GUNNER_BULLET);
    impact(e, END_GUNNER_1, 0, {e.x, e.y});
    flyToAim(e);
    return EffectThen::Frame;
}

void paintShot(Effect_Skill& e, mGraphics& g) { paintFixed(e, g, 3, e.Dir); }

// ---- the blade swung and thrown: its swing stays at the hand for two ticks ----

EffectThen setUpSwingThrow(Effect_Skill& e) {
    e.y1000 = e.y - 10;
    forward(e, 14);
    e.x1000 = e.x;
    e.vMax = 14;
    e.fraImgEff = strip(SHEET_THROWN_BLADE);
    e.fraImgSubEff = strip(SHEET_BLADE_SWING);
    // The sheet's count is known once its picture has arrived; before that frame 0.
    const int frames = e.fraImgSubEff->imgFrame ? e.fraImgSubEff->nFrame : 0;
    e.frame = CRes::random(frames);
    flyToAim(e);
    return EffectThen::Frame;
}

void paintSwingThrow(Effect_Skill& e, mGraphics& g) {
    if (e.f <= 1 && e.fraImgSubEff) e.fraImgSubEff->drawFrame(0, e.x1000, e.y1000, e.Dir, CENTRE, g);
    if (e.fraImgEff) e.fraImgEff->drawFrame(e.frame, e.x, e.y, e.Dir, CENTRE, g);
}

// ---- the rabbit's carrot ----

EffectThen setUpRabbit(Effect_Skill& e) {
    e.vMax = 16;
    e.fraImgEff = strip(SHEET_SPAT_BALL);
    flyToAim(e);
    return EffectThen::Frame;
}

void stepRabbit(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    impact(e, END_OCTO_2, 2, {e.toX, e.toY});
    e.removeEff();
}

// ---- the archer's arrow, pointing along its flight ----

EffectThen setUpArcher(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_ARROW);
    e.fraImgSubEff = strip(SHEET_ARROW_LIT);
    e.vMax = 18;
    forward(e, 10);
    e.y -= 10;
    flyToAim(e);
    e.frame = MainEffect::setFrameAngle(CRes::angle(e.toX - e.x, e.toY - e.y));
    return EffectThen::Frame;
}

void stepArcher(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    if (const auto t = target(e); alive(t)) {
        knock(e, 0, t);
        impact(e, END_CHEF_4, 0, {t->x, t->y - t->hOne / 2});
    }
    e.removeEff();
}

void paintArcher(Effect_Skill& e, mGraphics& g) {
    e.paint_Bullet(g, e.f % 4 < 2 ? e.fraImgEff : e.fraImgSubEff, e.frame, e.x, e.y);
}

// ---- the bushhead's seed: spat a little to one side, it bursts aimed at the target ----

EffectThen setUpBushhead(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_FOLLOW_SHADOW);
    e.vMax = 14;
    forward(e, 5);
    e.y -= 20;
    e.subType = CRes::random(2);
    e.toX += e.subType == 0 ? 6 : -6;
    if (const auto t = target(e); alive(t)) e.toY = t->y - t->hOne / 2;
    e.toY += 14;
    flyToAim(e);
    return EffectThen::Frame;
}

void stepBushhead(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    if (const auto t = target(e); alive(t)) {
        knock(e, 0, t);
        GameScreen::addEffectEnd_ObjTo(END_BUSHHEAD, e.subType, e.toX, e.toY, t->ID, t->typeObject, e.Dir, nullptr);
    }
    e.removeEff();
}

void paintBushhead(Effect_Skill& e, mGraphics& g) {
    if (e.fraImgEff) e.fraImgEff->drawFrame(wrapped(*e.fraImgEff, e.f / 2), e.x, e.y, mGraphics::TRANS_NONE, CENTRE, g);
}

// The ordinary monsters' thrown and shot attacks: the effect itself flies to the target
// point and strikes where it lands.
void registerMonsterShotRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_MON_ARCHER, "EFF_MON_ARCHER", &setUpArcher, &capped<stepArcher>, &paintArcher},
        {EFF_MON_BUSHHEAD, "EFF_MON_BUSHHEAD", &setUpBushhead, &capped<stepBushhead>, &paintBushhead},
        {EFF_RABBIT, "EFF_RABBIT", &setUpRabbit, &capped<stepRabbit>, &paintStandard},
        {EFF_MON_2, "EFF_MON_2", &setUpThrow, &capped<stepThrow>, &paintStandard},
        {EFF_MON_3, "EFF_MON_3", &setUpShot, &capped<stepThrow>, &paintShot},
        {EFF_MON_6, "EFF_MON_6", &setUpSwingThrow, &capped<stepThrow>, &paintSwingThrow},
        {EFF_MON_12, "EFF_MON_12", &setUpShot, &capped<stepThrow>, &paintShot},
        {EFF_MON_20, "EFF_MON_20", &setUpThrow, &capped<stepThrow>, &paintStandard},
        {EFF_MON_21, "EFF_MON_21", &setUpThrow, &capped<stepThrow>, &paintStandard},
        {EFF_MON_22, "EFF_MON_22", &setUpThrow, &capped<stepThrow>, &paintSpark},
        {EFF_MON_23, "EFF_MON_23", &setUpThrow, &capped<stepThrow>, &paintStandard},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerMonsterShotRows);
