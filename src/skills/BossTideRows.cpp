#include "skills/BossTideRows.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/Plash.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace skillscript;

constexpr int EFF_AGENT4_1 = 65;
constexpr int EFF_AGENT4_2 = 70;
constexpr int EFF_SHIELDBEARER_1 = 105;
constexpr int EFF_SHIELDBEARER_2 = 106;
constexpr int EFF_TONFA_1 = 107;
constexpr int EFF_TONFA_2 = 108;
constexpr int EFF_IRONCLAD_1 = 109;
constexpr int EFF_IRONCLAD_2 = 110;
constexpr int EFF_IRONCLAD_3 = 111;
constexpr int EFF_OCTO_1 = 112;
constexpr int EFF_OCTO_2 = 113;
constexpr int EFF_SPITTER_1 = 114;
constexpr int EFF_SPITTER_2 = 115;
constexpr int EFF_RAYFIN_1 = 116;
constexpr int EFF_RAYFIN_2 = 117;
constexpr int EFF_SAWFISH_1 = 118;
constexpr int EFF_SAWFISH_2 = 119;
constexpr int EFF_SAWFISH_3 = 120;
constexpr int EFF_MON_25 = 150;
constexpr int EFF_MON_26 = 151;
constexpr int EFF_MON_27 = 152;
constexpr int EFF_MON_28 = 153;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::HCENTER | mGraphics::BOTTOM;

std::shared_ptr<FrameImage> sheet(int id, int w, int h) { return std::make_shared<FrameImage>(id, w, h); }
std::shared_ptr<FrameImage> sheet(int id, int w, int h, int lowW, int lowH) {
    return std::make_shared<FrameImage>(id, w, h, lowW, lowH);
}
int countOf(const std::shared_ptr<FrameImage>& img) { return img ? std::max(1, img->nFrame) : 1; }
void draw(const std::shared_ptr<FrameImage>& img, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (img) img->drawFrame(frame, x, y, trans, anchor, g);
}
int aheadIfRight(const Effect_Skill& e, int d) { return e.Dir == MainObject::DIR_RIGHT ? d : -d; }
int aheadIfNotLeft(const Effect_Skill& e, int d) { return e.Dir != MainObject::DIR_LEFT ? d : -d; }
Spot targetPoint(const Effect_Skill& e) { return {e.toX, e.toY}; }
void scatter(const Effect_Skill& e, int kind, Spot at) {
    impact(e, kind, 0, {at.x + CRes::random_Am_0(15), at.y + CRes::random_Am_0(15)});
}
void shakeAll(const Effect_Skill& e) { addVir(e, 3, 5, 10, false); }
bool done(const Effect_Skill& e) { return e.f >= e.fRemove && e.VecEff.size() == 0 && e.VecSubEff.size() == 0; }
void standardFrame(Effect_Skill& e, mGraphics& g) {
    const int next = std::max<int>(1, e.numNextFrame);
    draw(e.fraImgEff, (std::max(0, e.f) / next) % countOf(e.fraImgEff), e.x, e.y, e.Dir, kCentre, g);
}

// A shot from `from` to `to` at the effect's speed; `dir` keeps the target record it is aimed
// at (-1 for a miss), `frame` the bullet direction index.
std::shared_ptr<Point> shot(Effect_Skill& e, Particles& list, Spot from, Spot to, int record) {
    const auto way = e.create_Speed(to.x - from.x, to.y - from.y, std::make_shared<Point_Focus>(), from.x, from.y,
                                    to.x, to.y);
    auto p = addParticle(list, from.x, from.y, way ? way->vx : 0, way ? way->vy : 0,
                         way ? std::max(1, way->fRe) : 1);
    p->x2 = to.x;
    p->y2 = to.y;
    p->dir = record;
    p->frame = MainEffect::setFrameAngle(CRes::angle(to.x - from.x, to.y - from.y));
    return p;
}
template <typename Land>
void flyShots(Particles& list, Land land) {
    for (int i = list.size() - 1; i >= 0; --i) {
        const auto p = list.elementAt(i);
        if (!p) {
            list.removeElementAt(i);
            continue;
        }
        p->update();
        if (p->f < p->fRe) continue;
        list.removeElementAt(i);
        land(*p);
    }
}
void knockRecord(Effect_Skill& e, int level, int record) {
    if (const auto t = targetAt(e, record); valid(t)) knock(e, level, t);
}
// A shot at the middle of every target still there, then misses ahead until `total` flew.
void volley(Effect_Skill& e, Particles& list, Spot from, int total) {
    int n = 0;
    for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
        const auto t = targetAt(e, i);
        if (!valid(t)) continue;
        shot(e, list, from, chestPoint(*t), i);
        ++n;
    }
    for (; n < total; ++n) {
        shot(e, list, from, {from.x + facing(e) * (60 + CRes::random(80)), from.y + CRes::random_Am_0(40)}, -1);
    }
}
void landShot(Effect_Skill& e, const Point& s, int kind, int level) {
    impact(e, kind, 0, {s.x, s.y});
    knockRecord(e, level, s.dir);
}

