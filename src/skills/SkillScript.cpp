/*
 * Gives skill scripts their shared building blocks: finding the attacker and targets, aiming
 * points, impacts, screen shakes, particle lists and control of the attacker's look. The functions
 * keep no state of their own; they read and change the effect passed in, the particle list, or the
 * game's screen state. Attacker and targets are looked up again on each call and may be null, so a
 * script checks them every time it needs them.
 */
#include "skills/SkillScript.h"

#include <string>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "platform/EngineLog.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "world/MainObject.h"

namespace skillscript {

// With fRemove 20 the cap is reached at frame 220. fRemove is read afresh, so a script that raises
// it also moves the cap.
bool overLifetime(const Effect_Skill& e) { return e.f >= e.fRemove + LIFETIME_SLACK; }

void endAtCap(Effect_Skill& e) {
    platform::EngineLog::warning("Skill effect " + std::to_string(e.typeEffect) + " still running " +
                                 std::to_string(e.f) + " frames after its start; ended");
    e.removeEff();
}

std::shared_ptr<MainObject> attacker(const Effect_Skill& e) { return e.objMain.lock(); }
std::shared_ptr<MainObject> target(const Effect_Skill& e) { return e.objBeFireMain.lock(); }
bool valid(const std::shared_ptr<MainObject>& o) { return o && !o->returnAction(); }
std::shared_ptr<MainObject> targetAt(const Effect_Skill& e, int i) {
    if (i < 0 || i >= e.vecObjBeFire.size()) return nullptr;
    // The record holds only an identity; the object is looked up by ID and tem on each call, so a
    // caller should not assume that a later call finds it again.
    const auto& r = e.vecObjBeFire.elementAt(i);
    return r ? MainObject::get_Object(r->ID, r->tem) : nullptr;
}
int targetCount(const Effect_Skill& e) { return e.vecObjBeFire.size(); }
int facing(const Effect_Skill& e) { return e.Dir == MainObject::DIR_RIGHT ? 1 : -1; }

void faceAsAttacker(Effect_Skill& e) {
    if (const auto a = attacker(e)) {
        e.Dir = static_cast<int8_t>(a->type_left_right != 0 ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT);
    }
}

Spot handPoint(const MainObject& a, int s, int reach, int down) {
    // The division comes first, so heights 48 and 50 both give 32 pixels above the feet, before
    // the hop is added and `down` taken off.
    return {a.x + reach * s, a.y - a.dy - (a.hOne / 3) * 2 + down};
}
Spot chestPoint(const MainObject& t) { return {t.x, t.y - t.dy - t.hOne / 2}; }
Spot hitPoint(const MainObject& t, const MainObject& a) { return {t.x, t.y - a.hOne / 2}; }
Spot mid(const MainObject& o) { return {o.x, o.y - o.hOne / 2}; }
// The bound itself is not drawn, hence n + 1 to make n reachable.
int pm(int n) { return CRes::random_Am_0(n + 1); }
void place(const std::shared_ptr<MainObject>& o, int x, int y) {
    if (!o) return;
    o->x = x;
    o->y = y;
}

void impact(const Effect_Skill& e, int kind, int sub, Spot at) { impactFacing(e, kind, sub, at, e.Dir); }
void impactFacing(const Effect_Skill& e, int kind, int sub, Spot at, int dir) {
    GameScreen::addEffectEnd(kind, sub, at.x, at.y, dir, e.objMainEff);
}
void impactTimed(const Effect_Skill& e, int kind, int sub, Spot at, int ms) {
    GameScreen::addEffectEnd(kind, sub, at.x, at.y, ms, e.Dir, e.objMainEff);
}
void impactOwned(const Effect_Skill& e, int kind, int sub, Spot at, const std::shared_ptr<MainObject>& owner) {
    GameScreen::addEffectEnd(kind, sub, at.x, at.y, e.Dir, owner);
}
void sound(const Effect_Skill& e, int id) { e.addSound(id); }

void addVir(const Effect_Skill& e, int n, int a, int b, bool ownOnly) {
    if (ownOnly) {
        const auto who = attacker(e);
        if (!valid(who) || who != GameScreenState::player) return;
    }
    // With n of 1 or less there is no roll and the shake happens every time.
    if (n > 1 && CRes::random(n) != 0) return;
    // Replaces the time left of a running shake instead of adding to it. When b is not above a the
    // length is exactly a, which keeps an empty range out of the random call.
    LoadMap::timeVibrateScreen = b <= a ? a : CRes::random(a, b);
}
void hitShake(const Effect_Skill& e) { addVir(e, 5, 5, 10, true); }
void shake(const Effect_Skill& e, int n, int a, int b) { addVir(e, n, a, b, false); }
void knock(Effect_Skill& e, int level, const std::shared_ptr<MainObject>& o) { e.setAva(level, o); }
void lift(Effect_Skill& e, const std::shared_ptr<MainObject>& o, int dy) { e.setDy(dy, o); }

std::shared_ptr<Point> addParticle(Particles& list, int x, int y, int vx, int vy, int fRe) {
    auto p = std::make_shared<Point>(x, y);
    p->vx = vx;
    p->vy = vy;
    p->fRe = fRe;
    list.addElement(p);
    return p;
}

void ageOut(Particles& list) {
    // The age rises before the test: a point added at age 0 with fRe 5 is seen at ages 0 to 4 and
    // goes on the fifth call.
    walk(list, [](Point& p) { return ++p.f >= p.fRe; });
}

void ageAll(Particles& list, int maxAge) {
    // The test is strict, so maxAge 2 still keeps a point at age 2, one step longer than ageOut
    // does with fRe 2.
    walk(list, [maxAge](Point& p) { return ++p.f > maxAge; });
}

void stepParticles(Particles& list) {
    // An age that jumps past fRe (a particle made old) still goes.
    fly(list, [](const Point&) {});
}

void ring(Particles& list, int cx, int cy, int radius, int count, int speed, int fRe) {
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing keeps rounding from adding up: with 7 points the last is at
        // 360 * 6 / 7 = 308 degrees, where a rounded step of 51 would give 306.
        const int angle = 360 * i / count;
        const int c = CRes::getcos(angle);
        const int s = CRes::getsin(angle);
        addParticle(list, cx + radius * c / 1024, cy + radius * s / 1024, speed * c / 1024, speed * s / 1024, fRe);
    }
}

