/*
 * Runs one use of a skill on the map, from its hit records to the numbers and deaths at its end. A
 * constructor fixes the attacker, the start point and the first target; CreateEffectSkill then
 * runs the set-up of the registry row for typeEffect, and update and paint hand each tick and
 * frame to that same table. When results are already known, HP drops at the start through
 * setHP_New, while numbers, marks and deaths wait for removeEff. When isEff is set, the results
 * come separately and neither step touches them. Attacker and targets are looked up afresh at each
 * use, since they can vanish while the effect runs.
 */
#include "skills/Effect_Skill.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>

#include "base/CRes.h"
#include "base/DeviceKind.h"
#include "base/Point.h"
#include "base/StaticState.h"
#include "effects/EffectNum.h"
#include "effects/EffectRegistry.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mSound.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "skills/Object_Effect_Skill.h"
#include "ui/CanvasScreens.h"
#include "ui/ChatLines.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/WorldRequests.h"

namespace {

// The order of the tests is the rule: a hit of 0 is a miss even when flagged critical, and a
// critical keeps its colour whoever struck it.
int numberColour(const Object_Effect_Skill& r, const MainObject* attacker, bool critical) {
    if (r.hpShow == 0) return Effect_Skill::COLOR_BIG_MISS;
    if (critical) return Effect_Skill::COLOR_BIG_CRI;
    if (attacker && attacker->typeObject == MainObject::CAT_MONSTER) return Effect_Skill::COLOR_BIG_NUMBER_SMALL_R;
    if (attacker && attacker == GameScreenState::player.get()) return Effect_Skill::COLOR_BIG_NUMBER_SMALL_Y;
    return Effect_Skill::COLOR_BIG_NUMBER_SMALL_W;
}

// The server sends the three code arrays as one table; a short one ends the walk rather than
// reading past it.
size_t codeCount(const Object_Effect_Skill& r) {
    // The shortest length wins: arrays of 3, 2 and 3 codes give 2, so an index below this count is
    // valid in all three.
    return std::min({r.mEffTypePlus.size(), r.mEff_HP_Plus.size(), r.mEff_Time_Plus.size()});
}

bool busyOrGone(const MainObject* o) { return !o || o->returnAction(); }

// In low graphics another attacker's effect is not run far from the own player, nor, on the
// first device kind, behind a long queue of fire messages.
bool culled(const MainObject& attacker) {
    // Either test is enough to cull. Without an own player the distance test is skipped and only
    // the queue length counts.
    if (GameScreenState::player &&
        attacker.getDistance(GameScreenState::player->x, GameScreenState::player->y) >= Effect_Skill::CULL_DISTANCE) {
        return true;
    }
    return DeviceKind::DEVICE == DeviceKind::JAVA && GameScreen::vecObjFire.size() > Effect_Skill::CULL_FIRE_QUEUE;
}

// In low graphics only hits given or taken by the own player show a number; otherwise all do.
bool showsNumberOf(const MainObject* attacker, const MainObject* target) {
    const auto* me = GameScreenState::player.get();
    return !MotherCanvas::lowGraphic || (me && (attacker == me || target == me));
}

}  // namespace

namespace {

// The game tick of the last reported way point and how many went out in it.
int wayPointTick = -1;
// Shared by all effects, so several dashes in one tick draw on the same allowance.
int wayPointsInTick = 0;

}  // namespace

CORVESSA_STATIC_RESET(Effect_Skill);

// Returns the tick to -1, so the first dash afterwards opens a new count unless the game tick is
// itself -1.
void Effect_Skill::resetStatics() {
    wayPointTick = -1;
    wayPointsInTick = 0;
}

