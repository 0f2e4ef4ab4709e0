#include "items/TabInventory.h"

#include "ui/iCommand.h"

std::shared_ptr<iCommand> TabInventory::cmdSellWhite;
std::shared_ptr<iCommand> TabInventory::cmdSell_W_G;
int TabInventory::LvUpgradeSS = 0;
int16_t TabInventory::priceItemSell = 0;
int16_t TabInventory::maxPriceItemSell = 0;
int16_t TabInventory::pricePotionSell = 0;

void TabInventory::initCmd() {}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void TabInventory::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    LvUpgradeSS = {};
    priceItemSell = 0;
    maxPriceItemSell = 0;
    pricePotionSell = 0;
    cmdSellWhite = {};
    cmdSell_W_G = {};
}

CORVESSA_STATIC_RESET(TabInventory);
