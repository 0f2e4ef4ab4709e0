#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "scene/GameScreenState.h"
#include "ui/MainScreen.h"

class BigBossPrimeval;
class Boat;
class DataSkillEff;
class Effect_Map;
class Message;
class MainSkill;
class MainItemMap;
class Object_Effect_Skill;
class mGraphics;
class Effect_End;
class FrameImage;
class MainEffect;
class MainClan;
class MainObject;
class MainSkill;
class Object_Effect_Skill;
class ObjMove;
class Point;
class iCommand;
class Interface_Game;
class ItemQuickOpen;
class MainHelp;
class InputDialog;

// The in-game screen. The part of its state most of the game reads lives on GameScreenState.
class GameScreen : public MainScreen, public GameScreenState {
public:
    // The new-style arena map is shown.
    static bool isPvPNew;
    // Keyboard-focus mode.
    static bool isShowFocusTK;
    // The own player's experience and hits are also written to the test chat tab.
    static bool isShowTextTab;
    // Camera settling countdown and the free-camera flag.
    static int timeResetCam;
    static bool isMoveCamera;
    // Village-guide hint index.
    static int indexHDVaoLang;
    // Display switches kept on the server: skill buffs, other players' skills, characters.
    static bool isShowSkillBuff;
    static bool isShowSkillPlayer;
    static bool isShowNhanVat;
    // Name display switches the server sets: super bosses, arena experience, world war.
    static bool isShowNameSUPER_BOSS;
    static bool isShowNameXpArena;
    static bool isShowNameWW;
    // The island siege is open.
    static bool isOpenDao;
    // Potions opened from the quick bar, and the monster ids counted as critters.
    static mVector<std::shared_ptr<ItemQuickOpen>> vecQuickOpenPotion;
    static std::vector<int16_t> listMonsterCritter;
    static const std::vector<int16_t> LIST_MONSTER_CRITTER_START;

    // "Thử lại": logs in again with the login screen's account (index 12); none before the
    // start-up makes it with the game screen as its listener.
    static std::shared_ptr<iCommand> cmdReConnect;
    static constexpr int CMD_RECONNECT = 12;
    // Leaves the game.
    std::shared_ptr<iCommand> cmdExit;
    // The first object of the map with that id, whatever its kind; null when none.
    static std::shared_ptr<MainObject> findObjByID(int id);
    // The boats shown on the map.
    static mVector<std::shared_ptr<Boat>> vecBoat;
    // Movement records waiting for the next frame.
    static mVector<std::shared_ptr<ObjMove>> vecObjMove;
    // The first waiting record of that object not marked removed; null when none.
    static std::shared_ptr<ObjMove> getObjMove(int id, int cat);
    // Marks the waiting records of an object that leaves the map removed.
    static void checkObjRemoveInVecMove(int id, int cat);