// ---- swings and the thrown ball ----

EffectThen setUpTonfa1(Effect_Skill& e) {
    const bool agent = e.typeEffect != EFF_TONFA_1;
    e.fraImgEff = sheet(agent ? 215 : 132, 60, 35);
    if (e.typeEffect == EFF_AGENT4_2) {
        e.vMax = 16;
        e.fraImgSubEff = sheet(216, 18, 18);
    }
    if (agent) e.levelPaint = -1;
    e.x += aheadIfNotLeft(e, agent ? 28 : 25);
    e.y += agent ? 13 : 10;
    e.fRemove = 6;
    return EffectThen::Frame;
}

EffectThen setUpShieldbearer1(Effect_Skill& e) {
    e.fRemove = 10;
    const int a = aheadIfNotLeft(e, 15);
    impactTimed(e, 30, 0, {e.x - a, e.y}, 300);
    e.x += a;
    return EffectThen::Frame;
}

void stepStrike(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    sound(e, 14);
    shakeAll(e);
    impact(e, 35, 0, {e.x, e.y});
    knock(e, 1, target(e));
    e.removeEff();
}

void stepHeavyStrike(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    sound(e, 5);
    shakeAll(e);
    for (const int kind : {35, 21, 107}) impact(e, kind, 0, targetPoint(e));
    knock(e, 2, target(e));
    e.removeEff();
}

void stepThrownBall(Effect_Skill& e) {
    if (e.f == 4) {
        e.x += e.am_duong * 20;
        e.y -= 10;
        e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
        e.fRemove = std::max(1, e.fRemove) + 4;
        return;
    }
    if (e.f < 4 || e.f < e.fRemove) return;
    e.vx = e.vy = 0;
    for (int i = 0; i < 4; ++i) scatter(e, 4, targetPoint(e));
    e.removeEff();
}

void paintSwing(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, kBottom, g);
}

void paintThrownBall(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) {
        draw(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, kBottom, g);
    } else if (e.f > 3) {
        draw(e.fraImgSubEff, e.f % countOf(e.fraImgSubEff), e.x, e.y, e.Dir, kBottom, g);
    }
}

// ---- the shieldbearer's flames ----

EffectThen setUpShieldbearer2(Effect_Skill& e) {
    e.fRemove = 34;
    e.vMax = 12;
    e.fraImgEff = sheet(78, 22, 28);
    e.fraImgSubEff = sheet(20, 10, 10);
    for (const int side : {-18, 18}) {
        auto flame = std::make_shared<Point>(e.x + side, e.y - 10);
        flame->frame = CRes::random(3);
        e.VecEff.addElement(flame);
    }
    return EffectThen::Frame;
}

// Each flame throws a fireball at the targets in turn at ticks 10, 16 and 22.
void stepShieldbearer2(Effect_Skill& e) {
    flyShots(e.VecSubEff, [&e](const Point& b) { landShot(e, b, 55, 0); });
    if ((e.f == 10 || e.f == 16 || e.f == 22) && e.vecObjBeFire.size() > 0) {
        for (const auto& flame : e.VecEff) {
            if (!flame) continue;
            const int record = e.indexObjBefire % e.vecObjBeFire.size();
            e.indexObjBefire = record + 1;
            const auto t = targetAt(e, record);
            if (!valid(t)) continue;
            shot(e, e.VecSubEff, {flame->x, flame->y}, chestPoint(*t), record)->frame = CRes::random(3);
        }
    }
    if (e.f >= e.fRemove) e.removeEff();
}

