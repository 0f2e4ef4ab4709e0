#include <algorithm>
#include <initializer_list>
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
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// How high the long first skill's chef kicks from.
constexpr int kHighKick = 105;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;

bool is(const Effect_Skill& e, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), e.typeEffect) != ids.end();
}
int frames(const std::shared_ptr<FrameImage>& s) { return s ? std::max(1, s->nFrame) : 1; }
bool alive(const std::shared_ptr<MainObject>& o) { return valid(o) && o->Hp > 0 && o->Action != MainObject::AC_DIE; }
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
        if (e.f == 1) sound(e, Sound_Key::SOUND_EFF_DA_NHANH);
        if (e.f % 4 == 0) {
            const bool second = e.typeEffect == EFF_CHEF_S1_L2;
            if (!second) knock(e, 0, t);
            if (alive(t)) {
                impact(e, END_CHEF_1, 0, randomPoint(*t));
                impact(e, END_EFFECT_SKILL_1, 2, randomPoint(*t));
            }
            if (second) {
                knock(e, 1, t);
                if (alive(t)) impact(e, END_CHEF_1, 0, randomPoint(*t));
                if (const auto a = attacker(e); alive(a)) {
                    impact(e, END_CHEF_3, 0, {a->x + (e.Dir == 0 ? -25 : 25), a->y - a->dy - (a->hOne / 3) * 2 + 10});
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
        sound(e, Sound_Key::SOUND_EFF_CHEF_GONG);
        impactTimed(e, END_LINE_IN, 0, {e.x + (e.Dir == 0 ? -15 : 15), e.y - h}, 300);
    }
    const auto t = target(e);
    if (e.f == 8 && a && alive(t)) {
        GameScreen::addEffectEnd_ObjTo(END_CHEF_5, e.typeEffect == EFF_CHEF_S2_L1 ? 0 : 1,
                                       e.x + (e.Dir == 0 ? -27 : 27), e.y - h, t->ID, t->typeObject, e.Dir,
                                       e.objMainEff);
    }
    if (e.f >= e.fRemove) {
        if (a) a->dx = 0;
        e.removeEff();
    }
}

// ---- kick barrage (skill 3) ----

// A sheet and, for the ones the low-graphics set has, its low-graphics size.
struct Sheet {
    SheetId sheet{};
    int lowW = 0, lowH = 0;
};
struct BarrageSheets {
    int id;
    Sheet kick, dash, shot, trail, trail2;
};
constexpr Sheet kNone = {};
constexpr BarrageSheets kBarrageSheets[] = {
    {EFF_CHEF_S3_L1, {SHEET_CHEF_KICK}, {SHEET_SPARK_TRAIL}, {SHEET_KICK_FLIGHT}, kNone, kNone},
    {EFF_CHEF_S3_L2, {SHEET_CHEF_KICK}, {SHEET_SPARK_TRAIL}, {SHEET_KICK_FLIGHT_SKY, 35, 19}, kNone, kNone},
    {EFF_CHEF_S3_L3,
     {SHEET_CHEF_KICK},
     {SHEET_CHEF_DASH, 43, 50},
     {SHEET_SPARK_TRAIL_ORANGE},
     {SHEET_SPARK_TRAIL},
     kNone},
    // clang-format off
    {EFF_CHEF_S3_L4, {SHEET_CHEF_KICK_GOLD}, {SHEET_CHEF_DASH_GOLD}, {SHEET_SPARK_TRAIL_ORANGE},
     {SHEET_SPARK_TRAIL_PINK}, kNone},
    {EFF_CHEF_S3_L5, {SHEET_CHEF_KICK_GOLD}, {SHEET_CHEF_DASH_GOLD}, {SHEET_CHEF_SPARK_PINK}, {SHEET_SPARK_TRAIL_PINK},
     {SHEET_SPARK_TRAIL_ORANGE}},
    {EFF_CHEF_S3_L6, {SHEET_CHEF_KICK_GOLD}, {SHEET_CHEF_DASH_VIOLET}, {SHEET_CHEF_SPARK_VIOLET},
     {SHEET_SPARK_TRAIL_PINK}, {SHEET_SPARK_TRAIL_PINK}},
    {EFF_CHEF_S3_L7, {SHEET_CHEF_KICK_GOLD}, kNone, {SHEET_CHEF_SPARK_VIOLET}, {SHEET_SPARK_TRAIL_PINK},
     // clang-format on
     {SHEET_SPARK_TRAIL_PINK}},
};

std::shared_ptr<FrameImage> sheetOf(const Sheet& s) {
    if (s.sheet.w == 0) return nullptr;
    // Only the sheets with a low-graphics size come from the low-graphics set.
    if (s.lowW > 0) return strip(s.sheet, s.lowW, s.lowH);
    return strip(s.sheet);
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
    if (e.typeEffect == EFF_CHEF_S3_L7) e.fraImgSubEff = rows(SHEET_CHEF_BARRAGE, 12);
    faceAsAttacker(e);
    e.x1000 = e.x;
    e.y1000 = a ? a->y : e.y;
    e.x += e.Dir != 0 ? 16 : -16;
    sound(e, Sound_Key::SOUND_EFF_CHEF_GONG);
    if (a) impactTimed(e, END_LINE_IN, 0, {e.x, a->y - (a->hOne / 3) * 2}, longBarrage(e) ? 600 : 300);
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
    const auto way = e.create_Speed(dx, dy, std::make_shared<Point_Focus>(), from.x, from.y, from.x + dx, from.y + dy);
    return addParticle(e.VecEff, from.x, from.y, way->vx, way->vy, way->fRe);
}

void stepBarrageShort(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f > 3) {
        sound(e, Sound_Key::SOUND_EFF_DA_NHANH);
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
    fly(e.VecEff, [&e](const Point& s) {
        impact(e, e.typeEffect == EFF_CHEF_S3_L2 ? END_CHEF_3 : END_CHEF_1, 0, {s.x, s.y});
        impact(e, END_EFFECT_SKILL_1, 2, {s.x, s.y});
    });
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
    const int r = CRes::random_Am_0(15);
    auto first = kickShot(e, {e.x, e.y + r}, dx, dy);
    first->dis = hits;
    first->maxframe = maxdis;
    first->frame = frame;
    first->dir = e.Dir == 2 ? 2 : 0;
    if (!top) return;
    // Its mirror image leaves from the effect's own point.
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
            sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
            barrageShot(e, *a);
        }
    }
    if (e.f >= e.fRemove && e.VecSubEff.size() == 0) {
        stopShiver(e);
        e.removeEff();
        return;
    }
    const int markLife = frames(e.fraImgSub3Eff);
    walk(e.VecSubEff, [&](Point& m) {
        ++m.f;
        return m.f >= markLife;
    });
    const int sub = is(e, {EFF_CHEF_S3_L6, EFF_CHEF_S3_L7}) ? 0 : 7;
    walk(e.VecEff, [&](Point& s) {
        s.update();
        auto mark = addParticle(e.VecSubEff, s.x, s.y, 0, 0, markLife);
        mark->frame = s.frame;
        mark->dis = s.dir;
        if (s.f == s.fRe && s.dis == 1) {
            impact(e, END_CHEF_3, 0, {s.x, s.y});
            impact(e, END_PARTICAL_VL, sub, {s.x, s.y});
        }
        return s.f >= s.fRe + s.maxframe;
    });
}

