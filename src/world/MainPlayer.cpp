/*
 * Steers a player's character through boat trips, blocked ground and simulated training.
 * setActionSea resets the trip state and picks the points, then updateActionUpBoat needs a call
 * per frame to carry the trip on, with stepUpboat telling the part up to the landing from the part
 * after it. Boarding ends by flagging the character for removal, leaving a boat ends with a walk
 * back to the shore point in xAnchor and yAnchor. setMove looks one step ahead and may change vx
 * and vy, so it has to run before they are added to the position. Skill uses are either queued
 * through addSkillFire or begun directly by setDataBeginSkill.
 */
#include "world/MainPlayer.h"

#include "base/CRes.h"
#include "engine/MotherCanvas.h"
#include "items/MainInfoItem.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "skills/Start_Skill.h"
#include "world/Boat.h"
#include "world/Player.h"

const int16_t MainPlayer::mPosTrainOther[6][3][2] = {{{4, 11}, {16, 10}, {24, 10}}, {{4, 11}, {16, 10}, {24, 10}},
                                                     {{4, 11}, {16, 10}, {24, 10}}, {{4, 11}, {16, 10}, {24, 10}},
                                                     {{4, 11}, {16, 10}, {24, 10}}, {{4, 11}, {16, 10}, {24, 10}}};

namespace {

// Slow ground counts as walkable here, for the wall slide as well as for the push-out.
bool freeTile(int t) { return t == LoadMap::T_MAP_NORMAL || t == LoadMap::T_MAP_SLOW; }

constexpr int kTrainWalkEvery = 75;
constexpr int kTrainFireAfter = 80;

}  // namespace

MainPlayer::MainPlayer() = default;

void MainPlayer::stopStand() {
    if (Action != AC_DIE) Action = AC_STAND;
    vx = 0;
    vy = 0;
}

// Drops the walk as well as the speed by making the present spot the target. A character that is
// firing or dead keeps its Action, so neither is broken off.
void MainPlayer::resetAction() {
    vx = 0;
    vy = 0;
    toX = x;
    toY = y;
    if (Action != AC_FIRE && Action != AC_DIE) {
        Action = AC_STAND;
        weapon_frame = 0;
    }
}

void MainPlayer::updateMapTrain() {
    const auto& spots = mPosMapTrain;
    // tickMapTrain shifts the moment of the check, so characters with different values do not all
    // set off on the same tick. One check in three passes.
    if ((tickMapTrain + MotherCanvas::gameTick) % kTrainWalkEvery == 0 && CRes::random(3) == 0 && Action != AC_FIRE &&
        skillCurrent && !spots.empty()) {
        const auto& spot = spots[static_cast<size_t>(CRes::random(static_cast<int>(spots.size())))];
        // Turns a tile into the pixel at its centre: with a wTile of 24, tile 4 gives 4 * 24 + 12
        // = 108. A spot with fewer than two numbers leaves the target as it was.
        if (spot.size() >= 2) {
            const int w = LoadMap::wTile;
            toX = spot[0] * w + w / 2;
            toY = spot[1] * w + w / 2;
        }
        return;
    }
    ++timeFireMapTrain;
    // With no training skills the count keeps growing, so the first attempt comes as soon as the
    // list is filled.
    if (timeFireMapTrain <= kTrainFireAfter || mSkillMapTrain.empty()) return;
    // Reset before the search, so an attempt that finds no monster also waits the full time again.
    timeFireMapTrain = 0;
    toX = x;
    toY = y;
    std::shared_ptr<MainObject> target;
    // Takes the first monster in list order within wFocus, not the nearest one.
    for (const auto& o : GameScreenState::vecPlayers) {
        if (o && o->typeObject == CAT_MONSTER && getDistance(o->x, o->y) < Player::wFocus) {
            target = o;
            break;
        }
    }
    if (!target) return;
    auto hit = std::make_shared<Object_Effect_Skill>(target->ID, CAT_MONSTER);
    // The hit is a tenth of the monster's full health: with maxHp 1000 and Hp 400 it deals 100 and
    // reports 300 left.
    hit->setHP(target->maxHp / 10, target->Hp - target->maxHp / 10, 0);
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    targets.addElement(hit);
    // The server may send a shorter list than the one the index walked.
    if (indexSkillFireMapTrain < 0 || indexSkillFireMapTrain >= static_cast<int>(mSkillMapTrain.size())) {
        indexSkillFireMapTrain = 0;
    }
    addSkillFire(std::make_shared<MainSkill>(-1, mSkillMapTrain[static_cast<size_t>(indexSkillFireMapTrain)]), targets);
    // Walks the list in a circle: three skills give 0, 1, 2, 0.
    indexSkillFireMapTrain = (indexSkillFireMapTrain + 1) % static_cast<int>(mSkillMapTrain.size());
}

