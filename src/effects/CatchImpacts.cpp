/*
 * Plays the throw of a net cage at a monster and what follows, as three animations that each have
 * a set-up, a step and a paint function working on one Effect_End. When a thrown net cage lands,
 * landThrow starts the catch or the escape as a new effect, or only makes the monster cry out. The
 * animations share the fields of Effect_End but not their meaning: the throw keeps x and y in
 * whole pixels, while the catch and the escape keep them in hundredths. registerCatchImpactRows
 * ties the functions to their effect ids.
 */
#include "effects/CatchImpacts.h"

#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/StrikeParts.h"
#include "engine/MainImage.h"
#include "items/MainItem.h"
#include "ui/Point_Focus.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

// The thrower's throwing frame.
constexpr int kThrowFrame = 33;

// The net cage strip: eight net cages, each closed (2k) and open (2k + 1).
Sheet ballStrip() { return rows(SHEET_NET_CAGES, 16); }
// The last digit of typeSub is the kind and the rest selects the outcome: 3 and 13 are both kind
// 3, but landThrow lets 3 catch and 13 fail.
int ballKind(const Effect_End& e) { return e.typeSub % 10; }
// Net cage kinds 4 to 6 hold a monster that only cries out.
bool cries(int kind) { return kind >= 4 && kind <= 6; }

// During a throw objEff is the thrower; in the catch and the escape the same field holds the
// monster. It may be gone at any tick, so the result has to be tested.
std::shared_ptr<MainObject> thrower(const Effect_End& e) { return e.objEff.lock(); }

// ---- the throw: an arc from the thrower to the monster ----

// The picture of the bag item the event throw carries; none when no item has it.
Sheet bagPicture(int16_t id) {
    const auto& bag = Player::vecInventory;
    if (!bag) return nullptr;
    for (const auto& item : *bag) {
        if (!item || item->ID != id) continue;
        // Not yet arrived: asked again next tick.
        const auto picture = item->getImage();
        return picture && picture->img ? std::make_shared<FrameImage>(picture, -1, 1) : nullptr;
    }
    return nullptr;
}
bool bagEmpty() { return !Player::vecInventory || Player::vecInventory->size() == 0; }

void setUpThrow(Effect_End& e) {
    const bool event = e.typeEffect != END_CRITTER_BEGIN;
    if (event && bagEmpty()) {
        // The lift table stays empty on this path; stepThrow ends the effect as soon as f reaches
        // 0, and paintThrow uses a lift of 0.
        e.fRemove = 0;
        return;
    }
    if (!event) e.fraImgEff = ballStrip();
    const auto from = thrower(e);
    const auto to = target(e);
    const int a = from ? from->y - from->hOne / 2 : e.y;
    e.y = a + 6;
    e.frame = ballKind(e);
    if (from) from->frame = kThrowFrame;
    const bool left = to && from && to->x < from->x;
    e.Dir = static_cast<int8_t>(left ? 0 : 2);
    if (from) from->Dir = e.Dir;
    e.x += left ? -10 : 10;
    e.vMax = 8;
    // Without a target both differences passed below are 0. They are taken after e.x has moved 10
    // to the side, so the path starts from the shifted place.
    const int tx = to ? to->x : e.x, ty = to ? to->y : a + 16;
    e.create_Speed(tx - e.x, ty - a - 16, nullptr);
    // At least one tick, so that mframe[0] exists below.
    e.fRemove = std::max(1, e.fRemove);
    // One lift per tick of flight: up by 3 a tick to half way, then down, never below the line.
    e.mframe.assign(static_cast<size_t>(e.fRemove), 0);
    e.mframe[0] = 3;
    for (int j = 1; j < e.fRemove; ++j) {
        const int prev = e.mframe[static_cast<size_t>(j - 1)];
        // For fRemove = 6 the lifts are 3, 6, 9, 12, 9, 6.
        e.mframe[static_cast<size_t>(j)] = j <= e.fRemove / 2 ? prev + 3 : std::max(0, prev - 3);
    }
}

