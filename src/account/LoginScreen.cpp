/*
 * Runs the login screen and keeps the state of a login attempt, which other screens and the
 * network side share through static members. doLogin() connects, asks for game data and either
 * sends the login or keeps it in asked until continueAfterCheckData() releases it after the
 * version check. An attempt ends through one of the MarkLogin methods, which clear its flags and
 * credentials and tell ReconnectController the outcome. The screen itself is a panel with two text
 * fields and a server chooser, where idSelect says which part has the focus. The logo and the
 * walking figures are static too, and the logo is also used by the character list.
 */
#include "account/LoginScreen.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <utility>

#include "account/AccountRequests.h"
#include "account/FristLoginScreen.h"
#include "account/ListChar_Screen.h"
#include "account/UpdateImageScreen.h"
#include "base/ArrayCast.h"
#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/Rms.h"
#include "base/ServerList.h"
#include "base/TextUtil.h"
#include "effects/Effect_End.h"
#include "effects/MainEffect.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "net/ReadMessenge.h"
#include "net/ReconnectController.h"
#include "net/Session_ME.h"
#include "platform/Crypto.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGround.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/MsgSound.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "workshop/ScreenUpgrade.h"
#include "world/SaveRms.h"

bool LoginScreen::loginInProgress = false;
bool LoginScreen::autoLoginAttempt = false;
bool LoginScreen::isCheckData = false;
bool LoginScreen::loginAccepted = false;
int LoginScreen::yBeginPaint = 0;
int LoginScreen::yPaintLogo = 0;
int LoginScreen::hLogo = 50;
int LoginScreen::dy = 0;
int LoginScreen::frameBanhlai = 0;
int LoginScreen::tickBanhLai = 0;
mVector<std::shared_ptr<MainObject>> LoginScreen::vecOBJ;
mVector<std::shared_ptr<MainEffect>> LoginScreen::vecEff;
std::shared_ptr<iCommand> LoginScreen::cmdSound;
LoginScreen::AskedLogin LoginScreen::asked;
bool LoginScreen::logoLookedFor = false;

namespace {

using CommandList = mVector<std::shared_ptr<iCommand>>;

const std::vector<std::string> kNoServers;

// The null test comes first, so a missing current screen cannot match a login screen that was
// never created.
bool isLoginOrFirstScreen(const std::shared_ptr<MainScreen>& screen) {
    if (!screen) return false;
    return (CanvasScreens::loginScr && screen == CanvasScreens::loginScr) ||
           (CanvasScreens::fristLoginScr && screen == CanvasScreens::fristLoginScr);
}

}  // namespace

// Gives the names for the current language. An index without a group returns the constant empty
// list, so the reference stays valid and callers see zero servers.
const std::vector<std::string>& LoginScreen::serverNames() {
    const auto& groups = ServerList::strListServer;
    const int lang = MotherCanvas::language;
    if (lang < 0 || static_cast<size_t>(lang) >= groups.size()) return kNoServers;
    return groups[static_cast<size_t>(lang)];
}

std::string LoginScreen::serverName(int index) {
    const auto& names = serverNames();
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return "";
    return names[static_cast<size_t>(index)];
}

