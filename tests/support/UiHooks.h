#pragma once

// Fills every feature's entries of the toolkit's hooks, as the client's start-up does. The
// test programs call it once before the first test.
void installUiHooks();
