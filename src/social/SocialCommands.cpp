/*
 * Carries out the game screen's social commands, each a small function that registerCommands ties
 * to a numeric id. Most act on the player in GameScreen::objGiaotiep and send one request. Others
 * open a screen or build a menu whose items carry ids routed here again, so a choice comes back as
 * a second command with its sub value. The world chat dialog works the same way and keeps its text
 * field in GameScreen::input between the two steps.
 */
#include "social/SocialCommands.h"

#include <memory>
#include <string>

#include "net/GlobalService.h"
#include "net/ReadMessenge.h"
#include "platform/EngineLog.h"
#include "scene/GameScreen.h"
#include "scene/GameScreenCommands.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/FriendList.h"
#include "social/MainClan.h"
#include "social/MainEvent.h"
#include "social/MsgSpamSetup.h"
#include "social/PartyScreen.h"
#include "social/SocialRequests.h"
#include "ui/CanvasScreens.h"
#include "ui/ChatLines.h"
#include "ui/InfoShowNotify.h"
#include "ui/InputDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using CommandList = GameScreenCommands::CommandList;
std::shared_ptr<iCommand> make(const std::string& caption, int id, int sub) {
    return GameScreenCommands::make(caption, id, sub);
}

// The player whose interaction menu is open; the commands that need one do nothing without.
const std::shared_ptr<MainObject>& partner() { return GameScreen::objGiaotiep; }

void inviteParty(int) {
    if (partner()) SocialRequests::Party(0, partner()->ID);
}

void chatScreen(int) {
    if (CanvasScreens::chatTabScr) CanvasScreens::chatTabScr->Show(CanvasScreens::gameScr);
}

void chatWithPartner(int) {
    if (partner()) GameScreen::ShowChatTab(partner()->name);
}

void addFriend(int) {
    if (partner()) GlobalService::Friend(0, partner()->ID);
}

// The list that came already is shown; else it is fetched and its arrival shows it.
void friendList(int) { FriendList::open(); }

// Only a player in a party has a screen to open.
void partyScreen(int) {
    if (Player::vecParty.size() > 0) PartyScreen::open();
}

// Opens nothing itself; ServerListMessages shows a BlackList when a list of that kind arrives.
void blackList(int) { SocialRequests::ListFromServer(2, 2, 0); }

// Both items lead to duel through id 54, and their sub value, 0 or 1, is passed on in the fight
// request.
void duelMenu(int) {
    auto items = std::make_shared<CommandList>();
    items->addElement(make(T::giaohuu, 54, 0));
    items->addElement(make(T::thachdau, 54, 1));
    GameScreenCommands::openMenu(items, T::fight);
}

void partnerInfo(int) {
    if (partner()) GameScreen::ShowInfoOtherPlayer(partner()->name);
}

void worldChatInput(int) {
    // A reference, so the dialog made below is stored in GameScreen::input, where worldChat looks
    // for the text.
    auto& input = GameScreen::input;
    if (input && input->tfInput) {
        // An earlier dialog is used again and emptied, so the last message does not come back. Its
        // button still carries command 34, which leads to worldChat.
        input->tfInput->setText("");
    } else {
        input = CanvasScreens::Start_Input_Dialog(T::nhapNoiDung, make(T::chat, 34, -1), false, T::WorldChanel);
    }
    CanvasScreens::currentDialog = input;
}

void worldChat(int) {
    const auto& input = GameScreen::input;
    if (input && input->tfInput) SocialRequests::World_Chanel(0, input->tfInput->text);
}

void crew(int) {
    // The crew window opens at once only when the flag is 1. Otherwise the data is requested, a
    // waiting dialog goes up and the flag is set to 0.
    if (Player::isGetDataClan == 1) {
        Clan_Screen::showOwnCrew();
        return;
    }
    SocialRequests::Clan_CMD(9, std::string(), 0, 0);
    CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, true);
    Player::isGetDataClan = 0;
}

void inviteToCrew(int) {
    if (partner()) SocialRequests::Clan_CMD(10, std::string(), partner()->ID, 0);
}

void applyToCrew(int) {
    // Sends the crew's id, not the player's as inviteToCrew does, so the partner must have a crew.
    if (partner() && partner()->clan) SocialRequests::Clan_CMD(11, std::string(), partner()->clan->ID, 0);
}

void opponentInfo(int) {
    // Takes the first entry that is neither empty nor the own player, in list order, and stops
    // there.
    for (const auto& obj : GameScreenState::vecPlayers) {
        if (obj && obj != GameScreenState::player) {
            GameScreen::ShowInfoOtherPlayer(obj->name);
            return;
        }
    }
}

