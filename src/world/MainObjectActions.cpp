// Actions and movement of a world object: states, walking, knocks and jumps.

#include "effects/ImpactIds.h"
#include "world/MainObject.h"

#include <memory>
#include <vector>

#include "account/LoginScreen.h"
#include "base/CRes.h"
#include "engine/MotherCanvas.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Plash.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "world/Boat.h"
#include "world/ObjMove.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

// Steps a world object through its actions and decides how it heads for its target. The movement
// methods compare x, y with toX, toY and choose vx, vy, Dir and Action; the action steps then
// advance the counter f, pick a frame and drop a walk back to standing once the velocity is zero.
// Attacks, knocks, death and revival act on the same fields, so each resets target and velocity to
// keep an old walk from resuming. The water test here selects the stand strip for a sailing object
// and the separate vertical speed at sea.
bool MainObject::checkBoatSea() const {
    if (LoadMap::specMap == LoadMap::MAP_SEA || typeActionBoat != 0) return true;
    if (CanvasScreens::currentScreen && CanvasScreens::currentScreen == CanvasScreens::loginScr) return true;
    if (LoadMap::isOnlineMap) return false;
    return LoadMap::specMap == 5 || LoadMap::specMap == 8 || LoadMap::specMap == 12;
}

// Runs one step of the current action. Death returns from inside the switch after its own
// updateDy, so it skips the facing update and the isTanHinh countdown that other actions share.
void MainObject::updateActionPerson() {
    ++f;
    switch (Action) {
        case AC_STAND:
            if (timeFullSet < 100) ++timeFullSet;
            actionStand();
            break;
        case AC_MOVE: {
            timeFullSet = 0;
            const bool sailing = checkBoatSea() && boatSea;
            // A sailing object keeps its standing pose while it moves, and it leaves no step
            // effects.
            const std::vector<int>& seq = sailing ? feStand : feRun;
            if (!sailing && MotherCanvas::gameTick % 3 == 0) {
                if (LoadMap::getTile(x, y) == LoadMap::T_MAP_NORMAL && isInfo) {
                    GameScreen::CreateEffOnMap(0, x, y, type_left_right, stepLeg);
                    ++stepLeg;
                }
                if (indexFullSet == 5) {
                    GameScreen::CreateEffOnMapFullset(157, x, y + 4, type_left_right, stepLeg);
                    ++stepLeg;
                }
                // stepLeg counts the step effects and is passed to each one; restarting it past
                // 100 keeps it bounded.
                if (stepLeg > 100) stepLeg = 0;
            }
            if (f >= static_cast<int>(seq.size())) f = 0;
            // Zero velocity alone does not end the walk: posTransRoad must also be empty and
            // isMoveNor off. The frame below still comes from the walking sequence at index 0, and
            // the standing frames start on the next step.
            if (vx == 0 && vy == 0 && posTransRoad.empty() && !isMoveNor) {
                Action = AC_STAND;
                f = 0;
            }
            if (!seq.empty()) frame = seq[static_cast<size_t>(f)];
            break;
        }
        case AC_FIRE:
            timeFullSet = 0;
            updateActionFire();
            break;
        case AC_AVA:
            timeFullSet = 0;
            updateAva();
            break;
        case AC_DIE:
            timeFullSet = 0;
            frame = 38;
            updateDy();
            return;
        case AC_UP_BOAT:
            timeFullSet = 0;
            frame = 60;
            break;
        default: logOnce("World object action " + std::to_string(Action) + " unknown; its step is skipped");
    }
    updateDirPaint();
    // Action is read again because updateActionFire may just have ended the attack. If it did,
    // Action is AC_STAND and the shared steps below run in this same call; if not, frame and the
    // paint flags stay as the attack left them.
    if (Action == AC_FIRE) return;
    updateDy();
    isPaintWeapon = true;
    isPaintLeg = true;
    if (isTanHinh) {
        // The counter is tested before it is lowered, so a value of 6 is used up over six steps
        // and the flag falls on the seventh.
        if (timeEffRemoveChar <= 0) {
            isTanHinh = false;
        } else {
            --timeEffRemoveChar;
        }
    }
}

void MainObject::actionStand() {
    if (f >= static_cast<int>(feStand.size())) f = 0;
    if (!feStand.empty()) frame = feStand[static_cast<size_t>(f)];
}

