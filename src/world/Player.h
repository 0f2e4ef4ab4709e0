#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "base/MyHashTable.h"
#include "world/MainPlayer.h"

class MainQuest;
class InfoMemList;
class Hotkey;
class Item;
class MainItem;
class MainSkill;
class MainEvent;
class Skill_Info;
class Uniform;
class DelaySkill;
class Start_Skill;
class Main_Attribute;
class MainInfoItem;
class MaxLevelAttribute;

// The own player.
class Player : public MainPlayer {
public:
    static void resetStatics();

    // The player is marked inactive; any key or pointer press clears it.
    static bool isAFK;
    // The own player is a ghost; its eyes stay half shut.
    static bool isGhost;
    // Step of the automatic re-entry after a reconnect; 6: the server forbade it.
    static int8_t StepAutoRe;
    // The new main quest, and the NPC of the current quest talk (0 at start, -1 after use).
    static std::shared_ptr<MainQuest> questMainNew;
    static int16_t idNPCQuestCur;
    // The delay before an NPC is focused: its switch and its frame count.
    static bool isFocusNPC;
    static int timeFocusNPC;
    // The own party's members.
    static mVector<std::shared_ptr<InfoMemList>> vecParty;
    // ---- the training map ----
    // The time text the change-map message brings for the training map.
    static std::string strTimeChange;
    // ---- read by the name painter ----
    // Whether that player is on the kill list (mSatnhan, five slots, 0 empty).
    static bool isSatnhan(int id);
    // The character's quests (read by the tutorial).
    static std::shared_ptr<mVector<std::shared_ptr<MainQuest>>> vecQuest;
    // The own player's coin.
    static int64_t coinTest;
    // Unspent attribute points.
    static int pointAttribute;
    // A skill can be learned or raised.
    static bool isSkillready;
    // The two hotkey bars of five slots each; made empty at start.
    static std::vector<std::vector<std::shared_ptr<Hotkey>>> hotkeyPlayer;
    // The bag's items, shared with the bag page.
    static std::shared_ptr<mVector<std::shared_ptr<MainItem>>> vecInventory;
    // The inbox entries.
    static mVector<std::shared_ptr<InfoMemList>> vecEvent;
    // The learned skills, sorted as the skill list left them.
    static mVector<std::shared_ptr<Skill_Info>> vecListSkill;
    // The equipment sets.
    static mVector<std::shared_ptr<Uniform>> vecUniform;
    // Automatic potions and automatic pick-up are on.
    static bool isMPHP;
    static bool isGetItem;
    // Automatic storing: 1 materials, 2 gems, 3 both.
    static int8_t isAutoMaterial;
    // ---- Thin forms used by the game screen's commands (the own player's parts own them) ----
    // Crew data asked (1 came); rank in the crew.
    static int8_t isGetDataClan;
    static int8_t ChucInCLan;
    // Role in the master-and-disciple group: 0 none, 1 master, 2 disciple.
    static int8_t ChucInSudo;
    // Chosen automatic attack mode (-1 none), the mode running (0 off), automatic buffs
    // (1 on) and the automatic revive (1 on).
    static int8_t typeAutoFireMain;
    static int8_t AutoFireCur;
    static int8_t typeAutoBuff;
    static int8_t AutoRevice;

    // ---- own player: movement, input, targeting, skill start, cool-downs, PK, boats ----
    Player();

    static constexpr int HARDCODE_INDEXPOTION = 500;
    static constexpr int HARDCODE_INDEXPASSIVE = 1000;
    static constexpr int HARDCODE_INDEX_EFF_SPEC = 1500;
    // Direction keys move the character and position reports go out.
    static bool isSendMove;
    // Kill-list ids just received, and the live kill list (the players that may be attacked
    // in PK_SATNHAN); the update moves the first into the second. An empty list received
    // is a list all the same: it empties the live one.
    static std::optional<std::vector<int16_t>> msattam;
    static std::vector<int16_t> mSatnhan;
    static int64_t valueTestCoin, timeTestCoin;
    // Hotkey indexes pressed while a ghost (the last 4).
    static std::vector<int> vecGhostInput;
    // Cool-down records by the decimal text of their index.
    static MyHashTable<std::shared_ptr<DelaySkill>> delaySkill;
    // Start point and walk back of the automatic attack.
    static int xBeginAuto, yBeginAuto, maxRangeAuto, distest;
    static bool isBack;
    // The target of the last attack skill started.
    static std::shared_ptr<MainObject> objAutoFrist;

