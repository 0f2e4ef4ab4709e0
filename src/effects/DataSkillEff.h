#pragma once

#include <cstdint>
#include <memory>

#include "base/ArrayCast.h"
#include "effects/MainEffect.h"
#include "engine/ObjectData.h"

class EffectData;

// A sprite effect whose frames and picture come from the server in one package per effect id.
class DataSkillEff : public MainEffect {
public:
    // How the effect ends.
    static constexpr int8_t NORMAL = 0;
    static constexpr int8_t REMOVE_BY_FRAME = 1;
    static constexpr int8_t REMOVE_BY_TIME = 2;
    static constexpr int8_t NO_REMOVE = 3;
    // What the effect does to the object carrying it.
    static constexpr int8_t CHOANG = 1;
    static constexpr int8_t BIENHINH = 2;

    // The packages by the decimal effect id; an entry without data is one asked for.
    static ObjectData::EffectDataTable ALL_EFF_DATA;

    int16_t idEff = 0;
    int8_t typeupdate = REMOVE_BY_FRAME;
    // Wall-clock millisecond at which a timed effect ends.
    int64_t timelive = 0;
    int8_t typeMove = 0;
    // Seconds between two runs of an endless effect.
    int8_t waitLoop = 0;
    // The carrier is to drop the effect.
    bool wantDestroy = false;
    // Read with the mirrored reading: every part's flip inverted (map effects posted mirrored).
    bool changeFlip = false;

    // time -1 runs until removed, 0 runs the frames once, else that many milliseconds.
    DataSkillEff(int id, int time);
    DataSkillEff(int id, int time, int typemove, int loop);

    // ---- layers around the carrier (the package's frame drawing is not built yet: nothing
    // is drawn) ----
    virtual void paintBottomEff(mGraphics& /*g*/, int /*x*/, int /*y*/, int /*hOne*/) {}
    virtual void paintTopEff(mGraphics& /*g*/, int /*x*/, int /*y*/, int /*hOne*/) {}
    // The same at the effect's own place on the map, for effects that stand on no carrier.
    virtual void paintBottomEff(mGraphics& /*g*/) {}
    virtual void paintTopEff(mGraphics& /*g*/) {}

    // Asks for the package once when nothing is known of it; stamps a package that is here.
    void load();

    // A package {short id, short n, n bytes frame data, the rest PNG}: fills the entry that
    // waits for it and, with isSave, keeps the package as record "DataSkillEff" + id. A
    // package that does not split or whose picture does not decode is logged and neither
    // kept nor stored. The entry, or null when none waited or the package was refused.
    static std::shared_ptr<EffectData> readData(const sbyteArray& package, bool isSave);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
