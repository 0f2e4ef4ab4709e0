#pragma once

// Fills the toolkit's item entries (FeatureHooks::items): attribute texts, gem, crew and
// skill pictures, new items for chat bubbles, the tab column's news marks and the item
// grids' metrics. Called once at start-up.
void installItemUiHooks();
