#pragma once

#include <cstdint>
#include <string>

#include "net/GlobalService.h"

// The workshop, trade and auction requests: one method per request, built through the Request
// builder with the rules GlobalService states. The family extends the builder, so its connection
// and generic requests and its constants are reached by this name as well.
class WorkshopRequests : public GlobalService {
public:
    // FRUIT_UPGRADE 45: action, item id, category, short count.
    static void Fruit_Upgrade(int action, int idItem, int typeObject, int num);
    // REBUILD_ITEM -67: workshop kind, action, item id, category, count, and the charm's
    // id (-1, none, in the five-value form).
    static void rebuild_Item(int type, int action, int idItem, int typeObject, int num);
    static void rebuild_Item(int type, int action, int idItem, int typeObject, int num, int idCharm);
    // REBUILD_ITEM -67 of the compass sockets: as above with the hammer's id (-1 none).
    static void rebuild_Item_COMPASS(int type, int action, int idItem, int typeObject, int num, int idHammer);
    // SPLIT_ITEM -50: kind, action, item id, category, count.
    static void Split_Item(int type, int action, int idItem, int typeObject, int num);
    // HANH_TRINH 79: action, item id.
    static void Hanh_Trinh(int action, int idItem);
    // UPGRADE_SKIN 81 in its four layouts: (type, category, id, slot, put-in flag);
    // (type, id); (type, count, per item id and category); (type, costume id, count, ids).
    static void Upgrade_Skin(int type, int typeObject, int idItem, int posItem, int bovao);
    static void Upgrade_Skin(int type, int idItem);
    static void Upgrade_Skin(int type, const ObjectList& items);
    static void Upgrade_Skin(int type, int idFashion, const IdList& items);
    // TRADE -49: action; id, category and int count for actions 1 and 6; the text for 2.
    static void Trade(int action, int id, int typeObject, int count, const Text& text);

    WorkshopRequests() = delete;
};
