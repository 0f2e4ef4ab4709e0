#include "world/MainObject.h"

#include <algorithm>

#include "account/LoadImageStatic.h"
#include "account/LoginScreen.h"
#include "base/CRes.h"
#include "base/StaticState.h"
#include "effects/DataSkillEff.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/SmallImage.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "net/GlobalService.h"
#include "platform/EngineLog.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/PopupChat.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/CharPartInfo.h"
#include "world/DataHairServer.h"
#include "world/PartImage.h"
#include "world/Player.h"
#include "world/mPart.h"
#include "world/MainBuff.h"
#include "world/ObjMove.h"
#include "world/WorldRequests.h"

std::vector<std::string> MainObject::strHelp;
int MainObject::StepHelp = 0;
std::shared_ptr<mImage> MainObject::imgShadow;
std::shared_ptr<mImage> MainObject::imgShadow2;
std::shared_ptr<mImage> MainObject::imgShadow3;
bool MainObject::triedShadow2 = false;
bool MainObject::triedShadow3 = false;
std::vector<std::shared_ptr<DataHairServer>> MainObject::dataEffHair;
std::vector<std::shared_ptr<DataHairServer>> MainObject::dataInfoHair;
std::vector<std::vector<int>> MainObject::mPosMapTrain = {{5, 10}, {18, 9}, {24, 12}};
std::set<std::string> MainObject::loggedOnce;
std::vector<std::shared_ptr<FrameImage>> MainObject::mfraImgFullSet(10);

namespace {

const std::vector<int16_t> kListLechHEAD = {719, 748, 751, 756, 798, 799, 801, 802, 849, 851, 894, 896, 950, 963, 972};
const std::vector<int16_t> kListKoLechHEAD = {893, 889};
const std::vector<int16_t> kIdPlayFrameHead = {815};
const std::vector<int16_t> kIdWeaponF = {803, 804, 805, 806};
const std::vector<int16_t> kIdEffBody = {798, 799, 801, 802};

constexpr int SOUND_STEP_SEA = 31;
constexpr int SOUND_STEP_LAND = 30;

}  // namespace

std::vector<int16_t> MainObject::ListLechHEAD = kListLechHEAD;
std::vector<int16_t> MainObject::ListKoLechHEAD = kListKoLechHEAD;
std::vector<int16_t> MainObject::idPlayFrameHead = kIdPlayFrameHead;
std::vector<int16_t> MainObject::idWeaponF = kIdWeaponF;
std::vector<int16_t> MainObject::idEffBody = kIdEffBody;

CORVESSA_STATIC_RESET(MainObject);

void MainObject::resetStatics() {
    strHelp.clear();
    StepHelp = 0;
    imgShadow = nullptr;
    imgShadow2 = nullptr;
    imgShadow3 = nullptr;
    triedShadow2 = false;
    triedShadow3 = false;
    dataEffHair.clear();
    dataInfoHair.clear();
    mPosMapTrain = {{5, 10}, {18, 9}, {24, 12}};
    loggedOnce.clear();
    mfraImgFullSet.assign(10, nullptr);
    ListLechHEAD = kListLechHEAD;
    ListKoLechHEAD = kListKoLechHEAD;
    idPlayFrameHead = kIdPlayFrameHead;
    idWeaponF = kIdWeaponF;
    idEffBody = kIdEffBody;
}

