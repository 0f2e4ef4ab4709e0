#include "social/Clan_Screen.h"
