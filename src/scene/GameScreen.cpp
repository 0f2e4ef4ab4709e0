/*
 * Holds the state of the running game world and steps it once per frame. Messages and skills do
 * not touch the live lists directly: moves wait in vecObjMove, attacks in vecObjFire and new
 * effects in vecEffTam until update takes them in. Objects and effects leave the same way, by
 * being marked isRemove first and erased by a later pass. An effect budget, counted in numEff,
 * limits what may be queued, and updateCamera picks what the view follows after the objects have
 * moved.
 */
#include "scene/GameScreen.h"

#include "world/EffectAuto.h"

#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/Point.h"
#include "base/mSystem.h"
#include "platform/EngineLog.h"
#include "effects/DataSkillEff.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "items/MainSkill.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"
#include "scene/Effect_Map.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MainHelp.h"
#include "scene/MapBackGround.h"
#include "skills/Object_Effect_Skill.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/BigBossPrimeval.h"
#include "world/Boat.h"
#include "world/Camera.h"
#include "world/CharPartInfo.h"
#include "world/MainBuff.h"
#include "world/MainItemMap.h"
#include "world/MainMonster.h"
#include "world/MainObject.h"
#include "world/NPC.h"
#include "world/ObjMove.h"
#include "world/Other_Player.h"
#include "world/Player.h"
#include "world/WorldRequests.h"
#include <charconv>
#include <stdexcept>

std::shared_ptr<MainObject> GameScreenState::player;
std::shared_ptr<Interface_Game> GameScreenState::interfaceGame = std::make_shared<Interface_Game>();
std::shared_ptr<mVector<std::shared_ptr<MainHelp>>> GameScreenState::vecHelp;
int GameScreenState::h12plus = 0;
bool GameScreen::isPvPNew = false;
bool GameScreen::isShowFocusTK = false;
bool GameScreen::isShowTextTab = false;
int GameScreen::timeResetCam = 0;
bool GameScreen::isMoveCamera = false;
int GameScreenState::numMess = 0;
int GameScreenState::indexHelp = -1;
int GameScreen::indexHDVaoLang = 0;
bool GameScreen::isShowSkillBuff = true;
bool GameScreen::isShowSkillPlayer = true;
bool GameScreen::isShowNhanVat = true;
bool GameScreen::isShowNameSUPER_BOSS = true;
bool GameScreen::isShowNameXpArena = false;
bool GameScreen::isShowNameWW = false;
bool GameScreen::isOpenDao = false;
mVector<std::shared_ptr<ItemQuickOpen>> GameScreen::vecQuickOpenPotion;
// The creatures of the catching event until its message names others.
const std::vector<int16_t> GameScreen::LIST_MONSTER_CRITTER_START = {115, 116, 117, 118, 119, 121, 128, 129,
                                                                     130, 131, 168, 169, 170, 171, 172};
std::vector<int16_t> GameScreen::listMonsterCritter = GameScreen::LIST_MONSTER_CRITTER_START;
std::shared_ptr<iCommand> GameScreen::cmdReConnect;
mVector<std::shared_ptr<MainObject>> GameScreenState::vecPlayers;
mVector<std::shared_ptr<Boat>> GameScreen::vecBoat;
mVector<std::shared_ptr<ObjMove>> GameScreen::vecObjMove;
mVector<std::shared_ptr<MainEffect>> GameScreen::vecEffect;
mVector<std::shared_ptr<Point>> GameScreen::vecEffOnMap;
std::shared_ptr<MainObject> GameScreenState::objFocus;
std::shared_ptr<MainObject> GameScreen::objGiaotiep, GameScreen::objPvPNew, GameScreen::objView;
mVector<std::shared_ptr<MainEffect>> GameScreen::vecEffTam;
mVector<std::shared_ptr<MainEffect>> GameScreen::VecNum;
mVector<std::shared_ptr<DataSkillEff>> GameScreen::vecHighDataEff;
mVector<std::shared_ptr<Message>> GameScreen::vecObjFire;
int GameScreen::xMoveCam = 0, GameScreen::yMoveCam = 0, GameScreen::xCur = 0, GameScreen::yCur = 0;
bool GameScreen::isMoveCamEff = false;
bool GameScreen::isSetObjdDefault = false;

std::shared_ptr<MainScreen> GameScreenState::gameScreen() { return CanvasScreens::gameScr; }

void GameScreen::commandPointer(int index, int subIndex) {
    runCommand(index, subIndex);
    MainScreen::commandPointer(index, subIndex);
}

// isOffAll overrides the single switches; an unknown type counts as switched on.
bool GameScreen::getIsOffAdmin(int type) {
    if (isOffAll) return true;
    switch (type) {
        case ADMIN_OFF_NAME: return !isShowName;
        case ADMIN_OFF_INTERFACE: return !isPaintInterface;
        case ADMIN_OFF_CHAT: return !isShowChat;
        default: return false;
    }
}

void GameScreen::addHelp(int type, int typeSub) {
    // The list is null at the start and after a reset, so the first step creates it.
    if (!vecHelp) vecHelp = std::make_shared<mVector<std::shared_ptr<MainHelp>>>();
    auto step = std::make_shared<MainHelp>(type, typeSub);
    vecHelp->addElement(step);
    step->openDialog();
}

