#include "skills/ChefKickRows.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace skillscript;

constexpr int EFF_CHEF_S3_L3 = 12;
constexpr int EFF_CHEF_S1_L1 = 14;
constexpr int EFF_CHEF_S1_L2 = 44;
constexpr int EFF_CHEF_S2_L1 = 47;
constexpr int EFF_CHEF_S2_L2 = 48;
constexpr int EFF_CHEF_S3_L1 = 49;
constexpr int EFF_CHEF_S3_L2 = 50;
constexpr int EFF_CHEF_S1_L3 = 124;
constexpr int EFF_CHEF_S2_L3 = 125;
constexpr int EFF_CHEF_SEA_L1 = 136;
constexpr int EFF_CHEF_SEA_L2 = 137;
constexpr int EFF_CHEF_SEA_L3 = 138;
constexpr int EFF_CHEF_S1_L3_OLD = 158;
constexpr int EFF_CHEF_S2_L3_OLD = 162;
constexpr int EFF_AGENT2_2 = 177;
constexpr int EFF_CHEF_S1_L4 = 186;
constexpr int EFF_CHEF_S2_L4 = 187;
constexpr int EFF_CHEF_S3_L4 = 188;
constexpr int EFF_CHEF_S1_L5 = 218;
constexpr int EFF_CHEF_S3_L5 = 220;
constexpr int EFF_CHEF_S3_L6 = 293;
constexpr int EFF_CHEF_S3_L7 = 493;

constexpr int kSoundKick = 13;
constexpr int kSoundBarrage = 15;
constexpr int kSoundDash = 16;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
// How far beside the target the teleport kicks put the chef.
constexpr int kBeside = 25;

bool is(const Effect_Skill& e, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), e.typeEffect) != ids.end();
}
int frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }
bool alive(const std::shared_ptr<MainObject>& o) { return valid(o) && o->Hp > 0 && o->Action != MainObject::AC_DIE; }
Spot middleOf(const MainObject& o) { return {o.x, o.y - o.hOne / 2}; }
// A point on the target's body, drawn anew for each impact.
Spot randomPoint(const MainObject& t) { return {t.x + CRes::random_Am_0(15), t.y - CRes::random((t.hOne / 4) * 3)}; }

// The chef's shiver while she kicks: drawn shifted by a pixel, back in place at the end.
void shiver(Effect_Skill& e, const MainObject& a) {
    if (CRes::random(2) != 0) return;
    e.xplus = CRes::random_Am_0(2);
    e.offsetAttacker(e.xplus, a.dy);
}
void stopShiver(Effect_Skill& e) {
    if (const auto a = attacker(e)) e.offsetAttacker(0, a->dy);
    e.xplus = 0;
}

// ---- close kick (skill 1, levels 1 and 2) ----

EffectThen setUpCloseKick(Effect_Skill& e) {
    e.fRemove = 9;
    return EffectThen::Frame;
}

void stepCloseKick(Effect_Skill& e) {
    const auto t = target(e);
    if (valid(t) && t->hOne > 0) {
        if (e.f == 1) sound(e, kSoundKick);
        if (e.f % 4 == 0) {
            const bool second = e.typeEffect == EFF_CHEF_S1_L2;
            if (!second) knock(e, 0, t);
            if (alive(t)) {
                impact(e, 1, 0, randomPoint(*t));
                impact(e, 93, 2, randomPoint(*t));
            }
            if (second) {
                knock(e, 1, t);
                if (alive(t)) impact(e, 1, 0, randomPoint(*t));
                if (const auto a = attacker(e); alive(a)) {
                    impact(e, 35, 0, {a->x + (e.Dir == 0 ? -25 : 25), a->y - a->dy - (a->hOne / 3) * 2 + 10});
                }
            }
        }
    }
    if (e.f >= e.fRemove) e.removeEff();
}

// ---- dash kick (skill 2, levels 1 and 2) ----

