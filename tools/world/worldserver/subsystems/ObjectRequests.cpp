// World objects and combat: the own character's moves and gates, attacks on monsters, deaths
// and revivals, drops and their pick-up, the records of objects on request, and every step of
// the monsters and the scripted players.
#include <algorithm>

#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/subsystems/Duel.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/World.h"
#include "worldserver/subsystems/Shop.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

void gainExperience(WorldState& w, int connection, Character& c, int32_t xp, Replies& out) {
    c.xp += xp;
    const int16_t levelBefore = c.level;
    // A hundred experience points a level, the level's progress in tenths of a percent.
    while (c.xp >= 100LL * c.level) {
        c.xp -= 100LL * c.level;
        ++c.level;
        c.maxHp += 20;
        c.hp = c.maxHp;
        const std::string level = std::to_string(c.level);
        WorldState::tell(
            connection,
            say(connection, Said{c.name + " lên cấp " + level + "!", c.name + " reaches level " + level + "!"}), out);
    }
    // The new level and its hit points reach the own sheet (and so the HUD).
    if (c.level != levelBefore) add(out, connection, cmd::MAIN_CHAR_INFO, msg::mainCharInfo(c, languageOf(connection)));
    const auto percent = static_cast<int16_t>(c.xp * 1000 / (100LL * c.level));
    w.toMap(c.mapId, cmd::UPDATE_XP, msg::updateXp(c.id, percent, xp), out);
}

