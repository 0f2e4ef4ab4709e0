#include "world/Item_Drop.h"

#include "engine/MainImage.h"

std::shared_ptr<MainImage> Item_Drop::imgMainIconXp;
