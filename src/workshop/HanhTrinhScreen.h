#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MainScreen.h"

// The journey map: a fixed route of twelve villages, each with its stone's icon when the server
// names one. Read-only; each message builds a new one.
class HanhTrinhScreen : public MainScreen {
public:
    static std::shared_ptr<HanhTrinhScreen> instance;

    std::string nameList;
    // One village name and one icon id (-1 none) per entry, in route order.
    std::vector<std::string> mTenLang;
    std::vector<int16_t> mIcon;

    static void resetStatics();
};
