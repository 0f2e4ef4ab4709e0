#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"

class InfoMemList;

// What the client knows of the own friend list: the rows and whether the server has sent
// them yet. The strangers filter reads it to let friends' private lines through.
class FriendList {
public:
    static bool isGetListFriend;
    static mVector<std::shared_ptr<InfoMemList>> vecFriend;

    // A friend row has that name.
    static bool isFriend(const std::string& name);

    static void resetStatics();
};
