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
#include "world/ObjMove.h"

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
    if (index == CMD_RECONNECT) doReConnect();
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
    // Fields defined without a value start empty: zero, false, null, no elements.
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
