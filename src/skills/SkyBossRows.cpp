#include "skills/SkyBossRows.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillScript.h"
#include "ui/MainScreen.h"
#include "ui/Point_Focus.h"
#include "world/Camera.h"
#include "world/MainBuff.h"
#include "world/MainObject.h"

namespace {

using namespace skillscript;

constexpr int EFF_STORMGOD_1 = 195;
constexpr int EFF_STORMGOD_2 = 196;
constexpr int EFF_STORMGOD_3 = 197;
constexpr int EFF_JESTER_1 = 198;
constexpr int EFF_JESTER_2 = 199;
constexpr int EFF_WIRELORD_1 = 200;
constexpr int EFF_WIRELORD_2 = 201;
constexpr int EFF_DROWSY_1 = 202;
constexpr int EFF_DROWSY_2 = 203;
constexpr int EFF_LANCER_1 = 204;
constexpr int EFF_LANCER_2 = 205;
constexpr int EFF_LINH_TROI_1 = 206;
constexpr int EFF_LINH_TROI_2 = 207;
constexpr int EFF_TRU_1 = 208;
constexpr int EFF_LEOPARD_1 = 209;
constexpr int EFF_DONG_DAT_1 = 210;
constexpr int EFF_DONG_DAT_2 = 211;
constexpr int EFF_AGENT5_1 = 233;
constexpr int EFF_LEOPARD_1_L2 = 242;
constexpr int EFF_DONG_DAT_1_L2 = 243;
constexpr int EFF_DONG_DAT_2_L2 = 244;
constexpr int EFF_TRU_2_LAN = 250;

constexpr int BUFF_LEOPARD = 2040;
constexpr int BUFF_SOI = 2061;
constexpr int BUFF_HUOU = 2064;
constexpr int ICON_LATE_PILLARS = 58;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kFoot = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int kTopLeft = mGraphics::TOP | mGraphics::LEFT;

std::shared_ptr<FrameImage> sheet(int id, int w, int h) { return std::make_shared<FrameImage>(id, w, h); }
std::shared_ptr<FrameImage> grid(int id, int w, int h, int perColumn) {
    return std::make_shared<FrameImage>(id, w, h, perColumn);
}
int countOf(const std::shared_ptr<FrameImage>& img) { return img ? std::max(1, img->nFrame) : 1; }
void draw(const std::shared_ptr<FrameImage>& img, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (img) img->drawFrame(std::max(0, frame), x, y, trans, anchor, g);
}
void drawGrid(const std::shared_ptr<FrameImage>& img, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (img) img->drawFrameNew(std::max(0, frame), x, y, trans, anchor, g);
}
int randomTrans() { return CRes::random(2) == 1 ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE; }
Spot middleOf(const MainObject& o) { return {o.x, o.y - o.hOne / 2}; }
// The attacker's middle, or the effect's point when the attacker has gone.
Spot attackerMiddle(const Effect_Skill& e) {
    const auto a = attacker(e);
    return a ? middleOf(*a) : Spot{e.x, e.y};
}
std::vector<std::shared_ptr<MainObject>> objects(const Effect_Skill& e) {
    std::vector<std::shared_ptr<MainObject>> out;
    for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
        if (const auto o = targetAt(e, i); valid(o)) out.push_back(o);
    }
    return out;
}
bool walkable(int px, int py) {
    const int tile = LoadMap::getTile(px, py);
    return tile == LoadMap::T_MAP_NORMAL || tile == LoadMap::T_MAP_SLOW;
}
void endOnce(Effect_Skill& e, bool done) {
    if (done) e.removeEff();
}

// A point flying from (px, py) to (tx, ty) at the effect's vMax: fRe holds its flight ticks.
std::shared_ptr<Point> fly(Effect_Skill& e, Particles& list, int px, int py, int tx, int ty,
                           std::shared_ptr<MainObject> obj = nullptr) {
    const auto path = e.create_Speed(tx - px, ty - py, std::make_shared<Point_Focus>(), px, py, tx, ty);
    auto p = std::make_shared<Point>(px, py);
    p->vx = path->vx;
    p->vy = path->vy;
    p->fRe = std::max(1, path->fRe);
    p->x2 = tx;
    p->y2 = ty;
    p->obj = std::move(obj);
    list.addElement(p);
    return p;
}
// Moves every flying point; one that has flown its ticks lands at its end and is dropped.
template <class Land>
void stepFlights(Effect_Skill& e, Particles& list, Land land) {
    for (int i = list.size() - 1; i >= 0; --i) {
        const auto p = list.elementAt(i);
        if (!p) {
            list.removeElementAt(i);
            continue;
        }
        p->update();
        if (p->f >= p->fRe) {
            p->x = p->x2;
            p->y = p->y2;
            list.removeElementAt(i);
            land(e, *p);
        }
    }
}
// A ball at each target object's middle and, when there are at most four, 5 - n more that fly
// off forward.
void volley(Effect_Skill& e, Particles& list, int px, int py, bool toFeet) {
    const auto objs = objects(e);
    for (const auto& o : objs) fly(e, list, px, py, o->x, toFeet ? o->y : o->y - o->hOne / 2, o);
    if (objs.size() > 4) return;
    const int free = 5 - static_cast<int>(objs.size());
    for (int k = 0; k < free; ++k) {
        fly(e, list, px, py, px + e.am_duong * (90 + 30 * k), py + (toFeet ? 0 : (k - 2) * 15));
    }
}
// Sparks on an ellipse of radii rx, ry around (cx, cy).
void ellipse(Particles& list, int cx, int cy, int count, int rx, int ry, int fRe) {
    for (int k = 0; k < count; ++k) {
        const int angle = 360 * k / count;
        addParticle(list, cx + rx * CRes::getcos(angle) / 1024, cy + ry * CRes::getsin(angle) / 1024, 0, 0, fRe);
    }
}

