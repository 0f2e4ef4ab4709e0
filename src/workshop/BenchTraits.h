#pragma once
#include <cstdint>
#include <string>

// What a workshop bench looks like and how it behaves, by its kind. The bench screens ask this
// table rather than comparing kinds, so that a new bench is one row and its own code.
struct BenchTraits {
    // Which "Auto" box a bench shows beside its ring, and so which automatic mode it runs.
    enum class AutoBox : int8_t { NONE, ITEM, SUPER_ITEM, SKIN };

    int8_t kind = 0;
    int8_t ringSlots = 5;           // slots of the ring, the centre included
    int16_t ringStartAngle = 270;   // degrees of the first slot after the centre
    bool swappedRing = false;       // the ring's sine and cosine trade places
    bool grandRing = false;         // lowered ring, corner flowers, a glow on the centre instead of the chain
    bool stonesOnly = false;        // the bag shows only stones and nothing is selected at the start
    bool upgradeOnSoftKey = false;  // touch: the start is the right soft key; no shop key, no start button
    bool shopButton = true;         // touch: the shop button is listed
    bool mergesIntoLast = false;    // the items fly into the last slot, the start says "join", no menu key
    bool dropRate = false;          // the bench shows a rate of losing the item as its slots change
    bool upgradeGlow = true;        // the upgrade's glow plays over the bag once the sequence runs
    AutoBox autoBox = AutoBox::NONE;
    int putCommand = 0;  // command ids of "put in" and of the start
    int startCommand = 1;
    const std::string* title = nullptr;  // the ring bench's title; the plain upgrade's when none

    static const BenchTraits& of(int8_t kind);
};