// A frame counted on round a sheet; before its picture has come the count is unknown and n
// is asked for as it is (the sheet then draws nothing).
int cycle(const std::shared_ptr<FrameImage>& s, int n) {
    const int count = s ? s->nFrame : 0;
    return count > 0 ? n % count : n;
}

void paintBarrage(Effect_Skill& e, mGraphics& g) {
    const int step = std::max<int>(1, e.numNextFrame);
    if (e.f > 3 && e.f < e.fRemove) {
        draw(e.fraImgEff, cycle(e.fraImgEff, (e.f - 4) / step), e.x - e.xplus, e.y, e.Dir, kCentre, g);
    }
    if (!longBarrage(e)) {
        // The flying kicks, each with its own spin.
        for (const auto& s : e.VecEff) {
            if (!s) continue;
            draw(e.fraImgSubEff, cycle(e.fraImgSubEff, s->f), s->x, s->y, e.Dir, kCentre, g);
            draw(e.fraImgSub2Eff, cycle(e.fraImgSub2Eff, s->f + s->frame), s->x, s->y, e.Dir, kCentre, g);
        }
        return;
    }
    if (e.f > 1 && e.f < e.fRemove - 1) {
        draw(e.fraImgSubEff, cycle(e.fraImgSubEff, e.f / 2), e.x1000, e.y1000 + 5, e.Dir, kBottom, g);
    }
    // The kicks are their trails' heads; the higher levels' heads and trails come in variants.
    const bool variants = is(e, {EFF_CHEF_S3_L5, EFF_CHEF_S3_L6, EFF_CHEF_S3_L7});
    const bool top = e.typeEffect == EFF_CHEF_S3_L7;
    for (const auto& m : e.VecSubEff) {
        if (!m) continue;
        if (m->f == 0) {
            if (variants) {
                draw(e.fraImgSub2Eff, m->frame, m->x + e.am_duong * 5, m->y + 4, top ? m->dis : e.Dir, kCentre, g);
            } else {
                draw(e.fraImgSub2Eff, 0, m->x, m->y, e.Dir, kCentre, g);
            }
            continue;
        }
        draw(variants && m->frame != 0 ? e.fraImgSub4Eff : e.fraImgSub3Eff, m->f, m->x, m->y, e.Dir, kCentre, g);
    }
}

