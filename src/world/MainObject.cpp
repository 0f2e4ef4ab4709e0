#include "world/MainObject.h"

#include <algorithm>

#include "account/LoginScreen.h"
#include "base/CRes.h"
#include "base/StaticState.h"
#include "effects/DataSkillEff.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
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
#include "world/MainBuff.h"
#include "world/ObjMove.h"
#include "world/WorldRequests.h"

std::vector<std::string> MainObject::strHelp;
int MainObject::StepHelp = 0;
std::shared_ptr<mImage> MainObject::imgShadow;
std::shared_ptr<mImage> MainObject::imgShadow2;
std::shared_ptr<mImage> MainObject::imgShadow3;
std::vector<std::shared_ptr<DataHairServer>> MainObject::dataEffHair;
std::vector<std::shared_ptr<DataHairServer>> MainObject::dataInfoHair;
std::vector<std::vector<int>> MainObject::mPosMapTrain;
std::set<std::string> MainObject::loggedOnce;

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
    dataEffHair.clear();
    dataInfoHair.clear();
    mPosMapTrain.clear();
    loggedOnce.clear();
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
    Interface_Game::PaintHPMP(g, Lv < 100 ? 102 : 106, Hp, maxHp, x - 15, top, 0, 4, 30, false, false, 0, false,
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
}

void MainObject::checkBuffDevil() {
    for (const auto* list : {&vecBuffCur, &vecBuffCurNew}) {
        for (const auto& buff : *list) {
            if (!buff || !buff->isDevil || buff->isRemove) continue;
            sethead(buff->head);
            body = buff->body;
            leg = buff->leg;
            if (buff->hair != -1) sethair(buff->hair);
            isBuffDevil = true;
            return;
        }
    }
}

void MainObject::addEffBuff(int8_t typeBuff, int16_t effBuff, int16_t time) {
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    auto hit = std::make_shared<Object_Effect_Skill>(ID, typeObject);
    hit->setHP(0, Hp, 0);
    targets.addElement(hit);
    auto skill = std::make_shared<MainSkill>(-1, effBuff);
    skill->setTypeBuff(typeBuff, effBuff, time);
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