// Moves the attacker to the end of a dash. Other attackers are simply placed there; only the own
// player's moves are reported, with a long dash cut into way points.
void Effect_Skill::sendMove(int fromX, int toXNew, int fromY, int toYNew) {
    const auto attacker = objMain.lock();
    if (!attacker) return;
    if (attacker != GameScreenState::player) {
        attacker->x = toXNew;
        attacker->y = toYNew;
        return;
    }
    if (MainObject::getDistance(fromX, fromY, toXNew, toYNew) <= SHORT_DASH) {
        attacker->x = toXNew;
        attacker->y = toYNew;
        WorldRequests::Obj_Move(toXNew, toYNew);
        return;
    }
    // The first long dash of a new tick clears the count; later ones in the same tick carry on
    // from it.
    if (wayPointTick != MotherCanvas::gameTick) {
        wayPointTick = MotherCanvas::gameTick;
        wayPointsInTick = 0;
    }
    const int dx = toXNew - fromX;
    const int dy = toYNew - fromY;
    const int longer = std::max(std::abs(dx), std::abs(dy));
    // n is at least 1, so the divisions below cannot divide by zero. It counts whole steps: a
    // longer side of three and a half MOVE_STEP gives 3.
    const int n = longer >= MOVE_STEP ? longer / MOVE_STEP : 1;
    const int stepX = dx / n, stepY = dy / n;
    for (int i = 0; i < n; ++i) {
        // Steps add to the attacker's present position, so the way points lie on the dash line
        // only if it stands at fromX, fromY when called.
        attacker->x += stepX;
        attacker->y += stepY;
        // Past the limit the attacker still advances, but the way point is not sent.
        if (wayPointsInTick < MAX_WAY_POINTS_PER_FRAME) {
            ++wayPointsInTick;
            WorldRequests::Obj_Move(attacker->x, attacker->y);
        }
    }
    // Integer steps fall short: a dx of 100 in 3 steps moves 33 each time, 99 in all. Setting the
    // end point exactly recovers the rest, and it is sent even when the way point limit is used
    // up.
    attacker->x = toXNew;
    attacker->y = toYNew;
    WorldRequests::Obj_Move(toXNew, toYNew);
}

Effect_Skill::Effect_Skill(std::shared_ptr<MainSkill> skillUsed, const std::shared_ptr<MainObject>& attacker,
                           mVector<std::shared_ptr<Object_Effect_Skill>> targets)
    : Effect_Skill(std::move(skillUsed), attacker, std::move(targets), std::optional<StartPoint>{}) {}

Effect_Skill::Effect_Skill(std::shared_ptr<MainSkill> skillUsed, const std::shared_ptr<MainObject>& attacker,
                           mVector<std::shared_ptr<Object_Effect_Skill>> targets, int startX, int startY)
    : Effect_Skill(std::move(skillUsed), attacker, std::move(targets),
                   std::optional<StartPoint>{StartPoint{startX, startY}}) {}

// Shared body of the two public forms for targeted use. The early returns leave objMain unset, so
// CreateEffectSkill later returns false for a use made during a map load or with no records.
Effect_Skill::Effect_Skill(std::shared_ptr<MainSkill> skillUsed, const std::shared_ptr<MainObject>& attacker,
                           mVector<std::shared_ptr<Object_Effect_Skill>> targets, std::optional<StartPoint> start)
    : skill(std::move(skillUsed)), vecObjBeFire(std::move(targets)) {
    timeAddNum = -1;
    valueEffect = 0;
    // Made while the next map loads: without its attacker the set-up refuses it.
    if (!LoadMapScreen::isNextMap) return;
    if (skill) subType = skill->typeSub;
    if (vecObjBeFire.size() == 0) return;
    objMain = attacker;
    // update adds 1 before the row's step runs, so starting from -1 lets the first step see 0,
    // unless the set-up changes it.
    f = -1;
    objFireMain = attacker;
    if (skill) typeEffect = skill->typeEffSkill;
    timeBegin = MotherCanvas::timeNow;
    // The own player's use is sent before the server answers: its results come later.
    isEff = attacker && attacker == GameScreenState::player && LoadMap::specMap != LoadMap::MAP_TRAIN;
    if (attacker) {
        // Without a given start the effect begins at mid-body: an attacker at y 100 with hOne 40
        // gives 80. The aim starts on the same point, so it is valid even if no target is found.
        x = start ? start->x : attacker->x;
        y = start ? start->y : attacker->y - attacker->hOne / 2;
        toX = x;
        toY = y;
    }
    // Only the first record sets aim and facing. If its target cannot be found, objBeFireMain
    // stays empty and CreateEffectSkill refuses the effect.
    if (const auto& first = vecObjBeFire.elementAt(0)) {
        const auto target = MainObject::get_Object(first->ID, first->tem);
        objBeFireMain = target;
        if (target && attacker) {
            toX = target->x;
            toY = target->y - target->hOne / 2;
            if (target != attacker) {
                // A target at exactly the same x counts as being on the left. A use on oneself
                // leaves the facing alone.
                Dir = static_cast<int8_t>(x < toX ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT);
                attacker->Dir = Dir;
                attacker->type_left_right = Dir;
            }
        }
    }
}

