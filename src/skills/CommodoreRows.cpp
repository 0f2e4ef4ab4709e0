#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/DataSkillEff.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/Sound_Key.h"
#include "engine/mSound.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace skillscript;

// The length of data effect `id`'s frame sequence. A package not here yet is asked for by
// the probe itself and counts 0 until it arrives.
int dataLength(int id) {
    const DataSkillEff probe(id, 0);
    return static_cast<int>(probe.sequence.size());
}

void mapData(int id, int x, int y) { GameScreen::addHightDataeff(static_cast<int16_t>(id), x, y); }
void onOwner(const Effect_Skill& e, int id, int ms = 0) {
    if (e.objMainEff) e.objMainEff->addDataEff(id, ms);
}
int mark(const Effect_Skill& e, int i) { return at(std::span<const int>(e.mframe), i, -1); }
// Ends the effect past fRemove; true when it did. The caller's tick still runs on.
bool endPastRemove(Effect_Skill& e) {
    if (e.f <= e.fRemove) return false;
    e.removeEff();
    return true;
}

// ---- the maelstrom's strikes ----

void endAtFirstStep(Effect_Skill& e) { e.removeEff(); }

EffectThen setUpFirstStrike(Effect_Skill& e) {
    eachValidTarget(e, [&e](const std::shared_ptr<MainObject>& o) {
        mapData(2, o->x, o->y);
        shake(e, 1, 6, 20);
        impact(e, END_BIG_NO_DAT, 0, {o->x, o->y});
        addParticle(e.VecSubEff, o->x, o->y, 0, 0, 0);
    });
    return EffectThen::Frame;
}

EffectThen setUpSecondStrike(Effect_Skill& e) {
    e.levelPaint = 1;
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = t->y;
    }
    mapData(e.typeEffect == EFF_MAELSTROM_2 ? 4 : 8, e.x, e.y);
    impact(e, END_NO_DAT, 0, {e.x, e.y});
    impact(e, END_ROCK_NEW, 0, {e.x, e.y});
    shake(e, 1, 1, 5);
    return EffectThen::Frame;
}

// ---- the light flash ----

EffectThen setUpFlash(Effect_Skill& e) {
    e.fRemove = dataLength(16);
    e.mframe = {e.fRemove - dataLength(17)};
    onOwner(e, 14, 2000);
    onOwner(e, 15, 2000);
    onOwner(e, 16);
    onOwner(e, 13);
    shake(e, 1, 6, 20);
    if (e.objMainEff) impact(e, END_BIG_NO_DAT, 0, {e.objMainEff->x, e.objMainEff->y});
    return EffectThen::Frame;
}

void stepFlash(Effect_Skill& e) {
    const int f = e.f;
    endPastRemove(e);
    const int m = mark(e, 0);
    const auto t = target(e);
    if (t && f == m) {
        mapData(17, t->x, t->y);
        mapData(18, t->x, t->y);
    }
    if (t && f > m + 6) {
        impactOwned(e, END_PARTICAL_VL, 5, {t->x + CRes::random_Am_0(60), t->y - CRes::random(30)}, t);
        shake(e, 1, 6, 20);
        impactOwned(e, END_BIG_NO_DAT, 0, {t->x, t->y}, t);
    }
    sound(e, Sound_Key::SOUND_EFF_SET_STORMLORD);
}

// ---- the light rain ----

constexpr int kRainStages = 4;
constexpr int kRainStagger = 5;

EffectThen setUpRain(Effect_Skill& e) {
    e.frame = 5;
    e.mframe = {0};
    for (int k = 0; k < kRainStages; ++k) e.mframe.push_back(e.mframe.back() + dataLength(19 + k) + 1);
    const int last = e.mframe.back();
    int latest = 0;
    for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
        const auto o = targetAt(e, i);
        if (!o) continue;
        auto p = addParticle(e.VecEff, o->x, o->y, 0, 0, last);
        p->obj = o;
        p->frame = i;
        p->f = -kRainStagger * i;
        latest = kRainStagger * i;
    }
    // The effect lasts until the last target's rain has run its course.
    e.fRemove = last + latest;
    return EffectThen::Frame;
}