MainObject::MainObject()
    : mPlayframeBody{{0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
                     {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
                     {0, 0, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0},
                     {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
                     {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0}} {}

MainObject::~MainObject() = default;

void MainObject::logOnce(const std::string& what) {
    if (!loggedOnce.insert(what).second) return;
    platform::EngineLog::warning(what);
}

// ---------------------------------------------------------------- lookup and culling

std::shared_ptr<MainObject> MainObject::get_Object(int ID, int8_t tem) {
    const auto& objects = GameScreen::vecPlayers;
    for (int i = objects.size() - 1; i >= 0; --i) {
        auto obj = objects.elementAt(i);
        if (!obj || obj->typeObject != tem) continue;
        const int key = tem == CAT_PET ? obj->IDMainShiper : obj->ID;
        if (key != ID) continue;
        if (obj->isRemove || obj->isStop) return nullptr;
        return obj;
    }
    return nullptr;
}

std::shared_ptr<MainObject> MainObject::getPet(int16_t IDMain) {
    for (const auto& obj : GameScreen::vecPlayers) {
        if (obj && obj->typeObject == CAT_PET && obj->IDMainShiper == IDMain) return obj;
    }
    return nullptr;
}

namespace {

void cameraCorner(int& xCam, int& yCam) {
    const auto& cam = MainScreen::cameraMain;
    xCam = cam ? cam->xCam : 0;
    yCam = cam ? cam->yCam : 0;
}

}  // namespace

bool MainObject::isInScreen(const MainObject& obj) {
    int xCam = 0, yCam = 0;
    cameraCorner(xCam, yCam);
    return xCam - obj.wOne <= obj.x && obj.x <= xCam + obj.wOne + MotherCanvas::w && yCam - obj.hOne <= obj.y &&
           obj.y <= yCam + MotherCanvas::h + (3 * obj.hOne) / 2;
}

bool MainObject::setIsInScreen(int px, int py, int w, int h) {
    int xCam = 0, yCam = 0;
    cameraCorner(xCam, yCam);
    return xCam - w <= px && px <= xCam + w + MotherCanvas::w && yCam - h / 2 <= py &&
           py <= yCam + MotherCanvas::h + (3 * h) / 2;
}

int MainObject::getDistance(int x1, int y1, int x2, int y2) {
    const int64_t ddx = static_cast<int64_t>(x1) - x2;
    const int64_t ddy = static_cast<int64_t>(y1) - y2;
    const int64_t sq = std::min<int64_t>(ddx * ddx + ddy * ddy, INT32_MAX);
    return CRes::sqrt(static_cast<int>(sq));
}

int MainObject::getDistance(int x2, int y2) const { return getDistance(x, y, x2, y2); }

bool MainObject::returnAction() const { return isRemove || isStop || (typeObject == CAT_PLAYER && !isInfo); }

bool MainObject::isHuman() const { return typePlayer != PLAYER_SHIPER && typePlayer != PLAYER_NPC_EVENT; }

void MainObject::setWName() {
    int w = mFont::tahoma_7b_white ? mFont::tahoma_7b_white->getWidth(name) : 0;
    if (w % 2 != 0) ++w;
    wNameNPC = w + 8;
    wNameFocus = std::max(wNameNPC + 6, 74);
}

// ---------------------------------------------------------------- actions and movement

bool MainObject::checkBoatSea() const {
    if (LoadMap::specMap == LoadMap::MAP_SEA || typeActionBoat != 0) return true;
    if (GameCanvas::currentScreen && GameCanvas::currentScreen == GameCanvas::loginScr) return true;
    if (LoadMap::isOnlineMap) return false;
    return LoadMap::specMap == 5 || LoadMap::specMap == 8 || LoadMap::specMap == 12;
}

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
            const std::vector<int>& seq = sailing ? feStand : feRun;
            if (!sailing && GameCanvas::gameTick % 3 == 0) {
                if (LoadMap::getTile(x, y) == LoadMap::T_MAP_NORMAL && isInfo) {
                    GameScreen::CreateEffOnMap(0, x, y, type_left_right, stepLeg);
                    ++stepLeg;
                }
                if (indexFullSet == 5) {
                    GameScreen::CreateEffOnMapFullset(157, x, y + 4, type_left_right, stepLeg);
                    ++stepLeg;
                }
                if (stepLeg > 100) stepLeg = 0;
            }
            if (f >= static_cast<int>(seq.size())) f = 0;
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
    if (Action == AC_FIRE) return;
    updateDy();
    isPaintWeapon = true;
    isPaintLeg = true;
    if (isTanHinh) {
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

int MainObject::getFrameMonster() const {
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

void MainObject::updateActionFire() {
    if (!plashNow) return;
    ++tickfire;
    const int result = plashNow->update();
    if (result != -1 && tickfire < 200) {
        frame = result;
        return;
    }
    if (GameScreen::player.get() == this) {
        ++demFire;
        if (demFire > 2) {
            WorldRequests::Obj_Move(x, y);
            demFire = 0;
        }
    }
    plashNow = nullptr;
    Action = AC_STAND;
    resetAction();
    tickfire = 0;
}

void MainObject::updateAva() { Action = AC_STAND; }

void MainObject::updateDirPaint() {
    if ((Dir == DIR_UP || Dir == DIR_RIGHT) && x != toX) type_left_right = x < toX ? 2 : 0;
    if (Dir == DIR_RIGHT && type_left_right == 0) type_left_right = 2;
    if (Dir == DIR_LEFT && type_left_right == 2) type_left_right = 0;
}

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

void MainObject::updatevXEffAva() {
    if (returnAction() || vXEffAva == 0) return;
    const int nx = x + vXEffAva;
    // Beyond either edge the push waits.
    if (nx <= 0 || nx >= LoadMap::maxWMap) return;
    x = nx;
    const int before = vXEffAva;
    vXEffAva /= 2;
    if (before >= -1 && before <= 1) {
        toX = x;
        toY = y;
    }
}

void MainObject::setSpeed(int vM, int vySeaM) {
    vMax = vM * (GameCanvas::percent + 100) / 100;
    vMaxYSea = vySeaM * (GameCanvas::percent + 100) / 100;
}

void MainObject::moveX() {
    vy = 0;
    Action = AC_MOVE;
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
            const bool onWater = LoadMap::specMap == LoadMap::MAP_SEA || typeActionBoat != 0 ||
                                 (GameCanvas::currentScreen && GameCanvas::currentScreen == GameCanvas::loginScr);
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

void MainObject::Move_to_Focus_Person() {
    if (timeBeginUpdateMove == 0) {
        toX = toXNew;
        toY = toYNew;
    }
    if (x == toX && y == toY) return;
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

void MainObject::moveToLastPos() {
    if (xLast >= 0 && yLast >= 0 && getDistance(xLast, yLast) > 48) {
        GameScreen::addEffectEnd_ObjTo(56, 0, x, y, ID, typeObject, Dir,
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
                GameScreen::addEffectEnd_ObjTo(32, 0, x, y, ID, typeObject, type_left_right, nullptr);
            }
            break;
        case 2:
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
    for (const auto& spot : MainPlayer::mPosTrainOther[0]) {
        std::vector<int> moved;
        for (const int16_t c : spot) moved.push_back(c + (CRes::random(2) == 0 ? -1 : 1));
        spots.push_back(std::move(moved));
    }
    mPosMapTrain = std::move(spots);
    tickMapTrain = CRes::random(70);
}

void MainObject::beginDie(const std::shared_ptr<MainObject>& objFire) {
    resetAction();
    isTanHinh = false;
    Action = AC_DIE;
    if (isFlyDie) return;
    isDie = false;
    timeDie = 0;
    isFlyDie = true;
    vyDie = -12;
    xDie = x;
    yDie = y;
    dyDie = 0;
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    if (objFire && objFire->x >= x) {
        vxDie = -12;
        GameScreen::addEffectEnd(82, 0, x - 10, y, DIR_LEFT, self);
    } else {
        vxDie = 12;
        GameScreen::addEffectEnd(82, 0, x + 10, y, DIR_RIGHT, self);
    }
}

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
    timeBeginUpdateMove = -1;
    Mp = maxMp;
    Hp = maxHp;
    GameScreen::addEffectEnd_ObjTo(83, 0, 0, 0, ID, typeObject, Dir,
                                   std::static_pointer_cast<MainObject>(shared_from_this()));
    if (GameScreen::player.get() == this) WorldRequests::Obj_Move(x, y);
}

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

// ---------------------------------------------------------------- per-frame steps

void MainObject::update() {
    if (typeActionBoat != 0) {
        ++tickJoinSea;
        if (tickJoinSea >= 250) {
            setNextSea();
            tickJoinSea = 0;
        }
    }
    if (timeDragon > 0) {
        --timeDragon;
        if (timeDragon == 0) frameOneStep = 7;
    }
    if (timeBeginUpdateMove >= 0) --timeBeginUpdateMove;
    x += vx;
    y += vy;
    updateChatPopup(dhCharPopup);
    if (timeInviMove > 0) {
        const int was = timeInviMove--;
        if (was == 2) {
            x = toX;
            y = toY;
        } else if (was == 1) {
            isTanHinh = false;
        }
    }
    updateBuff();
    updateEye();
    updateEffSpec();
    if (checkBoatSea() && boatSea && boatSea->ID == ID) {
        boatSea->updateBoat();
        updateDySea();
        if (Action != AC_FIRE) {
            if (Action != AC_DIE) left_right_Sea = type_left_right;
            boatSea->updateXY(x, y, dySea / 10, left_right_Sea);
        }
        if (typeActionBoat != 0 && LoadMap::getTile(x, y) == LoadMap::T_MAP_NORMAL) {
            setSpeed(7, 7);
            typeActionBoat = 0;
        }
    }
    setHpEff();
    setEffDie();
    if (Action == AC_MOVE) {
        ++tickSoundMove;
        if (tickSoundMove >= 20) {
            tickSoundMove = 0;
            if (GameScreen::player.get() == this || CRes::random(5) == 0) {
                mSound::playSound(LoadMap::specMap == LoadMap::MAP_SEA ? SOUND_STEP_SEA : SOUND_STEP_LAND,
                                  mSound::volumeSound);
            }
        }
    }
    if (GameCanvas::gameTick % 10 == 0) updateTimeSafe();
    updateEffFashion();
    updateDataEff();
    // One second per frame: a clock that jumped catches up over the next frames.
    if (timeLeft >= 0 && GameCanvas::timeNow - timeBegin >= 1000) {
        timeBegin += 1000;
        --timeLeft;
    }
}

void MainObject::updateChatPopup(int dh) {
    if (!strChatPopup.empty()) {
        addChat(strChatPopup, true);
        strChatPopup.clear();
    }
    if (!chat) return;
    chat->updatePos(x, y - dh - hOne);
    if (chat->setOff() || (typeObject == CAT_MONSTER && Action == AC_DIE)) chat = nullptr;
}

void MainObject::addChat(const std::string& str, bool isStop) {
    if (!chat) chat = std::make_shared<PopupChat>();
    const int emotion = SocialRequests::CheckEmotion(str);
    if (emotion != -1) {
        chat->setChat(emotion);
    } else {
        chat->setChat(str, isStop);
    }
    chat->updatePos(x, y - hOne - 30);
}

void MainObject::addChatItem(int16_t idIconChat, int8_t cat, int16_t num) {
    try {
        if (!chat) chat = std::make_shared<PopupChat>();
        chat->setChatItem(idIconChat, cat, num);
        chat->updatePos(x, y - hOne - 30);
    } catch (const std::exception&) {
        // A bubble that cannot be built is simply not shown.
    }
}

void MainObject::updateEffSpec() {
    for (int i = 0; i < vecEffspec.size();) {
        auto mark = vecEffspec.elementAt(i);
        if (!mark) {
            vecEffspec.removeElementAt(i);
            continue;
        }
        mark->update();
        if (mark->isRemove) {
            vecEffspec.removeElementAt(i);
            if (mark->typeEffect == 15) setXlechEffectBongToi();
            continue;
        }
        ++i;
    }
}

void MainObject::addEffSpec(int16_t type, int16_t time) {
    for (int i = 0; i < vecEffspec.size(); ++i) {
        auto mark = vecEffspec.elementAt(i);
        if (!mark || mark->typeEffect != type) continue;
        if (time < mark->getTimeEff()) return;
        vecEffspec.removeElementAt(i);
        break;
    }
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    vecEffspec.addElement(std::make_shared<Effect_Spec>(self, type, time));
    if (type == 15) setXlechEffectBongToi();
}

void MainObject::setXlechEffectBongToi() {
    std::vector<std::shared_ptr<Effect_Spec>> marks;
    for (const auto& m : vecEffspec) {
        if (m && m->typeEffect == 15) marks.push_back(m);
    }
    if (marks.size() >= 2) {
        marks[0]->dx = -7;
        marks[1]->dx = 7;
    } else if (marks.size() == 1) {
        marks[0]->dx = 0;
    }
}

void MainObject::updateEffFashion() {
    for (int i = 0; i < vecEffFashion.size();) {
        auto eff = vecEffFashion.elementAt(i);
        if (eff) eff->update();
        if (!eff || eff->isStop) {
            vecEffFashion.removeElementAt(i);
            continue;
        }
        ++i;
    }
    if (typeEfffashion != EFASHION_FEATHER) return;
    int kind = -1;
    if (Action == AC_MOVE) {
        if (GameCanvas::gameTick % 2 == 0) kind = 160;
    } else if (Action == AC_STAND) {
        if (--tickEffFashion < 0) {
            tickEffFashion = CRes::random(10, 35);
            kind = 161;
        }
    }
    if (kind < 0) return;
    auto self = std::static_pointer_cast<MainObject>(shared_from_this());
    vecEffFashion.addElement(GameScreen::createEffectEnd_ObjTo(kind, clazz == CLASS_NAVIGATOR ? 1 : 0, x, y, ID,
                                                               typeObject, Dir, self));
}

void MainObject::updateDataEff() {
    for (int i = 0; i < vecDataEff.size();) {
        auto eff = vecDataEff.elementAt(i);
        if (eff) eff->update();
        if (!eff || eff->wantDestroy) {
            vecDataEff.removeElementAt(i);
            continue;
        }
        ++i;
    }
}

void MainObject::setHpEff() {
    if (Hp < HpEff) {
        ++tickHpEff;
        const int base = speedHpEff > 0 ? speedHpEff : 20;
        const int step = std::max((HpEff - Hp) / 10, base);
        if (speedHpEff <= 0 || step > speedHpEff) speedHpEff = step;
        if (tickHpEff > 10) HpEff -= step;
        return;
    }
    HpEff = Hp;
    speedHpEff = 0;
    tickHpEff = 0;
}

void MainObject::paintHPFocus(mGraphics& g) {
    if (isTanHinh) return;
    const int top = y - dy - hOne - (levelPerfect > 0 ? 0 : 4);
    Interface_Game::PaintHPMP(g, Lv < 100 ? 102 : 106, Hp, maxHp, x - 15, top, 0, 4, 30, -1, false, 0, false,
                              lvHeart);
}

void MainObject::updateTimeSafe() {
    if (timeSafe > 0 && (GameCanvas::timeNow - timeBeginSafe) / 1000 > timeSafe) timeSafe = 0;
}

void MainObject::updateDySea() {
    if (!boatSea) return;
    if (CRes::random(40) == 0) vySea = CRes::random(2) == 0 ? -4 : 4;
    const int away = type_left_right == 0 ? 2 : 0;
    if (dySea <= 0 && dySea < -50 && vySea < 0) {
        vySea = 4;
        boatSea->addEffSea(x, y, Action == AC_MOVE ? 0 : 1, away, 0);
    } else if (dySea > 0 && vySea > 0) {
        vySea = -4;
    }
    dySea += vySea;
    if (Action == AC_MOVE) {
        if (GameCanvas::gameTick % 8 == 0) boatSea->addEffSea(x, y, -1, type_left_right, 0);
        if (CRes::random(8) == 0) boatSea->addEffSea(x, y, 0, away, 0);
        if (GameCanvas::gameTick % 6 == 0) boatSea->addEffSea(x, y, 2, type_left_right, 0);
    } else if (CRes::random(20) == 0) {
        boatSea->addEffSea(x, y, 1, away, 0);
    }
    if (vy != 0) boatSea->setLevelPaint();
}

void MainObject::updateLoginShow() {
    x += vx;
    y += vy;
    move_to_XY_Normal();
    ++f;
    if (Action == AC_FIRE) {
        updateActionFire();
    } else if (Action == AC_MOVE) {
        const std::vector<int>& seq = (checkBoatSea() && boatSea) ? feStand : feRun;
        if (f >= static_cast<int>(seq.size())) f = 0;
        if (vx == 0 && vy == 0 && posTransRoad.empty()) Action = AC_STAND;
        if (!seq.empty()) frame = seq[static_cast<size_t>(f)];
    } else if (Action == AC_STAND) {
        actionStand();
    }
    updateDirPaint();
    if (vx == 0 && vy == 0 && Action == AC_MOVE) {
        Action = AC_STAND;
        f = 0;
    }
    if (Action == AC_STAND) {
        const int H = MotherCanvas::h;
        auto pickTarget = [&](int yMin, int yMax) {
            const int d = CRes::random(40, 120);
            toX = xAnchor < 0 ? x + d : x - d;
            const int off = CRes::random(24, 48);
            toY = std::clamp(CRes::random(2) == 0 ? y - off : y + off, yMin, yMax);
            Action = AC_MOVE;
        };
        if (boatSea) {
            if (CRes::random(20) == 0) pickTarget(H - 170, H - 100);
        } else if (CRes::random(40) == 0) {
            if (CRes::random(2) == 0) {
                pickTarget(H - 70, H);
            } else {
                auto skill = std::make_shared<MainSkill>(0, IdEffShow);
                plashNow = std::make_shared<Plash>(skill, std::static_pointer_cast<MainObject>(shared_from_this()),
                                                   mVector<std::shared_ptr<Object_Effect_Skill>>(), true);
                vx = 0;
                vy = 0;
                toX = x;
                toY = y;
                Action = AC_FIRE;
            }
        }
    }
    if (xAnchor < 0 && x > MotherCanvas::w + 30) isRemove = true;
    if (xAnchor > 0 && x < -30) isRemove = true;
}

// ---------------------------------------------------------------- buffs

void MainObject::AddBuff(const std::shared_ptr<MainBuff>& buff) {
    if (!buff) return;
    auto& list = vecBuffCur.a;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<MainBuff>& b) { return b && b->IdBuff == buff->IdBuff; }),
               list.end());
    buff->setYlech(*this);
    vecBuffCur.addElement(buff);
}

void MainObject::AddBuffNew2(const std::shared_ptr<MainBuff>& buff) {
    if (!buff) return;
    auto& list = vecBuffCurNew.a;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<MainBuff>& b) { return b && b->IdBuff == buff->IdBuff; }),
               list.end());
    buff->setYlech(*this);
    vecBuffCurNew.addElement(buff);
}

void MainObject::stepBuffList(mVector<std::shared_ptr<MainBuff>>& list) {
    for (int i = 0; i < list.size();) {
        auto buff = list.elementAt(i);
        if (!buff) {
            list.removeElementAt(i);
            continue;
        }
        buff->update();
        if (buff->isRemove) {
            if (buff->isDevil) {
                setResetWearing();
                addEffBuff(3, 166, 0);
            }
            list.removeElementAt(i);
            continue;
        }
        ++i;
    }
}

void MainObject::updateBuff() {
    stepBuffList(vecBuffCur);
    stepBuffList(vecBuffCurNew);
}

void MainObject::setResetWearing() {
    sethead(headMain);
    body = bodyMain;
    leg = legMain;
    sethair(hairMain);
    isBuffDevil = false;
    setHeadBigBody();
}

void MainObject::checkBuffDevil() {
    for (const auto* list : {&vecBuffCur, &vecBuffCurNew}) {
        for (const auto& buff : *list) {
            if (!buff || !buff->isDevil || buff->isRemove) continue;
            sethead(buff->head);
            body = buff->body;
            leg = buff->leg;
            // A transformation wears no hair of its own.
            sethair(buff->hair);
            isBuffDevil = true;
            setHeadBigBody();
            return;
        }
    }
}

std::shared_ptr<MainSkill> MainObject::buffSkill(int8_t typeBuff, int16_t effBuff, int16_t time,
                                                 mVector<std::shared_ptr<Object_Effect_Skill>>& targets) const {
    auto hit = std::make_shared<Object_Effect_Skill>(ID, typeObject);
    hit->setHP(0, Hp, 0);
    targets.addElement(hit);
    auto skill = std::make_shared<MainSkill>(-1, effBuff);
    skill->setTypeBuff(typeBuff, effBuff, time);
    return skill;
}

void MainObject::addEffBuff(int8_t typeBuff, int16_t effBuff, int16_t time) {
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    const auto skill = buffSkill(typeBuff, effBuff, time, targets);
    addSkillFire(skill, targets);
}

void MainObject::paintBuffs(mGraphics& g, int xp, int yp, bool behind) {
    for (const auto* list : {&vecBuffCur, &vecBuffCurNew}) {
        for (const auto& buff : *list) {
            if (!buff || (buff->levelPaint == -1) != behind) continue;
            buff->paint(g, xp, yp, this);
        }
    }
}

// ---------------------------------------------------------------- data effects

void MainObject::addDataEff(int id, int time) {
    removeDataEff(id);
    vecDataEff.addElement(std::make_shared<DataSkillEff>(id, time));
}

void MainObject::addDataEff(int id, int time, int typemove, int loop) {
    removeDataEff(id);
    vecDataEff.addElement(std::make_shared<DataSkillEff>(id, time, typemove, loop));
}

void MainObject::removeDataEff(int id) {
    const auto key = static_cast<int16_t>(id);
    auto& effects = vecDataEff.a;
    effects.erase(std::remove_if(effects.begin(), effects.end(),
                                 [key](const std::shared_ptr<DataSkillEff>& e) { return e && e->idEff == key; }),
                  effects.end());
}

// ---------------------------------------------------------------- parts and body compositing

// clang-format off
const int MainObject::CharInfo[MainObject::NUM_BODY_FRAMES][7][3] = {
    {{0, -5, -42}, {0, -11, -18}, {0, -8, -30}, {0, -15, -39}, {0, -9, -44}, {0, -8, -44}, {0, -29, -57}},
    {{0, -5, -41}, {0, -11, -18}, {0, -8, -29}, {0, -15, -38}, {0, -9, -43}, {0, -8, -43}, {0, -29, -57}},
    {{0, -11, -40}, {1, -18, -18}, {1, -11, -31}, {1, -18, -42}, {0, -15, -42}, {0, -14, -42}, {0, -29, -57}},
    {{0, -11, -41}, {2, -6, -18}, {2, -7, -30}, {2, -14, -43}, {0, -15, -43}, {0, -14, -43}, {0, -29, -57}},
    {{0, -11, -43}, {3, -6, -22}, {3, -17, -37}, {3, -17, -45}, {0, -15, -45}, {0, -14, -45}, {0, -29, -57}},
    {{0, -11, -41}, {4, -14, -20}, {3, -17, -35}, {4, -17, -43}, {0, -15, -43}, {0, -14, -43}, {0, -29, -57}},
    {{0, -11, -42}, {5, -5, -19}, {2, -7, -31}, {2, -14, -44}, {0, -15, -44}, {0, -14, -44}, {0, -29, -57}},
    {{0, -11, -44}, {6, -9, -23}, {4, -13, -35}, {5, -17, -46}, {0, -15, -46}, {0, -14, -46}, {0, -29, -57}},
    {{1, -7, -40}, {7, -12, -17}, {5, -15, -29}, {6, -22, -47}, {0, -11, -42}, {0, -10, -42}, {0, -29, -57}},
    {{1, -7, -39}, {7, -12, -17}, {5, -15, -28}, {6, -22, -46}, {0, -11, -41}, {0, -10, -41}, {0, -29, -57}},
    {{3, -6, -39}, {7, -12, -17}, {5, -15, -28}, {6, -22, -46}, {0, -10, -41}, {0, -9, -41}, {0, -29, -57}},
    {{2, -7, -42}, {6, -9, -18}, {5, -15, -31}, {7, -22, -43}, {0, -11, -44}, {0, -10, -44}, {0, -29, -57}},
    {{1, -7, -41}, {5, -4, -16}, {5, -15, -30}, {8, -22, -42}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -10, -41}, {8, -17, -18}, {2, -6, -30}, {9, -18, -32}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -10, -42}, {6, -8, -18}, {2, -6, -31}, {9, -18, -33}, {0, -14, -44}, {0, -13, -44}, {0, -29, -57}},
    {{2, -13, -39}, {9, -21, -18}, {6, -19, -28}, {10, -1, -31}, {0, -17, -41}, {0, -16, -41}, {0, -29, -57}},
    {{2, -13, -39}, {14, -9, -18}, {6, -19, -28}, {10, -1, -31}, {0, -17, -41}, {0, -16, -41}, {0, -29, -57}},
    {{4, -13, -40}, {9, -21, -18}, {7, -19, -29}, {11, 5, -17}, {1, -17, -42}, {1, -16, -42}, {0, -29, -57}},
    {{4, -13, -40}, {14, -9, -18}, {7, -19, -29}, {11, 5, -17}, {1, -17, -42}, {1, -16, -42}, {0, -29, -57}},
    {{1, -10, -41}, {8, -17, -18}, {8, -2, -46}, {12, -9, -55}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -10, -41}, {6, -8, -18}, {8, -2, -46}, {12, -9, -55}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -10, -41}, {8, -17, -18}, {9, -2, -48}, {13, -4, -56}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -10, -41}, {6, -8, -18}, {9, -2, -48}, {13, -4, -56}, {0, -14, -43}, {0, -13, -43}, {0, -29, -57}},
    {{1, -12, -39}, {8, -17, -18}, {10, -4, -32}, {14, 4, -50}, {0, -16, -41}, {0, -15, -41}, {0, -29, -57}},
    {{1, -12, -39}, {6, -8, -18}, {10, -4, -32}, {14, 4, -50}, {0, -16, -41}, {0, -15, -41}, {0, -29, -57}},
    {{2, -10, -40}, {9, -21, -18}, {11, -18, -29}, {15, 5, -17}, {0, -14, -42}, {0, -13, -42}, {0, -29, -57}},
    {{2, -10, -40}, {14, -9, -18}, {11, -18, -29}, {15, 5, -17}, {0, -14, -42}, {0, -13, -42}, {0, -29, -57}},
    {{1, -5, -44}, {10, -21, -27}, {12, -9, -32}, {16, -16, -41}, {0, -9, -46}, {0, -8, -46}, {0, -29, -57}},
    {{2, -7, -44}, {11, -23, -29}, {13, -12, -32}, {17, -17, -41}, {0, -11, -46}, {0, -10, -46}, {0, -29, -57}},
    {{2, -7, -44}, {12, -28, -25}, {13, -12, -32}, {17, -17, -41}, {0, -11, -46}, {0, -10, -46}, {0, -29, -57}},
    {{2, -7, -44}, {13, -17, -37}, {13, -12, -32}, {17, -17, -41}, {0, -11, -46}, {0, -10, -46}, {0, -29, -57}},
    {{1, -7, -41}, {8, -17, -18}, {14, -16, -29}, {18, -25, -42}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -7, -41}, {14, -9, -17}, {14, -16, -29}, {18, -25, -42}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -4, -41}, {8, -17, -18}, {15, -11, -34}, {19, -16, -47}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{1, -4, -41}, {14, -9, -17}, {15, -11, -34}, {19, -16, -47}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{1, -7, -41}, {8, -17, -18}, {16, -19, -30}, {20, -28, -43}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -7, -41}, {14, -9, -17}, {16, -19, -30}, {20, -28, -43}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{1, -4, -41}, {8, -17, -18}, {17, -15, -34}, {21, -20, -48}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{1, -4, -41}, {14, -9, -17}, {17, -15, -34}, {21, -20, -48}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{2, -7, -41}, {8, -17, -18}, {18, -13, -29}, {22, -26, -31}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{2, -7, -41}, {14, -9, -17}, {18, -13, -29}, {22, -26, -31}, {0, -11, -43}, {0, -10, -43}, {0, -29, -57}},
    {{2, -2, -41}, {9, -19, -18}, {19, -9, -29}, {23, -19, -39}, {0, -6, -43}, {0, -5, -43}, {0, -29, -57}},
    {{2, -2, -41}, {14, -8, -17}, {19, -9, -29}, {23, -19, -39}, {0, -6, -43}, {0, -5, -43}, {0, -29, -57}},
    {{1, -13, -39}, {1, -18, -17}, {10, -5, -32}, {14, 3, -50}, {0, -17, -41}, {0, -16, -41}, {0, -29, -57}},
    {{1, -13, -40}, {2, -6, -18}, {10, -5, -33}, {14, 3, -51}, {0, -17, -42}, {0, -16, -42}, {0, -29, -57}},
    {{1, -13, -42}, {3, -6, -22}, {10, -5, -35}, {14, 3, -53}, {0, -17, -44}, {0, -16, -44}, {0, -29, -57}},
    {{1, -13, -40}, {4, -14, -19}, {10, -5, -33}, {14, 3, -51}, {0, -17, -42}, {0, -16, -42}, {0, -29, -57}},
    {{1, -13, -41}, {5, -5, -19}, {10, -5, -34}, {14, 3, -52}, {0, -17, -43}, {0, -16, -43}, {0, -29, -57}},
    {{1, -13, -44}, {6, -9, -23}, {10, -5, -37}, {14, 3, -55}, {0, -17, -46}, {0, -16, -46}, {0, -29, -57}},
    {{3, -3, -41}, {8, -17, -18}, {17, -14, -34}, {21, -19, -48}, {0, -7, -43}, {0, -6, -43}, {0, -29, -57}},
    {{3, -4, -41}, {14, -9, -17}, {17, -15, -34}, {21, -20, -48}, {0, -8, -43}, {0, -7, -43}, {0, -29, -57}},
    {{3, -4, -42}, {5, -5, -19}, {17, -15, -35}, {21, -20, -49}, {0, -8, -44}, {0, -7, -44}, {0, -29, -57}},
    {{2, -13, -39}, {1, -18, -17}, {6, -19, -28}, {10, -1, -31}, {0, -17, -41}, {0, -16, -41}, {0, -29, -57}},
    {{4, -13, -40}, {1, -18, -17}, {7, -19, -29}, {11, 5, -17}, {1, -17, -42}, {1, -16, -42}, {0, -29, -57}},
    {{2, -10, -40}, {1, -18, -17}, {11, -18, -29}, {15, 5, -17}, {0, -14, -42}, {0, -13, -42}, {0, -29, -57}},
    {{0, -17, -44}, {11, -23, -29}, {4, -19, -35}, {5, -23, -46}, {0, -21, -46}, {0, -20, -46}, {0, -29, -57}},
    {{2, -15, -44}, {12, -28, -25}, {4, -18, -34}, {5, -22, -45}, {0, -19, -46}, {0, -18, -46}, {0, -29, -57}},
    {{2, -20, -43}, {12, -28, -25}, {6, -26, -32}, {10, -8, -35}, {0, -24, -45}, {0, -23, -45}, {0, -29, -57}},
    {{4, -19, -44}, {12, -28, -25}, {7, -25, -33}, {11, -1, -21}, {1, -23, -46}, {1, -22, -46}, {0, -29, -57}},
    {{4, -19, -44}, {11, -23, -29}, {7, -25, -33}, {11, -1, -21}, {1, -23, -46}, {1, -22, -46}, {0, -29, -57}},
    {{1, -11, -40}, {14, -9, -18}, {1, -11, -31}, {1, -18, -42}, {0, -15, -42}, {0, -14, -42}, {0, -29, -57}},
    {{1, -8, -42}, {0, -11, -18}, {5, -16, -31}, {6, -23, -49}, {0, -12, -44}, {0, -11, -44}, {0, -29, -57}},
};

