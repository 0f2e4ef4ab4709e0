#pragma once

#include <cstdint>
#include <memory>

#include "net/DataKinds.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class BigBossPrimeval;

// The handlers of the messages that drive the giant event bosses.
class MonsterMessages {
public:
    // Sub-commands of PRIMEVAL.
    static constexpr int8_t LITTLE_CREATE_BOSS = 0;
    static constexpr int8_t LITTLE_UPDATE_MP_HP = 1;
    static constexpr int8_t LITTLE_BOSS_FIGHT = 2;
    static constexpr int8_t LITTLE_BOSS_DIE = 3;

    static void registerRoutes(GlobalMessageHandler& dispatcher);
    // Routes the monster template's kind.
    static void registerDataKinds(DataKinds& kinds);

    // -79: create a giant, set its HP and MP, make it attack or die.
    static void primeval(const std::shared_ptr<Message>& msg);

    // The first giant of that type; null when none.
    static std::shared_ptr<BigBossPrimeval> getBigBoss(int type);
};
