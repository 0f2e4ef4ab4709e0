#include "skills/Effect_Skill.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "effects/EffectRegistry.h"
#include "engine/MotherCanvas.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Object_Effect_Skill.h"
#include "world/MainObject.h"

namespace {

// A crit code counts only on a hit of 2 or more; a weaker hit ends the walk there.
bool isCriticalHit(const Object_Effect_Skill& r) {
    for (const int code : r.mEffTypePlus) {
        if (code != Effect_Skill::EFF_SPEC_CRI) continue;
        return r.hpShow >= 2;
    }
    return false;
}

int numberColour(const Object_Effect_Skill& r, const MainObject* attacker, bool critical) {
    if (r.hpShow == 0) return Effect_Skill::COLOR_BIG_MISS;
    if (critical) return Effect_Skill::COLOR_BIG_CRI;
    if (attacker && attacker->typeObject == MainObject::CAT_MONSTER) return Effect_Skill::COLOR_BIG_NUMBER_SMALL_R;
    if (attacker && attacker == GameScreen::player.get()) return Effect_Skill::COLOR_BIG_NUMBER_SMALL_Y;
    return Effect_Skill::COLOR_BIG_NUMBER_SMALL_W;
}

}  // namespace

Effect_Skill::Effect_Skill(std::shared_ptr<MainSkill> skillUsed, const std::shared_ptr<MainObject>& attacker,
                           mVector<std::shared_ptr<Object_Effect_Skill>> targets)
    : skill(std::move(skillUsed)), objMain(attacker), vecObjBeFire(std::move(targets)) {
    timeAddNum = -1;
    valueEffect = 0;
    f = -1;
    objFireMain = attacker;
    if (skill) typeEffect = skill->typeEffSkill;
    // The own player's use is sent before the server answers: its results come later.
    isEff = attacker && attacker == GameScreen::player && LoadMap::specMap != LoadMap::MAP_TRAIN;
    if (attacker) {
        x = attacker->x;
        y = attacker->y;
    }
}

bool Effect_Skill::CreateEffectSkill() {
    const auto* row = EffectRegistry::gI().skills.dispatch(typeEffect);
    // The row's answer says whether the shared set-up tail (knock-back, known results)
    // follows; this frame has no such tail, so the effect is taken whatever it answers.
    if (row && row->setUp) row->setUp(*this);
    return true;
}

void Effect_Skill::update() {
    ++f;
    const auto* row = EffectRegistry::gI().skills.dispatch(typeEffect);
    if (!row) {
        removeEff();
        return;
    }
    if (row->step) row->step(*this);
}

void Effect_Skill::paint(mGraphics& g) {
    const auto* row = EffectRegistry::gI().skills.rowOf(typeEffect);
    if (!row || !row->paint) return;
    try {
        row->paint(*this, g);
    } catch (const std::exception&) {
        // One effect's failed drawing never stops the frame.
    }
}

void Effect_Skill::removeEff() {
    isStop = true;
    f = -1;
}

void Effect_Skill::replaceHP(const mVector<std::shared_ptr<Object_Effect_Skill>>& results) {
    for (const auto& mine : vecObjBeFire) {
        if (!mine) continue;
        for (const auto& r : results) {
            if (!r || r->ID != mine->ID) continue;
            mine->hpShow = r->hpShow;
            mine->hpMagic = r->hpMagic;
            mine->mEffTypePlus = r->mEffTypePlus;
            mine->mEff_HP_Plus = r->mEff_HP_Plus;
            mine->mEff_Time_Plus = r->mEff_Time_Plus;
            break;
        }
    }
}

void Effect_Skill::setHP_New(mVector<std::shared_ptr<Object_Effect_Skill>>& records,
                             const std::shared_ptr<MainObject>& attacker, bool isShowNum) {
    const auto& me = GameScreen::player;
    for (int i = 0; i < records.size();) {
        const auto r = records.elementAt(i);
        const auto target = r ? MainObject::get_Object(r->ID, r->tem) : nullptr;
        if (!target) {
            records.removeElementAt(i);
            continue;
        }
        ++i;
        if (target->Action == MainObject::AC_DIE) continue;
        target->Hp = std::min(target->Hp, r->hpLast);
        if (!isShowNum) continue;
        const bool critical = isCriticalHit(*r);
        const bool involvesMe = (me && attacker == me) || target == me;
        if (!MotherCanvas::lowGraphic || involvesMe) {
            const bool monster = attacker && attacker->typeObject == MainObject::CAT_MONSTER;
            GameScreen::addEffectNumBig_NEW_AP(monster ? -r->hpShow : r->hpShow, r->hpMagic, target->x,
                                               target->y - target->hOne, numberColour(*r, attacker.get(), critical));
        }
        if (target->Hp <= 0) target->beginDie(attacker);
    }
}
