#include "skills/TechniqueRows.h"

#include <algorithm>
#include <memory>
#include <span>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/CanvasDisplay.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

int mirrorWhenRight(const Effect_Skill& e) {
    return e.Dir == MainObject::DIR_RIGHT ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
}
void faceForward(Effect_Skill& e) { e.am_duong = facing(e); }
// The target's x, or the aim point's once the target has left.
int targetX(const Effect_Skill& e) {
    const auto t = target(e);
    return t ? t->x : e.toX;
}
// Turns a facing round: right becomes left, anything else right.
int8_t flipped(int dir) {
    return static_cast<int8_t>(dir == MainObject::DIR_RIGHT ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
}
// The attacker steps out of its rift at x, turned round, seen again; the effect turns with it.
void stepOutAt(Effect_Skill& e, int x) {
    e.Dir = flipped(e.Dir);
    faceForward(e);
    if (const auto a = attacker(e)) {
        // Placed, not walked: the own player's next standing report gives the server the place.
        a->x = x;
        a->Dir = flipped(a->Dir);
    }
    impact(e, END_TELEPORT, 0, {x, e.y});
    show(e);
}

// ---- the projectile fans: the gale, the needle and the eel fangs ----

struct Wave {
    int tick;
    int dy[2];
    int count;
};

struct Fan {
    int id;
    int vMax;
    int fRemove;
    SheetId image;
    int frames;
    // A projectile leaves once it has flown this many ticks past its arrival; -1: it stays.
    int flightAfter;
    int kind1, sub1, kind2, sub2;
    // Sound 13 each tick from this tick on; -1: none.
    int soundFrom;
    // Projectiles launched after the set-up, from (x1000, y).
    std::span<const Wave> waves;
};

constexpr Wave kFangs[] = {{2, {-8, 8}, 2}, {4, {0, 0}, 1}};
constexpr Wave kFangsL2[] = {{2, {-14, 14}, 2}, {4, {-8, 8}, 2}, {6, {0, 0}, 1}};

constexpr Fan kFans[] = {
    {EFF_GALE, 16, 22, SHEET_GALE, 1, 15, END_SWORDMAN_7, 0, END_PARTICAL_VL, 8, 3, {}},
    {EFF_NEEDLE, 17, 14, SHEET_NEEDLE, 1, -1, END_CHEF_3, 0, END_PARTICAL_VL, 5, -1, {}},
    {EFF_EEL, 12, 20, SHEET_EEL_FANG, 4, 25, END_SUPER_ATTACK, 3, END_PARTICAL_VL, 3, 2, kFangs},
    {EFF_EEL_L2, 12, 20, SHEET_EEL_FANG_BLUE, 4, 25, END_SWORDMAN_7, 0, END_PARTICAL_VL, 7, 2, kFangsL2},
};

const Fan* fanOf(int id) {
    for (const Fan& k : kFans) {
        if (k.id == id) return &k;
    }
    return nullptr;
}

// A projectile from (sx, sy) aimed at the effect's target point, `dy` off the straight line.
// It keeps its target in (x2, y2) and the order it was launched in in subType.
void launch(Effect_Skill& e, int sx, int sy, int dy) {
    const auto way = e.create_Speed(30 * e.am_duong, dy, std::make_shared<Point_Focus>(), sx, sy, e.toX, e.toY);
    auto p = addParticle(e.VecEff, sx, sy, way->vx, way->vy, way->fRe);
    p->x2 = way->toX;
    p->y2 = way->toY;
    p->subType = e.VecEff.size() - 1;
}

// The gale's blades leave one after another, 4 ticks apart; the needle waits 3 ticks.
bool movesNow(const Effect_Skill& e, const Point& p) {
    if (e.typeEffect == EFF_GALE) return e.f > 4 * p.subType + 3;
    if (e.typeEffect == EFF_NEEDLE) return e.f >= 3;
    return true;
}

EffectThen setUpFan(Effect_Skill& e) {
    const Fan* k = fanOf(e.typeEffect);
    if (!k) return EffectThen::Frame;
    faceAsAttacker(e);
    faceForward(e);
    e.x1000 = e.x + 30 * e.am_duong;
    e.vMax = k->vMax;
    e.fRemove = k->fRemove;
    e.fraImgEff = rows(k->image, k->frames);
    if (e.typeEffect == EFF_GALE) {
        for (const int dy : {0, -7, 7}) launch(e, e.x, e.y, dy);
    } else if (e.typeEffect == EFF_NEEDLE) {
        launch(e, e.x, e.y, 0);
        if (const auto a = attacker(e)) {
            impactTimed(e, END_LINE_IN, 0, {e.x + 15 * e.am_duong, a->y - a->hOne / 3 * 2}, 200);
        }
    }
    return EffectThen::Frame;
}

void pair(const Effect_Skill& e, const Fan& k, Spot at) {
    impact(e, k.kind1, k.sub1, at);
    impact(e, k.kind2, k.sub2, at);
}

void stepFan(Effect_Skill& e) {
    const Fan* k = fanOf(e.typeEffect);
    if (!k) {
        e.removeEff();
        return;
    }
    if (k->soundFrom >= 0 && e.f >= k->soundFrom) sound(e, Sound_Key::SOUND_EFF_DA_NHANH);
    bool firstMoved = false;
    for (int i = 0; i < e.VecEff.size(); ++i) {
        const auto& p = e.VecEff.elementAt(i);
        if (!p || !movesNow(e, *p)) continue;
        p->update();
        if (i == 0) firstMoved = true;
    }
    if (!k->waves.empty()) {
        e.x1000 = e.x + 30 * e.am_duong;
        for (const Wave& w : k->waves) {
            if (w.tick != e.f) continue;
            for (int n = 0; n < w.count; ++n) launch(e, e.x1000, e.y, w.dy[n]);
        }
    }
    const auto first = e.VecEff.size() > 0 ? e.VecEff.elementAt(0) : nullptr;
    if (e.typeEffect == EFF_NEEDLE) {
        // The shot lands at its fourth tick however far the target stands.
        if (e.f == 4) pair(e, *k, first ? Spot{first->x2, first->y2} : Spot{e.toX, e.toY});
        if (e.f >= e.fRemove) {
            impact(e, END_CHEF_1, 0, {e.toX, e.toY});
            e.removeEff();
        }
        return;
    }
    // Only the leading projectile marks the hit, on the tick it arrives.
    if (first && firstMoved && first->f == first->fRe) pair(e, *k, {first->x2, first->y2});
    walk(e.VecEff, [&](Point& p) { return p.f >= p.fRe + k->flightAfter; });
    if (e.f >= e.fRemove && e.VecEff.size() == 0) {
        impact(e, END_CHEF_1, 0, {e.toX, e.toY});
        e.removeEff();
    }
}

void paintFan(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    const int n = frameCount(e.fraImgEff);
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        switch (e.typeEffect) {
            case EFF_GALE:
                if (e.f > 4 * p->subType + 3) e.fraImgEff->drawFrame(0, p->x, p->y, mirrorWhenRight(e), kCentre, g);
                break;
            case EFF_NEEDLE:
                if (e.f >= 3) e.fraImgEff->drawFrame(0, p->x, p->y - 5, mirrorWhenRight(e), kCentre, g);
                break;
            default: e.fraImgEff->drawFrame((p->f + p->frame) % n, p->x, p->y, e.Dir, kCentre, g); break;
        }
    }
}