namespace {

// Monsters not fighting wander near home now and then (tests switch it off); characters left
// alone heal by themselves (tests of a hurt character switch it off).
struct ObjectSwitches {
    bool monstersWander = true;
    bool restHeals = true;
};

constexpr int kCell = 24;
constexpr int kGateReach = 48;
constexpr int kReviveTicks = 100;
constexpr int kAttackTicks = 15;
constexpr int kMonsterStep = 6;
constexpr int kMonsterReach = 36;
constexpr int kBotStep = 8;
// Left alone for five seconds, a character gets back a twentieth of its hit points and mana
// every second.
constexpr uint64_t kRestTicks = 50;
constexpr uint64_t kRegenEvery = 10;
constexpr int kRegenPercent = 5;

// Revival types: 0 at home, anything else where the character fell.
constexpr int8_t kReviveHome = 0;
constexpr int8_t kReviveHere = 1;
// A fallen character chooses for thirty seconds (the HUD counts it down), then is brought home
// free; getting up where it fell costs gold and leaves it shielded for a few seconds.
constexpr int kChoiceSeconds = 30;
constexpr int kTicksPerSecond = 10;
constexpr int64_t kReviveHereGold = 50;
constexpr int32_t kShieldSeconds = 5;
constexpr int8_t kReviveCountdown = 3;
constexpr int8_t kProtection = 1;
const Said kHomeLabel{"Về làng", "Home in"};
const Said kReviveShort{"Không đủ vàng để hồi sinh tại chỗ (cần 50 vàng). Hãy chọn Về làng.",
                        "Not enough gold to revive here (50 gold). Choose Back to Village."};

int distance2(int ax, int ay, int bx, int by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

// The gate whose reach the character stands in; none away from every gate.
const Gate* gateAt(const MapDef& m, const Character& c) {
    for (const auto& gate : m.gates) {
        if (distance2(c.x, c.y, gate.x, gate.y) <= kGateReach * kGateReach) return &gate;
    }
    return nullptr;
}

int16_t clampTo(int v, int lo, int hi) { return static_cast<int16_t>(std::clamp(v, lo, hi)); }

void onMove(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t x = r.shortv();
    const int16_t y = r.shortv();
    Session& s = w.session(connection);
    Character* c = w.playing(s);
    MapDef* m = w.mapOf(c);
    if (!r.ok() || !m || !s.mapLoaded) return;
    WorldState::reportedAt(s, x, y);
    c->x = clampTo(x, 0, m->width * kCell);
    c->y = clampTo(y, 0, m->height * kCell);
    // At a gate the world offers the link and waits for the client's word: a client takes it
    // only standing and out of its automatic attack, so a fight never leads through a gate.
    if (gateAt(*m, *c)) {
        add(out, connection, cmd::OK_CHANGE_MAP_LINK, {});
        w.note("gate offered map=" + std::to_string(m->id));
    }
    w.toMap(m->id, cmd::OBJ_MOVE, msg::objMove({{kind::PLAYER, c->id, c->x, c->y}}), out, connection);
}

void onGateLink(WorldState& w, int connection, const Bytes&, Replies& out) {
    Session& s = w.session(connection);
    Character* c = w.playing(s);
    MapDef* m = w.mapOf(c);
    if (!m || !s.mapLoaded) return;
    const Gate* gate = gateAt(*m, *c);
    if (!gate) {
        w.note("gate link refused: no gate here");
        return;
    }
    w.note("gate taken map=" + std::to_string(m->id) + " to=" + std::to_string(gate->toMap));
    changeMap(w, connection, *c, gate->toMap, gate->toX, gate->toY, out);
}

void killMonster(WorldState& w, MapDef& m, Monster& mon, const MonsterTemplate& t, Character& killer, int connection,
                 Replies& out) {
    mon.reviveIn = kReviveTicks;
    mon.target = -1;
    gainExperience(w, connection, killer, t.xp, out);
    Drop d;
    d.id = w.nextDropId++;
    if (w.nextDropId <= 0) w.nextDropId = 1;
    d.category = kind::POTION;
    d.icon = t.dropIcon;
    d.name = t.dropName;
    d.owner = killer.id;
    d.hpPercent = t.dropHpPercent;
    d.mpPercent = t.dropMpPercent;
    m.drops[d.id] = d;
    w.toMap(
        m.id, cmd::ITEM_DROP, [&](Language l) { return msg::itemDrop({d}, mon.id, kind::MONSTER, killer.id, l); }, out);
    questKill(w, connection, killer, t.id, out);
}

void onFire(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t skill = r.shortv();
    const int8_t targetKind = r.byte();
    const int8_t n = r.byte();
    std::vector<int16_t> ids;
    for (int i = 0; i < n && r.ok(); ++i) ids.push_back(r.shortv());
    Session& s = w.session(connection);
    Character* c = w.playing(s);
    MapDef* m = w.mapOf(c);
    if (!r.ok() || !m || !s.mapLoaded || c->hp <= 0) return;
    // Players are fought only in a duel.
    if (targetKind == kind::PLAYER) {
        answerDuelFire(w, connection, *m, *c, skill, ids, out);
        return;
    }
    if (targetKind != kind::MONSTER) return;
    std::vector<msg::Hit> hits;
    std::vector<Monster*> killed;
    for (int16_t id : ids) {
        for (auto& mon : m->monsters) {
            if (mon.id != id || mon.reviveIn >= 0) continue;
            const int damage = 6 + c->level * 3 + w.roll(0, 5);
            mon.hp = std::max(0, mon.hp - damage);
            mon.target = c->id;
            hits.push_back({mon.id, kind::MONSTER, damage, mon.hp});
            if (mon.hp == 0) killed.push_back(&mon);
        }
    }
    if (hits.empty()) return;
    answerSkillUse(w, *m, *c, connection, skill, hits, out);
    for (Monster* mon : killed) {
        if (const MonsterTemplate* t = w.templateOf(mon->templateId)) killMonster(w, *m, *mon, *t, *c, connection, out);
    }
}

// A fallen character hears who felled it and what each way back costs, and the HUD counts
// down the time to choose.
void fallen(WorldState& w, int connection, Character& c, const Said& killer, Replies& out) {
    c.homeIn = kChoiceSeconds * kTicksPerSecond;
    add(out, connection, cmd::TIME_SHOW,
        BodyWriter().byte(kReviveCountdown).shortv(kChoiceSeconds).utf(say(connection, kHomeLabel)).take());
    const Language l = languageOf(connection);
    WorldState::tell(
        connection,
        say(connection, Said{"Bạn đã bị " + killer.in(l) +
                                 " hạ gục. Hồi sinh tại chỗ: 50 vàng; Về làng: miễn phí (tự về sau 30 giây).",
                             "You were felled by " + killer.in(l) +
                                 ". Revive here: 50 gold; Back to Village: free (by itself after 30 s)."}),
        out);
    w.note("fallen " + std::to_string(c.id) + " choosing");
}

void revive(WorldState& w, int connection, int8_t type, Replies& out) {
    Character* c = w.playing(w.session(connection));
    if (!c || c->hp > 0) return;
    const bool here = type != kReviveHome;
    if (here && c->gold < kReviveHereGold) {
        w.refuse(connection, say(connection, kReviveShort), out);
        w.note("revive here refused: gold=" + std::to_string(c->gold));
        return;
    }
    c->hp = c->maxHp;
    c->mp = c->maxMp;
    c->homeIn = -1;
    add(out, connection, cmd::TIME_SHOW, BodyWriter().byte(kReviveCountdown).shortv(0).utf("").take());
    if (!here) {
        // Home: the first map's landing.
        const MapDef& home = w.content.maps.front();
        add(out, connection, cmd::PLAYER_REVICE, msg::revive(c->id, kind::PLAYER, c->maxHp, c->maxMp));
        WorldState::tell(
            connection, say(connection, Said{"Bạn đã về làng hồi phục.", "You are back in the village, healed."}), out);
        changeMap(w, connection, *c, home.id, home.startX, home.startY, out);
        w.note("revived home");
        return;
    }
    c->gold -= kReviveHereGold;
    w.toMap(c->mapId, cmd::PLAYER_REVICE, msg::revive(c->id, kind::PLAYER, c->maxHp, c->maxMp), out);
    w.toMap(c->mapId, cmd::AUTO_REVICE,
            BodyWriter().byte(kProtection).shortv(c->id).byte(kind::PLAYER).intv(kShieldSeconds).take(), out);
    add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(*c));
    WorldState::tell(connection,
                     say(connection, Said{"Đã hồi sinh tại chỗ, trả 50 vàng. Được bảo vệ 5 giây.",
                                          "Revived here for 50 gold. Shielded for 5 seconds."}),
                     out);
    w.note("revived here gold=" + std::to_string(c->gold));
}

void onRevive(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    if (r.ok()) revive(w, connection, type, out);
}

void onAutoRevive(WorldState& w, int connection, const Bytes&, Replies& out) {
    revive(w, connection, kReviveHere, out);
}

void onPick(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    Character* c = w.playing(w.session(connection));
    MapDef* m = w.mapOf(c);
    if (!r.ok() || !m) return;
    auto it = m->drops.find(id);
    if (it == m->drops.end() || it->second.category != category) return;
    const Drop d = it->second;
    m->drops.erase(it);
    w.toMap(m->id, cmd::GET_ITEM_MAP, msg::getItemMap(id, category, c->id), out);
    WorldState::tell(
        connection,
        say(connection, Said{"Nhặt được " + d.name.vi + ".", "Picked up " + d.name.in(Language::English) + "."}), out);
    // A potion is drunk on the spot: there is no bag in this world.
    if (c->hp <= 0 || (d.hpPercent <= 0 && d.mpPercent <= 0)) return;
    const int hp = std::min(c->maxHp - c->hp, c->maxHp * d.hpPercent / 100);
    const int mp = std::min(c->maxMp - c->mp, c->maxMp * d.mpPercent / 100);
    if (hp <= 0 && mp <= 0) return;
    c->hp += hp;
    c->mp += mp;
    w.toMap(m->id, cmd::UPDATE_MP_HP_NEW, msg::mpHp(c->id, kind::PLAYER, c->maxHp, c->hp, hp, c->maxMp, c->mp, mp),
            out);
}

void onMonsterInfo(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    MapDef* m = w.mapOf(w.playing(w.session(connection)));
    if (!r.ok() || !m) return;
    for (const auto& mon : m->monsters) {
        const MonsterTemplate* t = w.templateOf(mon.templateId);
        if (mon.id == id && t && mon.reviveIn < 0) add(out, connection, cmd::MONSTER_INFO, msg::monsterInfo(mon, *t));
    }
}

void onCharInfo(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    MapDef* m = w.mapOf(w.playing(w.session(connection)));
    if (!r.ok() || !m) return;
    for (const auto& b : m->bots) {
        if (b.id != id) continue;
        add(out, connection, cmd::CHAR_INFO,
            msg::charInfo(b.id, b.name, b.clazz, b.level, 100 + 20 * b.level, 100 + 20 * b.level, duelSide(w, b.id)));
        add(out, connection, cmd::CHAR_WEARING, msg::charWearing(b.id, kind::PLAYER, b.head, b.hair, b.clazz));
    }
    for (int other : w.watchers(m->id, connection)) {
        const Character* oc = w.characterById(w.sessions[other].character);
        if (!oc || oc->id != id) continue;
        add(out, connection, cmd::CHAR_INFO,
            msg::charInfo(oc->id, oc->name, oc->clazz, oc->level, oc->maxHp, oc->hp, duelSide(w, oc->id)));
        add(out, connection, cmd::CHAR_WEARING, msg::charWearing(oc->id, kind::PLAYER, oc->head, oc->hair, oc->clazz));
    }
}

// The own character's PK points: nobody kills a player in this world (a duel ends at the last hit point).
void onPkPoints(WorldState& w, int connection, const Bytes&, Replies& out) {
    if (w.playing(w.session(connection))) add(out, connection, cmd::UPDATE_PK_POINT, msg::pkPoints(0));
}

// The client's list of the players it shows: those who are not on its map leave it.
void onPlayersShown(WorldState& w, int connection, const Bytes& body, Replies& out) {
    Character* c = w.playing(w.session(connection));
    MapDef* m = w.mapOf(c);
    if (!m) return;
    BodyReader r(body);
    while (r.remaining() >= 2) {
        const int16_t id = r.shortv();
        bool here = id == c->id;
        for (const auto& b : m->bots) here = here || b.id == id;
        for (int other : w.watchers(m->id)) here = here || w.sessions[other].character == id;
        if (!here) add(out, connection, cmd::REMOVE_CHAR, msg::removeChar(id, 0));
    }
}

void stepBots(WorldState& w, MapDef& m, Replies& out) {
    std::vector<msg::Position> moves;
    for (auto& b : m.bots) {
        // A duellist keeps to its duel instead of its walk.
        if (!b.route.empty() && !inDuel(w, b.id)) {
            const auto [tx, ty] = b.route[b.leg % b.route.size()];
            const int dx = tx - b.x;
            const int dy = ty - b.y;
            if (dx * dx + dy * dy <= kBotStep * kBotStep) {
                b.x = tx;
                b.y = ty;
                b.leg = (b.leg + 1) % b.route.size();
            } else {
                b.x = static_cast<int16_t>(b.x + std::clamp(dx, -kBotStep, kBotStep));
                b.y = static_cast<int16_t>(b.y + std::clamp(dy, -kBotStep, kBotStep));
            }
            // A report every half second is smooth enough for the client's walking.
            if (w.ticks % 5 == 0) moves.push_back({kind::PLAYER, b.id, b.x, b.y});
        }
        if (!b.lines.empty() && --b.chatIn <= 0) {
            const Said& line = b.lines[b.nextLine % b.lines.size()];
            w.toMap(
                m.id, cmd::CHAT_POPUP, [&](Language l) { return msg::chatPopup(b.id, kind::PLAYER, line.in(l)); }, out);
            b.nextLine = (b.nextLine + 1) % b.lines.size();
            b.chatIn = 200 + w.roll(0, 200);
        }
    }
    if (!moves.empty()) w.toMap(m.id, cmd::OBJ_MOVE, msg::objMove(moves), out);
}

void stepMonsters(WorldState& w, MapDef& m, Replies& out) {
    std::vector<msg::Position> moves;
    for (auto& mon : m.monsters) {
        const MonsterTemplate* t = w.templateOf(mon.templateId);
        if (!t) continue;
        if (mon.reviveIn >= 0) {
            if (--mon.reviveIn < 0) {
                mon.hp = t->maxHp;
                mon.x = mon.homeX;
                mon.y = mon.homeY;
                w.toMap(m.id, cmd::MONSTER_INFO, msg::monsterInfo(mon, *t), out);
            }
            continue;
        }
        Character* target = mon.target >= 0 ? w.characterById(mon.target) : nullptr;
        int targetConnection = -1;
        if (target) {
            for (int conn : w.watchers(m.id)) {
                if (w.sessions[conn].character == target->id) targetConnection = conn;
            }
        }
        if (!target || targetConnection < 0 || target->hp <= 0) {
            if (mon.target >= 0) w.toMap(m.id, cmd::MONSTER_NONE_FOCUS, msg::monsterNoneFocus(mon.id), out);
            mon.target = -1;
            // Wander near home now and then.
            if (w.roll(0, 29) == 0 && w.part<ObjectSwitches>().monstersWander) {
                mon.x = clampTo(mon.homeX + w.roll(-72, 72), kCell, m.width * kCell - kCell);
                mon.y = clampTo(mon.homeY + w.roll(-48, 48), 3 * kCell, m.height * kCell - 3 * kCell);
                moves.push_back({kind::MONSTER, mon.id, mon.x, mon.y});
            }
            continue;
        }
        // Fight back: close in to the prey's side, on its row, then strike every second and a
        // half. Standing above or below it, the monster would be drawn over it or under it.
        const int side = mon.x >= target->x ? kMonsterReach : -kMonsterReach;
        const int goalX = clampTo(target->x + side, kCell, m.width * kCell - kCell);
        const auto away = [&] {
            const int dx = goalX - mon.x, dy = target->y - mon.y;
            return dx * dx + dy * dy;
        };
        if (away() > kMonsterStep * kMonsterStep) {
            mon.x = static_cast<int16_t>(mon.x + std::clamp(goalX - mon.x, -kMonsterStep, kMonsterStep));
            mon.y = static_cast<int16_t>(mon.y + std::clamp(target->y - mon.y, -kMonsterStep, kMonsterStep));
            // The step that brings it to its spot is always told, so it strikes where it is drawn.
            if (w.ticks % 3 == 0 || away() <= kMonsterStep * kMonsterStep) {
                moves.push_back({kind::MONSTER, mon.id, mon.x, mon.y});
            }
            continue;
        }
        if (--mon.attackIn > 0) continue;
        mon.attackIn = kAttackTicks;
        const int damage = std::max(1, t->damage + w.roll(-2, 2));
        target->hp = std::max(0, target->hp - damage);
        target->hurtAt = w.ticks;
        w.toMap(m.id, cmd::PLAYER_FIRE,
                msg::playerFire(mon.id, kind::MONSTER, mon.hp, 0, 0, {{target->id, kind::PLAYER, damage, target->hp}}),
                out);
        if (target->hp == 0) {
            w.toMap(m.id, cmd::PLAYER_DIE, msg::playerDie(mon.id, kind::MONSTER, target->id, kind::PLAYER), out);
            mon.target = -1;
            fallen(w, targetConnection, *target, t->name, out);
            // Its prey down, the monster goes back to its ground instead of standing on the grave.
            mon.x = mon.homeX;
            mon.y = mon.homeY;
            moves.push_back({kind::MONSTER, mon.id, mon.x, mon.y});
        }
    }
    if (!moves.empty()) w.toMap(m.id, cmd::OBJ_MOVE, msg::objMove(moves), out);
}

// Characters on the map that nobody has hit for a while heal, quietly: the bars move, no
// numbers float. The fallen who have not chosen in time are brought home.
void stepRegeneration(WorldState& w, MapDef& m, Replies& out) {
    for (int conn : w.watchers(m.id)) {
        Character* c = w.characterById(w.sessions[conn].character);
        if (c && c->hp <= 0 && c->homeIn >= 0 && --c->homeIn < 0) revive(w, conn, kReviveHome, out);
    }
    if (!w.part<ObjectSwitches>().restHeals || w.ticks % kRegenEvery != 0) return;
    for (int conn : w.watchers(m.id)) {
        Character* c = w.characterById(w.sessions[conn].character);
        if (!c || c->hp <= 0 || w.ticks - c->hurtAt < kRestTicks) continue;
        if (c->hp >= c->maxHp && c->mp >= c->maxMp) continue;
        c->hp = std::min(c->maxHp, c->hp + std::max(1, c->maxHp * kRegenPercent / 100));
        c->mp = std::min(c->maxMp, c->mp + std::max(1, c->maxMp * kRegenPercent / 100));
        w.toMap(m.id, cmd::UPDATE_MP_HP_NEW, msg::mpHp(c->id, kind::PLAYER, c->maxHp, c->hp, 0, c->maxMp, c->mp, 0),
                out);
    }
}

}  // namespace

