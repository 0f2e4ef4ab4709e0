#include "skills/BossBrawlRows.h"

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
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

using namespace skillscript;

constexpr int EFF_MON_FEATHER_2 = 22;
constexpr int EFF_GLUTTON_1 = 32;
constexpr int EFF_GLUTTON_2 = 36;
constexpr int EFF_GLUTTON_3 = 39;
constexpr int EFF_GLUTTON_4 = 40;
constexpr int EFF_AGENT3_1 = 45;
constexpr int EFF_AGENT3_2 = 54;
constexpr int EFF_CLUBMAIDEN_1 = 76;
constexpr int EFF_CLUBMAIDEN_2 = 77;
constexpr int EFF_WARDEN_1 = 88;
constexpr int EFF_WARDEN_2 = 89;
constexpr int EFF_CADET_1 = 90;
constexpr int EFF_CADET_2 = 91;
constexpr int EFF_BEASTKEEPER_1 = 93;
constexpr int EFF_BEASTKEEPER_2 = 94;
constexpr int EFF_JUGGLER_1 = 95;
constexpr int EFF_JUGGLER_2 = 96;
constexpr int EFF_TUMBLER_1 = 97;
constexpr int EFF_TUMBLER_2 = 98;
constexpr int EFF_ALLEYCAT_1 = 99;
constexpr int EFF_ALLEYCAT_2 = 100;
constexpr int EFF_ALLEYCAT_3 = 101;
constexpr int EFF_HYPNOTIST_1 = 102;
constexpr int EFF_CATCLAW_1 = 103;
constexpr int EFF_CATCLAW_2 = 104;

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
// Ahead of the attacker: one rule counts Dir 2 as right, the other anything but 0.
int aheadIfRight(const Effect_Skill& e, int d) { return e.Dir == MainObject::DIR_RIGHT ? d : -d; }
int aheadIfNotLeft(const Effect_Skill& e, int d) { return e.Dir != MainObject::DIR_LEFT ? d : -d; }
void forward(Effect_Skill& e, int d) { e.x += aheadIfNotLeft(e, d); }
int upperClaw(const Effect_Skill& e) {
    return e.Dir == MainObject::DIR_RIGHT ? mGraphics::TRANS_ROT180 : mGraphics::TRANS_MIRROR_ROT180;
}
Spot targetPoint(const Effect_Skill& e) { return {e.toX, e.toY}; }
void scatter(const Effect_Skill& e, int kind, Spot at) {
    impact(e, kind, 0, {at.x + CRes::random_Am_0(15), at.y + CRes::random_Am_0(15)});
}
void shakeAll(const Effect_Skill& e) { addVir(e, 3, 5, 10, false); }
void standardFrame(Effect_Skill& e, mGraphics& g) {
    const int next = std::max<int>(1, e.numNextFrame);
    draw(e.fraImgEff, (std::max(0, e.f) / next) % countOf(e.fraImgEff), e.x, e.y, e.Dir, kCentre, g);
}

// A shot from (fx, fy) to (tx, ty) at the effect's speed; `dir` keeps the target record it
// is aimed at (-1 for none).
std::shared_ptr<Point> shot(Effect_Skill& e, Particles& list, Spot from, Spot to, int record) {
    const auto way = e.create_Speed(to.x - from.x, to.y - from.y, std::make_shared<Point_Focus>(), from.x, from.y,
                                    to.x, to.y);
    const int vx = way ? way->vx : 0;
    const int vy = way ? way->vy : 0;
    const int steps = way ? std::max(1, way->fRe) : 1;
    auto p = addParticle(list, from.x, from.y, vx, vy, steps);
    p->x2 = to.x;
    p->y2 = to.y;
    p->dir = record;
    return p;
}
// Moves every shot; one that has flown its steps lands and leaves the list.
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
// One shot at the middle of every target still there.
void shotsAtTargets(Effect_Skill& e, Particles& list, Spot from, int frame) {
    for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
        const auto t = targetAt(e, i);
        if (!valid(t)) continue;
        auto p = shot(e, list, from, chestPoint(*t), i);
        p->frame = frame;
        p->dis = e.Dir;
    }
}
void knockRecord(Effect_Skill& e, int level, int record) {
    if (const auto t = targetAt(e, record); valid(t)) knock(e, level, t);
}
bool done(const Effect_Skill& e) { return e.f >= e.fRemove && e.VecEff.size() == 0 && e.VecSubEff.size() == 0; }

// Claw marks: 0 a row ahead, 1 a column downward, 2 and 3 a column leaning back.
void createSkillCatclaw(Effect_Skill& e, int kind, int x, int y, int count) {
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Point> p;
        if (kind == 0) {
            p = addParticle(e.VecEff, x + facing(e) * 7 * i, y, 0, -7, 5);
            p->frame = 2;
        } else if (kind == 1) {
            p = addParticle(e.VecEff, x, y + 7 * i, -5, 0, 5);
            p->frame = 3;
        } else {
            p = addParticle(e.VecEff, x, y + 7 * i, e.Dir == MainObject::DIR_RIGHT ? -3 : 3, 0, 4);
            p->frame = kind == 2 ? 0 : 1;
        }
        p->dis = CRes::random(2) == 0 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT;
    }
}

