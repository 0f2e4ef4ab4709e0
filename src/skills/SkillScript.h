#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>

#include "base/Point.h"
#include "base/mVector.h"
#include "effects/Sheets.h"

class Effect_Skill;
class FrameImage;
class MainObject;
class mGraphics;

// The small kit the class skills are written in: who is there, where the fist and the chest
// are, impacts, sounds, knocks and shakes, particle lists that age out, rings of points, and
// the attacker hidden, lifted or held in its pose. A simple skill is a table of beats (a
// frame and what happens on it); the rest are short steps built from the same pieces.
namespace skillscript {

using Particles = mVector<std::shared_ptr<Point>>;

// However its script is written, an effect lives at most this many frames past fRemove: an
// effect that never ends would keep its attacker hidden or held for ever.
constexpr int LIFETIME_SLACK = 200;
bool overLifetime(const Effect_Skill& e);
// Ends an effect that reached the cap, with a log line: its script has a fault.
void endAtCap(Effect_Skill& e);
// A step that ends its effect at the lifetime cap before the script runs.
template <void (*Script)(Effect_Skill&)>
void capped(Effect_Skill& e);

// The attacker and the main target, and whether an object is there and not busy.
std::shared_ptr<MainObject> attacker(const Effect_Skill& e);
std::shared_ptr<MainObject> target(const Effect_Skill& e);
bool valid(const std::shared_ptr<MainObject>& o);
// The object of target record i, or null (out of range, or no longer on the map).
std::shared_ptr<MainObject> targetAt(const Effect_Skill& e, int i);
// How many target records the effect has.
int targetCount(const Effect_Skill& e);
// Calls `act` with the object of every target record still on the map, in record order, and
// with the record's index when it takes one.
template <typename Act>
void eachTarget(const Effect_Skill& e, Act act);
// The same for the targets that are there and not busy.
template <typename Act>
void eachValidTarget(const Effect_Skill& e, Act act);
// +1 facing right, -1 facing left.
int facing(const Effect_Skill& e);
// Faces the way the attacker's body looks (not toward the target); am_duong keeps the side
// the target stands on.
void faceAsAttacker(Effect_Skill& e);

struct Spot {
    int x = 0;
    int y = 0;
};
// The attacker's fist, dropped by `down` pixels from its upper third.
Spot handPoint(const MainObject& a, int s, int reach = 28, int down = 10);
// The middle of a body, lifted by its hop.
Spot chestPoint(const MainObject& t);
// The target's x with half the attacker's height over the target's feet.
Spot hitPoint(const MainObject& t, const MainObject& a);
// The middle of a body, its hop left out.
Spot mid(const MainObject& o);
// ±n: a random non-zero offset of 1..n either way.
int pm(int n);
// An object moved to (x, y); nothing for none.
void place(const std::shared_ptr<MainObject>& o, int x, int y);

// An impact of kind/sub at a spot, facing the effect's way (or `dir`), owned by the effect's
// owner; a timed impact lasts `ms`.
void impact(const Effect_Skill& e, int kind, int sub, Spot at);
void impactFacing(const Effect_Skill& e, int kind, int sub, Spot at, int dir);
void impactTimed(const Effect_Skill& e, int kind, int sub, Spot at, int ms);
// The same impact owned by `owner` instead: it follows that object.
void impactOwned(const Effect_Skill& e, int kind, int sub, Spot at, const std::shared_ptr<MainObject>& owner);
void sound(const Effect_Skill& e, int id);
// Screen shake: with one chance in n, a..b-1 frames of shaking; with ownOnly, only for the
// own player's effects.
void addVir(const Effect_Skill& e, int n, int a, int b, bool ownOnly);
// The usual shake of a hit: one in five, 5 to 9 frames, own player only.
void hitShake(const Effect_Skill& e);
// A boss's shake, felt whoever's effect it is: one chance in n of a..b-1 frames.
void shake(const Effect_Skill& e, int n, int a, int b);
void knock(Effect_Skill& e, int level, const std::shared_ptr<MainObject>& o);
void lift(Effect_Skill& e, const std::shared_ptr<MainObject>& o, int dy = -6);

// A particle that moves by (vx, vy) per frame and is dropped at age fRe.
std::shared_ptr<Point> addParticle(Particles& list, int x, int y, int vx, int vy, int fRe);
// Moves and ages every particle; one whose age has reached (or passed) its fRe is dropped.
void stepParticles(Particles& list);
// Walks a list from its end, dropping empty entries: `each` returns true to drop the point too.
template <typename Fn>
void walk(Particles& list, Fn each) {
    for (int i = list.size() - 1; i >= 0; --i) {
        const auto p = list.elementAt(i);
        if (!p || each(*p)) list.removeElementAt(i);
    }
}
// Visits the points of a list from its end, skipping empty entries; nothing is dropped.
template <typename Fn>
void eachFromEnd(const Particles& list, Fn each) {
    for (int i = list.size() - 1; i >= 0; --i) {
        if (const auto p = list.elementAt(i)) each(*p);
    }
}
// Moves every point one step; one whose flight is done (its age at fRe) is handed to `land`
// and dropped.
template <typename Land>
void fly(Particles& list, Land land) {
    walk(list, [&land](Point& p) {
        p.update();
        if (p.f < p.fRe) return false;
        land(p);
        return true;
    });
}
// Points that only age, dropped when their age reaches their fRe.
void ageOut(Particles& list);
// Points that only age, dropped once older than `maxAge`.
void ageAll(Particles& list, int maxAge);
// `count` particles on a circle of `radius` around (cx, cy), flying outward at `speed`.
void ring(Particles& list, int cx, int cy, int radius, int count, int speed, int fRe);
// The four points of a wave front: ahead, behind, above and below (cx, cy) at `spread`.
void wave4(Particles& list, int cx, int cy, int spread, int speed, int fRe);

// The attacker hidden or shown again, lifted, or held in its cast pose; each is given back at
// the effect's end however it ends.
void hide(Effect_Skill& e);
void show(Effect_Skill& e);
void liftAttacker(Effect_Skill& e, int dy);
void holdPose(Effect_Skill& e);
// The attacker's legs left undrawn, or drawn again; given back at the end like the rest.
void hideLegs(Effect_Skill& e);
void showLegs(Effect_Skill& e);

// One beat of a scripted skill: on frame `frame`, `act`.
struct Beat {
    int frame;
    void (*act)(Effect_Skill& e);
};
// Plays the beats of the effect's current frame, in table order.
void playBeats(Effect_Skill& e, std::span<const Beat> beats);

// Sheets of the effect pictures, named in effects/SheetIds.h and cut by effects/Sheets.h.
using sheets::grid;
using sheets::gridFrom;
using sheets::rows;
using sheets::strip;
// A sheet's frame count, 1 until its picture has come, so a modulo is always defined.
int frameCount(const std::shared_ptr<FrameImage>& sheet);
// A frame of the sheet when it is there; nothing before its picture comes.
void draw(const std::shared_ptr<FrameImage>& sheet, int frame, int x, int y, int trans, int anchor, mGraphics& g);
// d ahead of the effect's facing: one rule counts Dir 2 as right, the other anything but 0.
int aheadIfRight(const Effect_Skill& e, int d);
int aheadIfNotLeft(const Effect_Skill& e, int d);

// A table read by frame or age: out of range gives `fallback`, never a stray read.
int at(std::span<const int> table, int index, int fallback = 0);
inline int at(std::initializer_list<int> table, int index, int fallback = 0) {
    return at(std::span<const int>(table.begin(), table.size()), index, fallback);
}

}  // namespace skillscript

template <typename Act>
void skillscript::eachTarget(const Effect_Skill& e, Act act) {
    for (int i = 0; i < targetCount(e); ++i) {
        if (const auto o = targetAt(e, i)) {
            if constexpr (std::is_invocable_v<Act&, const std::shared_ptr<MainObject>&, int>) {
                act(o, i);
            } else {
                act(o);
            }
        }
    }
}

template <typename Act>
void skillscript::eachValidTarget(const Effect_Skill& e, Act act) {
    eachTarget(e, [&act](const std::shared_ptr<MainObject>& o) {
        if (valid(o)) act(o);
    });
}

template <void (*Script)(Effect_Skill&)>
void skillscript::capped(Effect_Skill& e) {
    if (overLifetime(e)) {
        endAtCap(e);
        return;
    }
    Script(e);
}
