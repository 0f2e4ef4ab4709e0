/*
 * Moves and draws the two giants, each of which works from its own action and a counter f of
 * updates since that action began. setActionBigBoss decides whether a new action may start, update
 * carries it out and returns to standing when it is over, and paint picks the picture row from the
 * action. An attacking giant reaches its opponent through GameScreen::vecBigBossPrimeval, makes it
 * recoil and puts the hit effects into the opponent's own list, so the victim is the one that
 * updates and draws them.
 */
#include "world/BigBossPrimeval.h"

#include <algorithm>
#include <string>

#include "base/CRes.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/AvMain.h"

namespace {

// Rows 0..3 the first giant's stand, fire, hurt and die; rows 4..7 the second's.
constexpr int kPlayFrame[BigBossPrimeval::ROWS][BigBossPrimeval::PARTS][3] = {
    {{0, 0, 62}, {1, 130, 58}, {2, 17, 74}, {3, 149, 92}},   {{0, 0, 62}, {3, 140, 32}, {4, 80, 64}, {5, 65, 17}},
    {{0, 0, 62}, {2, 17, 74}, {3, 144, 50}, {4, 80, 64}},    {{0, 0, 62}, {1, 130, 58}, {2, 17, 74}, {3, 149, 92}},
    {{6, 52, 73}, {7, 82, 70}, {8, 28, 18}, {9, 149, 95}},   {{6, 52, 73}, {9, 149, 95}, {10, -77, 65}, {11, 79, 65}},
    {{6, 52, 73}, {9, 149, 95}, {12, 47, 42}, {13, 83, 73}}, {{6, 52, 73}, {9, 149, 95}, {12, 47, 42}, {13, 83, 73}},
};

}  // namespace

BigBossPrimeval::BigBossPrimeval(int8_t typeNew) : type(typeNew) {
    // Copies the table as one flat run of 8 * 4 * 3 = 96 numbers, which works because nested
    // arrays lie in memory without gaps.
    std::copy(&kPlayFrame[0][0][0], &kPlayFrame[0][0][0] + ROWS * PARTS * 3, &mPlayFrame[0][0][0]);
    // The second giant uses rows 4 to 7 and has its lunge and recoil mirrored, since it faces the
    // first one from the right.
    if (type == 1) {
        indexAction = 4;
        vxFire = -16;
        vxAva = 2;
        yInfo = 70;
        yDie = 35;
        name = "Stonegiant";
    } else {
        name = "Mossgiant";
    }
    x = homeColumn();
}

// The giants rest 200 pixels apart. The column is worked out from the current view on each call,
// so it follows a change of MotherCanvas::hw.
int BigBossPrimeval::homeColumn() const { return type == 1 ? MotherCanvas::hw : MotherCanvas::hw - 200; }

void BigBossPrimeval::update() {
    for (int i = 0; i < vecEff.size(); ++i) {
        const auto e = vecEff.elementAt(i);
        if (!e || e->isStop) {
            // The index steps back because the next effect moves into the freed place and would
            // otherwise be skipped.
            vecEff.removeElementAt(i--);
            continue;
        }
        e->update();
    }
    // A dying giant bobs at half the pace, one step every 10 ticks instead of 5.
    const int bobEvery = action == ACTION_BIG_BOSS_DIE ? 10 : 5;
    if (MotherCanvas::gameTick % bobEvery == 0) {
        // The first bob rises by 1 a step and stops at 4. Later ones cover the same way in one
        // step, from 0 to 4 or from 4 back to 0.
        yEff += vyEff;
        if (vyEff > 0) {
            if (yEff > 3) vyEff = 0;
        } else if (vyEff < 0) {
            if (yEff <= 0) vyEff = 0;
        } else if (CRes::random(2) == 0) {
            // A resting bob starts again half the time.
            vyEff = yEff <= 0 ? 4 : -4;
        }
    }
    switch (action) {
        case ACTION_BIG_BOSS_STAND:
            // Puts a resting giant back on its column now and then, in case the view has changed
            // since.
            if (MotherCanvas::gameTick % 100 == 0) x = homeColumn();
            break;
        case ACTION_BIG_BOSS_FIRE:
            // Steps 0 to 4 go forward 5 * 16 = 80 pixels, 5 to 7 hold, and 8 to 11 go back 64.
            // Step 12 ends the attack and sets the home column, which makes up the last 16.
            if (f < 5) {
                x += vxFire;
            } else if (f >= 8 && f <= 11) {
                x -= vxFire;
            } else if (f > 11) {
                action = ACTION_BIG_BOSS_STAND;
                x = homeColumn();
            }
            // The hit lands once per attack, during the lunge. The effects are added even if the
            // opponent refuses the recoil because it is attacking or dying.
            if (f == 2) {
                for (int i = 0; i < GameScreen::vecBigBossPrimeval.size(); ++i) {
                    const auto other = GameScreen::vecBigBossPrimeval.elementAt(i);
                    if (!other || other.get() == this || other->type == type) continue;
                    other->setActionBigBoss(ACTION_BIG_BOSS_AVA);
                    addEffFire(*other);
                }
            }
            break;
        case ACTION_BIG_BOSS_AVA:
            // Three steps out and three back cancel each other, 6 pixels each way; step 6 returns
            // the giant to standing.
            if (f < 3) {
                x += vxAva;
            } else if (f <= 5) {
                x -= vxAva;
            } else {
                action = ACTION_BIG_BOSS_STAND;
                x = homeColumn();
            }
            break;
        case ACTION_BIG_BOSS_DIE:
            // Speed grows before each move, so from -40 the fall goes -28, -14, 2, 20, 40. The
            // limit stops the second giant at 35 on the same fifth step.
            if (y < yDie) {
                vyDie += 2;
                y = std::min(yDie, y + vyDie);
            }
            break;
        default: break;
    }
    ++f;
}

