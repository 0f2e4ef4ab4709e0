#include "workshop/SplitScreen.h"

#include "base/StaticState.h"
#include "items/MainItem.h"

std::shared_ptr<SplitScreen> SplitScreen::instance;

SplitScreen::SplitScreen(int8_t kind, int size) : ScreenUpgrade(kind, size) {}

void SplitScreen::resetStatics() {
    instance = nullptr;
}

CORVESSA_STATIC_RESET(SplitScreen);