EffectThen setUpDashKick(Effect_Skill& e) {
    e.fRemove = 12;
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

void stepDashKick(Effect_Skill& e) {
    const auto a = attacker(e);
    const int h = a ? a->hOne / 2 : 0;
    if (e.f == 1) {
        sound(e, kSoundDash);
        impactTimed(e, 30, 0, {e.x + (e.Dir == 0 ? -15 : 15), e.y - h}, 300);
    }
    const auto t = target(e);
    if (e.f == 8 && a && alive(t)) {
        GameScreen::addEffectEnd_ObjTo(37, e.typeEffect == EFF_CHEF_S2_L1 ? 0 : 1, e.x + (e.Dir == 0 ? -27 : 27), e.y - h,
                                       t->ID, t->typeObject, e.Dir, e.objMainEff);
    }
    if (e.f >= e.fRemove) {
        if (a) a->dx = 0;
        e.removeEff();
    }
}

// ---- kick barrage (skill 3) ----

struct Sheet {
    int id, w, h, lowW, lowH;
};
struct BarrageSheets {
    int id;
    Sheet kick, dash, shot, trail, trail2;
};
constexpr Sheet kNone = {0, 0, 0, 0, 0};
constexpr BarrageSheets kBarrageSheets[] = {
    {EFF_CHEF_S3_L1, {31, 70, 70, 0, 0}, {78, 22, 28, 0, 0}, {102, 35, 19, 0, 0}, kNone, kNone},
    {EFF_CHEF_S3_L2, {31, 70, 70, 0, 0}, {78, 22, 28, 0, 0}, {103, 35, 19, 35, 19}, kNone, kNone},
    {EFF_CHEF_S3_L3, {31, 70, 70, 0, 0}, {77, 64, 75, 43, 50}, {224, 22, 28, 0, 0}, {78, 22, 28, 0, 0}, kNone},
    {EFF_CHEF_S3_L4, {284, 70, 70, 0, 0}, {282, 64, 75, 0, 0}, {224, 22, 28, 0, 0}, {283, 22, 28, 0, 0}, kNone},
    {EFF_CHEF_S3_L5, {284, 70, 70, 0, 0}, {282, 64, 75, 0, 0}, {325, 32, 31, 0, 0}, {283, 22, 28, 0, 0},
     {224, 22, 28, 0, 0}},
    {EFF_CHEF_S3_L6, {284, 70, 70, 0, 0}, {412, 64, 75, 0, 0}, {406, 42, 34, 0, 0}, {283, 22, 28, 0, 0},
     {283, 22, 28, 0, 0}},
    {EFF_CHEF_S3_L7, {284, 70, 70, 0, 0}, kNone, {406, 42, 34, 0, 0}, {283, 22, 28, 0, 0}, {283, 22, 28, 0, 0}},
};

std::shared_ptr<FrameImage> sheetOf(const Sheet& s) {
    if (s.id == 0) return nullptr;
    // Only the sheets with a low-graphics size come from the low-graphics set.
    if (s.lowW > 0) return std::make_shared<FrameImage>(s.id, s.w, s.h, s.lowW, s.lowH);
    return std::make_shared<FrameImage>(s.id, s.w, s.h);
}

bool longBarrage(const Effect_Skill& e) { return e.typeEffect != EFF_CHEF_S3_L1 && e.typeEffect != EFF_CHEF_S3_L2; }

EffectThen setUpBarrage(Effect_Skill& e) {
    const auto a = attacker(e);
    e.numNextFrame = 2;
    e.vMax = 16;
    e.fRemove = longBarrage(e) ? 24 : 16;
    for (const auto& row : kBarrageSheets) {
        if (row.id != e.typeEffect) continue;
        e.fraImgEff = sheetOf(row.kick);
        e.fraImgSubEff = sheetOf(row.dash);
        e.fraImgSub2Eff = sheetOf(row.shot);
        e.fraImgSub3Eff = sheetOf(row.trail);
        e.fraImgSub4Eff = sheetOf(row.trail2);
    }
    // The top level dashes in a sheet of twelve rows.
    if (e.typeEffect == EFF_CHEF_S3_L7) e.fraImgSubEff = std::make_shared<FrameImage>(470, 12);
    faceAsAttacker(e);
    e.x1000 = e.x;
    e.y1000 = a ? a->y : e.y;
    e.x += e.Dir != 0 ? 16 : -16;
    sound(e, kSoundDash);
    if (a) impactTimed(e, 30, 0, {e.x, a->y - (a->hOne / 3) * 2}, longBarrage(e) ? 600 : 300);
    return EffectThen::Frame;
}

// The next record's object the barrage aims at, taking the record; null when none is left
// or its object is gone.
std::shared_ptr<MainObject> nextRecord(Effect_Skill& e, bool& taken) {
    taken = e.indexObjBefire >= 0 && e.indexObjBefire < e.vecObjBeFire.size();
    if (!taken) return nullptr;
    const auto r = e.vecObjBeFire.elementAt(e.indexObjBefire++);
    return r ? MainObject::get_Object(r->ID, r->tem) : nullptr;
}

std::shared_ptr<Point> kickShot(Effect_Skill& e, Spot from, int dx, int dy) {
    const auto way =
        e.create_Speed(dx, dy, std::make_shared<Point_Focus>(), from.x, from.y, from.x + dx, from.y + dy);
    return addParticle(e.VecEff, from.x, from.y, way->vx, way->vy, way->fRe);
}

void stepBarrageShort(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f > 3) {
        sound(e, kSoundKick);
        if (a) shiver(e, *a);
        bool taken = false;
        if (e.f % 2 == 0 && a) {
            if (const auto o = nextRecord(e, taken)) {
                kickShot(e, {e.x, e.y}, o->x - e.x, o->y - a->hOne / 2 - e.y)->frame = CRes::random(6);
            }
        }
    }
    if (e.f >= e.fRemove && e.VecEff.size() == 0) {
        stopShiver(e);
        e.removeEff();
        return;
    }
    for (int i = e.VecEff.size() - 1; i >= 0; --i) {
        const auto s = e.VecEff.elementAt(i);
        if (s) s->update();
        if (s && s->f < s->fRe) continue;
        if (s) {
            impact(e, e.typeEffect == EFF_CHEF_S3_L2 ? 35 : 1, 0, {s->x, s->y});
            impact(e, 93, 2, {s->x, s->y});
        }
        e.VecEff.removeElementAt(i);
    }
}

