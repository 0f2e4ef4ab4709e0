#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "social/PaintListScreen.h"

class iCommand;
class mGraphics;

// A ranked, paged list the server sends: top players, arena points, crew rankings, boss and
// crew-war participants. Rows show rank medals (and crew icons for the crew kinds); the
// crew-war roster lets the captain reorder the members and send the order back.
class PlayerListServer : public PaintListScreen {
public:
    // The list on screen; cleared at every map change.
    static std::shared_ptr<PlayerListServer> instance;

    // Page number as sent; shown 1-based.
    int page = 0;
    // Animation of the crew icons.
    int framepaint = 0;
    int lastTick = 0;
    std::shared_ptr<iCommand> cmdNext;
    std::shared_ptr<iCommand> cmdPre;
    std::shared_ptr<iCommand> cmdPosFightClan;
    std::shared_ptr<iCommand> cmdSendListMem;

    PlayerListServer(int8_t type, std::shared_ptr<Rows> rows, const std::string& title, int page);

    // Kinds whose rows are crews.
    static bool typeClan(int kind);
    // Kinds that page.
    static bool isPaged(int kind);

    void commandPointer(int index, int subIndex) override;
    void paintBg(mGraphics& g) override;
    void paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;

    static void resetStatics();

private:
    void menuPosition();
    void paintIconClan(mGraphics& g, int16_t icon, int cx, int cy);
};
