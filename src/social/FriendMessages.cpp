/*
 * Applies the server's friend messages: a request goes to the inbox, while a removal, a full list
 * or a single new friend changes FriendList::vecFriend. After such a change an existing screen is
 * told through updateInfo, because it reads those rows in place. A full list also makes the screen
 * if there is none.
 */
#include "social/FriendMessages.h"

#include <string>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "scene/GameScreenState.h"
#include "social/FriendList.h"
#include "social/InfoMemList.h"
#include "social/MsgSpamSetup.h"
#include "ui/text/T.h"

void FriendMessages::Friend(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    switch (op) {
        case 0: {
            const int16_t id = dis.readShort();
            const std::string name = dis.readUTF();
            InfoMemList::setTypeEvent(id, InfoMemList::ADD_FRIEND, name, T::eventAddFriend, 0, 0);
            break;
        }
        case 1: {
            const int id = dis.readInt();
            if (auto row = InfoMemList::getMem(id, FriendList::vecFriend)) {
                FriendList::vecFriend.removeElement(row);
                // A removal never makes the screen; without one, changing the rows is enough.
                if (FriendList::instance) FriendList::instance->updateInfo();
            }
            break;
        }
        case 2: {
            const int n = dis.readByte();
            if (n < 0) {
                ClientDiagnostics::LogDropped("Friend list: a negative count " + std::to_string(n) + " was refused");
                return;
            }
            mVector<std::shared_ptr<InfoMemList>> rows;
            for (int i = 0; i < n; ++i) {
                auto row = InfoMemList::ReadInfoMemList(dis);
                // A row is null when the body ended before its id. With a count of 5 and a body of
                // three rows, the last two are skipped.
                if (row) rows.addElement(row);
            }
            // Assigning into the same vector keeps the screen's pointer to it valid.
            FriendList::vecFriend = rows;
            FriendList::isGetListFriend = true;
            // The screen reads the rows in place; a list the filter asked for stays out of sight.
            auto& screen = FriendList::gI();
            screen.updateInfo();
            if (!MsgSpamSetup::isDontShowFriendList) screen.Show(GameScreenState::gameScreen());
            // The flag holds for one list: it is cleared here, so the next full list shows the
            // screen again unless the flag is set anew.
            MsgSpamSetup::isDontShowFriendList = false;
            break;
        }
        case 3: {
            auto row = InfoMemList::ReadInfoMemList(dis);
            // With 200 friends already held, the new row is read and dropped.
            if (row && FriendList::vecFriend.size() < MAX_FRIENDS) {
                FriendList::vecFriend.addElement(row);
                if (FriendList::instance) FriendList::instance->updateInfo();
            }
            break;
        }
        default: break;
    }
}

void FriendMessages::registerRoutes(GlobalMessageHandler& d) { CORVESSA_ROUTE(d, FRIEND, FriendMessages, Friend); }
