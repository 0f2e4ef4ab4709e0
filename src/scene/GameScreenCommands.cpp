// The game screen's commands: the ids of its own (the other subsystems route theirs, see
// GameCommands), the helpers their handlers share, and the menus and small dialogs they open.
#include <memory>
#include <string>

#include "account/LoginScreen.h"
#include "base/ArrayCast.h"
#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/Rms.h"
#include "engine/mFont.h"
#include "items/TabInventory.h"
#include "net/IKAction.h"
#include "net/Net.h"
#include "scene/GameScreen.h"
#include "scene/GameScreenCommands.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/MainHelp.h"
#include "social/ChatTabScreen.h"
#include "ui/AvMain.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/InputDialog.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Camera.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/SaveRms.h"
#include "world/Uniform.h"
#include "world/WorldRequests.h"

int8_t GameScreen::typeMod = 0;
std::shared_ptr<InputDialog> GameScreen::input;
// Counts the server checks started. An answer that carries an older number is dropped, so of two
// checks in quick succession only the second can show its text.
int GameScreen::serverCheckGeneration = 0;
int8_t Player::isGetDataClan = -1;
int8_t Player::ChucInCLan = 10;
int8_t Player::ChucInSudo = 0;
std::shared_ptr<iCommand> GameScreen::cmdVotBanh;

// The command holds a plain pointer to the game screen in use at this moment, null if there is
// none, and does not keep that screen alive.
std::shared_ptr<iCommand> GameScreenCommands::make(const std::string& caption, int id, int sub) {
    return std::make_shared<iCommand>(caption, id, sub, CanvasScreens::gameScr.get());
}

std::shared_ptr<iCommand> GameScreenCommands::orMake(const std::shared_ptr<iCommand>& made, const std::string& caption,
                                                     int id, int sub) {
    // Prefers the screen's own command, so a menu shows the same object with whatever caption or
    // position was set on it. A fresh one is built only when the screen, or its command, is not
    // there.
    return made ? made : make(caption, id, sub);
}

GameScreen* GameScreenCommands::screen() { return CanvasScreens::gameScr.get(); }

void GameScreenCommands::openMenu(const std::shared_ptr<CommandList>& items, const std::string& title) {
    // The menu is created on first use and then reused by later calls.
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    CanvasScreens::menu->startAt(items, 2, title);
}

void GameScreenCommands::ask(const std::string& text, const std::shared_ptr<iCommand>& button) {
    CanvasScreens::Start_Normal_DiaLog(text, button, true);
}

namespace {

using CommandList = GameScreenCommands::CommandList;

std::shared_ptr<iCommand> cmd(const std::string& caption, int id, int sub = -1) {
    return GameScreenCommands::make(caption, id, sub);
}

std::shared_ptr<iCommand> orMake(const std::shared_ptr<iCommand>& made, const std::string& caption, int id,
                                 int sub = -1) {
    return GameScreenCommands::orMake(made, caption, id, sub);
}

GameScreen* screen() { return GameScreenCommands::screen(); }

void openMenu(const std::shared_ptr<CommandList>& items, const std::string& title) {
    GameScreenCommands::openMenu(items, title);
}

void askWith(const std::string& text, const std::shared_ptr<iCommand>& button) {
    GameScreenCommands::ask(text, button);
}

// With no player this is false, so the callers go on as if the character were alive.
bool ownHpGone() { return GameScreenState::player && GameScreenState::player->Hp < 1; }

// The notice text is the server's words, never markup: control characters (but line breaks)
// become blanks.
std::string plainText(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Where char is signed, the bytes of accented UTF-8 letters are negative and would pass as
        // control characters: 0xC3 reads as -61, which is below 0x20. As unsigned it is 195 and
        // stays untouched.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\n') c = ' ';
        if (u == 0x7F) c = ' ';
    }
    return out;
}

// Answer of the server-check fetch: shown only while its own waiting dialog is still up, so
// a late answer never covers a later dialog.
class ServerCheckAnswer : public IKAction {
public:
    ServerCheckAnswer(int generation, std::shared_ptr<MainDialog> waiting)
        : generation_(generation), waiting_(std::move(waiting)) {}
    void perform(const std::string& text) override {
        if (generation_ != GameScreen::serverCheckGeneration) return;
        if (CanvasScreens::currentDialog != waiting_.lock()) return;
        GameScreen::showServerCheck(text);
    }

private:
    int generation_;
    // Held weakly so that a fetch still under way does not keep a closed dialog alive.
    std::weak_ptr<MainDialog> waiting_;
};

}  // namespace

