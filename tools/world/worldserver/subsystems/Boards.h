#pragma once

namespace worldserver {

// The harbour's boards (ListRequests), the world's slot (WorldState::part): arrivals are shown
// the harbour standing (and its notice in the chat window's server tab) and, once they page it,
// the arena queue.
struct Boards {
    bool aboard = true;
};

}  // namespace worldserver
