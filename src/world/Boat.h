#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"
#include "world/MainItemMap.h"

class FrameImage;
class Point;
class mImage;

// The ship a player stands on at sea, and a parked ship as a map item. Its pictures are
// shared by every boat; in low graphics the sea-effect pictures are not loaded.
class Boat : public MainItemMap {
public:
    // Wake kinds: bow wave and hull wave while moving, hull wave while standing, water trail.
    static constexpr int8_t EFF_SONG_DAU_THUYEN_MOVE = -1;
    static constexpr int8_t EFF_SONG_MANG_THUYEN_MOVE = 0;
    static constexpr int8_t EFF_SONG_MANG_THUYEN_STAND = 1;
    static constexpr int8_t EFF_VET_NUOC_MANG_THUYEN_STAND = 2;
    static constexpr int8_t PIRATE_NORMAL = -1;

    Boat() = default;
    // A boat for owner ID at the owner's position.
    Boat(int ID, int x, int y, int dy, int Dir);

    // Crew icon on the sail, -1 none.
    int16_t idIconClan = -1;
    // Wake points were added since the last move behind the hull.
    bool isSetLevelPaint = true;
    bool isPaint = true;
    bool loadDataOk = false;
    // The hull's offset from the owner.
    int wlech = 12;
    int numNextFrame = 3;
    // Waterline offset.
    static int hlech;
    // -1; 0 for a boat made near the map's bottom edge.
    int8_t levelPaintBoat = 0;
    // The owner's pirate flag.
    int8_t pirate = 2;
    // Part ids: hull, two sails, front piece.
    std::vector<int16_t> mPartImage{0, 1, 2, 3};
    // Frames since the owner last moved the boat.
    int tickDonotMove = 40;
    int xset = 0, yset = 0, wset = 0, hset = 0;
    // Wake particles.
    mVector<std::shared_ptr<Point>> vecEff{"Boat.vecEff"};

    // Crew flags, two frames per flag kind, and the whole ship picture.
    static std::shared_ptr<FrameImage> fraPirateFlag;
    static std::shared_ptr<mImage> imgShip;
    // Sea foam along the waterline: day, night, sky passage.
    static std::shared_ptr<mImage> imgEffSea;
    static std::shared_ptr<mImage> imgEffSea2;
    static std::shared_ptr<mImage> imgEffSea3;
    // Wake strips; the fourth takes the place of the first during the sky passage.
    static std::shared_ptr<FrameImage> fraEffSea;
    static std::shared_ptr<FrameImage> fraEffSea2;
    static std::shared_ptr<FrameImage> fraEffSea3;
    static std::shared_ptr<FrameImage> fraEffSea4;

    static void resetStatics();

    void setIconClan();
    void setPartImage(const std::vector<int16_t>& mp, int pirate);
    // A parked boat: back layer, sails, front layer.
    void paint(mGraphics& g) override;
    // Wake behind the hull, then the hull.
    void paintFrist(mGraphics& g);
    // Sails, crew icon and flag.
    void paintBuom(mGraphics& g);
    // Front piece, foam and the wake in front, by day or night art.
    void paintLastInMap(mGraphics& g);
    void paintLast(mGraphics& g, int day_night);
    void paintHang(mGraphics& g);
    // A parked boat's step.
    void update() override;
    // The wake step.
    void updateBoat();
    // Follows the owner: the hull stands 12 pixels ahead of it.
    void updateXY(int xOwner, int yOwner, int dyOwner, int dirOwner);
    void updateDySea() override;
    // A wake point of that kind.
    void addEffSea(int x, int y, int type, int dis, int vx);
    // Moves every wake point behind the hull.
    void setLevelPaint();
    void boatSetVaCham(int vx, int vy);
    void boatSetTouch();
    bool isInScreen() override;

protected:
    // One boat part of the boat picture cache.
    virtual void paintPart(mGraphics& g, int id, int kind);

private:
    void paintWake(mGraphics& g, bool behind);
};