// ---- 195: lightning rain ----

EffectThen setUpStormgod1(Effect_Skill& e) {
    e.fraImgEff = sheet(238, 30, 73);
    e.fraImgSubEff = sheet(195, 40, 27);
    e.fRemove = 20;
    const Spot a = attackerMiddle(e);
    impactTimed(e, 30, 0, {e.x - 20 * e.am_duong, a.y - 5}, 300);
    return EffectThen::Frame;
}

void addBolt(Effect_Skill& e, int px, int py) {
    addParticle(e.VecEff, px * 10, py * 10, 0, 0, CRes::random(10, 21));
}

void stepStormgod1(Effect_Skill& e) {
    stepParticles(e.VecEff);
    if (e.f >= 11 && e.f < e.fRemove && e.f % 2 == 0) {
        // The first strike falls on the targets, the rest on the ground around the main one.
        if (e.f == 12) {
            for (const auto& o : objects(e)) addBolt(e, o->x, o->y);
        } else {
            const auto t = target(e);
            const int gy = valid(t) ? t->y : e.toY;
            addBolt(e, e.toX + CRes::random_Am_0(40), gy + CRes::random(10));
        }
    }
    endOnce(e, e.f >= e.fRemove && e.VecEff.size() == 0);
}

void paintStormgod1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        for (const int n : {-73, -146, -219, -292}) {
            draw(e.fraImgEff, 0, p->x / 10, p->y / 10 + n, randomTrans(), kTopLeft, g);
        }
        draw(e.fraImgSubEff, (p->f / 2) % countOf(e.fraImgSubEff), p->x / 10 + 15, p->y / 10 + 4, randomTrans(),
             kFoot, g);
    }
}

// ---- 196: thunder rings ----

EffectThen setUpStormgod2(Effect_Skill& e) {
    e.fraImgEff = sheet(225, 24, 32);
    e.fraImgSubEff = sheet(286, 50, 100);
    e.fraImgSub2Eff = sheet(98, 78, 70);
    e.fRemove = 25;
    impactTimed(e, 30, 0, {e.x, attackerMiddle(e).y}, 800);
    return EffectThen::Frame;
}

void stepStormgod2(Effect_Skill& e) {
    stepParticles(e.VecEff);
    stepParticles(e.VecSubEff);
    switch (e.f) {
        case 0:
        case 9: ellipse(e.VecEff, e.x, e.y, 8, 30, 25, 2); break;
        case 3:
        case 12: ellipse(e.VecEff, e.x, e.y, 12, 40, 30, 2); break;
        case 15:
            ellipse(e.VecEff, e.x, e.y, 16, 55, 35, 2);
            addParticle(e.VecSubEff, e.x, e.y, 0, 0, 4)->frame = 0;
            break;
        case 18: addParticle(e.VecSubEff, e.x, e.y, 0, 0, 4)->frame = 1; break;
        case 22:
            for (const auto& o : objects(e)) {
                knock(e, 2, o);
                impact(e, 121, 0, middleOf(*o));
            }
            break;
        default: break;
    }
    endOnce(e, e.f >= e.fRemove);
}

void paintStormgod2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, p->f % countOf(e.fraImgEff), p->x, p->y, e.Dir, kCentre, g);
    }
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        if (p->frame == 1) {
            // One picture in two mirrored halves.
            const int fr = (p->f / 2) % countOf(e.fraImgSubEff);
            draw(e.fraImgSubEff, fr, p->x - 50, p->y - 50, mGraphics::TRANS_NONE, kTopLeft, g);
            draw(e.fraImgSubEff, fr, p->x, p->y - 50, mGraphics::TRANS_MIRROR, kTopLeft, g);
        } else {
            draw(e.fraImgSub2Eff, p->f % countOf(e.fraImgSub2Eff), p->x, p->y, e.Dir, kCentre, g);
        }
    }
}

// ---- 197: thunder beam ----