LoginScreen::LoginScreen() {
    const int w = MotherCanvas::w;
    const int h = MotherCanvas::h;
    const int hw = MotherCanvas::hw;
    hItem = 32;
    maxWShow = 180;
    vShow = 6;
    if (CanvasDisplay::isTouch) {
        hShowPaper = 32 + 122;
        hItem = 40;
        yLechNameServer = 4;
    } else {
        hShowPaper = 32 + 87;
    }
    refreshServerList();
    // The layout hangs on this line. On touch screens with hh 160 it is 160 - 77 + 23 = 106, which
    // puts the user field at 123, the password at 106 + 40 + 17 = 163 and the login button at 106
    // + 154 = 260.
    yBeginPaint = MotherCanvas::hh - hShowPaper / 2 + 23;
    tfUser.x = hw - 70;
    tfUser.y = yBeginPaint + 17;
    tfUser.width = 140;
    tfUser.strnull = T::tfUserNull;
    tfUser.name = T::tfUserNull;
    tfPass.x = hw - 70;
    tfPass.y = yBeginPaint + hItem + 17;
    tfPass.width = 140;
    tfPass.inputType = TField::INPUT_TYPE_PASSWORD;
    tfPass.strnull = T::tfPassNull;
    tfPass.name = T::tfPassNull;

    cmdLogin = std::make_shared<iCommand>(T::login, CMD_LOGIN, this);
    cmdMenu = std::make_shared<iCommand>(T::menu, CMD_MENU, this);
    cmdRegister = std::make_shared<iCommand>(T::register_, CMD_REGISTER, this);
    cmdExitGame = std::make_shared<iCommand>(T::exit, CMD_EXIT, this);
    cmdLowGraphic = std::make_shared<iCommand>(onOff(MotherCanvas::lowGraphic, T::lowGraphic), CMD_LOW_GRAPHIC, this);
    cmdFristLogin = std::make_shared<iCommand>(T::newGame, CMD_FRIST_LOGIN, this);
    cmdHelp = std::make_shared<iCommand>(T::hotro, CMD_HELP, this);
    cmdLastLogin = std::make_shared<iCommand>(T::loadGame, CMD_LAST_LOGIN, this);
    // cmdSound is static, so the screen constructed last is the one that answers it.
    cmdSound = std::make_shared<iCommand>(T::amthanh, CMD_SOUND, this);
    cmdDelRMS = std::make_shared<iCommand>(T::delRMS, CMD_DEL_RMS, this);
    cmdOffBg = std::make_shared<iCommand>(T::offBg, CMD_OFF_BG, this);
    cmdTaitho = std::make_shared<iCommand>(T::taitho, CMD_TAITHO, this);
    cmdOnLowGraphicPc = std::make_shared<iCommand>(T::lowGraphic, CMD_LOW_GRAPHIC_PC, this);
    setSettingCaptions();

    setPosCMD(cmdLogin, POS_CENTER);
    setPosCMD(cmdRegister, POS_CENTER);
    setPosCMD(cmdMenu, POS_LEFT);
    // These positions replace the docks set just above, so this block has to come after them.
    if (CanvasDisplay::isTouch) {
        // The corner icons; without their art the keys stay drawn buttons at their docks, which
        // a corner would cut in half.
        const int inset = CanvasDisplay::isTaiTho ? 30 : 15;
        if (AvMain::fraIconMenu) cmdMenu->setPos(inset, h - 15, AvMain::fraIconMenu, cmdMenu->caption);
        if (AvMain::fraIconHome) {
            cmdHelp->setPos(w - inset, h - 15, AvMain::fraIconHome, cmdHelp->caption);
        } else {
            setPosCMD(cmdHelp, POS_RIGHT);
        }
        right = cmdHelp;
        cmdLogin->setPos(hw, yBeginPaint + hShowPaper, AvMain::fraBtLogin, cmdLogin->caption);
        // The button is animated only when its picture was loaded.
        cmdLogin->isPlayframe = AvMain::fraBtLogin != nullptr;
        cmdRegister->setPos(hw, yBeginPaint + hShowPaper - iCommand::hButtonCmdNor + 8, nullptr, cmdRegister->caption);
    }
    // The focus has to be set before setCmdClear() below, which picks the right soft key from the
    // focused field.
    if (CanvasDisplay::isTouchNoOrPC()) tfUser.setFocusWithKb(true);
    left = cmdMenu;
    menuCMD = cmdMenu;
    setCmd();
    setCmdClear();

    SaveRms::current().loadCustomServer();
    // Zero means that the logo has not been placed yet. Otherwise it keeps its place and glides on
    // from there.
    if (yPaintLogo == 0) yPaintLogo = hLogo;
}

// The open list is moved up by 15 pixels per server once there are more than two: five servers
// give dy -75, two give 0.
void LoginScreen::refreshServerList() {
    sizeListServer = static_cast<int>(serverNames().size());
    dy = sizeListServer > 2 ? -15 * sizeListServer : 0;
}

// Showing the login screen leaves the game: the player object is released and the connection
// closed. It runs before MainScreen::Show(), so currentScreen still names the screen being left,
// and the walking figures are kept when that was one of the two login screens.
void LoginScreen::prepareLoginShow() {
    if (GameScreenState::vecHelp) GameScreenState::vecHelp->removeAllElements();
    if (!CanvasScreens::mapBack) CanvasScreens::mapBack = std::make_shared<MapBackGround>();
    CanvasScreens::mapBack->setBGLogin();
    GameScreenState::player.reset();
    Session_ME::gI().close();
    // Allows paintLogo() one more attempt at loading the logo during this showing.
    logoLookedFor = false;
    if (!isLoginOrFirstScreen(CanvasScreens::currentScreen)) beginShowChar();
}

void LoginScreen::Show() {
    prepareLoginShow();
    // The server list may have arrived since the last showing.
    refreshServerList();
    type = LOGIN;
    setCmd();
    // Restarts the unrolling of the panel, which updatePaper() then widens step by step.
    wShowPaper = 5;
    MainScreen::Show();
    mSound::playMus(MUSIC_LOGIN, mSound::volumeMusic, true);
}

void LoginScreen::Show(std::shared_ptr<MainScreen> last) {
    (void)last;
    Show();
}

void LoginScreen::forgetAskedLogin() {
    // The bytes are overwritten before clear(), which by itself only shortens the string and
    // leaves the password in its buffer.
    platform::Crypto::cleanse(asked.user);
    platform::Crypto::cleanse(asked.pass);
    asked.user.clear();
    asked.pass.clear();
    asked.pending = false;
    asked.type = TYPE_ACCOUNT;
}

// Starts an attempt. Before the version check has been answered the login is kept and
// CheckVersion() goes out instead; afterwards it is sent at once. isGetData is false on the second
// pass, whose data requests already went out with the first.
void LoginScreen::doLogin(bool isGetData, int8_t typeLogin, const std::string& user, const std::string& pass) {
    loginInProgress = true;
    loginAccepted = false;
    GameCanvas::connect();
    if (isGetData) setData();
    if (isCheckData) {
        // user and pass must not refer to the strings in asked, because they are wiped here before
        // they are sent. That is why continueAfterCheckData() passes copies.
        forgetAskedLogin();
        AccountRequests::Login(user, pass, typeLogin);
        CanvasScreens::Start_Waiting_Connect_DiaLog(T::doingLogin, true);
        if (typeLogin >= 0) Player::StepAutoRe = 3;
    } else {
        // The login goes out once the check is answered, exactly as asked here: the screen and
        // its fields may show something else by then.
        std::string keptUser = user;
        std::string keptPass = pass;
        // Both arguments were copied first: they are references, and wiping asked would empty them
        // if they pointed into it.
        forgetAskedLogin();
        asked.pending = true;
        asked.type = typeLogin;
        asked.user = std::move(keptUser);
        asked.pass = std::move(keptPass);
        AccountRequests::CheckVersion();
        CanvasScreens::Start_Waiting_Connect_DiaLog(T::checkVersion, false);
    }
    if (GameMidlet::DEVICE == GameMidlet::WP) ObjectData::checkDelHash(ObjectData::HashImageCharPart, 120, true);
}

