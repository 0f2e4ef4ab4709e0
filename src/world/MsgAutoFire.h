#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/MsgDialog.h"

// The automatic attack settings dialog. Here only its class-wide support list, which the
// server keeps for the character.
class MsgAutoFire : public MsgDialog {
public:
    static void resetStatics();

    // One row per support skill: skill id, kind (1 cast automatically).
    using Rows = std::vector<std::array<int16_t, 2>>;
    // Null until a list is set.
    static std::shared_ptr<Rows> value;
};
