#include <algorithm>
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
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillEffectRows.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

namespace {

using namespace effectids;
using namespace sheetids;
using namespace skillscript;

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kBottom = mGraphics::HCENTER | mGraphics::BOTTOM;

// A strike holds its last frame this long (ms of the client clock) before the next begins.
constexpr int64_t STRIKE_HOLD_MS = 300;
// The thunder ends by its strike counts; this only bounds the lifetime cap should the clock
// stand still and a hold never end.
constexpr int THUNDER_LIFETIME = 400;
constexpr int LEAP_LIFETIME = 30;
constexpr int SNAP_REACH = 260;

constexpr int kBoltX[] = {-50, 70, 55, -30};
constexpr int kBoltY[] = {-30, -20, 30, 20};

std::shared_ptr<FrameImage> packedRows(const char* path, int rows) {
    auto img = mImage::createImage(path);
    if (!img || !img->image) return nullptr;
    return std::make_shared<FrameImage>(img, rows);
}
int countOf(const std::shared_ptr<FrameImage>& img) { return img ? std::max(1, img->nFrame) : 1; }
void draw(const std::shared_ptr<FrameImage>& img, int frame, int x, int y, int anchor, mGraphics& g) {
    if (img) img->drawFrame(frame, x, y, mGraphics::TRANS_NONE, anchor, g);
}
bool elapsed(int64_t since) { return MotherCanvas::timeNow - since >= STRIKE_HOLD_MS; }

// ---- thunder falls ----

// Bolt i lives in VecEff[i]: its offset from the effect's position.
Spot bolt(const Effect_Skill& e, int i) {
    if (i < 0 || i >= e.VecEff.size() || !e.VecEff.elementAt(i)) return {e.x, e.y};
    const auto& p = e.VecEff.elementAt(i);
    return {e.x + p->x, e.y + p->y};
}

EffectThen setUpThunder(Effect_Skill& e) {
    e.fImg = e.fSub = e.fSub2 = e.fSub3 = -1;
    e.indexImg = e.indexSub = e.indexSub2 = 0;
    e.fraImgEff = packedRows("/test_eff/skill1/eff1.png", 4);
    e.fraImgSubEff = packedRows("/test_eff/skill1/eff2.png", 4);
    e.fraImgSub2Eff = packedRows("/test_eff/skill1/eff3.png", 4);
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = t->y;
    }
    for (int i = 0; i < 4; ++i) e.VecEff.addElement(std::make_shared<Point>(kBoltX[i], kBoltY[i]));
    e.fRemove = THUNDER_LIFETIME;
    sound(e, Sound_Key::SOUND_EFF_SET);
    return EffectThen::Frame;
}

// One strike layer: the frame grows every third tick while not held; at 4 a strike ends and
// the hold starts. Returns true on the tick a strike ends.
bool strikeLayer(const Effect_Skill& e, int& frame, int& strikes, bool& held, int64_t& since, bool mayRun) {
    bool struck = false;
    if (!held && mayRun && e.f % 3 == 0) {
        ++frame;
        if (frame >= 4) {
            held = true;
            since = MotherCanvas::timeNow;
            frame = 0;
            ++strikes;
            struck = true;
        }
    }
    return struck;
}