// ---- the club ----

EffectThen setUpClubmaiden1(Effect_Skill& e) {
    forward(e, 26);
    e.y -= 15;
    e.fraImgEff = sheet(116, 38, 53);
    e.fRemove = 2;
    sound(e, 2);
    return EffectThen::Frame;
}

void stepClubmaiden1(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    impact(e, 8, 0, targetPoint(e));
    e.removeEff();
}

EffectThen setUpClubmaiden2(Effect_Skill& e) {
    forward(e, 30);
    e.y -= 15;
    e.fraImgEff = sheet(116, 38, 53);
    e.fraImgSubEff = sheet(117, 38, 22);
    e.fRemove = 10;
    impactTimed(e, 30, 0, {e.Dir == MainObject::DIR_LEFT ? e.x + 45 : e.x - 45, e.y - 30}, 300);
    return EffectThen::Frame;
}

void stepClubmaiden2(Effect_Skill& e) {
    if (e.f == 7) {
        sound(e, 14);
        impact(e, 89, 0, {e.x + aheadIfNotLeft(e, 15), e.y + 20});
    }
    if (e.f >= 7) e.vy = 6;
    if (e.f < e.fRemove) return;
    shakeAll(e);
    for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
        const auto t = targetAt(e, i);
        if (!valid(t)) continue;
        impact(e, 52, 0, {t->x, t->y + 10});
        impact(e, 8, 0, {t->x, t->y - t->hOne / 2});
    }
    e.removeEff();
}

void paintClubmaiden2(Effect_Skill& e, mGraphics& g) {
    if (e.f < 8) return;
    draw(e.fraImgEff, 0, e.x, e.y, e.Dir, kCentre, g);
    draw(e.fraImgSubEff, 0, e.x, e.y + 15, e.Dir, kCentre, g);
}

// ---- the warden's slams and the cadet's jab ----

EffectThen setUpWarden1(Effect_Skill& e) {
    impactTimed(e, 30, 0, {e.x, e.y - 30}, 300);
    e.fRemove = 8;
    sound(e, 3);
    return EffectThen::Frame;
}

EffectThen setUpWarden2(Effect_Skill& e) {
    impactTimed(e, 30, 0, {e.Dir == MainObject::DIR_RIGHT ? e.x - 20 : e.x + 20, e.y}, 300);
    e.fRemove = 8;
    sound(e, 7);
    return EffectThen::Frame;
}

void stepWarden(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    if (const auto a = attacker(e); valid(a)) {
        for (int k = 1; k <= 3; ++k) impact(e, 16, 0, {a->x + facing(e) * 20 * k, a->y});
    }
    const auto t = target(e);
    if (valid(t)) impact(e, 10, 0, chestPoint(*t));
    knock(e, 1, t);
    e.removeEff();
}

EffectThen setUpCadet(Effect_Skill& e) {
    e.fRemove = 1;
    return EffectThen::Frame;
}

void stepCadet(Effect_Skill& e) {
    if (e.f <= e.fRemove) return;
    sound(e, 2);
    impact(e, 3, 0, targetPoint(e));
    e.removeEff();
}

// ---- the beastkeeper ----

EffectThen setUpBeastkeeper1(Effect_Skill& e) {
    e.fRemove = 32;
    if (const auto t = target(e)) e.toY = t->y;
    e.fraImgEff = sheet(8, 40, 47, 40, 47);
    return EffectThen::Frame;
}

// Vanishes, comes out beside the target, bites three times.
void stepBeastkeeper1(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f == 3) hide(e);
    if (e.f == 8 && valid(a)) e.sendMove(a->x, e.toX - facing(e) * 25, a->y, e.toY);
    if (e.f == 11) show(e);
    if (e.f == 14 || e.f == 19 || e.f == 24) {
        const auto t = target(e);
        if (valid(t)) scatter(e, 1, chestPoint(*t));
        knock(e, 0, t);
    }
    if (e.f < e.fRemove) return;
    show(e);
    e.removeEff();
}

void paintBeastkeeper1(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    int frame = -1;
    switch (e.f) {
        case 3: case 11: case 27: frame = 0; break;
        case 4: case 10: case 28: frame = 1; break;
        case 5: case 9: frame = 2; break;
        default: break;
    }
    if (frame >= 0) draw(e.fraImgEff, frame, a->x, a->y - 10, e.Dir, kBottom, g);
}

EffectThen setUpBeastkeeper2(Effect_Skill& e) {
    e.fRemove = 8;
    e.fraImgEff = sheet(120, 50, 25);
    e.x += aheadIfRight(e, 25);
    e.y += 10;
    return EffectThen::Frame;
}

