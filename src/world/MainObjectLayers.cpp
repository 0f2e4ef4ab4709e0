// Layers around a character's body: focus ring, silhouette, fashion, special and data effects.

#include "world/MainObject.h"

#include <memory>

#include "base/CRes.h"
#include "effects/DataSkillEff.h"
#include "effects/Effect_Spec.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadImageStatic.h"
#include "social/InfoMemList.h"
#include "ui/CanvasDisplay.h"
#include "world/Boat.h"
#include "world/MainBuff.h"
#include "world/Player.h"

// Paints the layers that surround a character's body and fixes the order in which they cover each
// other. paintCharAllPart runs the full stack: focus ring, boat or shadow, back effects, the body
// through paintChar, then front effects. paintCharNoPart draws just the ring and the boat or
// shadow. For fashion, special and first-list buff effects, levelPaint -1 marks the layer behind
// the body. isTanHinh hides shadow, body and effects, but not the ring or the character's own
// boat.
void MainObject::paintshadowFocus(mGraphics& g, int ylech) {
    if (!GameScreenState::objFocus || GameScreenState::objFocus.get() != this) return;
    if (GameScreen::typeViewPlayer != 0) return;
    const auto& ring = AvMain::fraShadowFocus;
    if (!ring || ring->nFrame <= 0) return;
    ring->drawFrame(CanvasDisplay::gameTickChia4 % ring->nFrame, type_left_right == 2 ? x - 2 : x + 2, y + ylech, 0, 3,
                    g);
}

// The silhouette is drawn for any character, the name just for the focused one. The Satnhan test
// comes after the party loop, so colour 6 wins over the party's 4.
void MainObject::paintOnlyShadown(mGraphics& g) {
    if (AvMain::imgHinhnhan) g.drawImage(AvMain::imgHinhnhan, x, y, 33);
    if (!GameScreenState::objFocus || GameScreenState::objFocus.get() != this) return;
    int color = colorName;
    for (const auto& m : Player::vecParty) {
        if (m && m->name == name) color = 4;
    }
    if (Player::isSatnhan(ID)) color = 6;
    paintName(g, color, 0);
}

// paintCharAllPart calls this with -1 before the body and with 0 after it, so an effect with
// another level is drawn by neither call.
void MainObject::paintEffFashion(mGraphics& g, int levelpaint) {
    for (const auto& e : vecEffFashion) {
        if (e && e->levelPaint == levelpaint) e->paint(g);
    }
}

// Mark by mark: a mark of the back layer, then its back half, so a later mark's parts lie
// over an earlier one's.
void MainObject::paintEffSpecFirst(mGraphics& g) {
    for (const auto& e : vecEffspec) {
        if (!e) continue;
        if (e->levelPaint == -1) e->paint(g);
        e->paintFrist(g);
    }
}

void MainObject::paintEffSpecLast(mGraphics& g) {
    for (const auto& e : vecEffspec) {
        if (e && e->levelPaint != -1) e->paint(g);
    }
}

// Type 1 draws the parts below the body and type 0 those above it; another type draws nothing.
// hOne gives the effects the character's height.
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

void MainObject::paintShadow(mGraphics& g, int xpaint, int ypaint) {
    if (!imgShadow) return;
    g.drawImage(imgShadow, type_left_right == 2 ? xpaint - 2 : xpaint + 2, ypaint, 3);
}

