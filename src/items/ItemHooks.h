#pragma once

// Fills the lower layers' slots the items implement: attribute texts, the gems in sockets,
// new items for chat bubbles, the tab column's news marks and the item grids' metrics.
// Through the items descriptor, at start-up.
void fillItemHooks();