// Advances the strip-based counterpart of updateActionPerson. It only moves f and Action;
// getFrameMonster later turns them into a frame, so both must choose the row in the same way. A
// missing row returns early, which also leaves timeFreeFire unchanged.
void MainObject::updateActionMonSter(bool isPetStep) {
    ++f;
    if (mActionMonSter.empty()) return;
    int row = Action;
    if (!isPetStep && checkBoatSea() && boatSea && Action == AC_MOVE) row = AC_STAND;
    if (row < 0 || row >= static_cast<int>(mActionMonSter.size())) {
        logOnce("World object strip: no frame row for action " + std::to_string(row));
        return;
    }
    const auto& seq = mActionMonSter[static_cast<size_t>(row)];
    if (isPetStep && isPlayStand && Action == AC_STAND) {
        if (f >= static_cast<int>(mActionStandMonSter.size())) f = 0;
    } else if (f >= static_cast<int>(seq.size())) {
        // Walking, standing and dying strips loop, while an attack strip plays once and then falls
        // back to standing with no velocity.
        f = 0;
        if (Action == AC_FIRE || Action == AC_AVA) {
            Action = AC_STAND;
            vx = 0;
            vy = 0;
        }
    } else if (Action == AC_MOVE && vx == 0 && vy == 0) {
        Action = AC_STAND;
        f = 0;
        if (isPetStep) {
            setSpeed(5, 5);
            typeShadow = 1;
            dyMovePet = 0;
        }
    }
    if (timeFreeFire > 0) --timeFreeFire;
}

// Returns -1 when no frame can be given: the row is missing, or f lies outside it, as with an
// empty row where even f = 0 is too large. Callers must check for that before using the result as
// an index.
int MainObject::getFrameMonster() const {
    // An idling pet reads its own strip, so the row check below is skipped for it.
    const bool idle = isPet && isPlayStand && Action == AC_STAND;
    int row = Action;
    if (!isPet && checkBoatSea() && boatSea && Action == AC_MOVE) row = AC_STAND;
    if (!idle && (row < 0 || row >= static_cast<int>(mActionMonSter.size()))) {
        logOnce("World object strip: no frame row for action " + std::to_string(row));
        return -1;
    }
    const auto& seq = idle ? mActionStandMonSter : mActionMonSter[static_cast<size_t>(row)];
    if (f < 0 || f >= static_cast<int>(seq.size())) {
        logOnce("World object strip: frame step " + std::to_string(f) + " beyond the row of action " +
                std::to_string(row));
        return -1;
    }
    return seq[static_cast<size_t>(f)];
}

// Takes the attack frame from plashNow until that reports -1. The tick limit ends the attack on
// the 200th update even if -1 never comes.
void MainObject::updateActionFire() {
    if (!plashNow) return;
    ++tickfire;
    const int result = plashNow->update();
    if (result != -1 && tickfire < 200) {
        frame = result;
        return;
    }
    if (GameScreenState::player.get() == this) {
        // The player's own position is sent after every third finished attack: demFire reaches 3,
        // the move goes out and the count restarts.
        ++demFire;
        if (demFire > 2) {
            WorldRequests::Obj_Move(x, y);
            demFire = 0;
        }
    }
    plashNow = nullptr;
    // Must come before resetAction, which leaves Action and weapon_frame alone while the object is
    // still in AC_FIRE.
    Action = AC_STAND;
    resetAction();
    tickfire = 0;
}

void MainObject::updateAva() { Action = AC_STAND; }

// Here type_left_right is 2 for facing right and 0 for facing left. Moving up or right, the object
// first turns toward toX; the last two lines then force agreement with a sideways Dir. DIR_DOWN
// keeps the previous facing.
void MainObject::updateDirPaint() {
    if ((Dir == DIR_UP || Dir == DIR_RIGHT) && x != toX) type_left_right = x < toX ? 2 : 0;
    if (Dir == DIR_RIGHT && type_left_right == 0) type_left_right = 2;
    if (Dir == DIR_LEFT && type_left_right == 2) type_left_right = 0;
}

// Pulls a raised object back to the ground with growing speed. From dy = 10 and vDy = 0, the steps
// give 8, then 4, then -2, which is flipped to 2, stops vDy and is rounded down to 0.
void MainObject::updateDy() {
    if (dy > 0) {
        vDy -= 2;
        dy += vDy;
        if (dy < 0) {
            dy = -dy;
            vDy = 0;
        }
    }
    if (dy <= 2) dy = 0;
}