std::shared_ptr<MainObject> GameScreen::findObjByID(int id) {
    for (const auto& obj : vecPlayers) {
        // The first match wins whatever its kind, and an object already marked isRemove can still
        // be returned.
        if (obj && obj->ID == id) return obj;
    }
    return nullptr;
}

void GameScreen::ShowInfoOtherPlayer(const std::string& name) { SocialRequests::Show_Player_Info(name); }

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startIndexHelp = GameScreenState::indexHelp;
// resetStatics copies these constants back, so a default changed at its definition above is
// followed by the reset as well.
const bool startIsShowSkillBuff = GameScreen::isShowSkillBuff;
const bool startIsShowSkillPlayer = GameScreen::isShowSkillPlayer;
const bool startIsShowNhanVat = GameScreen::isShowNhanVat;
const bool startIsShowNameSUPER_BOSS = GameScreen::isShowNameSUPER_BOSS;

}  // namespace

bool GameScreen::isPaintInfoFocus = false;

void GameScreenState::resetStatics() {
    player = {};
    // The interface gets a fresh object, while player and vecHelp go back to null as at program
    // start.
    interfaceGame = std::make_shared<Interface_Game>();
    vecHelp = {};
    h12plus = {};
    numMess = {};
    indexHelp = startIndexHelp;
    vecPlayers = {};
    objFocus = nullptr;
}

void GameScreen::resetStatics() {
    // The tests that reset the game screen alone expect its whole state back.
    GameScreenState::resetStatics();
    cmdGiaoTiep = nullptr;
    resetCommandStatics();
    resetActorStatics();
    // Fields defined without a value start empty: zero, false, null, no elements.
    isPaintInfoFocus = false;
    xMoveCam = yMoveCam = xCur = yCur = 0;
    typeViewPlayer = VIEW_NORMAL;
    isShowNameSetting = true;
    isShowIndex = false;
    pendingViewMode = VIEW_NORMAL;
    tickPvP = 0;
    numEff = 0;
    droppedEffects = 0;
    droppedLoggedAtMs = 0;
    isPvPNew = {};
    isShowFocusTK = {};
    isShowTextTab = false;
    timeResetCam = {};
    isMoveCamera = {};
    indexHDVaoLang = {};
    isShowSkillBuff = startIsShowSkillBuff;
    isShowSkillPlayer = startIsShowSkillPlayer;
    isShowNhanVat = startIsShowNhanVat;
    isShowNameSUPER_BOSS = startIsShowNameSUPER_BOSS;
    isShowNameXpArena = {};
    isShowNameWW = {};
    isOpenDao = {};
    vecQuickOpenPotion = {};
    // Copied from the constant list, so a list changed during the event leaves the start list
    // intact.
    listMonsterCritter = LIST_MONSTER_CRITTER_START;
    cmdReConnect = {};
    vecBoat = {};
    vecBigBossPrimeval = {};
    ClanDao = {};
    vecObjMove = {};
    vecEffect = {};
    vecEffOnMap = {};
    // World paint.
    effMap = {};
    effSea = {};
    dx = 0;
    dy = 0;
    typePaintGameScreen = 0;
    vecEffSkillSpec = {};
    // Depends on the canvas height at the time of the reset: a height of 240 gives 40.
    size = MotherCanvas::h / 6;
    isOffAll = false;
    isShowName = true;
    isPaintInterface = true;
    isShowChat = true;
    resetPaintStatics();
    objGiaotiep = objPvPNew = objView = {};
    vecEffTam = {};
    VecNum = {};
    vecHighDataEff = {};
    vecObjFire = {};
    xMoveCam = yMoveCam = xCur = yCur = 0;
    isMoveCamEff = false;
    isSetObjdDefault = false;
}

CORVESSA_STATIC_RESET(GameScreenState);
CORVESSA_STATIC_RESET(GameScreen);

std::shared_ptr<ObjMove> GameScreen::getObjMove(int id, int cat) {
    for (const auto& m : vecObjMove) {
        // Id and kind must both match, and a cancelled move is passed over, so the caller never
        // gets one that drainMoves would discard.
        if (m && !m->isRemove && m->id == id && m->typeObj == cat) return m;
    }
    return nullptr;
}

void GameScreen::checkObjRemoveInVecMove(int id, int cat) {
    for (const auto& m : vecObjMove) {
        // Marks every matching move instead of erasing it, which leaves the queue's order and
        // indexes alone; drainMoves later drops the marked ones unapplied.
        if (m && m->id == id && m->typeObj == cat) m->isRemove = true;
    }
}

namespace {

// Queues an end effect under the budget; the effect is built only when it may go.
template <class Build>
void postEnd(const std::shared_ptr<MainObject>& owner, Build build) {
    // A refusal is counted here for the log. The builders passed in capture their arguments by
    // reference, which holds because they run before this call returns or not at all.
    if (!GameScreen::effectMayQueue(owner)) return;
    GameScreen::vecEffTam.addElement(build());
}

}  // namespace

