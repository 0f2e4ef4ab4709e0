#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/ItemView.h"

#include "base/ArrayCast.h"
#include "base/MyHashTable.h"

class DataInputStream;
class MainImage;
class MainInfoItem;
class MainMaterial;
class infoShow;
class mGraphics;
class mImage;

// The base of all item kinds. The fields the toolkit paints sit in ItemView.
class MainItem : public ItemView {
public:
    // Id within the kind.
    int16_t ID = 0;
    // Icon id; -1 none.
    int16_t idIcon = -1;
    // Hotkey slot of a potion.
    int16_t indexHotKey = 0;
    // The item left its container.
    bool isRemove = false;

    // Description text of a stack, and the index it is asked for by (-1 none).
    std::string info;
    int16_t indexInfoPotion = -1;

    // Potion and material ids the shop buys back; the server replaces them.
    static std::vector<int16_t> ID_POTION_CAN_SELL;
    static std::vector<int16_t> ID_MATERIAL_CAN_SELL;

    // Sort key of SortVecItem, ascending.
    int indexSort = 0;

    // Equipment sets the item belongs to: -1 none, 0 or 1 that set, 2 both.
    int8_t indexUniform = -1;

    // ---- what the automatic potions read and call (thin until the bag's potions are built) ----
    // Potion kind (1 HP, 2 MP) and size.
    int8_t Hp_Mp_Other = 0;
    int value = 0;
    // Uses the item; a potion makes its own checks first.
    virtual void Use_Item() {}

    // The attribute-name table, by attribute id: each entry's name and value format kind.
    static std::vector<std::shared_ptr<MainInfoItem>> mNameAttributes;

    // The attribute-name table as received; null until one was read.
    static sbyteArray dataAttri;
    // The rarity squares, 32 pixels apart, one per name colour.
    static std::shared_ptr<mImage> imgColorItem;
    // Special-attack texts by the decimal text of their key.
    static MyHashTable<std::string> hashAttriKichAn;
    // Material templates by the decimal text of their id.
    static MyHashTable<std::shared_ptr<MainMaterial>> hashMaterialTem;

    // dis null (no stored copy): asks the server for the table. isSave: a server blob, whose
    // version becomes the held one. A blob that cannot be read throws.
    static void LoadNameAttribute(DataInputStream* dis, bool isSave);

    MainItem() = default;
    // An item of that category with that icon and id; its count starts at 0.
    MainItem(int8_t category, int16_t iconId, int16_t id);
    ~MainItem() override = default;

    // The item centred at (x, y) in a w-pixel cell; nothing while its picture is missing.
    void paint(mGraphics& g, int x, int y, int w) override;
    // The cell background by the item's colour, centred at (x, y) in a w-pixel cell.
    virtual void paintColor(mGraphics& g, int x, int y, int w);
    std::shared_ptr<MainImage> getImageAll() override;
    void paintAllItem(mGraphics& g, int x, int y, int w, int lech, int8_t color) override;
    // An attribute line as "name: value".
    static std::string getInfoEveryWhere(const MainInfoItem& info);

    // A value as text for a format kind, with a comma as the decimal mark: 0 the number;
    // 1 tenths and "%"; 2 hundredths and "%"; 10 tenths and "s"; any other kind "".
    static std::string strGetPercent(int value, int8_t isPer);
    // The text of an attribute line for an upgrade level.
    static std::string getInfoAttriSS(int16_t id, int value, int level, int currentLevel);
    // The first item of that kind and id in the list; null when there is none.
    static std::shared_ptr<MainItem> getItemVec(int kind, int id, const mVector<std::shared_ptr<MainItem>>& list);
    // The items ordered by indexSort, ascending (equal keys keep their order), in a new vector.
    static std::shared_ptr<mVector<std::shared_ptr<MainItem>>> SortVecItem(
        const std::shared_ptr<mVector<std::shared_ptr<MainItem>>>& vec);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
