#pragma once

#include <memory>
#include <string>

#include "social/PaintListScreen.h"

class iCommand;
class mGraphics;

// The dungeon lobby: the group's members with their map and whether each has confirmed.
// The first member leads; the leader's confirm button starts the dungeon.
class ListDungeon : public PaintListScreen {
public:
    // The lobby's members, in the server's order; one list for the whole run.
    static std::shared_ptr<Rows> vecDungeon;
    // The player leads the group.
    static bool isKey;
    // The lobby; cleared on every map change.
    static std::shared_ptr<ListDungeon> instance;

    std::shared_ptr<iCommand> cmdReady;
    std::shared_ptr<iCommand> cmdCancle;

    ListDungeon(int8_t type, std::shared_ptr<Rows> rows, const std::string& title);

    void commandPointer(int index, int subIndex) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) override;
    // Leaving the lobby by the back key is a cancel too, so the group is not left waiting.

    static void resetStatics();
};
