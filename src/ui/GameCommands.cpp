/*
 * Binds the game screen's command ids to functions and runs them by id. The rows list id, label
 * and handler name; the functions themselves come in through install, where registrars call route
 * on the one shared object. Running a command is then a table lookup followed by the call, so
 * install has to come before the first command that is meant to work.
 */
#include "ui/GameCommands.h"

namespace {

// Id, the game screen's field that carries it (or how the command is made), handler.
std::vector<RouteTable<GameCommands::Handler>::Row> rows() {
    // Id 16 has no row, so from there on a row's position is not its id: id 17 sits at index 16.
    // Labels repeat, as for 31 and 32, so a label does not single out a row.
    return {
        {0, "cmdNextFocus", "nextFocus"},
        {1, "cmdHoiSinh", "askRevive"},
        {2, "cmdVeLang", "revive"},
        {3, "cmdGetXpMapTrain", "getXpMapTrain"},
        {4, "main menu", "mainMenu"},
        {5, "PK flag menu entry", "setPkFlag"},
        {6, "cmdInfoMe", "characterSheet"},
        {7, "cmdSetPk", "pkFlagMenu"},
        {8, "cmdSetDosat", "massacre"},
        {9, "cmdGiaoTiep", "interact"},
        {10, "cmdParty", "partyScreen"},
        {11, "cmdInviteParty", "inviteParty"},
        {12, "cmdReConnect", "reconnect"},
        {13, "cmdLogOut", "logOut"},
        {14, "cmdTrochuyen", "chatScreen"},
        {15, "cmdChatPlayer", "chatWithPartner"},
        {17, "cmdChatPopup", "chatLine"},
        {18, "cmdMPHP", "autoHpMp"},
        {19, "automatic attack entry", "autoFire"},
        {20, "cmdAddFriend", "addFriend"},
        {21, "cmdFriendList", "friendList"},
        {22, "cmdBlackList", "blackList"},
        {23, "cmdEvent", "inbox"},
        {24, "cmdChangeTouch", "touchMode"},
        {25, "cmdGetItem", "autoPickUp"},
        {26, "cmdFight", "duelMenu"},
        {27, "cmdThoatFormMapTrain", "leaveTraining"},
        {28, "cmdInfoPlayer", "partnerInfo"},
        {29, "cmdSettingView", "cameraMenu"},
        {30, "cmdExitView", "exitView"},
        {31, "camera menu entry", "followPlayer"},
        {32, "camera menu entry", "freeCamera"},
        {33, "cmdShowWC", "worldChatInput"},
        {34, "world chat button", "worldChat"},
        {35, "cmdInviteTrade", "inviteTrade"},
        {36, "cmdBuyGem", "topUp"},
        {37, "cmdSendSerial_Mathe", "sendCard"},
        {38, "cmdHoiExit", "askExit"},
        {39, "cmdMenuPk", "flagMenu"},
        {40, "cmdClan", "crew"},
        {41, "cmdMoiVaoClan", "inviteToCrew"},
        {42, "cmdXinVaoClan", "applyToCrew"},
        {43, "cmdShowName", "showNames"},
        {44, "cmdDonotShowHat", "showHat"},
        {45, "cmdDonotShowWeaponF", "showFashionWeapon"},
        {46, "connection-failure dialog", "serverCheck"},
        {47, "cmdInfoDoithu", "opponentInfo"},
        {48, "cmdUniform", "uniform"},
        {49, "cmdQuickChat", "quickChatMenu"},
        {50, "arena quick chat entry", "quickChatTower"},
        {51, "quick chat entry", "quickChat"},
        {52, "cmdGiaotiepServer", "serverTalk"},
        {53, "cmdLockChat", "lockChat"},
        {54, "duel menu entry", "duel"},
        {55, "cmdShowSkillBuff", "showSkillBuff"},
        {56, "store package entry", "storePackage"},
        {57, "cmdSpam", "spamFilter"},
        {58, "cmdTangRuby", "giftRuby"},
        {59, "cmdDauGia", "auction"},
        {60, "cmdShowSkillPlayer", "showSkillPlayer"},
        {61, "cmdShowNhanVat", "showCharacters"},
        {62, "cmdVotBanh", "takeCake"},
        {63, "cmdSudo", "masterScreen"},
        {64, "cmdBaisu", "becomeDisciple"},
        {65, "cmdPet", "pet"},
    };
}

}  // namespace

GameCommands::GameCommands() : table("Game command", rows()) {}

// Built on the first call, with its rows already in the table.
GameCommands& GameCommands::gI() {
    static GameCommands me;
    return me;
}

void GameCommands::install(const std::vector<Registrar>& registrars) {
    // A second install starts from no routes instead of adding to the first. If a registrar
    // throws, the routes made before it stay and the later registrars do not run.
    table.clear();
    for (Registrar r : registrars) {
        // A null entry is passed over; the rest still run in list order.
        if (r) r(*this);
    }
}

// True means only that a handler was called, not that the command succeeded; subIndex reaches the
// handler unchecked.
bool GameCommands::run(int id, int subIndex) const {
    const Handler handler = table.handlerOf(id);
    if (!handler) return false;
    handler(subIndex);
    return true;
}
