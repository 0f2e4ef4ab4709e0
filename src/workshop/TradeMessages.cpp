/*
 * Decodes the trade packets and turns them into calls on the one TradeScreen or into UI around it.
 * Each packet starts with an op byte and a side byte; what follows depends on the op, so the
 * fields have to be read in exactly this order. Opening builds a new window, and the later ops
 * work on the window that TradeScreen::gI() hands back. Side 0 is the player's own half and side 1
 * the partner's.
 */
#include "workshop/TradeMessages.h"

#include <string>

#include "base/myReader.h"
#include "items/Item.h"
#include "items/ItemRecords.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "scene/GameScreenState.h"
#include "social/InfoMemList.h"
#include "ui/CanvasScreens.h"
#include "ui/text/T.h"
#include "workshop/TradeScreen.h"
#include "world/MainObject.h"

namespace {

// A removal names the item by id and category only.
std::shared_ptr<MainItem> named(int8_t category, int16_t id) {
    // TradeScreen::setItem compares just ID and typeObject on a removal, so no other field needs a
    // value here.
    auto item = std::make_shared<MainItem>();
    item->typeObject = category;
    item->ID = id;
    return item;
}

std::shared_ptr<MainItem> readOffered(myReader& dis, int8_t category) {
    switch (category) {
        case MainObject::CAT_ITEM: return ItemRecords::readUpdateItem(dis, false);
        case MainObject::CAT_POTION: return ItemRecords::readUpdatePotion(dis, false, category);
        case MainObject::CAT_POTION_MATERIAL: return ItemRecords::readUpdateMaterial(dis, false);
        default: return nullptr;
    }
}

}  // namespace

void TradeMessages::Trade(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    const int8_t side = dis.readByte();
    if (op == TRADE_OPEN) {
        const std::string partner = dis.readUTF();
        // Always a fresh window: both offers start empty.
        TradeScreen::window() = std::make_shared<TradeScreen>(TradeScreen::KIND_TRADE, 1);
        TradeScreen::window()->setNameObjTrade(partner);
        TradeScreen::window()->Show(GameScreenState::gameScreen());
        return;
    }
    // gI() builds a window when none is held, without showing it, so the ops below always have an
    // object to work on.
    auto& screen = TradeScreen::gI();
    switch (op) {
        case TRADE_SET_ITEM: {
            const int8_t category = dis.readByte();
            // Money carries an int and no action byte, so this case has to return before the
            // action is read.
            if (category == MainObject::CAT_MONEY) {
                screen.setMoney(side, dis.readInt());
                return;
            }
            const int8_t action = dis.readByte();
            if (action == TRADE_ACTION_DEL) {
                screen.setItem(side, action, named(category, dis.readShort()));
            } else if (action == TRADE_ACTION_SET) {
                // Only the three kinds that trade are read; another kind's record is unknown.
                if (auto item = readOffered(dis, category)) screen.setItem(side, action, item);
            }
            return;
        }
        case TRADE_CHAT: {
            const std::string text = dis.readUTF();
            // The text waits in strChatPopup until TradeScreen::update() turns it into a bubble.
            if (side == 0) screen.objMain->strChatPopup = text;
            if (side == 1) screen.objTrade->strChatPopup = text;
            return;
        }
        case TRADE_LOCK: screen.setState(side, TradeScreen::LOCKED); return;
        case TRADE_OK: screen.setState(side, TradeScreen::CONFIRMED); return;
        case TRADE_CANCEL: {
            const std::string text = dis.readUTF();
            // The game screen comes back first, then the server's text goes up as a dialog over
            // it.
            if (auto game = GameScreenState::gameScreen()) game->Show();
            CanvasScreens::Start_Normal_DiaLog(text, CanvasScreens::CommandList(), true);
            return;
        }
        case TRADE_INVITE: {
            const int16_t id = dis.readShort();
            const std::string name = dis.readUTF();
            InfoMemList::setTypeEvent(id, InfoMemList::ADD_TRADE, name, T::eventTrade, 0, 0);
            return;
        }
        default: return;
    }
}

void TradeMessages::registerRoutes(GlobalMessageHandler& d) { CORVESSA_ROUTE(d, TRADE, TradeMessages, Trade); }
