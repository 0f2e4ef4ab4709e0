#include "skills/FruitSkillRows.h"

#include <memory>

#include "effects/EffectRegistry.h"
#include "engine/FrameImage.h"
#include "scene/GameScreen.h"
#include "skills/DesertBossRows.h"
#include "skills/Effect_Skill.h"
#include "world/MainObject.h"

namespace {

constexpr int kMaelstromTicks = 33;
constexpr int kMaelstromBeam = 240;
constexpr int kOpeningBullets = 3;

// The fruit's maelstrom opens on its first target and pulls bullets down on every target.
EffectThen setUpMaelstrom(Effect_Skill& e) {
    // The ground glow; the stones that fly in are not seen.
    e.fraImgSub3Eff = std::make_shared<FrameImage>(242, 49, 28, 2);
    e.fRemove = kMaelstromTicks;
    if (const auto first = e.objBeFireMain.lock()) {
        e.x = first->x;
        e.y = first->y;
    }
    e.y1000 = kMaelstromBeam;
    e.addFocusBullets(kOpeningBullets);
    GameScreen::addEffectEnd(Effect_Skill::END_BIG_NO_DAT, 0, e.x, e.y + 10, e.Dir, e.objMainEff);
    return EffectThen::Frame;
}

void stepMaelstrom(Effect_Skill& e) { e.updateHoDen(); }

// The glow under the dark pillar, and the pillar.
void paintMaelstrom(Effect_Skill& e, mGraphics& g) {
    desertboss::paintRisingPillar(e, {0x17181C, 0x1D1E20, 0x6B6F70, 0x26282B, 0x919495, 0xFBFEFE}, g);
}

}  // namespace

void registerFruitSkillRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {Effect_Skill::EFF_TRAI_SUC_MANH_XOAY_NUOC, "EFF_TRAI_SUC_MANH_XOAY_NUOC", &setUpMaelstrom, &stepMaelstrom,
         &paintMaelstrom},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}