// Builds an area use from a point instead of targets, so vecObjBeFire stays empty and the aim
// falls back to the cast point when the skill lists no position.
Effect_Skill::Effect_Skill(std::shared_ptr<MainSkill> skillUsed, const std::shared_ptr<MainObject>& caster, int px,
                           int py)
    : skill(std::move(skillUsed)) {
    timeAddNum = -1;
    valueEffect = 0;
    if (!LoadMapScreen::isNextMap || !skill) return;
    objMain = caster;
    objFireMain = caster;
    // An area use has no hit records: it is its own first target, and its results always
    // come later.
    objBeFireMain = caster;
    x = px;
    y = py;
    // It faces and lands where the server aimed it.
    Dir = skill->dirPos == MainObject::DIR_RIGHT ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
    toX = px;
    toY = py;
    if (skill->vecPos.size() > 0) {
        if (const auto& first = skill->vecPos.elementAt(0)) {
            toX = first->x;
            toY = first->y;
        }
    }
    f = -1;
    typeEffect = skill->typeEffSkill;
    subType = skill->typeEffBuff;
    timeBegin = skill->timeBegin;
    timeEnd = skill->timebuff;
    // Needed here: with no records, CreateEffectSkill would otherwise reach its empty-list test
    // and stop the effect.
    isEff = true;
    numNextFrame = 1;
}

// Must follow construction and come before update. False means the use was refused; true means it
// was accepted, though a culled one has already ended by then.
bool Effect_Skill::CreateEffectSkill() {
    const auto attacker = objMain.lock();
    const auto first = objBeFireMain.lock();
    if (busyOrGone(attacker.get()) || busyOrGone(first.get())) return false;
    const bool mine = attacker == GameScreenState::player;
    // Drawn once for the whole effect: the own player's is always heard, another's only when the
    // draw gives 0.
    isAddSound = mine || CRes::random(3) == 0;
    objMainEff = attacker;
    am_duong = -1;
    if (MotherCanvas::lowGraphic && !mine && culled(*attacker)) {
        // Not run, but its hits still count: the HP drops now, the numbers that concern the
        // own player show at once.
        if (!isEff) setHP_New(vecObjBeFire, attacker, false);
        removeEff();
        return true;
    }
    // am_duong is the sign of the facing, 1 for right and -1 for left, and knockBackTargets
    // multiplies by it. It is set before the set-up so that the row can use it.
    if (Dir == MainObject::DIR_RIGHT) am_duong = 1;
    const auto* row = EffectRegistry::gI().skills.dispatch(typeEffect);
    // A set-up that answers Done skips the knock-back and the HP change below. A missing row does
    // not stop here: the hits still count, and the first update ends the effect.
    if (row && row->setUp && row->setUp(*this) == EffectThen::Done) return true;
    if (mine) knockBackTargets();
    if (isEff) return true;
    setHP_New(vecObjBeFire, attacker, false);
    // setHP_New drops records whose target is gone, so a list that was full at construction can be
    // empty now.
    if (vecObjBeFire.size() == 0) {
        isStop = true;
        return false;
    }
    return true;
}

// Position and counter advance before the row's step, which therefore sees this tick's values. An
// attacker that is gone or dying ends the effect through removeEff, so known results are still
// shown.
void Effect_Skill::update() {
    const auto attacker = objMain.lock();
    if (objFireMain && (!attacker || attacker->returnAction() || attacker->Action == MainObject::AC_DIE)) {
        removeEff();
        return;
    }
    x += vx;
    y += vy;
    ++f;
    const auto* row = EffectRegistry::gI().skills.dispatch(typeEffect);
    if (!row || !row->step) {
        removeEff();
        return;
    }
    row->step(*this);
}

