// The class skills: each class's book (three land skills and a sea skill), learning and raising
// them with the yard's teacher, the answer to the own character's skill use, and the yard where
// a fighter of each class shows its skills on straw dummies, each at its first and its top band.
#include <algorithm>
#include <array>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/SkillEffectList.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int kCell = 24;
constexpr int8_t SKILL_ACTIVE = 1;
constexpr int8_t SKILL_ACTIVE_SEA = 4;
// Ops of the learn message.
constexpr int8_t OP_SHOW = 0;
constexpr int8_t OP_ADD = 1;
// Extra hit codes of an attack result.
constexpr int16_t kCritical = 1010;

struct ClassSkill {
    Said name;
    Said info;
    // By level band, lowest first; a sea skill has three bands, a land skill seven.
    std::vector<int16_t> effects;
    int16_t range;
    int8_t targets;
    int16_t splash;
    int32_t damage;
    int16_t mana;
    int32_t cooldownMs;
};

// Slots 1 to 3 the land skills, slot 4 the sea skill; one row per class, fighter first.
const std::array<std::array<ClassSkill, 4>, 5>& classSkills() {
    static const std::array<std::array<ClassSkill, 4>, 5> all = {{
        // clang-format off
        {{{{"Quyền Sấm", "Thunder Fist"}, {"Một cú đấm nổ như sấm.", "A punch that bursts like thunder."},
           {fx::EFF_FIGHTER_S1_L1, fx::EFF_FIGHTER_S1_L2, fx::EFF_FIGHTER_S1_L3, fx::EFF_FIGHTER_S1_L4, fx::EFF_FIGHTER_S1_L5, fx::EFF_FIGHTER_S1_L6, fx::EFF_FIGHTER_S1_L7}, 60, 1, 0, 14, 3, 1000},
          {{"Cước Bão", "Storm Kick"}, {"Cú đá cuốn kẻ địch lên không.", "A kick that lifts the foe into the air."},
           {fx::EFF_FIGHTER_S2_L1, fx::EFF_FIGHTER_S2_L2, fx::EFF_FIGHTER_S2_L3, fx::EFF_FIGHTER_S2_L4, fx::EFF_FIGHTER_S2_L5, fx::EFF_FIGHTER_S2_L6, fx::EFF_FIGHTER_S2_L7}, 60, 3, 72, 22, 6, 3000},
          {{"Liên Hoàn Quyền", "Chain of Fists"}, {"Một tràng quyền không dứt.", "A flurry of fists without end."},
           {fx::EFF_FIGHTER_S3_L1, fx::EFF_FIGHTER_S3_L2, fx::EFF_FIGHTER_S3_L3, fx::EFF_FIGHTER_S3_L4, fx::EFF_FIGHTER_S3_L5, fx::EFF_FIGHTER_S3_L6, fx::EFF_FIGHTER_S3_L7}, 60, 1, 0, 30, 9, 5000},
          {{"Pháo Quyền", "Cannon Fist"}, {"Cú đấm bắn đi từ mạn thuyền.", "A punch shot from the boat's side."},
           {fx::EFF_FIGHTER_SEA_L1, fx::EFF_FIGHTER_SEA_L2, fx::EFF_FIGHTER_SEA_L3}, 120, 1, 0, 26, 8, 3000}}},
        {{{{"Kiếm Gió Xoáy", "Whirlwind Blade"}, {"Lưỡi kiếm cuốn thành gió xoáy.", "A blade spun into a whirlwind."},
           {fx::EFF_SWORDMAN_S1_L1, fx::EFF_SWORDMAN_S1_L2, fx::EFF_SWORDMAN_S1_L3, fx::EFF_SWORDMAN_S1_L4, fx::EFF_SWORDMAN_S1_L5, fx::EFF_SWORDMAN_S1_L6, fx::EFF_SWORDMAN_S1_L7}, 60, 1, 0, 15, 3, 1000},
          {{"Nhát Cắt Trăng", "Moon Cut"}, {"Một đường kiếm cong như trăng non.", "A cut curved like a new moon."},
           {fx::EFF_SWORDMAN_S2_L1, fx::EFF_SWORDMAN_S2_L2, fx::EFF_SWORDMAN_S2_L3, fx::EFF_SWORDMAN_S2_L4, fx::EFF_SWORDMAN_S2_L5, fx::EFF_SWORDMAN_S2_L6, fx::EFF_SWORDMAN_S2_L7}, 60, 3, 72, 23, 6, 3000},
          {{"Lốc Kiếm", "Blade Gale"}, {"Cơn lốc mọc lên từ mặt đất.", "A gale of blades grown out of the ground."},
           {fx::EFF_SWORDMAN_S3_L1, fx::EFF_SWORDMAN_S3_L2, fx::EFF_SWORDMAN_S3_L3, fx::EFF_SWORDMAN_S3_L4, fx::EFF_SWORDMAN_S3_L5, fx::EFF_SWORDMAN_S3_L6, fx::EFF_SWORDMAN_S3_L7}, 90, 1, 0, 31, 9, 5000},
          {{"Sóng Kiếm", "Sword Surge"}, {"Sóng kiếm lướt trên mặt biển.", "A wave of steel across the sea."},
           {fx::EFF_SWORDMAN_SEA_L1, fx::EFF_SWORDMAN_SEA_L2, fx::EFF_SWORDMAN_SEA_L3}, 120, 1, 0, 27, 8, 3000}}},
        {{{{"Cước Chảo Gang", "Skillet Kick"}, {"Cú đá nặng như chảo gang.", "A kick as heavy as an iron skillet."},
           {fx::EFF_CHEF_S1_L1, fx::EFF_CHEF_S1_L2, fx::EFF_CHEF_S1_L3, fx::EFF_CHEF_S1_L4, fx::EFF_CHEF_S1_L5, fx::EFF_CHEF_S1_L6, fx::EFF_CHEF_S1_L7}, 60, 1, 0, 14, 3, 1000},
          {{"Vòng Xoáy Chảo", "Skillet Spin"}, {"Xoay tròn, đá liên hồi.", "A spin of kicks, round and round."},
           {fx::EFF_CHEF_S2_L1, fx::EFF_CHEF_S2_L2, fx::EFF_CHEF_S2_L3, fx::EFF_CHEF_S2_L4, fx::EFF_CHEF_S2_L5, fx::EFF_CHEF_S2_L6, fx::EFF_CHEF_S2_L7}, 60, 3, 72, 22, 6, 3000},
          {{"Bão Cước", "Kick Squall"}, {"Một cơn bão những cú đá.", "A squall of kicks."},
           {fx::EFF_CHEF_S3_L1, fx::EFF_CHEF_S3_L2, fx::EFF_CHEF_S3_L3, fx::EFF_CHEF_S3_L4, fx::EFF_CHEF_S3_L5, fx::EFF_CHEF_S3_L6, fx::EFF_CHEF_S3_L7}, 60, 1, 0, 30, 9, 5000},
          {{"Cước Sóng", "Wave Kick"}, {"Cú đá tung bọt sóng.", "A kick that throws up the spray."},
           {fx::EFF_CHEF_SEA_L1, fx::EFF_CHEF_SEA_L2, fx::EFF_CHEF_SEA_L3}, 120, 1, 0, 26, 8, 3000}}},
        {{{{"Tia Sét La Bàn", "Compass Bolt"}, {"Tia sét theo kim la bàn.", "A bolt that follows the compass needle."},
           {fx::EFF_NAVIGATOR_S1_L1, fx::EFF_NAVIGATOR_S1_L2, fx::EFF_NAVIGATOR_S1_L3, fx::EFF_NAVIGATOR_S1_L4, fx::EFF_NAVIGATOR_S1_L5, fx::EFF_NAVIGATOR_S1_L6, fx::EFF_NAVIGATOR_S1_L7}, 120, 1, 0, 13, 3, 1000},
          {{"Bùng Nổ Sao", "Star Burst"}, {"Những vì sao nổ tung quanh kẻ địch.", "Stars that burst around the foe."},
           {fx::EFF_NAVIGATOR_S2_L1, fx::EFF_NAVIGATOR_S2_L2, fx::EFF_NAVIGATOR_S2_L3, fx::EFF_NAVIGATOR_S2_L4, fx::EFF_NAVIGATOR_S2_L5, fx::EFF_NAVIGATOR_S2_L6, fx::EFF_NAVIGATOR_S2_L7}, 120, 3, 72, 21, 6, 3000},
          {{"Bão Hải Đồ", "Chart Storm"}, {"Gọi cơn bão vẽ trên hải đồ.", "Calls down the storm drawn on the chart."},
           {fx::EFF_NAVIGATOR_S3_L1, fx::EFF_NAVIGATOR_S3_L2, fx::EFF_NAVIGATOR_S3_L3, fx::EFF_NAVIGATOR_S3_L4, fx::EFF_NAVIGATOR_S3_L5, fx::EFF_NAVIGATOR_S3_L6, fx::EFF_NAVIGATOR_S3_L7}, 120, 1, 0, 29, 9, 5000},
          {{"Sét Biển", "Sea Lightning"}, {"Sét đánh xuống mặt biển.", "Lightning struck on the sea."},
           {fx::EFF_NAVIGATOR_SEA_L1, fx::EFF_NAVIGATOR_SEA_L2, fx::EFF_NAVIGATOR_SEA_L3}, 120, 1, 0, 25, 8, 3000}}},
        {{{{"Phát Bắn Nhanh", "Quick Shot"}, {"Một phát đạn nhanh như chớp.", "A shot as quick as a blink."},
           {fx::EFF_GUNNER_S1_L1, fx::EFF_GUNNER_S1_L2, fx::EFF_GUNNER_S1_L3, fx::EFF_GUNNER_S1_L4, fx::EFF_GUNNER_S1_L5, fx::EFF_GUNNER_S1_L6, fx::EFF_GUNNER_S1_L7}, 120, 1, 0, 13, 3, 1000},
          {{"Pháo Hỏa Tiễn", "Rocket Volley"}, {"Một loạt hỏa tiễn rơi xuống.", "A volley of rockets rains down."},
           {fx::EFF_GUNNER_S2_L1, fx::EFF_GUNNER_S2_L2, fx::EFF_GUNNER_S2_L3, fx::EFF_GUNNER_S2_L4, fx::EFF_GUNNER_S2_L5, fx::EFF_GUNNER_S2_L6, fx::EFF_GUNNER_S2_L7}, 120, 3, 72, 21, 6, 3000},
          {{"Đại Pháo", "Great Cannon"}, {"Phát pháo lớn nhất của xạ thủ.", "The gunner's greatest shot."},
           {fx::EFF_GUNNER_S3_L1, fx::EFF_GUNNER_S3_L2, fx::EFF_GUNNER_S3_L3, fx::EFF_GUNNER_S3_L4, fx::EFF_GUNNER_S3_L5, fx::EFF_GUNNER_S3_L6, fx::EFF_GUNNER_S3_L7}, 120, 1, 0, 29, 9, 5000},
          {{"Pháo Mạn Tàu", "Broadside"}, {"Cả mạn tàu cùng khai hỏa.", "The whole side of the boat fires."},
           {fx::EFF_GUNNER_SEA_L1, fx::EFF_GUNNER_SEA_L2, fx::EFF_GUNNER_SEA_L3}, 120, 1, 0, 25, 8, 3000}}},
        // clang-format on
    }};
    return all;
}

