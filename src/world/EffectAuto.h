#pragma once

#include <cstdint>
#include <memory>

#include "base/ArrayCast.h"

class MainEffectAuto;

// An animated map decoration.
class EffectAuto {
public:
    // A template package {short id, short n, n bytes template, the rest PNG}: the template
    // goes into MainEffectAuto::hashTemEffAuto under the id, replacing a placeholder, and with
    // isSave on a device that keeps records the package becomes record "SUB_dataeffauto" + id.
    // A package that does not split or whose picture does not decode is logged and neither
    // kept nor stored (the stored copy is read back instead of asking again). The template, or
    // null when the package was refused.
    static std::shared_ptr<MainEffectAuto> readData(const sbyteArray& blob, bool isSave);
    // Write failures are ignored.
    static void saveDataEffAuto(const sbyteArray& blob, int16_t id);
};
