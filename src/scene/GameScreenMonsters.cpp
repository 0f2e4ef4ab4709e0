// The game screen's share of the monsters: the giants' list and the posting of skill effects.
#include <memory>

#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Effect_Skill.h"
#include "social/MainClan.h"
#include "world/BigBossPrimeval.h"

mVector<std::shared_ptr<BigBossPrimeval>> GameScreen::vecBigBossPrimeval;
std::shared_ptr<MainClan> GameScreen::ClanDao;

void GameScreen::updateBigBossPrimeval() {
    // The size is read again on each step, so the loop stays in range if an update changes the
    // list. Empty places are passed over.
    for (int i = 0; i < vecBigBossPrimeval.size(); ++i) {
        if (const auto boss = vecBigBossPrimeval.elementAt(i)) boss->update();
    }
}

void GameScreen::addEffectSkill(const std::shared_ptr<MainSkill>& skill, const std::shared_ptr<MainObject>& attacker,
                                const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    if (!skill || !effectMayQueue(attacker)) return;
    // Queued: the next frame sets it up by its effect id, as every posted effect.
    vecEffTam.addElement(std::make_shared<Effect_Skill>(skill, attacker, targets));
}

// For callers that have an effect id but no skill: the id travels in a MainSkill made here. A null
// target yields an empty target list, not a list holding null, and x and y go to the effect as
// given.
void GameScreen::addEffectSkill2(int typeEffect, const std::shared_ptr<MainObject>& attacker,
                                 const std::shared_ptr<Object_Effect_Skill>& target, int x, int y) {
    if (!effectMayQueue(attacker)) return;
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    if (target) targets.addElement(target);
    vecEffTam.addElement(std::make_shared<Effect_Skill>(
        std::make_shared<MainSkill>(-1, static_cast<int16_t>(typeEffect)), attacker, std::move(targets), x, y));
}

// Takes no targets; the place of the effect comes from the skill's own x and y, so the null test
// on the skill must come before them.
void GameScreen::addEffectSkillSpec(const std::shared_ptr<MainSkill>& skill,
                                    const std::shared_ptr<MainObject>& attacker) {
    if (!skill || !effectMayQueue(attacker)) return;
    vecEffTam.addElement(std::make_shared<Effect_Skill>(skill, attacker, skill->x, skill->y));
}