void stepBeastkeeper2(Effect_Skill& e) {
    if (e.f == 2 || e.f == 6) {
        scatter(e, 1, targetPoint(e));
        knock(e, 0, target(e));
    }
    if (e.f >= e.fRemove) e.removeEff();
}

void paintBeastkeeper2(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, kBottom, g);
    if (e.f >= 4 && e.f <= 7) {
        const int back = e.Dir == MainObject::DIR_LEFT ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
        draw(e.fraImgEff, (e.f - 4) / 2, e.x, e.y, back, kBottom, g);
    }
}

// ---- the juggler ----

EffectThen setUpJuggler1(Effect_Skill& e) {
    e.fRemove = 5;
    e.x += aheadIfRight(e, 25);
    e.fraImgEff = sheet(124, 27, 22);
    e.vMax = 10;
    holdPose(e);
    return EffectThen::Frame;
}

// The blade flies to the target point and back; frame 1 out, frame 2 home.
void stepJuggler1(Effect_Skill& e) {
    for (int i = e.VecEff.size() - 1; i >= 0; --i) {
        const auto b = e.VecEff.elementAt(i);
        if (!b) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        b->update();
        if (b->f < b->fRe) continue;
        if (b->frame == 1) {
            impact(e, 1, 0, {b->x2, b->y2});
            knock(e, 0, target(e));
            b->vx = -b->vx;
            b->vy = -b->vy;
            b->f = 0;
            b->frame = 2;
        } else {
            e.VecEff.removeElementAt(i);
        }
    }
    if (e.f == 1) shot(e, e.VecEff, {e.x, e.y}, targetPoint(e), 0)->frame = 1;
    if (done(e)) e.removeEff();
}

void paintJuggler1(Effect_Skill& e, mGraphics& g) {
    if (e.f == 0 || e.f == 1) draw(e.fraImgEff, e.f, e.x, e.y + 3, e.Dir, kCentre, g);
    for (const auto& b : e.VecEff) {
        if (b) draw(e.fraImgEff, b->frame, b->x, b->y, e.Dir, kCentre, g);
    }
}

EffectThen setUpJuggler2(Effect_Skill& e) {
    e.fraImgEff = sheet(125, 60, 44, 60, 44);
    e.fraImgSubEff = sheet(126, 45, 45);
    e.fraImgSub2Eff = sheet(3, 30, 50);
    e.fraImgSub3Eff = sheet(128, 16, 16);
    e.vMax = 24;
    e.y1000 = e.y + 14;
    e.x1000 = e.x + aheadIfRight(e, 14);
    e.fRemove = 49;
    return EffectThen::Frame;
}

constexpr int kBeamStep = 20;
constexpr int kBeamReach = 260;

// The cannon charges, fires at tick 18 and from tick 28 a beam head runs ahead while the
// targets are knocked one by one.
void stepJuggler2(Effect_Skill& e) {
    stepParticles(e.VecEff);
    if (e.f == 18) sound(e, 6);
    if (e.f == 28) addParticle(e.VecEff, e.x1000, e.y1000, facing(e) * kBeamStep, 0, kBeamReach / kBeamStep);
    if (e.f >= 28 && (e.f - 28) % 2 == 0 && e.indexObjBefire < e.vecObjBeFire.size()) {
        const int record = std::max(0, e.indexObjBefire);
        e.indexObjBefire = record + 1;
        if (const auto t = targetAt(e, record); valid(t)) {
            knock(e, 1, t);
            impact(e, 8, 0, chestPoint(*t));
        }
    }
    if (done(e)) e.removeEff();
}

void band(mGraphics& g, int x0, int x1, int y) {
    const int left = std::min(x0, x1);
    const int w = std::abs(x1 - x0);
    if (w == 0) return;
    g.setColor(0xF37A18);
    g.fillRect(left, y - 3, w, 6);
    g.setColor(0xF3EB0B);
    g.fillRect(left, y - 2, w, 4);
    g.setColor(0xFDFDFD);
    g.fillRect(left, y - 1, w, 2);
}

void paintJuggler2(Effect_Skill& e, mGraphics& g) {
    for (const auto& h : e.VecEff) {
        if (!h) continue;
        band(g, e.x1000, h->x, e.y1000);
        draw(e.fraImgSub3Eff, h->f % countOf(e.fraImgSub3Eff), h->x, h->y, e.Dir, kCentre, g);
    }
    if (e.f < 18) {
        draw(e.fraImgSubEff, (std::max(0, e.f) / 4) % countOf(e.fraImgSubEff), e.x, e.y, e.Dir, kCentre, g);
    } else {
        draw(e.fraImgEff, ((e.f - 18) / 3) % countOf(e.fraImgEff), e.x, e.y, e.Dir, kCentre, g);
    }
    if (e.f >= 18 && e.f <= 20) draw(e.fraImgSub2Eff, e.f - 18, e.x1000, e.y1000, e.Dir, kCentre, g);
}

