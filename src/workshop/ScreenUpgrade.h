#pragma once

#include <cstdint>
#include <vector>

// The equipment workshop. Only what the cost confirmations need is here yet: the payment the
// player chose, kept for the workshop's follow-up request.
class ScreenUpgrade {
public:
    // The payment chosen in a cost confirmation: 1 gold, 2 gems; 0 none yet.
    static int8_t goldOrRuby;
    // Set by the workshop while an upgrade to success (of an item, of a super item) is paid for.
    static bool isClickUpgradeItemToSucess;
    static bool isClickUpgradeSuperItemToSucess;
    // The workshop last opened (15 super items, 18 dials, else plain items), for reopening it.
    static int8_t curTypeShop;

    // The player paid in a cost confirmation of an item or of a super item; only an upgrade to
    // success keeps the payment.
    // Success rate per upgrade level in tenths of a percent, and the stone workshop's rates;
    // empty until the server sends them.
    static std::vector<int16_t> mTileUpdate;
    static std::vector<int16_t> mTileGhepDa;

    static void paymentChosen(bool superItem, int8_t payment);

    static void resetStatics();
};
