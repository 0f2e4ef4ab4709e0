/*
 * Scripts a group of boss attacks and registers them as rows that tie an effect id to a set-up, a
 * step wrapped in capped, and a paint function. A step compares f of its Effect_Skill with fixed
 * counts, spawns points into VecEff and VecSubEff, walks those lists and finally calls removeEff.
 * Targets are struck through knock, either all valid ones together or one hit record at a time
 * through the cursor indexObjBefire that lives in the effect. The set-up has to come first,
 * because the steps rely on the fRemove, positions and picture strips it leaves behind. Many
 * set-ups and all but one of the paint functions come from the bossbrawl, bosstide and desertboss
 * namespaces.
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
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/BossBrawlRows.h"
#include "skills/BossTideRows.h"
#include "skills/DesertBossRows.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "ui/text/T.h"
#include "world/MainBuff.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// A screen shake timer at or above 100 is the long rumble of a heavy boss.
constexpr int kRumble = 105;

// Takes half of hOne off y, so an object at y 200 with hOne 40 gives y 180.
Spot middleOf(const MainObject& o) { return {o.x, o.y - o.hOne / 2}; }
// Keeps the object's own y, for bolts and bursts that must meet it at its base point.
Spot groundOf(const MainObject& o) { return {o.x, o.y}; }
// Cells a crater or a scorch mark may be left on.
bool marksGround(int px, int py) {
    // Tiles 0 and 2 pass. Any other value is refused, including the -1 that stepFallingShots
    // treats as a hole or water.
    const int tile = LoadMap::getTile(px, py);
    return tile == 0 || tile == 2;
}
// One shake setting shared by the marten, lava burst and smash scripts, so changing the numbers
// alters all three.
void shakeAll(const Effect_Skill& e) { addVir(e, 3, 5, 10, false); }

// The next hit record: false once they are used up; `o` is its object when it is still there.
bool nextRecord(Effect_Skill& e, std::shared_ptr<MainObject>& o) {
    // Cleared first, so a record whose object fails valid leaves the caller with null and not with
    // the object of an earlier call.
    o = nullptr;
    // An index outside the list ends the sequence without moving the cursor, so repeated calls go
    // on returning false while the list stays the same.
    if (e.indexObjBefire < 0 || e.indexObjBefire >= e.vecObjBeFire.size()) return false;
    // The cursor moves on even when the object is gone, so a true result with a null `o` means
    // that this turn is used up without a target. With three records and the second one invalid,
    // the calls give an object, null, an object and then false.
    const auto t = targetAt(e, e.indexObjBefire++);
    if (valid(t)) o = t;
    return true;
}

// A bolt from A to B at the effect's speed, arriving when its f reaches its fRe; its end point
// is (x2, y2).
std::shared_ptr<Point> bolt(Effect_Skill& e, Particles& list, Spot a, Spot b) {
    // Speed and arrival count both come from the Point_Focus that create_Speed returns; the walks
    // of the callers compare f with that fRe to know when the bolt is there.
    const auto way = e.create_Speed(b.x - a.x, b.y - a.y, std::make_shared<Point_Focus>(), a.x, a.y, b.x, b.y);
    auto p = addParticle(list, a.x, a.y, way->vx, way->vy, way->fRe);
    // The aim is kept because it is needed again at arrival: stepFallingShots puts the shot
    // exactly there and stepAgentBolt places its impact on it.
    p->x2 = b.x;
    p->y2 = b.y;
    return p;
}

// The scripts that turn arriving points of VecEff into new points of VecSubEff wait for this,
// since either list alone may be empty while the other is still playing.
bool listsEmpty(const Effect_Skill& e) { return e.VecEff.size() == 0 && e.VecSubEff.size() == 0; }

// ---- the glutton: a charge, a belch, shots and a short fast shot ----

void stepCharge(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f < e.fRemove) {
        if (valid(a)) {
            // The attacker is carried along by overwriting its position with the effect's until f
            // reaches fRemove. The lift of 4 is set back to 0 at the landing below.
            a->x = e.x;
            a->y = e.y;
            liftAttacker(e, 4);
        }
        // Leaves a trail: one point at the current place on each odd f.
        if (e.f % 2 == 1) addParticle(e.VecEff, e.x, e.y, 0, 0, 0);
    }
    // The count goes up before the test, so a point is dropped on its fourth walk.
    walk(e.VecEff, [](Point& p) { return ++p.f > 3; });
    if (e.f == e.fRemove) {
        // Without a cast pose there is nothing to let run on; the landing still happens.
        if (valid(a) && a->plashNow) a->plashNow->isNextf = Plash::NEXT_NORMAL;
        e.vx = 0;
        e.vy = 0;
        liftAttacker(e, 0);
        // Frame 1 sets the landing apart from the trail points. It is added after the walk, so it
        // is not aged until the next step.
        addParticle(e.VecEff, e.toX, e.toY - 24, 0, 0, 0)->frame = 1;
    }
    // The landing point keeps VecEff filled, so the effect outlives fRemove until that point has
    // aged out too.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

void stepBelch(Effect_Skill& e) {
    // Nothing happens before fRemove, and the knock and the removal share one step, so the belch
    // strikes once.
    if (e.f < e.fRemove) return;
    knock(e, 1, target(e));
    e.removeEff();
}

void stepVolley(Effect_Skill& e) {
    if (e.f == 4) impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 200);
    // Balls leave at f 9, 12, 15 and so on, up to and including fRemove.
    if (e.f > 8 && e.f % 3 == 0 && e.f <= e.fRemove) {
        std::shared_ptr<MainObject> o;
        if (nextRecord(e, o)) {
            // A record without its object uses up its turn and no ball is thrown for it.
            if (o) bolt(e, e.VecEff, {e.x, e.y}, middleOf(*o));
        } else {
            // Records used up: the rest of the balls fly on ahead.
            const int b = CRes::random_Am_0(30);
            const int c = CRes::random_Am_0(50);
            // With b = 12 and c = -20, facing right aims at x + 132, y - 20, and the other
            // direction at x - 132, y - 20.
            const int ahead = e.Dir == MainObject::DIR_RIGHT ? 120 + b : -120 - b;
            bolt(e, e.VecEff, {e.x, e.y}, {e.x + ahead, e.y + c});
        }
    }
    walk(e.VecEff, [&](Point& p) {
        p.update();
        if (p.f < p.fRe) return false;
        impact(e, END_IRONCLAD_2, 0, {p.x, p.y});
        return true;
    });
    // Balls thrown shortly before fRemove are still under way then, so the list has to drain
    // before the effect may go.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

void stepFastShot(Effect_Skill& e) {
    // The hit is timed by f and does not wait for fRemove. If the target is no longer valid, both
    // the impact and the knock are left out and the shot simply runs on to its end.
    if (e.f == 5) {
        if (const auto t = target(e); valid(t)) {
            impact(e, END_IRONCLAD_2, 0, middleOf(*t));
            knock(e, 1, t);
        }
    }
    if (e.f == 8) e.vx = 0;
    if (e.f >= e.fRemove) e.removeEff();
}

// ---- the agents: bolts, a volley that stays, a burrowing strike, blows, lingering shots, a wave ----

void stepAgentBolt(Effect_Skill& e) {
    // The walk stands before the launch, so a bolt made at f 9 gets its first update on the
    // following step. Moving the launch above it would make bolts land one step earlier than the
    // removal time below assumes.
    walk(e.VecEff, [&](Point& p) {
        p.update();
        if (p.f < p.fRe) return false;
        impact(e, END_AGENT_CHALK_1, 0, {p.x2, p.y2});
        if (valid(p.obj)) {
            knock(e, 2, p.obj);
            GameScreen::addEffectEnd(END_NAVIGATOR_3, 0, p.obj->x, p.obj->y - p.obj->hOne / 2, e.Dir, p.obj);
        }
        return true;
    });
    const auto t = target(e);
    if (e.f == 9 && valid(t)) {
        // With several records each valid target gets a bolt at its ground point, and the fixed
        // end at 25 leaves 16 frames after the launch at 9. With a single record the life is
        // worked out from the flight.
        if (e.vecObjBeFire.size() > 1) {
            e.fRemove = 25;
            eachValidTarget(e, [&](const std::shared_ptr<MainObject>& o) {
                auto b = bolt(e, e.VecEff, {e.x, e.y}, groundOf(*o));
                b->obj = o;
                b->dis = e.Dir;
            });
        } else {
            // The aim stops 10 short of the target on the side the bolt comes from: for a target
            // at x 100 it is 110 facing left and 90 otherwise.
            const int aimX = t->x + (e.Dir == MainObject::DIR_LEFT ? 10 : -10);
            auto b = bolt(e, e.VecEff, {e.x, e.y}, {aimX, t->y + 5});
            b->obj = t;
            b->dis = e.Dir;
            // It lands fRe frames from now and the effect lingers 15 frames after.
            e.fRemove = e.f + b->fRe + 15;
        }
    }
    if (e.f >= e.fRemove) e.removeEff();
}

void stepStayingVolley(Effect_Skill& e) {
    // Two rounds go out, at f 1 and f 10. The round is stored in frame, because both the look and
    // the resting time after arrival depend on it.
    if (e.f == 1 || e.f == 10) {
        const int look = e.f == 1 ? 0 : 1;
        eachValidTarget(e, [&](const std::shared_ptr<MainObject>& o) {
            auto b = bolt(e, e.VecEff, {e.x, e.y}, middleOf(*o));
            b->obj = o;
            b->frame = look;
            b->dis = e.Dir;
        });
    }
    if (e.f == 6) {
        if (const auto a = attacker(e); valid(a)) a->addChat(T::haha, true);
    }
    walk(e.VecEff, [&](Point& p) {
        p.update();
        if (p.f < p.fRe) return false;
        // The arriving bolt is replaced by a still point in VecSubEff that takes over its look,
        // object and direction. Second-round points get a random life; first-round ones get twice
        // their own flight plus 10, so a flight of 8 gives a life of 26.
        auto still = addParticle(e.VecSubEff, p.x, p.y, 0, 0, p.frame == 1 ? CRes::random(12, 20) : 2 * p.fRe + 10);
        still->frame = p.frame;
        still->obj = p.obj;
        still->dis = p.dis;
        return true;
    });
    ageOut(e.VecSubEff);
    // Points of the first round may rest well past fRemove, so both lists have to be empty as
    // well.
    if (e.f >= e.fRemove && listsEmpty(e)) e.removeEff();
}

EffectThen setUpMarten(Effect_Skill& e) {
    e.fRemove = 30;
    if (const auto a = attacker(e)) {
        e.x = a->x;
        e.y = a->y + 10;
        // Plain copies of the starting place. Despite the names, x1000 and y1000 are not scaled
        // here.
        e.x1000 = e.x;
        e.y1000 = e.y;
    }
    e.levelPaint = -1;
    return EffectThen::Frame;
}

void stepMarten(Effect_Skill& e) {
    // The hiding is repeated on each step from f 2 to 29. With the fRemove of 30 from setUpMarten,
    // the step that shows the attacker again is also the one that ends the effect.
    if (e.f >= 2 && e.f <= 29) hide(e);
    if (e.f == 30) {
        show(e);
        hideLegs(e);
        liftAttacker(e, -20);
    }
    // Strikes fall at f 10, 15, 20, 25 and 30 and take one record each, so at most five targets
    // are reached however long the list is. The size test keeps sound and shake from going on
    // after the last record.
    if (e.f > 7 && e.f % 5 == 0 && e.indexObjBefire < e.vecObjBeFire.size()) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        std::shared_ptr<MainObject> o;
        nextRecord(e, o);
        // Sound and shake belong to the beat and happen even for a record whose object is gone;
        // the points and the knock need the object.
        if (o) {
            addParticle(e.VecEff, o->x, o->y, 0, 0, 12);
            addParticle(e.VecSubEff, o->x, o->y + 10, 0, 0, 20);
            knock(e, 2, o);
        }
        shakeAll(e);
    }
    ageOut(e.VecEff);
    walk(e.VecSubEff, [](Point& p) {
        ++p.f;
        // The picture opens over counts 1 and 2 and closes again at the end. With a life of 20 it
        // shows 1, then 2 up to count 18, then 1 at 19, and the point goes at 20.
        if (p.f <= 2) p.frame = p.f;
        if (p.f > p.fRe - 3) p.frame = p.fRe - p.f;
        return p.f >= p.fRe;
    });
    if (e.f >= e.fRemove) {
        show(e);
        e.removeEff();
    }
}

EffectThen setUpBlows(Effect_Skill& e) {
    e.fRemove = 10;
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

void stepBlows(Effect_Skill& e) {
    // Leaving here keeps the removal step free of blows, even if fRemove were set to a multiple of
    // 4.
    if (e.f >= e.fRemove) {
        e.removeEff();
        return;
    }
    // With a life of 10 the blows fall at f 4 and 8, and also at 0 if the script is stepped then.
    if (e.f % 4 != 0) return;
    eachValidTarget(e, [&](const std::shared_ptr<MainObject>& o) {
        knock(e, 1, o);
        // The knock goes to each valid target, but the picture is added only while the object
        // returned by target(e) is valid.
        if (!valid(target(e))) return;
        const int px = o->x + CRes::random_Am_0(10);
        const int py = o->y + CRes::random_Am_0(10) - o->hOne / 2;
        impact(e, END_CHEF_1, 0, {px, py});
    });
}

EffectThen setUpLingering(Effect_Skill& e) {
    e.fRemove = 8;
    e.vMax = 12;
    e.x += 30 * facing(e);
    return EffectThen::Frame;
}

// Sends one shot to each valid target at f 2 and keeps a shot in VecEff for six counts after it
// struck. The effect needs both f at 8 or more and an empty list to end, so a long flight prolongs
// it.
void stepLingering(Effect_Skill& e) {
    if (e.f == 2) {
        eachValidTarget(e, [&](const std::shared_ptr<MainObject>& o) {
            auto b = bolt(e, e.VecEff, {e.x, e.y}, middleOf(*o));
            b->obj = o;
            // The side follows from the positions and not from Dir, so targets on both sides get
            // shots turned their own way: 2 when the target lies at a greater x, 0 otherwise.
            b->dis = e.x < o->x ? 2 : 0;
        });
    }
    walk(e.VecEff, [&](Point& p) {
        // It stays where it struck for six frames.
        if (p.f < p.fRe) {
            p.update();
        } else {
            // Counting by hand in place of update leaves the position alone while the waiting time
            // runs.
            ++p.f;
        }
        // Equality limits the strike to one step. With fRe 9 it falls on count 9, and the shot is
        // dropped on count 15.
        if (p.f == p.fRe) {
            const int px = p.x + CRes::random_Am_0(10);
            const int py = p.y + CRes::random_Am_0(10);
            impact(e, END_CHEF_1, 0, {px, py});
            knock(e, 1, valid(p.obj) ? p.obj : nullptr);
        }
        return p.f >= p.fRe + 6;
    });
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

// The line effect is placed before x is moved, so it shows at the cast position while the wave
// starts 15 away from it. The -1 in frame is the value stepWave also holds through f 9.
EffectThen setUpWave(Effect_Skill& e) {
    if (const auto a = attacker(e)) {
        impactTimed(e, END_LINE_IN, 0, {e.x, a->y - a->hOne}, 200);
        e.y = a->y;
    }
    e.x -= 15 * facing(e);
    e.vMax = 10;
    e.frame = -1;
    e.fRemove = 35;
    return EffectThen::Frame;
}

void stepWave(Effect_Skill& e) {
    if (e.f == 10 && valid(target(e))) e.vx = 10 * e.am_duong;
    if (e.f == 15) {
        // Four level effects share one end. With x 100, vx 10 and am_duong 1 the end is 300, and
        // the starts are 100, 110, 120 and 130, each 10 lower than the one before.
        const int endX = e.x + 20 * e.vx;
        const int ad = e.am_duong;
        GameScreen::addEffectEnd_ToX_ToY(END_NUC_DAT, 0, e.x, e.y - 30, endX, e.y - 30, e.Dir, e.objMainEff);
        for (int k = 1; k <= 3; ++k) {
            const int py = e.y - 30 + 10 * k;
            GameScreen::addEffectEnd_ToX_ToY(END_NUC_DAT, 0, e.x + 10 * k * ad, py, endX, py, e.Dir, e.objMainEff);
        }
    }
    // The look follows f alone: -1 through 9, 0 from 10 to 13, 1 from 14 to 29, and 2 from 30 on.
    e.frame = e.f <= 9 ? -1 : e.f <= 13 ? 0 : e.f <= 29 ? 1 : 2;
    if (e.f >= e.fRemove) {
        e.removeEff();
        // The knock comes after the numbers have shown.
        eachValidTarget(e, [&](const std::shared_ptr<MainObject>& o) { knock(e, 2, o); });
    }
}

// ---- the set: a strike from above and falling shots ----

EffectThen setUpSkyStrike(Effect_Skill& e) {
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = t->y;
    }
    e.fRemove = 33;
    // A plain countdown, not a scaled position. stepSkyStrike takes 120 off at f 17 and again at
    // 18, where it reaches 0.
    e.y1000 = 240;
    return EffectThen::Frame;
}

// Four wave points in tenths of a pixel closing on (x, y); `lit` marks which take the other look.
void skyWave(Effect_Skill& e, bool lit0and2, bool lit1and3) {
    // Working in tenths lets whole numbers stand for fractions of a pixel: 35 is 3.5 pixels a
    // step. stepSkyStrike divides by 10 before it touches the map.
    const int cx = 10 * e.x;
    const int cy = 10 * e.y;
    // Drawing the numbers in statements of their own fixes the order of the random calls, which
    // C++ leaves open between the arguments of one call.
    const int v0x = CRes::random(30, 50), v0y = CRes::random(30, 50);
    // Starts 80 pixels to the left. With 40 drawn, 22 steps make 88 pixels, so it passes the
    // centre column by 8 before it ends.
    addParticle(e.VecSubEff, cx - 800, cy, v0x, v0y, 22)->frame = lit0and2 ? 1 : 0;
    const int v1x = -CRes::random(40, 60), v1y = CRes::random(20, 40);
    addParticle(e.VecSubEff, cx, cy - 400, v1x, v1y, 22)->frame = lit1and3 ? 1 : 0;
    const int v2x = CRes::random(40, 60), v2y = -CRes::random(25, 45);
    addParticle(e.VecSubEff, cx, cy + 400, v2x, v2y, 22)->frame = lit0and2 ? 1 : 0;
    const int v3x = -CRes::random(30, 50), v3y = -CRes::random(30, 50);
    addParticle(e.VecSubEff, cx + 800, cy, v3x, v3y, 22)->frame = lit1and3 ? 1 : 0;
    sound(e, Sound_Key::SOUND_EFF_SET_STORMLORD);
}

// Plays as a timeline on f: waves at 10, a second set at 16 for EFF_SET_1_L2, the countdown from
// 17, and the knock at fRemove - 5, which is 28 with the 33 from setUpSkyStrike. The lists are
// walked after the waves are made, so a new wave is updated on the step that created it.
void stepSkyStrike(Effect_Skill& e) {
    const bool upgraded = e.typeEffect == EFF_SET_1_L2;
    if (e.f == 10) skyWave(e, false, upgraded);
    if (upgraded && e.f == 16) skyWave(e, true, false);
    if (e.f == e.fRemove - 5) {
        knock(e, 2, target(e));
        impact(e, END_BIG_NO_DAT, 0, {e.x, e.y + 10});
    }
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    // Sparks last two counts per picture, so a strip of 5 pictures keeps one for 10.
    const int sparkLife = 2 * frameCount(e.fraImgSub2Eff);
    walk(e.VecEff, [&](Point& p) { return ++p.f >= sparkLife; });
    walk(e.VecSubEff, [&](Point& p) {
        p.update();
        const int px = p.x / 10;
        const int py = p.y / 10;
        // On every fifth count the ground under the point is tested, and a crater is left where
        // marksGround allows it.
        if (p.f % 5 == 0 && marksGround(px, py)) impact(e, END_NO_DAT, 0, {px, py});
        return p.f >= p.fRe;
    });
    if (e.f == 16) sound(e, Sound_Key::SOUND_EFF_SAM);
    if (e.f >= 17) {
        e.y1000 = std::max(0, e.y1000 - 120);
        // The ground is hit from f 18 on, once the countdown is at 0. The upper bound matters
        // because sparks are added to VecEff here, and the end test above waits for that list to
        // drain.
        if (e.y1000 == 0 && e.f < e.fRemove) {
            impact(e, END_PARTICAL_VL, 6, {e.x, e.y - CRes::random(240)});
            if (CRes::random(2) == 0) {
                const int px = e.x + CRes::random_Am_0(20);
                const int py = e.y + CRes::random_Am_0(10) + 5;
                addParticle(e.VecEff, px, py, 0, 0, 0);
            }
            if (e.f % 4 == 0) {
                LoadMap::timeVibrateScreen = kRumble;
                const int px = e.x + CRes::random_Am_0(15);
                const int py = e.y + CRes::random_Am_0(5) + 5;
                impact(e, END_ROCK_NEW, 0, {px, py});
            }
        }
    }
}

EffectThen setUpFallingShots(Effect_Skill& e) {
    e.fRemove = 43;
    e.vMax = 30;
    e.addSoundBuffShort();
    return EffectThen::Frame;
}

// A falling shot from high up on the far side at O, landing within (s, t) of it. Its fields:
// dis the frames it lies after landing, fSmall the picture's size mark, isSmall the mark of the
// one that always scatters, subType the other look.
void fallingShot(Effect_Skill& e, const MainObject& o, int s, int t, bool marked) {
    // The start lies 300 behind the facing direction and 400 up: facing right at an object at
    // (500, 300), the shot begins at (200, -100).
    const int side = e.Dir == MainObject::DIR_RIGHT ? -300 : 300;
    const int ex = o.x + CRes::random_Am_0(s);
    const int ey = o.y + CRes::random_Am_0(t);
    auto p = bolt(e, e.VecEff, {o.x + side, o.y - 400}, {ex, ey});
    p->dis = CRes::random(16, 30);
    p->fSmall = CRes::random(10, 25);
    p->frame = CRes::random(frameCount(e.fraImgEff));
    p->isSmall = marked;
    if (e.typeEffect == EFF_SET_2_L2 && CRes::random(2) == 0) p->subType = 1;
}

// Spawns on each f from 10 to 20, eleven steps in all. While records last, a step takes one record
// and drops its shots close to that object; afterwards shots scatter widely around the target. The
// walk then lets shots land, rest and throw fragments into VecSubEff.
void stepFallingShots(Effect_Skill& e) {
    if (e.f >= 10 && e.f <= 20) {
        if (e.f == 12 || e.f == 15 || e.f == 18) sound(e, Sound_Key::SOUND_EFF_SET);
        std::shared_ptr<MainObject> o;
        if (nextRecord(e, o)) {
            if (o) {
                const int n = 1 + CRes::random(2);
                // The first shot for a record is marked, so at least one of them throws a
                // fragment; the rest leave that to chance.
                for (int k = 0; k < n; ++k) fallingShot(e, *o, 20, 10, k == 0);
            }
        } else if (const auto t = target(e); valid(t)) {
            const int n = CRes::random(4) == 3 ? 2 : 1;
            for (int k = 0; k < n; ++k) fallingShot(e, *t, 160, 80, false);
        }
    }
    const int pictures = frameCount(e.fraImgEff);
    walk(e.VecEff, [&](Point& p) {
        if (p.f < p.fRe) {
            p.update();
        } else {
            // After landing the count alone goes on, so the shot lies still until dis has run out.
            ++p.f;
        }
        if (p.f % 2 == 0) p.frame = (p.frame + 1) % pictures;
        if (p.f == p.fRe) {
            // Put exactly on the aim stored by bolt, so the fragment, the tile test and the crater
            // all use the intended spot.
            p.x = p.x2;
            p.y = p.y2;
            if (p.isSmall || CRes::random(3) == 0) {
                const int vx = CRes::random_Am_0(30);
                const int vy = CRes::random_Am_0(30);
                // Fragments move in tenths of a pixel, hence the factor 10 here and the division
                // in their own walk. subType hands the shot's look on to the fragment.
                addParticle(e.VecSubEff, 10 * p.x, 10 * p.y, vx, vy, CRes::random(6) + 14)->frame = p.subType;
                impact(e, END_ROCK, 0, {p.x, p.y});
            }
            // Into a hole or the water: it is gone at once.
            if (LoadMap::getTile(p.x, p.y) == -1) return true;
            impact(e, END_NO_DAT, 0, {p.x, p.y});
        }
        // With fRe 14 and dis 20 the shot lands on count 14 and is dropped on count 34.
        return p.f >= p.dis + p.fRe;
    });
    walk(e.VecSubEff, [&](Point& p) {
        p.update();
        const int px = p.x / 10;
        const int py = p.y / 10;
        if (p.f % 8 == 0 && marksGround(px, py)) impact(e, END_NO_DAT, 0, {px, py});
        return p.f >= p.fRe;
    });
    if (e.f >= e.fRemove && listsEmpty(e)) e.removeEff();
}

// ---- lava: points closing in and bursting out, and bursts at one target after another ----

EffectThen setUpLavaRing(Effect_Skill& e) {
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = t->y;
    }
    e.vMax = 16;
    e.fRemove = 24;
    return EffectThen::Frame;
}

// A lava point in thousandths of a pixel.
void lavaPoint(Effect_Skill& e, int look, int dis, int arm, int angle, int reach) {
    // vMax is 16 for this attack, so one unit of reach is 16 sideways and 12 up or down, a
    // flattened ring. Reach 6 spans 96 by 72 pixels, and reach 0 is the centre itself.
    const int px = 1000 * e.x + reach * CRes::getcos(angle) * e.vMax;
    const int py = 1000 * e.y + reach * CRes::getsin(angle) * (e.vMax - 4);
    auto p = addParticle(e.VecEff, px, py, 0, 0, 0);
    p->frame = look;
    p->dis = dis;
    p->fSmall = arm;
}

// Runs in two halves. From f 0 to 6 the reach 6 - f shrinks to 0 and four arms close in on the
// target. On odd f from 7 to 19 the reach (f - 5) / 2 grows from 1 to 7 and they burst outward.
// The knocks fall at the turn, f 7, and at fRemove - 5, which is 19. The walk comes before the
// spawning, so a new point has its first pass on the next step.
void stepLavaRing(Effect_Skill& e) {
    const bool upgraded = e.typeEffect == EFF_NHAM_THACH_1_L2;
    const int pictures = frameCount(e.fraImgEff);
    walk(e.VecEff, [&](Point& p) {
        const bool first = p.f == 0;
        ++p.f;
        if (first) {
            const int px = p.x / 1000;
            const int py = p.y / 1000;
            // Points with dis 0 leave a mark, and over ground that takes none they are dropped on
            // this first pass. Points with dis 1 skip the test and play on anywhere.
            if (p.dis == 0) {
                if (!marksGround(px, py)) return true;
                impact(e, END_NO_DAT, p.frame == 0 ? 0 : 3, {px, py});
            }
            if (CRes::random(6) == 0) impact(e, END_ROCK_NEW, p.frame, {px, py});
        }
        // Two counts per picture: with 6 pictures a point goes on count 12.
        return p.f / 2 >= pictures;
    });
    if (e.f >= 0 && e.f <= 6) {
        // The upgraded form turns the arms by 10 a step, so the arm at 35 stands at 95 by f 6 and
        // the ring spirals in. Otherwise the arms run straight.
        const int g = upgraded ? 10 * e.f : 0;
        int arm = 0;
        for (const int angle : {35, 145, 215, 325}) lavaPoint(e, 0, e.f % 2, arm++, angle + g, 6 - e.f);
        if (e.f == 2 || e.f == 6) sound(e, Sound_Key::SOUND_EFF_DAM_DA_LIEN_HOAN);
    }
    if (e.f == 7) {
        if (const auto t = target(e); valid(t)) {
            knock(e, 2, t);
            sound(e, Sound_Key::SOUND_EFF_BOOM_2);
        }
    }
    if (e.f >= 7 && e.f <= 19) {
        impact(e, END_PARTICAL_VL, 7, {e.x, e.y - CRes::random(240)});
        if (CRes::random(3) == 0) impact(e, END_ROCK_NEW, 1, {e.x, e.y});
        e.y1000 = std::min(480, e.y1000 + 60);
        if (e.f % 2 == 1) {
            // Counts the bursts so that dis can alternate. The f % 2 used in the first half would
            // not do, since f is odd on each burst.
            ++e.disHard;
            // The integer division comes first: at f 13 the turn is 6 / 2 * 5 = 15.
            const int a = upgraded ? (e.f - 7) / 2 * 5 : 0;
            int arm = 0;
            for (const int angle : {a, a + 90, a + 180, a + 270}) {
                lavaPoint(e, 1, e.disHard % 2, arm++, angle, (e.f - 5) / 2);
            }
        }
    }
    if (e.f == e.fRemove - 5) {
        knock(e, 2, target(e));
        impact(e, END_BIG_NO_DAT, 1, {e.x, e.y});
    }
    if (e.f >= e.fRemove) {
        e.removeEff();
        return;
    }
    if (e.f % 4 == 0) {
        LoadMap::timeVibrateScreen = kRumble;
        const int px = e.x + CRes::random_Am_0(15);
        const int py = e.y + CRes::random_Am_0(5) + 5;
        impact(e, END_ROCK, 0, {px, py});
    }
}

EffectThen setUpLavaBursts(Effect_Skill& e) {
    e.fRemove = 24;
    e.addSoundBuffShort();
    return EffectThen::Frame;
}

// Bursts fall at f 12, 15, 18, 21 and 24, the last on the removal step, and take one record each,
// so at most five targets are knocked in turn. Once the records are used up, the remaining beats
// place random bursts around the target without a knock.
void stepLavaBursts(Effect_Skill& e) {
    if (e.f > 10 && e.f % 3 == 0) {
        const int sub = e.typeEffect == EFF_NHAM_THACH_2_L2 ? 1 : 0;
        std::shared_ptr<MainObject> o;
        if (nextRecord(e, o)) {
            if (o) {
                impact(e, END_LAVA_1, sub, groundOf(*o));
                knock(e, 2, o);
            }
        } else if (CRes::random(2) == 0) {
            if (const auto t = target(e); valid(t)) {
                const int px = t->x + CRes::random_Am_0(160);
                const int py = t->y + CRes::random_Am_0(80);
                impact(e, END_LAVA_1, sub, {px, py});
            }
        }
        // Every second beat has the sound, at f 12, 18 and 24, while the shake comes on all of
        // them.
        if (e.f % 6 == 0) sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        shakeAll(e);
    }
    if (e.f >= e.fRemove) e.removeEff();
}

// ---- the puppeteer: a dash and points rising at the targets ----

EffectThen setUpDash(Effect_Skill& e) {
    e.fRemove = 12;
    e.vMax = 7;
    return EffectThen::Frame;
}

void stepDash(Effect_Skill& e) {
    // Rewritten on each step, so outside f 4 to 10 the attacker's vx is forced to 0, and it is
    // left at 0 when the effect ends at 12.
    if (const auto a = attacker(e); valid(a)) a->vx = e.f >= 4 && e.f <= 10 ? 7 * e.am_duong : 0;
    if (e.f < e.fRemove) return;
    if (const auto t = target(e); valid(t)) impact(e, END_SWORDMAN_3, 0, {t->x, t->y - t->dy - t->hOne / 2});
    e.removeEff();
}

EffectThen setUpRising(Effect_Skill& e) {
    e.levelPaint = -1;
    e.fRemove = 8;
    return EffectThen::Frame;
}

// All points are made at f 2, one at each valid target and four scattered around the object from
// target(e). They live 30 counts or more, far beyond the fRemove of 8, so in practice the draining
// list decides when the effect ends.
void stepRising(Effect_Skill& e) {
    if (e.f == 2) {
        eachValidTarget(e, [&](const std::shared_ptr<MainObject>& o) {
            addParticle(e.VecEff, o->x, o->y + 4, 0, 0, CRes::random(12) + 30);
            impact(e, END_SWORDMAN_3, 0, {o->x, o->y - o->dy - o->hOne / 2});
        });
        if (const auto t = target(e)) {
            for (int k = 0; k < 4; ++k) {
                const int px = t->x + CRes::random_Am_0(160);
                const int py = t->y + CRes::random_Am_0(80) + 4;
                addParticle(e.VecEff, px, py, 0, 0, CRes::random(12) + 30);
            }
        }
    }
    walk(e.VecEff, [](Point& p) {
        ++p.f;
        // Counts 1 to 3 show frames 0, 1 and 1, then 2 is held. The last count before removal
        // falls back to 1, so the point sinks the way it rose.
        p.frame = p.f < 4 ? p.f / 2 : p.f > p.fRe - 2 ? p.fRe - p.f : 2;
        return p.f >= p.fRe;
    });
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

// ---- the swooper: a swooping shot ----

bool carriesSwooperBuff(const MainObject& a) {
    // Entries may be null, so each is tested before its id is read. An empty list gives false.
    for (const auto& b : a.vecBuffCur) {
        if (b && b->IdBuff == MainBuff::BUFF_SWOOPER) return true;
    }
    return false;
}

EffectThen setUpSwoop(Effect_Skill& e) {
    e.fRemove = 26;
    const auto a = attacker(e);
    // The look is fixed once here, with 0 also standing for a missing attacker. stepSwoop reads it
    // back from frame, so gaining or losing the buff during the swoop changes nothing.
    e.frame = a && carriesSwooperBuff(*a) ? 1 : 0;
    return EffectThen::Frame;
}

// Flies one shot, added at f 4 after both walks and therefore first updated on the next step. It
// strikes on its own tenth count and is dropped at 20. The attacker is hidden for f 2 to 25 and
// released at 26, the fRemove from setUpSwoop.
void stepSwoop(Effect_Skill& e) {
    const bool plumed = e.frame == 1;
    e.hideAttacker(e.f >= 2 && e.f <= 25);
    walk(e.VecSubEff, [&](Point& p) {
        p.update();
        if (plumed) p.frame = CRes::random(2);
        return p.f >= p.fRe;
    });
    walk(e.VecEff, [&](Point& s) {
        s.update();
        // The _L2 form alone leaves a trail: two drifting points a step when plumed, otherwise one
        // still point that lasts 3 counts.
        if (e.typeEffect == EFF_SWOOPER_1_L2) {
            if (plumed) {
                for (int k = 0; k < 2; ++k) {
                    const int px = s.x + s.vx + CRes::random_Am_0(5);
                    const int py = s.y + s.vy + CRes::random_Am_0(15) + 5;
                    const int vx = CRes::random_Am_0(2);
                    const int vy = -CRes::random_Am(2, 5);
                    addParticle(e.VecSubEff, px, py, vx, vy, 10);
                }
            } else {
                addParticle(e.VecSubEff, s.x, s.y, 0, 0, 3)->frame = CRes::random(3);
            }
        }
        s.vy -= s.f <= 10 ? 1 : 2;
        if (s.f == 10) {
            if (const auto t = target(e); valid(t)) {
                if (plumed) {
                    impact(e, END_SWOOPER_1, 0, middleOf(*t));
                    impact(e, END_FIGHTER_S1_FINAL, 0, middleOf(*t));
                } else {
                    impact(e, END_CHEF_1, 0, middleOf(*t));
                }
                knock(e, 2, t);
            }
        }
        return s.f >= s.fRe;
    });
    if (e.f == 4) {
        sound(e, plumed ? Sound_Key::SOUND_EFF_PHUONG_HOANG : Sound_Key::SOUND_EFF_DA_NHANH);
        // The stored aim point serves as a fallback, so the swoop still flies when the target has
        // gone.
        Spot aim{e.toX, e.toY};
        if (const auto t = target(e); valid(t)) aim = middleOf(*t);
        // Starting 240 back at 24 a step, the shot is level with the aim on its tenth count, the
        // one on which the walk strikes. Moving down by 9, 8, 7 and so on to 0, it has covered 45
        // of the 55 by then and passes 10 above the aim before climbing away. Changing one of
        // these numbers means retiming the strike.
        auto s = addParticle(e.VecEff, aim.x - 240 * e.am_duong, aim.y - 55, 24 * e.am_duong, 9, 20);
        s->dis = e.Dir;
    }
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

// ---- short arms: the wren's stroke and the shale agent's blows ----

EffectThen setUpStroke(Effect_Skill& e) {
    // Both strokes share set-up, step and paint; strokeFrame tells them apart by typeEffect.
    e.fraImgEff = strip(SHEET_WREN_SPLASH);
    e.fRemove = 24;
    return EffectThen::Frame;
}

void stepStroke(Effect_Skill& e) {
    if (e.f >= e.fRemove) e.removeEff();
}

// The paint splashes on the target, then blinks: frames 0..3 for the first stroke, 4..7 for
// the second.
int strokeFrame(const Effect_Skill& e) {
    if (e.typeEffect == EFF_AGENT_WREN_1) {
        if (e.f < 6) return e.f / 2;
        // The tested bit is set for two counts out of four: hidden at f 6 and 7, shown at 8 and 9,
        // and so on.
        return (e.f & 2) == 0 ? 3 : -1;
    }
    if (e.f < 9) return e.f / 3 + 4;
    // Hidden on one count in four, at f 11, 15, 19 and 23.
    return e.f % 4 != 3 ? 7 : -1;
}

void paintStroke(Effect_Skill& e, mGraphics& g) {
    const auto t = target(e);
    // Tested on each paint because the target may go or die while the stroke plays, and stepStroke
    // does not end the effect for that.
    if (!t || t->returnAction() || t->Action == MainObject::AC_DIE || !e.fraImgEff) return;
    const int frame = strokeFrame(e);
    if (frame < 0) return;
    e.fraImgEff->drawFrame(frame, t->x, t->y - t->hOne / 2, mGraphics::TRANS_NONE,
                           mGraphics::HCENTER | mGraphics::VCENTER, g);
}

// Everything lands on toX and toY and not on the effect's own position, so the impacts sit at the
// aimed spot. Knock and removal share the step, so the blow cannot repeat.
void smashLands(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
    shakeAll(e);
    impact(e, END_CHEF_3, 0, {e.toX, e.toY});
    impact(e, Effect_Skill::END_XUYEN_GIAP, 0, {e.toX, e.toY});
    impact(e, END_AGENT_SHALE_1, 0, {e.toX, e.toY});
    knock(e, 2, target(e));
    e.removeEff();
}

void stepSmash(Effect_Skill& e) {
    if (e.f >= e.fRemove) smashLands(e);
}

void stepThrownSmash(Effect_Skill& e) {
    if (e.f == 4) {
        // The start is shifted before create_Speed is called, because the distance is measured
        // from the new place.
        e.x += 20 * e.am_duong;
        e.y -= 10;
        e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
        // The 4 added equals the counts already spent before the throw.
        e.fRemove += 4;
    }
    if (e.f < e.fRemove) return;
    const int px = e.toX + CRes::random_Am_0(15);
    const int py = e.toY + CRes::random_Am_0(15);
    impact(e, END_GUNNER_2, 0, {px, py});
    e.removeEff();
}

// The bosses' charges, volleys, falling strikes and lava: scripts over the hit records, one
// record at a time where the boss strikes its targets in turn.
void registerBossStrikeRows(EffectRegistry& registry) {
    // Forms that share their functions, such as EFF_SET_1 and EFF_SET_1_L2, differ through the
    // typeEffect tests inside the steps, so a new form needs both a row and a look at those tests.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_GLUTTON_1, "EFF_GLUTTON_1", &bossbrawl::setUpGlutton1, &capped<stepCharge>, &bossbrawl::paintGlutton1},
        {EFF_GLUTTON_2, "EFF_GLUTTON_2", &bossbrawl::setUpGlutton2, &capped<stepBelch>, &bossbrawl::paintStandardFrame},
        {EFF_GLUTTON_3, "EFF_GLUTTON_3", &bossbrawl::setUpGlutton3, &capped<stepVolley>, &bossbrawl::paintGlutton3},
        {EFF_GLUTTON_4, "EFF_GLUTTON_4", &bossbrawl::setUpGlutton4, &capped<stepFastShot>, &bossbrawl::paintGlutton4},
        {EFF_AGENT_CHALK_1, "EFF_AGENT_CHALK_1", &bossbrawl::setUpAgentChalk_1, &capped<stepAgentBolt>,
         &bossbrawl::paintAgentChalk_1},
        {EFF_AGENT_CHALK_2, "EFF_AGENT_CHALK_2", &bossbrawl::setUpAgentChalk_2, &capped<stepStayingVolley>,
         &bossbrawl::paintAgentChalk_2},
        {EFF_AGENT_WREN_1, "EFF_AGENT_WREN_1", &setUpStroke, &capped<stepStroke>, &paintStroke},
        {EFF_AGENT_WREN_2, "EFF_AGENT_WREN_2", &setUpStroke, &capped<stepStroke>, &paintStroke},
        {EFF_AGENT_SHALE_1, "EFF_AGENT_SHALE_1", &bosstide::setUpTonfa1, &capped<stepSmash>, &bosstide::paintSwing},
        // clang-format off
        {EFF_AGENT_SHALE_2, "EFF_AGENT_SHALE_2", &bosstide::setUpTonfa1, &capped<stepThrownSmash>, &bosstide::paintThrownBall},
        {EFF_AGENT_MARTEN_1, "EFF_AGENT_MARTEN_1", &desertboss::dressed<setUpMarten>, &capped<stepMarten>, &desertboss::paintMarten},
        {EFF_AGENT_FLINT_1, "EFF_AGENT_FLINT_1", &desertboss::dressed<setUpBlows>, &capped<stepBlows>, &desertboss::paintHandBlades},
        {EFF_SET_1, "EFF_SET_1", &desertboss::dressed<setUpSkyStrike>, &capped<stepSkyStrike>, &desertboss::paintSandPillar},
        {EFF_SET_1_L2, "EFF_SET_1_L2", &desertboss::dressed<setUpSkyStrike>, &capped<stepSkyStrike>, &desertboss::paintSandPillar},
        {EFF_SET_2, "EFF_SET_2", &desertboss::dressed<setUpFallingShots>, &capped<stepFallingShots>, &desertboss::paintMeteorRain},
        {EFF_SET_2_L2, "EFF_SET_2_L2", &desertboss::dressed<setUpFallingShots>, &capped<stepFallingShots>, &desertboss::paintMeteorRain},
        {EFF_NHAM_THACH_1, "EFF_NHAM_THACH_1", &desertboss::dressed<setUpLavaRing>, &capped<stepLavaRing>, &desertboss::paintLavaRing},
        {EFF_NHAM_THACH_1_L2, "EFF_NHAM_THACH_1_L2", &desertboss::dressed<setUpLavaRing>, &capped<stepLavaRing>, &desertboss::paintLavaRing},
        {EFF_NHAM_THACH_2, "EFF_NHAM_THACH_2", &desertboss::dressed<setUpLavaBursts>, &capped<stepLavaBursts>, &desertboss::paintLavaBurst},
        {EFF_NHAM_THACH_2_L2, "EFF_NHAM_THACH_2_L2", &desertboss::dressed<setUpLavaBursts>, &capped<stepLavaBursts>, &desertboss::paintLavaBurst},
        {EFF_AGENT_FLINT_2, "EFF_AGENT_FLINT_2", &desertboss::dressed<setUpLingering>, &capped<stepLingering>, &desertboss::paintSpinningBlades},
        {EFF_PUPPETEER_1, "EFF_PUPPETEER_1", &desertboss::dressed<setUpDash>, &capped<stepDash>, &desertboss::paintDash},
        {EFF_PUPPETEER_2, "EFF_PUPPETEER_2", &desertboss::dressed<setUpRising>, &capped<stepRising>, &desertboss::paintGroundSpikes},
        {EFF_AGENT_ONYX_1, "EFF_AGENT_ONYX_1", &desertboss::dressed<setUpWave>, &capped<stepWave>, &desertboss::paintGiantHand},
        {EFF_SWOOPER_1, "EFF_SWOOPER_1", &desertboss::dressed<setUpSwoop>, &capped<stepSwoop>, &desertboss::paintDivingStrike},
        {EFF_SWOOPER_1_L2, "EFF_SWOOPER_1_L2", &desertboss::dressed<setUpSwoop>, &capped<stepSwoop>, &desertboss::paintDivingStrike},
        // clang-format on
    };
    // The table is constexpr so that labelled can check it while compiling; a row that fails the
    // check stops the build.
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerBossStrikeRows);