    // Order in which the direction keys were pressed: per direction its stamp, -1 not held.
    int indexkey = 0;
    int mindexkey[4] = {-1, -1, -1, -1};
    // List position at which the automatic target scan starts.
    int indexFocus = 0;
    // Automatic-attack rounds that found no monster.
    int demUnFire = 0;
    bool isNauBanh = false;
    int tickNauBanh = 0;

    void paint(mGraphics& g) override;
    void update() override;
    void updatePlayer();
    void resetAction() override;
    void actionStand() override;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill,
                      const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) override;
    bool check_Move_EffSpec() const;
    bool checkEffSpec(int typeEff) const;
    // A position report at the current point (when it may go out).
    void sendPosition();
    // Keeps or drops the own player's target and, without one, chooses one.
    static void setFocus(bool allFocus);
    void setCmdGame();
    // The training map's soft keys: the experience claim left, leaving right.
    static void setCmdMapTrain();
    void updateDelay();
    void updateMoney();
    void updatePosTrans();
    void setMoveBoatOther();
    int getManaNeedUse(int mana) const;
    // Mp drops by the mana with its increase; never below 0.
    void setUseMana(int manause);

    // Keys and hotkeys.
    void updateKey();
    void setKeyMoveNew();
    void setKeyMoveNew(int valuemax);
    static void setActionHotKey(int index);
    static void setActionHotKeyBuff(int index);
    void actionPC(int8_t type);
    static int setTypeFocus(int typeObj);
    bool CheckSkipFocus(const MainObject* obj) const;
    void nextFocus();
    void nextMonster();

    // Skill start, targets, cool-downs and the PK rules.
    bool beginPlayerFire(const std::shared_ptr<Skill_Info>& skill);
    void beginPlayerFire(int index, const std::shared_ptr<Hotkey>& hot);
    static void beginPlayerFire(int index);
    static void beginPlayerFirePoint();
    bool setSkillBuff(int index, const std::shared_ptr<Hotkey>& hot);
    bool check_Fire_EffSpec() const;
    mVector<std::shared_ptr<Object_Effect_Skill>> setSkillLan(const Skill_Info& skill);
    static std::shared_ptr<MainSkill> createSkill(const std::shared_ptr<Skill_Info>& info);
    static bool setFightPk(const std::shared_ptr<MainObject>& objset);
    static bool checkShowHoiSinh();
    void setDisAuto();
    static void setDelaySkill(int index, int time, bool isNotCooldown, int8_t isSkill);
    bool isClazz(int8_t type) const;
    // The automatic attack put into its chosen mode (true) or off, with its start point.
    static void setStart_EndAutoFire(bool isStart);
    // The own player, when GameScreenState::player is one. The static operations above run on it.
    static std::shared_ptr<Player> own();
    void setFocusOwn(bool allFocus);
    void actionHotKey(int index);
    void actionHotKeyBuff(int index);
    void beginFireSlot(int index);
    void beginFirePoint();
    bool fightPk(const std::shared_ptr<MainObject>& objset) const;

    // Boats, walking to a point, the protection timer and the chest moves.
    void setPosUpBoat() override;
    void setPosDownBoat() override;
    void setNextSea() override;
    void setXtoYto(int xto, int yto) override;
    void updateTimeSafe() override;
    // A buff effect played on the own player at once; timed buffs with their cool-down sweep.
    void addEffBuff(int8_t typeBuff, int16_t effBuff, int16_t time) override;
    void AddBuff(const std::shared_ptr<MainBuff>& buff) override;
    static void SetMaterialToChest(int8_t type);
    static void SetMaterialToInven(int8_t type);
    static void SetDiamondToChest();
    static void SetDiamondToInven();
    // The chest's items, and the crew bag's.
    static mVector<std::shared_ptr<MainItem>> vecChest;
    // The two bounty chest slots of the bounty room; none when empty.
    static std::array<std::shared_ptr<Item>, 2> mChestWanted;
    static mVector<std::shared_ptr<MainItem>> vecInvenClan;
    // The chest's room and the money kept in it.
    static int maxChest;
    static int64_t Chestcoin;
    static int Chestgem;
    // Completes the map change that waited for the boarding to end; set by the map-change reader.
    static void (*continueChangeMap)();

    // ---- Character sheet of the character-data messages and the equipment sets ----
    // Free skill points and maximum-level points.
    static int pointSkill;
    static int pointMaxLevelAttri;
    // Maximum-level attributes.
    static mVector<std::shared_ptr<MaxLevelAttribute>> vecMaxLevelAttri;
    // Skill levels and bonus levels.
    static std::vector<int8_t> mLvSkill;
    static std::vector<int8_t> mLvSkillPlus;
    // Attribute rows of the information tab.
    static std::vector<std::shared_ptr<Main_Attribute>> mAttribute;
    // Passive-skill slots.
    static int8_t numPassive;
    // Worn fashion item.
    static int16_t idFashion;
    // Row 0: the info-line ids of the short equipment summary; row 1: their values.
    static constexpr int SHORT_INFO = 7;
    static constexpr std::array<int, SHORT_INFO> SHORT_INFO_IDS{0, 2, 3, 4, 10, 11, 14};
    static std::array<std::array<int, SHORT_INFO>, 2> hardCodeShortInfo;
    // The short equipment summary of the equipment tab.
    static std::array<std::string, 6> InfoShortEquip;
    // Cool-down reductions (per mille) from the attributes, the party and their sum; the
    // mana-cost increase (per mille).
    static int16_t giamCountDownAtt;
    static int16_t giamCountDownParty;
    static int16_t GiamCountDownCur;
    static int16_t TangManaUseSkill;
    // GiamCountDownCur from the two reductions; no party means no party reduction.
    static void SetGiamCountDown();
    // Puts a skill (or, without one, an item) into slot index of the bar in use and saves
    // the bars, except on a sea map.
    static void setHotKey(int index, const std::shared_ptr<MainSkill>& skill, const std::shared_ptr<MainItem>& item);
    // Rebuilds the buff bar from the learned skills.
    static void setHotKeyBuff();
    // The fields of this block back to their start values.
    static void resetSheetStatics();
    // ---- what the HUD reads and calls ----
    // The hotkey bar in use (0 or 1) and the six buff slots of touch devices.
    static int8_t currentTab;
    static std::vector<std::shared_ptr<Hotkey>> hotkeyBuffPlayer;
    // The combo row of message 29 and the last combo skill used (-1 none).
    static std::vector<int16_t> mComboSkill;
    static int indexCombo;
    // The hotkey slot last fired, and input blocked by the server.
    static int IndexFire;
    static bool isBlock;
    // Range in which a tap picks and talks to a target.
    static constexpr int wFocus = 140;
    // Tickets, boss keys and duel tickets shown in the money strip.
    static int ticket, keyBoss, PvPticket;
    static int maxTicket, maxKeyboss, maxPvPticket;
    // ---- scripted sea passages: lanes, phases, the key sequence ----
    // Lane the boat heads for and lane it is in (0 top to 3 bottom).
    int lineShowRampartNext = 2, lineShowRampartCur = 2;
    // Rampart phase: RAMPART_FREE running, RAMPART_DIE failed, RAMPART_FINISH finished;
    // frames since the finish order.
    static constexpr int8_t RAMPART_FREE = 0, RAMPART_DIE = 1, RAMPART_FINISH = 2;
    int typeMoveMapRampart = RAMPART_FREE, tickFinish = 0;
    // Sky and shrine phase: the approach, the prompts, the fall, the finish.
    static constexpr int8_t GOTO_SKY_BEGIN = 0, GOTO_CAPCHAR = 1, GOTO_DIE = 2, GOTO_FINISH = 3;
    int typeMoveGotoSky = GOTO_SKY_BEGIN;
    // Frames left of a lane change, and frames before a random one may follow.
    int tickmove = 0, tickChangeLine = 0;
    // Last answered prompt (-1 none); end state of the rampart run; the boat must change lane.
    static int indexRhythm;
    static int isShowDie;
    static bool isChangeLine;
    // The party leader's boat on the sky and shrine passages.
    static std::shared_ptr<Boat> boatKeyParty;
    void updateMapRampart();
    void updateRampartFinish();
    void updateMapGotoSky();
    void updateMapGotoShrine(int finalMove);
    void paintGotoSky(mGraphics& g);
    // ---- automatic play: potions, pick-up, revive and the return after a re-login ----
    // The potions the automatic use last chose (null: choose again), and frames since chosen.
    std::shared_ptr<MainItem> hpPoi;
    std::shared_ptr<MainItem> mpPoi;
    int tickdemHP = 0;
    int tickdemMp = 0;
    // Frames until the next revive request while dead.
    static int16_t tickAutoRevice;
    // The bag was found full, and its room.
    static bool isFullInven;
    static int maxInventory;
    // The system chat text: one line per automatic re-login, the newest MAX_HETHONG_LINES kept.
    static std::string strHethong;
    static constexpr int MAX_HETHONG_LINES = 20;
    // Appends a line to strHethong, dropping the oldest past the cap.
    static void addHethong(const std::string& line);
    // The automatic potions, attack, support skills and pick-up of one frame.
    void setAutoPlayer();
    // Type 1 HP, 2 MP: the value is at or below its threshold.
    bool isUseMPHP(int8_t type) const;
    // The potion of that kind in the bag to use next, by the priority; null when none.
    static std::shared_ptr<MainItem> getPotionAuto(int8_t mphp);
    // The pick-up scan of one frame, and whether a dropped item passes the filter.
    void autoGetItem();
    static bool setGetItem(const std::shared_ptr<MainObject>& obj);
    // The revive request timer, every frame while dead.
    static void checkAutoRevice();
    // When the last automatic attack skill started (ms), and attempts spent walking back.
    int64_t timeFristSkill = 0;
    int tickMaxBack = 0;
    // Frames counted in step 5 of the return after a re-login.
    static int tickAutoRe;
    // One automatic attack attempt; isAutoNew: the basic skill only (mode 2).
    void setAutoFire(bool isAutoNew);
    // One automatic support-skill attempt.
    void updateAutoBuff();
    // One step of the return to the hunting point after an automatic re-login.
    void StepAutoReconnect();
    static constexpr int8_t AUTO_RE_CHECK_MAP_LANG = 0;
    static constexpr int8_t AUTO_RE_SET_MOVE_CHECK_POINT = 1;
    static constexpr int8_t AUTO_RE_MOVE_TO_CHECK_POINT = 2;
    static constexpr int8_t AUTO_RE_DISCONECT = 3;
    static constexpr int8_t AUTO_RE_WAIT = 4;
    static constexpr int8_t AUTO_RE_CHECK_AUTO_OK = 5;
    static constexpr int8_t AUTO_RE_DONOT_AUTO = 6;
    // ---- training map ----
    // The first wandering step has been taken (cleared by the map change), and the spot of
    // mPosMapTrain walked to.
    bool isBeginTrain = false;
    static int indexPosMapTrain;
    // The training experience is asked for every 125 frames; the player walks between the
    // spots and hunts at each.
    void updateMapTrain() override;

private:
    // A route of at most maxLen entries from the own cell to (px, py); empty when none.
    std::vector<int16_t> routeTo(int px, int py, int maxLen) const;
};