void paintShieldbearer2(Effect_Skill& e, mGraphics& g) {
    if (e.f < 10 || (e.f & 2) != 0) {
        for (const auto& fl : e.VecEff) {
            if (fl) draw(e.fraImgEff, (fl->frame + e.f / 2) % 3, fl->x, fl->y, e.Dir, kCentre, g);
        }
    }
    for (const auto& b : e.VecSubEff) {
        if (!b) continue;
        draw(e.fraImgEff, (std::max(0, e.f) + b->frame) % 3, b->x, b->y - 4, e.Dir, kCentre, g);
        if (b->f % 2 == 0) draw(e.fraImgSubEff, 0, b->x, b->y + 4, e.Dir, kCentre, g);
    }
}

// ---- the tonfa's hammers ----

EffectThen setUpTonfa2(Effect_Skill& e) {
    e.showAttackerWeapon(false);
    e.fRemove = 30;
    e.fraImgEff = sheet(133, 36, 44);
    e.vx = aheadIfRight(e, 8);
    const int F = e.Dir == MainObject::DIR_RIGHT ? 1 : 0;
    const Spot spots[] = {{e.x - 15, e.y + 3 - 6 * F}, {e.x + 15, e.y - 3 + 6 * F}};
    for (int i = 0; i < 2; ++i) {
        auto h = std::make_shared<Point>(spots[i].x, spots[i].y);
        h->dis = 4;
        h->frame = i;
        e.VecEff.addElement(h);
    }
    e.mframe.assign(static_cast<size_t>(std::max(0, e.vecObjBeFire.size())), 0);
    return EffectThen::Frame;
}

constexpr int kHammerReach = 30;

// The hammers slide with the effect; each target is struck once, by the first hammer near it.
void stepTonfa2(Effect_Skill& e) {
    for (const auto& h : e.VecEff) {
        if (!h) continue;
        h->x += e.vx;
        for (int i = 0; i < e.vecObjBeFire.size() && static_cast<size_t>(i) < e.mframe.size(); ++i) {
            const auto t = targetAt(e, i);
            if (!valid(t) || e.mframe[static_cast<size_t>(i)] != 0) continue;
            if (std::abs(t->x - h->x) >= kHammerReach || std::abs(t->y - t->hOne / 2 - h->y) >= kHammerReach) continue;
            e.mframe[static_cast<size_t>(i)] = 1;
            impact(e, 1, 0, chestPoint(*t));
            knock(e, 0, t);
        }
    }
    if (e.f >= e.fRemove) e.removeEff();
}

void paintTonfa2(Effect_Skill& e, mGraphics& g) {
    for (const auto& h : e.VecEff) {
        if (!h) continue;
        const int per = std::max(1, h->dis);
        draw(e.fraImgEff, (h->frame + std::max(0, e.f) / per) % countOf(e.fraImgEff), h->x, h->y, e.Dir, kCentre, g);
    }
}

// ---- the ironclad ----

void ironcladStance(Effect_Skill& e) {
    if (e.Dir != MainObject::DIR_LEFT) {
        e.xplus = -10;
        e.x1000 = 15;
        e.x += 10;
    } else {
        e.xplus = 10;
        e.x1000 = -15;
        e.x -= 10;
    }
    e.fRemove = 22;
    e.y -= 5;
}

EffectThen setUpIronclad1(Effect_Skill& e) {
    e.fraImgEff = sheet(134, 30, 42);
    e.fraImgSubEff = sheet(135, 20, 20);
    e.vMax = 12;
    ironcladStance(e);
    return EffectThen::Frame;
}

