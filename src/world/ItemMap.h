#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "world/MainItemMap.h"

class FrameImage;
class MainImage;
class mImage;

// A static map item: one picture of the item-map cache, optionally with a lamp in front of
// it; the two gate pictures show a closed gate while the island gate is shut.
class ItemMap : public MainItemMap {
public:
    static constexpr int8_t LIGHT_0 = 0;
    static constexpr int8_t LIGHT_1 = 1;
    // Pictures replaced by the closed gate.
    static constexpr int16_t GATE_LEFT = 259;
    static constexpr int16_t GATE_RIGHT = 263;
    // Client-effect picture of the lamp light and its frame size.
    static constexpr int LIGHT_IMAGE = 391;
    static constexpr int LIGHT_W = 28;
    static constexpr int LIGHT_H = 13;

    // The closed-gate picture, loaded on first use.
    static std::shared_ptr<mImage> imgGate;
    static void resetStatics();

    ItemMap(int IDItem, int IDImage, int dx, int dy, std::vector<std::pair<int, int>> Block, int layer);

    // Light: -1 none, LIGHT_0 steady, LIGHT_1 blinking.
    int8_t typeEff = -1;
    // Blink phase: 0 lit, 1 dark.
    int8_t stepEff = 0;
    std::shared_ptr<FrameImage> imgEff;

    void setInfoItem(int x, int y);
    std::shared_ptr<MainImage> getImage() const;
    void paint(mGraphics& g) override;
    void paintFrist(mGraphics& g);
    void paintLast(mGraphics& /*g*/) {}
    static void loadgate();
    // The lamp shows on this tick of the 200-tick cycle (and steps the blink phase).
    bool lightShows(int tick);
};
