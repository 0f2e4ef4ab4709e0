// The HUD's pointer side: which element a press or tap belongs to, tap-to-move along a
// searched path, tap targeting, the virtual pad, gates and the camera drag.
#include <cstdlib>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/ImpactIds.h"
#include "items/MainSkill.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/QuickMenu.h"
#include "ui/text/T.h"
#include "world/Camera.h"
#include "world/Hotkey.h"
#include "world/MainObject.h"
#include "world/MainPlayer.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

namespace {

// Falls back to 0 without a camera. Adding it to a screen position gives the map position, as the
// gate and target code does.
int camX() { return MainScreen::cameraMain ? MainScreen::cameraMain->xCam : 0; }
int camY() { return MainScreen::cameraMain ? MainScreen::cameraMain->yCam : 0; }

bool dead(const MainObject& o) { return o.Action == MainObject::AC_DIE; }

// The game screen is the listener of its commands; a test may put its own recorder in between.
void perform(int id, int sub) {
    // The hook wins when it is set, so the game screen then gets nothing; with neither present the
    // command is dropped silently.
    if (Interface_Game::performGameCommand) {
        Interface_Game::performGameCommand(id, sub);
    } else if (CanvasScreens::gameScr) {
        CanvasScreens::gameScr->commandPointer(id, sub);
    }
}

// A tap or a press on the rectangle: the press-highlight and tap tests share it.
bool pressed() { return GameCanvas::isPointerDown || GameCanvas::isPointerMove; }

}  // namespace

// The highlight timer drops before any handler runs, so a press seen in this tick still leaves the
// full 3. The near list comes first and may use up the tap before the HUD sees it; on specMap 3 it
// is the sole touch handling.
void Interface_Game::updateInGame() {
    if (timePointer > 0) --timePointer;
    updateTouchVecNear();
    if (LoadMap::specMap != 3) TouchMoveIngame();
}

void Interface_Game::updateViewKhanGia() { updateMoveCamera(); }

// Rows are 70 wide against the right edge and start at y 60. With hText 12 a row is 20 high, so
// entry 2 covers y from 100 to 120.
void Interface_Game::updateTouchVecNear() {
    if (timeShowNear <= 0 || !GameCanvas::isPointerSelect) return;
    const int w = MotherCanvas::w, rowH = CanvasDisplay::hText + 8;
    for (int k = 0; k < vecfocus.size(); ++k) {
        if (!GameCanvas::isPointSelect(w - 70, 60 + k * rowH, 70, rowH)) continue;
        // Used up before the entry is checked, so a tap on a stale row does not fall through to
        // the map behind the list.
        GameCanvas::isPointerSelect = false;
        const auto o = vecfocus.elementAt(k);
        if (!o || o->returnAction()) return;
        GameScreenState::objFocus = o;
        o->Giaotiep();
        GameScreen::isPaintInfoFocus = true;
        timeShowNear = 0;
        return;
    }
}

// Slides xShow between 0 and 75 in steps of 5, which takes 15 ticks. At 0 any press or click
// starts the slide; at 75 it takes a tap on the strip at the right edge.
void Interface_Game::updateShowTime() {
    if (vecClanDam.size() == 0) return;
    const int w = MotherCanvas::w, h = MotherCanvas::h;
    if (GameCanvas::isPointSelect(w - 14, h / 2 - 35, 16, 40)) {
        GameCanvas::isPointerSelect = false;
        beginShow = true;
    } else if (pressed() && GameCanvas::isPoint(w - 14, h / 2 - 35, 16, 40)) {
        isFocusTime = true;
        timepointer = 3;
    }
    if (xShow == 0 && (GameCanvas::isPointerDown || GameCanvas::isPointerClick)) beginShow = true;
    if (timepointer > 0) --timepointer;
    if (beginShow) {
        // The direction is chosen at the two ends only; between them speedShow keeps its sign, so
        // a tap in mid-slide does not turn it round.
        if (xShow == 0) speedShow = 5;
        if (xShow == 75) speedShow = -5;
        int next = xShow + speedShow;
        if (next <= 0 || next >= 75) beginShow = false;
        // The clamp makes xShow land exactly on 0 or 75, which the equality tests above depend on,
        // and keeps it within int8_t.
        xShow = static_cast<int8_t>(next < 0 ? 0 : (next > 75 ? 75 : next));
    }
}

