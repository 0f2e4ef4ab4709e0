#pragma once

// Fills the lower layers' slots the world implements: the own player in the chat line,
// menus, dialogs, tab pages and quick menu, the map's objects, and the NPCs' help pages.
// Through the world descriptor, at start-up.
void fillWorldHooks();
