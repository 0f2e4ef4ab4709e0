/*
 * Turns bounty and match messages into screens, a dialog and player state. registerRoutes ties
 * each message to its handler, which reads a leading byte to choose the layout of what follows.
 * Warrants and posters are built as InfoMemList rows by the two local readers and handed to a
 * newly made screen, while points and chests go straight into the player's data. Fields must be
 * read in the order they were sent, because each read moves the reader forward.
 */
#include "social/BountyMessages.h"

#include <string>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "items/Item.h"
#include "scene/GameScreenState.h"
#include "social/InfoMemList.h"
#include "social/MsgTableMatch.h"
#include "social/RoomWantedScreen.h"
#include "social/WantedList.h"
#include "ui/CanvasScreens.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

// Smallest warrant rows: the common fields, then the online byte or the taker's fields.
constexpr int kWarrantBytes = 18;
// Parts of a poster's look: weapon, hat, body and legs sit at 0, 1, 3 and 5.
constexpr int kPosterParts = 6;

// Reads the fields both warrant lists share and stops before the tail, which ListWantedServer
// reads according to the kind. Two names arrive: the first belongs to the row, the second to the
// wanted character it shows.
std::shared_ptr<InfoMemList> readWarrant(myReader& dis) {
    auto row = std::make_shared<InfoMemList>(dis.readShort());
    row->name = dis.readUTF();
    const int bounty = dis.readInt();
    const std::string wantedName = dis.readUTF();
    const int16_t level = dis.readShort();
    row->head = dis.readShort();
    row->hair = dis.readShort();
    row->hat = dis.readShort();
    row->updateCharFace(row->head, row->hair, row->hat);
    row->charShow->name = wantedName;
    row->charShow->wanted = bounty;
    row->charShow->Lv = level;
    return row;
}

// The tail depends on the kind: TYPE_VIEW_INFO has none, TYPE_VIEW_LIST_DA_NHAN has the success
// byte, and TYPE_VIEW_INFO_PHAT_LENH has that byte and then the gift byte.
std::shared_ptr<InfoMemList> readPoster(myReader& dis, int8_t kind) {
    auto row = std::make_shared<InfoMemList>(dis.readShort());
    const std::string wantedName = dis.readUTF();
    const int bounty = dis.readInt();
    const int16_t level = dis.readShort();
    const int16_t head = dis.readShort();
    const int16_t hair = dis.readShort();
    const int n = dis.checkCount(dis.readByte(), 2, "poster parts");
    // Index 5 is the highest one used below, so a shorter list would be read past its end. The
    // throw leaves before a poster screen is made.
    if (n < kPosterParts) throw std::length_error("a poster needs six parts, got " + std::to_string(n));
    std::vector<int16_t> parts(static_cast<size_t>(n));
    // All n parts are read, even those past the sixth, because the tail bytes follow them. With n
    // = 8, sixteen bytes are consumed and the last two parts go unused.
    for (auto& p : parts) p = dis.readShort();
    if (kind == WantedList::TYPE_VIEW_LIST_DA_NHAN || kind == WantedList::TYPE_VIEW_INFO_PHAT_LENH) {
        row->isWantedSuccess = dis.readByte();
    }
    if (kind == WantedList::TYPE_VIEW_INFO_PHAT_LENH) row->isReceiveGift = dis.readByte();
    row->head = head;
    row->hair = hair;
    row->hat = parts[1];
    // The arguments are not in wire order: the weapon, sent first, is passed last.
    row->updateChar(head, hair, parts[1], parts[3], parts[5], parts[0]);
    row->charShow->name = wantedName;
    row->charShow->wanted = bounty;
    row->charShow->Lv = level;
    return row;
}

}  // namespace

void BountyMessages::Wanted(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t action = dis.readByte();
    // Handled before the room is created, so a change of points does not make a room screen.
    // Without a player the value is read and dropped.
    if (action == WANTED_UPDATE_POINT) {
        const int points = dis.readInt();
        if (GameScreenState::player) GameScreenState::player->wanted = points;
        return;
    }
    // The countdown and the state changes may arrive before the room exists, so it is made on
    // demand and then kept for later messages.
    if (!RoomWantedScreen::instance) RoomWantedScreen::instance = std::make_shared<RoomWantedScreen>();
    if (action == WANTED_UPDATE_TIME_NEXT) {
        RoomWantedScreen::instance->setTimeCmdFind(dis.readInt());
        return;
    }
    RoomWantedScreen::instance->setAction(action);
}

