#include "items/ItemMessages.h"

#include <string>

#include "base/DataInputStream.h"
#include "base/myReader.h"
#include "items/MainItem.h"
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
    k.routeTemplate(4, "LoadDataPotionTemplate", &M::potionTemplate);
    k.routeTemplate(96, "kichAnText", &M::kichAnText);
}