    // Effects posted by the world objects, run and painted by the frame.
    static mVector<std::shared_ptr<MainEffect>> vecEffect;
    // Footprints and trails left on the ground.
    static mVector<std::shared_ptr<Point>> vecEffOnMap;
    // Posting end effects: each is queued on vecEffTam and starts on the next frame, always
    // for the own player, for other owners only while the last frame ran at most 100 effects
    // (20 in low graphics); time is a lifetime in ms.
    static void addEffectEnd(int type, int subtype, int x, int y, int dir, const std::shared_ptr<MainObject>& objEff);
    static void addEffectEnd(int type, int subtype, int x, int y, int time, int dir,
                             const std::shared_ptr<MainObject>& objEff);
    // Travelling from (x, y) to (xTo, yTo).
    static void addEffectEnd_ToX_ToY(int type, int subtype, int x, int y, int xTo, int yTo, int dir,
                                     const std::shared_ptr<MainObject>& objEff);
    // Aimed at the object (Id, cat); the second form carries an item picture.
    static void addEffectEnd_ObjTo(int type, int subType, int x, int y, int Id, int cat, int dir,
                                   const std::shared_ptr<MainObject>& objEff);
    static void addEffectEnd_ObjTo(int type, int subType, int x, int y, int Id, int cat, int idImage, int dir,
                                   const std::shared_ptr<MainObject>& objEff);
    static void addEffectEnd_Time(int type, int subType, int x, int y, int Id, int cat, int dir,
                                  const std::shared_ptr<MainObject>& objEff, int time);
    // The same effects built and not posted: screens and bosses keep them in lists of their own.
    static std::shared_ptr<Effect_End> CreateEffectEnd(int type, int subType, int x, int y, int dir,
                                                       const std::shared_ptr<MainObject>& objEff);
    static std::shared_ptr<Effect_End> createEffEnd(int type, int subType, int x, int y, int xTo, int yTo);
    static std::shared_ptr<Effect_End> createEffectEndTime(int type, int subType, int x, int y, int time, int dir,
                                                           const std::shared_ptr<MainObject>& objEff);
    // time is the length the server gave an aimed one (0 the kind's own).
    static std::shared_ptr<Effect_End> createEffectEnd_ObjTo(int type, int subType, int x, int y, int Id, int cat,
                                                             int dir, const std::shared_ptr<MainObject>& objEff,
                                                             int time = 0);
    // A footprint (kind 0) at (x, y) +- 1 pixel, drawn with the walker's facing dir and foot
    // subtype mod 2; it lasts 50-69 ticks (15-24 on device kind 0), less once 50 lie. None in
    // low graphics or while more than 100 lie.
    static void CreateEffOnMap(int type, int x, int y, int dir, int subtype);
    // Posts end effect type at (x, y).
    static void CreateEffOnMapFullset(int type, int x, int y, int dir, int subtype);
    // A client-side buff on obj for time milliseconds.
    static void addEffectBuffNew(const std::shared_ptr<MainObject>& obj, int typeBuff, int time);

    // View mode: VIEW_NORMAL, or VIEW_KHANGIA (a spectator); the map change's value waits in
    // pendingViewMode until the map is read.
    static constexpr int8_t VIEW_NORMAL = 0;
    static constexpr int8_t VIEW_KHANGIA = 1;
    static int8_t typeViewPlayer;
    static int8_t pendingViewMode;
    // Live effects that ran this frame.
    static int numEff;
    // No more effects than this wait in the queue; the own player's, which the budget lets
    // through, stop when running and queued ones together reach it.
    static constexpr int MAX_EFFECTS = 400;
    // Effects refused over the budget since the last line about them, and the canvas time of
    // that line (one line per 5 seconds at most).
    static int droppedEffects;
    static int64_t droppedLoggedAtMs;
    // Whether an effect of that owner may be queued now: while the queue is below MAX_EFFECTS,
    // checkAddEff for others, and for the own player's while running and queued ones stay
    // below MAX_EFFECTS. A refusal is counted for the log.
    static bool effectMayQueue(const std::shared_ptr<MainObject>& owner);
    static void logDroppedEffects();
    // Ages the ground marks and drops the spent ones.
    static void updateEffOnMap();
    // Duel-camera countdown in ticks.
    static int tickPvP;
    // Ticks an off-screen player stays before it is dropped.
    static constexpr int MAX_TIME_OUT_SCREEN = 1000;
    // Marks every object but the own player and its pets removed, for a change of map.
    static void RemoveLoadMap();
    // The own player or one of its pets: never dropped by the map change or for being off
    // screen.
    static bool isOwnOrPet(const MainObject& obj);
    void Show() override;
    // Applies one queued move: a server correction of the own player, or the next walk
    // target of another object. Objects not yet on the map are left to their info messages.
    static void updateMoveObj(const ObjMove& move);
    // One group (1 to 4) of the periodic image-cache purge.
    static void checkRemoveImage(int type);
    // One frame of the world.
    void update() override;

    // The reconnect command: the login screen, then the login with its account, or the quick-play
    // login of the first screen when it holds no account name.
    void commandPointer(int index, int subIndex) override;

    // A display group is switched off: everything is, or the group's switch (type 0 names,
    // 1 HUD, 2 chat) is cleared.
    static bool getIsOffAdmin(int type);
    // Appends a tutorial hint of that type and sub-type.
    static void addHelp(int type, int typeSub);
    // Asks the server for another player's profile.
    static void ShowInfoOtherPlayer(const std::string& name);