EffectThen setUpStormgod3(Effect_Skill& e) {
    e.fraImgEff = sheet(287, 76, 27);
    e.fRemove = 8;
    e.x += 20 * e.am_duong;
    e.y -= 10;
    return EffectThen::Frame;
}

void stepStormgod3(Effect_Skill& e) {
    if (e.f == 4) {
        e.vx = 8 * e.am_duong;
        for (const auto& o : objects(e)) {
            knock(e, 2, o);
            impact(e, 42, 0, middleOf(*o));
        }
    }
    endOnce(e, e.f >= e.fRemove);
}

void paintStormgod3(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    const auto img = e.fraImgEff->getImageFrame();
    if (!img) return;
    // The beam grows out of the hand.
    const int width = std::min(std::max(0, e.f) / 2 * 15 + 30, 76);
    const int left = e.Dir != MainObject::DIR_LEFT ? e.x : e.x - width;
    g.drawRegion(img, 0, 0, width, 27, e.Dir, static_cast<float>(left), static_cast<float>(e.y - 13), kTopLeft);
}

// ---- 198: balls ----

EffectThen setUpJester1(Effect_Skill& e) {
    e.fraImgEff = sheet(288, 30, 30);
    e.fRemove = 20;
    e.vMax = 12;
    e.x += 25 * e.am_duong;
    return EffectThen::Frame;
}

void stepJester1(Effect_Skill& e) {
    stepFlights(e, e.VecEff, [](Effect_Skill& eff, const Point& p) {
        if (p.obj) impact(eff, 122, 0, {p.x, p.y});
    });
    for (const auto& p : e.VecEff) {
        if (p) p->frame = p->f % 2 == 0 ? 2 : 3;
    }
    if (e.f == 8) volley(e, e.VecEff, e.x, e.y, false);
    endOnce(e, e.f >= e.fRemove && e.VecEff.size() == 0);
}

void paintJester1(Effect_Skill& e, mGraphics& g) {
    if (e.f <= 7) draw(e.fraImgEff, std::max(0, e.f) / 4, e.x, e.y, e.Dir, kCentre, g);
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, p->frame, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
}

// ---- 199, 203: vanishing strike ----

EffectThen setUpJester2(Effect_Skill& e) {
    e.fraImgEff = sheet(291, 47, 48);
    e.fRemove = 16;
    if (const auto a = attacker(e)) {
        e.y = a->y;
        e.xArchor = a->x;
        e.yArchor = a->y;
    }
    return EffectThen::Frame;
}

EffectThen setUpDrowsy2(Effect_Skill& e) {
    setUpJester2(e);
    e.fraImgEff = sheet(296, 36, 63);
    return EffectThen::Frame;
}

// The attacker steps out of hiding 30 px in front of the main target.
void appearBeforeTarget(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (valid(a) && valid(t) && t != a) e.sendMove(a->x, t->x - 30 * e.am_duong, a->y, t->y);
    show(e);
}
void strikeTarget(Effect_Skill& e) {
    const auto t = target(e);
    if (!valid(t)) return;
    knock(e, 2, t);
    impact(e, 123, 0, middleOf(*t));
}

void stepVanish(Effect_Skill& e, int appearAt, int hitAt, bool jumpsBack) {
    if (e.f == 0) hide(e);
    if (e.f == appearAt) appearBeforeTarget(e);
    if (e.f == hitAt) strikeTarget(e);
    if (jumpsBack && e.f == 11) {
        const auto a = attacker(e);
        if (valid(a)) e.sendMove(a->x, e.xArchor, a->y, e.yArchor);
    }
    endOnce(e, e.f >= e.fRemove);
}
void stepJester2(Effect_Skill& e) { stepVanish(e, 5, 7, true); }
void stepDrowsy2(Effect_Skill& e) { stepVanish(e, 12, 14, false); }

void paintVanish(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || a->Action == MainObject::AC_DIE || !a->isTanHinh) return;
    draw(e.fraImgEff, 0, e.x, e.y, e.Dir, kFoot, g);
}

// ---- 200: balls from the hands ----

EffectThen setUpWirelord1(Effect_Skill& e) {
    e.fraImgEff = sheet(292, 78, 24);
    e.fraImgSubEff = sheet(293, 50, 14);
    e.fRemove = 16;
    if (const auto a = attacker(e)) {
        e.Dir = static_cast<int8_t>(a->type_left_right);
        e.am_duong = a->type_left_right == MainObject::DIR_RIGHT ? 1 : -1;
    }
    e.vMax = 10;
    e.showAttackerWeapon(false);
    e.x += 30 * e.am_duong;
    e.y -= 5;
    impactTimed(e, 30, 0, {e.x, e.y}, 800);
    return EffectThen::Frame;
}