void quickChatMenu(int) {
    const bool tower = LoadMap::specMap == LoadMap::MAP_TOWER;
    const auto& lines = tower ? T::mChatInTower : T::mChatInGame;
    auto items = std::make_shared<CommandList>();
    // The sub value is the line's index and the id tells the handler which list it belongs to: the
    // third tower line becomes command 50 with sub 2. Both handlers must keep indexing the same
    // lists as this menu.
    for (size_t i = 0; i < lines.size(); ++i) items->addElement(make(lines[i], tower ? 50 : 51, static_cast<int>(i)));
    GameScreenCommands::openMenu(items, T::quickChat);
}

void quickChatTower(int sub) {
    const auto& player = GameScreenState::player;
    // With 5 lines, subs 0 to 4 pass; a negative or larger one would index outside the list.
    if (sub < 0 || sub >= static_cast<int>(T::mChatInTower.size()) || !player) return;
    // The same kind goes to the server and into the local line, so both describe the message
    // alike.
    const int kind = Player::ChucInCLan == 0 ? 4 : 3;
    SocialRequests::Quick_Chat_Tower(2, sub, kind, player->name);
    auto line = std::make_shared<InfoShowNotify>(player->name + ": " + T::mChatInTower[static_cast<size_t>(sub)], kind);
    Interface_Game::addQuickChatTower(line);
}

// The chosen line goes to three places: the figure's popup, the server and the server tab.
void quickChat(int sub) {
    const auto& player = GameScreenState::player;
    if (sub < 0 || sub >= static_cast<int>(T::mChatInGame.size()) || !player) return;
    player->strChatPopup = T::mChatInGame[static_cast<size_t>(sub)];
    GlobalService::chatPopup(player->strChatPopup, player->hair);
    // The text goes without a name, because the chat window puts the player's name before OwnSaid
    // lines.
    ChatLines::addLine(T::tabServer, player->strChatPopup, ChatLines::Kind::OwnSaid);
}

void serverTalk(int) {
    if (partner())
        SocialRequests::Giaotiep_FormServer(ReadMessenge::ID_GiaoTiep_Server, partner()->ID, partner()->typeObject);
}

void lockChat(int) {
    // Moderation is the moderator's alone, and the name must be one word the command cannot
    // be stretched by.
    if (GameScreen::typeMod != 1 || !partner()) return;
    if (!GameScreen::isLockChatName(partner()->name)) {
        platform::EngineLog::warning("LockChat: partner name refused");
        return;
    }
    // The name is joined on as it stands, so the check above has to come first. The finished line
    // takes the same chatPopup path as quick chat and is echoed in the server tab.
    const std::string line = "ops lockchat " + partner()->name;
    GlobalService::chatPopup(line, GameScreenState::player ? GameScreenState::player->hair : -1);
    ChatLines::addLine(T::tabServer, line, ChatLines::Kind::OwnSaid);
}

void duel(int sub) {
    if (partner()) SocialRequests::Fight(0, partner()->ID, sub);
}

void giftRuby(int) {
    if (partner()) SocialRequests::Giaotiep_FormServer(2, partner()->ID, partner()->typeObject);
}

// The inbox opens over the game screen, which its back key returns to.
void inbox(int) {
    if (auto screen = CanvasScreens::eventScr) screen->Show(CanvasScreens::gameScr);
}

void spamFilter(int) {
    auto dialog = std::make_shared<MsgSpamSetup>();
    // The dialog is set up before it becomes the sub dialog.
    dialog->setinfo();
    CanvasScreens::subDialog = dialog;
}

void becomeDisciple(int) {
    if (partner()) SocialRequests::Sudo_CMD(19, std::string(), partner()->ID, 0);
}

}  // namespace

// Ids 34, 50, 51 and 54 are also written as numbers in the menus and dialog above; changing one
// here means changing it there too.
void SocialCommands::registerCommands(GameCommands& c) {
    c.route(11, "inviteParty", &inviteParty);
    c.route(14, "chatScreen", &chatScreen);
    c.route(15, "chatWithPartner", &chatWithPartner);
    c.route(20, "addFriend", &addFriend);
    c.route(21, "friendList", &friendList);
    c.route(10, "partyScreen", &partyScreen);
    c.route(22, "blackList", &blackList);
    c.route(23, "inbox", &inbox);
    c.route(26, "duelMenu", &duelMenu);
    c.route(28, "partnerInfo", &partnerInfo);
    c.route(33, "worldChatInput", &worldChatInput);
    c.route(34, "worldChat", &worldChat);
    c.route(40, "crew", &crew);
    c.route(41, "inviteToCrew", &inviteToCrew);
    c.route(42, "applyToCrew", &applyToCrew);
    c.route(47, "opponentInfo", &opponentInfo);
    c.route(49, "quickChatMenu", &quickChatMenu);
    c.route(50, "quickChatTower", &quickChatTower);
    c.route(51, "quickChat", &quickChat);
    c.route(52, "serverTalk", &serverTalk);
    c.route(53, "lockChat", &lockChat);
    c.route(54, "duel", &duel);
    c.route(57, "spamFilter", &spamFilter);
    c.route(58, "giftRuby", &giftRuby);
    c.route(64, "becomeDisciple", &becomeDisciple);
}
