#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "net/GlobalMessageHandler.h"

class MainItem;
class Message;
class ReadMessenge;
class myReader;

// The server's changes to the bag, the storage chest and the crew bag, and the potion-used
// count: the client's lists change only here.
class BagMessages {
public:
    // The list codes of update_InVen_Or_Chest.
    static constexpr int8_t TARGET_CHEST = 99;
    static constexpr int8_t TARGET_INVENTORY = 100;
    static constexpr int8_t TARGET_CLAN = 110;
    // The ops of a bag update.
    static constexpr int8_t OP_LIST = 0;
    static constexpr int8_t OP_ADD = 1;
    static constexpr int8_t OP_DELETE = 2;
    static constexpr int8_t OP_MONEY = 3;
    static constexpr int8_t OP_CAPACITY = 6;

    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -12, -32 and the crew readers' sub-command 19.
    static void update_Inventory(const std::shared_ptr<Message>& msg);
    static void update_Chest(const std::shared_ptr<Message>& msg);
    static void update_Inven_Clan(myReader& dis);
    // One bag update applied to vec. A message that cannot be read changes no list.
    static void update_InVen_Or_Chest(myReader& dis, mVector<std::shared_ptr<MainItem>>& vec, int8_t typeInvenOrChest);
    // -13: the count left of a bag potion.
    static void use_Potion(const std::shared_ptr<Message>& msg);

    // -34: what a box, a chest or an event gave: a gift dialog, or a prize chest at the own
    // character's feet (kinds 23 and 24).
    static void Open_Box(const std::shared_ptr<Message>& msg);

    // Empties the hotkey slots that hold an item of that category and id.
    static void clearHotkeys(int8_t cat, int16_t id);

    BagMessages() = delete;
};
