#pragma once

#include <memory>
#include <string>
#include <vector>

#include "social/MsgInfoMem.h"

class InfoMemList;
class InputDialog;
class iCommand;

// One crew member's card, opened from the member list: head, name, rank and figures, with the
// actions the relation between the own player and that member allows.
class MsgInfoMemClan : public MsgInfoMem {
public:
    static constexpr int CMD_CLOSE_MEM = 1;
    static constexpr int CMD_GIAOTIEP = 2;
    static constexpr int CMD_KICK_SEND = 3;
    static constexpr int CMD_DONATE = 4;
    static constexpr int CMD_PHONG_CHUC = 8;
    static constexpr int CMD_LEAVE_SEND = 9;
    static constexpr int CMD_KICK = 10;
    static constexpr int CMD_LEAVE = 11;
    static constexpr int CMD_GOP_RUBY = 12;
    static constexpr int CMD_SET_RANK = 13;
    static constexpr int CMD_INVEN = 14;
    static constexpr int CMD_WORLD = 15;
    static constexpr int CMD_WORLD_SEND = 16;
    static constexpr int CMD_ICON_CLAN = 17;
    // The paid world message goes out only after this confirmation.
    // The server's command for the crew badge store.
    static constexpr int CMD_BADGE_STORE = 161;

    // What the own rank may do with a row: the card's buttons, and the entries of the
    // interaction and set-rank menus. One row per relation; rank -1 matches any rank.
    struct RankGate {
        bool ownRow;
        int rank;
        std::vector<int> buttons;
        std::vector<int> interactions;
        std::vector<int> ranksOffered;
    };
    static const RankGate& gateFor(bool ownRow, int rank);

    int sizeBanner = 120;
    std::shared_ptr<iCommand> cmdGiaoTiep, cmdDonate, cmdPhongChuc, cmdKick, cmdLeave, cmdGopRuby, cmdInven, cmdWorld,
        cmdIconClan;
    // The world-message input, kept for the next opening.
    std::shared_ptr<InputDialog> input;

    explicit MsgInfoMemClan(std::shared_ptr<InfoMemList> mem);

    // The indexes of the buttons shown, in order.
    std::vector<int> buttonIndexes() const;

    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void paint(mGraphics& g) override;

protected:
    iCommand* closeButton() const override { return cmdClose.get(); }

private:
    std::shared_ptr<iCommand> commandOf(int index);
    // A menu titled with the member's name: commands, or the ranks offered.
    void openMenu(const std::vector<int>& entries, bool asRanks);
    void openCrewStore();
};