EffectThen setUpIronclad2(Effect_Skill& e) {
    e.fraImgEff = sheet(134, 30, 42);
    e.fraImgSubEff = sheet(136, 16, 12);
    e.fraImgSub2Eff = sheet(131, 20, 10);
    e.vMax = 8;
    ironcladStance(e);
    e.xArchor = e.x;
    e.yArchor = e.y;
    return EffectThen::Frame;
}

constexpr int kVolley = 8;

void stepIronclad1(Effect_Skill& e) {
    flyShots(e.VecEff, [&e](const Point& b) { landShot(e, b, b.dir >= 0 ? 3 : 1, 0); });
    if (e.f == 6 || e.f == 10) {
        sound(e, 11);
        volley(e, e.VecEff, {e.x + e.x1000, e.y}, kVolley / 2);
    }
    if (done(e)) e.removeEff();
}

// A bomb lobbed at the first target bursts into shards, one per target and misses to eight.
void stepIronclad2(Effect_Skill& e) {
    flyShots(e.VecSubEff, [&e](const Point& s) { landShot(e, s, 1, 0); });
    flyShots(e.VecEff, [&e](const Point& b) {
        impact(e, 3, 0, {b.x, b.y});
        shakeAll(e);
        volley(e, e.VecSubEff, {b.x, b.y}, kVolley);
    });
    if (e.f == 4) shot(e, e.VecEff, {e.xArchor + e.x1000, e.yArchor}, targetPoint(e), -1);
    if (done(e)) e.removeEff();
}

EffectThen setUpIronclad3(Effect_Skill& e) {
    e.fRemove = 30;
    e.fraImgEff = sheet(137, 75, 65);
    e.mframe = {0, e.Dir == MainObject::DIR_RIGHT ? 28 : -28};
    e.mframeSub = {-37, -28};
    impactTimed(e, 30, 0, {e.Dir == MainObject::DIR_RIGHT ? e.x - 25 : e.x + 25, e.y}, 300);
    return EffectThen::Frame;
}

constexpr int kBlastReach = 30;

// Four ground blasts step ahead; each knocks the targets near it.
void stepIronclad3(Effect_Skill& e) {
    stepParticles(e.VecEff);
    if (e.f == 8 || e.f == 12 || e.f == 16 || e.f == 20) {
        const int k = (e.f - 4) / 4;
        const Spot at = {e.x + facing(e) * 35 * k, e.y};
        addParticle(e.VecEff, at.x, at.y, 0, 0, 6);
        impact(e, 1, 0, at);
        for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
            const auto t = targetAt(e, i);
            if (valid(t) && std::abs(t->x - at.x) < kBlastReach) knock(e, 1, t);
        }
    }
    if (done(e)) e.removeEff();
}

void paintGun(Effect_Skill& e, mGraphics& g, int dx, int dy) {
    draw(e.fraImgEff, (std::max(0, e.f) / 3) % countOf(e.fraImgEff), e.x + dx, e.y + dy, e.Dir, kCentre, g);
}

void paintIronclad1(Effect_Skill& e, mGraphics& g) {
    paintGun(e, g, e.xplus, 0);
    for (const auto& b : e.VecEff) {
        if (b && e.fraImgSubEff) e.paint_Bullet(g, e.fraImgSubEff, b->frame, b->x, b->y);
    }
}

void paintIronclad2(Effect_Skill& e, mGraphics& g) {
    paintGun(e, g, e.xplus, 0);
    for (const auto& b : e.VecEff) {
        if (b) draw(e.fraImgSubEff, b->f % countOf(e.fraImgSubEff), b->x, b->y, e.Dir, kCentre, g);
    }
    for (const auto& s : e.VecSubEff) {
        if (s && e.fraImgSub2Eff) e.paint_Bullet(g, e.fraImgSub2Eff, s->frame, s->x, s->y);
    }
}

void paintIronclad3(Effect_Skill& e, mGraphics& g) {
    const size_t k = e.f < 15 ? 0 : 1;
    if (k >= e.mframe.size() || k >= e.mframeSub.size()) return;
    paintGun(e, g, e.mframe[k], e.mframeSub[k]);
}

// ---- the octopus ----

