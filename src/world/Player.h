#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "world/MainObject.h"

class MainQuest;
class InfoMemList;
class Hotkey;
class MainItem;
class MainSkill;
class MainEvent;
class Skill_Info;
class Uniform;
class Main_Attribute;
class MainInfoItem;
class MaxLevelAttribute;

// The own player.
class Player : public MainObject {
public:
    static void resetStatics();

    // ---- Map change (thin until the own player's movement lands) ----
    // A position report is on its way.
    static inline bool isSendMove = false;
    // Where the automatic attack started.
    static inline int xBeginAuto = 0, yBeginAuto = 0;

    // ---- Sea route of a map change ----
    // The boarding has ended: the change-map message that waited for it is read now.
    void setNextSea() override;

    // The player is marked inactive; any key or pointer press clears it.
    static bool isAFK;
    // The own player is a ghost; its eyes stay half shut.
    static bool isGhost;
    // Step of the automatic re-entry after a reconnect; 6: the server forbade it.
    static int8_t StepAutoRe;
    // The new main quest, and the NPC of the current quest talk (-1 none).
    static std::shared_ptr<MainQuest> questMainNew;
    static int16_t idNPCQuestCur;
    // The own party's members.
    static mVector<std::shared_ptr<InfoMemList>> vecParty;
    // ---- read by the name painter ----
    // Ids of players marked as murderers (five slots, 0 empty).
    static std::vector<int16_t> mSatnhan;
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
    static mVector<std::shared_ptr<MainEvent>> vecEvent;
    // The learned skills, sorted as the skill list left them.
    static mVector<std::shared_ptr<Skill_Info>> vecListSkill;
    // The equipment sets.
    static mVector<std::shared_ptr<Uniform>> vecUniform;
    // Automatic potions and automatic pick-up are on.
    static bool isMPHP;
    static bool isGetItem;
    // Automatic storing: 1 materials, 2 gems, 3 both.
    static int8_t isAutoMaterial;
    // Chosen automatic attack mode (-1 none), the mode running (0 off), automatic buffs
    // (1 on) and the automatic revive (1 on).
    static int8_t typeAutoFireMain;
    static int8_t AutoFireCur;
    static int8_t typeAutoBuff;
    static int8_t AutoRevice;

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
    // The own player's attribute lines and its party bonus lines.
    mVector<std::shared_ptr<MainInfoItem>> vecAllInfo{"MainPlayer.vecAllInfo"};
    mVector<std::shared_ptr<MainInfoItem>> vecAllInfoParty{"MainPlayer.vecAllInfoParty"};

    // ---- attack rules and attack start used by taps on other characters ----
    // Starts the own player's attack on the tapped focus.
    static void beginPlayerFirePoint();
    // Starts the own player's attack with hotkey index.
    static void beginPlayerFire(int index);
    // ---- what the HUD reads and calls (thin until the own player's input is built) ----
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
    // The own player may attack obj.
    static bool setFightPk(const std::shared_ptr<MainObject>& obj);
    // Takes the nearest target.
    static void setFocus(bool isNear);
    // Uses hotkey slot i of the bar in use, or buff slot i.
    static void setActionHotKey(int i);
    static void setActionHotKeyBuff(int i);
    // Starts or stops the automatic attack.
    static void setStart_EndAutoFire(bool isStart);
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
    // The automatic potions and pick-up of one frame (the attack and support skills wait for
    // the own player's targeting).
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
    static void resetAutoStatics();
};