// ---- the tumbler ----

EffectThen setUpTumbler1(Effect_Skill& e) {
    e.fRemove = 5;
    e.fraImgEff = sheet(186, 19, 22);
    e.fraImgSubEff = sheet(187, 20, 20);
    e.fraImgSub2Eff = sheet(120, 50, 25);
    e.vMax = 14;
    e.x += aheadIfRight(e, 14);
    return EffectThen::Frame;
}

void stepTumbler1(Effect_Skill& e) {
    flyShots(e.VecEff, [&e](const Point& b) {
        impact(e, 1, 0, {b.x, b.y});
        knockRecord(e, 0, b.dir);
    });
    if (e.f == 1) {
        shotsAtTargets(e, e.VecEff, {e.x, e.y}, 0);
        int n = 0;
        for (const auto& b : e.VecEff) {
            if (b) b->frame = n++ % 2;
        }
    }
    if (done(e)) e.removeEff();
}

void paintTumbler1(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgSub2Eff, e.f, e.x, e.y, e.Dir, kCentre, g);
    for (const auto& b : e.VecEff) {
        if (!b) continue;
        const auto& img = b->frame == 1 ? e.fraImgSubEff : e.fraImgEff;
        draw(img, std::max(0, e.f) % countOf(img), b->x, b->y, e.Dir, kCentre, g);
    }
}

EffectThen setUpTumbler2(Effect_Skill& e) {
    e.fraImgEff = sheet(129, 40, 80);
    e.fraImgSubEff = sheet(76, 32, 70);
    e.fRemove = 15;
    if (const auto t = target(e)) e.toY = t->y;
    return EffectThen::Frame;
}

// The rise of the leap over ticks 5 to 12.
constexpr int kLeap[] = {10, 20, 28, 32, 32, 28, 20, 10};

void stepTumbler2(Effect_Skill& e) {
    const auto a = attacker(e);
    if (valid(a) && e.f >= 5 && e.f <= 12) e.offsetAttacker(a->dx, at(kLeap, e.f - 5));
    if (valid(a) && e.f == 12) {
        e.sendMove(a->x, e.toX - facing(e) * 15, a->y, e.toY);
        e.offsetAttacker(a->dx, 0);
    }
    if (e.f == 13) {
        sound(e, 14);
        impact(e, 1, 0, targetPoint(e));
        knock(e, 1, target(e));
        shakeAll(e);
    }
    if (e.f >= e.fRemove) e.removeEff();
}

void paintTumbler2(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!valid(a) || a->isDie) return;
    const int y = a->y - a->dy;
    if (e.f >= 0 && e.f <= 4) {
        draw(e.fraImgSubEff, e.f % countOf(e.fraImgSubEff), a->x, y, mGraphics::TRANS_NONE, kBottom, g);
    }
    if (e.f >= 10 && e.f <= 14) {
        draw(e.fraImgEff, e.f % countOf(e.fraImgEff), a->x, y, mGraphics::TRANS_NONE, kBottom, g);
    }
}

// ---- the alley cat ----

EffectThen setUpAlleycat1(Effect_Skill& e) {
    e.fRemove = 10;
    e.fraImgEff = sheet(120, 50, 25);
    e.x += aheadIfRight(e, 14);
    return EffectThen::Frame;
}

void stepAlleycat1(Effect_Skill& e) {
    if (e.f == 2) sound(e, 10);
    if (e.f == 2 || e.f == 8) impact(e, 3, 0, targetPoint(e));
    if (e.f <= e.fRemove) return;
    knock(e, 0, target(e));
    e.removeEff();
}

void paintAlleycat1(Effect_Skill& e, mGraphics& g) {
    if (e.f < 0 || e.f > 7) return;
    const int t = e.f % 4;
    draw(e.fraImgEff, t, e.x, e.y - 2 * t + 5, e.Dir, kCentre, g);
    draw(e.fraImgEff, t, e.x, e.y - 2 * t - 15, upperClaw(e), kCentre, g);
}

EffectThen setUpAlleycat2(Effect_Skill& e) {
    e.fraImgEff = sheet(130, 48, 39);
    e.fRemove = 12;
    e.vx = (e.toX - e.x) / 5;
    return EffectThen::Frame;
}

EffectThen setUpAlleycat3(Effect_Skill& e) {
    e.fraImgEff = sheet(120, 50, 25);
    e.fRemove = 27;
    e.x1000 = aheadIfRight(e, 15);
    e.vx = (e.toX - e.x1000 - e.x) / 5;
    return EffectThen::Frame;
}

constexpr int kHop[] = {6, 10, 12, 10, 6};