// A row without a painter draws nothing and lives on, whereas update ends an effect whose row has
// no step.
void Effect_Skill::paint(mGraphics& g) {
    const auto* row = EffectRegistry::gI().skills.rowOf(typeEffect);
    if (!row || !row->paint) return;
    try {
        row->paint(*this, g);
    } catch (const std::exception&) {
        // One effect's failed drawing never stops the frame.
    }
}

// Common end for every early stop and for culling. The numbers go out before the lists are
// emptied, and none go out while isEff is set.
void Effect_Skill::removeEff() {
    const auto attacker = objMain.lock();
    if (attacker && attacker == GameScreenState::player && GameScreen::typePaintGameScreen == 1 &&
        CanvasScreens::gameScr) {
        CanvasScreens::gameScr->isPaintNormal();
    }
    // A second end (a step and its attacker's death in one frame) shows nothing twice.
    if (!isEff && !numbersShown) {
        numbersShown = true;
        AddNumAndEffPlus(vecObjBeFire);
    }
    restoreAttacker();
    VecEff.removeAllElements();
    VecSubEff.removeAllElements();
    isStop = true;
    f = -1;
}

void Effect_Skill::addSound(int id) const {
    if (isAddSound) mSound::playSound(id, mSound::volumeSound);
}

void Effect_Skill::addSoundBuff() const {
    const auto attacker = objMain.lock();
    if (!attacker) return;
    // Fighter, swordman, chef, navigator, gunner.
    static constexpr int kSounds[] = {Sound_Key::SOUND_EFF_FIGHTER_GONG, Sound_Key::SOUND_EFF_SWORDMAN_GONG,
                                      Sound_Key::SOUND_EFF_CHEF_GONG, Sound_Key::SOUND_EFF_NAVIGATOR_GONG,
                                      Sound_Key::SOUND_EFF_GUNNER_GONG};
    // Classes 1 to 5 map to indexes 0 to 4, so class 4 takes the fourth sound; any other class is
    // silent.
    if (attacker->clazz >= 1 && attacker->clazz <= 5) addSound(kSounds[attacker->clazz - 1]);
}

// Only the first three classes have a short sound; the last two use the same ones as addSoundBuff.
void Effect_Skill::addSoundBuffShort() const {
    const auto attacker = objMain.lock();
    if (!attacker) return;
    // Fighter, swordman, chef, navigator, gunner.
    static constexpr int kSounds[] = {Sound_Key::SOUND_EFF_FIGHTER_GONG_SHORT, Sound_Key::SOUND_EFF_SWORDMAN_GONG_SHORT,
                                      Sound_Key::SOUND_EFF_CHEF_GONG_SHORT, Sound_Key::SOUND_EFF_NAVIGATOR_GONG,
                                      Sound_Key::SOUND_EFF_GUNNER_GONG};
    if (attacker->clazz >= 1 && attacker->clazz <= 5) addSound(kSounds[attacker->clazz - 1]);
}

void Effect_Skill::postNumber(const Object_Effect_Skill& r, const MainObject& target, const MainObject* attacker,
                              bool critical) {
    const bool monster = attacker && attacker->typeObject == MainObject::CAT_MONSTER;
    // A monster's damage is passed negated, 120 as -120, and the number starts at the top of the
    // target, a full hOne above its y.
    GameScreen::addEffectNumBig_NEW_AP(monster ? -r.hpShow : r.hpShow, r.hpMagic, target.x, target.y - target.hOne,
                                       numberColour(r, attacker, critical));
}

// Shows the results held back since the start: marks first, then death, then the numbers. Marks
// and deaths happen even where low graphics hides the number.
void Effect_Skill::AddNumAndEffPlus(const mVector<std::shared_ptr<Object_Effect_Skill>>& records) {
    if (records.size() == 0) return;
    const auto attacker = objMain.lock();
    for (const auto& r : records) {
        if (!r) continue;
        const auto target = MainObject::get_Object(r->ID, r->tem);
        if (busyOrGone(target.get())) continue;
        const bool critical = setAddEffPlus(*r, target, attacker, objMainEff);
        // setHP_New lowered the HP without starting a death, so the target falls only now. The
        // Action test keeps a second effect from restarting a death already begun.
        if (target->Hp <= 0 && target->Action != MainObject::AC_DIE) target->beginDie(attacker);
        if (!showsNumberOf(attacker.get(), target.get())) continue;
        postNumber(*r, *target, attacker.get(), critical);
        const int at = HasHapThuEffPlus(*r, target, attacker, objMainEff);
        // The index found among the type codes also picks the amount, since the arrays run in
        // parallel; an amount of 0 or less shows no second number.
        if (at >= 0 && r->mEff_HP_Plus[static_cast<size_t>(at)] > 0) {
            GameScreen::addEffectNumBig_NEW_AP(r->mEff_HP_Plus[static_cast<size_t>(at)], r->hpMagic, target->x,
                                               target->y - target->hOne, COLOR_HAP_THU);
        }
    }
    if (attacker && attacker != GameScreenState::player && attacker->Hp <= 0 &&
        attacker->Action != MainObject::AC_DIE) {
        // Its own killer: it flies off as one struck from where it stands.
        attacker->beginDie(attacker);
    }
}

