/*
 * Runs the start screen, where the player continues, starts a new account, changes account or
 * picks a server. setBeginGame waits for the server list while update polls for it, and
 * doBeginGame then goes on with the stored account, the stored quick-play token or the buttons.
 * Presses arrive in commandPointer, and getVecBegin and showServerButtons each replace the whole
 * button list. The chosen server is the shared ServerList::IndexServer, which is clamped again
 * whenever the list may have changed.
 */
#include "account/FristLoginScreen.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "account/AccountRequests.h"
#include "account/ListChar_Screen.h"
#include "account/LoginScreen.h"
#include "base/ClientDiagnostics.h"
#include "base/Rms.h"
#include "base/ServerList.h"
#include "base/mSystem.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "platform/Crypto.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/KeySteps.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/SaveRms.h"

std::shared_ptr<InputDialog> FristLoginScreen::input;
std::shared_ptr<iCommand> FristLoginScreen::cmdRegister;
std::string FristLoginScreen::userNew;

namespace {

// The acquire order makes list data written before a release store of this flag visible to the
// code that runs after a true result.
bool serverListIn() { return ServerList::serverListLoaded.load(std::memory_order_acquire); }

bool hasRecord(const char* name) { return Rms::loadShared(name) != nullptr; }

// The upper bound comes first, so an empty list gives -1 and then 0. With 3 servers an index of 7
// becomes 2.
void clampServer(int count) {
    if (ServerList::IndexServer > count - 1) ServerList::IndexServer = count - 1;
    if (ServerList::IndexServer < 0) ServerList::IndexServer = 0;
}

void place(const std::shared_ptr<iCommand>& cmd, int x, int y) {
    cmd->setTypeSpec();
    cmd->setPos(x, y, nullptr, cmd->caption);
}

}  // namespace

int FristLoginScreen::serverCount() { return static_cast<int>(LoginScreen::serverNames().size()); }

FristLoginScreen::FristLoginScreen() {
    cmdBegin = std::make_shared<iCommand>(T::loadGame, CMD_BEGIN, this);
    cmdNewGame = std::make_shared<iCommand>(T::newGame, CMD_NEW_GAME, this);
    cmdChangeAcc = std::make_shared<iCommand>(T::changeAcc, CMD_CHANGE_ACC, this);
    cmdServer = std::make_shared<iCommand>(T::server, CMD_SERVER, this);
    SaveRms::userLast.clear();
    // A stored character name marks a returning player. With neither that nor an account record
    // the player is new and gets the last server, index 3 of 4.
    if (hasRecord(SaveRms::USER_LAST_RMS)) {
        SaveRms::current().loadUserLast();
    } else if (!hasRecord(SaveRms::USER_PASS_RMS)) {
        // The server an account record names stays chosen.
        newPlayer = true;
        ServerList::IndexServer = serverCount() - 1;
    }
    // Also repairs the -1 that the line for a new player yields while no server is known.
    clampServer(serverCount());
    cmdRegister = std::make_shared<iCommand>(T::register_, CMD_REGISTER, this);
    valueBegin = (serverCount() - 1) * 38;
    getVecBegin();
    if (LoginScreen::yPaintLogo == 0) LoginScreen::yPaintLogo = LoginScreen::hLogo;
}

// Marks the button at idCommand and unmarks the others, on devices without touch and on PC only;
// elsewhere the marks stay as they are.
void FristLoginScreen::markFocus() {
    if (!CanvasDisplay::isTouchNoOrPC()) return;
    for (int i = 0; i < vecCmd.size(); ++i) {
        if (auto cmd = vecCmd.elementAt(i)) cmd->isSelect = i == idCommand;
    }
}

