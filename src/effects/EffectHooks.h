#pragma once

// Fills the lower layers' slots the effects implement: the tab screens' floating numbers.
// Through the effects descriptor, at start-up.
void fillEffectHooks();