EffectThen setUpOcto1(Effect_Skill& e) {
    e.numNextFrame = 2;
    e.fraImgEff = sheet(140, 70, 70);
    e.fRemove = 15;
    e.x += aheadIfNotLeft(e, 20);
    return EffectThen::Frame;
}

void stepOcto1(Effect_Skill& e) {
    if (e.f == 1) sound(e, 4);
    if (e.f == 3 || e.f == 6 || e.f == 9) {
        knock(e, 0, target(e));
        scatter(e, 1, targetPoint(e));
        addVir(e, 3, 5, 10, false);
    }
    if (e.f >= e.fRemove) e.removeEff();
}

EffectThen setUpOcto2(Effect_Skill& e) {
    e.vMax = 14;
    const int id = e.typeEffect;
    if (id == EFF_MON_25) {
        e.fraImgEff = sheet(83, 14, 14);
    } else if (id >= EFF_MON_26 && id <= EFF_MON_28) {
        e.fraImgEff = sheet(80, 30, 15);
        e.frame = id - EFF_MON_26;
    } else {
        e.fraImgEff = sheet(81, 24, 24);
    }
    e.y -= 10;
    if (id == EFF_OCTO_2) {
        e.fRemove = 24;
        impactTimed(e, 30, 0, {e.x, e.y}, 600);
    } else {
        e.fRemove = 8;
        e.vMax = 16;
    }
    e.x += e.Dir == MainObject::DIR_RIGHT ? -10 : 10;
    sound(e, 32);
    return EffectThen::Frame;
}

void stepOcto2(Effect_Skill& e) {
    flyShots(e.VecEff, [&e](const Point& s) {
        for (const int kind : {60, 34, 87}) impact(e, kind, 0, {s.x, s.y});
        knockRecord(e, 1, s.dir);
    });
    if (e.f == e.fRemove - 4) shot(e, e.VecEff, {e.x, e.y}, targetPoint(e), 0);
    if (done(e)) e.removeEff();
}

void paintStones(Effect_Skill& e, mGraphics& g) {
    const bool blocks = e.typeEffect >= EFF_MON_26 && e.typeEffect <= EFF_MON_28;
    const int f = std::max(0, e.f);
    const int frame = blocks ? 3 * e.frame + (f / 2) % 2 : f % countOf(e.fraImgEff);
    for (const auto& s : e.VecEff) {
        if (s) draw(e.fraImgEff, frame, s->x, s->y, e.Dir, kCentre, g);
    }
}

// ---- the spitter ----

EffectThen setUpSpitter(Effect_Skill& e) {
    e.vMax = 14;
    e.fraImgEff = sheet(20, 10, 10);
    e.y -= 5;
    e.fRemove = e.typeEffect == EFF_SPITTER_2 ? 40 : 20;
    e.x += e.Dir == MainObject::DIR_RIGHT ? -10 : 10;
    if (e.typeEffect == EFF_SPITTER_2) impactTimed(e, 30, 0, {e.x, e.y}, 300);
    return EffectThen::Frame;
}

// Water bullets every four ticks while it lasts: one at every target, one that misses.
void stepSpitter(Effect_Skill& e) {
    flyShots(e.VecEff, [&e](const Point& b) { landShot(e, b, 61, 0); });
    if (e.f >= 3 && e.f < e.fRemove - 5 && (e.f - 3) % 4 == 0) {
        sound(e, 11);
        volley(e, e.VecEff, {e.x, e.y}, e.vecObjBeFire.size() + 1);
    }
    if (done(e)) e.removeEff();
}

void paintSpitter(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.VecEff) {
        if (b) draw(e.fraImgEff, 4, b->x, b->y, e.Dir, kCentre, g);
    }
}

// ---- the rayfin ----

EffectThen setUpRayfin1(Effect_Skill& e) {
    e.fRemove = 32;
    e.fraImgEff = sheet(144, 37, 55);
    e.x1000 = aheadIfRight(e, 30);
    e.y -= 5;
    impactTimed(e, 30, 0, {e.x, e.y}, 300);
    return EffectThen::Frame;
}

