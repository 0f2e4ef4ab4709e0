/*
 * Turns the server's crew war messages into a menu of crews, an error dialog, an inbox entry, a
 * roster screen or the rows of the damage ranking. registerRoutes ties the two handlers to their
 * message ids, and each handler reads the body strictly in wire order. Row counts pass through
 * countRefused before a row is read, and crew captions are built by captionOf, which cuts by
 * characters and not by bytes.
 */
#include "social/CrewWarMessages.h"

#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "net/GlobalService.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/PlayerListServer.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/ReaderListener.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

// The byte length of the first n characters of UTF-8 text, so that a cut never splits one.
size_t bytesOfChars(const std::string& s, size_t n) {
    size_t i = 0;
    for (size_t count = 0; i < s.size() && count < n; ++count) {
        // One lead byte is taken, then its continuation bytes of the form 10xxxxxx. For "éa",
        // bytes C3 A9 61, and n = 1, i goes from 0 to 1, then to 2 past A9, and the result is 2.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Counts the bytes that do not continue a character, so "éa" gives 2 although it is 3 bytes long.
size_t charCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

// True tells the caller to stop reading the message. Zero passes and runs the caller's loop no
// times; 100 passes and 101 is refused with a log entry.
bool countRefused(const char* what, int n) {
    if (n >= 0 && n <= CrewWarMessages::MAX_ROWS) return false;
    ClientDiagnostics::LogDropped(std::string(what) + ": a row count of " + std::to_string(n) + " was refused");
    return true;
}

}  // namespace

std::string CrewWarMessages::captionOf(const std::string& name, int level) {
    std::string shown = name;
    // A name of 14 characters stays whole, while one of 15 becomes its first 12 and three dots.
    if (charCount(name) > static_cast<size_t>(NAME_SHOWN)) shown = name.substr(0, bytesOfChars(name, 12)) + "...";
    return shown + " " + T::Lv + " " + std::to_string(level);
}

void CrewWarMessages::Clan_Fight(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    switch (op) {
        case GlobalService::CLAN_FIGHT_REQUEST_LIST_CLAN: {
            const int n = dis.readByte();
            if (countRefused("Crew war list", n)) return;
            auto items = std::make_shared<Menu::CommandList>();
            for (int i = 0; i < n; ++i) {
                // The fields go into locals one by one because C++ leaves the order of function
                // arguments open; reads placed inside one call could swap the values.
                const int16_t id = dis.readShort();
                const std::string name = dis.readUTF();
                const int16_t icon = dis.readShort();
                const int16_t level = dis.readShort();
                auto cmd = std::make_shared<iCommand>(captionOf(name, level), ReadMessenge::CMD_CLAN_FIGHT, id,
                                                      &ReaderListener::gI());
                cmd->setIdIconClan(icon);
                items->addElement(cmd);
            }
            // An empty list opens no menu.
            if (items->size() > 0 && CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, T::thachDauClan);
            break;
        }
        case GlobalService::CLAN_FIGHT_ERROR: {
            const std::string text = dis.readUTF();
            CanvasScreens::Start_Normal_DiaLog(text, CanvasScreens::CommandList(), true);
            break;
        }
        case GlobalService::CLAN_FIGHT_REQUEST_FIGHT_CLAN: {
            const int16_t id = dis.readShort();
            const std::string name = dis.readUTF();
            const int16_t level = dis.readShort();
            const int8_t typeFight = dis.readByte();
            // The challenge becomes an inbox entry under the cut caption, so a later one with the
            // same caption refreshes that entry instead of adding another.
            InfoMemList::setTypeEvent(id, InfoMemList::ADD_CLAN_FIGHT, captionOf(name, level), T::eventClanFight, 5,
                                      typeFight);
            break;
        }
        case GlobalService::CLAN_FIGHT_LIST_MEM_CLAN: {
            const int n = dis.readByte();
            if (countRefused("Crew war roster", n)) return;
            auto rows = std::make_shared<PaintListScreen::Rows>();
            for (int i = 0; i < n; ++i) {
                auto row = std::make_shared<InfoMemList>(dis.readShort());
                row->name = dis.readUTF();
                row->info = T::Lv + " " + std::to_string(dis.readShort());
                // The rank is the place in the message, counted from 0.
                row->rank = i;
                // The own row is found by name, since the comparison does not use the id read
                // above.
                row->isMe = GameScreenState::player && row->name == GameScreenState::player->name;
                rows->addElement(row);
            }
            auto list =
                std::make_shared<PlayerListServer>(PaintListScreen::LIST_MEM_FIGHT_CLAN, rows, T::listMemClanFight, 0);
            PlayerListServer::instance = list;
            list->Show(GameScreenState::gameScreen());
            list->isLoad = false;
            break;
        }
        default: break;
    }
}

void CrewWarMessages::getDamList(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.readByte();
    if (countRefused("Crew damage ranking", n)) return;
    // The rows gather here first, so a read that throws halfway leaves the ranking on the HUD
    // untouched.
    mVector<std::shared_ptr<MainClan>> rows;
    for (int i = 0; i < n; ++i) {
        // The message carries no crew id, so each row gets 0 and is known by its name and icon.
        auto clan = std::make_shared<MainClan>(0, dis.readUTF());
        clan->idIcon = dis.readShort();
        clan->xp = dis.readInt();
        rows.addElement(clan);
    }
    Interface_Game::vecClanDam.removeAllElements();
    for (const auto& clan : rows) Interface_Game::vecClanDam.addElement(clan);
}

void CrewWarMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, CLAN_FIGHT, CrewWarMessages, Clan_Fight);
    CORVESSA_ROUTE(d, CLAN_DAMAGE_LIST, CrewWarMessages, getDamList);
}
