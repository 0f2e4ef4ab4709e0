#include "workshop/HanhTrinhScreen.h"

#include "base/StaticState.h"

std::shared_ptr<HanhTrinhScreen> HanhTrinhScreen::instance;

void HanhTrinhScreen::resetStatics() {
    instance = nullptr;
}

CORVESSA_STATIC_RESET(HanhTrinhScreen);
