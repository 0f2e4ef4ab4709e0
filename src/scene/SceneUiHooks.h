#pragma once

// Fills the toolkit's scene entries (FeatureHooks::scene): the game screen, its heads-up
// display and the map music. Called once at start-up.
void installSceneUiHooks();
