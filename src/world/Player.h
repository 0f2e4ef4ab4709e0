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
    static bool setFightPk(const MainObject& player, const std::shared_ptr<MainObject>& obj);
    // Takes the nearest target.
    static void setFocus(bool isNear);
    // Uses hotkey slot i of the bar in use, or buff slot i.
    static void setActionHotKey(int i);
    static void setActionHotKeyBuff(int i);
    // Starts or stops the automatic attack.
    static void setStart_EndAutoFire(bool isStart);
};
