#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "workshop/MainDataUpgrade.h"

class MainItem;

// The equipment workshop. Only what the cost confirmations need is here yet: the payment the
// player chose, kept for the workshop's follow-up request.
class ScreenUpgrade {
public:
    // The slots; index 0 is the main slot. Empty while no workshop laid its slots out.
    static std::vector<std::shared_ptr<MainItem>> mItemUpgrade;
    // The cost table by upgrade level, held by the table's reader.
    static inline std::vector<std::shared_ptr<MainDataUpgrade>>& mTemMaterialUpgrade = MainDataUpgrade::table;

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

    virtual ~ScreenUpgrade() = default;
    // Normal enhancement, once the server placed the equipment in slot 0: slots 3 on show what
    // its next level costs, coloured 5 when the bag holds enough, else 6.
    virtual void setDataUpgrade();

    static void resetStatics();
};
