/*
 * Turns auction messages into screen state. The first byte chooses between a full list, which
 * builds and shows a new AuctionScreen, and a change to one row, which goes to the existing
 * screen; other values are ignored. The fields are read one after another without tags, so the
 * order of the reads has to match the message.
 */
#include "workshop/AuctionMessages.h"

#include <string>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "items/ItemQuaNT.h"
#include "social/InfoMemList.h"
#include "workshop/AuctionScreen.h"

void AuctionMessages::ListDauGia(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == 0) {
        const int n = dis.readByte();
        // Zero passes: the loop does not run, and a screen without rows is shown.
        if (n < 0) {
            ClientDiagnostics::LogDropped("Auction list: a negative row count " + std::to_string(n) + " was refused");
            return;
        }
        // Every row is read before anything is shown: a short list opens no screen.
        auto rows = std::make_shared<AuctionScreen::Rows>();
        for (int i = 0; i < n; ++i) {
            const int id = dis.readByte();
            const int price = dis.readInt();
            const int seconds = dis.readInt();
            const int buyOut = dis.readInt();
            const int8_t category = dis.readByte();
            const std::string name = dis.readUTF();
            const int16_t icon = dis.readShort();
            const int16_t count = dis.readShort();
            const int8_t colour = dis.readByte();
            const int8_t own = dis.readByte();
            auto row = std::make_shared<InfoMemList>(id);
            row->item = std::make_shared<ItemQuaNT>(name, category, icon, count, colour);
            row->item->setDauGia(price, seconds, buyOut);
            row->isOwn = own;
            rows->addElement(row);
        }
        // Replaces any earlier screen, so later row changes go to this one.
        AuctionScreen::instance = std::make_shared<AuctionScreen>(rows);
        AuctionScreen::instance->Show();
    } else if (op == 1) {
        const int id = dis.readByte();
        const int bidder = dis.readShort();
        const int price = dis.readInt();
        const int seconds = dis.readInt();
        // Without a screen the change is dropped, though its values have been read.
        if (const auto& screen = AuctionScreen::instance) screen->SetNewValueDauGia(id, bidder, price, seconds);
    }
}

void AuctionMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, DAU_GIA, AuctionMessages, ListDauGia);
}
