#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

// The handlers of the messages that change how the world looks: its weather and its tint.
class PaintMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -47: kind and level of the map's weather; a negative kind ends it.
    static void setWeather(const std::shared_ptr<Message>& msg);
    // 73: tints the map outside a clear rectangle, or all of it.
    static void vongsinhtu(const std::shared_ptr<Message>& msg);

    // The weather of kind and level on the current map, as the message sets it.
    static void applyWeather(int8_t kind, int8_t level);
};