void stepThunder(Effect_Skill& e) {
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = t->y;
    }
    // A bolt never stands on a blocked tile: it is moved vertically instead.
    for (const auto& p : e.VecEff) {
        if (p && LoadMap::getTile(e.x + p->x, e.y + p->y) == LoadMap::T_MAP_STAND) p->y = CRes::random(10, 20) - p->y;
    }
    if (e.indexImg <= 4) {
        strikeLayer(e, e.fImg, e.indexImg, e.isPauseImgEff, e.timeStartPauseImgEff, true);
        if (e.isPauseImgEff) {
            impact(e, END_NO_DAT, 0, {e.x, e.y});
            impact(e, END_ROCK, 0, {e.x, e.y});
            // After the fifth strike the layer stays held.
            if (e.indexImg <= 4 && elapsed(e.timeStartPauseImgEff)) e.isPauseImgEff = false;
        }
    }
    // The other two layers start after the first main strike.
    const bool started = e.indexImg >= 1;
    if (e.indexSub < 4) {
        strikeLayer(e, e.fSub, e.indexSub, e.isPauseSubEff, e.timeStartPauseSubEff, started);
        if (e.isPauseSubEff && e.indexSub < 4 && elapsed(e.timeStartPauseSubEff)) e.isPauseSubEff = false;
    }
    if (e.indexSub2 <= 3) {
        strikeLayer(e, e.fSub2, e.indexSub2, e.isPauseSub2Eff, e.timeStartPauseSub2Eff, started);
        if (e.isPauseSub2Eff && e.indexSub2 <= 3 && elapsed(e.timeStartPauseSub2Eff)) e.isPauseSub2Eff = false;
    }
    if (e.indexImg >= 5 && e.indexSub >= 4 && e.indexSub2 >= 4) e.removeEff();
}

void paintThunder(Effect_Skill& e, mGraphics& g) {
    const bool both = e.typeEffect == EFF_THUNDER_FALLS_2;
    if (!e.isPauseImgEff) {
        if (both) draw(e.fraImgEff, e.fImg, bolt(e, 0).x, bolt(e, 0).y, kBottom, g);
        draw(e.fraImgSub2Eff, e.fImg, e.x, e.y, kBottom, g);
        draw(e.fraImgSubEff, e.fImg, bolt(e, 1).x, bolt(e, 1).y, kBottom, g);
    }
    if (!e.isPauseSubEff && both) draw(e.fraImgEff, e.fSub, bolt(e, 2).x, bolt(e, 2).y, kBottom, g);
    if (!e.isPauseSub2Eff) draw(e.fraImgSubEff, e.fSub2, bolt(e, 3).x, bolt(e, 3).y, kBottom, g);
}

// ---- fire explosion ----

EffectThen setUpFireExplore(Effect_Skill& e) {
    sound(e, Sound_Key::SOUND_EFF_BOOM_2);
    e.indexImg = 0;
    e.fImg = 0;
    e.fraImgEff = packedRows("/test_eff/skill2/eff.png", 18);
    // Centred on the own player whoever caused it.
    if (GameScreenState::player) {
        e.x = GameScreenState::player->x;
        e.y = GameScreenState::player->y;
    }
    e.blockOwnMovement();
    return EffectThen::Frame;
}

void stepFireExplore(Effect_Skill& e) {
    if (e.f % 3 != 0) return;
    ++e.fImg;
    if (e.fImg > 18) {
        e.fImg = 0;
        e.indexImg = 1;
        // The end lifts the block.
        e.removeEff();
    }
}

void paintFireExplore(Effect_Skill& e, mGraphics& g) { draw(e.fraImgEff, e.fImg, e.x, e.y - 22, kCentre, g); }

// ---- leap and slam ----

// Where the slam lands: the main target while it is there, else where it was last seen.
Spot slamSpot(Effect_Skill& e) {
    if (const auto t = target(e)) {
        e.toX = t->x;
        e.toY = t->y;
    }
    return {e.toX, e.toY};
}

EffectThen setUpLeap(Effect_Skill& e) {
    e.fraImgEff = strip(SHEET_LEAP_STREAK);
    e.fraImgSubEff = strip(SHEET_AFTER_IMAGE);
    e.fRemove = LEAP_LIFETIME;
    e.step = 0;
    slamSpot(e);
    return EffectThen::Frame;
}

// The second leap opens with a line at its place, owned by the target, and plays the first
// leap's whole timeline with its sheets.
EffectThen setUpLeap2(Effect_Skill& e) {
    e.frame = 52;
    GameScreen::addEffectEnd(END_LINE_IN, 0, e.x, e.y, 250, e.Dir, target(e));
    return setUpLeap(e);
}

