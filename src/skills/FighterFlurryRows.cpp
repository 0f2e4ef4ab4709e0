/*
 * Sets up, steps and paints the fighter's punch flurries; a table row per level ties three such
 * functions to an effect id. Levels 1 and 2 use the Flurry functions, where the fighter punches
 * alone, and levels 3 to 7 use the Copies functions, where copies kept in VecSubEff punch with it.
 * Both paths take targets from nextTarget, whose cursor indexObjBefire lives in the effect and
 * moves on one record per call. Set-up has to run first, since it fixes fRemove and loads the
 * strips that the painters draw. At levels 5 to 7 the step also moves the attacker itself.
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
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

// A sparkle lives while its age is at most 2.
constexpr int kSparkleLife = 3;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
// The copies form lasts 30 ticks however many targets there are. Copies are placed by tick 15 and
// punch rounds come on ticks 18, 21, 24 and 27, so at most four records get an aimed punch.
constexpr int kCloneTicks = 30;
constexpr int kCloneFlyHeight = 60;

// The next target record in turn, or null once every record has had its punch.
std::shared_ptr<MainObject> nextTarget(Effect_Skill& e) {
    if (e.indexObjBefire < 0 || e.indexObjBefire >= e.vecObjBeFire.size()) return nullptr;
    // The cursor moves on before the lookup, so a record that is empty or whose object can't be
    // found uses up its turn and also gives null. Callers must read null as "no punch now", not as
    // the end of the list.
    const auto& rec = e.vecObjBeFire.elementAt(e.indexObjBefire++);
    return rec ? MainObject::get_Object(rec->ID, rec->tem) : nullptr;
}

EffectThen setUpFlurry(Effect_Skill& e) {
    // A punch falls due every third tick, so this is 3 ticks a record plus 6 spare: 5 targets give
    // 21, while 1 target gives 9 and is raised to 12.
    e.fRemove = std::max(3 * e.vecObjBeFire.size() + 6, 12);
    e.fraImgEff = strip(SHEET_FLURRY_BURST);
    if (e.typeEffect == EFF_FIGHTER_S3_L2) e.fraImgSubEff = strip(SHEET_SPLINTER);
    // Moves the effect's own point 20 pixels ahead for good. Burst and sparkles are both placed
    // from it, so a second set-up would shift them again.
    e.x += 20 * facing(e);
    sound(e, Sound_Key::SOUND_EFF_DAM_DA_LIEN_HOAN);
    return EffectThen::Frame;
}

void stepFlurry(Effect_Skill& e) {
    const bool sparkles = e.typeEffect == EFF_FIGHTER_S3_L2;
    if (target(e) && e.f % 3 == 0) {
        const auto a = attacker(e);
        if (const auto o = nextTarget(e); o && a) {
            const Spot fist = handPoint(*a, facing(e), 12, 10);
            GameScreen::addEffectEnd_ObjTo(END_FIGHTER_1, sparkles ? 2 : 0, fist.x, fist.y, o->ID, o->typeObject,
                                           a->x < o->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT, e.objMainEff);
        }
    }
    // From fRemove on no sparkle is added, and the effect waits for the live ones to run out.
    // stepParticles below must keep running in that stretch, or VecEff would never empty.
    if (e.f < e.fRemove) {
        if (sparkles && e.f % 2 == 0) {
            const int px = e.x + CRes::random_Am_0(15);
            addParticle(e.VecEff, px, e.y + CRes::random_Am_0(20), 0, 0, kSparkleLife);
        }
    } else if (e.VecEff.size() == 0) {
        e.removeEff();
        return;
    }
    stepParticles(e.VecEff);
}

void paintFlurry(Effect_Skill& e, mGraphics& g) {
    if (const auto& burst = e.fraImgEff) {
        const int frames = std::max(1, burst->nFrame);
        // Ticks that one frame stays: at 2, ticks 4 and 5 show the same frame. Zero would divide
        // by zero below, so it counts as 1.
        const int step = e.numNextFrame > 0 ? e.numNextFrame : 1;
        burst->drawFrame((e.f / step) % frames, e.x, e.y, e.Dir, kCentre, g);
    }
    if (const auto& sparkle = e.fraImgSubEff) {
        const int frames = std::max(1, sparkle->nFrame);
        for (const auto& p : e.VecEff) {
            if (p) sparkle->drawFrame(p->f % frames, p->x, p->y, e.Dir, kCentre, g);
        }
    }
}

// ---- levels 3 to 7: copies of the fighter punch with it ----

int flip(int dir) { return dir == MainObject::DIR_RIGHT ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT; }
// Levels at which the fighter leaps: copies are then placed from its raised height, and low
// graphics drops the random punches.
bool flies(int id) { return id == EFF_FIGHTER_S3_L5 || id == EFF_FIGHTER_S3_L6 || id == EFF_FIGHTER_S3_L7; }

int flurrySub(int id) {
    switch (id) {
        case EFF_FIGHTER_S3_L3: return 2;
        case EFF_FIGHTER_S3_L4: return 3;
        case EFF_FIGHTER_S3_L5: return 4;
        default: return 5;
    }
}

EffectThen setUpCopies(Effect_Skill& e) {
    const int id = e.typeEffect;
    e.levelPaint = flies(id) ? 0 : -1;
    e.fRemove = kCloneTicks;
    if (id == EFF_FIGHTER_S3_L3) {
        e.fraImgEff = strip(SHEET_FLURRY_BURST);
    } else {
        e.fraImgEff = strip(id == EFF_FIGHTER_S3_L4 ? SHEET_FLURRY_BURST_ORANGE : SHEET_FLURRY_BURST_GOLD);
    }
    e.fraImgSubEff = strip(SHEET_SPLINTER);
    e.fraImgSub2Eff = strip(SHEET_BOSS_TELEPORT, 40, 47);
    faceAsAttacker(e);
    return EffectThen::Frame;
}

// The life of 0 has no effect here, because stepCopies ages copies without ending them: they stand
// where they were put until the effect goes.
void addClone(Effect_Skill& e, int cx, int cy, int dir) { addParticle(e.VecSubEff, cx, cy, 0, 0, 0)->dir = dir; }

// Back and up in four ticks, held in the air, and down again by the last ticks.
void leap(Effect_Skill& e, MainObject& a) {
    if (e.f < 4) {
        a.vx = -7 * e.am_duong;
        // The step up shrinks with the tick, 17, 14 and 11 pixels on ticks 1 to 3, so the rise
        // slows before the height is fixed at 60.
        e.offsetAttacker(a.dx, a.dy + 20 - 3 * e.f);
    } else if (e.f <= e.fRemove - 4) {
        a.vx = 0;
        e.offsetAttacker(a.dx, kCloneFlyHeight);
    } else {
        // Cuts the height to a third each tick and drops the last bit at once: 60 becomes 20, 6
        // and 0 on ticks 27 to 29, just before the removal on tick 30.
        e.offsetAttacker(a.dx, a.dy > 10 ? a.dy / 3 : 0);
    }
}

// Copies appear on exact ticks and take their place from where the fighter is at that moment; they
// don't follow it later. A tick stepped twice would double a copy, and a skipped one would lose
// it.
void placeClones(Effect_Skill& e, const MainObject& a) {
    const int s = facing(e);
    const int id = e.typeEffect;
    const int d = e.Dir;
    if (!flies(id)) {
        if (e.f == 5) addClone(e, a.x - 30 * s, a.y, d);
        if (e.f == 10) addClone(e, a.x + 10 * s, a.y - 35, d);
        if (e.f == 15) addClone(e, a.x + 10 * s, a.y + 35, d);
        return;
    }
    const int air = a.y - a.dy;
    // Level 7 mirrors the group about a point 75 pixels ahead: the fighter at 0 is matched by a
    // copy at 150, the one at -40 by 190 and those at -15 by 165, all turned round. That makes
    // seven copies, against three at level 5 and five at level 6.
    if (id == EFF_FIGHTER_S3_L7) {
        if (e.f == 3) addClone(e, a.x + 150 * s, air, flip(d));
        if (e.f == 5) {
            addClone(e, a.x - 40 * s, air, d);
            addClone(e, a.x + 190 * s, air, flip(d));
        }
        if (e.f == 10) {
            addClone(e, a.x - 15 * s, air - 45, d);
            addClone(e, a.x - 15 * s, air + 45, d);
            addClone(e, a.x + 165 * s, air - 45, flip(d));
            addClone(e, a.x + 165 * s, air + 45, flip(d));
        }
        return;
    }
    const bool sixth = id == EFF_FIGHTER_S3_L6;
    if (e.f == 5) addClone(e, a.x - 40 * s, air, d);
    if (e.f == 10) {
        addClone(e, a.x - 15 * s, air - 45, d);
        if (sixth) addClone(e, a.x - 15 * s, air + 45, d);
    }
    if (e.f == 15) {
        if (sixth) {
            addClone(e, a.x - 40 * s, air - 90, d);
            addClone(e, a.x - 40 * s, air + 90, d);
        } else {
            addClone(e, a.x - 15 * s, air + 45, d);
        }
    }
}

void punchAt(const Effect_Skill& e, const MainObject& o, Spot from, int sub, int dir) {
    GameScreen::addEffectEnd_ObjTo(END_FIGHTER_1, sub, from.x, from.y, o.ID, o.typeObject, dir, e.objMainEff);
}
void punchTo(const Effect_Skill& e, Spot from, Spot to, int sub, int dir) {
    GameScreen::addEffectEnd_ToX_ToY(END_FIGHTER_1, sub, from.x, from.y, to.x, to.y, dir, e.objMainEff);
}

void punchRound(Effect_Skill& e, const MainObject& a) {
    const int id = e.typeEffect;
    const int s = facing(e);
    const int sub = flurrySub(id);
    const bool seventh = id == EFF_FIGHTER_S3_L7;
    const Spot fist = handPoint(a, s, 12, 10);
    const int half = a.hOne / 2;
    if (e.indexObjBefire < e.vecObjBeFire.size()) {
        const auto o = nextTarget(e);
        // A record without an object costs the whole round: the copies don't punch either.
        if (!o) return;
        const int toward = a.x < o->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
        punchAt(e, *o, fist, sub, toward);
        if (seventh) {
            // The second fist lies 150 pixels toward the target's side, which needn't be the side
            // the effect faces.
            const int r = toward == MainObject::DIR_RIGHT ? 1 : -1;
            punchAt(e, *o, {a.x + 12 * s + 150 * r, fist.y}, sub, flip(toward));
        }
        for (const auto& c : e.VecSubEff) {
            if (c) punchAt(e, *o, {c->x + 32 * s, c->y - half}, sub, seventh ? c->dir : toward);
        }
        return;
    }
    // Every target has had its punch: the flurry goes on at random.
    if (flies(id) && MotherCanvas::lowGraphic) return;
    const int freeSub = id == EFF_FIGHTER_S3_L3 ? 0 : sub;
    if (CRes::random(3) == 0) {
        const int ex = a.x + 12 * s + 120 * e.am_duong + CRes::random_Am_0(20);
        const Spot end{ex, a.y + CRes::random_Am_0(80) - a.dy - half - (a.hOne / 3) * 2 + 10};
        punchTo(e, fist, end, freeSub, e.Dir);
        // The fist 12 pixels ahead, mirrored about the point 75 ahead, stands at 150 - 12 = 138.
        if (seventh) punchTo(e, {a.x + 138 * s, fist.y}, {end.x + 150 * s, end.y}, freeSub, flip(e.Dir));
    }
    const int reach = seventh ? 182 : 32;
    for (const auto& c : e.VecSubEff) {
        if (!c || CRes::random(3) != 0) continue;
        const Spot from{c->x + reach * s, c->y - half};
        const int ex = from.x + 120 * e.am_duong + CRes::random_Am_0(20);
        punchTo(e, from, {ex, c->y + CRes::random_Am_0(80) - half}, freeSub, seventh ? c->dir : e.Dir);
    }
}

void stepCopies(Effect_Skill& e) {
    const auto a = attacker(e);
    if (!valid(a) || e.f >= e.fRemove) {
        e.removeEff();
        return;
    }
    // The leap comes before placeClones, which reads the fighter's height to put copies in the
    // air.
    if (flies(e.typeEffect)) leap(e, *a);
    placeClones(e, *a);
    if (e.f == 22 || e.f == 25) sound(e, Sound_Key::SOUND_EFF_DAM_DA_LIEN_HOAN);
    if (e.f > 17) {
        if (e.f % 3 == 0) punchRound(e, *a);
        addVir(e, 15, 5, 10, true);
    }
    for (const auto& c : e.VecSubEff) {
        if (c) ++c->f;
    }
}

void paintCopies(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    const int s = facing(e);
    const bool own = e.typeEffect == EFF_FIGHTER_S3_L7;
    const bool bursts = e.f > 20 && e.fraImgEff;
    const int fr = bursts ? e.f % std::max(1, e.fraImgEff->nFrame) : 0;
    // Copy by copy, so a later copy stands in front of an earlier one's burst.
    for (const auto& c : e.VecSubEff) {
        if (!c) continue;
        const int dir = own ? c->dir : e.Dir;
        // Three appearing frames, then the fighter's own body.
        if (c->f < 3) {
            // Plays the strip backwards, from frame 2 at age 0 to frame 0 at age 2.
            if (e.fraImgSub2Eff) e.fraImgSub2Eff->drawFrame(2 - c->f, c->x, c->y, dir, kBottom, g);
        } else {
            // Takes the fighter's current frame, so the copies move in step with it.
            a->paintBody(g, c->x, c->y, a->frame, dir, true);
        }
        // A copy turned back keeps its burst on the effect's side, drawn its own way round.
        if (bursts) e.fraImgEff->drawFrame(fr, c->x + 20 * s, c->y - a->hOne / 2, dir, kCentre, g);
    }
    if (bursts) e.fraImgEff->drawFrame(fr, e.x, e.y, e.Dir, kCentre, g);
}

// The fighter's third skill: one punch flies at each target in turn, from the third level
// also from copies of the fighter placed around it, then at random until the end.
void registerFighterFlurryRows(EffectRegistry& registry) {
    // Static storage keeps the rows alive after this call returns.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_FIGHTER_S3_L1, "EFF_FIGHTER_S3_L1", &setUpFlurry, &capped<stepFlurry>, &paintFlurry},
        {EFF_FIGHTER_S3_L2, "EFF_FIGHTER_S3_L2", &setUpFlurry, &capped<stepFlurry>, &paintFlurry},
        {EFF_FIGHTER_S3_L3, "EFF_FIGHTER_S3_L3", &setUpCopies, &capped<stepCopies>, &paintCopies},
        {EFF_FIGHTER_S3_L4, "EFF_FIGHTER_S3_L4", &setUpCopies, &capped<stepCopies>, &paintCopies},
        {EFF_FIGHTER_S3_L5, "EFF_FIGHTER_S3_L5", &setUpCopies, &capped<stepCopies>, &paintCopies},
        {EFF_FIGHTER_S3_L6, "EFF_FIGHTER_S3_L6", &setUpCopies, &capped<stepCopies>, &paintCopies},
        {EFF_FIGHTER_S3_L7, "EFF_FIGHTER_S3_L7", &setUpCopies, &capped<stepCopies>, &paintCopies},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

// Everything above sits in the unnamed namespace; this line hands the register function on, and
// without it none of the rows would be reached.
SKILL_EFFECT_ROWS(registerFighterFlurryRows);