void LoginScreen::doAutoLogin(const std::string& user, const std::string& pass) {
    // doLogin() raises loginInProgress again; autoLoginAttempt stays set beside it and marks this
    // attempt as one the player did not start by hand.
    loginInProgress = false;
    autoLoginAttempt = true;
    doLogin(true, TYPE_ACCOUNT, user, pass);
}

// Called when the check is answered. Logins from now on skip the check, and the one that was
// waiting, if there is one, is sent.
void LoginScreen::continueAfterCheckData() {
    isCheckData = true;
    if (!asked.pending) return;
    AskedLogin login;
    login.type = asked.type;
    login.user = asked.user;
    login.pass = asked.pass;
    // Forgotten before the tests below, so a login that is dropped there cannot be sent by a later
    // answer.
    forgetAskedLogin();
    platform::Crypto::Wipe wipeUser(login.user);
    platform::Crypto::Wipe wipePass(login.pass);
    auto screen = CanvasScreens::loginScr;
    // The player may have left both login screens, or the attempt may have ended while the check
    // was under way; the login is then dropped.
    if (!screen || !IsAttemptInFlight() || !isLoginOrFirstScreen(CanvasScreens::currentScreen)) return;
    screen->doLogin(false, login.type, login.user, login.pass);
}

// Requests the data the game needs. The first eight requests go out on each call, the rest only
// while the data they bring is still absent.
void LoginScreen::setData() {
    using G = AccountRequests;
    G::get_DATA(G::DATA_LOCK_MAP);
    G::get_DATA(G::DATA_MAP_LANG);
    G::get_DATA(G::DATA_SELL_SHOP);
    G::get_DATA(G::DATA_END_TT);
    G::get_DATA(G::UP_DATE_DATA_SKILL);
    G::Send_Data_List_Server(G::DATA_LIST_POTION_OPEN);
    G::Send_Data_List_Server(G::DATA_LIST_MONSTER_CRITTER);
    G::get_DATA(G::DATA_EFF_HAIR);
    if (!G::isGetKichAn) G::get_DATA(G::DATA_ATTRI_KICH_AN);
    if (!G::isGetMaterial) G::get_DATA(G::DATA_MATERIAL);
    if (LoadMap::mSea.empty()) G::get_DATA(G::DATA_SEA);
    // The rates are asked for until a workshop has laid out its slots in this run.
    if (ScreenUpgrade::mItemUpgrade.empty()) G::get_DATA(G::DATA_TILE_CUONGHOA);
    if (GameCanvas::clockServer == 0) G::get_DATA(G::DATA_CLOCK_SERVER);
}

bool LoginScreen::IsAttemptInFlight() { return loginInProgress || autoLoginAttempt; }

// Both flags fall together, so a second report about the same attempt finds nothing in flight and
// MarkLoginAborted() and MarkLoginFailed() return at once.
void LoginScreen::endAttempt() {
    loginInProgress = false;
    autoLoginAttempt = false;
    forgetAskedLogin();
}

void LoginScreen::MarkLoginSucceeded() {
    endAttempt();
    loginAccepted = true;
    ReconnectController::OnLoginSucceeded();
}

// For attempts the network cut short. The stored account is not touched, so the controller can try
// it again.
void LoginScreen::MarkLoginAborted(const std::string& reason) {
    if (!IsAttemptInFlight()) return;
    endAttempt();
    ClientDiagnostics::Log("Login aborted by network issue; auto-login preserved. Reason=" +
                           (reason.empty() ? std::string("unknown") : reason));
    ReconnectController::OnAttemptFailed(reason);
}

// Separates refusals worth repeating from final ones. A message that asks for a retry is handled
// as an abort, with the next attempt put off by the seconds read from it; any other reason
// switches automatic login off and stops the controller.
void LoginScreen::MarkLoginFailed(const std::string& reason) {
    if (!IsAttemptInFlight()) return;
    if (ReconnectController::IsRetryableServerMessage(reason)) {
        MarkLoginAborted(reason);
        ReconnectController::ExtendNextAttempt(ReconnectController::ParseRetrySeconds(reason));
        return;
    }
    // The placeholder is for the log and the stop reason; the test above has already seen the
    // reason as it arrived.
    const std::string shown = reason.empty() ? std::string("unknown") : reason;
    endAttempt();
    if (CanvasScreens::saveRms) CanvasScreens::saveRms->disableAutoLoginAndForgetCharacter();
    ReconnectController::Stop("login-rejected: " + shown);
    ClientDiagnostics::Log("Login failed; automatic retry disabled. Reason=" + shown);
}

