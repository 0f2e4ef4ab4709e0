#include "skills/GunnerCannonRows.h"

#include <algorithm>
#include <memory>

#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace skillscript;

constexpr int EFF_GUNNER_S2_L3 = 127;
constexpr int EFF_GUNNER_S2_L4 = 193;
constexpr int EFF_GUNNER_S2_L5 = 225;
constexpr int EFF_GUNNER_S2_L6 = 302;
constexpr int EFF_GUNNER_S2_L7 = 502;

constexpr int kLaunchTick = 15;
constexpr int kHitTick = 24;
// The top levels hit once more while the projectile is on its way.
constexpr int kEarlyHitTick = 18;
constexpr int kRetreatSpeed = 12;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

int frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }
bool runsBack(const Effect_Skill& e) { return e.typeEffect == EFF_GUNNER_S2_L6 || e.typeEffect == EFF_GUNNER_S2_L7; }
int signOf(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

EffectThen setUpCannon(Effect_Skill& e) {
    e.vMax = kRetreatSpeed;
    e.fRemove = e.typeEffect == EFF_GUNNER_S2_L5 ? 40 : 34;
    impactTimed(e, 30, 0, {e.x + 25 * e.am_duong, e.y - 5}, 400);
    switch (e.typeEffect) {
        case EFF_GUNNER_S2_L3:
            e.fraImgEff = std::make_shared<FrameImage>(185, 55, 25);
            e.fraImgSubEff = std::make_shared<FrameImage>(184, 111, 70, 79, 50);
            break;
        case EFF_GUNNER_S2_L4:
            e.fraImgEff = std::make_shared<FrameImage>(185, 55, 25);
            e.fraImgSubEff = std::make_shared<FrameImage>(285, 111, 90);
            break;
        case EFF_GUNNER_S2_L5:
            e.fraImgEff = std::make_shared<FrameImage>(333, 55, 25);
            e.fraImgSubEff = std::make_shared<FrameImage>(332, 111, 90);
            break;
        default:
            e.fraImgEff = std::make_shared<FrameImage>(419, 2);
            e.fraImgSubEff = std::make_shared<FrameImage>(404, 3);
            e.fraImgSub3Eff = std::make_shared<FrameImage>(405, 3);
            break;
    }
    e.fraImgSub2Eff = std::make_shared<FrameImage>(251, 52, 21);
    e.mframe = e.typeEffect == EFF_GUNNER_S2_L3 ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2, 1};
    if (runsBack(e)) {
        const int back = -50 * e.am_duong;
        const auto way =
            e.create_Speed(back, 0, std::make_shared<Point_Focus>(), e.x, e.y, e.x + back, e.y);
        addParticle(e.VecEff, e.x, e.y, way->vx, way->vy, way->fRe);
    }
    return EffectThen::Frame;
}

void hitTarget(Effect_Skill& e) {
    const auto t = target(e);
    if (!valid(t)) return;
    hitShake(e);
    knock(e, 2, t);
    impact(e, 4, 2, {t->x, t->y - t->hOne / 2});
    impact(e, 108, 7, {t->x, t->y - t->hOne / 2});
}

void stepCannon(Effect_Skill& e) {
    const auto a = attacker(e);
    if (runsBack(e)) {
        if (e.f == 3) hide(e);
        if (e.f >= 3 && e.f <= 5 && e.VecEff.size() > 0 && e.VecEff.elementAt(0)) e.VecEff.elementAt(0)->update();
        if (e.f == kLaunchTick) show(e);
    }
    if (e.f < kLaunchTick && valid(a)) {
        e.x = a->x;
        e.y = a->y - a->hOne / 2;
    }
    if (e.f == kLaunchTick) {
        const int s = facing(e);
        e.x += 30 * s;
        e.y -= 6;
        if (const auto t = target(e); valid(t)) {
            e.toX = t->x;
            e.toY = t->y - t->hOne / 2;
        }
        e.vx = 12 * (e.toX != e.x ? signOf(e.toX - e.x) : s);
        e.vy = 2 * signOf(e.toY - e.y);
    }
    // Sparks fall off the projectile as it flies.
    if (e.f > kLaunchTick && (e.f - kLaunchTick) % 3 == 0) impact(e, 108, 1, {e.x, e.y});
    if (e.f == kHitTick || (runsBack(e) && e.f == kEarlyHitTick)) hitTarget(e);
    if (e.f >= e.fRemove) {
        show(e);
        e.removeEff();
    }
}

void paintCannon(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (runsBack(e) && e.f >= 3 && e.f <= 14 && e.fraImgSub3Eff && e.VecEff.size() > 0) {
        if (const auto& p = e.VecEff.elementAt(0)) {
            const int frame = std::min(e.f / 3, frames(e.fraImgSub3Eff) - 1);
            e.fraImgSub3Eff->drawFrame(frame, p->x, p->y, e.Dir == 0 ? 2 : 0, kCentre, g);
        }
    }
    if (a && e.f >= 7 && e.f <= 15 && e.fraImgEff) {
        e.fraImgEff->drawFrame((e.f / 2) % frames(e.fraImgEff), a->x + 40 * e.am_duong, a->y - a->hOne / 2 - 10,
                               e.Dir, kCentre, g);
    }
    if (e.f < kLaunchTick) return;
    const int n = static_cast<int>(e.mframe.size());
    const int frame = at(e.mframe, n > 0 ? (e.f / 2) % n : 0);
    auto projectile = [&](int px, int py, int underlayY) {
        if (e.fraImgSub2Eff) e.fraImgSub2Eff->drawFrame(0, px, underlayY, e.Dir, kCentre, g);
        if (e.fraImgSubEff) e.fraImgSubEff->drawFrame(frame, px, py, e.Dir, kCentre, g);
    };
    projectile(e.x, e.y, e.y + 50);
    if (e.typeEffect == EFF_GUNNER_S2_L7) {
        // The second one flies 40 px behind.
        const int b = e.Dir == 2 ? -40 : 40;
        projectile(e.x + b, e.y - 20, e.y + 30);
    }
}

}  // namespace

void registerGunnerCannonRows(EffectRegistry& registry) {
    static const EffectRegistry::Skills::Row rows[] = {
        {EFF_GUNNER_S2_L3, "EFF_GUNNER_S2_L3", &setUpCannon, &capped<stepCannon>, &paintCannon},
        {EFF_GUNNER_S2_L4, "EFF_GUNNER_S2_L4", &setUpCannon, &capped<stepCannon>, &paintCannon},
        {EFF_GUNNER_S2_L5, "EFF_GUNNER_S2_L5", &setUpCannon, &capped<stepCannon>, &paintCannon},
        {EFF_GUNNER_S2_L6, "EFF_GUNNER_S2_L6", &setUpCannon, &capped<stepCannon>, &paintCannon},
        {EFF_GUNNER_S2_L7, "EFF_GUNNER_S2_L7", &setUpCannon, &capped<stepCannon>, &paintCannon},
    };
    registry.skills.add(rows);
}