// The create functions only build an effect and leave it to the caller; the addEffectEnd family
// queues it under the budget.
std::shared_ptr<Effect_End> GameScreen::CreateEffectEnd(int type, int subType, int x, int y, int dir,
                                                        const std::shared_ptr<MainObject>& objEff) {
    return std::make_shared<Effect_End>(type, subType, x, y, dir, objEff);
}

std::shared_ptr<Effect_End> GameScreen::createEffEnd(int type, int subType, int x, int y, int xTo, int yTo) {
    return std::make_shared<Effect_End>(type, subType, x, y, xTo, yTo, 0, nullptr);
}

std::shared_ptr<Effect_End> GameScreen::createEffectEndTime(int type, int subType, int x, int y, int time, int dir,
                                                            const std::shared_ptr<MainObject>& objEff) {
    auto eff = std::make_shared<Effect_End>(type, subType, x, y, dir, objEff);
    // Set before the effect is queued, so it is in place when update calls CreateEffectSkill.
    eff->time = time;
    return eff;
}

std::shared_ptr<Effect_End> GameScreen::createEffectEnd_ObjTo(int type, int subType, int x, int y, int Id, int cat,
                                                              int dir, const std::shared_ptr<MainObject>& objEff,
                                                              int time) {
    return std::make_shared<Effect_End>(type, subType, x, y, Id, cat, dir, objEff, time);
}

void GameScreen::addEffectEnd(int type, int subtype, int x, int y, int dir, const std::shared_ptr<MainObject>& objEff) {
    postEnd(objEff, [&] { return CreateEffectEnd(type, subtype, x, y, dir, objEff); });
}

// One int more than the overload above, placed before dir. Leaving out time still compiles and
// picks the other overload, with the last int read as dir.
void GameScreen::addEffectEnd(int type, int subtype, int x, int y, int time, int dir,
                              const std::shared_ptr<MainObject>& objEff) {
    postEnd(objEff, [&] { return createEffectEndTime(type, subtype, x, y, time, dir, objEff); });
}

void GameScreen::addEffectEnd_ToX_ToY(int type, int subtype, int x, int y, int xTo, int yTo, int dir,
                                      const std::shared_ptr<MainObject>& objEff) {
    postEnd(objEff, [&] { return std::make_shared<Effect_End>(type, subtype, x, y, xTo, yTo, dir, objEff); });
}

void GameScreen::addEffectEnd_ObjTo(int type, int subType, int x, int y, int Id, int cat, int dir,
                                    const std::shared_ptr<MainObject>& objEff) {
    postEnd(objEff, [&] { return createEffectEnd_ObjTo(type, subType, x, y, Id, cat, dir, objEff); });
}

void GameScreen::addEffectEnd_ObjTo(int type, int subType, int x, int y, int Id, int cat, int idImage, int dir,
                                    const std::shared_ptr<MainObject>& objEff) {
    postEnd(objEff, [&] {
        auto eff = createEffectEnd_ObjTo(type, subType, x, y, Id, cat, dir, objEff);
        // The image id is cut to 16 bits and stored before the effect enters the queue.
        eff->idPotion = static_cast<int16_t>(idImage);
        return eff;
    });
}

void GameScreen::addEffectEnd_Time(int type, int subType, int x, int y, int Id, int cat, int dir,
                                   const std::shared_ptr<MainObject>& objEff, int time) {
    postEnd(objEff, [&] { return createEffectEnd_ObjTo(type, subType, x, y, Id, cat, dir, objEff, time); });
}

void GameScreen::CreateEffOnMap(int type, int x, int y, int dir, int subtype) {
    // Ground marks are decoration only, so low graphics goes without them.
    if (MotherCanvas::lowGraphic) return;
    const int n = vecEffOnMap.size();
    // At exactly 100 marks one more is still added, so the list tops out at 101.
    if (n > 100) return;
    auto p = std::make_shared<Point>(x + CRes::random_Am_0(2), y + CRes::random_Am_0(2));
    p->fSmall = type;
    // Keeps the subtype to two variants; 3 becomes 1.
    p->subType = subtype % 2;
    p->dis = dir;
    // A crowded ground lets its marks go sooner; device kind 0 keeps them shorter still.
    if (GameMidlet::DEVICE != 0) {
        // fRe is the age in frames at which a mark may start to leave; updateEffOnMap derives the
        // fading steps from it.
        p->fRe = n < 50 ? CRes::random(50, 70) : CRes::random(20, 30);
    } else {
        p->fRe = n < 50 ? CRes::random(15, 25) : CRes::random(8, 15);
    }
    vecEffOnMap.addElement(p);
}

