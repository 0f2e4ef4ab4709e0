/*
 * Handles duel challenges, the arena lobby and the arena state for the HUD. A challenge goes to
 * the inbox through InfoMemList::setTypeEvent, where the spam filter may drop it. Lobby messages
 * first store their fields in the one PvPScreen and then pass it the action.
 */
#include "social/DuelMessages.h"

#include <string>

#include "base/myReader.h"
#include "scene/Interface_Game.h"
#include "social/InfoMemList.h"
#include "social/PvPScreen.h"
#include "world/MainObject.h"
#include "ui/text/T.h"

void DuelMessages::Fight(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    if (dis.readByte() != 0) return;
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    const int16_t price = dis.readShort();
    // Older servers end the body before the kind: a friendly duel.
    const int8_t kind = dis.available() > 0 ? dis.readByte() : 0;
    InfoMemList::setTypeEvent(id, InfoMemList::ADD_FIGHT, name, T::eventFight, price, kind);
}

void DuelMessages::PvP(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t action = dis.readByte();
    // The lobby is made before the action is looked at, so even an action with no case below
    // creates it.
    if (!PvPScreen::instance) PvPScreen::instance = std::make_shared<PvPScreen>();
    auto& lobby = *PvPScreen::instance;
    switch (action) {
        case PvPScreen::PVP_OPEN: lobby.numPlayerWait = dis.readShort(); break;
        case PvPScreen::PVP_FIND_OK: {
            auto other = std::make_shared<MainObject>();
            // The name is read in its own statement, as it comes before the byte passed to
            // setObjPvp.
            other->name = dis.readUTF();
            lobby.setObjPvp(other, dis.readByte());
            break;
        }
        case PvPScreen::PVP_READY:
            if (dis.readByte() != 0) {
                lobby.isOtherReady = true;
            } else {
                lobby.isMeReady = true;
            }
            break;
        case PvPScreen::PVP_ERROR: lobby.setStatus(dis.readUTF()); break;
        default: break;
    }
    // Runs last, for every action, so the lobby already holds the fields of this message when it
    // changes state.
    lobby.setAction(action);
}

void DuelMessages::PvP_Thong_Bao(const std::shared_ptr<Message>& msg) {
    Interface_Game::setTypePvP(msg->dis->readByte());
}

void DuelMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, FIGHT, DuelMessages, Fight);
    CORVESSA_ROUTE(d, PVP, DuelMessages, PvP);
    CORVESSA_ROUTE(d, PVP_TYPE, DuelMessages, PvP_Thong_Bao);
}
