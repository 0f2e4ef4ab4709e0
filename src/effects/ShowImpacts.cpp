/*
 * Plays short attack displays by registering set-up, step and paint functions for five effect
 * kinds. Set-up locks the owner into objFireMain, from which later steps take position or facing,
 * and postShow sends the resulting impacts to the show's own list. The gunner's step tracks its
 * bullets and removes the effect itself, while the swordman, fighter and chef post on chosen ticks
 * and have no paint function. The navigator is the reverse: it posts nothing and is only painted.
 */
#include "effects/ShowImpacts.h"

#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/StrikeParts.h"
#include "skills/Plash.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

std::shared_ptr<MainObject> owner(const Effect_End& e) { return e.objEff.lock(); }

// x + d ahead of the way the effect faces.
int forward(const Effect_End& e, int x, int d) { return e.Dir != 0 ? x + d : x - d; }

// Into the list of the screen that runs the show, never under the world's budget.
void postShow(const Effect_End& e, int kind, int subKind, int x, int y) {
    // Without a show list the impact is dropped, so the steps can post without checking for one.
    if (auto* list = Plash::showEffects.get()) {
        list->addEffectEnd(static_cast<int16_t>(kind), subKind, x, y, e.Dir, owner(e));
    }
}

// ---- the gunner: four shots, each ending in a hit where it lands ----

constexpr int kShotLength = 140;
constexpr int kShotSpeed = 24;

void setUpGunnerShow(Effect_End& e) {
    const auto o = owner(e);
    e.objFireMain = o;
    e.fraImgEff = strip(SHEET_SHOW_BULLET);
    e.vMax = kShotSpeed;
    e.fRemove = 20;
    // Without an owner the effect stays where it was posted; its sheet and lifetime are already
    // set for the ticks that still run.
    if (!o) return;
    e.x = forward(e, o->x, 20);
    e.y = o->y - o->hOne / 2;
}
void fireShot(Effect_End& e) {
    // A missing owner counts as facing left. From x 100 the shot aims at 240 when facing right and
    // at -40 otherwise, at the same height.
    const bool right = e.objFireMain && e.objFireMain->Dir != 0;
    e.toX = right ? e.x + kShotLength : e.x - kShotLength;
    e.toY = e.y;
    e.setAngle();
    // The flight is worked out from the distance to the target, so toX and toY must be set before
    // this call.
    auto focus = e.create_Speed(e.toX - e.x, e.toY - e.y, std::make_shared<Point_Focus>());
    // The bullet keeps the flight of its Point_Focus: speed, step count, destination, heading.
    auto shot = std::make_shared<Point>(e.x, e.y);
    shot->vx = focus->vx;
    shot->vy = focus->vy;
    shot->fRe = focus->fRe;
    shot->x2 = focus->toX;
    shot->y2 = focus->toY;
    shot->frame = MainEffect::setFrameAngle(right ? 0 : 180);
    e.VecEff.addElement(shot);
    postShow(e, 3, 0, e.x, e.y);
}
EffectThen stepGunnerShow(Effect_End& e) {
    // The hit is posted at the stored destination, x2 and y2, not at the bullet's current
    // position.
    skillscript::fly(e.VecEff, [&e](const Point& shot) { postShow(e, 1, 0, shot.x2, shot.y2); });
    if (e.f == 10 || e.f == 13 || e.f == 16 || e.f == 19) fireShot(e);
    // The last shot leaves at tick 19 and fRemove is 20, so an empty list here means the bullets
    // have landed, not that one is still to come.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}
void paintGunnerShow(Effect_End& e, mGraphics& g) {
    for (const auto& shot : e.VecEff) e.paint_Bullet(g, e.fraImgEff, shot->frame, shot->x, shot->y);
}

// ---- the swordman: three slashes ----

void setUpSwordmanShow(Effect_End& e) {
    e.objFireMain = owner(e);
    e.fRemove = 15;
}
EffectThen stepSwordmanShow(Effect_End& e) {
    const auto o = e.objFireMain;
    if (!o) return EffectThen::Frame;
    const int mid = o->y - o->hOne / 2;
    if (e.f == 5 || e.f == 15) postShow(e, 16, 1, forward(e, o->x, 20), mid - 5);
    if (e.f == 10) postShow(e, 16, 2, forward(e, o->x, 30), mid + 5);
    return EffectThen::Frame;
}

// ---- the fighter's punch and the chef's kicks land at the same height ----

int strikeHeight(const MainObject& o) { return o.y - o.dy - (o.hOne / 3) * 2 + 10; }

void setUpFighterShow(Effect_End& e) {
    e.objFireMain = owner(e);
    e.fRemove = 8;
}
EffectThen stepFighterShow(Effect_End& e) {
    const auto o = e.objFireMain;
    // Ticks divisible by 5 strike, so tick 5 falls inside the life of 8. The height divides before
    // it multiplies: hOne 50 gives 16 * 2 - 10, or 22 above the feet less dy.
    if (o && e.f % 5 == 0) postShow(e, 25, 2, forward(e, o->x, 28), strikeHeight(*o));
    return EffectThen::Frame;
}

void setUpChefShow(Effect_End& e) {
    e.objFireMain = owner(e);
    e.fRemove = 9;
}
EffectThen stepChefShow(Effect_End& e) {
    const auto o = e.objFireMain;
    // Ticks 4 and 8 both fall inside the life of 9, so changing fRemove can change the number of
    // kicks.
    if (o && e.f % 4 == 0) postShow(e, 35, 0, forward(e, o->x, 25), strikeHeight(*o));
    return EffectThen::Frame;
}

// ---- the navigator: a spinning orb ----

void setUpNavigatorShow(Effect_End& e) {
    const auto o = owner(e);
    e.objFireMain = o;
    e.fRemove = 16;
    e.fraImgEff = strip(SHEET_SHOW_ORB);
    e.fraImgSubEff = strip(cutAt(SHEET_SPLINTER, 24, 24));
    if (!o) return;
    e.x = forward(e, o->x, 20);
    e.y = o->y - o->hOne / 2;
}
void paintNavigatorShow(Effect_End& e, mGraphics& g) {
    if (e.f >= 16) return;
    draw(e.fraImgEff, cycle(e.f, e.fraImgEff), e.x, e.y, e.Dir, CENTRE, g);
    // The splinter frame is drawn afresh at each paint, so it flickers over the orb, which steps
    // through its frames in order.
    draw(e.fraImgSubEff, CRes::random(countOf(e.fraImgSubEff)), e.x, e.y, e.Dir, CENTRE, g);
}

}  // namespace

// A null step or paint marks a kind that has no such function. The static_assert checks the row
// labels at compile time.
void registerShowImpactRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_USS_SHOW, "END_USS_SHOW", &setUpGunnerShow, &stepGunnerShow, &paintGunnerShow},
        {END_SWORDMAN_SHOW, "END_SWORDMAN_SHOW", &setUpSwordmanShow, &stepSwordmanShow, nullptr},
        {END_FIGHTER_SHOW, "END_FIGHTER_SHOW", &setUpFighterShow, &stepFighterShow, nullptr},
        {END_CHEF_SHOW, "END_CHEF_SHOW", &setUpChefShow, &stepChefShow, nullptr},
        {END_NAVIGATOR_SHOW, "END_NAVIGATOR_SHOW", &setUpNavigatorShow, nullptr, &paintNavigatorShow},
    };
    static_assert(labelled(rows));
    registry.impacts.add(rows);
}
