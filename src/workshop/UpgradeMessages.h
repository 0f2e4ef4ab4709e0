#pragma once

#include <cstdint>
#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/ReadMessenge.h"

class ScreenUpgrade;

// The step messages of the three enhancement workshops: normal (-48), super (66) and compass
// (-94). The first byte names the step reported, with the numbering of the requests' types.
class UpgradeMessages {
public:
    static constexpr int8_t UPGRADE_STEP_LOI = 0;
    static constexpr int8_t UPGRADE_STEP_HOI = 1;
    static constexpr int8_t UPGRADE_STEP_THANH_CONG = 2;
    static constexpr int8_t UPGRADE_STEP_THAT_BAI = 3;
    static constexpr int8_t UPGRADE_STEP_ITEM = 4;
    static constexpr int8_t UPGRADE_STEP_LUCKY = 5;
    static constexpr int8_t UPGRADE_STEP_BAOHIEM = 6;
    static constexpr int8_t UPGRADE_STEP_OPEN_UPGRADE = 7;
    static constexpr int8_t UPGRADE_STEP_OPEN_SHOP_MATERIAL = 8;
    static constexpr int8_t UPGRADE_STEP_OPEN_KHAM = 9;
    static constexpr int8_t UPGRADE_STEP_OPEN_DUT = 10;
    static constexpr int8_t UPGRADE_STEP_OPEN_SHOP_DA = 11;
    static constexpr int8_t UPGRADE_STEP_OPEN_GHEP_DA = 12;
    static constexpr int8_t UPGRADE_STEP_OPEN_TACH_DA = 13;
    static constexpr int8_t UPGRADE_STEP_BAO_HIEM_2 = 14;
    // Normal enhancement's heart steps.
    static constexpr int8_t UPGRADE_STEP_OPEN_HEART = 15;
    static constexpr int8_t UPGRADE_STEP_HEART_OK = 16;
    static constexpr int8_t UPGRADE_STEP_HEART_FAIL = 17;

    static void Upgrade_Item(const std::shared_ptr<Message>& msg);
    static void UpgradeSuper_Item(const std::shared_ptr<Message>& msg);
    static void Upgrade_Compass(const std::shared_ptr<Message>& msg);

    static void registerRoutes(GlobalMessageHandler& dispatcher);

private:
    // The driven workshop, a hidden one of that kind built when there is none.
    static ScreenUpgrade& workshop(int8_t kind);
    // A new workshop of that kind becomes the instance and shows over the game screen.
    static void open(int8_t kind);
};