// Applies a sideways push that halves each step, integer division rounding toward zero. A push of
// 12 moves the object 12, 6, 3 and 1, 22 in total.
void MainObject::updatevXEffAva() {
    if (returnAction() || vXEffAva == 0) return;
    const int nx = x + vXEffAva;
    // Beyond either edge the push waits.
    if (nx <= 0 || nx >= LoadMap::maxWMap) return;
    x = nx;
    const int before = vXEffAva;
    vXEffAva /= 2;
    // On the last small step the target is moved to where the push ended, so the object does not
    // walk back to its old target.
    if (before >= -1 && before <= 1) {
        toX = x;
        toY = y;
    }
}

// Scales both speeds by a percentage in integer arithmetic, so fractions are dropped: with percent
// at 50, a speed of 5 becomes 5 * 150 / 100 = 7.
void MainObject::setSpeed(int vM, int vySeaM) {
    vMax = vM * (CanvasDisplay::percent + 100) / 100;
    vMaxYSea = vySeaM * (CanvasDisplay::percent + 100) / 100;
}

void MainObject::moveX() {
    vy = 0;
    Action = AC_MOVE;
    // Closer than one full step, the velocity is the exact remainder, so the object lands on toX
    // without overshooting, and Dir is kept.
    if (CRes::abs(x - toX) < vMax) {
        vx = toX - x;
    } else if (x < toX) {
        vx = vMax;
        Dir = DIR_RIGHT;
    } else {
        vx = -vMax;
        Dir = DIR_LEFT;
    }
}

void MainObject::moveY() {
    vx = 0;
    Action = AC_MOVE;
    if (CRes::abs(y - toY) < vMax) {
        vy = toY - y;
        return;
    }
    const int speed = checkBoatSea() ? vMaxYSea : vMax;
    if (toY < y) {
        vy = -speed;
        Dir = DIR_UP;
    } else {
        vy = speed;
        Dir = DIR_DOWN;
    }
}

// Moves along one axis at a time, with isDirMove choosing which is tried first; setMove flips it
// when the way is blocked. An axis closer than vMax counts as reached, and with both reached the
// velocity is cleared but Action is left for the action step to change.
void MainObject::move_to_XY_Normal() {
    const bool farX = CRes::abs(x - toX) >= vMax;
    const bool farY = CRes::abs(y - toY) >= vMax;
    if (isDirMove) {
        if (farX) {
            moveX();
            return;
        }
        if (farY) {
            moveY();
            return;
        }
    } else {
        if (farY) {
            moveY();
            return;
        }
        if (farX) {
            moveX();
            return;
        }
    }
    vx = 0;
    vy = 0;
}

// Unlike move_to_XY_Normal, this always finishes the horizontal part first and ignores isDirMove.
// A distance of exactly vMax already counts as arrived here.
void MainObject::move_to_XY() {
    if (CRes::abs(x - toX) > vMax) {
        vy = 0;
        Action = AC_MOVE;
        if (toX < x) {
            vx = -vMax;
            Dir = DIR_LEFT;
        } else {
            vx = vMax;
            Dir = DIR_RIGHT;
        }
        return;
    }
    vx = 0;
    if (CRes::abs(y - toY) > vMax) {
        Action = AC_MOVE;
        if (toY < y) {
            vy = checkBoatSea() ? -vMaxYSea : -vMax;
            Dir = DIR_UP;
        } else {
            const bool onWater =
                LoadMap::specMap == LoadMap::MAP_SEA || typeActionBoat != 0 ||
                (CanvasScreens::currentScreen && CanvasScreens::currentScreen == CanvasScreens::loginScr);
            vy = onWater ? vMaxYSea : vMax;
            Dir = DIR_DOWN;
        }
        return;
    }
    vy = 0;
}

void MainObject::getSpeedforRun(int max) {
    switch (Dir) {
        case DIR_LEFT:
            vx = -max;
            vy = 0;
            break;
        case DIR_UP:
            vx = 0;
            vy = -max;
            break;
        case DIR_RIGHT:
            vx = max;
            vy = 0;
            break;
        case DIR_DOWN:
            vx = 0;
            vy = max;
            break;
        default: logOnce("World object direction " + std::to_string(Dir) + " unknown; its run step is skipped");
    }
}