    // ---- world paint ----
    // The weather layer and the sea-wave layer of the current map; null when none.
    static std::shared_ptr<Effect_Map> effMap, effSea;
    // This paint's screen-shake offsets.
    static int dx, dy;
    // 0 the normal world, 1 the special view of a few skills.
    static int8_t typePaintGameScreen;
    // The speed streaks of the special view, and the half height of its band (a sixth of the
    // screen height, taken when the game screen is made).
    static mVector<std::shared_ptr<Point>> vecEffSkillSpec;
    static int size;
    // Display groups the server may switch off: everything (isOffAll set), or names, the HUD
    // and chat one by one (their switch cleared). All shown at start.
    static bool isOffAll, isShowName, isPaintInterface, isShowChat;
    static constexpr int8_t ADMIN_OFF_NAME = 0, ADMIN_OFF_INTERFACE = 1, ADMIN_OFF_CHAT = 2;
    // Merge cursors of the depth merge.
    int nump = 0, numo = 0;
    // The world tint of message 73: the clear rectangle (map pixels), its colour, or the whole map.
    int xRec = 0, yRec = 0, wRec = 0, hRec = 0, colorRec = 0;
    bool isFullScreen = false;

    void paint(mGraphics& g) override;
    void paintNormal(mGraphics& g);
    void paintSpec(mGraphics& g);
    // Map objects merged with map-item layer 3 by depth.
    void paintObjectsByDepth(mGraphics& g);
    static void paintTree(mGraphics& g, int layer);
    // The objects sorted by ySort; equal keys keep their order.
    static void sortPlayersByDepth();
    void beginPaintSpec();
    void isPaintNormal();
    static Point& createPoint(Point& p);
    static bool checkPaintLow(const std::shared_ptr<MainObject>& obj);
    static bool checkPaintOB(const std::shared_ptr<MainObject>& obj);
    static bool disLowPaintOnlyShadow(const std::shared_ptr<MainObject>& obj);
    void resetRecAlpha();
    static void resetPaintStatics();
    // Live effects of one paint level, in list order.
    static void paintEffects(mGraphics& g, int level);
    // ---- focus and name switches read by the name and focus painters ----
    // The player's names switch (on by default) and the debug labels (name, id and frame).
    static bool isShowNameSetting;
    static bool isShowIndex;
    // ---- game-screen input ----
    void updatekey() override;
    void updatePointer() override;
    void setxyPlus12() override;
    static void updateKeyView();
    static void updatePointerMapOffLine();

