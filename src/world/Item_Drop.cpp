#include "world/Item_Drop.h"

#include "base/StaticState.h"

#include "engine/MainImage.h"

std::shared_ptr<MainImage> Item_Drop::imgMainIconXp;

CORVESSA_STATIC_RESET(Item_Drop);

void Item_Drop::resetStatics() {
    imgMainIconXp = nullptr;
}
