#include "social/Clan_Screen.h"

#include "base/StaticState.h"

bool Clan_Screen::isNew = false;

void Clan_Screen::resetStatics() { isNew = false; }

CORVESSA_STATIC_RESET(Clan_Screen);
