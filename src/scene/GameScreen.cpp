#include "scene/GameScreen.h"

#include "account/FristLoginScreen.h"
#include "account/LoginScreen.h"
#include "items/ItemQuickOpen.h"
#include "social/SocialRequests.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "ui/iCommand.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "effects/Effect_End.h"
#include "world/MainBuff.h"
#include "world/MainObject.h"
#include "ui/InputDialog.h"
#include "world/ObjMove.h"
#include "world/Camera.h"
#include "effects/DataSkillEff.h"
#include "engine/ObjectData.h"
#include "base/mSystem.h"
#include "ui/GameMidlet.h"
#include "world/WorldRequests.h"
#include "net/ReadMessenge.h"
#include "scene/LoadMap.h"
#include "engine/MotherCanvas.h"

std::shared_ptr<MainObject> GameScreen::player;
std::shared_ptr<Interface_Game> GameScreen::interfaceGame = std::make_shared<Interface_Game>();
std::shared_ptr<mVector<std::shared_ptr<MainHelp>>> GameScreen::vecHelp;
int GameScreen::h12plus = 0;
bool GameScreen::isPvPNew = false;
bool GameScreen::isShowFocusTK = false;
int GameScreen::timeResetCam = 0;
bool GameScreen::isMoveCamera = false;
int GameScreen::numMess = 0;
int GameScreen::indexHelp = -1;
int GameScreen::indexHDVaoLang = 0;
bool GameScreen::isShowSkillBuff = true;
bool GameScreen::isShowSkillPlayer = true;
bool GameScreen::isShowNhanVat = true;
bool GameScreen::isShowNameSUPER_BOSS = true;
bool GameScreen::isShowNameXpArena = false;
bool GameScreen::isShowNameWW = false;
bool GameScreen::isOpenDao = false;
mVector<std::shared_ptr<ItemQuickOpen>> GameScreen::vecQuickOpenPotion;
std::vector<int16_t> GameScreen::listMonsterCritter;
std::shared_ptr<iCommand> GameScreen::cmdReConnect;
mVector<std::shared_ptr<MainObject>> GameScreen::vecPlayers;
mVector<std::shared_ptr<Boat>> GameScreen::vecBoat;
mVector<std::shared_ptr<ObjMove>> GameScreen::vecObjMove;
mVector<std::shared_ptr<MainEffect>> GameScreen::vecEffect;
mVector<std::shared_ptr<Point>> GameScreen::vecEffOnMap;

std::shared_ptr<iCommand> GameScreen::cmdFriendList, GameScreen::cmdBlackList, GameScreen::cmdSetPk,
    GameScreen::cmdSetDosat, GameScreen::cmdChangeTouch, GameScreen::cmdParty, GameScreen::cmdQuickChat,
    GameScreen::cmdLogOut, GameScreen::cmdShowWC, GameScreen::cmdBuyGem, GameScreen::cmdUniform, GameScreen::cmdDauGia,
    GameScreen::cmdSudo, GameScreen::cmdPet;

void GameScreen::commandPointer(int index, int subIndex) {
    runCommand(index, subIndex);
    MainScreen::commandPointer(index, subIndex);
}

void GameScreen::doReConnect() {
    auto login = GameCanvas::loginScr;
    if (!login) return;
    login->Show();
    if (login->tfUser.text.empty()) {
        if (auto first = GameCanvas::fristLoginScr) first->cmdBegin->perform();
        return;
    }
    login->doLogin(true, LoginScreen::TYPE_ACCOUNT, login->tfUser.text, login->tfPass.text);
}

bool GameScreen::getIsOffAdmin(int type) {
    (void)type;
    return false;
}

void GameScreen::addHelp(int type, int typeSub) {
    (void)type;
    (void)typeSub;
}

std::shared_ptr<MainObject> GameScreen::findObjByID(int id) {
    for (const auto& obj : vecPlayers) {
        if (obj && obj->ID == id) return obj;
    }
    return nullptr;
}