// Follows the target, taking over toXNew and toYNew only while timeBeginUpdateMove is 0.
void MainObject::Move_to_Focus_Person() {
    if (timeBeginUpdateMove == 0) {
        toX = toXNew;
        toY = toYNew;
    }
    if (x == toX && y == toY) return;
    // Within one step on both axes, the target is pulled to the object instead of the object to
    // the target, which avoids jitter around the goal. An attack, AC_AVA or death is left running,
    // since setting AC_STAND would cut it short.
    if (CRes::abs(x - toX) <= vMax && CRes::abs(y - toY) <= vMax) {
        if (Action == AC_FIRE || Action == AC_AVA || Action == AC_DIE) return;
        toX = x;
        toY = y;
        vx = 0;
        vy = 0;
        Action = AC_STAND;
        return;
    }
    move_to_XY_Normal();
}

// Handles the tile type t ahead of a move. Starting from 0, each blocked call stops the object and
// swaps the preferred axis; the tenth sets timeFreeMove to 25. The next 14 blocked calls only
// count down to 11 and leave the velocity as it is, after which one more blocked call stops it and
// sets 25 again.
void MainObject::setMove(int /*MonWater*/, int t) {
    if (typeActionBoat != 0) return;
    if (t == LoadMap::T_MAP_STAND || t == LoadMap::T_MAP_NULL) {
        if (timeFreeMove <= 11) {
            vx = 0;
            vy = 0;
            isDirMove = !isDirMove;
            timeFreeMove = (timeFreeMove >= 9 && timeFreeMove <= 11) ? 25 : timeFreeMove + 1;
        } else {
            --timeFreeMove;
        }
        return;
    }
    if (timeFreeMove > 0) --timeFreeMove;
}

void MainObject::getPosLast() {
    auto move = GameScreen::getObjMove(ID, typeObject);
    if (!move) return;
    xLast = move->x;
    yLast = move->y;
}

// Jumps to the position stored by getPosLast when it is far enough away. Negative coordinates mean
// that nothing is stored, and both are set to -1 at the end so one record is used at most once.
void MainObject::moveToLastPos() {
    if (xLast >= 0 && yLast >= 0 && getDistance(xLast, yLast) > 48) {
        // The effect has to be added before x and y change, because it is given the place being
        // left.
        GameScreen::addEffectEnd_ObjTo(effectids::END_TELEPORT_BOSS, 0, x, y, ID, typeObject, Dir,
                                       std::static_pointer_cast<MainObject>(shared_from_this()));
        x = toX = xLast;
        y = toY = yLast;
    }
    xLast = -1;
    yLast = -1;
}

void MainObject::setXYPet(int px, int py) {
    x = toX = px;
    y = toY = py;
    dy = 0;
    Action = AC_STAND;
    f = 0;
}

void MainObject::setDirNew(int8_t typeEff) {
    switch (typeEff) {
        case 1:
            isTanHinh = true;
            timeEffRemoveChar = 6;
            if (GameScreen::isShowNameSUPER_BOSS) {
                GameScreen::addEffectEnd_ObjTo(effectids::END_CHAR_TELEPORT_NEW, 0, x, y, ID, typeObject,
                                               type_left_right, nullptr);
            }
            break;
        case 2:
            // Near a side edge, the object is put on that edge and its real position becomes the
            // target, so it walks in. With x = 60 it starts at 0 and heads for 60; away from the
            // edges nothing changes.
            if (x < 100) {
                toX = x;
                x = 0;
            } else if (x > LoadMap::maxWMap - 100) {
                toX = x;
                x = LoadMap::maxWMap;
            }
            break;
        case 3: {
            const std::array<int16_t, 6>* row = nullptr;
            for (const auto& r : LoadMap::mSea) {
                if (r[0] == LoadMap::idMap) {
                    row = &r;
                    break;
                }
            }
            if (!row) return;
            int xSea = (*row)[3];
            const int boats = GameScreen::vecBoat.size();
            if (boats > 0) {
                auto last = GameScreen::vecBoat.elementAt(boats - 1);
                // New boats line up behind the last one, closer together as the queue grows. With
                // 8 boats, the last at x = 200 and a row factor of -1, the new one goes to 200 -
                // 20 = 180.
                const int k = boats < 7 ? 40 : boats <= 10 ? 20 : 5;
                if (last) xSea = last->x + k * (*row)[5];
            }
            setActionSea(static_cast<int8_t>((*row)[2]), xSea, (*row)[4]);
            break;
        }
        default: break;
    }
}

