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
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kBulletSpeed = 18;
// A trail mark lives while its age is at most 3.
constexpr int kTrailLife = 4;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
// The rise and fall of the attacker around the big shot, by tick 10..20.
constexpr int kRise[] = {8, 16, 24, 32, 32, 32, 32, 24, 16, 8, 0};

// A bullet from (fromX, fromY) to the target's middle: it flies fRe steps, then lands. Its
// first frame is one of the first `frames` of its sheet.
void fire(Effect_Skill& e, int fromX, int fromY, bool big, int frames = 3) {
    const auto t = target(e);
    if (!valid(t)) return;
    const int tx = t->x;
    const int ty = t->y - t->hOne / 2;
    const auto way = e.create_Speed(tx - fromX, ty - fromY, std::make_shared<Point_Focus>(), fromX, fromY, tx, ty);
    auto b = addParticle(e.VecEff, fromX, fromY, way->vx, way->vy, way->fRe);
    b->frame = CRes::random(frames);
    b->dis = e.Dir;
    b->subType = big ? 1 : 0;
}

// Every bullet flies one step; one whose flight is done lands with its impacts and goes.
struct Landing {
    int kind, sub;
};
void flyBullets(Effect_Skill& e, Landing first, Landing second) {
    fly(e.VecEff, [&](const Point& b) {
        impact(e, first.kind, first.sub, {b.x, b.y});
        impact(e, second.kind, second.sub, {b.x, b.y});
    });
}

EffectThen setUpSea(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_SEA_SHOT_SMALL);
    // The muzzle sheet: loaded with the others, its frames are never asked for.
    e.fraImgSubEff = strip(SHEET_FIST_LANDING);
    if (e.typeEffect != EFF_FIGHTER_SEA_L1) e.fraImgSub2Eff = grid(SHEET_SEA_SHOT_BIG, 1);
    if (e.typeEffect == EFF_FIGHTER_SEA_L3) e.fraImgSub3Eff = strip(SHEET_NAVIGATOR_HIT);
    e.fRemove = e.typeEffect == EFF_FIGHTER_SEA_L1 ? 15 : 20;
    e.vMax = kBulletSpeed;
    return EffectThen::Frame;
}

void stepSeaL1(Effect_Skill& e) {
    flyBullets(e, {END_EFFECT_SKILL_1, 0}, {END_NAVIGATOR_3, 0});
    if (e.f == 3 || e.f == 11) {
        sound(e, Sound_Key::SOUND_EFF_FIGHTER_HET);
        fire(e, e.x, e.y, false);
        fire(e, e.x, e.y, false);
    }
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

void stepSeaL2(Effect_Skill& e) {
    const bool trail = e.typeEffect == EFF_FIGHTER_SEA_L3;
    flyBullets(e, {END_NAVIGATOR_3, 0}, {END_PARTICAL_VL, 4});
    if (trail) {
        stepParticles(e.VecSubEff);
        for (const auto& b : e.VecEff) {
            if (b) addParticle(e.VecSubEff, b->x, b->y, 0, 0, kTrailLife);
        }
    }
    const auto a = attacker(e);
    if (e.f == 3 || e.f == 6) {
        sound(e, Sound_Key::SOUND_EFF_FIGHTER_HET);
        // Level 3 fires its small shots as big ones.
        fire(e, e.x, e.y, trail);
        fire(e, e.x, e.y, trail);
    }
    if (a && e.f >= 10 && e.f <= 20) e.offsetAttacker(a->dx, at(kRise, e.f - 10));
    if (e.f == 12) sound(e, Sound_Key::SOUND_EFF_FIGHTER_GONG);
    // The big shot may start on any of its sheet's four frames.
    if (a && e.f == 15) fire(e, a->x, a->y - a->dy - a->hOne / 2, true, 4);
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

void paintSmall(Effect_Skill& e, const Point& b, int jitter, mGraphics& g) {
    if (!e.fraImgEff) return;
    const int frames = std::max(1, e.fraImgEff->nFrame);
    e.fraImgEff->drawFrame((b.frame + b.f / 2) % frames, b.x + CRes::random_Am_0(jitter),
                           b.y + CRes::random_Am_0(jitter), b.dis, kCentre, g);
}

void paintSeaL1(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.VecEff) {
        if (b) paintSmall(e, *b, 3, g);
    }
}

void paintSeaL2(Effect_Skill& e, mGraphics& g) {
    if (e.fraImgSub3Eff) {
        for (const auto& p : e.VecSubEff) {
            if (p) e.fraImgSub3Eff->drawFrame(p->f / 2 + 1, p->x, p->y, 0, kCentre, g);
        }
    }
    for (const auto& b : e.VecEff) {
        if (!b) continue;
        if (b->subType == 1 && e.fraImgSub2Eff) {
            const int frames = std::max(1, e.fraImgSub2Eff->nFrame);
            e.fraImgSub2Eff->drawFrameNew(b->frame % frames, b->x + CRes::random_Am_0(5), b->y + CRes::random_Am_0(5),
                                          b->dis, kCentre, g);
        } else if (b->subType != 1) {
            paintSmall(e, *b, 5, g);
        }
    }
}

// The fighter's sea skills: bullets fired at the main target, at the higher levels with a
// big one from the air.
void registerFighterSeaRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_FIGHTER_SEA_L1, "EFF_FIGHTER_SEA_L1", &setUpSea, &capped<stepSeaL1>, &paintSeaL1},
        {EFF_FIGHTER_SEA_L2, "EFF_FIGHTER_SEA_L2", &setUpSea, &capped<stepSeaL2>, &paintSeaL2},
        {EFF_FIGHTER_SEA_L3, "EFF_FIGHTER_SEA_L3", &setUpSea, &capped<stepSeaL2>, &paintSeaL2},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerFighterSeaRows);