// Starts the use waiting in skillCurrent, if it is not already marked for removal, and only then
// queues the launch in vecSkillFires.
void MainPlayer::addSkillFire(const std::shared_ptr<MainSkill>& skill,
                              const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    // Held here: launching it may put the next use in skillCurrent while it runs.
    if (const auto use = skillCurrent; use && !use->isRemove) use->beginSkill();
    Start_Skill::queue(vecSkillFires, std::make_shared<Start_Skill>(
                                          std::static_pointer_cast<MainObject>(shared_from_this()), targets, skill));
}

void MainPlayer::setDataBeginSkill(const std::shared_ptr<MainSkill>& skill,
                                   const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    plashNow = std::make_shared<Plash>(skill, std::static_pointer_cast<MainObject>(shared_from_this()), targets);
    resetBeginFire();
    Action = AC_FIRE;
}

std::shared_ptr<iCommand> MainPlayer::getCenterCmd() { return LoadMap::mapLang() ? GameScreen::cmdGiaoTiep : nullptr; }

// Finds the boat lying on the map under this character's ID; null when there is none, which
// callers treat as the end of the trip.
std::shared_ptr<Boat> MainPlayer::ownMapBoat() const {
    for (const auto& b : GameScreen::vecBoat) {
        if (b && b->ID == ID) return b;
    }
    return nullptr;
}

void MainPlayer::setActionSea(int8_t type, int xSea, int ySea) {
    typeActionBoat = type;
    tickTypeActionBoat = 0;
    posTransRoad.clear();
    // Without this reset a second trip would begin in the part after the jump.
    stepUpboat = 0;
    xUpBoat = 0;
    yUpBoat = 0;
    maxTimeUpsea = 0;
    if (type == ACTIONBOAT_UP || type == ACTIONBOAT_UP_2) {
        if (const auto boat = ownMapBoat()) {
            // The boarding point lies wlech behind the boat: to its left when it faces right,
            // otherwise to its right.
            xUpBoat = boat->Dir == DIR_RIGHT ? boat->x - boat->wlech : boat->x + boat->wlech;
            yUpBoat = boat->y;
        }
        // A zero in either coordinate stands for no boat found, and the character is then removed
        // instead of walking to the map's corner.
        if (xUpBoat != 0 && yUpBoat != 0) {
            setPosUpBoat();
        } else {
            setNextSea();
            typeActionBoat = 0;
        }
    } else if (type == ACTIONBOAT_DOWN || type == ACTIONBOAT_DOWN_2) {
        xUpBoat = xSea;
        yUpBoat = ySea;
        // The place held on entry is the shore point and must be saved before x and y are moved
        // out to sea, since landFromBoat walks back to it.
        xAnchor = x;
        yAnchor = y;
        x = xSea - 80;
        y = ySea;
        if (type == ACTIONBOAT_DOWN_2) setPosDownBoat();
        boatSea = std::make_shared<Boat>(ID, x, y, 0, Dir);
        boatSea->setPartImage(myBoat, typePirate);
        if (type == ACTIONBOAT_DOWN) setPosDownBoat();
        // The character now sails in its own boatSea, so the boat with the same ID is taken off
        // the map list to avoid two of them.
        for (int i = 0; i < GameScreen::vecBoat.size(); ++i) {
            const auto b = GameScreen::vecBoat.elementAt(i);
            if (b && b->ID == ID) {
                GameScreen::vecBoat.removeElementAt(i);
                break;
            }
        }
        setSpeed(3, 3);
        vySea = 4;
    }
}