void LoginScreen::setIndexServer(int index) {
    // An index outside the list changes nothing, so callers may pass one unchecked.
    if (index < 0 || index >= sizeListServer) return;
    ServerList::IndexServer = index;
    // An open connection leads to the server chosen before, so it is closed. This also happens
    // when the index given is the current one.
    if (Session_ME::gI().isConnected()) Session_ME::gI().close();
}

void LoginScreen::setCmd() { center = type == REGISTER ? cmdRegister : cmdLogin; }

void LoginScreen::setCmdClear() {
    // On touch screens the right key stays the help command. Elsewhere it becomes the clear
    // command of the focused field, and keeps its last value while neither field has the focus.
    if (CanvasDisplay::isTouch) return;
    if (tfUser.isFocused()) {
        right = tfUser.cmdClear;
    } else if (tfPass.isFocused()) {
        right = tfPass.cmdClear;
    }
}

// The word names the action: "off" while the setting is on.
std::string LoginScreen::onOff(bool on, const std::string& name) { return (on ? T::off : T::on) + name; }

void LoginScreen::setSettingCaptions() {
    // The entry names the backdrop itself, which is on while isOffBg is off.
    cmdOffBg->caption = onOff(!CanvasDisplay::isOffBg, T::offBg);
    cmdTaitho->caption = onOff(CanvasDisplay::isTaiTho, T::taitho);
    // Level 0 stands for low graphics being on, so the entry then offers to switch it off.
    cmdOnLowGraphicPc->caption = (GameCanvas::lv == 0 ? T::off : T::on) + T::lowGraphic;
}

// Stores the setting as a single byte, 1 or 0. A failed write is reported and not passed on, so
// the new value still holds for this run.
void LoginScreen::saveSetting(const char* name, bool value, const char* context) {
    try {
        auto record = newSbyteArray(1);
        (*record)[0] = value ? 1 : 0;
        Rms::saveShared(name, record);
    } catch (...) {
        ClientDiagnostics::Report(std::current_exception(), context);
    }
}

void LoginScreen::saveLvGraphicPC() { Rms::saveRMSInt2(RMS_GRAPHICS_PC, GameCanvas::lv); }

// Returns true when the command has to stop, after telling the player. Trimming serves the test
// alone: fields of blanks are refused, while accepted text is sent exactly as typed.
bool LoginScreen::refuseEmptyFields() {
    if (!TextUtil::trim(tfUser.text).empty() && !TextUtil::trim(tfPass.text).empty()) return false;
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::checkRegister1);
    return true;
}

void LoginScreen::openMenu() {
    auto items = std::make_shared<CommandList>();
    // Read afresh: the name changes when a character enters the game.
    SaveRms::userLast.clear();
    SaveRms::current().loadUserLast();
    // The last character is offered only when its name is known and no account record is stored.
    if (!SaveRms::userLast.empty() && !Rms::loadShared(SaveRms::USER_PASS_RMS)) {
        cmdLastLogin->caption = T::loadGame + " " + SaveRms::userLast;
        items->addElement(cmdLastLogin);
    }
    items->addElement(cmdFristLogin);
    if (GameMidlet::DEVICE == GameMidlet::JAVA && !CanvasDisplay::isSuperLowGraphic) items->addElement(cmdLowGraphic);
    if (!CanvasDisplay::isTouch) items->addElement(cmdHelp);
    items->addElement(cmdSound);
    if (GameMidlet::isPC) items->addElement(cmdOnLowGraphicPc);
    items->addElement(cmdOffBg);
    if (GameMidlet::DEVICE == GameMidlet::PC || GameMidlet::DEVICE == GameMidlet::WP) {
        items->addElement(cmdDelRMS);
    } else if (CanvasDisplay::isTouch) {
        items->addElement(cmdTaitho);
    }
    if (GameMidlet::DEVICE == GameMidlet::JAVA || CanvasDisplay::isAndroid()) items->addElement(cmdExitGame);
    // This entry appears only while an address is set, and its command clears both the value and
    // the stored record.
    if (!GameCanvas::strIP.empty()) items->addElement(std::make_shared<iCommand>("XOA IP", CMD_DEL_IP, this));
    // The settings may have changed since the menu was last open, so the captions are renewed
    // before it is shown.
    setSettingCaptions();
    CanvasScreens::menu->startAt(items, 0, T::menu);
}

void LoginScreen::openHelpMenu() {
    auto items = std::make_shared<CommandList>();
    const std::pair<const std::string*, int> entries[] = {
        {&T::home, 0}, {&T::forum, 1}, {&T::fanpage, 4}, {&T::changePassword, 2}, {&T::getPassword, 3}};
    for (const auto& [caption, sub] : entries)
        items->addElement(std::make_shared<iCommand>(*caption, CMD_HELP_ENTRY, sub, this));
    if (GameMidlet::DEVICE == GameMidlet::IOS_STORE)
        items->addElement(std::make_shared<iCommand>(T::rate, CMD_HELP_ENTRY, 5, this));
    CanvasScreens::menu->startAt(items, 0, T::hotro);
}

