#pragma once

#include <memory>

#include "world/MainItemMap.h"

class FrameImage;
class mImage;

// The ship a player stands on at sea, and a parked ship as a map item. Its pictures are
// shared by every boat; in low graphics the sea-effect pictures are not loaded.
class Boat : public MainItemMap {
public:
    Boat() = default;

    // Crew flags, two frames per flag kind, and the whole ship picture.
    static std::shared_ptr<FrameImage> fraPirateFlag;
    static std::shared_ptr<mImage> imgShip;
    // Sea foam along the waterline.
    static std::shared_ptr<mImage> imgEffSea;
    static std::shared_ptr<mImage> imgEffSea2;
    static std::shared_ptr<mImage> imgEffSea3;
    // Wake strips; the fourth takes the place of the first during the sky passage.
    static std::shared_ptr<FrameImage> fraEffSea;
    static std::shared_ptr<FrameImage> fraEffSea2;
    static std::shared_ptr<FrameImage> fraEffSea3;
    static std::shared_ptr<FrameImage> fraEffSea4;

    static void resetStatics();

    // The wake step.
    void updateBoat() {}
    // Follows the owner: the hull stands 12 pixels ahead of it.
    void updateXY(int xOwner, int yOwner, int dyOwner, int dirOwner);
    // A wake point of that kind.
    void addEffSea(int /*x*/, int /*y*/, int /*type*/, int /*dis*/, int /*vx*/) {}
    // Moves every wake point behind the hull.
    void setLevelPaint() {}
    // The touch rectangle: 90 x 12 pixels along the hull at its position.
    int xset = 0, yset = 0, wset = 0, hset = 0;
    void boatSetTouch();
};
