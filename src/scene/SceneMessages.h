#pragma once

#include <cstdint>
#include <memory>

#include "net/DataKinds.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class DataMap;
class Point;

// The handlers of the messages that set the game screen's and the HUD's state.
class SceneMessages {
public:
    // Routes every command of this family.
    static void registerRoutes(GlobalMessageHandler& dispatcher);
    // Routes the data kinds of the map tables and the game screen's flags, and the map-item
    // template.
    static void registerDataKinds(DataKinds& kinds);

    // -31: a notice for the HUD's notice band.
    static void Notify_Server(const std::shared_ptr<Message>& msg);

    // 0 and 35: the own character enters a map, with the map's data or from the map cache.
    static void ChangeMap(const std::shared_ptr<Message>& msg);
    static void ChangeMapNonData(const std::shared_ptr<Message>& msg);
    static void changeMapWith(ReadMessenge& reader, const std::shared_ptr<Message>& msg, bool nonData);
    // The rest of a 0 or 35 after its map id; also run when a parked message is released.
    static void readChangeMapNew(const std::shared_ptr<Message>& msg, int16_t idMap);
    static void readChangeMapNonData(const std::shared_ptr<Message>& msg, int16_t idMap);
    // Reads the message parked while the own ship sailed out, once.
    static void releaseParked(ReadMessenge& reader);
    // Leaving the last map for idMap follows a sea route: the own ship sails out first.
    static bool setMapSea(int16_t idMap);
    // The current map is a duel arena.
    static bool check_IDMap_PVP();
    // Shows or hides a gate of the current map and sets its arrow and label.
    static bool classifyGate(Point& gate);
    // 9: training-map progress.
    static void Get_Xp_Map_Train(const std::shared_ptr<Message>& msg);
    // 30: the server offers a linked map change.
    static void Ok_Change_Map_Link(const std::shared_ptr<Message>& msg);

    // 21: the own character moves into another zone of the same map.
    static void ChangeArea(const std::shared_ptr<Message>& msg);
    // 23: the status of every zone of the map; opens the zone chooser.
    static void AreaStatus(const std::shared_ptr<Message>& msg);
    // -70: the number of players in the map and its capacity.
    static void updateNumPlayerMap(const std::shared_ptr<Message>& msg);

    // The largest blob a change-map message may carry besides the tiles.
    static constexpr int MAX_ITEM_BLOB = 1 << 20;
};
