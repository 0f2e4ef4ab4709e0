#pragma once

// Fills the lower layers' slots the login flow implements: the dialogs' login screen, the
// network's aborted login attempts, the version check's continuation, the reconnect loop's
// credentials and the image pack's progress. Through the account descriptor, at start-up.
void fillAccountHooks();
