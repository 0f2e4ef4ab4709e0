#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "social/MemberListTab.h"

class InfoMemList;
class MainClan;
class MsgInfoMemClan;

// The crew window's member list: one 30-pixel row per member; a row opens the member's
// actions, pulling the list down asks the server for a fresh one.
class Clan_Mem : public MemberListTab {
public:
    static constexpr int ROW_H = 30;
    // Updates of the waiting animation after a member-list message.
    static constexpr int WAIT_LIST = 10;

    // Updates left to show the waiting animation instead of the rows.
    static int tickupdate;

    // The crew whose members the tab shows; bound by the window.
    std::shared_ptr<MainClan> clan;
    // The member dialog last opened: its world-message input replaces it as the sub-dialog and
    // still reports to it.
    std::shared_ptr<MsgInfoMemClan> memDialog;

    Clan_Mem(const std::string& name, int8_t type) : MemberListTab(name, type, ROW_H, tickupdate) {}

    int rows() const { return rowCount(); }

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

protected:
    int rowCount() const override;
    std::shared_ptr<InfoMemList> rowAt(int index) const override;
    void askRefresh() override;
    void openCard(const std::shared_ptr<InfoMemList>& row) override;
    void paintRow(mGraphics& g, const InfoMemList& m, int index, int y) override;
};
