/*
 * Each method here writes one request through the Request builder and sends it before returning,
 * keeping no state of its own. The chained calls append their values in the order they stand, so
 * that order is the message layout and cannot be rearranged freely. Methods that share a command
 * constant differ in the fields they write, and the strings given with the values are labels. The
 * list forms put a count before the entries, and Trade picks its fields by the action.
 */
#include "workshop/WorkshopRequests.h"

#include "net/Request.h"

void WorkshopRequests::Fruit_Upgrade(int action, int idItem, int typeObject, int num) {
    Request("Fruit_Upgrade", FRUIT_UPGRADE)
        .code(action)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .shortv("count", num)
        .send();
}

void WorkshopRequests::rebuild_Item(int type, int action, int idItem, int typeObject, int num) {
    // Passes -1 as the charm id, so both forms send the same seven-value layout and the charm
    // field is never left out.
    rebuild_Item(type, action, idItem, typeObject, num, -1);
}

void WorkshopRequests::rebuild_Item(int type, int action, int idItem, int typeObject, int num, int idCharm) {
    Request("rebuild_Item", REBUILD_ITEM)
        .code(type)
        .code(action)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .shortv("count", num)
        .shortv("charm id", idCharm)
        .send();
}

void WorkshopRequests::rebuild_Item_COMPASS(int type, int action, int idItem, int typeObject, int num, int idHammer) {
    // Goes out under the same command as rebuild_Item with the same field widths. The last short
    // carries the hammer id where the other carries the charm id.
    Request("rebuild_Item_COMPASS", REBUILD_ITEM)
        .code(type)
        .code(action)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .shortv("count", num)
        .shortv("hammer id", idHammer)
        .send();
}

void WorkshopRequests::Split_Item(int type, int action, int idItem, int typeObject, int num) {
    Request("Split_Item", SPLIT_ITEM)
        .code(type)
        .code(action)
        .shortv("item id", idItem)
        .byte("item category", typeObject)
        .shortv("count", num)
        .send();
}

void WorkshopRequests::Hanh_Trinh(int action, int idItem) {
    Request("Hanh_Trinh", HANH_TRINH).code(action).shortv("item id", idItem).send();
}

void WorkshopRequests::Upgrade_Skin(int type, int typeObject, int idItem, int posItem, int bovao) {
    Request("Upgrade_Skin", UPGRADE_SKIN)
        .code(type)
        .byte("item category", typeObject)
        .shortv("item id", idItem)
        .byte("slot", posItem)
        .code(bovao)
        .send();
}

void WorkshopRequests::Upgrade_Skin(int type, int idItem) {
    Request("Upgrade_Skin", UPGRADE_SKIN).code(type).shortv("item id", idItem).send();
}

void WorkshopRequests::Upgrade_Skin(int type, const ObjectList& items) {
    Request r("Upgrade_Skin", UPGRADE_SKIN);
    r.code(type);
    // An absent list is reported to the builder instead of being dereferenced. An empty list is a
    // different case: it is written as a count of 0 with no entries.
    if (!items) r.fail("item list", "is absent");
    if (items) {
        r.count("item count", items->size());
        // Every entry is a pair, a short id and then its category, so two items give the count 2
        // followed by four values.
        for (const auto& it : *items) r.shortv("item id", it.ID).byte("item category", it.typeObject);
    }
    r.send();
}

void WorkshopRequests::Upgrade_Skin(int type, int idFashion, const IdList& items) {
    Request r("Upgrade_Skin", UPGRADE_SKIN);
    r.code(type).shortv("costume id", idFashion);
    if (!items) r.fail("item list", "is absent");
    if (items) {
        r.count("item count", items->size());
        // The entries are bare ids here, without the category that the other list form adds to
        // each.
        for (int id : *items) r.shortv("item id", id);
    }
    r.send();
}

void WorkshopRequests::Trade(int action, int id, int typeObject, int count, const Text& text) {
    Request r("Trade", TRADE);
    r.code(action);
    // The choice of fields is made on the action narrowed to a signed byte, so 257 would select
    // the same fields as 1.
    const int8_t a = static_cast<int8_t>(action);
    // Actions other than 1, 6 and 2 send the action alone; the remaining arguments are then
    // ignored.
    if (a == 1 || a == 6) r.shortv("id", id).byte("category", typeObject).integer(count);
    if (a == 2) r.text("text", text);
    r.send();
}
