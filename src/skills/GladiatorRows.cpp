/*
 * Plays a group of skill effects frame by frame: standing guards, leaps, energy fields, lobbed
 * bolts, monster charges and the sand lord's strikes. A table row at the end ties an effect id to
 * a set-up that loads pictures and fixes the start point, a step that advances the script, and in
 * most cases a paint. They share nothing but the Effect_Skill: the set-up must run first, the step
 * then reads the frame count e.f, and the paint draws what the step left in VecEff and VecSubEff,
 * lists whose meaning changes from skill to skill. The caster is looked up again on each use and
 * may be gone, so it is tested before it is read. An effect ends through removeEff, either when
 * its time in ms is up or at a fixed frame.
 */
#include <algorithm>
#include <cstdint>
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
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/SandFruitRows.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "ui/Point_Focus.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;
using Obj = std::shared_ptr<MainObject>;

// How long the air gathers before the linnet's stamp (ms).
constexpr int LINNET_GATHER_MS = 600;
// Within this many px of the drain caster another object feeds it.
constexpr int DRAIN_REACH = 220;
// In px around the spinning caster; a player at exactly 60 is still hit, as only a greater
// distance is passed over.
constexpr int SPIN_REACH = 60;

// ---- area skills: lifetime and positions come with the skill ----

// What is left of the skill's life, less the 200 ms its aura ends early; never below 0, so a
// late frame cannot wrap into a long aura.
int remainingLife(const Effect_Skill& e) {
    // timeEnd is a length in ms, not a clock time, and the sum is made in 64 bits. With a begin of
    // 10000, a length of 3000 and a clock of 10250, 3000 + 10000 - 10250 - 200 leaves 2550.
    const int64_t left = int64_t{e.timeEnd} + e.timeBegin - MotherCanvas::timeNow - 200;
    // The upper bound holds the result to 32767 ms, so a longer skill gets an aura of about 33
    // seconds at most.
    return static_cast<int>(std::clamp<int64_t>(left, 0, INT16_MAX));
}
// Counts from timeBegin in ms, not in frames, so a skill that ends this way lasts equally long at
// any frame rate.
bool overByTime(const Effect_Skill& e) { return MotherCanvas::timeNow - e.timeBegin >= e.timeEnd; }
// The length is measured at the moment of the call. The steps that use it call it at frame 5, so
// the frames already played are taken off.
void aura(Effect_Skill& e) {
    if (const auto a = attacker(e)) impactTimed(e, END_LINE_IN, 2, mid(*a), remainingLife(e));
}

// An area use's positions copied into VecSubEff, each keeping its own frame count there; only
// the ids that draw or strike at the positions take them.
void takePositions(Effect_Skill& e) {
    // Without a skill the list gets no positions: a burst then draws none but still runs until its
    // own end.
    if (!e.skill) return;
    for (const auto& p : e.skill->vecPos) {
        if (p) addParticle(e.VecSubEff, p->x, p->y, 0, 0, 0);
    }
}
// Copies e.Dir as it stands now, so a set-up that changes the direction has to do so before the
// call.
void faceTheEffectsWay(Effect_Skill& e) {
    if (const auto a = attacker(e)) a->Dir = e.Dir;
}
// With no caster the point stays as the effect brought it; the same holds for atFeet.
void atMiddle(Effect_Skill& e) {
    if (const auto a = attacker(e)) {
        e.x = a->x;
        e.y = a->y - a->hOne / 2;
    }
}
void atFeet(Effect_Skill& e) {
    if (const auto a = attacker(e)) {
        e.x = a->x;
        e.y = a->y;
    }
}
// Until now is true the particles stay at their present count, so their pictures hold still.
// Nothing is removed here: they last as long as the effect.
void ageFrom(Particles& list, bool now) {
    if (!now) return;
    for (const auto& p : list) {
        if (p) ++p->f;
    }
}

// FOOT stands a picture on its point by the middle of its bottom edge, for things on the ground;
// CENTRE puts the picture's middle there.
constexpr int FOOT = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int CENTRE = mGraphics::HCENTER | mGraphics::VCENTER;
// Never below 1, because callers use it as a divisor in a modulo and an empty sheet would divide
// by zero.
int framesOf(const FrameImage& img) { return std::max(1, img.nFrame); }

// Four copies of a quarter picture meeting at the point make one whole burst.
void quadBurst(const FrameImage& img, const Point& p, mGraphics& g) {
    // Each turn goes with its own anchor. The unturned picture is held by its lower right corner
    // and so fills the upper left quarter; the others fill the upper right, lower left and lower
    // right. Changing a turn without its anchor breaks the seam at the point.
    static const int kCopies[4][2] = {
        {mGraphics::TRANS_NONE, mGraphics::RIGHT | mGraphics::BOTTOM},
        {mGraphics::TRANS_MIRROR, mGraphics::LEFT | mGraphics::BOTTOM},
        {mGraphics::TRANS_MIRROR_ROT180, mGraphics::RIGHT | mGraphics::TOP},
        {mGraphics::TRANS_ROT180, mGraphics::LEFT | mGraphics::TOP},
    };
    // p.frame names the first of a pair of pictures, which swap every three counts of p.f. With
    // frame 2, counts 0 to 2 show picture 2, counts 3 to 5 show picture 3, and 6 goes back to 2.
    const int k = p.frame + (std::max(0, p.f) / 3) % 2;
    if (k < 0 || k >= img.nFrame) return;
    auto& sheet = const_cast<FrameImage&>(img);
    for (const auto& c : kCopies) sheet.drawFrame(k, p.x, p.y, c[0], c[1], g);
}