// Handles the commands of the screen, its menus and its dialogs. Actions that need a confirmation
// open a dialog whose button comes back here with the matching _OK index. After its own case each
// index is also passed to the base class.
void LoginScreen::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_LOGIN:
            if (refuseEmptyFields()) break;
            // A login typed by hand is not an automatic one, even if such an attempt was still
            // running.
            autoLoginAttempt = false;
            // Drops the preselected character, which may belong to another account.
            ListChar_Screen::IndexCharSelected = -1;
            doLogin(true, TYPE_ACCOUNT, tfUser.text, tfPass.text);
            break;
        case CMD_MENU: openMenu(); break;
        case CMD_SWITCH_TYPE:
            type = type == LOGIN ? REGISTER : LOGIN;
            setCmd();
            break;
        case CMD_REGISTER:
            if (refuseEmptyFields()) break;
            // Registration connects and sends its request directly; it sets no attempt flag and
            // does not wait for the version check.
            GameCanvas::connect();
            AccountRequests::Register(tfUser.text, tfPass.text);
            GameCanvas::clearAll();
            break;
        case CMD_EXIT:
            CanvasScreens::Start_Normal_DiaLog(T::hoiThoat, std::make_shared<iCommand>(T::exit, CMD_EXIT_OK, this),
                                               true);
            break;
        case CMD_EXIT_OK: GameMidlet::destroy(); break;
        case CMD_LOW_GRAPHIC:
            MotherCanvas::lowGraphic = !MotherCanvas::lowGraphic;
            cmdLowGraphic->caption = onOff(MotherCanvas::lowGraphic, T::lowGraphic);
            saveSetting(RMS_LOW_GRAPHIC, MotherCanvas::lowGraphic, "LoginScreen save low-graphics setting");
            LoadImageStatic::LoadLowGraphic();
            break;
        case CMD_FRIST_LOGIN:
            ListChar_Screen::IndexCharSelected = -1;
            doLogin(true, TYPE_QUICK_PLAY, "", "");
            break;
        case CMD_HELP: openHelpMenu(); break;
        case CMD_HELP_ENTRY: break;
        case CMD_LAST_LOGIN:
            // The entry works through the first screen's own button, and does nothing when that
            // screen was never created.
            if (auto first = CanvasScreens::fristLoginScr) first->cmdBegin->perform();
            break;
        case CMD_SOUND: {
            auto sound = std::make_shared<MsgSound>();
            sound->setinfoSound();
            CanvasScreens::currentDialog = sound;
            break;
        }
        case CMD_DEL_IP:
            GameCanvas::strIP.clear();
            Rms::deleteShared(SaveRms::IP_NEW_RMS);
            break;
        case CMD_DEL_RMS:
            CanvasScreens::Start_Normal_DiaLog(T::closeDelRMS, std::make_shared<iCommand>(T::del, CMD_DEL_RMS_OK, this),
                                               true);
            break;
        case CMD_DEL_RMS_OK:
            // The stored records are erased next, so the next login has to go through the version
            // check again.
            isCheckData = false;
            GameMidlet::delAllRms();
            CanvasScreens::end_Dialog();
            // On PC the download screen takes over after the erasure; on other devices the data is
            // requested again from here.
            if (GameMidlet::DEVICE == GameMidlet::PC) {
                auto download = std::make_shared<UpdateImageScreen>();
                CanvasScreens::updateImageAndroidScr = download;
                download->Show();
            } else {
                setData();
            }
            break;
        case CMD_OFF_BG:
            CanvasDisplay::isOffBg = !CanvasDisplay::isOffBg;
            saveSetting(RMS_OFF_BG, CanvasDisplay::isOffBg, "LoginScreen save background setting");
            break;
        case CMD_TAITHO:
            CanvasDisplay::isTaiTho = !CanvasDisplay::isTaiTho;
            saveSetting(RMS_TAITHO, CanvasDisplay::isTaiTho, "LoginScreen save low-power setting");
            // The position of the in-game menu depends on this setting, so an existing interface
            // is laid out again at once.
            if (GameScreenState::interfaceGame) GameScreenState::interfaceGame->setPosMenu_TaiTho();
            break;
        case CMD_LOW_GRAPHIC_PC:
            if (!GameMidlet::isPC) break;
            CanvasScreens::Start_Normal_DiaLog(T::confirmChangeGraphicsPC,
                                               std::make_shared<iCommand>(T::confirmYes, CMD_LOW_GRAPHIC_PC_OK, this),
                                               true);
            break;
        case CMD_LOW_GRAPHIC_PC_OK:
            if (!GameMidlet::isPC) break;
            GameCanvas::lv = GameCanvas::lv == 0 ? 1 : 0;
            // The new level is stored before destroy() closes the game, as nothing after that call
            // could be relied on to save it.
            saveLvGraphicPC();
            CanvasScreens::end_Cur_Dialog();
            GameMidlet::destroy();
            break;
        default: break;
    }
    MainScreen::commandPointer(index, subIndex);
}

void LoginScreen::commandTab(int index, int subIndex) {
    // The fields' delete command has no listener of its own.
    if (index == TField::CMD_CLEAR) {
        if (tfUser.isFocused()) {
            tfUser.clear();
        } else if (tfPass.isFocused()) {
            tfPass.clear();
        }
    }
    MainScreen::commandTab(index, subIndex);
}

void LoginScreen::keyPress(int keyCode) {
    if (tfUser.isFocused()) {
        tfUser.keyPressed(keyCode);
    } else if (tfPass.isFocused()) {
        tfPass.keyPressed(keyCode);
    }
}

