/*
 * Runs the harbour bosses' skills as frame scripts: a step function looks at the effect's frame
 * counter `e.f` and, on set frames, moves the attacker, fires bullets, shows impacts and knocks
 * targets. Bullets and marks live in `e.VecEff` and `e.VecSubEff`, and the targets in
 * `e.vecObjBeFire`, which some skills walk with the cursor `e.indexObjBefire`. The table at the
 * end ties an effect id to its set-up, step and paint functions; steps and paints rely on points
 * and speeds already stored in the effect. A script ends itself with `removeEff`, usually once a
 * minimum frame has passed and its bullets are gone.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "skills/BossBrawlRows.h"
#include "skills/BossTideRows.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "skills/TechniqueRows.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace skillscript;
using Obj = std::shared_ptr<MainObject>;

// Near a body's middle: each axis jittered by up to `j`.
Spot near(int x, int y, int j) { return {x + pm(j), y + pm(j)}; }

// Undoes `holdPose`. It does nothing when the attacker or its `plashNow` is gone, so exits may
// call it without checking the pose.
void releasePose(Effect_Skill& e) {
    const auto a = attacker(e);
    if (a && a->plashNow) a->plashNow->isNextf = Plash::NEXT_NORMAL;
}

// A bullet from the effect's point (or `from`) aimed by (dx, dy) at the effect's speed.
std::shared_ptr<Point> shot(Effect_Skill& e, Particles& list, Spot from, int dx, int dy, const Obj& carry = nullptr,
                            int frame = 0) {
    // `create_Speed` turns the offset into a velocity and a flight length; that length becomes the
    // bullet's `fRe`, which `flyAll` compares with its age. A caller that wants another speed sets
    // `e.vMax` first.
    const auto way = e.create_Speed(dx, dy, std::make_shared<Point_Focus>(), from.x, from.y, from.x + dx, from.y + dy);
    auto b = addParticle(list, from.x, from.y, way->vx, way->vy, way->fRe);
    b->obj = carry;
    b->frame = frame;
    b->dis = e.Dir;
    return b;
}
// Fires from wherever `e.x`, `e.y` stand now, so moving the effect's point moves the muzzle. From
// (10, 40) to (110, 20) the offset passed on is (100, -20).
std::shared_ptr<Point> shotTo(Effect_Skill& e, Particles& list, Spot to, const Obj& carry = nullptr, int frame = 0) {
    return shot(e, list, {e.x, e.y}, to.x - e.x, to.y - e.y, carry, frame);
}

// Steps every bullet once; `land` sees those that reached their aim and says whether they go.
template <typename Land>
void flyAll(Particles& list, Land land) {
    // The index advances only past a kept bullet, because a removal brings the next one into the
    // same slot. The size is read again on every pass, so a bullet that `land` adds to this same
    // list is also stepped in this frame.
    for (int i = 0; i < list.size();) {
        // Copying the pointer keeps the bullet alive while `land` works on it, even if the list
        // changes meanwhile.
        const auto b = list.elementAt(i);
        if (!b) {
            list.removeElementAt(i);
            continue;
        }
        b->update();
        // While `land` answers false it is asked again every frame from `fRe` on, and the bullet
        // keeps flying. Callers that let bullets overshoot must therefore test `b.f == b.fRe` to
        // hit only once.
        if (b->f >= b->fRe && land(*b)) {
            list.removeElementAt(i);
            continue;
        }
        ++i;
    }
}
void flyAll(Particles& list) {
    flyAll(list, [](Point&) { return true; });
}

// The record under the cursor, which moves on whether or not its object is still there.
bool recordsLeft(const Effect_Skill& e) { return e.indexObjBefire < e.vecObjBeFire.size(); }
// Null means either that the list has run out or that this record's object is gone. A caller that
// has to tell the two apart asks `recordsLeft` first, as `stepShieldbearer2` does.
Obj nextTarget(Effect_Skill& e) {
    if (!recordsLeft(e) || e.indexObjBefire < 0) return nullptr;
    return targetAt(e, e.indexObjBefire++);
}
// A claw mark near a body's middle.
void clawAt(const Effect_Skill& e, const MainObject& o) { impact(e, END_CHEF_1, 0, near(o.x, o.y - o.hOne / 2, 4)); }

// ---- the warden: two slashes ----

void stepWarden(Effect_Skill& e) {
    // Nothing happens for eight frames; then the whole skill plays in a single step and the effect
    // is removed, so no hit can repeat.
    if (e.f < 8) return;
    const int s = facing(e);
    if (const auto a = attacker(e); valid(a)) {
        // The body's middle, raised by its current lift: with y 200, dy 30 and hOne 40 this is
        // 150.
        const int hA = a->y - a->dy - a->hOne / 2;
        if (e.typeEffect == EFF_WARDEN_1) {
            for (const int dx : {20, 13, 5}) impact(e, END_SWORDMAN_5, 1, {a->x + s * dx, hA - 10});
        } else {
            // The left offsets are not the right ones negated (13 and 5 against 15 and 10), so the
            // two tables cannot be folded into one multiplied by `s`.
            const int right[3][2] = {{20, 10}, {15, 7}, {10, 4}};
            const int left[3][2] = {{-20, 10}, {-13, 7}, {-5, 4}};
            const auto& cuts = s > 0 ? right : left;
            for (const auto& c : cuts) impact(e, END_SWORDMAN_5, 0, {a->x + c[0], hA - c[1]});
        }
    }
    if (const auto t = target(e); valid(t)) {
        if (e.typeEffect == EFF_WARDEN_1) shake(e, 3, 5, 10);
        knock(e, 1, t);
        impact(e, END_SWORDMAN_3, 0, {t->x, t->y - t->dy - t->hOne / 2});
    }
    e.removeEff();
}

// ---- the beastkeeper: a vanishing lunge, and a double bite ----

void stepBeastkeeper1(Effect_Skill& e) {
    // The attacker is hidden on frames 3 to 11 and moved at 8, strikes in view from 12 to 25,
    // hides again from 26 to 30 and is put back at 30. Both moves fall inside a hidden stretch, so
    // changing one range means checking the frame of its move.
    const auto a = attacker(e);
    if (e.f >= 32 || !valid(a)) {
        // This needs its own check, since the branch is also taken when the attacker is no longer
        // valid.
        if (valid(a)) show(e);
        e.removeEff();
        return;
    }
    if ((e.f >= 3 && e.f <= 11) || (e.f >= 26 && e.f <= 30)) {
        hide(e);
    } else {
        show(e);
    }
    if (e.f == 8) {
        // Stops 20 short of the aim on the side the attacker faces from: aim 300 gives 280 facing
        // right and 320 facing left.
        place(a, e.toX - facing(e) * 20, e.toY);
        return;
    }
    if (e.f == 12 || e.f == 16) sound(e, Sound_Key::SOUND_EFF_CHEM);
    if (e.f == 12 || e.f == 20) impact(e, END_CHEF_1, 0, {e.toX + pm(9), e.toY + pm(9) - 5});
    if (e.f == 20) knock(e, 0, target(e));
    // `e.x`, `e.y` still hold the effect's own point, so this is the way back. It comes on the
    // last hidden frame, and the attacker shows again at 31.
    if (e.f == 30) place(a, e.x, e.y);
}

void stepBeastkeeper2(Effect_Skill& e) {
    if (e.f == 2 || e.f == 6) {
        // One sound serves both bites; the second, at frame 6, is silent.
        if (e.f == 2) sound(e, Sound_Key::SOUND_EFF_CHEM);
        impact(e, END_CHEF_1, 0, near(e.toX, e.toY, 9));
        knock(e, 0, target(e));
    }
    if (e.f >= 8) e.removeEff();
}

// ---- the juggler: a club thrown and caught ----

void stepJuggler1(Effect_Skill& e) {
    if (e.f == 2) {
        sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
        if (valid(attacker(e))) holdPose(e);
        // The `frame` argument doubles as the leg of the flight: 1 for the club going out, 2 for
        // the club coming back. Only leg 1 hits.
        shotTo(e, e.VecEff, {e.toX, e.toY}, nullptr, 1);
    }
    bool back = false;
    flyAll(e.VecEff, [&](Point& b) {
        if (b.frame == 1) {
            sound(e, Sound_Key::SOUND_EFF_CHEM);
            impact(e, END_CHEF_1, 0, {e.toX, e.toY});
            knock(e, 1, target(e));
            // Swapping the two points turns the next `shotTo` round, from the target back to the
            // thrower. It has to follow the impact above, which still needs `e.toX`, `e.toY` to be
            // the target's side.
            std::swap(e.x, e.toX);
            std::swap(e.y, e.toY);
            back = true;
        }
        return true;
    });
    // Added after the walk, so the club's return starts stepping next frame.
    if (back) shotTo(e, e.VecEff, {e.toX, e.toY}, nullptr, 2);
    // The frame test keeps the list, still empty before the throw at frame 2, from ending the
    // skill. On the frame the first leg lands, the return has already been added above, so the
    // list is not empty here either.
    if (e.f >= 5 && e.VecEff.size() == 0) {
        if (valid(attacker(e))) releasePose(e);
        e.removeEff();
    }
}

// ---- the tumbler: thrown balls, and a leap onto the target ----

void stepTumbler1(Effect_Skill& e) {
    // The walk comes before the throw, so balls thrown at frame 2 take their first step at frame
    // 3.
    flyAll(e.VecEff, [&](Point& b) {
        // The mark goes where the target stands now, not where the ball came down.
        if (b.obj) clawAt(e, *b.obj);
        return true;
    });
    if (e.f == 2) {
        sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
        eachTarget(e, [&](const Obj& o) { shotTo(e, e.VecEff, mid(*o), o, CRes::random(2)); });
    }
    if (e.f >= 5 && e.VecEff.size() == 0) e.removeEff();
}

void stepTumbler2(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= 15 || !valid(a)) {
        // The attacker was put at the target at frame 10. On the way out it gets the effect's own
        // x as its `toX` instead of being placed there at once.
        if (valid(a)) a->toX = e.x;
        e.removeEff();
        return;
    }
    if (e.f == 1) sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    // The lift climbs by 70 a frame to 280, holds at 330 from frame 5 to 10, then falls through
    // 220 and 110 to 0 at frame 13, the frame of the hit.
    if (e.f <= 4) {
        liftAttacker(e, 70 * e.f);
    } else if (e.f <= 10) {
        liftAttacker(e, 330);
    } else if (e.f <= 13) {
        liftAttacker(e, 110 * (13 - e.f));
    }
    // The sideways jump is made on the last frame at full height, so the attacker comes down
    // straight onto the aim point.
    if (e.f == 10) place(a, e.toX, e.toY);
    if (e.f == 13) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        shake(e, 3, 5, 10);
        liftAttacker(e, 0);
        const auto t = target(e);
        if (valid(t)) impact(e, END_CHEF_1, 0, {e.toX + pm(4), t->y + pm(4) - t->hOne / 2});
        impact(e, END_SWORDMAN_2, 0, {e.toX, e.toY});
        knock(e, 2, t);
        // `EFF_MON_LINNET_2` runs this same script and differs only by this extra impact.
        if (e.typeEffect == EFF_MON_LINNET_2) impact(e, END_MON_LINNET, 0, {e.toX, e.toY + 20});
    }
}

// ---- the alleycat: a pounce, and a double scratch with a turn ----

void stepAlleycat2(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (e.f > 12 || !valid(a)) {
        // Undoes what the leap may have left behind: hidden, lifted, and standing at the target.
        // This is the only `show` in the script, so the attacker is not brought back before here.
        if (valid(a)) {
            show(e);
            liftAttacker(e, 0);
            a->toX = e.x;
        }
        // A closing hit that does not depend on the attacker: it is also dealt when the skill ends
        // because the attacker is gone.
        knock(e, 0, t);
        e.removeEff();
        return;
    }
    if (e.f == 1) sound(e, Sound_Key::SOUND_EFF_DAM_TAY_NHANH);
    // The run-up rises 40 a frame, to 160 at frame 4, while the attacker moves at the effect's
    // speed.
    if (e.f <= 4) {
        liftAttacker(e, 40 * e.f);
        a->vx = e.vx;
    }
    if (e.f >= 5 && e.f <= 7) hide(e);
    if (e.f == 5) {
        // The run-up speed is cleared in the same step that sets x to the aim, otherwise it would
        // carry the attacker on past the target.
        a->vx = 0;
        liftAttacker(e, 100);
        a->x = e.toX;
    }
    if (e.f == 6) {
        sound(e, Sound_Key::SOUND_EFF_DA);
        shake(e, 2, 5, 10);
        liftAttacker(e, 0);
        knock(e, 1, t);
        if (t) {
            impact(e, END_CHEF_1, 0, {e.toX + pm(4), t->y + pm(4) - t->hOne / 2});
            impact(e, END_NAVIGATOR_2, 0, {e.toX, t->y + 10});
        }
    }
}

void stepAlleycat3(Effect_Skill& e) {
    // Two hops with scratches between them: forward on frames 1 to 5, scratches at 8 and 13, a
    // turn at 17, and away on frames 18 to 25.
    const auto a = attacker(e);
    if (e.f > 27 || !valid(a)) {
        if (valid(a)) {
            liftAttacker(e, 0);
            // The second hop leaves its speed on the attacker after frame 25; this is where it is
            // cleared.
            a->vx = 0;
            a->toX = e.x;
        }
        e.removeEff();
        return;
    }
    // Lifts for frames 1 to 6 are 10, 20, 30, 20, 10 and 0; the peak falls in the second branch,
    // at frame 3.
    if (e.f <= 2) {
        liftAttacker(e, 10 * e.f);
        a->vx = e.vx;
    } else if (e.f <= 5) {
        liftAttacker(e, 10 * (6 - e.f));
        a->vx = e.vx;
    } else if (e.f == 6) {
        liftAttacker(e, 0);
        a->vx = 0;
        return;
    }
    const auto t = target(e);
    if ((e.f == 8 || e.f == 13)) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        if (t) impact(e, END_CHEF_1, 0, {e.toX + pm(4), t->y + pm(4) - t->hOne / 2});
    }
    if (e.f == 17) {
        // Read before `Dir` is flipped on the next line, because the new speed depends on the old
        // facing.
        const bool facedRight = a->Dir == MainObject::DIR_RIGHT;
        a->Dir = static_cast<int8_t>(a->Dir == MainObject::DIR_LEFT ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT);
        // Replaces the effect's speed for the second hop: an attacker that faced right now moves
        // left at 20 a frame, in line with its new facing.
        e.vx = facedRight ? -20 : 20;
        knock(e, 0, t);
    }
    if (e.f >= 18 && e.f <= 21) {
        // Lifts are 5, 10, 15 and 20 on frames 18 to 21, then 15, 10, 5 and 0 on frames 22 to 25.
        liftAttacker(e, 5 * e.f - 85);
        a->vx = e.vx;
    } else if (e.f >= 22 && e.f <= 25) {
        liftAttacker(e, 5 * (25 - e.f));
        a->vx = e.vx;
    }
}

// ---- the hypnotist: shots that leave a trail ----

void stepHypnotist(Effect_Skill& e) {
    // Falls back to 1 when the sheet is missing or has no frames, so the random pick below is not
    // asked to choose from zero.
    const int trailFrames = e.fraImgSubEff && e.fraImgSubEff->nFrame > 0 ? e.fraImgSubEff->nFrame : 1;
    // Old trail marks age before new ones are added, so a mark does not age on the frame it is
    // born.
    ageAll(e.VecSubEff, 1);
    for (const auto& b : e.VecEff) {
        // Marks are dropped before the shots move, so the trail lies where each shot was and not
        // on top of it.
        if (b) addParticle(e.VecSubEff, b->x, b->y, 0, 0, 0)->frame = CRes::random(trailFrames);
    }
    flyAll(e.VecEff, [&](Point& b) {
        if (b.obj) clawAt(e, *b.obj);
        return true;
    });
    if (e.f == 2) {
        sound(e, Sound_Key::SOUND_EFF_BUNGMERANG);
        eachTarget(e, [&](const Obj& o) { shotTo(e, e.VecEff, mid(*o), o); });
    }
    // Only the shots are waited for; trail marks still in `VecSubEff` do not hold the effect open.
    if (e.f >= 5 && e.VecEff.size() == 0) e.removeEff();
}

// ---- the catclaw: an uppercut that lifts both, and a storm of claws ----

void stepCatclaw1(Effect_Skill& e) {
    // This script does not stop when a body is missing: attacker and target are tested separately
    // at each use, and the rest plays on.
    const auto a = attacker(e);
    const auto t = target(e);
    const int s = facing(e);
    if (e.f == 2 && a) {
        // Stands 14 short of the target and makes that the effect's point. Facing right with the
        // aim at 200, `e.x` is 186 here and returns to 200 at frame 5, where the claw marks start.
        e.x = e.toX - s * 14;
        e.y = e.toY - a->hOne / 2;
        place(a, e.x, e.toY);
    }
    if (e.f == 4) show(e);
    if (e.f == 5) {
        e.x += s * 14;
        for (const int k : {0, 7, 14}) addParticle(e.VecEff, e.x + s * k, e.y, 0, -10, 5)->frame = 2;
    }
    if (e.f >= 6 && e.f <= 10) {
        // Attacker and target rise together but not equally: at frame 8 they are at 20 and 24, at
        // frame 10 at 40 and 48, and then they hang at 50 and 60.
        liftAttacker(e, 10 * e.f - 60);
        if (t) t->dy = 12 * e.f - 72;
        if (e.f == 8) {
            sound(e, Sound_Key::SOUND_EFF_CHEM);
            knock(e, 0, t);
        }
    } else if (e.f >= 11 && e.f <= 14) {
        liftAttacker(e, 50);
        if (t) t->dy = 60;
        // The attacker drifts backwards, against its facing, while both hang in the air.
        if (a) a->vx = -s * 5;
    }
    // Marks added at frame 5 take a step in the same frame, while those added at 13, just below,
    // wait until the next.
    stepParticles(e.VecEff);
    if (e.f == 13) {
        sound(e, Sound_Key::SOUND_EFF_CHEM);
        knock(e, 1, t);
        // The attacker is in the air at this point, so its lift is taken off to start the marks at
        // its height.
        const int dy = a ? a->dy : 0;
        for (const int k : {0, 7, 14}) addParticle(e.VecEff, e.x, e.y - dy + k, -s * 3, 0, 4)->frame = 0;
    }
    if (e.f >= 18 && e.VecEff.size() == 0) {
        shake(e, 3, 5, 10);
        liftAttacker(e, 0);
        if (a) a->vx = 0;
        e.removeEff();
    }
}

// Gives 0 or 2, the same pair `stepSawfish2` picks from by `Dir`, so a mark takes one or the other
// at random.
int evenDis() { return CRes::random(2) == 0 ? 2 : 0; }

// A burst of claw marks: `size` points in a row or a column, by type.
void createSkillCatclaw(Effect_Skill& e, int type, int x, int y, int size) {
    // Types outside 0 to 3 make nothing, which leaves the default case below with just 2 and 3.
    if (type < 0 || type > 3) return;
    const int s = facing(e);
    for (int i = 0; i < size; ++i) {
        std::shared_ptr<Point> p;
        switch (type) {
            case 0:
                // A row laid out in the facing direction, 7 apart, with the marks rising.
                p = addParticle(e.VecEff, x + s * 7 * i, y, 0, -7, 5);
                p->frame = 2;
                break;
            case 1:
                // A column that moves left whichever way the attacker faces; the columns of types
                // 2 and 3 move against the facing.
                p = addParticle(e.VecEff, x, y + 7 * i, -5, 0, 5);
                p->frame = 3;
                break;
            default:
                p = addParticle(e.VecEff, x, y + 7 * i, -s * 3, 0, 4);
                p->frame = type == 2 ? 0 : 1;
                break;
        }
        p->dis = evenDis();
    }
}

void stepCatclaw2(Effect_Skill& e) {
    const auto a = attacker(e);
    // A lost attacker ends the storm at once, even with marks still moving; otherwise the last
    // marks are waited for.
    if ((e.f >= 38 && e.VecEff.size() == 0) || !valid(a)) {
        if (valid(a)) show(e);
        e.removeEff();
        return;
    }
    if (e.f == 10 || e.f == 24) sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    if (e.f == 18 || e.f == 32) sound(e, Sound_Key::SOUND_EFF_CHEM);
    // Before the storm the attacker shivers 3 to either side of `e.x`, on frames 0, 2, 4 and 8.
    if (e.f == 0 || e.f == 4) a->x = e.x + 3;
    if (e.f == 2 || e.f == 8) a->x = e.x - 3;
    // Bursts fall at frame 10 and then on the multiples of 4 from 12 to 36, eight in all. The
    // first is always type 0; the others are drawn at random.
    if (e.f >= 9 && e.f <= 37 && (e.f == 10 || e.f % 4 == 0)) {
        createSkillCatclaw(e, e.f == 10 ? 0 : CRes::random(4), e.toX + pm(29), e.toY + pm(29) - 10, CRes::random(2, 5));
        knock(e, 0, target(e));
        // At each burst a hidden attacker has a one in five chance to reappear, and a visible one
        // has a one in three chance to hide and move. It is moved only after being hidden, so the
        // jump is not seen.
        if (a->isTanHinh) {
            if (CRes::random(5) == 0) show(e);
        } else if (CRes::random(3) == 0) {
            hide(e);
            place(a, e.toX + pm(29), e.toY + pm(29));
        }
        if (CRes::random(5) == 0) {
            auto p = addParticle(e.VecEff, e.toX + pm(29), e.toY + pm(29), 0, 0, 3);
            p->frame = 4;
            p->dis = evenDis();
            shake(e, 3, 5, 10);
        }
    }
    // A mark at the return point two frames before the attacker comes back to it.
    if (e.f == 36) {
        auto p = addParticle(e.VecEff, e.x1000, e.y1000, 0, 0, 2);
        p->frame = 4;
        p->dis = e.Dir;
    }
    // Brings the attacker home, shown, whatever the random hiding left. The exit above would run
    // first if the list were empty, but marks from the burst at frame 36 last 4 or 5 frames and
    // are still there at 38; shorter lives could skip this move.
    if (e.f == 38) {
        show(e);
        place(a, e.x1000, e.y1000);
    }
    stepParticles(e.VecEff);
}

// ---- the shieldbearer: shields flung at the targets in turn ----

void stepShieldbearer2(Effect_Skill& e) {
    // Six throws, on frames 12, 16, 20, 24, 28 and 32.
    if (e.f >= 12 && e.f <= 32 && e.f % 4 == 0) {
        sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
        // Records are used up first, then the rest of the throws scatter around the main target.
        // With four records and the cursor at 0, frames 12 to 24 take the records and 28 and 32
        // scatter. A record whose object is gone costs its throw; it is not redirected.
        if (recordsLeft(e)) {
            if (const auto o = nextTarget(e)) shotTo(e, e.VecSubEff, mid(*o), o, CRes::random(3));
        } else if (const auto t = target(e); valid(t)) {
            shotTo(e, e.VecSubEff, {t->x + pm(29), t->y + pm(29) - t->hOne / 2}, nullptr, CRes::random(3));
        }
    }
    flyAll(e.VecSubEff, [&](Point& b) {
        if (b.obj) {
            const Spot m = mid(*b.obj);
            // A shield with a target gives the impact that object's id and type and bursts at its
            // present middle; a scattered shield bursts where it came down.
            GameScreen::addEffectEnd_ObjTo(END_SHIELDBEARER_2, 0, m.x, m.y, b.obj->ID, b.obj->typeObject, e.Dir,
                                           e.objMainEff);
        } else {
            impact(e, END_SHIELDBEARER_2, 0, {b.x, b.y});
        }
        return true;
    });
    if (e.f >= 34 && e.VecSubEff.size() == 0) e.removeEff();
}

// ---- the tonfa fighter: two spinning sticks that sweep ahead ----

void stepTonfa2(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    const int s = facing(e);
    if (e.f == 1 || e.f == 8) sound(e, Sound_Key::SOUND_EFF_CHEM_XOAY);
    if (e.f == 4) {
        for (const auto& p : e.VecEff) {
            if (p) p->dis = 2;
        }
    }
    if (e.f == 12) {
        // The first two sticks are put 20 behind the attacker, 4 apart in height, and sent forward
        // at the effect's speed. With the attacker at 300 facing right, both start at x 280.
        for (int k = 0; k < e.VecEff.size() && k < 2; ++k) {
            const auto& p = e.VecEff.elementAt(k);
            if (!p) continue;
            p->x = valid(a) ? a->x - s * 20 : e.x;
            p->y = (a ? a->y : e.y) - 28 + 4 * k;
            p->vx = e.vx;
        }
    }
    // The sticks fly until the end, whatever their age.
    for (const auto& p : e.VecEff) {
        if (p) p->update();
    }
    // Only the first stick is tested, on every fourth frame and by horizontal distance alone. A
    // stick at 280 hits a target at 305 (25 away) but not one at 310, since 30 is already too far.
    if (e.VecEff.size() > 0 && e.VecEff.elementAt(0) && valid(t) && e.f % 4 == 0 &&
        std::abs(e.VecEff.elementAt(0)->x - t->x) < 30) {
        clawAt(e, *t);
        knock(e, 0, t);
    }
    if (e.f >= 30) {
        if (valid(a)) {
            e.showAttackerWeapon(true);
            a->vx = 0;
        }
        e.removeEff();
        return;
    }
    // The attacker runs along at the sticks' speed. This stands after the exit, which returns, so
    // the speed cleared at frame 30 is not set again.
    if (e.f >= 12 && valid(a)) a->vx = e.vx;
}

// ---- the octopus: four slaps, and ink shots (also the water monsters') ----

// The chanter player borrows the octopus's slaps (its set-up and drawing are the techniques').

void stepOcto1(Effect_Skill& e) {
    if (e.f == 1) sound(e, Sound_Key::SOUND_EFF_DAM_DA_LIEN_HOAN);
    if (e.f == 0 || e.f == 3 || e.f == 6 || e.f == 9) {
        knock(e, 0, target(e));
        impact(e, END_CHEF_1, 0, near(e.toX, e.toY, 14));
        shake(e, 3, 5, 10);
    }
    if (e.f >= 15) e.removeEff();
}

void stepOcto2(Effect_Skill& e) {
    // The shot is timed back from the end: with `fRemove` at 12 it leaves at frame 8. Changing
    // `fRemove` in the set-up moves the shot too, and a value under 4 would mean no shot.
    if (e.f == e.fRemove - 4) {
        if (const auto t = target(e); valid(t)) shotTo(e, e.VecEff, mid(*t));
    }
    flyAll(e.VecEff, [&](Point& b) {
        // The octopus and several monsters share this script, so the effect's type picks the
        // landing. For the remaining types `e.frame` is the variant passed to both impacts.
        if (e.typeEffect == EFF_OCTO_2) {
            impact(e, END_OCTO_2, 0, {b.x, b.y});
        } else if (e.typeEffect == EFF_MON_25) {
            impact(e, END_OCTO_2, 1, {b.x, b.y});
        } else {
            impact(e, END_THUY_QUAI_2, e.frame, {b.x, b.y});
            impact(e, END_THUY_QUAI_1, e.frame, {b.x, b.y});
        }
        return true;
    });
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

// ---- the spitter: three gobs, and a spray at the targets in turn ----

void stepSpitter1(Effect_Skill& e) {
    if (e.f == 10 || e.f == 14 || e.f == 18) {
        sound(e, Sound_Key::SOUND_EFF_BAN_DAN);
        if (const auto t = target(e); valid(t)) shotTo(e, e.VecEff, mid(*t));
    }
    flyAll(e.VecEff, [&](Point& b) {
        impact(e, END_SPITTER_1, 0, {b.x, b.y});
        // Every gob splashes, but only about one in three also knocks the target.
        if (CRes::random(3) == 0) knock(e, 0, target(e));
        return true;
    });
    if (e.f >= 20 && e.VecEff.size() == 0) e.removeEff();
}

void stepSpitter2(Effect_Skill& e) {
    if (e.f >= 12 && e.f <= 36 && e.f % 4 == 0) {
        // Of the frames 12, 16 and so on to 36, the multiples of 8 (16, 24, 32) aim at the next
        // record. The others spray two loose gobs, as do the multiples of 8 once the records have
        // run out.
        if (e.f % 8 == 0 && recordsLeft(e)) {
            sound(e, Sound_Key::SOUND_EFF_BAN_DAN);
            if (const auto o = nextTarget(e)) shotTo(e, e.VecEff, mid(*o), o);
            shake(e, 3, 5, 10);
        } else {
            const int s = facing(e);
            // Loose gobs land 91 to 149 ahead and up to 49 above or below. They carry no object,
            // so the landing below shows a splash without a knock.
            for (int i = 0; i < 2; ++i) shot(e, e.VecEff, {e.x, e.y}, s * (120 + pm(29)), pm(49));
        }
    }
    flyAll(e.VecEff, [&](Point& b) {
        impact(e, END_SPITTER_1, 0, {b.x, b.y});
        if (b.obj) knock(e, 0, b.obj);
        return true;
    });
    if (e.f >= 40 && e.VecEff.size() == 0) e.removeEff();
}

// ---- the rayfin: two stings ----

Spot topHit(const MainObject& o, int k) { return {o.x, o.y - (o.hOne / 3) * 2 + k}; }

void stepRayfin1(Effect_Skill& e) {
    if (e.f == 12 || e.f == 27) {
        sound(e, Sound_Key::SOUND_EFF_DA_NHANH);
        if (const auto t = target(e); valid(t)) {
            shake(e, 2, 5, 10);
            // `topHit` takes two thirds of the body's height and then comes down by the given
            // amount. The division comes first: with hOne 40 it is 13 * 2 = 26, so the mark sits
            // 16 above `y`.
            impact(e, END_FIGHTER_6, 0, topHit(*t, 10));
            knock(e, 0, t);
        }
    }
    if (e.f == 15) impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 300);
    if (e.f >= 32 && e.VecEff.size() == 0) e.removeEff();
}

// ---- the sawfish: a saw cut, a thrown saw that comes back, a ground rip ----

void stepSawfish1(Effect_Skill& e) {
    // Only the particles' age goes up here; they are neither moved nor removed, and the effect's
    // end does not wait for them.
    for (const auto& p : e.VecEff) {
        if (p) ++p->f;
    }
    if (e.f == 6) {
        sound(e, Sound_Key::SOUND_EFF_CAN);
        shake(e, 3, 5, 10);
        // With several records each one is cut at its own middle. With one or none, the mark goes
        // to the aim point and the main target is knocked.
        if (e.vecObjBeFire.size() > 1) {
            eachTarget(e, [&](const Obj& o) {
                impact(e, END_NAVIGATOR_3, 0, mid(*o));
                knock(e, 1, o);
            });
        } else {
            impact(e, END_NAVIGATOR_3, 0, {e.toX, e.toY});
            knock(e, 1, target(e));
        }
    }
    if (e.f >= 12) e.removeEff();
}

void stepSawfish2(Effect_Skill& e) {
    // One saw flies three legs, told apart by its `frame`: 0 out towards the target, 1 aimed at it
    // afresh, 2 back home. The attacker is hidden and its pose held from frame 2 until leg 2
    // arrives.
    const auto a = attacker(e);
    const auto t = target(e);
    if ((e.f >= 40 && e.VecEff.size() == 0) || !valid(a) || !valid(t)) {
        if (valid(a)) releasePose(e);
        e.removeEff();
        return;
    }
    if (e.f == 2 || e.f == 12 || e.f == 22) sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
    if (e.f == 2) {
        shake(e, 3, 5, 10);
        hide(e);
        holdPose(e);
        shotTo(e, e.VecEff, mid(*t), t, 0);
    }
    // Walked by hand rather than with `flyAll`, because a saw may be replaced by its next leg in
    // mid-flight, before or after reaching its aim. The size is read again each pass, so a leg
    // added here is stepped in the same frame.
    for (int i = 0; i < e.VecEff.size();) {
        const auto b = e.VecEff.elementAt(i);
        if (!b) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        b->update();
        if (b->f >= b->fRe) {
            if (b->frame == 2) {
                show(e);
                releasePose(e);
                e.VecEff.removeElementAt(i);
                continue;
            }
            // Equality gives one hit per leg, although the saw flies on past its aim. The homeward
            // leg was dealt with above and does not hit.
            if (b->f == b->fRe) {
                impact(e, END_NAVIGATOR_3, 0, {e.toX, e.toY});
                knock(e, 1, t);
            }
        }
        if (b->frame == 0 && b->f >= 8) {
            // Aimed again from where the saw is to where the target is now, so this leg follows a
            // target that has moved.
            auto next = shot(e, e.VecEff, {b->x, b->y}, mid(*t).x - b->x, mid(*t).y - b->y, t, 1);
            // `shot` has just stored `e.Dir` here; this leg needs 2 or 0 instead, so the line must
            // come after the call.
            next->dis = e.Dir == MainObject::DIR_LEFT ? 2 : 0;
            e.VecEff.removeElementAt(i);
            continue;
        }
        if (b->frame == 1 && b->f >= 22) {
            // Set before the call, since the speed is worked out inside `shot`; the way home thus
            // has its own speed.
            e.vMax = 20;
            shot(e, e.VecEff, {b->x, b->y}, e.x - b->x, e.y - b->y, nullptr, 2);
            e.VecEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
}

void stepSawfish3(Effect_Skill& e) {
    const int s = facing(e);
    if (e.f == 12) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        if (e.vecObjBeFire.size() > 1) {
            eachTarget(e, [&](const Obj& o) { knock(e, 1, o); });
        } else {
            knock(e, 1, target(e));
        }
        impact(e, END_NAVIGATOR_3, 0, {e.toX, e.toY});
        // Ten a frame for 12 frames makes 120, so the rip runs from 20 to 140 ahead of the effect,
        // the same span as the ground effect started at frame 13.
        addParticle(e.VecEff, e.x + s * 20, e.y + 30, s * 10, 0, 12);
    }
    if (e.f == 18 || e.f == 22) sound(e, Sound_Key::SOUND_EFF_DA);
    if (e.f == 13) {
        shake(e, 1, 6, 12);
        GameScreen::addEffectEnd_ToX_ToY(END_NUC_DAT, 0, e.x + s * 20, e.y + 30, e.x + s * 140, e.y + 30, e.Dir,
                                         e.objMainEff);
    }
    flyAll(e.VecEff, [&](Point& p) {
        (void)p;
        return true;
    });
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        // The frame flickers between 0 and 1 until the last two frames of its life, then stays on
        // 2; with a life of 12 that means ages 10 and 11.
        p->frame = p->f < p->fRe - 2 ? CRes::random(2) : 2;
        if (e.f % 3 == 0) impact(e, END_ROCK, 0, {p->x, p->y});
    }
    if (e.f >= 20 && e.VecEff.size() == 0) e.removeEff();
}

// ---- the juggler's cannon: a beam that sweeps the line, hitting one record every other frame ----

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kTopCentre = mGraphics::HCENTER | mGraphics::TOP;
constexpr int kBottomCentre = mGraphics::HCENTER | mGraphics::BOTTOM;

// Never gives 0, so the paint functions can use it as a divisor for `%` even when the sheet is
// missing.
int framesOf(const std::shared_ptr<FrameImage>& s) { return s && s->nFrame > 0 ? s->nFrame : 1; }
// A missing sheet or a frame out of range draws nothing, so callers may pass a computed frame
// without bounding it.
void draw(const std::shared_ptr<FrameImage>& s, int frame, int x, int y, int dir, int anchor, mGraphics& g) {
    if (s && frame >= 0 && frame < framesOf(s)) s->drawFrame(frame, x, y, dir, anchor, g);
}

void stepJuggler2(Effect_Skill& e) {
    if (e.f == 18) impactTimed(e, END_LINE_IN, 0, {e.x1000, e.y1000}, 300);
    if (e.f == 28) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        shake(e, 2, 6, 10);
        // This one bullet is the beam's head; `paintJuggler2` draws the beam from `e.x1000` to
        // wherever it has got to.
        shot(e, e.VecEff, {e.x, e.y1000}, facing(e) * 260, 0);
    }
    if (e.f >= 49 && e.VecEff.size() == 0) {
        e.removeEff();
        return;
    }
    flyAll(e.VecEff);
    if (e.f >= 29) {
        sound(e, Sound_Key::SOUND_EFF_TRUNG_DON);
        // One record on each even frame from 30 on. Frames 30 to 48 give ten turns, and a record
        // whose object is gone still uses up its turn.
        if (e.f % 2 == 0) {
            if (const auto o = nextTarget(e)) {
                knock(e, 1, o);
                impact(e, END_GUNNER_9, 1, mid(*o));
            }
        }
    }
}

void paintJuggler2(Effect_Skill& e, mGraphics& g) {
    const int s = facing(e);
    // How far the cannon is pushed back: 5 on the frame of the shot and 10 after it. The beam is
    // lengthened by the same amount to stay joined to the cannon.
    const int r = e.f == 28 ? 5 : e.f > 28 ? 10 : 0;
    for (const auto& b : e.VecEff) {
        if (!b) continue;
        const int len = std::abs(b->x - e.x1000);
        // The rectangle needs its left edge, which is the cannon's end facing right and the head's
        // end facing left. With `x1000` 100, r 10 and the head 80 away, it covers 90 to 180 facing
        // right and 20 to 110 facing left.
        const int left = s > 0 ? e.x1000 - r : e.x1000 - len;
        // Each band is half height, height and colour. The height is twice the half, which centres
        // it on `y1000`, and the widest comes first so the narrower ones lie on top.
        const int bands[3][3] = {{7, 14, 0xF37A18}, {6, 12, 0xF3EB0B}, {4, 8, 0xFDFDFD}};
        for (const auto& band : bands) {
            g.setColor(band[2]);
            g.fillRect(left, e.y1000 - band[0], len + r, band[1]);
        }
        draw(e.fraImgSub3Eff, 0, b->x, b->y, e.Dir, kCentre, g);
    }
    if (e.f >= 9 && e.f <= 41) {
        const int frame = e.f < 16 ? 2 : e.f <= 17 ? 1 : 0;
        draw(e.fraImgSubEff, frame, e.x - s * r, e.y + (e.f == 28 ? 32 : 38), e.Dir, kBottomCentre, g);
    }
    if (e.f >= 18 && e.f <= 20) {
        draw(e.fraImgSub2Eff, e.f % framesOf(e.fraImgSub2Eff), e.x1000, e.y1000, e.Dir, kCentre, g);
    }
    if (e.f <= 11) {
        // Frames 2 to 9 show 2, 2, 1, 1, 2, 2, 1, 1; before and after that it is 0.
        const int frame = e.f >= 2 && e.f <= 9 ? (e.f / 2) % 2 + 1 : 0;
        draw(e.fraImgEff, frame, e.x, e.y, e.Dir, kTopCentre, g);
    }
    if (e.f >= 41) {
        // Bit 1 of the counter changes the picture every two frames: 41 shows 1, 42 and 43 show 2,
        // 44 and 45 show 1, 46 shows 2, and from 47 on it is 0.
        const int frame = e.f >= 47 ? 0 : (e.f & 2) ? 2 : 1;
        draw(e.fraImgEff, frame, e.x, e.y, e.Dir, kTopCentre, g);
    }
}

// ---- the ironclad: a volley, a shell that bursts into fragments, a rolling blast ----

// The gun's kick back after each shot.
int recoil(const Effect_Skill& e) {
    // The two ranges never overlap, so the kicks do not add up. With `xplus` at -3 the shift is -3
    // on frames 10 to 12, 0 on 13 to 18, -3 on 19 and 20, and -6 from 21.
    int gx = 0;
    if ((e.f >= 10 && e.f <= 12) || (e.f >= 19 && e.f <= 20)) gx += e.xplus;
    if (e.f >= 21) gx += 2 * e.xplus;
    return gx;
}

// One shot of the volley from near the muzzle; the effect's point goes back to the muzzle.
void volleyShot(Effect_Skill& e, int dx, int dy, bool toPoint, const Obj& carry) {
    const int s = facing(e);
    e.x -= s * CRes::random(10);
    e.y += pm(24);
    // With `toPoint`, `dx` and `dy` arrive as a place and become an offset here. This must follow
    // the scatter above: for a target at (300, 120) and a start scattered to (95, 130) the offset
    // is (205, -10).
    if (toPoint) {
        dx -= e.x;
        dy -= e.y;
    }
    auto b = shot(e, e.VecEff, {e.x, e.y}, dx, dy, carry);
    b->frame = MainEffect::setFrameAngle(CRes::angle(dx, dy));
    impact(e, END_GUNNER_1, 0, {e.x, e.y});
    // `x1000`, `y1000` must already hold the muzzle, which `stepIronclad1` stores at frame 2.
    // Without this the scatter would add up from shot to shot and shift the gun, which is drawn at
    // `e.x`, `e.y`.
    e.x = e.x1000;
    e.y = e.y1000;
}

void stepIronclad1(Effect_Skill& e) {
    if (e.f == 2) {
        // `x1000` comes in as an offset and leaves as a position: with `e.x` 200 and an offset of
        // 30, both end up at 230.
        e.x += e.x1000;
        e.x1000 = e.x;
        e.y1000 = e.y;
    }
    if (e.f == 10) {
        sound(e, Sound_Key::SOUND_EFF_BAN_RA);
        eachTarget(e, [&](const Obj& o) {
            const Spot m = mid(*o);
            // Two shots go at each target but only the first carries it, so a target is knocked
            // once, not twice.
            volleyShot(e, m.x, m.y, true, o);
            volleyShot(e, m.x, m.y, true, nullptr);
        });
        const int n = e.VecEff.size();
        if (n <= 7) {
            const int s = facing(e);
            // A thin volley is filled up by half of what it lacks from 8, rounded up: no shots
            // gives 4 more, 2 gives 3 more and 6 gives 1 more.
            for (int k = 0; k < (8 - n + 1) / 2; ++k) volleyShot(e, s * (120 + pm(29)), pm(49), false, nullptr);
        }
    }
    flyAll(e.VecEff, [&](Point& b) {
        if (b.f == b.fRe && b.obj) {
            impact(e, END_CHEF_1, 0, near(b.x, b.y, 4));
            knock(e, 0, b.obj);
        }
        // Shots fly on past their aim and go on the eleventh frame after it; the equality test
        // above keeps the hit to the frame of arrival.
        return b.f > b.fRe + 10;
    });
    if (e.f >= 22 && e.VecEff.size() == 0) e.removeEff();
}

void stepIronclad2(Effect_Skill& e) {
    // Moves the point the gun is drawn at. It is kept apart from `e.x`, which later jumps to the
    // burst.
    if (e.f == 2) e.xArchor += e.x1000;
    if (e.f == 10) {
        sound(e, Sound_Key::SOUND_EFF_BAN_RA);
        if (const auto t = target(e); valid(t)) {
            shake(e, 3, 5, 10);
            shotTo(e, e.VecEff, mid(*t));
            impact(e, END_GUNNER_4, 1, {e.x, e.y});
        }
    }
    flyAll(e.VecEff, [&](Point& b) {
        // The effect's point moves to the burst, so the fragments and the impact below start from
        // there.
        e.x = b.x;
        e.y = b.y;
        eachTarget(e, [&](const Obj& o) {
            // Drawn anew before each fragment, so their speeds vary between 8 and 12.
            e.vMax = 8 + CRes::random(5);
            shotTo(e, e.VecSubEff, mid(*o), o);
        });
        impact(e, END_IRONCLAD_2, 0, {e.x, e.y});
        // With seven or fewer aimed fragments, a full seven loose ones are added, not just the
        // shortfall: three targets make ten fragments.
        if (e.VecSubEff.size() <= 7) {
            for (int k = 0; k < 7; ++k) {
                e.vMax = 8 + CRes::random(5);
                shot(e, e.VecSubEff, {e.x, e.y}, pm(119), pm(49));
            }
        }
        return true;
    });
    // Comes after the shell's walk, so fragments take their first step on the frame of the burst.
    flyAll(e.VecSubEff, [&](Point& b) {
        if (b.f == b.fRe && b.obj) {
            impact(e, END_CHEF_1, 0, near(b.x, b.y, 4));
            knock(e, 0, b.obj);
        }
        return b.f > b.fRe + 8;
    });
    // Both lists must be empty, since the shell may be gone while its fragments still fly.
    if (e.f >= 22 && e.VecEff.size() == 0 && e.VecSubEff.size() == 0) e.removeEff();
}

void paintIronclad1(Effect_Skill& e, mGraphics& g) {
    if (e.f < e.fRemove) {
        // Frames 0 to 3 show 0, 0, 1, 1, then 2 is held through frame 16; from 17 the picture
        // counts down 5, 4, 3, 2, 1.
        const int frame = e.f < 4 ? e.f / 2 : e.f <= 16 ? 2 : 22 - e.f;
        draw(e.fraImgEff, frame, e.x + recoil(e), e.y, e.Dir, kCentre, g);
    }
    for (const auto& b : e.VecEff) {
        if (b) e.paint_Bullet(g, e.fraImgSubEff, b->frame, b->x, b->y);
    }
}

void paintIronclad2(Effect_Skill& e, mGraphics& g) {
    if (e.f < e.fRemove) {
        // The list is indexed from frame 17, so 17 shows 5, 18 shows 4 and 21 shows 1.
        const int frame = e.f < 2 ? 0 : e.f < 4 ? 1 : e.f <= 16 ? 3 : at({5, 4, 3, 3, 1}, e.f - 17, 1);
        draw(e.fraImgEff, frame, e.xArchor + recoil(e), e.yArchor, e.Dir, kCentre, g);
    }
    for (const auto& b : e.VecEff) {
        if (b) draw(e.fraImgSubEff, 0, b->x, b->y, e.Dir, kCentre, g);
    }
    for (const auto& b : e.VecSubEff) {
        if (b) draw(e.fraImgSub2Eff, b->f % framesOf(e.fraImgSub2Eff), b->x, b->y, e.Dir, kCentre, g);
    }
}

void stepIronclad3(Effect_Skill& e) {
    const int s = facing(e);
    if (e.f == 18) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        impact(e, END_IRONCLAD_2, 0, {e.x + s * 45, e.y + 12});
    }
    if (e.f == 20 || e.f == 26) sound(e, Sound_Key::SOUND_EFF_DA);
    if (e.f >= 19 && e.f <= 27 && e.f % 2 == 1) {
        // The blast rolls out on the odd frames: 19, 21, 23, 25 and 27 give distances of 70, 100,
        // 130, 160 and 190.
        const int d = s * (70 + 30 * ((e.f - 18) / 2));
        impact(e, END_IRONCLAD_3, 0, {e.x + d, e.y + 30});
        impact(e, END_ROCK, 0, {e.x + d, e.y + 30});
        shake(e, 2, 5, 10);
    }
    if (e.f >= 30) e.removeEff();
}

void paintIronclad3(Effect_Skill& e, mGraphics& g) {
    // The two places the set-up gave: over the boss, then ahead of it.
    const auto& over = e.plusxy[0];
    const auto& ahead = e.plusxy[1];
    if (e.f == 11 || e.f == 12) draw(e.fraImgEff, 0, e.x + over[0], e.y + over[1], e.Dir, kCentre, g);
    if (e.f >= 13 && e.f <= 17) draw(e.fraImgEff, 1, e.x + ahead[0], e.y + ahead[1], e.Dir, kCentre, g);
}

// ---- the rayfin's dive: two hops onto the target ----

void stepRayfin2(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= 30 || !valid(a)) {
        // Ending by frame needs no tidying, because lift and speed were already cleared at frames
        // 16 and 26.
        e.removeEff();
        return;
    }
    if (e.f >= 10 && e.f <= 15) {
        // Lifts are 0, 10, 20, 30, 20 and 10 on frames 10 to 15, and the landing at 16 sets 0.
        liftAttacker(e, e.f <= 12 ? 10 * e.f - 100 : 10 * (16 - e.f));
        a->vx = e.vx;
    }
    const auto t = target(e);
    if (e.f == 16 || e.f == 26) {
        if (e.f == 26) sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
        if (valid(t)) {
            if (e.f == 26) shake(e, 2, 5, 10);
            // The second hit sits 5 higher on the body than the first.
            impact(e, END_FIGHTER_6, 0, topHit(*t, e.f == 16 ? 10 : 5));
        }
        liftAttacker(e, 0);
        a->vx = 0;
        knock(e, 1, t);
    }
    if (e.f == 18) impactTimed(e, END_LINE_IN, 0, {e.x, e.y + 10}, 200);
}

void paintRayfin2(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    // Drawn from the attacker's present place, so the picture follows the hop: frames 15 and 16
    // show 1, 17 to 19 show 2, and 20 shows 3.
    if (e.f >= 15 && e.f <= 20) draw(e.fraImgEff, (e.f - 11) / 3, a->x + e.x1000, a->y + e.y1000, e.Dir, kCentre, g);
    if (e.f >= 25 && e.f <= 30) {
        draw(e.fraImgEff, (e.f - 25) / 3, a->x + e.x1000, a->y + e.y1000 + 10, e.Dir, kCentre, g);
    }
}

// The harbour bosses' skills (the warden to the sawfish) and the monsters that borrow three of
// their scripts: lunges, leaps, thrown and spat shots, claws and pounces. The set-ups and most
// drawings are the boss groups' (BossBrawlRows, BossTideRows); the juggler's cannon, the
// ironclad's guns and the rayfin's dive draw here.
void registerHarbourBossRows(EffectRegistry& registry) {
    // A row holds the id, its label, then set-up, step and paint; a null paint, as for the warden,
    // leaves the skill to its impacts. Ids may share a step function, and where they differ the
    // step tests `e.typeEffect`, so a new id on a shared script needs those tests checked.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_MON_LINNET_2, "EFF_MON_LINNET_2", &bossbrawl::setUpTumbler2, &capped<stepTumbler2>,
         &bossbrawl::paintTumbler2},
        {EFF_WARDEN_1, "EFF_WARDEN_1", &bossbrawl::setUpWarden1, &capped<stepWarden>, nullptr},
        {EFF_WARDEN_2, "EFF_WARDEN_2", &bossbrawl::setUpWarden2, &capped<stepWarden>, nullptr},
        {EFF_BEASTKEEPER_1, "EFF_BEASTKEEPER_1", &bossbrawl::setUpBeastkeeper1, &capped<stepBeastkeeper1>,
         &bossbrawl::paintBeastkeeper1},
        {EFF_BEASTKEEPER_2, "EFF_BEASTKEEPER_2", &bossbrawl::setUpBeastkeeper2, &capped<stepBeastkeeper2>,
         &bossbrawl::paintBeastkeeper2},
        {EFF_JUGGLER_1, "EFF_JUGGLER_1", &bossbrawl::setUpJuggler1, &capped<stepJuggler1>, &bossbrawl::paintJuggler1},
        {EFF_TUMBLER_1, "EFF_TUMBLER_1", &bossbrawl::setUpTumbler1, &capped<stepTumbler1>, &bossbrawl::paintTumbler1},
        {EFF_TUMBLER_2, "EFF_TUMBLER_2", &bossbrawl::setUpTumbler2, &capped<stepTumbler2>, &bossbrawl::paintTumbler2},
        {EFF_ALLEYCAT_2, "EFF_ALLEYCAT_2", &bossbrawl::setUpAlleycat2, &capped<stepAlleycat2>,
         &bossbrawl::paintAlleycat2},
        {EFF_ALLEYCAT_3, "EFF_ALLEYCAT_3", &bossbrawl::setUpAlleycat3, &capped<stepAlleycat3>,
         &bossbrawl::paintAlleycat3},
        {EFF_HYPNOTIST_1, "EFF_HYPNOTIST_1", &bossbrawl::setUpHypnotist, &capped<stepHypnotist>,
         &bossbrawl::paintHypnotist},
        {EFF_CATCLAW_1, "EFF_CATCLAW_1", &bossbrawl::setUpCatclaw1, &capped<stepCatclaw1>, &bossbrawl::paintCatclaw1},
        {EFF_CATCLAW_2, "EFF_CATCLAW_2", &bossbrawl::setUpCatclaw2, &capped<stepCatclaw2>, &bossbrawl::paintCatclaw2},
        {EFF_SHIELDBEARER_2, "EFF_SHIELDBEARER_2", &bosstide::setUpShieldbearer2, &capped<stepShieldbearer2>,
         &bosstide::paintShieldbearer2},
        {EFF_TONFA_2, "EFF_TONFA_2", &bosstide::setUpTonfa2, &capped<stepTonfa2>, &bosstide::paintTonfa2},
        {EFF_OCTO_1, "EFF_OCTO_1", &bosstide::setUpOcto1, &capped<stepOcto1>, &bosstide::paintOcto1},
        {EFF_OCTO_2, "EFF_OCTO_2", &bosstide::setUpOcto2, &capped<stepOcto2>, &bosstide::paintStones},
        {EFF_SPITTER_1, "EFF_SPITTER_1", &bosstide::setUpSpitter, &capped<stepSpitter1>, &bosstide::paintSpitter},
        {EFF_SPITTER_2, "EFF_SPITTER_2", &bosstide::setUpSpitter, &capped<stepSpitter2>, &bosstide::paintSpitter},
        {EFF_RAYFIN_1, "EFF_RAYFIN_1", &bosstide::setUpRayfin1, &capped<stepRayfin1>, &bosstide::paintRayfin1},
        {EFF_SAWFISH_1, "EFF_SAWFISH_1", &bosstide::setUpSawfish1, &capped<stepSawfish1>, &bosstide::paintSawfish1},
        {EFF_SAWFISH_2, "EFF_SAWFISH_2", &bosstide::setUpSawfish2, &capped<stepSawfish2>, &bosstide::paintSawfish2},
        {EFF_SAWFISH_3, "EFF_SAWFISH_3", &bosstide::setUpSawfish3, &capped<stepSawfish3>, &bosstide::paintSawfish3},
        {EFF_MON_25, "EFF_MON_25", &bosstide::setUpOcto2, &capped<stepOcto2>, &bosstide::paintStones},
        {EFF_MON_26, "EFF_MON_26", &bosstide::setUpOcto2, &capped<stepOcto2>, &bosstide::paintStones},
        {EFF_MON_26 + 1, "EFF_MON_27", &bosstide::setUpOcto2, &capped<stepOcto2>, &bosstide::paintStones},
        {EFF_MON_28, "EFF_MON_28", &bosstide::setUpOcto2, &capped<stepOcto2>, &bosstide::paintStones},
        {EFF_JUGGLER_2, "EFF_JUGGLER_2", &bossbrawl::setUpJuggler2, &capped<stepJuggler2>, &paintJuggler2},
        {EFF_IRONCLAD_1, "EFF_IRONCLAD_1", &bosstide::setUpIronclad1, &capped<stepIronclad1>, &paintIronclad1},
        {EFF_IRONCLAD_2, "EFF_IRONCLAD_2", &bosstide::setUpIronclad2, &capped<stepIronclad2>, &paintIronclad2},
        {EFF_IRONCLAD_3, "EFF_IRONCLAD_3", &bosstide::setUpIronclad3, &capped<stepIronclad3>, &paintIronclad3},
        {EFF_RAYFIN_2, "EFF_RAYFIN_2", &bosstide::setUpRayfin2, &capped<stepRayfin2>, &paintRayfin2},
        {EFF_CHANTER, "EFF_CHANTER", &technique::setUpChanter, &capped<stepOcto1>, &technique::paintChanter},
    };
    // Checked while compiling, which is why the table has to stay `constexpr`.
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

// The function sits in the unnamed namespace and cannot be named from another source file, so this
// line has to stay in this one.
SKILL_EFFECT_ROWS(registerHarbourBossRows);
