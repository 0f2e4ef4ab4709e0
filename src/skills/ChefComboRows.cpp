/*
 * Runs the chef's combo kicks as scripts keyed on the tick e.f. setUpCombo loads the sheets, saves
 * the attacker's starting point in x1000 and y1000, and picks the run length and the frame table.
 * On each tick a step function first asks ended whether to stop, then turns or jumps the effect,
 * and lands its blows last, so that they use the new facing. The paint functions only read that
 * state, and take the kick's frame from mframe at the same tick.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "base/CRes.h"
#include "effects/EffectRegistry.h"
#include "effects/ImpactIds.h"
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

// Nearer than this, a turn pulls the attacker onto the target's spot.
constexpr int kPullReach = 160;
constexpr int kBottom = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// The kick sprite's frame by tick; -1 draws none.
const std::vector<int> kFirstSkillFrames = {4, 4, 5, 5, 4, 4, 5, 5, 4, 4, 5, 5, 4, 4, 5, 5, 6, 6, 6, -1};
// The -1 at tick 9 blanks the kick on the tick of a turn.
const std::vector<int> kLevelFiveFrames = {-1, -1, -1, -1, -1, 0, 0, 1, 1, -1, 2, 2, 2, 4, 4, 5, 5, -1, 6, 6, 7, -1};
// One entry for each of the 26 ticks: frame 0 covers the rise on ticks 15 to 19, frame 1 the fall
// from tick 20.
const std::vector<int> kSecondSkillFrames = {4, 4, 5, 5, 4, 4, 5, 5, 4, 4, 5, 5, 6,
                                             6, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};

bool standing(const std::shared_ptr<MainObject>& o) { return valid(o) && o->Action != MainObject::AC_DIE && !o->isDie; }

// Beside the target, drawn anew for each impact.
Spot hitSpot(const Effect_Skill& e, const MainObject& t, int ahead = -5) {
    // A negative ahead falls on the side the effect faces away from: facing right, -5 gives t.x -
    // 5.
    return {t.x + ahead * e.am_duong, t.y + CRes::random_Am_0(10) - t.hOne / 2};
}

// Dir and am_duong must change together, as sheets are drawn by Dir while offsets are multiplied
// by am_duong.
void setFacing(Effect_Skill& e, bool right) {
    e.Dir = static_cast<int8_t>(right ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT);
    e.am_duong = right ? 1 : -1;
}

// The first skill's jump to the target's side: hidden, facing the effect's way.
void jumpBeside(Effect_Skill& e, MainObject& a, MainObject& t) {
    // Unlike turnAround this keeps the facing, so every jump of the first skill comes out on the
    // same side.
    hide(e);
    a.Dir = e.Dir;
    const bool right = e.Dir == MainObject::DIR_RIGHT;
    setFacing(e, right);
    e.x = t.x + (right ? 30 : -30);
    e.y = t.y;
}

// The second skill's turn: hidden, to the other side of the target, pulled onto it when near.
void turnAround(Effect_Skill& e, MainObject& a, MainObject& t, bool pull) {
    // Where the pull leaves her is drawn here only; the server is told nothing of it.
    if (pull && a.getDistance(t.x, t.y) < kPullReach) {
        a.x = t.x;
        a.y = t.y;
    }
    hide(e);
    // The side is chosen from the facing before the flip: an effect that faced right now faces
    // left, at t.x - 30.
    const bool wasRight = e.Dir == MainObject::DIR_RIGHT;
    setFacing(e, !wasRight);
    a.Dir = e.Dir;
    e.x = t.x + (wasRight ? -30 : 30);
    e.y = t.y;
}

void blow(Effect_Skill& e, const std::shared_ptr<MainObject>& t) {
    // Ticks 6 and 15 are the heavy blows, with the sound and the other END_CHEF_4 variant.
    const bool strong = e.f == 6 || e.f == 15;
    if (strong) sound(e, Sound_Key::SOUND_EFF_DA);
    const bool seventh = e.typeEffect == EFF_CHEF_S1_L7;
    impact(e, END_PARTICAL_VL, 7, hitSpot(e, *t));
    addVir(e, seventh ? 3 : 5, 5, 10, true);
    impact(e, END_CHEF_4, strong ? 1 : 0, hitSpot(e, *t, seventh ? -35 : -5));
    impact(e, END_FIGHTER_6, 4, hitSpot(e, *t));
    if (seventh) {
        // The target itself is moved 18 px per blow. Later jumps and the drawing start from t->x,
        // so the kick follows it.
        t->x += e.am_duong * 18;
        knock(e, 2, t);
    } else {
        knock(e, 1, t);
    }
}

// Blows and jumps past fRemove never come: with 18 ticks, EFF_CHEF_S1_L6 gets the blows at 6, 11
// and 15 and the jumps at 0, 8 and 15, while EFF_CHEF_S1_L7 with 29 gets all four of both.
bool blowTick(int f) { return f == 6 || f == 11 || f == 15 || f == 20; }
bool jumpTick(int f) { return f == 0 || f == 8 || f == 15 || f == 25; }

EffectThen setUpCombo(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_COMBO_KICK);
    e.fraImgSubEff = strip(SHEET_AFTER_IMAGE);
    impactTimed(e, END_LINE_IN, 0, {e.x + e.am_duong * 15, e.y}, 200);
    if (const auto a = attacker(e)) {
        e.x1000 = a->x;
        e.y1000 = a->y;
    }
    switch (e.typeEffect) {
        case EFF_CHEF_S1_L6:
            e.fRemove = 18;
            e.mframe = kFirstSkillFrames;
            break;
        case EFF_CHEF_S1_L7:
            e.fRemove = 29;
            e.fraImgSub2Eff = rows(SHEET_COMBO_WHIRL, 13);
            e.mframe = kFirstSkillFrames;
            break;
        case EFF_CHEF_S2_L5:
            e.fRemove = 26;
            e.mframe = kLevelFiveFrames;
            break;
        default:
            e.fRemove = 26;
            e.mframe = kSecondSkillFrames;
            break;
    }
    return EffectThen::Frame;
}

// The end of every combo: its time is up, or attacker or target is no longer there.
bool ended(Effect_Skill& e, const std::shared_ptr<MainObject>& a, const std::shared_ptr<MainObject>& t) {
    // Both pointers may be used only after this returns false, so callers must return at once on
    // true. Showing the attacker here undoes the hiding of the turns, also when the combo is cut
    // short.
    if (e.f < e.fRemove && standing(a) && standing(t)) return false;
    show(e);
    e.removeEff();
    return true;
}

void stepFirstSkill(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (ended(e, a, t)) return;
    const bool seventh = e.typeEffect == EFF_CHEF_S1_L7;
    if (jumpTick(e.f)) {
        jumpBeside(e, *a, *t);
        if (seventh) knock(e, 2, t);
        if (e.f == 8 || e.f == 15) {
            const int ahead = seventh ? e.am_duong * 15 : (e.Dir == MainObject::DIR_RIGHT ? 10 : -10);
            impact(e, END_FIGHTER_S1_S4, 4, {t->x + ahead, t->y - t->hOne / 2 - 5});
        }
    }
    if (blowTick(e.f)) blow(e, t);
}

void stepLevelFive(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (ended(e, a, t)) return;
    // Each of the four turns comes a tick or two before its blow: 5 and 6, 9 and 11, 14 and 15, 19
    // and 20. The blows so fall from alternate sides, and only the turns at 5 and 14 may pull the
    // attacker.
    if (e.f == 5 || e.f == 14) turnAround(e, *a, *t, true);
    if (e.f == 9 || e.f == 19) {
        turnAround(e, *a, *t, false);
        return;
    }
    if (blowTick(e.f)) blow(e, t);
    // Two ticks before the end the attacker reappears at the saved starting point, undoing the
    // pulls.
    if (e.f == 24) {
        show(e);
        a->x = e.x1000;
        a->y = e.y1000;
    }
}

void stepSecondSkill(Effect_Skill& e) {
    const auto a = attacker(e);
    const auto t = target(e);
    if (ended(e, a, t)) return;
    if (jumpTick(e.f)) turnAround(e, *a, *t, true);
    // The turn at tick 15 has just set e.y to the target's, so it must come before this. The steps
    // grow from -12 at tick 15 to -60 at tick 19, 180 px up in all; ticks 20 to 24 add 12 to 60
    // and bring the kick back down to where it began.
    if (e.f >= 15 && e.f <= 19) {
        hide(e);
        e.y += 168 - 12 * e.f;
    } else if (e.f >= 20 && e.f <= 24) {
        hide(e);
        e.y += 12 * e.f - 228;
    }
    // The turn on this same tick has put e.y on the target's ground line again, so the landing
    // impact sits 5 px below it.
    if (e.f == 25) {
        const bool seventh = e.typeEffect == EFF_CHEF_S2_L7;
        impact(e, END_DAP_DAT, seventh ? 1 : 0, {t->x, e.y + 5});
        if (seventh) impact(e, END_BIG_NO_DAT, 2, {a->x - a->wOne, a->y + 10});
    }
    if (blowTick(e.f)) blow(e, t);
}

void drawKick(Effect_Skill& e, int x, int y, mGraphics& g) {
    const int frame = at(e.mframe, e.f, -1);
    if (frame >= 0 && e.fraImgEff) e.fraImgEff->drawFrame(frame, x, y, e.Dir, kBottom, g);
}

void paintFirstSkill(Effect_Skill& e, mGraphics& g) {
    // The after-image stays at the saved starting point, since the attacker has already left it.
    if (e.f == 4 && e.fraImgSubEff) e.fraImgSubEff->drawFrame(0, e.x1000, e.y1000, e.Dir, kBottom, g);
    const auto t = target(e);
    if (!t) return;
    // The kick's place is worked out from the target's current x, not from e.x, so it keeps up
    // with a target being pushed.
    const int kx = t->x - e.am_duong * 30;
    if (e.typeEffect == EFF_CHEF_S1_L7 && e.f > 4 && e.f < e.fRemove && e.fraImgSub2Eff) {
        // At least 1, so that a sheet with no frames yet can't cause a division by zero. Each
        // frame lasts two ticks: 5 and 6 draw frame 0, 7 and 8 frame 1.
        const int frames = std::max(1, e.fraImgSub2Eff->nFrame);
        e.fraImgSub2Eff->drawFrame(((e.f - 5) / 2) % frames, kx, t->y, e.Dir, kBottom, g);
    }
    drawKick(e, kx, t->y + 5, g);
}

void paintSecondSkill(Effect_Skill& e, mGraphics& g) {
    if (e.fraImgSubEff) {
        // For EFF_CHEF_S2_L5 this is still the effect's first position, as its first turn comes at
        // tick 5; the other levels have turned at tick 0 and show it beside the target.
        if (e.f == 4) e.fraImgSubEff->drawFrame(0, e.x, e.y, e.Dir, kCentre, g);
        if (e.f == 24) e.fraImgSubEff->drawFrame(0, e.x1000, e.y1000, e.Dir, kBottom, g);
    }
    drawKick(e, e.x, e.y + 5, g);
}

// The chef's combo kicks of the higher levels of the first and second skill: the attacker
// vanishes, a kick plays beside the first target and four blows land.
void registerChefComboRows(EffectRegistry& registry) {
    // Set-up is shared, and the step function tells the skills apart; EFF_CHEF_S2_L5 has its own
    // step but the second skill's drawing.
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_CHEF_S2_L5, "EFF_CHEF_S2_L5", &setUpCombo, &capped<stepLevelFive>, &paintSecondSkill},
        {EFF_CHEF_S1_L6, "EFF_CHEF_S1_L6", &setUpCombo, &capped<stepFirstSkill>, &paintFirstSkill},
        {EFF_CHEF_S2_L6, "EFF_CHEF_S2_L6", &setUpCombo, &capped<stepSecondSkill>, &paintSecondSkill},
        {EFF_CHEF_S1_L7, "EFF_CHEF_S1_L7", &setUpCombo, &capped<stepFirstSkill>, &paintFirstSkill},
        {EFF_CHEF_S2_L7, "EFF_CHEF_S2_L7", &setUpCombo, &capped<stepSecondSkill>, &paintSecondSkill},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerChefComboRows);