// Length is counted in bytes, before control characters are blanked. An empty answer or one of ten
// bytes gives the connection failure dialog; eleven bytes are shown as the notice.
void GameScreen::showServerCheck(const std::string& text) {
    // A missing or too short text means no notice came back.
    if (text.size() < 11) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::connectfail);
        return;
    }
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(plainText(text));
}

void GameScreen::startServerCheck() {
    const std::string url = GameMidlet::getThongBao();
    // Counted before the address is checked, so even a check that fails at once makes the pending
    // answer of an earlier one stale.
    ++serverCheckGeneration;
    if (url.empty()) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::connectfail);
        return;
    }
    // The fetch runs on the tick's HTTP poll with its own time-out; the frame never waits.
    CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, true);
    // This has to follow the opening of the waiting dialog: currentDialog is read here as the
    // dialog the answer belongs to, together with the number just counted. Read earlier, it would
    // tie the answer to whatever dialog was up before.
    Net::connectHTTP(url, std::make_shared<ServerCheckAnswer>(serverCheckGeneration, CanvasScreens::currentDialog));
}

GameScreen::GameScreen() {
    size = MotherCanvas::h / 6;
    // Uses this instead of GameScreenCommands::make, which reads CanvasScreens::gameScr: while the
    // constructor runs, that handle cannot yet own this screen, so the commands would report to an
    // older screen or to none.
    const auto make = [this](const std::string& caption, int id, int sub = -1) {
        return std::make_shared<iCommand>(caption, id, sub, this);
    };
    cmdNextFocus = make(T::next, 0);
    cmdHoiSinh = make(T::revice, 1);
    cmdVeLang = make(T::gohome, 2, 0);
    cmdGetXpMapTrain = make(T::getXp, 3, 1);
    cmdThoatFormMapTrain = make(T::exit, 27, 2);
    cmdInfoPlayer = make(T::info, 28);
    // Although its caption is the menu's, id 6 opens the character sheet; the main menu is id 4.
    cmdInfoMe = make(T::menu, 6, 0);
    cmdInviteParty = make(T::cmdloimoiParty, 11, 0);
    cmdExit = make(T::exit, 13, 0);
    cmdTrochuyen = make(T::TroChuyen, 14, 0);
    cmdChatPlayer = make(T::TroChuyen, 15, 0);
    cmdChatPopup = make(T::chat, 17, 0);
    cmdAddFriend = make(T::addFriend, 20);
    cmdEvent = make(T::cmdEvent, 23);
    cmdEvent->hardcodeEvent = true;
    cmdFight = make(T::fight, 26);
    cmdSettingView = make(T::setting, 29);
    if (CanvasDisplay::isTouch) AvMain::setPosCMD(cmdSettingView, AvMain::POS_LEFT);
    cmdExitView = make(T::exit, 30);
    cmdInviteTrade = make(T::trade, 35);
    cmdSendSerial_Mathe = make(T::napthe, 37);
    cmdHoiExit = make(T::exit, 38);
    cmdMenuPk = make(T::chonco, 39);
    cmdClan = make(T::Clan, 40);
    cmdMoiVaoClan = make(T::moivaoclan, 41);
    cmdXinVaoClan = make(T::xinvaoclan, 42);
    cmdShowName = make(T::showname, 43);
    cmdInfoDoithu = make(T::info, CMD_INFO_DOITHU);
    cmdGiaotiepServer = make(T::Giaotiep, 52);
    cmdLockChat = make("LockChat", 53);
    cmdShowSkillBuff = make(T::showSkillBuff, 55);
    cmdSpam = make(T::spamSetup, 57);
    cmdTangRuby = make(T::tangRuby, 58);
    cmdShowSkillPlayer = make(T::showSkillPlayer, 60);
    cmdShowNhanVat = make(T::showNhanVat, 61);
    cmdBaisu = make(T::baisu, 64);
    cmdSetPk = make(T::Pk, 7, 0);
    cmdSetDosat = make(T::Dosat, 8, 0);
    cmdParty = make(T::party, 10, 0);
    // Same id and sub as cmdExit, so both end in the same handler and differ only in caption.
    // leaveTraining and askExit each put one of them behind a question.
    cmdLogOut = make(T::logout, 13, 0);
    cmdFriendList = make(T::friendList, 21);
    cmdBlackList = make(T::blackList, 22);
    cmdChangeTouch = make(T::keypad, 24);
    cmdShowWC = make(T::WorldChanel, 33);
    cmdBuyGem = make(T::cmdBuy + " " + T::ruby, 36);
    cmdUniform = make(T::changeEquip, 48);
    cmdQuickChat = make(T::quickChat, 49);
    cmdDauGia = make(T::dauGia, 59);
    cmdSudo = make(T::suPhu, 63);
    cmdPet = make(T::pet, 65);
    // The class-wide ones report to the newest screen; the objects and the reconnect dialog
    // reach them without a screen at hand.
    cmdGiaoTiep = make(T::Giaotiep, 9, 0);
    cmdReConnect = make(T::again, CMD_RECONNECT, 0);
    cmdVotBanh = make(T::votBanh, 62);
    // Without touch the two soft keys start as the character sheet on the left and the next target
    // on the right. setTypeViewPlayer replaces both when a viewing mode begins.
    if (!CanvasDisplay::isTouch) {
        left = cmdInfoMe;
        right = cmdNextFocus;
    }
}

