#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ArrayCast.h"
#include "base/MyHashTable.h"

class DataInputStream;
class MainImage;
class MainInfoItem;
class mGraphics;

// The base of all item kinds.
class MainItem {
public:
    // Kind of the item.
    int8_t typeObject = 0;
    // Id within the kind.
    int16_t ID = 0;
    // Icon id; -1 none.
    int16_t idIcon = -1;
    // Stack count; 1 by default, 0 after the id-only constructor.
    int16_t numPotion = 1;

    // The attribute-name table, by attribute id: each entry's name and value format kind.
    static std::vector<std::shared_ptr<MainInfoItem>> mNameAttributes;

    // The attribute-name table as received; null until one was read.
    static sbyteArray dataAttri;
    // Special-attack texts by the decimal text of their key.
    static MyHashTable<std::string> hashAttriKichAn;

    // dis null (no stored copy): asks the server for the table. isSave: a server blob, whose
    // version becomes the held one. A blob that cannot be read throws.
    static void LoadNameAttribute(DataInputStream* dis, bool isSave);

    MainItem() = default;
    // An item of that category with that icon and id; its count starts at 0.
    MainItem(int8_t category, int16_t iconId, int16_t id);
    virtual ~MainItem() = default;

    // The item centred at (x, y) in a w-pixel cell; nothing while its picture is missing.
    virtual void paint(mGraphics& g, int x, int y, int w);
    // The item's cached picture record; its picture may still be missing.
    std::shared_ptr<MainImage> getImageAll();

    // A value as text for a format kind, with a comma as the decimal mark: 0 the number;
    // 1 tenths and "%"; 2 hundredths and "%"; 10 tenths and "s"; any other kind "".
    static std::string strGetPercent(int value, int8_t isPer);
};
