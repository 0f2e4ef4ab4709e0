/*
 * Applies the server's party messages to Player::vecParty, the member list of the running client.
 * The first byte picks the action: invitations and join requests become inbox events and leave the
 * list alone, the others add, update, remove, clear or replace members. After a change in the
 * member count, an open party screen refits its list.
 */
#include "social/PartyMessages.h"

#include <string>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "social/InfoMemList.h"
#include "social/PartyScreen.h"
#include "ui/CanvasScreens.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

// The reads follow the order of the message, so they cannot be swapped or merged into the call,
// where C++ leaves the order of arguments open.
void readBlock(myReader& dis, InfoMemList& row) {
    const std::string name = dis.readUTF();
    const int16_t map = dis.readShort();
    const int8_t leader = dis.readByte();
    const int8_t area = dis.readByte();
    row.updateData(name, map, leader, area);
}

}  // namespace

void PartyMessages::Party(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int before = Player::vecParty.size();
    const int8_t op = dis.readByte();
    switch (op) {
        case 0:
        case 7: {
            const int16_t id = dis.readShort();
            const std::string name = dis.readUTF();
            // Both kinds carry an id and a name; only the event type and its text differ.
            if (op == 0) {
                InfoMemList::setTypeEvent(id, InfoMemList::ADD_PARTY, name, T::eventParty, 0, 0);
            } else {
                InfoMemList::setTypeEvent(id, InfoMemList::ADD_XIN_VAO_PARTY, name, T::xinvaoParty, 0, 0);
            }
            return;
        }
        case 1: {
            const int16_t id = dis.readShort();
            // Read whole before the list changes: a cut block adds no half member.
            InfoMemList fresh(id);
            readBlock(dis, fresh);
            // A known member is updated in place, so other holders of that row see the new data,
            // and a repeated id adds no second row.
            auto row = InfoMemList::getMem(id, Player::vecParty);
            if (!row) {
                row = std::make_shared<InfoMemList>(id);
                Player::vecParty.addElement(row);
            }
            row->updateData(fresh.name, fresh.idmap, fresh.isMain, fresh.idArea);
            PartyScreen::copyFromMap(*row);
            break;
        }
        case 2: {
            const int16_t id = dis.readShort();
            // An id that is not in the party changes nothing.
            if (auto row = InfoMemList::getMem(id, Player::vecParty)) Player::vecParty.removeElement(row);
            break;
        }
        case 3: Player::vecParty.removeAllElements(); break;
        case 5: {
            const int n = dis.readByte();
            if (n < 0) {
                ClientDiagnostics::LogDropped("Party list: a negative member count " + std::to_string(n) +
                                              " was refused");
                return;
            }
            mVector<std::shared_ptr<InfoMemList>> rows;
            for (int i = 0; i < n; ++i) {
                auto row = std::make_shared<InfoMemList>(dis.readShort());
                readBlock(dis, *row);
                PartyScreen::copyFromMap(*row);
                rows.addElement(row);
            }
            // The list is swapped in only after the last row was read, so a message that breaks
            // off leaves the old party standing. A count of 0 empties it.
            Player::vecParty = rows;
            break;
        }
        default: return;
    }
    const auto& screen = PartyScreen::instance;
    // Scroll range and selection depend on the number of rows, so an update in place needs no
    // refit.
    if (Player::vecParty.size() != before && screen && CanvasScreens::currentScreen == screen) screen->updateInfo();
}

void PartyMessages::registerRoutes(GlobalMessageHandler& d) { CORVESSA_ROUTE(d, PARTY, PartyMessages, Party); }
