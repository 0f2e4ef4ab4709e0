#pragma once

#include <memory>

#include "events/LuckyScreen.h"

// The shell prize wheel.
class QuayOcSenScreen : public LuckyScreen {
public:
    // The open wheel; null when closed.
    static std::shared_ptr<QuayOcSenScreen> instance;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
