#pragma once

// Fills the toolkit's effect entries (FeatureHooks::effects). Called once at start-up.
void installEffectUiHooks();
