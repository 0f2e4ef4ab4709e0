#pragma once

#include <cstdint>
#include <string>

#include "net/GlobalService.h"

// The item, shop, quest and NPC requests: one method per request, built through the Request
// builder with the rules GlobalService states. The family extends the builder, so its connection
// and generic requests and its constants are reached by this name as well.
class ItemRequests : public GlobalService {
public:
    // Chest actions.
    static constexpr int8_t SET_INVEN_TO_CHEST = 1;
    static constexpr int8_t GET_CHEST_TO_INVEN = 2;
    static constexpr int8_t REMOVE_FROM_CHEST = 4;
    static constexpr int8_t UPGRADE_CHEST = 5;

    // Ship actions; SHIP_ERROR is never sent.
    static constexpr int8_t SHIP_CHANGE = 0;
    static constexpr int8_t SHIP_START = 1;
    static constexpr int8_t SHIP_ERROR = 2;

    // SHOP_NPC -19: NPC id. With the own character's position, OBJ_MOVE goes first; the two
    // are sent together or not at all.
    static void shop_NPC(int idNPC);
    static void shop_NPC(int idNPC, int ownX, int ownY);
    // TYPE_NPC_EVENT 41: NPC id, 2 (whatever the caller passes).
    static void EventMoon(int idNPC, int type);
    // BUY_ITEM_POTION -18: shop type, item id, amount, and the category in shops 116 and 118.
    static void Buy_Item_Potion(int typeShop, int id, int count, int typeObject);
    // USE_ITEM -22: item id, category.
    static void Use_Item(int id, int typeObject);
    // EVENT_CRITTER -87: item id, monster id.
    static void Use_Critter(int idItem, int idMonster);
    // USE_ITEM_SELECT_ONE_ON_MORE 69: item id, category, chosen entry.
    static void Use_Item_BOX_CHOICE(int idItem, int typeObject, int select);
    // SELL_ITEM -21: sell type, item id, category, count.
    static void Sell_Item(int type, int id, int typeObject, int count);
    // CHEST -32: action, item id, category, int count.
    static void Chest(int action, int id, int typeObject, int count);
    // SHIP -53: ship action.
    static void Ship(int action);
    // UPDATE_PART_BOAT -62, empty.
    static void Update_Part_Boat();
    // PET -80: action, type, item id; or the action alone.
    static void Send_Pet(int action, int type, int id);
    static void Send_Pet(int action);

    ItemRequests() = delete;
};
