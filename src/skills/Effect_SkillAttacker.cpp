/*
 * Lets a running skill effect take over parts of its attacker's state, the own player's flags and
 * the game screen's view, and gives them back afterwards. Taking something over sets a bit in
 * overrides, and restoreAttacker undoes only what those bits name. Before undoing one it asks
 * heldByOther, which searches GameScreen::vecEffect: when two effects hide the same attacker, the
 * first to end leaves it hidden and the second shows it.
 */
#include <memory>

#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Plash.h"
#include "ui/CanvasScreens.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

std::shared_ptr<MainObject> attackerOf(const Effect_Skill& e) {
    return e.objFireMain ? e.objFireMain : e.objMain.lock();
}

}  // namespace

void Effect_Skill::hideAttacker(bool hidden) {
    const auto a = attackerOf(*this);
    if (!a) return;
    a->isTanHinh = hidden;
    // Showing the attacker again leaves the bit set, so the end of the effect resets the flag once
    // more.
    if (hidden) overrides |= OVR_HIDDEN;
}

void Effect_Skill::showAttackerWeapon(bool shown) {
    const auto a = attackerOf(*this);
    if (!a) return;
    a->isPaintWeapon = shown;
    if (!shown) overrides |= OVR_WEAPON;
}

void Effect_Skill::showAttackerLegs(bool shown) {
    const auto a = attackerOf(*this);
    if (!a) return;
    a->isPaintLeg = shown;
    if (!shown) overrides |= OVR_LEGS;
}

void Effect_Skill::offsetAttacker(int dx, int dy) {
    const auto a = attackerOf(*this);
    if (!a) return;
    a->dx = dx;
    a->dy = dy;
    overrides |= OVR_OFFSETS;
}

void Effect_Skill::holdMoveReports() {
    const auto a = attackerOf(*this);
    // The report flag is one static shared by the whole client, so another character's effect must
    // not touch it.
    if (!a || a != GameScreenState::player) return;
    Player::isSendMove = false;
    overrides |= OVR_MOVE_REPORTS;
}

void Effect_Skill::holdPose() {
    const auto a = attackerOf(*this);
    if (!a || !a->plashNow) return;
    a->plashNow->isNextf = Plash::NEXT_STOP;
    // Kept weakly, to tell at the end whether the attacker is still in this same pose.
    heldPose = a->plashNow;
    overrides |= OVR_POSE;
}

void Effect_Skill::blockOwnMovement() {
    Player::isBlock = true;
    overrides |= OVR_BLOCK;
}

void Effect_Skill::beginSpecialPaint() {
    if (!CanvasScreens::gameScr) return;
    CanvasScreens::gameScr->beginPaintSpec();
    overrides |= OVR_SPECIAL_PAINT;
}

bool Effect_Skill::heldByOther(uint8_t what) const {
    const auto mine = attackerOf(*this);
    // The special view and the own player's block belong to the screen, not to one attacker.
    const bool anyAttacker = what == OVR_SPECIAL_PAINT || what == OVR_BLOCK;
    for (const auto& e : GameScreen::vecEffect) {
        // A stopped effect no longer counts as a holder, or the state would stay taken over.
        if (!e || e.get() == this || e->isStop) continue;
        const auto* other = dynamic_cast<const Effect_Skill*>(e.get());
        if (!other || !(other->overrides & what)) continue;
        if (anyAttacker || attackerOf(*other) == mine) return true;
    }
    return false;
}

void Effect_Skill::restoreAttacker() {
    if (!overrides) return;
    const uint8_t held = overrides;
    // Cleared before anything is undone: a second call finds nothing to do, and effects that end
    // later do not count this one as a holder.
    overrides = 0;
    const auto a = attackerOf(*this);
    if (a) {
        if ((held & OVR_HIDDEN) && !heldByOther(OVR_HIDDEN)) a->isTanHinh = false;
        if ((held & OVR_WEAPON) && !heldByOther(OVR_WEAPON)) a->isPaintWeapon = true;
        if ((held & OVR_LEGS) && !heldByOther(OVR_LEGS)) a->isPaintLeg = true;
        if ((held & OVR_OFFSETS) && !heldByOther(OVR_OFFSETS)) {
            a->dx = 0;
            a->dy = 0;
        }
        // A pose replaced since (a new launch) is not this effect's to release.
        const auto pose = heldPose.lock();
        if ((held & OVR_POSE) && pose && pose == a->plashNow && pose->isNextf == Plash::NEXT_STOP &&
            !heldByOther(OVR_POSE)) {
            pose->isNextf = Plash::NEXT_NORMAL;
        }
    }
    // These flags live outside the attacker, so they are given back even when it is already gone.
    if ((held & OVR_MOVE_REPORTS) && !heldByOther(OVR_MOVE_REPORTS)) Player::isSendMove = true;
    if ((held & OVR_BLOCK) && !heldByOther(OVR_BLOCK)) Player::isBlock = false;
    if ((held & OVR_SPECIAL_PAINT) && !heldByOther(OVR_SPECIAL_PAINT)) {
        if (CanvasScreens::gameScr) {
            CanvasScreens::gameScr->isPaintNormal();
        } else {
            GameScreen::typePaintGameScreen = 0;
        }
    }
}

void Effect_Skill::dropAll(const mVector<std::shared_ptr<MainEffect>>& list) {
    for (const auto& e : list) {
        auto* skillEffect = dynamic_cast<Effect_Skill*>(e.get());
        if (!skillEffect || skillEffect->isStop) continue;
        // The objects hit belong to the map being left.
        skillEffect->numbersShown = true;
        // With numbersShown set beforehand, ending the effect gives the state back without posting
        // damage numbers.
        skillEffect->removeEff();
    }
}
