/*
 * Runs two ice skills, the falling shards and the lance shot, each as a set-up, a step and a paint
 * function joined in the table at the end. The upgraded forms share these functions, and the steps
 * branch on `typeEffect`. VecEff holds the shards or the shot in flight and VecSubEff the drifting
 * flecks; the steps age, move and drop them, and the paints only read them. Set-up loads the
 * sheets and fills the frame table or offsets that painting looks up.
 */
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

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
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// Nearer than this, the upgraded ice shot bursts on both sides of its target.
constexpr int kNearBurst = 60;

// The ice field's frame by tick; -1 draws none.
const std::vector<int> kFieldFrames = {-1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3,
                                       3,  3,  3,  3,  3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0};

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;

// Each picture stays for two ticks and the strip loops: with three pictures, ages 0 and 1 show
// picture 0 and age 6 shows it again.
void paintFlecks(const Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgSub3Eff) return;
    const int n = frameCount(e.fraImgSub3Eff);
    for (const auto& p : e.VecSubEff) {
        if (p) e.fraImgSub3Eff->drawFrame((p->f / 2) % n, p->x, p->y, 0, kCentre, g);
    }
}

void mist(Effect_Skill& e) {
    const int px = e.x + CRes::random_Am_0(15);
    const int py = e.y - CRes::random(20);
    addParticle(e.VecSubEff, px, py, CRes::random_Am_0(3), -CRes::random(3, 7), 10);
}

void startFromFeet(Effect_Skill& e) {
    e.addSoundBuff();
    // Without an attacker the effect keeps its own y and the opening line is left out.
    if (const auto a = attacker(e)) {
        e.y = a->y;
        impactTimed(e, END_LINE_IN, 0, {e.x, a->y - a->hOne / 2}, 1200);
    }
    // This is the earliest end, not a fixed one: each step also waits for one of its lists to
    // empty.
    e.fRemove = 30;
}

// ---- the ice field ----

EffectThen setUpField(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_ICE_SHARD);
    e.fraImgSub2Eff = strip(SHEET_ICE_FROST);
    e.fraImgSub3Eff = strip(SHEET_ICE_MIST);
    e.mframe = kFieldFrames;
    startFromFeet(e);
    return EffectThen::Frame;
}

// A shard that waits `delay` ticks, then falls somewhere over the attacker's half screen.
void skyShard(Effect_Skill& e, const MainObject& a, int delay) {
    // The start height grows with the speed, so slow and fast shards need about the same number of
    // ticks to come down. At speed 30 a shard starts 180 above the attacker's y and covers 150 in
    // five moves or 210 in seven.
    const int vy = CRes::random(30, 40);
    const int dis = CRes::random(25, 35);
    const int sx = a.x + CRes::random_Am_0(std::max(2, MotherCanvas::w / 2));
    auto s = addParticle(e.VecEff, sx, a.y - 4 * vy - 60, 0, vy, 0);
    s->dis = dis;
    s->fSmall = delay;
    s->frame = 0;
    // The wait uses up the first `delay` ticks of the same age counter, so the delay is added
    // here. With delay 10 the landing age is 15 to 17, which leaves five to seven moves.
    s->fRe = delay + CRes::random(3) + 5;
}

