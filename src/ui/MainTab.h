#pragma once

#include <memory>

#include "ui/AvMain.h"

class FrameImage;

// The base of the pages of a tab screen.
class MainTab : public AvMain {
public:
    // The tab close picture, 18 × 18 frames; lists with pointer input use it as their close button.
    static inline std::shared_ptr<FrameImage> fraCloseTab;
};
