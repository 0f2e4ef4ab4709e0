#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/MemberListTab.h"

class InfoMemList;

// The group's member list: one 48-pixel row per member, from the last member-list message; a
// row opens the member's actions, pulling the list down asks for a fresh one.
class Sudo_Mem : public MemberListTab {
public:
    static constexpr int ROW_H = 48;

    // The members; replaced whole by each member-list message and kept across windows.
    static mVector<std::shared_ptr<InfoMemList>> vecSudo;
    // Updates left to show the waiting animation instead of the rows.
    static int tickupdate;

    Sudo_Mem(const std::string& name, int8_t type) : MemberListTab(name, type, ROW_H, tickupdate) {}

    static int rows() { return vecSudo.size(); }

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

protected:
    int rowCount() const override { return rows(); }
    std::shared_ptr<InfoMemList> rowAt(int index) const override;
    void askRefresh() override;
    void openCard(const std::shared_ptr<InfoMemList>& row) override;
    void paintRow(mGraphics& g, const InfoMemList& m, int index, int y) override;
};
