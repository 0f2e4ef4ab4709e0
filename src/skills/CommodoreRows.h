#pragma once

class EffectRegistry;

// The commodore's light flash and light rain, the sea lord's lure beams and binding gaze,
// and the maelstrom's first and second strikes: data effects placed on objects and on the
// map, with impacts and shakes. Their timings come from the lengths of those data effects.
void registerCommodoreRows(EffectRegistry& registry);