void MainObject::paintShadowMonster(mGraphics& g, int xpaint, int dyS, int type) {
    const int yp = y + dyS;
    switch (type) {
        case 0:
            if (imgShadow) g.drawImage(imgShadow, xpaint, yp, 3);
            break;
        case 1:
            if (AvMain::imgShadowSmall) g.drawImage(AvMain::imgShadowSmall, xpaint, yp, 3);
            break;
        case 2:
            // The tried flag is set before loading, so a picture that fails to load is not
            // requested again on every paint.
            if (!imgShadow2 && !triedShadow2) {
                triedShadow2 = true;
                imgShadow2 = LoadImageStatic::LoadNewInterface("/shadow2.png");
            }
            if (imgShadow2) g.drawImage(imgShadow2, xpaint, yp, 3);
            break;
        case 3:
            // A missing picture only leaves this shadow out.
            if (!imgShadow3 && !triedShadow3) {
                triedShadow3 = true;
                imgShadow3 = LoadImageStatic::LoadNewInterface("/shadow3.png");
            }
            if (imgShadow3) g.drawImage(imgShadow3, xpaint, yp, 3);
            break;
        case 4:
            if (!imgShadow) break;
            // The second region mirrors the first and lies 18 pixels to its right, exactly the
            // region's width, so the two halves meet at xpaint without a gap or overlap.
            g.drawRegion(imgShadow, 0, 0, 18, 10, mGraphics::TRANS_NONE, static_cast<float>(xpaint - 9),
                         static_cast<float>(yp), 3);
            g.drawRegion(imgShadow, 0, 0, 18, 10, mGraphics::TRANS_MIRROR, static_cast<float>(xpaint + 9),
                         static_cast<float>(yp), 3);
            break;
        default: break;
    }
}

void MainObject::paintBuffFirst(mGraphics& g, int xp, int yp) {
    for (const auto& buff : vecBuffCur) {
        if (buff && buff->levelPaint == -1) buff->paint(g, xp, yp, this);
    }
}

// Two passes are needed so that the last parts of every buff lie above the main pictures of all of
// them. The second pass also includes buffs of level -1, whose main picture paintBuffFirst draws.
void MainObject::paintBuffLast(mGraphics& g, int xp, int yp) {
    for (const auto& buff : vecBuffCur) {
        if (buff && buff->levelPaint != -1) buff->paint(g, xp, yp, this);
    }
    for (const auto& buff : vecBuffCur) {
        if (buff) buff->paintLastSpec(g, xp, yp, this);
    }
}

// Despite its name, paintCharAllPart calls this before paintChar, so the second list's pictures
// end up behind the body.
void MainObject::paintBuffLastNew(mGraphics& g, int xp, int yp) {
    for (const auto& buff : vecBuffCurNew) {
        if (buff && buff->levelPaint != -1) buff->paint(g, xp, yp, this);
    }
    for (const auto& buff : vecBuffCurNew) {
        if (buff) buff->paintLastSpec(g, xp, yp, this);
    }
}

// A data effect with typeMove 2 stands in for the body: paintChar then leaves paintBody out but
// still draws the glow and the effects.
bool MainObject::checPaintByDataEff() const {
    for (const auto& e : vecDataEff) {
        if (e && e->typeMove == 2) return true;
    }
    return false;
}

void MainObject::paintChar(mGraphics& g, int xp, int yp) {
    // The glow flickers in while the player stands still.
    const bool glow = timeFullSet > 39 || (timeFullSet >= 35 && timeFullSet % 3 != 2) || indexFullSet >= 4;
    const int b = type_left_right == 2 ? -1 : 1;
    if (glow) paintEffFullSet(g, xp + b, yp, type_left_right);
    paintDataEff(g, xp, yp, 1);
    if (!checPaintByDataEff()) paintBody(g, xp, yp, frame, type_left_right, true);
    if (glow) paintEffFullSet_Last(g, xp + b, yp + 1, type_left_right);
    paintDataEff(g, xp, yp, 0);
}

namespace {

// One glow slot: filled (and not drawn) while its picture is missing; with a head shift an
// 8-pixel band of the frame's foot first, then the frame lifted by lift.
void paintGlow(mGraphics& g, std::shared_ptr<FrameImage>& slot, int imageId, int f, int xp, int yp, int trans,
               bool shifted, int lift) {
    if (!slot || !slot->imgFrame) {
        slot = std::make_shared<FrameImage>(imageId, 3);
        return;
    }
    if (shifted) {
        // The band is the last 8 rows of frame f. With frames 40 high and f = 1 it starts at 2 *
        // 40 - 8 = 72 and ends at row 79.
        g.drawRegion(slot->imgFrame, 0, (f + 1) * slot->frameHeight - 8, slot->frameWidth, 8, trans,
                     static_cast<float>(xp), static_cast<float>(yp), 33);
        slot->drawFrame(f, xp, yp - lift, trans, 33, g);
    } else {
        slot->drawFrame(f, xp, yp, trans, 33, g);
    }
}

}  // namespace