void MainPlayer::updateActionUpBoat() {
    switch (typeActionBoat) {
        case ACTIONBOAT_UP: updateActionUp(); break;
        case ACTIONBOAT_DOWN: updateActionDown(); break;
        case ACTIONBOAT_UP_2: updateActionUp_2(); break;
        case ACTIONBOAT_DOWN_2: updateActionDown_2(); break;
        default: break;
    }
    // Counts each call, whichever case ran; checkRemoveBoat uses it as the time limit.
    ++maxTimeUpsea;
}

// Heights for frames 0 to 5 with lastRule set are 5, 10, 12, 12, 7 and 2.
int MainPlayer::hopHeight(int fr, bool lastRule) {
    if (fr <= 1) return 5 * fr + 5;
    if (fr <= 3) return 12;
    return lastRule ? 27 - 5 * fr : -1;
}

// Only reads f; the frame counter must be advanced elsewhere or the jump never ends. Without
// alwaysLastRule the height stops falling once it is below 4, so it goes 12, 7, 2 and stays at 2.
bool MainPlayer::stepJump(bool alwaysLastRule, int endFrame, bool faceRight) {
    if (faceRight) {
        Dir = DIR_RIGHT;
        type_left_right = 2;
    }
    if (f >= endFrame) return true;
    if (f < 4) {
        dy = hopHeight(f, true);
    } else if (alwaysLastRule || dy >= 4) {
        dy = hopHeight(f, true);
    }
    return false;
}

void MainPlayer::startBoatJump(int vxJump, int vyJump) {
    f = 0;
    type_left_right = 2;
    Action = AC_UP_BOAT;
    Dir = DIR_RIGHT;
    vx = vxJump;
    vy = vyJump;
}

void MainPlayer::boardBoat(int reach, bool alwaysLastRule, bool moveTarget) {
    if (stepUpboat == 0) {
        ++tickTypeActionBoat;
        if (Action != AC_UP_BOAT) {
            const bool near = CRes::abs(x - xUpBoat) <= reach && CRes::abs(y - yUpBoat) <= reach;
            if (posTransRoad.empty() && (near || tickTypeActionBoat > 40)) {
                // A sixth of the distance for each of six frames. Integer division loses a little:
                // 50 pixels give steps of 8, or 48 in all, and the landing below sets the exact
                // point.
                startBoatJump((xUpBoat - x) / 6, (yUpBoat - y) / 6);
                tickTypeActionBoat = 0;
            }
            return;
        }
        if (!stepJump(alwaysLastRule, 6, true)) return;
        dy = 0;
        Action = AC_STAND;
        vx = 0;
        vy = 0;
        x = xUpBoat;
        y = yUpBoat;
        if (moveTarget) {
            toX = xUpBoat;
            toY = yUpBoat;
        }
        stepUpboat = 1;
        setSpeed(3, 3);
        if (const auto boat = ownMapBoat()) {
            // The map boat becomes the one being sailed, and its isPaint flag is cleared. If it
            // has gone in the meantime, the character is removed.
            boat->isPaint = false;
            boatSea = boat;
        } else {
            setNextSea();
        }
        return;
    }
    // The count was zeroed at take-off and ran on through the jump, so 20 and 50 are frames since
    // take-off: first sail 120 to the right, then leave.
    ++tickTypeActionBoat;
    if (tickTypeActionBoat == 20) setXtoYto(x + 120, y);
    if (tickTypeActionBoat == 50) setNextSea();
}

void MainPlayer::updateActionUp() { boardBoat(48, true, true); }

void MainPlayer::updateActionUp_2() { boardBoat(72, false, false); }

void MainPlayer::landFromBoat(bool alwaysLastRule) {
    if (stepUpboat == 0) {
        if (!stepJump(alwaysLastRule, 5, false)) return;
        dy = 0;
        Action = AC_STAND;
        vx = 0;
        vy = 0;
        stepUpboat = 1;
        setSpeed(7, 7);
        setXtoYto(xAnchor, yAnchor);
        return;
    }
    // The action ends only near the shore point with no road left; until then setMove stays
    // switched off for this character.
    if (posTransRoad.empty() && CRes::abs(x - xAnchor) <= 48 && CRes::abs(y - yAnchor) <= 48) typeActionBoat = 0;
}

