#pragma once

#include <memory>

class MainImage;

// The base of all item kinds.
class MainItem {
public:
    // The item's cached picture record; its picture may still be missing.
    std::shared_ptr<MainImage> getImageAll();
};
