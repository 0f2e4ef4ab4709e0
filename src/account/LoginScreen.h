#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "engine/Sound_Key.h"
#include "ui/MainScreen.h"
#include "ui/TField.h"
#include "world/ILoginFields.h"

class MainEffect;
class MainObject;
class iCommand;
class mGraphics;

// The login screen: account name, password and the server chooser on an opening paper panel,
// a settings menu, and the title animations shared with the first screen. Its static part is
// the login-attempt state; doLogin is the one routine through which every login starts.
class LoginScreen : public MainScreen, public ILoginFields {
public:
    // Which centre command the panel shows.
    static constexpr int8_t LOGIN = 0;
    static constexpr int8_t REGISTER = 1;
    // Login types of the login request.
    static constexpr int8_t TYPE_ACCOUNT = 0;
    static constexpr int8_t TYPE_QUICK_PLAY = 1;

    // Command indexes.
    static constexpr int CMD_LOGIN = 0;
    static constexpr int CMD_MENU = 1;
    static constexpr int CMD_SWITCH_TYPE = 2;
    static constexpr int CMD_REGISTER = 3;
    static constexpr int CMD_EXIT = 4;
    static constexpr int CMD_EXIT_OK = 5;
    static constexpr int CMD_LOW_GRAPHIC = 6;
    static constexpr int CMD_FRIST_LOGIN = 7;
    static constexpr int CMD_HELP = 10;
    static constexpr int CMD_HELP_ENTRY = 11;
    static constexpr int CMD_LAST_LOGIN = 12;
    static constexpr int CMD_SOUND = 13;
    static constexpr int CMD_DEL_IP = 14;
    static constexpr int CMD_DEL_RMS = 15;
    static constexpr int CMD_DEL_RMS_OK = 16;
    static constexpr int CMD_OFF_BG = 18;
    static constexpr int CMD_TAITHO = 19;
    static constexpr int CMD_LOW_GRAPHIC_PC = 20;
    static constexpr int CMD_LOW_GRAPHIC_PC_OK = 21;

    // States of idSelect: the text fields, the chooser focused and closed, the server list
    // open, no chooser focus (after a pointer choice; the keys treat it as the fields).
    static constexpr int SELECT_FIELDS = 0;
    static constexpr int SELECT_CHOOSER = -2;
    static constexpr int SELECT_LIST_OPEN = 2;
    static constexpr int SELECT_NONE = -1;

    // Setting records of the menu.
    static constexpr const char* RMS_LOW_GRAPHIC = "SUB_LOWGRAPHIC";
    static constexpr const char* RMS_OFF_BG = "SUB_OFFBG";
    static constexpr const char* RMS_TAITHO = "SUB_TAITHO";
    static constexpr const char* RMS_GRAPHICS_PC = "RMS_Graphics_PC";

    // Colours of the open server list.
    static constexpr int COLOR_LIST_LINE = 0xC06808;
    static constexpr int COLOR_LIST_CHOSEN = 0xD89840;

    // A login request or version check was sent by doLogin and no outcome is marked yet; the
    // attempt was started by doAutoLogin.
    static bool loginInProgress;
    static bool autoLoginAttempt;
    // The data versions have been compared in this run.
    static bool isCheckData;
    // The server took the last login; a new attempt or a refusal clears it. Only then are the
    // login fields worth keeping as the account record.
    static bool loginAccepted;
    // Top of the login panel; centre y of the title logo and the logo's half height.
    static int yBeginPaint;
    static int yPaintLogo;
    static int hLogo;
    // Vertical offset of the open server list.
    static int dy;
    // The steering-wheel decoration: frame 0 to 2 and its tick counter.
    static int frameBanhlai;
    static int tickBanhLai;
    // The title show, shared with the first screen.
    static mVector<std::shared_ptr<MainObject>> vecOBJ;
    static mVector<std::shared_ptr<MainEffect>> vecEff;
    static std::shared_ptr<iCommand> cmdSound;

    int8_t type = LOGIN;
    TField tfUser;
    TField tfPass;
    std::shared_ptr<iCommand> cmdLogin, cmdMenu, cmdRegister, cmdExitGame, cmdLowGraphic, cmdFristLogin, cmdHelp,
        cmdLastLogin, cmdDelRMS, cmdOffBg, cmdTaitho, cmdOnLowGraphicPc;
    // Row height of the panel.
    int hItem = 32;
    int idSelect = SELECT_FIELDS;
    // Servers in the current language's group at construction.
    int sizeListServer = 0;
    int yLechNameServer = 0;
    // The paper panel: current and full width, opening step, height.
    int wShowPaper = 5;
    int maxWShow = 180;
    int vShow = 6;
    int hShowPaper = 119;

