#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "worldserver/engine/Looks.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

// The bodies of the messages the world sends, laid out field by field as the client reads
// them. Each returns the body only; the command number goes with it on the wire.
namespace msg {

// -6: the ten table versions.
Bytes checkDataVersion(int16_t tables, int16_t imageSet);
// -7: a data reply of one kind; the body after the kind byte.
Bytes getData(int8_t dataKind, const Bytes& rest);
// Table blobs (the body after the kind byte): entries, then the version.
Bytes monsterTable(const std::vector<MonsterTemplate>& templates, int16_t version, Language language);
Bytes nameMapTable(const std::vector<MapDef>& maps, int16_t version, Language language);
Bytes textTable(const std::vector<std::string>& texts, int16_t version);
// A table with no entries: a zero count and the version.
Bytes emptyTable(int16_t version);
// A learned skill of the own character (the skill list of data kind 3).
struct Skill {
    int16_t id;
    int16_t icon;
    std::string name;
    int16_t effect;
    int16_t range;
    int32_t damage;
    int16_t mana;
    int32_t cooldownMs;
    std::string info;
};
Bytes skillList(const std::vector<Skill>& skills);
// 48: one monster template.
Bytes monsterTemplate(const MonsterTemplate& t, Language language);
// -107: a data list of ids.
Bytes dataList(int8_t list, const std::vector<int16_t>& ids);

// -2: login accepted (no fields).
Bytes loginOk();
// -57: the quick-play token.
Bytes fristLogin(const std::string& token);
// -26: the registration answer.
Bytes registerResult(int8_t result, const std::string& text);
// -11: a server dialog with a close button and no choices.
Bytes dialogClose(int16_t id, const std::string& text);
// 40: a notice dialog.
Bytes newDialog(const std::string& text);
// -31: a line in the notice band.
Bytes notify(int8_t kindOfNotice, const std::string& text, int8_t colour);
// -84: why the server ends the connection.
Bytes disconnectWhy(const std::string& text);

// -4: the account's characters (at most three).
Bytes listChar(const std::vector<Character>& characters);
// -37: a character's deletion or lock state.
Bytes delChar(const Character& c);

// -10: the own character's record.
Bytes mainCharInfo(const Character& c, Language language);
// 0: a change of map with all its data.
Bytes changeMap(const MapDef& m, const Character& c, Language language);
// -45: the own character's PK points.
Bytes pkPoints(int32_t points);
// -70: the players on the map and how many it takes.
Bytes playersOnMap(int players, int capacity);
// 16: the NPCs of the map.
Bytes listNpc(const std::vector<NpcDef>& npcs, Language language);
// -20: an NPC's talk menu.
Bytes npcMenu(const NpcDef& npc, int8_t menuId, Language language);
// 1: position records (kind, id, x, y).
struct Position {
    int8_t kind;
    int16_t id;
    int16_t x;
    int16_t y;
};
Bytes objMove(const std::vector<Position>& moves);
// -5: another player's record (a scripted player or another client).
// A player's record; pk is its PK state (a duel's side), -1 none.
Bytes charInfo(int16_t id, const std::string& name, int8_t clazz, int16_t level, int32_t maxHp, int32_t hp,
               int8_t pk = -1);
// 19: head and hair of a character and the class's clothes and weapon.
Bytes charWearing(int16_t id, int8_t objKind, int16_t head, int16_t hair, int8_t clazz);
// 4: a monster on the map.
Bytes monsterInfo(const Monster& m, const MonsterTemplate& t);
// 2: one attack and its results, in the older record layout.
struct Hit {
    int16_t id;
    int8_t kind;
    int32_t shown;
    int32_t hpAfter;
};
Bytes playerFire(int16_t attacker, int8_t attackerKind, int32_t hp, int32_t mp, int16_t effect,
                 const std::vector<Hit>& hits);
// 5: a monster stops chasing.
Bytes monsterNoneFocus(int16_t id);
// 7: a death.
Bytes playerDie(int16_t killer, int8_t killerKind, int16_t victim, int8_t victimKind);
// 6: a revival.
Bytes revive(int16_t id, int8_t objKind, int32_t maxHp, int32_t maxMp);
// -83: HP and MP of an object (monsters carry no MP).
Bytes mpHp(int16_t id, int8_t objKind, int32_t maxHp, int32_t hp, int32_t hpChange, int32_t maxMp, int32_t mp,
           int32_t mpChange);
// 10: experience gained.
Bytes updateXp(int16_t id, int16_t percent, int32_t gained);
// 11: drops left by an object.
Bytes itemDrop(const std::vector<Drop>& drops, int16_t sourceId, int8_t sourceKind, int16_t owner, Language language);
// 12: a drop picked up.
Bytes getItemMap(int16_t dropId, int8_t category, int16_t picker);
// 13: an object leaves.
Bytes removeObj(int16_t id, int8_t objKind);
// 3: a player leaves the map.
Bytes removeChar(int16_t id, int8_t how);
// 17: a speech bubble.
Bytes chatPopup(int16_t id, int8_t objKind, const std::string& text);
// -33: a server-kept setting.
Bytes saveRms(int id, const Bytes& data);

// -82: a character part: its kind and, per image of that kind, the picture and its shift.
Bytes partRecord(const looks::Part& part);
// -51: a picture by its global id.
Bytes loadImage(int16_t id, const Bytes& png);
// The image pack: -41 a folder, -39 one picture.
Bytes packFolder(const std::string& key, int total);
Bytes packPicture(const std::string& name, const Bytes& png);

}  // namespace msg
}  // namespace worldserver
