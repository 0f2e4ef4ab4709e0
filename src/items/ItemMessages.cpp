/*
 * Reads the server's item tables from data and template replies and stores them in the static
 * tables of the item, bag and workshop classes. registerDataKinds ties each reply kind to its
 * handler: data replies pass a whole message, template replies an already opened stream. Fields
 * must be read in exactly the order sent, as nothing in the stream marks them. After storing texts
 * or templates, a handler runs the matching CheckAddData step, so items that were waiting for them
 * can be completed.
 */
#include "items/ItemMessages.h"

#include <string>

#include "base/DataInputStream.h"
#include "base/myReader.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "world/MainObject.h"
#include "items/Potion.h"
#include "items/Item.h"
#include "items/TabInventory.h"
#include "workshop/ScreenUpgrade.h"
#include <vector>
#include "net/GlobalService.h"

void ItemMessages::specialAttackTexts(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    GlobalService::isGetKichAn = true;
    const int n = dis.readByte();
    // Each text takes at least its two length bytes.
    if (n > 0) dis.checkCount(n, 2, "special-attack texts");
    // Keys are the index as decimal text, "0" up to n - 1, the same form kichAnText uses, so a
    // single text lands in the same table entry.
    for (int i = 0; i < n; ++i) MainItem::hashAttriKichAn.put(std::to_string(i), dis.readUTF());
    // The whole list completes the items waiting for a text as a single text does.
    Item::CheckAddDataKichAn();
}

// The material templates; received even when the list is empty, so that the login set-up
// stops asking for them.
void ItemMessages::materials(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    int n = dis.readByte();
    // id, name length, type, icon, price, ruby price, tradable.
    if (n > 0) dis.checkCount(n, 12, "materials");
    for (int i = 0; i < n; ++i) {
        // Each field goes into its own local first: reads placed directly among the constructor's
        // arguments could run in any order and mix up the fields.
        const int8_t id = dis.readByte();
        const std::string name = dis.readUTF();
        const int8_t kind = dis.readByte();
        const int8_t icon = dis.readByte();
        const int price = dis.readInt();
        const int16_t ruby = dis.readShort();
        const int8_t tradable = dis.readByte();
        MainItem::hashMaterialTem.put(std::to_string(id),
                                      std::make_shared<MainMaterial>(id, name, kind, icon, price, ruby, tradable));
    }
    GlobalService::isGetMaterial = true;
    MainMaterial::CheckAddDataTemplate();
}

void ItemMessages::sellPrices(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t item = dis.readShort();
    const int16_t maxItem = dis.readShort();
    const int16_t potion = dis.readShort();
    // Stored after all three reads, so a read that throws leaves the old prices together.
    TabInventory::priceItemSell = item;
    TabInventory::maxPriceItemSell = maxItem;
    TabInventory::pricePotionSell = potion;
}

void ItemMessages::upgradeRates(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // Each rate is a two-byte short, so a count of 10 needs 20 more bytes.
    const int n = dis.checkCount(dis.readByte(), 2, "upgrade rates");
    std::vector<int16_t> rates(static_cast<size_t>(n));
    for (auto& r : rates) r = dis.readShort();
    const int m = dis.checkCount(dis.readByte(), 2, "stone rates");
    std::vector<int16_t> stones(static_cast<size_t>(m));
    for (auto& r : stones) r = dis.readShort();
    // Replaced whole, once both tables were read.
    ScreenUpgrade::mTileUpdate = std::move(rates);
    ScreenUpgrade::mTileGhepDa = std::move(stones);
}

void ItemMessages::potionTemplate(DataInputStream& dis) {
    Potion::LoadDataPotionTemplate(dis, MainObject::CAT_POTION);
    // Has to follow the load, since it looks for items that the new template can complete.
    Potion::CheckAddDataTemplate();
}

void ItemMessages::kichAnText(DataInputStream& dis) {
    // The key is read in its own statement because it precedes the text in the stream.
    const int8_t key = dis.readByte();
    MainItem::hashAttriKichAn.put(std::to_string(key), dis.readUTF());
    Item::CheckAddDataKichAn();
}

void ItemMessages::registerDataKinds(DataKinds& k) {
    using M = ItemMessages;
    k.route(GlobalService::DATA_ATTRI_KICH_AN, "specialAttackTexts", &M::specialAttackTexts);
    k.route(GlobalService::DATA_MATERIAL, "materials", &M::materials);
    k.route(GlobalService::DATA_SELL_SHOP, "sellPrices", &M::sellPrices);
    k.route(GlobalService::DATA_TILE_CUONGHOA, "upgradeTiles", &M::upgradeRates);
    k.routeTemplate(4, "LoadDataPotionTemplate", &M::potionTemplate);
    k.routeTemplate(96, "kichAnText", &M::kichAnText);
}