// Offers the pointer to the HUD in a fixed order: side buttons, messages, auto-fire, focus panel,
// skills, gates, then the movement scheme. A button that takes a tap clears isMove, which stops
// the later stages; a mere press only lights the button and lets them run.
void Interface_Game::TouchMoveIngame() {
    isMove = true;
    updateShowTime();
    const auto& me = GameScreenState::player;
    for (int i = 0; i < 6; ++i) {
        // Slot 5 opens the clan command, so it ignores the pointer while the player has no clan.
        if (i == 5 && !(me && me->clan)) continue;
        // Grows the image by 2 pixels on each side: a 30x30 image at (10, 10) is tested as 34x34
        // from (8, 8).
        const int x = mPosOther[i][0] - 2, y = mPosOther[i][1] - 2;
        const int bw = mSizeImgOther[i][0] + 4, bh = mSizeImgOther[i][1] + 4;
        if (!GameCanvas::isPoint(x, y, bw, bh)) continue;
        if (GameCanvas::isPointerSelect) {
            GameCanvas::isPointerSelect = false;
            selectPointer(i);
            isMove = false;
            break;
        }
        if (pressed()) {
            // Highlight codes share one field: 100 to 105 for these buttons, 106 for messages, 200
            // and up for buffs, and the key value itself for skills and the pad.
            keyPoint = 100 + i;
            timePointer = 3;
            break;
        }
    }
    if (isMove && GameCanvas::isPoint(xNumMess, yNumMess - 3, 22, 22)) {
        if (GameCanvas::isPointerSelect) {
            GameCanvas::isPointerSelect = false;
            selectPointer(7);
            isMove = false;
        } else if (pressed()) {
            keyPoint = 106;
            timePointer = 3;
        }
    }
    if (isMove && GameCanvas::isPointSelect(xAutoFire, yAutoFire - 3, 22, 22)) {
        GameCanvas::isPointerSelect = false;
        selectPointer(6);
        isMove = false;
    }
    const auto& focus = GameScreenState::objFocus;
    // isMove stays true here, so the later stages still run, but with the tap flag cleared they no
    // longer see a tap.
    if (isMove && focus && (focus->typeObject == MainObject::CAT_PLAYER || focus->typeObject == MainObject::CAT_NPC) &&
        GameCanvas::isPointSelect(MotherCanvas::w - 74, 0, 74, 40)) {
        GameCanvas::isPointerSelect = false;
        focus->Giaotiep();
    }
    if (!isMove) return;
    // Skill buttons are dead while a tab change runs, since their places are in motion.
    if (timeChangeTab == 0) {
        for (int i = 0; i < 6; ++i) {
            // The stored positions are button centres. With wSkill 28, a centre at x 100 gives a
            // box from 86 to 114.
            const int x = mPosKillCur[i][0] - wSkill / 2, y = mPosKillCur[i][1] - wSkill / 2;
            if (!GameCanvas::isPoint(x, y, wSkill, wSkill)) continue;
            if (GameCanvas::isPointerSelect) {
                const auto hot = hotkeyAt(i);
                // An attack skill used with nothing focused asks for a focus before the action
                // starts; a buff skill goes ahead without one.
                if (!GameScreenState::objFocus && hot && hot->skill && !hot->skill->isBuff) Player::setFocus(true);
                Player::IndexFire = i;
                Player::setActionHotKey(i);
                break;
            }
            if (pressed()) {
                keyPoint = mValueHotKey[i];
                timePointer = 3;
            }
        }
        // Only a drawn button takes the tap: an empty slot left a person standing there
        // untappable, the tap used up on nothing.
        for (int i = 0; i < 6; ++i) {
            const int x = mPosKillBuff[i][0] - wSkill / 2, y = mPosKillBuff[i][1] - wSkill / 2;
            if (!isBuffButtonShown(i) || !GameCanvas::isPointSelect(x, y, wSkill, wSkill)) continue;
            Player::setActionHotKeyBuff(i);
            keyPoint = 200 + i;
            timePointer = 3;
            break;
        }
    }
    // Serves both touch schemes and does not clear the tap flag itself, so the same tap can also
    // walk or pick a target.
    checkChangeMapPoint();
    if (typeTouch == TOUCH) {
        moveTypeTouch();
    } else {
        moveTypeKeypad();
    }
}

