#include "social/FriendList.h"

#include "base/StaticState.h"
#include "social/InfoMemList.h"

bool FriendList::isGetListFriend = false;
mVector<std::shared_ptr<InfoMemList>> FriendList::vecFriend;

bool FriendList::isFriend(const std::string& name) {
    for (const auto& f : vecFriend) {
        if (f && f->name == name) return true;
    }
    return false;
}

void FriendList::resetStatics() {
    isGetListFriend = false;
    vecFriend.removeAllElements();
}

CORVESSA_STATIC_RESET(FriendList);
