#include "items/ItemMessages.h"

#include <string>

#include "base/DataInputStream.h"
#include "base/myReader.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "net/GlobalService.h"

void ItemMessages::specialAttackTexts(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    GlobalService::isGetKichAn = true;
    const int n = dis.readByte();
    // Each text takes at least its two length bytes.
    if (n > 0) dis.checkCount(n, 2, "special-attack texts");
    for (int i = 0; i < n; ++i) MainItem::hashAttriKichAn.put(std::to_string(i), dis.readUTF());
}

// The material templates; received even when the list is empty, so that the login set-up
// stops asking for them.
void ItemMessages::materials(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    int n = dis.readByte();
    // id, name length, type, icon, price, ruby price, tradable.
    if (n > 0) dis.checkCount(n, 12, "materials");
    for (int i = 0; i < n; ++i) {
        auto m = std::make_shared<MainMaterial>();
        m->id = dis.readByte();
        m->name = dis.readUTF();
        m->type = dis.readByte();
        m->idIcon = dis.readByte();
        m->price = dis.readInt();
        m->priceRuby = dis.readShort();
        m->isTrade = dis.readByte() != 0;
        MainItem::hashMaterialTem.put(std::to_string(m->id), m);
    }
    GlobalService::isGetMaterial = true;
}

void ItemMessages::potionTemplate(DataInputStream& dis) {
    Potion::LoadDataPotionTemplate(dis, Potion::POTION_KIND);
    Potion::CheckAddDataTemplate();
}

void ItemMessages::kichAnText(DataInputStream& dis) {
    const int8_t key = dis.readByte();
    MainItem::hashAttriKichAn.put(std::to_string(key), dis.readUTF());
}

void ItemMessages::registerDataKinds(DataKinds& k) {
    using M = ItemMessages;
    k.route(GlobalService::DATA_ATTRI_KICH_AN, "specialAttackTexts", &M::specialAttackTexts);
    k.route(GlobalService::DATA_MATERIAL, "materials", &M::materials);
    k.routeTemplate(4, "LoadDataPotionTemplate", &M::potionTemplate);
    k.routeTemplate(96, "kichAnText", &M::kichAnText);
}