// ---- the rifts: the attacker goes in at its place and comes out beyond the target ----

EffectThen setUpRift(Effect_Skill& e) {
    e.fRemove = 26;
    e.levelPaint = -1;
    e.fraImgEff = rows(SHEET_RIFT, 2);
    return EffectThen::Frame;
}

void stepRift(Effect_Skill& e) {
    switch (e.f) {
        case 1: e.x1000 = e.x; break;
        case 6:
            hide(e);
            if (const auto a = attacker(e)) impact(e, END_TELEPORT, 0, {a->x, e.y});
            break;
        case 15: e.x1000 = targetX(e) + 40 * e.am_duong; break;
        case 20: stepOutAt(e, e.x1000); break;
        case 23: impact(e, END_SUPER_ATTACK, 2, {targetX(e), e.y}); break;
        default: break;
    }
    if (e.f >= e.fRemove) e.removeEff();
}

void paintRift(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    if (!((e.f >= 2 && e.f <= 11) || (e.f >= 16 && e.f <= 25))) return;
    e.fraImgEff->drawFrame(CanvasDisplay::gameTickChia4 % 2, e.x1000, e.y + 3, 0, kCentre, g);
}

void stepRiftL2(Effect_Skill& e) {
    const int tx = targetX(e);
    const int s = e.am_duong;
    switch (e.f) {
        case 2: e.addPoint(e.x, e.y); break;
        case 6: e.addPoint(tx + 90 * s, e.y - 60); break;
        case 8: e.addPoint(tx - 90 * s, e.y - 60); break;
        case 12: e.addPoint(tx + 90 * s, e.y + 60); break;
        case 16: e.addPoint(tx - 90 * s, e.y + 60); break;
        case 20: e.addPoint(tx + 40 * s, e.y); break;
        default: break;
    }
    // Into a rift every fourth tick: the first rift at tick 4, the sixth at tick 24.
    if (e.f >= 4 && e.f <= 24 && e.f % 4 == 0) {
        hide(e);
        const int rift = (e.f - 4) / 4;
        if (rift < e.VecEff.size()) {
            if (const auto& p = e.VecEff.elementAt(rift)) impact(e, END_TELEPORT, 0, {p->x, p->y});
        }
    }
    if (e.f == 23) impact(e, END_SUPER_ATTACK, 2, {tx, e.y});
    if (e.f == 25) stepOutAt(e, tx + 40 * s);
    if (e.f >= e.fRemove) e.removeEff();
}

