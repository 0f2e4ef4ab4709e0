#pragma once

// Fills the lower layers' slots the workshop implements: the payment chosen in a server's
// upgrade cost dialog. Through the workshop descriptor, at start-up.
void fillWorkshopHooks();
