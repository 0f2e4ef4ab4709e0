#include "items/MainItem.h"

#include "engine/MainImage.h"

std::shared_ptr<MainImage> MainItem::getImageAll() { return std::make_shared<MainImage>(); }