const ClassSkill* skillOf(int8_t clazz, int slot) {
    if (clazz < 1 || clazz > 5 || slot < 1 || slot > 4) return nullptr;
    return &classSkills()[static_cast<size_t>(clazz - 1)][static_cast<size_t>(slot - 1)];
}

// The slot (1 to 4) of a skill id of the class; 0 for another id.
int slotOf(int8_t clazz, int16_t skill) {
    const int slot = skill - skillbook::skillId(clazz, 0);
    return skillOf(clazz, slot) ? slot : 0;
}

// Levels 1 to 30 spread evenly over the skill's bands.
size_t bandOf(const ClassSkill& s, int level) {
    const size_t bands = s.effects.size();
    return std::min(bands - 1, static_cast<size_t>(std::max(level, 1)) * bands / (skillbook::kTopLevel + 1));
}

// The first level of the band above the skill's level: what the teacher raises it to.
int8_t nextLevel(const ClassSkill& s, int level) {
    if (level < 1) return 1;
    const size_t bands = s.effects.size();
    const size_t band = bandOf(s, level);
    const int next = static_cast<int>(((band + 1) * (skillbook::kTopLevel + 1) + bands - 1) / bands);
    return static_cast<int8_t>(std::min<int>(skillbook::kTopLevel, std::max(next, level + 1)));
}

