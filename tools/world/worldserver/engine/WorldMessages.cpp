#include "worldserver/engine/WorldMessages.h"

#include <algorithm>

#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/engine/Looks.h"
#include "worldserver/transport/Wire.h"

namespace worldserver {
namespace msg {

namespace {
// The skill type the skill book lists among the active skills.
constexpr int8_t kActiveSkill = 1;
}  // namespace

Bytes checkDataVersion(int16_t tables, int16_t imageSet) {
    BodyWriter w;
    // Monsters, potions, attribute names, character parts, map names, quest items, map
    // items, the image set, upgrade costs, crew potions.
    for (int i = 0; i < 10; ++i) w.shortv(i == 7 ? imageSet : tables);
    return w.take();
}

Bytes getData(int8_t dataKind, const Bytes& rest) {
    BodyWriter w;
    w.byte(dataKind).bytes(rest);
    return w.take();
}

Bytes monsterTable(const std::vector<MonsterTemplate>& templates, int16_t version, Language language) {
    BodyWriter w;
    w.shortv(static_cast<int>(templates.size()));
    for (const auto& t : templates) w.bytes(monsterTemplate(t, language));
    w.shortv(version);
    return w.take();
}

Bytes nameMapTable(const std::vector<MapDef>& maps, int16_t version, Language language) {
    // Names by map id: the table is indexed by it, so the gaps hold empty names.
    int16_t top = 0;
    for (const auto& m : maps) top = std::max(top, m.id);
    std::vector<std::string> names(static_cast<size_t>(top) + 1);
    for (const auto& m : maps) names[static_cast<size_t>(m.id)] = m.name.in(language);
    return textTable(names, version);
}

Bytes textTable(const std::vector<std::string>& texts, int16_t version) {
    BodyWriter w;
    w.shortv(static_cast<int>(texts.size()));
    for (const auto& t : texts) w.utf(t);
    w.shortv(version);
    return w.take();
}

Bytes emptyTable(int16_t version) {
    BodyWriter w;
    w.shortv(0).shortv(version);
    return w.take();
}

Bytes skillList(const std::vector<Skill>& skills) {
    BodyWriter w;
    w.byte(static_cast<int>(skills.size()));
    for (size_t i = 0; i < skills.size(); ++i) {
        const Skill& s = skills[i];
        // An active attack skill on one target, learned at level 1, with no extra effects.
        w.shortv(static_cast<int>(i))
            .shortv(s.id)
            .shortv(s.icon)
            .byte(kActiveSkill)
            .byte(0)
            .utf(s.name)
            .shortv(s.effect);
        w.shortv(s.range).byte(1).shortv(0).intv(s.damage).shortv(s.mana).intv(s.cooldownMs).byte(1).utf(s.info);
        w.byte(1).shortv(0).byte(0).byte(0).byte(0).byte(0).byte(0);
    }
    return w.take();
}

Bytes monsterTemplate(const MonsterTemplate& t, Language language) {
    BodyWriter w;
    // A monster drawn from a sprite strip: its icon instead of parts.
    w.shortv(t.id)
        .utf(t.name.in(language))
        .shortv(t.level)
        .shortv(t.hOne)
        .intv(t.maxHp)
        .byte(t.typeMove)
        .byte(0)
        .byte(0)
        .shortv(t.idIcon);
    return w.take();
}

Bytes dataList(int8_t list, const std::vector<int16_t>& ids) {
    BodyWriter w;
    w.byte(list).shortv(static_cast<int>(ids.size()));
    for (int16_t id : ids) w.shortv(id);
    return w.take();
}

Bytes loginOk() { return {}; }

Bytes fristLogin(const std::string& token) {
    BodyWriter w;
    w.utf(token);
    return w.take();
}

Bytes registerResult(int8_t result, const std::string& text) {
    BodyWriter w;
    w.byte(result);
    if (result == 0) w.utf(text);
    return w.take();
}

Bytes dialogClose(int16_t id, const std::string& text) {
    BodyWriter w;
    w.shortv(id).byte(0).utf("").utf(text).byte(0);
    return w.take();
}

Bytes newDialog(const std::string& text) {
    BodyWriter w;
    w.byte(2).utf(text);
    return w.take();
}

Bytes notify(int8_t kindOfNotice, const std::string& text, int8_t colour) {
    BodyWriter w;
    w.byte(kindOfNotice).utf(text).byte(colour);
    return w.take();
}

Bytes disconnectWhy(const std::string& text) {
    BodyWriter w;
    w.utf(text);
    return w.take();
}

Bytes listChar(const std::vector<Character>& characters) {
    BodyWriter w;
    const size_t n = std::min<size_t>(characters.size(), 3);
    w.byte(static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
        const Character& c = characters[i];
        // No crew; the class's own clothes and weapon in their slots.
        w.shortv(c.id).utf(c.name).byte(c.clazz).shortv(c.level).shortv(c.head).shortv(c.hair).shortv(-1);
        const std::vector<int16_t> worn = looks::wornSlots(c.clazz);
        w.byte(static_cast<int>(worn.size()));
        for (int16_t part : worn) {
            w.byte(part >= 0 ? 1 : 0);
            if (part >= 0) w.shortv(part);
        }
        w.byte(c.state);
        if (c.state != CHAR_NORMAL) w.intv(c.minutesLeft);
    }
    return w.take();
}

Bytes delChar(const Character& c) {
    BodyWriter w;
    w.shortv(c.id).byte(c.state);
    if (c.state != CHAR_NORMAL) w.intv(c.minutesLeft);
    return w.take();
}

Bytes mainCharInfo(const Character& c, Language language) {
    BodyWriter w;
    w.shortv(c.id).utf(c.name).intv(c.maxHp).intv(c.maxMp).intv(c.hp).intv(c.mp);
    w.shortv(c.level).shortv(static_cast<int>((c.xp % 100) * 10)).shortv(0).shortv(0).intv(-1);
    // Class, PK points, attribute points, pirate side, ghost step, passive slots, perfection.
    w.byte(c.clazz).intv(0).shortv(c.attributePoints).byte(-1).byte(0).byte(0).byte(0);
    writeAttributes(w, c, language);
    // Skill points, no skill levels; the information lines; no animated parts.
    w.shortv(0).byte(0);
    writeInfoLines(w, c);
    w.shortv(-1).shortv(-1).shortv(-1).shortv(-1);
    return w.take();
}

Bytes changeMap(const MapDef& m, const Character& c, Language language) {
    BodyWriter w;
    w.shortv(m.id).byte(0).byte(0).shortv(c.x).shortv(c.y).intv(c.maxHp).intv(c.hp).intv(c.maxMp).intv(c.mp);
    // Online, of the map's kind; a passage the client builds itself comes without its data.
    w.byte(m.offline ? 0 : 1).byte(m.spec);
    if (!m.offline) {
        BodyWriter tiles;
        tiles.byte(m.width).byte(m.height).byte(m.tileset).bytes(m.cells);
        w.blob(tiles.data());
        // No map items, no decorations.
        BodyWriter items;
        items.shortv(0).shortv(0);
        w.blob(items.data());
        w.byte(static_cast<int>(m.gates.size()));
        for (const auto& g : m.gates) w.utf(g.name.in(language)).shortv(g.x).shortv(g.y);
    }
    // Backdrop, weather, no entry effect.
    w.byte(m.idBack).shortv(m.hBack).byte(m.weather).byte(m.weatherLevel).byte(0);
    w.utf(m.name.in(language));
    return w.take();
}

Bytes pkPoints(int32_t points) {
    BodyWriter w;
    w.intv(points);
    return w.take();
}

Bytes playersOnMap(int players, int capacity) {
    BodyWriter w;
    w.byte(players).byte(capacity);
    return w.take();
}

Bytes listNpc(const std::vector<NpcDef>& npcs, Language language) {
    BodyWriter w;
    w.byte(static_cast<int>(npcs.size()));
    for (const auto& n : npcs) {
        w.shortv(n.id)
            .utf(n.name.in(language))
            .utf(n.talkName.in(language))
            .utf(n.greeting.in(language))
            .shortv(n.x)
            .shortv(n.y);
        // A person with a plain icon, one cell wide and high, drawn from its picture strip.
        w.byte(1).byte(0).byte(1).byte(1).byte(0).byte(n.imageId).byte(2);
    }
    return w.take();
}

Bytes npcMenu(const NpcDef& npc, int8_t menuId, Language language) {
    BodyWriter w;
    // A talk box shows its entries in one row of buttons, the close button after them, and
    // never moves them: on the narrowest window (512 logical pixels, buttons 76 apart) the
    // row holds this many. A longer menu goes out as a list, which scrolls.
    constexpr size_t kTalkRowEntries = 5;
    const bool list = npc.listMenu || npc.menu.size() > kTalkRowEntries;
    w.byte(list ? 0 : 2).shortv(npc.id).byte(menuId).utf(npc.name.in(language)).byte(static_cast<int>(npc.menu.size()));
    for (const auto& entry : npc.menu) w.utf(entry.in(language));
    return w.take();
}

Bytes objMove(const std::vector<Position>& moves) {
    BodyWriter w;
    for (const auto& p : moves) w.byte(p.kind).shortv(p.id).shortv(p.x).shortv(p.y);
    return w.take();
}

Bytes charInfo(int16_t id, const std::string& name, int8_t clazz, int16_t level, int32_t maxHp, int32_t hp, int8_t pk) {
    BodyWriter w;
    // Kind, an ordinary player, no pirate side, the PK state, no way of appearing, no team.
    w.shortv(id).byte(kind::PLAYER).byte(0).byte(-1).byte(pk).byte(0).byte(0);
    w.utf(name).shortv(level).intv(maxHp).intv(hp).shortv(0).intv(-1).byte(0);
    // Class, facing, heart level; no animated parts.
    w.byte(clazz).byte(0).byte(0);
    w.shortv(-1).shortv(-1).shortv(-1).shortv(-1);
    return w.take();
}

Bytes charWearing(int16_t id, int8_t objKind, int16_t head, int16_t hair, int8_t clazz) {
    BodyWriter w;
    w.shortv(id).byte(objKind).shortv(head).shortv(hair);
    // Every slot as a bare part, no item record; then no animated parts.
    const std::vector<int16_t> worn = looks::wornSlots(clazz);
    w.byte(static_cast<int>(worn.size()));
    for (int16_t part : worn) w.byte(0).shortv(part);
    w.shortv(-1).shortv(-1).shortv(-1).shortv(-1);
    return w.take();
}

Bytes partRecord(const looks::Part& part) {
    BodyWriter w;
    w.shortv(part.id).byte(part.type);
    for (const auto& i : part.images) w.shortv(i.image).byte(i.dx).byte(i.dy);
    return w.take();
}

Bytes monsterInfo(const Monster& m, const MonsterTemplate& t) {
    BodyWriter w;
    // A revive time, so that the client expects it back; no special type.
    w.shortv(m.id)
        .shortv(m.templateId)
        .shortv(m.x)
        .shortv(m.y)
        .shortv(t.level)
        .intv(m.hp)
        .intv(t.maxHp)
        .shortv(0)
        .shortv(10)
        .byte(0);
    return w.take();
}

Bytes playerFire(int16_t attacker, int8_t attackerKind, int32_t hp, int32_t mp, int16_t effect,
                 const std::vector<Hit>& hits) {
    BodyWriter w;
    w.shortv(attacker).byte(attackerKind).intv(hp).intv(mp).shortv(effect).byte(static_cast<int>(hits.size()));
    for (const auto& h : hits) w.shortv(h.id).byte(h.kind).intv(h.shown).intv(h.hpAfter).byte(0);
    return w.take();
}

Bytes monsterNoneFocus(int16_t id) {
    BodyWriter w;
    w.shortv(id);
    return w.take();
}

Bytes playerDie(int16_t killer, int8_t killerKind, int16_t victim, int8_t victimKind) {
    BodyWriter w;
    w.shortv(killer).byte(killerKind).shortv(victim).byte(victimKind).shortv(0);
    return w.take();
}

Bytes revive(int16_t id, int8_t objKind, int32_t maxHp, int32_t maxMp) {
    BodyWriter w;
    w.shortv(id).byte(objKind).intv(maxHp).intv(maxMp);
    return w.take();
}

Bytes mpHp(int16_t id, int8_t objKind, int32_t maxHp, int32_t hp, int32_t hpChange, int32_t maxMp, int32_t mp,
           int32_t mpChange) {
    BodyWriter w;
    w.shortv(id).byte(objKind).intv(maxHp).intv(hp).intv(hpChange);
    if (objKind != kind::MONSTER) w.intv(maxMp).intv(mp).intv(mpChange);
    return w.take();
}

Bytes updateXp(int16_t id, int16_t percent, int32_t gained) {
    BodyWriter w;
    w.shortv(id).shortv(percent).intv(gained);
    return w.take();
}

Bytes itemDrop(const std::vector<Drop>& drops, int16_t sourceId, int8_t sourceKind, int16_t owner, Language language) {
    BodyWriter w;
    w.byte(static_cast<int>(drops.size()));
    for (const auto& d : drops) w.shortv(d.id).byte(d.category).shortv(d.icon).byte(0).utf(d.name.in(language));
    w.shortv(sourceId).byte(sourceKind).shortv(owner);
    return w.take();
}

Bytes getItemMap(int16_t dropId, int8_t category, int16_t picker) {
    BodyWriter w;
    w.shortv(dropId).byte(category).shortv(picker);
    return w.take();
}

Bytes removeObj(int16_t id, int8_t objKind) {
    BodyWriter w;
    w.shortv(id).byte(objKind);
    return w.take();
}

Bytes removeChar(int16_t id, int8_t how) {
    BodyWriter w;
    w.shortv(id).byte(how);
    return w.take();
}

Bytes chatPopup(int16_t id, int8_t objKind, const std::string& text) {
    BodyWriter w;
    w.shortv(id).byte(objKind).utf(text);
    return w.take();
}

Bytes saveRms(int id, const Bytes& data) {
    BodyWriter w;
    w.byte(id).shortv(static_cast<int>(data.size())).bytes(data);
    return w.take();
}

Bytes loadImage(int16_t id, const Bytes& png) {
    BodyWriter w;
    w.shortv(id).bytes(png);
    return w.take();
}

Bytes packFolder(const std::string& key, int total) {
    BodyWriter w;
    w.utf(key).shortv(total);
    return w.take();
}

Bytes packPicture(const std::string& name, const Bytes& png) {
    BodyWriter w;
    w.utf(name).bytes(png);
    return w.take();
}

}  // namespace msg
}  // namespace worldserver