// A glow on the caster's middle, turning with the game tick.
void paintGlow(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || !e.fraImgEff) return;
    // Runs on the game tick, not on e.f, so glows with the same pace and sheet turn together.
    // numNextFrame is the number of ticks a picture is held: at 2, with 4 pictures, tick 7 shows
    // picture 3.
    const int frame = (MotherCanvas::gameTick / std::max<int>(1, e.numNextFrame)) % framesOf(*e.fraImgEff);
    const Spot m = mid(*a);
    e.fraImgEff->drawFrame(frame, m.x, m.y, e.Dir, CENTRE, g);
}

// ---- the phalanx: a standing guard, and a leap that falls on the target ----

EffectThen setUpPhalanx1(Effect_Skill& e) {
    atMiddle(e);
    e.levelPaint = -1;
    e.fraImgEff = strip(SHEET_PHALANX_GUARD, 50, 30);
    e.fraImgSubEff = strip(SHEET_PHALANX_SHIELD_WALL);
    return EffectThen::Frame;
}

// Two bursts open on the aim. The one from frame 15 keeps pictures 0 and 1; the one from frame 17
// starts at 2, moves to 4 at frame 19 and to 6 at frame 21.
void stepPhalanx1(Effect_Skill& e) {
    if (e.f == 15) addParticle(e.VecEff, e.toX, e.toY, 0, 0, 0)->frame = 0;
    if (overByTime(e)) {
        e.removeEff();
        return;
    }
    if (e.f == 17) addParticle(e.VecEff, e.toX, e.toY, 0, 0, 0)->frame = 2;
    if (e.f == 19 || e.f == 21) {
        for (const auto& p : e.VecEff) {
            // Naming 2 and 4 leaves the first burst, at 0, where it is.
            if (p && (p->frame == 2 || p->frame == 4)) p->frame += 2;
        }
    }
    // Before frame 26 each burst holds the first picture of its pair; from then on the pair
    // flickers.
    ageFrom(e.VecEff, e.f >= 26);
}

void paintPhalanx1(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (a && e.fraImgEff) {
        // Only the first three pictures loop up to frame 20, then the whole strip, each held two
        // frames. The strip may be shorter than three, hence the test before drawing.
        const int n = e.f <= 20 ? 3 : std::max(1, e.fraImgEff->nFrame);
        const int frame = (e.f / 2) % n;
        if (frame < e.fraImgEff->nFrame) {
            e.fraImgEff->drawFrame(frame, a->x, a->y, e.Dir, mGraphics::HCENTER | mGraphics::VCENTER, g);
        }
    }
    // The bursts belong to the aim and not to the caster, so they are drawn even when the caster
    // is gone.
    if (!e.fraImgSubEff) return;
    // A shield wall seen from every side.
    for (const auto& p : e.VecEff) {
        if (p) quadBurst(*e.fraImgSubEff, *p, g);
    }
}

// The feet are noted once, so the take-off picture keeps its place on the ground axis. The 22 is
// also the frame at which stepPhalanx2 ends the effect; the two go together.
EffectThen setUpPhalanx2(Effect_Skill& e) {
    atFeet(e);
    e.fRemove = 22;
    e.fraImgEff = strip(SHEET_LEAP_CROUCH);
    e.fraImgSubEff = strip(SHEET_LEAP_LANDING);
    return EffectThen::Frame;
}

// The take-off at the effect's point, then the fall on the caster, both lifted with it.
void paintPhalanx2(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a) return;
    // Frames 6 to 12 draw nothing: the caster is hidden then, high above the field.
    if (e.f >= 0 && e.f <= 5 && e.fraImgEff) {
        e.fraImgEff->drawFrame(e.f % framesOf(*e.fraImgEff), e.x, e.y - a->dy, e.Dir, FOOT, g);
    } else if (e.f >= 13 && e.f <= 18 && e.fraImgSubEff) {
        e.fraImgSubEff->drawFrame(e.f % framesOf(*e.fraImgSubEff), a->x, a->y - a->dy, e.Dir, FOOT, g);
    }
}

// The leap in frames: rising to 5, hidden at full height to 12, moved to the aim at 13, falling to
// 17, and striking at 18.
void stepPhalanx2(Effect_Skill& e) {
    const auto a = attacker(e);
    if (e.f >= 22 || !valid(a)) {
        e.removeEff();
        return;
    }
    if (e.f <= 5) {
        // 40 px more each frame, so 200 at frame 5, before the jump to 480 out of sight.
        liftAttacker(e, 40 * e.f);
    } else if (e.f <= 12) {
        liftAttacker(e, 480);
        hide(e);
    } else if (e.f == 13) {
        // The move across happens in the same frame that shows the caster again, so the walk from
        // start to aim is never seen.
        show(e);
        place(a, e.toX, e.toY);
    } else if (e.f <= 17) {
        // The fall runs 360, 240, 120 and 0 over frames 14 to 17, so the caster is down just
        // before the strike of frame 18.
        liftAttacker(e, 120 * (17 - e.f));
    } else {
        liftAttacker(e, 0);
        // The lift is held at 0 to the end, but the shake and the stones come once.
        if (e.f == 18) {
            shake(e, 2, 6, 10);
            impact(e, END_PHALANX_1, 0, {a->x, a->y + 22});
            for (int k = 0; k < 2; ++k) impact(e, END_ROCK, 0, {a->x + pm(9), a->y});
        }
    }
}