void GameScreen::ShowInfoOtherPlayer(const std::string& name) { SocialRequests::Show_Player_Info(name); }

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startIndexHelp = GameScreen::indexHelp;
const bool startIsShowSkillBuff = GameScreen::isShowSkillBuff;
const bool startIsShowSkillPlayer = GameScreen::isShowSkillPlayer;
const bool startIsShowNhanVat = GameScreen::isShowNhanVat;
const bool startIsShowNameSUPER_BOSS = GameScreen::isShowNameSUPER_BOSS;

}  // namespace

void GameScreen::resetStatics() {
    resetCommandStatics();
    // Fields defined without a value start empty: zero, false, null, no elements.
    typeViewPlayer = VIEW_NORMAL;
    pendingViewMode = VIEW_NORMAL;
    tickPvP = 0;
    numEff = 0;
    player = {};
    interfaceGame = std::make_shared<Interface_Game>();
    vecHelp = {};
    h12plus = {};
    isPvPNew = {};
    isShowFocusTK = {};
    timeResetCam = {};
    isMoveCamera = {};
    numMess = {};
    indexHelp = startIndexHelp;
    indexHDVaoLang = {};
    isShowSkillBuff = startIsShowSkillBuff;
    isShowSkillPlayer = startIsShowSkillPlayer;
    isShowNhanVat = startIsShowNhanVat;
    isShowNameSUPER_BOSS = startIsShowNameSUPER_BOSS;
    isShowNameXpArena = {};
    isShowNameWW = {};
    isOpenDao = {};
    vecQuickOpenPotion = {};
    listMonsterCritter = {};
    cmdReConnect = {};
    vecPlayers = {};
    cmdFriendList = {};
    cmdBlackList = {};
    cmdSetPk = {};
    cmdSetDosat = {};
    cmdChangeTouch = {};
    cmdParty = {};
    cmdQuickChat = {};
    cmdLogOut = {};
    cmdShowWC = {};
    cmdBuyGem = {};
    cmdUniform = {};
    cmdDauGia = {};
    cmdSudo = {};
    cmdPet = {};
    vecBoat = {};
    vecBigBossPrimeval = {};
    ClanDao = {};
    vecObjMove = {};
    vecEffect = {};
    vecEffOnMap = {};
}

CORVESSA_STATIC_RESET(GameScreen);


std::shared_ptr<ObjMove> GameScreen::getObjMove(int id, int cat) {
    for (const auto& m : vecObjMove) {
        if (m && !m->isRemove && m->id == id && m->typeObj == cat) return m;
    }
    return nullptr;
}

void GameScreen::checkObjRemoveInVecMove(int id, int cat) {
    for (const auto& m : vecObjMove) {
        if (m && m->id == id && m->typeObj == cat) m->isRemove = true;
    }
}

namespace {

bool effectBudgetAllows(const std::shared_ptr<MainObject>& owner) {
    if (owner && owner == GameScreen::player) return true;
    return GameScreen::vecEffect.size() <= (GameCanvas::lowGraphic ? 20 : 100);
}

}  // namespace

void GameScreen::addEffectEnd(int type, int subtype, int x, int y, int dir, const std::shared_ptr<MainObject>& objEff) {
    if (!effectBudgetAllows(objEff)) return;
    vecEffect.addElement(std::make_shared<Effect_End>(type, subtype, x, y, dir, objEff));
}

std::shared_ptr<Effect_End> GameScreen::createEffectEnd_ObjTo(int type, int subType, int x, int y, int Id, int cat,
                                                              int dir, const std::shared_ptr<MainObject>& objEff) {
    auto eff = std::make_shared<Effect_End>(type, subType, x, y, dir, objEff);
    eff->idObjTo = Id;
    eff->catObjTo = cat;
    return eff;
}

void GameScreen::addEffectEnd_ObjTo(int type, int subType, int x, int y, int Id, int cat, int dir,
                                    const std::shared_ptr<MainObject>& objEff) {
    if (!effectBudgetAllows(objEff)) return;
    vecEffect.addElement(createEffectEnd_ObjTo(type, subType, x, y, Id, cat, dir, objEff));
}

void GameScreen::CreateEffOnMap(int type, int x, int y, int dir, int subtype) {
    if (GameCanvas::lowGraphic || vecEffOnMap.size() > 100) return;
    auto p = std::make_shared<Point>(x + CRes::random(-1, 2), y + CRes::random(-1, 2));
    p->frame = type;
    p->dir = dir;
    p->subType = subtype;
    vecEffOnMap.addElement(p);
}

