/*
 * Prepares and draws two sand skills: each set-up chooses sheets, an end frame and a position, and
 * the paint functions turn the effect's frame and its particle lists into pictures. Nothing here
 * advances the frame, fills the lists or ends the effect, so the drawings rely on a frame script
 * for all three.
 */
#include "skills/SandFruitRows.h"

#include <algorithm>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/SheetIds.h"
#include "effects/SkillEffectIds.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mGraphics.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace sandpower {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kBottom = mGraphics::BOTTOM | mGraphics::HCENTER;
// The second-level blade's streak keeps its marks in tenths of a pixel.
constexpr int kTenths = 10;

// ---- the sand blade ----

EffectThen setUpBlade(Effect_Skill& e) {
    e.fRemove = 20;
    if (const auto a = attacker(e)) e.y = a->y;
    e.fraImgEff = strip(SHEET_SAND_BLADE_SWIRL, 40, 52);
    hide(e);
    sound(e, Sound_Key::SOUND_EFF_TELE);
    if (e.typeEffect == EFF_SANDLORD_1_L2) {
        e.vMax = 120;
        e.fraImgSubEff = strip(SHEET_SLAM_BURST);
    }
    return EffectThen::Frame;
}

void paintSandlord1(Effect_Skill& e, mGraphics& g) {
    if (e.fraImgSubEff) {
        const int n = frameCount(e.fraImgSubEff);
        for (const auto& s : e.VecSubEff) {
            // Marks are kept in tenths, so a stored x of 1234 is drawn at pixel 123.
            if (s) e.fraImgSubEff->drawFrame(s->f % n, s->x / kTenths, s->y / kTenths, 0, kBottom, g);
        }
    }
    if (!e.fraImgEff) return;
    // The swirl plays forward on frames 0 to 2 and backward on 10 to 12: frame 10 draws picture 2,
    // frame 12 picture 0.
    if (e.f >= 0 && e.f <= 2)
        e.fraImgEff->drawFrame(e.f, e.x, e.y, 0, kBottom, g);
    else if (e.f >= 10 && e.f <= 12)
        e.fraImgEff->drawFrame(12 - e.f, e.x, e.y, 0, kBottom, g);
}

// ---- the sand storm ----

EffectThen setUpStorm(Effect_Skill& e) {
    addVir(e, 10, 5, 10, true);
    e.fRemove = 20;
    e.fraImgEff = strip(SHEET_SAND_SWIRL);
    if (const auto a = attacker(e)) e.y = a->y;
    e.addSoundBuff();
    return EffectThen::Frame;
}

void paintSandlord2(Effect_Skill& e, mGraphics& g) {
    if (!e.fraImgEff) return;
    for (const auto& p : e.VecEff) {
        // Loops pictures 2, 3 and 4: age 4 gives 4 % 3 + 2 = 3.
        if (p) e.fraImgEff->drawFrame(p->f % 3 + 2, p->x, p->y, e.Dir, kBottom, g);
    }
}

}  // namespace sandpower