void stepLeap(Effect_Skill& e) {
    const auto a = attacker(e);
    if (valid(a)) {
        const bool second = e.typeEffect == EFF_LEAP_SLAM_2;
        const Spot at = slamSpot(e);
        const int f = e.f;
        if (f >= 0 && f <= 8) {
            liftAttacker(e, a->dy + 60);
            if (f == 4) sound(e, Sound_Key::SOUND_EFF_ITEM_BIEN_MAT);
            if (e.step == 0 && !second && f == 5) {
                GameScreen::addHightDataeff(51, at.x, at.y);
                e.step = 1;
            }
            if (e.step == 0 && second && f == 0) {
                GameScreen::addHightDataeff(55, a->x, a->y);
                e.step = 1;
            }
        } else if (f == 9) {
            liftAttacker(e, 480);
        } else if (f >= 10 && f <= 20) {
            if (a->dy >= 0) liftAttacker(e, a->dy - 60);
            if (f == 12) {
                const auto t = target(e);
                if (t && a->getDistance(t->x, t->y) < SNAP_REACH) {
                    a->x = t->x;
                    a->y = t->y + 5;
                }
            }
        } else if (f == 21) {
            liftAttacker(e, 0);
            sound(e, Sound_Key::SOUND_EFF_DAM_MANH);
            knock(e, 1, target(e));
            impact(e, END_HEAVY_L1, 0, at);
            impact(e, END_MON_LINNET, 0, {at.x, at.y + 25});
            LoadMap::timeVibrateScreen = CRes::random(2, 6);
        } else if (f == 25 && e.step == 1 && !second) {
            GameScreen::addHightDataeff(52, at.x - 30, at.y);
            GameScreen::addHightDataeff(53, at.x + 30, at.y);
            e.step = 2;
        }
    }
    if (e.f > e.fRemove) e.removeEff();
}

void paintLeap(Effect_Skill& e, mGraphics& g) {
    const auto a = attacker(e);
    if (!valid(a)) return;
    const int x = a->x;
    const int y = a->y - a->dy;
    if (e.f >= 3 && e.f <= 6) {
        draw(e.fraImgSubEff, 0, x, y, kBottom, g);
    } else if (e.f >= 10 && e.f <= 20) {
        draw(e.fraImgEff, (e.f / 2) % countOf(e.fraImgEff), x, y, kBottom, g);
    }
}

// ---- timed aura ----

constexpr int AURA_DATA_EFF = 54;
constexpr int AURA_MS = 25000;

EffectThen setUpAura(Effect_Skill& e) {
    e.fRemove = 2;
    e.levelPaint = 1;
    return EffectThen::Frame;
}

void stepAura(Effect_Skill& e) {
    if (e.f == 0) {
        if (const auto a = attacker(e)) a->addDataEff(AURA_DATA_EFF, AURA_MS);
        sound(e, Sound_Key::SOUND_EFF_BUOC_CHAN);
    }
    if (e.f > e.fRemove) e.removeEff();
}

// The effects of map events and the custom skills: the two thunder falls, the fire
// explosion around the own player, the two leap-and-slam effects and the timed aura.
void registerMapEventRows(EffectRegistry& registry) {
    static constexpr EffectRegistry::Skills::Row rows[] = {
        {EFF_LEAP_SLAM, "EFF_LEAP_SLAM", &setUpLeap, &capped<stepLeap>, &paintLeap},
        {EFF_LEAP_SLAM_2, "EFF_LEAP_SLAM_2", &setUpLeap2, &capped<stepLeap>, &paintLeap},
        {EFF_THUNDER_FALLS_1, "EFF_THUNDER_FALLS_1", &setUpThunder, &capped<stepThunder>, &paintThunder},
        {EFF_THUNDER_FALLS_2, "EFF_THUNDER_FALLS_2", &setUpThunder, &capped<stepThunder>, &paintThunder},
        {EFF_FIRE_EXPLORE, "EFF_FIRE_EXPLORE", &setUpFireExplore, &capped<stepFireExplore>, &paintFireExplore},
        {EFF_TIMED_AURA, "EFF_TIMED_AURA", &setUpAura, &capped<stepAura>, nullptr},
    };
    static_assert(labelled(rows));
    registry.skills.add(rows);
}

}  // namespace

SKILL_EFFECT_ROWS(registerMapEventRows);