GameScreen::~GameScreen() {
    // A class-wide command never reports to a screen that is gone: it passes to the game
    // screen in use, or goes with this one. Only the raw pointer is read: the canvas's handle
    // may be the one letting this screen go.
    GameScreen* const inUse = CanvasScreens::gameScr.get();
    AvMain* const heir = inUse != this ? inUse : nullptr;
    for (auto* field : {&cmdGiaoTiep, &cmdReConnect, &cmdVotBanh}) {
        // A command is touched only if it still points here. When a second screen is built while
        // the first lives, its constructor replaces all three, so the first one's end leaves them
        // alone.
        if (!*field || (*field)->Pointer != this) continue;
        if (heir) {
            (*field)->Pointer = heir;
        } else {
            field->reset();
        }
    }
}

bool GameScreen::keyBack() {
    // The exit command runs only when the base class returns false. Through id 38 it opens a
    // question first, so a single back press does not log out by itself.
    if (!MainScreen::keyBack() && cmdHoiExit) cmdHoiExit->perform();
    return false;
}

void GameScreen::setTypeViewPlayer(int8_t type) {
    typeViewPlayer = type;
    isMoveCamera = false;
    xMoveCam = yMoveCam = 0;
    // Going back to normal stops here: type and camera movement are reset, while left, center,
    // right and objView stay as they were.
    if (type == VIEW_NORMAL) return;
    objView = nullptr;
    isSetObjdDefault = true;
    center = nullptr;
    left = cmdSettingView;
    right = cmdExitView;
    const auto cam = MainScreen::cameraMain;
    if (!cam) return;
    // Aims the camera so that the player stands at half the width and about two thirds of the
    // height. On a 240 by 320 canvas the offsets are 120 and 212, since 320 / 3 is cut to 106
    // before it is doubled.
    if (player) cam->moveCamera(player->x - MotherCanvas::w / 2, player->y - (MotherCanvas::h / 3) * 2);
    // The cursor starts from the camera's target, so it is read after the move. Without a camera
    // the function has already returned and xCur and yCur keep their old values.
    xCur = cam->xTo;
    yCur = cam->yTo;
}

// Accepts a non-empty name with no blanks or control characters. Bytes from 0x80 up pass, so
// accented letters are allowed: "abc" is accepted, "ab c" is refused because a space is 0x20.
bool GameScreen::isLockChatName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::shared_ptr<iCommand> GameScreen::getCmdLockChat() {
    // Callers must expect null: there is a command only while typeMod is 1.
    if (typeMod != 1) return nullptr;
    return orMake(screen() ? screen()->cmdLockChat : nullptr, "LockChat", 53);
}

// Both ranges include their ends: 62 gives 0, 63 to 65 give 1, 66 to 87 give 2, and 88 gives 0
// again.
int GameScreen::cakeStatus(int t) {
    if (t >= 63 && t <= 65) return 1;
    if (t >= 66 && t <= 87) return 2;
    return 0;
}