bool LoginScreen::keyBack() {
    // The device's back key asks whether to leave, except on WP, where nothing happens when the
    // base class did not use it.
    if (!MainScreen::keyBack() && GameMidlet::DEVICE != GameMidlet::WP) cmdExitGame->perform();
    return false;
}

// The chooser is a third row below the password, one hItem further down; painting, taps and the
// open list all measure from it.
int LoginScreen::chooserY() const { return tfPass.y + hItem; }

// With the chooser at 203, rows of 20 and dy -75, row 0 lies at 128 and row 4 at 208. Taps and
// painting share this formula, so they agree on the rows.
int LoginScreen::listRowY(int i) const { return chooserY() + i * tfPass.height + dy; }

void LoginScreen::focusFields(bool user) {
    // The keyboard focus is given only where there are real keys; on other devices the other field
    // just loses it.
    const bool keyboard = CanvasDisplay::isTouchNoOrPC();
    idSelect = SELECT_FIELDS;
    if (user) {
        tfPass.setFocusWithKb(false);
        if (keyboard) tfUser.setFocusWithKb(true);
    } else {
        tfUser.setFocusWithKb(false);
        if (keyboard) tfPass.setFocusWithKb(true);
    }
}

// Down goes from user to password to chooser and back to user, and up goes the other way round.
// Entering the chooser takes the focus from the fields, so keyPress() then types nothing.
void LoginScreen::moveKeyFocus(bool down) {
    if (idSelect == SELECT_LIST_OPEN) {
        // In the open list the arrows choose the server at once, without a confirmation, and stop
        // at both ends.
        const int next = ServerList::IndexServer + (down ? 1 : -1);
        if (next >= 0 && next < sizeListServer) setIndexServer(next);
        return;
    }
    if (idSelect == SELECT_CHOOSER) {
        focusFields(down);
        return;
    }
    if (tfUser.isFocused()) {
        if (down) {
            tfUser.setFocusWithKb(false);
            tfPass.setFocusWithKb(true);
        } else {
            tfUser.setFocusWithKb(false);
            idSelect = SELECT_CHOOSER;
        }
    } else if (tfPass.isFocused()) {
        tfPass.setFocusWithKb(false);
        if (down) {
            idSelect = SELECT_CHOOSER;
        } else {
            tfUser.setFocusWithKb(true);
        }
    }
}

void LoginScreen::updatekey() {
    if (MotherCanvas::keyMyHold[5] && (idSelect == SELECT_CHOOSER || idSelect == SELECT_LIST_OPEN)) {
        // The key is read as held, so it is cleared at once; otherwise one long press would open
        // and close the list on successive ticks.
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        idSelect = idSelect == SELECT_CHOOSER ? SELECT_LIST_OPEN : SELECT_CHOOSER;
    } else {
        // Only the arrow slots: the desktop letter keys that share the direction slots type text.
        for (const int slot : {2, 8}) {
            if (!MotherCanvas::keyMyHold[slot]) continue;
            GameCanvas::clearKeyHold(slot);
            GameCanvas::clearKeyPressed(slot);
            // Slot 2 is up and slot 8 is down. At most one of them is handled per tick, and
            // setCmdClear() follows so that the right key matches the new focus.
            moveKeyFocus(slot == 8);
            setCmdClear();
            break;
        }
    }
    MainScreen::updatekey();
    updatekeyPC();
}

void LoginScreen::updatePointer() {
    const int x = tfPass.x;
    const int w = tfPass.width;
    const int hRow = tfPass.height;
    // While the list is open a tap belongs to it: a hit on a row chooses that server, and any tap
    // closes the list.
    if (idSelect == SELECT_LIST_OPEN) {
        if (GameCanvas::isPointerSelect) {
            for (int i = 0; i < sizeListServer; ++i) {
                if (!GameCanvas::isPointSelect(x, listRowY(i), w, hRow)) continue;
                setIndexServer(i);
                break;
            }
            idSelect = SELECT_NONE;
            // Clearing the tap keeps the fields and buttons under the list from reacting to it
            // below.
            GameCanvas::isPointerSelect = false;
        }
    } else if (GameCanvas::isPointSelect(x, chooserY(), w, hRow)) {
        idSelect = SELECT_LIST_OPEN;
        GameCanvas::isPointerSelect = false;
    }
    MainScreen::updatePointer();
    tfUser.updatePointer();
    tfPass.updatePointer();
}

// Frame 1 is the resting one. On average once in 20 updates it changes to 0 or 2, or back to 1,
// and after 39 updates without such a change it returns to 1.
void LoginScreen::updateBanhLai() {
    if (++tickBanhLai >= 39) {
        frameBanhlai = 1;
        tickBanhLai = 0;
    }
    if (CRes::random(20) == 0) {
        frameBanhlai = frameBanhlai == 1 ? (CRes::random(2) == 0 ? 0 : 2) : 1;
        tickBanhLai = 0;
    }
}

void LoginScreen::updatePaper() {
    if (wShowPaper >= maxWShow) return;
    // Starting from 5 with vShow 6 the widths are 11, 32, 68, 119 and 180. The speed is then left
    // at 30, so the next opening takes four steps, 35, 80, 140 and 180, instead of five.
    if (wShowPaper + vShow > maxWShow) {
        wShowPaper = maxWShow;
        vShow = 30;
        return;
    }
    wShowPaper += vShow;
    if (vShow <= 84) {
        vShow += 15;
    } else if (vShow < 100) {
        vShow = 100;
    }
}