EffectThen setUpRayfin2(Effect_Skill& e) {
    e.fraImgEff = sheet(144, 37, 55);
    e.fRemove = 30;
    e.x1000 = aheadIfRight(e, 25);
    e.y1000 = -25;
    e.vx = (e.toX - e.x - e.x1000) / 5;
    impactTimed(e, 30, 0, {e.x, e.y}, 300);
    return EffectThen::Frame;
}

void rayfinBlow(Effect_Skill& e) {
    impact(e, 25, 0, targetPoint(e));
    impact(e, 30, 0, targetPoint(e));
    knock(e, 1, target(e));
}

void stepRayfin1(Effect_Skill& e) {
    if (e.f == 13 || e.f == 28) rayfinBlow(e);
    if (e.f >= e.fRemove) e.removeEff();
}

constexpr int kHop[] = {6, 10, 12, 10, 6};

// Leaps on ticks 0 to 4 with the effect's speed, then strikes twice from the air.
void stepRayfin2(Effect_Skill& e) {
    const auto a = attacker(e);
    if (valid(a) && e.f >= 0 && e.f <= 4) {
        a->vx = e.vx;
        e.offsetAttacker(a->dx, at(kHop, e.f));
        if (e.f == 4) e.vx = 0;
    }
    if (valid(a) && e.f == 5) {
        a->vx = 0;
        e.offsetAttacker(a->dx, 0);
    }
    if (e.f == 15 || e.f == 25) rayfinBlow(e);
    if (e.f < e.fRemove) return;
    if (a) {
        a->vx = 0;
        e.offsetAttacker(a->dx, 0);
    }
    e.removeEff();
}

void paintRayfin1(Effect_Skill& e, mGraphics& g) {
    int frame = -1;
    if (e.f >= 11 && e.f <= 16) frame = (e.f - 11) / 3;
    if (e.f >= 26 && e.f <= 31) frame = (e.f - 26) / 3;
    if (frame >= 0) draw(e.fraImgEff, frame, e.x + e.x1000, e.y, e.Dir, kCentre, g);
}

void paintRayfin2(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    int frame = -1;
    if (e.f >= 15 && e.f <= 20) frame = (e.f - 15) / 2;
    if (e.f >= 25 && e.f <= 30) frame = (e.f - 25) / 2;
    if (frame >= 0) draw(e.fraImgEff, frame, a->x + e.x1000, a->y + e.y1000, e.Dir, kCentre, g);
}

// ---- the sawfish ----

EffectThen setUpSawfish1(Effect_Skill& e) {
    e.fraImgEff = sheet(145, 80, 80, 60, 60);
    e.fRemove = 12;
    show(e);
    if (e.vecObjBeFire.size() <= 1) {
        e.x += aheadIfRight(e, 15);
        e.y -= 10;
        return EffectThen::Frame;
    }
    for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
        const auto t = targetAt(e, i);
        if (!t) continue;
        const Spot mid = chestPoint(*t);
        auto bite = addParticle(e.VecEff, mid.x, mid.y, 0, 0, e.fRemove);
        bite->dis = e.x < t->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
        bite->dir = i;
    }
    return EffectThen::Frame;
}

void stepSawfish1(Effect_Skill& e) {
    stepParticles(e.VecEff);
    if (e.f == 4) {
        for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
            const auto t = targetAt(e, i);
            if (!valid(t)) continue;
            impact(e, 1, 0, chestPoint(*t));
            knock(e, 0, t);
        }
    }
    if (done(e)) e.removeEff();
}

void paintSawfish1(Effect_Skill& e, mGraphics& g) {
    if (e.vecObjBeFire.size() > 1) {
        for (const auto& b : e.VecEff) {
            if (b) draw(e.fraImgEff, b->f / 2, b->x, b->y, b->dis, kCentre, g);
        }
        return;
    }
    draw(e.fraImgEff, std::max(0, e.f) / 2, e.x, e.y, e.Dir, kCentre, g);
}

EffectThen setUpSawfish2(Effect_Skill& e) {
    e.fraImgEff = sheet(146, 96, 24);
    e.fraImgSubEff = sheet(147, 48, 12);
    e.fraImgSub2Eff = sheet(256, 80, 40);
    show(e);
    e.fRemove = 40;
    e.vMax = 30;
    return EffectThen::Frame;
}

