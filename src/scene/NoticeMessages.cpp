/*
 * Copies server messages about timers, scores and the arena into the static fields of
 * Interface_Game. TimeShow and UpdateTower each read a leading kind byte that decides which fields
 * follow, so the order of the reads is the message format and must not change. Kinds that no case
 * handles are ignored. Apart from the sides, which go straight to the map objects, and the PvP
 * flag on GameScreen, the handlers only store values and draw nothing themselves.
 */
#include "scene/NoticeMessages.h"

#include <string>

#include "base/myReader.h"
#include "engine/CountDownTicket.h"
#include "engine/MotherCanvas.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/InfoShowNotify.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

void NoticeMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, TIME_SHOW, NoticeMessages, TimeShow);
    CORVESSA_ROUTE(d, UPDATE_TOWER, NoticeMessages, UpdateTower);
    CORVESSA_ROUTE(d, TITLE_ROOM_FIGHT, NoticeMessages, title_Map_Fight);
}

namespace {

// Kinds 4 and 5: seconds, then the left and right scores.
void readScore(myReader& dis, CountDownTicket& watch) {
    watch.setCountDown(dis.readShort());
    watch.valueLeft = dis.readByte();
    watch.valueright = dis.readByte();
}

}  // namespace

void NoticeMessages::TimeShow(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    auto& watch = Interface_Game::watchMap;
    auto& revive = Interface_Game::watchRevice;
    // Both tickets are created before the switch, so each case can use its ticket without a null
    // test, even when this is the first such message.
    if (!watch) watch = std::make_shared<CountDownTicket>();
    if (!revive) revive = std::make_shared<CountDownTicket>();
    switch (kind) {
        case 0:
        case 2: {
            // The time and the label are both read before the ticket changes, so a read that
            // throws leaves the old countdown whole.
            const int16_t seconds = dis.readShort();
            const std::string label = dis.readUTF();
            watch->setCountDown(seconds);
            watch->strInfo = label;
            watch->typeTime = kind;
            break;
        }
        case 1: {
            const int32_t max = dis.readInt();
            const int32_t cur = dis.readInt();
            Interface_Game::maxHPMap = max;
            Interface_Game::HPMap = cur;
            break;
        }
        // Runs on a ticket of its own, so this countdown and the one in watchMap can be active
        // together without overwriting each other.
        case 3: {
            const int16_t seconds = dis.readShort();
            const std::string label = dis.readUTF();
            revive->setCountDown(seconds);
            revive->strInfo = label;
            revive->typeTime = 3;
            break;
        }
        case 4:
            watch->typeTime = 4;
            readScore(dis, *watch);
            break;
        case 5:
            // The new display needs room; narrow screens keep the plain score table.
            if (MotherCanvas::w >= 300) {
                GameScreen::isPvPNew = true;
                watch->typeTime = 5;
            } else {
                // Type 4 is the layout that kind 4 uses. A screen 299 wide takes this path and
                // leaves isPvPNew as it was.
                watch->typeTime = 4;
            }
            readScore(dis, *watch);
            // This byte is part of kind 5 in both layouts, so it is read whichever type was chosen
            // above.
            Interface_Game::maxWin = dis.readByte();
            break;
        default: break;
    }
}

void NoticeMessages::UpdateTower(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t sub = dis.readByte();
    switch (sub) {
        case 0: {
            // The count is a signed byte, so a negative one skips the loop. Only column 1 of each
            // row is written; a count of 12 fills rows 0 to 8.
            const int n = dis.readByte();
            // Rows past the ninth are not read.
            for (int i = 0; i < n && i < 9; ++i) Interface_Game::mValueTower[i][1] = dis.readByte();
            break;
        }
        case 1: {
            const int n = dis.readByte();
            for (int i = 0; i < n; ++i) {
                const int16_t id = dis.readShort();
                const int8_t side = dis.readByte();
                // The id and the side are read before the lookup, so an object that is not found
                // is skipped and the next pair still starts at the right byte.
                if (auto obj = MainObject::get_Object(id, 1)) obj->typePK = side;
            }
            break;
        }
        case 2: {
            const int8_t phrase = dis.readByte();
            const int8_t lineKind = dis.readByte();
            const std::string sender = dis.readUTF();
            // The message carries only the number of a phrase, and the text comes from the
            // client's own table. A number outside that table drops the line.
            if (phrase < 0 || phrase >= static_cast<int>(T::mChatInTower.size())) break;
            auto line = std::make_shared<InfoShowNotify>(sender + ": " + T::mChatInTower[static_cast<size_t>(phrase)],
                                                         lineKind);
            Interface_Game::addQuickChatTower(line);
            break;
        }
        case 3:
            Interface_Game::killLeft = dis.readShort();
            Interface_Game::truLeft = dis.readShort();
            Interface_Game::killRight = dis.readShort();
            Interface_Game::truRight = dis.readShort();
            break;
        case 4: Interface_Game::valueHoiSinhTOWER = dis.readByte(); break;
        default: break;
    }
}

void NoticeMessages::title_Map_Fight(const std::shared_ptr<Message>& msg) {
    Interface_Game::typeTitleRoomFight = msg->dis->readByte();
}
