#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"

class ChatTabScreen;
class Clan_Screen;
class FristLoginScreen;
class GameScreen;
class InputDialog;
class ListChar_Screen;
class LoadMap;
class LoadMapScreen;
class LoginScreen;
class MainDialog;
class MainEvent;
class MainScreen;
class MapBackGround;
class Menu;
class MsgDialogEvent;
class MsgDialogTrangTri;
class ReadMessenge;
class SaveImageRMS;
class SaveRms;
class Sudo_Screen;
class TabInventory;
class TabScreen;
class UpdateImageScreen;
class iCommand;

// The part of the game canvas that most of the game reads: the screens, dialogs and menus it
// holds and the dialog starters. GameCanvas derives from it, so CanvasScreens::gameScr and the
// others name these; a file that needs nothing else of the canvas includes this header alone.
// They are defined and reset with the canvas's own statics (GameCanvas.cpp).
class CanvasScreens {
public:
    // Screens, dialogs and menus. The current screen is set only by a screen's Show.
    static std::shared_ptr<MainScreen> currentScreen;
    // Takes the input while it exists.
    static std::shared_ptr<MainDialog> currentDialog;
    // A second dialog layer under the current dialog; its own input when no dialog or menu is open.
    static std::shared_ptr<MainDialog> subDialog;
    // Updated and painted by the game screen inside the world; the canvas leaves it alone.
    static std::shared_ptr<MainDialog> showDialog;
    static std::shared_ptr<MsgDialogEvent> EventDialog;
    static std::shared_ptr<MsgDialogTrangTri> TrangTriDialog;
    // Painted and given the input while its isShowMenu is set.
    static std::shared_ptr<Menu> menuCur;
    // The spare menu that features fill and show.
    static std::shared_ptr<Menu> menu;
    static ReadMessenge* readMess;
    static std::shared_ptr<SaveImageRMS> saveImage;
    static std::shared_ptr<GameScreen> gameScr;
    static std::shared_ptr<LoginScreen> loginScr;
    static std::shared_ptr<FristLoginScreen> fristLoginScr;
    static std::shared_ptr<ListChar_Screen> listCharScr;
    static std::shared_ptr<LoadMapScreen> loadMapScr;
    static std::shared_ptr<UpdateImageScreen> updateImageAndroidScr;
    static std::shared_ptr<LoadMap> loadmap;
    static std::shared_ptr<MapBackGround> mapBack;
    static std::shared_ptr<MapBackGround> mapLogin;
    static std::shared_ptr<TabScreen> tabAllScr;
    static std::shared_ptr<TabScreen> tabShopScr;
    static std::shared_ptr<TabScreen> tabMarketScr;
    static std::shared_ptr<TabInventory> tabInven;
    static std::shared_ptr<TabInventory> tabInvenClan;
    static std::shared_ptr<TabInventory> tabInvenMarket;
    static std::shared_ptr<ChatTabScreen> chatTabScr;
    static std::shared_ptr<MainEvent> eventScr;
    static std::shared_ptr<Clan_Screen> ClanScr;
    static std::shared_ptr<Sudo_Screen> SudoScr;
    static std::shared_ptr<SaveRms> saveRms;

    // Closes the current dialog and the sub-dialog (end_Cur_Dialog the current dialog only),
    // clears the held and pressed keys and the current screen's soft-key highlight.
    static void end_Dialog();
    static void end_Cur_Dialog();

    // Dialog starters: each makes a message dialog the current dialog, replacing the one
    // there. A set-up left without any command (no commands given, no close command) ends
    // the open dialogs and shows nothing.
    using CommandList = mVector<std::shared_ptr<iCommand>>;
    // Called from another thread, the normal starters show their dialog at the next tick.
    static void Start_Normal_DiaLog(const std::string& info, const CommandList& vecCmd, bool isCmdClose);
    static void Start_Normal_DiaLog(const std::string& info, const std::shared_ptr<iCommand>& cmd, bool isCmdClose);
    static void Start_Normal_Only_CmdClose_DiaLog(const std::string& info);
    // Titled on touch screens.
    static void Start_Normal_DiaLog_New(const std::string& info, const CommandList& vecCmd, bool isCmdClose,
                                        const std::string& name);
    // Nothing while a login attempt is in flight; with isShowLogin the login screen is shown
    // under the dialog (the standard lost-connection text).
    static void Start_ReConect_DiaLog(const std::string& info, const CommandList& vecCmd, bool isCmdClose,
                                      bool isShowLogin = false);
    static void Start_Waiting_DiaLog(const std::string& info, bool isCmdClose);
    static void Start_Waiting_Connect_DiaLog(const std::string& info, bool isCmdClose);
    // Closes itself when its countdown of time seconds ends.
    static void Start_Time_DiaLog(const std::string& info, bool isCmdClose, int time, const CommandList& vecCmd);
    // Input dialogs, made but not shown: the caller makes them currentDialog or subDialog.
    // A one-field prompt whose cmd runs on confirm.
    static std::shared_ptr<InputDialog> Start_Input_Dialog(const std::string& info,
                                                           const std::shared_ptr<iCommand>& cmd, bool isNum,
                                                           const std::string& name);
    // A form with one field per label, answered to the server with form id Id.
    static std::shared_ptr<InputDialog> Start_Input_Dialog_Server(const std::vector<std::string>& labels,
                                                                  const std::string& name, int Id);
    // The same form, id 0, whose cmd runs on confirm.
    static std::shared_ptr<InputDialog> Start_Input_Dialog_Server(const std::vector<std::string>& labels,
                                                                  const std::string& name,
                                                                  const std::shared_ptr<iCommand>& cmd);

    // Shows the menu and plays the menu-opening sound.
    static void ShowMenu(const std::shared_ptr<Menu>& menu);
    // A dialog or the menu is open.
    static bool isDialogOrMenuShow();
    // No menu and no dialog: screens show their soft keys.
    static bool getShowCmd();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