void GameScreen::setRevice() {
    CommandList buttons;
    // The two buttons share id 2 and differ by sub. Sub 1 sends the revive request at once, while
    // sub 0 makes the handler ask once more before going home.
    buttons.addElement(cmd(T::revice, 2, 1));
    buttons.addElement(orMake(screen() ? screen()->cmdVeLang : nullptr, T::gohome, 2, 0));
    CanvasScreens::Start_Normal_DiaLog(T::hoiRevice, buttons, true);
}

void GameScreen::Open_Dialog_Nap() {
    // Language 1 gets a plain notice and no input dialog, so input keeps whatever it held before.
    if (MotherCanvas::language == 1) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::danglam);
        return;
    }
    // The dialog is held by both input and currentDialog, so clearing currentDialog alone does not
    // destroy it and its fields can still be read through input.
    input = CanvasScreens::Start_Input_Dialog_Server(
        T::mbuygem, T::napthe, orMake(screen() ? screen()->cmdSendSerial_Mathe : nullptr, T::napthe, 37));
    CanvasScreens::currentDialog = input;
}

void GameScreen::runCommand(int index, int subIndex) {
    // Ids without a handler (the screens that come with later work) have no effect.
    GameCommands::gI().run(index, subIndex);
}

// ---------------------------------------------------------------- the game screen's own ids

namespace {

void nextFocus(int) {
    // Moves on only if something is in focus and its returnAction gives false; with nothing in
    // focus the command has no effect.
    if (GameScreenState::objFocus && !GameScreenState::objFocus->returnAction()) {
        if (const auto me = Player::own()) me->nextFocus();
    }
}

void askRevive(int) { GameScreen::setRevice(); }

// Going home takes two passes: sub 0 opens a question whose button carries sub 2, and that comes
// back here to send 0. Sub 1 sends 1 without asking. Other values are ignored.
void revive(int sub) {
    if (sub == 1 || sub == 2) {
        WorldRequests::Player_Revice(sub == 1 ? 1 : 0);
        CanvasScreens::end_Dialog();
    } else if (sub == 0) {
        askWith(T::hoiGoHome, cmd(T::gohome, 2, 2));
    }
}

void getXpMapTrain(int sub) { WorldRequests::Get_Xp_Map_Train(sub); }

void mainMenu(int) { openMenu(std::make_shared<CommandList>(GameScreen::getMenu()), T::menu); }

// From pkFlagMenu, sub is either -1, the entry that takes the flag off, or a flag number from 3 to
// 8. It goes to the server unchanged.
void setPkFlag(int sub) {
    WorldRequests::Set_PK(sub, 0);
    CanvasScreens::end_Dialog();
}

void characterSheet(int) {
    WorldRequests::Update_Pk_Point();
    // The bag serves the character screen again, whatever shop or chest it stood beside.
    if (const auto& bag = CanvasScreens::tabInven) bag->typeInventory = MainTabShop::INVENTORY;
    if (const auto sheet = CanvasScreens::tabAllScr) sheet->Show(CanvasScreens::gameScr);
    if (GameScreenState::player) GameScreenState::player->resetAction();
    GameCanvas::clearAll();
    const int help = GameScreenState::indexHelp;
    // Opening the sheet moves the help on only when it stands at one of these four indexes; at any
    // other it stays where it is.
    if (help == 10 || help == 14 || help == 15 || help == 16) MainHelp::setNextHelp(1);
}

void pkFlagMenu(int) {
    if (ownHpGone()) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::trongthuong);
        return;
    }
    auto items = std::make_shared<CommandList>();
    items->addElement(cmd(T::thaoco, 5, -1));
    // The second bound guards the caption table: with six texts the loop stops after flags 3, 4
    // and 5 and does not read past the end.
    for (int i = 3; i <= 8 && i < static_cast<int>(T::mTypePk.size()); ++i) {
        auto flag = cmd(T::mTypePk[static_cast<size_t>(i)], 5, i);
        // Flag i takes its picture from index 3 * i, so flag 3 starts at 9 and flag 8 at 24.
        // Without the image set the entry shows its text alone.
        if (AvMain::fraPk) flag->setFraCaption(AvMain::fraPk, 3, 3 * i, 0);
        items->addElement(flag);
    }
    openMenu(items, T::Pk);
}

