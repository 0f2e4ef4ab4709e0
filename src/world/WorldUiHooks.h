#pragma once

// Fills the toolkit's world entries (FeatureHooks::world): the own player and the map's
// objects. Called once at start-up.
void installWorldUiHooks();
