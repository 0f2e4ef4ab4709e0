#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The handlers of the map displays of the HUD: countdowns and scores, arena updates and the
// fight-room title.
class NoticeMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -73: a countdown, the map boss's HP or a PvP score.
    static void TimeShow(const std::shared_ptr<Message>& msg);
    // 51: arena towers, sides, quick chat, counters and the revive mark.
    static void UpdateTower(const std::shared_ptr<Message>& msg);
    // 67: the fight room's title kind.
    static void title_Map_Fight(const std::shared_ptr<Message>& msg);
};
