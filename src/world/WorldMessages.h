#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/ImpactIds.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class MainObject;
class myReader;

// The handlers of the messages that set world-object state: an NPC's help pages and the
// server's ban on the automatic re-entry.
class WorldMessages {
public:
    // Routes every command of this family and gives the reader its help-page paging.
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -54: help pages an NPC shows one after the other.
    static void Help_From_Server(const std::shared_ptr<Message>& msg);
    // -88: the server forbids the automatic re-entry after a reconnect.
    static void DonotAutoReconnect(const std::shared_ptr<Message>& msg);

    // 1: queued moves of the objects on the map, applied by the next frame.
    static void ObjectMove(const std::shared_ptr<Message>& msg);
    // 3: a player leaves the map by teleport, the map edge, the sea route or plainly.
    static void remove_Char(const std::shared_ptr<Message>& msg);
    // 13: an object leaves the map after a short fade.
    static void remove_Obj(const std::shared_ptr<Message>& msg);
    // 19: head, hair, the worn slots and the animated parts of a character or monster.
    static void charWearing(const std::shared_ptr<Message>& msg);
    // -104: the own weapon's fashion look, or another head.
    static void Weapon_fashion(const std::shared_ptr<Message>& msg);
    // 5: a monster gives up its chase.
    static void MonsterNoneFocus(const std::shared_ptr<Message>& msg);
    // 26: a boss jumps to a new point.
    static void Teleport_Boss(const std::shared_ptr<Message>& msg);

    // -5: the full record of a player or monster-shaped character already on the map.
    static void char_info(const std::shared_ptr<Message>& msg);
    // Numbers the spectator list: team 2 and team 1 each from 0, in list order.
    static void updateIndexView();
    // 4: a monster of a template, replacing any monster of the same id.
    static void monsterInfo(const std::shared_ptr<Message>& msg);

    // 2 and 100: an attack and its results, queued whole for the next frame.
    static void Fire_Object(const std::shared_ptr<Message>& msg);
    static void Fire_Object_NEW(const std::shared_ptr<Message>& msg);

    // "next" on a help page (the reader's command 3): the following page, the last one
    // without a command.
    static void nextHelpPage(int idNpc);
    // A help text's pages, split at the backspace character.
    static std::vector<std::string> splitPages(const std::string& text);
    // While the shop is the current screen, its pages mark again what is owned and worn.
    static void refreshShopWear();

private:
    static constexpr int kWornSlots = 8;
    static constexpr int kEndTeleportBoss = effectids::END_TELEPORT_BOSS;
    static constexpr int kEndTeleport = effectids::END_TELEPORT;
    static constexpr int kEndCharTeleportNew = effectids::END_CHAR_TELEPORT_NEW;
    static constexpr int kMoveEntryBytes = 7;
    static constexpr int kEndCharTeleportRemove = effectids::END_CHAR_TELEPORT_REMOVE;
    static constexpr int8_t kRemoveTeleport = 1;
    static constexpr int8_t kRemoveLinkMap = 2;
    static constexpr int8_t kRemoveMapSea = 3;
    // The four optional animated parts (body, leg, weapon, hair); a missing one and every later
    // one read as -1.
    static std::array<int16_t, 4> readParts(myReader& dis);
    static void applyParts(MainObject& obj, const std::array<int16_t, 4>& parts);
};
