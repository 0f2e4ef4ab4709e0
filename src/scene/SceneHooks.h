#pragma once

// Fills the lower layers' slots the game screen implements: its heads-up display under the
// toolkit's pages, dialogs and notices, its commands for the quick menu and the reconnect
// loop, the map music, the map's size and the passage maps. Through the scene descriptor,
// at start-up.
void fillSceneHooks();