void stepWirelord1(Effect_Skill& e) {
    stepFlights(e, e.VecEff, [](Effect_Skill& eff, const Point& p) {
        if (p.obj) impact(eff, 123, 3, {p.x, p.y});
    });
    if (e.f >= 10 && e.f <= 18 && e.f % 2 == 0) {
        const auto objs = objects(e);
        const size_t k = static_cast<size_t>((e.f - 10) / 2);
        std::shared_ptr<Point> ball;
        if (k < objs.size()) {
            ball = fly(e, e.VecEff, e.x, e.y, objs[k]->x, objs[k]->y - objs[k]->hOne / 2, objs[k]);
        } else {
            ball = fly(e, e.VecEff, e.x, e.y, e.x + 200 * e.am_duong, e.y + CRes::random_Am_0(30));
        }
        ball->frame = CRes::random(4);
    }
    if (e.f == 20) e.showAttackerWeapon(true);
    endOnce(e, e.f >= 20 && e.VecEff.size() == 0);
}

void paintWirelord1(Effect_Skill& e, mGraphics& g) {
    if (e.f <= 19) {
        const int f = std::max(0, e.f);
        draw(e.fraImgSubEff, (f / 2) % countOf(e.fraImgSubEff), e.x + 4 * e.am_duong, f % 4 <= 1 ? e.y + 2 : e.y - 1,
             e.Dir, kCentre, g);
    }
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, (p->f + p->frame) % countOf(e.fraImgEff), p->x, p->y, e.Dir, kCentre, g);
    }
}

// ---- 201: ground balls (only their impacts show) ----

EffectThen setUpWirelord2(Effect_Skill& e) {
    e.fRemove = 16;
    e.vMax = 10;
    impactTimed(e, 30, 0, {e.x, e.y}, 400);
    if (const auto a = attacker(e)) e.y = a->y;
    return EffectThen::Frame;
}

void stepWirelord2(Effect_Skill& e) {
    stepFlights(e, e.VecEff, [](Effect_Skill& eff, const Point& p) {
        if (!walkable(p.x, p.y)) return;
        impact(eff, 124, 0, {p.x, p.y});
        impact(eff, 125, 0, {p.x, p.y});
    });
    for (const auto& p : e.VecEff) {
        if (p && p->f % 2 == 1) impact(e, 66, 0, {p->x, p->y});
    }
    if (e.f == 10) volley(e, e.VecEff, e.x, e.y, true);
    endOnce(e, e.f >= e.fRemove && e.VecEff.size() == 0);
}

// ---- 202: arrows ----

EffectThen setUpDrowsy1(Effect_Skill& e) {
    e.fraImgEff = sheet(295, 34, 24);
    e.fRemove = 16;
    e.vMax = 12;
    if (const auto a = attacker(e)) impactTimed(e, 30, 0, {e.x, a->y - a->hOne - 10}, 400);
    return EffectThen::Frame;
}

constexpr int kArrowHold = 5;

void stepDrowsy1(Effect_Skill& e) {
    for (int i = e.VecEff.size() - 1; i >= 0; --i) {
        const auto p = e.VecEff.elementAt(i);
        if (!p) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        if (p->dis > 0) {
            // Stuck in its object: it rides along, then strikes.
            const bool there = valid(p->obj);
            if (there) {
                p->x = p->obj->x;
                p->y = p->obj->y - p->obj->hOne / 2;
            }
            if (++p->dis > kArrowHold || !there) {
                if (there) {
                    impact(e, 123, 0, {p->x, p->y});
                    knock(e, 2, p->obj);
                }
                e.VecEff.removeElementAt(i);
            }
            continue;
        }
        p->update();
        if (p->f >= p->fRe) {
            p->x = p->x2;
            p->y = p->y2;
            if (p->obj) {
                p->dis = 1;
            } else {
                e.VecEff.removeElementAt(i);
            }
        }
    }
    if (e.f == 11) {
        const Spot m = attackerMiddle(e);
        volley(e, e.VecEff, m.x + 30 * e.am_duong, m.y, false);
    }
    endOnce(e, e.f >= e.fRemove && e.VecEff.size() == 0);
}

void paintDrowsy1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, (p->f / 2) % 2, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
    const auto a = attacker(e);
    if (!a || a->Action == MainObject::AC_DIE) return;
    if (e.f < 10) {
        draw(e.fraImgEff, std::max(0, e.f) / 2, e.x, a->y - a->hOne - 15, mGraphics::TRANS_NONE, kCentre, g);
    } else if (e.f <= 11) {
        draw(e.fraImgEff, 2, e.x + 20 * e.am_duong, a->y - a->hOne / 2 - 20, mGraphics::TRANS_NONE, kCentre, g);
    }
}

// ---- 204: swooping rider ----

EffectThen setUpLancer1(Effect_Skill& e) {
    e.fraImgSubEff = sheet(297, 83, 47);
    e.fraImgSub2Eff = sheet(272, 50, 24);
    e.fRemove = 26;
    return EffectThen::Frame;
}

constexpr int kRiderTicks = 16;
constexpr int kRiderStrike = 10;

