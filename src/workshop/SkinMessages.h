#pragma once

#include <cstdint>
#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"

// Message 81, the costume workshop: the first byte names the action, with the numbering the
// requests of the same command use.
class SkinMessages {
public:
    static constexpr int8_t ACTION_OPEN_MENU = 0;
    static constexpr int8_t ACTION_SET_ITEM = 1;
    // A request type only.
    static constexpr int8_t ACTION_CUONG_HOA = 2;
    static constexpr int8_t ACTION_SUCC = 3;
    static constexpr int8_t ACTION_HOI_NANG_CAP = 4;
    static constexpr int8_t ACTION_UPDATE_LIST = 5;
    static constexpr int8_t ACTION_HE_SO_AN = 6;

    static void Upgrade_Skin(const std::shared_ptr<Message>& msg);

    static void registerRoutes(GlobalMessageHandler& dispatcher);
};
