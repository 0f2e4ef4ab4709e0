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

namespace sandpower {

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

void paintSandlord2(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgEff->drawFrame(p->f % 3 + 2, p->x, p->y, e.Dir, kBottom, g);
    }
}

}  // namespace sandpower