void stepField(Effect_Skill& e) {
    const bool upgraded = e.typeEffect == EFF_GLACIER_1_L2;
    stepParticles(e.VecSubEff);
    walk(e.VecEff, [&e, upgraded](Point& s) {
        // A waiting shard ages without moving, and paintField hides it by the same test.
        if (s.f < s.fSmall) {
            ++s.f;
            return false;
        }
        if (upgraded) {
            auto m = addParticle(e.VecSubEff, s.x, s.y - 25, 0, -4, 6);
            m->f = CRes::random(2);
        }
        s.update();
        // `frame` is the shard's state: 0 falling, 1 landed. Landing stops the fall and restarts
        // the age, so the new `fRe` counts from the landing to the shatter that removes the shard.
        if (s.frame == 0 && s.f >= s.fRe) {
            s.vy = 0;
            s.frame = 1;
            s.f = 0;
            s.fRe = CRes::random(10, 12);
            impact(e, END_ICE, CRes::random(20, 30), {s.x, s.y});
            if (CRes::random(2) == 0) impact(e, END_ROCK_NEW, 2, {s.x, s.y});
        } else if (s.frame == 1 && s.f >= s.fRe) {
            impact(e, END_GLACIER_1, 0, {s.x, s.y});
            return true;
        }
        return false;
    });
    if (e.f >= 0 && e.f <= 25 && CRes::random(4) == 0) mist(e);
    const auto a = attacker(e);
    if (upgraded && e.f >= 16 && e.f <= 19 && valid(a)) skyShard(e, *a, 10);
    if (e.f == 20) {
        sound(e, Sound_Key::SOUND_EFF_DA_XOAY);
        eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& t) {
            // These land by arithmetic, not by a ground test: four moves cover exactly the 4 * vy
            // of the start height. At speed 30 the shard starts 120 up and ends 0 to 4 below the
            // target's y.
            const int vy = CRes::random(30, 40);
            const int dis = CRes::random(25, 35);
            auto s = addParticle(e.VecEff, t->x, t->y + CRes::random(5) - 4 * vy, 0, vy, 4);
            s->dis = dis;
            s->frame = 0;
        });
        if (valid(a)) {
            // The delays spread the five falls three ticks apart.
            for (const int delay : {0, 3, 6, 9, 12}) skyShard(e, *a, delay);
        }
    }
    // The shards over the targets were added on tick 20 after the walk, so they move on ticks 21
    // to 24 and land on the tick of this knock. Changing their fall time means moving this tick as
    // well.
    if (e.f == 24) {
        addVir(e, 1, 6, 12, true);
        eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& t) { knock(e, 1, t); });
    }
    // The last shard only starts to fall after tick 32, so the end must wait for the list and not
    // for `fRemove` alone.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
}

void paintField(Effect_Skill& e, mGraphics& g) {
    // The frame table has 41 entries, one for each tick from 0 to 40.
    if (e.f >= 0 && e.f <= 40 && e.fraImgSub2Eff) {
        const int frost = at(std::span<const int>(e.mframe), e.f, -1);
        if (frost >= 0) e.fraImgSub2Eff->drawFrame(frost, e.x, e.y + 4, 0, kBottom, g);
    }
    paintFlecks(e, g);
    if (!e.fraImgEff) return;
    for (const auto& s : e.VecEff) {
        if (!s || s->f < s->fSmall) continue;
        if (s->frame == 0) {
            e.fraImgEff->drawFrame(0, s->x, s->y, 0, kCentre, g);
        } else if (s->frame == 1) {
            // A landed spike sinks: its top part stands above the ground.
            const auto img = e.fraImgEff->getImageFrame();
            // `dis` is the buried part. A frame 60 high with `dis` 25 shows its top 35 rows,
            // standing on the shard's y.
            const int h = e.fraImgEff->frameHeight - s->dis;
            if (img && h > 0 && e.fraImgEff->frameWidth > 0) {
                g.drawRegion(img, 0, 0, e.fraImgEff->frameWidth, h, 0, static_cast<float>(s->x),
                             static_cast<float>(s->y), kBottom);
            }
        }
    }
}

// ---- the ice shot ----

EffectThen setUpShot(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_ICE_LANCE);
    e.fraImgSub3Eff = strip(SHEET_ICE_MIST);
    e.fraImgSubEff = strip(SHEET_ICE_SHATTER);
    startFromFeet(e);
    e.vMax = 10;
    const int head = [&e] {
        const auto a = attacker(e);
        return a ? a->lechYHead : 0;
    }();
    // One offset for each stage of paintShot, which mirrors x by `am_duong`: at -1 the first x of
    // -40 becomes 40.
    e.plusxy = {{{-40, head - 35}, {20, -67}, {47, head - 50}}};
    return EffectThen::Frame;
}

int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

void landShot(Effect_Skill& e, const Point& s) {
    const auto a = attacker(e);
    const auto t = target(e);
    knock(e, 1, t);
    if (e.typeEffect == EFF_GLACIER_2_L2) {
        // The validity tests come first because the distance needs both fighters; if either is
        // gone, the far pattern is used. It lays bursts back along the flight: with `am_duong` 1,
        // a descending shot landing at (200, 100) gets them at (160, 93) and (180, 101).
        if (!valid(a) || !valid(t) || a->getDistance(t->x, t->y) >= kNearBurst) {
            const int v = sign(s.vy);
            impact(e, END_GLACIER_2_L2, 0, {s.x - 40 * e.am_duong, s.y - 15 * v + 8});
            impact(e, END_GLACIER_2_L2, 1, {s.x - 20 * e.am_duong, s.y - 7 * v + 8});
        } else {
            impact(e, END_GLACIER_2_L2, 1, {s.x - 30, s.y + 8});
            impact(e, END_GLACIER_2_L2, 1, {s.x + 30, s.y + 8});
        }
    }
    impact(e, END_GLACIER_2, 0, {s.x, s.y + 8});
    addVir(e, 2, 6, 12, true);
}

