#pragma once

// Fills the toolkit's event entries (FeatureHooks::events): the gift dialog's open-next
// command. Called once at start-up.
void installEventUiHooks();