// ---- the gargoyle's stance: it glows slowly, then fast, until its time is up ----

EffectThen setUpGargoyle1(Effect_Skill& e) {
    if (const auto a = attacker(e)) {
        e.x = a->x;
        e.y = a->y - a->hOne / 4;
    }
    e.fraImgEff = strip(SHEET_CHEF_DASH, 43, 50);
    return EffectThen::Frame;
}

void stepGargoyle1(Effect_Skill& e) {
    if (overByTime(e)) e.removeEff();
}

void paintGargoyle1(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || !e.fraImgEff) return;
    // For 40 frames only the first two pictures alternate, four frames each; after that the full
    // strip runs at two frames each. Frame 6 shows 6 / 4 % 2 = 1; frame 45 of a three-picture
    // strip shows 22 % 3 = 1.
    const bool slow = e.f <= 40;
    e.numNextFrame = slow ? 4 : 2;
    const int f = std::max(0, e.f);
    const int frame = slow ? (f / 4) % 2 : (f / 2) % std::max(1, e.fraImgEff->nFrame);
    const Spot m = mid(*a);
    e.fraImgEff->drawFrame(frame, m.x, m.y, e.Dir, mGraphics::HCENTER | mGraphics::VCENTER, g);
}

// ---- the gargoyle's stamp: three rings of cracks ----

EffectThen setUpGargoyle2(Effect_Skill& e) {
    // The rings are laid round this point as noted at the start, so they stay in place if the
    // caster moves.
    atFeet(e);
    e.fRemove = 30;
    e.fraImgEff = strip(SHEET_LAVA_BLOBS);
    e.fraImgSubEff = strip(cutAt(SHEET_CLASS_COLUMN_FOOT, 40, 40));
    return EffectThen::Frame;
}

// The burst at the centre shows only in frames 0 to 3. Each crack is drawn by its own age, so the
// three rings are at different pictures at the same time.
void paintGargoyle2(Effect_Skill& e, mGraphics& g) {
    if (e.f >= 0 && e.f <= 3 && e.fraImgSubEff) {
        e.fraImgSubEff->drawFrame((e.f / 2) % framesOf(*e.fraImgSubEff), e.x, e.y, e.Dir, CENTRE, g);
    }
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgEff->drawFrame((std::max(0, p->f) / 2) % framesOf(*e.fraImgEff), p->x, p->y, e.Dir, FOOT, g);
    }
}

// Lays count cracks on an ellipse, step degrees apart from first; ry below rx flattens it to lie
// on the ground. Each crack is both a particle to draw and an impact of its own.
void crackRing(Effect_Skill& e, int count, int first, int step, int rx, int ry) {
    for (int i = 0; i < count; ++i) {
        const int angle = (first + step * i) % 360;
        // The radii count in thousandths of the table's unit of 1024: each ring lies a little
        // wider than its radii.
        const int px = e.x + CRes::getcos(angle) * rx / 1000;
        // At 90 degrees with ry 23 the offset is 1024 * 23 / 1000, which is 23 px. In the same way
        // rx 100 at 0 degrees gives 102.
        const int py = e.y + CRes::getsin(angle) * ry / 1000;
        addParticle(e.VecEff, px, py, 0, 0, 0);
        impact(e, END_NO_DAT_NHO, 0, {px, py});
    }
}

// Three rings at frames 2, 8 and 14, each wider and with more cracks than the last. Only the last
// one passes a full turn: 45 + 22 * 15 = 375 becomes 15 degrees.
void stepGargoyle2(Effect_Skill& e) {
    if (e.f == 2) crackRing(e, 8, 0, 45, 43, 23);
    if (e.f == 8) crackRing(e, 12, 22, 30, 65, 40);
    if (e.f == 14) {
        shake(e, 2, 6, 12);
        crackRing(e, 16, 45, 22, 100, 65);
    }
    ageAll(e.VecEff, 7);
    if (e.f >= 30) e.removeEff();
}

// ---- energy: a drain that feeds on whoever stands near, and bursts ----

EffectThen setUpDrain(Effect_Skill& e) {
    faceTheEffectsWay(e);
    atMiddle(e);
    return EffectThen::Frame;
}

// One beam from the next object near the caster, taking turns round the world list. The
// stored cursor is clamped to the list and the walk stops after one lap.
void drainBeam(Effect_Skill& e, const MainObject& a) {
    const int n = GameScreenState::vecPlayers.size();
    if (n <= 0) return;
    // The world list can shrink between two beams, so the stored place may lie past its end.
    const int start = std::clamp(e.indexObjBefire, 0, n - 1);
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        const auto& o = GameScreenState::vecPlayers.elementAt(i);
        // Passed over are empty places, the caster itself, and objects more than 220 px away.
        if (!o || o.get() == &a || MainObject::getDistance(o->x, o->y, a.x, a.y) > DRAIN_REACH) continue;
        const Spot m = mid(*o);
        GameScreen::addEffectEnd_ObjTo(END_HUT_MP_HP, 0, m.x, m.y, a.ID, a.typeObject, a.Dir, e.objMainEff);
        // The next beam begins the search after the object that just fed, so near objects take
        // turns. With four objects and a beam from index 3 the cursor goes back to 0; when nobody
        // is in reach it stays.
        e.indexObjBefire = i + 1 >= n ? 0 : i + 1;
        return;
    }
}