void stepLancer1(Effect_Skill& e) {
    for (int i = e.VecEff.size() - 1; i >= 0; --i) {
        const auto p = e.VecEff.elementAt(i);
        if (!p) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        p->update();
        if (p->f == kRiderStrike) {
            p->vy = 0;
            strikeTarget(e);
        }
        if (p->f >= p->fRe) e.VecEff.removeElementAt(i);
    }
    if (e.f == 10) {
        const auto t = target(e);
        if (valid(t)) {
            // From behind and above, down onto the target's middle by its tenth tick.
            const Spot m = middleOf(*t);
            auto rider = addParticle(e.VecEff, m.x - 240 * e.am_duong, m.y - 55, 24 * e.am_duong, 55 / kRiderStrike,
                                     kRiderTicks);
            rider->dis = e.Dir;
        }
    }
    endOnce(e, e.f >= e.fRemove && e.VecEff.size() == 0);
}

void paintLancer1(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        draw(e.fraImgSubEff, p->f % countOf(e.fraImgSubEff), p->x, p->y, p->dis, kCentre, g);
        draw(e.fraImgSub2Eff, 0, p->x, p->y + 60, p->dis, kCentre, g);
    }
}

// ---- 205: spiral lance ----

EffectThen setUpLancer2(Effect_Skill& e) {
    e.fraImgEff = sheet(224, 22, 28);
    e.fraImgSubEff = sheet(32, 45, 45);
    e.fRemove = 60;
    return EffectThen::Frame;
}

void stepLancer2(Effect_Skill& e) {
    stepParticles(e.VecEff);
    if (e.f == 10) {
        e.x += 20 * e.am_duong;
        if (e.Dir == MainObject::DIR_LEFT) e.x -= 30;
        e.vx = 5 * e.am_duong;
    }
    if (e.f >= 11 && e.f < e.fRemove) {
        const int angle = (e.f - 11) * 40;
        e.x1000 = 20 * CRes::getcos(angle) * 1000 / 1024;
        e.y1000 = 12 * CRes::getsin(angle) * 1000 / 1024;
        addParticle(e.VecEff, e.x + e.x1000 / 1000, e.y + e.y1000 / 1000, 0, 0, 12);
    }
    if (e.f == 20) {
        for (const auto& o : objects(e)) knock(e, 1, o);
    }
    endOnce(e, e.f >= e.fRemove);
}

void paintLancer2(Effect_Skill& e, mGraphics& g) {
    if (e.f > 10 && e.f <= e.fRemove) {
        draw(e.fraImgEff, 0, e.x + e.x1000 / 1000, e.y + e.y1000 / 1000, mGraphics::TRANS_NONE, kCentre, g);
    }
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, p->f / 3 + 1, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
}

// ---- 206, 207: spirit bolts ----

EffectThen setUpSpiritBolt(Effect_Skill& e) {
    e.fraImgSubEff = sheet(304, 10, 7);
    e.vMax = 16;
    e.x += 30 * e.am_duong;
    e.y -= 6;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    e.fPlayFrameSuper = e.fRemove;
    e.fRemove = std::max(5, e.fRemove);
    return EffectThen::Frame;
}
EffectThen setUpLinhTroi1(Effect_Skill& e) {
    e.fraImgEff = sheet(305, 16, 12);
    setUpSpiritBolt(e);
    e.frame = MainEffect::setFrameAngle(CRes::angle(e.toX - e.x, e.toY - e.y));
    return EffectThen::Frame;
}
EffectThen setUpLinhTroi2(Effect_Skill& e) {
    e.fraImgEff = sheet(20, 10, 10);
    return setUpSpiritBolt(e);
}

void stepLinhTroi(Effect_Skill& e) {
    stepParticles(e.VecEff);
    if (e.f < e.fPlayFrameSuper) addParticle(e.VecEff, e.x, e.y, 0, 0, 6);
    if (e.f == e.fPlayFrameSuper) {
        e.vx = e.vy = 0;
        impact(e, 1, 0, {e.toX + CRes::random_Am_0(6), e.toY + CRes::random_Am_0(6)});
    }
    endOnce(e, e.f >= e.fRemove && e.f >= e.fPlayFrameSuper && e.VecEff.size() == 0);
}

void paintLinhTroi(Effect_Skill& e, mGraphics& g) {
    if (e.f < e.fPlayFrameSuper) {
        if (e.typeEffect == EFF_LINH_TROI_1) {
            if (e.fraImgEff) e.paint_Bullet(g, e.fraImgEff, e.frame, e.x, e.y);
        } else {
            draw(e.fraImgEff, 3, e.x, e.y, mGraphics::TRANS_NONE, kCentre, g);
        }
    }
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgSubEff, (p->f / 2) % countOf(e.fraImgSubEff), p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
}

// ---- 208: falling pillar; 250: a pillar on every target ----

EffectThen setUpTru1(Effect_Skill& e) {
    e.fraImgEff = sheet(100, 15, 20);
    e.vMax = 20;
    if (const auto a = attacker(e)) e.y = a->y - 55;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    return EffectThen::Frame;
}