void GameScreen::CreateEffOnMapFullset(int type, int x, int y, int dir, int subtype) {
    (void)subtype;
    if (!checkAddEff()) return;
    vecEffTam.addElement(std::make_shared<Effect_End>(type, 0, x, y, dir, nullptr));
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
bool GameScreen::isShowNameSetting = true;
bool GameScreen::isShowIndex = false;
int8_t GameScreen::pendingViewMode = GameScreen::VIEW_NORMAL;
int GameScreen::tickPvP = 0;
int GameScreen::numEff = 0;
int GameScreen::droppedEffects = 0;
int64_t GameScreen::droppedLoggedAtMs = 0;

// Ages the ground marks, changes their picture as they fade and removes the old ones. Stepping the
// index back after a removal keeps the entry that moved into the gap from being skipped.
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
        // The division comes first and rounds down. With fRe 60 the picture changes at age 40 and
        // again at 50; with fRe 20 the steps fall at 12 and 15.
        if (p->f == (p->fRe / 6) * 4) p->frame = 1;
        if (p->f == (p->fRe / 6) * 5) p->frame = 2;
        // From age fRe on, a mark stays only while at most 20 marks lie on the map, and never
        // beyond one and a half times fRe or age 99. With fRe 60 the last possible age is 90; with
        // fRe 70 the limit of 99 cuts in before 105.
        bool stays = p->f <= 99 && p->f <= p->fRe + p->fRe / 2;
        if (p->f >= p->fRe) stays = stays && vecEffOnMap.size() <= 20;
        if (!stays) vecEffOnMap.removeElementAt(i--);
    }
}

// Compares the object itself for the player, but the owner's id for a pet. Without a player
// nothing counts as own, so RemoveLoadMap then marks everything.
bool GameScreen::isOwnOrPet(const MainObject& obj) {
    if (!player) return false;
    if (&obj == player.get()) return true;
    return obj.typeObject == MainObject::CAT_PET && obj.IDMainShiper == player->ID;
}

void GameScreen::RemoveLoadMap() {
    for (int i = 0; i < vecPlayers.size(); ++i) {
        const auto o = vecPlayers.elementAt(i);
        // Only marked here; the object loop in update erases them. The own player and pet are
        // carried over to the next map.
        if (o && !isOwnOrPet(*o)) o->isRemove = true;
    }
    vecBoat.removeAllElements();
    // The tint of message 73 belongs to the map left.
    if (const auto screen = CanvasScreens::gameScr) screen->resetRecAlpha();
}

void GameScreen::Show() {
    left = right = center = nullptr;
    Interface_Game::timeShowNear = 0;
    MainScreen::Show();
    CanvasScreens::mapLogin = nullptr;
    // Applies the current view mode again, after the base class has done its own Show.
    setTypeViewPlayer(typeViewPlayer);
    vecEffOnMap.removeAllElements();
    // In a village the bag's materials and gems go to the chest when the player chose so.
    if (LoadMap::mapLang()) {
        // The setting is 1 for materials, 2 for gems and 3 for both, which is why 3 appears in
        // both tests.
        if (Player::isAutoMaterial == 1 || Player::isAutoMaterial == 3) Player::SetMaterialToChest(7);
        if (Player::isAutoMaterial == 2 || Player::isAutoMaterial == 3) Player::SetDiamondToChest();
    }
    // Dropped so that updateCamera makes a new duel button when the next duel needs one.
    cmdInfoDoithu = nullptr;
    if (auto* crew = Interface_Game::crewNews.get()) crew->recount();
}

// Turns one queued move into a walking target. An unknown object gets a temporary one, the own
// player is redirected at once, and everyone else gets the target as a pending one with a short
// delay.
void GameScreen::updateMoveObj(const ObjMove& move) {
    const auto o = MainObject::get_Object(move.id, move.typeObj);
    if (!o) {
        addPlaceholder(move);
        return;
    }
    // A target closer than one step to the present one changes nothing. With vMax 5, a shift of 4
    // is ignored and one of 5 is taken.
    if (MainObject::getDistance(o->toX, o->toY, move.x, move.y) < o->vMax) return;
    if (o == player) {
        o->toX = move.x;
        o->toY = move.y;
        o->isMoveNor = true;
        return;
    }
    // The move is already off the queue, so for an object that is attacking, dying or using a
    // skill it is lost, not postponed.
    if (o->Action == MainObject::AC_FIRE || o->Action == MainObject::AC_DIE || o->skillCurrent) return;
    // A delay of 1 to 10 taken from the tick: tick 37 gives 8. It is set only when none is
    // pending, so a stream of moves cannot keep pushing the start back.
    if (o->timeBeginUpdateMove < 0) o->timeBeginUpdateMove = MotherCanvas::gameTick % 10 + 1;
    o->toXNew = move.x;
    o->toYNew = move.y;
}

// Clears one group of caches per call. Device kind WP keeps its images, though the data, character
// parts and stopped effects are still handled. An unknown type returns without the collection at
// the end.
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
            // Character parts not looked up for four minutes are let go.
            CharPartInfo::checkDelHashCharPart(CharPartInfo::hashMyPart, 240);
            trim(ObjectData::hashImageItemOther);
            break;
        case 3:
            trim(ObjectData::hashImageNPC);
            trim(ObjectData::HashImageCharPart);
            trim(ObjectData::hashImageItem);
            trim(ObjectData::hashImageMaterialPotion);
            // Spent numbers stop being reusable places and leave with the next frame.
            for (int i = 0; i < VecNum.size(); ++i)
                if (const auto e = VecNum.elementAt(i); e && e->isStop) e->isRemove = true;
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

