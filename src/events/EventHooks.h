#pragma once

// Fills the lower layers' slots the events implement: the gift dialog's open-next command.
// Through the events descriptor, at start-up.
void fillEventHooks();
