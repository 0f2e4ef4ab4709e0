#pragma once

#include <memory>
#include <string>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// Crew war challenges and roster (101) and the crews' damage ranking on the HUD (62).
class CrewWarMessages {
public:
    // Counts above this are refused.
    static constexpr int MAX_ROWS = 100;
    // Crew names longer than this many characters are cut for captions.
    static constexpr int NAME_SHOWN = 14;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // 101: op 0 crews to challenge, 4 an error text, 5 a challenge received, 6 members to
    // pick the fighters from.
    static void Clan_Fight(const std::shared_ptr<Message>& msg);
    // 62: byte n, n x {crew name, icon, damage}; a whole ranking replaces the old one.
    static void getDamList(const std::shared_ptr<Message>& msg);

    // "<name> Lv <level>", the name cut to 12 characters and "..." past NAME_SHOWN characters.
    static std::string captionOf(const std::string& name, int level);
};
