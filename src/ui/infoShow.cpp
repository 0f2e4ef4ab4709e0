/*
 * Builds one line of item information and works out its text on request, so a plain line bypasses
 * the attribute table.
 */
#include "ui/infoShow.h"

Hook<infoShow::Attributes> infoShow::attributes{"infoShow::attributes"};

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
    auto* names = attributes.get();
    // Without a table, text stays empty, just as for an unknown id.
    const auto text = names ? names->text(id, value) : std::nullopt;
    return text ? *text : strShow;
}