// The attacker leaps on ticks 0 to 4 with the effect's speed, then lands.
void leap(Effect_Skill& e) {
    const auto a = attacker(e);
    if (!valid(a)) return;
    if (e.f >= 0 && e.f <= 4) {
        a->vx = e.vx;
        e.offsetAttacker(a->dx, at(kHop, e.f));
        if (e.f == 4) e.vx = 0;
    }
    if (e.f == 5) {
        a->vx = 0;
        e.offsetAttacker(a->dx, 0);
    }
}

void landLeap(Effect_Skill& e) {
    if (const auto a = attacker(e)) {
        a->vx = 0;
        e.offsetAttacker(a->dx, 0);
    }
    e.removeEff();
}

void stepAlleycat2(Effect_Skill& e) {
    leap(e);
    if (e.f == 5 || e.f == 9) {
        scatter(e, 3, targetPoint(e));
        knock(e, 0, target(e));
    }
    if (e.f >= e.fRemove) landLeap(e);
}

void stepAlleycat3(Effect_Skill& e) {
    leap(e);
    if (e.f == 6) sound(e, 10);
    if (e.f == 6 || e.f == 10 || e.f == 14) {
        scatter(e, 3, targetPoint(e));
        knock(e, 0, target(e));
    }
    if (e.f >= e.fRemove) landLeap(e);
}

void paintAlleycat2(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (a && e.f >= 5 && e.f <= 11) draw(e.fraImgEff, 0, a->x, a->y, e.Dir, kBottom, g);
}

void paintAlleycat3(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || e.f < 6 || e.f > 15) return;
    const int t = (e.f - 2) % 4;
    const int x = a->x + e.x1000;
    const int y = a->y - a->hOne / 2 - 2 * t + 5;
    draw(e.fraImgEff, t, x, y, e.Dir, kCentre, g);
    draw(e.fraImgEff, t, x, y - 20, upperClaw(e), kCentre, g);
}

// ---- the hypnotist ----

EffectThen setUpHypnotist(Effect_Skill& e) {
    e.fRemove = 5;
    e.fraImgEff = sheet(131, 20, 10);
    e.fraImgSubEff = sheet(27, 12, 12);
    e.fraImgSub2Eff = sheet(120, 50, 25);
    e.vMax = 14;
    e.x += aheadIfRight(e, 14);
    return EffectThen::Frame;
}

void stepHypnotist(Effect_Skill& e) {
    stepParticles(e.VecSubEff);
    flyShots(e.VecEff, [&e](const Point& r) {
        impact(e, 1, 0, {r.x, r.y});
        knockRecord(e, 0, r.dir);
    });
    for (const auto& r : e.VecEff) {
        if (r) addParticle(e.VecSubEff, r->x, r->y, 0, 0, 4)->frame = CRes::random(3);
    }
    if (e.f == 1) shotsAtTargets(e, e.VecEff, {e.x, e.y}, 0);
    if (e.f >= 1 && e.VecEff.size() == 0) e.removeEff();
}

void paintHypnotist(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgSub2Eff, e.f, e.x, e.y, e.Dir, kCentre, g);
    for (const auto& r : e.VecEff) {
        if (r) draw(e.fraImgEff, r->f % countOf(e.fraImgEff), r->x, r->y, e.Dir, kCentre, g);
    }
    for (const auto& s : e.VecSubEff) {
        if (s) draw(e.fraImgSubEff, (s->frame + s->f) % countOf(e.fraImgSubEff), s->x, s->y, e.Dir, kCentre, g);
    }
}

// ---- the cat claw ----

EffectThen setUpCatclaw1(Effect_Skill& e) {
    e.fraImgEff = sheet(45, 80, 25);
    e.fraImgSubEff = sheet(8, 40, 47, 40, 47);
    e.fRemove = 18;
    hide(e);
    if (const auto t = target(e)) e.toY = t->y;
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

void clawAt(Effect_Skill& e, int kind, int level) {
    const auto t = target(e);
    const Spot at = valid(t) ? chestPoint(*t) : targetPoint(e);
    createSkillCatclaw(e, kind, at.x - facing(e) * 7, at.y - 10, 3);
    scatter(e, 1, at);
    knock(e, level, t);
}

void stepCatclaw1(Effect_Skill& e) {
    stepParticles(e.VecEff);
    const auto a = attacker(e);
    if (e.f == 3 && valid(a)) e.sendMove(a->x, e.toX - facing(e) * 20, a->y, e.toY);
    if (e.f == 4) {
        show(e);
        clawAt(e, 0, 0);
    }
    if (e.f == 8) clawAt(e, 2, 0);
    if (e.f == 12) clawAt(e, 1, 1);
    if (done(e)) {
        show(e);
        e.removeEff();
    }
}

void paintCatclaw1(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgSubEff, 0, e.x, e.y, e.Dir, kBottom, g);
    for (const auto& m : e.VecEff) {
        if (!m) continue;
        draw(e.fraImgEff, m->frame, m->x, m->y, m->frame == 2 ? mGraphics::TRANS_ROT90 : e.Dir, kCentre, g);
    }
}

