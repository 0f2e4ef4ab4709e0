// Layers around a character's body: focus ring, silhouette, fashion, special and data effects.

#include "effects/DataSkillEff.h"
#include "effects/Effect_Spec.h"
#include "effects/MainEffect.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "social/InfoMemList.h"

void MainObject::paintshadowFocus(mGraphics& g, int ylech) {
    if (!GameScreen::objFocus || GameScreen::objFocus.get() != this) return;
    if (GameScreen::typeViewPlayer != 0) return;
    const auto& ring = AvMain::fraShadowFocus;
    if (!ring || ring->nFrame <= 0) return;
    ring->drawFrame(GameCanvas::gameTickChia4 % ring->nFrame, type_left_right == 2 ? x - 2 : x + 2, y + ylech, 0, 3,
                    g);
}

void MainObject::paintOnlyShadown(mGraphics& g) {
    if (AvMain::imgHinhnhan) g.drawImage(AvMain::imgHinhnhan, x, y, 33);
    if (!GameScreen::objFocus || GameScreen::objFocus.get() != this) return;
    int color = colorName;
    for (const auto& m : Player::vecParty) {
        if (m && m->name == name) color = 4;
    }
    if (Player::isSatnhan(ID)) color = 6;
    paintName(g, color, 0);
}

void MainObject::paintEffFashion(mGraphics& g, int levelpaint) {
    for (const auto& e : vecEffFashion) {
        if (e && e->levelPaint == levelpaint) e->paint(g);
    }
}

void MainObject::paintEffSpecFirst(mGraphics& g) {
    for (const auto& e : vecEffspec) {
        if (e && e->levelPaint == -1) e->paint(g);
    }
    for (const auto& e : vecEffspec) {
        if (e) e->paintFrist(g);
    }
}

void MainObject::paintEffSpecLast(mGraphics& g) {
    for (const auto& e : vecEffspec) {
        if (e && e->levelPaint != -1) e->paint(g);
    }
}

void MainObject::paintDataEff(mGraphics& g, int xp, int yp, int type) {
    for (const auto& e : vecDataEff) {
        if (!e) continue;
        if (type == 1) {
            e->paintBottomEff(g, xp, yp, hOne);
        } else if (type == 0) {
            e->paintTopEff(g, xp, yp, hOne);
        }
    }
}
