#pragma once

#include "social/ChatTabScreen.h"

// The crew window: a chat window of crew tabs.
class Clan_Screen : public ChatTabScreen {};
