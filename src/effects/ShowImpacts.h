#pragma once

class EffectRegistry;

// Adds the rows of the title show's kinds (one short attack per class on the character
// screens) to the impact family. They post the class's ordinary impacts into the list of the
// screen that runs them.
void registerShowImpactRows(EffectRegistry& registry);