// One shot of the long barrage: at the next record (a hit), else a miss when low graphics is
// off; the top level fires each as a mirrored pair.
void barrageShot(Effect_Skill& e, const MainObject& a) {
    const bool top = e.typeEffect == EFF_CHEF_S3_L7;
    bool taken = false;
    const auto o = nextRecord(e, taken);
    int dx = 0, dy = 0, hits = 0;
    if (taken) {
        // A record whose object has left uses up its shot.
        if (!o) return;
        dx = o->x - e.x;
        dy = o->y - a.hOne / 2 - e.y;
        hits = 1;
    } else {
        if (MotherCanvas::lowGraphic) return;
        ++e.indexObjBefire;
        dx = e.am_duong * 140 + CRes::random_Am_0(20);
        dy = CRes::random_Am_0(80);
    }
    const int maxdis = top || is(e, {EFF_CHEF_S3_L5, EFF_CHEF_S3_L6}) ? 5 : 0;
    const int frame = e.indexObjBefire % (top ? 4 : 2);
    const int r = top ? 0 : CRes::random_Am_0(15);
    auto first = kickShot(e, {e.x, e.y + r}, dx, dy);
    first->dis = hits;
    first->maxframe = maxdis;
    first->frame = frame;
    first->dir = e.Dir == 2 ? 2 : 0;
    if (!top) return;
    auto mirrored = kickShot(e, {e.x, e.y}, -dx, dy);
    mirrored->dis = hits;
    mirrored->maxframe = maxdis;
    mirrored->frame = frame;
    mirrored->dir = first->dir == 2 ? 0 : 2;
}