const int8_t MainObject::fLechWeaponBigBody[4][2 * MainObject::NUM_BODY_FRAMES] = {
    {0, -3, 0, -3, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 0, -5, 3, -6, 3, -6, 0, 0,
     0, 0, 0, 0, 0, 0, 0, -11, 0, -11, -1, -9, -1, -9, -2, -8, -2, -8, 0, 0, 0, 0, 0, -5, 0, -5, 0, -5, 0, -5, 0, 0,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, -8, -2, -8, -2, -8, -2, -8, -2, -8, -2, -8,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5, 0, -5, 0, 0, 0, 0, 0, 0, 0, -5, 0, -5},
    {-1, -2, -1, -2, -3, -5, -2, -10, -2, -5, -2, -6, 0, -9, 0, -9, -6, -5, -6, -5, -6, -5, -5, -5, -5, -5, -2, -4,
     -2, -4, -2, -7, -2, -7, 0, 0, 0, 0, 0, -9, 0, -9, 0, 0, 0, 0, -2, -5, -2, -5, -2, -7, -2, -7, -2, -5, -2, -5,
     -2, -5, -2, -5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, -5, -2, -5, -2, -5,
     -2, -5, -2, -5, -2, -5, 0, 0, 0, 0, 0, 0, -2, -7, 0, 0, -2, -7, 0, -9, 0, -9, 0, 0, 0, 0, 0, 0, -2, -4, -5, -5},
    {0, -9, 0, -9, 0, -7, 0, -7, 0, -7, 0, -7, 0, -7, 0, -9, 0, -6, 0, -6, 0, -6, 0, -8, 0, -7, -5, -11, -5, -11,
     0, 0, 0, 0, 0, 0, 0, 0, 0, -7, 0, -7, 0, -7, 0, -7, 0, -6, 0, -6, 0, 0, 0, 0, -2, -7, -2, -7, -2, -7, -2, -7,
     -3, -5, -3, -5, -1, -5, -1, -5, -3, -6, -3, -6, -3, -6, -3, -6, -2, -6, -2, -6, 0, -5, 0, -5, 0, -6, 0, -6,
     0, -6, 0, -6, 0, -6, 0, -6, -3, -6, -3, -6, -3, -6, 0, 0, 0, 0, 0, 0, 0, -6, 0, -6, 0, 0, 0, 0, 0, 0, 0, 9, 0, 6},
    {2, -6, 2, -6, -4, -4, -4, -4, -1, -5, -1, -5, -4, -4, -3, -6, -4, -6, -4, -6, -4, -6, -4, -6, -4, -6, -3, -6,
     -3, -6, -4, -6, -4, -6, 0, 0, 0, 0, 0, -9, 0, -9, 0, 0, 0, 0, 4, -2, 4, -2, 0, 0, 0, 0, -2, -6, -2, -6, -2, -6,
     -2, -6, -2, -6, -2, -6, -1, -5, -1, -5, -1, -6, -1, -6, -2, -6, -2, -6, 0, -5, 0, -5, -1, -5, -1, -5, 4, -2,
     4, -2, 4, -2, 4, -2, 4, -2, 4, -2, -2, -6, -2, -6, -2, -6, -4, -6, 0, 0, 0, 0, -3, -6, -3, -6, -4, -6, 0, 0,
     0, 0, -4, -4, -4, -6},
};
// clang-format on

