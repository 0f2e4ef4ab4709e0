#include "world/Boat.h"

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/mImage.h"

std::shared_ptr<FrameImage> Boat::fraPirateFlag;

void Boat::boatSetTouch() {
    wset = 90;
    hset = 12;
    xset = x - wset / 2;
    yset = y - hset / 2;
}
std::shared_ptr<mImage> Boat::imgShip;
std::shared_ptr<mImage> Boat::imgEffSea;
std::shared_ptr<mImage> Boat::imgEffSea2;
std::shared_ptr<mImage> Boat::imgEffSea3;
std::shared_ptr<FrameImage> Boat::fraEffSea;
std::shared_ptr<FrameImage> Boat::fraEffSea2;
std::shared_ptr<FrameImage> Boat::fraEffSea3;
std::shared_ptr<FrameImage> Boat::fraEffSea4;

CORVESSA_STATIC_RESET(Boat);

void Boat::resetStatics() {
    fraPirateFlag = nullptr;
    imgShip = nullptr;
    imgEffSea = nullptr;
    imgEffSea2 = nullptr;
    imgEffSea3 = nullptr;
    fraEffSea = nullptr;
    fraEffSea2 = nullptr;
    fraEffSea3 = nullptr;
    fraEffSea4 = nullptr;
}

void Boat::updateXY(int xOwner, int yOwner, int dyOwner, int dirOwner) {
    y = yOwner;
    dy = dyOwner;
    Dir = dirOwner == DIR_RIGHT ? DIR_RIGHT : DIR_LEFT;
    x = Dir == DIR_RIGHT ? xOwner + 12 : xOwner - 12;
}