    // ---- Monsters and giant event bosses ----
    // The giants of the primeval event, drawn behind the map and updated before the objects.
    static mVector<std::shared_ptr<BigBossPrimeval>> vecBigBossPrimeval;
    // The crew that owns the current island; null when none.
    static std::shared_ptr<MainClan> ClanDao;
    // Steps every giant of vecBigBossPrimeval.
    static void updateBigBossPrimeval();
    // Posts the skill effect of a skill use by attacker at the targets.
    static void addEffectSkill(const std::shared_ptr<MainSkill>& skill, const std::shared_ptr<MainObject>& attacker,
                               const mVector<std::shared_ptr<Object_Effect_Skill>>& targets);
    // Posts the skill effect typeEffect starting at (x, y) on the one target.
    static void addEffectSkill2(int typeEffect, const std::shared_ptr<MainObject>& attacker,
                                const std::shared_ptr<Object_Effect_Skill>& target, int x, int y);
    // Posts the area effect of a positioned skill at its point, over its focus points.
    static void addEffectSkillSpec(const std::shared_ptr<MainSkill>& skill,
                                   const std::shared_ptr<MainObject>& attacker);
    // ---- boats, NPCs, pets and primeval bosses placed by the server ----
    // The game screen's talk command; null when none.
    static std::shared_ptr<iCommand> cmdGiaoTiep;
    // A parked boat joins the boat list and map-item layer 3 (sorted by depth when isSort).
    static void addBoatVec_And_mItem(const std::shared_ptr<Boat>& boat, bool isSort);
    // Takes that boat out of both lists.
    static void removeBoatVec_And_mItem(const std::shared_ptr<Boat>& boat);
    // Every NPC leaves the world list.
    static void RemoveAllNPC();
    // Most objects the world list of a map holds (the own player not counted against it): a
    // crowded map holds a few hundred; a server that sends more loses them, with a log line.
    static constexpr int MAX_WORLD_OBJECTS = 1000;
    // Appends an object to the world list; false, and the object is not added, when the list
    // is full (the own player is always taken).
    static bool addPlayer(const std::shared_ptr<MainObject>& obj);
    // The world list holds MAX_WORLD_OBJECTS; writes the log line (at most once in 10 s).
    static bool worldListFull();
    // ---- what the HUD reads and sets ----
    // The target's panel switch.
    static bool isPaintInfoFocus;
    // Camera drag: offset from the press and the camera corner it started from.
    static int xMoveCam, yMoveCam, xCur, yCur;
    // ---- Frame update, effect queue and deferred fire ----
    // The object whose talk menu is open, the duel opponent and the object the spectator
    // camera follows.
    static std::shared_ptr<MainObject> objGiaotiep, objPvPNew, objView;
    // Newly posted effects, started and moved into vecEffect by the next frame.
    static mVector<std::shared_ptr<MainEffect>> vecEffTam;
    // Floating numbers and texts; stopped entries stay as reusable places.
    static mVector<std::shared_ptr<MainEffect>> VecNum;
    // Server-described sprite effects placed on the map.
    static mVector<std::shared_ptr<DataSkillEff>> vecHighDataEff;
    // Fire messages waiting for the next frame, read whole.
    static mVector<std::shared_ptr<Message>> vecObjFire;
    // A skill effect drives the camera.
    static bool isMoveCamEff;
    // The spectator view wants a default object to follow.
    static bool isSetObjdDefault;
    // Fire queue length from which low graphics drops the second entry before a new one is
    // queued.
    static constexpr int MAX_FIRE_QUEUE_LOW = 21;

    // Effect budget of other objects' end effects, against the last frame's count.
    static bool checkAddEff();
    // The first stopped and not removed entry, or the list's size when there is none.
    template <class T>
    static int find_Index_Stop(const mVector<std::shared_ptr<T>>& list) {
        for (int i = 0; i < list.size(); ++i) {
            const auto& e = list.elementAt(i);
            if (e && e->isStop && !e->isRemove) return i;
        }
        return list.size();
    }
    // A floating number or text at the first reusable place.
    static void addEffectNum(const std::string& text, int x, int y, int8_t colorKind);
    // The same with frame `frame` of the strip beside the text.
    static void addEffectNumImage(const std::string& text, int x, int y, int8_t colorKind,
                                  const std::shared_ptr<FrameImage>& strip, int frame);
    static void addNumber(const std::shared_ptr<MainEffect>& num);
    // A server-described effect at (x, y), read mirrored when changeFlip is set.
    static void addHightDataeff(int16_t id, int x, int y);
    static void addHightDataeff(int16_t id, int x, int y, bool changeFlip);
    // The creature a catching item is used on: the target when it is one, else the first
    // within 160 px of the own player; -1 when none.
    static int16_t checkCritter();
    // The current map is one of the two rooms.
    static bool isRoom();
    // An animated map decoration from its two texts (the first is not used); null when the
    // description is not eight numbers.
    static std::shared_ptr<MainItemMap> addEffectAuto(const std::string& key, const std::string& value);
    // Queues a fire message (2, or 100 the newer form) for the next frame.
    static void addFire(const std::shared_ptr<Message>& msg, bool isOld);
    // Reads every queued fire message once the map is loaded.
    static void readVecFire();
    // Makes a placeholder for an object a move names that is not on the map yet and asks for
    // its data.
    static void addPlaceholder(const ObjMove& move);
    // The own player's ship and speeds for the new map's kind.
    static void setShipForMap(bool removeShip);
    // Weather of the new map; none for a negative kind or in low graphics.
    static void setWeather(int8_t kind, int8_t level);