namespace {

bool listHas(const std::vector<int16_t>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Frames whose head picture is the profile one: no eyes and no hair strip.
bool isProfileFrame(int fr) { return fr == 17 || fr == 18 || fr == 53 || fr == 58 || fr == 59; }

bool isTallBody(int body) { return body == 950 || body == 963 || body == 972; }

bool hasPicture(const std::shared_ptr<MainImage>& m) { return m && m->img && m->img->image; }

// Class base of the plain parts of low-graphics play.
int lowClassBase(int clazz) {
    switch (clazz) {
        case 2: return 27;
        case 3: return 31;
        case 4: return 35;
        case 5: return 39;
        default: return 4;
    }
}

constexpr int kBodyStrip719 = 301, kBodyStrip748 = 300, kBodyStrip756 = 302;
constexpr int kHeadStrip = 303;
constexpr int kBodyEffectImage = 384;

}  // namespace

std::shared_ptr<mPart> MainObject::getOnePart(int value) {
    if (value < 0) return nullptr;
    return CharPartInfo::getPart(value);
}

bool MainObject::ischeckWeaponF() const { return !listHas(idWeaponF, weaponFashion); }

std::shared_ptr<mPart> MainObject::getpaint(int s) {
    switch (s) {
        case 0: return getOnePart(head);
        case 1: return isPaintLeg ? getOnePart(leg) : nullptr;
        case 2: return getOnePart(body);
        case 3:
            return isPaintWeapon && (isDonotShowWeaponF == 1 || ischeckWeaponF()) ? getOnePart(weapon) : nullptr;
        case 4:
            return isDonotShowHat == 0 || (isDonotShowHat != 1 && isDragon) ? getOnePart(hat) : nullptr;
        case 5: return getOnePart(hair);
        case 6:
            return isDonotShowWeaponF == 0 && (ischeckWeaponF() || isPaintWeapon) ? getOnePart(weaponFashion)
                                                                                    : nullptr;
        default: return nullptr;
    }
}

std::shared_ptr<mPart> MainObject::partLow(int s) {
    const bool low = this != GameScreen::player.get() && GameCanvas::isLowGraOrWP_PvP() &&
                     GameCanvas::currentScreen && GameCanvas::currentScreen == GameCanvas::gameScr;
    if (!low || (typeObject == 1 && typeBossMonster != 0)) return getpaint(s);
    if (typeObject == 1) {
        switch (s) {
            case 0: return getOnePart(8);
            case 1: return getOnePart(10);
            case 2: return getOnePart(9);
            case 3: return getOnePart(weapon);
            default: return nullptr;
        }
    }
    const int base = lowClassBase(clazz);
    switch (s) {
        case 0: return getOnePart(0);
        case 1: return getOnePart(base);
        case 2: return getOnePart(base - 1);
        case 3: return getOnePart(weapon);
        case 5: return getOnePart(base - 3);
        default: return nullptr;
    }
}

int MainObject::checkEffHair() const {
    for (const auto& row : dataEffHair) {
        if (row && row->id == hair) return row->idIcon;
    }
    return idHairbay;
}

int MainObject::checkPlayFrameHead() {
    if (!listHas(idPlayFrameHead, head)) return -1;
    ++tickEffHead;
    switch (framePlayHead) {
        case 0:
            if (tickEffHead >= 401 && CRes::random(60) == 0) {
                framePlayHead = 1;
                tickEffHead = 0;
            }
            break;
        case 1:
            if (tickEffHead >= 5) {
                framePlayHead = 2;
                tickEffHead = 0;
            }
            break;
        case 2:
            if (tickEffHead >= 121 && CRes::random(30) == 0) {
                framePlayHead = 0;
                tickEffHead = 0;
            }
            break;
        default:
            framePlayHead = 0;
            tickEffHead = 0;
            break;
    }
    return kHeadStrip;
}

namespace {

// One step of a strip sequence: a new random row whenever the row is used up.
void stepStripSequence(const std::vector<std::vector<int>>& rows, int& row, int& pos) {
    if (GameCanvas::gameTick % 4 != 0) return;
    ++pos;
    const auto r = static_cast<size_t>(row);
    if (r >= rows.size() || pos >= static_cast<int>(rows[r].size())) {
        pos = 0;
        row = CRes::random(static_cast<int>(rows.size()));
    }
}

// The strip entry at the sequence's position; -1 when the sequence has no such entry.
int stripEntry(const std::vector<std::vector<int>>& rows, int row, int pos) {
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return -1;
    const auto& r = rows[static_cast<size_t>(row)];
    if (pos < 0 || static_cast<size_t>(pos) >= r.size()) return -1;
    return r[static_cast<size_t>(pos)];
}

}  // namespace

bool MainObject::checkCFBody(int fr) {
    stepStripSequence(mPlayframeBody, indexPlayMBody, tickPlayframeBody);
    return fr == 0 || fr == 1;
}

bool MainObject::checkCFWeapon(int fr) {
    stepStripSequence(mPlayframeBody, indexPlayWeapon, tickPlayframeWeapon);
    return fr == 0 || fr == 1;
}

int MainObject::checkEffBody() {
    if (!listHas(idEffBody, body)) return -1;
    frameEffBody = 4;
    xEffBody = 3;
    yEffBody = -47;
    typeActionEffBody = EBODY_RANDOM_NORMAL;
    if (GameCanvas::gameTick % 5 == 0 && CRes::random(6) != 0) framePlayEB = (framePlayEB + 1) % frameEffBody;
    return kBodyEffectImage;
}

namespace {

enum class StripKind { HairOrHead, BodyOrLeg, Weapon };

// A strip row in place of the plain picture. Returns false when the plain picture is to be
// drawn: a picture is not loaded yet, the strip is measured on this paint, or the row is
// out of range. row(n) gives the row for a strip of n rows.
template <class RowOf>
bool drawStrip(mGraphics& g, std::shared_ptr<MainImage>& strip, int stripId, int plainId, int& nFrame, int& fw,
               int& fh, StripKind kind, RowOf row, int px, int py, int trans, int anchor) {
    if (!strip) {
        strip = ObjectData::getImageAll(static_cast<int16_t>(stripId), ObjectData::HashImageOtherNew,
                                        ObjectData::IMAGE_OTHER_NEW);
    }
    if (!hasPicture(strip)) return false;
    auto plain = ObjectData::getImageAll(static_cast<int16_t>(plainId), ObjectData::HashImageCharPart,
                                         ObjectData::CHAR_PART);
    if (!hasPicture(plain)) return false;
    if (nFrame == 0) {
        switch (kind) {
            case StripKind::HairOrHead: fw = plain->w; fh = plain->h; break;
            case StripKind::BodyOrLeg: fw = strip->w; fh = plain->h; break;
            case StripKind::Weapon: fw = strip->w; fh = strip->h / 3; break;
        }
        nFrame = fh > 0 ? strip->h / fh : 0;
        return false;
    }
    const int k = row(nFrame);
    if (k < 0 || k >= nFrame) return false;
    g.drawRegion(strip->img, 0, k * fh, fw, fh, trans, static_cast<float>(px), static_cast<float>(py), anchor);
    return true;
}

}  // namespace

void MainObject::paintBody(mGraphics& g, int x, int y, int fr, int dirr, bool isEye) {
    if (frameOneStep != -1) {
        fr = frameOneStep;
        if (++ntickFrameOneStep >= 2) {
            ntickFrameOneStep = 0;
            frameOneStep = -1;
        }
    }
    if (fr < 0 || fr >= NUM_BODY_FRAMES) {
        logOnce("Body frame " + std::to_string(fr) + " is outside the frame table; not drawn");
        return;
    }
    const bool mirror = dirr == 2;
    const std::vector<int>& order = mirror ? mSortPaintRight : mSortPaint;
    const int trans = mirror ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
    const int anchor = mirror ? 24 : 0;
    const int ex = mirror ? -8 - dxEye : dxEye + 3;
    const int eyeTrans = mirror ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE;
    for (const int s : order) {
        if (s < 0 || s > 6) continue;
        const std::shared_ptr<mPart> part = partLow(s);
        const int c = s == 6 ? 3 : s;
        if (isDonotShowHat == 0 && isDragon) {
            if (c == 5 && timeDragon < 1) continue;
            if (c == 4 && timeDragon > 0) continue;
        }
        if (!part || !part->pi) continue;
        const int* cell = CharInfo[fr][c];
        const int img = cell[0];
        if (img < 0 || static_cast<size_t>(img) >= part->pi->size()) {
            logOnce("Character part of kind " + std::to_string(part->type) + " has no picture " +
                    std::to_string(img) + " for body frame " + std::to_string(fr) + "; slot skipped");
            continue;
        }
        const PartImage& pim = (*part->pi)[static_cast<size_t>(img)];
        int px = mirror ? x - cell[1] - pim.dx : x + cell[1] + pim.dx;
        int py = y + cell[2] + pim.dy;
        if (s == 3 && lechYHead != 0 && clazz >= 2 && clazz <= 5) {
            const int8_t* shift = fLechWeaponBigBody[clazz - 2];
            px += mirror ? -shift[2 * fr] : shift[2 * fr];
            py += shift[2 * fr + 1];
        }
        if (c == 0 && !isKoLechHead) py += lechYHead;
        if (c == 4 || c == 5) {
            py += lechYHead;
            if (c == 5 && isTallBody(body)) {
                py -= 20;
                px += mirror ? 5 : -5;
            }
        }
        const int headStrip = checkPlayFrameHead();
        bool drawn = false;
        if (s == 5) {
            const int id = checkEffHair();
            if (id >= 0 && !isProfileFrame(fr)) {
                drawn = drawStrip(g, imgEffHair, id, pim.id, nFrameEffHair, wEffHair, hEffHair,
                                  StripKind::HairOrHead, [](int n) { return GameCanvas::gameTickChia4 % (n + 1); },
                                  px, py, trans, anchor);
            }
        } else if (s == 2) {
            const int id = body == 719 ? kBodyStrip719 : body == 748 ? kBodyStrip748
                                                        : body == 756 ? kBodyStrip756
                                                                      : idBodybay;
            if (id >= 0 && checkCFBody(fr) && !isBuffDevil) {
                const int k = stripEntry(mPlayframeBody, indexPlayMBody, tickPlayframeBody);
                drawn = drawStrip(g, imgEffPlayBody, id, pim.id, nFrameEffBody, wEffBody, hEffBody,
                                  StripKind::BodyOrLeg, [k](int) { return k; }, px, py, trans, anchor);
            }
        } else if (s == 1) {
            if (idLegBay >= 0 && (fr == 0 || fr == 1)) {
                const int k = stripEntry(mPlayframeBody, indexPlayMBody, tickPlayframeBody);
                drawn = drawStrip(g, imgEffPlayLeg, idLegBay, pim.id, nFrameEffLeg, wEffLeg, hEffLeg,
                                  StripKind::BodyOrLeg, [k](int) { return k; }, px, py, trans, anchor);
            }
        } else if (s == 0) {
            if (fr <= 7 && headStrip >= 0) {
                const int k = framePlayHead - 1;
                drawn = drawStrip(g, imgEffHead, headStrip, pim.id, nFrameEffHead, wEffHead, hEffHead,
                                  StripKind::HairOrHead, [k](int) { return k; }, px, py, trans, anchor);
            }
        }
        if ((s == 3 && weaponFashion == -1) || (s == 6 && weaponFashion != -1)) {
            if (idWeaponBay >= 0 && checkCFWeapon(fr)) {
                const int k = stripEntry(mPlayframeBody, indexPlayWeapon, tickPlayframeWeapon);
                drawn = drawStrip(g, imgEffPlayWeapon, idWeaponBay, pim.id, nFrameEffWeapon, wEffWeapon, hEffWeapon,
                                  StripKind::Weapon, [k](int) { return k; }, px, py, trans, anchor);
            }
        }
        if (!drawn) SmallImage::drawSmallImage(g, pim.id, px, py, trans, anchor, 0);
        if (isEye && !GameCanvas::lowGraphic && !isProfileFrame(fr) && c == 0 && indexEye >= 0 && eye <= 1) {
            const float eyeY = static_cast<float>(py + 6 + dyEye);
            g.drawRegion(AvMain::imgEye, 5 * indexEye, 5 * eye, 5, 5, eyeTrans, static_cast<float>(px + ex), eyeY, 0);
            int extra = 0;
            bool hasExtra = false;
            if (head == 770) {
                extra = type_left_right == 0 ? -3 : 6;
                hasExtra = true;
            } else if (head == 769 && mGraphics::zoomLevel >= 2) {
                extra = type_left_right == 0 ? -2 : 5;
                hasExtra = true;
            }
            if (hasExtra) {
                g.drawRegion(AvMain::imgEye, 5 * indexEye + 2, 5 * eye, 2, 5, eyeTrans,
                             static_cast<float>(px + ex + extra), eyeY, 0);
            }
        }
    }
    const int idEff = checkEffBody();
    if (idEff >= 0) {
        if (!fraEffBody) {
            fraEffBody = std::make_shared<FrameImage>(idEff, frameEffBody);
        } else if (typeActionEffBody == EBODY_RANDOM_NORMAL) {
            fraEffBody->drawFrame(framePlayEB, type_left_right == 2 ? x - xEffBody : x + xEffBody, y + yEffBody,
                                  type_left_right, 3, g);
        }
    }
}

void MainObject::paintCharShow(mGraphics& g, int x, int y, int /*Dirr*/, bool isNhip) {
    paintDataEff(g, x, y, 1);
    paintEffFullSet(g, x + 1, y, 0);
    updateEye();
    const int fr = isNhip && !feStand.empty() ? feStand[static_cast<size_t>(GameCanvas::gameTick) % feStand.size()]
                                              : feStand.empty() ? 0 : feStand[0];
    paintBody(g, x, y, fr, 0, isNhip);
    paintEffFullSet_Last(g, x + 1, y + 1, 0);
    paintDataEff(g, x, y, 0);
}

void MainObject::paintCharSelect(mGraphics& g, int x, int y, int Dirr, int fr) {
    updateEye();
    paintBody(g, x, y, fr, Dirr, true);
}

void MainObject::paintHead(mGraphics& g, int x, int y, int trans) {
    paintHeadEveryWhere(g, head, hair, isDonotShowHat != 0 ? -1 : hat, x, y + 38, trans);
}

namespace {

void paintHeadParts(mGraphics& g, int head, int hair, int hat, int x, int y, int trans, bool inList) {
    const int ids[3] = {head, hair, hat};
    for (int i = 0; i < 3; ++i) {
        const int c = MainObject::mSortPaintHead[i];
        if (ids[i] < 0) continue;
        auto part = CharPartInfo::getPart(ids[i]);
        if (!part->pi || part->pi->empty()) continue;
        const int* cell = MainObject::CharInfo[0][c];
        const auto img = static_cast<size_t>(cell[0]);
        if (img >= part->pi->size()) continue;
        const PartImage& pim = (*part->pi)[img];
        int pdy = pim.dy;
        if (inList && pdy < -10) pdy /= 4;
        const int px = trans != 0 ? x - cell[1] - pim.dx : x + cell[1] + pim.dx;
        SmallImage::drawSmallImage(g, pim.id, px, y + cell[2] + pdy, trans, trans != 0 ? 24 : 0, 0);
    }
}

}  // namespace

void MainObject::paintHeadEveryWhere(mGraphics& g, int head, int hair, int hat, int x, int y, int trans) {
    paintHeadParts(g, head, hair, hat, x, y, trans, false);
}

void MainObject::paintHeadListWhere(mGraphics& g, int head, int hair, int hat, int x, int y, int trans) {
    paintHeadParts(g, head, hair, hat, x, y, trans, true);
}

void MainObject::paintOnePart(mGraphics& g, int value, int index, int x, int y, int valueDy) {
    if (value < 0 || index < 0 || index > 6) return;
    auto part = CharPartInfo::getPart(value);
    if (!part->pi) return;
    const int* cell = CharInfo[0][index];
    const auto img = static_cast<size_t>(cell[0]);
    if (img >= part->pi->size()) return;
    const PartImage& pim = (*part->pi)[img];
    const int a = valueDy == 0 ? cell[2] : valueDy == 2 ? cell[1] : 0;
    SmallImage::drawSmallImage(g, pim.id, x + cell[1] + pim.dx, y + a + pim.dy, 0, 0, 0);
}

// ---------------------------------------------------------------- look setters

namespace {

int16_t wearAt(const std::vector<int16_t>& mWear, int i) {
    return i >= 0 && static_cast<size_t>(i) < mWear.size() ? mWear[static_cast<size_t>(i)] : int16_t{-1};
}

std::shared_ptr<MainImage> fetchStrip(int id) {
    if (id < 0) return nullptr;
    return ObjectData::getImageAll(static_cast<int16_t>(id), ObjectData::HashImageOtherNew,
                                   ObjectData::IMAGE_OTHER_NEW);
}

int bodyStripId(int body, int idBodybay) {
    return body == 719 ? kBodyStrip719 : body == 748 ? kBodyStrip748 : body == 756 ? kBodyStrip756 : idBodybay;
}

}  // namespace

void MainObject::sethead(int headset) {
    head = static_cast<int16_t>(headset);
    nFrameEffHead = 0;
    const int strip = checkPlayFrameHead();
    if (strip >= 0) imgEffHead = fetchStrip(strip);
    setEye();
}

void MainObject::sethair(int hairset) {
    nFrameEffHair = 0;
    hair = static_cast<int16_t>(hairset);
    imgEffHair = fetchStrip(checkEffHair());
}

void MainObject::setbody() {
    nFrameEffBody = 0;
    const int strip = bodyStripId(body, idBodybay);
    if (strip != -1) imgEffPlayBody = fetchStrip(strip);
}

void MainObject::setLeg() {
    nFrameEffLeg = 0;
    if (idLegBay != -1) imgEffPlayLeg = fetchStrip(idLegBay);
}

void MainObject::setWeapon() {
    nFrameEffWeapon = 0;
    if (idWeaponBay != -1) imgEffPlayWeapon = fetchStrip(idWeaponBay);
}

void MainObject::setWearing(const std::vector<int16_t>& mWear) {
    weapon = wearAt(mWear, WEAR_WEAPON);
    const int16_t h = wearAt(mWear, WEAR_HAT);
    hat = h == 0 ? int16_t{-1} : h;
    body = wearAt(mWear, WEAR_BODY);
    leg = wearAt(mWear, WEAR_LEG);
    bodyMain = body;
    legMain = leg;
    headMain = head;
    hairMain = hair;
    checkBuffDevil();
    checkEffWeapon();
    setHeadBigBody();
}

void MainObject::setWearingIsNull(const std::vector<int16_t>& mWear) {
    if (wearAt(mWear, WEAR_WEAPON) >= 0) weapon = wearAt(mWear, WEAR_WEAPON);
    if (wearAt(mWear, WEAR_BODY) >= 0) body = wearAt(mWear, WEAR_BODY);
    if (wearAt(mWear, WEAR_LEG) >= 0) leg = wearAt(mWear, WEAR_LEG);
    const int16_t h = wearAt(mWear, WEAR_HAT);
    if (h == -2) {
        hat = -1;
        sethair(-1);
    } else if (h >= 0) {
        hat = h == 0 ? int16_t{-1} : h;
    }
    if (h != -2 && wearAt(mWear, WEAR_HAIR) >= 0) sethair(wearAt(mWear, WEAR_HAIR));
    if (wearAt(mWear, WEAR_HEAD) >= 0) sethead(wearAt(mWear, WEAR_HEAD));
}

void MainObject::setWearingMon(const std::vector<int16_t>& mWear) {
    sethead(wearAt(mWear, 0));
    body = wearAt(mWear, 1);
    leg = wearAt(mWear, 2);
    weapon = wearAt(mWear, 3);
}

void MainObject::setBodyBay(int id) {
    const auto v = static_cast<int16_t>(id);
    if (v == -1 || v >= 300) idBodybay = v;
    setbody();
}

void MainObject::setLegBay(int id) {
    const auto v = static_cast<int16_t>(id);
    if (v == -1 || v >= 300) idLegBay = v;
    setLeg();
}

void MainObject::setWeaponBay(int id) {
    const auto v = static_cast<int16_t>(id);
    if (v == -1 || v >= 300) idWeaponBay = v;
    setWeapon();
}

void MainObject::setHairBay(int id) {
    idHairbay = static_cast<int16_t>(id);
    imgEffHair = fetchStrip(checkEffHair());
}

void MainObject::setHeadBigBody() {
    fraEffBody = nullptr;
    nFrameEffBody = 0;
    typeEfffashion = -1;
    imgEffPlayBody = nullptr;
    const bool big = listHas(ListLechHEAD, body);
    isKoLechHead = listHas(ListKoLechHEAD, head);
    if (typeObject != 0) return;
    isDragon = false;
    if (isBuffDevil) {
        lechYHead = 0;
        hOne = 52;
    } else if (isTallBody(body)) {
        hOne = 72;
    } else if (big) {
        lechYHead = -6;
        hOne = 62;
        if (body == 798) {
            const int idEff = checkEffBody();
            fraEffBody = std::make_shared<FrameImage>(idEff, frameEffBody);
        }
        if (body == 748) isDragon = true;
    } else {
        lechYHead = 0;
        hOne = 52;
    }
    if (body == 810 || body == 813) typeEfffashion = 1;
    const int strip = bodyStripId(body, idBodybay);
    if (strip != -1) imgEffPlayBody = fetchStrip(strip);
}

void MainObject::resetPart() {
    const auto& own = GameScreen::player;
    if (!own) return;
    head = own->head;
    body = own->body;
    leg = own->leg;
    weapon = own->weapon;
    hat = own->hat;
    hair = own->hair;
    weaponFashion = own->weaponFashion;
    clazz = own->clazz;
    nFrameEffHair = 0;
    nFrameEffHead = 0;
    setHeadBigBody();
}

void MainObject::checkEffWeapon() {
    if (clazz == 2) {
        switch (weapon) {
            case 5: case 225: case 244: case 260: case 461: indexEff_1 = 0; break;
            case 183: indexEff_1 = 1; break;
            case 465: indexEff_1 = 2; break;
            default: break;
        }
    } else if (clazz == 4) {
        switch (weapon) {
            case 177: case 246: indexEff_1 = 2; break;
            case 182: indexEff_1 = 1; break;
            case 262: indexEff_1 = 3; break;
            case 467: indexEff_1 = 4; break;
            default: indexEff_1 = 0; break;
        }
    }
}

void MainObject::setEye() {
    struct EyeRow {
        int8_t index, dx1, dy1, dx2, dy2;
    };
    auto rowOf = [](int h, EyeRow& r) {
        switch (h) {
            case 0: case 487: case 488: case 489: r = {0, 0, 0, 0, 0}; return true;
            case 573: r = {0, 3, 0, 2, 0}; return true;
            case 574: r = {1, 1, -1, 0, 0}; return true;
            case 575: r = {0, 1, 0, 0, -1}; return true;
            case 614: case 731: r = {2, 2, -1, 0, -1}; return true;
            case 768: r = {3, 5, -2, 4, -2}; return true;
            case 769: r = {4, 1, -1, 1, -1}; return true;
            case 770: r = {0, 1, 0, 1, -1}; return true;
            default: return false;
        }
    };
    EyeRow r{};
    if (hat == 460 || !rowOf(head, r)) {
        indexEye = -1;
        return;
    }
    indexEye = r.index;
    const bool small = mGraphics::zoomLevel <= 1;
    dxEye = small ? r.dx1 : r.dx2;
    dyEye = small ? r.dy1 : r.dy2;
}

void MainObject::updateEye() {
    if (this == GameScreen::player.get() && Player::isGhost) {
        eye = 1;
        return;
    }
    const int t = timeEye++;
    if (eye <= 1) {
        eye = t >= 1 && t <= 4 ? 1 : 0;
        if (t + 1 >= 8) {
            eye = 2;
            timeEye = 0;
            endEye = clazz == 4 ? CRes::random(20, 70) : CRes::random(50, 100);
        }
    } else if (eye == 2 && t + 1 >= endEye) {
        eye = 0;
        timeEye = 0;
    }
}

// ---------------------------------------------------------------- layers around the body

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

void MainObject::paintBuffLast(mGraphics& g, int xp, int yp) {
    for (const auto& buff : vecBuffCur) {
        if (buff && buff->levelPaint != -1) buff->paint(g, xp, yp, this);
    }
    for (const auto& buff : vecBuffCur) {
        if (buff) buff->paintLastSpec(g, xp, yp, this);
    }
}

void MainObject::paintBuffLastNew(mGraphics& g, int xp, int yp) {
    for (const auto& buff : vecBuffCurNew) {
        if (buff && buff->levelPaint != -1) buff->paint(g, xp, yp, this);
    }
    for (const auto& buff : vecBuffCurNew) {
        if (buff) buff->paintLastSpec(g, xp, yp, this);
    }
}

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
        g.drawRegion(slot->imgFrame, 0, (f + 1) * slot->frameHeight - 8, slot->frameWidth, 8, trans,
                     static_cast<float>(xp), static_cast<float>(yp), 33);
        slot->drawFrame(f, xp, yp - lift, trans, 33, g);
    } else {
        slot->drawFrame(f, xp, yp, trans, 33, g);
    }
}

}  // namespace