void FristLoginScreen::getVecBegin() {
    vecCmd.removeAllElements();
    // The negative test must come first, because the cast would turn a negative language into a
    // huge number. An unusable language falls back to 0 before the server names are asked for.
    if (MotherCanvas::language < 0 || static_cast<size_t>(MotherCanvas::language) >= ServerList::strListServer.size()) {
        MotherCanvas::language = 0;
    }
    clampServer(serverCount());
    const int hw = MotherCanvas::hw;
    const int h = MotherCanvas::h;
    cmdServer->caption = T::server + "\n" + LoginScreen::serverName(ServerList::IndexServer);
    // Without a last character three buttons share one row; with one, four buttons form two rows
    // of two. The order of the addElement calls is the order the keys step through, and the first
    // one gets the focus.
    if (SaveRms::userLast.empty()) {
        place(cmdNewGame, hw - 76, h - 60);
        place(cmdChangeAcc, hw, h - 60);
        place(cmdServer, hw + 76, h - 60);
        vecCmd.addElement(cmdNewGame);
    } else {
        cmdBegin->caption = T::loadGame + "\n " + SaveRms::userLast;
        place(cmdBegin, hw - 38, h - 98);
        place(cmdNewGame, hw + 38, h - 98);
        place(cmdChangeAcc, hw - 38, h - 46);
        place(cmdServer, hw + 38, h - 46);
        vecCmd.addElement(cmdBegin);
        vecCmd.addElement(cmdNewGame);
    }
    vecCmd.addElement(cmdChangeAcc);
    vecCmd.addElement(cmdServer);
    idCommand = 0;
    markFocus();
}

void FristLoginScreen::showServerButtons() {
    const int count = serverCount();
    const int hw = MotherCanvas::hw;
    const int h = MotherCanvas::h;
    // The group as it is now: the list may have arrived after construction.
    valueBegin = (count - 1) * 38;
    vecCmd.removeAllElements();
    for (int i = 0; i < count; ++i) {
        auto cmd = std::make_shared<iCommand>(T::server + "\n" + LoginScreen::serverName(i), CMD_SERVER_ENTRY, i, this);
        // Centres the row on hw: with 3 servers valueBegin is 76 and the buttons stand at hw − 76,
        // hw and hw + 76.
        place(cmd, hw - valueBegin + 76 * i, h - 60);
        vecCmd.addElement(cmd);
    }
    markFocus();
}

void FristLoginScreen::Show() {
    LoginScreen::prepareLoginShow();
    idCommand = 0;
    markFocus();
    MainScreen::Show();
    mSound::playMus(LoginScreen::MUSIC_LOGIN, mSound::volumeMusic, true);
}

// Goes on at once when the list is in; otherwise it notes the time and leaves the rest to update.
void FristLoginScreen::setBeginGame() {
    if (serverListIn()) {
        pendingBeginGame = false;
        doBeginGame();
        return;
    }
    pendingBeginGame = true;
    timeBeginWaitServer = mSystem::currentTimeMillis();
}

void FristLoginScreen::doBeginGame() {
    // Worked out again because the list may have grown since the constructor chose its last entry.
    if (newPlayer) ServerList::IndexServer = serverCount() - 1;
    clampServer(serverCount());
    auto login = CanvasScreens::loginScr;
    // An account record takes precedence over the quick-play token. The login screen is shown
    // first, and the automatic login then uses the texts its fields hold.
    if (login && hasRecord(SaveRms::USER_PASS_RMS)) {
        login->Show();
        if (SaveRms::autoLoginEnabled) login->doAutoLogin(login->tfUser.text, login->tfPass.text);
        return;
    }
    // Does nothing without a quick-play record. The buttons are rebuilt either way, with the
    // server index settled above.
    setNewAcc(false);
    getVecBegin();
}

bool FristLoginScreen::readQuickPlayToken() {
    // The bytes are overwritten before clear(), which only has to set the length to 0 and may
    // leave the old text in memory.
    platform::Crypto::cleanse(userNew);
    userNew.clear();
    std::string token;
    platform::Crypto::Wipe wipe(token);
    if (SaveRms::current().loadFristLogin(token) == SaveRms::FristLogin::Unreadable) {
        // Logging in with no token would make a new account in place of the stored one.
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::quickPlayUnreadable);
        return false;
    }
    // Reached for every result but Unreadable, so a token that stayed empty is passed on as an
    // empty user name.
    userNew = token;
    return true;
}

void FristLoginScreen::setNewAcc(bool isCheckDataOK) {
    // Without a stored record only isCheckDataOK lets the login go ahead.
    if (!hasRecord(SaveRms::FRIST_LOGIN_RMS) && !isCheckDataOK) return;
    loginWithStoredToken();
}

void FristLoginScreen::loginWithStoredToken() {
    // Cleared before the token is read, so the preselection is gone even when reading fails.
    ListChar_Screen::IndexCharSelected = -1;
    if (!readQuickPlayToken()) return;
    if (auto login = CanvasScreens::loginScr) login->doLogin(true, LoginScreen::TYPE_QUICK_PLAY, userNew, "");
}

