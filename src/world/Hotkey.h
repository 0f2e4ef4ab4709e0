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
    // ---- what the HUD paints (thin until the own player's hotkeys are built) ----
    // The slot's icon centred at (x, y) in a w-pixel cell.
    void paint(mGraphics& g, int x, int y, int w);
    // The cool-down record index of what the slot holds; -1 when empty.
    int16_t getIndexDelay() const;
};