void releaseRider(Effect_Skill& e) {
    show(e);
    const auto a = attacker(e);
    if (a && a->plashNow && (e.overrides & Effect_Skill::OVR_POSE)) a->plashNow->isNextf = Plash::NEXT_NORMAL;
    e.overrides = static_cast<uint8_t>(e.overrides & ~Effect_Skill::OVR_POSE);
}

// The attacker rides the shark out to the target and back; frame 0 out, frame 1 home.
void stepSawfish2(Effect_Skill& e) {
    const auto a = attacker(e);
    flyShots(e.VecEff, [&e, &a](const Point& s) {
        if (s.frame != 0) {
            releaseRider(e);
            return;
        }
        impact(e, 1, 0, {s.x, s.y});
        knock(e, 1, target(e));
        const Spot home = a ? Spot{a->x, a->y - 20} : Spot{e.x, e.y};
        auto back = shot(e, e.VecEff, {s.x, s.y}, home, -1);
        back->frame = 1;
        back->dis = s.dis == MainObject::DIR_RIGHT ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT;
    });
    if (e.f == 1 && valid(a)) {
        hide(e);
        holdPose(e);
        auto out = shot(e, e.VecEff, {a->x, a->y - 20}, targetPoint(e), 0);
        out->frame = 0;
        out->dis = e.Dir;
    }
    if (done(e)) {
        releaseRider(e);
        e.removeEff();
    }
}

void paintSawfish2(Effect_Skill& e, mGraphics& g) {
    for (const auto& s : e.VecEff) {
        if (!s) continue;
        draw(e.fraImgEff, 0, s->x, s->y, s->dis, kCentre, g);
        draw(e.fraImgSubEff, 0, s->x, s->y + 30, s->dis, kCentre, g);
        if (e.f % 2 != 0) continue;
        if (s->dis == MainObject::DIR_RIGHT) {
            draw(e.fraImgSub2Eff, CRes::random(2), s->x + 25, s->y, mGraphics::TRANS_MIRROR, kCentre, g);
        } else if (s->dis == MainObject::DIR_LEFT) {
            draw(e.fraImgSub2Eff, CRes::random(2), s->x - 25, s->y, mGraphics::TRANS_NONE, kCentre, g);
        }
    }
}

constexpr Spot kSawfishPlus[] = {{-15, -30}, {-30, 10}, {38, -30}, {-30, -20}, {-20, 20}};

Spot plus(const Effect_Skill& e, int entry) {
    const Spot p = kSawfishPlus[std::clamp(entry, 0, 4)];
    return {e.x + (e.Dir == MainObject::DIR_RIGHT ? -p.x : p.x), e.y + p.y};
}

EffectThen setUpSawfish3(Effect_Skill& e) {
    e.fraImgEff = sheet(148, 104, 85);
    e.fraImgSubEff = sheet(149, 73, 73);
    e.fraImgSub2Eff = sheet(150, 66, 70, 42, 45);
    show(e);
    impactTimed(e, 30, 0, plus(e, 2), 350);
    e.fRemove = 20;
    return EffectThen::Frame;
}

// Three waves run ahead from tick 12, each breaking with impact 62; the target takes 59.
void stepSawfish3(Effect_Skill& e) {
    flyShots(e.VecEff, [&e](const Point& w) { impact(e, 62, 0, {w.x, w.y}); });
    if (e.f == 12) {
        for (int k = 0; k < 3; ++k) {
            auto w = addParticle(e.VecEff, e.x + facing(e) * 25 * k, e.y + 20, facing(e) * 8, 0, 6);
            w->frame = k;
        }
    }
    if (e.f == 14) {
        impact(e, 59, 0, targetPoint(e));
        knock(e, 1, target(e));
    }
    if (done(e)) e.removeEff();
}