void paintRiftL2(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgEff->drawFrame(CanvasDisplay::gameTickChia4 % 2, p->x, p->y, e.Dir, kCentre, g);
    }
}

// ---- the sand-blade storms: grains whirl round the target and burst ----

EffectThen setUpStorm(Effect_Skill& e) {
    e.fRemove = 15;
    e.fraImgEff = rows(SHEET_SAND_GRAINS, 2);
    return EffectThen::Frame;
}

void burst(const Effect_Skill& e, const Point& p) {
    const int kind = e.typeEffect == EFF_SPRAY_L2 ? 1 + CRes::random(3) : 2;
    const Spot at{p.x, p.y};
    if (kind == 2) {
        impact(e, END_MON_DANH_MANH, 0, at);
        if (CRes::random(4) == 0) impact(e, END_PARTICAL_VL, 4, at);
        return;
    }
    impact(e, END_NAVIGATOR_4, kind, at);
    if (CRes::random(4) == 0) impact(e, END_PARTICAL_VL, kind == 1 ? 3 : 8, at);
}

void stepStorm(Effect_Skill& e) {
    if (e.f >= e.fRemove && e.VecSubEff.size() == 0) {
        e.removeEff();
        return;
    }
    for (int i = 0; i < e.VecSubEff.size();) {
        const auto p = e.VecSubEff.elementAt(i);
        if (!p) {
            e.VecSubEff.removeElementAt(i);
            continue;
        }
        p->update();
        if (p->f >= p->fRe) {
            burst(e, *p);
            e.VecSubEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
    if (e.f >= e.fRemove || MotherCanvas::lowGraphic) return;
    const auto t = target(e);
    if (!valid(t)) return;
    for (int n = 0; n < 2; ++n) {
        const int px = t->x + CRes::random_Am_0(15);
        const int py = t->y + CRes::random_Am_0(10) - t->hOne / 2;
        const int vx = CRes::random_Am_0(4);
        const int vy = CRes::random_Am_0(5);
        addParticle(e.VecSubEff, px, py, vx, vy, CRes::random(10, 14));
    }
}

void paintStorm(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    const int n = frameCount(e.fraImgEff);
    for (const auto& p : e.VecSubEff) {
        if (p) e.fraImgEff->drawFrame(p->f % n, p->x, p->y, 0, kCentre, g);
    }
}

// ---- the rain of blows: streaks fall on the target and splash ----
// Drop x is kept from the target's x, drop y from the effect's y.

void placeDrop(const Effect_Skill& e, Point& p) {
    const bool l2 = e.typeEffect == EFF_STAG_L2;
    p.frame = CRes::random(5);
    p.x = CRes::random_Am_0(l2 ? 60 : 40);
    p.y = -CRes::random(60) - 10;
    p.dis = l2 ? CRes::random(6) : 2;
}

EffectThen setUpRain(Effect_Skill& e) {
    e.fRemove = 20;
    const int drops = CanvasDisplay::isLowGraOrWP_PvP() ? 10 : e.typeEffect == EFF_STAG_L2 ? 60 : 30;
    e.fraImgEff = grid(SHEET_RAIN_STREAK, 1);
    e.fraImgSubEff = grid(SHEET_SPARK_LARGE, 4);
    for (int n = 0; n < drops; ++n) {
        auto p = std::make_shared<Point>();
        placeDrop(e, *p);
        p->vy = 20;
        e.VecEff.addElement(p);
    }
    return EffectThen::Frame;
}

void stepRain(Effect_Skill& e) {
    if (e.f >= 4) sound(e, Sound_Key::SOUND_EFF_DA_NHANH);
    if (e.f == 5) {
        const auto t = target(e);
        impact(e, END_SWORDMAN_7, 0, t ? Spot{t->x, t->y - t->hOne / 2} : Spot{e.toX, e.toY});
    }
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        p->x += p->vx;
        p->y += p->vy;
        if (p->y < 40) continue;
        placeDrop(e, *p);
        auto spark = std::make_shared<Point>(CRes::random_Am_0(40), CRes::random_Am_0(30));
        spark->dis = e.typeEffect == EFF_STAG_L2 ? CRes::random(10) : 5;
        spark->maxframe = 3;
        e.VecSubEff.addElement(spark);
    }
    walk(e.VecSubEff, [&](Point& s) { return ++s.frame >= s.maxframe; });
    if (e.f >= e.fRemove) e.removeEff();
}

void paintRain(Effect_Skill& e, mGraphics& g) {
    const int tx = targetX(e);
    if (e.fraImgEff) {
        for (const auto& p : e.VecEff) {
            if (p) e.fraImgEff->drawFrameNew(p->frame + 5 * p->dis, tx + p->x, e.y + p->y, 0, kCentre, g);
        }
    }
    if (e.fraImgSubEff) {
        for (const auto& s : e.VecSubEff) {
            if (s) e.fraImgSubEff->drawFrameNew(s->frame + 4 * s->dis, tx + s->x, e.y + s->y, 0, kCentre, g);
        }
    }
}

// ---- the goal kick: the ball flies from the attacker into a goal 200 px to its right ----

std::shared_ptr<FrameImage> packedRows(const char* path, int rows) {
    auto img = mImage::createImage(path);
    return img ? std::make_shared<FrameImage>(img, rows) : nullptr;
}

EffectThen setUpGoal(Effect_Skill& e) {
    e.fraImgSubEff = packedRows("/eff/khungthanh.png", 1);
    e.fraImgEff = packedRows("/eff/ball.png", 4);
    const auto a = attacker(e);
    if (a) {
        e.x = a->x;
        e.y = a->y;
    }
    e.toX = e.x + 200;
    e.toY = e.y - 30;
    e.vMax = 10;
    e.create_Speed(200, -30 - CRes::random(20), nullptr);
    e.fRemove = 40;
    if (a) a->Dir = MainObject::DIR_RIGHT;
    return EffectThen::Frame;
}

void stepGoal(Effect_Skill& e) {
    // Past the goal line the ball drops into the net.
    if (e.toX < e.x) {
        e.x = e.toX;
        if (e.y < e.toY + 20) e.y += 5;
    }
    if (e.f == 10) {
        if (const auto a = attacker(e)) impact(e, END_FIGHTER_S1_S4, 4, {a->x + 20, a->y - a->hOne / 2 + 2});
    }
    if (e.f == 15) impact(e, END_GOAL, 0, {e.toX, e.toY - 55});
    if (e.f >= e.fRemove) e.removeEff();
}

void paintGoal(Effect_Skill& e, mGraphics& g) {
    if (e.fraImgEff) e.fraImgEff->drawFrame(e.f % frameCount(e.fraImgEff), e.x, e.y, 0, kCentre, g);
    if (e.fraImgSubEff) e.fraImgSubEff->drawFrame(0, e.toX, e.toY, 0, kCentre, g);
}

}  // namespace