void Interface_Game::selectPointer(int select) {
    switch (select) {
        case 0: perform(CMD_INFO_ME, 0); break;
        case 1: perform(CMD_CHAT_POPUP, 0); break;
        case 2: {
            const auto& me = GameScreenState::player;
            // Refused during a running change, so the values below are not recomputed halfway, and
            // also for a ghost, a dead player or none.
            if (timeChangeTab > 0 || Player::isGhost || !me || dead(*me)) break;
            timeChangeTab = 1;
            // maxTimeChange is the divisor below, so it must be above zero before the loop.
            if (maxTimeChange <= 0) maxTimeChange = 5;
            const bool arc = CanvasDisplay::isTouch && typeTouch == KEYPAD;
            for (int i = 0; i < 6; ++i) {
                // Each value grows with the button's distance from the right edge on the keypad,
                // or from the bottom edge otherwise. On a 320 wide screen with x 280 and
                // maxTimeChange 5 it is 40 * 200 / 5 = 1600.
                mVChangTab[i][0] = arc ? (MotherCanvas::w - mPosKillCur[i][0]) * 200 / maxTimeChange : 0;
                mVChangTab[i][1] = arc ? 0 : (MotherCanvas::h - mPosKillCur[i][1]) * 200 / maxTimeChange;
            }
            GameCanvas::clearAll();
            break;
        }
        case 3: perform(CMD_NEXT_FOCUS, -1); break;
        case 4: startQuickMenu(); break;
        case 5: perform(CMD_CLAN, -1); break;
        case 6:
            // Switching on needs a chosen auto-fire type; with -1 the player gets a notice
            // instead. Switching off has no such condition.
            if (!isAutoFireInterface && Player::typeAutoFireMain == -1) {
                addInfoPlayerNormal(T::caidatauto, mFont::tahoma_7_yellow);
            } else {
                isAutoFireInterface = !isAutoFireInterface;
            }
            break;
        case 7: perform(CMD_EVENT, -1); break;
        default: break;
    }
}

void Interface_Game::startQuickMenu() {
    if (auto menu = QuickMenu::gI()) menu->startAt();
}

// Sends a move request when the pointer is within 27 pixels of a gate and the player stands close
// to it, at most 47 across and 71 down. The first gate that passes every test wins.
void Interface_Game::checkChangeMapPoint() {
    if (tickCheckPoint > 0) {
        --tickCheckPoint;
        return;
    }
    // Only a tap or a held press asks: a pointer lifted and left resting on a gate must not
    // repeat the request every pause.
    if (!GameCanvas::isPointerSelect && !GameCanvas::isPointerDown) return;
    const auto& me = GameScreenState::player;
    if (!me) return;
    const int mx = camX() + GameCanvas::px, my = camY() + GameCanvas::py;
    for (int i = 0; i < LoadMap::vecPointChange.size(); ++i) {
        const auto gate = LoadMap::vecPointChange.elementAt(i);
        if (!gate) continue;
        const int dx = gate->x - mx, dy = gate->y - my;
        // An offset of 20 by 18 is a distance of about 26.9 and still counts; 20 by 20 is about
        // 28.3 and does not.
        if (CRes::sqrt(dx * dx + dy * dy) > 27) continue;
        if (std::abs(me->x - gate->x) > 47 || std::abs(me->y - gate->y) > 71) continue;
        if (me->Hp <= 0 || me->typeActionBoat != 0 || me->Action != MainObject::AC_STAND) continue;
        // The next 20 calls only count down, so a held press asks again on the 21st instead of in
        // every tick.
        tickCheckPoint = 20;
        WorldRequests::Obj_Move(gate->x, gate->y);
        return;
    }
}