void writeRecord(BodyWriter& b, const Character& c, int slot, int8_t level, int16_t attackEffect, Language language) {
    const ClassSkill& s = *skillOf(c.clazz, slot);
    const int16_t id = skillbook::skillId(c.clazz, slot);
    int16_t effect = s.effects[bandOf(s, level)];
    if (slot == 1 && attackEffect != skillbook::kClassEffects) effect = attackEffect;
    const int shown = std::max<int>(level, 1);
    b.shortv(id).shortv(id).shortv((c.clazz + slot) % 8).byte(slot == 4 ? SKILL_ACTIVE_SEA : SKILL_ACTIVE).byte(0);
    b.utf(s.name.in(language)).shortv(effect).shortv(s.range);
    b.byte(s.targets).shortv(s.splash).intv(s.damage + 3 * shown).shortv(s.mana + shown / 3).intv(s.cooldownMs);
    b.byte(1).utf(s.info.in(language)).byte(level).shortv(0).byte(0);
    // No attribute lines, no special effect, no fruit.
    b.byte(0).byte(0).byte(0).byte(0);
}

Bytes learnMessage(int8_t op, const Character& c, int slot, int8_t level, int16_t attackEffect, Language language) {
    BodyWriter b;
    b.byte(op);
    writeRecord(b, c, slot, level, attackEffect, language);
    return b.take();
}

