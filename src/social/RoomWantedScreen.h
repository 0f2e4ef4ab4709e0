#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/MainScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The bounty room: the player's own poster, the search for a bounty match and the two reward
// chests won in such matches. The server drives every state; the room only shows them and
// sends the player's choice.
class RoomWantedScreen : public MainScreen {
public:
    // Command indexes.
    static constexpr int CMD_CLOSE = -1;
    static constexpr int CMD_FIND = 1;
    static constexpr int CMD_CANCLE = 2;
    static constexpr int CMD_ACTION_CHEST = 3;

    // The room; cleared when the character is reset.
    static std::shared_ptr<RoomWantedScreen> instance;

    std::string strShow;
    // The buttons shown on touch screens.
    mVector<std::shared_ptr<iCommand>> vecCmd;
    // The player's own poster row; its figure is the player.
    std::shared_ptr<InfoMemList> infoPlayer;
    int x = 0;
    int y = 0;
    int w = 240;
    int h = 215;
    // Side of a chest slot's press square.
    int wpos = 56;
    // Selected chest slot; -1 none.
    int idSelect = -1;
    // The last room action applied.
    int type = -1;
    std::shared_ptr<iCommand> cmdClose, cmdFind, cmdCancle, cmdActionChest;
    // Chest slot centres relative to (x, y).
    static constexpr std::array<std::array<int, 2>, 2> posChest{{{190, 60}, {190, 125}}};

    RoomWantedScreen();

    void setAction(int action);
    // A countdown on the find button in place of its caption (the button stays usable).
    void setTimeCmdFind(int seconds);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;

    // The status line as painted now (the search dots included).
    std::string shownStatus() const;

    static void resetStatics();

private:
    void refreshChestKey();
    bool slotHoldsChest(int slot) const;
    void paintChests(mGraphics& g);
};