EffectThen setUpCatclaw2(Effect_Skill& e) {
    e.fraImgEff = sheet(45, 80, 25);
    e.fraImgSubEff = sheet(8, 40, 47, 40, 47);
    e.fRemove = 38;
    if (const auto a = attacker(e)) e.y = a->y;
    e.x1000 = e.x;
    e.y1000 = e.y;
    return EffectThen::Frame;
}

// A puff where the attacker vanishes or comes out.
void puffAtAttacker(Effect_Skill& e) {
    if (const auto a = attacker(e)) addParticle(e.VecEff, a->x, a->y, 0, 0, 4)->frame = 4;
}

// Flickers in place, comes out beside the target for four claws, goes back.
void stepCatclaw2(Effect_Skill& e) {
    stepParticles(e.VecEff);
    const auto a = attacker(e);
    if (e.f >= 1 && e.f <= 7) e.f % 2 == 1 ? hide(e) : show(e);
    if (e.f == 8 && valid(a)) {
        hide(e);
        e.sendMove(a->x, e.toX - facing(e) * 20, a->y, a->y);
        puffAtAttacker(e);
    }
    if (e.f == 10) {
        show(e);
        clawAt(e, 0, 0);
    }
    if (e.f == 16) clawAt(e, 2, 0);
    if (e.f == 22) clawAt(e, 3, 0);
    if (e.f == 28) clawAt(e, 1, 1);
    if (e.f == 32 && valid(a)) {
        puffAtAttacker(e);
        e.sendMove(a->x, e.x1000, a->y, e.y1000);
    }
    if (done(e)) {
        show(e);
        e.removeEff();
    }
}

void paintCatclaw2(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 7 && e.f % 2 == 1) draw(e.fraImgSubEff, 0, e.x, e.y, e.Dir, kBottom, g);
    for (const auto& m : e.VecEff) {
        if (!m) continue;
        if (m->frame == 4) {
            draw(e.fraImgSubEff, 0, m->x, m->y, e.Dir, kBottom, g);
            continue;
        }
        const int frame = m->frame == 2 || m->frame == 3 ? 2 : m->frame;
        draw(e.fraImgEff, frame, m->x, m->y, m->frame == 2 ? mGraphics::TRANS_ROT90 : m->dis, kCentre, g);
    }
}

// ---- the glutton ----

EffectThen setUpGlutton1(Effect_Skill& e) {
    e.levelPaint = -1;
    e.fraImgEff = sheet(208, 50, 57);
    e.fraImgSubEff = sheet(144, 37, 55);
    e.vMax = 14;
    if (const auto a = attacker(e)) {
        e.y = a->y;
        e.xArchor = a->x;
        e.yArchor = a->y;
    }
    if (const auto t = target(e)) e.toY = t->y;
    holdPose(e);
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    e.fRemove = std::max(1, e.fRemove);
    return EffectThen::Frame;
}

void releasePose(Effect_Skill& e) {
    const auto a = attacker(e);
    if (a && a->plashNow && (e.overrides & Effect_Skill::OVR_POSE)) a->plashNow->isNextf = Plash::NEXT_NORMAL;
    e.overrides = static_cast<uint8_t>(e.overrides & ~Effect_Skill::OVR_POSE);
}

// The attacker rides the charge, leaving dust, and lands on the target.
void stepGlutton1(Effect_Skill& e) {
    stepParticles(e.VecEff);
    const auto a = attacker(e);
    if (e.f < e.fRemove) {
        if (valid(a)) {
            a->x = e.x;
            a->y = e.y;
        }
        addParticle(e.VecEff, e.x, e.y, 0, 0, 4);
    } else if (e.f == e.fRemove) {
        e.vx = e.vy = 0;
        e.x = e.toX;
        e.y = e.toY;
        if (valid(a)) e.sendMove(e.xArchor, e.x, e.yArchor, e.y);
        releasePose(e);
        addParticle(e.VecEff, e.x, e.y, 0, 0, 8)->frame = 1;
        const auto t = target(e);
        if (valid(t)) scatter(e, 1, chestPoint(*t));
        knock(e, 1, t);
        shakeAll(e);
    }
    if (done(e)) e.removeEff();
}

void paintGlutton1(Effect_Skill& e, mGraphics& g) {
    for (const auto& m : e.VecEff) {
        if (!m) continue;
        if (m->frame == 1) {
            draw(e.fraImgSubEff, (m->f / 2) % countOf(e.fraImgSubEff), m->x, m->y, e.Dir, kBottom, g);
        } else {
            draw(e.fraImgEff, 0, m->x, m->y, e.Dir, kBottom, g);
        }
    }
}

EffectThen setUpGlutton2(Effect_Skill& e) {
    e.fraImgEff = sheet(209, 32, 46);
    e.numNextFrame = 2;
    e.y -= 5;
    e.vy = -3;
    e.fRemove = 4;
    forward(e, 10);
    return EffectThen::Frame;
}