// ---- teleport kicks ----
// The chef vanishes and comes out beside or behind the target for each blow. Where she is put
// is drawn here only: the server is told nothing of it.

bool firstSkillCombo(const Effect_Skill& e) {
    return is(e, {EFF_CHEF_S1_L3, EFF_CHEF_S1_L4, EFF_CHEF_S1_L5, EFF_CHEF_S1_L3_OLD, EFF_AGENT_SLATE_2});
}

EffectThen setUpTeleport(Effect_Skill& e) {
    const auto a = attacker(e);
    e.fraImgEff = strip(e.typeEffect == EFF_AGENT_SLATE_2 ? SHEET_CHEF_TELEPORT_FLASH : SHEET_AFTER_IMAGE);
    switch (e.typeEffect) {
        case EFF_CHEF_S1_L3_OLD:
        case EFF_AGENT_SLATE_2:
            e.fRemove = 50;
            impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 300);
            break;
        case EFF_CHEF_S2_L3_OLD:
            e.fRemove = 44;
            if (a) {
                e.y = a->y;
                impactTimed(e, END_LINE_IN, 0, {e.x, e.y - a->hOne / 2}, 300);
            }
            break;
        case EFF_CHEF_S2_L3:
        case EFF_CHEF_S2_L4:
            e.fRemove = 24;
            if (a) e.y = a->y;
            break;
        default: e.fRemove = 16; break;
    }
    return EffectThen::Frame;
}

// The chef's kicking foot, lifted with her.
Spot footOf(const Effect_Skill& e, const MainObject& a) { return handPoint(a, e.am_duong, 25, 10); }
// Where a kick lands on the target, a little up or down each time.
Spot landingOn(const Effect_Skill& e, const MainObject& t) {
    return {t.x - e.am_duong * 5, t.y + CRes::random_Am_0(10) - t.hOne / 2};
}
// Beside the flash of the strongest kicks, at the chef's middle.
Spot streakBeside(const Effect_Skill& e, const MainObject& a, int ahead) {
    return {a.x + e.am_duong * ahead, a.y - a.hOne / 2 + 2};
}

void turnAbout(Effect_Skill& e, MainObject& a) {
    e.Dir = static_cast<int8_t>(e.Dir == MainObject::DIR_RIGHT ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT);
    e.am_duong = -e.am_duong;
    a.Dir = e.Dir;
}

// 30 px on the near side of the target, by the effect's facing.
void besideTarget(const Effect_Skill& e, MainObject& a, const MainObject& t) {
    a.x = t.x - e.am_duong * 30;
    a.y = t.y;
}

// True when the combo is over: its time is up, or the chef or the target is gone. The first
// skill lets the target land where it was thrown; the second shows the chef again.
bool comboOver(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    const bool both = valid(a) && valid(t);
    if (e.f < e.fRemove && both) return false;
    if (firstSkillCombo(e)) {
        if (both) {
            show(e);
            t->vx = 0;
        }
    } else if (valid(a)) {
        show(e);
    }
    e.removeEff();
    return true;
}