void FristLoginScreen::commandPointer(int index, int subIndex) {
    // Pressing a button ends the wait, so a list that arrives later does not start doBeginGame
    // over the player's choice.
    pendingBeginGame = false;
    auto login = CanvasScreens::loginScr;
    switch (index) {
        case CMD_BEGIN: loginWithStoredToken(); break;
        case CMD_CHANGE_ACC:
            if (login) login->Show();
            break;
        case CMD_NEW_GAME:
            // A new account has no character to preselect.
            ListChar_Screen::IndexCharSelected = -1;
            if (login) login->doLogin(true, LoginScreen::TYPE_QUICK_PLAY, "", "");
            break;
        case CMD_REGISTER: {
            std::vector<std::string> values;
            if (input) {
                // A null field becomes an empty text, so the values after it keep their place.
                // Without a dialog the list is empty.
                for (const auto& field : input->mtfInput) values.push_back(field ? field->text : std::string());
            }
            AccountRequests::RegisterNew(values);
            break;
        }
        case CMD_SERVER:
            // With a single server there is nothing to choose and the present buttons stay.
            if (serverCount() > 1) showServerButtons();
            break;
        case CMD_SERVER_ENTRY:
            // The index was fixed when the button was made, so it is checked against the list as
            // it is now.
            if (subIndex < 0 || subIndex >= serverCount()) break;
            ServerList::IndexServer = subIndex;
            getVecBegin();
            break;
        default: break;
    }
    MainScreen::commandPointer(index, subIndex);
}

void FristLoginScreen::update() {
    LoginScreen::updateYPaintLogo(LoginScreen::hLogo);
    LoginScreen::updateCharShow();
    if (!pendingBeginGame) return;
    // Goes on when the list arrives or the wait runs out. The second test tells the two apart, so
    // only a timeout is logged.
    if (serverListIn() || mSystem::currentTimeMillis() - timeBeginWaitServer > WAIT_SERVER_LIST_MS) {
        if (!serverListIn()) {
            ClientDiagnostics::Log("Server list not in after " + std::to_string(WAIT_SERVER_LIST_MS / 1000) +
                                   " s; going on with the servers known so far");
        }
        // Cleared before the call, so the start runs once and not again at the next update.
        pendingBeginGame = false;
        doBeginGame();
    }
}

void FristLoginScreen::updatekey() {
    if (CanvasDisplay::isTouchNoOrPC() && vecCmd.size() > 0) {
        const int last = vecCmd.size() - 1;
        // The button list may have shrunk since idCommand was set: focus 3 with two server buttons
        // becomes 1, and the difference below stores and marks it.
        int focus = std::clamp(idCommand, 0, last);
        stepByKeys(focus, last + 1, StepEnds::Clamp);
        if (focus != idCommand) {
            idCommand = focus;
            markFocus();
        }
        if (MotherCanvas::keyMyHold[5]) {
            // The key is cleared before perform, so one press runs one command even if that
            // command changes the buttons or the screen.
            GameCanvas::clearKeyHold(5);
            GameCanvas::clearKeyPressed(5);
            if (auto cmd = vecCmd.elementAt(idCommand)) cmd->perform();
        }
    }
    MainScreen::updatekey();
}

void FristLoginScreen::updatePointer() {
    // A copy: a button may replace the buttons.
    iCommand::updatePointers(vecCmd);
    MainScreen::updatePointer();
}

void FristLoginScreen::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    if (auto back = CanvasScreens::mapBack) {
        back->paintBgLogin(g);
        back->paintObjFristLogin(g);
        back->paintObjLastLogin(g);
    } else {
        g.setColor(COLOR_BG);
        g.fillRect(0, 0, MotherCanvas::w, MotherCanvas::h);
    }
    // Background painting may leave the origin moved, so it is reset before the logo and buttons,
    // which use screen positions.
    CanvasDisplay::resetTrans(g);
    LoginScreen::paintShowchar(g);
    LoginScreen::paintLogo(g, MotherCanvas::hw);
    for (int i = 0; i < vecCmd.size(); ++i) {
        if (auto cmd = vecCmd.elementAt(i)) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    MainScreen::paint(g);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// Covers the static fields of this class only; the wait, the focus and the buttons belong to the
// object.
void FristLoginScreen::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    input = {};
    cmdRegister = {};
    userNew = {};
}

CORVESSA_STATIC_RESET(FristLoginScreen);
