#pragma once

class EffectRegistry;

// The commodore's light flash and light rain, the sea lord's love beams and petrifying gaze,
// and the black hole's first and second strikes: data effects placed on objects and on the
// map, with impacts and shakes. Their timings come from the lengths of those data effects.
void registerCommodoreRows(EffectRegistry& registry);