// The skill the teacher offers: a land skill not learned yet, else the lowest land skill below
// the top level, and only then the sea skill; 0 when every skill is at the top.
int offeredSlot(const Character& c) {
    auto level = [&](int slot) { return skillbook::levelOf(c, skillbook::skillId(c.clazz, slot)); };
    for (int slot = 1; slot <= 3; ++slot) {
        if (level(slot) == skillbook::kNotLearned) return slot;
    }
    int best = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        if (level(slot) < skillbook::kTopLevel && (best == 0 || level(slot) < level(best))) best = slot;
    }
    if (best != 0) return best;
    return level(4) < skillbook::kTopLevel ? 4 : 0;
}

// Raises the skill to the level and tells the client: the new record and a notice.
void raise(WorldState& w, int connection, Character& c, int slot, int8_t level, Replies& out) {
    const ClassSkill& s = *skillOf(c.clazz, slot);
    const int16_t id = skillbook::skillId(c.clazz, slot);
    c.skillLevels[id] = level;
    const Language language = languageOf(connection);
    add(out, connection, cmd::LEARN_SKILL, learnMessage(OP_ADD, c, slot, level, w.content.attackEffect, language));
    const std::string n = std::to_string(level);
    WorldState::tell(
        connection,
        say(connection, Said{"Đã luyện " + s.name.vi + " tới cấp " + n + ".", s.name.en + " is now level " + n + "."}),
        out);
    w.note("skill learned character=" + std::to_string(c.id) + " skill=" + std::to_string(id) + " level=" + n +
           " effect=" + std::to_string(s.effects[bandOf(s, level)]));
}

