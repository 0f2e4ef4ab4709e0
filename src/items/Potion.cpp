#include "items/Potion.h"

#include <algorithm>
#include <stdexcept>

#include "base/DataInputStream.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "net/GlobalService.h"
#include "world/TableBlob.h"

sbyteArray Potion::dataPotion;
sbyteArray Potion::dataPotionClan;
sbyteArray Potion::dataPotionTemplate;
int Potion::templatesAdded = 0;
MyHashTable<std::string> Potion::hashInfoPotion;
mVector<std::shared_ptr<Potion>> Potion::vecPotionDonotInfo("Potion.vecPotionDonotInfo");

std::shared_ptr<MainImage> Potion::getIconClan(int16_t id) {
    if (id == -1) return nullptr;
    auto record = ObjectData::getImageAll(id, ObjectData::hashImageIconClan, ObjectData::ICON_CLAN);
    return record && record->img ? record : nullptr;
}

std::shared_ptr<MainImage> Potion::getIconClanBig(int16_t id) {
    if (id == -1) return nullptr;
    auto record = ObjectData::getImageAll(id, ObjectData::hashImageIconClanBig, ObjectData::ICON_CLAN_BIG);
    return record && record->img ? record : nullptr;
}

std::shared_ptr<Potion> Potion::getTemplatePotion(int16_t id) {
    (void)id;
    return nullptr;
}

void Potion::UpdateDataPotion(DataInputStream* dis, bool isSave, int typePotion) {
    if (!dis) {
        if (typePotion == POTION_KIND) GlobalService::get_DATA(GlobalService::UPDATE_DATA_POTION);
        if (typePotion == POTION_CLAN_KIND) GlobalService::get_DATA(GlobalService::UP_DATE_DATA_POTION_CLAN);
        return;
    }
    if (typePotion == POTION_KIND) {
        dataPotion = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerPotion, "VerdataPotion");
    } else if (typePotion == POTION_CLAN_KIND) {
        dataPotionClan = TableBlob::readVersionLast(*dis, isSave, GlobalService::verPotionClan, "VerdataPotionClan");
    } else {
        // Other kinds are not cached: their version names nothing held.
        int16_t unused = 0;
        TableBlob::readVersionLast(*dis, true, unused, nullptr);
    }
}

void Potion::LoadDataPotionTemplate(DataInputStream& dis, int typePotion) {
    (void)typePotion;
    if (dis.available() <= 0) throw std::runtime_error("empty potion template");
    auto data = newSbyteArray(static_cast<size_t>(dis.available()));
    dis.read(data);
    dataPotionTemplate = data;
}

void Potion::CheckAddDataTemplate() {
    if (dataPotionTemplate) ++templatesAdded;
}

void Potion::checkVecNonInfo(int16_t index, const std::string& text) {
    auto& waiting = vecPotionDonotInfo.a;
    auto done = [index](const std::shared_ptr<Potion>& p) { return p && p->indexInfoPotion == index; };
    for (const auto& p : waiting) {
        if (done(p)) p->info = text;
    }
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), done), waiting.end());
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void Potion::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    dataPotion = {};
    dataPotionClan = {};
    dataPotionTemplate = {};
    templatesAdded = {};
    hashInfoPotion.clear();
    vecPotionDonotInfo = {};
}

CORVESSA_STATIC_RESET(Potion);