void stepGlutton2(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    knock(e, 1, target(e));
    e.removeEff();
}

EffectThen setUpGlutton3(Effect_Skill& e) {
    e.fraImgEff = sheet(20, 10, 10);
    e.y += 7;
    e.fRemove = 25;
    forward(e, 5);
    e.vMax = 14;
    return EffectThen::Frame;
}

// Three volleys: a bullet at every target and one that misses ahead.
void stepGlutton3(Effect_Skill& e) {
    flyShots(e.VecEff, [&e](const Point& b) {
        impact(e, 3, 0, {b.x, b.y});
        knockRecord(e, 0, b.dir);
    });
    if (e.f == 2 || e.f == 6 || e.f == 10) {
        sound(e, 11);
        shotsAtTargets(e, e.VecEff, {e.x, e.y}, 0);
        shot(e, e.VecEff, {e.x, e.y}, {e.x + facing(e) * (80 + CRes::random(40)), e.y + CRes::random_Am_0(30)}, -1);
    }
    if (done(e)) e.removeEff();
}

void paintGlutton3(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.VecEff) {
        if (b) draw(e.fraImgEff, 2, b->x, b->y, e.Dir, kBottom, g);
    }
}

EffectThen setUpGlutton4(Effect_Skill& e) {
    e.fraImgEff = sheet(20, 10, 10);
    e.y += 7;
    e.vx = e.Dir != MainObject::DIR_LEFT ? 48 : -48;
    e.fRemove = 20;
    forward(e, 25);
    e.x1000 = e.x;
    return EffectThen::Frame;
}

void stepGlutton4(Effect_Skill& e) {
    if (e.f == 5) {
        impact(e, 3, 0, targetPoint(e));
        knock(e, 1, target(e));
    }
    if (e.f == 8) e.vx = 0;
    if (e.f >= e.fRemove) e.removeEff();
}

void paintGlutton4(Effect_Skill& e, mGraphics& g) {
    const int left = std::min(e.x1000, e.x);
    const int w = std::abs(e.x - e.x1000);
    if (w == 0) return;
    g.setColor(0xF37A18);
    g.fillRect(left, e.y - 3, w, 6);
    g.setColor(0xF3EB0B);
    g.fillRect(left, e.y - 2, w, 4);
    g.setColor(0xFFFFFF);
    g.fillRect(left, e.y - 1, w, 2);
}

// ---- the third agent ----

EffectThen setUpAgent3_1(Effect_Skill& e) {
    e.fraImgEff = sheet(211, 35, 22);
    impactTimed(e, 30, 0, {e.x, e.y}, 300);
    e.fRemove = 20;
    e.vMax = 16;
    return EffectThen::Frame;
}

void stepAgent3_1(Effect_Skill& e) {
    flyShots(e.VecEff, [&e](const Point& s) {
        impact(e, 103, 0, {s.x, s.y});
        impact(e, 8, 0, {s.x, s.y});
        knockRecord(e, 2, s.dir);
    });
    if (e.f == 3) shotsAtTargets(e, e.VecEff, {e.x, e.y}, 1);
    if (done(e)) e.removeEff();
}

void paintAgent3_1(Effect_Skill& e, mGraphics& g) {
    for (const auto& s : e.VecEff) {
        if (s) draw(e.fraImgEff, 1, s->x, s->y, s->dis, kCentre, g);
    }
}

EffectThen setUpAgent3_2(Effect_Skill& e) {
    e.fraImgEff = sheet(211, 35, 22);
    e.fraImgSubEff = sheet(32, 45, 45, 34, 34);
    e.fraImgSub2Eff = sheet(160, 9, 14);
    e.fRemove = 20;
    e.vMax = 16;
    return EffectThen::Frame;
}

// A big shot at every target, then a spray of small ones; each leaves a mark on its target.
void stepAgent3_2(Effect_Skill& e) {
    stepParticles(e.VecSubEff);
    flyShots(e.VecEff, [&e](const Point& s) {
        const auto t = targetAt(e, s.dir);
        impact(e, 8, 0, {s.x, s.y});
        if (!valid(t)) return;
        knock(e, 1, t);
        auto mark = addParticle(e.VecSubEff, t->x, t->y, 0, 0, s.frame == 1 ? 10 : 6);
        mark->obj = t;
        mark->frame = s.frame;
        mark->dis = s.dis;
    });
    const auto a = attacker(e);
    if (e.f == 2 && valid(a)) a->addChat(T::haha, false);
    if (e.f == 3) shotsAtTargets(e, e.VecEff, {e.x, e.y}, 0);
    if (e.f == 6) shotsAtTargets(e, e.VecEff, {e.x, e.y}, 1);
    if (done(e)) e.removeEff();
}

