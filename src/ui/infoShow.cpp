#include "ui/infoShow.h"

#include <cstddef>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"

infoShow::infoShow(int id_, int value_, const std::string& strShow_, int color_, int colorMain_)
    : strShow(strShow_),
      color(static_cast<int8_t>(color_)),
      colorMain(static_cast<int8_t>(colorMain_)),
      id(id_),
      value(value_) {}

infoShow::infoShow(int id_, int value_, int color_, int colorMain_)
    : color(static_cast<int8_t>(color_)), colorMain(static_cast<int8_t>(colorMain_)), id(id_), value(value_) {}

std::string infoShow::getInfoFormID() const {
    if (id < 0) return strShow;
    // The id comes from the server and the table may not have arrived yet.
    const auto& table = MainItem::mNameAttributes;
    if (static_cast<size_t>(id) >= table.size() || !table[static_cast<size_t>(id)]) return strShow;
    const MainInfoItem& attr = *table[static_cast<size_t>(id)];
    return attr.name + " " + MainItem::strGetPercent(value, attr.ispercent);
}
