#include "workshop/ScreenUpgrade.h"

#include "base/StaticState.h"

int8_t ScreenUpgrade::goldOrRuby = 0;
bool ScreenUpgrade::isClickUpgradeItemToSucess = false;
bool ScreenUpgrade::isClickUpgradeSuperItemToSucess = false;
int8_t ScreenUpgrade::curTypeShop = 0;

void ScreenUpgrade::paymentChosen(bool superItem, int8_t payment) {
    if (superItem ? isClickUpgradeSuperItemToSucess : isClickUpgradeItemToSucess) goldOrRuby = payment;
}

std::vector<int16_t> ScreenUpgrade::mTileUpdate;
std::vector<int16_t> ScreenUpgrade::mTileGhepDa;

void ScreenUpgrade::resetStatics() {
    mTileUpdate = {};
    mTileGhepDa = {};
    goldOrRuby = 0;
    isClickUpgradeItemToSucess = false;
    isClickUpgradeSuperItemToSucess = false;
    curTypeShop = 0;
}

CORVESSA_STATIC_RESET(ScreenUpgrade);
