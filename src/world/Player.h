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
    // ---- Thin forms used by the game screen's commands (the own player's parts own them) ----
    // Cooking tick and flag of the cake event; crew data asked (1 came); rank in the crew.
    static int tickNauBanh;
    static bool isNauBanh;
    static int8_t isGetDataClan;
    static int8_t ChucInCLan;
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
    // Skill ids of the current combo (null: none) and the position reached in it.
    static std::shared_ptr<std::vector<int16_t>> mComboSkill;
    static int indexCombo;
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
    // The hotkey bar in use.
    static int8_t currentTab;
    // The fields of this block back to their start values.
    static void resetSheetStatics();
    // The own player's attribute lines and its party bonus lines.
    mVector<std::shared_ptr<MainInfoItem>> vecAllInfo{"MainPlayer.vecAllInfo"};
    mVector<std::shared_ptr<MainInfoItem>> vecAllInfoParty{"MainPlayer.vecAllInfoParty"};
};
