#pragma once

#include <cstdint>
#include <memory>

#include "items/MainItem.h"

class MainImage;
class mGraphics;

// A HUD icon of a running buff (index base 1000) or of a special-attack mark (base 1500);
// its cool-down record, at indexHotKey, times the icon.
class Item_Skill_Eff : public MainItem {
public:
    static constexpr int INDEX_BUFF = 1000;
    static constexpr int INDEX_KICH_AN = 1500;

    Item_Skill_Eff(int16_t icon, int16_t id, int hardcodeIndex);

    // Mark counters: ids 9 and 10 take colour 1, the others 6.
    void setColorKickAn();
    // The small skill icon centred at (x, y); the spinner while it is missing.
    void paintHotkey(mGraphics& g, int x, int y, int w, int yLech) override;
    std::shared_ptr<MainImage> getImage() override;

    void paint(mGraphics& g, int x, int y, int w) override;
    std::shared_ptr<MainImage> getImageAll() override;
};
