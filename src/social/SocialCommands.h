#pragma once

#include "ui/GameCommands.h"

// The game screen's command ids of the social subsystem: chat, friends and black list, party
// and crew invitations, duels, the world channel, quick chat, talk with the server about
// another player, moderation and the master's disciples.
class SocialCommands {
public:
    static void registerCommands(GameCommands& commands);
};