void MainPlayer::updateActionDown() {
    if (stepUpboat == 0 && Action != AC_UP_BOAT) {
        if (!posTransRoad.empty()) return;
        ++tickTypeActionBoat;
        const bool near = CRes::abs(x - xUpBoat) <= 72 && CRes::abs(y - yUpBoat) <= 72;
        // After ten waiting frames the jump starts even out of reach, so a boat that cannot get
        // close does not hold the character.
        if (near || tickTypeActionBoat >= 10) {
            startBoatJump(0, 6);
            // The boat goes to the map list before the pointer is cleared; the other way round
            // there would be nothing to hand over.
            if (boatSea) GameScreen::addBoatVec_And_mItem(boatSea, true);
            boatSea = nullptr;
        }
        return;
    }
    landFromBoat(true);
}

void MainPlayer::updateActionDown_2() {
    if (stepUpboat == 0 && Action != AC_UP_BOAT) {
        // Unlike updateActionDown, there is no waiting limit here: the jump needs both an empty
        // road and the 48 pixel reach.
        const bool near = CRes::abs(x - xUpBoat) <= 48 && CRes::abs(y - yUpBoat) <= 48;
        if (posTransRoad.empty() && near) {
            startBoatJump(0, -12);
            if (boatSea) GameScreen::addBoatVec_And_mItem(boatSea, true);
            boatSea = nullptr;
        }
        return;
    }
    landFromBoat(false);
}

void MainPlayer::setNextSea() { isRemove = true; }

void MainPlayer::setPosDownBoat() {
    toX = xUpBoat;
    toY = yUpBoat;
}

// Aims beside the boarding point, not at it. Offsets of 24 and 12 lie within the reach of 48 or 72
// that boardBoat tests, so arriving is enough to start the jump.
void MainPlayer::setPosUpBoat() {
    if (typeActionBoat == ACTIONBOAT_UP) {
        toX = xUpBoat - 24;
        toY = yUpBoat - 12;
    } else if (typeActionBoat == ACTIONBOAT_UP_2) {
        toX = xUpBoat - 24;
        toY = yUpBoat + 12;
    }
}

void MainPlayer::setXtoYto(int xto, int yto) {
    toX = xto;
    toY = yto;
}

void MainPlayer::checkRemoveBoat() {
    // Off the sea map, a trip of more than 120 counted frames is broken off: someone leaving a
    // boat is put on foot, someone boarding is removed.
    if (!boatSea || LoadMap::specMap == LoadMap::MAP_SEA || maxTimeUpsea <= 120) return;
    if (typeActionBoat == ACTIONBOAT_DOWN || typeActionBoat == ACTIONBOAT_DOWN_2) {
        setSpeed(7, 7);
        boatSea = nullptr;
        maxTimeUpsea = 0;
    } else if (typeActionBoat == ACTIONBOAT_UP || typeActionBoat == ACTIONBOAT_UP_2) {
        setNextSea();
    }
    typeActionBoat = 0;
}

bool MainPlayer::findFreeSpiral(int px, int py, int& outX, int& outY) {
    // A map where nothing free is in reach would spin for ever: the rings stop at the map's
    // diagonal, beyond which every probe lies outside the map.
    const int diagonal = CRes::sqrt(LoadMap::maxWMap * LoadMap::maxWMap + LoadMap::maxHMap * LoadMap::maxHMap) + 24;
    for (int radius = 24; radius <= diagonal; radius += 24) {
        // Steps of 44 degrees give nine probes a ring, from 0 to 352. Positions are scaled by
        // 1000: px 100 with radius 24 at angle 0 gives 124000, which is pixel 124.
        for (int angle = 0; angle < 360; angle += 44) {
            const int qx = px * 1000 + CRes::getcos(angle) * radius;
            const int qy = py * 1000 + CRes::getsin(angle) * radius;
            // Tested before dividing, because -500 / 1000 is 0 and would pass for a point on the
            // map.
            if (qx < 0 || qy < 0) continue;
            if (freeTile(LoadMap::getTile(qx / 1000, qy / 1000))) {
                outX = qx / 1000;
                outY = qy / 1000;
                return true;
            }
        }
    }
    return false;
}