void World::setMonstersWander(bool wander) {
    std::lock_guard<std::mutex> g(m_);
    w_.part<ObjectSwitches>().monstersWander = wander;
}

void World::setRestHeals(bool on) {
    std::lock_guard<std::mutex> g(m_);
    w_.part<ObjectSwitches>().restHeals = on;
}

void registerObjectRequests(RequestTable& t) {
    t.route(cmd::OBJ_MOVE, "move", onMove);
    t.route(cmd::OK_CHANGE_MAP_LINK, "gateLink", onGateLink);
    t.route(cmd::PLAYER_FIRE, "fire", onFire);
    t.route(cmd::PLAYER_REVICE, "revive", onRevive);
    t.route(cmd::AUTO_REVICE, "autoRevive", onAutoRevive);
    t.route(cmd::GET_ITEM_MAP, "pick", onPick);
    t.route(cmd::MONSTER_INFO, "monsterInfo", onMonsterInfo);
    t.route(cmd::CHAR_INFO, "charInfo", onCharInfo);
    t.route(cmd::UPDATE_PK_POINT, "pkPoints", onPkPoints, RequestTable::Reply::Always);
    t.route(cmd::CHECK_PLAYER_IN_MAP, "playersShown", onPlayersShown);
    t.step("scripted players", stepBots);
    t.step("monsters", stepMonsters);
    t.step("regeneration", stepRegeneration);
}

WORLD_SUBSYSTEM(30, registerObjectRequests);

}  // namespace worldserver