void wave4(Particles& list, int cx, int cy, int spread, int speed, int fRe) {
    addParticle(list, cx + spread, cy, speed, 0, fRe);
    addParticle(list, cx - spread, cy, -speed, 0, fRe);
    addParticle(list, cx, cy - spread, 0, -speed, fRe);
    addParticle(list, cx, cy + spread, 0, speed, fRe);
}

void hide(Effect_Skill& e) { e.hideAttacker(true); }
void show(Effect_Skill& e) { e.hideAttacker(false); }
void liftAttacker(Effect_Skill& e, int dy) {
    // The present dx is passed back unchanged, so only the height moves.
    if (const auto a = attacker(e)) e.offsetAttacker(a->dx, dy);
}
void holdPose(Effect_Skill& e) { e.holdPose(); }
void hideLegs(Effect_Skill& e) { e.showAttackerLegs(false); }
void showLegs(Effect_Skill& e) { e.showAttackerLegs(true); }

void playBeats(Effect_Skill& e, std::span<const Beat> beats) {
    for (const Beat& b : beats) {
        // Beats match on equality, so a beat whose frame is never stepped is not played later.
        if (b.frame == e.f && b.act) b.act(e);
    }
}

int frameCount(const std::shared_ptr<FrameImage>& sheet) { return sheet ? std::max(1, sheet->nFrame) : 1; }

void draw(const std::shared_ptr<FrameImage>& sheet, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (sheet) sheet->drawFrame(frame, x, y, trans, anchor, g);
}

int aheadIfRight(const Effect_Skill& e, int d) { return e.Dir == MainObject::DIR_RIGHT ? d : -d; }
int aheadIfNotLeft(const Effect_Skill& e, int d) { return e.Dir != MainObject::DIR_LEFT ? d : -d; }

int at(std::span<const int> table, int index, int fallback) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return fallback;
    return table[static_cast<size_t>(index)];
}

}  // namespace skillscript