namespace {

void drainMoves() {
    while (GameScreen::vecObjMove.size() > 0) {
        const auto move = GameScreen::vecObjMove.elementAt(0);
        // Taken off before it is applied, so each move is handled once and the loop always gets
        // shorter.
        GameScreen::vecObjMove.removeElementAt(0);
        if (move && !move->isRemove) GameScreen::updateMoveObj(*move);
    }
}

// Steps a list of effects or numbers: removed entries go, stopped ones stay as places.
int updateEffects(mVector<std::shared_ptr<MainEffect>>& list) {
    int running = 0;
    for (int i = 0; i < list.size(); ++i) {
        const auto e = list.elementAt(i);
        if (!e || e->isRemove) {
            list.removeElementAt(i--);
            continue;
        }
        // Kept in the list on purpose: find_Index_Stop looks for these places when a new effect or
        // number arrives.
        if (e->isStop) continue;
        ++running;
        e->update();
    }
    return running;
}

// The first object the duel camera follows: not the own player, or on map 59 a monster.
std::shared_ptr<MainObject> duelTarget() {
    for (int i = 0; i < GameScreenState::vecPlayers.size(); ++i) {
        const auto o = GameScreenState::vecPlayers.elementAt(i);
        if (!o) continue;
        if (LoadMap::idMap == 59 ? o->typeObject == MainObject::CAT_MONSTER : o != GameScreenState::player) return o;
    }
    return nullptr;
}

}  // namespace

// Runs one frame in a fixed order. Queued moves and attacks are applied before the objects step,
// so they take effect in the same frame. The camera follows once the objects have reached their
// new places. Running effects are counted before the queued ones start, because starting adds to
// that count.
void GameScreen::update() {
    // The scripted passage maps run themselves; their hooks are set by the passages.
    if (!LoadMap::isOnlineMap) {
        if (LoadMap::specMap == LoadMap::MAP_RAMPART || LoadMap::specMap == LoadMap::MAP_GOTO_SKY ||
            LoadMap::specMap == LoadMap::MAP_GOTO_SHRINE) {
            if (auto* passages = LoadMap::passages.get()) passages->update(LoadMap::specMap);
            // On these maps the rest of the frame is skipped, so moves have to be drained here. On
            // the rampart map they stay queued.
            if (LoadMap::specMap != LoadMap::MAP_RAMPART) drainMoves();
            return;
        }
    }
    if (const auto dialog = CanvasScreens::showDialog) dialog->update();
    updateBigBossPrimeval();
    if (Interface_Game::timeShowNear >= -4) Interface_Game::updateShowNear();
    if (const auto back = CanvasScreens::mapBack) {
        back->updateCloud();
        back->update();
    }
    // Animated decorations and boats of the object layer.
    for (int i = 0; i < LoadMap::mItemMap[3].size(); ++i) {
        const auto item = LoadMap::mItemMap[3].elementAt(i);
        if (item && item->TypeItem == 1) item->update();
    }
    // Moves queued by the messages since the last frame, all applied now.
    drainMoves();
    readVecFire();
    // Objects: updated, depth-keyed, and other players dropped after a long time off screen.
    for (int i = 0; i < vecPlayers.size(); ++i) {
        const auto o = vecPlayers.elementAt(i);
        if (!o) {
            vecPlayers.removeElementAt(i--);
            continue;
        }
        if (!o->isRemove) {
            o->update();
            // Depth key for painting: the object's foot position plus its own correction, taken
            // after the update has moved it.
            o->ySort = o->y + o->ysai;
            // Only players are dropped for being out of view; monsters and other kinds stay until
            // something marks them.
            if (o->typeObject != MainObject::CAT_PLAYER) continue;
            if (isOwnOrPet(*o) || MainObject::isInScreen(*o)) {
                o->timeOutScreen = 0;
            } else if (++o->timeOutScreen >= MAX_TIME_OUT_SCREEN) {
                o->isRemove = true;
            }
            // The first other player met becomes the duel opponent and is kept until the field is
            // cleared.
            if (isPvPNew && !objPvPNew && o != player) objPvPNew = o;
        } else if (MotherCanvas::lowGraphic || o->timeEffRemoveChar <= 0) {
            if (const auto npc = std::dynamic_pointer_cast<NPC>(o)) npc->freeFootprint();
            // Two monsters fighting each other hold each other as their focus: a leaver lets go.
            o->objMainFocus = nullptr;
            vecPlayers.removeElementAt(i--);
        } else {
            // A marked object lives on for this many frames and is still updated and sorted. Low
            // graphics skips the wait and erases it at once.
            --o->timeEffRemoveChar;
            o->update();
            o->ySort = o->y + o->ysai;
        }
    }
    // Data effects: the entry moving into a freed place waits for the next frame.
    for (int i = 0; i < vecHighDataEff.size(); ++i) {
        const auto e = vecHighDataEff.elementAt(i);
        if (!e) continue;
        e->update();
        if (e->wantDestroy) vecHighDataEff.removeElementAt(i);
    }
    numEff = updateEffects(vecEffect);
    updateEffects(VecNum);
    updateCamera();
    // Checked after the objects have moved; the centre command goes too, as it belongs to the lost
    // focus.
    if (objFocus && objFocus->returnAction()) {
        objFocus = nullptr;
        center = nullptr;
    }
    // Effects posted since the last frame start now; those posted meanwhile wait. The ones
    // started run from now on and count against the budget at once.
    const int queued = vecEffTam.size();
    for (int k = 0; k < queued && vecEffTam.size() > 0; ++k) {
        const auto e = vecEffTam.elementAt(0);
        vecEffTam.removeElementAt(0);
        // An effect that declines to start is dropped here and does not count as running.
        if (!e || !e->CreateEffectSkill()) continue;
        ++numEff;
        const int at = find_Index_Stop(vecEffect);
        // An index inside the list is a stopped effect whose place is reused, so the list does not
        // grow with every effect. Otherwise the new one goes at the end.
        if (at < vecEffect.size()) {
            vecEffect.setElementAt(e, at);
        } else {
            vecEffect.addElement(e);
        }
    }
    logDroppedEffects();
    Interface_Game::updateNumMess();
    Interface_Game::updateMoveTo();
    if (interfaceGame) interfaceGame->updateShowNameMap();
    if (effMap) effMap->update();
    if (effSea) effSea->updateSea();
    updateEffOnMap();
    if (typePaintGameScreen != 0) {
        const int w = MotherCanvas::w;
        for (int i = 0; i < vecEffSkillSpec.size(); ++i) {
            const auto p = vecEffSkillSpec.elementAt(i);
            if (!p) continue;
            p->update();
            // A point past the left edge comes back beyond the right one, at a random distance so
            // they do not return as a column. Its height follows its index: entry 3 returns near y
            // 35.
            if (p->x < -10) {
                p->x = w + CRes::random(std::max(1, w / 4));
                p->y = 5 + 10 * i + CRes::random_Am_0(4);
                createPoint(*p);
            }
        }
    }
    // One cache group per thousand ticks, so no single frame clears them all. The last falls on
    // 3999 rather than 0, which keeps it off the very first tick.
    switch (MotherCanvas::gameTick % 4000) {
        case 1000: checkRemoveImage(2); break;
        case 2000: checkRemoveImage(3); break;
        case 3000: checkRemoveImage(4); break;
        case 3999: checkRemoveImage(1); break;
        default: break;
    }
    // Once per 4000 ticks the ids of all players held here go out to be checked, a hundred ticks
    // after the cleanup at 2000.
    if (MotherCanvas::gameTick % 4000 == 2100) {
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
        // The countdown gives late templates time to arrive. When it reaches 10 the items are set
        // a last time from here, and then the layers are sorted, since new items change their
        // order.
        if (--ReadMessenge::timeLoadItemMap == 10) {
            LoadMap::checkSetItemMap();
            LoadMap::sortItemLayers();
        }
    }
}

