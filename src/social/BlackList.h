#pragma once

#include <memory>
#include <string>

#include "social/PaintListScreen.h"

class InfoMemList;

// The server's black list, a fresh screen for each list the server sends; refresh asks for the
// list again and waits for it.
class BlackList : public PaintListScreen {
public:
    static constexpr int CMD_UPDATE_BLACK_LIST = 14;

    // The list on screen.
    static std::shared_ptr<BlackList> instance;

    // Page number as sent.
    int page = 0;
    std::shared_ptr<iCommand> cmdUpdateBlackList;

    BlackList(int8_t type, std::shared_ptr<Rows> rows, const std::string& title, int page);

    void commandPointer(int index, int subIndex) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int xpaint, int ypaint, int i,
                   int wsub) override;

    static void resetStatics();
};
