#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

// A duel being fought: the duellist who took it up (the key of DuelBook::fights) on that
// connection, and the opponent: a scripted player, or a character on its own connection. Its
// map and kind, a scripted opponent's hit points, the ticks left of its clock and of a scripted
// opponent's next strike.
struct DuelFight {
    int16_t opponent = -1;
    int connection = -1;
    int rivalConnection = -1;  // -1: the opponent is a scripted player
    int16_t mapId = -1;
    int8_t kind = 0;
    int32_t botHp = 0;
    int32_t botMaxHp = 0;
    int ticksLeft = 0;
    int strikeIn = 0;
    bool scripted() const { return rivalConnection < 0; }
};

// The world's duels (reached as w.part<DuelBook>()): the characters the forest's sailor has
// challenged, their steps there, whether challenges are held back (World::holdChallenges),
// the challenges between characters waiting for an answer (challenged, then challenger and
// kind), and the duels being fought, by the duellist who took them up.
struct DuelBook {
    std::set<int16_t> duelsOffered;
    std::map<int16_t, int> forestSteps;
    bool challengesHeld = false;
    std::map<int16_t, std::map<int16_t, int8_t>> challenges;
    std::map<int16_t, DuelFight> fights;
};

// Whether a scripted player is fighting a duel (it then keeps off its walk).
bool inDuel(const WorldState& w, int16_t botId);
// The side a player or a scripted player fights on in its duel (its PK state), -1 outside one.
int8_t duelSide(const WorldState& w, int16_t id);
// The own character's skill aimed at players: the opponent of its duel takes the hits; any
// other player is refused with a line.
void answerDuelFire(WorldState& w, int connection, MapDef& m, Character& c, int16_t skill,
                    const std::vector<int16_t>& ids, Replies& out);

void registerDuelRequests(RequestTable& table);

}  // namespace worldserver
