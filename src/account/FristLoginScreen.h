#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "scene/MapBackGround.h"
#include "ui/MainScreen.h"

class InputDialog;
class iCommand;
class mGraphics;

// The first screen: shown when the game proper is built. It waits for the server list (at
// most WAIT_SERVER_LIST_MS), then logs in with the stored account, shows the login screen,
// logs in with the stored quick-play account, or offers the new-player buttons.
class FristLoginScreen : public MainScreen {
public:
    // The personal-information form the server can open, and its confirm command.
    static std::shared_ptr<InputDialog> input;
    static std::shared_ptr<iCommand> cmdRegister;
    // The quick-play token just read.
    static std::string userNew;

    // The login backdrop's sky, what the screen shows where nothing else is drawn.
    static constexpr int COLOR_BG = MapBackGround::COLOR_LOGIN_SKY;
    static constexpr int64_t WAIT_SERVER_LIST_MS = 8000;

    // Command indexes.
    static constexpr int CMD_BEGIN = 0;
    static constexpr int CMD_CHANGE_ACC = 1;
    static constexpr int CMD_NEW_GAME = 2;
    static constexpr int CMD_REGISTER = 3;
    static constexpr int CMD_SERVER = 4;
    static constexpr int CMD_SERVER_ENTRY = 5;

    // Continue (the quick-play account), new quick-play account, log in with an account,
    // choose a server.
    std::shared_ptr<iCommand> cmdBegin, cmdNewGame, cmdChangeAcc, cmdServer;
    // The buttons shown, in focus order.
    mVector<std::shared_ptr<iCommand>> vecCmd;
    // Half the width of the server buttons' row.
    int valueBegin = 0;
    // The focused button for keys.
    int idCommand = 0;
    // Waiting for the server list before deciding, since timeBeginWaitServer (ms).
    bool pendingBeginGame = false;
    int64_t timeBeginWaitServer = 0;

    FristLoginScreen();
    FristLoginScreen(const FristLoginScreen&) = delete;
    FristLoginScreen& operator=(const FristLoginScreen&) = delete;

    // The normal buttons for the chosen server.
    void getVecBegin();
    void Show() override;
    // The start-up hands over here: decides at once when the server list is in, else waits.
    void setBeginGame();
    // The start decision.
    void doBeginGame();
    // The quick-play login with the stored token. Without a record it logs in only when
    // isCheckDataOK (then as a new quick-play account); an unreadable record is kept, the
    // player is told, and nothing is sent.
    void setNewAcc(bool isCheckDataOK);

    void commandPointer(int index, int subIndex) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

private:
    // The token of the quick-play record for a login; false (and the player told) when the
    // record cannot be read.
    bool readQuickPlayToken();
    // The quick-play login with the stored token, no character preselected; nothing when the
    // stored record cannot be read.
    void loginWithStoredToken();
    void showServerButtons();
    void markFocus();
    static int serverCount();
    // Neither a last character nor an account record at construction: a new player, who
    // starts on the newest server of the list the decision sees.
    bool newPlayer = false;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