void MainObject::paintEffFullSet(mGraphics& g, int xp, int yp, int /*typeLeftRight*/) {
    if (indexFullSet < 1 || indexFullSet > 10 || mfraImgFullSet.size() < 10) return;
    const int f = (GameCanvas::gameTick / 5) % 3;
    const bool shifted = lechYHead != 0;
    if (indexFullSet == 5) {
        for (const int lv : {5, 4, 3}) {
            auto& slot = mfraImgFullSet[static_cast<size_t>(lv - 1)];
            if (slot && slot->imgFrame && CRes::random(10) == 2) continue;
            paintGlow(g, slot, 370 + lv, f, xp, yp, type_left_right, shifted, 6);
        }
        return;
    }
    paintGlow(g, mfraImgFullSet[static_cast<size_t>(indexFullSet - 1)], 370 + indexFullSet, f, xp, yp,
              type_left_right, shifted, 6);
}

void MainObject::paintEffFullSet_Last(mGraphics& g, int xp, int yp, int /*typeLeftRight*/) {
    if (indexFullSet < 1 || indexFullSet > 5 || mfraImgFullSet.size() < 10) return;
    const int f = GameCanvas::gameTickChia4 % 3;
    paintGlow(g, mfraImgFullSet[static_cast<size_t>(indexFullSet + 4)], 375 + indexFullSet, f, xp, yp,
              type_left_right, lechYHead != 0, 0);
}