void stepBarrageLong(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f == 4) addVir(e, 5, 5, 10, true);
    if (e.f > 5 && e.f <= e.fRemove && a) {
        if (alive(a)) shiver(e, *a);
        if (e.f % 3 == 0) {
            sound(e, kSoundBarrage);
            barrageShot(e, *a);
        }
    }
    if (e.f >= e.fRemove && e.VecSubEff.size() == 0) {
        stopShiver(e);
        e.removeEff();
        return;
    }
    const int markLife = frames(e.fraImgSub3Eff);
    for (int i = e.VecSubEff.size() - 1; i >= 0; --i) {
        const auto m = e.VecSubEff.elementAt(i);
        if (m) ++m->f;
        if (!m || m->f >= markLife) e.VecSubEff.removeElementAt(i);
    }
    const int sub = is(e, {EFF_CHEF_S3_L6, EFF_CHEF_S3_L7}) ? 0 : 7;
    for (int i = e.VecEff.size() - 1; i >= 0; --i) {
        const auto s = e.VecEff.elementAt(i);
        if (!s) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        s->update();
        auto mark = addParticle(e.VecSubEff, s->x, s->y, 0, 0, markLife);
        mark->frame = s->frame;
        mark->dis = s->dir;
        if (s->f == s->fRe && s->dis == 1) {
            impact(e, 35, 0, {s->x, s->y});
            impact(e, 108, sub, {s->x, s->y});
        }
        if (s->f >= s->fRe + s->maxframe) e.VecEff.removeElementAt(i);
    }
}

void paintBarrage(Effect_Skill& e, mGraphics& g) {
    const bool running = e.f > 3 && e.f < e.fRemove;
    const int step = std::max<int>(1, e.numNextFrame);
    if (running && e.fraImgEff) {
        e.fraImgEff->drawFrame((e.f / step) % frames(e.fraImgEff), e.x - e.xplus, e.y, e.Dir, kCentre, g);
    }
    if (!longBarrage(e)) {
        if (running && e.fraImgSubEff) {
            e.fraImgSubEff->drawFrame(e.f % frames(e.fraImgSubEff), e.x, e.y, e.Dir, kCentre, g);
        }
        for (const auto& s : e.VecEff) {
            if (s && e.fraImgSub2Eff) {
                e.fraImgSub2Eff->drawFrame(s->frame % frames(e.fraImgSub2Eff), s->x, s->y, e.Dir, kCentre, g);
            }
        }
        return;
    }
    if (running && e.fraImgSubEff) {
        e.fraImgSubEff->drawFrame((e.f / step) % frames(e.fraImgSubEff), e.x1000, e.y1000 + 5, e.Dir, kBottom, g);
    }
    const bool top = e.typeEffect == EFF_CHEF_S3_L7;
    for (const auto& m : e.VecSubEff) {
        if (!m) continue;
        const auto& trail = m->frame % 2 == 1 && e.fraImgSub4Eff ? e.fraImgSub4Eff : e.fraImgSub3Eff;
        // The top level's marks keep their shot's facing for their first frame.
        const int trans = top && m->f == 0 ? m->dis : e.Dir;
        if (trail) trail->drawFrame(m->f % frames(trail), m->x, m->y, trans, kCentre, g);
    }
    for (const auto& s : e.VecEff) {
        if (s && e.fraImgSub2Eff) {
            e.fraImgSub2Eff->drawFrame(s->f % frames(e.fraImgSub2Eff), s->x, s->y, top ? s->dir : e.Dir, kCentre, g);
        }
    }
}

// ---- teleport kicks ----
// The chef vanishes, appears beside the target for each blow, and is shown again when the
// effect ends however it ends.

