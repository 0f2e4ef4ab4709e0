#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class FrameImage;
class Point;
class mGraphics;

// The weather of a map (leaves, snow, petals, rain with splashes) drifting in a wind that
// changes every few seconds, or, as a second layer, the sea waves on shallow-water tiles.
// Particles live in map coordinates around the camera and are re-seeded, never made anew.
class Effect_Map {
public:
    static constexpr int8_t GREEN_LEAF = 0, SNOW = 1, FLOWER = 2, RAIN = 3, SEA = 4, MAI = 5, PHAO = 6, DAO = 7,
                            RAIN_THUNDER = 8, DARK = 9;
    // The leaf sway and tumble sequences (frames of the leaf sheet).
    static const std::array<std::vector<int8_t>, 2> frameLeaf;

    Effect_Map(int8_t kind, int8_t level);

    std::vector<std::shared_ptr<Point>> vecEff;
    std::vector<std::shared_ptr<Point>> vecEffSub;
    // The kind; 0 for a sea layer.
    int8_t type = 0;
    int8_t hRain = 5;
    int swingXSpeed = 0;
    int YSpped = 1;
    int timeSpeed = 0;
    int time = 0;
    int numNextFrame = 3;
    std::shared_ptr<FrameImage> fraImg;
    std::array<std::shared_ptr<FrameImage>, 2> fraImgSub;
    int Plus = 30;
    // A sea layer.
    bool isSea = false;

    // The particle count for a kind and level on a w x h screen.
    static int particleCount(int kind, int level, int w, int h);

    void update();
    void paintLast(mGraphics& g);
    void updateSea();
    void paintSea(mGraphics& g);

    void randomSpeed();
    void setCreate(Point& p);
    void setPos();
    void resetPos(Point& p);
    void createSea(int x, int y);

private:
    bool isLeaf() const { return type == GREEN_LEAF; }
    bool isPetal() const { return type == FLOWER || type == MAI || type == PHAO || type == DAO; }
    bool isRain() const { return type == RAIN || type == RAIN_THUNDER; }
    bool drifts() const { return isLeaf() || type == SNOW || isPetal() || isRain(); }
    void addSplash();
};