    LoginScreen();
    LoginScreen(const LoginScreen&) = delete;
    LoginScreen& operator=(const LoginScreen&) = delete;

    // Every showing drops the connection and opens the panel again.
    void Show() override;
    void Show(std::shared_ptr<MainScreen> last) override;

    // Starts a login: connects to the chosen server, sends the per-login data requests when
    // isGetData, then the login request, or, while the versions are not compared in this run,
    // the version check, remembering this login to send once the check is answered.
    void doLogin(bool isGetData, int8_t typeLogin, const std::string& user, const std::string& pass);
    // The automatic login from the stored account record.
    void doAutoLogin(const std::string& user, const std::string& pass);
    // The per-login data requests, on the connection doLogin has just opened.
    static void setData();
    // The version check was answered: the versions count as compared, and the login that
    // asked for the check goes out exactly as asked while its attempt is still in flight and
    // the login or first screen is current.
    static void continueAfterCheckData();

    static bool IsAttemptInFlight();

    // The server took the login: the attempt and the reconnect loop are over.
    static void MarkLoginSucceeded();
    // Ends an attempt in flight because of a network problem; the stored login stays as it is.
    static void MarkLoginAborted(const std::string& reason);
    // The server refused the attempt in flight: a refusal worth retrying counts as aborted and
    // waits the seconds the text names; any other ends the automatic login and the reconnect loop.
    static void MarkLoginFailed(const std::string& reason);

    // Chooses a server of the group; closes a connected session so the next login uses it.
    void setIndexServer(int index);
    // The centre command for the current type.
    void setCmd();
    // Keypad devices: the right soft key clears the focused field.
    void setCmdClear();
    void paintListServer(mGraphics& g);

    // Title routines shared with the first screen.
    // Draws the language logo; a missing one is loaded first, once per showing of the login or
    // first screen, so that missing art is not looked for on every frame.
    static void paintLogo(mGraphics& g, int x);
    static void updateYPaintLogo(int y);
    // Steps the ship's-wheel frame (frameBanhlai); the loading screen turns it too.
    static void updateBanhLai();
    static void beginShowChar();
    // What showing the login screen or the first screen begins with: the login backdrop, no
    // own player, no connection, and an empty title show when coming from another screen.
    static void prepareLoginShow();
    // The music of both screens.
    static constexpr int MUSIC_LOGIN = Sound_Key::MUSIC_LOGIN;
    // Steps the title show, dropping the objects flagged removed and the finished effects.
    static void updateCharShow();
    // The show objects by depth, then the show's effects.
    static void paintShowchar(mGraphics& g);
    // An end effect of the title show.
    static void addEffectEnd(int16_t type, int subtype, int x, int y, int8_t dir,
                             const std::shared_ptr<MainObject>& objEff);
    // The show's characters need no parts fetched ahead.
    static void loadCharPart();

    // GameCanvas::lv as the one-byte record RMS_GRAPHICS_PC, shared by all zoom levels.
    static void saveLvGraphicPC();

    // The current language's server names; empty when the group is missing.
    static const std::vector<std::string>& serverNames();
    static std::string serverName(int index);

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;
    // The fields' delete command (TField::CMD_CLEAR) clears the focused field.
    void commandTab(int index, int subIndex) override;
    void keyPress(int keyCode) override;
    bool keyBack() override;

    // ILoginFields.
    std::string getUserText() override { return tfUser.text; }
    std::string getPassText() override { return tfPass.text; }
    void setUserText(const std::string& text) override { tfUser.setText(text); }
    void setPassText(const std::string& text) override { tfPass.setText(text); }

private:
    // The login the pending version check was sent for; cleared once sent or when its
    // attempt ends.
    struct AskedLogin {
        bool pending = false;
        int8_t type = TYPE_ACCOUNT;
        std::string user;
        std::string pass;
    };
    static AskedLogin asked;
    static void forgetAskedLogin();
    // Both attempt flags off and the asked login forgotten: the attempt has an outcome.
    static void endAttempt();
    // The missing logo was looked for since the login or first screen was last shown.
    static bool logoLookedFor;
    // The group's size (the fetched list may arrive after construction) and the list's offset.
    void refreshServerList();

    // Empty trimmed user or password: the dialog, and true.
    bool refuseEmptyFields();
    void openMenu();
    void openHelpMenu();
    // Toggles a setting, stores it as a one-byte record; a failure is reported under context.
    static void saveSetting(const char* name, bool value, const char* context);
    void setSettingCaptions();
    static std::string onOff(bool on, const std::string& name);
    void updatePaper();
    void rearmReconnectDialog();
    // Top of server row i of the open list.
    int listRowY(int i) const;
    int chooserY() const;
    void focusFields(bool user);
    void moveKeyFocus(bool down);
    void paintSoftKeys(mGraphics& g);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
