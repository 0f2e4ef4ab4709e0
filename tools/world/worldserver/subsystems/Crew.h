#pragma once

#include <cstdint>
#include <string>

#include "worldserver/engine/RequestTable.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

class WorldState;

// The world's crew (WorldState::part): every player belongs to it while it is aboard.
struct CrewState {
    bool aboard = true;
    // The last crew chat id.
    int chatId = 1;
    // The crew's own funds: the crew stores' money box shows them and the crew store spends them.
    int32_t gold = 6400;
    int32_t ruby = 85;
};

// The crew's tab of the chat window: the client names it in its language, so a line sent to a
// tab of that name is for the crew.
bool isCrewTab(int connection, const std::string& tab);
// A line the player sent to the crew tab: the other members playing read it there, and the
// captain answers. False when the crew is not aboard.
bool answerCrewTab(WorldState& w, int connection, const Character& c, const std::string& text, Replies& out);
// The captain's hello in the crew tab, which makes the tab with its input; nothing when the
// crew is not aboard.
void greetInCrewTab(WorldState& w, int connection, const Character& c, Replies& out);
// The crew's funds (crew message op 17), which the crew stores' money box shows; nothing when
// the crew is not aboard.
void sendCrewFunds(WorldState& w, int connection, Replies& out);

}  // namespace worldserver