void MainObject::paintCharNoPart(mGraphics& g, int typeSha) {
    paintshadowFocus(g, 0);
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
    if (onBoat) boatSea->paintLastInMap(g);
    if (!isTanHinh) {
        paintEffFashion(g, 0);
        paintBuffLast(g, x - dx, ya);
        paintEffSpecLast(g);
    }
}

// ---------------------------------------------------------------- marks above the head

void MainObject::paintIconPk_ThanhTich(mGraphics& g) {
    int y2 = y - hOne - dy - 25 - (LoadMap::specMap == 11 ? 3 : 0);
    const bool pirateMark = typePirate >= 0 && typePirate <= 2;
    int u = 8;
    if (pirateMark) u -= 8;
    if (typePK >= 0 && typePK <= 10) u -= 8;
    if (typePK >= 11) u -= 9;
    if (timeSafe > 0) u -= 8;
    // With names off the crew emblem joins the row, a little lower.
    if (!GameScreen::isShowNameSetting && clan) {
        y2 += 10;
        paintIconClan(g, x + u - 10, y2);
        u += 6;
    }
    int b = 0;
    if (pirateMark) {
        if (AvMain::fraPirate) AvMain::fraPirate->drawFrame(typePirate, x + u, y2, 0, 3, g);
        u += 16;
        b = 14;
    }
    if (typePK >= 0 && typePK <= 10) {
        if (AvMain::fraPk) AvMain::fraPk->drawFrame(3 * typePK + (GameCanvas::gameTick / 4) % 3, x + u, y2 + 1, 0, 3, g);
        u += 16;
        b = 14;
    } else if (typePK >= 11) {
        if (!AvMain::fraPk2) {
            AvMain::fraPk2 = LoadImageStatic::loadFraImage("/interface/iconpk2.png", 16, 16);
        } else {
            AvMain::fraPk2->drawFrame(3 * (typePK - 11) + (GameCanvas::gameTick / 6) % 3, x + u, y2 - 1, 0, 3, g);
        }
        u += 18;
        b = 14;
    }
    if (timeSafe > 0) {
        if (!AvMain::imgSafe) {
            AvMain::imgSafe = mImage::createImage("/interface/safe.png");
        } else {
            g.drawImage(AvMain::imgSafe, x + u, y2, 3);
        }
        b = 14;
    }
    paintThanhTich(g, y2 - b - 2, x);
}