EffectThen setUpTeleport(Effect_Skill& e) {
    const auto a = attacker(e);
    const bool secondSkill = is(e, {EFF_CHEF_S2_L3, EFF_CHEF_S2_L4, EFF_CHEF_S2_L3_OLD});
    if (secondSkill && a) e.y = a->y;
    e.fraImgEff = std::make_shared<FrameImage>(e.typeEffect == EFF_AGENT2_2 ? 265 : 183, 20, 54);
    switch (e.typeEffect) {
        case EFF_CHEF_S1_L3_OLD:
        case EFF_AGENT2_2:
            e.fRemove = 50;
            impactTimed(e, 30, 0, {e.x, e.y}, 300);
            break;
        case EFF_CHEF_S2_L3:
        case EFF_CHEF_S2_L4: e.fRemove = 24; break;
        case EFF_CHEF_S2_L3_OLD:
            e.fRemove = 44;
            if (a) impactTimed(e, 30, 0, {e.x, e.y - a->hOne / 2}, 300);
            break;
        default: e.fRemove = 16; break;
    }
    if (a) {
        e.x1000 = a->x;
        e.y1000 = a->y;
    }
    return EffectThen::Frame;
}

// Puts the chef beside the target, on its far side or on hers, facing it, and shows her.
void appearBeside(Effect_Skill& e, bool farSide) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (!valid(a) || !valid(t)) return;
    const int side = farSide ? e.am_duong : -e.am_duong;
    e.sendMove(a->x, t->x + kBeside * side, a->y, t->y);
    a->Dir = static_cast<int8_t>(side > 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
    show(e);
}

void kick(Effect_Skill& e, int kind, int sub, int level) {
    const auto t = target(e);
    if (!valid(t)) return;
    sound(e, kSoundKick);
    impact(e, kind, sub, randomPoint(*t));
    knock(e, level, t);
}

// The higher levels leave a burst of dust with their blows.
void dust(Effect_Skill& e) {
    const auto t = target(e);
    if (!valid(t) || is(e, {EFF_CHEF_S1_L3, EFF_CHEF_S2_L3})) return;
    impact(e, 108, 1, middleOf(*t));
    if (e.typeEffect == EFF_CHEF_S1_L5) impact(e, 119, 0, middleOf(*t));
}

void heavyDust(Effect_Skill& e) {
    if (const auto t = target(e); valid(t)) impact(e, 108, 1, middleOf(*t));
}

void backToStart(Effect_Skill& e) {
    const auto a = attacker(e);
    if (!valid(a)) return;
    e.sendMove(a->x, e.x1000, a->y, e.y1000);
    show(e);
}

// The blows the teleport and sea kick tables are made of: appear beside the target on its far
// side or on the chef's, then kick.
void farKick(Effect_Skill& e) {
    appearBeside(e, true);
    kick(e, 36, 0, 1);
}

void farLowKick(Effect_Skill& e) {
    appearBeside(e, true);
    kick(e, 25, 0, 1);
}

void nearKick(Effect_Skill& e) {
    appearBeside(e, false);
    kick(e, 25, 0, 1);
}

void nearHighKick(Effect_Skill& e) {
    appearBeside(e, false);
    kick(e, 36, 0, 1);
}

void nearKickDust(Effect_Skill& e) {
    nearKick(e);
    dust(e);
}

// The last blow of the long tables knocks twice as hard and raises heavy dust.
void finalKick(Effect_Skill& e) {
    appearBeside(e, false);
    kick(e, 25, 0, 2);
    heavyDust(e);
}

constexpr Beat kTeleportShort[] = {
    {0, &hide},
    {3, &farKick},
    {7, &hide},
    {9, &nearKickDust},
};

// The old level lifts the target with its first blow and drops it with its last.
constexpr Beat kTeleportLift[] = {
    {0, &hide},
    {5, [](Effect_Skill& e) {
         farKick(e);
         lift(e, target(e), -10);
     }},
    {12, &hide},
    {20, &finalKick},
    {30, &hide},
    {36, &backToStart},
};

