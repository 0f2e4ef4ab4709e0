/*
 * Holds one row of layout and behaviour settings per bench kind and looks a row up by kind. A kind
 * without a row gets the defaults declared in the struct, so callers always receive a usable
 * entry.
 */
#include "workshop/BenchTraits.h"

#include <array>

#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"

namespace {
using SU = ScreenUpgrade;
using Box = BenchTraits::AutoBox;

// Each row names only what differs from the struct's defaults, in the order the fields are
// declared, as designated initializers require. The array size must follow the number of rows: one
// too few does not compile, one too many adds a default row of kind 0. Titles are kept as
// pointers, so the text is read when it is used.
const std::array<BenchTraits, 7>& rows() {
    static const std::array<BenchTraits, 7> table{{
        {.kind = SU::KIND_UPGRADE, .autoBox = Box::ITEM},
        {.kind = SU::KIND_TRADE, .shopButton = false},
        {.kind = SU::KIND_SUPER,
         .ringSlots = 6,
         .grandRing = true,
         .dropRate = true,
         .autoBox = Box::SUPER_ITEM,
         .putCommand = SU::CMD_SUPER_BOVAO,
         .startCommand = SU::CMD_SUPER_UPGRADE,
         .title = &T::sieuCuonghoa},
        {.kind = SU::KIND_COMPASS,
         .ringSlots = 7,
         .swappedRing = true,
         .grandRing = true,
         .upgradeOnSoftKey = true,
         .dropRate = true,
         .putCommand = SU::CMD_COMPASS_BOVAO,
         .startCommand = SU::CMD_COMPASS_UPGRADE,
         .title = &T::cuonghoaCOMPASS},
        {.kind = SU::KIND_MULTI_MERGE, .mergesIntoLast = true},
        {.kind = SU::KIND_JOURNEY, .shopButton = false},
        {.kind = SU::KIND_SKIN,
         .ringSlots = 6,
         .ringStartAngle = 180,
         .swappedRing = true,
         .grandRing = true,
         .stonesOnly = true,
         .upgradeOnSoftKey = true,
         .upgradeGlow = false,
         .autoBox = Box::SKIN,
         .putCommand = SU::CMD_SKIN_BOVAO,
         .startCommand = SU::CMD_SKIN_UPGRADE,
         .title = &T::cuongHoaSkin},
    }};
    return table;
}
}  // namespace

// The reference points into static data and stays valid for the whole run.
const BenchTraits& BenchTraits::of(int8_t kind) {
    for (const auto& t : rows())
        if (t.kind == kind) return t;
    // Any other bench (the fruit and join screens build their own) lays out as the plain upgrade
    // without its automatic mode.
    static const BenchTraits plain{};
    return plain;
}
