#include "events/QuayOcSenScreen.h"

std::shared_ptr<QuayOcSenScreen> QuayOcSenScreen::instance;

// Static state: every field back to its start value.
#include "base/StaticState.h"

void QuayOcSenScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(QuayOcSenScreen);