void stepFirstShort(Effect_Skill& e) {
    if (comboOver(e)) return;
    const auto a = attacker(e);
    const auto t = target(e);
    if (e.f == 1) besideTarget(e, *a, *t);
    if (e.f != 7 && e.f != 10 && e.f != 13) return;
    const bool fourth = e.typeEffect == EFF_CHEF_S1_L4;
    const bool fifth = e.typeEffect == EFF_CHEF_S1_L5;
    sound(e, Sound_Key::SOUND_EFF_DAM_TAY);
    knock(e, 0, t);
    impact(e, END_CHEF_4, fifth && e.f != 10 ? 1 : 0, footOf(e, *a));
    impact(e, END_FIGHTER_6, fourth ? 4 : 0, landingOn(e, *t));
    if (e.f != 10) return;
    impact(e, END_PARTICAL_VL, 7, footOf(e, *a));
    if (fourth) impact(e, END_FIGHTER_S1_S4, 1, streakBeside(e, *a, 25));
    if (fifth) impact(e, END_FIGHTER_S1_S4, 4, streakBeside(e, *a, 20));
}

// The long first skill: two kicks, then the target is thrown up, kicked from above and falls.
void stepFirstLong(Effect_Skill& e) {
    if (comboOver(e)) return;
    const auto a = attacker(e);
    const auto t = target(e);
    const bool agent = e.typeEffect == EFF_AGENT_SLATE_2;
    if (e.f == 10) {
        besideTarget(e, *a, *t);
        return;
    }
    if (e.f == 12 || e.f == 17) {
        sound(e, Sound_Key::SOUND_EFF_DAM_TAY);
        if (agent) {
            impact(e, END_SWORDMAN_7, 0, footOf(e, *a));
            impact(e, END_PARTICAL_VL, 1, footOf(e, *a));
        } else {
            impact(e, END_CHEF_4, 0, footOf(e, *a));
        }
        impact(e, END_FIGHTER_6, 0, landingOn(e, *t));
    }
    if (e.f == 20) {
        e.vy1000 = 35;
        hide(e);
    }
    if (e.f >= 20 && e.f <= 27) {
        t->dy = e.yplus;
        e.yplus += e.vy1000;
        if (e.vy1000 > 0) e.vy1000 -= 5;
        knock(e, -1, t);
    }
    if (e.f == 23) {
        liftAttacker(e, kHighKick);
        turnAbout(e, *a);
        a->x = t->x - e.am_duong * 30;
        impactTimed(e, END_LINE_IN, 0, {a->x - e.am_duong * 5, a->y - a->hOne / 2 - a->dy}, 400);
    }
    if (e.f == 25) show(e);
    if (e.f >= 23 && e.f <= 40) {
        liftAttacker(e, kHighKick);
        if (e.f >= 27) t->dy = kHighKick;
        knock(e, -1, t);
    }
    if (e.f == 40) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        addVir(e, 5, 5, 10, true);
        if (agent) {
            impact(e, END_SWORDMAN_7, 0, footOf(e, *a));
            impact(e, END_PARTICAL_VL, 1, footOf(e, *a));
        } else {
            impact(e, END_CHEF_4, 0, footOf(e, *a));
            impact(e, END_CHEF_3, 0, {t->x - e.am_duong * 5, t->y - t->dy - t->hOne / 2});
        }
        e.vy1000 = 10;
        e.yplus = 120;
    }
    if (e.f >= 41 && e.f <= 46) {
        e.yplus -= e.vy1000;
        e.vy1000 += 5;
        t->dy = std::max(0, e.yplus);
        t->vx = e.am_duong * 15;
        a->updateDy();
    }
    if (e.f == 48 || e.f == 49) t->vx = 0;
}

// Out of sight, turned about, back where the combo began.
void goHome(Effect_Skill& e, MainObject& a) {
    hide(e);
    turnAbout(e, a);
    a.x = e.x;
    a.y = e.y;
}

// The chef is out of sight on the turn of every ten frames, from `from` to `to`.
void hiddenOnTheTurns(Effect_Skill& e, int from, int to) {
    const int tens = e.f % 10;
    if (e.f >= from && e.f <= to && (tens == 0 || tens == 1)) {
        hide(e);
    } else {
        show(e);
    }
}