void massacre(int) {
    if (ownHpGone()) {
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::trongthuong);
        return;
    }
    // Type 0 is the switched-on state, so the command works as a toggle: -1 is sent to leave it, 0
    // to enter it. typePK is not changed here, and the message appears without waiting for an
    // answer. With no player the request to enter is sent.
    if (GameScreenState::player && GameScreenState::player->typePK == 0) {
        WorldRequests::Set_PK(-1, 0);
        Interface_Game::addInfoPlayerNormal(T::tatdosat, mFont::tahoma_7_yellow);
    } else {
        WorldRequests::Set_PK(0, 0);
        Interface_Game::addInfoPlayerNormal(T::batdosat, mFont::tahoma_7_yellow);
    }
}

void interact(int) {
    if (GameScreenState::objFocus) GameScreenState::objFocus->Giaotiep();
}

void chatLine(int) {
    if (CanvasScreens::currentScreen == CanvasScreens::gameScr && !CanvasScreens::isDialogOrMenuShow() &&
        !Player::isGhost)
        ChatTextField::gI()->setChat();
}

void touchMode(int) {
    // Any value other than 1 becomes 1, so the first press repairs an odd stored value as well.
    Interface_Game::typeTouch = Interface_Game::typeTouch == 1 ? 0 : 1;
    const bool touch = Interface_Game::typeTouch == 1;
    // The caption names the mode the next press brings, not the current one: in touch mode the
    // button offers the keypad.
    if (const auto game = screen(); game && game->cmdChangeTouch)
        game->cmdChangeTouch->caption = touch ? T::keypad : T::touch;
    Interface_Game::addInfoPlayerNormal(touch ? T::chuyentouch : T::chuyenkeypad, mFont::tahoma_7_yellow);
    auto record = newSbyteArray(1);
    (*record)[0] = Interface_Game::typeTouch;
    try {
        Rms::saveShared("SUB_TYPETOUCH", record);
    } catch (const std::exception& e) {
        // The mode still changes; only the next start forgets it.
        ClientDiagnostics::LogDropped(std::string("SUB_TYPETOUCH not saved: ") + e.what());
    }
    // Has to come after the flip, so that the skill and touch controls are laid out with the new
    // typeTouch.
    if (GameScreenState::interfaceGame) {
        GameScreenState::interfaceGame->setPosSkill();
        GameScreenState::interfaceGame->setPosTouch();
    }
}

void leaveTraining(int) {
    askWith(T::hoiThoatMapTrain, orMake(screen() ? screen()->cmdLogOut : nullptr, T::logout, 13, 0));
}

void cameraMenu(int) {
    if (GameScreen::typeViewPlayer != 0) GameScreen::doMenuSettingView();
}

void exitView(int) {
    // Only the request goes out; typeViewPlayer and the soft keys are left as they are here.
    if (GameScreen::typeViewPlayer != 0) WorldRequests::Exit_View();
}

// sub is the ID of the object to follow, put into the command by doMenuSettingView. freeCamera
// undoes the choice by clearing objView.
void followPlayer(int sub) { GameScreen::objView = MainObject::get_Object(sub, 0); }

void freeCamera(int) { GameScreen::objView = nullptr; }

void askExit(int) { askWith(T::doitaikhoan, orMake(screen() ? screen()->cmdExit : nullptr, T::exit, 13, 0)); }

void flagMenu(int) {
    auto items = std::make_shared<CommandList>();
    const auto game = screen();
    items->addElement(orMake(game ? game->cmdSetPk : nullptr, T::Pk, 7, 0));
    items->addElement(orMake(game ? game->cmdSetDosat : nullptr, T::Dosat, 8, 0));
    openMenu(items, T::chonco);
}

void showNames(int) { GameScreen::isShowNameSetting = !GameScreen::isShowNameSetting; }

// sub is the wanted state of the "do not show" flag: 1 hides, 0 shows. The first argument tells
// the hat (0) from the fashion weapon (1). The player's own flags are not changed here.
void showHat(int sub) { WorldRequests::Paint_Client(0, sub); }

void showFashionWeapon(int sub) { WorldRequests::Paint_Client(1, sub); }

void serverCheck(int) { GameScreen::startServerCheck(); }

void uniform(int) { Uniform::changeUniform(); }

void showSkillBuff(int) {
    GameScreen::isShowSkillBuff = !GameScreen::isShowSkillBuff;
    // Among the four display switches in this group, this is the one that is stored; names, player
    // skills and characters are just flipped in memory.
    if (auto rms = CanvasScreens::saveRms) rms->SaveShowSkillBuff();
}