void MainObject::setInfoMapTrain() {
    mSkillMapTrain = {21, 34, 38};
    // The spots of the first group, each coordinate one tile off either way.
    std::vector<std::vector<int>> spots;
    // The spots are copied before being shifted, so the shared table keeps its values; a
    // coordinate of 10 becomes 9 or 11.
    for (const auto& spot : MainPlayer::mPosTrainOther[0]) {
        std::vector<int> moved;
        for (const int16_t c : spot) moved.push_back(c + (CRes::random(2) == 0 ? -1 : 1));
        spots.push_back(std::move(moved));
    }
    mPosMapTrain = std::move(spots);
    tickMapTrain = CRes::random(70);
}

// Starts the death flight. resetAction runs first, while the old action is still set, so an object
// that was walking also gets its weapon_frame cleared.
void MainObject::beginDie(const std::shared_ptr<MainObject>& objFire) {
    resetAction();
    isTanHinh = false;
    Action = AC_DIE;
    // A repeated call during the flight must not restart it; Reveive clears the flag.
    if (isFlyDie) return;
    isDie = false;
    timeDie = 0;
    isFlyDie = true;
    vyDie = -12;
    xDie = x;
    yDie = y;
    dyDie = 0;
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    // The body flies away from the attacker: to the left if the attacker is at the same x or
    // further right, otherwise to the right. With no attacker it goes right.
    if (objFire && objFire->x >= x) {
        vxDie = -12;
        GameScreen::addEffectEnd(effectids::END_DIE_FLY, 0, x - 10, y, DIR_LEFT, self);
    } else {
        vxDie = 12;
        GameScreen::addEffectEnd(effectids::END_DIE_FLY, 0, x + 10, y, DIR_RIGHT, self);
    }
}

// Advances the flight for 20 steps, then sets isDie, which stops further steps. Sideways speed
// grows before it is applied, so a start of 12 moves 14, 16 and so on up to 52, 660 in all, while
// yDie falls by 12 a step.
void MainObject::setEffDie() {
    if (Action != AC_DIE || isDie || !isFlyDie) return;
    yDie += vyDie;
    dyDie += 10;
    vxDie += vxDie <= 0 ? -2 : 2;
    xDie += vxDie;
    ++timeDie;
    if (timeDie >= 20) {
        isDie = true;
        timeDie = 0;
    }
}

void MainObject::Reveive() {
    isFlyDie = false;
    vecSkillFires.removeAllElements();
    vecBuffCur.removeAllElements();
    vecBuffCurNew.removeAllElements();
    vecEffspec.removeAllElements();
    setResetWearing();
    Action = AC_STAND;
    // Any value but 0 keeps Move_to_Focus_Person from picking up toXNew and toYNew from before the
    // death.
    timeBeginUpdateMove = -1;
    Mp = maxMp;
    Hp = maxHp;
    GameScreen::addEffectEnd_ObjTo(effectids::END_REVICE, 0, 0, 0, ID, typeObject, Dir,
                                   std::static_pointer_cast<MainObject>(shared_from_this()));
    if (GameScreenState::player.get() == this) WorldRequests::Obj_Move(x, y);
}

// Stops the object where it stands and rewinds its animation. An attack, AC_AVA or death keeps its
// Action and weapon_frame, so callers wanting a full return to standing must change Action first.
void MainObject::resetAction() {
    f = 0;
    vx = 0;
    vy = 0;
    toX = x;
    toY = y;
    if (Action != AC_FIRE && Action != AC_AVA && Action != AC_DIE) {
        Action = AC_STAND;
        weapon_frame = 0;
    }
}

// Also overwrites toXNew and toYNew, so Move_to_Focus_Person cannot bring back an earlier
// destination. resetBeginFire leaves those two alone, and the walk can resume after the attack.
void MainObject::resetXY() {
    toX = toXNew = x;
    toY = toYNew = y;
    vx = 0;
    vy = 0;
}

void MainObject::resetBeginFire() {
    vx = 0;
    vy = 0;
    toX = x;
    toY = y;
}
