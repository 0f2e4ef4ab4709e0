/*
 * Places, launches, arms and draws monster attack effects, working on the Effect_Skill it is given
 * and keeping no state of its own. Set-ups use the moves and the launch, steps the hits and the
 * weapon, and paints the two drawing helpers.
 */
#include "skills/MonsterMoves.h"

#include <algorithm>

#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace monstermoves {

namespace {
constexpr int CENTRE = mGraphics::HCENTER | mGraphics::VCENTER;
}  // namespace

bool alive(const std::shared_ptr<MainObject>& o) { return skillscript::valid(o) && o->Action != MainObject::AC_DIE; }

void forward(Effect_Skill& e, int d) { e.x += e.Dir != 0 ? d : -d; }

void scatter(const Effect_Skill& e, int kind, int x, int y) {
    const int dx = CRes::random_Am_0(15);
    const int dy = CRes::random_Am_0(15);
    skillscript::impact(e, kind, 0, {x + dx, y + dy});
}

void scatterAtAim(const Effect_Skill& e, int kind) { scatter(e, kind, e.toX, e.toY); }

void nearAim(const Effect_Skill& e, int kind) {
    const int dx = CRes::random_Am_0(5);
    const int dy = CRes::random_Am_0(10);
    skillscript::impact(e, kind, 0, {e.toX + dx, e.toY + dy});
}

void arm(Effect_Skill& e) {
    if (alive(skillscript::attacker(e))) e.showAttackerWeapon(true);
}

void disarm(Effect_Skill& e) { e.showAttackerWeapon(false); }

// Reads x, y and vMax as they stand, so a set-up has to shift the point and choose the speed
// before calling this.
void flyToAim(Effect_Skill& e) { e.create_Speed(e.toX - e.x, e.toY - e.y, nullptr); }

// The floor of 1 keeps the modulo from dividing by zero while the sheet counts no frames.
int wrapped(const FrameImage& sheet, int n) { return n % std::max(1, sheet.nFrame); }

void paintStandard(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    // With numNextFrame 2 and a three-frame sheet, tick 7 gives n = 3, which wraps to frame 0.
    const int n = e.f / std::max<int>(1, e.numNextFrame);
    e.fraImgEff->drawFrame(wrapped(*e.fraImgEff, n), e.x, e.y, e.Dir, CENTRE, g);
}

void paintFixed(Effect_Skill& e, mGraphics& g, int frame, int trans) {
    if (e.fraImgEff) e.fraImgEff->drawFrame(frame, e.x, e.y, trans, CENTRE, g);
}

}  // namespace monstermoves