void GameScreen::CreateEffOnMapFullset(int type, int x, int y, int dir, int subtype) {
    vecEffect.addElement(std::make_shared<Effect_End>(type, subtype, x, y, dir, nullptr));
}

void GameScreen::addEffectBuffNew(const std::shared_ptr<MainObject>& obj, int typeBuff, int time) {
    if (!obj) return;
    auto buff = std::make_shared<MainBuff>(static_cast<int16_t>(typeBuff));
    buff->obj = obj;
    buff->setTimeBuff(time);
    obj->AddBuffNew2(buff);
}

// ---- Map change and frame update ----

int8_t GameScreen::typeViewPlayer = GameScreen::VIEW_NORMAL;
int8_t GameScreen::pendingViewMode = GameScreen::VIEW_NORMAL;
int GameScreen::tickPvP = 0;
int GameScreen::numEff = 0;

void GameScreen::updateEffOnMap() {
    for (int i = 0; i < vecEffOnMap.size(); ++i) {
        const auto p = vecEffOnMap.elementAt(i);
        if (!p) {
            vecEffOnMap.removeElementAt(i--);
            continue;
        }
        ++p->f;
        // A small mark only ages; its owner removes it.
        if (p->fSmall != 0) continue;
        if (p->f == (p->fRe / 6) * 4) p->frame = 1;
        if (p->f == (p->fRe / 6) * 5) p->frame = 2;
        bool stays = p->f <= 99 && p->f <= p->fRe + p->fRe / 2;
        if (p->f >= p->fRe) stays = stays && vecEffOnMap.size() <= 20;
        if (!stays) vecEffOnMap.removeElementAt(i--);
    }
}

bool GameScreen::isOwnOrPet(const MainObject& obj) {
    if (!player) return false;
    if (&obj == player.get()) return true;
    return obj.typeObject == MainObject::CAT_PET && obj.IDMainShiper == player->ID;
}

void GameScreen::RemoveLoadMap() {
    for (int i = 0; i < vecPlayers.size(); ++i) {
        const auto o = vecPlayers.elementAt(i);
        if (o && !isOwnOrPet(*o)) o->isRemove = true;
    }
}

void GameScreen::Show() {
    MainScreen::Show();
    GameCanvas::mapLogin = nullptr;
    vecEffOnMap.removeAllElements();
}

void GameScreen::updateMoveObj(const ObjMove& move) {
    const auto o = MainObject::get_Object(move.id, move.typeObj);
    if (!o) return;
    if (MainObject::getDistance(o->toX, o->toY, move.x, move.y) < o->vMax) return;
    if (o == player) {
        o->toX = move.x;
        o->toY = move.y;
        o->isMoveNor = true;
        return;
    }
    if (o->Action == MainObject::AC_FIRE || o->Action == MainObject::AC_DIE || o->skillCurrent) return;
    if (o->timeBeginUpdateMove < 0) o->timeBeginUpdateMove = GameCanvas::gameTick % 10 + 1;
    o->toXNew = move.x;
    o->toYNew = move.y;
}

void GameScreen::checkRemoveImage(int type) {
    constexpr int idle = 120;
    const bool images = GameMidlet::DEVICE != GameMidlet::WP;
    const auto trim = [&](ObjectData::ImageTable& t) {
        if (images) ObjectData::checkDelHash(t, idle, false);
    };
    switch (type) {
        case 0:
        case 1:
            ObjectData::checkDelHash_Data(DataSkillEff::ALL_EFF_DATA, idle, false);
            trim(ObjectData::HashImageItemMap);
            trim(ObjectData::hashImageIconClan);
            trim(ObjectData::hashImageIconClanBig);
            for (int i = 0; i < vecEffect.size(); ++i)
                if (const auto e = vecEffect.elementAt(i); e && e->isStop) e->isRemove = true;
            break;
        case 2:
            trim(ObjectData::hashImagePotion);
            trim(ObjectData::HashImageMonster);
            trim(ObjectData::hashImageItemOther);
            break;
        case 3:
            trim(ObjectData::hashImageNPC);
            trim(ObjectData::HashImageCharPart);
            trim(ObjectData::hashImageItem);
            trim(ObjectData::hashImageMaterialPotion);
            break;
        case 4:
            trim(ObjectData::HashImageEffClient);
            trim(ObjectData::HashImageOtherNew);
            trim(ObjectData::hashImageBoat);
            trim(ObjectData::HashImageFashion);
            break;
        default: return;
    }
    mSystem::gc();
}

