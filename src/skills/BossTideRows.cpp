/*
 * Prepares and draws the sea bosses' attacks. A set-up typically picks the picture strips, shifts
 * the start position and fixes fRemove; the matching paint function reads the strips, f and the
 * point lists back. Paint functions leave the effect unchanged, so all progress has to come from a
 * step. Two swings are registered here and both run on stepStrike, while the functions in bosstide
 * are there for other tables too, as the shale agent's rows show.
 */
#include "skills/BossTideRows.h"

#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::HCENTER | mGraphics::BOTTOM;

void shakeAll(const Effect_Skill& e) { addVir(e, 3, 5, 10, false); }
// Holds each picture for numNextFrame counts. A value below 1 is raised to 1 so the division is
// valid, and a negative f counts as 0. With 2 counts and a strip of 5, f 11 gives 11 / 2 = 5,
// which wraps to picture 0.
void standardFrame(Effect_Skill& e, mGraphics& g) {
    const int next = std::max<int>(1, e.numNextFrame);
    draw(e.fraImgEff, (std::max(0, e.f) / next) % frameCount(e.fraImgEff), e.x, e.y, e.Dir, kCentre, g);
}

// Moves the effect 10 ahead and stores the opposite amount in xplus, so x + xplus is the place it
// came from. Facing any way but left counts as right. x1000 is a plain offset of 15 here, not a
// scaled value.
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

// Offsets as used when not facing right. paintSawfish3 takes entries 0 and 1 for the jaws and 2 to
// 4 for the wave.
constexpr Spot kSawfishPlus[] = {{-15, -30}, {-30, 10}, {38, -30}, {-30, -20}, {-20, 20}};

// Mirrors x when facing right: entry 0 with x 100 gives 115 facing right and 85 otherwise. An
// index outside the table is clamped to the nearest entry.
Spot plus(const Effect_Skill& e, int entry) {
    const Spot p = kSawfishPlus[std::clamp(entry, 0, 4)];
    return {e.x + (e.Dir == MainObject::DIR_RIGHT ? -p.x : p.x), e.y + p.y};
}

// ---- the swings of the shieldbearer and the tonfa: short scripts of their own ----

EffectThen setUpShieldbearer1(Effect_Skill& e) {
    e.fRemove = 10;
    const int a = aheadIfNotLeft(e, 15);
    // The line effect goes as far behind the start as the bash is then moved ahead: from x 100
    // with a = 15, the line sits at 85 and the bash at 115. The order matters, since x changes
    // right after.
    impactTimed(e, END_LINE_IN, 0, {e.x - a, e.y}, 300);
    e.x += a;
    return EffectThen::Frame;
}

// Waits for fRemove and then does sound, shake, impact, knock and removal in one step, so the blow
// falls once. The impact uses x and y, which the set-up has already shifted ahead.
void stepStrike(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    sound(e, Sound_Key::SOUND_EFF_DA);
    shakeAll(e);
    impact(e, END_CHEF_3, 0, {e.x, e.y});
    knock(e, 1, target(e));
    e.removeEff();
}

}  // namespace

// The set-ups and drawings of the attacks whose frame scripts live with the harbour bosses'
// and the boss strikes' rows.
namespace bosstide {

// Serves EFF_TONFA_1 and both shale effects. Any id other than EFF_TONFA_1 counts as the agent, so
// a further effect pointed here would get the shale strip and offsets. The second strip is loaded
// for EFF_AGENT_SHALE_2 alone, the one drawn by paintThrownBall.
EffectThen setUpTonfa1(Effect_Skill& e) {
    const bool agent = e.typeEffect != EFF_TONFA_1;
    e.fraImgEff = strip(agent ? SHEET_SHALE_SWING : SHEET_TONFA_SWING);
    if (e.typeEffect == EFF_AGENT_SHALE_2) {
        e.vMax = 16;
        e.fraImgSubEff = strip(SHEET_SHALE_BALL);
    }
    if (agent) e.levelPaint = -1;
    e.x += aheadIfNotLeft(e, agent ? 28 : 25);
    e.y += agent ? 13 : 10;
    e.fRemove = 6;
    return EffectThen::Frame;
}

// Two pictures of two counts each. From f 4 until the strike at 6 nothing is drawn.
void paintSwing(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) draw(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, kBottom, g);
}

