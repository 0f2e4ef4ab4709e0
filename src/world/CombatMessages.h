#pragma once

#include <cstdint>
#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class MainObject;

// The handlers of what the server decides in a fight and around it: deaths
// and revivals, HP and MP, experience, PK state, scores and titles; the drops and their
// pick-up; one-off effects on objects, buffs and positioned special skills.
class CombatMessages {
public:
    // Number styles of UPDATE_MP_HP_EFF.
    static constexpr int8_t EFF_MP_HP_NOR = 0;
    static constexpr int8_t EFF_MP_HP_PHAN_DAM = 1;
    // Floating-number colours.
    static constexpr int COLOR_XP = 1;
    static constexpr int COLOR_PLUS_HP = 3;
    static constexpr int COLOR_PLUS_MP = 4;
    static constexpr int COLOR_BIG_NUMBER_SMALL_G = 20;
    static constexpr int COLOR_BIG_NUMBER_SMALL_EFF_R = 21;
    static constexpr int COLOR_BIG_NUMBER_SMALL_EFF_B = 22;
    static constexpr int COLOR_XP_SKILL = 24;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // ---- combat and status ----
    // 7: a death, with the killer's PK points.
    static void diePlayer(const std::shared_ptr<Message>& msg);
    // 6: a revival with new maximum HP and MP.
    static void Revice_Player(const std::shared_ptr<Message>& msg);
    // 24: a monster dies out of view.
    static void MonsterDie(const std::shared_ptr<Message>& msg);
    // -83 and 55: HP and MP with their floating numbers.
    static void update_MP_HP(const std::shared_ptr<Message>& msg);
    static void update_MP_HP_Eff(const std::shared_ptr<Message>& msg);
    // 28: HP with a status mark.
    static void addHP_EffSkill(const std::shared_ptr<Message>& msg);
    // 10, 70, 39: experience, skill experience, arena experience.
    static void Set_XP(const std::shared_ptr<Message>& msg);
    static void Set_XP_Skill(const std::shared_ptr<Message>& msg);
    static void updateXP_Arena(const std::shared_ptr<Message>& msg);
    // 14 and 15: PK state and the player-killer list.
    static void update_PK(const std::shared_ptr<Message>& msg);
    static void update_List_Pk(const std::shared_ptr<Message>& msg);
    // 22: training-map skills.
    static void Skill_Map_Train(const std::shared_ptr<Message>& msg);
    // 57: a trigger skill fires: its effect, marks and numbers on the two objects.
    static void Eff_Kich_An(const std::shared_ptr<Message>& msg);
    // 58: a trigger counter of the HUD.
    static void Count_Kick_Ava(const std::shared_ptr<Message>& msg);
    // 53, 65, 64: world-war score, titles, area gift bubbles.
    static void updatePoint_WorldWar(const std::shared_ptr<Message>& msg);
    static void getThanhTich(const std::shared_ptr<Message>& msg);
    static void listGiftArea(const std::shared_ptr<Message>& msg);

    // ---- drops ----
    // 11: drops leave a source object.
    static void Item_Drop(const std::shared_ptr<Message>& msg);
    // 12: a player picked a drop.
    static void GetItemMap(const std::shared_ptr<Message>& msg);
    // 33: a drop flies to a primeval boss.
    static void GetItemMapPrimeval(const std::shared_ptr<Message>& msg);
    // 42: an event drop's owner and countdown.
    static void TimeItemDrop(const std::shared_ptr<Message>& msg);

    // ---- object effects and buffs ----
    // -15: one of 32 kinds of one-off effect.
    static void Effect_Obj(const std::shared_ptr<Message>& msg);
    // 20: a timed buff on a list of targets.
    static void Buff(const std::shared_ptr<Message>& msg);
    // 27: a positioned special skill.
    static void SkillSpec(const std::shared_ptr<Message>& msg);

    // The ring point of drop i of n around (x, y): radius and step by ring, the angle of a
    // ring's first drop random below its step.
    struct RingStep {
        int radius;
        int step;
    };
    static RingStep ringOf(int index);
    // Effect sub-type of a critter throw for a monster template.
    static int critterSubType(int templateId, bool success);
    // A value kept to the signed 16-bit range.
    static int16_t clampShort(int64_t v);

private:
    // The usable object of that id and kind; null when missing or not usable.
    static std::shared_ptr<MainObject> usable(int id, int8_t kind);
    static void stepLechY(ReadMessenge& reader);
    // The party rows of a player follow its HP: every row of that id, or the first only.
    static void updateParty(const MainObject& o, bool firstOnly);
    static std::string signedText(int64_t change);
};
