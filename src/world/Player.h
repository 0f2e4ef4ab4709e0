#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"
#include "world/MainObject.h"

class MainQuest;
class InfoMemList;
class Hotkey;
class MainItem;
class MainEvent;
class Skill_Info;
class Uniform;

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
};
