#include "skills/SandFruitRows.h"

#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace skillscript;

constexpr int EFF_SANDLORD_1 = 25;
constexpr int EFF_SANDLORD_2 = 26;
constexpr int EFF_SANDLORD_1_L2 = 235;
constexpr int EFF_SANDLORD_2_L2 = 236;

constexpr int END_FIGHTER_S1_FINAL = 54;
constexpr int END_ROCK = 59;
constexpr int END_NO_DAT = 63;
constexpr int END_SANDLORD_1 = 98;
constexpr int END_SANDLORD_2 = 99;
constexpr int END_PARTICAL_VL = 108;
constexpr int END_ROCK_NEW = 110;

constexpr int kSoundSand = 42;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
// The blade comes out of the sand this far in front of its target.
constexpr int kBeside = 25;
// The streak of the second-level blade keeps its place in tenths of a pixel.
constexpr int kTenths = 10;
constexpr int kStreakTicks = 6;
constexpr int kStrikeTick = 15;
constexpr int kShowTick = 12;

int frameCount(const std::shared_ptr<FrameImage>& sheet) { return sheet ? std::max(1, sheet->nFrame) : 1; }

template <typename Fn>
void forEachTarget(const Effect_Skill& e, Fn fn) {
    for (const auto& rec : e.vecObjBeFire) {
        if (!rec) continue;
        const auto o = MainObject::get_Object(rec->ID, rec->tem);
        if (valid(o)) fn(o);
    }
}

// ---- the sand blade ----

EffectThen setUpBlade(Effect_Skill& e) {
    e.fRemove = 20;
    if (const auto a = attacker(e)) e.y = a->y;
    e.fraImgEff = std::make_shared<FrameImage>(200, 54, 70, 40, 52);
    hide(e);
    sound(e, kSoundSand);
    if (e.typeEffect == EFF_SANDLORD_1_L2) {
        e.vMax = 120;
        e.fraImgSubEff = std::make_shared<FrameImage>(118, 62, 64);
    }
    return EffectThen::Frame;
}

// The attacker sinks into the sand and comes up in front of its target.
void emergeBeside(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (!valid(a) || !valid(t)) return;
    const bool upgraded = e.typeEffect == EFF_SANDLORD_1_L2;
    if (upgraded && !MotherCanvas::lowGraphic) {
        // A streak of sand runs from where it sank to the target.
        auto s = addParticle(e.VecSubEff, a->x * kTenths, a->y * kTenths, (t->x - a->x) * kTenths / kStreakTicks,
                             (t->y - a->y) * kTenths / kStreakTicks, kStreakTicks);
        s->x2 = t->x;
        s->y2 = t->y;
    }
    const int side = a->x <= t->x ? -1 : 1;
    e.sendMove(a->x, t->x + kBeside * side, a->y, t->y);
    e.x = a->x;
    e.y = a->y;
}

void strikeBlade(Effect_Skill& e) {
    const bool upgraded = e.typeEffect == EFF_SANDLORD_1_L2;
    hitShake(e);
    forEachTarget(e, [&](const std::shared_ptr<MainObject>& t) {
        impact(e, END_SANDLORD_1, 0, {t->x, t->y});
        impact(e, END_NO_DAT, 0, {t->x, t->y + 5});
        impact(e, END_ROCK_NEW, 0, {t->x, t->y});
        impact(e, END_PARTICAL_VL, 2, {t->x, t->y - t->hOne / 2});
        knock(e, upgraded ? 2 : 1, t);
    });
}

void stepBlade(Effect_Skill& e) {
    for (int i = e.VecSubEff.size() - 1; i >= 0; --i) {
        const auto s = e.VecSubEff.elementAt(i);
        if (s) s->update();
        if (s && s->f < s->fRe) continue;
        e.VecSubEff.removeElementAt(i);
        if (s) impact(e, END_FIGHTER_S1_FINAL, 10, {s->x2, s->y2});
    }
    if (e.f == 3) emergeBeside(e);
    if (e.f == kShowTick) show(e);
    if (e.f == kStrikeTick) strikeBlade(e);
    if (e.f >= e.fRemove) {
        show(e);
        e.removeEff();
    }
}

void paintSandlord1(Effect_Skill& e, mGraphics& g) {
    if (e.fraImgSubEff) {
        const int n = frameCount(e.fraImgSubEff);
        for (const auto& s : e.VecSubEff) {
            if (s) e.fraImgSubEff->drawFrame(s->f % n, s->x / kTenths, s->y / kTenths, 0, kBottom, g);
        }
    }
    if (!e.fraImgEff) return;
    if (e.f >= 0 && e.f <= 2) e.fraImgEff->drawFrame(e.f, e.x, e.y, 0, kBottom, g);
    else if (e.f >= 10 && e.f <= 12) e.fraImgEff->drawFrame(12 - e.f, e.x, e.y, 0, kBottom, g);
}

// ---- the sand storm ----

EffectThen setUpStorm(Effect_Skill& e) {
    addVir(e, 10, 5, 10, true);
    e.fRemove = 20;
    e.fraImgEff = std::make_shared<FrameImage>(99, 32, 32);
    if (const auto a = attacker(e)) e.y = a->y;
    e.addSoundBuff();
    return EffectThen::Frame;
}

void stepStorm(Effect_Skill& e) {
    stepParticles(e.VecEff);
    const int s = facing(e);
    if (e.f >= 0 && e.f <= 12) {
        // Grains blow from the attacker's feet toward the targets.
        for (int n = 0; n < 2; ++n) {
            addParticle(e.VecEff, e.x + CRes::random_Am_0(12), e.y - CRes::random(4), s * CRes::random(6, 12),
                        -CRes::random(0, 3), CRes::random(5, 9));
        }
    }
    if (e.f == 2) {
        const bool upgraded = e.typeEffect == EFF_SANDLORD_2_L2 && !MotherCanvas::lowGraphic;
        impact(e, END_FIGHTER_S1_FINAL, upgraded ? 11 : 1, {e.x, e.y});
    }
    if (e.f == kStrikeTick) {
        forEachTarget(e, [&](const std::shared_ptr<MainObject>& t) {
            impact(e, END_SANDLORD_2, 0, {t->x, t->y});
            impact(e, END_ROCK, 0, {t->x, t->y});
            impact(e, END_PARTICAL_VL, 2, {t->x, t->y - t->hOne / 2});
            knock(e, e.typeEffect == EFF_SANDLORD_2_L2 ? 2 : 1, t);
        });
    }
    if (e.f >= e.fRemove) e.removeEff();
}

void paintSandlord2(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgEff->drawFrame(p->f % 3 + 2, p->x, p->y, e.Dir, kBottom, g);
    }
}

}  // namespace

void registerSandFruitRows(EffectRegistry& registry) {
    static const EffectRegistry::Skills::Row rows[] = {
        {EFF_SANDLORD_1, "EFF_SANDLORD_1", &setUpBlade, &capped<stepBlade>, &paintSandlord1},
        {EFF_SANDLORD_2, "EFF_SANDLORD_2", &setUpStorm, &capped<stepStorm>, &paintSandlord2},
        {EFF_SANDLORD_1_L2, "EFF_SANDLORD_1_L2", &setUpBlade, &capped<stepBlade>, &paintSandlord1},
        {EFF_SANDLORD_2_L2, "EFF_SANDLORD_2_L2", &setUpStorm, &capped<stepStorm>, &paintSandlord2},
    };
    registry.skills.add(rows);
}
