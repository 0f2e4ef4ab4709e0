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
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kMilli = 1000;
constexpr int16_t kHoleDataEffect = 2;

// ---- the bursting maelstrom ----

EffectThen setUpBurstingHole(Effect_Skill& e) {
    e.VecSubEff.removeAllElements();
    eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& t) {
        GameScreen::addHightDataeff(kHoleDataEffect, t->x, t->y);
        LoadMap::timeVibrateScreen = CRes::random(6, 20);
        impact(e, END_BIG_NO_DAT, 0, {t->x, t->y});
        addParticle(e.VecSubEff, t->x, t->y, 0, 0, 0);
    });
    e.frameSuper = 4;
    e.fraImgEff = gridFrom(SHEET_FIRE_BURST, 5, e.frameSuper);
    e.fRemove = 30;
    e.vMax = 12;
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

// `perCentre` sparks around every centre, the angle running on from centre to centre.
void sparks(Effect_Skill& e, int perCentre, int angle, int step, int fRe, int kind) {
    const int pictures = e.fraImgEff ? std::max(1, e.fraImgEff->nFrame) : 1;
    for (const auto& c : e.VecSubEff) {
        if (!c) continue;
        for (int k = 0; k < perCentre; ++k) {
            auto p = addParticle(e.VecEff, c->x * kMilli, c->y * kMilli, CRes::getcos(angle) * e.vMax,
                                 CRes::getsin(angle) * (e.vMax / 2), fRe);
            p->frame = kind;
            if (kind == 1) p->fSmall = CRes::random(pictures);
            angle = (angle + step) % 360;
        }
    }
}

void stepBurstingHole(Effect_Skill& e) {
    fly(e.VecEff, [&e](const Point&) { sound(e, Sound_Key::SOUND_EFF_DA_XOAY); });
    if (e.f == 7) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        sparks(e, 16, 0, 22, 7, 0);
    }
    if (e.f == 12) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        addVir(e, 1, 6, 12, true);
        sparks(e, 20, 15, 18, 12, 1);
    }
    if (e.f == 26) eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& t) { knock(e, 1, t); });
    if (e.f >= e.fRemove && e.VecEff.size() == 0) {
        show(e);
        e.removeEff();
    }
}

// The ring of spark pictures; the quick ring is not drawn. A spark flickers over three
// pictures, then plays the last pictures of its block out.
void paintBurstingHole(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        if (!p || p->frame != 1) continue;
        const int idx = p->f < p->fRe - 3 ? (p->f + p->fSmall) % 3 : p->f + e.fraImgEff->maxNumFrame - p->fRe;
        e.fraImgEff->drawFrameNew_BeginSuper(idx, p->x / kMilli, p->y / kMilli, 0,
                                             mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
}

// ---- the spreading maelstrom ----

// Its rings start at radius 15 and widen by 5 a frame; every ring stands twice as wide as
// it is tall and each turns 15 degrees on from the one before.
constexpr int kStartRadius = 15;
constexpr int kRingPoints = 12;
constexpr int kLastFrame = 4;

void darkRing(const Effect_Skill& e, int radius, int turn) {
    for (int k = 0; k < kRingPoints; ++k) {
        const int a = std::min(30 * k + turn, 360);
        impact(e, END_EF_FASHION_HAC_AM_2, 0,
               {e.x + CRes::getcos(a) * radius * 2 / 1024, e.y + CRes::getsin(a) * radius / 1024});
    }
}

EffectThen setUpSpreadingHole(Effect_Skill& e) {
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = t->y;
    }
    darkRing(e, kStartRadius, 0);
    return EffectThen::Frame;
}

void stepSpreadingHole(Effect_Skill& e) {
    // The second and fourth frames each lay a ring.
    if (e.f % 2 == 1) darkRing(e, kStartRadius + 5 * (e.f + 1), 15 * (e.f / 2));
    // It lasts five frames, whatever its end frame says.
    if (e.f >= kLastFrame) e.removeEff();
}

// Two maelstroms: the one that bursts in rings of sparks on each of its targets, and the
// one that spreads two rings of dark marks around its first target.
void registerMaelstromRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_MAELSTROM_1_LV5, "EFF_MAELSTROM_1_LV5", &setUpBurstingHole, &capped<stepBurstingHole>, &paintBurstingHole},
        {EFF_TRAI_SUC_MANH_XOAY_NUOC_3, "EFF_TRAI_SUC_MANH_XOAY_NUOC_3", &setUpSpreadingHole,
         &capped<stepSpreadingHole>, nullptr},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerMaelstromRows);
