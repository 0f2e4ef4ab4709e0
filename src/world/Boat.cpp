#include "world/Boat.h"

#include "engine/FrameImage.h"
#include "engine/mImage.h"

std::shared_ptr<FrameImage> Boat::fraPirateFlag;
std::shared_ptr<mImage> Boat::imgShip;
std::shared_ptr<mImage> Boat::imgEffSea;
std::shared_ptr<mImage> Boat::imgEffSea2;
std::shared_ptr<mImage> Boat::imgEffSea3;
std::shared_ptr<FrameImage> Boat::fraEffSea;
std::shared_ptr<FrameImage> Boat::fraEffSea2;
std::shared_ptr<FrameImage> Boat::fraEffSea3;
std::shared_ptr<FrameImage> Boat::fraEffSea4;
