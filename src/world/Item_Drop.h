#pragma once

#include <memory>

#include "world/MainObject.h"

class MainImage;

// An item lying on the map.
class Item_Drop : public MainObject {
public:
    static void resetStatics();

    // The icon of dropped experience; null while its picture is missing.
    static std::shared_ptr<MainImage> imgMainIconXp;
};