void MainPlayer::setMove(bool isAutomove) {
    if (typeActionBoat != 0) return;
    const int t = LoadMap::getTile(x + vx, y + vy);
    if (t == LoadMap::T_MAP_STAND) {
        if (isAutomove) {
            setAutoMoveNear();
            // A slide that left some speed is a valid step; with none left, the test for standing
            // inside a blocked tile still runs.
            if (vx != 0 || vy != 0) return;
        } else {
            stopStand();
        }
    } else if (LoadMap::specMap == LoadMap::MAP_SEA) {
        setMoveSea(*this);
        if (vx != 0 || vy != 0) return;
    }
    // Looks at the tile underfoot, not the next one, and moves a character stuck there to free
    // ground. resetAction then drops the old target, which would pull it back.
    if (LoadMap::Tile_Stand(LoadMap::getTile(x, y))) {
        int nx = 0, ny = 0;
        if (findFreeSpiral(x, y, nx, ny)) {
            x = nx;
            y = ny;
            resetAction();
        }
    }
}

void MainPlayer::setAutoMoveNear() {
    const int w = LoadMap::wTile;
    const int nx = x + vx, ny = y + vy;
    const int col = LoadMap::mapW > 0 ? LoadMap::getIndex(nx, ny) % LoadMap::mapW : 0;
    if (vy != 0) {
        // Sliding sideways needs both the tile beside the character and the one diagonally ahead
        // to be free, so it does not catch on a corner. The column test keeps a step off the map's
        // edge from being tried. Left is preferred to right.
        if (col >= 1 && freeTile(LoadMap::getTile(nx - w, ny)) && freeTile(LoadMap::getTile(nx - w, y))) {
            Dir = DIR_LEFT;
            vx = -vMax;
        } else if (col < LoadMap::mapW - 1 && freeTile(LoadMap::getTile(nx + w, ny)) &&
                   freeTile(LoadMap::getTile(nx + w, y))) {
            Dir = DIR_RIGHT;
            vx = vMax;
        }
        vy = 0;
        if (vx != 0) return;
    } else if (vx != 0) {
        // The same slide for a sideways step: up is tried first, then down, and with neither free
        // the character stops.
        if (freeTile(LoadMap::getTile(nx, ny - w)) && freeTile(LoadMap::getTile(x, y - w))) {
            vx = 0;
            vy = -vMax;
            Dir = DIR_UP;
        } else if (!freeTile(LoadMap::getTile(nx, ny + w)) || !freeTile(LoadMap::getTile(x, y + w))) {
            vx = 0;
        } else {
            vx = 0;
            vy = vMax;
            Dir = DIR_DOWN;
        }
        if (vx != 0 || vy != 0) return;
    }
    if (Action != AC_DIE) Action = AC_STAND;
}

void MainPlayer::setMoveSea(MainObject& objMain) {
    if (!objMain.boatSea || objMain.boatSea->ID != objMain.ID) return;
    objMain.boatSea->boatSetVaCham(objMain.vx, objMain.vy);
    for (const auto& o : GameScreenState::vecPlayers) {
        if (!o || o.get() == &objMain || !o->boatSea || o->boatSea->ID != o->ID) continue;
        if (!setIsInScreen(o->x, o->y, 50, 50)) continue;
        o->boatSea->boatSetVaCham(0, 0);
        if (!CRes::setVaCham(objMain.boatSea, o->boatSea)) continue;
        // Only movement toward the other boat is stopped, so two touching boats can still part:
        // with vx below zero and the other boat on the right, the step stands. At equal y, moving
        // down counts as toward and moving up does not.
        const bool toward = (objMain.vx > 0 && o->x > objMain.x) || (objMain.vx < 0 && o->x < objMain.x) ||
                            (objMain.vy > 0 && o->y >= objMain.y) || (objMain.vy < 0 && o->y < objMain.y);
        if (toward) {
            if (objMain.Action != AC_DIE) objMain.Action = AC_STAND;
            objMain.vx = 0;
            objMain.vy = 0;
            return;
        }
    }
}