// Works in two steps. A tap picks a target or stores a searched path in posTam with timeMove 2;
// the next tick finds timeMove at 1 and hands the path to the player. Taps are not examined in
// between. A ghost or blocked player leaves at once, which also skips the camera drag.
void Interface_Game::moveTypeTouch() {
    const auto& me = GameScreenState::player;
    if (!me || Player::isGhost || Player::isBlock) return;
    if (GameCanvas::isPointerSelect && timeMove == 0) {
        const int X = camX() + GameCanvas::px, Y = camY() + GameCanvas::py;
        isFire = false;
        const int dist = MainObject::getDistance(X, Y, me->x, me->y);
        // A living player targets only taps a little inside the focus range; farther taps go
        // straight to walking. A dead player may pick at any distance, as walking is ruled out
        // below.
        if (dist <= Player::wFocus - 15 || dead(*me)) {
            const auto o = setObjectNear(X, Y);
            if (o) {
                if (o->typeObject != MainObject::CAT_MONSTER) Player::setStart_EndAutoFire(false);
                GameScreenState::objFocus = o;
                // Measured to the object, not the tap. A target beyond reach keeps the focus, but
                // the tap stays unused and goes on to the walking part.
                if (MainObject::getDistance(o->x, o->y, me->x, me->y) <= Player::wFocus && !dead(*me)) {
                    GameCanvas::isPointerSelect = false;
                    o->setTouchPoint();
                    GameScreen::isPaintInfoFocus = true;
                    if (Player::setFightPk(o)) {
                        GameScreen::addEffectEnd_ObjTo(effectids::END_FOCUS_TOUCH, 0, o->x, o->y, o->ID, o->typeObject,
                                                       0, nullptr);
                        isFire = true;
                    }
                    posTam.clear();
                }
            }
        }
        // A tap that picked a target in reach is used up: the player stays and the target
        // keeps the focus; only a tap left over walks.
        if (GameCanvas::isPointerSelect) {
            const int wt = LoadMap::wTile;
            auto blocked = [](int t) { return t == LoadMap::T_MAP_STAND || t == LoadMap::T_MAP_NULL; };
            int gx = X, gy = Y;
            if (blocked(LoadMap::getTile(X, Y))) {
                // A blocked goal is moved one row of 24 pixels down, or up near the bottom of the
                // map. A blocked tap at (200, 300) on a map 1000 high tries (176, 324), (200, 324)
                // and (224, 324) and takes the first open one.
                const int row = Y > LoadMap::maxHMap - 140 ? Y - 24 : Y + 24;
                for (int col : {X - 24, X, X + 24}) {
                    if (!blocked(LoadMap::getTile(col, row))) {
                        gx = col;
                        gy = row;
                        break;
                    }
                }
            }
            // Tests again because all three neighbours may be blocked too. The wt check keeps the
            // tile divisions below from dividing by zero.
            if (blocked(LoadMap::getTile(gx, gy)) || dead(*me) || wt <= 0) {
                posTam.clear();
                if (vecfocus.size() > 0) GameCanvas::isPointerSelect = false;
            } else {
                dirTam = me->x < gx ? MainObject::DIR_RIGHT : MainObject::DIR_LEFT;
                // The search works in tiles with the goal passed first, then the player. A path of
                // more than 100 entries is dropped, while the goal is kept in pixels for the
                // marker.
                posTam = LoadMap::updateFindRoad(gx / wt, gy / wt, me->x / wt, me->y / wt, 100, me.get());
                if (posTam.size() > 100) posTam.clear();
                xmovetam = gx;
                ymovetam = gy;
                timeMove = 2;
            }
        }
    }
    if (timeMove > 0) {
        // If the player has died or is in AC_FIRE by this tick, the walk does not start, yet
        // timeMove still runs out and taps are examined again.
        if (timeMove == 1 && !posTam.empty() && !dead(*me) && me->Action != MainObject::AC_FIRE) {
            // Ends the step in progress at the current spot, so the old target does not compete
            // with the new path.
            me->toX = me->x;
            me->toY = me->y;
            // A new path while one is walked starts past the player's own cells, never at
            // the old path's index.
            if (auto walker = std::dynamic_pointer_cast<MainPlayer>(me)) {
                walker->xStopMove = 0;
                walker->yStopMove = 0;
                // Must look at posTransRoad before the assignment below replaces it, or every walk
                // would seem to interrupt another.
                if (!me->posTransRoad.empty()) walker->countAutoMove = 2;
            }
            me->posTransRoad = posTam;
            me->Dir = dirTam;
            setMoveTo(xmovetam, ymovetam);
            posTam.clear();
            if (!isFire) {
                Player::setStart_EndAutoFire(false);
                GameScreen::isPaintInfoFocus = false;
                me->skillCurrent = nullptr;
            }
            GameCanvas::isPointerSelect = false;
        }
        --timeMove;
    }
    updateMoveCamera();
}

