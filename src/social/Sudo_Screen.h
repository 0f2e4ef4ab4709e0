#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "social/CrewFrameScreen.h"

class MainSudo;
class Sudo_Info;
class Sudo_Mem;
class iCommand;

// The master-and-disciple window: the crew window's frame with two tabs, the group's members
// and the own relation. Its tabs never carry new marks.
class Sudo_Screen : public CrewFrameScreen {
public:
    // Ops of the group message and types of its requests.
    static constexpr int8_t SUBCMD_SUDO_NHAN = 0;
    static constexpr int8_t SUBCMD_SUDO_HUY = 1;
    static constexpr int8_t SUBCMD_SUDO_LIST = 2;
    static constexpr int8_t SUBCMD_SUDO_INFO = 3;
    static constexpr int8_t SUBCMD_SUDO_INVITE = 4;
    static constexpr int8_t SUBCMD_SUDO_IS_ACTIVE = 5;
    static constexpr int8_t TYPE_INFO_PLAYER_SEND_INVITE = 7;
    static constexpr int8_t TYPE_INFO_PLAYER_CHAT = 8;
    static constexpr int8_t TYPE_INFO_SUDO_CHAT = 9;
    static constexpr int8_t TYPE_INFO_LEAVE_CLAN = 10;
    static constexpr int8_t TYPE_INFO_REMOVE_CHAT = 11;
    static constexpr int8_t TYPE_INFO_ADD_REMOVE_MEMBER = 12;
    static constexpr int8_t SUDO_INFO_PLAYER = 13;
    static constexpr int8_t CLIENT_TYPE_CHAT_SUDO = 15;
    static constexpr int8_t CLIENT_TYPE_KICK = 16;
    static constexpr int8_t CLIENT_TYPE_LEAVE = 17;
    static constexpr int8_t CLIENT_TYPE_APPCEPT_VISIT_SUDO = 18;
    static constexpr int8_t CLIENT_TYPE_VISIT_SUDO = 19;
    static constexpr int8_t CLIENT_TYPE_CANCEL_VITSI_SUDO = 20;

    // Strip icon frames per tab: plain, selected.
    static constexpr int ICON_FRAMES[2][2] = {{2, 3}, {8, 9}};

    static std::shared_ptr<iCommand> cmdClose;

    // The own group record the window was opened with; may be none.
    std::shared_ptr<MainSudo> sudo;
    std::shared_ptr<Sudo_Mem> member;
    std::shared_ptr<Sudo_Info> info;

    // Builds the window (not shown) and asks for the member list and the own information.
    explicit Sudo_Screen(std::shared_ptr<MainSudo> sudo);

    void paint(mGraphics& g) override;

    // Game-screen command 63: a new window for the own record replaces any earlier one.
    static void open();
    // True while the window is the current screen.
    static bool shown();

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
