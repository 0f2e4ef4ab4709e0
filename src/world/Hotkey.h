#pragma once

#include <cstdint>
#include <memory>

class MainItem;
class MainSkill;
class mGraphics;

// One hotkey slot of the player's hotkey bars; made empty at start. It holds an item or a
// skill, never both.
class Hotkey {
public:
    Hotkey() = default;

    // Slot kinds, also the kind byte of the stored hotkey setting.
    static constexpr int8_t TYPE_ITEM = 0;
    static constexpr int8_t TYPE_SKILL = 1;
    static constexpr int8_t TYPE_EMPTY = -1;

    std::shared_ptr<MainItem> itemcur;
    std::shared_ptr<MainSkill> skill;

    // The slot holds the item; the skill is cleared.
    void setPotion(const std::shared_ptr<MainItem>& item);
    // The slot holds the skill with that icon; the item is cleared. A learned support skill
    // is shown as a buff.
    void setSkill(const std::shared_ptr<MainSkill>& skill, int16_t IdIcon);
    // TYPE_ITEM, TYPE_SKILL or TYPE_EMPTY.
    int8_t getTypeHotKey() const;
    // The slot's cool-down index: the skill's, else the item's, else -1.
    int getIndexDelay() const;
    // A skill's icon or an item's hotkey icon at (x, y); nothing for an empty slot.
    void paint(mGraphics& g, int x, int y, int w);
    // Every slot of both bars holding an item of the same kind and id now holds itemcheck.
    static void checkUpdatePotion(const std::shared_ptr<MainItem>& itemcheck);
};