// Buying a store package is not offered by this client: the entry does nothing.
void storePackage(int) {}

void showSkillPlayer(int) { GameScreen::isShowSkillPlayer = !GameScreen::isShowSkillPlayer; }

void showCharacters(int) { GameScreen::isShowNhanVat = !GameScreen::isShowNhanVat; }

}  // namespace

// Each id must equal the one its command is made with in the constructor or in the menus, as the
// number is all that links a button to its handler. A new command needs both ends.
void GameScreenCommands::registerCommands(GameCommands& c) {
    c.route(0, "nextFocus", &nextFocus);
    c.route(1, "askRevive", &askRevive);
    c.route(2, "revive", &revive);
    c.route(3, "getXpMapTrain", &getXpMapTrain);
    c.route(4, "mainMenu", &mainMenu);
    c.route(5, "setPkFlag", &setPkFlag);
    c.route(6, "characterSheet", &characterSheet);
    c.route(7, "pkFlagMenu", &pkFlagMenu);
    c.route(8, "massacre", &massacre);
    c.route(9, "interact", &interact);
    c.route(17, "chatLine", &chatLine);
    c.route(24, "touchMode", &touchMode);
    c.route(27, "leaveTraining", &leaveTraining);
    c.route(29, "cameraMenu", &cameraMenu);
    c.route(30, "exitView", &exitView);
    c.route(31, "followPlayer", &followPlayer);
    c.route(32, "freeCamera", &freeCamera);
    c.route(38, "askExit", &askExit);
    c.route(39, "flagMenu", &flagMenu);
    c.route(43, "showNames", &showNames);
    c.route(44, "showHat", &showHat);
    c.route(45, "showFashionWeapon", &showFashionWeapon);
    c.route(46, "serverCheck", &serverCheck);
    c.route(48, "uniform", &uniform);
    c.route(55, "showSkillBuff", &showSkillBuff);
    c.route(56, "storePackage", &storePackage);
    c.route(60, "showSkillPlayer", &showSkillPlayer);
    c.route(61, "showCharacters", &showCharacters);
}

void GameScreen::ShowChatTab(const std::string& name) {
    // Without a chat screen the request is dropped and the name is not kept for later.
    if (auto chat = CanvasScreens::chatTabScr) chat->openChat(name);
}

// Offers the free camera first, then one entry for each listed object whose indexTeam is not 0.
// The object's ID travels as sub to followPlayer, so a name shared by two objects does no harm.
void GameScreen::doMenuSettingView() {
    auto items = std::make_shared<CommandList>();
    items->addElement(cmd(T::free, 32));
    for (const auto& obj : vecPlayers) {
        if (obj && obj->indexTeam != 0) items->addElement(cmd(T::theo + obj->name, 31, obj->ID));
    }
    openMenu(items, T::camera);
}

namespace {

// A switch's caption names the action it takes: "Bật " while off, "Tắt " while on.
std::string toggleCaption(bool on, const std::string& text) { return (on ? T::off : T::on) + text; }

// The screen's switch command with its caption for the switch's state.
std::shared_ptr<iCommand> toggle(std::shared_ptr<iCommand> GameScreen::*field, bool on, const std::string& text,
                                 int id) {
    const auto game = CanvasScreens::gameScr;
    auto c = orMake(game ? (*game).*field : nullptr, text, id);
    // The screen's command outlives the menu, so its caption is set again each time; otherwise it
    // would still show the text from the constructor or from the last state.
    c->caption = toggleCaption(on, text);
    return c;
}

}  // namespace

