#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "items/MainItem.h"

class MainImage;
class MainInfoItem;
class mGraphics;

// An equipment item (typeObject 3), built from the item record.
class Item : public MainItem, public std::enable_shared_from_this<Item> {
public:
    static constexpr int8_t CATEGORY = 3;
    // The icon of the special items whose upgrade level carries their colour tier.
    static constexpr int16_t ICON_HEART = 242;

    // Equipment whose special-attack text has not arrived yet.
    static mVector<std::shared_ptr<Item>> vecItemKichAnCheckInfo;

    Item(int8_t typeItem, int16_t id, int16_t iconId, const std::string& name, int8_t isTrade);
    // A timed chest of a bounty room: time in minutes, counting down once above 0.
    Item(int8_t typeItem, int16_t id, int16_t iconId, const std::string& name, int16_t timeUse, int16_t maxTimeUse,
         int16_t ruby);

    void setDataItem(int16_t Lv, int8_t charClass, int8_t colorName, int timeUse, int8_t typeEquip, int8_t LvUp,
                     int8_t numLoKham, std::shared_ptr<std::vector<int16_t>> mdakham, int16_t valueChetac,
                     int8_t isHoanMy, int8_t valueKichAn);
    // The information box, from scratch: the special-attack text, basic data, full-set
    // bonuses, then the attribute lines, the first sizeMainInfo of them the main ones.
    using MainItem::setInfoItem;
    void setInfoItem(const std::vector<std::shared_ptr<MainInfoItem>>& lines, int sizeMainInfo);
    std::shared_ptr<MainImage> getImage() override;
    std::shared_ptr<MainImage> getImageRuong();
    // A chest slot of a bounty room: the chest, its banner and its countdown, "open" once it
    // ran out, or its full duration before it starts.
    void paintRuong(mGraphics& g, int x, int y, int w);
    // The full duration of a timed chest: hours and "h", then the minutes and "'" when any.
    static std::string durationText(int minutes);
    int menuKind() const override;

    // Gives the arrived special-attack texts to the waiting items, above their lines.
    static void CheckAddDataKichAn();
    // The special-attack text of an equipment item; asked for once, "" until it arrives, and
    // the item waits for it meanwhile.
    static std::string getDataKichAn(Item& item);

    static void resetStatics();
};
