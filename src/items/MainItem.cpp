#include "items/MainItem.h"

#include <algorithm>

#include "items/MainMaterial.h"

#include <cstddef>
#include <cstdint>

#include "base/DataInputStream.h"
#include "engine/MainImage.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainInfoItem.h"
#include "net/GlobalService.h"
#include "world/TableBlob.h"

std::vector<std::shared_ptr<MainInfoItem>> MainItem::mNameAttributes;
std::vector<int16_t> MainItem::ID_POTION_CAN_SELL;
std::vector<int16_t> MainItem::ID_MATERIAL_CAN_SELL;

namespace {

// value / unit, ",", the fraction digits, suffix. The sign is written apart so that values
// between -unit and 0 keep it, and hundredths keep their leading zero (1205 is 12,05).
std::string fraction(int value, int64_t unit, const char* suffix) {
    const int64_t v = value;
    const int64_t a = v < 0 ? -v : v;
    std::string digits = std::to_string(a % unit);
    const size_t width = unit == 100 ? 2 : 1;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return (v < 0 ? "-" : "") + std::to_string(a / unit) + "," + digits + suffix;
}

}  // namespace

MainItem::MainItem(int8_t category, int16_t iconId, int16_t id) : ItemView(category), ID(id), idIcon(iconId) {}

void MainItem::paint(mGraphics& g, int x, int y, int w) {
    (void)w;
    const std::shared_ptr<MainImage> record = getImageAll();
    if (record && record->img) g.drawImage(record->img, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
}

void MainItem::paintColor(mGraphics& g, int x, int y, int w) {
    (void)g;
    (void)x;
    (void)y;
    (void)w;
}

std::shared_ptr<MainImage> MainItem::getImageAll() { return std::make_shared<MainImage>(); }

std::string MainItem::strGetPercent(int value, int8_t isPer) {
    switch (isPer) {
        case 0:
            return std::to_string(value);
        case 1:
            return fraction(value, 10, "%");
        case 2:
            return fraction(value, 100, "%");
        case 10:
            return fraction(value, 10, "s");
        default:
            return "";
    }
}

void MainItem::paintAllItem(mGraphics& g, int x, int y, int w, int lech, int8_t color) {
    (void)lech;
    (void)color;
    paint(g, x, y, w);
}

std::string MainItem::getInfoEveryWhere(const MainInfoItem& info) {
    return info.name + ": " + strGetPercent(info.value, info.ispercent);
}

std::string MainItem::getInfoAttriSS(int16_t id, int value, int level, int currentLevel) {
    (void)level;
    (void)currentLevel;
    // The id comes from the server and the table may not have arrived yet.
    if (id < 0 || static_cast<size_t>(id) >= mNameAttributes.size() || !mNameAttributes[static_cast<size_t>(id)]) {
        return "";
    }
    const MainInfoItem& attr = *mNameAttributes[static_cast<size_t>(id)];
    return attr.name + " " + strGetPercent(value, attr.ispercent);
}

std::shared_ptr<MainItem> MainItem::getItemVec(int kind, int id, const mVector<std::shared_ptr<MainItem>>& list) {
    for (const auto& item : list) {
        if (item && item->typeObject == kind && item->ID == id) return item;
    }
    return nullptr;
}

std::shared_ptr<mVector<std::shared_ptr<MainItem>>> MainItem::SortVecItem(
    const std::shared_ptr<mVector<std::shared_ptr<MainItem>>>& vec) {
    auto sorted = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
    if (vec) sorted->a = vec->a;
    std::stable_sort(sorted->a.begin(), sorted->a.end(), [](const auto& l, const auto& r) {
        return (l ? l->indexSort : 0) < (r ? r->indexSort : 0);
    });
    return sorted;
}

sbyteArray MainItem::dataAttri;
std::shared_ptr<mImage> MainItem::imgColorItem;
MyHashTable<std::string> MainItem::hashAttriKichAn;
MyHashTable<std::shared_ptr<MainMaterial>> MainItem::hashMaterialTem;

void MainItem::LoadNameAttribute(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_NAME_ATTRIBUTES);
        return;
    }
    dataAttri = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerNameAtribute, "VerdataAttri");
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainItem::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    ID_POTION_CAN_SELL = {};
    ID_MATERIAL_CAN_SELL = {};
    mNameAttributes = {};
    dataAttri = {};
    imgColorItem = {};
    hashAttriKichAn.clear();
    hashMaterialTem.clear();
}

CORVESSA_STATIC_RESET(MainItem);