// -28: the player takes the skill the info dialog offered.
void onLearn(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    r.byte();  // action
    const int16_t skill = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    const int slot = slotOf(c->clazz, skill);
    const ClassSkill* s = skillOf(c->clazz, slot);
    if (!s) return;
    const int level = skillbook::levelOf(*c, skill);
    if (level >= skillbook::kTopLevel) {
        w.refuse(connection, say(connection, Said{"Kỹ năng đã ở cấp cao nhất.", "The skill is at its top level."}),
                 out);
        return;
    }
    raise(w, connection, *c, slot, nextLevel(*s, level), out);
}

// -17: points spent on the skill at that place of the book (the book lists the slots in order).
void onAddPoints(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t index = r.shortv();
    const int16_t points = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c || points < 1) return;
    const int slot = index + 1;
    if (!skillOf(c->clazz, slot)) return;
    const int level = skillbook::levelOf(*c, skillbook::skillId(c->clazz, slot));
    if (level < 1 || level >= skillbook::kTopLevel) return;
    raise(w, connection, *c, slot, static_cast<int8_t>(std::min<int>(skillbook::kTopLevel, level + points)), out);
}

// 100: one attack with its results, in the layout with the second value.
struct Strike {
    int16_t id;
    int8_t kind;
    int32_t shown;
    int32_t second;
    int32_t hpAfter;
    bool critical;
};
Bytes fireNew(int16_t attacker, int8_t attackerKind, int32_t hp, int32_t mp, int16_t effect,
              const std::vector<Strike>& strikes) {
    BodyWriter b;
    b.shortv(attacker).byte(attackerKind).intv(hp).intv(mp).shortv(effect).byte(static_cast<int>(strikes.size()));
    for (const Strike& s : strikes) {
        b.shortv(s.id).byte(s.kind).intv(s.shown).intv(s.second).intv(s.hpAfter);
        if (s.critical) {
            b.byte(1).shortv(kCritical).shortv(0).shortv(0);
        } else {
            b.byte(0);
        }
    }
    return b.take();
}

// The second value and the critical mark of a hit at that band: the second value from the
// third band on, a critical on every hit of an even number from the fifth on.
Strike strikeAt(int16_t id, int8_t kind, int32_t damage, int32_t hpAfter, size_t band) {
    return {id, kind, damage, band >= 2 ? damage / 4 : 0, hpAfter, band >= 4 && damage % 2 == 0};
}

std::string hitsText(const std::vector<Strike>& strikes) {
    std::string s;
    for (const Strike& k : strikes) {
        s += " hit=" + std::to_string(k.id) + ":" + std::to_string(k.shown) + "/" + std::to_string(k.second) +
             (k.critical ? "!" : "");
    }
    return s;
}

// The yard: a fighter of each class and its dummy, forty pixels apart (inside every class
// skill's reach, so nobody walks): four in a row above the player's spot and one beside it,
// where a dummy of the player's own stands; all clear of the HUD on the default window.
constexpr int16_t kFirstFighter = 951;
constexpr int16_t kFirstDummy = 451;
constexpr int16_t kDummyKind = 40;
constexpr int16_t kDummyReach = 40;
using showcase::kYardStandX;
using showcase::kYardStandY;
constexpr int kCastEvery = 20;
constexpr int kCastStagger = 4;

struct Post {
    int16_t x, y;
};
constexpr Post kPosts[] = {
    {272, 12 * kCell}, {384, 12 * kCell}, {496, 12 * kCell}, {352, 16 * kCell}, {608, 12 * kCell},
};
// The player's own dummy, in reach of every class's first skill from the player's spot.
constexpr int16_t kOwnDummyX = kYardStandX + 48;

