/*
 * Computes and paints a border of coloured squares that run round an item cell. The upgrade level
 * picks a colour row, dots works out the positions for one tick, and paintUpgradeEffect draws the
 * outline first and the squares over it. Computing the dots changes the stored phase, so it is
 * done once per paint.
 */
#include "items/Effect_UpLv_Item.h"

#include <algorithm>

#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"

const int Effect_UpLv_Item::colorBorder[6][7] = {
    {0xFFFFFF, 0xFFFFFF, 0xEFEFEF, 0xEFEFEF, 0xC1C1C1, 0xC1C1C1, 0xA0A0A0},
    {0x28F736, 0x28F736, 0x25DF32, 0x25DF32, 0x21C62C, 0x21C62C, 0x26992B},
    {0xB482FF, 0xB482FF, 0xA779ED, 0xA779ED, 0x9A6FDA, 0x9A6FDA, 0x7D5AB0},
    {0xFCFE3B, 0xFCFE3B, 0xE8EA37, 0xE8EA37, 0xD4D632, 0xD4D632, 0xAAAB29},
    {0xF60437, 0xF60437, 0xE10433, 0xE10433, 0xCB042E, 0xCB042E, 0xAC0327},
    {0x1BF604, 0x1BF604, 0xF60437, 0xF60437, 0xFFFFFF, 0xFFFFFF, 0xEFEFEF},
};
const int Effect_UpLv_Item::size[6] = {2, 1, 1, 1, 1, 1};
const int Effect_UpLv_Item::size15[8] = {2, 2, 1, 1, 1, 1, 1, 1};

int Effect_UpLv_Item::getValueUpgrade(int up) {
    if (up <= 2) return 0;
    if (up <= 5) return 1;
    if (up <= 8) return 2;
    if (up == 9) return 3;
    if (up == 10) return 4;
    // Levels 11 to 14 go through the tiers again from 1, so 12 gives tier 2; only 15 and above
    // reach tier 5.
    if (up <= 14) return up - 10;
    return 5;
}

int Effect_UpLv_Item::upgradeEffectY(int tick, int w) const {
    // One lap is four border widths. With w 20 and valueTest 0, phase 5 gives 0, 25 gives 5, 45
    // gives 20 and 65 gives 15.
    const int p = (tick + valueTest) % (4 * w);
    if (p >= 0 && p < w) return 0;
    if (p >= w && p < 2 * w) return p % w;
    if (p >= 2 * w && p < 3 * w) return w;
    return w - p % w;
}

int Effect_UpLv_Item::borderColor(int upgrade, int tick) {
    // Above level 10 the outline changes row every 6 ticks through rows 0 to 4: tick 13 picks row
    // 2.
    const int row = upgrade <= 10 ? getValueUpgrade(upgrade) : (tick / 6) % 5;
    return colorBorder[row][6];
}

std::vector<Effect_UpLv_Item::Dot> Effect_UpLv_Item::dots(int x, int y, int upgrade, int w, int lech, int tick) {
    std::vector<Dot> out;
    if (upgrade < 1 || w <= 0) return out;
    lv = getValueUpgrade(upgrade);
    const int x0 = x - w / 2 - lech;
    const int y0 = y - w / 2 - lech;
    const bool big = upgrade > 10;
    const int count = big ? 8 : 6;
    const int* sizes = big ? size15 : size;
    const int lap = 4 * w;
    for (int i = 0; i < count; ++i) {
        const int d = (valueTest + tick - wnew * i) % lap;
        int dx;
        if (d >= 0 && d < w) {
            dx = d;
        } else if (d >= w && d < 2 * w) {
            dx = w;
        } else {
            continue;
        }
        // upgradeEffectY adds valueTest itself, so the phase passed here leaves it out.
        const int dy = upgradeEffectY(tick - wnew * i, w);
        const int s = sizes[i];
        out.push_back({x0 + dx - s / 2, y0 + dy - s / 2 + (s == 2 ? 1 : 0), s, colorBorder[lv][std::min(i, 5)]});
    }
    for (int i = 0; i < count; ++i) {
        const int d = (tick + w + valueTest - wnew * i) % lap;
        int dx;
        if (d >= w && d < 2 * w) {
            dx = 0;
        } else if (d >= 2 * w && d < 3 * w) {
            dx = d % w;
        } else {
            // A dot outside the left and bottom edges is skipped and shifts the phase by half a
            // lap, which the later dots of this loop and the next paint then use.
            valueTest = valueTest == 0 ? 2 * w : 0;
            continue;
        }
        const int dy = upgradeEffectY(tick + w - wnew * i, w);
        const int s = sizes[i];
        out.push_back(
            {x0 + dx - s / 2 + (dx == 0 && s == 2 ? 1 : 0), y0 + dy - s / 2, s, colorBorder[lv][std::min(i, 5)]});
    }
    return out;
}

void Effect_UpLv_Item::paintUpgradeEffect(int x, int y, int upgrade, int w, mGraphics& g, int lech, bool isBorder) {
    if (upgrade < 1 || w <= 0) return;
    const int tick = MotherCanvas::gameTick;
    if (isBorder) {
        g.setColor(borderColor(upgrade, tick));
        g.drawRect(x - w / 2 - lech, y - w / 2 - lech, w, w);
    }
    for (const Dot& d : dots(x, y, upgrade, w, lech, tick)) {
        g.setColor(d.rgb);
        g.fillRect(d.x, d.y, d.size, d.size);
    }
}