void landThrow(Effect_End& e) {
    const auto monster = target(e);
    // From 20 up the throw fails whatever the kind. Below that, kinds 4 to 6 start no further
    // effect and only set the monster's words, and for the others 0 to 9 catch while 10 to 19
    // fail.
    if (e.typeSub > 19) {
        GameScreen::addEffectEnd(END_CRITTER_FAIL, e.typeSub, e.x, e.y, 0, monster);
    } else if (cries(ballKind(e))) {
        if (monster) monster->strChatPopup = e.typeSub > 9 ? T::gru : T::gaugau;
    } else {
        GameScreen::addEffectEnd(e.typeSub > 9 ? END_CRITTER_FAIL : END_CRITTER_OK, e.typeSub, e.x, e.y, 0, monster);
    }
}

EffectThen stepThrow(Effect_End& e) {
    const bool event = e.typeEffect != END_CRITTER_BEGIN;
    // The item's picture is known once the poster has named it.
    if (event && !e.fraImgEff && e.idPotion >= 0) e.fraImgEff = bagPicture(e.idPotion);
    // The pose is set again on each of the first ticks, so a change made to the thrower elsewhere
    // does not cut the throw short.
    if (e.f <= 3) {
        if (const auto from = thrower(e)) {
            from->frame = kThrowFrame;
            from->type_left_right = e.Dir;
        }
    }
    e.x += e.vx;
    e.y += e.vy;
    if (e.f >= e.fRemove) {
        // An event throw ends here without a catch or an escape.
        if (!event) landThrow(e);
        e.removeEff();
    }
    return EffectThen::Done;
}

void paintThrow(Effect_End& e, mGraphics& g) {
    // A tick outside the table, or an empty table, means no lift.
    const int lift = e.f >= 0 && e.f < static_cast<int>(e.mframe.size()) ? e.mframe[static_cast<size_t>(e.f)] : 0;
    if (e.typeEffect != END_CRITTER_BEGIN) {
        draw(e.fraImgEff, 0, e.x, e.y - lift, 0, CENTRE, g);
        return;
    }
    const int k = e.frame;
    // These kinds stay shut in flight, and the others flap every three ticks: kind 5 shows picture
    // 10 for f 0 to 2 and 11 for f 3 to 5.
    const bool closed = (k >= 0 && k <= 3) || k == 7;
    draw(e.fraImgEff, closed ? 2 * k : 2 * k + (e.f / 3) % 2, e.x, e.y - lift, 0, CENTRE, g);
}

// ---- the catch: the net cage rises, opens, takes the monster's light and shuts ----

enum CatchStage { RISING = 0, OPEN = 1, TAKING = 2, SHUT = 3 };
constexpr int kOpenTicks = 8;