// Puts the reconnect dialog back when something closed it. It looks once every 100 game ticks, and
// not while an attempt is running or a connection dialog is already up.
void LoginScreen::rearmReconnectDialog() {
    if (!MsgDialog::isAuroReconect || MotherCanvas::gameTick % 100 != 0 || IsAttemptInFlight()) return;
    if (auto dialog = CanvasScreens::currentDialog) {
        if (dialog->type == MsgDialog::RE_CONNECT || dialog->type == MsgDialog::WAITING_CONNECT) return;
    }
    auto reconnect = GameScreen::cmdReConnect;
    if (!reconnect) return;
    CommandList commands;
    commands.addElement(reconnect);
    if (auto game = CanvasScreens::gameScr; game && game->cmdExit) commands.addElement(game->cmdExit);
    std::string text = T::disconnect;
    if (GameCanvas::hasNotice(GameCanvas::infoDisConnect)) {
        text = GameCanvas::infoDisConnect;
        // The notice is shown once; later dialogs fall back to the general texts.
        GameCanvas::infoDisConnect = "";
    } else if (ReconnectController::active) {
        // Between two attempts the loop is still at work: the player is told so, not asked
        // to retry, as when the connection was first lost.
        text = T::reconnecting;
    }
    CanvasScreens::Start_ReConect_DiaLog(text, commands, false);
}

void LoginScreen::update() {
    // The logo rests halfway between the top edge and the panel.
    updateYPaintLogo(yBeginPaint / 2);
    updateBanhLai();
    updatePaper();
    if (auto back = CanvasScreens::mapBack) back->updateCloudLogin();
    tfUser.update();
    tfPass.update();
    updateCharShow();
    rearmReconnectDialog();
}

void LoginScreen::paintListServer(mGraphics& g) {
    const int x = tfPass.x;
    const int w = tfPass.width;
    const int hRow = tfPass.height;
    const int y = chooserY();
    auto font = mFont::tahoma_7b_white;
    const int textY = yLechNameServer + 3;
    if (idSelect != SELECT_LIST_OPEN) {
        const bool focused = idSelect == SELECT_CHOOSER;
        AvMain::paintRect(g, x, y, w, hRow, AvMain::BOR_NO, focused ? 0 : 1);
        if (font) {
            font->drawString(g, T::server + " " + serverName(ServerList::IndexServer), x + 6, y + textY, mFont::LEFT);
        }
        if (AvMain::imgArrowListServer) {
            // The arrow picture holds two images of 10 pixels in height, the upper one for the
            // focused row.
            g.drawRegion(AvMain::imgArrowListServer, 0, focused ? 0 : 10, 15, 10, mGraphics::TRANS_NONE,
                         static_cast<float>(x + w - 4), static_cast<float>(y + hRow / 2),
                         mGraphics::RIGHT | mGraphics::VCENTER);
        }
        return;
    }
    // One rectangle backs the whole list; y + dy equals listRowY(0), so it starts exactly at the
    // first row.
    AvMain::paintRect(g, x, y + dy, w, sizeListServer * hRow - 1, AvMain::BOR_NO, 0);
    const bool keyboard = CanvasDisplay::isTouchNoOrPC();
    for (int i = 0; i < sizeListServer; ++i) {
        const int rowY = listRowY(i);
        if (keyboard && i == ServerList::IndexServer) {
            g.setColor(COLOR_LIST_CHOSEN);
            g.fillRect(x, rowY, w, hRow - 1);
        }
        if (i > 0) {
            g.setColor(COLOR_LIST_LINE);
            g.fillRect(x, rowY, w, 1);
        }
        const std::string text = T::server + " " + serverName(i);
        if (font) font->drawString(g, text, x + 6, rowY + textY, mFont::LEFT);
        // The last server of the list carries the animated mark, placed after its name and
        // changing every 5 ticks. The nFrame test keeps the remainder from dividing by zero.
        if (i == sizeListServer - 1 && AvMain::fraNew && AvMain::fraNew->nFrame > 0) {
            const int textW = font ? font->getWidth(text) : 0;
            AvMain::fraNew->drawFrame(MotherCanvas::gameTick / 5 % AvMain::fraNew->nFrame, x + 10 + textW,
                                      rowY + hRow / 2, mGraphics::TRANS_NONE, mGraphics::LEFT | mGraphics::VCENTER, g);
        }
    }
}

void LoginScreen::paintSoftKeys(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    // The keys disappear while a dialog or a menu is open.
    if (CanvasScreens::isDialogOrMenuShow()) return;
    // Each key where it was placed: on touch screens the login button sits under the panel.
    for (const auto& cmd : {left, right, center}) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}