// Chooses what the view follows, first match first: a camera moved by hand, a special view mode,
// an effect that holds the camera, the duel target, then the own player. UpdateCameraGameScreen
// runs in every case, after the target is set.
void GameScreen::updateCamera() {
    // The duel button is taken from the centre only if it is still there, so another command
    // placed meanwhile survives.
    if (tickPvP > 0 && --tickPvP == 0 && cmdInfoDoithu && center == cmdInfoDoithu) center = nullptr;
    const auto cam = MainScreen::cameraMain;
    if (!cam) return;
    const int w = MotherCanvas::w;
    const int h = MotherCanvas::h;
    const bool room = isRoom();
    if (isMoveCamera) {
        cam->setCameraWithLim(xCur - xMoveCam, yCur - yMoveCam, room);
    } else if (typeViewPlayer != VIEW_NORMAL) {
        if (objView) {
            // Puts the object at half the width and two thirds of the height. On 320 × 240, an
            // object at (500, 400) gives a camera target of (340, 240).
            cam->moveCamera(objView->x - w / 2, objView->y - (h / 3) * 2);
        } else {
            cam->setCameraWithLim(xCur - xMoveCam, yCur - yMoveCam, room);
        }
    } else if (isMoveCamEff) {
        // The effect has the camera.
    } else {
        const auto target = tickPvP > 0 && vecPlayers.size() >= 2 ? duelTarget() : nullptr;
        if (target) {
            cam->moveCamera(target->x - w / 2, target->y - (h / 3) * 2);
            // Made once per duel camera, as the pointer is then set; map 59 follows a monster and
            // gets no button.
            if (!cmdInfoDoithu && LoadMap::idMap != 59) {
                cmdInfoDoithu = std::make_shared<iCommand>(T::info, CMD_INFO_DOITHU, this);
                center = cmdInfoDoithu;
                AvMain::setPosCMD(cmdInfoDoithu, 0);
            }
        } else if (player) {
            // On this map the player stands lower, at four fifths: 192 of 240 pixels instead of
            // 160.
            const int yAt = LoadMap::specMap == LoadMap::MAP_PHO_BANG_PRIMEVAL ? (h / 5) * 4 : (h / 3) * 2;
            cam->moveCamera(player->x - w / 2, player->y - yAt);
        }
    }
    cam->UpdateCameraGameScreen();
    // The view stays on the map: above its top edge there is nothing to walk to, and on a tall
    // window the band would outgrow the sky the backdrop draws there.
    if (cam->yCam < 0) cam->yCam = 0;
}

// ---- Effect queue and world-list operations ----