// Turns the pointer's angle around the pad centre into one held direction key. A tap away from the
// pad picks a target instead, with no limit on its distance from the player and no walking.
void Interface_Game::moveTypeKeypad() {
    const auto& me = GameScreenState::player;
    if (!me) return;
    const int half = 2 * wArrowMove;
    if (pressed() && GameCanvas::isPointLast(xPointMove - half, yPointMove - half, 2 * half, 2 * half)) {
        const int a = CRes::angle(GameCanvas::px - xPointMove, GameCanvas::py - yPointMove);
        // The default covers the sector that wraps past 0, from 316 up to 45. A pointer 30 right
        // and 10 down of the centre falls there, while one straight left is at 180 and gives index
        // 0.
        int index = 1;
        if (a >= 46 && a <= 135) {
            index = 3;
        } else if (a >= 136 && a <= 225) {
            index = 0;
        } else if (a >= 226 && a <= 315) {
            index = 2;
        }
        // Clearing first leaves one direction held when the finger slides into another sector. The
        // pointer is marked down afterwards so the press carries on.
        GameCanvas::clearKeyHold();
        GameCanvas::isPointerDown = true;
        GameCanvas::isPointerSelect = false;
        const int key = mKeyMove[index];
        if (key >= 0 && key < MotherCanvas::KEY_SLOTS) MotherCanvas::keyMyHold[key] = true;
        keyPoint = key;
        timePointer = 3;
        Player::setStart_EndAutoFire(false);
        me->skillCurrent = nullptr;
        return;
    }
    if (GameCanvas::isPointerSelect && !GameCanvas::isPoint(xPointMove - 50, yPointMove - 50, 100, 100)) {
        const auto o = setObjectNear(camX() + GameCanvas::px, camY() + GameCanvas::py);
        if (o) {
            // As in the touch scheme: a chosen target other than a monster ends the automatic
            // attack, which would otherwise trade it for the nearest monster at its next try.
            if (o->typeObject != MainObject::CAT_MONSTER) Player::setStart_EndAutoFire(false);
            GameScreenState::objFocus = o;
            o->setTouchPoint();
        }
    }
}