    // The duel display's info command (centre soft key while the duel camera runs).
    std::shared_ptr<iCommand> cmdInfoDoithu;
    static constexpr int CMD_INFO_DOITHU = 47;
    // The frame's camera work, after the effects and numbers are stepped: counts the duel
    // camera down (dropping the duel's info command at its end), aims the main camera at the
    // drag, the spectator's object, the duel opponent or the own player (an effect may hold
    // it instead) and eases it towards that aim.
    void updateCamera();

    // ---- Combat: floating numbers ----
    // A floating big number; type is not used.
    static void addEffectNumBig_NEW_AP(int value, int valueAP, int x, int y, int color);

    // ---- In-game commands and menus ----
    // Makes the screen's commands, with the screen as their listener; on keypad devices the
    // character sheet sits on the left soft key and the next target on the right one.
    GameScreen();
    ~GameScreen() override;
    // The screen's own commands (see runCommand for what each id does).
    std::shared_ptr<iCommand> cmdNextFocus, cmdHoiSinh, cmdVeLang, cmdGetXpMapTrain, cmdThoatFormMapTrain,
        cmdInfoPlayer, cmdInfoMe, cmdInviteParty, cmdTrochuyen, cmdChatPlayer, cmdChatPopup, cmdAddFriend, cmdEvent,
        cmdFight, cmdSettingView, cmdExitView, cmdInviteTrade, cmdSendSerial_Mathe, cmdHoiExit, cmdMenuPk, cmdClan,
        cmdMoiVaoClan, cmdXinVaoClan, cmdShowName, cmdGiaotiepServer, cmdLockChat, cmdShowSkillBuff, cmdSpam,
        cmdTangRuby, cmdShowSkillPlayer, cmdShowNhanVat, cmdBaisu;
    // The quick menu's commands too; others reach them through the game screen in use.
    std::shared_ptr<iCommand> cmdFriendList, cmdBlackList, cmdSetPk, cmdSetDosat, cmdChangeTouch, cmdParty,
        cmdQuickChat, cmdLogOut, cmdShowWC, cmdBuyGem, cmdUniform, cmdDauGia, cmdSudo, cmdPet;
    // The cake step on the centre soft key while cooking; made by the game screen.
    static std::shared_ptr<iCommand> cmdVotBanh;
    // The view mode: the spectator's soft keys and camera start for a type other than 0.
    void setTypeViewPlayer(int8_t type);
    // Back closes a dialog or the menu; with none open it asks whether to leave the game.
    bool keyBack() override;
    // 1: the server marked the account as a moderator.
    static int8_t typeMod;
    // The input dialog of world chat or card top-up; null until first made.
    static std::shared_ptr<InputDialog> input;
    // Counts server-check fetches: only the latest one's answer is shown.
    static int serverCheckGeneration;
    // A private chat tab with that name, shown over the game screen.
    static void ShowChatTab(const std::string& name);
    // The spectator's camera menu.
    static void doMenuSettingView();
    using CommandList = mVector<std::shared_ptr<iCommand>>;
    // Runs command index with its sub-index through the command table (GameCommands).
    static void runCommand(int index, int subIndex);
    // The main menu; the settings menu, whose switch captions follow the switches.
    static CommandList getMenu();
    static CommandList getMenuGameNew();
    // Rebuilds the open menu's items from getMenuGameNew.
    static void setCaptionCmdAutoGetItem();
    // Cooking starts or ends: the cake command sits on the centre soft key while cooking.
    static void setNauBanh(bool isNauBanh);
    // The revive question; the card top-up form.
    static void setRevice();
    static void Open_Dialog_Nap();
    // The moderation command, offered only to a moderator (null otherwise).
    static std::shared_ptr<iCommand> getCmdLockChat();
    // A partner name the moderation command may carry: one word, no control characters.
    static bool isLockChatName(const std::string& name);
    // The cake step's status for the cooking tick t.
    static int cakeStatus(int t);
    // The server check: fetch (waiting dialog, poll, time-out) and its answer.
    static void startServerCheck();
    static void showServerCheck(const std::string& text);
    static void resetCommandStatics();
    // The world list's own file-level state (GameScreenActors.cpp).
    static void resetActorStatics();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