bool GameScreen::checkAddEff() {
    // The limits let one more through at the boundary: with 20 running, low graphics still accepts
    // an effect, and with 21 it does not.
    if (MotherCanvas::lowGraphic && numEff > 20) return false;
    return numEff <= 100;
}

bool GameScreen::effectMayQueue(const std::shared_ptr<MainObject>& owner) {
    // The queue itself holds no more than the ceiling: a burst of messages within one frame
    // cannot pile effects up before the budget has counted them.
    const int queued = vecEffTam.size();
    // The own player's effects are measured against the full ceiling, running and queued together;
    // all others must pass checkAddEff. The test for a null owner matters when there is no player
    // yet, as two null pointers would compare equal and pass for the own player.
    const bool may = queued < MAX_EFFECTS && (owner && owner == player ? numEff + queued < MAX_EFFECTS : checkAddEff());
    if (!may) ++droppedEffects;
    return may;
}

void GameScreen::logDroppedEffects() {
    // Drops go on being counted during the five seconds, so the next line reports them all. After
    // a quiet spell the first drop is logged with the next frame.
    if (droppedEffects == 0 || MotherCanvas::timeNow - droppedLoggedAtMs < 5000) return;
    // Counted and limited here: one line for every effect dropped since the last.
    const std::string line =
        std::to_string(droppedEffects) + " effects over the budget dropped (" + std::to_string(numEff) + " running)";
    platform::EngineLog::warning(line);
    ClientDiagnostics::Log(line);
    droppedEffects = 0;
    droppedLoggedAtMs = MotherCanvas::timeNow;
}

void GameScreen::addNumber(const std::shared_ptr<MainEffect>& num) {
    if (!num) return;
    // Numbers skip the effect budget; their list is held down by reusing the places of stopped
    // ones.
    const int at = find_Index_Stop(VecNum);
    if (at < VecNum.size()) {
        VecNum.setElementAt(num, at);
    } else {
        VecNum.addElement(num);
    }
}

void GameScreen::addEffectNum(const std::string& text, int x, int y, int8_t colorKind) {
    addNumber(std::make_shared<EffectNum>(text, x, y, colorKind, nullptr, 0));
}

void GameScreen::addEffectNumImage(const std::string& text, int x, int y, int8_t colorKind,
                                   const std::shared_ptr<FrameImage>& strip, int frame) {
    addNumber(std::make_shared<EffectNum>(text, x, y, colorKind, strip, frame));
}

void GameScreen::addHightDataeff(int16_t id, int x, int y) { addHightDataeff(id, x, y, false); }

void GameScreen::addHightDataeff(int16_t id, int x, int y, bool changeFlip) {
    vecHighDataEff.addElement(std::make_shared<DataSkillEff>(id, x, y, changeFlip));
}

bool GameScreen::isRoom() { return LoadMap::idMap == 100 || LoadMap::idMap == 101; }

// ---- Deferred fire ----

void GameScreen::addFire(const std::shared_ptr<Message>& msg, bool isOld) {
    // While isNextMap is false new attacks are thrown away, whereas those already queued are kept
    // by readVecFire.
    if (!msg || !LoadMapScreen::isNextMap) return;
    // Every queued attack carries the attacker's HP and MP, so a normal frame reads them all;
    // the queue empties each frame and the session bounds what one frame can bring. Low
    // graphics keeps only the newest, from the second place on: the oldest is the one read.
    if (MotherCanvas::lowGraphic && vecObjFire.size() >= MAX_FIRE_QUEUE_LOW) vecObjFire.removeElementAt(1);
    // Tells readVecFire which layout to expect: the old one has no magic damage field.
    msg->isOld = isOld ? 1 : 0;
    vecObjFire.addElement(msg);
}

