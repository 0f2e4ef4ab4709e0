#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Hook.h"
#include "net/Message.h"

class mImage;

// The frame of the server-message reader. The handlers themselves live with the subsystems
// whose state they set (AccountMessages, WorldMessages, SceneMessages, ...): each is a
// function of the reader and the message, and each family's registrar routes its commands
// to them by command number (GlobalMessageHandler::route). A handler reads its body through
// msg->dis in the order the server wrote it.
//
// The reader keeps the state several families share, and turns the player's choice in a
// server dialog or menu (commandPointer, reached through ReaderListener) into a request.
class ReadMessenge {
public:
    using Handler = void (*)(const std::shared_ptr<Message>& msg);

    // The one reader.
    static ReadMessenge& gI();

    // Kinds of the server dialog.
    static constexpr int8_t DIALOG_CLOSE = 0;
    static constexpr int8_t DIALOG_DOWNLOAD = 1;
    static constexpr int8_t DIALOG_NORMAL = 2;
    static constexpr int8_t DIALOG_TIME = 3;
    static constexpr int8_t DIALOG_RUBY = 4;

    // A map-change message kept for later, and its map id.
    std::shared_ptr<Message> msgLuu;
    int16_t idMapLuu = 0;
    // Vertical offset of the floating HP and MP numbers (0, 10, 20).
    int lechYNum = 0;

    // The prompt pictures of the running passage sequence; null: no prompt row, no time bar.
    static std::shared_ptr<std::vector<std::shared_ptr<mImage>>> mImgCapRampart;

    static int8_t actionChangeMap;
    static bool isNondata;
    static int16_t indexHotKeySkill;
    // Id of the last server dialog; its choices are sent with it.
    static int16_t IdDialog;
    static int16_t idItemUpgrade;
    static int16_t IDDialogPhoBang;
    static int16_t idLvthap;
    static int16_t idLvCao;
    static int timeLoadItemMap;
    static int yBoatMap;
    static int8_t numCuonghoa;
    // Talk option the server offers for other players (-1 none) and its caption.
    static int8_t ID_GiaoTiep_Server;
    static std::string Str_GiaoTiep_Server;

    // Index of the commands whose listener is the reader.
    static constexpr int CMD_DIALOG_SERVER = 0;
    static constexpr int CMD_UPGRADE_PAY = 1;
    static constexpr int CMD_HELP_NEXT = 3;
    static constexpr int CMD_CHUYEN_HOA = 4;
    static constexpr int CMD_MARKET = 6;
    static constexpr int CMD_CLAN_FIGHT = 11;
    static constexpr int CMD_UPGRADE_SUPER_PAY = 12;
    static constexpr int CMD_UPGRADE_SUPER = 13;
    static constexpr int CMD_UPGRADE_COMPASS = 18;

    // The player chose a command of a server dialog or menu.
    void commandPointer(int index, int subIndex);

    // What the reader's commands and handlers need of the layers above, filled at start-up.
    // The canvas's dialogs (ui/).
    struct Dialogs {
        virtual ~Dialogs() = default;
        // Closes the open dialogs.
        virtual void closeAll() = 0;
    };
    static Hook<Dialogs> dialogs;
    // The market (items/).
    struct Market {
        virtual ~Market() = default;
        // The market tab's selected entry while the market tab is the current screen, else -1.
        virtual int selection() = 0;
    };
    static Hook<Market> market;
    // The upgrade workshop (workshop/).
    struct Upgrade {
        virtual ~Upgrade() = default;
        // The player paid in an upgrade cost confirmation (false: an item, true: a super
        // item); the workshop keeps the payment for its follow-up request.
        virtual void paymentChosen(bool superItem, int8_t payment) = 0;
    };
    static Hook<Upgrade> upgrade;
    // The NPCs' help pages (world/).
    struct HelpPages {
        virtual ~HelpPages() = default;
        // Shows the next help page of the NPC (command index 3, sub-index = the NPC id).
        virtual void next(int idNpc) = 0;
    };
    static Hook<HelpPages> helpPages;
    // The login flow (account/).
    struct LoginFlow {
        virtual ~LoginFlow() = default;
        // The data versions are compared: marks them compared for this run and goes on with
        // the login on the login or first screen.
        virtual void continueAfterDataCheck() = 0;
    };
    static Hook<LoginFlow> loginFlow;

    static void resetStatics();

private:
    ReadMessenge() = default;
};
