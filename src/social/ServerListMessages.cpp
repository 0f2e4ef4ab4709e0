/*
 * Reads one list message and opens the screen that fits its kind. ListPlayerServer takes the
 * header, checks the row count, and has each row read by the reader for that kind. The rows then
 * go to a new WantedScreen, BlackList or PlayerListServer, which replaces the stored instance and
 * is shown over the game screen.
 */
#include "social/ServerListMessages.h"

#include <string>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "scene/GameScreenState.h"
#include "social/BlackList.h"
#include "social/InfoMemList.h"
#include "social/PlayerListServer.h"
#include "social/WantedScreen.h"
#include "world/MainObject.h"

// The row exists once its id is read, so a failure there returns null and a later one returns a
// partly filled row.
std::shared_ptr<InfoMemList> ServerListMessages::ReadInfoMemListWanted(myReader& dis) {
    std::shared_ptr<InfoMemList> row;
    try {
        row = std::make_shared<InfoMemList>(dis.readInt());
        row->name = dis.readUTF();
        // Read into locals first: C++ does not fix the order in which call arguments are
        // evaluated, and these reads must follow the message's order.
        const int16_t head = dis.readShort();
        const int16_t hair = dis.readShort();
        const int16_t hat = dis.readShort();
        const int16_t body = dis.readShort();
        const int16_t leg = dis.readShort();
        const int16_t weapon = dis.readShort();
        row->updateChar(head, hair, hat, body, leg, weapon);
        row->charShow->name = row->name;
        row->charShow->rankWanted = dis.readInt();
        row->charShow->wanted = dis.readInt();
    } catch (const std::exception&) {
        // The fields read so far stand.
    }
    return row;
}

std::shared_ptr<InfoMemList> ServerListMessages::ReadInfoClanList(myReader& dis) {
    std::shared_ptr<InfoMemList> row;
    try {
        row = std::make_shared<InfoMemList>(dis.readShort());
        row->name = dis.readUTF();
        row->info = dis.readUTF();
        row->idmap = dis.readShort();
        row->rank = dis.readShort();
    } catch (const std::exception&) {
        // The fields read so far stand.
    }
    return row;
}

void ServerListMessages::ListPlayerServer(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    // Title and page are read for every kind, even the bounty list that uses neither, so that the
    // reader stands at the count and then the rows.
    const std::string title = dis.readUTF();
    const int8_t page = dis.readByte();
    const int n = dis.readByte();
    // Checked before any row is read: 100 passes, while 101 or -1 drops the whole message and
    // leaves the open screen as it is.
    if (n < 0 || n > MAX_ROWS) {
        ClientDiagnostics::LogDropped("Server list " + std::to_string(kind) + ": a row count of " + std::to_string(n) +
                                      " was refused");
        return;
    }
    auto rows = std::make_shared<PaintListScreen::Rows>();
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<InfoMemList> row;
        if (kind == PaintListScreen::PLAYER_LIST_WANTED) {
            row = ReadInfoMemListWanted(dis);
        } else if (PlayerListServer::typeClan(kind)) {
            row = ReadInfoClanList(dis);
        } else {
            row = InfoMemList::ReadInfoMemList(dis);
        }
        // A row cut before its id is null and is left out, so the list can be shorter than n.
        if (row) rows->addElement(row);
    }
    if (kind == PaintListScreen::PLAYER_LIST_WANTED) {
        WantedScreen::instance = std::make_shared<WantedScreen>(*rows, 0, 0);
        WantedScreen::instance->Show(GameScreenState::gameScreen());
        return;
    }
    if (kind == PaintListScreen::BLACK_LIST) {
        auto black = std::make_shared<BlackList>(kind, rows, title, page);
        BlackList::instance = black;
        black->Show(GameScreenState::gameScreen());
        black->isLoad = false;
        return;
    }
    auto list = std::make_shared<PlayerListServer>(kind, rows, title, page);
    PlayerListServer::instance = list;
    list->Show(GameScreenState::gameScreen());
    list->isLoad = false;
}

void ServerListMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, LIST_FROM_SERVER, ServerListMessages, ListPlayerServer);
}
