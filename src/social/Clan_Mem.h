#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "social/ChatDetail.h"

class InfoMemList;
class MainClan;
class MsgInfoMemClan;
class iCommand;

// The crew window's member list: one 30-pixel row per member; a row opens the member's
// actions, pulling the list down asks the server for a fresh one.
class Clan_Mem : public ChatDetail {
public:
    static constexpr int ROW_H = 30;
    static constexpr int CMD_VIEW = 0;
    static constexpr int CMD_UPDATE = 1;
    // Updates of the waiting animation after a refresh request and after a member-list message.
    static constexpr int WAIT_REFRESH = 40;
    static constexpr int WAIT_LIST = 10;

    // Updates left to show the waiting animation instead of the rows.
    static int tickupdate;

    // The crew whose members the tab shows; bound by the window.
    std::shared_ptr<MainClan> clan;
    std::shared_ptr<iCommand> cmdView, cmdUpdate;
    int minChat = 0, maxChat = 0;
    // The member dialog last opened: its world-message input replaces it as the sub-dialog and
    // still reports to it.
    std::shared_ptr<MsgInfoMemClan> memDialog;

    Clan_Mem(const std::string& name, int8_t type) : ChatDetail(name, type) {}

    void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat) override;
    void commandPointer(int index, int subIndex) override;
    // Opens the member dialog of the selected row, when a row is selected.
    void doMenuTouchPlayer();
    void setXCam() override;
    // The scroll limit for the rows the crew has now.
    void updateLimCam();
    void beginFocus() override { tickupdate = 0; }
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    // The selected row, or null.
    std::shared_ptr<InfoMemList> selected() const;
    int rows() const;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