// Each fighter in turn: its three land skills, each at its first band and then its top band.
void stepYard(WorldState& w, MapDef& m, Replies& out) {
    if (m.id != showcase::kSkillYard) return;
    // Dashes, pulls and knocks move fighters and dummies on the client only: every second they
    // are told their posts again.
    if (w.ticks % 10 == 5) {
        std::vector<msg::Position> posts;
        for (const Bot& b : m.bots) posts.push_back({kind::PLAYER, b.id, b.x, b.y});
        for (const Monster& mon : m.monsters) posts.push_back({kind::MONSTER, mon.id, mon.homeX, mon.homeY});
        w.toMap(m.id, cmd::OBJ_MOVE, msg::objMove(posts), out);
    }
    for (const Bot& b : m.bots) {
        const int i = b.id - kFirstFighter;
        if (i < 0 || i >= 5) continue;
        const uint64_t t = w.ticks + static_cast<uint64_t>(i * kCastStagger);
        if (t % kCastEvery != 0) continue;
        const int use = static_cast<int>((t / kCastEvery) % 6);
        const int slot = use / 2 + 1;
        const ClassSkill& s = *skillOf(b.clazz, slot);
        const size_t band = use % 2 == 0 ? 0 : s.effects.size() - 1;
        const int16_t effect = s.effects[band];
        for (Monster& mon : m.monsters) {
            const MonsterTemplate* kindOf = w.templateOf(mon.templateId);
            if (mon.id != kFirstDummy + i || !kindOf) continue;
            const int damage = s.damage + static_cast<int>(band) * 9 + static_cast<int>(t % 7);
            mon.hp -= damage;
            // A dummy never falls: it stands up whole again.
            if (mon.hp < kindOf->maxHp / 4) mon.hp = kindOf->maxHp;
            const int hp = 100 + 20 * b.level;
            const std::vector<Strike> strikes = {strikeAt(mon.id, kind::MONSTER, damage, mon.hp, band)};
            w.toMap(m.id, cmd::FIRE_NEW, fireNew(b.id, kind::PLAYER, hp, hp, effect, strikes), out);
            w.note("sent FIRE_NEW caster=" + std::to_string(b.id) + " class=" + std::to_string(b.clazz) +
                   " skill=" + std::to_string(skillbook::skillId(b.clazz, slot)) + " band=" + std::to_string(band + 1) +
                   " effect=" + std::to_string(effect) + " targets=1" + hitsText(strikes));
        }
    }
}

}  // namespace

namespace skillbook {

int16_t skillId(int8_t clazz, int slot) { return static_cast<int16_t>((clazz - 1) * 10 + slot); }

int16_t effectOf(int8_t clazz, int slot, int level) {
    const ClassSkill* s = skillOf(clazz, slot);
    return s ? s->effects[bandOf(*s, level)] : -1;
}

int8_t levelOf(const Character& c, int16_t skill) {
    const auto it = c.skillLevels.find(skill);
    if (it != c.skillLevels.end()) return it->second;
    // A new character knows its first two skills.
    const int slot = slotOf(c.clazz, skill);
    return slot == 1 || slot == 2 ? 1 : kNotLearned;
}

Bytes book(const Character& c, int16_t attackEffect, Language language) {
    BodyWriter b;
    if (!skillOf(c.clazz, 1)) {
        b.byte(0);
        return b.take();
    }
    b.byte(4);
    for (int slot = 1; slot <= 4; ++slot)
        writeRecord(b, c, slot, levelOf(c, skillId(c.clazz, slot)), attackEffect, language);
    return b.take();
}

}  // namespace skillbook

