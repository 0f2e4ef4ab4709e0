/*
 * Gathers the social folder's message routes, commands, hooks, screens and pictures into one
 * Subsystem descriptor. The entries are mostly function pointers, so the work happens when the
 * holder of the descriptor calls them, not when it is built.
 */
#include "social/SocialSubsystem.h"

#include <memory>

#include "social/BountyMessages.h"
#include "social/ChatMessages.h"
#include "social/ChatTabScreen.h"
#include "social/ClanMessages.h"
#include "social/CrewWarMessages.h"
#include "social/DuelMessages.h"
#include "social/DungeonMessages.h"
#include "social/FriendMessages.h"
#include "social/ListDungeon.h"
#include "social/MainEvent.h"
#include "social/PartyMessages.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "social/ProfileMessages.h"
#include "social/PvPScreen.h"
#include "social/ServerListMessages.h"
#include "social/SocialCommands.h"
#include "social/SocialHooks.h"
#include "social/SocialPictures.h"
#include "social/SudoCommands.h"
#include "social/SudoMessages.h"
#include "ui/CanvasScreens.h"
#include "world/Player.h"

namespace {

void makeScreens() {
    // Each call replaces both screens with new objects. The event screen is built over
    // Player::vecEvent.
    CanvasScreens::chatTabScr = std::make_shared<ChatTabScreen>();
    CanvasScreens::eventScr = std::make_shared<MainEvent>(PaintListScreen::EVENT_LIST, Player::vecEvent);
}

// The party window, the server list and the two lobbies belong to the map they were opened on.
void dropMapScreens() {
    // Clears only the instance pointers of these four windows; the chat and event screens from
    // makeScreens are left as they are.
    PartyScreen::instance = nullptr;
    PlayerListServer::instance = nullptr;
    PvPScreen::instance = nullptr;
    ListDungeon::instance = nullptr;
}

}  // namespace

const Subsystem& socialSubsystem() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    // SocialPictures::gI() is also called only then, not while this file's statics are
    // initialised.
    static const Subsystem social{
        .folder = "social",
        .routes = {&ChatMessages::registerRoutes, &ClanMessages::registerRoutes, &FriendMessages::registerRoutes,
                   &SudoMessages::registerRoutes, &PartyMessages::registerRoutes, &ServerListMessages::registerRoutes,
                   &CrewWarMessages::registerRoutes, &DuelMessages::registerRoutes, &DungeonMessages::registerRoutes,
                   &BountyMessages::registerRoutes, &ProfileMessages::registerRoutes},
        .commands = {&SocialCommands::registerCommands, &SudoCommands::registerCommands},
        .fillHooks = &fillSocialHooks,
        .makeScreens = &makeScreens,
        .pictures = &SocialPictures::gI(),
        .dropMapScreens = &dropMapScreens,
    };
    return social;
}