void paintSawfish3(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 9) {
        const Spot p = plus(e, 2);
        draw(e.fraImgSubEff, 0, p.x, p.y, e.Dir, kCentre, g);
    } else if (e.f == 10 || e.f == 11) {
        draw(e.fraImgEff, 0, plus(e, 0).x, plus(e, 0).y, e.Dir, kCentre, g);
        draw(e.fraImgSubEff, 1, plus(e, 3).x, plus(e, 3).y, e.Dir, kCentre, g);
    } else if (e.f == 12 || e.f == 13) {
        draw(e.fraImgEff, 1, plus(e, 1).x, plus(e, 1).y, e.Dir, kCentre, g);
        draw(e.fraImgSubEff, 2, plus(e, 4).x, plus(e, 4).y, e.Dir, kCentre, g);
    }
    for (const auto& w : e.VecEff) {
        if (w) draw(e.fraImgSub2Eff, w->frame, w->x, w->y, e.Dir, kBottom, g);
    }
}

}  // namespace

void registerBossTideRows(EffectRegistry& registry) {
    static const EffectRegistry::Skills::Row rows[] = {
        {EFF_AGENT4_1, "EFF_AGENT4_1", &setUpTonfa1, &capped<stepHeavyStrike>, &paintSwing},
        {EFF_AGENT4_2, "EFF_AGENT4_2", &setUpTonfa1, &capped<stepThrownBall>, &paintThrownBall},
        {EFF_SHIELDBEARER_1, "EFF_SHIELDBEARER_1", &setUpShieldbearer1, &capped<stepStrike>, nullptr},
        {EFF_SHIELDBEARER_2, "EFF_SHIELDBEARER_2", &setUpShieldbearer2, &capped<stepShieldbearer2>, &paintShieldbearer2},
        {EFF_TONFA_1, "EFF_TONFA_1", &setUpTonfa1, &capped<stepStrike>, &paintSwing},
        {EFF_TONFA_2, "EFF_TONFA_2", &setUpTonfa2, &capped<stepTonfa2>, &paintTonfa2},
        {EFF_IRONCLAD_1, "EFF_IRONCLAD_1", &setUpIronclad1, &capped<stepIronclad1>, &paintIronclad1},
        {EFF_IRONCLAD_2, "EFF_IRONCLAD_2", &setUpIronclad2, &capped<stepIronclad2>, &paintIronclad2},
        {EFF_IRONCLAD_3, "EFF_IRONCLAD_3", &setUpIronclad3, &capped<stepIronclad3>, &paintIronclad3},
        {EFF_OCTO_1, "EFF_OCTO_1", &setUpOcto1, &capped<stepOcto1>, &standardFrame},
        {EFF_OCTO_2, "EFF_OCTO_2", &setUpOcto2, &capped<stepOcto2>, &paintStones},
        {EFF_SPITTER_1, "EFF_SPITTER_1", &setUpSpitter, &capped<stepSpitter>, &paintSpitter},
        {EFF_SPITTER_2, "EFF_SPITTER_2", &setUpSpitter, &capped<stepSpitter>, &paintSpitter},
        {EFF_RAYFIN_1, "EFF_RAYFIN_1", &setUpRayfin1, &capped<stepRayfin1>, &paintRayfin1},
        {EFF_RAYFIN_2, "EFF_RAYFIN_2", &setUpRayfin2, &capped<stepRayfin2>, &paintRayfin2},
        {EFF_SAWFISH_1, "EFF_SAWFISH_1", &setUpSawfish1, &capped<stepSawfish1>, &paintSawfish1},
        {EFF_SAWFISH_2, "EFF_SAWFISH_2", &setUpSawfish2, &capped<stepSawfish2>, &paintSawfish2},
        {EFF_SAWFISH_3, "EFF_SAWFISH_3", &setUpSawfish3, &capped<stepSawfish3>, &paintSawfish3},
        {EFF_MON_25, "EFF_MON_25", &setUpOcto2, &capped<stepOcto2>, &paintStones},
        {EFF_MON_26, "EFF_MON_26", &setUpOcto2, &capped<stepOcto2>, &paintStones},
        {EFF_MON_27, "EFF_MON_27", &setUpOcto2, &capped<stepOcto2>, &paintStones},
        {EFF_MON_28, "EFF_MON_28", &setUpOcto2, &capped<stepOcto2>, &paintStones},
    };
    registry.skills.add(rows);
}