void MainObject::paintThanhTich(mGraphics& g, int yBegin, int xBegin) {
    const auto& ribbons = AvMain::mImgThanhTich;
    int lift = 0;
    auto rowOf = [](int v) { return v == 0 ? (GameCanvas::gameTickChia4 % 3) * 15 : 15 * v + 30; };
    if (thanhtichPvP >= 0 && thanhtichPvP <= 3) {
        if (!ribbons.empty() && ribbons[0]) {
            g.drawRegion(ribbons[0], 0, rowOf(thanhtichPvP), 63, 15, 0, static_cast<float>(xBegin),
                         static_cast<float>(yBegin), 3);
        }
        lift = thanhtichPvP == 0 ? 14 : 12;
    }
    if (thanhtichLv >= 0 && thanhtichLv <= 3 && ribbons.size() > 1 && ribbons[1]) {
        g.drawRegion(ribbons[1], 0, rowOf(thanhtichLv), 52, 15, 0, static_cast<float>(xBegin),
                     static_cast<float>(yBegin - lift), 3);
    }
}

void MainObject::paintIconWanted(mGraphics& g, int xp, int yp) {
    if (!AvMain::fraIconWanted) return;
    const int t = (GameCanvas::gameTick / 6) % 10;
    int f = 9;
    if (rankWanted == 2) f = 7;
    else if (rankWanted == 1) f = t < 3 ? t + 4 : 4;
    else if (rankWanted == 0) f = t < 4 ? t : 0;
    else if (rankWanted >= 3 && rankWanted <= 9) f = 8;
    AvMain::fraIconWanted->drawFrame(f, xp, yp, 0, 3, g);
}

void MainObject::paintIconPerfect(mGraphics& g, int xp, int yp) {
    const auto& stars = AvMain::fraEffItem;
    if (!stars || stars->nFrame < 2) return;
    const int half = stars->nFrame / 2;
    for (int i = 0; i < levelPerfect; ++i) {
        const int shine = (GameCanvas::gameTick % 40) / 4 == i ? 1 : 0;
        stars->drawFrame(2 * ((GameCanvas::gameTick / 20) % half) + shine, xp + 6 * i - 3 * levelPerfect + 3, yp, 0, 3,
                         g);
    }
}

void MainObject::paintIconQuest(mGraphics& g, int xp) {
    if (AvMain::fraQuest) AvMain::fraQuest->drawFrame(typeQuest, xp, y - hOne - 31, 0, 3, g);
}

void MainObject::paintIconNPC(mGraphics& g, int xp) {
    if (AvMain::fraIconNpc) AvMain::fraIconNpc->drawFrame(typeIconNPC, xp, y - hOne - 30, 0, 3, g);
}