// Changes from the swing to the ball at f 4, the count at which stepThrownSmash shifts the start
// and sets the ball off, so both places must be changed together.
void paintThrownBall(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3) {
        draw(e.fraImgEff, e.f / 2, e.x, e.y, e.Dir, kBottom, g);
    } else if (e.f > 3) {
        draw(e.fraImgSubEff, e.f % frameCount(e.fraImgSubEff), e.x, e.y, e.Dir, kBottom, g);
    }
}

EffectThen setUpShieldbearer2(Effect_Skill& e) {
    e.fRemove = 34;
    e.vMax = 12;
    e.fraImgEff = strip(SHEET_SPARK_TRAIL);
    e.fraImgSubEff = strip(SHEET_GUNNER_BULLET);
    for (const int side : {-18, 18}) {
        auto flame = std::make_shared<Point>(e.x + side, e.y - 10);
        // A random first picture lets the two flames run out of step with each other.
        flame->frame = CRes::random(3);
        e.VecEff.addElement(flame);
    }
    return EffectThen::Frame;
}

void paintShieldbearer2(Effect_Skill& e, mGraphics& g) {
    // The flames stand steady through f 9 and then blink in pairs of counts: shown at 10 and 11,
    // hidden at 12 and 13.
    if (e.f < 10 || (e.f & 2) != 0) {
        for (const auto& fl : e.VecEff) {
            if (fl) draw(e.fraImgEff, (fl->frame + e.f / 2) % 3, fl->x, fl->y, e.Dir, kCentre, g);
        }
    }
    for (const auto& b : e.VecSubEff) {
        if (!b) continue;
        draw(e.fraImgEff, (std::max(0, e.f) + b->frame) % 3, b->x, b->y - 4, e.Dir, kCentre, g);
        // The second picture is drawn on even counts of the point, which makes it flicker over the
        // steady trail.
        if (b->f % 2 == 0) draw(e.fraImgSubEff, 0, b->x, b->y + 4, e.Dir, kCentre, g);
    }
}

EffectThen setUpTonfa2(Effect_Skill& e) {
    e.showAttackerWeapon(false);
    e.fRemove = 30;
    e.fraImgEff = strip(SHEET_TONFA_HAMMER);
    e.vx = aheadIfRight(e, 8);
    // Swaps which hammer is the lower one: facing right, the left hammer is 3 above y and the
    // right one 3 below; otherwise it is the other way round.
    const int F = e.Dir == MainObject::DIR_RIGHT ? 1 : 0;
    const Spot spots[] = {{e.x - 15, e.y + 3 - 6 * F}, {e.x + 15, e.y - 3 + 6 * F}};
    for (int i = 0; i < 2; ++i) {
        auto h = std::make_shared<Point>(spots[i].x, spots[i].y);
        // The number of counts paintTonfa2 holds each picture, so a smaller value spins the hammer
        // faster.
        h->dis = 4;
        h->frame = i;
        e.VecEff.addElement(h);
    }
    return EffectThen::Frame;
}

void paintTonfa2(Effect_Skill& e, mGraphics& g) {
    for (const auto& h : e.VecEff) {
        if (!h) continue;
        // Keeps the divisor at 1 or more if dis is 0. With dis 4 and frame 1, f 10 gives picture 1
        // + 2 = 3, before wrapping.
        const int per = std::max(1, h->dis);
        draw(e.fraImgEff, (h->frame + std::max(0, e.f) / per) % frameCount(e.fraImgEff), h->x, h->y, e.Dir, kCentre, g);
    }
}

EffectThen setUpIronclad1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_IRONCLAD_GUN);
    e.fraImgSubEff = strip(SHEET_IRONCLAD_BULLET);
    e.vMax = 12;
    ironcladStance(e);
    return EffectThen::Frame;
}

EffectThen setUpIronclad2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_IRONCLAD_GUN);
    e.fraImgSubEff = strip(SHEET_IRONCLAD_SHELL);
    e.fraImgSub2Eff = strip(SHEET_IRONCLAD_FRAGMENT);
    e.vMax = 8;
    ironcladStance(e);
    // Taken after ironcladStance, so the anchor holds the shifted position and not the one the
    // effect arrived with.
    e.xArchor = e.x;
    e.yArchor = e.y;
    return EffectThen::Frame;
}

EffectThen setUpIronclad3(Effect_Skill& e) {
    e.fRemove = 30;
    e.fraImgEff = strip(SHEET_IRONCLAD_BLAST);
    // The gun's two drawing places, over the boss and ahead of it.
    e.plusxy[0] = {0, -37};
    e.plusxy[1] = {e.Dir == MainObject::DIR_RIGHT ? 28 : -28, -28};
    // The line effect sits 25 behind the boss; x itself stays as it was.
    impactTimed(e, END_LINE_IN, 0, {e.Dir == MainObject::DIR_RIGHT ? e.x - 25 : e.x + 25, e.y}, 300);
    return EffectThen::Frame;
}