void answerSkillUse(WorldState& w, MapDef& m, Character& c, int connection, int16_t skill,
                    const std::vector<msg::Hit>& hits, Replies& out) {
    const int slot = slotOf(c.clazz, skill);
    const ClassSkill* s = skillOf(c.clazz, slot);
    if (!s) {
        // Not a class skill: the old answer with the skill's own number as its effect.
        w.toMap(m.id, cmd::PLAYER_FIRE, msg::playerFire(c.id, kind::PLAYER, c.hp, c.mp, skill, hits), out);
        return;
    }
    const int level = std::max<int>(1, skillbook::levelOf(c, skill));
    // The skill costs the mana its book record names, so an energy potion has something to give back.
    c.mp = std::max(0, c.mp - (s->mana + level / 3));
    const size_t band = bandOf(*s, level);
    int16_t effect = s->effects[band];
    if (slot == 1 && w.content.attackEffect != skillbook::kClassEffects) effect = w.content.attackEffect;
    std::vector<Strike> strikes;
    for (const msg::Hit& h : hits) strikes.push_back(strikeAt(h.id, h.kind, h.shown, h.hpAfter, band));
    w.toMap(m.id, cmd::FIRE_NEW, fireNew(c.id, kind::PLAYER, c.hp, c.mp, effect, strikes), out);
    w.note("sent FIRE_NEW conn=" + std::to_string(connection) + " caster=" + std::to_string(c.id) +
           " skill=" + std::to_string(skill) + " level=" + std::to_string(level) + " effect=" + std::to_string(effect) +
           " targets=" + std::to_string(strikes.size()) + hitsText(strikes));
}

bool answerSkillTeacher(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out) {
    if (m.id != showcase::kSkillYard || npcId != npc::kTeacher) return false;
    Character* c = w.playing(w.session(connection));
    if (!c) return true;
    const int slot = offeredSlot(*c);
    if (slot == 0) {
        add(out, connection, cmd::NEW_DIALOG,
            msg::newDialog(say(connection, npcRow(npc::kTeacher).name) + ": " +
                           say(connection, Said{"Con đã luyện xong mọi kỹ năng.", "You have mastered every skill."})));
        return true;
    }
    const ClassSkill& s = *skillOf(c->clazz, slot);
    const int8_t level = nextLevel(s, skillbook::levelOf(*c, skillbook::skillId(c->clazz, slot)));
    add(out, connection, cmd::LEARN_SKILL,
        learnMessage(OP_SHOW, *c, slot, level, w.content.attackEffect, languageOf(connection)));
    return true;
}

namespace showcase {

void addSkillYard(WorldContent& c) {
    c.monsterTemplates.push_back(
        standingKind({kDummyKind, {"Bù Nhìn Rơm", "Straw Dummy"}, 1, 34, 100000, 4}, 12, {"Rơm", "Straw"}));

    MapDef yard = groundMap(kSkillYard, {"Sân Võ Gió Lộng", "Gusty Drill Yard"}, 1, 11);
    yard.startX = kYardStandX;
    yard.startY = kYardStandY;
    static const char* const kNames[] = {"Quyen", "Lan Kiem", "Bep Hoa", "La Ban", "Sung Xa"};
    for (int i = 0; i < 5; ++i) {
        const Post& p = kPosts[i];
        yard.bots.push_back(
            standing(static_cast<int16_t>(kFirstFighter + i), kNames[i], static_cast<int8_t>(i + 1), 30, p.x, p.y));
        yard.monsters.push_back(
            monsterOn(static_cast<int16_t>(kFirstDummy + i), kDummyKind, static_cast<int16_t>(p.x + kDummyReach), p.y));
    }
    yard.monsters.push_back(monsterOn(static_cast<int16_t>(kFirstDummy + 5), kDummyKind, kOwnDummyX, kYardStandY));
    c.maps.push_back(yard);
}

}  // namespace showcase

void registerSkillRequests(RequestTable& t) {
    t.route(cmd::LEARN_SKILL, "learnSkill", onLearn);
    t.route(cmd::ADD_POINT_SKILL, "addSkillPoints", onAddPoints);
    t.step("skill yard", stepYard);
}

WORLD_SUBSYSTEM(200, registerSkillRequests);

}  // namespace worldserver