// Death is accepted from any state and is final. A recoil may be replaced by any valid action,
// while an attack under way gives way to nothing but death.
void BigBossPrimeval::setActionBigBoss(int8_t newAction) {
    if (action == ACTION_BIG_BOSS_DIE) return;
    if (newAction == ACTION_BIG_BOSS_DIE) {
        action = ACTION_BIG_BOSS_DIE;
        f = 0;
        vyDie = 10;
        return;
    }
    if (newAction < ACTION_BIG_BOSS_STAND || newAction > ACTION_BIG_BOSS_DIE) return;
    if (action == ACTION_BIG_BOSS_AVA) {
        action = newAction;
        // A recoil can be cut short away from home, so the column is restored before the new
        // action begins to move x.
        x = homeColumn();
    } else if (action == ACTION_BIG_BOSS_STAND) {
        action = newAction;
    } else {
        // In the middle of an attack.
        return;
    }
    f = 0;
}

void BigBossPrimeval::addEffFire(BigBossPrimeval& victim) {
    // The side depends on the attacker: hits by the second giant land at hw - 50 and hw - 65,
    // those by the first at hw + 100 and hw + 115. The damage shown is the attacker's dam.
    const int s = type == 1 ? 0 : 1;
    const int hw = MotherCanvas::hw;
    victim.vecEff.addElement(
        std::make_shared<Effect_End>(Effect_End::END_BIG_BOSS, 0, hw + 150 * s - 50, 40 + 20 * s, 2 * s, nullptr));
    victim.vecEff.addElement(
        std::make_shared<Effect_End>(Effect_End::END_BIG_BOSS, 0, hw + 180 * s - 65, 45 + 21 * s, 2 * s, nullptr));
    victim.vecEff.addElement(std::make_shared<EffectNum>("-" + std::to_string(dam), hw + 100, 60, 2, nullptr, 0));
}

void BigBossPrimeval::paint(mGraphics& g, int xCamera) {
    // The clamp keeps the row within this giant's own four, so a dying second giant uses 3 + 4 =
    // 7.
    const int row = std::clamp(action, 0, 3) + indexAction;
    for (const auto& part : mPlayFrame[row]) {
        const auto img = ObjectData::getImageOther(static_cast<int16_t>(part[0]), 0);
        // A part whose picture is not available is left out for this frame, and the others are
        // still drawn.
        if (!img || !img->img || !img->img->image) continue;
        g.drawImage(img->img, xCamera + x + part[1], y + yEff + part[2], 0);
    }
    // The hits keep to the giant's screen column as the map scrolls: they are drawn at the
    // camera's offset. The damage number has no drawing at a point and is drawn shifted.
    for (const auto& e : vecEff) {
        if (e) e->paint(g, xCamera, 0);
    }
    g.translate(xCamera, 0);
    for (const auto& e : vecEff) {
        if (e) e->paint(g);
    }
    // Undoes the shift so that whatever is drawn next starts from the same origin as before.
    g.translate(-xCamera, 0);
}

void BigBossPrimeval::paintINFO(mGraphics& g) {
    const int a = yInfo + GameScreenState::h12plus;
    // The panel is held against the right edge of the view, wNameFocus pixels wide.
    const int b = MotherCanvas::w - wNameFocus;
    AvMain::paintnenFocusSmall(g, b - 2, a - 1, wNameFocus, 26);
    const int w = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth(name) : 0;
    if (AvMain::fraPk) {
        // Each giant has three frames of its own, 15 to 17 or 12 to 14, and moves on to the next
        // one every 3 ticks.
        const int frame = (type == 1 ? 15 : 12) + (MotherCanvas::gameTick / 3) % 3;
        AvMain::fraPk->drawFrame(frame, b + wNameFocus / 2 - w / 2 - 6, a + 6, 0, 3, g);
    }
    AvMain::Font3dWhite(g, name, b + wNameFocus / 2 + 4, a, 2);
    // Centres the 44-pixel bars in the panel and then shifts them 2 to the left: with a width of
    // 54 they start at b + 3.
    const int xBar = b + (wNameFocus - 44) / 2 - 2;
    Interface_Game::PaintHPMP(g, 1, hp, MaxHP, xBar, a + 13, 10, 4, 44, -1, false, 0, false, 0);
    Interface_Game::PaintHPMP(g, 2, mp, MaxMP, xBar, a + 18, 10, 4, 44, -1, false, 0, false, 0);
}