EffectThen setUpOcto1(Effect_Skill& e) {
    e.numNextFrame = 2;
    e.fraImgEff = strip(SHEET_OCTOPUS_BLOW);
    e.fRemove = 15;
    e.x += aheadIfNotLeft(e, 20);
    return EffectThen::Frame;
}

// With the numNextFrame of 2 from setUpOcto1, each picture lasts two counts.
void paintOcto1(Effect_Skill& e, mGraphics& g) { standardFrame(e, g); }

// Serves EFF_OCTO_2 and several monster shots, and picks strip and life by id. EFF_MON_26 to
// EFF_MON_28 must stay in sequence, because the difference becomes the look: EFF_MON_27 gives 1.
// EFF_OCTO_2 keeps vMax 14 and lives 24 counts, the others get 16 and 8. Its line effect is placed
// before x moves back by 10.
EffectThen setUpOcto2(Effect_Skill& e) {
    e.vMax = 14;
    const int id = e.typeEffect;
    if (id == EFF_MON_25) {
        e.fraImgEff = strip(SHEET_NAVIGATOR_BOLT_SMALL);
    } else if (id >= EFF_MON_26 && id <= EFF_MON_28) {
        e.fraImgEff = strip(SHEET_SHARD_STREAK);
        e.frame = id - EFF_MON_26;
    } else {
        e.fraImgEff = strip(SHEET_NAVIGATOR_BOLT);
    }
    e.y -= 10;
    if (id == EFF_OCTO_2) {
        e.fRemove = 24;
        impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 600);
    } else {
        e.fRemove = 8;
        e.vMax = 16;
    }
    e.x += e.Dir == MainObject::DIR_RIGHT ? -10 : 10;
    sound(e, Sound_Key::SOUND_EFF_BAN_RA);
    return EffectThen::Frame;
}

void paintStones(Effect_Skill& e, mGraphics& g) {
    const bool blocks = e.typeEffect >= EFF_MON_26 && e.typeEffect <= EFF_MON_28;
    const int f = std::max(0, e.f);
    // Blocks read the strip in groups of three and alternate between the first two pictures of
    // their group every two counts. EFF_MON_27 at f 6 gives 3 * 1 + 1 = 4.
    const int frame = blocks ? 3 * e.frame + (f / 2) % 2 : f % frameCount(e.fraImgEff);
    for (const auto& s : e.VecEff) {
        if (s) draw(e.fraImgEff, frame, s->x, s->y, e.Dir, kCentre, g);
    }
}

EffectThen setUpSpitter(Effect_Skill& e) {
    e.vMax = 14;
    e.fraImgEff = strip(SHEET_GUNNER_BULLET);
    e.y -= 5;
    e.fRemove = e.typeEffect == EFF_SPITTER_2 ? 40 : 20;
    e.x += e.Dir == MainObject::DIR_RIGHT ? -10 : 10;
    // Placed after the shift, so the line effect sits where the shots start.
    if (e.typeEffect == EFF_SPITTER_2) impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 300);
    return EffectThen::Frame;
}

void paintSpitter(Effect_Skill& e, mGraphics& g) {
    for (const auto& b : e.VecEff) {
        if (b) draw(e.fraImgEff, 4, b->x, b->y, e.Dir, kCentre, g);
    }
}

EffectThen setUpRayfin1(Effect_Skill& e) {
    e.fRemove = 32;
    e.fraImgEff = strip(SHEET_WATER_SPOUT);
    // x1000 is a plain sideways offset here, which paintRayfin1 adds to x.
    e.x1000 = aheadIfRight(e, 30);
    e.y -= 5;
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 300);
    return EffectThen::Frame;
}

// Draws two spouts, at f 11 to 16 and 26 to 31, each as two pictures of three counts; f 15 gives
// (15 - 11) / 3 = 1. In between, the -1 leaves nothing to draw, and the fRemove of 32 follows
// right after the second spout.
void paintRayfin1(Effect_Skill& e, mGraphics& g) {
    int frame = -1;
    if (e.f >= 11 && e.f <= 16) frame = (e.f - 11) / 3;
    if (e.f >= 26 && e.f <= 31) frame = (e.f - 26) / 3;
    if (frame >= 0) draw(e.fraImgEff, frame, e.x + e.x1000, e.y, e.Dir, kCentre, g);
}