// Plays the extras of one hit and tells whether it was critical, which the callers need for the
// number's colour. Without a target or an attacker nothing is played.
bool Effect_Skill::setAddEffPlus(const Object_Effect_Skill& r, const std::shared_ptr<MainObject>& hit,
                                 const std::shared_ptr<MainObject>& attacker,
                                 const std::shared_ptr<MainObject>& owner) {
    if (!hit || !attacker) return false;
    bool critical = false;
    const int hx = hit->x;
    const int hy = hit->y - hit->hOne / 2;
    const int ax = attacker->x;
    const int ay = attacker->y - attacker->hOne / 2;
    const size_t n = codeCount(r);
    for (size_t i = 0; i < n; ++i) {
        const int code = r.mEffTypePlus[i];
        // For example, code 5 sets mark 5, while 0, 11 and 13 pass without effect.
        if (code <= 17) {
            // Status marks of that number for the given time; 11 to 14 are not marks, and 12
            // names the damage as true damage over the target.
            if (code >= 1 && (code <= 10 || code >= 15)) {
                hit->addEffSpec(static_cast<int16_t>(code), static_cast<int16_t>(r.mEff_Time_Plus[i]));
            } else if (code == TRUE_DAMAGE) {
                GameScreen::addEffectNum(std::to_string(r.hpShow) + T::chuan, hit->x, hit->y - hit->hOne,
                                         EffectNum::COLOR_FIRE_RED);
            }
            continue;
        }
        switch (code) {
            case EFF_SPEC_CRI:
                // A critical code on a hit below 2 ends the walk at once, so the codes after it
                // are not played.
                if (r.hpShow < 2) return false;
                GameScreen::addEffectEnd(END_CRI, 0, hx, hy, hit->Dir, owner ? owner : hit);
                critical = true;
                break;
            case EFF_SPEC_GIAP:
                GameScreen::addEffectEnd(END_XUYEN_GIAP, 0, hx, hy, hit->Dir, owner ? owner : hit);
                break;
            case EFF_SPEC_PHAN:
                GameScreen::addEffectEnd_ToX_ToY(END_PHAN_DAMAGE, 0, hx, hy, ax, ay, hit->Dir, owner ? owner : hit);
                break;
            case EFF_SPEC_HUT_HP:
            case EFF_SPEC_HUT_MP:
                // The drain flies back toward the attacker, turned its way.
                GameScreen::addEffectEnd_ObjTo(END_HUT_MP_HP, code == EFF_SPEC_HUT_HP ? 1 : 0, hx, hy, attacker->ID,
                                               attacker->typeObject, attacker->Dir, owner ? owner : hit);
                break;
            default: break;
        }
    }
    return critical;
}

// More than a lookup: finding the code also plays an effect on the target, so call it once per hit
// shown. It returns the index of the first match, or -1.
int Effect_Skill::HasHapThuEffPlus(const Object_Effect_Skill& r, const std::shared_ptr<MainObject>& target,
                                   const std::shared_ptr<MainObject>& attacker,
                                   const std::shared_ptr<MainObject>& owner) {
    if (!target || !attacker) return -1;
    const size_t n = codeCount(r);
    for (size_t i = 0; i < n; ++i) {
        if (r.mEffTypePlus[i] != EFF_SPEC_HAP_THU) continue;
        GameScreen::addEffectEnd(END_CRI, 0, target->x, target->y - target->hOne / 2, target->Dir,
                                 owner ? owner : attacker);
        return static_cast<int>(i);
    }
    return -1;
}

