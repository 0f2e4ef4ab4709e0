/*
 * Turns each user action on items, shops, chests, ships and pets into one message, or two for a
 * shop opened with a position. A method chains its fields onto a Request in the order the header
 * lists and ends with a send call. The methods that log do so only when send reports success, so a
 * log line stands for a request that went out.
 */
#include "items/ItemRequests.h"

#include "base/mSystem.h"
#include "net/Request.h"

void ItemRequests::shop_NPC(int idNPC) { Request("shop_NPC", SHOP_NPC).shortv("NPC id", idNPC).send(); }

void ItemRequests::shop_NPC(int idNPC, int ownX, int ownY) {
    Request move("Obj_Move", OBJ_MOVE);
    move.shortv("x", ownX).shortv("y", ownY);
    Request shop("shop_NPC", SHOP_NPC);
    shop.shortv("NPC id", idNPC);
    // sendAll takes the addresses of both builders, so they are named locals that live until it
    // returns. The list order is the sending order.
    Request::sendAll({&move, &shop});
}

void ItemRequests::EventMoon(int idNPC, int /*type*/) {
    Request("EventMoon", TYPE_NPC_EVENT).shortv("NPC id", idNPC).code(2).send();
}

void ItemRequests::Buy_Item_Potion(int typeShop, int id, int count, int typeObject) {
    Request r("Buy_Item_Potion", BUY_ITEM_POTION);
    r.code(typeShop).shortv("item id", id).shortv("amount", count);
    // The type is narrowed to a signed byte before the comparison, so 372 also counts as 116 (372
    // - 256).
    const int8_t shop = static_cast<int8_t>(typeShop);
    if (shop == 116 || shop == 118) r.byte("item category", typeObject);
    if (r.send()) mSystem::outz("Buy_Item_Potion " + std::to_string(id));
}

void ItemRequests::Use_Item(int id, int typeObject) {
    Request("Use_Item", USE_ITEM).shortv("item id", id).byte("item category", typeObject).send();
}

void ItemRequests::Use_Critter(int idItem, int idMonster) {
    Request("Use_Critter", EVENT_CRITTER).shortv("item id", idItem).shortv("monster id", idMonster).send();
}

void ItemRequests::Use_Item_BOX_CHOICE(int idItem, int typeObject, int select) {
    Request("Use_Item_BOX_CHOICE", USE_ITEM_SELECT_ONE_ON_MORE)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .byte("chosen entry", select)
        .send();
}

void ItemRequests::Sell_Item(int type, int id, int typeObject, int count) {
    Request("Sell_Item", SELL_ITEM)
        .code(type)
        .shortv("item id", id)
        .byte("item category", typeObject)
        .shortv("count", count)
        .send();
}

void ItemRequests::Chest(int action, int id, int typeObject, int count) {
    Request r("Chest", CHEST);
    // The count goes as an int here, unlike the short in Sell_Item, so amounts above 32767 fit.
    r.code(action).shortv("item id", id).byte("item category", typeObject).integer(count);
    if (r.send()) {
        mSystem::outz("chestList " + std::to_string(action) + " " + std::to_string(id) + " " +
                      std::to_string(typeObject) + " " + std::to_string(count));
    }
}

void ItemRequests::Ship(int action) { Request("Ship", SHIP).code(action).send(); }

void ItemRequests::Update_Part_Boat() { Request::sendEmpty("Update_Part_Boat", UPDATE_PART_BOAT); }

void ItemRequests::Send_Pet(int action, int type, int id) {
    if (Request("Send_Pet", PET).code(action).code(type).shortv("item id", id).send()) {
        // The type and id parts tell this log line from that of the one-argument form, which
        // shares its prefix.
        mSystem::outz("Send_Pet>>>>>>>>>>> goilen=" + std::to_string(action) + " type = " + std::to_string(type) +
                      " id = " + std::to_string(id));
    }
}

void ItemRequests::Send_Pet(int action) {
    if (Request("Send_Pet", PET).code(action).send()) {
        mSystem::outz("Send_Pet>>>>>>>>>>> goilen=" + std::to_string(action));
    }
}