void stepTru1(Effect_Skill& e) {
    stepParticles(e.VecEff);
    if (e.f < e.fRemove) addParticle(e.VecEff, e.x, e.y, 0, 0, 5);
    if (e.f == e.fRemove) {
        e.vx = e.vy = 0;
        e.x = e.toX;
        e.y = e.toY;
        impact(e, 25, 4, {e.toX, e.toY});
    }
    endOnce(e, e.f >= e.fRemove && e.VecEff.size() == 0);
}

void paintTru(Effect_Skill& e, mGraphics& g, const Particles& trail) {
    for (const auto& p : trail) {
        if (p) draw(e.fraImgEff, p->f, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
}
void paintTru1(Effect_Skill& e, mGraphics& g) {
    if (e.f <= e.fRemove) draw(e.fraImgEff, 0, e.x, e.y, mGraphics::TRANS_NONE, kCentre, g);
    paintTru(e, g, e.VecEff);
}

EffectThen setUpTru2(Effect_Skill& e) {
    const auto a = attacker(e);
    const bool late = a && a->IdIcon == ICON_LATE_PILLARS;
    e.fraImgEff = sheet(late ? 366 : 100, 15, 20);
    if (a) e.y = a->y - (late ? 80 : 55);
    e.vMax = 20;
    for (const auto& o : objects(e)) {
        auto p = fly(e, e.VecEff, e.x, e.y, o->x, o->y - o->hOne / 2, o);
        p->dis = e.x < o->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
    }
    return EffectThen::Frame;
}

void stepTru2(Effect_Skill& e) {
    stepParticles(e.VecSubEff);
    for (const auto& p : e.VecEff) {
        if (p) addParticle(e.VecSubEff, p->x, p->y, 0, 0, 5);
    }
    stepFlights(e, e.VecEff,
                [](Effect_Skill& eff, const Point& p) { impactFacing(eff, 25, 4, {p.x, p.y}, p.dis); });
    endOnce(e, e.f >= e.fRemove && e.VecEff.size() == 0 && e.VecSubEff.size() == 0);
}

void paintTru2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        if (p) draw(e.fraImgEff, 0, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
    paintTru(e, g, e.VecSubEff);
}

// ---- 209, 242: claw rush ----

EffectThen setUpLeopard(Effect_Skill& e) {
    e.fraImgEff = grid(274, 23, 74, 3);
    e.frame = 0;
    e.vx = 12 * e.am_duong;
    e.x1000 = e.x;
    const Spot m = attackerMiddle(e);
    impactTimed(e, 30, 0, {e.x + 20 * e.am_duong, m.y}, 400);
    e.fRemove = 20;
    e.x = e.x1000 - 24 * e.am_duong;
    if (e.isAddSound) {
        sound(e, 42);
        e.addSoundBuffShort();
    }
    if (const auto a = attacker(e)) {
        for (const auto& b : a->vecBuffCur) {
            if (!b) continue;
            if (b->IdBuff == BUFF_LEOPARD || b->IdBuff == BUFF_HUOU) {
                e.frame = 1;
                break;
            }
            if (b->IdBuff == BUFF_SOI) {
                e.frame = 3;
                break;
            }
        }
    }
    if (e.frame != 0) {
        e.fraImgSubEff = grid(273, 24, 24, 4);
        e.mframe = {1, 0, 1, 0, 1, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
    } else {
        e.mframe = {1, 0, 1, 0, 1, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    }
    if (e.typeEffect == EFF_LEOPARD_1_L2) impactTimed(e, 147, e.frame, {e.x + 120 * e.am_duong, m.y}, 400);
    return EffectThen::Frame;
}

int poseAt(const Effect_Skill& e, int f) {
    return at(std::span<const int>(e.mframe.data(), e.mframe.size()), f, e.mframe.empty() ? 0 : e.mframe.back());
}

void stepLeopard(Effect_Skill& e) {
    stepParticles(e.VecEff);
    if (e.f == 2 || e.f == 4 || e.f == 6) {
        e.x = e.x1000 - 24 * e.am_duong;
        if (e.f == 6) {
            sound(e, 39);
            if (e.frame == 1) sound(e, 17);
        }
    }
    if (e.f >= 7 && std::abs(e.vx) <= 20) e.vx += 2 * e.am_duong;
    if (e.f == 8) {
        const auto t = target(e);
        if (valid(t)) knock(e, 2, t);
        impactTimed(e, 132, e.frame, {e.x + 10 * e.am_duong, attackerMiddle(e).y - 5}, 0);
    }
    const int pose = poseAt(e, e.f);
    if (e.frame == 1) {
        for (int k = 0; k <= pose; ++k) addParticle(e.VecEff, e.x, e.y - 12 * k, 0, 0, 3)->frame = pose;
    } else if (pose == 2) {
        addParticle(e.VecEff, e.x, e.y, 0, 0, 3)->frame = pose;
    }
    endOnce(e, e.f >= e.fRemove);
}

void paintLeopard(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (e.typeEffect == EFF_LEOPARD_1_L2 && a && e.f <= 10) {
        a->paintBody(g, a->x + 120 * e.am_duong, a->y, a->frame,
                     a->type_left_right == MainObject::DIR_LEFT ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE, true);
    }
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        if (e.frame == 1 && e.fraImgSubEff && e.fraImgSubEff->getImageFrame()) {
            drawGrid(e.fraImgSubEff, CRes::random(std::max(1, e.fraImgSubEff->maxNumFrame)), p->x, p->y,
                     mGraphics::TRANS_NONE, kCentre, g);
        }
        drawGrid(e.fraImgEff, p->frame + 6, p->x, p->y, mGraphics::TRANS_NONE, kCentre, g);
    }
    if (e.f < e.fRemove) drawGrid(e.fraImgEff, poseAt(e, e.f) + 6, e.x, e.y, e.Dir, kCentre, g);
}

// ---- 210, 243: earth split ----

EffectThen setUpDongDat1(Effect_Skill& e) {
    e.fraImgEff = sheet(310, 73, 59);
    e.fraImgSubEff = sheet(311, 149, 179);
    const auto a = attacker(e);
    e.fRemove = a && a == GameScreen::player ? 70 : 50;
    const Spot m = attackerMiddle(e);
    impactTimed(e, 30, 0, {e.x + 10, m.y}, 400);
    impactTimed(e, 30, 0, {e.x - 10, m.y}, 400);
    if (e.isAddSound) e.addSoundBuffShort();
    return EffectThen::Frame;
}

void stepDongDat1(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= 2 && e.f <= 22) addVir(e, 2, 5, 12, true);
    if (e.f == 15) {
        sound(e, 40);
        sound(e, 41);
        // Screen positions: the crack opens between the attacker and the own player.
        const auto me = GameScreen::player ? GameScreen::player : a;
        const int ax = a ? a->x : e.x, ay = a ? a->y : e.y;
        const int mx = me ? me->x : ax, my = me ? me->y : ay;
        e.x = ax + MotherCanvas::hw + CRes::random(10) - mx + 30;
        e.y = (ay - my) / 2 + MotherCanvas::hh + CRes::random(10);
        e.x1000 = e.x + CRes::random(10) - 90;
        e.y1000 = e.y + CRes::random(10);
    }
    if (e.f == 22 && valid(a)) {
        impact(e, 133, 0, {a->x, a->y});
        if (e.typeEffect == EFF_DONG_DAT_1_L2) impact(e, 113, 2, {a->x, a->y});
        liftAttacker(e, 3);
    }
    if (e.f >= 22 && e.f <= 32 && e.f % 2 == 0) {
        const int sub = e.typeEffect == EFF_DONG_DAT_1_L2 ? (e.f / 2) % 2 : 0;
        for (const auto& o : objects(e)) impact(e, 134, sub, middleOf(*o));
    }
    endOnce(e, e.f >= e.fRemove);
}

// Frame 0 of the sheet cut to a centred strip that widens as the crack opens.
void drawOpening(Effect_Skill& e, const std::shared_ptr<FrameImage>& sheetOf, int sx, int sy, mGraphics& g) {
    if (!sheetOf) return;
    const auto img = sheetOf->getImageFrame();
    if (!img) return;
    const int w = sheetOf->frameWidth, h = sheetOf->frameHeight;
    int part = w;
    if (e.f <= 23) {
        part = w / 3;
    } else if (e.f <= 26) {
        part = w / 2;
    }
    const auto cam = MainScreen::cameraMain;
    const int cx = cam ? cam->xCam : 0, cy = cam ? cam->yCam : 0;
    g.drawRegion(img, w / 2 - part / 2, 0, part, h, mGraphics::TRANS_NONE, static_cast<float>(sx + cx),
                 static_cast<float>(sy + cy), kCentre);
}

void paintDongDat1(Effect_Skill& e, mGraphics& g) {
    if (e.f < 21) return;
    drawOpening(e, e.fraImgEff, e.x, e.y, g);
    drawOpening(e, e.fraImgSubEff, e.x1000, e.y1000, g);
}

// ---- 211, 244: ground wave ----

EffectThen setUpDongDat2(Effect_Skill& e) {
    e.fraImgEff = sheet(118, 62, 64);
    if (e.typeEffect == EFF_DONG_DAT_2_L2) e.fraImgSubEff = sheet(138, 62, 64);
    e.fRemove = 30;
    const Spot m = attackerMiddle(e);
    impactTimed(e, 30, 0, {e.x + 10, m.y}, 600);
    impactTimed(e, 30, 0, {e.x - 10, m.y}, 600);
    if (const auto a = attacker(e)) e.y = a->y;
    if (e.isAddSound) e.addSoundBuffShort();
    return EffectThen::Frame;
}

void stepDongDat2(Effect_Skill& e) {
    stepParticles(e.VecSubEff);
    if (e.f >= 12 && e.f <= 30 && e.f % 2 == 0) {
        const int wave = (e.f - 12) / 2;
        const int radius = 30 + 18 * wave;
        for (const int side : {1, -1}) {
            const int rx = e.x + side * radius;
            if (!walkable(rx, e.y)) continue;
            addParticle(e.VecSubEff, rx, e.y, 0, 0, 9)->frame = wave % 2;
            impact(e, 110, 0, {rx, e.y});
            impact(e, 63, 0, {rx, e.y});
        }
        if (e.f % 4 == 0) sound(e, 41);
    }
    endOnce(e, e.f >= e.fRemove && e.VecSubEff.size() == 0);
}

void paintDongDat2(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        const auto& img = e.typeEffect == EFF_DONG_DAT_2_L2 && p->frame == 0 ? e.fraImgSubEff : e.fraImgEff;
        draw(img, (p->f / 3) % countOf(img), p->x, p->y, e.Dir, kFoot, g);
    }
}

// ---- 233: its set-up only; it ends at its first step with its results shown ----

EffectThen setUpAgent5(Effect_Skill& e) {
    e.fraImgEff = sheet(107, 50, 54);
    e.fRemove = 20;
    return EffectThen::Frame;
}
void stepAgent5(Effect_Skill& e) { e.removeEff(); }

}  // namespace