void stepDrain(Effect_Skill& e) {
    const auto a = attacker(e);
    if (!valid(a) || overByTime(e)) {
        e.removeEff();
        return;
    }
    if (e.f == 5) aura(e);
    // Beams come on random frames, and *a may be read here because an invalid caster has already
    // ended the effect above.
    if (CRes::random(6) == 0) drainBeam(e, *a);
}

// Serves three ids. The bomb alone gets a caster glow, so only it loads fraImgEff and sets the
// pace that paintGlow reads.
EffectThen setUpAreaBurst(Effect_Skill& e) {
    takePositions(e);
    e.levelPaint = -1;
    e.fraImgSubEff = strip(SHEET_PHALANX_SHIELD_WALL);
    if (e.typeEffect == EFF_MONSTER_NEM_BOOM_1) {
        // The bomber faces its aim.
        e.setAngle();
        faceTheEffectsWay(e);
        atMiddle(e);
        e.numNextFrame = 3;
        e.fraImgEff = strip(SHEET_MANA_DRAIN, 38, 51);
    }
    return EffectThen::Frame;
}

// Every position bursts; the field's own bursts have a dark core.
void paintAreaBurst(Effect_Skill& e, mGraphics& g) {
    const bool bomb = e.typeEffect == EFF_MONSTER_NEM_BOOM_1;
    if (bomb) paintGlow(e, g);
    if (!e.fraImgSubEff) return;
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        quadBurst(*e.fraImgSubEff, *p, g);
        if (bomb) continue;
        g.setColor(0x000000);
        // Starting one px up and to the left centres the 3 px square on the point where the four
        // quarters meet.
        g.fillRect(p->x - 1, p->y - 1, 3, 3);
    }
}

void stepAreaBurst(Effect_Skill& e) {
    // The bursts stand still until frame 26 for the energy field, and until frame 11 for the
    // arcanist's field and the bomb, then begin to flicker.
    ageFrom(e.VecSubEff, e.f >= (e.typeEffect == EFF_NO_NANG_LUONG_2 ? 26 : 11));
    if (overByTime(e)) e.removeEff();
}

EffectThen setUpQuake(Effect_Skill& e) {
    takePositions(e);
    e.fraImgEff = strip(SHEET_SLAM_BURST, 47, 48);
    e.fraImgSubEff = strip(SHEET_PHALANX_GUARD, 50, 30);
    return EffectThen::Frame;
}

// Each picture is held for two counts. A position is dropped when its count reaches 8, so ages 0
// to 3 are drawn.
void paintQuake(Effect_Skill& e, mGraphics& g) {
    for (const auto& p : e.VecSubEff) {
        if (!p) continue;
        const int age = std::max(0, p->f) / 2;
        if (e.fraImgEff) e.fraImgEff->drawFrame(age % framesOf(*e.fraImgEff), p->x, p->y, e.Dir, FOOT, g);
        if (e.fraImgSubEff) e.fraImgSubEff->drawFrame(age % framesOf(*e.fraImgSubEff), p->x, p->y, e.Dir, CENTRE, g);
    }
}

