#pragma once

#include <cstdint>
#include <memory>

#include "items/MainTabShop.h"

class iCommand;

// The bag page.
class TabInventory : public MainTabShop {
public:
    // The upgrade level used by the bag's comparison lines.
    static int LvUpgradeSS;
    // Sell price factors of items and potions, as the server sets them.
    static int16_t priceItemSell;
    static int16_t maxPriceItemSell;
    static int16_t pricePotionSell;
    // The bulk-sell commands (white items; white and green items); null until the bag makes them.
    static std::shared_ptr<iCommand> cmdSellWhite;
    static std::shared_ptr<iCommand> cmdSell_W_G;

    using MainTabShop::MainTabShop;
    // The bag's own commands.
    void initCmd();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