namespace technique {

EffectThen setUpChanter(Effect_Skill& e) {
    e.numNextFrame = 2;
    e.fRemove = 15;
    e.x += e.Dir == MainObject::DIR_LEFT ? -20 : 20;
    e.fraImgEff = rows(SHEET_CHANTER_FAN, 4);
    return EffectThen::Frame;
}

void paintChanter(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff || e.f < 0) return;
    const int step = std::max<int>(1, e.numNextFrame);
    e.fraImgEff->drawFrame(e.f / step % frameCount(e.fraImgEff), e.x, e.y, e.Dir, kCentre, g);
}

}  // namespace technique

namespace {

// The martial-art techniques: the gale and the needle, the two rifts, the sand-blade
// storms, the eel fangs, the rain of blows and the goal kick.
void registerTechniqueRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_GALE, "EFF_GALE", &setUpFan, &capped<stepFan>, &paintFan},
        {EFF_NEEDLE, "EFF_NEEDLE", &setUpFan, &capped<stepFan>, &paintFan},
        {EFF_RIFT, "EFF_RIFT", &setUpRift, &capped<stepRift>, &paintRift},
        {EFF_RIFT_L2, "EFF_RIFT_L2", &setUpRift, &capped<stepRiftL2>, &paintRiftL2},
        {EFF_SPRAY, "EFF_SPRAY", &setUpStorm, &capped<stepStorm>, &paintStorm},
        {EFF_SPRAY_L2, "EFF_SPRAY_L2", &setUpStorm, &capped<stepStorm>, &paintStorm},
        {EFF_EEL, "EFF_EEL", &setUpFan, &capped<stepFan>, &paintFan},
        {EFF_EEL_L2, "EFF_EEL_L2", &setUpFan, &capped<stepFan>, &paintFan},
        {EFF_STAG, "EFF_STAG", &setUpRain, &capped<stepRain>, &paintRain},
        {EFF_STAG_L2, "EFF_STAG_L2", &setUpRain, &capped<stepRain>, &paintRain},
        {EFF_GOAL, "EFF_GOAL", &setUpGoal, &capped<stepGoal>, &paintGoal},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerTechniqueRows);
