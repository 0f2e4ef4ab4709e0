#pragma once

#include "net/DataKinds.h"

// The skill data the server sends as template replies: one cast-pose sequence on demand.
class SkillMessages {
public:
    static void registerDataKinds(DataKinds& kinds);
};