// Puts late results into the records this effect already holds, so its end shows the new figures.
// A record without a result keeps its old ones, and hpLast is not copied.
void Effect_Skill::replaceHP(const mVector<std::shared_ptr<Object_Effect_Skill>>& results) {
    for (const auto& mine : vecObjBeFire) {
        if (!mine) continue;
        const Object_Effect_Skill* match = nullptr;
        for (const auto& r : results) {
            if (!r || r->ID != mine->ID) continue;
            if (r->tem == mine->tem) {
                match = r.get();
                break;
            }
            // A result with the same ID but another tem is only a fallback. For ID 7, tem 1,
            // results (7,0) and (7,1) give the second; (7,0) alone is accepted.
            if (!match) match = r.get();
        }
        if (!match) continue;
        if (GameScreen::isShowTextTab) {
            ChatLines::addLine(T::tabTestAdmin, "+DAM: " + std::to_string(mine->hpShow), ChatLines::Kind::Notice);
        }
        mine->hpShow = match->hpShow;
        mine->hpMagic = match->hpMagic;
        mine->mEffTypePlus = match->mEffTypePlus;
        mine->mEff_HP_Plus = match->mEff_HP_Plus;
        mine->mEff_Time_Plus = match->mEff_Time_Plus;
    }
}

// Lowers HP to what the records say. With isShowNum false, marks, numbers and death are left to
// AddNumAndEffPlus; with true they follow at once.
void Effect_Skill::setHP_New(mVector<std::shared_ptr<Object_Effect_Skill>>& records,
                             const std::shared_ptr<MainObject>& attacker, bool isShowNum) {
    for (int i = 0; i < records.size();) {
        const auto r = records.elementAt(i);
        const auto target = r ? MainObject::get_Object(r->ID, r->tem) : nullptr;
        if (!target) {
            // The next record slides into this slot, so i must stay: after removing index 1 of
            // three, the former third is read at 1.
            records.removeElementAt(i);
            continue;
        }
        ++i;
        if (target->Action == MainObject::AC_DIE) continue;
        // HP can only fall here: with 50 left, an hpLast of 80 changes nothing, so a result
        // arriving out of order does not heal.
        target->Hp = std::min(target->Hp, r->hpLast);
        if (!isShowNum) continue;
        const bool critical = setAddEffPlus(*r, target, attacker, attacker);
        if (attacker && attacker == GameScreenState::player && GameScreen::isShowTextTab) {
            ChatLines::addLine(T::tabTestAdmin, "+DAM: " + std::to_string(r->hpShow), ChatLines::Kind::Notice);
        }
        if (showsNumberOf(attacker.get(), target.get())) postNumber(*r, *target, attacker.get(), critical);
        if (target->Hp <= 0) target->beginDie(attacker);
    }
}

// Called only for the own player's use, after the set-up. In paint mode 1 the targets are just
// flagged; otherwise monsters within KNOCK_REACH are shifted and given a recoil.
void Effect_Skill::knockBackTargets() {
    for (const auto& r : vecObjBeFire) {
        if (!r) continue;
        const auto o = MainObject::get_Object(r->ID, r->tem);
        if (!o) continue;
        if (GameScreen::typePaintGameScreen == 1) {
            o->isPaintSpec = true;
            continue;
        }
        const auto attacker = objMain.lock();
        if (!attacker || o->typeObject != MainObject::CAT_MONSTER) continue;
        const int d = std::abs(o->x - attacker->x);
        if (d > KNOCK_REACH) continue;
        o->x += am_duong * (d - KNOCK_REST);
        // Integer division truncates toward zero, as the recoil wants.
        o->vXEffAva = am_duong * ((54 - d) / 2);
        // A monster that is striking, dying or out of HP keeps its current action, so its recoil
        // is cancelled rather than interrupting it.
        if (o->Action == MainObject::AC_FIRE || o->Action == MainObject::AC_DIE || o->Hp < 1) {
            o->vXEffAva = 0;
            o->dy = 0;
        } else {
            o->Action = MainObject::AC_AVA;
            o->f = 0;
            o->resetAction();
        }
    }
}