void GameScreen::update() {
    // Moves queued by the messages since the last frame, all applied now.
    while (vecObjMove.size() > 0) {
        const auto move = vecObjMove.elementAt(0);
        vecObjMove.removeElementAt(0);
        if (move && !move->isRemove) updateMoveObj(*move);
    }
    updateBigBossPrimeval();
    // Objects: updated, depth-keyed, and other players dropped after a long time off screen.
    for (int i = 0; i < vecPlayers.size(); ++i) {
        const auto o = vecPlayers.elementAt(i);
        if (!o) {
            vecPlayers.removeElementAt(i--);
            continue;
        }
        if (!o->isRemove) {
            o->update();
            o->ySort = o->y + o->ysai;
            if (o->typeObject != MainObject::CAT_PLAYER || isOwnOrPet(*o)) continue;
            if (MainObject::isInScreen(*o)) {
                o->timeOutScreen = 0;
            } else if (++o->timeOutScreen >= MAX_TIME_OUT_SCREEN) {
                o->isRemove = true;
            }
        } else if (GameCanvas::lowGraphic || o->timeEffRemoveChar <= 0) {
            vecPlayers.removeElementAt(i--);
        } else {
            --o->timeEffRemoveChar;
            o->update();
            o->ySort = o->y + o->ysai;
        }
    }
    numEff = 0;
    for (int i = 0; i < vecEffect.size(); ++i) {
        const auto e = vecEffect.elementAt(i);
        if (!e || e->isRemove) {
            vecEffect.removeElementAt(i--);
            continue;
        }
        // A stopped effect keeps its place for the next one.
        if (e->isStop) continue;
        ++numEff;
        e->update();
    }
    if (tickPvP > 0) --tickPvP;
    if (const auto cam = MainScreen::cameraMain; cam && player && !isMoveCamera) {
        const int w = MotherCanvas::w;
        const int h = MotherCanvas::h;
        const int yAt = LoadMap::specMap == LoadMap::MAP_PHO_BANG_PRIMEVAL ? (h / 5) * 4 : (h / 3) * 2;
        cam->moveCamera(player->x - w / 2, player->y - yAt);
        cam->UpdateCameraGameScreen();
    }
    updateEffOnMap();
    switch (GameCanvas::gameTick % 4000) {
        case 1000: checkRemoveImage(2); break;
        case 2000: checkRemoveImage(3); break;
        case 3000: checkRemoveImage(4); break;
        case 3999: checkRemoveImage(1); break;
        default: break;
    }
    if (GameCanvas::gameTick % 4000 == 2100) {
        std::vector<Request::ObjectKey> players;
        for (int i = 0; i < vecPlayers.size(); ++i) {
            const auto o = vecPlayers.elementAt(i);
            if (o && o->typeObject == MainObject::CAT_PLAYER) players.push_back({o->ID, o->typeObject});
        }
        WorldRequests::checkPlayInMap(players);
    }
    // Map items waiting for their templates.
    LoadMap::sendTemplateRequests();
    if (ReadMessenge::timeLoadItemMap > 0) {
        if (LoadMap::demSendTem == 1000) {
            LoadMap::demSendTem = 0;
            LoadMap::checkSetItemMap();
        }
        if (--ReadMessenge::timeLoadItemMap == 10) {
            LoadMap::checkSetItemMap();
            LoadMap::sortItemLayers();
        }
    }
}

// The command table's fields (GameScreenCommands.cpp).
void GameScreen::resetCommandStatics() {
    objFocus = objGiaotiep = objView = nullptr;
    isShowChat = true;
    isShowNameSetting = true;
    isModerator = false;
    input = nullptr;
    serverCheckGeneration = 0;
    nextFocus = showCharacterSheet = showClan = nullptr;
    clanIdOf = nullptr;
    otherCommand = nullptr;
    openAutoDialog = nullptr;
    layoutTouch = nullptr;
}