void paintAgent3_2(Effect_Skill& e, mGraphics& g) {
    for (const auto& s : e.VecEff) {
        if (!s) continue;
        if (s->frame == 1) {
            draw(e.fraImgSub2Eff, (s->f / 2) % 3, s->x, s->y, s->dis, kCentre, g);
        } else {
            draw(e.fraImgEff, 0, s->x, s->y, s->dis, kCentre, g);
        }
    }
    for (const auto& m : e.VecSubEff) {
        if (!m || !valid(m->obj) || m->obj->isDie) continue;
        const auto& o = *m->obj;
        if (m->frame == 1) {
            draw(e.fraImgSubEff, (m->f / 2) % countOf(e.fraImgSubEff), o.x, o.y - o.hOne / 2 + 5, m->dis, kBottom, g);
        } else {
            draw(e.fraImgEff, 2, o.x, o.y - o.hOne / 2, m->dis, kCentre, g);
        }
    }
}

}  // namespace

void registerBossBrawlRows(EffectRegistry& registry) {
    static const EffectRegistry::Skills::Row rows[] = {
        {EFF_MON_FEATHER_2, "EFF_MON_FEATHER_2", &setUpTumbler2, &capped<stepTumbler2>, &paintTumbler2},
        {EFF_GLUTTON_1, "EFF_GLUTTON_1", &setUpGlutton1, &capped<stepGlutton1>, &paintGlutton1},
        {EFF_GLUTTON_2, "EFF_GLUTTON_2", &setUpGlutton2, &capped<stepGlutton2>, &standardFrame},
        {EFF_GLUTTON_3, "EFF_GLUTTON_3", &setUpGlutton3, &capped<stepGlutton3>, &paintGlutton3},
        {EFF_GLUTTON_4, "EFF_GLUTTON_4", &setUpGlutton4, &capped<stepGlutton4>, &paintGlutton4},
        {EFF_AGENT3_1, "EFF_AGENT3_1", &setUpAgent3_1, &capped<stepAgent3_1>, &paintAgent3_1},
        {EFF_AGENT3_2, "EFF_AGENT3_2", &setUpAgent3_2, &capped<stepAgent3_2>, &paintAgent3_2},
        {EFF_CLUBMAIDEN_1, "EFF_CLUBMAIDEN_1", &setUpClubmaiden1, &capped<stepClubmaiden1>, &standardFrame},
        {EFF_CLUBMAIDEN_2, "EFF_CLUBMAIDEN_2", &setUpClubmaiden2, &capped<stepClubmaiden2>, &paintClubmaiden2},
        {EFF_WARDEN_1, "EFF_WARDEN_1", &setUpWarden1, &capped<stepWarden>, nullptr},
        {EFF_WARDEN_2, "EFF_WARDEN_2", &setUpWarden2, &capped<stepWarden>, nullptr},
        {EFF_CADET_1, "EFF_CADET_1", &setUpCadet, &capped<stepCadet>, nullptr},
        {EFF_CADET_2, "EFF_CADET_2", &setUpCadet, &capped<stepCadet>, nullptr},
        {EFF_BEASTKEEPER_1, "EFF_BEASTKEEPER_1", &setUpBeastkeeper1, &capped<stepBeastkeeper1>, &paintBeastkeeper1},
        {EFF_BEASTKEEPER_2, "EFF_BEASTKEEPER_2", &setUpBeastkeeper2, &capped<stepBeastkeeper2>, &paintBeastkeeper2},
        {EFF_JUGGLER_1, "EFF_JUGGLER_1", &setUpJuggler1, &capped<stepJuggler1>, &paintJuggler1},
        {EFF_JUGGLER_2, "EFF_JUGGLER_2", &setUpJuggler2, &capped<stepJuggler2>, &paintJuggler2},
        {EFF_TUMBLER_1, "EFF_TUMBLER_1", &setUpTumbler1, &capped<stepTumbler1>, &paintTumbler1},
        {EFF_TUMBLER_2, "EFF_TUMBLER_2", &setUpTumbler2, &capped<stepTumbler2>, &paintTumbler2},
        {EFF_ALLEYCAT_1, "EFF_ALLEYCAT_1", &setUpAlleycat1, &capped<stepAlleycat1>, &paintAlleycat1},
        {EFF_ALLEYCAT_2, "EFF_ALLEYCAT_2", &setUpAlleycat2, &capped<stepAlleycat2>, &paintAlleycat2},
        {EFF_ALLEYCAT_3, "EFF_ALLEYCAT_3", &setUpAlleycat3, &capped<stepAlleycat3>, &paintAlleycat3},
        {EFF_HYPNOTIST_1, "EFF_HYPNOTIST_1", &setUpHypnotist, &capped<stepHypnotist>, &paintHypnotist},
        {EFF_CATCLAW_1, "EFF_CATCLAW_1", &setUpCatclaw1, &capped<stepCatclaw1>, &paintCatclaw1},
        {EFF_CATCLAW_2, "EFF_CATCLAW_2", &setUpCatclaw2, &capped<stepCatclaw2>, &paintCatclaw2},
    };
    registry.skills.add(rows);
}