// The index moves on only when an entry is kept, since a removal brings the next one to the same
// index. The other loops here that remove entries work the same way.
void stepQuake(Effect_Skill& e) {
    for (int i = 0; i < e.VecSubEff.size();) {
        const auto& p = e.VecSubEff.elementAt(i);
        if (!p) {
            e.VecSubEff.removeElementAt(i);
            continue;
        }
        // The count is 0 only on a position's first step, so each one shakes and throws stones
        // once.
        if (p->f == 0) {
            shake(e, 2, 6, 10);
            impact(e, END_NO_DAT, 0, {p->x, p->y});
            impact(e, END_ROCK, 0, {p->x, p->y});
        }
        if (++p->f > 7) {
            e.VecSubEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
    // Both must hold: the frame count the effect was given has run out, and the last burst has
    // finished.
    if (e.f >= e.fRemove && e.VecSubEff.size() == 0) e.removeEff();
}

// ---- bursts thrown ahead ----

EffectThen setUpWaveAhead(Effect_Skill& e) {
    faceTheEffectsWay(e);
    atMiddle(e);
    e.levelPaint = -1;
    e.fraImgEff = strip(SHEET_WAVE_PUFF);
    return EffectThen::Frame;
}

// Draws only the puffs in VecSubEff. The runners in VecEff that drop them are never seen.
void paintPuffs(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecSubEff) {
        if (p) e.fraImgEff->drawFrame(p->frame, p->x, p->y, e.Dir, CENTRE, g);
    }
}

// VecEff holds unseen runners and VecSubEff the puffs they leave. The puffs are stepped first, so
// a new one is not aged in the frame it is born.
void stepWaveAhead(Effect_Skill& e) {
    const int s = facing(e);
    if (e.f == 5) {
        if (const auto a = attacker(e); valid(a)) {
            aura(e);
            // The start point moves from the caster's middle to the feet, before the first runners
            // leave at frame 20.
            e.x = a->x;
            e.y = a->y;
        }
    }
    if (e.f == 20 || e.f == 40) {
        for (const int b : {-30, -10, 10, 30}) addParticle(e.VecEff, e.x + s * 20, e.y + b, s * 40, 0, 0);
    }
    for (int i = 0; i < e.VecSubEff.size();) {
        const auto& p = e.VecSubEff.elementAt(i);
        if (!p) {
            e.VecSubEff.removeElementAt(i);
            continue;
        }
        ++p->f;
        // The picture moves on at counts 8, 10 and 12, and the puff goes once it passes picture 2.
        if (p->f > 6 && p->f % 2 == 0) ++p->frame;
        if (p->frame > 2) {
            e.VecSubEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
    for (int i = 0; i < e.VecEff.size();) {
        const auto& p = e.VecEff.elementAt(i);
        if (!p) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        ++p->f;
        // Counts 1, 4, 7, 10 and 13 each drop a puff and then jump 40 px. A runner starting 20 px
        // ahead leaves puffs at 20, 60, 100, 140 and 180 px, and goes at count 14.
        if (p->f % 3 == 1) {
            addParticle(e.VecSubEff, p->x, p->y, 0, 0, 0);
            p->x += p->vx;
        }
        if (p->f > 13) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
    if (overByTime(e)) e.removeEff();
}

EffectThen setUpBlastsAhead(Effect_Skill& e) {
    faceTheEffectsWay(e);
    e.fRemove = 30;
    return EffectThen::Frame;
}

void stepBlastsAhead(Effect_Skill& e) {
    // True at frames 3, 9, 15, 21 and 27. There e.f / 6 runs from 0 to 4, which puts the rows 20,
    // 60, 100, 140 and 180 px ahead.
    if (e.f >= 3 && e.f <= 27 && e.f % 6 == 3) {
        shake(e, 3, 5, 10);
        const int ahead = facing(e) * (40 * (e.f / 6) + 20);
        for (const int b : {-30, -10, 10, 30}) impact(e, END_CLUBMAIDEN_2, 0, {e.x + ahead, e.y + b});
    }
    if (e.f >= 30) e.removeEff();
}

// ---- the arcanist: a glow, a field, and a bolt thrown in an arc ----

EffectThen setUpGlow(Effect_Skill& e) {
    atMiddle(e);
    e.numNextFrame = 2;
    e.fraImgEff = strip(SHEET_ARCANE_GLOW);
    return EffectThen::Frame;
}

void stepGlow(Effect_Skill& e) {
    if (e.f == 5 && valid(attacker(e))) aura(e);
    if (overByTime(e)) e.removeEff();
}

// Ticks of the lob: the shortest flight past the first few whose fall, 4 px more each tick,
// covers the drop below the caster less the lob's height; 5 when there is none.
int arcFrames(int fromY, int toY) {
    // For an aim level with the start c is -84. The fall grows 4, 12, 24, 40, 60, 84 and covers it
    // at k = 5, so the flight takes 11 ticks. An aim 84 px or more above the start gives 5 at
    // once.
    const int64_t c = int64_t{fromY} - toY - 84;
    if (c >= 0) return 5;
    int64_t fall = 0;
    // The limit reaches drops of up to 6996 px; deeper ones get 5 ticks. The result lies between 5
    // and 64, never 0, which setUpArc needs as it divides by it.
    for (int k = 0; k <= 58; ++k) {
        fall += k + 1;
        if (c + 4 * fall >= 0) return 6 + k;
    }
    return 5;
}

EffectThen setUpArc(Effect_Skill& e) {
    const auto a = attacker(e);
    if (!a) return EffectThen::Frame;
    e.x = a->x;
    e.y = a->y - a->hOne / 2;
    // x1000 counts thousandths of a px, but y1000 and vy1000 hold whole px in spite of their
    // names.
    e.x1000 = e.x * 1000;
    e.y1000 = e.y;
    // xplus is the downward pull per tick and yplus the ticks needed to use up the climb, so the
    // upward speed starts at 4 * 6 = 24. The pull must match the 4 in arcFrames.
    e.xplus = 4;
    e.yplus = 6;
    e.vy1000 = -e.xplus * e.yplus;
    e.fraImgEff = strip(SHEET_NAVIGATOR_BOLT_SMALL);
    e.fRemove = arcFrames(e.y1000, e.toY);
    // fRemove must be set before this. An aim 200 px away in 11 ticks gives 18181 thousandths a
    // tick, and the part lost in rounding is made up when stepArc puts the bolt on the aim.
    e.vx1000 = (e.toX - a->x) * 1000 / e.fRemove;
    e.fraImgSubEff = strip(SHEET_DRAIN_ORB_MANA);
    e.fraImgSub2Eff = strip(SHEET_SPARK_GOLD);
    return EffectThen::Frame;
}

void paintArc(Effect_Skill& e, mGraphics& g) {
    if (e.f <= e.fRemove && e.fraImgEff) e.fraImgEff->drawFrame(1, e.x1000 / 1000, e.y1000, e.Dir, CENTRE, g);
    for (const auto& p : e.VecEff) {
        if (!p || !p->fraImgEff) continue;
        p->fraImgEff->drawFrame(std::max(0, p->f) / 2, p->x, p->y, e.Dir, CENTRE, g);
    }
}

void stepArc(Effect_Skill& e) {
    // The pull is added before the move, so the first tick rises 20 px and not 24.
    e.vy1000 += e.xplus;
    e.x1000 += e.vx1000;
    e.y1000 += e.vy1000;
    if (e.f == e.fRemove) {
        // Whatever the arc computed, the bolt lands on the aim.
        e.x1000 = e.toX * 1000;
        e.y1000 = e.toY;
        impact(e, END_ARCANIST_1, 0, {e.toX, e.toY + 10});
    }
    // One spark is left behind each frame of the flight, none from the landing on.
    if (e.f < e.fRemove) {
        auto p = addParticle(e.VecEff, e.x1000 / 1000, e.y1000, 0, 0, 0);
        p->fraImgEff = CRes::random(3) == 0 ? e.fraImgSubEff : e.fraImgSub2Eff;
    }
    // The trail outlives the bolt: the effect waits until the last spark is gone.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) {
        e.removeEff();
        return;
    }
    ageAll(e.VecEff, 7);
}

// ---- the dreadnought's bobbing mines, then a jump onto the aim ----

EffectThen setUpMines(Effect_Skill& e) {
    e.fRemove = 40;
    e.fraImgEff = strip(SHEET_HOLDING_RINGS);
    for (int i = 0; i < 5; ++i) {
        // The y here is a height relative to the caster's feet, from 0 upwards, not a place in the
        // world; paintMines adds it to the caster's y, so the mines follow the caster.
        auto p = addParticle(e.VecEff, e.x, -CRes::random(30), 0, CRes::random_Am(3, 8), 0);
        p->frame = CRes::random(3);
    }
    return EffectThen::Frame;
}

void paintMines(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!a || !e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgEff->drawFrame(p->frame, a->x, a->y + p->y, e.Dir, FOOT, g);
    }
}

void stepMines(Effect_Skill& e) {
    for (const auto& p : e.VecEff) {
        if (!p) continue;
        // A mine turns only when past an edge and still moving outwards. One at -28 with speed -5
        // goes to -33, then turns and is back at -28.
        if ((p->vy > 0 && p->y >= 0) || (p->vy < 0 && p->y < -29)) p->vy = -p->vy;
        p->y += p->vy;
    }
    // The jump comes ten frames before the end, so the mines are still seen round the caster at
    // the aim.
    if (e.f == 30) {
        if (const auto a = attacker(e); valid(a)) place(a, e.toX, e.toY);
    }
    if (e.f >= 40) e.removeEff();
}

// ---- generic monsters: a straight charge of dust, a spin that hits all players near ----

EffectThen setUpCharge(Effect_Skill& e) {
    faceTheEffectsWay(e);
    atFeet(e);
    e.fraImgEff = strip(SHEET_BOSS_TELEPORT);
    return EffectThen::Frame;
}

void paintDust(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        if (p) e.fraImgEff->drawFrame(p->frame, p->x, p->y, e.Dir, FOOT, g);
    }
}

void stepCharge(Effect_Skill& e) {
    const int s = facing(e);
    // Frame 12 itself is left out, so puffs start at 24, 36 and so on, 15 px ahead of the caster.
    // Without a valid caster they start from the point noted at set-up.
    if (e.f > 12 && e.f % 12 == 0) {
        const auto a = attacker(e);
        if (valid(a)) {
            addParticle(e.VecEff, a->x + s * 15, a->y, s * 15, 0, 0);
        } else {
            addParticle(e.VecEff, e.x + s * 15, e.y, s * 15, 0, 0);
        }
    }
    for (int i = 0; i < e.VecEff.size();) {
        const auto& p = e.VecEff.elementAt(i);
        if (!p) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        p->update();
        // Once its count passes 6 a puff changes picture every frame and goes after picture 2.
        if (p->f > 6) ++p->frame;
        if (p->frame > 2) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
    if (overByTime(e)) e.removeEff();
}

EffectThen setUpSpin(Effect_Skill& e) {
    e.fRemove = 4;
    return EffectThen::Frame;
}

void stepSpin(Effect_Skill& e) {
    if (e.f == 1) {
        if (const auto a = attacker(e); valid(a)) {
            // Goes through the whole world list, not the skill's targets, so players who were not
            // aimed at are hit as well.
            for (const auto& o : GameScreenState::vecPlayers) {
                if (!o || o->typeObject != MainObject::CAT_PLAYER) continue;
                if (MainObject::getDistance(o->x, o->y, a->x, a->y) > SPIN_REACH) continue;
                knock(e, -1, o);
                impact(e, END_GUNNER_1, 0, mid(*o));
            }
        }
    }
    if (e.f >= 4) e.removeEff();
}

// ---- the linnet's stamp and the agent's shot ----

EffectThen setUpLinnet(Effect_Skill& e) {
    e.fRemove = 24;
    e.levelPaint = -1;
    e.fraImgEff = strip(SHEET_STAMP_CRACK, 100, 54);
    if (const auto a = attacker(e)) {
        // The gathering sits at the effect's own x but at the caster's middle height, and starts
        // at once, ahead of the stamp at frame 16.
        impactTimed(e, END_LINE_IN, 0, {e.x, a->y - a->hOne / 2}, LINNET_GATHER_MS);
        e.y = a->y + 20;
    }
    return EffectThen::Frame;
}

void stepLinnet(Effect_Skill& e) {
    // The strike lands one frame before paintLinnet shows the first crack.
    if (e.f == 16) {
        eachTarget(e, [&](const Obj& o) {
            impact(e, END_NO_DAT, 0, {o->x, o->y});
            impact(e, END_ROCK, 0, {o->x, o->y});
            knock(e, 1, o);
        });
        LoadMap::timeVibrateScreen = 10;
        if (const auto a = attacker(e); valid(a)) a->y += 4;
    }
    if (e.f >= 24) e.removeEff();
}

// The stamp lands on its last ticks, drawn from its feet.
void paintLinnet(Effect_Skill& e, mGraphics& g) {
    if (e.f < 17 || e.f > 24 || !e.fraImgEff) return;
    // Two frames for each picture: 17 and 18 show the first, 23 and 24 the fourth.
    e.fraImgEff->drawFrame((e.f - 17) / 2, e.x, e.y, e.Dir, mGraphics::HCENTER | mGraphics::BOTTOM, g);
}

constexpr int AGENT_SHOT_SPEED = 18;

EffectThen setUpAgentShot(Effect_Skill& e) {
    e.fRemove = 3;
    e.fraImgEff = strip(SHEET_GUNNER_BULLET);
    // The speed and the muzzle offset below must both be set before create_Speed, which works from
    // the distance between e.x, e.y and the aim.
    e.vMax = AGENT_SHOT_SPEED;
    e.x += e.Dir != 0 ? 10 : -10;
    e.y -= 5;
    e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr);
    impact(e, END_GUNNER_1, 0, {e.x, e.y});
    // Keeps the true flight length before fRemove is stretched. A flight of 3 frames draws the
    // pellet in frames 0 to 2, while the hit waits for frame 5.
    e.fPlayFrameSuper = e.fRemove;
    // A short shot still takes 5 frames; the pellet is gone once its flight is over.
    e.fRemove = std::max(e.fRemove, 5);
    return EffectThen::Frame;
}

void paintAgentShot(Effect_Skill& e, mGraphics& g) {
    if (e.f < e.fPlayFrameSuper && e.fraImgEff) {
        e.fraImgEff->drawFrame(3, e.x, e.y, mGraphics::TRANS_NONE, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
}

void stepAgentShot(Effect_Skill& e) {
    if (e.f < e.fRemove) return;
    e.removeEff();
    eachTarget(e, [&](const Obj& o) {
        // The hit height is drawn from the lower three quarters of the target. A height of 40
        // gives a range of 0 to 30, and the 10 px taken off below lift it further.
        const int up = CRes::random(0, (o->hOne / 4) * 3);
        impact(e, END_GUNNER_2, 0, {o->x + pm(14), o->y - up - 10});
        knock(e, 1, o);
    });
}

// ---- the sand lord: a dive through the sand onto the target, and a sand spout ----

bool lowGraphics() { return MotherCanvas::lowGraphic; }

void stepSandDive(Effect_Skill& e) {
    stepParticles(e.VecSubEff);
    for (int i = 0; i < e.VecEff.size();) {
        const auto b = e.VecEff.elementAt(i);
        if (!b) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        b->update();
        // Every second count leaves a grain with a life of 4, in the same tenths of a px as the
        // trail that drops it.
        if (b->f % 2 == 0) addParticle(e.VecSubEff, b->x, b->y, 0, 0, 4);
        if (b->f >= b->fRe) {
            e.VecEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
    const auto a = attacker(e);
    const auto t = target(e);
    const int s = facing(e);
    // The trail has to be made before place, since it starts from where the caster still stands.
    // The caster comes up 48 px short of the target: for a target at 300, at 252 when s is 1 and
    // at 348 when it is -1.
    if (e.f == 9 && valid(t)) {
        if (e.typeEffect == EFF_SANDLORD_1_L2 && !lowGraphics() && a) {
            // The trail in tenths of a pixel: 12 px a frame at this speed.
            const int fx = a->x * 10, fy = a->y * 10, tx = (t->x - s * 48) * 10, ty = t->y * 10;
            const auto way = e.create_Speed(tx - fx, ty - fy, std::make_shared<Point_Focus>(), fx, fy, tx, ty);
            addParticle(e.VecEff, fx, fy, way->vx, way->vy, way->fRe);
        }
        place(a, t->x - s * 48, t->y);
    }
    if (e.f == 12 && valid(a)) show(e);
    if (e.f == 15 && valid(t)) {
        sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
        addVir(e, 10, 5, 10, true);
        // With several targets each gets a smaller set of impacts tied to itself; a single one
        // gets a fuller set.
        if (e.vecObjBeFire.size() > 1) {
            eachTarget(e, [&](const Obj& o) {
                impactOwned(e, END_NO_DAT, 0, {o->x + 10, o->y}, o);
                impactOwned(e, END_SANDLORD_1, 0, {o->x, o->y + 5}, o);
                impactOwned(e, END_ROCK_NEW, 0, {o->x, o->y + 5}, o);
                impactOwned(e, END_PARTICAL_VL, 5, mid(*o), o);
                knock(e, 1, o);
            });
        } else {
            for (const int dx : {0, -10, 10}) impact(e, END_NO_DAT, 0, {t->x + dx, t->y});
            impact(e, END_SANDLORD_1, 0, {t->x, t->y + 5});
            impact(e, END_ROCK, 0, {t->x, t->y + 5});
            impact(e, END_ROCK_NEW, 0, {t->x, t->y + 5});
            impact(e, END_PARTICAL_VL, 5, mid(*t));
        }
        if (e.typeEffect == EFF_SANDLORD_1_L2 && !lowGraphics()) impact(e, END_FIGHTER_S1_FINAL, 10, {t->x, t->y});
    }
    // The main target is knocked here in both cases. For a single target this is the only knock;
    // in a group it comes on top of the one from the loop.
    if (e.f == 15) knock(e, 2, t);
    if (e.f >= 20) {
        // Shows the caster once more, so the effect does not end with the caster still hidden.
        if (valid(a)) show(e);
        e.removeEff();
    }
}

void stepSandSpout(Effect_Skill& e) {
    // Grains stop three frames before fRemove, so that the spout can thin out.
    if (e.f % 2 == 0 && e.f <= e.fRemove - 3) {
        addParticle(e.VecEff, e.x + pm(9), e.y + pm(9) + 10, pm(2), -CRes::random(3, 5), CRes::random(10, 14));
    }
    // This comes before the sounds, so the one at frame 20 plays only if grains are still in the
    // air.
    if (e.f >= 20 && e.VecEff.size() == 0) {
        e.removeEff();
        return;
    }
    stepParticles(e.VecEff);
    if (e.f == 13) {
        if (const auto a = attacker(e); valid(a)) {
            // On low graphics the upgraded form falls back to the plain burst, whereas the dive
            // leaves its extra burst out altogether.
            const int sub = e.typeEffect == EFF_SANDLORD_2_L2 && !lowGraphics() ? 11 : 1;
            impact(e, END_FIGHTER_S1_FINAL, sub, mid(*a));
        }
    }
    if (e.f == 15) {
        eachTarget(e, [&](const Obj& o) {
            impact(e, END_NO_DAT, 0, {o->x, o->y});
            impact(e, END_SANDLORD_2, 0, {o->x, o->y});
            impact(e, END_ROCK, 0, {o->x, o->y});
            knock(e, 1, o);
        });
    }
    if (e.f == 14 || e.f == 17 || e.f == 20) sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
}

// The gladiators' skills (the phalanx, the gargoyle, the arcanist, the dreadnought), the
// generic monster attacks and energy bursts, the sand lord, and the linnet and agent strikes.
void registerGladiatorRows(EffectRegistry& registry) {
    // A row holds the id, its name, the set-up, the step and the paint; a null paint marks a skill
    // seen only through the impacts it sets off. The steps without capped are those that end by
    // overByTime; the capped ones end by frame count or when their particles are gone.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_MON_LINNET, "EFF_MON_LINNET", &setUpLinnet, &capped<stepLinnet>, &paintLinnet},
        {EFF_MON_AGENT_BASALT, "EFF_MON_AGENT_BASALT", &setUpAgentShot, &capped<stepAgentShot>, &paintAgentShot},
        // The sand power's set-ups and drawings, the sand lord's frame scripts.
        {EFF_SANDLORD_1, "EFF_SANDLORD_1", &sandpower::setUpBlade, &capped<stepSandDive>, &sandpower::paintSandlord1},
        {EFF_SANDLORD_2, "EFF_SANDLORD_2", &sandpower::setUpStorm, &capped<stepSandSpout>, &sandpower::paintSandlord2},
        {EFF_SANDLORD_1_L2, "EFF_SANDLORD_1_L2", &sandpower::setUpBlade, &capped<stepSandDive>,
         &sandpower::paintSandlord1},
        {EFF_SANDLORD_2_L2, "EFF_SANDLORD_2_L2", &sandpower::setUpStorm, &capped<stepSandSpout>,
         &sandpower::paintSandlord2},
        {EFF_SPARTAN_1, "EFF_SPARTAN_1", &setUpPhalanx1, &stepPhalanx1, &paintPhalanx1},
        {EFF_SPARTAN_2, "EFF_SPARTAN_2", &setUpPhalanx2, &capped<stepPhalanx2>, &paintPhalanx2},
        {EFF_GARGOYLE_1, "EFF_GARGOYLE_1", &setUpGargoyle1, &stepGargoyle1, &paintGargoyle1},
        {EFF_GARGOYLE_2, "EFF_GARGOYLE_2", &setUpGargoyle2, &capped<stepGargoyle2>, &paintGargoyle2},
        {EFF_NO_NANG_LUONG_1, "EFF_NO_NANG_LUONG_1", &setUpDrain, &stepDrain, nullptr},
        {EFF_NO_NANG_LUONG_2, "EFF_NO_NANG_LUONG_2", &setUpAreaBurst, &stepAreaBurst, &paintAreaBurst},
        {EFF_NO_NANG_LUONG_3, "EFF_NO_NANG_LUONG_3", &setUpQuake, &capped<stepQuake>, &paintQuake},
        {EFF_NO_THEO_HUONG_1, "EFF_NO_THEO_HUONG_1", &setUpWaveAhead, &stepWaveAhead, &paintPuffs},
        {EFF_NO_THEO_HUONG_2, "EFF_NO_THEO_HUONG_2", &setUpBlastsAhead, &capped<stepBlastsAhead>, nullptr},
        {EFF_ARCANIST_1, "EFF_ARCANIST_1", &setUpGlow, &stepGlow, &paintGlow},
        {EFF_ARCANIST_2, "EFF_ARCANIST_2", &setUpAreaBurst, &stepAreaBurst, &paintAreaBurst},
        {EFF_ARCANIST_3, "EFF_ARCANIST_3", &setUpArc, &capped<stepArc>, &paintArc},
        {EFF_DREADNOUGHT_1, "EFF_DREADNOUGHT_1", &setUpGlow, &stepGlow, &paintGlow},
        {EFF_DREADNOUGHT_3, "EFF_DREADNOUGHT_3", &setUpMines, &capped<stepMines>, &paintMines},
        {EFF_MONSTER_CHAY_THANG_1, "EFF_MONSTER_CHAY_THANG_1", &setUpCharge, &stepCharge, &paintDust},
        {EFF_MONSTER_DANH_TRON_2, "EFF_MONSTER_DANH_TRON_2", &setUpSpin, &capped<stepSpin>, nullptr},
        {EFF_MONSTER_NEM_BOOM_1, "EFF_MONSTER_NEM_BOOM_1", &setUpAreaBurst, &stepAreaBurst, &paintAreaBurst},
    };
    // Checked while compiling, so a row that does not pass stops the build.
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

// registerGladiatorRows has internal linkage and cannot be named from elsewhere; this line is what
// hands it on, so without it none of the rows would be used.
SKILL_EFFECT_ROWS(registerGladiatorRows);
