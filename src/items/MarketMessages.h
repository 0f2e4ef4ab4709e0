#pragma once

#include <cstdint>
#include <memory>

#include "net/GlobalMessageHandler.h"

class MainItem;
class Message;
class ReadMessenge;
class myReader;

// The player market: the server opens it, fills its pages with rows and offers the page
// chooser. A list is read whole before any page changes.
class MarketMessages {
public:
    static constexpr int8_t OP_OPEN = 2;
    static constexpr int8_t OP_ROWS_EQUIP = 3;
    static constexpr int8_t OP_PAGES = 8;
    static constexpr int8_t OP_ROWS_ANY = 9;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // 44: the market.
    static void Market(const std::shared_ptr<Message>& msg);

    // A stack row of kind 4 (potion) or 7 (material); throws for another kind or a material
    // without template, which leaves the whole list unreadable.
    static std::shared_ptr<MainItem> readUpdatePotionMarket(myReader& dis, int8_t kind);
    // Opens the market screen with its six empty pages and the sale bag.
    static void openMarket();

    MarketMessages() = delete;
};
