#pragma once

#include <memory>
#include <string>

#include "social/PaintListScreen.h"

class InfoMemList;

// The party's member list, made on first use over the own party rows; leave, disband, kick,
// party chat and the party's bonus attributes.
class PartyScreen : public PaintListScreen {
public:
    static constexpr int CMD_REMOVE_MEM = 3;
    static constexpr int CMD_LEAVE = 7;
    static constexpr int CMD_CANCEL_PARTY = 8;
    static constexpr int CMD_CHAT_PARTY = 9;
    static constexpr int CMD_INFO_BUFF_PARTY = 10;

    static std::shared_ptr<PartyScreen> instance;

    std::shared_ptr<iCommand> cmdRemoveMem, cmdLeave, cmdCancelParty, cmdChatParty, cmdInfoBuffParty;

    PartyScreen();
    static PartyScreen& gI();

    // The own row is missing or marked leader.
    static bool isLeader();
    // HP, maximum HP and level of every member from the player with its id on this map.
    static void copyFromMap(InfoMemList& row);
    // The game menu's party entry: over the game screen.
    static void open();

    void update() override;
    void commandPointer(int index, int subIndex) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int xpaint, int ypaint, int i,
                   int wsub) override;

    // The row text: the name, and the level when it is known.
    static std::string rowText(const InfoMemList& mem);

    static void resetStatics();
};
