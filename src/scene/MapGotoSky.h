#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/mVector.h"

class FrameImage;
class mGraphics;
class mImage;
class Point;

// The sea-to-sky passage: the boat climbs a water column into the clouds while the server
// runs its key prompts. A world of wMax x hMax px that the camera follows. All state is
// class-wide; the class has no instance data.
class MapGotoSky {
public:
    static void resetStatics();

    // The water column: left edge, bottom, width, height.
    static int x, y, w, h;
    static int wMax, hMax;
    static int stepMove;
    static constexpr int mPosGotoSky[5][2] = {{180, 90}, {220, 120}, {200, 190}, {244, 270}, {184, 320}};
    static constexpr int mPosWinSky[2][2] = {{244, 420}, {184, 600}};
    // The waypoints in use, in world coordinates.
    static std::vector<std::array<int, 2>> mGo;
    static mVector<std::shared_ptr<Point>> vecEff_Song_Ria, vecEff_Song_Giua, vecEff_Song_Nho, vecEff_Song_Keo,
        vecEff_Song_Bien, vecEff_Song_Bien_Nho, vecEff_May, vecEff_Die, vecEff_May_Goto;
    static std::shared_ptr<FrameImage> fraEffSky0, fraEffSky1, fraEffSky2, fraEffSky3, fraEffSky4, fraEffSky5,
        fraEffSky6;
    static std::vector<std::shared_ptr<mImage>> mcloud, mcloudGoto;
    static constexpr int mPlayFrameSong[7] = {0, 1, 1, 1, 1, 1, 2};
    static constexpr int mPlayFrameBottom[7] = {0, 2, 2, 2, 2, 2, 4};
    static bool isBeginEffBoat, isStopUpdateCamera;
    static int tickGo, valueGo;

    static void setPos();
    static void setTypeMoveRampart(int type);
    static void SetPosNextMove();
    static void update();
    static void paint(mGraphics& g);

private:
    static void LoadImage();
    static void paintEff(mGraphics& g);
    static void updateEff();
    static void updateActionPlayer();
    static void buildWaypoints(const int (*pos)[2], int n);
    static std::shared_ptr<Point> makeFoam(int vxLeft, int vxMid, bool randomRight);
    static int frames(const std::shared_ptr<FrameImage>& sheet);
};
