#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;

// One character's progress at the festival host's games (EventRequests): what it has claimed,
// won and put up, each kept until the world stops.
struct FestivalBook {
    std::set<int> achievementsClaimed;
    std::vector<bool> shellsTaken;
    int16_t cupTickets = 5;
    int16_t cupSpins = 0;
    int16_t journeyCoins = 6;
    std::set<int> topUpClaimed;
    std::set<int> spendClaimed;
    int ornaments = 0;
    int cakeOrnaments = 0;
    // The dice table: the turn in play, the stake put on it and its side (-1 none).
    int diceTurn = 0;
    int32_t stake = 0;
    int8_t side = -1;
    // The shell tickets handed over at the wheel's first opening.
    bool shellTicketsGiven = false;
    // A wheel's prize named in the notice band once the wheel has shown it: the world step it
    // is due at, and its text.
    struct Notice {
        uint64_t due;
        Said text;
    };
    std::vector<Notice> notices;
};

// Every character's festival book, the world's slot of the festival (WorldState::part).
struct FestivalBooks {
    std::map<int16_t, FestivalBook> byCharacter;
};

// The harbour's festival host: her talk menu opens the day's achievements, the gift, the
// shell, cup and badge wheels, the dice table, the two reward ladders and the decorations.
std::vector<Said> festivalMenu(const WorldContent& c);

// Answers a choice in one of the festival host's menus; false when the NPC is someone else.
bool answerFestival(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t menu, int8_t choice,
                    Replies& out);

}  // namespace worldserver
