#include "skills/HomingSkillRows.h"

#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;

constexpr int CENTRE = mGraphics::HCENTER | mGraphics::VCENTER;

// The homing shot: sheet 0 of 14 x 14, top speed in 1/1024 px per tick, ticks per frame.
constexpr int kShotSheet = 0;
constexpr int kShotSide = 14;
constexpr int kShotSpeed = 8000;
constexpr int kShotFrameTicks = 2;
constexpr int kFlightTicks = 60;

// The focus bullet: its packed strip, starting speed, its trail's life and the spark it ends in.
constexpr const char* kFocusStrip = "/eff/n1.png";
constexpr int kFocusW = 14;
constexpr int kFocusH = 15;
constexpr int kFocusSpeed = 16000;
constexpr int kFocusStartSpeed = 4096;
constexpr int kTrailLife = 7;
constexpr int kFocusSpark = effectids::END_PARTICAL_VL;

int frameOf(const FrameImage& sheet, int tick) { return tick % std::max(1, sheet.nFrame); }

EffectThen setUpNormal(Effect_Skill& e) {
    e.fRemove = kFlightTicks;
    // Other sub-kinds fly and strike unseen.
    if (e.subType == 0) e.fraImgEff = std::make_shared<FrameImage>(kShotSheet, kShotSide, kShotSide);
    e.vMax = kShotSpeed;
    e.numNextFrame = kShotFrameTicks;
    e.setInfoNormal(e.objMain.lock());
    return EffectThen::Frame;
}

// Ends through stopUpdateNormal on arrival, on losing its target or out of steps; a target
// that has left the map counts as lost, so the shot never chases a stale place.
void stepNormal(Effect_Skill& e) {
    auto target = e.objBeFireMain.lock();
    if (target && target->returnAction()) target = nullptr;
    e.updateAngleNormal(target, 0);
}

void paintNormal(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    e.fraImgEff->drawFrame(frameOf(*e.fraImgEff, e.f / std::max<int>(1, e.numNextFrame)), e.x, e.y, e.Dir, CENTRE, g);
}

EffectThen setUpDanFocus(Effect_Skill& e) {
    e.fRemove = kFlightTicks;
    const auto strip = mImage::createImage(kFocusStrip);
    e.fraImgEff = std::make_shared<FrameImage>(strip, kFocusW, kFocusH);
    e.fraImgSubEff = std::make_shared<FrameImage>(strip, kFocusW, kFocusH);
    e.vMax = kFocusSpeed;
    // Leaves along one of the four axes, then turns toward its target.
    static constexpr int kHeadings[] = {90, 270, 180, 0};
    e.gocT_Arc = kHeadings[CRes::random(4)];
    e.vx = e.vy = 0;
    e.va = kFocusStartSpeed;
    e.life = 0;
    e.vX1000 = 4 * CRes::getcos(e.gocT_Arc);
    e.vY1000 = 4 * CRes::getsin(e.gocT_Arc);
    e.frame = MainEffect::setFrameAngle(e.gocT_Arc);
    return EffectThen::Frame;
}

void stepDanFocus(Effect_Skill& e) {
    if (e.f < e.fRemove) {
        e.updateAngleXP();
        e.frame = MainEffect::setFrameAngle(e.gocT_Arc);
    }
    // It ends once its trail has faded behind it.
    if (e.VecEff.size() == 0 && e.f > e.fRemove) {
        e.removeEff();
        return;
    }
    skillscript::walk(e.VecEff, [&](Point& mark) { return ++mark.f > kTrailLife; });
    if (e.f == e.fRemove) GameScreen::addEffectEnd(kFocusSpark, 0, e.x, e.y + 10, e.Dir, e.objMainEff);
}

// The trail, then the bullet itself, turned to its heading, while it flies.
// The bullet is seen as its trail: a mark is left where it stands every tick.
void paintDanFocus(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgSubEff) return;
    for (const auto& mark : e.VecEff) {
        if (mark) {
            e.fraImgSubEff->drawFrame(frameOf(*e.fraImgSubEff, mark->f / 2), mark->x, mark->y, mGraphics::TRANS_NONE,
                                      CENTRE, g);
        }
    }
}

}  // namespace

void registerHomingSkillRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_DAN_FOCUS, "EFF_DAN_FOCUS", &setUpDanFocus, &stepDanFocus, &paintDanFocus},
        {EFF_NORMAL, "EFF_NORMAL", &setUpNormal, &stepNormal, &paintNormal},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}