void BountyMessages::ChestWanted(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op != CHEST_W_UPDATE && op != CHEST_W_DEL) return;
    const int slot = dis.readByte();
    // The slot comes from the message and indexes a fixed set of chests, so it is checked before
    // either op touches the array. A refused slot is logged and the rest of the message is left
    // unread.
    if (slot < 0 || slot >= static_cast<int>(Player::mChestWanted.size())) {
        ClientDiagnostics::LogDropped("Bounty chest: slot " + std::to_string(slot) + " was refused");
        return;
    }
    if (op == CHEST_W_DEL) {
        Player::mChestWanted[slot] = nullptr;
        return;
    }
    const int16_t id = dis.readShort();
    const int16_t icon = dis.readShort();
    const int8_t category = dis.readByte();
    const std::string name = dis.readUTF();
    const int16_t total = dis.readShort();
    const int16_t left = dis.readShort();
    const int16_t ruby = dis.readShort();
    // The total is sent before the remainder, but the Item takes the remainder first; keep the two
    // orders apart when changing either.
    Player::mChestWanted[slot] = std::make_shared<Item>(category, id, icon, name, left, total, ruby);
}

void BountyMessages::ListWantedServer(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    switch (kind) {
        case WantedList::TYPE_SEND_REFESH:
        case WantedList::TYPE_VIEW_LIST_PHAT_LENH: {
            const bool issued = kind == WantedList::TYPE_VIEW_LIST_PHAT_LENH;
            // The smallest row is 18 bytes: five shorts, one int and two empty strings of two
            // bytes each. An issued warrant adds an empty string and two bytes, making 22, the
            // other kind one byte, making 19.
            const int n = dis.checkCount(dis.readShort(), kWarrantBytes + (issued ? 4 : 1), "warrants");
            auto rows = std::make_shared<WantedList::Rows>();
            for (int i = 0; i < n; ++i) {
                auto row = readWarrant(dis);
                if (issued) {
                    row->namePlayerNhan = dis.readUTF();
                    row->isWantedSuccess = dis.readByte();
                    row->isReceiveGift = dis.readByte();
                } else {
                    row->typeOnline = dis.readByte();
                }
                rows->addElement(row);
            }
            // The screen is replaced after all rows have been read, so an exception in a row
            // leaves the previous list in place.
            WantedList::instance = std::make_shared<WantedList>(kind, rows);
            WantedList::instance->Show(GameScreenState::gameScreen());
            break;
        }
        case WantedList::TYPE_VIEW_INFO:
        case WantedList::TYPE_VIEW_LIST_DA_NHAN:
        case WantedList::TYPE_VIEW_INFO_PHAT_LENH: {
            auto row = readPoster(dis, kind);
            WantedPoster::instance = std::make_shared<WantedPoster>(kind, row);
            WantedPoster::instance->Show(GameScreenState::gameScreen());
            break;
        }
        default: break;
    }
}

void BountyMessages::Table_Match(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.readByte();
    // A zero or negative count opens no dialog and leaves the current one alone.
    if (n <= 0) return;
    std::vector<std::shared_ptr<InfoMatch>> rows;
    try {
        for (int i = 0; i < n; ++i) {
            auto row = std::make_shared<InfoMatch>();
            row->type = dis.readByte();
            const int names = InfoMatch::nameCount(row->type);
            // The type decides how many names follow, so it has to be read first; a wrong count
            // would shift the rest of the table.
            for (int k = 0; k < names; ++k) row->mname.push_back(dis.readUTF());
            row->typeLeftRight = dis.readByte();
            // A row is added once its last field is read. If the third row breaks off, the two
            // before it remain and the half-read one is dropped.
            rows.push_back(row);
        }
    } catch (const std::exception& e) {
        // The complete rows before the fault are still shown.
        ClientDiagnostics::LogDropped(std::string("Match table cut after ") + std::to_string(rows.size()) +
                                      " rows: " + e.what());
    }
    if (rows.empty()) return;
    CanvasScreens::subDialog = MsgTableMatch::Start_Match_Dialog(rows);
}

void BountyMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, ROOM_WANTED, BountyMessages, Wanted);
    CORVESSA_ROUTE(d, CHEST_WANTED, BountyMessages, ChestWanted);
    CORVESSA_ROUTE(d, LENH_TRUY_NA, BountyMessages, ListWantedServer);
    CORVESSA_ROUTE(d, TABLE_MATCH, BountyMessages, Table_Match);
}