void stepShot(Effect_Skill& e) {
    // The shot's flecks are added with a lifetime of 0, so this age test is what ends them.
    walk(e.VecSubEff, [&](Point& p) {
        p.update();
        return p.f > 9;
    });
    walk(e.VecEff, [&](Point& s) {
        s.update();
        addParticle(e.VecSubEff, s.x, s.y, CRes::random_Am_0(3), -CRes::random(3, 7), 0);
        // The shot lands by age, not by touch, so a target that moves after the launch is not
        // followed.
        if (s.f < s.fRe) return false;
        landShot(e, s);
        return true;
    });
    if (e.f >= 0 && e.f <= 15 && CRes::random(4) == 0) {
        const int px = e.x + CRes::random_Am_0(15);
        const int py = e.y - CRes::random(20);
        addParticle(e.VecSubEff, px, py, CRes::random_Am_0(3), -CRes::random(3, 7), 0);
    }
    if (e.f == 18) {
        // Aims afresh at launch; if the target is gone, the earlier aim point stands.
        if (const auto t = target(e); valid(t)) {
            e.toX = t->x;
            e.toY = t->y;
        }
        // The path is measured from this point, 75 ahead of the effect, because the shot starts
        // there and not at `e.x`.
        const int sx = e.x + 75 * e.am_duong;
        const auto way =
            e.create_Speed(e.toX - sx, e.toY - e.y, std::make_shared<Point_Focus>(), sx, e.y, e.toX, e.toY);
        auto shot = addParticle(e.VecEff, sx, e.y, way->vx, way->vy, way->fRe);
        shot->x2 = e.toX;
        shot->y2 = e.toY;
        addVir(e, 2, 6, 12, true);
        impact(e, END_ROCK_NEW, 2, {sx, e.y});
        impact(e, END_ROCK_NEW, 2, {sx, e.y});
    }
    // Waiting for the flecks also covers the flight, since the shot leaves a new one every tick.
    if (e.f >= e.fRemove && e.VecSubEff.size() == 0) e.removeEff();
}

// The shot in flight has no picture of its own here: it shows as its trail of flecks.
void paintShot(Effect_Skill& e, mGraphics& g) {
    paintFlecks(e, g);
    const auto draw = [&e, &g](const std::shared_ptr<FrameImage>& sheet, int idx, int entry) {
        if (!sheet) return;
        const auto& [dx, dy] = e.plusxy[static_cast<size_t>(entry)];
        sheet->drawFrame(idx, e.x + e.am_duong * dx, e.y + dy, e.Dir, kCentre, g);
    };
    // The last stage gives each picture three ticks: 18 to 20 show 0, 21 to 23 show 1 and 24 to 26
    // show 2.
    if (e.f >= 10 && e.f <= 15)
        draw(e.fraImgEff, 0, 0);
    else if (e.f >= 16 && e.f <= 17)
        draw(e.fraImgEff, 1, 1);
    else if (e.f >= 18 && e.f <= 26)
        draw(e.fraImgSubEff, (e.f - 18) / 3, 2);
}

// The ice power's skills: shards falling from the sky on the targets, and the ice shot, with
// their upgraded forms.
void registerIceFruitRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_GLACIER_1, "EFF_GLACIER_1", &setUpField, &capped<stepField>, &paintField},
        {EFF_GLACIER_1_L2, "EFF_GLACIER_1_L2", &setUpField, &capped<stepField>, &paintField},
        {EFF_GLACIER_2, "EFF_GLACIER_2", &setUpShot, &capped<stepShot>, &paintShot},
        {EFF_GLACIER_2_L2, "EFF_GLACIER_2_L2", &setUpShot, &capped<stepShot>, &paintShot},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerIceFruitRows);