constexpr Beat kTeleportDash[] = {
    {1, &hide},
    {4, &farKick},
    {10, &hide},
    {13, &nearKickDust},
    {18, &hide},
    {21, &backToStart},
};

constexpr Beat kTeleportDashLong[] = {
    {1, &hide},
    {4, &farKick},
    {10, &hide},
    {13, &nearKick},
    {19, &hide},
    {22, &farKick},
    {28, &hide},
    {31, &finalKick},
    {36, &hide},
    {40, &backToStart},
};

std::span<const Beat> teleportBeats(const Effect_Skill& e) {
    switch (e.typeEffect) {
        case EFF_CHEF_S1_L3_OLD:
        case EFF_AGENT2_2: return kTeleportLift;
        case EFF_CHEF_S2_L3:
        case EFF_CHEF_S2_L4: return kTeleportDash;
        case EFF_CHEF_S2_L3_OLD: return kTeleportDashLong;
        default: return kTeleportShort;
    }
}

void stepTeleport(Effect_Skill& e) {
    if (e.f >= e.fRemove || !valid(attacker(e)) || !valid(target(e))) {
        show(e);
        e.removeEff();
        return;
    }
    playBeats(e, teleportBeats(e));
}

void paintTeleport(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || !e.fraImgEff) return;
    bool flash = false;
    if (is(e, {EFF_CHEF_S1_L3, EFF_CHEF_S1_L4, EFF_CHEF_S1_L5})) {
        flash = e.f >= 0 && e.f <= 5;
    } else if (is(e, {EFF_CHEF_S1_L3_OLD, EFF_AGENT2_2})) {
        flash = e.f >= 20 && e.f <= 25;
    } else {
        flash = a->isTanHinh;
    }
    if (flash) e.fraImgEff->drawFrame(0, a->x, a->y - a->dy, e.Dir, kBottom, g);
}

// ---- sea kicks ----

EffectThen setUpSeaKick(Effect_Skill& e) {
    const auto a = attacker(e);
    e.fraImgEff = std::make_shared<FrameImage>(183, 20, 54);
    e.fraImgSubEff = std::make_shared<FrameImage>(8, 40, 47, 40, 47);
    e.fRemove = e.typeEffect == EFF_CHEF_SEA_L1 ? 15 : 20;
    if (a) {
        e.y = a->y;
        e.x1000 = e.x;
        e.y1000 = e.y;
    }
    return EffectThen::Frame;
}

constexpr Beat kSeaKickTwo[] = {
    {1, &hide},
    {4, &farKick},
    {7, &hide},
    {10, &nearKick},
    {12, &hide},
    {14, &backToStart},
};

constexpr Beat kSeaKickFour[] = {
    {1, &hide},
    {3, &farKick},
    {6, &nearHighKick},
    {9, &farLowKick},
    {12, &finalKick},
    {15, &hide},
    {18, &backToStart},
};

void stepSeaKick(Effect_Skill& e) {
    if (e.f >= e.fRemove) {
        show(e);
        e.removeEff();
        return;
    }
    // Without a target the blows pass; the chef still comes back.
    playBeats(e, e.typeEffect == EFF_CHEF_SEA_L1 ? std::span<const Beat>(kSeaKickTwo) : kSeaKickFour);
}

void paintSeaKick(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    const bool first = e.typeEffect == EFF_CHEF_SEA_L1;
    const auto on = [&e](std::initializer_list<int> ticks) {
        return std::find(ticks.begin(), ticks.end(), e.f) != ticks.end();
    };
    if (e.fraImgSubEff && (first ? on({4, 10, 14}) : on({2, 14, 18}))) {
        e.fraImgSubEff->drawFrame(0, a->x, a->y, e.Dir, kBottom, g);
    }
    if (e.fraImgEff && (first ? on({1, 3, 11, 13}) : on({3, 12, 19}))) {
        e.fraImgEff->drawFrame(0, a->x, a->y, 0, kBottom, g);
    }
}

}  // namespace