void stepRain(Effect_Skill& e) {
    endPastRemove(e);
    const int m1 = mark(e, 1), m3 = mark(e, 3);
    walk(e.VecEff, [&](Point& p) {
        if (!p.obj) return true;
        const auto& o = p.obj;
        for (int i = 0; i < kRainStages; ++i) {
            if (p.f != mark(e, i)) continue;
            mapData(19 + i, o->x, o->y);
            if (i == 1) {
                impactOwned(e, END_ROCK_NEW, 0, {o->x + CRes::random_Am_0(15), o->y + CRes::random_Am_0(5)}, o);
                impactOwned(e, END_BIG_NO_DAT, 0, {o->x, o->y}, o);
                shake(e, 1, 1, 5);
            }
            if (i == 3) {
                shake(e, 1, 6, 20);
                impactOwned(e, END_BIG_NO_DAT, 0, {o->x, o->y}, o);
            }
        }
        if (p.f > m1 && p.f % 3 == 0) {
            impactOwned(e, END_PARTICAL_VL, 5, {o->x + CRes::random_Am_0(10), o->y - CRes::random(240)}, o);
            // The rain is heard even where the effect's own sounds are not.
            mSound::playSound(Sound_Key::SOUND_EFF_SET, mSound::volumeSound);
        }
        if (p.f > m3 + 4) {
            impactOwned(e, END_PARTICAL_VL, 5, {o->x + CRes::random_Am_0(60), o->y - CRes::random(30)}, o);
        }
        return ++p.f >= p.fRe;
    });
}

// ---- the lure beams ----

constexpr int kWalk = 20;

EffectThen setUpBeams(Effect_Skill& e) {
    e.frame = dataLength(26) / 2;
    e.VecEff.removeAllElements();
    dataLength(35);
    const auto owner = e.objMainEff;
    if (!owner) return EffectThen::Frame;
    const bool right = owner->Dir == MainObject::DIR_RIGHT;
    int d = 0;
    int lastFRe = 0;
    for (int i = 0; i < e.vecObjBeFire.size(); ++i) {
        // A record whose object is gone walks as far as the one before it.
        if (const auto o = targetAt(e, i)) d = right ? o->x - owner->x - owner->wOne : owner->x - o->x;
        auto p = addParticle(e.VecEff, owner->x, owner->y, 0, 0, d / kWalk + 3);
        p->dir = owner->Dir;
        lastFRe = p->fRe;
    }
    e.fRemove = lastFRe + e.frame + dataLength(28) + 3;
    onOwner(e, 25);
    onOwner(e, 26);
    onOwner(e, 27);
    shake(e, 1, 6, 20);
    impact(e, END_BIG_NO_DAT, 0, {owner->x, owner->y});
    return EffectThen::Frame;
}

void stepBeams(Effect_Skill& e) {
    const int f = e.f;
    endPastRemove(e);
    if (f > e.frame) {
        walk(e.VecEff, [](Point& p) {
            const bool right = p.dir == MainObject::DIR_RIGHT;
            p.x += right ? kWalk : -kWalk;
            GameScreen::addHightDataeff(35, p.x, p.y, !right);
            if (p.f == p.fRe - 2) mapData(28, p.x, p.y - 20);
            // A walker sent behind its owner arrives at once rather than never.
            if (p.f >= p.fRe) {
                mapData(28, p.x, p.y - 40);
                mapData(28, p.x, p.y);
                return true;
            }
            ++p.f;
            return false;
        });
    }
    sound(e, Sound_Key::SOUND_EFF_SET_STORMLORD);
}

// ---- the binding gaze ----

EffectThen setUpGaze(Effect_Skill& e) {
    e.frame = 2;
    e.fRemove = 1;
    e.mframe.clear();
    for (int i = 0; i < 2; ++i) {
        e.fRemove += dataLength(29 + i) + 1;
        e.mframe.push_back(e.fRemove);
    }
    e.fRemove += dataLength(33);
    onOwner(e, 29);
    return EffectThen::Frame;
}

void stepGaze(Effect_Skill& e) {
    if (endPastRemove(e)) return;
    if (e.f == mark(e, 0)) onOwner(e, 30);
    if (e.f == mark(e, 1)) {
        onOwner(e, 31);
        onOwner(e, 32);
        if (const auto t = target(e)) mapData(33, t->x, t->y);
    }
}

// The commodore's light flash and light rain, the sea lord's lure beams and binding gaze,
// and the maelstrom's first and second strikes: data effects placed on objects and on the
// map, with impacts and shakes. Their timings come from the lengths of those data effects.
void registerCommodoreRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        // The strikes do all their work at set-up and end at their first step.
        {EFF_MAELSTROM_1, "EFF_MAELSTROM_1", &setUpFirstStrike, &endAtFirstStep, nullptr},
        {EFF_MAELSTROM_2, "EFF_MAELSTROM_2", &setUpSecondStrike, &endAtFirstStep, nullptr},
        {EFF_MAELSTROM_2_LV5, "EFF_MAELSTROM_2_LV5", &setUpSecondStrike, &endAtFirstStep, nullptr},
        {EFF_PHOTON_1, "EFF_PHOTON_1", &setUpFlash, &capped<stepFlash>, nullptr},
        {EFF_PHOTON_2, "EFF_PHOTON_2", &setUpRain, &capped<stepRain>, nullptr},
        {EFF_CHARMER_1, "EFF_CHARMER_1", &setUpBeams, &capped<stepBeams>, nullptr},
        {EFF_CHARMER_2, "EFF_CHARMER_2", &setUpGaze, &capped<stepGaze>, nullptr},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerCommodoreRows);
