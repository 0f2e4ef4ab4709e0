/*
 * Runs the gunner's cannon effect as one tick script shared by five levels. setUpCannon picks the
 * strips and the end tick. stepCannon then reads the tick counter e.f to hide the gunner, launch
 * the flare, leave smoke and throw the target, and paintCannon draws from the same counter without
 * changing the effect. The set-up has to come first, because the other two read fRemove, VecEff
 * and mframe from it. The tick windows written in the step and in the paint must stay alike, or
 * the drawn retreat no longer fits the time the gunner is hidden.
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
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kLaunchTick = 15;
constexpr int kRetreatSpeed = 12;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// Never below 1, so a missing strip or one with no frames cannot lead to a modulo by zero or to
// frame -1 in paintCannon.
int frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }
bool runsBack(const Effect_Skill& e) { return e.typeEffect == EFF_GUNNER_S2_L6 || e.typeEffect == EFF_GUNNER_S2_L7; }

EffectThen setUpCannon(Effect_Skill& e) {
    e.vMax = kRetreatSpeed;
    // With these ends the hit shared by all levels falls on tick 24: 40 - 16 for level five, 34 -
    // 10 for the others.
    e.fRemove = e.typeEffect == EFF_GUNNER_S2_L5 ? 40 : 34;
    impactTimed(e, END_LINE_IN, 0, {e.x + 25 * e.am_duong, e.y - 5}, 400);
    switch (e.typeEffect) {
        case EFF_GUNNER_S2_L3:
            e.fraImgEff = strip(SHEET_CANNON_WIND_UP);
            e.fraImgSubEff = strip(SHEET_CANNON_SHOT, 79, 50);
            break;
        case EFF_GUNNER_S2_L4:
            e.fraImgEff = strip(SHEET_CANNON_WIND_UP);
            e.fraImgSubEff = strip(SHEET_CANNON_SHOT_GOLD);
            break;
        case EFF_GUNNER_S2_L5:
            e.fraImgEff = strip(SHEET_CANNON_WIND_UP_RED);
            e.fraImgSubEff = strip(SHEET_CANNON_SHOT_RED);
            break;
        // Levels six and seven come here. Only they load fraImgSub3Eff, the strip for the retreat.
        default:
            e.fraImgEff = rows(SHEET_CANNON_WIND_UP_TOP, 2);
            e.fraImgSubEff = rows(SHEET_CANNON_SHOT_TOP, 3);
            e.fraImgSub3Eff = rows(SHEET_CANNON_RETREAT, 3);
            break;
    }
    e.fraImgSub2Eff = strip(SHEET_CANNON_SHADOW);
    // The order of the flare's frames, read by paintCannon. The longer list climbs and comes back
    // down, so the loop does not jump from frame 2 to frame 0.
    e.mframe = e.typeEffect == EFF_GUNNER_S2_L3 ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2, 1};
    if (runsBack(e)) {
        // The retreat goes against the facing: 50 px to the left with am_duong 1, to the right
        // with -1. The particle added here is the only one in VecEff, and both the step and the
        // paint take it as element 0.
        const int back = -50 * e.am_duong;
        const auto way = e.create_Speed(back, 0, std::make_shared<Point_Focus>(), e.x, e.y, e.x + back, e.y);
        addParticle(e.VecEff, e.x, e.y, way->vx, way->vy, way->fRe);
    }
    return EffectThen::Frame;
}

// The hit is timed, not by contact: the target is thrown whether or not the flare is near it.
void hitTarget(Effect_Skill& e) {
    const auto t = target(e);
    knock(e, 2, t);
    if (!valid(t)) return;
    impact(e, END_GUNNER_2, 2, {t->x + CRes::random_Am_0(12), t->y + CRes::random_Am_0(12) - t->hOne / 2});
    impact(e, END_PARTICAL_VL, 7, {t->x, t->y - t->hOne / 2});
}

// Where the top level's second flare flies, beside the first.
int secondFlareX(const Effect_Skill& e) { return e.Dir == MainObject::DIR_RIGHT ? e.x - 40 : e.x + 40; }

// The flare leaves the gunner, turned toward where the target stands now, and flies straight.
void launch(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_PHUONG_HOANG);
    // Without a valid target, toX and toY keep the aim they already had.
    if (const auto t = target(e); valid(t)) {
        e.toX = t->x;
        e.toY = t->y - t->hOne / 2;
    }
    e.x += e.Dir == MainObject::DIR_RIGHT ? 30 : -30;
    e.y -= 6;
    // The speed is a fixed 12 across and 2 up or down, however far the target is. The signs
    // compare the aim with the muzzle, so the shift above has to come first.
    e.vx = e.x < e.toX ? 12 : -12;
    e.vy = e.y < e.toY ? 2 : -2;
    e.Dir = static_cast<int8_t>(e.x < e.toX ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT);
    if (runsBack(e)) {
        impact(e, END_GUNNER_S3_LV6, 2, {e.x, e.y});
        if (e.typeEffect == EFF_GUNNER_S2_L7) impact(e, END_GUNNER_S3_LV6, 2, {secondFlareX(e), e.y - 20});
    } else {
        impact(e, END_IRONCLAD_2, 0, {e.x, e.y});
    }
    addVir(e, 5, 5, 10, true);
}

// The smoke the flare leaves below it as it flies; never in low graphics.
void trail(Effect_Skill& e) {
    if (e.f <= kLaunchTick || MotherCanvas::lowGraphic) return;
    if (runsBack(e)) {
        impact(e, END_GUNNER_S2_L6, 0, {e.x, e.y + 40});
        // The second flare flies 20 px higher than the first, so its smoke at e.y + 20 is also 40
        // px below it.
        if (e.typeEffect == EFF_GUNNER_S2_L7) impact(e, END_GUNNER_S2_L6, 0, {secondFlareX(e), e.y + 20});
    } else if (e.typeEffect == EFF_GUNNER_S2_L5) {
        impact(e, END_GUNNER_S2_L5, 0, {e.x, e.y + 40});
    }
}

void stepCannon(Effect_Skill& e) {
    if (e.f >= e.fRemove) {
        if (runsBack(e)) show(e);
        e.removeEff();
        return;
    }
    if (runsBack(e)) {
        // The gunner steps back out of sight while the flare gathers.
        if (e.f >= 3 && e.f <= 14) {
            hide(e);
        } else {
            show(e);
        }
        // Three updates, on ticks 3 to 5, carry the retreat point back. It then stands still until
        // tick 14, while its picture goes on being drawn.
        if (e.f >= 3 && e.f <= 5 && e.VecEff.size() > 0 && e.VecEff.elementAt(0)) e.VecEff.elementAt(0)->update();
    }
    if (e.f == kLaunchTick) launch(e);
    trail(e);
    // Every level hits on tick 24. Levels six and seven also hit on 34 - 16 = 18, so their target
    // is knocked twice.
    if (e.f == e.fRemove - (e.typeEffect == EFF_GUNNER_S2_L5 ? 16 : 10) || (runsBack(e) && e.f == e.fRemove - 16)) {
        hitTarget(e);
    }
}

void paintCannon(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (runsBack(e) && e.f >= 3 && e.f <= 14 && e.fraImgSub3Eff && e.VecEff.size() > 0) {
        if (const auto& p = e.VecEff.elementAt(0)) {
            // The division starts the strip at frame 1 and the min holds its last frame: with
            // three frames, ticks 3 to 5 show frame 1 and ticks 6 to 14 show frame 2.
            const int frame = std::min(e.f / 3, frames(e.fraImgSub3Eff) - 1);
            e.fraImgSub3Eff->drawFrame(frame, p->x, p->y, e.Dir == 0 ? 2 : 0, kCentre, g);
        }
    }
    // The wind-up is placed from the gunner, since e.x and e.y belong to the flare and move to its
    // muzzle on tick 15.
    if (a && e.f >= 7 && e.f <= 15 && e.fraImgEff) {
        e.fraImgEff->drawFrame((e.f / 2) % frames(e.fraImgEff), a->x + 40 * e.am_duong, a->y - a->hOne / 2 - 10, e.Dir,
                               kCentre, g);
    }
    if (e.f < kLaunchTick) return;
    const int n = static_cast<int>(e.mframe.size());
    // Each entry of mframe lasts two ticks. With {0, 1, 2, 1}, ticks 16 and 17 give index 0, ticks
    // 20 and 21 give index 2, and tick 24 starts over.
    const int frame = at(e.mframe, n > 0 ? (e.f / 2) % n : 0);
    auto projectile = [&](int px, int py, int underlayY) {
        if (e.fraImgSub2Eff) e.fraImgSub2Eff->drawFrame(0, px, underlayY, e.Dir, kCentre, g);
        if (e.fraImgSubEff) e.fraImgSubEff->drawFrame(frame, px, py, e.Dir, kCentre, g);
    };
    projectile(e.x, e.y, e.y + 50);
    if (e.typeEffect == EFF_GUNNER_S2_L7) {
        // The second one flies 40 px behind.
        const int b = e.Dir == 2 ? -40 : 40;
        // The offsets must match secondFlareX and the 20 px rise used in launch, or the burst and
        // the smoke part from the drawn flare. The underlay at e.y + 30 is again 50 px below its
        // flare.
        projectile(e.x + b, e.y - 20, e.y + 30);
    }
}

// The gunner's second skill from the third level on: a wind-up at his side, then a large
// projectile launched at the main target; the top levels first run back while hidden.
void registerGunnerCannonRows(EffectRegistry& registry) {
    // A new level needs its own row and a look at each typeEffect test above: an id unknown to
    // setUpCannon gets the top levels' strips, yet runsBack stays false for it.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_GUNNER_S2_L3, "EFF_GUNNER_S2_L3", &setUpCannon, &capped<stepCannon>, &paintCannon},
        {EFF_GUNNER_S2_L4, "EFF_GUNNER_S2_L4", &setUpCannon, &capped<stepCannon>, &paintCannon},
        {EFF_GUNNER_S2_L5, "EFF_GUNNER_S2_L5", &setUpCannon, &capped<stepCannon>, &paintCannon},
        {EFF_GUNNER_S2_L6, "EFF_GUNNER_S2_L6", &setUpCannon, &capped<stepCannon>, &paintCannon},
        {EFF_GUNNER_S2_L7, "EFF_GUNNER_S2_L7", &setUpCannon, &capped<stepCannon>, &paintCannon},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerGunnerCannonRows);
