#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class DataInputStream;

// One level of the upgrade cost table: what equipment of that level needs for the next one.
class MainDataUpgrade {
public:
    // A material row: [0] material id, [1] count needed, [2] rarity colour it applies to (-1 any).
    using Material = std::array<int16_t, 3>;

    std::vector<Material> mMaterial;
    int coin = 0;
    // Gold price for white and green equipment.
    int coin_white_green = 0;
    int16_t ruby = 0;
    int16_t per = 0;
    // Attribute percentage.
    int16_t perAtt = 0;
    int8_t lv = 0;
    int8_t preLv = 0;

    // The cost table indexed by upgrade level; the workshop reads it as
    // ScreenUpgrade::mTemMaterialUpgrade. Empty until a table was read.
    static std::vector<std::shared_ptr<MainDataUpgrade>> table;

    // dis null (no stored copy): asks the server for it. isSave: a server blob, whose version
    // becomes the held one. A blob cut short keeps the levels read before the cut, takes no
    // version and throws, so it is neither kept in the store nor trusted from it.
    static void LoadDataUpgrade(DataInputStream* dis, bool isSave);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
