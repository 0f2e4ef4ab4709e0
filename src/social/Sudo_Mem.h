#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/ChatDetail.h"

class InfoMemList;
class iCommand;

// The group's member list: one 48-pixel row per member, from the last member-list message; a
// row opens the member's actions, pulling the list down asks for a fresh one.
class Sudo_Mem : public ChatDetail {
public:
    static constexpr int ROW_H = 48;
    static constexpr int CMD_VIEW = 0;
    static constexpr int CMD_UPDATE = 1;
    static constexpr int WAIT_REFRESH = 40;

    // The members; replaced whole by each member-list message and kept across windows.
    static mVector<std::shared_ptr<InfoMemList>> vecSudo;
    // Updates left to show the waiting animation instead of the rows.
    static int tickupdate;

    std::shared_ptr<iCommand> cmdView, cmdUpdate;
    int minChat = 0, maxChat = 0;

    Sudo_Mem(const std::string& name, int8_t type) : ChatDetail(name, type) {}

    void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat) override;
    void commandPointer(int index, int subIndex) override;
    // Opens the member dialog of the selected row, when a row is selected.
    void doMenuTouchPlayer();
    void setXCam() override;
    // The scroll limit for the rows there are now, when it is positive.
    void updateLimCam();
    void beginFocus() override { tickupdate = 0; }
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    std::shared_ptr<InfoMemList> selected() const;
    static int rows() { return vecSudo.size(); }

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
