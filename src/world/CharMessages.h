#pragma once

#include <memory>

#include "net/DataKinds.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class Player;
class Skill_Info;
class myReader;

// The handlers of the messages that fill the own character and its character sheet: the full
// record, attributes, the learned skills and their changes, the combo, PK and PvP points,
// ghost mode, party bonuses, the protection after a revive, late values and the
// maximum-level attributes.
// Each handler reads its whole body into temporaries first and changes state only once the
// body has read to the end: a body that is cut or carries an impossible count throws, the
// dispatcher logs it and drops the message, and the sheet stays as it was.
class CharMessages {
public:
    // Routes every command of this family (start-up, through the shell's module list).
    static void registerRoutes(GlobalMessageHandler& dispatcher);
    // Routes the skill list's data kind.
    static void registerDataKinds(DataKinds& kinds);

    // -10: the own character's full record; the first one after a login makes the character.
    static void Main_char_Info(const std::shared_ptr<Message>& msg);
    // -78: the attribute rows.
    static void readAttribute(const std::shared_ptr<Message>& msg);
    // -7 kind 3 (after the data handler read the kind byte): every learned skill.
    static void Get_Skill_Player(const std::shared_ptr<Message>& msg);
    // -7 kind 31: the hair strips and captions the server keeps.
    static void hairEffects(const std::shared_ptr<Message>& msg);
    // -28: one skill learned, added, progressed or deleted.
    static void Learn_Skill(const std::shared_ptr<Message>& msg);
    // 29: the combo skill list; an empty one ends the combo.
    static void comboSkill(const std::shared_ptr<Message>& msg);
    // -45: the own PK points.
    static void update_Pk_Point(const std::shared_ptr<Message>& msg);
    // -55: ghost mode on (state above 0) or off.
    static void ghost(const std::shared_ptr<Message>& msg);
    // 32: the party bonus lines.
    static void Party_Buff(const std::shared_ptr<Message>& msg);
    // -66: PvP points, wins and losses.
    static void UpdatePvpPoint(const std::shared_ptr<Message>& msg);
    // -71: the protection time of an object after its revive.
    static void Auto_Revice(const std::shared_ptr<Message>& msg);
    // -75: fashion, cool-down reduction and mana-cost increase.
    static void UpdateInfoMaincharInfo(const std::shared_ptr<Message>& msg);
    // 49: the maximum-level attributes.
    static void Max_Level(const std::shared_ptr<Message>& msg);

    // One skill record; throws when the record is cut.
    static std::shared_ptr<Skill_Info> readSkillInfo(myReader& dis);
    // The start of a character's stay in the game: the world and the sheet made ready for
    // it, and the server-kept settings asked for.
    static void resetPlayer();
    // Player::InfoShortEquip from the summary values.
    static void getInfoEquip();

    // The own character when it is the own player object; null otherwise.
    static std::shared_ptr<Player> ownPlayer();

    // Learn-skill operations.
    static constexpr int8_t SKILL_LEARN = 0;
    static constexpr int8_t SKILL_ADD = 1;
    static constexpr int8_t SKILL_UPDATE_XP = 2;
    static constexpr int8_t SKILL_DEL = 3;
    // Maximum-level operations.
    static constexpr int8_t MAX_UPDATE_ALL = 0;
    static constexpr int8_t MAX_UPDATE_ONE = 1;
    static constexpr int8_t MAX_OPEN = 2;
    // The only revive operation handled.
    static constexpr int8_t AU_REVICE = 1;
    // Info-line id of the cool-down reduction.
    static constexpr int ID_GIAM_COUNTDOWN = 25;
};
