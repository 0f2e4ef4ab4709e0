#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/mVector.h"

class MainImage;
class mGraphics;
class mImage;
class Point;

// The shrine passage: the boat holds its place on a scrolling strip of water and weaves while
// axes on ropes swing across the screen and the server runs its key prompts. All state is
// class-wide; the class has no instance data.
class MapGotoShrine {
public:
    static void resetStatics();

    static mVector<std::shared_ptr<Point>> vecAxe;
    static constexpr int wTile = 24;
    static constexpr int idTile = 14;
    static std::shared_ptr<mImage> imgAxe;
    static int mapW, mapH, maxX, maxY;
    static std::shared_ptr<MainImage> imgTile, imgTileWater;
    // The built-in strip, 45 tiles a row, 18 rows.
    static std::array<int, 810> mapPaint;
    // Water ranges (first water tile, first tile after the water) of tile sets 0 to 14.
    static constexpr int8_t mLockMap[30] = {8, 11, 8, 8, 5, 5,  20, 20, 13, 13, 8, 8, 4, 4, 4,
                                            7, 4,  4, 7, 7, 25, 42, 9,  12, 5,  5, 8, 8, 9, 12};
    static int fWater, fStand;
    static int yHardCode, xHardCode, vxHardCode, range, yPaintRhythm, xCamOffline;
    static int8_t right, createAxe, finalMove, finalAxe;
    static int tickAxe;

    static void setPos();
    static void setTypeMoveRampart(int type);
    static void SetPosNextMove() {}
    static void update();
    static void paint(mGraphics& g);
    static std::shared_ptr<Point> getPointOnCircle(int width, int height, int degrees, int radius);

private:
    static void updateActionPlayer();
    static void addAxe();
    static void updateAxe();
    static void paintAxe(mGraphics& g, const Point& p);
    static void buildStrip();
};