void registerChefKickRows(EffectRegistry& registry) {
    static const EffectRegistry::Skills::Row rows[] = {
        {EFF_CHEF_S1_L1, "EFF_CHEF_S1_L1", &setUpCloseKick, &capped<stepCloseKick>, nullptr},
        {EFF_CHEF_S1_L2, "EFF_CHEF_S1_L2", &setUpCloseKick, &capped<stepCloseKick>, nullptr},
        {EFF_CHEF_S2_L1, "EFF_CHEF_S2_L1", &setUpDashKick, &capped<stepDashKick>, nullptr},
        {EFF_CHEF_S2_L2, "EFF_CHEF_S2_L2", &setUpDashKick, &capped<stepDashKick>, nullptr},
        {EFF_CHEF_S3_L1, "EFF_CHEF_S3_L1", &setUpBarrage, &capped<stepBarrageShort>, &paintBarrage},
        {EFF_CHEF_S3_L2, "EFF_CHEF_S3_L2", &setUpBarrage, &capped<stepBarrageShort>, &paintBarrage},
        {EFF_CHEF_S3_L3, "EFF_CHEF_S3_L3", &setUpBarrage, &capped<stepBarrageLong>, &paintBarrage},
        {EFF_CHEF_S3_L4, "EFF_CHEF_S3_L4", &setUpBarrage, &capped<stepBarrageLong>, &paintBarrage},
        {EFF_CHEF_S3_L5, "EFF_CHEF_S3_L5", &setUpBarrage, &capped<stepBarrageLong>, &paintBarrage},
        {EFF_CHEF_S3_L6, "EFF_CHEF_S3_L6", &setUpBarrage, &capped<stepBarrageLong>, &paintBarrage},
        {EFF_CHEF_S3_L7, "EFF_CHEF_S3_L7", &setUpBarrage, &capped<stepBarrageLong>, &paintBarrage},
        {EFF_CHEF_S1_L3, "EFF_CHEF_S1_L3", &setUpTeleport, &capped<stepTeleport>, &paintTeleport},
        {EFF_CHEF_S1_L4, "EFF_CHEF_S1_L4", &setUpTeleport, &capped<stepTeleport>, &paintTeleport},
        {EFF_CHEF_S1_L5, "EFF_CHEF_S1_L5", &setUpTeleport, &capped<stepTeleport>, &paintTeleport},
        {EFF_CHEF_S1_L3_OLD, "EFF_CHEF_S1_L3_OLD", &setUpTeleport, &capped<stepTeleport>, &paintTeleport},
        {EFF_AGENT2_2, "EFF_AGENT2_2", &setUpTeleport, &capped<stepTeleport>, &paintTeleport},
        {EFF_CHEF_S2_L3, "EFF_CHEF_S2_L3", &setUpTeleport, &capped<stepTeleport>, &paintTeleport},
        {EFF_CHEF_S2_L4, "EFF_CHEF_S2_L4", &setUpTeleport, &capped<stepTeleport>, &paintTeleport},
        {EFF_CHEF_S2_L3_OLD, "EFF_CHEF_S2_L3_OLD", &setUpTeleport, &capped<stepTeleport>, &paintTeleport},
        {EFF_CHEF_SEA_L1, "EFF_CHEF_SEA_L1", &setUpSeaKick, &capped<stepSeaKick>, &paintSeaKick},
        {EFF_CHEF_SEA_L2, "EFF_CHEF_SEA_L2", &setUpSeaKick, &capped<stepSeaKick>, &paintSeaKick},
        {EFF_CHEF_SEA_L3, "EFF_CHEF_SEA_L3", &setUpSeaKick, &capped<stepSeaKick>, &paintSeaKick},
    };
    registry.skills.add(rows);
}