void setUpCatch(Effect_End& e) {
    e.fraImgEff = ballStrip();
    e.fraImgSubEff = strip(SHEET_CATCH_LIGHT);
    e.fraImgSub2Eff = strip(SHEET_CATCH_STAR);
    e.fRemove = 40;
    // Hundredths of a pixel let the speed change by fractions of a pixel per tick; drawing and new
    // effects divide by 100 again.
    e.x *= 100;
    e.y *= 100;
    e.vx = CRes::random_Am(100, 300);
    e.vy = -CRes::random(600, 700);
    // Used as gravity while rising. With vy at -600 it takes 12 ticks to stop, and the net cage
    // climbs 3900 hundredths, or 39 pixels.
    e.vMax = 50;
    e.frame = ballKind(e);
    // The thrown net cage stays the one drawn: frame turns into the wait counter once it stops.
    e.indexImg = ballKind(e);
    e.step = RISING;
}
// The stages are tested from late to early, so a stage entered in this tick starts its own work in
// the next one. Unlike the other two steps, this one never removes the effect itself and returns
// EffectThen::Frame.
EffectThen stepCatch(Effect_End& e) {
    stepParticles(e.VecEff);
    const int bx = e.x / 100, by = e.y / 100;
    const auto monster = e.objEff.lock();
    // The light is the only particle while TAKING, so an empty list means that it has ended its
    // flight.
    if (e.step == TAKING && e.VecEff.size() == 0) {
        e.step = SHUT;
        auto star = std::make_shared<Point>(bx, by);
        // The particle's frame tells paintCatch what to draw: 0 is the light, anything else the
        // star.
        star->frame = 1;
        star->fRe = 8;
        star->vy = -4;
        e.VecEff.addElement(star);
        GameScreen::addEffectEnd(END_PARTICAL_VL, 7, bx - 4, by, e.Dir, monster);
        GameScreen::addEffectEnd(END_PARTICAL_VL, 7, bx + 4, by, e.Dir, monster);
    }
    if (e.step == OPEN && ++e.frame == kOpenTicks) {
        e.step = TAKING;
        // If the monster is gone, the light starts at the net cage itself and has no distance to
        // cover.
        e.x1000 = monster ? monster->x : bx;
        e.y1000 = monster ? monster->y - 15 : by;
        auto flight =
            e.create_Speed(bx - e.x1000, by - e.y1000, std::make_shared<Point_Focus>(), e.x1000, e.y1000, bx, by);
        auto light = std::make_shared<Point>(e.x1000, e.y1000);
        light->vx = flight->vx;
        light->vy = flight->vy;
        light->fRe = flight->fRe;
        light->frame = 0;
        e.VecEff.addElement(light);
        // Set as the light leaves, so the monster counts as dead before the net cage shuts.
        if (monster) monster->isDie = true;
    }
    if (e.step == RISING) {
        e.x += e.vx;
        e.y += e.vy;
        e.vy += e.vMax;
        if (e.vy >= 0) {
            e.vy = 0;
            e.vMax = 6;
            e.vx = 0;
            e.step = OPEN;
            GameScreen::addEffectEnd(END_BUFF, 0, e.x / 100, e.y / 100, 500, e.Dir, monster);
            // From here frame counts the open ticks, so it must start at 0 for the test against
            // kOpenTicks to be met on the eighth.
            e.frame = 0;
        }
    }
    return EffectThen::Frame;
}
void paintCatch(Effect_End& e, mGraphics& g) {
    // SHUT shows the closed picture again, as RISING did.
    const bool open = e.step == OPEN || e.step == TAKING;
    draw(e.fraImgEff, 2 * e.indexImg + (open ? 1 : 0), e.x / 100, e.y / 100, e.Dir, CENTRE, g);
    for (const auto& p : e.VecEff) {
        if (p->frame == 0)
            draw(e.fraImgSubEff, cycle(p->f / 2, e.fraImgSubEff), p->x, p->y, e.Dir, CENTRE, g);
        else
            draw(e.fraImgSub2Eff, 0, p->x, p->y, e.Dir, CENTRE, g);
    }
}

// ---- the escape: the net cage jumps off and bursts ----

void setUpEscape(Effect_End& e) {
    e.fraImgEff = ballStrip();
    e.fRemove = CRes::random(10, 16);
    e.x *= 100;
    e.y *= 100;
    e.vx = CRes::random_Am(200, 500);
    e.vy = -CRes::random(400, 600);
    // Gravity again: a vy of -400 reaches 0 after 8 ticks, and the net cage falls from then on.
    e.vMax = 50;
    e.frame = ballKind(e);
}
EffectThen stepEscape(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    e.vy += e.vMax;
    if (e.f >= e.fRemove) {
        GameScreen::addEffectEnd(e.typeSub < 21 ? END_MON_DIE : END_GUNNER_2, 0, e.x / 100, e.y / 100, e.Dir,
                                 e.objEff.lock());
        e.removeEff();
    }
    return EffectThen::Done;
}
void paintEscape(Effect_End& e, mGraphics& g) {
    draw(e.fraImgEff, 2 * e.frame, e.x / 100, e.y / 100, e.Dir, CENTRE, g);
}

}  // namespace

// Two ids share the throw functions, which treat any typeEffect other than END_CRITTER_BEGIN as an
// event throw; a further id given these functions would take its picture from the bag.
void registerCatchImpactRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_CRITTER_OK, "END_CRITTER_OK", &setUpCatch, &stepCatch, &paintCatch},
        {END_CRITTER_BEGIN, "END_CRITTER_BEGIN", &setUpThrow, &stepThrow, &paintThrow},
        {END_CRITTER_FAIL, "END_CRITTER_FAIL", &setUpEscape, &stepEscape, &paintEscape},
        {END_EVENT_CRITTER, "END_EVENT_CRITTER", &setUpThrow, &stepThrow, &paintThrow},
    };
    static_assert(labelled(rows));
    registry.impacts.add(rows);
}