// The long second skill: two kicks from each side in turn, then back to her start.
void stepSecondLong(Effect_Skill& e) {
    if (comboOver(e)) return;
    const auto a = attacker(e);
    const auto t = target(e);
    hiddenOnTheTurns(e, 6, 34);
    if (e.f == 10 || e.f == 20 || e.f == 30) {
        if (e.f != 10) turnAbout(e, *a);
        besideTarget(e, *a, *t);
        return;
    }
    if (e.f >= 10 && e.f < 40 && (e.f % 10 == 2 || e.f % 10 == 7)) {
        if (e.f % 10 == 2) sound(e, Sound_Key::SOUND_EFF_DA);
        addVir(e, 5, 5, 10, true);
        impact(e, END_CHEF_4, 0, footOf(e, *a));
        impact(e, END_FIGHTER_6, 0, landingOn(e, *t));
        knock(e, 0, t);
    }
    if (e.f == 42) goHome(e, *a);
}

void stepSecondShort(Effect_Skill& e) {
    if (comboOver(e)) return;
    const auto a = attacker(e);
    const auto t = target(e);
    const bool fourth = e.typeEffect == EFF_CHEF_S2_L4;
    hiddenOnTheTurns(e, 6, 24);
    if (e.f == 1 || e.f == 10 || e.f == 20) {
        turnAbout(e, *a);
        besideTarget(e, *a, *t);
        return;
    }
    if (e.f <= 22 && e.f % 5 == 2) {
        const bool loud = e.f % 10 == 2;
        if (loud) sound(e, Sound_Key::SOUND_EFF_DA);
        if (loud || fourth) impact(e, END_PARTICAL_VL, 7, landingOn(e, *t));
        addVir(e, 5, 5, 10, true);
        impact(e, END_CHEF_4, 0, footOf(e, *a));
        impact(e, END_FIGHTER_6, fourth ? 4 : 0, landingOn(e, *t));
        if (fourth) impactFacing(e, END_FIGHTER_S1_S4, 2, streakBeside(e, *a, 25), a->Dir);
        knock(e, 0, t);
    }
    if (e.f == 22) goHome(e, *a);
}

// The pose she leaves behind as she vanishes: the first skill's at its start, the old first
// skill's as it throws, the others' while she is out of sight.
void paintTeleport(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || !e.fraImgEff) return;
    bool flash = false;
    if (is(e, {EFF_CHEF_S1_L3, EFF_CHEF_S1_L4, EFF_CHEF_S1_L5})) {
        flash = e.f >= 0 && e.f <= 5;
    } else if (is(e, {EFF_CHEF_S1_L3_OLD, EFF_AGENT_SLATE_2})) {
        flash = e.f >= 20 && e.f <= 25;
    } else {
        flash = a->isTanHinh;
    }
    if (flash) e.fraImgEff->drawFrame(0, a->x, a->y - a->dy, e.Dir, kBottom, g);
}

// ---- sea kicks ----

EffectThen setUpSeaKick(Effect_Skill& e) {
    const auto a = attacker(e);
    e.fraImgEff = strip(SHEET_AFTER_IMAGE);
    e.fraImgSubEff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    e.fRemove = e.typeEffect == EFF_CHEF_SEA_L1 ? 15 : 20;
    if (a) e.y = a->y;
    return EffectThen::Frame;
}

void placeAt(MainObject& a, int x, int y) {
    a.x = x;
    a.y = y;
}

// Two kicks from the target's near side, then back to where she stood.
void stepSeaOne(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (e.f >= e.fRemove) {
        if (valid(a)) placeAt(*a, e.x, e.y);
        e.removeEff();
        return;
    }
    if (valid(a)) {
        if (e.f < 5 || (e.f >= 11 && e.f <= 15)) {
            hide(e);
        } else {
            show(e);
        }
    }
    if (e.f == 2 && valid(a) && valid(t)) placeAt(*a, t->x - e.am_duong * 20, t->y);
    if (e.f == 12 && valid(a)) placeAt(*a, e.x, e.y);
    if ((e.f == 6 || e.f == 9) && t && t->hOne > 0) {
        if (e.f == 6) sound(e, Sound_Key::SOUND_EFF_DAM_TAY);
        if (valid(t)) {
            impact(e, END_CHEF_1, 0, randomPoint(*t));
            impact(e, END_EFFECT_SKILL_1, 2, randomPoint(*t));
        }
    }
}

