#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Hook.h"

// One attribute line of an item's information, or a plain text line.
class infoShow {
public:
    // The attribute names (items/).
    struct Attributes {
        virtual ~Attributes() = default;
        // An attribute line's text by attribute id, none when the table does not hold the id.
        virtual std::optional<std::string> text(int id, int value) = 0;
    };
    static Hook<Attributes> attributes;

    // Markers the item-information builders put in colorMain.
    static constexpr int8_t HARDCODE_CHECK_LVRQ = -100;
    static constexpr int8_t HARDCODE_PAINT_CENTER = -99;
    static constexpr int8_t HARDCODE_PAINT_CENTER_CHI_SO = -98;
    static constexpr int8_t HARDCODE_INFO_CO_BAN = 100;
    static constexpr int8_t HARDCODE_CHECK_FULLSET_1 = 101;
    static constexpr int8_t HARDCODE_CHECK_FULLSET_2 = 102;
    static constexpr int8_t HARDCODE_CHECK_FULLSET_3 = 103;
    static constexpr int8_t HARDCODE_CHECK_FULLSET_4 = 104;
    static constexpr int8_t HARDCODE_CHECK_FULLSET_5 = 105;

    std::string strShow;
    // Colour id of the line.
    int8_t color = 0;
    // -1, or one of the markers above.
    int8_t colorMain = -1;
    // Attribute id; negative for a plain text line.
    int id = -1;
    int value = 0;

    infoShow(int id, int value, const std::string& strShow, int color, int colorMain);
    infoShow(int id, int value, int color, int colorMain);

    // A plain line's text, or the attribute's name, a blank and its value. An id the
    // attribute table does not hold gives the line's own text.
    std::string getInfoFormID() const;
};
