#pragma once

#include <vector>

class mGraphics;

// The running glitter border of an upgraded item: two streams of dots running round the
// cell and a one-unit outline, coloured by the tier of the upgrade level. The phase is the
// painter's, shared by every icon it paints.
class Effect_UpLv_Item {
public:
    // One dot: a filled square.
    struct Dot {
        int x, y, size, rgb;
        bool operator==(const Dot& o) const { return x == o.x && y == o.y && size == o.size && rgb == o.rgb; }
    };

    // Phase step between successive dots.
    int wnew = 1;
    static const int colorBorder[6][7];
    static const int size[6];
    static const int size15[8];
    // Phase offset of the animation, 0 or twice the border width; flips while painting.
    int valueTest = 0;
    // Tier of the last painted level.
    int lv = 0;

    // The colour tier of an upgrade level.
    static int getValueUpgrade(int up);
    // How far down the border a phase lies.
    int upgradeEffectY(int tick, int w) const;
    // The outline colour at that tick, for an upgrade of 1 or more.
    static int borderColor(int upgrade, int tick);
    // The dots of one paint at that tick; advances the phase as painting does. Nothing below
    // level 1 or for a border of no width.
    std::vector<Dot> dots(int x, int y, int upgrade, int w, int lech, int tick);
    void paintUpgradeEffect(int x, int y, int upgrade, int w, mGraphics& g, int lech, bool isBorder);
};