// Two kicks from the near side, two from the far side facing back, then home.
void stepSeaTwo(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (e.f >= e.fRemove) {
        if (valid(a)) {
            placeAt(*a, e.x, e.y);
            show(e);
            a->Dir = e.Dir;
        }
        e.removeEff();
        return;
    }
    const bool both = valid(a) && valid(t);
    if (valid(a)) {
        if (e.f <= 4 || (e.f >= 8 && e.f <= 13) || e.f == 19) {
            hide(e);
        } else {
            show(e);
        }
    }
    if (e.f == 2 && both) {
        placeAt(*a, t->x - e.am_duong * 20, t->y);
        a->Dir = e.Dir;
    }
    if (e.f == 12 && both) {
        placeAt(*a, t->x + e.am_duong * 20, t->y);
        a->Dir = static_cast<int8_t>(e.Dir == MainObject::DIR_LEFT ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT);
    }
    if (e.f == 19 && valid(a)) {
        placeAt(*a, e.x, e.y);
        a->Dir = e.Dir;
    }
    const bool kick = e.f == 4 || e.f == 6 || e.f == 14 || e.f == 16;
    if (!kick || !t || t->hOne <= 0) return;
    if (e.f == 4 || e.f == 14) sound(e, Sound_Key::SOUND_EFF_DAM_TAY);
    if (!both) return;
    if (a->hOne > 0) {
        impact(e, END_CHEF_4, 0,
               {a->x + (a->Dir == MainObject::DIR_RIGHT ? 25 : -25), a->y - (a->hOne / 3) * 2 - a->dy + 10});
    }
    if (e.typeEffect == EFF_CHEF_SEA_L2) {
        impact(e, END_CHEF_1, 0, randomPoint(*t));
        return;
    }
    Spot high = randomPoint(*t);
    high.y -= 10;
    impact(e, END_GUNNER_2, 0, high);
    addVir(e, 5, 5, 10, true);
}

// The flashes of the kicks on the chef's feet: the puff turned her way, the streak as it is.
void paintSeaKick(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    const bool first = e.typeEffect == EFF_CHEF_SEA_L1;
    const auto at = [&e](std::initializer_list<int> ticks) {
        return std::find(ticks.begin(), ticks.end(), e.f) != ticks.end();
    };
    const bool puff = first ? at({4, 10, 14}) : at({2, 14, 18});
    const bool streak = first ? at({1, 3, 11, 13}) : at({3, 12, 19});
    if (puff && e.fraImgSubEff) e.fraImgSubEff->drawFrame(0, a->x, a->y, e.Dir, kBottom, g);
    if (streak && e.fraImgEff) e.fraImgEff->drawFrame(0, a->x, a->y, mGraphics::TRANS_NONE, kBottom, g);
}

// The chef's kicks: the close and dash kicks, the kick barrages of her third skill, the
// teleport kicks (also a boss's) and her sea kicks.
void registerChefKickRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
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
        {EFF_CHEF_S1_L3, "EFF_CHEF_S1_L3", &setUpTeleport, &capped<stepFirstShort>, &paintTeleport},
        {EFF_CHEF_S1_L4, "EFF_CHEF_S1_L4", &setUpTeleport, &capped<stepFirstShort>, &paintTeleport},
        {EFF_CHEF_S1_L5, "EFF_CHEF_S1_L5", &setUpTeleport, &capped<stepFirstShort>, &paintTeleport},
        {EFF_CHEF_S1_L3_OLD, "EFF_CHEF_S1_L3_OLD", &setUpTeleport, &capped<stepFirstLong>, &paintTeleport},
        {EFF_AGENT_SLATE_2, "EFF_AGENT_SLATE_2", &setUpTeleport, &capped<stepFirstLong>, &paintTeleport},
        {EFF_CHEF_S2_L3, "EFF_CHEF_S2_L3", &setUpTeleport, &capped<stepSecondShort>, &paintTeleport},
        {EFF_CHEF_S2_L4, "EFF_CHEF_S2_L4", &setUpTeleport, &capped<stepSecondShort>, &paintTeleport},
        {EFF_CHEF_S2_L3_OLD, "EFF_CHEF_S2_L3_OLD", &setUpTeleport, &capped<stepSecondLong>, &paintTeleport},
        {EFF_CHEF_SEA_L1, "EFF_CHEF_SEA_L1", &setUpSeaKick, &capped<stepSeaOne>, &paintSeaKick},
        {EFF_CHEF_SEA_L2, "EFF_CHEF_SEA_L2", &setUpSeaKick, &capped<stepSeaTwo>, &paintSeaKick},
        {EFF_CHEF_SEA_L3, "EFF_CHEF_SEA_L3", &setUpSeaKick, &capped<stepSeaTwo>, &paintSeaKick},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerChefKickRows);