EffectThen setUpRayfin2(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_WATER_SPOUT);
    e.fRemove = 30;
    e.x1000 = aheadIfRight(e, 25);
    e.y1000 = -25;
    // Splits the way from the offset start to toX into five parts, and the integer division drops
    // the rest. With x 100, an offset of 25 and toX 238, 113 / 5 gives 22, so five parts stop 3
    // short.
    e.vx = (e.toX - e.x - e.x1000) / 5;
    impactTimed(e, END_LINE_IN, 0, {e.x, e.y}, 300);
    return EffectThen::Frame;
}

// Chooses between two forms by the number of hit records. With one or none, a single bite plays at
// the effect's own shifted position. With more, each target gets a point of its own at its chest,
// turned by which side of the effect it is on, and the position of the effect is left alone.
EffectThen setUpSawfish1(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_SAWFISH_BITE, 60, 60);
    e.fRemove = 12;
    show(e);
    if (e.vecObjBeFire.size() <= 1) {
        e.x += aheadIfRight(e, 15);
        e.y -= 10;
        return EffectThen::Frame;
    }
    eachTarget(e, [&e](const std::shared_ptr<MainObject>& t) {
        const Spot mid = chestPoint(*t);
        auto bite = addParticle(e.VecEff, mid.x, mid.y, 0, 0, e.fRemove);
        bite->dis = e.x < t->x ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
    });
    return EffectThen::Frame;
}

// Repeats the size test of setUpSawfish1 to choose the form, so the two conditions have to stay
// the same. The points advance by their own f, the single bite by the effect's.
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
    e.fraImgEff = strip(SHEET_SAWFISH_SHARK);
    e.fraImgSubEff = strip(SHEET_SAWFISH_SHADOW);
    e.fraImgSub2Eff = strip(SHEET_SAWFISH_SPRAY);
    show(e);
    e.fRemove = 40;
    e.vMax = 30;
    return EffectThen::Frame;
}

void paintSawfish2(Effect_Skill& e, mGraphics& g) {
    for (const auto& s : e.VecEff) {
        if (!s) continue;
        draw(e.fraImgEff, 0, s->x, s->y, s->dis, kCentre, g);
        draw(e.fraImgSubEff, 0, s->x, s->y + 30, s->dis, kCentre, g);
        // The spray appears on even f, 25 out on the side that dis names. With any other dis there
        // is a shark and a shadow but no spray.
        if (e.f % 2 != 0) continue;
        if (s->dis == MainObject::DIR_RIGHT) {
            draw(e.fraImgSub2Eff, CRes::random(2), s->x + 25, s->y, mGraphics::TRANS_MIRROR, kCentre, g);
        } else if (s->dis == MainObject::DIR_LEFT) {
            draw(e.fraImgSub2Eff, CRes::random(2), s->x - 25, s->y, mGraphics::TRANS_NONE, kCentre, g);
        }
    }
}

EffectThen setUpSawfish3(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_SAWFISH_JAWS);
    e.fraImgSubEff = strip(SHEET_SAWFISH_WAVE);
    e.fraImgSub2Eff = strip(SHEET_SAWFISH_SWELL, 42, 45);
    show(e);
    // Entry 2 is also where paintSawfish3 holds the wave through f 9, so the line effect and the
    // wave meet.
    impactTimed(e, END_LINE_IN, 0, plus(e, 2), 350);
    e.fRemove = 20;
    return EffectThen::Frame;
}

// Goes by f: the wave alone through 9, then jaws and wave together at 10 and 11, and their next
// pictures at other entries at 12 and 13. The places are worked out from x and y on each paint, so
// they follow the effect if it moves. Points in VecEff are drawn at any f.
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

}  // namespace bosstide

namespace {

// The sea bosses' swings that play on their own: the shieldbearer's bash and the tonfa's.
void registerBossTideRows(EffectRegistry& registry) {
    // The null paint entry fits setUpShieldbearer1, which loads no strip: the bash shows through
    // its impacts alone.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_SHIELDBEARER_1, "EFF_SHIELDBEARER_1", &setUpShieldbearer1, &capped<stepStrike>, nullptr},
        {EFF_TONFA_1, "EFF_TONFA_1", &bosstide::setUpTonfa1, &capped<stepStrike>, &bosstide::paintSwing},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerBossTideRows);