// Reads the queued attacks in order of arrival and hands each to its attacker. Each message has
// its own reader, so leaving one half read does not disturb the next.
void GameScreen::readVecFire() {
    while (vecObjFire.size() > 0) {
        const auto msg = vecObjFire.elementAt(0);
        if (!LoadMapScreen::isNextMap) return;
        // Removed before it is read, so a message that throws is not tried again in the next
        // frame.
        vecObjFire.removeElementAt(0);
        if (!msg || !msg->dis) continue;
        myReader& r = *msg->dis;
        try {
            const int16_t id = r.readShort();
            const int8_t kind = r.readByte();
            const auto attacker = MainObject::get_Object(id, kind);
            if (!attacker) continue;
            // Low graphics leaves out fights 240 pixels or more from the player. This comes before
            // HP and MP are read, so those of a distant attacker are not refreshed.
            if (MotherCanvas::lowGraphic && attacker != player && player &&
                MainObject::getDistance(attacker->x, attacker->y, player->x, player->y) >= 240)
                continue;
            if (attacker->timeDragon <= 0) attacker->frameOneStep = 20;
            attacker->timeDragon = 150;
            attacker->Hp = r.readInt();
            attacker->Mp = r.readInt();
            const int16_t effect = r.readShort();
            const int n = r.readByte();
            // An attack without targets still serves to bring the attacker's HP and MP up to date.
            if (n <= 0) continue;
            mVector<std::shared_ptr<Object_Effect_Skill>> targets;
            for (int i = 0; i < n; ++i) {
                const int16_t tid = r.readShort();
                const int8_t tkind = r.readByte();
                auto target = std::make_shared<Object_Effect_Skill>(tid, tkind);
                const int hpShow = r.readInt();
                // Reading this from an old message would take the next field's bytes and shift
                // everything after it.
                const int hpMagic = msg->isOld == 1 ? 0 : r.readInt();
                const int hpLast = r.readInt();
                const int m = r.readByte();
                if (m < 0) throw std::length_error("negative extra-effect count");
                // Each extra effect is three shorts, 6 bytes. The count is checked before the loop
                // adds anything to the target's lists.
                r.checkCount(m, 6, "extra effects");
                for (int k = 0; k < m; ++k) {
                    target->mEffTypePlus.push_back(r.readShort());
                    target->mEff_HP_Plus.push_back(r.readShort());
                    target->mEff_Time_Plus.push_back(r.readShort());
                }
                // The order differs from the message: shown, last, magic here, but shown, magic,
                // last on the wire.
                target->setHP(hpShow, hpLast, hpMagic);
                targets.addElement(target);
            }
            // Reached only when every target was read, so a damaged message starts no attack,
            // though the attacker's HP and MP may already have changed.
            attacker->addSkillFire(std::make_shared<MainSkill>(-1, effect), targets);
        } catch (const std::exception& e) {
            // Caught inside the loop, so one bad message costs only itself and the rest of the
            // queue is still read.
            ClientDiagnostics::Log(std::string("fire message dropped: ") + e.what());
        }
    }
}

// Creates a temporary object at the move's position and asks for its details, so something known
// only by id can already be shown. Kinds other than monster, player and NPC are ignored.
void GameScreen::addPlaceholder(const ObjMove& move) {
    // A full map asks for no more objects.
    if (worldListFull()) return;
    std::shared_ptr<MainObject> o;
    if (move.typeObj == MainObject::CAT_MONSTER) {
        o = std::make_shared<MainMonster>(move.id, move.x, move.y);
        WorldRequests::monster_info(move.id);
    } else if (move.typeObj == MainObject::CAT_PLAYER || move.typeObj == MainObject::CAT_NPC) {
        o = std::make_shared<Other_Player>(move.id, move.typeObj, "", move.x, move.y);
        // Direction is unknown at this point, so one of two facings is drawn at random.
        o->Dir = CRes::random(2) == 0 ? 2 : 0;
        WorldRequests::char_info(move.id);
    } else {
        return;
    }
    // Records when the details were asked for, before the object joins the world list.
    o->timeLoadInfo = MotherCanvas::timeNow;
    addPlayer(o);
}

void GameScreen::setWeather(int8_t kind, int8_t level) {
    // A negative kind means no weather. Any other call replaces the layer, so its particles start
    // afresh even when the kind is unchanged.
    if (kind < 0 || MotherCanvas::lowGraphic) {
        effMap = nullptr;
        return;
    }
    effMap = std::make_shared<Effect_Map>(kind, level);
}

// Fits the player out for the map entered. On a sea map a boat and slower speeds are set.
// Elsewhere this is undone only when removeShip is true; otherwise the boat, the speeds and the
// wave layer stay as they were.
void GameScreen::setShipForMap(bool removeShip) {
    const auto p = player;
    if (!p) return;
    if (LoadMap::specMap == LoadMap::MAP_SEA) {
        p->boatSea = std::make_shared<Boat>(p->ID, p->x, p->y, 0, p->Dir);
        p->setSpeed(4, 3);
        p->vySea = 4;
        if (!MotherCanvas::lowGraphic) effSea = std::make_shared<Effect_Map>(Effect_Map::SEA, 0);
    } else if (removeShip) {
        p->boatSea = nullptr;
        p->setSpeed(7, 7);
        effSea = nullptr;
    }
}

std::shared_ptr<MainItemMap> GameScreen::addEffectAuto(const std::string& key, const std::string& value) {
    auto deco = std::make_shared<EffectAuto>(key, value);
    // An entry that could not be made into a decoration comes back as null, so the caller has to
    // test for it.
    if (deco->isBad) return nullptr;
    return deco;
}

int16_t GameScreen::checkCritter() {
    // The focused creature wins at any distance. Without one, the first in list order within 160
    // pixels is taken, which need not be the nearest; -1 means none.
    if (objFocus && objFocus->isCritter > 0) return objFocus->ID;
    if (!player) return -1;
    for (int i = 0; i < vecPlayers.size(); ++i) {
        const auto o = vecPlayers.elementAt(i);
        if (o && !o->isRemove && o->isCritter > 0 && MainObject::getDistance(o->x, o->y, player->x, player->y) <= 160)
            return o->ID;
    }
    return -1;
}

// The command table's fields (GameScreenCommands.cpp).
void GameScreen::resetCommandStatics() {
    // Called by GameScreen::resetStatics, which sets some of these fields again itself; both must
    // agree on the start values.
    objGiaotiep = objView = nullptr;
    isShowNameSetting = true;
    typeMod = 0;
    input = nullptr;
    serverCheckGeneration = 0;
    cmdVotBanh = nullptr;
}