void registerSkyBossRows(EffectRegistry& registry) {
    static const EffectRegistry::Skills::Row rows[] = {
        {EFF_STORMGOD_1, "EFF_STORMGOD_1", &setUpStormgod1, &capped<stepStormgod1>, &paintStormgod1},
        {EFF_STORMGOD_2, "EFF_STORMGOD_2", &setUpStormgod2, &capped<stepStormgod2>, &paintStormgod2},
        {EFF_STORMGOD_3, "EFF_STORMGOD_3", &setUpStormgod3, &capped<stepStormgod3>, &paintStormgod3},
        {EFF_JESTER_1, "EFF_JESTER_1", &setUpJester1, &capped<stepJester1>, &paintJester1},
        {EFF_JESTER_2, "EFF_JESTER_2", &setUpJester2, &capped<stepJester2>, &paintVanish},
        {EFF_WIRELORD_1, "EFF_WIRELORD_1", &setUpWirelord1, &capped<stepWirelord1>, &paintWirelord1},
        {EFF_WIRELORD_2, "EFF_WIRELORD_2", &setUpWirelord2, &capped<stepWirelord2>, nullptr},
        {EFF_DROWSY_1, "EFF_DROWSY_1", &setUpDrowsy1, &capped<stepDrowsy1>, &paintDrowsy1},
        {EFF_DROWSY_2, "EFF_DROWSY_2", &setUpDrowsy2, &capped<stepDrowsy2>, &paintVanish},
        {EFF_LANCER_1, "EFF_LANCER_1", &setUpLancer1, &capped<stepLancer1>, &paintLancer1},
        {EFF_LANCER_2, "EFF_LANCER_2", &setUpLancer2, &capped<stepLancer2>, &paintLancer2},
        {EFF_LINH_TROI_1, "EFF_LINH_TROI_1", &setUpLinhTroi1, &capped<stepLinhTroi>, &paintLinhTroi},
        {EFF_LINH_TROI_2, "EFF_LINH_TROI_2", &setUpLinhTroi2, &capped<stepLinhTroi>, &paintLinhTroi},
        {EFF_TRU_1, "EFF_TRU_1", &setUpTru1, &capped<stepTru1>, &paintTru1},
        {EFF_LEOPARD_1, "EFF_LEOPARD_1", &setUpLeopard, &capped<stepLeopard>, &paintLeopard},
        {EFF_DONG_DAT_1, "EFF_DONG_DAT_1", &setUpDongDat1, &capped<stepDongDat1>, &paintDongDat1},
        {EFF_DONG_DAT_2, "EFF_DONG_DAT_2", &setUpDongDat2, &capped<stepDongDat2>, &paintDongDat2},
        {EFF_AGENT5_1, "EFF_AGENT5_1", &setUpAgent5, &stepAgent5, nullptr},
        {EFF_LEOPARD_1_L2, "EFF_LEOPARD_1_L2", &setUpLeopard, &capped<stepLeopard>, &paintLeopard},
        {EFF_DONG_DAT_1_L2, "EFF_DONG_DAT_1_L2", &setUpDongDat1, &capped<stepDongDat1>, &paintDongDat1},
        {EFF_DONG_DAT_2_L2, "EFF_DONG_DAT_2_L2", &setUpDongDat2, &capped<stepDongDat2>, &paintDongDat2},
        {EFF_TRU_2_LAN, "EFF_TRU_2_LAN", &setUpTru2, &capped<stepTru2>, &paintTru2},
    };
    registry.skills.add(rows);
}
