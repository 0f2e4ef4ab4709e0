#pragma once

#include "items/Potion.h"

// The own character's use of a potion: the checks of its kind against the character, the use
// request and the cool-down. Fills Potion::user at start-up.
class OwnPotionUse final : public Potion::Use {
public:
    void use(Potion& potion) override;
};