void MainObject::paintEffFullSet(mGraphics& g, int xp, int yp, int /*typeLeftRight*/) {
    // Slot n holds picture 371 + n in both glow methods. paintEffFullSet_Last uses slots 5 to 9
    // for indexes 1 to 5, the same slots that indexes 6 to 10 use here, so the two numberings must
    // stay aligned.
    if (indexFullSet < 1 || indexFullSet > 10 || mfraImgFullSet.size() < 10) return;
    const int f = (MotherCanvas::gameTick / 5) % 3;
    const bool shifted = lechYHead != 0;
    if (indexFullSet == 5) {
        for (const int lv : {5, 4, 3}) {
            auto& slot = mfraImgFullSet[static_cast<size_t>(lv - 1)];
            // Index 5 stacks three glows, and a random draw drops a loaded layer now and then to
            // make it flicker. A slot without its picture is not dropped, so loading is not
            // delayed.
            if (slot && slot->imgFrame && CRes::random(10) == 2) continue;
            paintGlow(g, slot, 370 + lv, f, xp, yp, type_left_right, shifted, 6);
        }
        return;
    }
    paintGlow(g, mfraImgFullSet[static_cast<size_t>(indexFullSet - 1)], 370 + indexFullSet, f, xp, yp, type_left_right,
              shifted, 6);
}

void MainObject::paintEffFullSet_Last(mGraphics& g, int xp, int yp, int /*typeLeftRight*/) {
    if (indexFullSet < 1 || indexFullSet > 5 || mfraImgFullSet.size() < 10) return;
    const int f = CanvasDisplay::gameTickChia4 % 3;
    paintGlow(g, mfraImgFullSet[static_cast<size_t>(indexFullSet + 4)], 375 + indexFullSet, f, xp, yp, type_left_right,
              lechYHead != 0, 0);
}

void MainObject::paintCharNoPart(mGraphics& g, int typeSha) {
    paintshadowFocus(g, 0);
    // The character's own boat replaces the shadow. This branch returns before the isTanHinh test,
    // so the boat is still drawn for a hidden character.
    if (checkBoatSea() && boatSea && boatSea->ID == ID) {
        boatSea->paintFrist(g);
        boatSea->paintBuom(g);
        boatSea->paintLastInMap(g);
        return;
    }
    if (isTanHinh) return;
    if (typeObject == CAT_MONSTER) {
        paintShadowMonster(g, x - dx, dyShadow, typeSha);
    } else {
        paintShadow(g, x - dx);
    }
}

void MainObject::paintCharAllPart(mGraphics& g, int typeSha) {
    paintshadowFocus(g, 0);
    int ya = y - dy;
    const bool onBoat = checkBoatSea() && boatSea && boatSea->ID == ID;
    if (onBoat) {
        boatSea->paintFrist(g);
        // At rest the character rides the swell: dySea 25 raises it by 25 / 10 = 2 pixels. While
        // dy is not zero, that height is used alone.
        if (dy == 0) ya = y - dySea / 10;
        boatSea->paintBuom(g);
    } else if (!isTanHinh) {
        if (typeObject == CAT_MONSTER) {
            paintShadowMonster(g, x - dx, dyShadow, typeSha);
        } else {
            paintShadow(g, x - dx);
        }
    }
    if (!isTanHinh) {
        paintEffFashion(g, -1);
        paintBuffFirst(g, x - dx, ya);
        paintEffSpecFirst(g);
        paintBuffLastNew(g, x - dx, ya);
        paintChar(g, x - dx, ya);
    }
    // The boat's last part is painted after the body and covers it, so the character appears to
    // stand inside the boat.
    if (onBoat) boatSea->paintLastInMap(g);
    if (!isTanHinh) {
        paintEffFashion(g, 0);
        paintBuffLast(g, x - dx, ya);
        paintEffSpecLast(g);
    }
}
