#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/PaintListScreen.h"

class InfoMemList;

// The friend list screen over the own friend rows, made once and re-pointed at each full list.
// The rows and whether the server has sent them yet are static: the strangers filter reads them
// even while no screen was ever made.
class FriendList : public PaintListScreen {
public:
    static constexpr int CMD_REMOVE_FRIEND = 10;
    static constexpr int CMD_REFRESH = 11;

    static bool isGetListFriend;
    static mVector<std::shared_ptr<InfoMemList>> vecFriend;
    static std::shared_ptr<FriendList> instance;

    std::shared_ptr<iCommand> cmdRemoveFriend;
    std::shared_ptr<iCommand> cmdRefresh;

    FriendList();
    static FriendList& gI();

    // A friend row has that name.
    static bool isFriend(const std::string& name);
    // The game screen's friend entry: the list when it came already, else the request for it.
    static void open();

    void commandPointer(int index, int subIndex) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int xpaint, int ypaint, int i,
                   int wsub) override;

    // The row text: the name, and the level when it is known.
    static std::string rowText(const InfoMemList& mem);
    // One row as the friend and black lists paint it.
    static void paintRow(mGraphics& g, const InfoMemList& mem, int x, int y, int rowHeight);

    static void resetStatics();
};
