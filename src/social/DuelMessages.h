#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// Duel challenges from other players (-35), the arena lobby (-63) and the arena-state banner
// during a match (36).
class DuelMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -35: op 0 {short challenger id, name, short price, [byte fight kind]}; other ops end it.
    static void Fight(const std::shared_ptr<Message>& msg);
    // -63: byte action, then by action; makes the arena lobby when there is none.
    static void PvP(const std::shared_ptr<Message>& msg);
    // 36: byte arena state for the HUD banner.
    static void PvP_Thong_Bao(const std::shared_ptr<Message>& msg);
};