void LoginScreen::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    try {
        if (auto back = CanvasScreens::mapBack) {
            back->paintBgLogin(g);
            back->paintObjFristLogin(g);
            back->paintObjLastLogin(g);
        }
    } catch (...) {
        // A backdrop that fails to draw is reported and the rest of the screen still appears. The
        // translation is reset right after, since the failure may have left it shifted.
        ClientDiagnostics::Report(std::current_exception(), "LoginScreen paint background");
    }
    CanvasDisplay::resetTrans(g);
    paintShowchar(g);
    const int hw = MotherCanvas::hw;
    const int panelX = hw - wShowPaper / 2;
    paintPaper(g, panelX, yBeginPaint, wShowPaper, hShowPaper, maxWShow, AvMain::PAPER_NORMAL);
    paintLogo(g, hw);
    if (auto font = mFont::tahoma_7_white) {
        const int x = MotherCanvas::w - 2;
        font->drawString(g, std::string("Ver: ") + GameCanvas::VERSION, x, GameScreenState::h12plus + 2, mFont::RIGHT);
        font->drawString(g, std::string("No: ") + GameCanvas::No, x,
                         GameScreenState::h12plus + CanvasDisplay::hText / 2 + 4, mFont::RIGHT);
    }
    for (TField* field : {&tfUser, &tfPass}) {
        // The fields are cut to the part of the panel already unrolled. With hw 120 and the user
        // field at x 50, a width of 119 gives panelX 61 and false for the second argument; at 180
        // it is 30 and true.
        g.setClip(panelX, 0, wShowPaper, MotherCanvas::h);
        field->paint(g, panelX < field->x);
    }
    CanvasDisplay::resetTrans(g);
    paintListServer(g);
    // With the focus on the chooser or the list open, neither the wheel picture nor the soft keys
    // are drawn.
    if (idSelect == SELECT_CHOOSER || idSelect == SELECT_LIST_OPEN) return;
    if (CanvasDisplay::isTouch && !MotherCanvas::lowGraphic && AvMain::fraBtBanhlai && center) {
        // Drawn before the soft keys, so the login button's caption comes out on top of it.
        AvMain::fraBtBanhlai->drawFrame(frameBanhlai, center->xCmd, center->yCmd, mGraphics::TRANS_NONE,
                                        mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    paintSoftKeys(g);
}

void LoginScreen::paintLogo(mGraphics& g, int x) {
    // A logo that cannot be loaded is tried once per showing and not on each paint.
    if (!AvMain::imgLg && !logoLookedFor) {
        logoLookedFor = true;
        LoadImageStatic::loadImageLanguage();
    }
    if (AvMain::imgLg) g.drawImage(AvMain::imgLg, x, yPaintLogo, mGraphics::HCENTER | mGraphics::VCENTER);
}

// Moves 2 pixels per call and settles once it is closer than 2: from 50 to 53 the steps are 52 and
// 53. Without that last jump an odd distance would make the logo swing around its target for good.
void LoginScreen::updateYPaintLogo(int y) {
    if (std::abs(yPaintLogo - y) < 2) {
        yPaintLogo = y;
    } else {
        yPaintLogo += y > yPaintLogo ? 2 : -2;
    }
}

void LoginScreen::beginShowChar() {
    vecOBJ.removeAllElements();
    vecEff.removeAllElements();
}

void LoginScreen::updateCharShow() {
    // Going backwards lets an entry be removed without shifting those still to be visited.
    for (int i = vecOBJ.size() - 1; i >= 0; --i) {
        auto obj = vecOBJ.elementAt(i);
        if (!obj || obj->isRemove) {
            vecOBJ.removeElementAt(i);
            continue;
        }
        obj->update();
    }
    for (int i = vecEff.size() - 1; i >= 0; --i) {
        auto effect = vecEff.elementAt(i);
        if (!effect || effect->isStop) {
            vecEff.removeElementAt(i);
            continue;
        }
        effect->update();
    }
}

void LoginScreen::paintShowchar(mGraphics& g) {
    // Sorted by the y each object had at the last paint, so the walkers overlap by depth.
    auto& objects = vecOBJ.a;
    // The list is sorted in place, null entries counting as y 0. A stable sort keeps figures at
    // the same height in their order, so they do not flicker.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const auto& a, const auto& b) { return (a ? a->ySort : 0) < (b ? b->ySort : 0); });
    for (const auto& obj : objects) {
        if (!obj) continue;
        obj->paint(g);
        obj->ySort = obj->y;
    }
    for (int i = 0; i < vecEff.size(); ++i) {
        if (auto effect = vecEff.elementAt(i)) effect->paint(g);
    }
}

void LoginScreen::addEffectEnd(int16_t type, int subtype, int x, int y, int8_t dir,
                               const std::shared_ptr<MainObject>& objEff) {
    // The effect is updated and painted with the walking figures, and updateCharShow() removes it
    // once it has stopped.
    vecEff.addElement(std::make_shared<Effect_End>(type, subtype, x, y, dir, objEff));
}

void LoginScreen::loadCharPart() {}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startHLogo = LoginScreen::hLogo;

}  // namespace

void LoginScreen::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    loginInProgress = {};
    autoLoginAttempt = {};
    isCheckData = {};
    loginAccepted = {};
    yBeginPaint = {};
    yPaintLogo = {};
    // The one field here whose start value is not zero or empty, so it comes from the copy taken
    // at start-up.
    hLogo = startHLogo;
    dy = {};
    frameBanhlai = {};
    tickBanhLai = {};
    vecOBJ = {};
    vecEff = {};
    cmdSound = {};
    asked = {};
    logoLookedFor = {};
}

CORVESSA_STATIC_RESET(LoginScreen);
