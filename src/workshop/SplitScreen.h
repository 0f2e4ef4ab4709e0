#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "workshop/ScreenUpgrade.h"

class MainItem;

// The one- and two-slot item workshops: split, socket, drill, stones, transfer, the fruit
// chest, perfecting, forging, the 9x join, the hammers and the journey-badge inlay. The kind is
// fixed when the screen is built; the server's messages create and fill the only instance.
class SplitScreen : public ScreenUpgrade {
public:
    static constexpr int8_t RE_SPLIT = 0;
    static constexpr int8_t RE_KHAM = 1;
    static constexpr int8_t RE_DUT = 2;
    static constexpr int8_t RE_LAY = 3;
    static constexpr int8_t RE_NANGCAPDA = 4;
    static constexpr int8_t RE_NANGCAPITEM = 5;
    static constexpr int8_t RE_TRADE = 6;
    static constexpr int8_t RE_CHUYEN_HOA = 7;
    static constexpr int8_t RE_FRUIT_CHEST = 8;
    static constexpr int8_t RE_FRUIT_SKILL = 9;
    static constexpr int8_t RE_HOAN_MY = 10;
    static constexpr int8_t RE_KICH_AN = 11;
    static constexpr int8_t RE_CONG_CHE_TAC = 12;
    static constexpr int8_t RE_DA_SIEU_CAP = 13;
    static constexpr int8_t RE_DO_9X = 14;
    static constexpr int8_t RE_SIEU_NANGCAPITEM = 15;
    static constexpr int8_t RE_CUONG_HOA_DIAL = 18;
    static constexpr int8_t RE_DUC_LO_DIAL = 19;
    static constexpr int8_t RE_GHEP_NHIEU_NGLIEU_THANH_1 = 20;
    static constexpr int8_t RE_HANH_TRINH = 21;
    static constexpr int8_t RE_CUONG_HOA_SKIN = 22;

    // The only split workshop; dropped at every map change.
    static std::shared_ptr<SplitScreen> instance;

    int16_t idItem9x = -1;
    std::shared_ptr<MainItem> potionBua;
    bool isPaintrectPlus = false;
    int PriceChuyenHoa = 0;
    // Success rate in percent shown by the fruit chest and the super stone.
    int8_t tile = 0;
    mVector<std::shared_ptr<MainItem>> vecDaKhamHanhTrinh;
    int16_t idMinimap = -1;
    std::string nameMinimap;

    SplitScreen(int8_t kind, int size);

    static void resetStatics();
};
