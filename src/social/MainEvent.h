#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "social/PaintListScreen.h"

class FrameImage;
class InfoMemList;
class iCommand;
class mGraphics;
class mImage;

// The invitations inbox: the list of pending requests and one entry per conversation; it
// opens an entry and carries out its accept, refuse and delete commands.
class MainEvent : public PaintListScreen {
public:
    // Size of the HUD pop-up box of a new entry.
    static constexpr int wShort = 120;
    static constexpr int hShort = 40;

    // Command numbers.
    static constexpr int CMD_SET_EVENT = 15;
    static constexpr int CMD_ADD_FRIEND = 16;
    static constexpr int CMD_ADD_PARTY = 17;
    static constexpr int CMD_DEL_EVENT = 18;
    static constexpr int CMD_FIGHT = 19;
    static constexpr int CMD_TRADE = 20;
    static constexpr int CMD_ACCEPT_ADD_PARTY = 21;
    static constexpr int CMD_INFO_ENEMY = 22;
    static constexpr int CMD_TRO_CHUYEN = 23;
    static constexpr int CMD_ACCEPT_CLAN = 24;
    static constexpr int CMD_FIGHT_CLAN = 25;
    static constexpr int CMD_ACCEPT_SUDO = 26;

    // The inbox screen over the entries; the list is read as it changes.
    MainEvent(int type, mVector<std::shared_ptr<InfoMemList>>& entries);

    std::shared_ptr<iCommand> cmdSetEvent, cmdAddfriend, cmdAddParty, cmdDelEvent, cmdTrade, cmdAcceptAddParty,
        cmdInfoEnemy, cmdTroChuyen, cmdAcceptClan, cmdAcceptFightClan, cmdCancelFightClan, cmdAcceptSudo;
    // The duel accept is shared by every inbox.
    static std::shared_ptr<iCommand> cmdFight;
    // The unread badge and the inbox icons, one frame per kind.
    static std::shared_ptr<mImage> imgNew;
    static std::shared_ptr<FrameImage> fraEvent;

    void beginShow() override;
    void commandPointer(int index, int subIndex) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void delMem(const std::shared_ptr<InfoMemList>& mem) override;
    void setMemCur(const std::shared_ptr<InfoMemList>& mem) { memCur = mem; }
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) override;
    // The pop-up box of an entry, centred on x with its top at y: icon, name and preview.
    static void paintShort(mGraphics& g, int x, int y, const std::shared_ptr<InfoMemList>& mem);
    void paintLine(mGraphics& g, int x, int y, int wsub);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    // Takes an accepted entry out of the inbox and closes its dialog.
    void settle();
};