// Returns the object for a map position, or null, and rebuilds vecfocus as a side effect, so each
// call discards the previous near list.
std::shared_ptr<MainObject> Interface_Game::setObjectNear(int x, int y) {
    vecfocus.removeAllElements();
    const auto& me = GameScreenState::player;
    std::shared_ptr<MainObject> best;
    int bestDist = minDisFocus;
    auto superBoss = [](const std::shared_ptr<MainObject>& o) {
        return o && o->typeSpecMonSter == MainObject::BOSS_SUPER_BOSS;
    };
    for (int i = 0; i < GameScreenState::vecPlayers.size(); ++i) {
        const auto o = GameScreenState::vecPlayers.elementAt(i);
        if (!o || o == me || o->returnAction() || o->typeObject == MainObject::CAT_PET) continue;
        if (o->typeObject == MainObject::CAT_MONSTER && dead(*o)) continue;
        // Measures to the middle of the body, not the feet: an object at y 200 with hOne 40 is
        // compared at y 180.
        const int dx = x - o->x, dy = y - (o->y - o->hOne / 2);
        const int d = CRes::sqrt(dx * dx + dy * dy);
        if (d > 40) continue;
        // An NPC keeps the tap from the others; of two NPCs the nearer, the one tapped, takes it.
        if (!best) {
            best = o;
            bestDist = d;
        } else if (d < bestDist && !superBoss(best) &&
                   (best->typeObject != MainObject::CAT_NPC || o->typeObject == MainObject::CAT_NPC)) {
            best = o;
            bestDist = d;
        }
        // Lists those the player cannot fight: other players, and further non-monsters once the
        // best pick is an NPC. NPCs go to the front without a limit; others join while fewer than
        // five are listed.
        if (o->typeObject != MainObject::CAT_MONSTER && me && !Player::setFightPk(o) &&
            (o->typeObject == MainObject::CAT_PLAYER || (best && best->typeObject == MainObject::CAT_NPC))) {
            if (o->typeObject == MainObject::CAT_NPC) {
                vecfocus.insertElementAt(o, 0);
            } else if (vecfocus.size() <= 4) {
                vecfocus.addElement(o);
            }
        }
        // With that flag off, a super boss in range takes the pick even when something else is
        // closer.
        if (!GameScreen::isShowNameSUPER_BOSS && superBoss(o)) best = o;
    }
    if (vecfocus.size() == 0) return best;
    createShowNear();
    // A tap on an NPC takes that NPC even with others listed beside it, so that the target
    // panel and the talk never stay with the one tapped before.
    if (vecfocus.size() >= 2 && me && me->typePK == -1) {
        return superBoss(best) || (best && best->typeObject == MainObject::CAT_NPC) ? best : nullptr;
    }
    return best;
}

void Interface_Game::setMoveTo(int x, int y) {
    xMoveTo = x;
    yMoveto = y;
    timeMoveTo = 0;
}

void Interface_Game::updateMoveCamera() {
    // The null test matters because two null screens would compare equal and let the drag through.
    if (!CanvasScreens::currentScreen || CanvasScreens::currentScreen != CanvasScreens::gameScr) return;
    if (GameCanvas::isPointerMove && GameCanvas::isPointerDown) {
        const int dx = GameCanvas::px - GameCanvas::pxLast, dy = GameCanvas::py - GameCanvas::pyLast;
        // Shorter drags count as an unsteady tap: 30 by 20 does nothing, 50 by 0 starts the drag.
        // Once started, the offset follows even back below 48, and each dragging tick renews
        // timeResetCam.
        if (std::abs(dx) > 48 || std::abs(dy) > 48) GameScreen::isMoveCamera = true;
        if (GameScreen::isMoveCamera) {
            GameScreen::xMoveCam = dx;
            GameScreen::yMoveCam = dy;
            GameScreen::timeResetCam = 40;
        }
    } else if (GameCanvas::isPointerDown) {
        // A press without movement records the camera position as the base for a later drag and
        // zeroes the offset.
        GameScreen::xCur = camX();
        GameScreen::yCur = camY();
        GameScreen::xMoveCam = GameScreen::yMoveCam = 0;
    }
}
