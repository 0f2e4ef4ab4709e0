#include "skills/FruitSkillRows.h"

#include "effects/EffectRegistry.h"
#include "scene/GameScreen.h"
#include "skills/Effect_Skill.h"
#include "world/MainObject.h"

namespace {

constexpr int kBlackHoleTicks = 33;
constexpr int kBlackHoleBeam = 240;

// The black hole opens on its first target and pulls bullets down on every target.
EffectThen setUpBlackHole(Effect_Skill& e) {
    e.fRemove = kBlackHoleTicks;
    if (const auto first = e.objBeFireMain.lock()) {
        e.x = first->x;
        e.y = first->y;
    }
    e.y1000 = kBlackHoleBeam;
    e.addFocusBullets();
    GameScreen::addEffectEnd(Effect_Skill::END_BIG_NO_DAT, 0, e.x, e.y + 10, e.Dir, e.objMainEff);
    return EffectThen::Frame;
}

void stepBlackHole(Effect_Skill& e) { e.updateHoDen(); }

}  // namespace

void registerFruitSkillRows(EffectRegistry& registry) {
    static const EffectRegistry::Skills::Row rows[] = {
        {Effect_Skill::EFF_TRAI_SUC_MANH_HO_DEN_VU_TRU, "EFF_TRAI_SUC_MANH_HO_DEN_VU_TRU", &setUpBlackHole,
         &stepBlackHole, nullptr},
    };
    registry.skills.add(rows);
}