// Built anew on each call from the current switches, so a list made before a switch was flipped
// shows old captions until setCaptionCmdAutoGetItem fills it again.
GameScreen::CommandList GameScreen::getMenuGameNew() {
    CommandList items;
    items.addElement(cmd(T::autoFire, 19));
    auto mphp = cmd(toggleCaption(Player::isMPHP, T::autoMPHP), 18);
    mphp->isDonotCloseMenu = Player::isMPHP;
    items.addElement(mphp);
    auto pick = cmd(toggleCaption(Player::isGetItem, T::autoGetItem), 25);
    pick->isDonotCloseMenu = Player::isGetItem;
    items.addElement(pick);
    const auto game = screen();
    items.addElement(orMake(game ? game->cmdSpam : nullptr, T::spamSetup, 57));
    items.addElement(toggle(&GameScreen::cmdShowName, isShowNameSetting, T::showname, 43));
    // With no player both flags are false, and the entries offer to hide, as if hat and weapon
    // were shown.
    const bool hatOff = player && player->isDonotShowHat;
    const bool weaponOff = player && player->isDonotShowWeaponF;
    if (Player::idFashion >= 0)
        items.addElement(cmd((weaponOff ? T::on : T::off) + T::showWeaponF, 45, weaponOff ? 0 : 1));
    // Caption and sub turn together: a visible hat gives the "off" caption with sub 1, a hidden
    // one the "on" caption with sub 0. The weapon entry above follows the same rule, but appears
    // only when idFashion is 0 or more.
    items.addElement(cmd((hatOff ? T::on : T::off) + T::showHat, 44, hatOff ? 0 : 1));
    items.addElement(toggle(&GameScreen::cmdShowSkillBuff, isShowSkillBuff, T::showSkillBuff, 55));
    items.addElement(toggle(&GameScreen::cmdShowSkillPlayer, isShowSkillPlayer, T::showSkillPlayer, 60));
    items.addElement(toggle(&GameScreen::cmdShowNhanVat, isShowNhanVat, T::showNhanVat, 61));
    // The sound command belongs to the login screen and may not exist yet, so it is checked before
    // it joins the list.
    if (GameMidlet::DEVICE != 0 && LoginScreen::cmdSound) items.addElement(LoginScreen::cmdSound);
    return items;
}

void GameScreen::setCaptionCmdAutoGetItem() {
    const auto& menu = CanvasScreens::menuCur;
    // Replaces the contents of the open menu's list in place, so the menu keeps its list object.
    // The old entries are not looked at: call this while the open menu is the one getMenuGameNew
    // filled.
    if (menu && menu->menuItems) *menu->menuItems = getMenuGameNew();
}

// The tick counter starts from 0 both when cooking begins and when it ends. The center command
// exists only during cooking; ending it clears center, whatever was there.
void GameScreen::setNauBanh(bool cooking) {
    if (const auto me = Player::own()) {
        me->isNauBanh = cooking;
        me->tickNauBanh = 0;
    }
    if (auto game = CanvasScreens::gameScr) game->center = cooking ? orMake(cmdVotBanh, T::votBanh, 62) : nullptr;
}

GameScreen::CommandList GameScreen::getMenu() {
    CommandList items;
    // Building the list has a side effect: the player's action is reset, so call this to open the
    // menu and not just to look at its entries.
    if (player) player->resetAction();
    const auto game = screen();
    items.addElement(orMake(game ? game->cmdFriendList : nullptr, T::friendList, 21));
    items.addElement(orMake(game ? game->cmdBlackList : nullptr, T::blackList, 22));
    items.addElement(orMake(game ? game->cmdUniform : nullptr, T::changeEquip, 48));
    items.addElement(orMake(game ? game->cmdQuickChat : nullptr, T::quickChat, 49));
    items.addElement(orMake(game ? game->cmdSudo : nullptr, T::suPhu, 63));
    items.addElement(orMake(game ? game->cmdPet : nullptr, T::pet, 65));
    items.addElement(orMake(game ? game->cmdDauGia : nullptr, T::dauGia, 59));
    items.addElement(orMake(game ? game->cmdEvent : nullptr, T::cmdEvent, 23));
    items.addElement(orMake(game ? game->cmdMenuPk : nullptr, T::chonco, 39));
    // Party and clan entries appear only while there is a party or a clan, so the position of the
    // entries after them varies; tell entries apart by command id, not by index.
    if (Player::vecParty.size() > 0) items.addElement(orMake(game ? game->cmdParty : nullptr, T::party, 10, 0));
    if (player && player->clan) items.addElement(orMake(game ? game->cmdClan : nullptr, T::Clan, 40));
    items.addElement(orMake(game ? game->cmdTrochuyen : nullptr, T::TroChuyen, 14, 0));
    items.addElement(orMake(game ? game->cmdShowWC : nullptr, T::WorldChanel, 33));
    items.addElement(orMake(game ? game->cmdLogOut : nullptr, T::logout, 13, 0));
    return items;
}
